// The annex store's part of the parameter editor sheets: row painters, the
// EN 1995 picture callback, the EN 1993 and EN 1996 pages and the
// view-options sheet of the application registry.
#include "nad_editor_pages.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "codepage.h"
#include "host_colour.h"
#include "nad_hooks.h"
#include "nad_registry.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "view_area.h"
#include "widget_kit.h"

namespace {

constexpr int kNormal = 0x1000;
constexpr int kSmall = 0x1002;
constexpr int kCaption = 0x11000;

// The shade of the table columns and the heading bar of the editor sheets,
// taken from the host palette once.
struct TableColours {
  int row = 0;
  int heading = 0;
  int grey = 0;
};

const TableColours& table_colours() {
  static TableColours c;
  if (c.row == 0) {
    c.row = Nearest_RGB_Color(234, 255, 251);
    c.heading = Nearest_RGB_Color(205, 254, 244);
    c.grey = Nearest_RGB_Color(128, 128, 128);
  }
  return c;
}

bool has_text(const char* text) { return text && *text; }

// gamma with the index "M" of a partial factor, in the parameter column.
void gamma_m(int area, int y) {
  Add_Text_to_View_Area(area, 67, y, "\xC0", kNormal, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 75, y + 2, "M", kSmall, BLACK_CI, 0);
}

}  // namespace

int NAD_Table_Row_Colour() { return table_colours().row; }
int NAD_Table_Heading_Colour() { return table_colours().heading; }

void NAD_Table_Shade(int area, int top, int bottom) {
  Add_Rect_to_View_Area(area, 4, top, 56, bottom, NAD_Table_Row_Colour());
  Add_Rect_to_View_Area(area, 200, top, 382, bottom, NAD_Table_Row_Colour());
}

void NAD_Table_Texts(int area, int y, const char* chapter, const char* parameter, const char* explanation,
                     int font_flags) {
  if (has_text(chapter))
    Add_Text_to_View_Area(area, 10, y, chapter, NAD_Table_Chapter_Font(chapter, parameter, font_flags), BLACK_CI, 0);
  if (has_text(parameter)) Add_Text_to_View_Area(area, 67, y, parameter, font_flags, BLACK_CI, 0);
  if (has_text(explanation)) Add_Text_to_View_Area(area, 206, y, explanation, font_flags, BLACK_CI, 0);
}

void NAD_Table_Section_Bar(int area, int y, const char* title, int* open, int* activity) {
  Add_Rect_to_View_Area(area, 4, y - 13, 382, y + 6, NAD_Table_Heading_Colour());
  Add_Checkbox_to_View_Area(area, 26, y, title, kCaption, BLACK_CI, open, activity);
}

int NAD_Table_Chapter_Font(const char* chapter, const char* parameter, int font_flags) {
  if (!has_text(chapter) || !has_text(parameter)) return font_flags;
  constexpr int kRoom = 67 - 10 - 4;
  for (int flags : {font_flags, kNormal, kSmall})
    if (Widget_Text_Width(chapter, flags) <= kRoom) return flags;
  return kSmall;
}

int NAD_EC5_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags) {
  if (height > 0) NAD_Table_Shade(area, y - 10, y + (height == 1 ? 2 : height));
  NAD_Table_Texts(area, y, chapter, parameter, explanation, font_flags);
  return y + height;
}

int NAD_EC6_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags) {
  if (height != 0) NAD_Table_Shade(area, y - 5, y + height);
  NAD_Table_Texts(area, y, chapter, parameter, explanation, font_flags);
  return y + height;
}

int NAD_EC9_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags) {
  if (height != 0) NAD_Table_Shade(area, y - 5, y + height);
  NAD_Table_Texts(area, y, chapter, parameter, explanation, font_flags);
  return y + height;
}

// --- EN 1995 pictures ---

const char* const kNadEc5PictureFile = "NAD\\EC5_Editor.bmp";

// clang-format off
const NAD_EC5_PICTURE_PIECE kNadEc5PicturePieces[10] = {
    {0, 0},
    {0, 145},    // 1 k_mod, EN 1995-1-1 table 3.1 (extract)
    {145, 90},   // 2 DIN EN 1995-1-1/NA table NA.1 index (b)
    {235, 80},   // 3 k_def, table 3.2 (extract)
    {315, 105},  // 4 limits of deflection, table 7.2
    {420, 140},  // 5 partial factors, persistent/transient and accidental
    {560, 160},  // 6 crack factor k_cr, 6.1.7(2)
    {720, 130},  // 7 net final deflection, 7.2
    {850, 95},   // 8 partial factor in fire
    {945, 160},  // 9 torsion, k_shape (6.1.8)
};
// clang-format on

