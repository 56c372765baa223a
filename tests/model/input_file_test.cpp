// The input file: the writer's exact bytes, reading back, older versions,
// damaged files and failed saves.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "catalogue.h"
#include "codepage.h"
#include "input_file.h"
#include "nad_record.h"
#include "platform.h"
#include "startup_values.h"
#include "stored_names.h"
#include "test_support.h"

namespace {

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string fixture(const char* name) { return read_bytes(std::string(ZQ_TEST_DATA_DIR) + "/" + name); }

// clang-format off
int32_t* const kEditions[16] = {
    &Catalogue_ec5_nagel.edition,          &Catalogue_ec5_klammer.edition,       &Catalogue_ec5_schraube.edition,
    &Catalogue_ec5_spax_s_vg.edition,      &Catalogue_ec5_spax_s_tg.edition,     &Catalogue_ec5_spax_t_tg.edition,
    &Catalogue_ec5_assy_plus_vg_z.edition, &Catalogue_ec5_assy_plus_vg_s.edition, &Catalogue_ec5_sondernagel.edition,
    &Catalogue_ec5_ringduebel_a1.edition,  &Catalogue_ec5_schduebel_c1.edition,  &Catalogue_ec5_schduebel_c5.edition,
    &Catalogue_ec5_schduebel_c10.edition,  &Catalogue_ec5_schduebel_B1.edition,  &Catalogue_ec5_schduebel_c2.edition,
    &Catalogue_ec5_schduebel_c11.edition,
};
// clang-format on

// Loads the catalogues, sets the editions that the hand-written file names
// and restores the loaded ones afterwards.
class EditionGuard {
 public:
  EditionGuard() {
    load_catalogues();
    const int hand[16] = {3, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 16; ++i) {
      old_[i] = *kEditions[i];
      *kEditions[i] = hand[i];
    }
  }
  ~EditionGuard() {
    for (int i = 0; i < 16; ++i) *kEditions[i] = old_[i];
  }

