// k_mod, k_def, densities and the single values of the member materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "annex_block.h"
#include "holzgueten.h"
#include "ijoist.h"

namespace {

constexpr double kUntouched = -77.0;

// EN 1995-1-1, table 3.1 for solid timber, glulam and LVL; the
// short/very-short class takes the short value while the annex's mean switch
// is off (its standard value); accidental and earthquake the very short one.
TEST(MaterialKmod, SolidTimberEveryServiceAndLoadDurationClass) {
  const AnnexBlock ec_values(0, 1);
  const double sc12[8] = {0.6, 0.7, 0.8, 0.9, 1.1, 0.9, 1.1, 1.1};
  const double sc3[8] = {0.5, 0.55, 0.65, 0.7, 0.9, 0.7, 0.9, 0.9};
  for (int code : {MAT_SOFTWOOD, MAT_HARDWOOD, MAT_GLULAM_EN, MAT_GLULAM_DIN, MAT_PLYWOOD, MAT_KERTO_S}) {
    for (int sc = 1; sc <= 3; ++sc) {
      for (int ldc = 0; ldc < 8; ++ldc) {
        double k = kUntouched;
        EXPECT_EQ(Material_k_mod(code, 0, sc, ldc, &k, nullptr), 1) << code << " " << sc << " " << ldc;
        EXPECT_DOUBLE_EQ(k, sc == 3 ? sc3[ldc] : sc12[ldc]) << code << " " << sc << " " << ldc;
      }
      double k = kUntouched;
      EXPECT_EQ(Material_k_mod(code, 0, sc, LDC_FREE, &k, nullptr), 0);
      EXPECT_EQ(k, kUntouched);
    }
  }
}

// OSB/3 (grade 1): table 3.1 rows for OSB/3 in service classes 1 and 2; no
// value in service class 3. OSB/2 only in service class 1.
TEST(MaterialKmod, PanelEveryServiceAndLoadDurationClass) {
  const AnnexBlock ec_values(0, 1);
  const double sc1[8] = {0.4, 0.5, 0.7, 0.9, 1.1, 0.9, 1.1, 1.1};
  const double sc2[8] = {0.3, 0.4, 0.55, 0.7, 0.9, 0.7, 0.9, 0.9};
  for (int ldc = 0; ldc < 8; ++ldc) {
    double k = kUntouched;
    EXPECT_EQ(Material_k_mod(MAT_OSB, 1, 1, ldc, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, sc1[ldc]);
    EXPECT_EQ(Material_k_mod(MAT_OSB, 1, 2, ldc, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, sc2[ldc]);
    k = kUntouched;
    EXPECT_EQ(Material_k_mod(MAT_OSB, 1, 3, ldc, &k, nullptr), 0);
    EXPECT_EQ(k, kUntouched);
    EXPECT_EQ(Material_k_mod(MAT_OSB, 0, 2, ldc, &k, nullptr), 0);  // OSB/2 in service class 2
    EXPECT_EQ(k, kUntouched);
  }
}

// The boards, by the rows of EN 1995-1-1, Table 3.1 (k_mod for permanent,
// long, medium, short and instantaneous actions; "-" none): every grade in
// service classes 1 to 3. Gypsum plasterboard and gypsum fibreboard by the
// German annex (NCI to 3.1.3, Table NA.4), which EN does not cover.
// Accidental and earthquake take the instantaneous value; short/very short
// the short one (the annex's mean switch off).
TEST(MaterialKmod, BoardsByTheRowsOfTable31) {
  const AnnexBlock ec_values(0, 1);
  constexpr double n = kUntouched;  // the table gives none
  struct Row {
    const char* board;
    int code, grade;
    double sc[3][5];
  };
  // clang-format off
  const Row rows[] = {
      // EN 636-1 to -3 (the plywood grades do not tell them apart: EN 636-3)
      {"plywood F20/10", MAT_PLYWOOD, 0, {{0.60, 0.70, 0.80, 0.90, 1.10}, {0.60, 0.70, 0.80, 0.90, 1.10}, {0.50, 0.55, 0.65, 0.70, 0.90}}},
      {"plywood F60/10", MAT_PLYWOOD, 5, {{0.60, 0.70, 0.80, 0.90, 1.10}, {0.60, 0.70, 0.80, 0.90, 1.10}, {0.50, 0.55, 0.65, 0.70, 0.90}}},
      // EN 300
      {"OSB/2", MAT_OSB, 0, {{0.30, 0.45, 0.65, 0.85, 1.10}, {n, n, n, n, n}, {n, n, n, n, n}}},
      {"OSB/3", MAT_OSB, 1, {{0.40, 0.50, 0.70, 0.90, 1.10}, {0.30, 0.40, 0.55, 0.70, 0.90}, {n, n, n, n, n}}},
      {"OSB/4", MAT_OSB, 2, {{0.40, 0.50, 0.70, 0.90, 1.10}, {0.30, 0.40, 0.55, 0.70, 0.90}, {n, n, n, n, n}}},
      // EN 312
      {"P4", MAT_PARTICLE_BOARD, 0, {{0.30, 0.45, 0.65, 0.85, 1.10}, {n, n, n, n, n}, {n, n, n, n, n}}},
      {"P5", MAT_PARTICLE_BOARD, 1, {{0.30, 0.45, 0.65, 0.85, 1.10}, {0.20, 0.30, 0.45, 0.60, 0.80}, {n, n, n, n, n}}},
      {"P6", MAT_PARTICLE_BOARD, 2, {{0.40, 0.50, 0.70, 0.90, 1.10}, {n, n, n, n, n}, {n, n, n, n, n}}},
      {"P7", MAT_PARTICLE_BOARD, 3, {{0.40, 0.50, 0.70, 0.90, 1.10}, {0.30, 0.40, 0.55, 0.70, 0.90}, {n, n, n, n, n}}},
      // EN 622-2 HB.LA, HB.HLA1/2 (class 2: HB.HLA); EN 622-3 MBH.LA1/2,
      // MBH.HLS1/2 (class 2: MBH.HLS)
      {"hard fibreboard", MAT_FIBREBOARD, 0, {{0.30, 0.45, 0.65, 0.85, 1.10}, {0.20, 0.30, 0.45, 0.60, 0.80}, {n, n, n, n, n}}},
      {"medium fibreboard", MAT_FIBREBOARD, 1, {{0.20, 0.40, 0.60, 0.80, 1.10}, {n, n, n, 0.45, 0.80}, {n, n, n, n, n}}},
      // German annex, Table NA.4
      {"GKB", MAT_GYPSUM_BOARD, 0, {{0.20, 0.40, 0.60, 0.80, 1.10}, {0.15, 0.30, 0.45, 0.60, 0.80}, {n, n, n, n, n}}},
      {"GKF", MAT_GYPSUM_BOARD, 1, {{0.20, 0.40, 0.60, 0.80, 1.10}, {0.15, 0.30, 0.45, 0.60, 0.80}, {n, n, n, n, n}}},
      {"Fermacell 12.5", MAT_GYPSUM_FIBREBOARD, 1, {{0.20, 0.40, 0.60, 0.80, 1.10}, {0.15, 0.30, 0.45, 0.60, 0.80}, {n, n, n, n, n}}},
  };
  // clang-format on
  for (const Row& r : rows)
    for (int sc = 1; sc <= 3; ++sc)
      for (int ldc = LDC_PERMANENT; ldc <= LDC_EARTHQUAKE; ++ldc) {
        const int column = ldc == LDC_SHORT_VERY_SHORT ? LDC_SHORT : std::min(ldc, int{LDC_VERY_SHORT});
        const double expected = r.sc[sc - 1][column];
        double k = kUntouched;
        EXPECT_EQ(Material_k_mod(r.code, r.grade, sc, ldc, &k, nullptr), expected == n ? 0 : 1)
            << r.board << ", service class " << sc << ", class " << ldc;
        EXPECT_DOUBLE_EQ(k, expected) << r.board << ", service class " << sc << ", class " << ldc;
      }
}

TEST(MaterialKmod, FamiliesAndUndefinedCases) {
  const AnnexBlock ec_values(0, 1);
  struct Case {
    int code, grade, sc, ldc, result;
    double k;
  };
  // clang-format off
  const Case cases[] = {
      {MAT_PARTICLE_BOARD, 1, 2, LDC_MEDIUM, 1, 0.45},   // P5, service class 2
      {MAT_PARTICLE_BOARD, 3, 1, LDC_PERMANENT, 1, 0.4}, // P7
      {MAT_PARTICLE_BOARD, 4, 1, LDC_PERMANENT, 0, kUntouched},
      {MAT_FIBREBOARD, 0, 1, LDC_SHORT, 1, 0.85},        // hard board
      {MAT_FIBREBOARD, 1, 2, LDC_LONG, 0, kUntouched},   // medium board: short and instantaneous only
      {MAT_FIBREBOARD, 2, 1, LDC_LONG, 0, kUntouched},
      {MAT_GYPSUM_BOARD, 2, 1, LDC_VERY_SHORT, 1, 1.1},
      {MAT_GYPSUM_FIBREBOARD, 0, 2, LDC_PERMANENT, 1, 0.15},
      {MAT_OSB, 3, 1, LDC_PERMANENT, 0, kUntouched},
      {MAT_STEEL_PLATE, 0, 1, LDC_SHORT, 0, kUntouched},
      {MAT_STEEL_PLATE, 0, 0, LDC_SHORT, 1, 1.0},        // service class 0: 1.0
      {MAT_NONE, 0, 0, LDC_SHORT, 1, 1.0},
      {MAT_SOFTWOOD_UNNAMED, 0, 1, LDC_SHORT, 0, kUntouched},
      {MAT_SOLID_UNNAMED, 0, 3, LDC_PERMANENT, 1, 0.5},
      {MAT_BAUBUCHE_PANEL, 0, 3, LDC_SHORT, 0, 0.0},     // written 0 in service class 3
      {MAT_STEICO_LVL, 2, 3, LDC_SHORT, 0, 0.0},
      {MAT_STEICO_GLVL, 1, 2, LDC_SHORT, 1, 0.9},
      // I-joists: own table in service classes 1 and 2; 0 elsewhere, also in
      // service class 0.
      {MAT_IJOIST_JOIST, 3, 1, LDC_MEDIUM, 1, 0.65},
      {MAT_IJOIST_WALL, 0, 2, LDC_VERY_SHORT, 1, 0.9},
      {MAT_IJOIST_WALL, 0, 2, LDC_ACCIDENTAL, 1, 1.1},
      {MAT_IJOIST_JOIST, 0, 3, LDC_SHORT, 1, 0.0},
      {MAT_IJOIST_JOIST, 0, 0, LDC_SHORT, 1, 0.0},
      // User values without a record: 0.2; grade 14 counts as user values.
      {MAT_FREE, 0, 1, LDC_SHORT, 1, 0.2},
      {MAT_USER, 0, 2, LDC_PERMANENT, 1, 0.2},
      {MAT_SOFTWOOD, MAT_USER, 1, LDC_SHORT, 1, 0.2},
      {MAT_SOFTWOOD, 14, 1, LDC_SHORT, 1, 0.2},
      {MAT_SOFTWOOD, 0, 4, LDC_SHORT, 0, kUntouched},
      {MAT_SOFTWOOD, 0, 1, -1, 0, kUntouched},
  };
  // clang-format on
  for (const Case& c : cases) {
    double k = kUntouched;
    EXPECT_EQ(Material_k_mod(c.code, c.grade, c.sc, c.ldc, &k, nullptr), c.result)
        << c.code << " " << c.grade << " " << c.sc << " " << c.ldc;
    EXPECT_DOUBLE_EQ(k, c.k) << c.code << " " << c.grade << " " << c.sc << " " << c.ldc;
  }
  EXPECT_EQ(Material_k_mod(MAT_SOFTWOOD, 0, 1, 0, nullptr, nullptr), 0);
}

TEST(MaterialKmod, UserRecordValues) {
  const AnnexBlock ec_values(0, 1);
  double user[USER_MATERIAL_DOUBLES] = {};
  for (int sc = 1; sc <= 3; ++sc)
    for (int ldc = 0; ldc < 5; ++ldc) user[USER_K_MOD + 5 * (sc - 1) + ldc] = sc + 0.1 * ldc;
  user[USER_K_MOD - 5] = 9.9;  // what a service class 0 would wrongly read
  double k = kUntouched;
  EXPECT_EQ(Material_k_mod(MAT_FREE, 0, 2, LDC_MEDIUM, &k, user), 1);
  EXPECT_DOUBLE_EQ(k, 2.2);
  EXPECT_EQ(Material_k_mod(MAT_GLULAM_EN, MAT_USER, 3, LDC_VERY_SHORT, &k, user), 1);
  EXPECT_DOUBLE_EQ(k, 3.4);
  // Accidental takes the very short value of the same service class.
  EXPECT_EQ(Material_k_mod(MAT_USER, 0, 1, LDC_ACCIDENTAL, &k, user), 1);
  EXPECT_DOUBLE_EQ(k, 1.4);
  // Short/very short with the mean switch off: the short value.
  EXPECT_EQ(Material_k_mod(MAT_USER, 0, 1, LDC_SHORT_VERY_SHORT, &k, user), 1);
  EXPECT_DOUBLE_EQ(k, 1.3);
  // Classes the record does not hold give no value and read nothing else.
  k = kUntouched;
  EXPECT_EQ(Material_k_mod(MAT_USER, 0, 0, LDC_SHORT, &k, user), 0);
  EXPECT_EQ(Material_k_mod(MAT_USER, 0, 4, LDC_SHORT, &k, user), 0);
  EXPECT_EQ(Material_k_mod(MAT_USER, 0, 3, LDC_FREE, &k, user), 0);
  EXPECT_EQ(k, kUntouched);
}

// With the annex's mean switch set, short/very short is the mean of the
// short and very short values: (0.9 + 1.1)/2 = 1.0 for solid timber in
// service class 1, (0.7 + 0.9)/2 = 0.8 in service class 3.
TEST(MaterialKmod, MeanOfShortAndVeryShortByAnnexSwitch) {
  const AnnexBlock national(1, 1);
  struct Case {
    int code, grade, sc;
    double k;
  };
  // clang-format off
  const Case cases[] = {
      {MAT_SOFTWOOD, 5, 1, 1.0},      {MAT_SOFTWOOD, 5, 3, 0.8},   {MAT_OSB, 0, 1, 0.975},
      {MAT_GYPSUM_BOARD, 0, 2, 0.7},  {MAT_IJOIST_JOIST, 0, 1, 0.975}, {MAT_IJOIST_WALL, 0, 2, 0.75},
      {MAT_FIBREBOARD, 1, 2, 0.625},  // medium fibreboard: (0.45 + 0.80)/2
  };
  // clang-format on
  for (const Case& c : cases) {
    double k = kUntouched;
    EXPECT_EQ(Material_k_mod(c.code, c.grade, c.sc, LDC_SHORT_VERY_SHORT, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, c.k) << c.code << " " << c.sc;
  }
  double user[USER_MATERIAL_DOUBLES] = {};
  user[USER_K_MOD + 5 + LDC_SHORT] = 0.7;
  user[USER_K_MOD + 5 + LDC_VERY_SHORT] = 1.0;
  double k = kUntouched;
  EXPECT_EQ(Material_k_mod(MAT_FREE, 0, 2, LDC_SHORT_VERY_SHORT, &k, user), 1);
  EXPECT_DOUBLE_EQ(k, 0.85);
}

// EN 1995-1-1, Table 3.2; gypsum plasterboard by the German annex.
TEST(MaterialKdef, ByFamilyAndServiceClass) {
  struct Case {
    int code, grade;
    double k[4];  // service classes 1, 2, 3, 4
  };
  const Case cases[] = {
      {MAT_SOFTWOOD, 5, {0.6, 0.8, 2.0, 0}},
      {MAT_GLULAM_EN, 2, {0.6, 0.8, 2.0, 0}},
      {MAT_STEICO_LVL, 0, {0.6, 0.8, 2.0, 0}},
      {MAT_IJOIST_JOIST, 0, {0.6, 0.8, 2.0, 0}},
      {MAT_PLYWOOD, 3, {0.8, 1.0, 2.5, 0}},
      {MAT_GYPSUM_BOARD, 0, {3.0, 4.0, 0, 0}},
      {MAT_OSB, 0, {2.25, 0, 0, 0}},               // OSB/2
      {MAT_OSB, 1, {1.5, 2.25, 0, 0}},             // OSB/3
      {MAT_OSB, 2, {1.5, 2.25, 0, 0}},             // OSB/4
      {MAT_PARTICLE_BOARD, 0, {2.25, 0, 0, 0}},    // P4
      {MAT_PARTICLE_BOARD, 1, {2.25, 3.0, 0, 0}},  // P5
      {MAT_PARTICLE_BOARD, 2, {1.5, 0, 0, 0}},     // P6
      {MAT_PARTICLE_BOARD, 3, {1.5, 2.25, 0, 0}},  // P7
      {MAT_FIBREBOARD, 0, {2.25, 3.0, 0, 0}},      // HB.HLA1/2
      {MAT_FIBREBOARD, 1, {3.0, 4.0, 0, 0}},       // MBH.HLS1/2
      {MAT_STEEL_PLATE, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    for (int sc = 1; sc <= 4; ++sc) {
      double k = kUntouched;
      EXPECT_EQ(Material_k_def(c.code, c.grade, sc, &k), 1);
      EXPECT_DOUBLE_EQ(k, c.k[sc - 1]) << c.code << " " << c.grade << " " << sc;
    }
  EXPECT_EQ(Material_k_def(MAT_SOFTWOOD, 0, 1, nullptr), 1);
}

TEST(MaterialRhoK, TablesAndThicknessBands) {
  struct Case {
    int code, grade;
    double t;
    int result;
    double rho;
  };
  // clang-format off
  const Case cases[] = {
      {MAT_SOFTWOOD, 5, 0, 1, 350},        // C24, EN 338
      {MAT_HARDWOOD, 2, 0, 1, 530},        // D30
      {MAT_GLULAM_EN, 2, 0, 1, 385},       // GL24h, EN 14080
      {MAT_GLULAM_DIN, 3, 0, 1, 380},      // GL28c (BS14)
      {MAT_BAUBUCHE_GL75, 1, 0, 1, 730},
      {MAT_SOFTWOOD, 12, 0, 0, kUntouched},
      {MAT_SOFTWOOD_UNNAMED, 0, 0, 0, kUntouched},
      {MAT_OSB, 2, 0, 1, 550},
      {MAT_GYPSUM_BOARD, 0, 0, 1, 680},
      {MAT_GYPSUM_BOARD, 1, 0, 1, 800},
      {MAT_PLYWOOD, 2, 0, 1, 400},
      {MAT_PLYWOOD, 5, 0, 1, 600},
      {MAT_PLYWOOD, 6, 0, 0, kUntouched},
      {MAT_GYPSUM_FIBREBOARD, 4, 0, 1, 1150},
      {MAT_KERTO_Q, 1, 0, 1, 480},
      {MAT_IJOIST_WALL, 7, 0, 1, 480},
      {MAT_STEEL_PLATE, 0, 0, 1, 78500},
      {MAT_ALU_PLATE, 0, 0, 1, 27000},
      // Particle board P5 by thickness band; outside every band 0, defined.
      {MAT_PARTICLE_BOARD, 1, 6, 1, 0},
      {MAT_PARTICLE_BOARD, 1, 13, 1, 650},
      {MAT_PARTICLE_BOARD, 1, 13.5, 1, 600},
      {MAT_PARTICLE_BOARD, 1, 25, 1, 550},
      {MAT_PARTICLE_BOARD, 1, 40, 1, 500},
      {MAT_PARTICLE_BOARD, 1, 60, 1, 0},
      // Fibreboard: hard 850 for 3.5 < t <= 5.5, medium-hard 650 up to 10 mm.
      {MAT_FIBREBOARD, 0, 5.5, 1, 850},
      {MAT_FIBREBOARD, 0, 6, 1, 800},
      {MAT_FIBREBOARD, 1, 10, 1, 650},
      {MAT_FIBREBOARD, 1, 12, 1, 600},
      {MAT_FIBREBOARD, 2, 12, 0, kUntouched},
      {MAT_USER, 0, 0, 0, kUntouched},  // no record
      {99, 0, 0, 0, kUntouched},
  };
  // clang-format on
  for (const Case& c : cases) {
    double rho = kUntouched;
    EXPECT_EQ(Material_rho_k(c.code, c.grade, c.t, &rho, nullptr), c.result) << c.code << " " << c.grade;
    EXPECT_DOUBLE_EQ(rho, c.rho) << c.code << " " << c.grade << " " << c.t;
  }
  double user[USER_MATERIAL_DOUBLES] = {};
  user[USER_RHO_K] = 420;
  double rho = kUntouched;
  EXPECT_EQ(Material_rho_k(MAT_SOFTWOOD, MAT_USER, 0, &rho, user), 1);
  EXPECT_DOUBLE_EQ(rho, 420);
}

// Mean densities of the standards' tables: EN 338:2016 Table 1 (C classes)
// and Table 3 (D classes), EN 14080:2013 Table 4 (h) and Table 5 (c),
// ETA-14/0354 (laminated beech), the Kerto declaration (510). Materials whose
// table gives none leave the output and return 0.
TEST(MaterialRhoMean, StandardTablesAndMaterialsWithoutOne) {
  struct Case {
    int code, grade, result;
    double rho;
  };
  // clang-format off
  const Case cases[] = {
      {MAT_SOFTWOOD, 0, 1, 350},          // C14, rho_k 290
      {MAT_SOFTWOOD, 5, 1, 420},          // C24, rho_k 350
      {MAT_SOFTWOOD, 7, 1, 460},          // C30, rho_k 380
      {MAT_SOFTWOOD, 11, 1, 520},         // C50, rho_k 430
      {MAT_HARDWOOD, 0, 1, 570},          // D18, rho_k 475
      {MAT_HARDWOOD, 7, 1, 960},          // D70, rho_k 800
      {MAT_GLULAM_EN, 2, 1, 420},         // GL24h, rho_k 385
      {MAT_GLULAM_EN, 3, 1, 445},         // GL26h, rho_k 405
      {MAT_GLULAM_EN, 13, 1, 440},        // GL32c, rho_k 400
      {MAT_BAUBUCHE_GL75, 0, 1, 800},     // rho_k 730
      {MAT_BAUBUCHE_PANEL, 2, 1, 800},
      {MAT_KERTO_S, 0, 1, 510},
      {MAT_KERTO_Q, 1, 1, 510},
      {MAT_GLULAM_DIN, 5, 0, kUntouched},  // GL32c (BS16): rho_k only
      {MAT_OSB, 1, 0, kUntouched},
      {MAT_STEICO_LVL, 0, 0, kUntouched},
      {MAT_STEEL_PLATE, 0, 0, kUntouched},
      {MAT_SOFTWOOD, 12, 0, kUntouched},
      {MAT_USER, 0, 0, kUntouched},
  };
  // clang-format on
  for (const Case& c : cases) {
    double rho = kUntouched;
    EXPECT_EQ(Material_rho_mean(c.code, c.grade, &rho), c.result) << c.code << " " << c.grade;
    EXPECT_DOUBLE_EQ(rho, c.rho) << c.code << " " << c.grade;
  }
}

TEST(MaterialSingleValues, KcrWeightCharringAndLimits) {
  const AnnexBlock ec_values(0, 1);
  // Standard annex: EC variant, 0.67 for solid timber and glulam, 1.0 else.
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_SOFTWOOD, 5, 200, 100), 0.67);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_SOFTWOOD_UNNAMED, 5, 200, 100), 0.67);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_GLULAM_EN, 2, 200, 100), 0.67);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_OSB, 1, 200, 100), 1.0);

  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_SOFTWOOD, 5), 4.2);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_SOFTWOOD, 11), 5.5);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_GLULAM_EN, 2), 4.2);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_GLULAM_DIN, 1), 3.5);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_HARDWOOD, 6), 8.4);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_FIBREBOARD, 1), 10.0);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_STEICO_GLVL, 2), 5.3);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_STEEL_PLATE, 0), 0.0);
  // I-joists per length: (h_f b 10 + t_w 9 h_w) 1e-6 kN/m.
  // Wall 45/160: (39*45*10 + 6*9*82) 1e-6 = 0.021978.
  EXPECT_NEAR(Material_Weight_Density(MAT_IJOIST_WALL, 0), 0.021978, 1e-12);
  // Joist 60/300 (row 10): (39*60*10 + 6*9*222) 1e-6 = 0.035388.
  EXPECT_NEAR(Material_Weight_Density(MAT_IJOIST_JOIST, 10), 0.035388, 1e-12);
  EXPECT_DOUBLE_EQ(Material_Weight_Density(MAT_IJOIST_JOIST, 18), 0.0);

  // EN 1995-1-2, table 3.1: beta_n.
  EXPECT_DOUBLE_EQ(Material_Charring_Rate(MAT_HARDWOOD, 2), 0.55);
  EXPECT_DOUBLE_EQ(Material_Charring_Rate(MAT_GLULAM_EN, 2), 0.7);
  EXPECT_DOUBLE_EQ(Material_Charring_Rate(MAT_SOFTWOOD, 5), 0.8);
  EXPECT_DOUBLE_EQ(Material_Charring_Rate(MAT_USER, 0), 0.8);

  EXPECT_DOUBLE_EQ(Panel_Thickness_Min(MAT_OSB), 6);
  EXPECT_DOUBLE_EQ(Panel_Thickness_Max(MAT_OSB), 25);
  EXPECT_DOUBLE_EQ(Panel_Thickness_Min(MAT_GYPSUM_BOARD), 12);
  EXPECT_DOUBLE_EQ(Panel_Thickness_Max(MAT_GYPSUM_BOARD), 18.5);
  EXPECT_DOUBLE_EQ(Panel_Thickness_Min(MAT_FIBREBOARD), 3.5);
  EXPECT_DOUBLE_EQ(Panel_Thickness_Max(MAT_PARTICLE_BOARD), 50);
  EXPECT_DOUBLE_EQ(Panel_Thickness_Min(MAT_SOFTWOOD), 3);
  EXPECT_DOUBLE_EQ(Panel_Thickness_Max(MAT_SOFTWOOD), 999);
}

