// Concrete and reinforcing steel after DIN 1045-1: the records, the
// formulas against hand calculations from DIN 1045-1 Table 9, the cache of
// the EN 1992 block, the record file and the rebar area sheet with a scripted
// user.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "codepage.h"
#include "concrete.h"
#include "host_script.h"
#include "message_output.h"
#include "nad_record.h"
#include "platform.h"
#include "prop_sheet.h"
#include "test_support.h"

namespace {

TEST(Concrete, MeanModulusAfterDin10451Table9) {
  // E_cm(30000 kN/m²) = 9 500 000 x 38^(1/3) x (0.8 + 38/440) = 9 500 000 x
  // 3.36198 x 0.88636 = 2.83094e7 kN/m² (the table rounds to 28 300 N/mm²);
  // tolerance 1 kN/m².
  EXPECT_NEAR(Concrete_E_cm(30000.0), 2.8309361e7, 1.0);
  // C100/115: f_cm 108, 0.8 + 108/440 = 1.045 -> alpha_i 1; 9 500 000 x 108^(1/3).
  EXPECT_NEAR(Concrete_E_cm(100000.0), 9500000.0 * std::cbrt(108.0), 1.0);
  CONCRETE_GRADE c{};
  Concrete_Grade_Init(&c, 4, 0, 1000.0);
  EXPECT_STREQ(c.name, "C30/37");
  EXPECT_DOUBLE_EQ(c.f_ck, 30000.0);
  EXPECT_DOUBLE_EQ(c.E_cm, Concrete_E_cm(30000.0));
  EXPECT_DOUBLE_EQ(c.rho, 2200.0);  // normal concrete, whatever the density given
  EXPECT_DOUBLE_EQ(c.eps_c2, -0.0023);
  EXPECT_DOUBLE_EQ(c.alpha, 0.85);
  EXPECT_EQ(c.kind, 1);
}

TEST(Concrete, LightweightConcreteAndClassesOutsideTheTables) {
  CONCRETE_GRADE c{};
  Concrete_Grade_Init(&c, 4, 1, 1800.0);
  EXPECT_STREQ(c.name, "LC30/33");
  EXPECT_DOUBLE_EQ(c.alpha, 0.80);
  EXPECT_DOUBLE_EQ(c.rho, 1800.0);
  // DIN 1045-1 (9.1.3): E_lcm = eta_E E_cm, eta_E = (1800/2200)²; tolerance 1 kN/m².
  EXPECT_NEAR(c.E_cm, Concrete_E_cm(30000.0) * std::pow(1800.0 / 2200.0, 2), 1.0);
  // Strains 1.2 f_lcm / E_lc0m with f_lcm = 38 N/mm²: 45.6 / 31938.8 = 0.001428.
  EXPECT_NEAR(c.eps_c2, -0.0014277, 1e-7);
  EXPECT_DOUBLE_EQ(c.eps_c2u, c.eps_c2);
  CONCRETE_GRADE kept = c;
  Concrete_Grade_Init(&c, 11, 1, 1600.0);  // LC has classes 0 .. 10
  EXPECT_STREQ(c.name, kept.name);
  EXPECT_DOUBLE_EQ(c.f_ck, kept.f_ck);
  EXPECT_DOUBLE_EQ(c.rho, 1600.0);
}

TEST(Concrete, TensileStrengthStrainsAndFactors) {
  // f_ctm = 0.30 x 30^(2/3) = 2.897, rounded 2.9 N/mm² (Table 9: 2.9).
  EXPECT_DOUBLE_EQ(Concrete_f_ctm(30000.0, 2200.0), 2900.0);
  // C60/75: 2.12 ln(1 + 68/10) = 4.355, rounded 4.4 (Table 9: 4.4).
  EXPECT_NEAR(Concrete_f_ctm(60000.0, 2200.0), 4400.0, 1e-9);
  EXPECT_NEAR(Concrete_f_ctk005(30000.0, 2200.0), 2030.0, 1e-9);
  // eta_1 = 0.40 + 0.60 x 1800 / 2200 = 0.8909.
  EXPECT_NEAR(Concrete_eta1(1800.0), 0.890909, 1e-6);
  // Between C12/15 and C16/20: -1.8 and -1.9 per mille, halfway at 14000.
  double c2 = 0.0, c2u = 0.0;
  Concrete_Strains(&c2, &c2u, 14000.0);
  EXPECT_NEAR(c2, -0.00185, 1e-12);
  EXPECT_NEAR(c2u, -0.0035, 1e-12);
  Concrete_Strains(&c2, &c2u, 150000.0);
  EXPECT_DOUBLE_EQ(c2, -0.003);
  EXPECT_DOUBLE_EQ(c2u, -0.003);
  // beta_cc(7 days, class 2) = exp(0.25 (1 - 2)) = 0.7788.
  EXPECT_NEAR(Concrete_beta_cc(7.0, 2), std::exp(-0.25), 1e-12);
  EXPECT_DOUBLE_EQ(Concrete_beta_cc(1.0, 2), 1.0);
  // C60/75: 1.5 / (1.1 - 60/500) = 1.5306.
  EXPECT_NEAR(Concrete_gamma_c_Factor(60000.0, 0), 1.5 / 0.98, 1e-12);
  EXPECT_DOUBLE_EQ(Concrete_gamma_c_Factor(30000.0, 1), 1.3);
  EXPECT_DOUBLE_EQ(Rebar_gamma_s(0), 1.15);
  EXPECT_DOUBLE_EQ(Ratio_Or_Zero(2.0, 3.0, 4.0), -1.5);
  EXPECT_DOUBLE_EQ(Ratio_Or_Zero(2.0, 3.0, 0.000001), 0.0);
}

TEST(Concrete, OldGradesAndTheirNewForm) {
  OLD_CONCRETE_GRADE old{};
  EXPECT_EQ(Old_Concrete_Init(&old, 2), 7);
  EXPECT_STREQ(old.name, "B35");
  EXPECT_EQ(Old_Concrete_Init(&old, 9), 9);
  EXPECT_STREQ(old.name, "B55");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Old_Concrete_Free(&old), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("nicht möglich!"), std::string::npos);
  EXPECT_STREQ(old.name, "B25");
  CONCRETE_GRADE c{};
  Old_Concrete_As_New(&c, 1);
  EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
  // f_ck = 25000 / 1.28 = 19531.25; eps_c2 between -1.9 (16000) and -2.1 (20000).
  EXPECT_DOUBLE_EQ(c.f_ck, 19531.25);
  EXPECT_NEAR(c.eps_c2, -0.0019 - 0.0002 * 3531.25 / 4000.0, 1e-12);
  EXPECT_DOUBLE_EQ(c.E_cm, 3.0e7);
  REBAR_STEEL s{};
  Old_Rebar_As_New(&s, 0);
  EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
  EXPECT_DOUBLE_EQ(s.f_tk, 340000.0);
  Rebar_Init_Named(&s, 1);
  EXPECT_STREQ(s.name, "B500B");
  REBAR_STEEL kept = s;
  Rebar_Steel_Init(&s, 2);
  EXPECT_STREQ(s.name, kept.name);
}