 private:
  int32_t old_[16];
};

void set_name(char (&name)[100], const char* text) {
  std::memset(name, 0, sizeof name);
  std::strncpy(name, text, sizeof name - 1);
}

// The connection of the hand-written file input_v104.inp (input_v103.inp the
// same in the version before, without the holes in the plates).
void fill(BRAMID_2_DATA& d) {
  BRAMID_2_INPUT& in = d.input;
  set_input_defaults(&in);
  in.schnittig = 2;
  in.holzart_sh = 12;
  in.guete_sh = 1;
  in.nkl_mh = 2;
  in.kled = 3;
  in.t_sh = 10.0;
  in.t_mh = 120.126;
  in.alfa_sh = 12.3456;
  VM_DATA_MASKE& m = in.vm_maske;
  m.d = 16.0;
  m.passbolzen = 1;
  m.stahl_guete = 29;
  in.zusatz_schalter = 1;
  in.druck_optionen = 4;
  in.tabs_anzahl = 1.0;
  in.tabz_anzahl = 1.0;
  in.tabs_werte_1[0] = 6.0;
  m.mindestdicke_t = 1;
  m.unterleg_calc = 1;
  m.du = 60.0;  // a washer of its own diameter, not the table's
  m.du_auto_calc = 0;
  m.vm_index = 4;
  m.bolzen_index = 4;
  in.anzahl_vm = 3.0;
  set_name(m.benutzer_1.name, "Assy 8x100");
  m.benutzer_1 = {};
  set_name(m.benutzer_1.name, "Assy 8x100");
  BENUTZER_SCHRAUBE& u1 = m.benutzer_1;
  u1.option_1 = 1, u1.head_kind = 6, u1.thread_kind = 2, u1.washer = 1, u1.option_2 = 1, u1.option_3 = 1;
  u1.option_4 = 1;
  u1.d = 8.0, u1.d_head = 10.0, u1.d1 = 5.0, u1.l = 100.0, u1.l_ef_head = 20.0, u1.l_ef = 20.0;
  u1.d_washer = 28.0, u1.insertion_angle = 90.0;
  BENUTZER_SCHRAUBE& u2 = m.benutzer_2;
  set_name(u2.name, "Spax");
  u2.option_1 = 1, u2.head_kind = 1, u2.thread_kind = 2, u2.stainless = 1, u2.option_2 = 3, u2.option_3 = 0;
  u2.d = 6.0, u2.d_head = 12.0, u2.d1 = 4.0, u2.l = 80.0, u2.l_ef_head = 30.0, u2.l_ef = 40.0;
  u2.d_washer = 20.0, u2.insertion_angle = 45.0;
  in.berechnungsmodus = 2;
  in.zuganschluss = 1;

  d.lasten.clear();
  KNOTEN_SCHNITTGROESSEN a;
  a.name = QString::fromUtf8("Größte Last");
  a.staebe[0].M = 1.5;
  a.staebe[0].V = -2.25;
  a.staebe[0].N = 10.0;
  a.staebe[0].k_mod = 0.9;
  a.staebe[2].name = QStringLiteral("Mitte links");
  a.staebe[2].N = -10.0;
  d.lasten.append(a);
  KNOTEN_SCHNITTGROESSEN b;
  b.name = QString();
  b.kled = 6;
  d.lasten.append(b);

  in.vm_dx = 40.0;
  m.du_duebel_auto = 1;
  m.du_duebel = 58.0;
  d.import_mat = 1;
  in.b_sh = 160.0;
  in.b_mh = 200.0;
  in.b_mh_min = 1;
  in.l1_sh = 960.0;
  in.buendig_l1_mh = 1;
  in.anordnung = 4;
  in.zeilen = 2;
  in.spalten = 3;
  in.dx_min = 1;
  d.slider_sh = 100;
  d.slider_mh = 50;
  d.vorlage = 0;
  in.r1 = 80.0;
  in.r2 = 140.0;
  d.vorlage_winkel = 90.0;
  in.n_r1 = 6;
  in.n_r2 = 10;
  in.n_r1_max = 0;
  in.n_r2_max = 1;
  in.seitig_mh = 1;
  in.rand_sh_o_zug = 1;
  in.rand_mh_r_zug = 1;
  in.vm_raster.vm_seitig = 1;
  in.vm_raster.vm_typ = 30;
  in.vm_raster.schnittig = 2;
  in.vm_raster.d = 12.0;
  in.vm_raster.winkel_abstaende = 15.5;
  in.vm_kreis2.vm_typ = 44;
  set_name(in.vm_kreis2.benutzer_2.name, "SPAX 8");
  in.vm_kreis2.benutzer_2.option_1 = 1;
  in.vm_kreis2.benutzer_2.washer = 1;
  in.vm_kreis2.benutzer_2.option_2 = 2;
  in.vm_kreis2.benutzer_2.option_3 = 1;  // du_auto of the second screw only
  in.nw_verbindungsmittel = 1;
  in.nw_staebe = 1;
  d.sum_last = 2;
  d.koor_vm = 1;
  in.zug_na1 = 0;
  in.zug_na4 = 1;
  in.vm_dy = 35.0;
  in.r2_alfa = 18.0;
  // The holes of the fasteners in a plate: the single fastener's with a
  // clearance given, the grid's the normal holes, circle 2's drilled to d;
  // circle 1 keeps the default.
  in.vm_maske.blech_loch = PLATE_HOLE_GIVEN;
  in.vm_maske.blech_lochspiel = 0.3;
  in.vm_raster.blech_loch = PLATE_HOLE_NORMAL;
  in.vm_kreis2.blech_loch = PLATE_HOLE_TIGHT;
  in.vm_kreis2.blech_lochspiel = 2.5;  // kept, though read only for a given clearance
}

class InputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_NAD_Activ("Deutschland");
    platform::clear_recorded();
  }
  // The hand-written file as a position of the scratch folder, read into d;
  // its path.
  std::string read_position(BRAMID_2_DATA& d, const char* name, const char* fixture_name) {
    const std::string path = dir.file(name);
    dir.write(name, fixture(fixture_name));
    EXPECT_EQ(d.read_input_file(path.c_str()), 1);
    return path;
  }
  zqtest::ScratchDir dir;
};

TEST_F(InputFile, WriterGivesTheHandWrittenFileByteForByte) {
  EditionGuard editions;
  BRAMID_2_DATA d;
  fill(d);
  const std::string path = dir.file("B1_01.inp");
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  EXPECT_EQ(read_bytes(path), fixture("input_v104.inp"));
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
}

