// Input files of older format versions: each hand-written fixture with the
// fields it must yield.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "catalogue.h"
#include "input_file.h"
#include "nad_record.h"
#include "platform.h"
#include "test_support.h"

namespace {

// Thirty lines of four zeros, placed before the table values in the fixtures of versions 4 to 39.
// The count has to match what the reader takes here, or the values after the block land in the
// wrong fields.
std::string tab30() {
  std::string s;
  for (int i = 0; i < 30; ++i) s += " 0 0 0 0\n";
  return s;
}

// The literal is split after \xAE because a hex escape runs on as long as hex digits follow:
// joined to "Deutschland", it would swallow the D and the e. \xAF is followed by a line break and
// needs no split.
const std::string kAnnex =
    "\n\nACTIV_NADNAME\n\xAE"
    "Deutschland\xAF\n0\n";
// Ten numbers, the third line of the fixtures of versions 4 to 39. The version 1 fixture writes
// its own third line, also with ten numbers.
const std::string kHead = " 30 60 0 0 0 0 1.1 1.3 0.8 0.9\n";

// Binary mode keeps the bytes and line ends as they are stored, which the cuts and the exact line
// matches below rely on.
std::string v103_file() {
  std::ifstream in(std::string(ZQ_TEST_DATA_DIR) + "/input_v103.inp", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first n lines of the version-103 file, with another version number.
std::string v103_lines(int n, const std::string& version) {
  const std::string all = v103_file();
  size_t at = 0;
  for (int i = 0; i < n; ++i) at = all.find('\n', at) + 1;
  return " " + version + "\n" + all.substr(all.find('\n') + 1, at - all.find('\n') - 1);
}

std::string with_line_replaced(std::string text, const std::string& from, const std::string& to) {
  // The first match is replaced and later ones stay. Without a match the text comes back
  // unchanged, so it is the field checks of the fixture that show whether the replacement took
  // place. `from` carries its leading blank and its line break to match a line's end as well.
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct OldFile {
  const char* title;
  // A function rather than a string, so that fixtures built from the version 103 file read it
  // while the test runs and not during static initialisation.
  std::function<std::string()> text;
  std::function<void(const BRAMID_2_DATA&)> check;
  // The changes of the note at the open on a single fastener that the
  // window cannot show as the file gives it (one a line); none: no message.
  const char* note = nullptr;
};

// clang-format off
const OldFile kOldFiles[] = {
    {"version 1: staple, no table, grades shifted",
     [] {
       // Version 1 ends after the print options, so what later versions store behind them must
       // come out as the defaults or derived values checked below.
       return std::string("1\n 2 2 3 4 5 1 2 3\n 24.00 48.00 30.000 60.000 0.00 0.00 1.100 1.300 0.80 0.90\n 1\n"
                          " 1 1 5 0 0 0 0 0\n 1.20 0.00 0.00 30.000 25.000 20.00\n 0 0 0 0 1 6 0\n 15.00 10.00\n 3\n");
     },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       EXPECT_EQ(in.verfahren, 2);  // staples of files before 15 use the design values
       EXPECT_EQ(in.vm_maske.vm_typ, 1);
       EXPECT_EQ(in.vm_maske.vm_index, 0);  // k = 5: row 0, length 5
       EXPECT_EQ(in.vm_maske.l_index, 5);
       // Its sizes are not that row's (1.53 x 60): the form is user-defined.
       EXPECT_EQ(in.vm_maske.frei, 1);
       EXPECT_EQ(in.vm_maske.frei_klammer, 1);
       EXPECT_EQ(in.vm_maske.f_uk, 800.0);
       // The old grade numbers move by 24: 6 gives 30 here, and 5 gives 29 in the version 4
       // fixture.
       EXPECT_EQ(in.vm_maske.stahl_guete, 30);  // 6 becomes 30
       EXPECT_EQ(in.vm_maske.gewindestange, 0);
       EXPECT_EQ(in.reserve_i1, 1);
       EXPECT_EQ(in.druck_optionen, 7);  // 3 with bit 2
       EXPECT_EQ(in.holzart_mh, 3);      // 2 -> 3
       EXPECT_EQ(in.holzart_sh, 4);      // 3 -> 4
       EXPECT_EQ(in.guete_sh, 4);
       // Equals the 1.300 of the third line. The version 23 fixture has a value of its own further
       // down and yields that one instead.
       EXPECT_EQ(in.gamma_m_mh, 1.3);
       EXPECT_EQ(in.norm_ec5, 0);
       EXPECT_EQ(in.zusatz_schalter, 1);
       EXPECT_EQ(in.anzahl_vm, 1.0);
       EXPECT_EQ(in.vm_maske.mindestdicke_t, 1);
       EXPECT_EQ(in.vm_maske.einschraubwinkel, 90.0);
       EXPECT_EQ(in.tabs_anzahl, 1.0);
       EXPECT_EQ(in.berechnungsmodus, 0);
       EXPECT_EQ(in.vm_maske.du_duebel, 0.0);
       EXPECT_EQ(std::strncmp(in.vm_maske.benutzer_1.name, "Assy", 4), 0);
       EXPECT_EQ(in.vm_maske.benutzer_1.head_kind, 6);
       EXPECT_EQ(std::strncmp(in.vm_maske.benutzer_2.name, "Spax", 4), 0);
       EXPECT_EQ(d.slider_sh, 100);
       EXPECT_EQ(d.slider_mh, 100);
       EXPECT_EQ(d.vorlage_winkel, 90.0);
     },
     "Klammer, b_Rücken in mm: 0 \u2192 1\n"
     "Klammer, Benutzerdefiniert (die Maße stehen in keiner Zeile der Liste; die Liste zeigte 1.53 x 60 mm): "
     "nein \u2192 ja"},
    {"version 4: bolt of the old index, first table value",
     [] {
       // The last line holds the table mode 1 and a single table value, 6. The sizes line starts
       // with 16, which the check of d below shows to be overruled by the list.
       return std::string("4\n 1 0 0 5 5 1 1 2\n") + kHead +
              " 0 97.9\n 30 30 3 0 1 0 0 0\n 16 30 60 50 10 20\n 0 0 0 1 1 5 0\n 15 10\n 0\n 0 0 0 0 0\n"
              " 0 0 0 0 0 0\n" + tab30() + " 1 6\n";
     },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       EXPECT_EQ(in.verfahren, 0);
       EXPECT_EQ(d.skizze_snidef, 0);  // 97 is above 95
       EXPECT_EQ(in.vm_maske.vm_index, 3);
       // The sizes line of the file says 16; with frei = 0 the size of the list row counts.
       EXPECT_EQ(in.vm_maske.d, 12.0);  // bolt list entry 3
       EXPECT_EQ(in.vm_maske.frei, 0);
       EXPECT_EQ(in.vm_maske.passbolzen, 1);
       EXPECT_EQ(in.vm_maske.stahl_guete, 29);  // 5 becomes 29
       EXPECT_EQ(in.tabellenmodus, 1);
       EXPECT_EQ(in.berechnungsmodus, 1);
       // Just the 6 stands in the file; the other four are filled in as 10, 2, 10, 2.
       const double tabelle[5] = {6.0, 10.0, 2.0, 10.0, 2.0};
       for (int i = 0; i < 5; ++i) EXPECT_EQ(in.tabelle_alt[i], tabelle[i]);
       EXPECT_EQ(in.tabs_anzahl, 1.0);
       EXPECT_EQ(in.tabz_anzahl, 1.0);
     },
     "Unterlegscheibe: ohne \u2192 mit"},
    {"version 17: nail of the old index 12, legacy annex",
     [] {
       // No kAnnex at the end, unlike the fixtures from version 23 to 99: this format is read
       // without an annex name.
       return std::string("17\n 1 0 1 3 5 1 1 2\n") + kHead +
              " 1 12.7\n 0 0 12 0 0 0 0 0\n 4.2 0 0 90 0 20\n 0 0 0 0 0 1 0 0\n 15 10\n 0 0\n 0 0 0 0 0\n"
              " 0 0 2 0 0 2\n" + tab30() + " 0 2 10 2 10 2\n 1\n 0 1\n 0\n 45.0\n 1\n 1\n 1\n";
     },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       // The file says 12.7: the fraction is dropped. In the version 4 fixture 97.9 becomes 97 in
       // the same way before it is compared with the limit.
       EXPECT_EQ(d.skizze_snidef, 12);
       // Two rows further than the 12 in the file, because the list has changed since.
       EXPECT_EQ(in.vm_maske.vm_index, 14);
       EXPECT_EQ(in.vm_maske.l_index, 3);
       // No length of the row at that index: the form is user-defined.
       EXPECT_EQ(in.vm_maske.frei, 1);
       EXPECT_EQ(in.vm_maske.frei_nagel, 1);
       EXPECT_EQ(in.vm_maske.du_auto_calc, 1);
       EXPECT_EQ(in.vm_maske.mindestdicke_t, 0);
       EXPECT_EQ(in.vm_maske.unterleg_calc, 1);
       EXPECT_EQ(in.vm_maske.einschraubwinkel, 90.0);  // 45 of a file before 102
       EXPECT_EQ(in.vm_maske.douglasie, 1);
       EXPECT_EQ(in.vm_maske.fichte_tanne_kiefer, 1);
       EXPECT_EQ(in.norm_ec5, 1);
       EXPECT_EQ(in.holzart_sh, 1);
       EXPECT_EQ(in.guete_sh, 5);  // hardwood grade 3 shifted by 2
       EXPECT_EQ(in.tabs_anzahl, 2.0);
       // No annex block in the file: the default annex, not the older list's first entry.
       EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
       // The name alone would not show that the parameters behind it are set too.
       EXPECT_NE(Activ_NAD_EC5, nullptr);
     },
     "Nagel, d_Kopf in mm: 0 \u2192 1\n"
     "Nagel, Benutzerdefiniert (die Maße stehen in keiner Zeile der Liste; die Liste zeigte keine Zeile): "
     "nein \u2192 ja"},
    {"version 17: nail of the old index 23 is user-defined",
     [] {
       // Same sizes as in the fixture before, but here the old index itself means user-defined.
       // The note therefore has no line for a switch from "nein" to "ja": nothing changes against
       // what the file gives.
       return std::string("17\n 1 0 0 5 5 1 1 2\n") + kHead +
              " 1 0\n 0 0 23 0 0 0 0 0\n 4.2 0 0 90 0 20\n 0 0 0 0 0 1 0 0\n 15 10\n 0 0\n 0 0 0 0 0\n"
              " 0 0 0 0 0 0\n" + tab30() + " 0 2 10 2 10 2\n 0\n 1 0\n 0\n 90\n 0\n 0\n 0\n";
     },
     [](const BRAMID_2_DATA& d) {
       EXPECT_EQ(d.input.vm_maske.frei, 1);
       EXPECT_EQ(d.input.vm_maske.frei_nagel, 1);  // the user-defined nail of files before 50
       // Diameter and length are the first and fourth number of the sizes line, 4.2 and 90.
       EXPECT_EQ(d.input.vm_maske.frei_nagel_d, 4.2);
       EXPECT_EQ(d.input.vm_maske.frei_nagel_l, 90.0);
       EXPECT_EQ(d.input.norm_ec5, 0);
     },
     "Nagel, d_Kopf in mm: 0 \u2192 1"},
    {"version 23: SPAX row shift, annex by name",
     [] {
       return std::string("23\n 1 0 0 5 5 1 1 2\n") + kHead +
              " 1 0\n 12 12 0 0 0 0 0 0\n 8 0 0 120 0 20\n 0 0 0 0 0 1 0 0\n 15 10\n 0 0\n 0 0 0 0 0\n"
              " 0 0 1 0 0 1\n" + tab30() + " 0 2 10 2 10 2\n 0\n 1 0\n 0\n 90\n 0\n 0\n 1\n 3 4 0\n"
              " 5 0 5.4 0 0 1.25\n 0 0 0 0\n" + kAnnex;
     },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       EXPECT_EQ(in.vm_maske.vm_index, 5);  // 3 + 2
       EXPECT_EQ(in.vm_maske.l_index, 4);
       EXPECT_EQ(in.anzahl_vm, 5.0);
       EXPECT_EQ(in.vm_maske.d1, 5.4);
       // The last number of the line " 5 0 5.4 0 0 1.25"; it takes precedence over the 1.3 in
       // kHead.
       EXPECT_EQ(in.gamma_m_mh, 1.25);
       EXPECT_EQ(in.vm_maske.stahl_guete, 0);
       EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
     },
     "Verbindungsmittel, d in mm (keine Zeile der Liste gewählt): 8 \u2192 0"},
    {"version 29: edition shift of the ASSY countersunk catalogue, default user screws",
     [] {
       return std::string("29\n 1 2 0 5 5 1 1 2\n") + kHead +
              " 1 0\n 15 15 0 0 0 0 0 0\n 8 0 0 120 0 20\n 0 0 0 0 0 1 0 0\n 15 10\n 0 0\n 0 0 0 0 0\n"
              " 0 0 1 0 0 1\n" + tab30() + " 0 2 10 2 10 2\n 0\n 1 0\n 0\n 90\n 0\n 0\n 1\n 2 4 0\n"
              " 5 0 5.4 0 0 1.25\n 0 0 0 0\n 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n 7\n 1\n" + kAnnex;
     },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       // The premise of this fixture: the row shift below exists because the catalogue is at
       // edition 2 while the file was written with edition 1. If the catalogue moves on, this line
       // fails and points to the cause.
       EXPECT_EQ(Catalogue_ec5_assy_plus_vg_s.edition, 2);
       // The edition stays as the file gives it; reading shifts the row but does not raise this
       // number to 2.
       EXPECT_EQ(in.katalog_ausgabe[7], 1);
       EXPECT_EQ(in.vm_maske.vm_index, 3);  // 2 + 1
       EXPECT_EQ(in.vm_maske.l_index, 4);
       // The second number of the file's second line is 2 in version 1 as well, where it becomes
       // 3.
       EXPECT_EQ(in.holzart_mh, 2);  // files from version 27 on keep the material index
       EXPECT_EQ(in.reserve_i2, 7);
       EXPECT_EQ(in.vm_maske.rostfrei_calc, 1);
       // The file has no user screw lines, so both screws must hold their defaults. Four
       // characters are compared, which leaves the rest of the name open.
       EXPECT_EQ(std::strncmp(in.vm_maske.benutzer_1.name, "Assy", 4), 0);
       EXPECT_EQ(in.vm_maske.benutzer_1.head_kind, 6);
       EXPECT_EQ(in.vm_maske.benutzer_1.d, 8.0);
       EXPECT_EQ(std::strncmp(in.vm_maske.benutzer_2.name, "Spax", 4), 0);
       EXPECT_EQ(in.vm_maske.benutzer_2.head_kind, 1);
       EXPECT_EQ(in.vm_maske.benutzer_2.option_2, 3);
     },
     "Verbindungsmittel, d in mm: 8 \u2192 12\nVerbindungsmittel, l in mm: 120 \u2192 200\n"
     "Verbindungsmittel, l_ef in mm (Katalog): 0 \u2192 176\nVerbindungsmittel, d_1 in mm (Katalog): 5.4 \u2192 7.2\n"
     "Verbindungsmittel, d_Kopf in mm (Katalog): 0 \u2192 20.75"},
    {"version 39: user screws, no load combinations",
     [] {
       // The eighth edition number is 2, the current one, unlike in the version 29 fixture.
       return std::string("39\n 1 0 0 5 5 1 1 2\n") + kHead +
              " 1 0\n 43 43 0 0 0 0 0 0\n 8 0 0 120 0 20\n 0 0 0 0 0 1 0 0\n 15 10\n 0 0\n 0 0 0 0 0\n"
              " 0 0 1 0 0 1\n" + tab30() + " 1 2 10 2 10 2\n 0\n 1 0\n 0\n 90\n 0\n 0\n 1\n 0 0 0\n"
              " 1 0 0 0 0 1.3\n 0 0 0 0\n 1 1 1 1 1 1 1 2 1 1 1 1 1 1 1 1\n 0\n 0\n"
              " Meine\xFESchraube\n 1 6 2 0 1 1 1 1\n 8 5 10 100 20 20 28 60\n"
              " Spax\n 1 1 2 0 0 0 3 1\n 6 4 12 80 30 40 20 45\n" + kAnnex;
     },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       // The byte \xFE in the file's name reads back as a blank.
       EXPECT_STREQ(in.vm_maske.benutzer_1.name, "Meine Schraube");
       EXPECT_EQ(in.vm_maske.benutzer_1.stainless, 1);
       EXPECT_EQ(in.vm_maske.benutzer_1.option_3, 1);
       EXPECT_EQ(in.vm_maske.benutzer_1.d1, 5.0);
       EXPECT_EQ(in.vm_maske.benutzer_1.d_head, 10.0);
       EXPECT_EQ(in.vm_maske.benutzer_1.insertion_angle, 60.0);
       EXPECT_EQ(in.vm_maske.benutzer_2.option_3, 1);
       // The sixth number of the second screw. The first screw has 20 in both the fifth and sixth
       // place and could not show a mix-up of the two; here they are 30 and 40.
       EXPECT_EQ(in.vm_maske.benutzer_2.l_ef, 40.0);
       EXPECT_EQ(in.berechnungsmodus, 1);  // follows tabellenmodus
       // This version has no load block, so the combination that the test appended before reading
       // must survive. The version 49 fixture replaces it with two of its own.
       ASSERT_EQ(d.lasten.size(), 1);      // kept as it was
       EXPECT_EQ(d.lasten[0].name, QStringLiteral("Vorher"));
     }},
    {"version 49: load combinations, old user-defined wood screw",
     [] { return with_line_replaced(v103_lines(79, "49"), " 30 30 12 0 0 0 0 0\n", " 3 3 12 0 0 0 0 1\n") + kAnnex; },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       ASSERT_EQ(d.lasten.size(), 2);
       EXPECT_EQ(d.lasten[0].name, QString::fromUtf8("Größte Last"));
       EXPECT_EQ(d.lasten[0].staebe[0].V, -2.25);
       EXPECT_EQ(in.vm_dx, 40.0);
       EXPECT_EQ(in.vm_maske.frei_schraube, 1);
       EXPECT_EQ(in.vm_maske.frei_schraube_d, 16.0);
       EXPECT_EQ(in.vm_maske.frei_schraube_l, 50.0);
       EXPECT_EQ(in.vm_maske.frei_schraube_dk, 30.0);
       EXPECT_EQ(in.vm_maske.frei_schraube_lef, 10.0);
       // The version 99 fixture, which reaches further into the file, reads 58 from a field of its
       // own.
       EXPECT_EQ(in.vm_maske.du_duebel, 60.0);  // the washer of older files
       EXPECT_EQ(in.vm_maske.du_unterleg, 60.0);
       EXPECT_EQ(in.vm_maske.du_duebel_auto, 0);
       EXPECT_EQ(in.b_sh, 0.0);
       EXPECT_EQ(d.import_mat, 0);
       EXPECT_EQ(in.vm_maske.stahl_guete, 29);  // a wood screw of a file after 24 keeps its grade
       EXPECT_EQ(d.slider_mh, 100);
       EXPECT_EQ(d.vorlage_winkel, 90.0);
       EXPECT_EQ(in.l1_sh, 500.0);
     }},
    {"version 99: the tail up to the member widths",
     [] { return v103_lines(88, "99") + kAnnex; },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       EXPECT_EQ(in.vm_maske.du_duebel, 58.0);
       EXPECT_EQ(in.vm_maske.du_duebel_auto, 1);
       EXPECT_EQ(in.b_sh, 160.0);
       EXPECT_EQ(in.b_mh_min, 1);
       EXPECT_EQ(d.import_mat, 1);
       EXPECT_EQ(d.slider_sh, 100);
       EXPECT_EQ(d.slider_mh, 100);
       EXPECT_EQ(d.vorlage_winkel, 90.0);
       EXPECT_EQ(in.l1_sh, 500.0);
       EXPECT_EQ(in.anordnung, 0);
       EXPECT_EQ(in.zug_na1, 0);
     }},
    {"version 101: reserve lines, angles of the masks",
     [] {
       const std::string all = v103_file();
       const std::string head = v103_lines(88, "101");
       return head + " 96 96 96 96 96 96 96 96 96 96\n 96 96 96 96 96 96 96 96 96 96\n" + all.substr(head.size());
     },
     [](const BRAMID_2_DATA& d) {
       const BRAMID_2_INPUT& in = d.input;
       EXPECT_EQ(in.l1_sh, 960.0);
       EXPECT_EQ(in.anordnung, 4);
       EXPECT_EQ(d.slider_mh, 50);
       EXPECT_EQ(in.vm_raster.einschraubwinkel, 90.0);  // stored 0
       EXPECT_EQ(in.vm_kreis1.einschraubwinkel, 90.0);
       EXPECT_EQ(in.vm_kreis1.einschraubwinkel_frei, 90.0);
       EXPECT_EQ(in.vm_kreis2.benutzer_1.insertion_angle, 90.0);
       // Not an insertion angle, so the change to 90 leaves it alone.
       EXPECT_EQ(in.vm_raster.winkel_abstaende, 15.5);
       EXPECT_EQ(in.zug_na1, 1);
       EXPECT_EQ(in.zug_na4, 0);
       EXPECT_EQ(in.vm_dy, 35.0);
       EXPECT_EQ(in.r2_alfa, 18.0);
     }},
    {"version 102: angles kept, tension rule set",
     [] { return with_line_replaced(v103_file(), " 103\n", " 102\n"); },
     [](const BRAMID_2_DATA& d) {
       // The counterpart to version 101: the same stored 0 stays 0, because the change to 90 ends
       // with version 101.
       const BRAMID_2_INPUT& in = d.input;
       EXPECT_EQ(in.vm_raster.einschraubwinkel, 0.0);
       EXPECT_EQ(in.vm_maske.benutzer_2.insertion_angle, 45.0);
       EXPECT_EQ(in.vm_raster.winkel_abstaende, 15.5);
       EXPECT_EQ(in.zug_na1, 1);
       EXPECT_EQ(in.zug_na4, 0);
       EXPECT_EQ(in.nw_staebe, 1);
       EXPECT_EQ(in.vm_dy, 35.0);
     }},
};
// clang-format on