// National k_cr (DIN EN 1995-1-1/NA, NCI to 6.1.7): 2.0/f_v,k for solid
// softwood, 2.5/f_v,k with f_v,k = 3.5 for glulam, 0.67 for hardwood.
TEST(MaterialSingleValues, NationalKcr) {
  const AnnexBlock national(0, 2);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_SOFTWOOD, 5, 200, 100), 0.5);        // C24: 2.0/4.0
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_SOFTWOOD, 0, 200, 100), 2.0 / 3.0);  // C14: 2.0/3.0
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_SOFTWOOD_UNNAMED, 0, 200, 100), 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_SOLID_UNNAMED, 0, 200, 100), 0.5);  // no class: 2.0/4.0
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_GLULAM_DIN, 2, 200, 100), 2.5 / 3.5);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_HARDWOOD, 2, 200, 100), 0.67);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_KERTO_S, 0, 200, 100), 1.0);
  // GL75: 2.5/(4.5 (600/b)^0.13); b = 600: 0.5556; b = 300: 2^0.13 = 1.094294, 0.507684.
  EXPECT_NEAR(Material_k_cr(MAT_BAUBUCHE_GL75, 0, 200, 600), 2.5 / 4.5, 1e-12);
  EXPECT_NEAR(Material_k_cr(MAT_BAUBUCHE_GL75, 0, 200, 300), 0.507684, 1e-6);
  EXPECT_DOUBLE_EQ(Material_k_cr(MAT_BAUBUCHE_GL75, 0, 200, 0), 0.0);
}