TEST_F(InputFile, WriterAndReaderIgnoreAGermanProcessLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  zqtest::EnvGuard lang("LANG", "de_DE.UTF-8");
  if (!std::setlocale(LC_ALL, "")) GTEST_SKIP() << "no German locale on this machine";
  char probe[32];
  std::snprintf(probe, sizeof probe, "%.2f", 1.5);
  EXPECT_STREQ(probe, "1,50");  // the process really formats with a comma now
  {
    EditionGuard editions;
    BRAMID_2_DATA d;
    fill(d);
    const std::string path = dir.file("B1_02.inp");
    ASSERT_EQ(d.write_input_file(path.c_str()), 1);
    EXPECT_EQ(read_bytes(path), fixture("input_v104.inp"));
    BRAMID_2_DATA back;
    EXPECT_EQ(back.read_input_file(path.c_str()), 1);
    EXPECT_EQ(back.input.t_mh, 120.13);
    EXPECT_EQ(back.input.alfa_sh, 12.346);
    EXPECT_EQ(back.lasten.value(0).staebe[0].V, -2.25);
  }
  std::setlocale(LC_ALL, before.c_str());
  std::setlocale(LC_NUMERIC, "C");
}

TEST_F(InputFile, ReadingBackKeepsEveryStoredField) {
  BRAMID_2_DATA d;
  const std::string path = read_position(d, "B1_03.inp", "input_v104.inp");
  EXPECT_EQ(inp_version, 104);
  const BRAMID_2_INPUT& in = d.input;
  // Rounded to the precision of the formats.
  EXPECT_EQ(in.t_mh, 120.13);
  EXPECT_EQ(in.alfa_sh, 12.346);
  EXPECT_EQ(in.anzahl_vm, 3.0);
  EXPECT_EQ(in.schnittig, 2);
  EXPECT_EQ(in.holzart_sh, 12);
  EXPECT_EQ(in.kled, 3);
  EXPECT_EQ(in.vm_maske.d, 16.0);
  EXPECT_EQ(in.vm_maske.vm_index, 4);
  EXPECT_EQ(in.vm_maske.stahl_guete, 29);
  EXPECT_EQ(in.druck_optionen, 4);  // bit 2 set after reading
  EXPECT_EQ(in.tabs_werte_1[0], 6.0);
  EXPECT_EQ(in.berechnungsmodus, 2);
  EXPECT_EQ(in.zuganschluss, 1);
  EXPECT_EQ(in.katalog_ausgabe[0], 3);
  EXPECT_EQ(in.katalog_ausgabe[7], 2);
  EXPECT_STREQ(in.vm_maske.benutzer_1.name, "Assy 8x100");
  EXPECT_STREQ(in.vm_maske.benutzer_2.name, "Spax");
  EXPECT_EQ(in.vm_maske.benutzer_2.insertion_angle, 45.0);
  EXPECT_EQ(in.vm_maske.benutzer_2.d_head, 12.0);
  // Each user screw keeps its own washer switch.
  EXPECT_EQ(in.vm_maske.benutzer_1.option_3, 1);
  EXPECT_EQ(in.vm_maske.benutzer_2.option_3, 0);
  EXPECT_EQ(in.vm_kreis2.benutzer_1.option_3, 0);
  EXPECT_EQ(in.vm_kreis2.benutzer_2.option_3, 1);
  EXPECT_STREQ(in.vm_kreis2.benutzer_2.name, "SPAX 8");
  // Both circle switches.
  EXPECT_EQ(in.n_r1_max, 0);
  EXPECT_EQ(in.n_r2_max, 1);

  ASSERT_EQ(d.lasten.size(), 2);
  EXPECT_EQ(d.lasten[0].name, QString::fromUtf8("Größte Last"));
  EXPECT_EQ(d.lasten[0].kled, 3);
  EXPECT_EQ(d.lasten[0].staebe[0].M, 1.5);
  EXPECT_EQ(d.lasten[0].staebe[0].k_mod, 0.9);
  EXPECT_EQ(d.lasten[0].staebe[2].name, QStringLiteral("Mitte links"));
  EXPECT_EQ(d.lasten[0].staebe[2].N, -10.0);
  EXPECT_EQ(d.lasten[0].staebe[2].nummer, 2);
  EXPECT_EQ(d.lasten[1].name, QStringLiteral(" "));  // an empty name is kept as one blank
  EXPECT_EQ(d.lasten[1].kled, 6);

  EXPECT_EQ(in.vm_dx, 40.0);
  EXPECT_EQ(in.vm_maske.du_duebel, 58.0);
  EXPECT_EQ(in.vm_maske.du_duebel_auto, 1);
  EXPECT_EQ(d.import_mat, 1);
  EXPECT_EQ(in.b_sh, 160.0);
  EXPECT_EQ(in.b_mh_min, 1);
  EXPECT_EQ(in.l1_sh, 960.0);  // not taken for reserve tokens 96
  EXPECT_EQ(in.buendig_l1_mh, 1);
  EXPECT_EQ(in.anordnung, 4);
  EXPECT_EQ(in.spalten, 3);
  EXPECT_EQ(d.slider_mh, 50);
  EXPECT_EQ(in.r2, 140.0);
  EXPECT_EQ(d.vorlage_winkel, 90.0);
  EXPECT_EQ(in.n_r2, 10);
  EXPECT_EQ(in.seitig_mh, 1);
  EXPECT_EQ(in.rand_sh_o_zug, 1);
  EXPECT_EQ(in.rand_mh_r_zug, 1);
  EXPECT_EQ(in.vm_raster.vm_seitig, 1);
  EXPECT_EQ(in.vm_raster.schnittig, 2);
  EXPECT_EQ(in.vm_raster.d, 12.0);
  EXPECT_EQ(in.vm_raster.winkel_abstaende, 15.5);
  EXPECT_EQ(in.vm_kreis2.vm_typ, 44);
  EXPECT_EQ(in.nw_staebe, 1);
  EXPECT_EQ(d.sum_last, 2);
  EXPECT_EQ(d.koor_vm, 1);
  EXPECT_EQ(in.zug_na1, 0);
  EXPECT_EQ(in.zug_na4, 1);
  EXPECT_EQ(in.vm_dy, 35.0);
  EXPECT_EQ(in.r2_alfa, 18.0);
  EXPECT_EQ(in.vm_maske.blech_loch, PLATE_HOLE_GIVEN);
  EXPECT_EQ(in.vm_maske.blech_lochspiel, 0.3);
  EXPECT_EQ(in.vm_raster.blech_loch, PLATE_HOLE_NORMAL);
  EXPECT_EQ(in.vm_kreis1.blech_loch, PLATE_HOLE_D_PLUS_1);
  EXPECT_EQ(in.vm_kreis2.blech_loch, PLATE_HOLE_TIGHT);
  EXPECT_EQ(in.vm_kreis2.blech_lochspiel, 2.5);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));

  // Written again, the file is the same.
  EditionGuard editions;
  d.input.druck_optionen = 4;
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  EXPECT_EQ(read_bytes(path), fixture("input_v104.inp"));
}