TEST(Concrete, TheCacheTakesTheFactorsOfTheActiveEn1992Block) {
  NAD_EC2_PARAM* ec2 = Get_NAD_EC2();
  const NAD_EC2_PARAM saved = *ec2;
  const double gamma_c[4] = {1.5, 1.4, 1.3, 1.2};  // persistent, fatigue, earthquake, accidental
  std::memcpy(ec2->gamma_c, gamma_c, sizeof gamma_c);
  ec2->alpha_cc = 0.85;
  LoadConcreteConstants();
  EXPECT_DOUBLE_EQ(EC2_gamma_c(0), 1.5);
  EXPECT_DOUBLE_EQ(EC2_gamma_c(1), 1.2);
  EXPECT_DOUBLE_EQ(EC2_gamma_c(2), 1.3);
  EXPECT_DOUBLE_EQ(EC2_gamma_c(3), 1.4);
  EXPECT_DOUBLE_EQ(EC2_gamma_c(4), 1.2);
  // EN 1992-1-1 (3.15): f_cd = 0.85 x 30000 / 1.5 = 17000 kN/m².
  EXPECT_NEAR(EC2_f_cd(30000.0, 0), 17000.0, 1e-9);
  *ec2 = saved;
  LoadConcreteConstants();
}

// --- the record file ---

class RecordFile : public ::testing::Test {
 protected:
  void SetUp() override { platform::clear_recorded(); }
  std::string path() const { return dir.file("werkstoffe.dat"); }
  zqtest::ScratchDir dir;
};

