// Composite I-joist and wall-stud products.
#include "ijoist.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "olve.h"

namespace {

// One product as listed by the maker: b h k1 k2 EI k3 h_f h_w e I E k4 k5
// (E for scale 1).
struct ProductSource {
  const char* name;
  double b, h, k1, k2, EI, k3, h_f, h_w, e, I, E, k4, k5;
};

// A row's position is the grade index of code -12, so a row put in the middle renumbers the grades
// behind it. The columns depend on one another: for 45/160, h_w = 160 - 2 x 39 = 82, e = (160 -
// 39) / 2 = 60.5, listed as 61, and E is close to EI / I.
const ProductSource wall_rows[] = {
    {"SW LVL,HB 45/160", 45, 160, 3.37, 8.5, 148, 1.41, 39, 82, 61, 1357, 10884, 58, 2.6},
    {"SW LVL,HB 45/200", 45, 200, 4.46, 10.4, 260, 1.92, 39, 122, 81, 2410, 10785, 75, 2.9},
    {"SW LVL,HB 45/240", 45, 240, 5.58, 12.21, 406, 2.42, 39, 162, 101, 3802, 10681, 92, 3.2},
    {"SW LVL,HB 45/300", 45, 300, 7.32, 14.03, 691, 3.18, 39, 222, 131, 6569, 10525, 116, 3.6},
    {"SW LVL,HB 60/160", 60, 160, 4.49, 8.99, 196, 1.41, 39, 82, 61, 1800, 10913, 59, 3.3},
    {"SW LVL,HB 60/200", 60, 200, 5.92, 10.97, 345, 1.92, 39, 122, 81, 3183, 10837, 77, 3.6},
    {"SW LVL,HB 60/240", 60, 240, 7.39, 12.85, 538, 2.42, 39, 162, 101, 4999, 10758, 94, 3.9},
    {"SW LVL,HB 60/300", 60, 300, 9.66, 14.76, 912, 3.18, 39, 222, 131, 8577, 10636, 119, 4.3},
};

// The widths do not share one set of heights (280 exists for width 60 alone, 200 is absent for
// width 90), so an index cannot be computed from h and b; IJoist_Find_Row searches for it.
const ProductSource joist_rows[] = {
    {"SJ LVL,HB 45/200", 45, 200, 7.81, 13, 343, 2.55, 39, 122, 81, 2440, 14044, 74, 3.2},
    {"SJ LVL,HB 45/220", 45, 220, 8.79, 14.14, 433, 2.89, 39, 142, 91, 3110, 13935, 82, 3.4},
    {"SJ LVL,HB 45/240", 45, 240, 9.78, 15.26, 536, 3.23, 39, 162, 101, 3873, 13827, 90, 3.5},
    {"SJ LVL,HB 45/300", 45, 300, 12.82, 17.6, 912, 4.23, 39, 222, 131, 6752, 13506, 113, 4.1},
    {"SJ LVL,HB 45/360", 45, 360, 15.96, 18.6, 1397, 5.24, 39, 282, 161, 10581, 13200, 135, 4.6},
    {"SJ LVL,HB 45/400", 45, 400, 17.75, 19.2, 1783, 5.91, 39, 322, 181, 13706, 13006, 150, 4.9},
    {"SJ LVL,HB 60/200", 60, 200, 10.36, 13.71, 455, 2.55, 39, 122, 81, 3213, 14153, 75, 3.9},
    {"SJ LVL,HB 60/220", 60, 220, 11.65, 14.9, 575, 2.89, 39, 142, 91, 4083, 14070, 84, 4.1},
    {"SJ LVL,HB 60/240", 60, 240, 12.94, 16.07, 709, 3.23, 39, 162, 101, 5070, 13986, 92, 4.2},
    {"SJ LVL,HB 60/280", 60, 280, 15.58, 18.09, 1023, 3.9, 39, 202, 121, 7404, 13817, 108, 4.6},
    {"SJ LVL,HB 60/300", 60, 300, 16.91, 18.46, 1203, 4.23, 39, 222, 131, 8759, 13734, 116, 4.8},
    {"SJ LVL,HB 60/360", 60, 360, 20.98, 19.44, 1836, 5.24, 39, 282, 161, 13610, 13489, 140, 5.3},
    {"SJ LVL,HB 60/400", 60, 400, 23.61, 20.01, 2337, 5.91, 39, 322, 181, 17533, 13332, 155, 5.6},
    {"SJ LVL,HB 90/220", 90, 220, 17.37, 16.08, 857, 2.89, 39, 142, 91, 6029, 14209, 86, 5.5},
    {"SJ LVL,HB 90/240", 90, 240, 19.28, 17.31, 1056, 3.23, 39, 162, 101, 7463, 14151, 95, 5.6},
    {"SJ LVL,HB 90/300", 90, 300, 25.09, 19.81, 1785, 4.23, 39, 222, 131, 12774, 13975, 121, 6.2},
    {"SJ LVL,HB 90/360", 90, 360, 31.02, 20.78, 2714, 5.24, 39, 282, 161, 19668, 13801, 146, 6.7},
    {"SJ LVL,HB 90/400", 90, 400, 35.04, 21.35, 3447, 5.91, 39, 322, 181, 25186, 13687, 162, 7},
};

constexpr int wall_count = sizeof wall_rows / sizeof wall_rows[0];
constexpr int joist_count = sizeof joist_rows / sizeof joist_rows[0];

// Static storage that the family records point into. A rebuild overwrites these rows in place, so
// pointers handed out earlier stay valid but see the new moduli.
IJOIST_PRODUCT wall_products[wall_count];
IJOIST_PRODUCT joist_products[joist_count];
bool walls_built = false;
bool joists_built = false;

// Family values, walls / joists: flange values, flange moduli (scale 1),
// flange density, web thickness; the web values are common.
struct FamilySource {
  const char* name;
  double flange_1, flange_2, flange_3, flange_E1, flange_E2;
};
const FamilySource wall_family = {"Steico Wall", 26, 16, 22, 11000, 10000};
const FamilySource joist_family = {"Steico Joist", 48, 36, 36, 13800, 11600};

IJOIST_PRODUCT* build(IJOIST_FAMILY* f, const FamilySource& src, const ProductSource* rows, int n,
                      IJOIST_PRODUCT* store, int scale) {
  std::memset(f, 0, sizeof *f);
  std::strncpy(f->name, src.name, sizeof f->name - 1);
  f->count = n;
  f->scale = scale;
  f->flange_value_1 = src.flange_1;
  f->flange_value_2 = src.flange_2;
  f->flange_value_3 = src.flange_3;
  f->flange_modulus_1 = src.flange_E1 * scale;
  f->flange_modulus_2 = src.flange_E2 * scale;
  f->flange_density = 480;
  f->web_thickness = 6;
  f->web_value_1 = 31;
  f->web_value_2 = 20;
  f->web_value_3 = 21;
  f->web_value_4 = 14;
  f->web_modulus_1 = 5300.0 * scale;
  f->web_modulus_2 = 2100.0 * scale;
  f->web_density = 900;
  f->last_value = 2.4;
  for (int i = 0; i < n; ++i) {
    IJOIST_PRODUCT& p = store[i];
    const ProductSource& s = rows[i];
    std::memset(&p, 0, sizeof p);
    std::strncpy(p.name, s.name, sizeof p.name - 1);
    p.index = i;
    p.b = s.b;
    p.h = s.h;
    p.k1 = s.k1;
    p.k2 = s.k2;
    p.EI = s.EI;
    p.k3 = s.k3;
    p.h_f = s.h_f;
    p.h_w = s.h_w;
    p.e = s.e;
    p.I = s.I;
    p.E = s.E * scale;
    p.k4 = s.k4;
    p.k5 = s.k5;
  }
  f->rows = store;
  return store;
}

// The one range check behind the row functions below: null for a null family, one not built yet
// (rows still null) or an index outside it, such as the -1 of IJoist_Find_Row.
const IJOIST_PRODUCT* row_of(const IJOIST_FAMILY* f, int row) {
  return f && f->rows && row >= 0 && row < f->count ? &f->rows[row] : nullptr;
}

// The texts are made on the first call, guarded by made, but value is rewritten in each entry on
// every call. The array is shared, so a second call with another value also changes the list that
// an earlier caller still holds.
PICK_ITEM* pick_list(IJOIST_FAMILY* f, PICK_ITEM* items, bool* made, int* width, int* count, int value) {
  if (!*made) {
    for (int i = 0; i < f->count; ++i) items[i].text = Mem_Strdup(f->rows[i].name);
    *made = true;
  }
  for (int i = 0; i < f->count; ++i) items[i].value = value;
  if (width) *width = 13;
  if (count) *count = f->count;
  return items;
}

// k_mod of service classes 1 and 2 for the load-duration classes 0..7.
const double ijoist_kmod[2][8] = {
    {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1},
    {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1},
};
// One row serves both service classes. Entry 5, short/very short, is the mean of entries 3 and 4:
// (0.9 + 1.1) / 2 = 1.0; the I-joist table follows the same rule with 0.975 and 0.75.
const double lvl_kmod[8] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};

}  // namespace

