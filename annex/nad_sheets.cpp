// The legacy annex sheets: the warning sheet of an annex that is not
// installed and the selection sheet "Nationale Anwendungsdokumente".
#include "nad_sheets.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "codepage.h"
#include "host_colour.h"
#include "host_events.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "olve.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "reduvorore.h"
#include "view_area.h"

namespace {

constexpr const char* kFlags = "NAD\\EuroFlags.bmp";
constexpr const char* kButtons = "NAD\\Buttons.bmp";
constexpr int kFlagWidth = 19;
constexpr int kFlagHeight = 14;  // height of the flag strip

// Centres of the two sheets, set to the screen centre at the first opening
// and moved with the sheet when the user has moved it.
struct Centre {
  // False until ensure has run once; from then on x and y belong to the sheet's remembered place
  // and are not computed again.
  bool set = false;
  int x = 0, y = 0;
  // Called before each opening. The centre can't be a plain initial value, since NPIXEL_X and
  // NPIXEL_Y are read only when a sheet is first opened.
  void ensure() {
    if (set) return;
    x = NPIXEL_X / 2;
    y = NPIXEL_Y / 2;
    set = true;
  }
  // Adds the distance the user has dragged the sheet, so that the next opening appears there. Both
  // sheets call it before Undefine_Prop_Sheet, while there is still a sheet to ask.
  void follow_sheet() {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    x += dx;
    y += dy;
  }
};
Centre warning_centre, select_centre;

// The colours of the selection list, taken once from the host palette.
struct ListColours {
  bool ready = false;
  int white = 0, dark_red = 0, blue = 0;
};

// Filled at the first call instead of at program start, because the colour indices come from the
// host palette.
ListColours& list_colours() {
  static ListColours c;
  if (!c.ready) {
    c.white = Nearest_Color_Index(255, 255, 255);
    c.dark_red = Nearest_Color_Index(150, 0, 0);
    c.blue = Nearest_Color_Index(0, 100, 150);
    c.ready = true;
  }
  return c;
}

// The row clicked last in the selection list (a pointer into row_ids), or
// null; taken by the next filling of the list.
void* pending_row = nullptr;
// row_ids[i] holds i. The select areas keep the addresses of these elements, so the array must
// outlive the call that fills the list.
int row_ids[kNadListSize];

// Copies before it frees, so the name passed in may be Activ_NAD_Name itself. A null name becomes
// an empty string.
void set_active_name(const char* name) {
  char* copy = Mem_Strdup(name ? name : "");
  Mem_Free(&Activ_NAD_Name);
  Activ_NAD_Name = copy;
}

// The name cut at its end and followed by "..." while it is wider than the
// width (in the font selected now).
std::string fitted_name(const char* name, int width) {
  std::string text = name ? name : "";
  if (text_width_px(text.c_str()) <= width) return text;
  std::string base = text;
  // Each turn removes one more byte of the name, which is one character in code page 437, and
  // measures again with the dots: "Deutschland" becomes "Deutschlan...", then "Deutschla...". If
  // nothing fits, "..." alone is returned.
  do {
    base.pop_back();
    text = base + "...";
  } while (!base.empty() && text_width_px(text.c_str()) > width);
  return text;
}

void draw_header_picture(int left, int top, int, int, void*) {
  // Source and target are both 41 by 7 apart, so the picture is copied without scaling; the right
  // and lower bounds passed by the view area are not needed.
  pxDrawPartialTransparentDIB(kButtons, 0, 577, 41, 584, left, top, left + 41, top + 7, 201, -1, 255, 0, 255);
}

}  // namespace

void Draw_NAD_Flag(int x, int y, int width, int height, int code, int kind) {
  // Kind 3 starts at x = 57 and ends at 75. Negative kinds and those from 20 up share the part at
  // 323, which is also where kind 17 lies (19 * 17).
  const int part = kind >= 20 || kind < 0 ? 323 : kFlagWidth * kind;
  // The corners are inclusive, hence the - 1: a flag 24 wide at x = 5 ends at x = 28.
  pxDrawPartialTransparentDIB(kFlags, part, 0, part + kFlagWidth - 1, kFlagHeight - 1, x, y, x + width - 1,
                              y + height - 1, code, -1, 255, 251, 240);
}

void Draw_NAD_List_Flag(int x, int y, int, int, void* kind) {
  if (kind) Draw_NAD_Flag(x, y, 24, 18, 201, *static_cast<int*>(kind));
}

void Draw_NAD_Activ_Flag(int x, int y) { Draw_NAD_Flag(x, y, 24, 18, 201, Get_NAD_Activ_Kind()); }

