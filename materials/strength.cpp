// Characteristic strengths and stiffness values.
//
// Solid timber, glued laminated timber and laminated beech take their values
// from the strength-class rows; panels and LVL from the tables below, partly
// by thickness band. Values in the tables are N/mm^2; the operations deliver
// kN/m^2.
#include "strength.h"

#include <algorithm>
#include <cmath>

#include "annex_switches.h"
#include "holzgueten.h"

namespace {

// Looks up characteristic strengths and stiffness moduli from constant tables by material code,
// grade and a selector number that picks the row or column group. Material_Strengths sends timber
// codes to row-based functions and checks the grade of the others once through panel_grade_count
// before a family function indexes its table; Material_Moduli tries the timber row first and then
// follows the same path. Results pass through small writer structs that skip null pointers and
// multiply by this factor. A selector or thickness without an entry leaves outputs as the caller
// had them, although the call still returns 1, so callers must initialise them.
constexpr double kN_per_m2 = 1000.0;

// Writes into the outputs that are given, in N/mm^2 converted to kN/m^2.
struct Outputs {
  double* f_m;
  // What second and third hold depends on family and selector: for solid timber and glulam they
  // are f_t_0_k and f_c_0_k with selector 6 or 8, but f_t_90_k and f_c_90_k with 7 or 9.
  double* second;
  double* third;
  double* f_v;
  double* f_c_90;
  // A null target is skipped, which lets callers ask for a subset. A value that is not set keeps
  // its earlier content; nothing is cleared here.
  void set(double* out, double value_n_mm2) const {
    if (out) *out = value_n_mm2 * kN_per_m2;
  }
  void five(double fm, double s, double t, double fv, double fc90) const {
    set(f_m, fm);
    set(second, s);
    set(third, t);
    set(f_v, fv);
    set(f_c_90, fc90);
  }
  // Leaves f_c_90 alone, so a family that uses this writer must set that value separately if it
  // has one, as the OSB, Kerto and beech panel functions do.
  void four(double fm, double s, double t, double fv) const {
    set(f_m, fm);
    set(second, s);
    set(third, t);
    set(f_v, fv);
  }
};

bool is_one_of(int selector, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), selector) != set.end();
}

// ---- OSB (EN 12369-1, table 2), bands 6 < t <= 10, 10 < t <= 18, 18 < t <= 25.
struct BandRow3 {
  // The first three values vary with the thickness band, index 0 to 2, while f_v is one number for
  // all bands.
  double f_m[3], second[3], third[3], f_v;
};
// Grades OSB/2 and OSB/3, then OSB/4; rows: selectors {0, 8}, {1, 4, 9}, {2}, {3, 5}.
const BandRow3 osb_rows[2][4] = {
    {
        {{18.0, 16.4, 14.8}, {9.9, 9.4, 9.0}, {15.9, 15.4, 14.8}, 1.0},
        {{9.0, 8.2, 7.4}, {7.2, 7.0, 6.8}, {12.9, 12.7, 12.4}, 1.0},
        {{9.9, 9.4, 9.0}, {9.9, 9.4, 9.0}, {15.9, 15.4, 14.8}, 6.8},
        {{7.2, 7.0, 6.8}, {7.2, 7.0, 6.8}, {12.9, 12.7, 12.4}, 6.8},
    },
    {
        {{24.5, 23.0, 21.0}, {11.9, 11.4, 10.9}, {18.1, 17.6, 17.0}, 1.1},
        {{13.0, 12.2, 11.4}, {8.5, 8.2, 8.0}, {14.3, 14.0, 13.7}, 1.1},
        {{11.9, 11.4, 10.9}, {11.9, 11.4, 10.9}, {18.1, 17.6, 17.0}, 6.9},
        {{8.5, 8.2, 8.0}, {8.5, 8.2, 8.0}, {14.3, 14.0, 13.7}, 6.9},
    },
};

// Bands are open below and closed above: 10 mm gives band 0, 10.5 mm gives band 1, and both 6 mm
// and 25.5 mm give -1.
int osb_band(double t) { return t > 6 && t <= 10 ? 0 : t > 10 && t <= 18 ? 1 : t > 18 && t <= 25 ? 2 : -1; }

// Selector groups of the panels with a face grain: {0, 8}, {1, 4, 9}, {2}, {3, 5}.
int face_grain_group(int selector) {
  if (is_one_of(selector, {0, 8})) return 0;
  if (is_one_of(selector, {1, 4, 9})) return 1;
  if (selector == 2) return 2;
  if (is_one_of(selector, {3, 5})) return 3;
  // Selectors 6 and 7, for example, belong to no group; callers must test for -1 before they index
  // a table with the result.
  return -1;
}

void osb_strengths(int grade, int selector, double t, const Outputs& o) {
  // Written before the band and group tests, so f_c_90 is delivered even when the thickness or
  // selector has no row.
  o.set(o.f_c_90, 10.0);
  const int band = osb_band(t);
  const int group = face_grain_group(selector);
  if (band < 0 || group < 0) return;
  // Grades 0 and 1 share the first block. For grade 2, selector 0 and t = 12 the band is 1 and the
  // group 0, so f_m is 23.0 N/mm^2, delivered as 23000 kN/m^2.
  const BandRow3& r = osb_rows[grade == 2 ? 1 : 0][group];
  o.four(r.f_m[band], r.second[band], r.third[band], r.f_v);
}