// A file of the version before holds no hole of a plate (the reserves there
// hold 96, which is no hole): each fastener group reads the hole its joint
// was designed with, a bolt (the single fastener, a fitted one, and the
// grid's) the normal hole of EN 1090-2, Table 11, every other fastener (the
// circles' nail and SPAX screw) the default d + 1 mm, and everything else
// as it stands; saved, it is the file of the current version with those
// holes. A dowel's group reads a hole drilled to d.
TEST_F(InputFile, AnOlderFileReadsTheHoleItsJointWasDesignedWith) {
  BRAMID_2_DATA d;
  const std::string path = read_position(d, "B1_07.inp", "input_v103.inp");
  EXPECT_EQ(inp_version, 103);
  const BRAMID_2_INPUT& in = d.input;
  EXPECT_EQ(in.vm_maske.blech_loch, PLATE_HOLE_NORMAL);
  EXPECT_EQ(in.vm_raster.blech_loch, PLATE_HOLE_NORMAL);
  EXPECT_EQ(in.vm_kreis1.blech_loch, PLATE_HOLE_D_PLUS_1);
  EXPECT_EQ(in.vm_kreis2.blech_loch, PLATE_HOLE_D_PLUS_1);
  for (const VM_DATA_MASKE* m : {&in.vm_maske, &in.vm_raster, &in.vm_kreis1, &in.vm_kreis2})
    EXPECT_EQ(m->blech_lochspiel, 0.0);
  EXPECT_EQ(in.vm_raster.winkel_abstaende, 15.5);
  EXPECT_EQ(in.zug_na4, 1);
  EXPECT_EQ(in.vm_dy, 35.0);
  EXPECT_EQ(in.r2_alfa, 18.0);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  EditionGuard editions;
  BRAMID_2_DATA expected;
  fill(expected);
  for (VM_DATA_MASKE* m : {&expected.input.vm_maske, &expected.input.vm_raster, &expected.input.vm_kreis2}) {
    m->blech_loch = m->vm_typ == FT_BOLT ? PLATE_HOLE_NORMAL : PLATE_HOLE_D_PLUS_1;
    m->blech_lochspiel = 0.0;
  }
  const std::string expected_path = dir.file("B1_08.inp");
  ASSERT_EQ(expected.write_input_file(expected_path.c_str()), 1);
  d.input.druck_optionen = 4;
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  EXPECT_EQ(read_bytes(path), read_bytes(expected_path));
  EXPECT_EQ(read_bytes(path).rfind(" 104\n", 0), 0u);

  // The grid's bolt as a dowel: drilled to d.
  std::string text = fixture("input_v103.inp");
  const std::string bolt = "\n 30 2 0 0 0 0\n";
  const size_t grid = text.find(bolt);
  ASSERT_NE(grid, std::string::npos);
  text.replace(grid, bolt.size(), "\n 29 2 0 0 0 0\n");
  dir.write("B1_09.inp", text);
  BRAMID_2_DATA dowel;
  ASSERT_EQ(dowel.read_input_file(dir.file("B1_09.inp").c_str()), 1);
  EXPECT_EQ(dowel.input.vm_raster.vm_typ, FT_DOWEL);
  EXPECT_EQ(dowel.input.vm_raster.blech_loch, PLATE_HOLE_TIGHT);
}

