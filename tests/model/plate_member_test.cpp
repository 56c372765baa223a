// The member check of a steel or aluminium plate: its net section against
// yielding, σ ≤ f_y / γM0 (aluminium f_o / γM1), and against its ultimate
// resistance, σ ≤ 0.9 f_u / γM2 (EN 1993-1-1, 6.2.3(2); EN 1999-1-1,
// 6.2.3(1)), with f_y and f_u at the plate's thickness (the steel table's
// ranges, EN 1993-1-1, Table 3.1; an aluminium grade within its range); the
// bearing check with the same f_u; a plate its grade gives no strengths
// for refused, at the limit designed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "alguete.h"
#include "bolted_joint.h"
#include "check_fasteners.h"
#include "check_members.h"
#include "material_names.h"
#include "nad_ec9.h"
#include "steel_table_3_1.h"
#include "stguete.h"
#include "vm_annex.h"

namespace {

// The partial factors of the span of a test: EN 1993 γM0, γM2 and the
// accidental γM2, EN 1999 γM1 (the block's cross-section factor) and γM2;
// the EN 1995 block of the annex in force.
struct PlateFactors {
  NAD_EC3_PARAM ec3{};
  NAD_EC9_PARAM ec9{};
  NAD_EC5_PARAM ec5{};
  NAD_EC3_PARAM* saved3 = Activ_NAD_EC3;
  NAD_EC9_PARAM* saved9 = Activ_NAD_EC9;
  NAD_EC5_PARAM* saved5 = Activ_NAD_EC5;
  PlateFactors(double gamma_m0, double gamma_m2, double gamma_m1_alu, double gamma_m2_alu) {
    ec5 = *Vm_Ec5();
    NAD_EC3_Defaults(&ec3);
    ec3.ec3_1.gamma_m0 = gamma_m0;
    ec3.ec3_1.gamma_m2 = gamma_m2;
    ec3.ec3_1.gamma_m2_acc = 1.15;
    NAD_EC9_Defaults(&ec9);
    ec9.gamma_m0 = gamma_m1_alu;
    ec9.gamma_m1 = 9.9;  // instability: no cross-section check takes it
    ec9.gamma_m2 = gamma_m2_alu;
    Activ_NAD_EC3 = &ec3;
    Activ_NAD_EC9 = &ec9;
    Activ_NAD_EC5 = &ec5;
  }
  ~PlateFactors() {
    Activ_NAD_EC3 = saved3;
    Activ_NAD_EC9 = saved9;
    Activ_NAD_EC5 = saved5;
  }
  PlateFactors(const PlateFactors&) = delete;
  PlateFactors& operator=(const PlateFactors&) = delete;
};

// The bolted joint's middle member made a plate of the kind, grade and
// thickness given, b wide, with n fasteners of diameter d in one line across
// it, dy apart, in holes of d + 1 mm (d0 stated); only the member checks.
void plate_in_middle(BoltedJoint* j, int kind, int grade, double t, double b, int n, double d, double dy) {
  BRAMID_2_INPUT& in = j->d.input;
  in.holzart_mh = kind;
  in.guete_mh = grade;
  in.t_mh = t;
  in.b_sh = in.b_mh = b;
  in.nw_verbindungsmittel = 0;
  in.nw_staebe = 1;
  in.zeilen = n;
  in.spalten = 1;
  in.vm_dy = dy;
  VM_DATA_MASKE& k = in.vm_raster;
  k.d = d;
  k.l = 2 * in.t_sh + t + 20;
  k.blech_loch = PLATE_HOLE_GIVEN;
  k.blech_lochspiel = 1.0;
}

// The lead's joint: C24 40 mm – aluminium 3004 H14 4 × 200 mm – C24 40 mm,
// 40 dowels of 8 mm in 5 rows 30 mm apart and 8 columns 40 mm apart (the
// plate's holes d0 = 8 + 1 = 9 mm, EN 1090-2, Table 11), N = 100 kN on the
// plate's bar, the member checks. By hand: a section through a column cuts
// five holes, A_n = 4 · (200 - 5 · 9) = 620 mm²; the first column from the
// bar's end carries the whole N: σ = 100000 / 620 = 161.290 N/mm². Yield
// (EN 1999-1-1, 6.2.3(1) a), net section as the program takes it): f_o /
// γM1 = 180 / 1.10 = 163.636, U = 0.98566; fracture (6.2.3(1) b)): 0.9 f_u
// / γM2 = 0.9 · 220 / 1.25 = 158.400, U = 1.01825, i.e. N_u,Rd = 620 ·
// 158.4 = 98.21 kN < 100 kN: the plate fails, where the check stated 0.99.
// Tolerance 1e-5 in U, 1e-6 mm² in A_n.
TEST(PlateMemberCheck, TheAluminiumNetSectionFailsByFracture) {
  const PlateFactors factors(1.0, 1.25, 1.10, 1.25);
  BoltedJoint j(100.0, 0.0);
  BRAMID_2_INPUT& in = j.d.input;
  plate_in_middle(&j, MAT_ALU_PLATE, 0, 4.0, 200.0, 5, 8.0, 30.0);
  in.spalten = 8;
  in.vm_dx = 40.0;
  in.vm_raster.vm_typ = FT_DOWEL;
  in.vm_raster.l = 84.0;
  in.vm_raster.blech_loch = PLATE_HOLE_NORMAL;
  ASSERT_EQ(j.d.check_nachweise(0), 0) << j.d.arrangement_refusal().toStdString();
  ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 40);
  ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
  const MEMBER_CASE_RESULT& cr = j.d.member_case_results[MH_RECHTS][0];
  EXPECT_NEAR(cr.schnitt_A_n, 620.0, 1e-6);
  EXPECT_EQ(cr.schnitt_loecher, 5.0);
  EXPECT_NEAR(cr.sigma, 161.290, 0.0005);
  EXPECT_NEAR(cr.f_y_d, 163.636, 0.0005);
  EXPECT_NEAR(cr.f_u_d, 158.400, 1e-9);
  EXPECT_NEAR(cr.ausnutzung_1, 0.98566, 1e-5);
  EXPECT_NEAR(cr.ausnutzung_u, 1.01825, 1e-5);
  EXPECT_NEAR(j.d.member_results[MH_RECHTS].ausnutzung, 1.01825, 1e-5);
}

