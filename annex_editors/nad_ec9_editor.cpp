// The EN 1999 parameter editor: the chapter table of EN 1999-1-1.
#include <cstdio>

#include "codepage.h"
#include "host_colour.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"
#include "nad_registry.h"
#include "view_area.h"

namespace {

// Builds the aluminium sheet as one continuous chapter table without sections to open. The
// relevance flags are set first, and they decide whether the rows for members and for joints are
// added. The rows then follow from top to bottom, with b marking the line of clause 6.2, from
// which everything below is measured. Input fields are bound to the block and share one activity
// flag, which each build sets anew.
constexpr int kNormal = 0x1000;
constexpr int kSmall = 0x1002;
constexpr int kCaption = 0x11000;

int grey = 0;
// Its address goes to the value fields, so it has to outlive the builder call.
int edit_flag = 0;

// A partial factor: gamma at x 67, its index at x 75 2 px lower, the value
// at x 136 and the meaning in the explanation column.
int factor_row(int area, int y, const char* index, double* value, const char* meaning) {
  NAD_EC9_Table_Row(area, y, 18, nullptr, "\xC0", nullptr, kNormal);
  Add_Text_to_View_Area(area, 75, y + 2, index, kSmall, BLACK_CI, 0);
  NAD_EC9_Table_Row(area, y, 0, nullptr, nullptr, meaning, kSmall);
  Add_Float_to_View_Area(area, 136, y, value, "%5.2f", 0, BLACK_CI, &edit_flag);
  return y + 18;
}

// A clause: the number in the chapter column, its title (one line on the
// row, or two lines 5 px above and 6 px below it) in the explanation column.
void clause(int area, int y, int height, const char* chapter, const char* line1, const char* line2 = nullptr) {
  NAD_EC9_Table_Row(area, y, height, chapter, nullptr, nullptr, kNormal);
  if (line2) {
    NAD_EC9_Table_Row(area, y - 5, 0, nullptr, nullptr, line1, kSmall);
    NAD_EC9_Table_Row(area, y + 6, 0, nullptr, nullptr, line2, kSmall);
  } else {
    NAD_EC9_Table_Row(area, y, 0, nullptr, nullptr, line1, kSmall);
  }
}

}  // namespace

void NAD_EC9_Editor(int area, NAD_EC9_PARAM* block, int editable) {
  int* flag = NAD_EC9_Report_Flags;
  flag[0] = flag[1] = flag[2] = 0;
  // An application with flag strings gets exactly the three positions of part 9 that it asks for;
  // one without them gets all three, so nothing is hidden from it.
  if (NAD_App_Has_Flags()) {
    for (int i = 0; i < 3; ++i) flag[i] = NAD_Is_Relevant(9, i) ? 1 : 0;
  } else {
    flag[0] = flag[1] = flag[2] = 1;
  }
  if (grey == 0) grey = Nearest_RGB_Color(128, 128, 128);
  edit_flag = editable ? 1 : 0;
  Clear_View_Area(area);

  NAD_EC9_Table_Row(area, 24, 6, nullptr, nullptr, nullptr, kNormal);
  NAD_EC9_Table_Row(area, 30, 30, "Kapitel", "Parameter", "Erläuterung"_dos, kCaption);
  Add_Line_to_View_Area(area, 4, 36, 382, 36, BLACK_CI);
  clause(area, 60, 23, "6.1.3", "Teilsicherheitsbeiwerte");
  // 60 + 23, the end of the clause above; it stays the position of clause 6.2 when the member
  // factors are left out.
  int b = 83;  // the line of "6.2"
  if (flag[0]) {
    clause(area, 83, 29, "(1)", "Teilsicherheitsbeiwerte für"_dos, "Querschnitte / Bauteile");
    const char* meanings[3] = {"Querschnittsversagen", "Stabilitätsversagen"_dos, "Bruchversagen infolge Zug"};
    double* values[3] = {&block->gamma_m0, &block->gamma_m1, &block->gamma_m2};
    int y = 112;
    for (int i = 0; i < 3; ++i) {
      // Leaves out M2, the last of the three, when position 1 is not relevant; y then already
      // stands behind M1.
      if (i == 2 && !flag[1]) break;
      char index[8];
      std::snprintf(index, sizeof index, "M%d", i);
      y = factor_row(area, y, index, values[i], meanings[i]);
    }
    // Adds a gap of 18 px. With all three factors y is 112 + 54 = 166 and b becomes 184; without
    // M2 b is 166.
    b = y + 18;
  }
  clause(area, b, 23, "6.2", "Beanspruchbarkeit der Querschnitte");
  NAD_EC9_Table_Row(area, b + 23, 18, "(5)", "C", nullptr, kNormal);
  NAD_EC9_Table_Row(area, b + 23, 0, nullptr, nullptr, "Konstante C, Gleichnung 6.15", kSmall);
  Add_Float_to_View_Area(area, 136, b + 23, &block->c_constant, "%5.2f", 0, BLACK_CI, &edit_flag);
  // The joint factors need position 0 as well as position 2. The offsets add up the heights above:
  // 23 + 18 = 41, then 64, 87 and 116.
  if (flag[0] && flag[2]) {
    clause(area, b + 41, 23, "8", "Bemessung von Anschlüssen"_dos);
    clause(area, b + 64, 23, "8.1.1", "Einführung"_dos);
    clause(area, b + 87, 29, "(2)", "Teilsicherheitsbeiwerte für"_dos, "Anschlüsse"_dos);
    int y = b + 116;
    y = factor_row(area, y, "Mp", &block->gamma_mp, "Bolzenverbindungen");
    y = factor_row(area, y, "Mw", &block->gamma_mw, "Schweißverbindungen"_dos);
    y = factor_row(area, y, "Ms,ser", &block->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
    y = factor_row(area, y, "Ms,ult", &block->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf.");
    y = factor_row(area, y, "Ma", &block->gamma_ma, "Geklebte Verbindungen");
    // The returned line is dropped because no row follows.
    factor_row(area, y, "Mp,ser", &block->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst.");
  }
  Show_View_Area(area);
}