// A name longer than its word is cut to 99 bytes (the window lets none
// through); white space stays inside the word. (Mended: a tab came back as a
// blank.)
TEST_F(InputFile, LongAndBlankNamesStayOneWord) {
  EditionGuard editions;
  BRAMID_2_DATA d;
  fill(d);
  d.lasten[0].name = QString(150, QChar('L'));
  d.lasten[0].staebe[1].name = QStringLiteral("mit\tTab und\nZeile");
  std::memset(d.input.vm_maske.benutzer_1.name, 'S', sizeof d.input.vm_maske.benutzer_1.name);  // no zero byte
  const std::string path = dir.file("B1_04.inp");
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  BRAMID_2_DATA back;
  ASSERT_EQ(back.read_input_file(path.c_str()), 1);
  EXPECT_EQ(back.lasten[0].name, QString(99, QChar('L')));
  EXPECT_EQ(back.lasten[0].staebe[1].name, QStringLiteral("mit\tTab und\nZeile"));
  EXPECT_EQ(std::string(back.input.vm_maske.benutzer_1.name), std::string(99, 'S'));
  EXPECT_EQ(back.input.zug_na4, 1);  // the rest of the file was read in step
  EXPECT_EQ(back.input.r2_alfa, 18.0);
}

// The printable characters of code page 437 in names, and some more.
QStringList code_page_names() {
  QStringList names;
  for (const std::string& name : zqtest::code_page_names()) names << cp437::to_qstring(name);
  names << QString::fromUtf8("kN/m²") << QString::fromUtf8("ÄÖÜäöüß°²µ") << QString::fromUtf8("■ ² ⁿ")
        << QString::fromUtf8("  ²  ") << QString(99, QChar(0x25A0));
  return names;
}

// Fault mended: the bytes of ⁿ, ² and ■ (0xFC, 0xFD, 0xFE) stood for carriage
// return, line feed and blank: "kN/m²" came back as "kN/m" and a line break.
// Every printable character of the code page comes back in the name of a
// combination, of a bar and of a user-defined screw, and the file written
// again is the same.
TEST_F(InputFile, EveryCharacterOfTheCodePageComesBackInEveryName) {
  EditionGuard editions;
  const QStringList names = code_page_names();
  BRAMID_2_DATA d;
  fill(d);
  d.lasten.clear();
  for (const QString& name : names) {
    KNOTEN_SCHNITTGROESSEN last;
    last.name = name;
    last.staebe[3].name = name;
    d.lasten.append(last);
  }
  const std::string screw = cp437::from_qstring(names.at(2)).toStdString();
  set_name(d.input.vm_kreis1.benutzer_2.name, screw.c_str());
  const std::string path = dir.file("B1_09.inp");
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  const std::string written = read_bytes(path);

  BRAMID_2_DATA back;
  ASSERT_EQ(back.read_input_file(path.c_str()), 1);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  ASSERT_EQ(back.lasten.size(), names.size());
  for (int i = 0; i < names.size(); ++i) {
    EXPECT_EQ(back.lasten[i].name, names[i]) << i;
    EXPECT_EQ(back.lasten[i].staebe[3].name, names[i]) << i;
  }
  EXPECT_EQ(std::string(back.input.vm_kreis1.benutzer_2.name), screw);
  ASSERT_EQ(back.write_input_file(path.c_str()), 1);
  EXPECT_EQ(read_bytes(path), written);
}