TEST(MaterialSingleValues, LvlLengthAndBeechCompressionFactors) {
  // min((3000/l)^0.06, 1.1): l = 1500: 2^0.06 = 1.042466; l = 6000:
  // 0.5^0.06 = 0.959264; l = 300: 10^0.06 = 1.148 capped to 1.1.
  EXPECT_NEAR(LVL_Length_Factor(1500), 1.042466, 1e-6);
  EXPECT_NEAR(LVL_Length_Factor(6000), 0.959264, 1e-6);
  EXPECT_DOUBLE_EQ(LVL_Length_Factor(300), 1.1);
  EXPECT_DOUBLE_EQ(LVL_Length_Factor(0), 1.0);
  EXPECT_DOUBLE_EQ(LVL_Length_Factor(-5), 1.0);
  // c = 0.892 + 0.0009 s up to s = 120; times 1.2 in service class 1.
  EXPECT_NEAR(Baubuche_Compression_Factor(1, 100), 1.2 * 0.982, 1e-12);
  EXPECT_NEAR(Baubuche_Compression_Factor(2, 100), 0.982, 1e-12);
  EXPECT_DOUBLE_EQ(Baubuche_Compression_Factor(2, 200), 1.0);
  EXPECT_DOUBLE_EQ(Baubuche_Compression_Factor(1, 200), 1.2);
}

}  // namespace