// ---- Gypsum plasterboard (EN 520), bands 12.5, 15 and 18 mm.
void gypsum_board_strengths(int grade, int selector, double t, const Outputs& o) {
  // Decides only whether exactly 12 mm counts as the 12.5 mm board: it does for selectors 0 and 9,
  // while the others need more than 12 mm.
  const bool wide_first = selector == 0 || selector == 9;
  const int band = (wide_first ? t >= 12 : t > 12) && t <= 13 ? 0
                   : t > 14.5 && t <= 15.5                    ? 1
                   : t > 17.5 && t <= 18.5                    ? 2
                                                              : -1;
  // The bands have gaps between them: a thickness of 14 mm matches none, and then no output at all
  // is written, not even f_c_90.
  if (band < 0) return;
  // Compressive strengths depend on the grade but not on the band; grades 1 and 2 share the second
  // value of each pair.
  const double c_a = grade == 0 ? 3.5 : 5.5;
  const double c_b = grade == 0 ? 4.2 : 4.8;
  static const double fm_0[3] = {6.5, 5.4, 4.2}, s_0[3] = {1.7, 1.4, 1.1};
  static const double fm_1[3] = {2.0, 1.8, 1.5};
  static const double fm_2[3] = {4.0, 3.8, 3.6};
  static const double fm_3[3] = {2.0, 1.7, 1.4};
  // c_a fills both third and f_c_90 for selectors 0 and 9, whereas selectors 2, 3, 5 and 8 take
  // the fixed 0.5 for f_c_90. Selectors 6 and 7 match no branch and write nothing.
  if (is_one_of(selector, {0, 9}))
    o.five(fm_0[band], s_0[band], c_a, 0.0, c_a);
  else if (is_one_of(selector, {1, 4}))
    o.five(fm_1[band], 0.7, c_b, 0.0, c_a);
  else if (is_one_of(selector, {2, 8}))
    o.five(fm_2[band], s_0[band], c_a, 1.0, 0.5);
  else if (is_one_of(selector, {3, 5}))
    o.five(fm_3[band], 0.7, c_b, 1.0, 0.5);
}

// ---- Plywood, by grade and selector group: f_m,k second third f_v,k f_c,90,k.
const double plywood_rows[6][4][5] = {
    {{20, 15, 9, 0.9, 4}, {10, 7, 10, 0.6, 4}, {9, 9, 15, 3.5, 4}, {7, 7, 10, 3.5, 4}},          // F20/10
    {{20, 13, 8, 1.0, 4}, {15, 7, 13, 0.7, 4}, {8, 8, 13, 4, 4}, {7, 7, 13, 4, 4}},              // F20/15
    {{25, 18, 18, 1.1, 6.5}, {10, 9, 9, 0.65, 6.5}, {22, 18, 18, 8, 4}, {14, 9, 9, 8, 4}},       // F25/10
    {{40, 29, 21, 2.2, 9}, {30, 31, 22, 2.2, 9}, {29, 29, 21, 9.5, 9}, {31, 31, 22, 9.5, 9}},    // F40/30
    {{50, 36, 36, 2.2, 9}, {25, 24, 17, 2.5, 10}, {36, 36, 36, 9.5, 9}, {24, 24, 17, 11, 4}},    // F50/25
    {{60, 36, 36, 2.5, 10}, {10, 24, 18, 2.5, 10}, {36, 36, 26, 11, 10}, {24, 24, 18, 11, 10}},  // F60/10
};

// ---- Particle board (EN 12369-1, table 3), bands 6 < t <= 13, 13 < t <= 20,
// 20 < t <= 25, 25 < t <= 32, 32 < t <= 40, 40 < t <= 50.
struct ParticleRow {
  // Planar shear supplies f_v for the plate selectors and panel shear for the in-plane selectors;
  // each array is indexed by particle_band.
  double f_m[6], f_t[6], f_c[6], planar_shear[6], panel_shear[6];
};
// clang-format off
const ParticleRow particle_rows[4] = {
    {{14.2, 12.5, 10.8, 9.2, 7.5, 5.8}, {8.9, 7.9, 6.9, 6.1, 5.0, 4.4}, {12.0, 11.1, 9.6, 9.0, 7.6, 6.1},
     {1.8, 1.6, 1.4, 1.2, 1.1, 1.0}, {6.6, 6.1, 5.5, 4.8, 4.4, 4.2}},  // P4
    {{15.0, 13.3, 11.7, 10.0, 8.3, 7.5}, {9.4, 8.5, 7.4, 6.6, 5.6, 5.6}, {12.7, 11.8, 10.3, 9.8, 8.5, 7.8},
     {1.9, 1.7, 1.5, 1.3, 1.2, 1.0}, {7.0, 6.5, 5.9, 5.2, 4.8, 4.4}},  // P5
    {{16.5, 15.0, 13.3, 12.5, 11.7, 10.0}, {10.5, 9.5, 8.5, 8.3, 7.8, 7.5}, {14.1, 13.3, 12.8, 12.2, 11.9, 10.4},
     {1.9, 1.7, 1.7, 1.7, 1.7, 1.7}, {7.8, 7.3, 6.8, 6.5, 6.0, 5.5}},  // P6
    {{18.3, 16.7, 15.4, 14.2, 13.3, 12.5}, {11.5, 10.6, 9.8, 9.4, 9.0, 8.0}, {15.5, 14.7, 13.7, 13.5, 13.2, 13.0},
     {2.4, 2.2, 2.0, 1.9, 1.9, 1.8}, {8.6, 8.1, 7.9, 7.4, 7.2, 7.0}},  // P7
};
// clang-format on
const double particle_f_c_90_plate[6] = {10, 10, 10, 8, 6, 6};

