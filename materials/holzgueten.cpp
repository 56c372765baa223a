// k_mod, k_def, densities and the single material values.
#include "holzgueten.h"

#include <algorithm>
#include <cmath>

#include "annex_switches.h"
#include "ijoist.h"

namespace {

bool is_user(int code, int grade) { return code == MAT_USER || code == MAT_FREE || grade == MAT_USER; }

// k_mod rows for the load-duration classes permanent, long, medium, short,
// very short and short/very short (the last the mean of short and very short,
// where the annex asks for it); kNoKmod where the table gives no value.
typedef double KmodRow[6];
constexpr double kNoKmod = -1.0;

// EN 1995-1-1, table 3.1: solid timber (EN 14081-1), glued laminated timber
// (EN 14080) and LVL (EN 14374, EN 14279), and the products designed as such.
const KmodRow kmod_solid_1_2 = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0};
const KmodRow kmod_solid_3 = {0.5, 0.55, 0.65, 0.7, 0.9, 0.8};

// Rows by service class 1, 2, 3 for one family; null where undefined.
struct KmodFamily {
  const double* sc[3];
};

// The family of a code of solid timber, glulam or LVL; returns false for
// other codes. zero_sc3: service class 3 writes 0 and returns 0 (laminated
// beech panel, Steico LVL).
bool kmod_family(int code, KmodFamily* f, bool* zero_sc3) {
  *zero_sc3 = false;
  switch (code) {
    case MAT_SOFTWOOD:
    case MAT_HARDWOOD:
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
    case MAT_BAUBUCHE_GL75:
    case MAT_SOLID_UNNAMED:
    case MAT_PLYWOOD:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
      *f = {{kmod_solid_1_2, kmod_solid_1_2, kmod_solid_3}};
      return true;
    case MAT_BAUBUCHE_PANEL:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      *f = {{kmod_solid_1_2, kmod_solid_1_2, nullptr}};
      *zero_sc3 = true;
      return true;
    default:
      return false;
  }
}

// The boards, one row of the table a line: code, first and last grade (every
// grade: kAnyGrade), service class and k_mod. A service class without a row
// has no value. Plywood takes the solid rows above (EN 636-1 to -3:
// EN 636-2 in service class 2, EN 636-3 in service class 3); OSB/3 and OSB/4,
// hard fibreboard HB.LA and HB.HLA, medium fibreboard MBH.LA and MBH.HLS are
// one grade each: the humid grade's row stands for the board in service
// class 2.
constexpr int kAnyGrade = -1;
struct BoardKmod {
  int code, first_grade, last_grade, service_class;
  KmodRow k;
};
// clang-format off
const BoardKmod kBoardKmod[] = {
    // EN 1995-1-1, table 3.1
    {MAT_OSB,            0, 0, 1, {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}},  // EN 300 OSB/2
    {MAT_OSB,            1, 2, 1, {0.40, 0.50, 0.70, 0.90, 1.10, 1.0}},    // OSB/3, OSB/4
    {MAT_OSB,            1, 2, 2, {0.30, 0.40, 0.55, 0.70, 0.90, 0.8}},    // OSB/3, OSB/4
    {MAT_PARTICLE_BOARD, 0, 1, 1, {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}},  // EN 312 P4, P5
    {MAT_PARTICLE_BOARD, 1, 1, 2, {0.20, 0.30, 0.45, 0.60, 0.80, 0.7}},    // P5
    {MAT_PARTICLE_BOARD, 2, 3, 1, {0.40, 0.50, 0.70, 0.90, 1.10, 1.0}},    // P6, P7
    {MAT_PARTICLE_BOARD, 3, 3, 2, {0.30, 0.40, 0.55, 0.70, 0.90, 0.8}},    // P7
    {MAT_FIBREBOARD,     0, 0, 1, {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}},  // EN 622-2 HB.LA, HB.HLA 1 or 2
    {MAT_FIBREBOARD,     0, 0, 2, {0.20, 0.30, 0.45, 0.60, 0.80, 0.7}},    // HB.HLA 1 or 2
    {MAT_FIBREBOARD,     1, 1, 1, {0.20, 0.40, 0.60, 0.80, 1.10, 0.95}},   // EN 622-3 MBH.LA1 or 2, MBH.HLS1 or 2
    {MAT_FIBREBOARD,     1, 1, 2, {kNoKmod, kNoKmod, kNoKmod, 0.45, 0.80, 0.625}},  // MBH.HLS1 or 2
    // Gypsum plasterboard: the German annex (NCI to 3.1.3, table NA.4);
    // gypsum fibreboard with the same values.
    {MAT_GYPSUM_BOARD,      kAnyGrade, kAnyGrade, 1, {0.20, 0.40, 0.60, 0.80, 1.10, 0.95}},
    {MAT_GYPSUM_BOARD,      kAnyGrade, kAnyGrade, 2, {0.15, 0.30, 0.45, 0.60, 0.80, 0.7}},
    {MAT_GYPSUM_FIBREBOARD, kAnyGrade, kAnyGrade, 1, {0.20, 0.40, 0.60, 0.80, 1.10, 0.95}},
    {MAT_GYPSUM_FIBREBOARD, kAnyGrade, kAnyGrade, 2, {0.15, 0.30, 0.45, 0.60, 0.80, 0.7}},
};
// clang-format on

