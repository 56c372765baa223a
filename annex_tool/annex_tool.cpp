/*
 * Runs the editor window for national annexes: a sheet with a tab per Eurocode part, a header line
 * and a row of buttons, plus two small sheets that pick an annex and ask for a new name.
 * Run_Annex_Tool opens an annex in the session, if need be through the list, and hands the session
 * to EditorSheet. The sheet's loop turns the code of a click into an action on the session and
 * then rebuilds the page from the session's record, to which the value fields are bound. The list
 * sheet borrows the store's global active name while it runs. Texts are drawn in code page 437.
 */
#include "annex_tool.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "codepage.h"
#include "host_colour.h"
#include "host_events.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"
#include "nad_sheets.h"
#include "olve.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "reduvorore.h"
#include "view_area.h"

namespace annex_tool_layout {
namespace {

// The editor sheet: 640 wide, as high as the screen allows (at most 900).
constexpr int kWidth = 640;
constexpr int kHeaderTop = 28, kHeaderBottom = 64;
constexpr int kTabTop = 68, kTabBottom = 98;
// The sheet keeps 8 pixels free at both sides and 1 between tabs. With six pages this gives (640 -
// 16 - 5) / 6 = 103, so the last tab ends at 8 + 5 * 104 + 103 = 631, the register's right edge.
constexpr int kTabWidth = (kWidth - 16 - (kPageCount - 1)) / kPageCount;
constexpr int kPageTop = 102;
constexpr int kButtonRowFromBottom = 40;  // top of the buttons above the sheet's bottom
constexpr int kButtonHeight = 24;
constexpr int kButtonLeft[kButtonCount] = {10, 136, 262, 358, 444, kWidth - 90};
constexpr int kButtonWidth[kButtonCount] = {120, 120, 90, 80, 80, 80};

// The list to choose from.
constexpr int kChooserWidth = 300, kChooserHeight = 330;
constexpr int kListLeft = 12, kListTop = 60, kListRight = 288, kListBottom = 282;
constexpr int kChooserButtonTop = 294;

// The name sheet.
constexpr int kNameWidth = 400, kNameHeight = 200;
constexpr int kNameAreaLeft = 12, kNameAreaTop = 34, kNameAreaRight = 388, kNameAreaBottom = 150;
constexpr int kNameFieldX = 12, kNameFieldY = 76;  // in the area; y the text's baseline
constexpr int kNameButtonTop = 162;

// A screen 768 high gives 728 and one 1080 high gives 900; below 540 the sheet stays at 500 and
// leaves less than the 40 pixels of margin.
int sheet_height() { return std::clamp(NPIXEL_Y - 40, 500, 900); }

}  // namespace

// These functions give the middle of a control relative to the sheet's upper left corner, not to
// the screen. They use the same constants as the code that draws the sheets, so a moved control
// has to be moved through its constant.
Point button(Button which) {
  return {kButtonLeft[which] + kButtonWidth[which] / 2, sheet_height() - kButtonRowFromBottom + kButtonHeight / 2};
}
// Has to step like the loop in define: tab 0 has its middle at x = 8 + 51 = 59, tab 1 at 163, both
// at y = 83.
Point tab(int page) { return {8 + page * (kTabWidth + 1) + kTabWidth / 2, (kTabTop + kTabBottom) / 2}; }
// Counts list rows 25 pixels high from 5 below the list's top: row 0 is at y = 75, row 2 at y =
// 125. It holds for a list that is not scrolled.
Point chooser_row(int row) { return {kListLeft + 60, kListTop + 5 + 25 * row + 10}; }
// The 44 and the 16 of the cancel button repeat the offsets at which Choose_Annex_Sheet places the
// two buttons; 12 leads from the button's corner into its face.
Point chooser_ok() { return {kChooserWidth - 44 + 12, kChooserButtonTop + 12}; }
Point chooser_cancel() { return {16 + 12, kChooserButtonTop + 12}; }
// The field's place is given inside its area, so the area's corner is added: x = 12 + 12 + 20 =
// 44. As kNameFieldY is a baseline, 4 is taken off to hit the letters: y = 34 + 76 - 4 = 106.
Point name_field() { return {kNameAreaLeft + kNameFieldX + 20, kNameAreaTop + kNameFieldY - 4}; }
Point name_ok() { return {kNameWidth - 36 + 12, kNameButtonTop + 12}; }
Point name_cancel() { return {16 + 12, kNameButtonTop + 12}; }

}  // namespace annex_tool_layout

