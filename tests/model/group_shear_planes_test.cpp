// A fastener group's number of shear planes, as a file states it, against
// the rule of the program (shear_planes.h): in a double-shear connection a
// nail, staple or screw has two only where its point reaches 4 d into the
// second side member, p = min(l - t_sh - t_mh, t_sh) >= 4 d; dowels, bolts
// and connectors have the connection's count. The reader takes the rule's
// count for every group the position designs and says so ("Hinweis", a note
// of the reading: zq-printlist's list states it at its head and ends with 4);
// a group the position does not design keeps what the file states. Before,
// zq-printlist designed the file's count (a staple 2 x 90 through 40 / 80 /
// 40 mm stated double-shear: "Verbindungsmittel ist zu kurz für
// zweischnittige Verbindung", exit 5), the window the rule's without a word,
// and its unedited save wrote that.
#include <gtest/gtest.h>

#include <QStringList>

#include <string>

#include "bramid_2_data.h"
#include "catalogue.h"
#include "fastener_rows.h"
#include "fastener_types.h"
#include "platform.h"
#include "shear_planes.h"
#include "test_support.h"

namespace {

const char* const kLead =
    "Die Anzahl der Scherfugen einer Gruppe folgt aus der Verbindung: Nägel, Klammern und Schrauben sind nur "
    "zweischnittig, wenn die Spitze 4 d tief in das zweite Seitenholz reicht (DIN EN 1995-1-1, 8.3.1.2, NA.11). "
    "Bemessen wird:";

// The fastener of a catalogue row of the type with diameter d and length l,
// its values as the fastener dialog takes them from the row.
void catalogue_fastener(int type, double d, double l, VM_DATA_MASKE* m) {
  const FASTENER_CATALOGUE* c = fastener_catalogue_of(type);
  ASSERT_NE(c, nullptr) << type;
  for (int row = 0; row < c->count; ++row) {
    const FASTENER_ROW& r = c->rows[row];
    if (r.d != d) continue;
    for (int j = 0; j < row_length_count(&r); ++j) {
      if (Fastener_Row_Length(&r, j) != l) continue;
      m->vm_typ = type;
      m->vm_index = row;
      m->l_index = j;
      m->d = r.d;
      m->l = l;
      m->lef = type == FT_NAIL ? 0.0 : r.l_ef[j];
      m->d1 = r.d1;
      m->dk = r.dk;
      m->einschraubwinkel = 90.0;
      m->f_uk = type == FT_STAPLE ? 800.0 : Is_Wood_Screw(type) ? 400.0 : 0.0;
      return;
    }
  }
  FAIL() << "no row " << d << " x " << l << " of type " << type;
}

// A dowel of 12 mm (the fourth entry of the list).
void dowel_12(VM_DATA_MASKE* m) {
  m->vm_typ = FT_DOWEL;
  m->vm_index = 3;
  m->d = Dowel_Diameters.d[3];
  m->l = 120.0;
  m->stahl_guete = 29;
}

struct Case {
  const char* name;
  int type;
  double d, l;
  // The connection: its count and the members' thicknesses (mm).
  int schnitte;
  double t_sh, t_mh;
  int stated;    // the count the file states for the grid
  int designed;  // the count the rule gives, hand-worked below
};

// clang-format off
const Case kCases[] = {
    // C24 40 / 80 / 40 mm: p = min(l - 120, 40) < 0 for every l <= 120, so
    // no point reaches the second side member: one shear plane.
    {"staple 2 x 90", FT_STAPLE, 2.0, 90.0, 2, 40.0, 80.0, 2, 1},
    {"nail 2.8 x 65", FT_NAIL, 2.8, 65.0, 2, 40.0, 80.0, 2, 1},
    {"wood screw 2A 6 x 90", 5, 6.0, 90.0, 2, 40.0, 80.0, 2, 1},
    {"SPAX 6 x 90", FT_SPAX_S_TG, 6.0, 90.0, 2, 40.0, 80.0, 2, 1},
    {"ASSY cylinder head 6 x 100", FT_ASSY_VG_Z, 6.0, 100.0, 2, 40.0, 80.0, 2, 1},
    // 30 / 60 / 30 mm: nail 4.2 x 120, p = min(120 - 90, 30) = 30 >= 4 d =
    // 16.8: two shear planes where the file states one.
    {"nail 4.2 x 120 reaching 4 d", FT_NAIL, 4.2, 120.0, 2, 30.0, 60.0, 1, 2},
    // p = min(110 - 90, 30) = 20 >= 16.8 and min(100 - 90, 30) = 10 < 16.8.
    {"nail 4.2 x 110 reaching 4 d", FT_NAIL, 4.2, 110.0, 2, 30.0, 60.0, 2, 2},
    {"nail 4.2 x 100 short of 4 d", FT_NAIL, 4.2, 100.0, 2, 30.0, 60.0, 2, 1},
    // A single-shear connection: one for every fastener.
    {"nail in single shear", FT_NAIL, 4.2, 120.0, 1, 30.0, 60.0, 2, 1},
    {"dowel in single shear", FT_DOWEL, 12.0, 120.0, 1, 30.0, 60.0, 2, 1},
    {"dowel in double shear", FT_DOWEL, 12.0, 120.0, 2, 30.0, 60.0, 2, 2},
    // No count stated (0): the design takes the connection's, the rule keeps
    // it.
    {"staple of no count", FT_STAPLE, 2.0, 90.0, 2, 40.0, 80.0, 0, 0},
};
// clang-format on

class GroupShearPlanes : public ::testing::Test {
 protected:
  // A connection written by the program's writer: the case's members, the
  // grid of the case's fastener stating its count, read back.
  void write_connection(const Case& c, int arrangement, const char* name, int mode = BERECHNUNG_ANSCHLUSS) {
    BRAMID_2_DATA made;
    made.read_input_file("");
    BRAMID_2_INPUT& in = made.input;
    in.berechnungsmodus = mode;
    in.anordnung = arrangement;
    in.schnittig = c.schnitte;
    in.t_sh = c.t_sh;
    in.t_mh = c.t_mh;
    for (VM_DATA_MASKE* m : {&in.vm_raster, &in.vm_kreis1, &in.vm_kreis2}) {
      if (c.type == FT_DOWEL)
        dowel_12(m);
      else
        catalogue_fastener(c.type, c.d, c.l, m);
      m->schnittig = c.stated;
    }
    ASSERT_EQ(made.write_input_file(dir.file(name).c_str()), 1);
  }

