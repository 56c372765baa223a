// The EN 1993 parameter editors: EN 1993-1-1 with EN 1993-1-2, and
// EN 1993-1-8 with EN 1993-1-5, EN 1993-1-9 and EN 1993-6, each a column of
// sections with the chapter tables of the standards.
#include "codepage.h"
#include "host_colour.h"
#include "nad_ec3.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"
#include "view_area.h"

// Builds the two EN 1993 columns by adding shaded rows, texts and bound input items to a view
// area. A running y coordinate is handed from row to row and, through y_run, from one editor to
// the next. Each editor first refreshes the relevance flags, then adds a bar for each relevant
// section and its table only while the section's open flag is set. Table holds the area, the row
// painter and the activity flag, so the same helpers serve both editors. The choices in the block
// are read during the build, so a changed choice alters the active fields only after another
// build.
int nad_ec3_1_open[2] = {1, 0};
int nad_ec3_8_open[4] = {1, 0, 0, 0};

namespace {

constexpr int kNormal = 0x1000;
constexpr int kSmall = 0x1002;
constexpr int kCaption = 0x11000;

// The view items receive the addresses of these flags and not their values, and the caller runs
// the area after the builder has returned. They therefore need static storage; a local variable
// would leave the items with a dead pointer.
int box_activity = 1;  // the section check boxes: always active
int display_only = 0;  // values that the choices disable: never active
// Each editor has a flag of its own, so building one section group as read-only does not lock the
// fields of the other. All areas built by the same editor share its flag, and the latest build
// sets it.
int edit_1 = 0;        // EN 1993-1-1 editor: 1 editable, 0 read-only
int edit_8 = 0;        // EN 1993-1-8 editor

bool has_text(const char* text) { return text && *text; }

// The column heading of an open section (y: the section's line); the first
// section of an editor starts its background at y + 24, later ones at y + 19.
template <class Row>
void column_heading(int area, int y, bool first, Row row) {
  if (first)
    row(area, y + 24, 6, "", "", "", kNormal);
  else
    row(area, y + 19, 11, "", "", "", kNormal);
  row(area, y + 30, 30, "Kapitel", "Parameter", "Erläuterung"_dos, kCaption);
  Add_Line_to_View_Area(area, 4, y + 36, 382, y + 36, BLACK_CI);
}

// Rows of the tables, written through one of the two row painters.
struct Table {
  int area;
  // Must be a painter with the contract of the two below: a height of 0 adds texts without
  // shading, any other height also shades the row, and the result is y + height.
  int (*row)(int, int, int, const char*, const char*, const char*, int);
  int* edit;

  // A clause or paragraph: the number, its explanation in one line or in
  // two (5 px above and 6 px below the row's line).
  int clause(int y, int height, const char* chapter, const char* line1, const char* line2 = nullptr) const {
    // Only this call carries the height, so the row is shaded once; the explanation texts follow
    // with height 0 and leave the background alone.
    row(area, y, height, chapter, "", "", kNormal);
    if (line2) {
      row(area, y - 5, 0, "", "", line1, kSmall);
      row(area, y + 6, 0, "", "", line2, kSmall);
    } else {
      row(area, y, 0, "", "", line1, kSmall);
    }
    // The result is the line of the next row. Callers that place the clause at r + 7 and drop the
    // result add 30 themselves, which is the same as 7 + 23.
    return y + height;
  }
  // A symbol (at x 67) with its index (x 75, 2 px lower) and the value at
  // x 136.
  void symbol(int y, const char* letter, const char* index, int index_x = 75) const {
    Add_Text_to_View_Area(area, 67, y, letter, kNormal, BLACK_CI, 0);
    if (has_text(index)) Add_Text_to_View_Area(area, index_x, y + 2, index, kSmall, BLACK_CI, 0);
  }
  int value_row(int y, const char* chapter, const char* letter, const char* index, double* value, const char* meaning,
                const char* format = "%5.2f", int* activity = nullptr, int index_x = 75) const {
    // The row is shaded and its chapter written first, then symbol, meaning and value are placed
    // on the same line. The step of 18 px is both the shaded height and the returned advance, so
    // the two numbers have to change together.
    row(area, y, 18, chapter, "", "", kNormal);
    symbol(y, letter, index, index_x);
    row(area, y, 0, "", "", meaning, kSmall);
    // Without an explicit activity pointer the field follows the editor's own flag; rows that
    // depend on a choice pass either that flag or display_only.
    Add_Float_to_View_Area(area, 136, y, value, format, 0, BLACK_CI, activity ? activity : edit);
    return y + 18;
  }
  int gamma(int y, const char* index, double* value, const char* meaning) const {
    return value_row(y, "", "\xC0", index, value, meaning);
  }
};

}  // namespace

