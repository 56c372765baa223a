// What the list of a position says about its national annex and the factors
// its figures hold, from the file as zq-printlist reads it: the annex named in
// the results heading, k_mod and γM of the fasteners, γM of each member's
// check, γM0 of the plate, γM2 of the bearing; and an annex that cannot be
// used as the position asks for it, with why and what stood in its place
// (exit code 4).
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "build_paths.h"
#include "codepage.h"
#include "nad_file.h"
#include "nad_record.h"
#include "oliescape.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class AnnexStatements : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    std::filesystem::create_directories(dir.file("NADS"));
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  }
  void TearDown() override {
    // The process's store goes back to the shipped annex.
    Set_NAD_Activ("Deutschland");
    PrintTest::TearDown();
  }

  // "Deutschland" as the store loads it, changed, saved as user annex file 1
  // under the name.
  void user_annex(const std::string& name, const std::function<void(NAD_RECORD&)>& change) {
    std::unique_ptr<NAD_RECORD> r(new NAD_RECORD{});
    NAD_Record_Defaults(r.get());
    ASSERT_EQ(Load_NAD(0, "Deutschland", r.get()), 1);
    NAD_Record_Set_Name(r.get(), name.c_str());
    r->kind = 7;
    change(*r);
    ASSERT_EQ(Store_NAD_File(1, r.get()), 1);
  }
  // The demo connection written as a position naming the annex, its list
  // made by zq-printlist (UTF-8); the exit code and its messages.
  std::string list(const std::string& annex_dos, int* exit_code, std::string* messages) {
    return Utf8(Printlist_Naming_Annex(annex_dos, exit_code, messages));
  }
  // The number that follows a text (NaN when the text is not there).
  static double after(const std::string& text, const std::string& what) {
    const size_t at = text.find(what);
    return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + what.size(), nullptr);
  }
  // The row of the member in the load table of the combination (0-based).
  static std::string row_of(const std::string& utf8, int combination, const std::string& member) {
    int k = 0;
    for (const Table& t : Tables(cp437::from_utf8(utf8))) {
      if (std::none_of(t.headings.begin(), t.headings.end(),
                       [](const std::string& h) { return h.find("Stab") != std::string::npos; }))
        continue;
      if (k++ != combination) continue;
      for (const std::string& row : t.rows)
        if (row.find(member) != std::string::npos) return row;
    }
    return std::string();
  }

  zqtest::EnvGuard dram_{"DRAM", dir.path().c_str()};
  zqtest::EnvGuard data_{"DATA", (std::string(ZQ_DIST_DIR) + "/data").c_str()};
};