// A file written by the previous version, whose names hold blanks, line feeds
// and carriage returns as the bytes 0xFE, 0xFD and 0xFC (there also stood
// ², ■ and ⁿ, which it read back so), opens as it did, and written again it
// is the same file.
TEST_F(InputFile, NamesOfThePreviousVersionOpenAsBefore) {
  EditionGuard editions;
  std::string text = fixture("input_v103.inp");
  const std::string before =
      " Gr\x94\xE1te\xFELast\n"
      " 3\n"
      "  Stab\n";
  const std::string old_names =
      " kN/m\xFD\xFEund\xFC\xFE\xFEzwei\n"
      " 3\n"
      "  \xFE\xFEStab\xFE\n";
  const size_t at = text.find(before);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, before.size(), old_names);
  dir.write("B1_10.inp", text);
  BRAMID_2_DATA d;
  ASSERT_EQ(d.read_input_file(dir.file("B1_10.inp").c_str()), 1);
  ASSERT_EQ(d.lasten.size(), 2);
  EXPECT_EQ(d.lasten[0].name, QStringLiteral("kN/m\n und\r  zwei"));
  EXPECT_EQ(d.lasten[0].staebe[0].name, QStringLiteral("  Stab "));
  EXPECT_EQ(d.lasten[0].staebe[2].name, QStringLiteral("Mitte links"));
  EXPECT_EQ(d.lasten[1].name, QStringLiteral(" "));  // the empty name
  d.input.druck_optionen = 4;                        // as in ReadingBackKeepsEveryStoredField
  ASSERT_EQ(d.write_input_file(dir.file("B1_10.inp").c_str()), 1);
  // Written in the current version, the names as they were read.
  const std::string written = read_bytes(dir.file("B1_10.inp"));
  EXPECT_NE(written.find(old_names), std::string::npos);
  EXPECT_EQ(written.substr(0, 5), " 104\n");
}

// The word of any bytes, on many random names: one word of at most 99 bytes
// without white space or a zero byte, read back by " %99s" as written, and
// decoded the longest beginning of the name whose word fits. Cost of a byte
// in the word as the format has it: a control byte other than line feed and
// carriage return two (escape byte and code), every other byte one; the
// empty name is one blank.
TEST(StoredNames, RandomNamesComeBackWholeOrCutBeforeTheirWordIsFull) {
  std::mt19937 random(69);
  std::uniform_int_distribution<int> length(0, 130), byte(1, 255), small(1, 0x20);
  for (int trial = 0; trial < 5000; ++trial) {
    std::string name(static_cast<size_t>(length(random)), ' ');
    // Half the names of control bytes, blanks and the bytes of the escapes.
    for (char& c : name)
      c = static_cast<char>(trial % 2 ? byte(random) : small(random) % 2 ? 0xFC + small(random) % 3 : small(random));
    std::string kept;
    size_t cost = 0;
    for (const char c : name) {
      const auto b = static_cast<unsigned char>(c);
      const size_t n = (b < 0x20 && b != '\n' && b != '\r') || b == 0x7F ? 2 : 1;
      if (cost + n > 99) break;
      cost += n;
      kept.push_back(c);
    }
    if (kept.empty()) kept = " ";

    const std::string word = Stored_Name_Word(name);
    SCOPED_TRACE(trial);
    ASSERT_FALSE(word.empty());
    ASSERT_LE(word.size(), 99u);
    for (const char c : word) ASSERT_TRUE(c != 0 && !std::isspace(static_cast<unsigned char>(c))) << int(c);
    char read[100] = {};
    ASSERT_EQ(std::sscanf((" " + word + "\n 7").c_str(), " %99s", read), 1);
    ASSERT_EQ(std::string(read), word);
    Decode_Stored_Name(read);
    ASSERT_EQ(std::string(read), kept);
  }
}

// What the window's name cells take: the printable characters of the code
// page, up to 99 of them.
TEST(StoredNames, ANameIsRefusedWhenTheFileCannotGiveItBack) {
  struct Case {
    const char* name;     // UTF-8
    const char* refusal;  // a part of the refusal; "" none
  } const cases[] = {
      {"LK 1 ständig", ""},
      {"kN/m² ■ ⁿ", ""},
      {"ÄÖÜäöüß°²³µ", "„³“"},
      {"€ 5", "„€“"},
      {"Last ő Ł 荷重 🙂", "„ő“, „Ł“, „荷“, „重“, „🙂“"},
      {"β-Wert μ", "„β“, „μ“"},  // would come back as ß and µ
      {"mit\tTab", "Tabulator"},
      {"zwei\nZeilen", "Zeilenumbruch"},
      {"\x01", "Steuerzeichen U+0001"},
      {"", "leerer Name"},
      {" ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString refusal = Stored_Name_Refusal(QString::fromUtf8(c.name));
    if (*c.refusal)
      EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusal))) << refusal.toStdString();
    else
      EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
  }
  EXPECT_TRUE(Stored_Name_Refusal(QString(99, QChar(0xB2))).isEmpty());  // 99 times ²
  EXPECT_EQ(Stored_Name_Refusal(QString(100, QLatin1Char('x'))),
            QStringLiteral("Er hat 100 Zeichen, die Eingabedatei speichert höchstens 99."));
  EXPECT_TRUE(Stored_Name_Characters_Refusal(QString(300, QLatin1Char('x'))).isEmpty());
}

