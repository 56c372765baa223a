// Every position the program's own writers write reads back, in this version
// and as its earlier versions wrote it: the record of a new position (the
// defaults every reading starts from) in each calculation mode, that record
// as the writers of versions 104 and 103 wrote it, the benchmark's position,
// and every input file the project keeps. zq-printlist reads each (its exit
// is not 2, "the input cannot be read") and so does the data object.
// Before, the record of a new position held a bolt of 7 mm in its single
// fastener, a diameter the bolts' list lacks: each of these positions was
// refused at line 6, the demo's connection too.
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_positions.h"
#include "bramid_2_data.h"
#include "build_paths.h"
#include "fastener_types.h"
#include "nad_record.h"
#include "platform.h"
#include "print_fixture.h"
#include "test_support.h"

namespace printtest {
namespace {

std::string source_dir() { return std::string(ZQ_DEMO_DIR) + "/../.."; }

std::string replaced_all(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  return text;
}

class WrittenPositions : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_NAD_Activ("Deutschland");
    platform::clear_recorded();
  }
  // The position's text read by the data object: its read status; the
  // record in *data.
  int read(const std::string& text, BRAMID_2_DATA& data) {
    dir.write("Pos_01.inp", text);
    platform::clear_recorded();
    return data.read_input_file(dir.file("Pos_01.inp").c_str());
  }
  // zq-printlist on the position's text: its exit code.
  int printlist(const std::string& text, std::string* said = nullptr) {
    dir.write("Pos_01.inp", text);
    return Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("Pos_01.inp"), dir.file("Pos_01_list.oli")}, said);
  }
  // The record of the data object as the program's writer writes it.
  std::string written(BRAMID_2_DATA& data) {
    EXPECT_EQ(data.write_input_file(dir.file("written.inp").c_str()), 1);
    return dir.read("written.inp");
  }
  // The text reads whole on both roads, without a message; the data object
  // holds it in *data.
  void expect_read(const std::string& text, BRAMID_2_DATA& data, const std::string& what) {
    EXPECT_EQ(read(text, data), 1) << what;
    EXPECT_FALSE(platform::was_recorded("Fehler")) << what;
    std::string said;
    EXPECT_NE(printlist(text, &said), 2) << what << "\n" << said;
  }
  // What the reading made of the position (the switch it sets, a table of at
  // least one column and row) is written, and that reads back to the same
  // file.
  void expect_stable(BRAMID_2_DATA& data) {
    const std::string again = written(data);
    auto second = std::make_unique<BRAMID_2_DATA>();
    EXPECT_EQ(read(again, *second), 1);
    EXPECT_TRUE(written(*second) == again) << "written again otherwise";
  }
  zqtest::ScratchDir dir;
};

// The record of a new position, as the program writes it, in each mode: read
// whole, the single fastener the bolt M6 of the list's first row.
TEST_F(WrittenPositions, TheRecordOfANewPositionReadsInEveryMode) {
  for (const int mode : {BERECHNUNG_EINZEL_VM, BERECHNUNG_TABELLE, BERECHNUNG_ANSCHLUSS}) {
    SCOPED_TRACE(mode);
    auto made = std::make_unique<BRAMID_2_DATA>();
    made->read_input_file("");  // a new position: the defaults
    made->input.berechnungsmodus = mode;
    const std::string text = written(*made);
    auto data = std::make_unique<BRAMID_2_DATA>();
    expect_read(text, *data, "mode " + std::to_string(mode));
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
    EXPECT_EQ(data->input.berechnungsmodus, mode);
    EXPECT_EQ(data->input.vm_maske.vm_typ, FT_BOLT);
    EXPECT_EQ(data->input.vm_maske.vm_index, 0);
    EXPECT_EQ(data->input.vm_maske.d, 6.0);
    expect_stable(*data);
  }
}

