// Scrollable view areas of the legacy sheets: up to 20 areas in one
// process-wide table, each with an ordered list of items (texts, lines,
// pictures, fields, buttons, ...) in content coordinates, painted through the
// host's paint callback and worked on by the user through Edit_View_Area.
//
// Design notes.
// 1. A slot is free (host handle < 0), reserved (9999) or in use (the handle
//    of the host's area). Every operation takes the area index first and
//    does nothing for an index above 19 (or below 0) or a free slot.
// 2. Content point (x, y) of an item lies on the screen at
//    (left + dx + x - scroll x, top + dy + y - scroll y), dx, dy being the
//    sheet displacement; the area's rectangle is in sheet pixels.
// 3. The adders grow the content size; the host learns it at the next
//    Show_View_Area. Clearing saves the host's scroll position and showing
//    restores it, so a refilled list keeps its place.
// 4. An item owns the texts its adder or a modifier copied; buffers of
//    in-place texts and text editors, entry lists, masks, picture nodes, user
//    data and every int or double pointer belong to the caller and must stay
//    valid while the item exists.
// 5. Font flags: 4096 the normal raster font; 0x10000 style 1 (the text
//    twice, 1 px apart), 0x20000 style 2 and 0x40000 style 3 (a shadow 1 px
//    to the right in a colour mixed from the background and the text colour).
//
// The adders Add_Bitmap_to_View_Area and Add_Choice_Field_to_View_Area are
// declared in platform/view_areas.h (libraries below this one call them);
// this library registers its own with Set_View_Area_Item_Hooks at the first
// creation of an area, or at Register_View_Area_Items.
#pragma once

#include "veskgrft.h"
#include "view_areas.h"