int particle_band(double t) {
  static const double upper[6] = {13, 20, 25, 32, 40, 50};
  // The negated comparison also turns away NaN, which would pass a test written as t <= 6.
  if (!(t > 6)) return -1;
  // The first upper limit not below t wins, so limits belong to the thinner band: 20 mm gives
  // index 1 and 20.5 mm gives index 2. Above 50 mm the loop runs out and the result is -1.
  for (int i = 0; i < 6; ++i)
    if (t <= upper[i]) return i;
  return -1;
}

// Selectors 2, 3, 6 and 7 are in neither this set nor the in-plane set, so the particle board,
// fibreboard and gypsum fibreboard functions write nothing for them.
bool plate_selector(int selector) { return is_one_of(selector, {0, 1, 4, 9}); }
bool in_plane_selector(int selector) { return selector == 5 || selector == 8; }

void particle_strengths(int grade, int selector, double t, const Outputs& o) {
  const int band = particle_band(t);
  // The grade is checked again here because Panel_Values_By_Thickness calls this function
  // directly, without the range check made in Material_Strengths.
  if (grade < 0 || grade > 3 || band < 0) return;
  // In-plane selectors reuse the tensile strength as f_m and the compressive strength as f_c_90.
  // Grade 0, selector 5 and t = 16 give band 1: f_m and second 7.9, third and f_c_90 11.1, f_v 6.1
  // N/mm^2.
  const ParticleRow& r = particle_rows[grade];
  if (plate_selector(selector))
    o.five(r.f_m[band], r.f_t[band], r.f_c[band], r.planar_shear[band], particle_f_c_90_plate[band]);
  else if (in_plane_selector(selector))
    o.five(r.f_t[band], r.f_t[band], r.f_c[band], r.panel_shear[band], r.f_c[band]);
}

// ---- Fibreboard (EN 12369-1, table 4): f_m (plate), f_t, f_c, planar
// shear, panel shear.
void fibreboard_strengths(int grade, int selector, double t, const Outputs& o) {
  struct Row {
    double f_m, f_t, f_c, planar, panel;
  };
  static const Row hard_thin = {35, 26, 27, 3.0, 18}, hard = {32, 23, 24, 2.5, 16};
  static const Row medium_thin = {17, 9, 9, 0.3, 5.5}, medium = {15, 8, 8, 0.25, 4.5};
  // There is no rejected thickness here. Grade 0 uses the thin row only for 3.5 < t <= 5.5 and the
  // other row for everything else; grade 1 switches rows just above 10 mm.
  const Row& r = grade == 0 ? (t > 3.5 && t <= 5.5 ? hard_thin : hard) : (t <= 10 ? medium_thin : medium);
  const double f_c_90 = grade == 0 ? 12 : 8;
  if (plate_selector(selector))
    o.five(r.f_m, r.f_t, r.f_c, r.planar, f_c_90);
  else if (in_plane_selector(selector))
    o.five(r.f_t, r.f_t, r.f_c, r.panel, f_c_90);
}

// ---- Gypsum fibreboard (Fermacell), grades 10, 12.5, 15, 18, 25 mm.
void gypsum_fibre_strengths(int grade, int selector, const Outputs& o) {
  // The grade itself stands for the board thickness, so no thickness is passed and the grade must
  // already lie in 0..4. Plate selectors write zeros to second and third instead of leaving them
  // unset, and f_c_90 is not written in either case.
  static const double plate_f_m[5] = {4.6, 4.3, 4.0, 3.6, 3.0}, plate_f_v[5] = {1.9, 1.8, 1.7, 1.6, 1.4};
  static const double plane_f_m[5] = {4.3, 4.2, 4.1, 4.0, 3.8}, plane_f_t[5] = {2.5, 2.4, 2.4, 2.3, 2.1};
  static const double plane_f_v[5] = {3.7, 3.6, 3.5, 3.4, 3.2};
  if (plate_selector(selector))
    o.four(plate_f_m[grade], 0.0, 0.0, plate_f_v[grade]);
  else if (in_plane_selector(selector))
    o.four(plane_f_m[grade], plane_f_t[grade], 8.5, plane_f_v[grade]);
}

// ---- Kerto-S and Kerto-Q: edgewise {0, 2, 5, 8} and flatwise {1, 3} rows.
void kerto_strengths(int code, int grade, int selector, const Outputs& o) {
  static const double s[2][4] = {{48, 38, 38, 4.4}, {48, 0.8, 6, 4.4}};
  static const double q[2][2][4] = {{{32, 20, 20, 4.8}, {32, 6, 9, 4.8}}, {{36, 27, 27, 4.8}, {36, 6, 9, 4.8}}};
  // Set ahead of the group test, so selectors without a row, such as 4 or 6, still receive f_c_90.
  o.set(o.f_c_90, code == MAT_KERTO_S ? 6 : 9);
  const int group = is_one_of(selector, {0, 2, 5, 8}) ? 0 : is_one_of(selector, {1, 3}) ? 1 : -1;
  if (group < 0) return;
  // Kerto-S has a single grade and ignores the index; Kerto-Q picks one of two blocks by grade.
  // The four columns are f_m, second, third and f_v.
  const double* r = code == MAT_KERTO_S ? s[group] : q[grade][group];
  o.four(r[0], r[1], r[2], r[3]);
}