void NAD_EC5_Picture(int x1, int y1, int, int, void* number) {
  if (!number) return;
  const int n = *static_cast<const int*>(number);
  if (n < 1 || n > 9) return;
  const NAD_EC5_PICTURE_PIECE& p = kNadEc5PicturePieces[n];
  pxDrawPartialTransparentDIB(kNadEc5PictureFile, 0, p.top, kNadEc5PictureWidth - 1, p.top + p.height - 1, x1, y1,
                              x1 + kNadEc5PictureWidth - 1, y1 + p.height - 1, 201, -1, 255, 251, 240);
}

// --- EN 1993 page ---

void NAD_EC3_Editor_Page(int area, NAD_EC3_PARAM* block, int flag) {
  Clear_View_Area(area);
  int y = 20;
  if (block) {
    if (NAD_EC3_1_EDITOR_FN ec3_1 = Get_NAD_EC3_1_Editor()) ec3_1(area, &y, &block->ec3_1, flag);
    if (NAD_EC3_8_EDITOR_FN ec3_8 = Get_NAD_EC3_8_Editor()) ec3_8(area, &y, &block->ec3_8, flag);
  }
  Show_View_Area(area);
}

// --- EN 1996 page ---

int nad_ec6_page_open = 1;

namespace {
int ec6_edit_flag = 0;
int ec6_box_activity = 1;
}  // namespace

void NAD_EC6_Editor_Page(int area, NAD_EC6_PARAM* block, int flag) {
  int rows = 1, situations = 1;
  NAD_EC6_Relevance(&rows, &situations);
  ec6_edit_flag = flag ? 1 : 0;
  Clear_View_Area(area);
  int y = 20;
  NAD_Table_Section_Bar(area, y, "EN 1996-1-1 (Eurocode 6)", &nad_ec6_page_open, &ec6_box_activity);
  if (nad_ec6_page_open && rows && block) {
    NAD_EC6_Table_Row(area, y + 24, 6, "", "", "", kNormal);
    NAD_EC6_Table_Row(area, y + 30, 30, "Kapitel", "Parameter", "Erläuterung"_dos, kCaption);
    Add_Line_to_View_Area(area, 4, y + 36, 382, y + 36, BLACK_CI);
    y += 60;
    NAD_EC6_Table_Row(area, y, 23, "2.4.3", "", "", kNormal);
    Add_Text_to_View_Area(area, 206, y - 5, "Materialsicherheitsbeiwerte", kSmall, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 206, y + 6, "im Grenzzustand der Tragfähigkeit"_dos, kSmall, BLACK_CI, 0);
    y += 23;
    gamma_m(area, y);
    NAD_EC6_Table_Row(area, y, 18, "", "", "Bemessungssituation:", kSmall);
    y += 18;
    struct Row {
      const char* text;
      double* value;
    };
    const Row situation_rows[3] = {{"ständig und vorübergehend"_dos, &block->gamma_m},
                                   {"außergewöhnlich"_dos, &block->gamma_m_acc},
                                   {"Erdbeben", &block->gamma_m_seismic}};
    for (int i = 0; i < 3; ++i) {
      if (i > 0 && !situations) break;
      NAD_EC6_Table_Row(area, y, 18, "", "", situation_rows[i].text, kSmall);
      Add_Float_to_View_Area(area, 136, y, situation_rows[i].value, "%5.2f", 0, BLACK_CI, &ec6_edit_flag);
      y += 18;
    }
    NAD_EC6_Table_Row(area, y + 5, 30, "2.4.4", "", "", kNormal);
    Add_Text_to_View_Area(area, 206, y, "Materialsicherheitsbeiwert", kSmall, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 206, y + 11, "im Grenzzustand der Gebrauchstaugl.", kSmall, BLACK_CI, 0);
    gamma_m(area, y + 5);
    Add_Float_to_View_Area(area, 136, y + 5, &block->gamma_m_sls, "%5.2f", 0, BLACK_CI, &ec6_edit_flag);
  }
  Show_View_Area(area);
}

// --- view options ---