// Demo_01 with the copy "Prüf" of "Deutschland" whose γM of solid timber is
// 1.45: 9 dowels 12 mm S235 in two C24 side members of 60 mm and a steel
// plate of 10 mm; "LK 3 Wind" (short-term, service class 1) governs.
// Fasteners (EN 1995-1-1, 8.5.1, 8.2.3 (8.13), steel plate in the middle,
// force along the grain): f_h,0,k = 0.082 (1 - 0.01·12) 350 = 25.256 N/mm²
// (8.32), M_y,Rk = 0.3·360·12^2.6 = 69 071 Nmm (8.30);
// (g) f_h t1 d (√(2 + 4 M_y/(f_h d t1²)) - 1) = 9 111.8 N per shear plane
// governs ((f) 18 184, (h) 2.3 √(M_y f_h d) = 10 523), 18 223.4 N for two.
// F_v,Rd = k_mod F_v,Rk / γM = 0.9 · 18.2234 / 1.30 = 12.6162 kN with k_mod
// of Table 3.1 (short-term, service class 1; the plate takes the timber's)
// and γM of connections (Table 2.3), not the 1.45 of solid timber.
// Printed with four decimals in kN: tolerance 0.0002 kN.
TEST_F(AnnexStatements, TheConnectionNamesItsAnnexAndEveryPartialFactor) {
  user_annex(
      "Pr\x81"
      "f",
      [](NAD_RECORD& r) { r.ec5.gamma_m_solid_timber = 1.45; });
  int exit_code = -1;
  std::string messages;
  const std::string text = list(
      "Pr\x81"
      "f",
      &exit_code, &messages);
  ASSERT_EQ(exit_code, 0) << messages;
  EXPECT_NE(text.find("Ergebnisse nach DIN EN 1995:2010, Prüf (benutzerdefiniert), nur maßgebende "
                      "Lastfallkombination"),
            std::string::npos);
  EXPECT_EQ(text.find("nicht installiert"), std::string::npos);

  const double f_h = 0.082 * (1 - 0.01 * 12) * 350, M_y = 0.3 * 360 * std::pow(12.0, 2.6), t1 = 60, d = 12;
  const double per_plane = f_h * t1 * d * (std::sqrt(2 + 4 * M_y / (f_h * d * t1 * t1)) - 1);
  const double F_v_Rk = 2 * per_plane / 1000, F_v_Rd = 0.9 * F_v_Rk / 1.30;
  EXPECT_NEAR(F_v_Rk, 18.2234, 0.0001);
  EXPECT_NE(text.find("F╬\\v,Rd╬r = k╬\\mod╬r F╬\\v,Rk╬r / └╬\\M╬r mit k╬\\mod╬r = 0.90"), std::string::npos);
  EXPECT_NE(text.find("└╬\\M╬r = 1.30 (Verbindungen, DIN EN 1995-1-1, Tab. 2.3)"), std::string::npos);
  EXPECT_NEAR(after(text, ": F╬\\v,Rk╬r = "), F_v_Rk, 0.0002);
  EXPECT_NEAR(after(text, "kN => F╬\\v,Rd╬r = "), F_v_Rd, 0.0002);

  // The members' own factors: the side members' 1.45 of the annex, the
  // plate's γM0 of EN 1993-1-1 (1.00 in "Deutschland"), γM2 of the bearing
  // (EN 1993-1-8 Table 2.1: 1.25).
  EXPECT_NE(text.find("mit k╬\\mod╬r der Lastkombination und └╬\\M╬r = 1.45"), std::string::npos);
  EXPECT_NE(text.find("f╬\\y,d╬r = f╬\\y,k╬r / └╬\\M0╬r, f╬\\v,d╬r = f╬\\y,d╬r / √3 mit └╬\\M0╬r = 1.00"),
            std::string::npos);
  EXPECT_NE(text.find("F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1993-1-8, Tab. 3.4) mit └╬\\M2╬r = 1.25"),
            std::string::npos);

  // The load table: the side members with k_mod 0.9 and their γM 1.45; the
  // plate with no k_mod and the γM0 its check takes.
  const std::string side = row_of(text, 2, "Seitenhölzer links"), plate = row_of(text, 2, "Mittenblech rechts");
  ASSERT_FALSE(side.empty());
  ASSERT_FALSE(plate.empty());
  EXPECT_NE(side.find("0.900"), std::string::npos) << side;
  EXPECT_NE(side.find("1.45"), std::string::npos) << side;
  EXPECT_EQ(plate.find("0.900"), std::string::npos) << plate;
  EXPECT_EQ(plate.find("1.30"), std::string::npos) << plate;
  EXPECT_NE(plate.find("1.00"), std::string::npos) << plate;
}