// ---- Steico LVL and GLVL: groups {0, 8}, {1}, {2, 5, 6}, {3}.
// clang-format off
const double steico_rows[3][4][5] = {
    {{50, 36, 40, 2.6, 3.6}, {0.00001, 0.9, 7.5, 0.00001, 3.6}, {44, 36, 40, 4.6, 3.6},
     {0.000001, 0.9, 7.5, 0.000001, 3.6}},                                                     // R
    {{32, 18, 26, 1.1, 4}, {7, 7, 9, 1.1, 4}, {30, 18, 26, 4.6, 4}, {10, 7, 9, 4.6, 4}},       // X t<=24
    {{36, 18, 30, 1.1, 4}, {8, 5, 9, 1.1, 4}, {32, 18, 30, 4.6, 4}, {8, 5, 9, 4.6, 4}},        // X t>=27
};
// clang-format on

void steico_strengths(int grade, int selector, const Outputs& o) {
  const int group = is_one_of(selector, {0, 8})      ? 0
                    : selector == 1                  ? 1
                    : is_one_of(selector, {2, 5, 6}) ? 2
                    : selector == 3                  ? 3
                                                     : -1;
  if (group < 0) {
    // Without a group only f_c_90 is delivered. Row 0 can stand in for the others because the last
    // column is the same in all four rows of a grade; a change to one row alone would break that.
    o.set(o.f_c_90, steico_rows[grade][0][4]);
    return;
  }
  const double* r = steico_rows[grade][group];
  o.five(r[0], r[1], r[2], r[3], r[4]);
}

// ---- Laminated beech panel: "S 40 mm", "S 60 mm", "Q 40 mm".
void beech_panel_strengths(int grade, int service_class, int selector, double t, const Outputs& o) {
  const bool sc1 = service_class == 1;
  const bool main_group = is_one_of(selector, {0, 1, 2, 5, 8});
  // Grades 0 and 1 share one set of values and ignore the thickness; only grade 2 goes on to the
  // thickness bands below.
  if (grade <= 1) {
    o.set(o.f_c_90, 14);
    if (main_group)
      o.four(80, 60, sc1 ? 69 : 57.5, 8);
    else if (selector == 3)
      o.four(75, 1.5, 14, 8);
    return;
  }
  // For grade 2, f_c_90 does not depend on selector or thickness and f_v only on the selector, so
  // both are written before the band test. The service class 1 compression values are 1.2 times
  // the others, as 22 x 1.2 = 26.4.
  o.set(o.f_c_90, sc1 ? 26.4 : 22);
  if (!main_group && selector != 3) return;
  o.set(o.f_v, main_group ? 3.8 : 7.8);
  // Everything up to 24.1 mm is band 0. A thickness of 25 mm, or one above 66.1 mm, has no band,
  // and f_m, second and third then stay untouched.
  const int band = t <= 24.1 ? 0 : t >= 26.9 && t <= 66.1 ? 1 : -1;
  if (band < 0) return;
  if (main_group) {
    static const double f_m[2] = {70, 81}, s[2] = {46, 49}, c[2] = {57, 62}, c1[2] = {68.4, 74.4};
    o.set(o.f_m, f_m[band]);
    o.set(o.second, s[band]);
    o.set(o.third, sc1 ? c1[band] : c[band]);
  } else {
    static const double f_m[2] = {54, 59}, s[2] = {15, 8}, c[2] = {40, 22}, c1[2] = {48, 26.4};
    o.set(o.f_m, f_m[band]);
    o.set(o.second, s[band]);
    o.set(o.third, sc1 ? c1[band] : c[band]);
  }
}

// Grades per code of the panel and LVL families; 0 for codes without values.
int panel_grade_count(int code) {
  // These counts guard the table indexing in both Material_Strengths and Material_Moduli, so each
  // must match the first dimension of its family's tables or the grade mapping done in its
  // function. Timber codes give 0, which makes an unknown timber grade fail in Material_Moduli.
  switch (code) {
    case MAT_OSB:
    case MAT_GYPSUM_BOARD:
    case MAT_BAUBUCHE_PANEL:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      return 3;
    case MAT_PLYWOOD:
      return 6;
    case MAT_PARTICLE_BOARD:
      return 4;
    case MAT_FIBREBOARD:
      return 2;
    case MAT_GYPSUM_FIBREBOARD:
      return 5;
    case MAT_KERTO_S:
      return 1;
    case MAT_KERTO_Q:
      return 2;
    default:
      return 0;
  }
}

