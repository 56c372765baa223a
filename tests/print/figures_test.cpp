// The figures of the demo positions checked by hand against EN 1995-1-1 and
// found in the text of their PDF (zq-printlist writes the list, the viewer
// exports it, pdftotext reads it back); and the exit codes of zq-printlist,
// which never writes over its input nor loses an older list.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "build_paths.h"
#include "nad_record.h"
#include "print_fixture.h"
#include "print_list.h"
#include "test_support.h"

namespace printtest {
namespace {

class Figures : public PrintTest {
 protected:
  // The PDF text of a demo position's list.
  std::string pdf_text(const std::string& demo) {
    const std::string list = dir.file(demo + ".oli"), pdf = dir.file(demo + ".pdf");
    std::string out;
    EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/" + demo + ".inp", list}, &out), 0)
        << out;
    EXPECT_EQ(Run_Program(ZQ_OLIVIEW_PROGRAM, {"--pdf", pdf, list}, &out), 0) << out;
    std::string text;
    const int rc = Run_Program("pdftotext", {"-layout", pdf, "-"}, &text);
    if (rc != 0) ADD_FAILURE() << "pdftotext (poppler-utils) is needed";
    // the columns of the layout as single blanks
    std::string squeezed;
    for (char c : text)
      if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
    return squeezed;
  }
};

// Demo_02: a 12 mm S235 dowel in C24 (ρk = 350 kg/m³), t1 = t2 = 60 mm, one
// shear plane along the grain, exact method, service class 1, medium-term.
//   f_h,0,k = 0.082 (1 - 0.01 d) ρk = 0.082 · 0.88 · 350 = 25.256 N/mm² (8.32)
//   M_y,Rk = 0.3 f_u,k d^2.6 = 0.3 · 360 · 12^2.6 = 69 071 Nmm (8.30)
//   (8.6): a), b) f_h t d = 18 184; c) 7 532; d), e) 7 521;
//   f) 1.15 √(2β/(1+β)) √(2 M_y f_h d) = 1.15 √(2 · 69071 · 25.256 · 12) = 7441.0 N
//   F_v,Rd = k_mod F_v,Rk / γ_M = 0.8 · 7441.0 / 1.3 = 4579.1 N
// Printed to the list's decimals; the printed values lie within 0.1 %.
TEST_F(Figures, ResistanceOfOneDowel) {
  const std::string text = pdf_text("Demo_02");
  const double f_h = 0.082 * (1 - 0.01 * 12) * 350;
  const double M_y = 0.3 * 360 * std::pow(12.0, 2.6);
  const double F_k = 1.15 * std::sqrt(2 * M_y * f_h * 12);
  const double F_d = 0.8 * F_k / 1.3;
  EXPECT_NEAR(f_h, 25.256, 0.001);
  EXPECT_NEAR(M_y, 69071, 1);
  EXPECT_NEAR(F_k, 7441.0, 0.1);
  EXPECT_NEAR(F_d, 4579.1, 0.1);
  EXPECT_NE(text.find(" 25.26"), std::string::npos);  // f_h,α,k in the spacing table (0.02 %)
  EXPECT_NE(text.find("Myk = 69071 Nmm"), std::string::npos);
  EXPECT_NE(text.find("Maßgebend ist Gl.(f), γM = 1.30, Fv,Rk = 7441.0 N, Fv,Rd = 4579.1 N je Scherfläche"),
            std::string::npos);
  // n_ef for d = 12, a1 = 84 and n = 4: 2.9829 at 0° up to 4.0000 at 90°
  // (8.34, 8.35; see the effective-number test).
  EXPECT_NE(text.find(" 4 2.9829 3.1524 3.3220 3.4915 3.6610 3.8305 4.0000"), std::string::npos);
  EXPECT_NE(text.find("Tab. 8.5 für α = 0.0° / 0.0°"), std::string::npos);
}

// Demo_03: the same dowel as the cell d = 12 mm, t = 60 mm of the capacity
// table: 7441.03 (7441.0 within 0.001 %).
TEST_F(Figures, CapacityTableCell) {
  const std::string text = pdf_text("Demo_03");
  EXPECT_NE(text.find("12.00 5895.27 7441.03"), std::string::npos);
  EXPECT_NE(text.find("Fv,Rk [N]"), std::string::npos);
}

// Demo_01, the side members in tension under LK 3 (N_d = 55 kN, class
// "kurz"): two side members 60 x 200 mm with three dowel holes of 12 mm in a
// section, A_n = 2 · 60 · (200 - 3 · 12) = 19 680 mm²;
//   σ_t,0,d = N_d / A_n = 55 000 / 19 680 = 2.795 N/mm² (EN 1995-1-1 eq. 6.1)
//   f_t,0,d = k_h f_t,0,k k_mod / γ_M = 1.0 · 14.5 · 0.9 / 1.3 = 10.038 N/mm²
//   (k_h = 1: the larger side 200 mm exceeds 150 mm, 3.2(3); no tension-joint
//   reduction: the joint is symmetric, the switch is off)
//   U = 2.795 / 10.038 = 0.278
// The model's values within 0.1 %, the printed ones to their decimals.
TEST_F(Figures, SideMemberInTension) {
  Demo_List("Demo_01.inp");
  const MEMBER_RESULT& mr = data().member_results[SH_LINKS];
  const MEMBER_CASE_RESULT& cr = data().member_case_results[SH_LINKS][2];
  EXPECT_NEAR(mr.A_n, 19680.0, 19.680);
  EXPECT_NEAR(cr.engine[7], 55000.0 / 19680.0, 2.795 * 0.001);
  EXPECT_NEAR(cr.f_t_d, 14.5 * 0.9 / 1.3, 10.038 * 0.001);
  EXPECT_NEAR(cr.ausnutzung_1, (55000.0 / 19680.0) / (14.5 * 0.9 / 1.3), 0.278 * 0.001);
  EXPECT_EQ(mr.lastfall, 2);
  const std::string text = pdf_text("Demo_01");
  EXPECT_NE(text.find("Seitenhölzer links mit An = 19680 mm2"), std::string::npos);
  // f_m,d f_t,d f_c,d f_v,d N_d M_d σ_0,d ...: the row of LK 3 (f_m,d and
  // f_c,d: 24 and 21 N/mm² · 0.9 / 1.3; f_v,d: 4.0 N/mm² of the German annex)
  EXPECT_NE(text.find(" 3 16.62 10.04 14.54 2.77 55.000 0.000 2.79 "), std::string::npos);
  EXPECT_NE(text.find("Maximale Ausnutzung des Stabes Umax = 0.28 ≤ 1 => Nachweis erfüllt"), std::string::npos);
  // every check passes with margin
  EXPECT_EQ(text.find("nicht erfüllt"), std::string::npos);
  EXPECT_LT(data().max_utilisation, 0.9);
}

TEST_F(Figures, PrintListProgramExitCodes) {
  std::string out;
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {}, &out), 1);
  EXPECT_NE(out.find("usage"), std::string::npos);
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("none.inp"), dir.file("x.oli")}, &out), 2);
  EXPECT_NE(out.find("Eingabedatei nicht lesbar"), std::string::npos);
  dir.write("Bad_01.inp", " 103\n 2 x\n");
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("Bad_01.inp"), dir.file("x.oli")}, &out), 2);
  EXPECT_NE(out.find("Eingabedatei kann nicht gelesen werden"), std::string::npos);
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/Demo_02.inp", dir.file("no/x.oli")}, &out),
            3);
  EXPECT_NE(out.find("Die Druckliste kann nicht geschrieben werden"), std::string::npos);
  // the position's title from the description beside the input file
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/Demo_01.inp", dir.file("d.oli")}, &out), 0);
  EXPECT_NE(Utf8(dir.read("d.oli")).find("#CONTENTS\n Position 1: Anschluss Zugstab an Stütze \n"), std::string::npos);
}