TEST_F(InputFile, MissingFileGivesTheDefaults) {
  BRAMID_2_DATA d;
  d.lasten.append(KNOTEN_SCHNITTGROESSEN());
  EXPECT_EQ(d.read_input_file(dir.file("fehlt.inp").c_str()), 1);
  EXPECT_EQ(d.input.vm_maske.vm_typ, 30);
  EXPECT_EQ(d.input.t_sh, 30.0);
  EXPECT_EQ(d.lasten.size(), 1);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  EXPECT_NE(Activ_NAD_EC5, nullptr);
}

TEST_F(InputFile, SlotsUseTheInputPath) {
  EditionGuard editions;
  const std::string path = dir.file("B1_05.inp");
  char old_path[kPathSize];
  std::memcpy(old_path, inp_path, sizeof old_path);
  std::snprintf(inp_path, sizeof inp_path, "%s", path.c_str());
  BRAMID_2_DATA d;
  fill(d);
  int saved = 0;
  QObject::connect(&d, &BRAMID_2_DATA::data_saved, [&] { ++saved; });
  d.write_data();
  EXPECT_EQ(saved, 1);
  BRAMID_2_DATA back;
  EXPECT_EQ(back.read_data(), 1);
  EXPECT_EQ(back.input.t_mh, 120.13);
  std::memcpy(inp_path, old_path, sizeof old_path);
}

// ---------------------------------------------------------------------------
// Damaged files

struct Truncated {
  const char* text;
  int line;
};

TEST_F(InputFile, TruncatedFileNamesItsLine) {
  const Truncated cases[] = {
      {" 103\n", 2},  // ends after line 1
      {" 103\n 1 0 0 5 5 1 1 2\n 30 60 0 0 0 0 1.1 1.3 0.8 0.9\n", 4},
      {" 103\n 1 0 0 5 5 1 1 x\n", 2},  // a word where a number belongs
      {"", 1},
      {" 105\n 1 0 0 5 5 1 1 2\n", 1},  // a version this reader does not know
  };
  for (const Truncated& c : cases) {
    platform::clear_recorded();
    dir.write("kurz.inp", c.text);
    BRAMID_2_DATA d;
    EXPECT_EQ(d.read_input_file(dir.file("kurz.inp").c_str()), 0) << c.text;
    EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler beim Lesen der Eingabedatei in Zeile " +
                                       std::to_string(c.line)))
        << c.text;
    EXPECT_NE(Activ_NAD_EC5, nullptr);
  }
}

TEST_F(InputFile, TruncatedV103FileKeepsWhatWasRead) {
  // The hand-written file cut after its first load combination's name.
  const std::string whole = fixture("input_v103.inp");
  const size_t cut = whole.find(" 3\n  Stab");
  ASSERT_NE(cut, std::string::npos);
  dir.write("kurz.inp", whole.substr(0, cut));
  BRAMID_2_DATA d;
  EXPECT_EQ(d.read_input_file(dir.file("kurz.inp").c_str()), 0);
  EXPECT_EQ(d.input.t_mh, 120.13);
  EXPECT_EQ(d.input.berechnungsmodus, 2);
  EXPECT_TRUE(d.lasten.isEmpty());
  // The file ends after the first combination's name (line 59) with its
  // line end: at line 60, before that combination's load-duration class.
  // (The reading counted its steps and named line 65, six lines past the
  // end: lines 43, 44 and 46 hold several steps each.)
  EXPECT_TRUE(platform::was_recorded(
      "Fehler beim Lesen der Eingabedatei in Zeile 60: Klasse der Lasteinwirkungsdauer der Lastfallkombination 1 "
      "fehlt: die Eingabedatei endet hier."));
}