int NAD_EC3_1_Table_Row(int area, int y, int height, const char* chapter, const char* parameter,
                        const char* explanation, int font_flags) {
  // With y = 100 and height 18 a normal row is shaded from 90 to 118 and a small one from 92 to
  // 118. The mask drops the upper bits of the font flags, so kCaption (0x11000) counts as a normal
  // row. Height 1 is a special case: the shade reaches y + 2, but the returned line is still y +
  // 1.
  if (height != 0) {
    const int top = (font_flags & 0xFFFF) == kSmall ? y - 8 : y - 10;
    NAD_Table_Shade(area, top, y + (height == 1 ? 2 : height));
  }
  NAD_Table_Texts(area, y, chapter, parameter, explanation, font_flags);
  return y + height;
}

int NAD_EC3_8_Table_Row(int area, int y, int height, const char* chapter, const char* parameter,
                        const char* explanation, int font_flags) {
  // Unlike the EN 1993-1-1 painter, the shade starts 10 px above the line for the small font too.
  if (height != 0) NAD_Table_Shade(area, y - 10, y + (height == 1 ? 2 : height));
  NAD_Table_Texts(area, y, chapter, parameter, explanation, font_flags);
  return y + height;
}

void NAD_EC3_1_Editor(int area, int* y_run, NAD_EC3_1_PARAM* b, int editable) {
  // Has to run before the flags are read: p points at the shared array that this call refreshes,
  // and it decides which rows appear below.
  NAD_EC3_Relevance();
  const int* p = NAD_EC3_Report_Flags;
  edit_1 = editable ? box_activity : display_only;
  const Table t{area, NAD_EC3_1_Table_Row, &edit_1};
  int y = *y_run;

  NAD_Table_Section_Bar(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &nad_ec3_1_open[0], &box_activity);
  if (nad_ec3_1_open[0]) {
    column_heading(area, y, true, NAD_EC3_1_Table_Row);
    // r is the line of the next row inside the table, while y stays at the section bar until the
    // section is finished. Here r becomes y + 83.
    int r = t.clause(y + 60, 23, "6.1", "Allgemeines");
    if (p[0]) {
      t.clause(r + 7, 23, "(1)", "Teilsicherheitsbeiwerte für"_dos, "Baustahl");
      // The caption of the design situation appears only when p[2] is not set; it stands beside
      // the clause, within the 30 px added next, and takes no height of its own.
      if (!p[2]) {
        NAD_EC3_1_Table_Row(area, r + 2, 0, "", "ständige und vorüber-"_dos, "", kSmall);
        NAD_EC3_1_Table_Row(area, r + 13, 0, "", "gehende Situation", "", kSmall);
      }
      r += 30;
      r = t.gamma(r, "M0", &b->gamma_m0, "Querschnittsversagen");
      r = t.gamma(r, "M1", &b->gamma_m1, "Stabilitätsversagen"_dos);
      // The M2 row and the note on bolts, welds and bearing are nested: the note needs both p[1]
      // and p[2], and it moves the following rows down by 22 px.
      if (p[1]) {
        r = t.gamma(r, "M2", &b->gamma_m2, "Bruchversagen infolge Zug");
        if (p[2]) {
          NAD_EC3_1_Table_Row(area, r, 22, "", "", "Beanspruchbarkeit von Schraube,", kSmall);
          NAD_EC3_1_Table_Row(area, r + 11, 0, "", "", "Schweißnaht, Blech auf Lochleibung"_dos, kSmall);
          r += 22;
        }
      }
      // The accidental set repeats the rows above with its own fields of the block, so both sets
      // can hold different values. M2 again depends on p[1].
      if (p[4]) {
        NAD_EC3_1_Table_Row(area, r + 2, 30, "", "außergewöhnliche"_dos, "", kSmall);
        NAD_EC3_1_Table_Row(area, r + 13, 0, "", "Situation", "", kSmall);
        r += 30;
        r = t.gamma(r, "M0", &b->gamma_m0_acc, "Querschnittsversagen");
        r = t.gamma(r, "M1", &b->gamma_m1_acc, "Stabilitätsversagen"_dos);
        if (p[1]) r = t.gamma(r, "M2", &b->gamma_m2_acc, "Bruchversagen infolge Zug");
      }
    }
    if (p[5]) {
      r = t.clause(r + 5, 23, "6.3.2.2", "Biegedrillknicken");
      // (2): chi_LT modified by the factor f.
      NAD_EC3_1_Table_Row(area, r + 5, 30, "(2)", "", "", kNormal);
      // The following texts use height 0 because the row above has already shaded the 30 px. The
      // two caption lines at r and r + 11 enclose the check box line at r + 5, and r += 35 covers
      // the offset of 5 plus the height of 30.
      NAD_EC3_1_Table_Row(area, r + 5, 0, "", "", "Allgemeiner Fall", kSmall);
      Add_Checkbox_to_View_Area(area, 62, r + 5, "", kSmall, BLACK_CI, &b->chi_lt_modified, &edit_1);
      NAD_EC3_1_Table_Row(area, r, 0, "", "Faktor f zur Modifizierung", "", kSmall);
      NAD_EC3_1_Table_Row(area, r + 11, 0, "", "von \xBC      ansetzen", "", kSmall);
      // Fills the gap left by the blanks in the caption above with the index, in the small font
      // and 1 px lower. A changed caption text or font needs a new x here.
      Add_Text_to_View_Area(area, 94, r + 12, "LT", kSmall, BLACK_CI, 0);
      r += 35;
      r = t.clause(r + 5, 30, "6.3.2.3", "Biegedrillknicken gewalzter oder",
                   "gleichartig geschweißter Querschnitte"_dos);
      r = t.value_row(r, "(1)", "\xC5", "LT,0", &b->lambda_lt0, "Schlankheitsgrad Gl. (6.57)", "%5.2f", nullptr, 76);
      r = t.value_row(r, "", "\xBB", "", &b->beta_lt, "Korrekturfaktor Gl. (6.57)");
      // (2): the factor f given, or k_c from table 6.6 or given.
      NAD_EC3_1_Table_Row(area, r, 18, "(2)", "", "", kNormal);
      NAD_EC3_1_Table_Row(area, r, 0, "", "", "Abminderungsfaktor \xBC", kSmall);
      Add_Text_to_View_Area(area, 309, r + 2, "LT", kSmall, BLACK_CI, 0);
      Add_Checkbox_to_View_Area(area, 67, r, "Faktor f vorgeben", kSmall, BLACK_CI, &b->f_given, &edit_1);
      r += 18;
      // The value of f can be edited only while f_given is set. In a read-only build edit_1 is 0
      // as well, so either pointer leaves the field inactive.
      r = t.value_row(r, "", "f", "", &b->f_value, "", "%5.3f", b->f_given ? &edit_1 : &display_only);
      // The opposite case of the f field: the two k_c buttons are live only when f is not given.
      // Both write to kc_from_table, 1 for the table and 0 for a given value.
      int* choice = b->f_given ? &display_only : &edit_1;
      NAD_EC3_1_Table_Row(area, r, 18, "(2)", "", "", kNormal);
      NAD_EC3_1_Table_Row(area, r, 0, "", "", "Abminderungsfaktor \xBC", kSmall);
      Add_Text_to_View_Area(area, 309, r + 2, "LT", kSmall, BLACK_CI, 0);
      Add_Radio_Button_to_View_Area(area, 67, r, "aus Tabelle 6.6", kSmall, BLACK_CI, 1, &b->kc_from_table, choice);
      r += 18;
      NAD_EC3_1_Table_Row(area, r, 18, "", "", "Korrekturbeiwert k", kSmall);
      Add_Text_to_View_Area(area, 294, r + 2, "c", kSmall, BLACK_CI, 0);
      Add_Radio_Button_to_View_Area(area, 67, r, "k   vorgeben", kSmall, BLACK_CI, 0, &b->kc_from_table, choice);
      // The index of the caption's k, grey while the buttons are inactive.
      const int index_colour = editable && !b->f_given ? BLACK_CI : Nearest_RGB_Color(192, 192, 192);
      Add_Text_to_View_Area(area, 73, r + 2, "c", kSmall, index_colour, 0);
      r += 18;
      // Needs both conditions: f is not given and the button for a given k_c is chosen. With
      // f_given = 0 and kc_from_table = 1 the buttons are active, but this field is not.
      r = t.value_row(r, "", "k", "c", &b->kc_value, "", "%5.3f",
                      !b->f_given && b->kc_from_table == 0 ? &edit_1 : &display_only);
    }
    // An open section leaves 30 px after its last row, and a closed one takes 30 px for its bar
    // alone. With only p[0] set, r ends at y + 60 + 23 + 30 + 2 * 18 = y + 149, and the next bar
    // stands at y + 179.
    y = r + 30;
  } else {
    y += 30;
  }

  // When the fire part is not relevant, neither bar nor gap is added and y stays where the first
  // section left it.
  if (p[9]) {
    NAD_Table_Section_Bar(area, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &nad_ec3_1_open[1], &box_activity);
    if (nad_ec3_1_open[1]) {
      column_heading(area, y, false, NAD_EC3_1_Table_Row);
      int r = t.clause(y + 60, 18, "2.3", "Mechanisches Verhalten");
      r = t.value_row(r, "(1)", "\xC0", "M,fi", &b->gamma_m_fi, "Materialsicherheit (Brandfall)");
      y = r + 30;
    } else {
      y += 30;
    }
  }
  *y_run = y;
}