// Solid timber, glued laminated timber: the strengths of the row, the size
// factor k_h (EN 1995-1-1, 3.2(3) and 3.3(3)) on f_m,k and f_t,0,k.
int timber_strengths(int code, int grade, int selector, double h, double b, const Outputs& o, double* size) {
  const TIMBER_GRADE* row = Timber_Grade_Row(code, grade);
  if (!row) return 0;
  const bool glulam = code == MAT_GLULAM_EN || code == MAT_GLULAM_DIN;
  double f_v = row->f_v_k;
  // The DIN shear strength comes from a separate table indexed by the same grade; reaching this
  // line relies on the row lookup having accepted that grade.
  if (code == MAT_GLULAM_DIN) f_v = Glulam_DIN_Shear_Grades[grade].f_v_k;
  // Must follow the DIN lookup, because variant 2 replaces the shear strength of both glulam
  // families with 3.5 N/mm^2.
  if (glulam && Annex_k_cr_Variant() == 2) f_v = 3.5;
  double f_m = row->f_m_k;
  double second = 0.0, third = 0.0;
  bool tension_parallel = false, has_second = false;
  if (selector == 6 || selector == 8) {
    second = row->f_t_0_k;
    third = row->f_c_0_k;
    // Marks second as tension parallel to the grain, the only one of the paired values that the
    // size factor may raise; f_t_90_k and the compression values stay unscaled.
    has_second = tension_parallel = true;
  } else if (selector == 7 || selector == 9) {
    second = row->f_t_90_k;
    third = row->f_c_90_k;
    has_second = true;
  }
  // The size factor is applied only when the caller passes a place for it; with a null pointer the
  // strengths stay unscaled. When the factor does not apply, the target is not written, so it
  // should hold 1 beforehand.
  if (size) {
    // The larger of the two dimensions, in mm, governs both bending and tension.
    const double h_star = std::max(h, b);
    // k_h of solid timber holds for densities up to 700 kg/m^3.
    const bool applies = h_star > 0 && (glulam ? h_star < 600 : h_star <= 150 && row->rho_k <= 700);
    if (applies) {
      // The caps bite on small sections: below about 231 mm for glulam and about 40 mm for solid
      // timber. A glulam depth of 300 mm gives (600/300)^0.1 = 1.072, so an f_m,k of 24 becomes
      // about 25.7 N/mm^2.
      const double k_h =
          glulam ? std::min(std::pow(600.0 / h_star, 0.1), 1.1) : std::min(std::pow(150.0 / h_star, 0.2), 1.3);
      *size = k_h;
      f_m *= k_h;
      if (tension_parallel) second *= k_h;
    }
  }
  o.set(o.f_m, f_m);
  o.set(o.f_v, f_v);
  o.set(o.f_c_90, row->f_c_90_k);
  // Other selectors than 6 to 9 have no paired values, and second and third then keep what the
  // caller put there.
  if (has_second) {
    o.set(o.second, second);
    o.set(o.third, third);
  }
  return 1;
}

// Laminated beech glulam GL75 with the size factors of its approval.
int gl75_strengths(int grade, int service_class, int selector, double h, double b, const Outputs& o, double* size) {
  const TIMBER_GRADE* row = Timber_Grade_Row(MAT_BAUBUCHE_GL75, grade);
  if (!row) return 0;
  const bool sc1 = service_class == 1;
  const double f_c_0 = sc1 ? 59.4 : 49.5;
  // Tension scales with the larger dimension, while bending and shear scale with b alone.
  const double h_star = std::max(h, b);
  // Sizes that are not positive leave the strengths unscaled.
  const double by_b_01 = b > 0 ? std::pow(600.0 / b, 0.1) : 1.0;
  const double by_b_013 = b > 0 ? std::pow(600.0 / b, 0.13) : 1.0;
  const double by_h_01 = h_star > 0 ? std::pow(600.0 / h_star, 0.1) : 1.0;
  // Unlike in timber_strengths, the factors apply whether or not size is given, and they have no
  // cap; a b above 600 mm lowers the strength.
  o.set(o.f_m, 75.0 * by_b_01);
  o.set(o.f_v, 4.5 * by_b_013);
  o.set(o.f_c_90, sc1 ? 14.8 : 12.3);
  if (selector == 6 || selector == 8) {
    o.set(o.second, 60.0 * by_h_01);
    o.set(o.third, f_c_0);
  } else if (selector == 7 || selector == 9) {
    // Rises linearly up to 320 mm and stays at 1.18 beyond, without a jump, since 0.892 + 0.0009 x
    // 320 = 1.18. For 200 mm it is 0.892 + 0.18 = 1.072.
    const double c = 0.0009 * h_star < 0.288 ? 0.892 + 0.0009 * h_star : 1.18;
    o.set(o.second, row->f_t_90_k * by_h_01);
    o.set(o.third, f_c_0 * c);
  }
  // Reports the factor used for shear, with exponent 0.13, not the bending factor; it is 1 when b
  // is not positive.
  if (size) *size = by_b_013;
  return 1;
}

}  // namespace