extern "C" {

typedef enum View_Area_Item_Type {
  VA_TEXT = 1,
  VA_LINE = 2,
  VA_BITMAP = 3,
  VA_CUSTOM = 4,
  VA_MASK = 5,
  VA_BOLD_TEXT = 6,
  VA_CHECKBOX = 7,
  VA_RADIO = 8,
  VA_SELECTABLE_TEXT = 9,
  VA_FLOAT = 10,
  VA_RECT = 11,
  VA_SELECT_AREA = 12,
  VA_MARK = 13,
  VA_TREE_IMAGE = 14,
  VA_INPLACE_TEXT = 15,
  VA_CHOICE = 16,
  VA_LIST_BOX = 17,
  VA_BITMAP_BUTTON = 18,
  VA_TEXT_EDITOR = 19,
} View_Area_Item_Type;

// Draw function of a user-drawn item: its rectangle in screen pixels.
typedef void (*VIEW_AREA_DRAW_FN)(int left, int top, int right, int bottom, void* user_data);
// Change function of an item, called after the user changed it. Check
// boxes, radio buttons, choice fields and list boxes call it as
// VIEW_AREA_INT_CHANGE with the new value or index, a float field as
// VIEW_AREA_FLOAT_CHANGE with the pointer to its double; give it cast to
// VIEW_AREA_CHANGE_FN.
typedef void (*VIEW_AREA_CHANGE_FN)(void);
typedef int (*VIEW_AREA_INT_CHANGE)(int value);
typedef void (*VIEW_AREA_FLOAT_CHANGE)(double* value);

// A small bit-mask picture: two bytes a row, the first byte's high bit the
// leftmost pixel; mode as pxMask takes it.
typedef struct View_Area_Pixel_Mask {
  int width;
  int height;
  int mode;
  const unsigned char* bits;
} View_Area_Pixel_Mask;

// An entry of a choice field: the colour of its text and the text.
typedef PICK_ITEM View_Area_Choice_Entry;

// One item; the meaning of a field depends on the kind (see view_area.cpp).
typedef struct View_Area_Item {
  int kind;
  int colour;      // text, line or fill colour; bitmap: transparent colour; bitmap button:
                   // cursor shape; choice field: characters shown; tree picture: its value
  int font_flags;  // bitmap button: its click value
  int aux;         // radio: own value; float: field width in characters; in-place text: its length;
                   // choice: field width in pixels; list box: caller's value; bitmap button: top of
                   // its picture row; selection area: cursor shape; bitmap: 1 = not scrolled;
                   // mark: key; text editor: 1 = dotted frame
  int x;
  int y;           // top, or the text baseline for text kinds
  int right;       // text kinds: the style 0 to 3; list box: picture width
  int bottom;      // bold text: direction code; in-place text: characters shown; list box:
                   // picture height
  int aux2;        // selectable text: highlight colour; choice, list box: entry count; bitmap
                   // button: transparent colour; text editor: background; selection area:
                   // tooltip flags (1 style 1, 16 right-aligned)
  int* value;      // check box state, radio selection, choice or list box index, click target
  int* activity;   // the item is active while the int is non-zero
  double* number;  // float field
  char* text;      // owned copy, or the caller's buffer (in-place text, text editor)
  char* text2;     // owned: inactive text; bitmap button: tooltip
  VIEW_AREA_DRAW_FN draw;
  VIEW_AREA_CHANGE_FN change;
  void* user_data;  // user-drawn: caller's pointer; mask: the mask; check box, radio: checked picture
  void* data2;      // tree picture: its node; check box, radio: unchecked picture; selectable text:
                    // own value (as intptr_t); selection area: its data pointer; text editor: state
  void* selection;  // selectable text: int* selection; selection area: void** receiver; choice:
                    // its entry list
  struct View_Area_Item* next;
} View_Area_Item;

// State of a text editor item (kind 19); its editing lives with the text
// editor routines (Set_Text_Editor_Routines).
typedef struct View_Area_Editor_State {
  int capacity;  // entries of the line table
  int count;     // entries in use (display lines plus the end entry)
  int cursor_x;  // screen x of the drawn cursor; 0: none drawn
  int cursor_y;
  int x1, y1, x2, y2;  // screen rectangle while editing
  int font_flags;      // 4099; 0: the fixed rule 8n - 3
  int background;
  int text_colour;
  int max_length;
  int length;
  int span;
  int first;
  char** lines;
  char* cursor;
  char* text;
  char* selection_start;
  char* selection_end;
  View_Area_Item* item;
} View_Area_Editor_State;

typedef struct Scrollable_View_Area {
  int left = 0, top = 0, right = 0, bottom = 0;  // visible part, sheet pixels
  int background = 0;
  int frame_flag = 1;
  int content_width = 0, content_height = 0;
  int scroll_x = 0, scroll_y = 0;
  int host_handle = -1;  // < 0 free, 9999 reserved
  int vertical_slider = 0, horizontal_slider = 0;
  int activity = 1;
  int key_wakeup = 0, right_wakeup = 0;
  int* stop_flag = nullptr;
  int watch_flag = 0;
  int watch_left = 0, watch_top = 0, watch_right = 0, watch_bottom = 0;
  int break_value = 0;
  int* break_result = nullptr;
  int ok_value = 0;
  int* ok_result = nullptr;
  int help_value = 0;
  int* help_result = nullptr;
  View_Area_Item* first = nullptr;
  View_Area_Item* last = nullptr;
} Scrollable_View_Area;

extern Scrollable_View_Area View_Areas[20];

// --- lifetime ---
int Create_Scrollable_View_Area(int left, int top, int right, int bottom, int horizontal_slider, int vertical_slider);
int Reserve_Scrollable_View_Area(void);
void Open_Reserved_View_Area(int index, int left, int top, int right, int bottom, int horizontal_slider,
                             int vertical_slider);
void Clear_View_Area(int index);
void Release_View_Area(int index);
void Release_All_View_Areas(void);
void Add_Mark_to_View_Area(int index, int key);
void Release_View_Area_from_Mark(int index, int key);
void Show_View_Area(int index);
void Reshape_View_Area(int index, int left, int top, int right, int bottom);  // screen pixels

// --- settings ---
void Set_View_Area_Background(int index, int colour);
int Inquire_View_Area_Background(int index);
void Set_View_Area_Frameflag(int index, int flag);
void Change_Activity_of_View_Area(int index, int activity);
void Set_View_Area_Key_Wakeup(int index, int flag);
void Set_View_Area_Right_Wakeup(int index, int flag);
void Set_View_Area_Stop_Flag(int index, int* flag);
void Set_View_Area_Watch_Rect(int index, int left, int top, int right, int bottom);
void Set_View_Area_Break_Result(int index, int value, int* result);
void Set_View_Area_Ok_Result(int index, int value, int* result);
void Set_View_Area_Help_Result(int index, int value, int* result);

// --- adders (content coordinates; alignment 1 = right-aligned at x) ---
void Add_Text_to_View_Area(int index, int x, int y, const char* text, int font_flags, int colour, int alignment);
void Add_Bold_Text_to_View_Area(int index, int x, int y, const char* text, int font_flags, int colour, int direction);
void Add_Line_to_View_Area(int index, int x1, int y1, int x2, int y2, int colour);
void Add_Custom_Item_to_View_Area(int index, int left, int top, int right, int bottom, void* user_data,
                                  VIEW_AREA_DRAW_FN draw);
void Add_Mask_to_View_Area(int index, int x, int y, View_Area_Pixel_Mask* mask, int colour);
void Add_Checkbox_to_View_Area(int index, int x, int y, const char* caption, int font_flags, int colour, int* state,
                               int* activity);
void Add_Radio_Button_to_View_Area(int index, int x, int y, const char* caption, int font_flags, int colour,
                                   int own_value, int* selection, int* activity);
void Add_Selectable_Text_to_View_Area(int index, int x, int y, const char* text, int font_flags, int colour,
                                      int alignment, int highlight_colour, int own_value, int* selection);
void Add_Float_to_View_Area(int index, int x, int y, double* value, const char* format, int font_flags, int colour,
                            int* activity);
void Add_Rect_to_View_Area(int index, int left, int top, int right, int bottom, int colour);
void Add_Select_Area_to_View_Area(int index, int left, int top, int right, int bottom, void* data, void** receiver);
void Add_Tree_Image_to_View_Area(int index, const TREE_VIEW_IMAGE* picture, int left, int top, int right, int bottom,
                                 int value);
void Add_Inplace_Text_to_View_Area(int index, int x, int y, char* buffer, int font_flags, int colour, int* activity);
void Add_List_Box_to_View_Area(int index, int x, int y, const char* bitmap_file, int picture_width, int picture_height,
                               int count, int value, int* chosen, int* activity);
void Add_Bitmap_Button_to_View_Area(int index, int x, int y, int width, int height, const char* bitmap_file,
                                    int row_top, int transparent_colour, int cursor_shape, const char* tooltip,
                                    int click_value, int* click_target, int* activity);
void Add_Text_Editor_to_View_Area(int index, int left, int top, int right, int bottom, char* buffer, int max_length,
                                  int colour, int background, int frame_flag, int* activity);
// Registers this library's adders of bitmaps and choice fields with the
// platform's hooks (done by the first creation of an area as well).
void Register_View_Area_Items(void);

// --- modifiers of the last item (each only for the kinds named) ---
void Fix_Last_Bitmap_of_View_Area(int index);
void Set_Pictures_of_View_Item(int index, const TREE_VIEW_IMAGE* checked, const TREE_VIEW_IMAGE* unchecked);
void Set_Select_Area_Cursor(int index, int cursor_shape);
void Set_Select_Area_Tooltip(int index, const char* text, int font_flags, int colour, int alignment);
void Set_Inplace_Text_Length(int index, int characters);
void Set_Inactive_Text_of_View_Item(int index, const char* text);
void Set_Change_Callback_of_View_Item(int index, VIEW_AREA_CHANGE_FN function);
void Set_Text_Editor_Font(int index, int font_flags);

// --- scrolling and inquiries ---
void Scroll_View_Area_to_Rect(int index, int left, int top, int right, int bottom);
void Set_View_Area_Scroll_Fraction(int index, double fx, double fy);
void Inquire_View_Area_Scroll_Fraction(int index, double* fx, double* fy);
void Scroll_View_Area_By(int index, int* dx, int* dy);
void Inquire_View_Area_Scroll(int index, int* x, int* y);
void Save_View_Area_Scroll(int index);
void Inquire_View_Area_Screen_Origin(int index, int* x, int* y);
void Inquire_View_Area_Size(int index, int* width, int* height);
void Inquire_View_Area_Content_Size(int index, int* width, int* height);
// Width of the first n bytes of the text in the font selected now.
int Text_Width_N(const char* text, int n);

// --- painting ---
void Paint_View_Area_Callback(int unused, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                              void* area);
void Paint_View_Area(int scroll_x, int scroll_y, int left, int top, int right, int bottom, Scrollable_View_Area* area);

// --- interaction ---
int Edit_View_Area(int index);
void Wait_View_Area_Event(int index);
void Show_Tooltip(const char* text);
int Pick_Choice_Entry(int x, int y, View_Area_Item* item);
int Pick_List_Box_Entry(int area_top, int area_bottom, int x, int y, View_Area_Item* item);

// The text editor item's routines (its drawing and its editing run), which
// live with the text editor; until they are registered an editor shows its
// frame only and a click on it does nothing.
typedef void (*VIEW_AREA_EDITOR_DRAW)(View_Area_Item* item, int x1, int y1, int x2, int y2);
typedef int (*VIEW_AREA_EDITOR_RUN)(int index, View_Area_Item* item, int x1, int y1, int x2, int y2);
void Set_Text_Editor_Routines(VIEW_AREA_EDITOR_DRAW draw, VIEW_AREA_EDITOR_RUN run);

}  // extern "C"