  zqtest::ScratchDir dir;
};

TEST_F(GroupShearPlanes, TheReaderTakesTheRulesCountForADesignedGroupAndSaysSo) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    write_connection(c, 0, "Gruppe_01.inp");
    platform::clear_recorded();
    BRAMID_2_DATA read;
    ASSERT_EQ(read.read_input_file(dir.file("Gruppe_01.inp").c_str()), 1);
    EXPECT_EQ(read.input.vm_raster.schnittig, c.designed);
    // The circles, which the grid's position does not design, as stated.
    EXPECT_EQ(read.input.vm_kreis1.schnittig, c.stated);
    EXPECT_EQ(read.input.vm_kreis2.schnittig, c.stated);
    if (c.designed == c.stated) {
      EXPECT_TRUE(read.reading_notes().isEmpty());
      EXPECT_FALSE(platform::was_recorded("Message_Box"));
      continue;
    }
    const std::string line = "Verbindungsmittel (Raster), Anzahl der Scherfugen: " + std::to_string(c.stated) +
                             " \u2192 " + std::to_string(c.designed);
    ASSERT_EQ(read.reading_notes().size(), 1);
    EXPECT_EQ(read.reading_notes()[0].value(0).toStdString(), kLead);
    EXPECT_EQ(read.reading_notes()[0].mid(1).join(QLatin1Char('\n')).toStdString(), line);
    EXPECT_TRUE(platform::was_recorded("Message_Box Hinweis: " + std::string(kLead) + "\n\n" + line));

