// The EN 1990 parameter editor: the tables of the partial factors and
// combination factors shown as pictures, with the value fields over their
// cells, for buildings and for bridges.
#include "codepage.h"
#include "host_colour.h"
#include "nad_editors.h"
#include "nad_registry.h"
#include "view_area.h"

int nad_ec0_section_open[2] = {1, 1};

namespace {

constexpr int kTitleFont = 0x11004;
constexpr int kRowStep = 22;

int edit_flag = 0;
int box_activity = 1;

// The columns of the fields: gamma_F,sup and gamma_F,inf; psi_0, psi_1,
// psi_2 and psi_2,E.
constexpr int kSupX = 262, kInfX = 321;
constexpr int kPsiX[4] = {231, 281, 331, 381};

struct Sheet {
  int area;
  NAD_EC0_PARAM* b;

  void pair(int y, double* factors) const {
    Add_Float_to_View_Area(area, kSupX, y, &factors[0], "%5.2f", 0, BLACK_CI, &edit_flag);
    Add_Float_to_View_Area(area, kInfX, y, &factors[1], "%5.2f", 0, BLACK_CI, &edit_flag);
  }
  // Rows first to last of a factor table from the line y on, 22 px apart.
  int pairs(int y, double (*factors)[2], int first, int last) const {
    for (int i = first; i <= last; ++i, y += kRowStep) pair(y, factors[i]);
    return y;
  }
  void psi(int y, double* values, int count, bool without_psi1 = false) const {
    for (int k = 0; k < count; ++k)
      if (!(without_psi1 && k == 1))
        Add_Float_to_View_Area(area, kPsiX[k], y, &values[k], "%4.2f", 0, BLACK_CI, &edit_flag);
  }
  int psi_rows(int y, double (*values)[3], int first, int last) const {
    for (int i = first; i <= last; ++i, y += kRowStep) psi(y, values[i], 3);
    return y;
  }

  void bar(int t, const char* title, int* open) const {
    Add_Rect_to_View_Area(area, 10, t, 350, t + 19, Nearest_RGB_Color(83, 217, 190));
    Add_Checkbox_to_View_Area(area, 35, t + 14, "                         ", 0x1000, BLACK_CI, open, &box_activity);
    Add_Text_to_View_Area(area, 35, t + 15, title, kTitleFont, BLACK_CI, 0);
  }

  void buildings(int t) const {
    const int p = t + 16;  // the picture's top
    Add_Bitmap_to_View_Area(area, "NAD\\NAD-Kbws.bmp", 0, p, 519, t + 1516, Nearest_RGB_Color(255, 255, 255));
    auto* f = b->building_factors;
    pairs(p + 94, f[0], 0, 4);
    pairs(p + 339, f[1], 0, 5);
    pairs(p + 583, f[2], 0, 4);
    pair(p + 715, f[2][6]);
    pairs(p + 831, f[3], 0, 4);
    const int groups[3][3] = {{0, 2, 1083}, {3, 5, 1171}, {6, 11, 1259}};
    for (const auto& g : groups)
      for (int c = g[0], y = p + g[2]; c <= g[1]; ++c, y += kRowStep) psi(y, b->building_psi[c], 4);
  }

  // A bridge factor table: actions 0 to 10, temperature (12) two lines
  // further down and, for the accidental and seismic situations, their own
  // action (13, 14) on the line after it.
  void bridge_factors(int p, int situation, int extra) const {
    auto* f = b->bridge_factors[situation];
    pairs(p + 94, f, 0, 10);
    pair(p + 358, f[12]);
    if (extra >= 0) pair(p + 380, f[extra]);
  }

  void bridges(int t) const {
    const int white = Nearest_RGB_Color(255, 255, 255);
    struct Picture {
      const char* file;
      int top, bottom;
    };
    const Picture pictures[7] = {
        {"NAD\\NAD_bridge_str_b.bmp", 15, 390},       {"NAD\\NAD_bridge_ausser.bmp", 401, 801},
        {"NAD\\NAD_bridge_erdbeben.bmp", 809, 1209},  {"NAD\\NAD_bridge_gebrauch.bmp", 1217, 1592},
        {"NAD\\NAD_bridge_str_psi.bmp", 1603, 2003},  {"NAD\\NAD_bridge_fuss_psi.bmp", 1991, 2232},
        {"NAD\\NAD_bridge_bahn_psi.bmp", 2225, 3089},
    };
    for (const Picture& pic : pictures)
      Add_Bitmap_to_View_Area(area, pic.file, 0, t + pic.top, 381, t + pic.bottom, white);
    bridge_factors(t + 15, 0, -1);
    bridge_factors(t + 401, 1, 13);
    bridge_factors(t + 809, 2, 14);
    bridge_factors(t + 1217, 3, -1);
    psi_rows(t + 1603 + 75, b->road_bridge_psi, 0, NAD_EC0_ROAD_ACTIONS - 1);
    psi_rows(t + 1991 + 75, b->footbridge_psi, 0, NAD_EC0_FOOT_ACTIONS - 1);
    // Railway bridges: "LM 71", "SW/0" and the earth pressure row take the
    // factor a in place of psi_1 (given below the table).
    const int rail = t + 2225;
    for (int i = 0, y = rail + 75; i <= 8; ++i, y += kRowStep)
      psi(y, b->railway_bridge_psi[i], 3, i == 0 || i == 1 || i == 8);
    psi_rows(rail + 291, b->railway_bridge_psi, 9, NAD_EC0_RAIL_ACTIONS - 1);
    const int a_rows[3] = {805, 827, 849};
    for (int k = 0; k < 3; ++k)
      Add_Float_to_View_Area(area, kPsiX[1], rail + a_rows[k], &b->railway_a[k], "%4.2f", 0, BLACK_CI, &edit_flag);
  }
};

}  // namespace

void NAD_EC0_Editor(int area, NAD_EC0_PARAM* block, int editable) {
  edit_flag = editable ? 1 : 0;
  Clear_View_Area(area);
  const Sheet sheet{area, block};
  const bool buildings = NAD_Is_Relevant(0, 0) != 0;
  const bool bridges = NAD_Is_Relevant(0, 1) != 0;
  int t = 14;
  if (buildings) {
    sheet.bar(t, "Faktoren für den Hochbau"_dos, &nad_ec0_section_open[0]);
    if (nad_ec0_section_open[0]) sheet.buildings(t);
    t = nad_ec0_section_open[0] ? 1555 : 44;
  }
  if (bridges) {
    sheet.bar(t, "Faktoren für den Brückenbau"_dos, &nad_ec0_section_open[1]);
    if (nad_ec0_section_open[1]) sheet.bridges(t);
  }
  Show_View_Area(area);
}