namespace {

using namespace annex_tool_layout;

std::string dos(const char* utf8) { return cp437::from_utf8(utf8); }
// The two bytes are « and » in code page 437. AnnexSession::name_problem refuses them in a new
// name, so the marks cannot be mistaken for part of it.
std::string quoted(const std::string& name) { return "\xAE" + name + "\xAF"; }

// Codes that end a wait of the sheet loop.
constexpr int kPageCode = 1;  // a click into the page
// May equal kPageCode because the two belong to different sheets, and a sheet's loop sees its own
// codes. Within one sheet the codes must differ.
constexpr int kListCode = 1;
constexpr int kOkCode = 2;
constexpr int kCancelCode = 3;
// Button codes start at 10 and tab codes at 1000, so run can tell them apart by range; a new
// button must keep its code below 1000.
constexpr int kButtonCode = 10;  // + Button
constexpr int kTabCode = 1000;   // + page

// A message (symbol 2: warning, 1: information) or a yes/no question; lines
// in code page 437.
void tell(const std::vector<std::string>& lines, int symbol = 2) {
  Init_Message();
  Set_Message_Symbol(symbol, 0, 0, 0);
  for (const std::string& line : lines) Fill_Message(line.c_str());
  Draw_Message();
}
// A reason of the session, one line of the message per line of the text.
std::vector<std::string> lines_of(const std::string& text) {
  // Text without a line break gives one line, even when it is empty; "a\nb" gives "a" and "b".
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}
// default_yes chooses the answer offered first. The questions here that would lose data pass
// false.
bool ask(const std::vector<std::string>& lines, bool default_yes) {
  Init_Message();
  Set_Message_Symbol(0, 0, 0, 0);
  for (const std::string& line : lines) Fill_Message(line.c_str());
  return Answer_is_Yes(default_yes ? 1 : 0) != 0;
}

// The sheet's rectangle of the given size, centred on the screen.
void centred(int width, int height, int* x1, int* y1, int* x2, int* y2) {
  *x1 = (NPIXEL_X - width) / 2;
  *y1 = (NPIXEL_Y - height) / 2;
  *x2 = *x1 + width - 1;
  *y2 = *y1 + height - 1;
  // The corners go in by address and may come back altered, so callers place their controls by the
  // corners they get back. Before that, x2 and y2 are the last pixels inside: on a screen 1024
  // wide the editor spans 192 to 831.
  Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

// A button with a text face: a blank face of the width, the caption drawn
// centred into it and kept as the face.
int text_button(int x, int y, int width, const char* caption, const char* comment, int code) {
  const YRD_PICTURE face{width - 2, kButtonHeight - 2, 0, nullptr};
  const int handle = Add_Single_Button_to_PS(x, y, 1, code, 0, &face, 0);
  // The width is measured under the same 0x1000 with which the caption is drawn; measured
  // otherwise, the caption would sit off centre. Push_RFont has to follow each Pop_RFont.
  Pop_RFont(0x1000);
  const int text_width = text_width_px(caption);
  Push_RFont();
  // A caption 80 pixels wide on a button of 120 starts 20 from its left edge. The lower bound of 1
  // keeps a caption wider than the button from starting left of it.
  Draw_Funny_Text_to_PS(x + std::max(1, (width - text_width) / 2), y + 16, caption, 0x1000, 2);
  // Has to come after the drawing, since it takes what then stands on the button as its face.
  Snap_Colored_Layout_of_Single_Button(handle);
  Set_Comment_to_Button_PS(handle, comment);
  return handle;
}

// --- the parameter pages ---------------------------------------------------------------

struct Page {
  const char* upper;  // UTF-8
  const char* caption;
  // A plain function pointer, so the lambdas in kPages must not capture anything. The builder gets
  // the session's own record, not a copy: editing a field changes the session at once.
  void (*build)(int area, NAD_RECORD* record, int editable);
};

// The position in this table is the page number used for the tab codes, for areas_ and for
// kFirstPage. Inserting or moving a row means adapting kFirstPage.
const Page kPages[kPageCount] = {
    {"Lastfaktoren", "EN 1990", [](int a, NAD_RECORD* r, int e) { NAD_EC0_Editor(a, &r->ec0, e); }},
    {"Betonbau", "EN 1992", [](int a, NAD_RECORD* r, int e) { NAD_EC2_Editor(a, &r->ec2, e); }},
    {"Stahlbau", "EN 1993", [](int a, NAD_RECORD* r, int e) { NAD_EC3_Editor_Page(a, &r->ec3, e); }},
    {"Holzbau", "EN 1995", [](int a, NAD_RECORD* r, int e) { NAD_EC5_Editor(a, &r->ec5, e); }},
    {"Mauerwerksbau", "EN 1996", [](int a, NAD_RECORD* r, int e) { NAD_EC6_Editor_Page(a, &r->ec6, e); }},
    {"Aluminiumbau", "EN 1999", [](int a, NAD_RECORD* r, int e) { NAD_EC9_Editor(a, &r->ec9, e); }},
};

// The timber part comes first: it is what this environment designs with.
constexpr int kFirstPage = 3;

class EditorSheet;
// The sheet whose value fields report each value entered (one at a time).
EditorSheet* entering_sheet = nullptr;
void value_entered(double* value);

class EditorSheet {
 public:
  explicit EditorSheet(AnnexSession& session) : s_(session) {}
  void run();
  // Refuses at once what the last field took outside its limits.
  void refuse_now();

 private:
  void define();
  void fill_header();
  void show_page(int page);
  void rebuild();
  void after_edit();
  // True when the changes may be dropped: there are none, or the user agrees.
  bool may_drop_changes(const char* doing);
  void choose();
  void copy();
  void save();
  void remove();
  void report();

  AnnexSession& s_;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  // Handles start at -1 until define has created the areas.
  int header_ = -1;
  int areas_[kPageCount] = {-1, -1, -1, -1, -1, -1};
  int register_ = 0;
  int current_ = kFirstPage;
};

void EditorSheet::define() {
  // Both this height and the one in button() come from sheet_height(), which keeps the points
  // given there on the buttons drawn here.
  centred(kWidth, sheet_height(), &x1_, &y1_, &x2_, &y2_);
  Define_Prop_Sheet(x1_, y1_, x2_, y2_, 0, 0, "Editor der Nationalen Anhänge"_dos, 40, 0);

  header_ = Create_Scrollable_View_Area(x1_ + 8, y1_ + kHeaderTop, x2_ - 8, y1_ + kHeaderBottom, 0, 0);
  Set_View_Area_Frameflag(header_, 0);
  Set_View_Area_Background(header_, GetYRDColor(-1));

  register_ = Add_Register_to_PS(x1_ + 8, y1_ + kTabTop, x2_ - 8, y2_ - 48, y1_ + kTabBottom);
  for (int i = 0; i < kPageCount; ++i) {
    const int left = x1_ + 8 + i * (kTabWidth + 1);
    Add_Member_to_Register_PS(register_, left, left + kTabWidth, 1, kTabCode + i);
    Draw_Funny_Text_to_PS(left + 8, y1_ + kTabBottom - 18, dos(kPages[i].upper).c_str(), 0x1002, 2);
    Draw_Funny_Text_to_PS(left + 8, y1_ + kTabBottom - 6, kPages[i].caption, 0x1000, 2);
  }
  Add_Escape_Area_to_PS(x1_ + 12, y1_ + kPageTop, x2_ - 12 - 17, y2_ - 52, 1, kPageCode);
  // The pages share one rectangle, so they all start inactive; show_page then switches on the one
  // to be seen. The escape area over the same place reports a click as kPageCode, upon which run
  // starts the editing of the current page.
  for (int i = 0; i < kPageCount; ++i) {
    areas_[i] = Create_Scrollable_View_Area(x1_ + 12, y1_ + kPageTop, x2_ - 12, y2_ - 52, 0, 1);
    Change_Activity_of_View_Area(areas_[i], -1);
  }

  const struct {
    const char* caption;
    const char* comment;
  } buttons[kButtonCount] = {
      {"Anhang wählen", "Einen anderen Nationalen Anhang öffnen"},
      {"Kopie anlegen", "Den Anhang unter einem neuen Namen kopieren, um seine Werte zu ändern"},
      {"Speichern", "Den eigenen Anhang speichern"},
      {"Löschen", "Den eigenen Anhang löschen"},
      {"Bericht", "Die Werte des Anhangs als Druckliste zeigen"},
      {"Beenden", "Den Editor beenden"},
  };
  const int top = y2_ + 1 - kButtonRowFromBottom;
  for (int b = 0; b < kButtonCount; ++b)
    text_button(x1_ + kButtonLeft[b], top, kButtonWidth[b], dos(buttons[b].caption).c_str(),
                dos(buttons[b].comment).c_str(), kButtonCode + b);
  // Esc and closing the window are "Beenden".
  Set_Windows_Break_Button(kButtonCode + kLeave);
}

void EditorSheet::fill_header() {
  Clear_View_Area(header_);
  // The flag item is given the address of the session's kind, not its value, so the session must
  // outlive the sheet. Run_Annex_Tool ensures this by passing a reference to its caller's session.
  Add_Custom_Item_to_View_Area(header_, 4, 8, 28, 26, s_.kind_pointer(), Draw_NAD_List_Flag);
  Add_Text_to_View_Area(header_, 36, 15, s_.name().c_str(), 0x1000 | 0x10000, BLACK_CI, 0);
  std::string state;
  switch (s_.origin()) {
    case AnnexOrigin::Shipped:
      state = "mitgeliefert, nur lesen: für eigene Werte eine Kopie anlegen"_dos;
      break;
    case AnnexOrigin::New:
      state = "neu, Kopie von "_dos + quoted(s_.source_name()) + ", noch nicht gespeichert";
      break;
    case AnnexOrigin::User:
      // changed() compares the text the file would hold, not a flag set by editing: a value typed
      // back to its former state makes the annex count as unchanged again.
      state = s_.changed() ? "benutzerdefiniert, geändert, noch nicht gespeichert"_dos : "benutzerdefiniert";
      break;
    default:
      break;
  }
  Add_Text_to_View_Area(header_, 36, 30, state.c_str(), 0x1002, Nearest_RGB_Color(70, 70, 70), 0);
  Show_View_Area(header_);
}

void EditorSheet::show_page(int page) {
  if (page < 0 || page >= kPageCount) return;
  // On the first call page equals current_, and there is nothing to switch off because define left
  // the areas inactive.
  if (page != current_) Change_Activity_of_View_Area(areas_[current_], -1);
  current_ = page;
  // Register members count from 1, pages from 0.
  Select_Register_Member_PS(register_, page + 1);
  Change_Activity_of_View_Area(areas_[page], 1);
  rebuild();
}

// The page shown is built again from the record (the builders bind their
// fields to it; a changed choice or an opened section takes effect).
void EditorSheet::rebuild() {
  // Shipped annexes are built with editable 0. The flag is asked for anew at each build, so the
  // fields open up as soon as copy_as has made the annex a new one.
  kPages[current_].build(areas_[current_], s_.record(), s_.editable() ? 1 : 0);
  // A value is checked as soon as its field is left, before the editing goes
  // on to the next field (Enter, Tab): the field shows what stays.
  for (View_Area_Item* it = View_Areas[areas_[current_]].first; it; it = it->next)
    if (it->kind == VA_FLOAT && !it->change) it->change = reinterpret_cast<VIEW_AREA_CHANGE_FN>(value_entered);
  Show_View_Area(areas_[current_]);
  fill_header();
}

void EditorSheet::refuse_now() {
  std::vector<std::string> refusals;
  // The check compares the whole record with the last accepted copy and then renews that copy, so
  // a value reported here is not reported again by after_edit.
  s_.refuse_values(&refusals);
  if (!refusals.empty()) tell(refusals);
}

void EditorSheet::after_edit() {
  std::vector<std::string> refusals;
  s_.refuse_values(&refusals);
  // Built before the message appears, so that the page behind it already shows the rounded or
  // restored values. The check must come first, because the page is filled from the record.
  rebuild();
  if (!refusals.empty()) tell(refusals);
}

bool EditorSheet::may_drop_changes(const char* doing) {
  // A shipped annex counts as unchanged and is left without a question; a new one that was not
  // saved yet counts as changed even if no value was touched.
  if (!s_.changed()) return true;
  return ask({"Die Änderungen am Nationalen Anhang "_dos + quoted(s_.name()) + " sind nicht gespeichert.", dos(doing)},
             false);
}

void EditorSheet::choose() {
  if (!may_drop_changes("Ohne Speichern einen anderen Anhang öffnen?")) return;
  const std::string chosen = Choose_Annex_Sheet(s_.name());
  if (chosen.empty()) return;
  std::string why;
  // A failed open leaves the session as it was, and the rebuild then shows the former annex again.
  if (!s_.open(chosen, &why)) tell({why});
  rebuild();
}

// Does not ask about unsaved changes: copy_as carries the values shown over into the copy, and the
// source's file stays as it is.
void EditorSheet::copy() {
  const std::string name = Ask_Annex_Name_Sheet(s_.name());
  if (name.empty()) return;
  std::string why;
  if (!s_.copy_as(name, &why)) tell({why});
  rebuild();
}

void EditorSheet::save() {
  std::string why;
  if (!s_.editable()) {
    // Called for its refusal text: for an annex that is not editable, save gives the reason and
    // returns before it writes.
    s_.save(&why);
    tell({why}, 1);
    return;
  }
  if (!s_.save(&why)) {
    // Another program changed the file meanwhile: its changes are named, and
    // only a yes writes the values shown over them.
    if (!s_.changed_elsewhere()) {
      tell(lines_of(why), 3);
    } else {
      std::vector<std::string> question = lines_of(why);
      question.push_back("Die hier gezeigten Werte ersetzen diese Änderungen. Trotzdem speichern?"_dos);
      // With overwrite set, the session still compares the file with the bytes it saw at the first
      // attempt. If the file changed once more in between, this save fails too and the user has to
      // start again.
      if (ask(question, false) && !s_.save(&why, true)) tell(lines_of(why), 3);
    }
  }
  // Also needed after a failure: when another program deleted the file, save has turned the annex
  // into a new one, and the header must say so.
  rebuild();
}

void EditorSheet::remove() {
  if (s_.origin() != AnnexOrigin::User) {
    std::string why;
    // As in save, the call just fetches the reason; remove deletes nothing unless the annex is a
    // user annex.
    s_.remove(&why);
    tell({why}, 1);
    return;
  }
  if (!ask({"Den Nationalen Anhang "_dos + quoted(s_.name()) + " löschen?"_dos,
            "Positionen, die ihn verwenden, rechnen danach mit "_dos + quoted("Deutschland") + "."},
           false))
    return;
  std::string why;
  bool removed = s_.remove(&why);
  if (!removed && s_.changed_elsewhere()) {
    std::vector<std::string> question = lines_of(why);
    question.push_back("Trotzdem löschen?"_dos);
    if (!ask(question, false)) {
      rebuild();
      return;
    }
    // Deletes the file as it was when the question was put. A further change since then makes this
    // call fail as well, and the reason is shown below.
    removed = s_.remove(&why, true);
  }
  if (!removed) {
    tell(lines_of(why), 3);
    rebuild();
    return;
  }
  // The German annex takes the place of the one deleted.
  if (!s_.open("Deutschland", &why)) tell({why});
  rebuild();
}

// Prints the values shown, including changes not yet saved, since write_report works from the
// session's record. The report has a fixed name, so a new one replaces the last.
void EditorSheet::report() {
  const char* temp = YRDGetEnv("TEMP");
  const std::string path = platform::native_path(std::string(temp && *temp ? temp : "/tmp") + "/Pelmora_Bericht.oli");
  std::string why;
  if (!s_.write_report(path, &why)) {
    tell({why}, 3);
    return;
  }
  // The title is turned into UTF-8 here, although the session keeps the name in code page 437.
  Quick_OLI_View(cp437::to_utf8("Nationaler Anhang " + s_.name()).c_str(), path.c_str());
}

void EditorSheet::run() {
  entering_sheet = this;
  define();
  Activate_Prop_Sheet();
  // The first page is shown after the sheet has been activated; until then define has the areas
  // switched off.
  show_page(current_);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kPageCode) {
      // The page is checked and rebuilt when Edit_View_Area reports a change; otherwise it stays
      // as drawn.
      if (Edit_View_Area(areas_[current_])) after_edit();
      continue;
    }
    if (code >= kTabCode && code < kTabCode + kPageCount) {
      show_page(code - kTabCode);
      continue;
    }
    bool leave = false;
    // Codes outside the button range also land in default and count as a wish to leave, so a new
    // code must be handled before this switch.
    switch (code - kButtonCode) {
      case kChoose:
        choose();
        break;
      case kCopy:
        copy();
        break;
      case kSave:
        save();
        break;
      case kDelete:
        remove();
        break;
      case kReport:
        report();
        break;
      default:  // "Beenden", Esc, the window closed
        leave = may_drop_changes("Ohne Speichern beenden?");
        break;
    }
    if (leave || !s_.is_open()) break;
  }
  for (int& area : areas_) Release_View_Area(area);
  Release_View_Area(header_);
  Undefine_Prop_Sheet();
  // Cleared once the areas are gone, so that value_entered does not reach a sheet that no longer
  // runs.
  entering_sheet = nullptr;
}