int Start_NAD_Editor_Tool(std::string* tool) {
  const char* exec = YRDGetEnv("EXEC");
  const std::string path = platform::resolve_case(platform::native_path(std::string(exec ? exec : "") + "\\Pelmora"));
  // Set before the checks, so that the caller can name the path even when the start fails.
  if (tool) *tool = path;
  // The name goes to the tool in the platform's encoding of file names.
  const std::string name = cp437::to_utf8(Activ_NAD_Name ? Activ_NAD_Name : "");
  // The array only points into path and name; both must live until YRDSpawnv has returned.
  const char* argv[] = {path.c_str(), name.c_str(), nullptr};
  std::error_code ec;
  // exec is tested as well because without it the path would be just "\Pelmora". The error_code
  // overload makes a failing lookup count as "not present" instead of throwing.
  const bool present = exec && std::filesystem::is_regular_file(path, ec);
  return present && YRDSpawnv(0, path.c_str(), argv) >= 0 ? 1 : 0;
}

int Run_NAD_Editor(void) {
  std::string path;
  if (Start_NAD_Editor_Tool(&path)) return 1;
  Init_Message();
  Set_Message_Symbol(2, 1, 0, 0);
  Fill_Message("Der Editor der Anwendungsdokumente (Pelmora) kann nicht gestartet werden:");
  Fill_Message(path.c_str());
  Draw_Message();
  return 0;
}

void Fill_NAD_Sheet_List(int area) {
  const ListColours& c = list_colours();
  // The last click is applied before the rows are built, so the frame below already marks the new
  // choice. The bounds are checked because the list may have been read again since the row was
  // added.
  if (pending_row) {
    const int row = *static_cast<int*>(pending_row);
    if (row >= 0 && row < NAD_List.count && NAD_List.names[row]) set_active_name(NAD_List.names[row]);
    pending_row = nullptr;
  }
  Clear_View_Area(area);
  int active_bottom = -1;
  for (int i = 0; i < NAD_List.count && i < kNadListSize; ++i) {
    // Rows are 25 high: row 2 has y = 55 and a frame from 54 to 78, and row 3 starts its frame at
    // 79.
    const int y = 5 + 25 * i;
    const char* name = NAD_List.names[i] ? NAD_List.names[i] : "";
    if (Activ_NAD_Name && std::strcmp(name, Activ_NAD_Name) == 0) {
      Add_Rect_to_View_Area(area, 2, y - 1, 240, y + 23, c.white);
      Add_Line_to_View_Area(area, 2, y - 1, 240, y - 1, BLACK_CI);
      Add_Line_to_View_Area(area, 2, y + 23, 240, y + 23, BLACK_CI);
      Add_Line_to_View_Area(area, 2, y - 1, 2, y + 23, BLACK_CI);
      Add_Line_to_View_Area(area, 240, y - 1, 240, y + 23, BLACK_CI);
      active_bottom = y + 23;
    }
    // The item gets the address of the kind, which Draw_NAD_List_Flag reads when it draws. The
    // list is therefore filled again after each Read_NAD_List in the selection sheet.
    Add_Custom_Item_to_View_Area(area, 5, y + 2, 220, y + 27, &NAD_List.kinds[i], Draw_NAD_List_Flag);
    // The name is measured in font 4096, the one it is added with below. From x = 37 a width of
    // 180 ends at 217, inside the row's select area.
    Pop_RFont(4096);
    const std::string shown = fitted_name(name, 180);
    Push_RFont();
    Add_Text_to_View_Area(area, 37, y + 14, shown.c_str(), 4096, i < 2 ? c.blue : BLACK_CI, 0);
    row_ids[i] = i;
    // A click stores &row_ids[i] in pending_row; the next call of this function turns it into the
    // active name.
    Add_Select_Area_to_View_Area(area, 2, y - 1, 220, y + 23, &row_ids[i], &pending_row);
  }
  // Brings the active row into view with 70 more below its lower edge: for row 4 the edge is at
  // 128 and the range is 128 to 198. Without an active row the list starts at its top.
  if (active_bottom >= 0)
    Scroll_View_Area_to_Rect(area, 0, active_bottom, 0, active_bottom + 70);
  else
    Scroll_View_Area_to_Rect(area, 0, 0, 0, 70);
  Show_View_Area(area);
}

int NAD_Warning_Sheet(const char* requested, const char* active) {
  warning_centre.ensure();
  int x1 = warning_centre.x - 130, x2 = warning_centre.x + 130;
  int y1 = warning_centre.y - 112, y2 = warning_centre.y + 112;
  // May change the corners through the pointers, so everything after it is placed relative to x1,
  // y1, x2 and y2 and no longer to the centre.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Warnung", 2, 0);
  Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 3, 1);
  const int area = Create_Scrollable_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
  const int font = 266243, name_font = 69635;
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  // The button writes to clicked through its address while Edit_View_Area runs. Both variables
  // must exist until the area is released.
  int clicked = 0, button_active = 1;
  Add_Text_to_View_Area(area, 10, 20, "Das mit dem Programm verknüpfte NAD"_dos, font, BLACK_CI, 0);
  Add_Rect_to_View_Area(area, 10, 27, 230, 42, yellow);
  Add_Text_to_View_Area(area, 14, 38, requested ? requested : "", name_font, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 10, 56, "kann nicht gefunden werden.", font, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 10, 79, "Um die Stabilität des Programms zu"_dos, font, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 10, 95, "gewährleisten, wird auf das NAD"_dos, font, BLACK_CI, 0);
  Add_Rect_to_View_Area(area, 10, 102, 230, 117, yellow);
  Add_Text_to_View_Area(area, 14, 113, active ? active : "", name_font, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 10, 131, "umgeschaltet. Wenn Sie dies", font, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 10, 147, "nicht wünschen, wählen Sie"_dos, font, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 10, 163, "bitte ein anderes NAD aus.", font, BLACK_CI, 0);
  Add_Bitmap_Button_to_View_Area(area, 173, 124, 40, 41, kButtons, 598, Nearest_RGB_Color(255, 0, 255), 1,
                                 "Anwendungs-\ndokument\nauswählen"_dos, 1, &clicked, &button_active);
  Show_View_Area(area);
  Set_Windows_OK_Button(2);
  Activate_Prop_Sheet();
  for (;;) {
    const int code = Edit_Prop_Sheet();
    // Code 1 is the escape area registered above: the mouse is over the text area, which then
    // handles the input itself. Only a click on its button ends the loop from here.
    if (code == 1) {
      Edit_View_Area(area);
      if (clicked) break;
      continue;
    }
    break;  // the sheet's OK (code 2), also when the window is closed
  }
  Release_View_Area(area);
  warning_centre.follow_sheet();
  Undefine_Prop_Sheet();
  return clicked ? 1 : 0;
}