int* NAD_EC3_8_Editor(int area, int* y_run, NAD_EC3_8_PARAM* b, int editable) {
  NAD_EC3_Relevance();
  const int* p = NAD_EC3_Report_Flags;
  edit_8 = editable ? 1 : 0;
  const Table t{area, NAD_EC3_8_Table_Row, &edit_8};
  int y = *y_run;
  // Stays true until a bar has been added, open or closed, so the wider top offset goes to the
  // first section shown and not to a fixed one. With p[6] as the first relevant part, EN 1993-1-5
  // gets it.
  bool first = true;

  // This section needs three flags together, while each later section depends on one flag.
  if (p[0] && p[2] && p[3]) {
    NAD_Table_Section_Bar(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_dos, &nad_ec3_8_open[0], &box_activity);
    if (nad_ec3_8_open[0]) {
      column_heading(area, y, first, NAD_EC3_8_Table_Row);
      int r = t.clause(y + 60, 23, "2.2", "Allgemeine Anforderungen");
      r = t.clause(r + 7, 23, "(2)", "Teilsicherheitsbeiwerte für"_dos, "Anschlüsse"_dos);
      r = t.gamma(r, "M3", &b->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
      r = t.gamma(r, "M3,ser", &b->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
      r = t.gamma(r, "M4", &b->gamma_m4, "Injektionsschrauben");
      r = t.gamma(r, "M6,ser", &b->gamma_m6_ser, "Bolzen (GZG)");
      r = t.gamma(r, "M7", &b->gamma_m7, "Vorspannung hochfester Schrauben");
      r = t.gamma(r, "M5", &b->gamma_m5, "Hohlprofile in Fachwerken");
      // An empty row of 7 px that only extends the shaded background below the last factor.
      r = NAD_EC3_8_Table_Row(area, r, 7, "", "", "", kNormal);
      y = r + 30;
    } else {
      y += 30;
    }
    first = false;
  }
  if (p[6]) {
    NAD_Table_Section_Bar(area, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &nad_ec3_8_open[1], &box_activity);
    if (nad_ec3_8_open[1]) {
      column_heading(area, y, first, NAD_EC3_8_Table_Row);
      int r = t.clause(y + 60, 18, "3.3", "Schubverzerrungen");
      NAD_EC3_8_Table_Row(area, r, 18, "(1)", "Anmerk.", "Anmerkungen", kNormal);
      // The buttons store the number of the chosen note itself, 2 or 3, in shear_lag_note; with
      // another value in the block neither number matches.
      Add_Radio_Button_to_View_Area(area, 142, r, "2", kNormal, BLACK_CI, 2, &b->shear_lag_note, &edit_8);
      Add_Radio_Button_to_View_Area(area, 182, r, "3", kNormal, BLACK_CI, 3, &b->shear_lag_note, &edit_8);
      r += 18;
      r = t.clause(r, 18, "5.1", "Schubbeulen");
      r = t.value_row(r, "(2)", "\xC1", "", &b->eta, "Beiwert");
      y = r + 30;
    } else {
      y += 30;
    }
    first = false;
  }
  if (p[7]) {
    NAD_Table_Section_Bar(area, y, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_dos, &nad_ec3_8_open[2], &box_activity);
    if (nad_ec3_8_open[2]) {
      column_heading(area, y, first, NAD_EC3_8_Table_Row);
      int r = t.clause(y + 60, 23, "3", "Bemessungskonzepte");
      t.clause(r + 7, 23, "(7)", "Teilsicherheitsbeiwerte für"_dos, "die Ermüdungsfestigkeit"_dos);
      NAD_EC3_8_Table_Row(area, r + 2, 0, "", "     Schadensfolgen       ", "", kSmall);
      NAD_EC3_8_Table_Row(area, r + 13, 0, "", "  niedrig             hoch", "", kSmall);
      r += 30;
      NAD_EC3_8_Table_Row(area, r, 18, "", "", "Schadenstoleranz", kSmall);
      // Each row binds two fields, low consequence at x 67 and high consequence at x 136, under
      // the two captions written above. The parameter column is therefore taken by a value, and
      // the symbol moves left to x 37.
      Add_Float_to_View_Area(area, 67, r, &b->gamma_mf_tolerant_low, "%5.2f", 0, BLACK_CI, &edit_8);
      Add_Float_to_View_Area(area, 136, r, &b->gamma_mf_tolerant_high, "%5.2f", 0, BLACK_CI, &edit_8);
      // One gamma_Mf between the two rows.
      Add_Text_to_View_Area(area, 37, r + 9, "\xC0", kNormal, BLACK_CI, 0);
      Add_Text_to_View_Area(area, 45, r + 11, "Mf", kSmall, BLACK_CI, 0);
      r += 18;
      NAD_EC3_8_Table_Row(area, r, 18, "", "", "Versagen ohne Vorankündigung"_dos, kSmall);
      Add_Float_to_View_Area(area, 67, r, &b->gamma_mf_safe_low, "%5.2f", 0, BLACK_CI, &edit_8);
      Add_Float_to_View_Area(area, 136, r, &b->gamma_mf_safe_high, "%5.2f", 0, BLACK_CI, &edit_8);
      r += 18;
      y = r + 30;
    } else {
      y += 30;
    }
    first = false;
  }
  if (p[8]) {
    NAD_Table_Section_Bar(area, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &nad_ec3_8_open[3], &box_activity);
    if (nad_ec3_8_open[3]) {
      column_heading(area, y, first, NAD_EC3_8_Table_Row);
      int r = t.clause(y + 60, 18, "7.5", "Elastisches Verhalten");
      r = t.value_row(r, "(1)", "\xC0", "M,ser", &b->gamma_m_ser_crane, "Materialsicherheit (GZG)");
      y = r + 30;
    } else {
      y += 30;
    }
  }
  *y_run = y;
  // Returns the caller's own pointer, which now holds the line for the next section.
  return y_run;
}