void value_entered(double*) {
  // The address of the value is not needed, because the check finds changed values by comparing
  // the records.
  if (entering_sheet) entering_sheet->refuse_now();
}

}  // namespace

std::string Choose_Annex_Sheet(const std::string& marked) {
  Read_NAD_List();
  // The list marks the store's active name: the given one while the sheet
  // runs, the former one again afterwards.
  char* former = Activ_NAD_Name;
  // The list works on this global: after a click it is filled again and the mark follows the name,
  // and the name standing here at OK is the result. Leaving the function without putting former
  // back would change the store's active annex name.
  Activ_NAD_Name = Mem_Strdup(marked.empty() ? "Deutschland" : marked.c_str());

  int x1, y1, x2, y2;
  centred(kChooserWidth, kChooserHeight, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Nationalen Anhang öffnen"_dos, 6, 0);
  Draw_Funny_Text_to_PS(x1 + 16, y1 + 50, "Auswahl:", 0x1000, 2);
  Add_Single_Button_to_PS(x1 + 16, y1 + kChooserButtonTop, 1, kCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + kChooserWidth - 44, y1 + kChooserButtonTop, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
  Add_Escape_Area_to_PS(x1 + kListLeft, y1 + kListTop, x1 + kListRight - 17, y1 + kListBottom, 1, kListCode);
  const int list = Create_Scrollable_View_Area(x1 + kListLeft, y1 + kListTop, x1 + kListRight, y1 + kListBottom, 0, 1);
  Fill_NAD_Sheet_List(list);
  Set_Windows_OK_Button(kOkCode);
  Activate_Prop_Sheet();
  bool chosen = false;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet()) {
      case kListCode:
        if (Edit_View_Area(list)) Fill_NAD_Sheet_List(list);
        break;
      case kOkCode:
        chosen = true;
        open = false;
        break;
      // Cancel and any other code end the sheet with chosen still false, which makes the result
      // empty.
      default:
        open = false;
        break;
    }
  }
  Release_View_Area(list);
  Undefine_Prop_Sheet();
  // Copied into a string before Mem_Free releases the name.
  const std::string name = chosen && Activ_NAD_Name ? Activ_NAD_Name : "";
  Mem_Free(&Activ_NAD_Name);
  Activ_NAD_Name = former;
  return name;
}