// Fault mended: "zq-printlist X.inp X.inp" wrote the list over the position's
// input file and ended with 0. An output that is the input, whatever its
// spelling, is a wrong call: 1, a message, the input untouched.
TEST_F(Figures, PrintListProgramNeverWritesOverItsInput) {
  std::filesystem::create_directories(dir.file("pos"));
  std::filesystem::copy_file(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp", dir.file("pos/P_01.inp"));
  const std::string input = dir.read("pos/P_01.inp");
  ASSERT_EQ(::symlink("pos/P_01.inp", dir.file("link.oli").c_str()), 0);
  for (const std::string& out : {dir.file("pos/P_01.inp"), dir.file("pos/../pos/P_01.inp"), dir.file("link.oli")}) {
    SCOPED_TRACE(out);
    std::string said;
    EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("pos/P_01.inp"), out}, &said), 1);
    EXPECT_NE(said.find("Die Druckliste darf nicht die Eingabedatei ersetzen: " + out), std::string::npos) << said;
    EXPECT_TRUE(dir.read("pos/P_01.inp") == input);
  }
}

// Fault mended: a list that could not be written whole (exit 3) had emptied
// the older list first. Onto a full disk the older list stays byte for byte
// (the limit of the file size is taken over by the started program).
TEST_F(Figures, PrintListProgramKeepsTheOlderListOnAFullDisk) {
  dir.write("old.oli", "#LAYOUT FLAGS 896\n die Liste von gestern\n");
  std::string out;
  int code = 0;
  {
    zqtest::FileSizeLimit full(4096);
    code = Run_Program(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/Demo_01.inp", dir.file("old.oli")}, &out);
  }
  EXPECT_EQ(code, 3);
  EXPECT_NE(out.find("Die Druckliste kann nicht geschrieben werden: " + dir.file("old.oli") + " (" +
                     std::strerror(EFBIG) + ")"),
            std::string::npos)
      << out;
  EXPECT_EQ(dir.read("old.oli"), "#LAYOUT FLAGS 896\n die Liste von gestern\n");
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace printtest
