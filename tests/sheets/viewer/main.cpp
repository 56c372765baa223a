// zq-sheet-viewer: opens the sheets of the sheet library by name, for a look
// at them and a trial as a user would (a program of the tests, not of the
// product).
//
//   zq-sheet-viewer             a window listing the sheets; double-click one
//   zq-sheet-viewer NAME ...    runs the named sheets one after the other
//   zq-sheet-viewer --list      prints the names
//
// Each run prints what the sheet returned and the values it changed.
#include <QApplication>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "annex_pages.h"
#include "codepage.h"
#include "concrete.h"
#include "form_sheet.h"
#include "grade_lists.h"
#include "grade_pickers.h"
#include "hints_panel.h"
#include "host_colour.h"
#include "nad_reports.h"
#include "platform.h"
#include "row_grid.h"
#include "symbol_header.h"
#include "value_boxes.h"
#include "view_area.h"
#include "widget_buttons.h"
#include "widget_fields.h"
#include "widget_kit.h"
#include "widget_shapes.h"

namespace {

// --- the three-page form sheet ---

struct Demo {
  // Page "Werte".
  double span = 6000.0;  // mm, shown in m
  double load = 12.5;    // kN/m
  double width = 120.0;  // mm, 60 .. 400
  int count = 4;
  int automatic = 1;
  int side = 1;
  char name[32] = "Pfette";
  double rho = 1800.0;
  // Page "Beton".
  int concrete_index = 4 + 6;      // "C30/37" in the list with old classes
  CONCRETE_GRADE concrete{};       // the grade chosen from the table
  CONCRETE_GRADE free_concrete{};  // the values of the free entry, edited on the page
  // Page "Stahl".
  int steel_index = 4;
  REBAR_STEEL steel{};
} demo;

// Both lists exist only while run_form_sheet runs. They are globals because the page functions
// have a fixed signature and could not receive them otherwise.
GRADE_CHOICE_LIST* concrete_list = nullptr;
GRADE_CHOICE_LIST* steel_list = nullptr;
// Activity states passed to the fields by address: 1 makes a field editable, -1 shows its value
// without letting the user change it.
int on = 1, read_only = -1;

// The fields are bound to members of demo by address, so edits land there directly and a later
// opening in the same program run starts with them.
void values_page(int, int) {
  Set_Widget_Font(4096);
  Add_Shadowed_Widget_Label(10, 22, "Balken", nullptr);
  int x = 10 + Add_Widget_Label(10, 50, "Stützweite"_dos, &on);
  x = 110;
  // The variable stays in mm while the box works in m: 6000.0 times 0.001 appears as 6.000.
  Add_Scaled_Value_Box(x, 50, &demo.span, 0.001, 8, 3, &on);
  Add_Widget_Tooltip("Stützweite des Balkens\nin Metern"_dos, 1, 0);
  Add_Unit_Label(x + 82, 50, "", "m", &on);
  Add_Widget_Label(10, 75, "Last", &on);
  Add_Value_Box(x, 75, &demo.load, 8, 2, &on);
  Add_Widget_Tooltip("Gleichlast q", 1, 0);
  Add_Unit_Label(x + 82, 75, "", "kN/m", &on);
  Add_Widget_Label(10, 100, "Breite", &on);
  // The limits 60 and 400 are repeated as text in the tooltip below, so the two have to be changed
  // together.
  Add_Limited_Value_Box(x, 100, &demo.width, 1.0, 8, 1, 60.0, 400.0, "Breite", &on);
  Add_Widget_Tooltip("60 bis 400 mm", 1, 0);
  Add_Unit_Label(x + 82, 100, "", "mm", &on);
  Add_Widget_Label(10, 125, "Anzahl", &on);
  Add_Int_Box(x, 125, &demo.count, 4, &on);
  Add_Widget_Tooltip("Anzahl der Balken (ganze Zahl)", 1, 0);
  Add_Widget_Label(10, 150, "Rohdichte", &on);
  Add_Density_Field(x, 150, &demo.rho, &on);
  Add_Unit_Label(x + 82, 150, "", "kg/m\xFA", &on);
  Add_Widget_Label(10, 175, "Name", &on);
  Add_Padded_Text_Field(x, 175, demo.name, 12, &on);
  Add_Widget_Checkbox(10, 205, "Eigengewicht automatisch", &demo.automatic, &on);
  Add_Widget_Tooltip("Eigengewicht aus der Rohdichte", 1, 0);
  // The three buttons share one variable and differ only in the value they stand for, so choosing
  // one deselects the others. The initial 1 selects "links".
  Add_Widget_Radio(10, 230, "links", 1, &demo.side, &on);
  Add_Widget_Radio(90, 230, "rechts", 2, &demo.side, &on);
  Add_Widget_Radio(180, 230, "beidseitig", 3, &demo.side, &on);
  Add_Widget_Tooltip("Seite des Anschlusses", 1, 0);
}

// Everything below the grade editor is worked out afresh each time the page is filled, from the
// index the editor keeps in demo.concrete_index.
void concrete_page(int area, int) {
  Set_Widget_Font(4096);
  Add_Shadowed_Widget_Label(10, 22, "Betongüte wählen"_dos, nullptr);
  const int h =
      Add_Labelled_Concrete_Grade_Editor(area, 10, 50, &demo.free_concrete, concrete_list, &demo.concrete_index);
  Add_Widget_Tooltip("Festigkeitsklasse nach DIN 1045-1", 1, 0);
  // Preset so that an entry call that sets nothing leaves id at -1, which the test below turns
  // away.
  int id = -1, flags = 0;
  Grade_List_Entry(concrete_list, demo.concrete_index, &id, &flags);
  // Ids 5 to 19 go on and are shifted down by 5 for Concrete_Grade_Init: id 5 becomes class 0, id
  // 19 class 14.
  if (id < 5 || id >= 20) return;  // an old class, or the free values stand in place
  // The values of the class chosen, shown read-only in MN/m².
  Concrete_Grade_Init(&demo.concrete, id - 5, (flags & GRADE_LIGHTWEIGHT) ? 1 : 0, demo.free_concrete.rho);
  // Static because the boxes get the addresses of these values and are used after this function
  // has returned. The factor 0.001 turns kN/m² into MN/m², 30000 into 30.00; f_ctm is computed
  // from the unscaled strength first and scaled last.
  static double f_ck = 0.0, e_cm = 0.0, f_ctm = 0.0;
  f_ck = demo.concrete.f_ck * 0.001;
  e_cm = demo.concrete.E_cm * 0.001;
  f_ctm = Concrete_f_ctm(demo.concrete.f_ck, demo.concrete.rho) * 0.001;
  // The block starts below whatever height the editor reported: with h = 60 the rows lie at y =
  // 145, 170 and 195.
  const int y = 50 + h + 35;
  Add_Unit_Label(10, y, "f", "ck", &on);
  Add_Value_Box(85, y, &f_ck, 8, 2, &read_only);
  // The byte FD is the superscript two in code page 437, written as an escape because the source
  // text itself is UTF-8.
  Add_Unit_Label(85 + 82, y, "", "MN/m\xFD", &on);
  Add_Unit_Label(10, y + 25, "E", "cm", &on);
  Add_Value_Box(85, y + 25, &e_cm, 8, 1, &read_only);
  Add_Widget_Tooltip("Mittlerer E-Modul nach DIN 1045-1, Tabelle 9", 1, 0);
  Add_Unit_Label(85 + 82, y + 25, "", "MN/m\xFD", &on);
  Add_Unit_Label(10, y + 50, "f", "ctm", &on);
  Add_Value_Box(85, y + 50, &f_ctm, 8, 1, &read_only);
  Add_Unit_Label(85 + 82, y + 50, "", "MN/m\xFD", &on);
}

void steel_page(int area, int) {
  Set_Widget_Font(4096);
  Add_Shadowed_Widget_Label(10, 22, "Betonstahl", nullptr);
  Add_Steel_Grade_Editor(area, 10, 50, &demo.steel, steel_list, &demo.steel_index);
  Add_Widget_Tooltip("Betonstahl nach DIN 1045-1", 1, 0);
}

// The lists and the start values must be ready before Run_Form_Sheet, since the page functions
// read them while filling. The values are printed whatever the result, after a cancel too.
int run_form_sheet() {
  concrete_list = Concrete_Grade_List(1, 7);
  steel_list = Steel_Grade_List(1);
  Concrete_Grade_Init(&demo.concrete, 4, 0, 2200.0);
  Concrete_Grade_Init(&demo.free_concrete, 3, 0, 2200.0);
  Rebar_Steel_Init(&demo.steel, 1);
  FORM_SHEET_DESC desc;
  // The initialisation has to come first; members not assigned afterwards keep what it put there.
  Init_Form_Sheet_Descriptor(&desc);
  std::snprintf(desc.title, sizeof desc.title, "Formblatt mit drei Seiten");
  desc.width = 540;
  desc.height = 300;
  std::snprintf(desc.help_topic, sizeof desc.help_topic, "Formblatt");
  // A lambda without captures, which reaches the load through the global demo. It writes up to 200
  // bytes, so the buffer must hold that many. The page index counts from 0: on the first page the
  // text is "Seite 1 von 3, Last 12.50 kN/m".
  desc.status_text = [](char* buffer) {
    std::snprintf(buffer, 200, "Seite %d von 3, Last %.2f kN/m", Current_Form_Page() + 1, demo.load);
  };
  FORM_PAGE_DESC pages[3];
  Init_Form_Page_Descriptors(3, pages);
  std::snprintf(pages[0].caption, sizeof pages[0].caption, "Werte");
  std::snprintf(pages[1].caption, sizeof pages[1].caption, "Beton");
  std::snprintf(pages[2].caption, sizeof pages[2].caption, "Stahl");
  pages[0].fill = values_page;
  pages[1].fill = concrete_page;
  // This page's length depends on the height of the grade editor, its last row lying at h + 135,
  // hence the slider.
  pages[1].vertical_slider = 1;
  pages[2].fill = steel_page;
  const int r = Run_Form_Sheet(&desc, 3, pages);
  std::printf(
      "Ergebnis %d: Stützweite %.0f mm, Last %.2f kN/m, Breite %.1f mm, Anzahl %d, Rohdichte %.1f, "
      "Name \"%s\", automatisch %d, Seite %d\n",
      r, demo.span, demo.load, demo.width, demo.count, demo.rho, demo.name, demo.automatic, demo.side);
  std::printf(
      "Beton %s: f_ck %.0f kN/m², E_cm %.0f kN/m²; frei: f_ck %.0f kN/m², E_cm %.0f kN/m²; Stahl %s: "
      "f_yk %.0f kN/m²\n",
      demo.concrete.name, demo.concrete.f_ck, demo.concrete.E_cm, demo.free_concrete.f_ck, demo.free_concrete.E_cm,
      demo.steel.name, demo.steel.f_yk);
  Free_Grade_List(concrete_list);
  Free_Grade_List(steel_list);
  return r;
}

// --- a page of hints ---

int hints[4] = {1, 0, 1, 0};
// The 440 equals the sheet width set in run_hints; a change of one calls for the other.
void hints_page(int area, int) { Add_Program_Hints_Panel(area, hints, 440); }

int run_hints() {
  FORM_SHEET_DESC desc;
  Init_Form_Sheet_Descriptor(&desc);
  std::snprintf(desc.title, sizeof desc.title, "Programmhinweise");
  desc.width = 440;
  desc.height = 280;
  FORM_PAGE_DESC page;
  Init_Form_Page_Descriptors(1, &page);
  page.fill = hints_page;
  const int r = Run_Form_Page(&desc, &page);
  std::printf("Ergebnis %d: Hinweise %d %d %d %d\n", r, hints[0], hints[1], hints[2], hints[3]);
  return r;
}

// --- a row grid ---

struct Row {
  // The grid handles a row as a block of sizeof(Row) bytes and finds its columns by offset: x at
  // 0, y at sizeof(double). Reordering the members breaks the offsets given in grid_init.
  double x, y;
  char name[16];
};

// Draws one row with its origin at (x, y). The fields point straight into the row's data, so an
// edit changes the row without any copying back. They stand 90 pixels apart, like the column
// labels in grid_page and the columns in grid_init.
int draw_row(int, int area, int x, int y, void* data) {
  auto* r = static_cast<Row*>(data);
  Add_Float_to_View_Area(area, x + 70, y + 14, &r->x, "%8.2f", 0, BLACK_CI, nullptr);
  Add_Float_to_View_Area(area, x + 160, y + 14, &r->y, "%8.2f", 0, BLACK_CI, nullptr);
  Add_Inplace_Text_to_View_Area(area, x + 250, y + 14, r->name, 0, BLACK_CI, nullptr);
  return 0;
}

// Hooked in as the page's init function, it sets up controls and columns before it appends the
// first rows.
void grid_init(int grid) {
  Enable_Row_Grid_Control(grid, 1, 345, 2);
  Enable_Row_Grid_Control(grid, 2, 362, 2);
  Enable_Row_Grid_Control(grid, 3, 20, 2);
  Enable_Row_Grid_Control(grid, 4, 28, 14);
  Add_Row_Grid_Column(grid, 135, 28, 0, 3, "%8.2f", 0);
  Add_Row_Grid_Column(grid, 225, 28, 0, 3, "%8.2f", sizeof(double));
  const Row templ{0.0, 0.0, "neu"};
  Set_Row_Grid_Template(grid, &templ);
  for (int i = 0; i < 4; ++i) {
    // The rows run from (0.0, 8.0, "Punkt 1") to (4.5, 2.0, "Punkt 4").
    Row r{1.5 * i, 2.0 * (4 - i), ""};
    std::snprintf(r.name, sizeof r.name, "Punkt %d", i + 1);
    Append_Row_Grid_Row(grid, &r);
  }
}

// Noted at each filling of the page, where the grid's handle is at hand, so that run_grid can
// print the count after the sheet has closed.
int grid_rows = 0;
void grid_page(int area, int grid) {
  Set_Widget_Font(4096);
  Add_Widget_Label(100, 12, "x", nullptr);
  Add_Widget_Label(190, 12, "y", nullptr);
  Add_Widget_Label(280, 12, "Name", nullptr);
  grid_rows = Row_Grid_Row_Count(grid);
  (void)area;
}

int run_grid() {
  FORM_SHEET_DESC desc;
  Init_Form_Sheet_Descriptor(&desc);
  std::snprintf(desc.title, sizeof desc.title, "Punkte");
  desc.width = 440;
  desc.height = 220;
  FORM_PAGE_DESC page;
  Init_Form_Page_Descriptors(1, &page);
  page.fill = grid_page;
  page.init = grid_init;
  page.vertical_slider = 1;
  // Must stay the size of the type that draw_row casts its data pointer to.
  page.grid_row_size = sizeof(Row);
  page.grid_row_callback = draw_row;
  page.grid_top = 50;
  page.grid_left = 10;
  const int r = Run_Form_Page(&desc, &page);
  std::printf("Ergebnis %d: %d Zeilen\n", r, grid_rows);
  return r;
}

// --- the compact form, the text editor and the sketch ---

char note[400] =
    "Ein Text im Editor der Blätter: er bricht an Wortgrenzen um, Strg+A wählt alles, "
    "die rechte Maustaste bietet Sonderzeichen an.\nZweiter Absatz.\n";
int editor_on = 1;
// The note starts as UTF-8 and is converted to code page 437 once. The flag is needed because the
// page can be filled repeatedly, and a second pass would read the converted bytes as UTF-8 and
// garble the umlauts. Umlauts shrink from two bytes to one, so the text still fits.
void editor_page(int area, int) {
  static bool converted = false;
  if (!converted) {
    const std::string dos = cp437::from_utf8(note);
    std::snprintf(note, sizeof note, "%s", dos.c_str());
    converted = true;
  }
  Set_Widget_Font(4096);
  Add_Widget_Label(10, 20, "Bemerkung", nullptr);
  // The limit of 399 leaves one byte of note for the terminating zero.
  Add_Text_Editor_to_View_Area(area, 10, 30, 380, 160, note, 399, BLACK_CI, Nearest_RGB_Color(255, 255, 255), 1,
                               &editor_on);
}

void sketch_page(int area, int) {
  Set_Widget_Font(4096);
  // Transform and colours are settings that apply to the calls after them, so their order matters.
  // The transform is put back before the header and legend, which are placed without it.
  Set_Widget_Transform(-40, -40, 0, 1);
  Set_Widget_Text_Color(Nearest_RGB_Color(0, 0, 150));
  Add_Widget_Circle(60, 60, 40);
  Set_Widget_Background_Color(Nearest_RGB_Color(255, 200, 120));
  Add_Widget_Disk(60, 60, 15);
  const double xs[4] = {130, 210, 230, 150}, ys[4] = {30, 20, 90, 100};
  Set_Widget_Background_Color(Nearest_RGB_Color(150, 200, 255));
  Add_Widget_Polygon(4, xs, ys);
  Set_Widget_Text_Color(BLACK_CI);
  // Drawn after the filled polygon from the same points, so that the fill does not cover the
  // outline.
  Add_Widget_Polygon_Outline(4, xs, ys);
  Add_Widget_Dimension_Line(2, 130, 120, 230, 120, 12);
  Set_Widget_Transform(0, 0, 0, 1);
  SYMBOL_HEADER header{};
  Init_Symbol_Header(&header, 3);
  Add_Symbol_Column(&header, "Modifikationsbeiwert", "k", "mod", "-", 6, 63, 5);
  Add_Symbol_Column(&header, "Verformungsbeiwert", "k", "def", "-", 6, 63, 5);
  Add_Symbol_Column(&header, "Teilsicherheitsbeiwert", "\xC0", "M", "-", 6, 63, 5);
  Draw_Symbol_Header(300, 60, &header);
  Draw_Symbol_Legend(300, 90, header.count, header.columns);
  // The legend still reads header.columns, so the header is freed only after both drawings. It is
  // local and set up anew at each filling.
  Free_Symbol_Header(&header);
  (void)area;
}

int run_compact() {
  FORM_PAGE_DESC pages[2];
  Init_Form_Page_Descriptors(2, pages);
  std::snprintf(pages[0].caption, sizeof pages[0].caption, "Text");
  std::snprintf(pages[1].caption, sizeof pages[1].caption, "Skizze");
  pages[0].fill = editor_page;
  pages[1].fill = sketch_page;
  const int r = Run_Compact_Form_Sheet(200, 540, "Kompaktes Formblatt", 2, pages, nullptr, "Kompakt");
  // After editor_page has run, the note is in code page 437 and has to be turned back into UTF-8
  // for the terminal.
  std::printf("Ergebnis %d: \"%s\"\n", r, cp437::to_utf8(note).c_str());
  return r;
}

int run_concrete() {
  // Zeroed, so that the line below prints defined values even if the sheet leaves the grade
  // untouched.
  CONCRETE_GRADE c{};
  const int r = Define_Concrete_Parameters(&c);
  std::printf("Ergebnis %d: %s f_ck %.0f E_cm %.0f rho %.0f\n", r, c.name, c.f_ck, c.E_cm, c.rho);
  return r;
}

int run_steel() {
  REBAR_STEEL s{};
  const int r = Define_Steel_Parameters(&s);
  std::printf("Ergebnis %d: %s f_yk %.0f f_tk %.0f\n", r, s.name, s.f_yk, s.f_tk);
  return r;
}

int run_rebar() {
  const double area = Rebar_Area_Sheet();
  std::printf("Ergebnis: %.6f m²\n", area);
  // Maps the area to the result form of the other runs: a negative value gives 0, while zero and
  // above give 1.
  return area >= 0.0 ? 1 : 0;
}

struct Sheet {
  const char* name;
  const char* title;
  std::function<int()> run;
};

// The annex pages are appended on the first call only. After that the vector no longer changes, so
// pointers from find stay valid and an index matches the row in the window's list.
const std::vector<Sheet>& sheets() {
  static const std::vector<Sheet> all = {
      {"formblatt", "Formblatt mit drei Seiten (Werte, Beton, Stahl)", run_form_sheet},
      {"hinweise", "Programmhinweise", run_hints},
      {"tabelle", "Zeilentabelle mit Spaltenmenü", run_grid},
      {"kompakt", "Kompaktes Formblatt: Texteditor und Skizze", run_compact},
      {"beton", "Freie Definition des Betons", run_concrete},
      {"stahl", "Freie Definition des Stahls", run_steel},
      {"bewehrung", "Bew.fläche Stabstahl", run_rebar},
  };
  static std::vector<Sheet> with_annex;
  if (with_annex.empty()) {
    with_annex = all;
    for (const AnnexPage& p : annex_pages()) with_annex.push_back({p.name, p.title, p.run});
  }
  return with_annex;
}

// The match is exact, including case; an unknown name gives a null pointer, which the caller must
// test.
const Sheet* find(const std::string& name) {
  for (const Sheet& s : sheets())
    if (name == s.name) return &s;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // On Unix, QApplication takes over the user's locale, so the numeric one is set back after it;
  // otherwise a German system could print 12,50 instead of 12.50.
  std::setlocale(LC_NUMERIC, "C");
  platform::apply_default_environment();
  // Both registrations come before any sheet can be opened, by name or from the window.
  Register_View_Area_Items();
  Register_NAD_Editor_Reports();
  std::vector<std::string> names(argv + 1, argv + argc);
  // Recognised as the first argument only; further back it is looked up as a sheet name.
  if (!names.empty() && names[0] == "--list") {
    for (const Sheet& s : sheets()) std::printf("%-16s %s\n", s.name, s.title);
    return 0;
  }
  if (!names.empty()) {
    for (const std::string& n : names) {
      // Names are looked up one at a time, so the sheets before an unknown one have already run
      // when the program ends with 2.
      const Sheet* s = find(n);
      if (!s) {
        std::fprintf(stderr, "unbekanntes Blatt: %s (zq-sheet-viewer --list)\n", n.c_str());
        return 2;
      }
      // The sheet's result is not used: a cancelled sheet leaves the exit code at 0.
      s->run();
    }
    return 0;
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Blätter der Blattbibliothek"));
  auto* layout = new QVBoxLayout(&window);
  auto* list = new QListWidget(&window);
  for (const Sheet& s : sheets()) list->addItem(QString::fromUtf8(s.title));
  layout->addWidget(list);
  // The list was filled in the order of sheets(), so the row serves as index; the range check also
  // catches the -1 of an item not found. Capturing by reference works because app.exec() runs
  // while main's locals are alive.
  QObject::connect(list, &QListWidget::itemActivated, [&](QListWidgetItem* item) {
    const int i = list->row(item);
    if (i >= 0 && i < static_cast<int>(sheets().size())) sheets()[i].run();
  });
  window.resize(420, 260);
  window.show();
  return app.exec();
}