extern "C" {

// Zero until built, so a reader that skips the Ensure call finds count 0 and null rows.
IJOIST_FAMILY IJoist_Walls;
IJOIST_FAMILY IJoist_Joists;

// Refills the family even when it is built already, which is the way to change its scale. Setting
// the flag keeps a later Ensure call from undoing that.
IJOIST_PRODUCT* IJoist_Build_Walls(int scale) {
  walls_built = true;
  return build(&IJoist_Walls, wall_family, wall_rows, wall_count, wall_products, scale);
}

IJOIST_PRODUCT* IJoist_Build_Joists(int scale) {
  joists_built = true;
  return build(&IJoist_Joists, joist_family, joist_rows, joist_count, joist_products, scale);
}

// The scale counts only if this call does the building; otherwise the family keeps the scale of
// its last build.
IJOIST_FAMILY* IJoist_Ensure_Walls(int scale) {
  if (!walls_built) IJoist_Build_Walls(scale);
  return &IJoist_Walls;
}

IJOIST_FAMILY* IJoist_Ensure_Joists(int scale) {
  if (!joists_built) IJoist_Build_Joists(scale);
  return &IJoist_Joists;
}

// If nothing has built the walls before, this call does so and thereby settles their scale at
// 1000.
PICK_ITEM* IJoist_Wall_Pick_List(int* width, int* count, int value) {
  static PICK_ITEM items[wall_count];
  static bool made = false;
  return pick_list(IJoist_Ensure_Walls(1000), items, &made, width, count, value);
}

PICK_ITEM* IJoist_Joist_Pick_List(int* width, int* count, int value) {
  static PICK_ITEM items[joist_count];
  static bool made = false;
  return pick_list(IJoist_Ensure_Joists(1000), items, &made, width, count, value);
}

// The second pass runs only when no row fits both sizes, and ignores the width. Among the joists,
// h = 300 and b = 60 give row 10; b = 75 fits no width, so the first row of height 300 is taken,
// row 3 (45/300). The family must be built beforehand.
int IJoist_Find_Row(const IJOIST_FAMILY* family, double h, double b) {
  if (!family || !family->rows) return -1;
  for (int i = 0; i < family->count; ++i)
    if (std::fabs(family->rows[i].h - h) <= 1.0 && std::fabs(family->rows[i].b - b) <= 1.0) return i;
  for (int i = 0; i < family->count; ++i)
    if (std::fabs(family->rows[i].h - h) <= 1.0) return i;
  return -1;
}

double IJoist_Flange_Area(const IJOIST_FAMILY* family, int row) {
  const IJOIST_PRODUCT* p = row_of(family, row);
  return p ? 2.0 * p->b * p->h_f : 0.0;
}

// Densities in kg/m^3 meet areas in mm^2, so the result is 10^6 times the mass in kg/m. For the
// 45/160 stud: 480 x 3510 + 6 x 900 x 82 = 2127600, or about 2.13 kg/m.
double IJoist_Mass(const IJOIST_FAMILY* family, int row) {
  const IJOIST_PRODUCT* p = row_of(family, row);
  if (!p) return 0.0;
  return family->flange_density * 2.0 * p->b * p->h_f + family->web_thickness * family->web_density * p->h_w;
}

// For the 45/160 stud the web adds 3 x 6 x 82 = 1476. With a1 = 20, raised to 30, the first output
// is 105 x 78 + 1476 = 9666, the same as the third, which is thus the lower limit of the other
// two. A row outside the family leaves the outputs unwritten.
void IJoist_Bearing_Values(const IJOIST_FAMILY* family, int row, double a1, double a2, double* out_1, double* out_2,
                           double* out_3) {
  const IJOIST_PRODUCT* p = row_of(family, row);
  if (!p) return;
  const double web = 3.0 * family->web_thickness * p->h_w;
  if (out_1) *out_1 = (std::max(a1, 30.0) + 30.0 + p->b) * 2.0 * p->h_f + web;
  if (out_2) *out_2 = (std::max(a2, 30.0) + 30.0 + p->b) * 2.0 * p->h_f + web;
  if (out_3) *out_3 = (p->b + 60.0) * 2.0 * p->h_f + web;
}

// Service classes count from 1, load-duration classes from 0: class 2 with short duration (3)
// reads 0.6. The free duration class 8 lies outside the table and gives 0.
double IJoist_k_mod(int service_class, int load_duration) {
  if (service_class < 1 || service_class > 2 || load_duration < 0 || load_duration > 7) return 0.0;
  return ijoist_kmod[service_class - 1][load_duration];
}

// The service class only decides between a table value and 0; it does not change the value.
double LVL_k_mod_Class12(int service_class, int load_duration) {
  if (service_class < 1 || service_class > 2 || load_duration < 0 || load_duration > 7) return 0.0;
  return lvl_kmod[load_duration];
}

double LVL_k_mod_Class12_B(int service_class, int load_duration) {
  return LVL_k_mod_Class12(service_class, load_duration);
}

}  // extern "C"