// The record of a new position as the writer of version 104 wrote it before
// (default_record_v104.inp, written by the program at its version before the
// number checks, from its record: the single check of a bolt of 7 mm), and as
// the writer of version 103 wrote the same record: no hole of a plate in the
// last line of each group, the reserve 96 after zug_na4 and in the fourth
// real of the line of vm_dy; the middle of the three n_r1_max tokens either
// circle 2's 2 + n_r2_max or, older still, n_r1_max. Each reads whole in the
// connection mode, where the bolt of the single fastener is not designed; in
// the mode of that fastener, which zq-printlist designed with 7 mm while the
// window showed, designed and saved the row's 6 mm with FK 4.6 and its
// washer of 22 mm, each now designs the window's bolt and says so.
TEST_F(WrittenPositions, TheRecordOfANewPositionAsVersions104And103WroteItReads) {
  const std::string v104 = zqtest::read_file(std::string(ZQ_TEST_DATA_DIR) + "/default_record_v104.inp");
  ASSERT_EQ(v104.substr(0, 5), " 104\n");
  ASSERT_NE(v104.find("\n 7.00 30.00 60.00 50.000 10.000 20.00\n"), std::string::npos);
  std::string v103 = " 103\n" + v104.substr(5);
  v103 = replaced_all(v103, "\n 0.000000 0 0.000000 96 96 96 99\n", "\n 0.000000 96 96 96 96 96 99\n");
  v103 = replaced_all(v103, "\n 0  0  0 0 0 0 0 0 0 96\n", "\n 0  0  0 0 0 0 0 0 96 96\n");
  v103 = replaced_all(v103, "\n 0.000000 0.000000 0.000000 0.000000 96 96 96 96 96 96\n",
                      "\n 0.000000 0.000000 0.000000 96 96 96 96 96 96 96\n");
  const std::string v103_older = replaced_all(v103, "\n 0  2  0  0  0\n", "\n 0  0  0  0  0\n");
  const struct {
    const char* name;
    const std::string* text;
  } files[] = {{"104", &v104}, {"103", &v103}, {"103, n_r1_max three times", &v103_older}};
  const std::string note =
      "Message_Box Hinweis: Der Bolzen des Einzelnachweises von 7 mm, den frühere Versionen für jede neue Position "
      "vorgaben, steht in keiner Zeile der Liste der Bolzen. Er wird bemessen, wie ihn das Fenster zeigt und "
      "bemisst:\n\n"
      "Verbindungsmittel, d in mm: 7 \u2192 6\nVerbindungsmittel, Güte: S235JR (St37-2), f_u,k = 360 N/mm² \u2192 "
      "FK 4.6, f_u,k = 400 N/mm²\nUnterlegscheibe: ohne \u2192 mit\nUnterlegscheibe, automatisch: nein \u2192 ja\n"
      "Unterlegscheibe, d_U in mm: 60 \u2192 22";
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    {
      // As written: the mode of the single fastener.
      auto data = std::make_unique<BRAMID_2_DATA>();
      expect_read(*f.text, *data, f.name);
      EXPECT_EQ(data->input.berechnungsmodus, BERECHNUNG_EINZEL_VM);
      EXPECT_EQ(data->input.vm_maske.d, 6.0);
      EXPECT_EQ(data->input.vm_maske.stahl_guete, 23);
      EXPECT_EQ(data->input.vm_maske.du, 22.0);
      EXPECT_TRUE(platform::was_recorded(note));
    }
    // The connection: the bolt is not designed, and stays as the file holds it.
    const std::string connection = replaced_all(*f.text, "\n 0 0 0 0 0 0\n0\n", "\n 2 0 0 0 0 0\n0\n");
    auto data = std::make_unique<BRAMID_2_DATA>();
    expect_read(connection, *data, f.name);
    EXPECT_EQ(data->input.berechnungsmodus, BERECHNUNG_ANSCHLUSS);
    EXPECT_EQ(data->input.vm_maske.d, 7.0);
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
  }
}