    // Written as read (the window's unedited save), the file states the
    // count designed and reads without a word.
    ASSERT_EQ(read.write_input_file(dir.file("Gruppe_02.inp").c_str()), 1);
    platform::clear_recorded();
    BRAMID_2_DATA again;
    ASSERT_EQ(again.read_input_file(dir.file("Gruppe_02.inp").c_str()), 1);
    EXPECT_TRUE(again.reading_notes().isEmpty());
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
    EXPECT_EQ(again.input.vm_raster.schnittig, c.designed);
  }
}

// Each circle the arrangement places is designed and named; the grid, which
// it does not design, keeps what the file states. In the modes of one
// fastener no group of the connection is designed.
TEST_F(GroupShearPlanes, OnlyTheGroupsThePositionDesignsFollowTheRule) {
  const Case& staple = kCases[0];
  const struct {
    int mode, arrangement;
    const char* lines;
    int grid, circle_1, circle_2;
  } arrangements[] = {
      {BERECHNUNG_ANSCHLUSS, 3, "Verbindungsmittel (Kreis 1), Anzahl der Scherfugen: 2 \u2192 1", 2, 1, 2},
      {BERECHNUNG_ANSCHLUSS, 4,
       "Verbindungsmittel (Kreis 1), Anzahl der Scherfugen: 2 \u2192 1\n"
       "Verbindungsmittel (Kreis 2), Anzahl der Scherfugen: 2 \u2192 1",
       2, 1, 1},
      {BERECHNUNG_EINZEL_VM, 0, "", 2, 2, 2},
      {BERECHNUNG_TABELLE, 4, "", 2, 2, 2},
  };
  for (const auto& a : arrangements) {
    SCOPED_TRACE(a.arrangement);
    SCOPED_TRACE(a.mode);
    write_connection(staple, a.arrangement, "Gruppe_01.inp", a.mode);
    BRAMID_2_DATA read;
    ASSERT_EQ(read.read_input_file(dir.file("Gruppe_01.inp").c_str()), 1);
    ASSERT_EQ(read.input.berechnungsmodus, a.mode);
    const std::string lines = a.lines;
    if (lines.empty()) {
      EXPECT_TRUE(read.reading_notes().isEmpty());
    } else {
      ASSERT_EQ(read.reading_notes().size(), 1);
      EXPECT_EQ(read.reading_notes()[0].mid(1).join(QLatin1Char('\n')).toStdString(), lines);
    }
    EXPECT_EQ(read.input.vm_raster.schnittig, a.grid);
    EXPECT_EQ(read.input.vm_kreis1.schnittig, a.circle_1);
    EXPECT_EQ(read.input.vm_kreis2.schnittig, a.circle_2);
  }
}

// The rule itself on a record: what it changes, group by group, and that a
// second pass changes nothing.
TEST(GroupShearPlanesRule, ChangesEachDesignedGroupOnceAndKeepsTheRest) {
  BRAMID_2_INPUT in;
  set_input_defaults(&in);
  in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in.anordnung = 4;
  in.schnittig = 2;
  in.t_sh = 40.0;
  in.t_mh = 80.0;
  for (VM_DATA_MASKE* m : {&in.vm_raster, &in.vm_kreis1, &in.vm_kreis2}) {
    m->vm_typ = FT_STAPLE;
    m->d = 2.0;
    m->l = 90.0;
    m->schnittig = 2;
  }
  in.vm_kreis2.l = 0.5;  // no length chosen: undecided, kept
  const std::vector<GROUP_SHEAR_PLANES> changed = Apply_Group_Shear_Planes(&in);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_STREQ(changed[0].group, "Kreis 1");
  EXPECT_EQ(changed[0].before, 2);
  EXPECT_EQ(changed[0].now, 1);
  EXPECT_EQ(in.vm_raster.schnittig, 2);
  EXPECT_EQ(in.vm_kreis1.schnittig, 1);
  EXPECT_EQ(in.vm_kreis2.schnittig, 2);
  EXPECT_TRUE(Apply_Group_Shear_Planes(&in).empty());
  EXPECT_TRUE(Apply_Group_Shear_Planes(nullptr).empty());
}

}  // namespace