TEST_F(RecordFile, ConcreteAndSteelRecordsComeBackAsTheyWereWritten) {
  CONCRETE_GRADE a{}, b{};
  Concrete_Grade_Init(&a, 4, 0, 2200.0);
  std::snprintf(a.name, sizeof a.name, "C30/37 frei");
  a.f_ck = 31500.0;
  a.kind = 0;
  a.E_cm = 31000000.0;
  Concrete_Grade_Init(&b, 2, 1, 1600.0);
  b.name[0] = '\0';
  REBAR_STEEL s{};
  Rebar_Steel_Init(&s, 1);
  {
    FILE* f = std::fopen(path().c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RecFile_Begin_Write(f, 2.0), 0);
    RecFile_Comment("Werkstoffe");
    EXPECT_EQ(Concrete_Record_Write(&a), 0);
    EXPECT_EQ(Concrete_Record_Write(&b), 0);
    EXPECT_EQ(Rebar_Record_Write(&s), 0);
    std::fclose(f);
  }
  FILE* f = std::fopen(path().c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(RecFile_Begin_Read(f, 2.0), 0);
  CONCRETE_GRADE ra{}, rb{};
  REBAR_STEEL rs{};
  EXPECT_EQ(Concrete_Record_Read(&ra), 0);
  EXPECT_EQ(Concrete_Record_Read(&rb), 0);
  EXPECT_EQ(Rebar_Record_Read(&rs), 0);
  std::fclose(f);
  for (const auto& [read, written] : {std::pair{&ra, &a}, {&rb, &b}}) {
    EXPECT_STREQ(read->name, written->name);
    EXPECT_DOUBLE_EQ(read->f_ck, written->f_ck);
    EXPECT_DOUBLE_EQ(read->alpha, written->alpha);
    EXPECT_DOUBLE_EQ(read->eps_c3, written->eps_c3);
    EXPECT_DOUBLE_EQ(read->eps_c3u, written->eps_c3u);
    EXPECT_DOUBLE_EQ(read->n, written->n);
    EXPECT_EQ(read->lightweight, written->lightweight);
    EXPECT_DOUBLE_EQ(read->rho, written->rho);
    EXPECT_EQ(read->kind, written->kind);
    // Doubles are written as " %e ": seven significant digits.
    EXPECT_NEAR(read->E_cm, written->E_cm, 5e-7 * written->E_cm);
  }
  EXPECT_STREQ(rs.name, "BSt 500 (B)");
  EXPECT_DOUBLE_EQ(rs.f_yk, s.f_yk);
  EXPECT_DOUBLE_EQ(rs.eps_uk, s.eps_uk);
}

TEST_F(RecordFile, AnOlderRecordTakesTheDefaultsOfItsNewerFields) {
  // Structure version 1.0: no kind, no E_cm.
  dir.write("werkstoffe.dat", " 1.0 # Datenversionsnummer\n C35/45 35000 0.85 -0.002 -0.0035 2 0 2200 0\n");
  FILE* f = std::fopen(path().c_str(), "r");
  ASSERT_EQ(RecFile_Begin_Read(f, 2.0), 0);
  CONCRETE_GRADE c{};
  EXPECT_EQ(Concrete_Record_Read(&c), 0);
  std::fclose(f);
  EXPECT_STREQ(c.name, "C35/45");
  EXPECT_EQ(c.kind, 1);
  EXPECT_DOUBLE_EQ(c.E_cm, Concrete_E_cm(35000.0));
}

TEST_F(RecordFile, ANewerFileIsRefusedAndAnEmptyOneReportedEmpty) {
  dir.write("werkstoffe.dat", " 3.000000  # Datenversionsnummer\n");
  FILE* f = std::fopen(path().c_str(), "r");
  EXPECT_EQ(RecFile_Begin_Read(f, 2.0), 2);
  std::fclose(f);
  EXPECT_TRUE(platform::was_recorded("Alte Programmversion -> kann Daten nicht lesen!"));
  // A record of a newer structure version.
  dir.write("werkstoffe.dat", " 2.0 # Datenversionsnummer\n 1.5 # Strukturversionsnummer\n x 1 2\n");
  f = std::fopen(path().c_str(), "r");
  ASSERT_EQ(RecFile_Begin_Read(f, 2.0), 0);
  CONCRETE_GRADE c{};
  EXPECT_EQ(Concrete_Record_Read(&c), 2);
  std::fclose(f);
  dir.write("werkstoffe.dat", "");
  f = std::fopen(path().c_str(), "r");
  EXPECT_EQ(RecFile_Begin_Read(f, 2.0), -1);
  std::fclose(f);
  // A cut record stops with 1.
  dir.write("werkstoffe.dat", " 2.0 # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n Name 30000\n");
  f = std::fopen(path().c_str(), "r");
  RecFile_Begin_Read(f, 2.0);
  EXPECT_EQ(Concrete_Record_Read(&c), 1);
  std::fclose(f);
}

TEST_F(RecordFile, TextsKeepTheirBlanksAndLongTextsTheirLines) {
  {
    FILE* f = std::fopen(path().c_str(), "w");
    RecFile_Begin_Write(f, 1.0);
    const char* word = "Beton";
    RecFile_Write_Field(word, RECFILE_WORD);
    RecFile_Write_Field("mit Leerzeichen", RECFILE_TEXT);
    char* long_text = const_cast<char*>("Zeile 1\nZeile 2");
    RecFile_Write_Long_Text(&long_text);
    RecFile_Write_Missing(RECFILE_DOUBLE);
    std::fclose(f);
  }
  FILE* f = std::fopen(path().c_str(), "r");
  RecFile_Begin_Read(f, 1.0);
  char word[256] = {}, text[256] = {};
  EXPECT_EQ(RecFile_Read_Field(word, RECFILE_WORD, 1.0, 0.0), 0);
  EXPECT_EQ(RecFile_Read_Text_Or(text, 1.0, "x"), 0);
  char* long_text = nullptr;
  EXPECT_EQ(RecFile_Read_Long_Text(&long_text, 1.0, ""), 0);
  double missing = 0.0;
  RecFile_Read_Field(&missing, RECFILE_DOUBLE, 1.0, 0.0);
  std::fclose(f);
  EXPECT_STREQ(word, "Beton");
  EXPECT_STREQ(text, "mit Leerzeichen");
  EXPECT_STREQ(long_text, "Zeile 1\nZeile 2");
  EXPECT_DOUBLE_EQ(missing, -1.0);
  std::free(long_text);
}

// --- the rebar area sheet ---

// The sheet is 300 x 372; row i's count field at sheet (120, 74 + 23 i),
// its up arrow at (145, 74 + 23 i) 13 x 9; the buttons at (12, 337) and
// (264, 337).
void step_up(int row, int times) {
  for (int k = 0; k < times; ++k) platform::script_click(150, 74 + 23 * row + 4);
}
void accept() { platform::script_click(274, 347); }
void cancel() { platform::script_click(22, 347); }

TEST(RebarAreaSheet, ThreeTimes12AndTwoTimes20Give0000967SquareMetres) {
  platform::clear_script();
  step_up(3, 3);                                 // 12 mm
  platform::script_click(125, 74 + 23 * 6 + 9);  // 20 mm, typed
  platform::script_number(2.0, 0);
  accept();
  // 3 x pi x 12² / 4 = 339.29 mm² -> 0.000339 m²; 2 x pi x 20² / 4 = 628.32
  // mm² -> 0.000628 m² (each row rounded to six decimals).
  EXPECT_NEAR(Rebar_Area_Sheet(), 0.000967, 1e-12);
  EXPECT_TRUE(
      platform::was_recorded("Define_Prop_Sheet 362 198 661 569 Bew.fl"
                             "\x84"
                             "che Stabstahl"));
  // Cancelled: -1; the counts stay for the next opening.
  step_up(0, 5);
  cancel();
  EXPECT_DOUBLE_EQ(Rebar_Area_Sheet(), -1.0);
  accept();
  // 5 x pi x 6² / 4 = 141.37 mm² -> 0.000141 m² more.
  EXPECT_NEAR(Rebar_Area_Sheet(), 0.000967 + 0.000141, 1e-12);
  // Counts are held within 0 and 99 whole bars.
  platform::script_click(125, 74 + 9);
  platform::script_number(-3.0, 0);
  platform::script_click(125, 74 + 23 * 6 + 9);
  platform::script_number(150.4, 0);
  step_up(3, 1);
  platform::script_click(125, 74 + 23 * 3 + 9);
  platform::script_number(0.0, 0);
  accept();
  // 99 x pi x 20² / 4 = 31101.77 mm² -> 0.031102 m².
  EXPECT_NEAR(Rebar_Area_Sheet(), 0.031102, 1e-12);
}

}  // namespace