// The note on the bolt of earlier versions' new positions names each field
// as the window labels it (the fastener page's "d" and "Güte", the bolt's
// washer form "Unterlegscheibe" with "d_U" and "automatisch"), a grade by the
// name its list shows, and only what changes: at the edges, a file whose bolt
// has the window's grade and washer (the diameter alone), a washer form of
// its own size (not automatic), a washer the file took as automatic in
// place of that form's. Before, the lines named the file's fields
// ("Stahlgüte (stahl_guete): 0 (...) \u2192 23 (...)", "Unterlegscheibe der
// Berechnung (unterleg_calc): 0 \u2192 1", "Scheibendurchmesser automatisch
// (du_auto_calc)", "Scheibendurchmesser d_u in mm").
TEST_F(WrittenPositions, TheNoteOnTheEarlierBoltNamesTheFieldsAsTheWindowLabelsThem) {
  const std::string v104 = zqtest::read_file(std::string(ZQ_TEST_DATA_DIR) + "/default_record_v104.inp");
  const std::string lead =
      "Message_Box Hinweis: Der Bolzen des Einzelnachweises von 7 mm, den frühere Versionen für jede neue Position "
      "vorgaben, steht in keiner Zeile der Liste der Bolzen. Er wird bemessen, wie ihn das Fenster zeigt und "
      "bemisst:\n\n";
  // The bolt's grade FK 4.6 (23) and its washer of 22 mm, automatic.
  std::string windows = replaced_all(v104, "\n 0 0 0 0 0 1 0 0\n", "\n 0 0 0 0 0 1 23 0\n");
  windows = replaced_all(windows, "\n 7.00 30.00 60.00 ", "\n 7.00 30.00 22.00 ");
  windows = replaced_all(windows, "\n 0 0 0 0\n 90.000000 0 0 1\n", "\n 1 0 1 0\n 90.000000 0 0 1\n");
  // The washer form of the bolt with 30.5 mm of its own.
  const std::string own_form = replaced_all(v104, "\n 0.000000 0.000000 0.000000 0.000000\n 0 0 0\n",
                                            "\n 0.000000 0.000000 30.500000 0.000000\n 0 0 0\n");
  const std::string automatic_in_file =
      replaced_all(own_form, "\n 0 0 0 0\n 90.000000 0 0 1\n", "\n 1 0 0 0\n 90.000000 0 0 1\n");
  const struct {
    const char* name;
    const std::string* text;
    const char* lines;
  } cases[] = {
      {"the record of earlier versions", &v104,
       "Verbindungsmittel, d in mm: 7 \u2192 6\nVerbindungsmittel, Güte: S235JR (St37-2), f_u,k = 360 N/mm² \u2192 FK "
       "4.6, f_u,k = 400 N/mm²\nUnterlegscheibe: ohne \u2192 mit\nUnterlegscheibe, automatisch: nein \u2192 ja\n"
       "Unterlegscheibe, d_U in mm: 60 \u2192 22"},
      {"grade and washer as the window's", &windows, "Verbindungsmittel, d in mm: 7 \u2192 6"},
      {"a washer form of 30.5 mm", &own_form,
       "Verbindungsmittel, d in mm: 7 \u2192 6\nVerbindungsmittel, Güte: S235JR (St37-2), f_u,k = 360 N/mm² \u2192 FK "
       "4.6, f_u,k = 400 N/mm²\nUnterlegscheibe: ohne \u2192 mit\nUnterlegscheibe, d_U in mm: 60 \u2192 30.5"},
      {"automatic in the file, not in the form", &automatic_in_file,
       "Verbindungsmittel, d in mm: 7 \u2192 6\nVerbindungsmittel, Güte: S235JR (St37-2), f_u,k = 360 N/mm² \u2192 FK "
       "4.6, f_u,k = 400 N/mm²\nUnterlegscheibe: ohne \u2192 mit\nUnterlegscheibe, automatisch: ja \u2192 nein\n"
       "Unterlegscheibe, d_U in mm: 60 \u2192 30.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = std::make_unique<BRAMID_2_DATA>();
    EXPECT_EQ(read(*c.text, *data), 1);
    // The message as a whole: the lead and exactly these lines.
    const std::vector<std::string> said = platform::recorded();
    EXPECT_NE(std::find(said.begin(), said.end(), lead + c.lines), said.end()) << (said.empty() ? "" : said.back());
    EXPECT_EQ(data->input.vm_maske.d, 6.0);
    EXPECT_EQ(data->input.vm_maske.stahl_guete, 23);
    EXPECT_EQ(data->input.vm_maske.unterleg_calc, 1);
  }
}

// The benchmark's position (bench_model --position, for timing zq-printlist)
// as the program's writer writes it: read whole by both roads (2,000 x 30,000
// is the benchmark's size; 40 dowels and 50 combinations here).
TEST_F(WrittenPositions, TheBenchmarksPositionReads) {
  const std::unique_ptr<BRAMID_2_DATA> made = zqbench::make_dowel_position(40, 50);
  const std::string text = written(*made);
  auto data = std::make_unique<BRAMID_2_DATA>();
  expect_read(text, *data, "benchmark");
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  EXPECT_EQ(data->lasten.size(), 50);
  EXPECT_EQ(data->input.zeilen * data->input.spalten, 40);
  expect_stable(*data);
}

// Every input file the project keeps beside its tests and as its demo
// positions reads on both roads; the one cut inside its annex block on
// purpose (input_v103_annex_cut.inp) is refused as a read error.
TEST_F(WrittenPositions, EveryInputFileOfTheProjectReads) {
  int files = 0;
  for (const char* folder : {"/tests", "/resources", "/bench"}) {
    QDirIterator it(QString::fromStdString(source_dir() + folder), {QStringLiteral("*.inp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const std::string path = it.next().toStdString();
      SCOPED_TRACE(path);
      ++files;
      const std::string text = zqtest::read_file(path);
      auto data = std::make_unique<BRAMID_2_DATA>();
      if (QFileInfo(QString::fromStdString(path)).fileName() == QStringLiteral("input_v103_annex_cut.inp")) {
        EXPECT_EQ(read(text, *data), 0);
        EXPECT_EQ(printlist(text), 2);
        continue;
      }
      expect_read(text, *data, path);
    }
  }
  EXPECT_GE(files, 12);
}

}  // namespace
}  // namespace printtest