extern "C" {

// Returns 1 when code and grade are known, which does not mean that every output was written. For
// panels h is the thickness, b is ignored and size_factor is left alone.
int Material_Strengths(int code, int grade, int service_class, int selector, double h, double b,
                       MATERIAL_STRENGTHS* out, double* size_factor) {
  // Member addresses may be formed only from a valid struct, so a null out becomes five null
  // pointers and every write turns into a no-op; the size factor and return value still work.
  const Outputs o = out != nullptr ? Outputs{&out->f_m_k, &out->second, &out->third, &out->f_v_k, &out->f_c_90_k}
                                   : Outputs{nullptr, nullptr, nullptr, nullptr, nullptr};
  switch (code) {
    case MAT_SOFTWOOD:
    case MAT_SOFTWOOD_UNNAMED:
    case MAT_HARDWOOD:
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
      return timber_strengths(code, grade, selector, h, b, o, size_factor);
    case MAT_BAUBUCHE_GL75:
      return gl75_strengths(grade, service_class, selector, h, b, o, size_factor);
    default:
      break;
  }
  const int count = panel_grade_count(code);
  // The one grade check for all panel and LVL families. Most functions called below index their
  // tables without a check of their own, so it must stay ahead of the second switch.
  if (grade < 0 || grade >= count) return 0;
  const double t = h;
  switch (code) {
    case MAT_OSB:
      osb_strengths(grade, selector, t, o);
      break;
    case MAT_GYPSUM_BOARD:
      gypsum_board_strengths(grade, selector, t, o);
      break;
    case MAT_PLYWOOD: {
      const int group = face_grain_group(selector);
      if (group >= 0) {
        const double* r = plywood_rows[grade][group];
        o.five(r[0], r[1], r[2], r[3], r[4]);
      }
      break;
    }
    case MAT_PARTICLE_BOARD:
      particle_strengths(grade, selector, t, o);
      break;
    case MAT_FIBREBOARD:
      fibreboard_strengths(grade, selector, t, o);
      break;
    case MAT_GYPSUM_FIBREBOARD:
      gypsum_fibre_strengths(grade, selector, o);
      break;
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
      kerto_strengths(code, grade, selector, o);
      break;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      steico_strengths(grade, selector, o);
      break;
    case MAT_BAUBUCHE_PANEL:
      beech_panel_strengths(grade, service_class, selector, t, o);
      break;
    default:
      return 0;
  }
  return 1;
}

// Serves particle board only. The result is 1 even when grade, thickness or selector finds no row,
// so it cannot tell the caller whether values were written. Note that the thickness sits between
// the first and second output pointers.
int Panel_Values_By_Thickness(int grade, int selector, double* f_m_k, double thickness, double* second, double* third,
                              double* f_v_k, double* f_c_90_k) {
  particle_strengths(grade, selector, thickness, Outputs{f_m_k, second, third, f_v_k, f_c_90_k});
  return 1;
}

}  // extern "C"

namespace {

// Writes the moduli that are given, N/mm^2 converted to kN/m^2.
struct ModuliOut {
  double* E;
  double* G;
  double* E_05;
  // Only timber_moduli writes this one; both panel writers leave it untouched, so a caller asking
  // for G_05 of a panel gets its own initial value back.
  double* G_05;
  void set(double* out, double v) const {
    if (out) *out = v * kN_per_m2;
  }
  // A panel: E_mean, G_mean and E_05 = factor E_mean.
  void panel(double e, double g, double factor) const {
    set(E, e);
    set(G, g);
    set(E_05, factor * e);
  }
  // Takes E_05 as a tabulated number instead of a share of the mean, for families whose fractile
  // is not a fixed ratio.
  void panel_e05(double e, double g, double e05) const {
    set(E, e);
    set(G, g);
    set(E_05, e05);
  }
};

// Plywood: E and G by selector groups {0}, {1}, {2, 5}, {3}.
// clang-format off
const double plywood_moduli[6][4][2] = {
    {{4000, 35}, {2000, 25}, {4000, 350}, {3000, 350}},  // F20/10
    {{3000, 35}, {2500, 25}, {4000, 350}, {3000, 350}},  // F20/15
    {{5500, 25}, {1500, 25}, {4500, 500}, {2500, 500}},  // F25/10
    {{6000, 150}, {4000, 150}, {4400, 600}, {4700, 600}},  // F40/30
    {{7000, 150}, {2500, 200}, {5500, 600}, {3650, 700}},  // F50/25
    {{9000, 200}, {1000, 200}, {5500, 700}, {3700, 700}},  // F60/10
};
// clang-format on

// Particle board E and G by the six thickness bands, plate (selector 4) and
// in-plane (selector 5).
const double particle_E_plate[4][6] = {
    {3200, 2900, 2700, 2400, 2100, 1800},  // P4
    {3500, 3300, 3000, 2600, 2400, 2100},  // P5
    {4400, 4100, 3500, 3300, 3100, 2800},  // P6
    {4600, 4200, 4000, 3900, 3500, 3200},  // P7
};
// Has no grade dimension because the plate shear modulus is the same for P4 to P7; it drops from
// 200 to 100 above 25 mm.
const double particle_G_plate[6] = {200, 200, 200, 100, 100, 100};
const double particle_E_plane[4][6] = {
    {1800, 1700, 1600, 1400, 1200, 1100},
    {2000, 1900, 1800, 1500, 1400, 1300},
    {2500, 2400, 2100, 1900, 1800, 1700},
    {2600, 2500, 2400, 2300, 2100, 2000},
};
const double particle_G_plane[4][6] = {
    {860, 830, 770, 680, 600, 550},
    {960, 930, 860, 750, 690, 660},
    {1200, 1150, 1050, 950, 900, 880},
    {1250, 1200, 1150, 1100, 1050, 1000},
};

// Steico LVL and GLVL: E and G by groups {2, 5, 6}, {3}, {4}; E_05.
const double steico_moduli[3][3][2] = {
    {{14000, 600}, {430, 600}, {14000, 560}},   // R
    {{10000, 600}, {3500, 60}, {10000, 150}},   // X t<=24
    {{10600, 600}, {3000, 600}, {10600, 150}},  // X t>=27
};
const double steico_E_05[3] = {12000, 9000, 9000};

void timber_moduli(int code, const TIMBER_GRADE* row, const ModuliOut& o) {
  // The 5/6 ratio is the starting value and remains for glulam; the branches replace it where
  // needed. Hardwood keeps it for E_05 but uses 2/3 for G_05. A softwood row with E_0_mean = 11000
  // gives E_05 = 7333 N/mm^2.
  double E_05 = 5.0 / 6.0 * row->E_0_mean, G_05 = 5.0 / 6.0 * row->G_mean;
  if (code == MAT_SOFTWOOD || code == MAT_SOFTWOOD_UNNAMED) {
    E_05 = 2.0 / 3.0 * row->E_0_mean;
    G_05 = 2.0 / 3.0 * row->G_mean;
  } else if (code == MAT_HARDWOOD) {
    G_05 = 2.0 / 3.0 * row->G_mean;
  } else if (code == MAT_BAUBUCHE_GL75) {
    E_05 = 14000;  // 5 % fractile of laminated beech GL75
    G_05 = 2.0 / 3.0 * row->G_mean;
  }
  o.set(o.E, row->E_0_mean);
  o.set(o.G, row->G_mean);
  o.set(o.E_05, E_05);
  o.set(o.G_05, G_05);
}

}  // namespace