TEST_F(InputFile, SaveAfterAReadErrorKeepsTheOriginalBesideIt) {
  EditionGuard editions;
  const std::string original = " 103\n 1 0 0 5 5 1 1 2\n 30 60 0 0 0 0 1.1 1.3 0.8 0.9\n";
  dir.write("B1_06.inp", original);
  const std::string path = dir.file("B1_06.inp");
  BRAMID_2_DATA d;
  ASSERT_EQ(d.read_input_file(path.c_str()), 0);
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  EXPECT_EQ(read_bytes(path + ".bak"), original);
  EXPECT_TRUE(platform::was_recorded("B1_06.inp.bak"));
  // The next save writes over the new file only.
  platform::clear_recorded();
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  EXPECT_FALSE(std::ifstream(path + ".bak2").good());
  // A second read error keeps its file under a further name.
  dir.write("B1_06.inp", original);
  ASSERT_EQ(d.read_input_file(path.c_str()), 0);
  ASSERT_EQ(d.write_input_file(path.c_str()), 1);
  EXPECT_EQ(read_bytes(path + ".bak2"), original);
}

// ---------------------------------------------------------------------------
// Failed saves

// Makes a folder unwritable also for the superuser (immutable flag), or
// reports that it cannot.
bool make_unwritable(const std::string& folder) {
  chmod(folder.c_str(), 0555);
  const std::string probe = folder + "/probe";
  const int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
  if (fd < 0) return true;
  close(fd);
  unlink(probe.c_str());
  const int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd < 0) return false;
  int flags = 0;
  bool ok = ioctl(dfd, FS_IOC_GETFLAGS, &flags) == 0;
  flags |= FS_IMMUTABLE_FL;
  ok = ok && ioctl(dfd, FS_IOC_SETFLAGS, &flags) == 0;
  close(dfd);
  return ok;
}

void make_writable(const std::string& folder) {
  const int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    int flags = 0;
    if (ioctl(dfd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(dfd, FS_IOC_SETFLAGS, &flags);
    }
    close(dfd);
  }
  chmod(folder.c_str(), 0755);
}

TEST_F(InputFile, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
  EditionGuard editions;
  const std::string sub = dir.file("nur_lesen");
  ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
  const std::string path = sub + "/B1_07.inp";
  const std::string old_bytes = fixture("input_v103.inp");
  {
    std::ofstream out(path, std::ios::binary);
    out << old_bytes;
  }
  if (!make_unwritable(sub)) {
    make_writable(sub);
    GTEST_SKIP() << "the folder cannot be made read-only here";
  }
  BRAMID_2_DATA d;
  fill(d);
  d.input.t_sh = 99.0;
  int saved = 0;
  QObject::connect(&d, &BRAMID_2_DATA::data_saved, [&] { ++saved; });
  const int result = d.write_input_file(path.c_str());
  make_writable(sub);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(read_bytes(path), old_bytes);
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Die Eingabedatei"));
  // Nothing but the old file is left in the folder.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(sub)) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 1);
}

// Runs write_data as the exit dialog's save button does and returns the code
// with which it ended the event loop (7: it did not end it).
int save_through_exit_button(BRAMID_2_DATA& d, int* saved) {
  QObject button;
  QObject::connect(&button, &QObject::objectNameChanged, &d, &BRAMID_2_DATA::write_data);
  QObject::connect(&d, &BRAMID_2_DATA::data_saved, [saved] { ++*saved; });
  QEventLoop loop;
  QTimer::singleShot(0, &button, [&button] { button.setObjectName(QStringLiteral("butExitSave")); });
  QTimer::singleShot(200, &loop, [&loop] { loop.exit(7); });
  const int code = loop.exec();
  if (code != 7) {
    // The application was told to end: run its loop once more so that the
    // request is spent and later event loops of the tests run normally.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  return code;
}

TEST_F(InputFile, ExitButtonEndsWithSavedOnlyAfterASave) {
  EditionGuard editions;
  char old_path[kPathSize];
  std::memcpy(old_path, inp_path, sizeof old_path);

  std::snprintf(inp_path, sizeof inp_path, "%s", dir.file("B1_08.inp").c_str());
  BRAMID_2_DATA good;
  fill(good);
  int saved = 0;
  EXPECT_EQ(save_through_exit_button(good, &saved), 1);
  EXPECT_EQ(saved, 1);

  // The input path names a folder: the finished file cannot be put in place.
  const std::string folder = dir.file("ordner.inp");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  std::snprintf(inp_path, sizeof inp_path, "%s", folder.c_str());
  BRAMID_2_DATA bad;
  fill(bad);
  saved = 0;
  platform::clear_recorded();
  EXPECT_EQ(save_through_exit_button(bad, &saved), 7);
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(platform::was_recorded("konnte nicht gespeichert werden"));
  // No temporary file is left behind.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 1);  // B1_08.inp

  std::memcpy(inp_path, old_path, sizeof old_path);
}

}  // namespace