// Middle plates of 50 mm in a joint of one M12 bolt (d0 13 mm) across a
// plate 200 mm wide, N = 500 kN, γM0 = 1.0, γM2 = 1.25 (EN 1993-1-1, 6.1):
// A_n = 50 · (200 - 13) = 9350 mm², σ = 500000 / 9350 = 53.476 N/mm².
// - S235 (t1 40, t2 100): f_y = 215 for 40 < t (EN 1993-1-1, Table 3.1; was
//   235, +9.3 %), f_u 360: yield 215 < 0.9 · 360 / 1.25 = 259.2 governs, U =
//   53.476 / 215 = 0.24873; the bearing's f_u 360.
// - S355 (t1 40, t2 80, the table's f_u 490): f_y = 335 (was 355, +6.0 %),
//   f_u = min(490; 470) = 470 (was 490, +4.3 %); 0.9 · 470 / 1.25 = 338.4 >
//   335: yield governs, U = 53.476 / 335 = 0.15963.
// - S460 N/NL at 10 mm (A_n = 10 · 187 = 1870, σ = 267.380): f_y 460, f_u
//   540: fracture 0.9 · 540 / 1.25 = 388.8 < 460 governs, U = 0.68771 (yield
//   alone 0.58126, 18.3 % less).
// - S355 M/ML at 10 mm: f_u = 450, 0.9 · 450 / 1.25 = 324 < 355, U =
//   267.380 / 324 = 0.82525 (yield 0.75318, 9.6 % less).
// Tolerance 1e-5 in U.
TEST(PlateMemberCheck, ThickSteelPlatesTakeTheStrengthsOfTheirThickness) {
  const PlateFactors factors(1.0, 1.25, 1.10, 1.25);
  const struct {
    int grade;
    double t, f_y_d, f_u_d, U, f_u_bearing;
  } cases[] = {
      {0, 50.0, 215.0, 259.2, 53.476 / 215.0, 360.0},
      {1, 50.0, 335.0, 338.4, 53.476 / 335.0, 470.0},
      {12, 10.0, 460.0, 388.8, 267.380 / 388.8, 540.0},
      {11, 10.0, 355.0, 324.0, 267.380 / 324.0, 450.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    BoltedJoint j(500.0, 0.0);
    plate_in_middle(&j, MAT_STEEL_PLATE, c.grade, c.t, 200.0, 1, 12.0, 48.0);
    ASSERT_EQ(j.d.check_nachweise(0), 0);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    const MEMBER_CASE_RESULT& cr = j.d.member_case_results[MH_RECHTS][0];
    EXPECT_EQ(cr.f_y_d, c.f_y_d);
    EXPECT_NEAR(cr.f_u_d, c.f_u_d, 1e-9);
    EXPECT_NEAR(j.d.member_results[MH_RECHTS].ausnutzung, c.U, 1e-5);
    EXPECT_EQ(j.d.lochleibung_massgebend.f_u, c.f_u_bearing);
  }
}

// The member check against min(yield; fracture) over random plates, the
// expected value written out from the clauses: every steel of the list
// (grades 0, 1 and 4 to 43 name the steels) at thicknesses on both sides of
// t1 and up to t2, every aluminium grade at its thinnest (at least 1 mm)
// and its thickest, one to seven M12 bolts in one line across the plate
// (d0 = 13 mm, 48 mm apart, the plate 400 mm wide), N with and without M.
// The line carries the bar's N and M; by hand
//   A_n = t (b - n d0), I_n = t b³/12 - Σ t d0 (d0²/12 + y_i²), W_n = 2 I_n / b
//   σ = |N| / A_n + |M| / W_n (EN 1993-1-1, 6.2.1(7); EN 1999-1-1, 6.2.1)
//   f_y: the table's for t ≤ t1, else its second value; f_y and f_u each
//   the lesser of the table's and EN 1993-1-1, Table 3.1's (up to 40 mm its
//   first column, to 80 mm its second) where it names the steel; the sheet
//   steels (S...GD) up to 15 mm (EN 1993-1-3, 3.2.4(1)); aluminium f_o and
//   f_u of the grade
//   U = max(σ / (f_y / γM0), σ / (0.9 f_u / γM2))
// with γM0 = 1.05, γM2 = 1.3 (steel), γM1 = 1.15, γM2 = 1.35 (aluminium):
// factors of no annex, so that each is taken from its place. Relative
// tolerance 1e-9.
TEST(PlateMemberCheck, RandomPlatesAgainstTheLesserOfYieldAndFracture) {
  const double gamma_m0 = 1.05, gamma_m2 = 1.3, gamma_m1_alu = 1.15, gamma_m2_alu = 1.35;
  const PlateFactors factors(gamma_m0, gamma_m2, gamma_m1_alu, gamma_m2_alu);
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> force(-400.0, 400.0), moment(-25.0, 25.0);
  std::uniform_int_distribution<int> holes(1, 7);
  struct Plate {
    int kind, grade;
    double t, f_y, f_u, gamma_y, gamma_u;
  };
  std::vector<Plate> plates;
  for (int grade = 0; grade <= 43; ++grade) {
    if (grade == 2 || grade == 3) continue;  // the list's S355 again
    const STEEL_GRADE* g = Steel_Grade_Record(STEEL_EN_TABLE | (grade == 0 ? 5 : grade == 1 ? 7 : grade));
    const zqtest::TABLE_3_1_ROW* r = zqtest::Table_3_1_Row(g->name);
    // The sheet steels of EN 10346 within EN 1993-1-3, 3.2.4(1)'s 15 mm.
    const bool sheet = std::string(g->name).ends_with("GD");
    const double t_max = sheet ? 15.0 : g->t2;
    for (const double t :
         {std::min(10.0, g->t1), g->t1 - 0.5, g->t1, g->t1 + 0.5, 0.5 * (g->t1 + g->t2), g->t2, 15.0}) {
      if (t > t_max) continue;
      double f_y = t <= g->t1 ? g->f_y_1 : g->f_y_2;
      double f_u = g->f_u;
      if (r != nullptr && t <= 80.0) {
        f_y = std::min(f_y, t <= 40.0 ? r->f_y_40 : r->f_y_80);
        f_u = std::min(f_u, t <= 40.0 ? r->f_u_40 : r->f_u_80);
      }
      plates.push_back({MAT_STEEL_PLATE, grade, t, f_y, f_u, gamma_m0, gamma_m2});
    }
  }
  for (int id = 0; id < ALU_BUILTIN_COUNT; ++id) {
    const ALU_GRADE* g = Alu_Grade_Record(id);
    for (const double t : {std::max(g->t_min, 1.0), g->t_max})
      plates.push_back({MAT_ALU_PLATE, id, t, g->f_o, g->f_u, gamma_m1_alu, gamma_m2_alu});
  }
  const double b = 400.0, d0 = 13.0, dy = 48.0;
  int fracture_governs = 0, yield_governs = 0;
  for (const Plate& p : plates) {
    for (const bool with_moment : {false, true}) {
      const int n = holes(random);
      const double N = force(random), M = with_moment ? moment(random) : 0.0;
      SCOPED_TRACE(std::string(Material_Name(p.kind, p.grade)) + ", t = " + std::to_string(p.t) +
                   ", n = " + std::to_string(n) + ", N = " + std::to_string(N) + ", M = " + std::to_string(M));
      BoltedJoint j(N, 0.0);
      plate_in_middle(&j, p.kind, p.grade, p.t, b, n, 12.0, dy);
      j.d.lasten[0].staebe[3].M = M;
      ASSERT_EQ(j.d.check_nachweise(0), 0) << j.d.arrangement_message().toStdString();
      ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
      double I_n = p.t * b * b * b / 12.0;
      for (int i = 0; i < n; ++i) {
        const double y = (i - (n - 1) / 2.0) * dy;
        I_n -= p.t * d0 * (d0 * d0 / 12.0 + y * y);
      }
      const double A_n = p.t * (b - n * d0), W_n = 2.0 * I_n / b;
      const double sigma = std::fabs(N) * 1000.0 / A_n + std::fabs(M) * 1e6 / W_n;
      const double f_yd = p.f_y / p.gamma_y, f_ud = 0.9 * p.f_u / p.gamma_u;
      const double expected = std::max(sigma / f_yd, sigma / f_ud);
      (f_ud < f_yd ? fracture_governs : yield_governs) += 1;
      const MEMBER_CASE_RESULT& cr = j.d.member_case_results[MH_RECHTS][0];
      EXPECT_NEAR(cr.schnitt_A_n, A_n, 1e-9 * A_n);
      EXPECT_NEAR(cr.ausnutzung_1, sigma / f_yd, 1e-9 * expected);
      EXPECT_NEAR(cr.ausnutzung_u, sigma / f_ud, 1e-9 * expected);
      EXPECT_NEAR(j.d.member_results[MH_RECHTS].ausnutzung, expected, 1e-9 * expected);
    }
  }
  // Both governed somewhere.
  EXPECT_GT(fracture_governs, 0);
  EXPECT_GT(yield_governs, 0);
}

// The refusal at the limit: a steel plate S355 of the list at t2 = 80 mm is
// designed, at 80.001 mm refused (the table gives no f_y, f_u above it); a
// sheet steel S550GD at 15 mm designed, at 15.001 mm refused (EN 1993-1-3,
// 3.2.4(1), where its table goes to 100 mm); an
// aluminium 3004 H14 (0 .. 6 mm) at 6 mm designed, at 6.01 refused. The
// connection is not checked (check_nachweise 1, results not current), its
// message names the plate, its thickness and the range, and neither check
// runs with a strength of 0.
TEST(PlateMemberCheck, APlateBeyondItsGradesRangeIsRefusedAtTheLimitDesigned) {
  const PlateFactors factors(1.0, 1.25, 1.10, 1.25);
  const struct {
    int kind, grade;
    double t;
    bool designed;
    const char* message;
  } cases[] = {
      {MAT_STEEL_PLATE, 1, 80.0, true, ""},
      {MAT_STEEL_PLATE, 1, 80.001, false,
       "Fehler! Keine Festigkeiten des Blechs bei seiner Dicke:\nMittenblech: Stahlblech S355 (St52): t = 80.001 mm > "
       "80 mm; die Stahltabelle und DIN EN 1993-1-1, Tab. 3.1 geben fy und fu der Güte nur bis t = 80 mm; die "
       "Verbindung kann nicht bemessen werden."},
      {MAT_STEEL_PLATE, 43, 15.0, true, ""},
      {MAT_STEEL_PLATE, 43, 15.001, false,
       "Fehler! Keine Festigkeiten des Blechs bei seiner Dicke:\nMittenblech: Stahlblech S550GD: t = 15.001 mm > 15 "
       "mm; DIN EN 1993-1-3, 3.2.4(1) bemisst Blech der Güte nur von t = 0.45 bis 15 mm; die Verbindung kann nicht "
       "bemessen werden."},
      {MAT_ALU_PLATE, 0, 6.0, true, ""},
      {MAT_ALU_PLATE, 0, 6.01, false,
       "Fehler! Keine Festigkeiten des Blechs bei seiner Dicke:\nMittenblech: Aluminiumblech 3004 H14: t = 6.01 mm "
       "liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der Legierung nach DIN EN 1999-1-1, Tab. 3.2; die "
       "Verbindung kann nicht bemessen werden."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    BoltedJoint j(10.0, 0.0);
    plate_in_middle(&j, c.kind, c.grade, c.t, 200.0, 1, 12.0, 48.0);
    j.d.input.nw_verbindungsmittel = 1;
    EXPECT_EQ(j.d.plate_refusal().toStdString(), c.message);
    EXPECT_EQ(j.d.check_nachweise(0), c.designed ? 0 : 1);
    if (!c.designed) {
      EXPECT_EQ(j.d.results_current, 0);
      EXPECT_EQ(j.d.arrangement_message().toStdString(), c.message);
      continue;
    }
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    EXPECT_GT(j.d.member_results[MH_RECHTS].ausnutzung, 0.0);
    EXPECT_GT(j.d.lochleibung_massgebend.f_u, 0.0);
  }
}

// A plate that the check meets without the refusal before it (the checks
// run on their own): no strength, not verifiable, never a utilisation of 0.
TEST(PlateMemberCheck, WithoutStrengthNotVerifiable) {
  const PlateFactors factors(1.0, 1.25, 1.10, 1.25);
  BoltedJoint j(10.0, 0.0);
  plate_in_middle(&j, MAT_STEEL_PLATE, 1, 90.0, 200.0, 1, 12.0, 48.0);
  ASSERT_EQ(j.check_as_laid_out(), 0);
  ASSERT_EQ(j.d.cal_nachweise_anschluss(1), 0);
  EXPECT_EQ(j.d.member_results[MH_RECHTS].ausnutzung, kNotVerifiable);
  EXPECT_EQ(j.d.lochleibung_massgebend.ausnutzung, kNotVerifiable);
}

// The resistance that governs a plate is named beside its utilisation in the
// result list (the window shows it by the percentage); a timber member's
// line names none. The plates of ThickSteelPlatesTakeTheStrengthsOfTheirThickness
// (one M12 bolt, d0 13 mm, across a plate 200 mm wide, γM0 = 1.0, γM2 =
// 1.25), V = 0, so that σ_sv = |σ|:
// - S235 at 50 mm, N = 500 kN: U_σ,y = 53.476 / 215 = 0.24873 > U_σ,u =
//   53.476 / 259.2 = 0.20631: the yield governs.
// - S460 N/NL at 10 mm, N = 500 kN: U_σ,u = 267.380 / 388.8 = 0.68771 >
//   U_σ,y = 267.380 / 460 = 0.58126: the net section's fracture governs.
// - the same plate pushed, N = -500 kN: the same figures; the program's
//   check of |σ| against f_u,d governs.
// Tolerance 1e-5 in U.
TEST(PlateMemberCheck, TheResultListNamesWhatGovernsAPlate) {
  const PlateFactors factors(1.0, 1.25, 1.10, 1.25);
  const struct {
    int grade;
    double t, N, U;
    const char* governs;
  } cases[] = {
      {0, 50.0, 500.0, 53.476 / 215.0, "Fließen, fy,d"},
      {12, 10.0, 500.0, 267.380 / 388.8, "Bruch im Nettoquerschnitt, fu,d"},
      {12, 10.0, -500.0, 267.380 / 388.8, "Regel des Programms bei Nd ≤ 0, fu,d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.grade) + ", N = " + std::to_string(c.N));
    BoltedJoint j(c.N, 0.0);
    plate_in_middle(&j, MAT_STEEL_PLATE, c.grade, c.t, 200.0, 1, 12.0, 48.0);
    ASSERT_EQ(j.d.check_nachweise(0), 0);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    // The loaded bar's plate; the timber side members name nothing.
    const QString loaded = QStringLiteral("Tragfähigkeit Mittenblech rechts");
    int plates = 0;
    for (const CHECK_RESULT& r : j.d.check_results) {
      SCOPED_TRACE(r.title.toStdString());
      if (r.title.contains(QStringLiteral("Seitenh"))) {
        EXPECT_TRUE(r.governs.isEmpty());
      }
      if (r.title != loaded) continue;
      ++plates;
      EXPECT_NEAR(r.utilisation, c.U, 1e-5);
      EXPECT_EQ(r.governs.toStdString(), c.governs);
    }
    EXPECT_EQ(plates, 1);
  }
}

// Which of the four utilisations is named, on records set by hand: the
// largest; σ_sv equal to |σ| (no shear) names the yield, σ_sv equal to √3
// |τ| (no normal stress, up to rounding) the shear; nothing carried, or a
// section through holes without an ultimate strength (not verifiable),
// names nothing.
TEST(PlateMemberCheck, TheLargestUtilisationNamesItsResistance) {
  const struct {
    double u_y, u_u, u_v, u_sv, holes, f_u_d, N;
    const char* governs;
  } cases[] = {
      {0.50, 0.40, 0.10, 0.52, 1, 352.8, 10.0, "Vergleichsspannung, fy,d"},
      {0.50, 0.40, 0.00, 0.50, 1, 352.8, 10.0, "Fließen, fy,d"},
      {0.50, 0.55, 0.00, 0.50, 1, 352.8, 10.0, "Bruch im Nettoquerschnitt, fu,d"},
      {0.50, 0.55, 0.00, 0.50, 1, 352.8, 0.0, "Regel des Programms bei Nd ≤ 0, fu,d"},
      {0.00, 0.00, 0.30, 0.30 * (1.0 + 1e-15), 1, 352.8, 0.0, "Schub, fv,d"},
      {0.20, 0.00, 0.10, 0.25, 0, 0.0, 10.0, "Vergleichsspannung, fy,d"},
      {0.00, 0.00, 0.00, 0.00, 1, 352.8, 0.0, ""},
      {0.50, kNotVerifiable, 0.00, 0.50, 1, 0.0, 10.0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.governs);
    MEMBER_CASE_RESULT cr;
    cr.ausnutzung_1 = c.u_y;
    cr.ausnutzung_u = c.u_u;
    cr.ausnutzung_2 = c.u_v;
    cr.ausnutzung_3 = c.u_sv;
    cr.schnitt_loecher = c.holes;
    cr.f_u_d = c.f_u_d;
    cr.schnittgroessen[0] = c.N;
    EXPECT_EQ(Plate_Governing_Text(cr).toStdString(), c.governs);
  }
}

}  // namespace