extern "C" {

int Material_Moduli(int code, int grade, int selector, double thickness, double* E_mean, double* G_mean, double* E_05,
                    double* G_05) {
  const ModuliOut o{E_mean, G_mean, E_05, G_05};
  // A row found here ends the call, so a panel code reaches the switch only because the lookup
  // gives null for it.
  if (const TIMBER_GRADE* row = Timber_Grade_Row(code, grade)) {
    timber_moduli(code, row, o);
    return 1;
  }
  const int count = panel_grade_count(code);
  if (grade < 0 || grade >= count) return 0;
  const double t = thickness;
  switch (code) {
    case MAT_OSB: {
      static const double osb[2][4][2] = {{{4930, 50}, {1980, 50}, {3800, 1080}, {3000, 1080}},
                                          {{6780, 60}, {2680, 60}, {4300, 1090}, {3200, 1090}}};
      // This grouping differs from face_grain_group: selector 5 goes with 2 here but with 3 for
      // the strengths, and 4, 8 and 9 have no moduli. The two mappings cannot be exchanged.
      const int group = selector == 0                    ? 0
                        : selector == 1                  ? 1
                        : selector == 2 || selector == 5 ? 2
                        : selector == 3                  ? 3
                                                         : -1;
      // The comparison serves as the row index, 1 for grade 2 and 0 otherwise. Grade 1 with
      // selector 5 gives E = 3800, G = 1080 and E_05 = 0.85 x 3800 = 3230 N/mm^2.
      if (group >= 0) o.panel(osb[grade == 2][group][0], osb[grade == 2][group][1], 0.85);
      break;
    }
    case MAT_GYPSUM_BOARD: {
      static const double E[4] = {2800, 2200, 1200, 1000};
      const int group = selector == 0                    ? 0
                        : selector == 1                  ? 1
                        : selector == 2                  ? 2
                        : selector == 3 || selector == 5 ? 3
                                                         : -1;
      // Neither grade nor thickness changes these moduli; the selector alone picks E.
      if (group >= 0) o.panel(E[group], 700, 0.9);
      break;
    }
    case MAT_PLYWOOD: {
      const int group = selector == 0                    ? 0
                        : selector == 1                  ? 1
                        : selector == 2 || selector == 5 ? 2
                        : selector == 3                  ? 3
                                                         : -1;
      if (group >= 0) o.panel(plywood_moduli[grade][group][0], plywood_moduli[grade][group][1], 0.8);
      break;
    }
    case MAT_PARTICLE_BOARD: {
      // Uses the same bands as the strengths. Grade 1, t = 22 and selector 4 give band 2: E =
      // 3000, G = 200 and E_05 = 2400 N/mm^2.
      const int band = particle_band(t);
      if (band < 0) break;
      if (selector == 4)
        o.panel(particle_E_plate[grade][band], particle_G_plate[band], 0.8);
      else if (selector == 5)
        o.panel(particle_E_plane[grade][band], particle_G_plane[grade][band], 0.8);
      break;
    }
    case MAT_FIBREBOARD: {
      if (selector != 4 && selector != 5) break;
      const bool plate = selector == 4;
      if (grade == 0) {
        // The thickness limits repeat those in fibreboard_strengths and must change together with
        // them. E is the same for both selectors; only G tells plate from in-plane loading.
        const bool thin = t > 3.5 && t <= 5.5;
        o.panel(thin ? 4800 : 4600, plate ? 200 : (thin ? 2000 : 1900), 0.8);
      } else {
        const bool thin = t <= 10;
        o.panel(thin ? 3100 : 2900, plate ? 100 : (thin ? 1300 : 1200), 0.8);
      }
      break;
    }
    case MAT_GYPSUM_FIBREBOARD:
      // E_05 is actively set to 0 here, not left as it was, so a caller must not divide by it.
      if (selector == 4 || selector == 5) o.panel_e05(3800, 1600, 0);
      break;
    case MAT_KERTO_S:
      if (selector == 2 || selector == 4 || selector == 5)
        o.panel_e05(13800, 500, 11600);
      else if (selector == 3)
        o.panel_e05(300, 500, 11600);
      break;
    case MAT_KERTO_Q: {
      // The two Kerto-Q grades differ only in mean E; G and E_05 are common to both.
      const double edge = grade == 0 ? 10000 : 10500, flat = grade == 0 ? 1000 : 2500;
      if (selector == 2 || selector == 4 || selector == 5)
        o.panel_e05(edge, 500, 8500);
      else if (selector == 3)
        o.panel_e05(flat, 500, 8500);
      break;
    }
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL: {
      const int group = selector == 2 || selector == 5 || selector == 6 ? 0
                        : selector == 3                                 ? 1
                        : selector == 4                                 ? 2
                                                                        : -1;
      if (group >= 0) o.panel_e05(steico_moduli[grade][group][0], steico_moduli[grade][group][1], steico_E_05[grade]);
      break;
    }
    case MAT_BAUBUCHE_PANEL: {
      if (grade <= 1) {
        if (selector == 2 || selector == 5)
          o.panel_e05(16800, 760, 14900);
        else if (selector == 3)
          o.panel_e05(470, 760, 14900);
        else if (selector == 4)
          o.panel_e05(16800, 850, 14900);
        break;
      }
      // Same limits as in beech_panel_strengths; keep both in step, or a panel could have
      // strengths without moduli. For 25 mm nothing is written, yet the call returns 1.
      const int band = t <= 24.1 ? 0 : t >= 26.9 && t <= 66.1 ? 1 : -1;
      if (band < 0) break;
      static const double E[2] = {11800, 12800}, E_flat[2] = {3500, 2000}, E_05_q[2] = {10900, 11800};
      if (selector == 2 || selector == 5)
        o.panel_e05(E[band], 820, E_05_q[band]);
      else if (selector == 3)
        o.panel_e05(E_flat[band], 820, E_05_q[band]);
      else if (selector == 4)
        o.panel_e05(E[band], 430, E_05_q[band]);
      break;
    }
    default:
      return 0;
  }
  return 1;
}

int Material_E90_mean(int code, int grade, double* E_90_mean) {
  const TIMBER_GRADE* row = Timber_Grade_Row(code, grade);
  if (!row) return 0;
  // The output may be null, which turns the call into a test of whether the timber grade exists.
  if (E_90_mean) *E_90_mean = row->E_90_mean * kN_per_m2;
  return 1;
}

// Keeps its own figures for most panels instead of reading the strength tables, so a changed table
// value has to be changed here too. An unknown code or grade gives 0, with no separate error
// signal.
double Material_f_c90_k(int code, int grade, int service_class, int parallel) {
  const bool sc1 = service_class == 1;
  double v = 0.0;
  switch (code) {
    case MAT_SOFTWOOD:
    case MAT_SOFTWOOD_UNNAMED:
    case MAT_HARDWOOD:
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN: {
      const TIMBER_GRADE* row = Timber_Grade_Row(code, grade);
      v = row ? row->f_c_90_k : 0.0;
      break;
    }
    case MAT_OSB:
      v = grade >= 0 && grade <= 2 ? 10 : 0;
      break;
    case MAT_PLYWOOD: {
      static const double by_grade[6] = {4, 4, 4, 9, 9, 10};
      // The direction matters for grade 4 only: it gives 10 with parallel set and 9 without,
      // matching two of the f_c,90,k entries in that grade's plywood_rows block.
      if (grade >= 0 && grade <= 5) v = grade == 4 && parallel ? 10 : by_grade[grade];
      break;
    }
    case MAT_FIBREBOARD:
      v = grade == 0 ? 12 : grade == 1 ? 8 : 0;
      break;
    case MAT_GYPSUM_FIBREBOARD: {
      // Zero-initialised because a grade outside 0..4 makes the call write nothing. The field is
      // already in kN/m^2, hence the direct return past the factor at the end.
      MATERIAL_STRENGTHS s{};
      Material_Strengths(code, grade, service_class, 4, 0, 0, &s, nullptr);
      return s.third;
    }
    case MAT_KERTO_S:
      v = grade == 0 ? 6 : 0;
      break;
    case MAT_KERTO_Q:
      v = grade == 0 || grade == 1 ? 9 : 0;
      break;
    case MAT_BAUBUCHE_GL75:
      v = grade == 0 || grade == 1 ? (sc1 ? 14.8 : 12.3) : 0;
      break;
    case MAT_BAUBUCHE_PANEL:
      v = grade == 0 || grade == 1 ? 14 : grade == 2 ? (sc1 ? 26.4 : 22) : 0;
      break;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL: {
      // The flat values repeat the last column of steico_rows, and the edge values repeat the
      // third column of its first row for each grade.
      static const double flat[3] = {3.6, 4, 4}, edge[3] = {40, 26, 30};
      if (grade >= 0 && grade <= 2) v = parallel ? edge[grade] : flat[grade];
      break;
    }
    default:
      break;
  }
  return v * kN_per_m2;
}

// The numbers are returned without the factor 1000 used by the other operations, so they are on
// the N/mm^2 scale of the tables. The flag matters for GL75 and the Steico codes only, and a code
// not listed gives 0.
double Material_f_t90_k(int code, int flag) {
  switch (code) {
    case MAT_SOFTWOOD:
      return 0.4;
    case MAT_HARDWOOD:
      return 0.6;
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
      return 0.5;
    case MAT_BAUBUCHE_GL75:
      return flag ? 1.5 : 0.6;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      return flag ? 4.0 : 3.6;
    default:
      return 0.0;
  }
}

}  // extern "C"