// The board row of a code, grade and service class; null where none.
const double* board_kmod(int code, int grade, int service_class) {
  for (const BoardKmod& row : kBoardKmod)
    if (row.code == code && row.service_class == service_class &&
        (row.first_grade == kAnyGrade || (grade >= row.first_grade && grade <= row.last_grade)))
      return row.k;
  return nullptr;
}

// Index 0..5 into a k_mod row; accidental and earthquake take very short.
int kmod_column(int load_duration) {
  return load_duration == LDC_ACCIDENTAL || load_duration == LDC_EARTHQUAKE ? LDC_VERY_SHORT : load_duration;
}

const TIMBER_GRADE* table_row(const TIMBER_GRADE* table, int count, int grade) {
  return grade >= 0 && grade < count ? &table[grade] : nullptr;
}

}  // namespace

extern "C" {

const TIMBER_GRADE* Timber_Grade_Row(int code, int grade) {
  switch (code) {
    case MAT_SOFTWOOD:
    case MAT_SOFTWOOD_UNNAMED:
      return table_row(Softwood_Grades, SOFTWOOD_GRADE_COUNT, grade);
    case MAT_HARDWOOD:
      return table_row(Hardwood_Grades, HARDWOOD_GRADE_COUNT, grade);
    case MAT_GLULAM_EN:
      return table_row(Glulam_EN_Grades, GLULAM_EN_GRADE_COUNT, grade);
    case MAT_GLULAM_DIN:
      return table_row(Glulam_DIN_Grades, GLULAM_DIN_GRADE_COUNT, grade);
    case MAT_BAUBUCHE_GL75:
      return table_row(GL75_Grades, GL75_GRADE_COUNT, grade);
    default:
      return nullptr;
  }
}

int Material_k_mod(int code, int grade, int service_class, int load_duration, double* k_mod, const double* user) {
  if (!k_mod) return 0;
  if (load_duration == LDC_SHORT_VERY_SHORT && !Annex_k_mod_Mean_Switch()) load_duration = LDC_SHORT;

  if (is_user(code, grade) || grade == MAT_FREE) {
    if (!user) {
      *k_mod = 0.2;
      return 1;
    }
    // The record holds service classes 1..3 and load-duration classes 0..4;
    // other classes have no value there.
    if (service_class < 1 || service_class > 3 || load_duration < 0 || load_duration >= LDC_FREE) return 0;
    const double* row = user + USER_K_MOD + 5 * (service_class - 1);
    if (load_duration == LDC_SHORT_VERY_SHORT)
      *k_mod = 0.5 * (row[LDC_SHORT] + row[LDC_VERY_SHORT]);
    else
      *k_mod = row[kmod_column(load_duration)];
    return 1;
  }

  if (code == MAT_IJOIST_JOIST || code == MAT_IJOIST_WALL) {
    *k_mod = IJoist_k_mod(service_class, load_duration);
    return 1;
  }

  if (service_class == 0) {
    *k_mod = 1.0;
    return 1;
  }

  if (load_duration < 0 || load_duration >= LDC_FREE || service_class < 1 || service_class > 3) return 0;
  KmodFamily family;
  bool zero_sc3 = false;
  const double* row = nullptr;
  if (kmod_family(code, &family, &zero_sc3)) {
    row = family.sc[service_class - 1];
    if (!row && zero_sc3 && service_class == 3) *k_mod = 0.0;
  } else {
    row = board_kmod(code, grade, service_class);
  }
  if (!row || row[kmod_column(load_duration)] == kNoKmod) return 0;
  *k_mod = row[kmod_column(load_duration)];
  return 1;
}

int Material_k_def(int code, int grade, int service_class, double* k_def) {
  // EN 1995-1-1, table 3.2, by service class 1, 2, 3; 0 where the table
  // gives none. One grade stands for the dry and the humid board (hard and
  // medium fibreboard) and for the three plywood parts of EN 636: the row of
  // the board for the wettest class.
  static const double solid[3] = {0.6, 0.8, 2.0};           // solid timber, glulam, LVL
  static const double plywood[3] = {0.8, 1.0, 2.5};         // EN 636-3
  static const double board_dry_a[3] = {2.25, 0.0, 0.0};    // OSB/2, particleboard P4
  static const double board_humid_a[3] = {2.25, 3.0, 0.0};  // P5, hard fibreboard HB.HLA1 or 2
  static const double board_dry_b[3] = {1.5, 0.0, 0.0};     // P6
  static const double board_humid_b[3] = {1.5, 2.25, 0.0};  // OSB/3, OSB/4, P7
  // Medium fibreboard MBH.HLS1 or 2; gypsum plasterboard by the German annex.
  static const double medium[3] = {3.0, 4.0, 0.0};
  const double* row = Is_Timber_Glulam_Or_Lvl(code) ? solid : nullptr;
  switch (code) {
    case MAT_PLYWOOD:
      row = plywood;
      break;
    case MAT_GYPSUM_BOARD:
      row = medium;
      break;
    case MAT_OSB:
      row = grade == 0 ? board_dry_a : board_humid_b;
      break;
    case MAT_PARTICLE_BOARD:
      row = grade == 0 ? board_dry_a : grade == 2 ? board_dry_b : grade >= 3 ? board_humid_b : board_humid_a;
      break;
    case MAT_FIBREBOARD:
      row = grade == 0 ? board_humid_a : medium;
      break;
    default:
      break;
  }
  const double value = row && service_class >= 1 && service_class <= 3 ? row[service_class - 1] : 0.0;
  if (k_def) *k_def = value;
  return 1;
}

int Material_rho_k(int code, int grade, double thickness, double* rho_k, const double* user) {
  if (!rho_k) return 0;
  if (is_user(code, grade)) {
    if (!user) return 0;
    *rho_k = user[USER_RHO_K];
    return 1;
  }
  if (code == MAT_SOFTWOOD || code == MAT_HARDWOOD || code == MAT_GLULAM_EN || code == MAT_GLULAM_DIN ||
      code == MAT_BAUBUCHE_GL75) {
    const TIMBER_GRADE* row = Timber_Grade_Row(code, grade);
    if (!row) return 0;
    *rho_k = row->rho_k;
    return 1;
  }
  const double t = thickness;
  double value = 0.0;
  switch (code) {
    case MAT_OSB:
      if (grade < 0 || grade > 2) return 0;
      value = 550;
      break;
    case MAT_GYPSUM_BOARD:
      if (grade < 0 || grade > 2) return 0;
      value = grade == 0 ? 680 : 800;
      break;
    case MAT_PLYWOOD:
      if (grade < 0 || grade > 5) return 0;
      value = grade <= 1 ? 350 : grade == 2 ? 400 : 600;
      break;
    case MAT_GYPSUM_FIBREBOARD:
      if (grade < 0 || grade > 4) return 0;
      value = 1150;
      break;
    case MAT_BAUBUCHE_PANEL:
      if (grade < 0 || grade > 2) return 0;
      value = 730;
      break;
    case MAT_KERTO_S:
      if (grade != 0) return 0;
      value = 480;
      break;
    case MAT_KERTO_Q:
      if (grade < 0 || grade > 1) return 0;
      value = 480;
      break;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
    case MAT_IJOIST_WALL:
    case MAT_IJOIST_JOIST:
      value = 480;
      break;
    case MAT_STEEL_PLATE:
      value = 78500;
      break;
    case MAT_ALU_PLATE:
      value = 27000;
      break;
    case MAT_PARTICLE_BOARD:
      // EN 312 bands; a thickness outside every band gives 0 (defined).
      if (grade < 0 || grade > 3) return 0;
      value = t > 6 && t <= 13 ? 650 : t > 13 && t <= 20 ? 600 : t > 20 && t <= 32 ? 550 : t > 32 && t <= 50 ? 500 : 0;
      break;
    case MAT_FIBREBOARD:
      if (grade == 0)
        value = t > 3.5 && t <= 5.5 ? 850 : 800;
      else if (grade == 1)
        value = t <= 10 ? 650 : 600;
      else
        return 0;
      break;
    default:
      return 0;
  }
  *rho_k = value;
  return 1;
}

int Material_rho_mean(int code, int grade, double* rho_mean) {
  if (!rho_mean || is_user(code, grade)) return 0;
  if (code == MAT_SOFTWOOD || code == MAT_HARDWOOD || code == MAT_GLULAM_EN || code == MAT_GLULAM_DIN ||
      code == MAT_BAUBUCHE_GL75) {
    const TIMBER_GRADE* row = Timber_Grade_Row(code, grade);
    if (!row || !(row->rho_mean > 0.0)) return 0;
    *rho_mean = row->rho_mean;
    return 1;
  }
  double value = 0.0;
  switch (code) {
    case MAT_BAUBUCHE_PANEL:
      // Laminated beech S and Q, ETA-14/0354: rho_k 730, rho_mean 800.
      if (grade < 0 || grade > 2) return 0;
      value = 800;
      break;
    case MAT_KERTO_S:
      // Kerto-S and Kerto-Q (LVL to EN 14374), declared values of the maker:
      // rho_k 480, rho_mean 510.
      if (grade != 0) return 0;
      value = 510;
      break;
    case MAT_KERTO_Q:
      if (grade < 0 || grade > 1) return 0;
      value = 510;
      break;
    default:
      return 0;
  }
  *rho_mean = value;
  return 1;
}

double Material_k_cr(int code, int grade, double h, double b) {
  const int variant = Annex_k_cr_Variant();
  if (variant != 2) {
    switch (code) {
      case MAT_SOLID_UNNAMED:
      case MAT_SOFTWOOD:
      case MAT_SOFTWOOD_UNNAMED:
      case MAT_HARDWOOD:
      case MAT_GLULAM_EN:
      case MAT_GLULAM_DIN:
      case MAT_BAUBUCHE_GL75:
        return Annex_k_cr_Solid();
      default:
        return Annex_k_cr_Other();
    }
  }
  // National values: 2.0/f_v,k for solid softwood, 2.5/f_v,k for glued
  // laminated timber (f_v,k = 3.5), the EC value for hardwood.
  switch (code) {
    case MAT_SOFTWOOD:
    case MAT_SOFTWOOD_UNNAMED:
    case MAT_SOLID_UNNAMED: {
      // Without a strength class, the largest f_v,k of the softwood table.
      const TIMBER_GRADE* row = code == MAT_SOLID_UNNAMED ? nullptr : Timber_Grade_Row(code, grade);
      return 2.0 / (row ? row->f_v_k : 4.0);
    }
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
      return 2.5 / 3.5;
    case MAT_BAUBUCHE_GL75:
      if (!(b > 0)) return 0.0;
      return 2.5 / (4.5 * std::pow(600.0 / b, 0.13));
    case MAT_HARDWOOD:
      return Annex_k_cr_Solid();
    default:
      return Annex_k_cr_Other();
  }
}

double Material_Weight_Density(int code, int grade) {
  static const double glulam_en[GLULAM_EN_GRADE_COUNT] = {3.7, 4.1, 4.2, 4.45, 4.6, 4.8, 4.9,
                                                          3.9, 3.9, 4.0, 4.2,  4.2, 4.3, 4.4};
  static const double glulam_din[GLULAM_DIN_GRADE_COUNT] = {3.7, 3.5, 4.0, 3.7, 4.2, 4.0, 4.4, 4.2};
  auto in = [grade](int n) { return grade >= 0 && grade < n; };
  switch (code) {
    case MAT_SOFTWOOD:
      if (!in(12)) return 0;
      return grade <= 5 ? 4.2 : grade <= 7 ? 4.6 : grade == 8 ? 4.8 : 5.5;
    case MAT_HARDWOOD:
      if (!in(8)) return 0;
      return grade <= 2 ? 6.4 : grade <= 4 ? 6.7 : grade == 5 ? 7.0 : 8.4;
    case MAT_GLULAM_EN:
      return in(GLULAM_EN_GRADE_COUNT) ? glulam_en[grade] : 0;
    case MAT_GLULAM_DIN:
      return in(GLULAM_DIN_GRADE_COUNT) ? glulam_din[grade] : 0;
    case MAT_OSB:
    case MAT_BAUBUCHE_PANEL:
      return in(3) ? 8.0 : 0;
    case MAT_SOFTWOOD_UNNAMED:
      return 8.0;
    case MAT_BAUBUCHE_GL75:
      return in(2) ? 8.0 : 0;
    case MAT_PARTICLE_BOARD:
      return in(4) ? 8.0 : 0;
    case MAT_GYPSUM_FIBREBOARD:
      return in(5) ? 8.0 : 0;
    case MAT_GYPSUM_BOARD:
      return in(3) ? 7.0 : 0;
    case MAT_PLYWOOD:
      return in(6) ? 7.0 : 0;
    case MAT_FIBREBOARD:
      return in(2) ? 10.0 : 0;
    case MAT_KERTO_S:
      return grade == 0 ? 5.1 : 0;
    case MAT_KERTO_Q:
      return in(2) ? 5.1 : 0;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      return in(3) ? 5.3 : 0;
    case MAT_IJOIST_WALL:
    case MAT_IJOIST_JOIST: {
      // Weight per length: two LVL flanges at 5 kN/m^3, the web at 9 kN/m^3.
      IJOIST_FAMILY* family = code == MAT_IJOIST_WALL ? IJoist_Ensure_Walls(1000) : IJoist_Ensure_Joists(1000);
      if (!in(family->count)) return 0;
      const IJOIST_PRODUCT& p = family->rows[grade];
      return (p.h_f * p.b * 10.0 + family->web_thickness * 9.0 * p.h_w) * 1e-6;
    }
    default:
      return 0;
  }
}

double Material_Charring_Rate(int code, int grade) {
  if (code == MAT_HARDWOOD || code == MAT_GLULAM_EN || code == MAT_GLULAM_DIN) {
    const TIMBER_GRADE* row = Timber_Grade_Row(code, grade);
    if (row) {
      if (code == MAT_HARDWOOD) return row->rho_k >= 450 ? 0.55 : row->rho_k >= 290 ? 0.7 : 0.8;
      return row->rho_k >= 290 ? 0.7 : 0.8;
    }
  }
  return 0.8;
}

double Panel_Thickness_Min(int code) {
  switch (code) {
    case MAT_OSB:
      return 6;
    case MAT_GYPSUM_BOARD:
      return 12;
    case MAT_PLYWOOD:
      return 3;
    case MAT_PARTICLE_BOARD:
      return 6;
    case MAT_FIBREBOARD:
      return 3.5;
    default:
      return 3;
  }
}

double Panel_Thickness_Max(int code) {
  switch (code) {
    case MAT_OSB:
      return 25;
    case MAT_GYPSUM_BOARD:
      return 18.5;
    case MAT_PARTICLE_BOARD:
      return 50;
    default:
      return 999;
  }
}

double LVL_Length_Factor(double length) {
  // Without a length there is no bonus.
  if (!(length > 0)) return 1.0;
  return std::min(std::pow(3000.0 / length, 0.06), 1.1);
}

double Baubuche_Compression_Factor(int service_class, double size) {
  const double c = size <= 120 ? 0.892 + 0.0009 * size : 1.0;
  return service_class == 1 ? 1.2 * c : c;
}

}  // extern "C"
