// Form sheets: modal legacy sheets described by data, one sheet descriptor
// and an array of page descriptors. The runner lays the sheet out, gives
// every page a scrollable view area that the page's fill callback fills with
// widgets (widget_kit.h and the widgets above it), shows several pages as
// tabs of a register, adds the buttons and runs the sheet loop until the
// user confirms or cancels. Pages are refilled after every event, so the
// widgets show the caller's data in place.
//
// Design notes.
// 1. Sheets nest: a callback may open another form sheet; the runner keeps
//    one nesting level per open sheet (at most 5; a sixth is refused with a
//    console line) and the page accessors act on the innermost.
// 2. Value widgets bind the caller's data to the innermost level: a double
//    shown through a display factor (multiplied when first bound, divided
//    back when the level is applied or closed), an int edited through a
//    double (rounded half away from zero into the int), a double held
//    between limits. 99 bindings a list for all levels together.
// 3. Cancel keeps every edit made in place (the widgets edit the caller's
//    data directly); a caller that wants cancel to undo keeps a copy.
// 4. Codes of one wait: 100 cancel, 200 OK, 1000 + i the tab of page i,
//    2000 + i a click or move over the area of page i.
#pragma once

#include "row_grid.h"

extern "C" {

typedef struct FORM_SHEET_DESC {
  int kind;             // 0 ... 8 (see Run_Form_Sheet)
  int element_reserve;  // 40
  char title[100];
  int height;                                                // wanted page area, pixels: 150
  int width;                                                 // 200
  int top_margin, bottom_margin, left_margin, right_margin;  // 8 each
  int tab_height;                                            // 0 or less: 30
  int tab_width;                                             // 0 or less: the row shared by the visible pages
  char tab_picture[100];
  char help_topic[52];                // set: a help button
  void (*status_text)(char* buffer);  // fills 200 characters of a status box
  void (*decorate)(int x1, int y1, int x2, int y2);
  int (*code_callback)(int code);                  // non-zero: handled
  int (*accept_check)(void);                       // non-zero keeps the sheet open
  int (*cancel_check)(void);                       // non-zero keeps the sheet open
  int (*page_change)(int old_page, int new_page);  // non-zero refuses
  void (*loop_callback)(int current_page);
  void (*close_callback)(void);
  int start_page;   // -1; receives the current page when the sheet closes
  int preset_code;  // -1; 0 or more: the next pass takes it as the user's
} FORM_SHEET_DESC;

typedef struct FORM_PAGE_DESC {
  int state;  // 1 normal, 0 inactive, -2 hidden
  char upper_caption[50];
  char caption[50];
  int caption_colour;                                         // -9
  int inactive_caption_colour;                                // -6
  int area_x_offset, area_y_offset, area_width, area_height;  // -1: the whole page
  int horizontal_slider, vertical_slider;
  int saved_scroll_x, saved_scroll_y;  // -1
  int grid_row_size;
  int grid_width;  // -1: up to 10 px before the area's right edge
  int grid_left;   // 30
  int grid_top;    // 10
  ROW_GRID_ROW_FN grid_row_callback;
  void (*init)(int grid);
  void (*fill)(int area, int grid);  // null: the page has no area
  int (*validate)(int grid);         // non-zero rejects the confirmation
} FORM_PAGE_DESC;

FORM_SHEET_DESC* Init_Form_Sheet_Descriptor(FORM_SHEET_DESC* desc);
void Init_Form_Page_Descriptors(int n, FORM_PAGE_DESC* pages);
// 1 confirmed, 0 cancelled (or n < 1, or too deeply nested).
int Run_Form_Sheet(FORM_SHEET_DESC* desc, int n, FORM_PAGE_DESC* pages);
int Run_Form_Page(FORM_SHEET_DESC* desc, FORM_PAGE_DESC* page);
// The older fixed layout: cancel, help and OK always, codes 1 and 2.
int Run_Compact_Form_Sheet(int height, int width, const char* title, int n, FORM_PAGE_DESC* pages,
                           void (*status_text)(char* buffer), const char* help_topic);

// The innermost sheet's pages.
FORM_PAGE_DESC* Set_Form_Page_State(int i, int state);
int Form_Page_State(int i);
void Select_Form_Page(int i);
int Current_Form_Page(void);
void Set_Form_Page_Grid_Flag(int i, int flag);
void Form_Sheet_Origin(int* x, int* y);
void Request_Form_Cancel(void);
void Request_Form_Accept(void);
void Request_Form_Refill(void);
void Set_Form_Cursor_Jump(int on);
void Form_Cursor_Jump_On(void);
void Form_Cursor_Jump_Off(void);
int Apply_Form_Level(int level);
int Apply_All_Form_Levels(void);
// Number of form sheets open now.
int Form_Sheet_Depth(void);

}  // extern "C"