// A click on a row changes Activ_NAD_Name at once, while the sheet is still open. OK therefore
// just leaves, and cancel has to put the former name back.
void Select_NAD_Sheet(void) {
  Read_NAD_List();
  // A copy of the text, not the pointer: set_active_name frees the old buffer with the first row
  // chosen.
  const std::string former = Activ_NAD_Name ? Activ_NAD_Name : "Deutschland";
  select_centre.ensure();
  int x = select_centre.x - 145, x2 = select_centre.x + 145;
  int y = select_centre.y - 145, y2 = select_centre.y + 144;
  Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
  Define_Prop_Sheet(x, y, x2, y2, 0, 0, "Nationale Anwendungsdokumente", 9, 0);
  Add_Single_Button_to_PS(x + 16, y + 261, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_Button_to_PS(x + 133, y + 261, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS(x + 250, y + 261, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
  // Shares code 4 with the escape area of the header strip, so both arrive at the same case of the
  // loop.
  Change_Activity_PS(Add_Single_Button_to_PS(x + 237, y + 113, 1, 4, 0, nullptr, 0), -1);
  Add_Escape_Area_to_PS(x + 12, y + 60, x + 275, y2 - 37, 3, 1);
  const int list = Create_Scrollable_View_Area(x + 12, y + 60, x + 275, y2 - 37, 0, 1);
  // The header strip: the mouse over it also reaches its area, so that the
  // editor button shows its rollover and tooltip.
  Add_Escape_Area_to_PS(x + 12, y + 35, x + 275, y + 50, 3, 4);
  const int header = Create_Scrollable_View_Area(x + 12, y + 35, x + 275, y + 50, 0, 0);
  Set_View_Area_Frameflag(header, 0);
  Set_View_Area_Background(header, GetYRDColor(-1));
  int edit_clicked = 0, edit_active = 1;
  Add_Text_to_View_Area(header, 3, 13, "Auswahl:", 4096, BLACK_CI, 0);
  Add_Custom_Item_to_View_Area(header, 206, 6, 247, 13, nullptr, draw_header_picture);
  Add_Bitmap_Button_to_View_Area(header, 251, 7, 9, 7, kButtons, 587, Nearest_RGB_Color(255, 0, 255), 1,
                                 "Anwendungs-\ndokumente\nbearbeiten", 1, &edit_clicked, &edit_active);
  Show_View_Area(header);
  // Drops a click left over from an earlier run, which the first filling would otherwise take as a
  // choice.
  pending_row = nullptr;
  Fill_NAD_Sheet_List(list);
  msStCu(x + 16 + 12, y + 261 + 12);
  Activate_Prop_Sheet();
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet()) {
      case 1:
        // Filled again only when a row was clicked, as filling also moves the scroll position.
        if (Edit_View_Area(list) && pending_row) Fill_NAD_Sheet_List(list);
        break;
      case 4:
        // Cleared each time, so that an earlier click doesn't start the editor again when the
        // mouse merely passes over the header.
        edit_clicked = 0;
        Edit_View_Area(header);
        if (edit_clicked) {
          Run_NAD_Editor();
          // The editor may have changed the annexes, so the entries are read anew before rows are
          // built from them.
          Read_NAD_List();
          Fill_NAD_Sheet_List(list);
        }
        break;
      case 2:
        open = false;
        break;
      default:  // cancel (code 3), also when the window is closed
        set_active_name(former.c_str());
        open = false;
        break;
    }
  }
  select_centre.follow_sheet();
  Release_View_Area(list);
  Release_View_Area(header);
  Undefine_Prop_Sheet();
  // Until here only the name has changed. This runs after cancel too, with the former name
  // restored.
  Activate_NAD();
}

void Register_NAD_Sheets(void) { Set_NAD_Sheets(NAD_Warning_Sheet, Select_NAD_Sheet); }