std::string Ask_Annex_Name_Sheet(const std::string& source) {
  // The field edits the buffer in place over its whole length: the buffer
  // holds the longest name, filled up with blanks.
  constexpr int kLength = kNadNameSize - 1;
  // The area below edits this local buffer, so the area must be released before the function
  // returns.
  char buffer[kLength + 1];
  const std::string proposal = ("Kopie von "_dos + source).substr(0, kLength);
  // With the 27 characters named in the sheet, "Kopie von Deutschland" takes 21 and gets 6 blanks.
  // "Kopie von " alone takes 10, so a source name keeps at most its first 17 characters.
  std::snprintf(buffer, sizeof buffer, "%-*s", kLength, proposal.c_str());

  int x1, y1, x2, y2;
  centred(kNameWidth, kNameHeight, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Neuer Nationaler Anhang", 6, 0);
  Add_Single_Button_to_PS(x1 + 16, y1 + kNameButtonTop, 1, kCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + kNameWidth - 36, y1 + kNameButtonTop, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
  Add_Escape_Area_to_PS(x1 + kNameAreaLeft, y1 + kNameAreaTop, x1 + kNameAreaRight, y1 + kNameAreaBottom, 1, 1);
  const int area = Create_Scrollable_View_Area(x1 + kNameAreaLeft, y1 + kNameAreaTop, x1 + kNameAreaRight,
                                               y1 + kNameAreaBottom, 0, 0);
  Set_View_Area_Frameflag(area, 0);
  Set_View_Area_Background(area, GetYRDColor(-1));
  int active = 1;
  Add_Text_to_View_Area(area, 6, 18, ("Kopie des Nationalen Anhangs "_dos + quoted(source)).c_str(), 0x1000, BLACK_CI,
                        0);
  Add_Text_to_View_Area(area, 6, 44, "Name des neuen Anhangs (höchstens 27 Zeichen):"_dos, 0x1000, BLACK_CI, 0);
  // White under the field, as wide as the field's editor (a character more
  // than the longest name).
  Pop_RFont(0x1000);
  // One pixel is added per character: with an X 7 pixels wide and 27 characters, the white ground
  // is 8 * 28 = 224 wide.
  const int field_width = (text_width_px("X") + 1) * (kLength + 1);
  Push_RFont();
  Add_Rect_to_View_Area(area, kNameFieldX - 6, kNameFieldY - 16, kNameFieldX + field_width, kNameFieldY + 6,
                        Nearest_RGB_Color(255, 255, 255));
  Add_Inplace_Text_to_View_Area(area, kNameFieldX, kNameFieldY, buffer, 0x1000, BLACK_CI, &active);
  Show_View_Area(area);
  Set_Windows_OK_Button(kOkCode);
  Activate_Prop_Sheet();
  std::string name;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet()) {
      case 1:
        // The result can be ignored, as the text typed is already in the buffer that OK reads.
        Edit_View_Area(area);
        break;
      case kOkCode: {
        std::string typed = buffer;
        const size_t first = typed.find_first_not_of(' ');
        // Takes off the filling blanks and those typed in front: "  AB " has its first letter at 2
        // and its last at 3, which gives 2 characters. A field of blanks becomes an empty name,
        // which name_problem refuses.
        typed =
            first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
        const std::string problem = AnnexSession::name_problem(typed);
        if (problem.empty()) {
          name = typed;
          open = false;
        } else {
          // The sheet stays open with the text as typed, so the name can be corrected.
          tell({problem});
        }
        break;
      }
      default:
        open = false;
        break;
    }
  }
  Release_View_Area(area);
  Undefine_Prop_Sheet();
  return name;
}

int Run_Annex_Tool(AnnexSession& session, const std::string& name) {
  // A session still open from before is dropped without a question, so unsaved values in it are
  // lost; the loop below also relies on it being closed.
  session.close();
  std::string why;
  if (!name.empty() && !session.open(name, &why)) tell({why, "Bitte wählen Sie einen Anhang aus der Liste."_dos});
  std::string marked = name;
  while (!session.is_open()) {
    const std::string chosen = Choose_Annex_Sheet(marked);
    // Cancelling the list ends the tool before the editor appears, with the same result 0 as a
    // normal end.
    if (chosen.empty()) return 0;
    if (!session.open(chosen, &why)) tell({why});
    // After a failed open the list comes up again with the name just tried marked.
    marked = chosen;
  }
  EditorSheet(session).run();
  return 0;
}