TEST(OldInputFiles, EachVersionYieldsItsFields) {
  zqtest::ScratchDir dir;
  for (const OldFile& f : kOldFiles) {
    SCOPED_TRACE(f.title);
    // Starts from another annex than the one expected, so that "Deutschland" in the checks must
    // come from reading this fixture and not from the one before.
    Set_NAD_Activ("EC-Standardparameter");
    // Messages of the fixture before would otherwise satisfy or break the checks of the message
    // box below.
    platform::clear_recorded();
    dir.write("alt.inp", f.text());
    BRAMID_2_DATA d;
    KNOTEN_SCHNITTGROESSEN before;
    before.name = QStringLiteral("Vorher");
    // One combination is in place before reading, to tell a file that brings loads from one that
    // leaves them alone.
    d.lasten.append(before);
    EXPECT_EQ(d.read_input_file(dir.file("alt.inp").c_str()), 1);
    if (f.note) {
      // The window shows and designs the single fastener otherwise: the
      // open says so, and zq-printlist at the head of its list.
      ASSERT_EQ(d.reading_notes().size(), 1);
      // The first entry of a note is its heading, which the message box check below uses; the rest
      // are the changes, joined one a line as in `note`.
      EXPECT_EQ(d.reading_notes()[0].mid(1).join(QLatin1Char('\n')).toStdString(), f.note);
      EXPECT_TRUE(platform::was_recorded("Message_Box Hinweis: " + d.reading_notes()[0][0].toStdString()));
    } else {
      EXPECT_FALSE(platform::was_recorded("Message_Box"));
    }
    f.check(d);
  }
}

}  // namespace