// The annex of the position cannot be used as it asks: the list says so
// where it names the annex (why, and what stood), zq-printlist says it too
// and ends with 4.
TEST_F(AnnexStatements, AnAnnexThatCannotBeUsedIsSaidWithWhyAndWhatStood) {
  const std::string prf =
      "Pr\x81"
      "f";
  const std::string file = dir.file("NADS/1.NAD");
  const auto valid = [&] { user_annex(prf, [](NAD_RECORD&) {}); };
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* heading_annex;  // the annex in force as the heading names it
    std::string note;           // UTF-8, a piece of the note
  };
  const std::vector<Case> cases = {
      {"not installed", [] {}, "Deutschland",
       "Der Nationale Anhang «Prüf» der Position ist nicht installiert; gerechnet wurde mit «Deutschland»."},
      {"empty file", [&] { dir.write("NADS/1.NAD", ""); }, "Deutschland",
       "ist nicht installiert (die Datei " + cp437::to_utf8(file) + " ist leer)"},
      {"folder", [&] { std::filesystem::create_directory(file); }, "Deutschland", "1.NAD ist ein Ordner, keine Datei"},
      {"link to a device", [&] { std::filesystem::create_symlink("/dev/null", file); }, "Deutschland",
       "1.NAD ist keine Datei, sondern ein Gerät"},
      // Fault mended: a FIFO was called a device.
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "Deutschland",
       "1.NAD ist keine gewöhnliche Datei)"},
      {"cut file",
       [&] {
         valid();
         const std::string whole = dir.read("NADS/1.NAD");
         dir.write("NADS/1.NAD", whole.substr(0, whole.find("#EC5") + 12));
       },
       "EC-Standardparameter", "Der Nationale Anhang «Prüf» der Position kann nicht verwendet werden: die Datei "},
      {"damaged section",
       [&] {
         valid();
         std::string whole = dir.read("NADS/1.NAD");
         whole.insert(whole.find("#EC5") + 8, "x");
         dir.write("NADS/1.NAD", whole);
       },
       "EC-Standardparameter", "beschädigt oder unvollständig; gerechnet wurde mit «EC-Standardparameter»."},
      {"γM of connections nan",
       [&] { user_annex(prf, [](NAD_RECORD& r) { r.ec5.gamma_m_connections = std::nan(""); }); },
       "Prüf (benutzerdefiniert)",
       "Nationaler Anhang «Prüf»: unzulässiger Wert Teilsicherheitsbeiwert Verbindungen (EC 5) = nan, es gilt 1.3."},
      {"γM of connections 0", [&] { user_annex(prf, [](NAD_RECORD& r) { r.ec5.gamma_m_connections = 0.0; }); },
       "Prüf (benutzerdefiniert)", "Teilsicherheitsbeiwert Verbindungen (EC 5) = 0, es gilt 1.3."},
      {"γM of connections -1", [&] { user_annex(prf, [](NAD_RECORD& r) { r.ec5.gamma_m_connections = -1.0; }); },
       "Prüf (benutzerdefiniert)", "Teilsicherheitsbeiwert Verbindungen (EC 5) = -1, es gilt 1.3."},
      {"k_mod nan", [&] { user_annex(prf, [](NAD_RECORD& r) { r.ec5.k_mod[3][0] = std::nan(""); }); },
       "Prüf (benutzerdefiniert)", "unzulässiger Wert k_mod (EC 5), kurz, NKL 1 = nan, es gilt 0.9."},
      {"k_mod 5", [&] { user_annex(prf, [](NAD_RECORD& r) { r.ec5.k_mod[3][0] = 5.0; }); }, "Prüf (benutzerdefiniert)",
       "unzulässiger Wert k_mod (EC 5), kurz, NKL 1 = 5, es gilt 0.9."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file);
    c.make();
    int exit_code = -1;
    std::string messages;
    const std::string text = list(prf, &exit_code, &messages);
    EXPECT_EQ(exit_code, 4) << messages;
    EXPECT_NE(text.find(std::string("Ergebnisse nach DIN EN 1995:2010, ") + c.heading_annex), std::string::npos);
    // The note in the list's form: its names and quotes print as written.
    const size_t note = text.find(Utf8(OliAsTyped(cp437::from_utf8(c.note))));
    EXPECT_NE(note, std::string::npos) << c.note;
    EXPECT_NE(messages.find(c.note), std::string::npos) << messages;
    // The note is marked where it stands, right under the heading.
    EXPECT_LT(note, text.find("Ergebnisse Verbindungsmittel"));
  }
  // The value replaced stands in the design: γM of connections 1.3 of the
  // standard values (the last case left γM of connections as it was).
  int exit_code = -1;
  std::string messages;
  std::filesystem::remove_all(file);
  user_annex(prf, [](NAD_RECORD& r) { r.ec5.gamma_m_connections = 0.0; });
  EXPECT_NE(list(prf, &exit_code, &messages).find("└╬\\M╬r = 1.30 (Verbindungen"), std::string::npos);

  // The annex as the position asks for it: no note, exit 0.
  std::filesystem::remove_all(file);
  valid();
  const std::string text = list(prf, &exit_code, &messages);
  EXPECT_EQ(exit_code, 0) << messages;
  EXPECT_EQ(text.find("kann nicht verwendet werden"), std::string::npos);
}

}  // namespace
}  // namespace printtest