namespace {

constexpr const char* kButtons = "NAD\\Buttons.bmp";
constexpr int kSheetWidth = 320;
// The two buttons of the sheet in the button picture file: a row of four
// states (inactive, active, rollover, pressed) each.
constexpr int kCancelRow = 0;
constexpr int kOkRow = 30;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 24;

// Where the sheet stands: the screen centre at the first opening, then
// where the user left it.
struct ViewSheetPlace {
  bool set = false;
  int x = 0, y = 0;
} view_sheet_place;

// What the list shows: the radio state of "alle Regeln darstellen" (0) and
// "Darstellung optimieren für" (1), and the entry chosen.
int view_registered = 0;
int view_index = 0;
int view_on = 1;

void fill_view_list(int area) {
  Clear_View_Area(area);
  const int grey = table_colours().grey;
  Add_Radio_Button_to_View_Area(area, 30, 18, "alle Regeln darstellen", kNormal, BLACK_CI, 0, &view_registered,
                                &view_on);
  Add_Radio_Button_to_View_Area(area, 30, 38, "Darstellung optimieren für"_dos, kNormal, BLACK_CI, 1, &view_registered,
                                &view_on);
  Pop_RFont(kNormal);
  for (int i = 0; i < NAD_App_Count(); ++i) {
    const NAD_APPLICATION* app = NAD_App_Entry(i);
    const int y = 58 + 18 * i;
    const char* name = app && app->name ? app->name : "";
    Add_Radio_Button_to_View_Area(area, 50, y, name, kNormal, BLACK_CI, i, &view_index, &view_registered);
    char service[128];
    std::snprintf(service, sizeof service, "(%s)", app && app->service ? app->service : "");
    // Behind the caption (the radio's box stands left of x 50).
    Add_Text_to_View_Area(area, 50 + text_width_px(name) + 8, y, service, kNormal, grey, 0);
  }
  Push_RFont();
  Show_View_Area(area);
}

}  // namespace

int App_View_Sheet_Height(int applications) {
  const int height = 18 * std::max(0, applications) + 130;
  const int room = NPIXEL_Y - 59;
  return height > room ? room : height;
}

int Select_App_View_Sheet(void) {
  Read_App_Registry();
  const int count = NAD_App_Count();
  const int height = App_View_Sheet_Height(count);
  if (!view_sheet_place.set) {
    view_sheet_place.x = NPIXEL_X / 2 - kSheetWidth / 2;
    view_sheet_place.y = NPIXEL_Y / 2 - height / 2;
    view_sheet_place.set = true;
  }
  int x1 = view_sheet_place.x, y1 = view_sheet_place.y;
  int x2 = x1 + kSheetWidth, y2 = y1 + height;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  view_registered = nad_app_unregistered ? 0 : 1;
  view_index = std::max(0, NAD_App_Current_Index());

  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Darstellungsoptionen", 4, 0);
  Set_Close_Code_of_PS(3);
  Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x2 - 10, y2 - 48, 3, 1);
  const int list = Create_Scrollable_View_Area(x1 + 10, y1 + 35, x2 - 10, y2 - 48, 0, 1);
  Add_Escape_Area_to_PS(x1 + 10, y2 - 42, x2 - 10, y2 - 10, 3, 2);
  const int buttons = Create_Scrollable_View_Area(x1 + 10, y2 - 42, x2 - 10, y2 - 10, 0, 0);
  Set_View_Area_Frameflag(buttons, 0);
  Set_View_Area_Background(buttons, GetYRDColor(-1));
  int clicked = 0, active = 1;
  const int magenta = Nearest_RGB_Color(255, 0, 255);
  Add_Bitmap_Button_to_View_Area(buttons, 4, 4, kButtonWidth, kButtonHeight, kButtons, kCancelRow, magenta, 1,
                                 "abbrechen", 3, &clicked, &active);
  Add_Bitmap_Button_to_View_Area(buttons, kSheetWidth - 20 - 4 - kButtonWidth, 4, kButtonWidth, kButtonHeight, kButtons,
                                 kOkRow, magenta, 1, "ok", 2, &clicked, &active);
  Show_View_Area(buttons);
  fill_view_list(list);
  Activate_Prop_Sheet();
  int result = 0;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet()) {
      case 1:
        if (Edit_View_Area(list)) fill_view_list(list);
        break;
      case 2:
        clicked = 0;
        Edit_View_Area(buttons);
        if (clicked == 2) {
          result = 1;
          open = false;
        } else if (clicked == 3) {
          open = false;
        }
        break;
      default:  // Esc or the window closed: as cancel
        open = false;
        break;
    }
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  view_sheet_place.x = x1 + dx;
  view_sheet_place.y = y1 + dy;
  Release_View_Area(list);
  Release_View_Area(buttons);
  Undefine_Prop_Sheet();
  if (result) NAD_Choose_App(view_registered && view_index < count ? view_index : -1);
  return result;
}
