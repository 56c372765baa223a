// The internal-forces import without its window, end to end with the
// stand-in tools: members, node, plane and straightness checks, materials,
// angles, sections, load combinations, protocol texts and refusals.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "beamcut.h"
#include "build_paths.h"
#include "codepage.h"
#include "host_fixture.h"
#include "member_import.h"
#include "platform.h"
#include "window_titles.h"

namespace {

using hostfix::Member;
using hostfix::Row;

Member member_a() { return hostfix::example_side_member(); }
Member member_b() { return hostfix::example_middle_member(); }

Row row(std::vector<float> values, int code, float k_mod, const std::string& name) {
  Row r;
  r.values = std::move(values);
  r.code = code;
  r.value = k_mod;
  r.text2 = name;
  return r;
}

std::vector<Row> three_rows() {
  return {row({10, 4, 0, 0, 0, 6, -5, 2, 0, 0, 0, 3}, 0, 0.9f, "LK 1"),
          row({1, 2, 0, 0, 0, 3, 4, 5, 0, 0, 0, -6}, 0, 0.7f, "LK 2"),
          row({-2, 1, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0, 1}, 5, 1.1f, "Schnee Brücke"_dos)};
}

MEMBER_IMPORT_REQUEST request_for(const std::vector<int>& members, int mat = 1, int geo = 1) {
  MEMBER_IMPORT_REQUEST request;
  for (int m : members) request.load.staebe[m].vorhanden = 1;
  request.import_mat = mat;
  request.import_geo = geo;
  return request;
}

class MemberImport : public hostfix::ToolTest {
 protected:
  MEMBER_IMPORT_RESULT import(const std::vector<Member>& members, const std::vector<Row>& rows,
                              const MEMBER_IMPORT_REQUEST& request) {
    brelvon_answers(hostfix::brelvon_answer("Halle Nord", temp() + "/Rahmen"));
    quarnix_answers(hostfix::multicut_file(members, rows));
    return Import_Members_And_Forces(request);
  }

  // Nothing of the window is to change.
  static void expect_nothing_taken(const MEMBER_IMPORT_RESULT& r) {
    EXPECT_TRUE(r.combinations.isEmpty());
    EXPECT_FALSE(r.geometry);
    EXPECT_FALSE(r.pairs[0].material_set);
    EXPECT_FALSE(r.pairs[1].material_set);
  }
};

TEST_F(MemberImport, WorkedExampleTakesMembersSectionsGradesAndThreeCombinationsOver) {
  const MEMBER_IMPORT_RESULT r = import({member_a(), member_b()}, three_rows(), request_for({0, 2}));

  // The tool got the exchange file, the four numbers and the two slots.
  EXPECT_EQ(tool_arguments("Quarnix"), (std::vector<std::string>{temp() + "/Rahmen.EX2", "1000", "45119", "0", "1", "2",
                                                                 "Seitenholz links", "Mittenholz links"}));
  EXPECT_EQ(tool_arguments("Brelvon"), (std::vector<std::string>{"3"}));
  ASSERT_EQ(r.rows, 3);
  EXPECT_EQ(r.errors, QString());
  EXPECT_EQ(r.warnings, QString());
  EXPECT_EQ(r.protocol, QStringLiteral("Seitenholz importiert\n"
                                       "Mittenholz importiert\n"
                                       "Winkel Seitenholz importiert\n"
                                       "Winkel Mittenholz importiert\n"
                                       "Querschnittsabmessungen Seitenholz importiert\n"
                                       "Querschnittsabmessungen Mittenholz importiert\n"
                                       "Lastfallkombination LK 1 gelesen\n"
                                       "Lastfallkombination LK 2 gelesen\n"
                                       "Lastfallkombination Schnee Brücke gelesen\n"));

  // Plane by Newell's method over the far ends Q_A = (-2, 0, 0),
  // Q_B = 2 (cos 60, sin 60, 0) and the centroid 0: N_z = 2 x the signed
  // area = -2 sin 60 < 0, so axis 2 = (0, 0, -1), axis 1 = s X_A = (1, 0, 0),
  // axis 3 = axis 1 x axis 2 = (0, 1, 0). Exact up to rounding (1e-12).
  const double expected[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
  const double* axes[3] = {r.plane.axis1, r.plane.axis2, r.plane.axis3};
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(axes[a][k], expected[a][k], 1e-12) << "axis " << a + 1;

  // In-plane angles: A's direction toward the node v = X_A gives 0; B's
  // v = -X_B = (-cos 60, -sin 60, 0): atan2(-(v . axis 3), v . axis 1) =
  // atan2(sin 60, -cos 60) = 120 degrees, the member angle -120, and
  // sb_alfa_mh = Norm_Angle_180(120) = 120 (1e-5 degrees: the exchange file
  // keeps seven significant digits of B's axes).
  EXPECT_TRUE(r.geometry);
  EXPECT_NEAR(r.pairs[0].angle, 0.0, 1e-9);
  EXPECT_NEAR(r.pairs[1].angle, 120.0, 1e-5);
  EXPECT_EQ(r.pairs[0].sides, 1);
  EXPECT_EQ(r.pairs[1].sides, 1);
  // Sections: the plane's normal lies along each member's axis 3, so the
  // thickness is 10 x dimension 1 and the width 10 x dimension 0 (mm).
  EXPECT_TRUE(r.pairs[0].section_set);
  EXPECT_EQ(r.pairs[0].thickness, 200);
  EXPECT_EQ(r.pairs[0].width, 100);
  EXPECT_TRUE(r.pairs[1].section_set);
  EXPECT_EQ(r.pairs[1].thickness, 160);
  EXPECT_EQ(r.pairs[1].width, 80);
  // Grade codes: 1005 -> softwood (0), grade 1005 - 1000 = 5; 2003 ->
  // hardwood (1), grade 2003 - 1998 = 5.
  EXPECT_TRUE(r.pairs[0].material_set);
  EXPECT_EQ(r.pairs[0].kind, 0);
  EXPECT_EQ(r.pairs[0].grade, 5);
  EXPECT_TRUE(r.pairs[1].material_set);
  EXPECT_EQ(r.pairs[1].kind, 1);
  EXPECT_EQ(r.pairs[1].grade, 5);

  // Forces: A's local frame is (x, -z, y) with h = +1, so N = F1, V = F2,
  // M = -M3; B's is (-X_B, -z, -Y_B) with h = -1, so N = F1, V = F2, M = M3.
  // The exchange file keeps seven significant digits of B's axes
  // (cos 60 = 0.5, sin 60 = 8.660254e-01): 1e-6.
  ASSERT_EQ(r.combinations.size(), 3);
  struct Expected {
    double NA, VA, MA, NB, VB, MB, k_mod;
    int kled;
    const char* name;
  };
  const Expected rows[3] = {{10, 4, -6, -5, 2, 3, 0.9, 8, "LK 1"},
                            {1, 2, -3, 4, 5, -6, 0.7, 8, "LK 2"},
                            {-2, 1, -0.5, 0, 0, 1, 1.1, 6, "Schnee Brücke"}};
  for (int i = 0; i < 3; ++i) {
    const KNOTEN_SCHNITTGROESSEN& c = r.combinations[i];
    const Expected& e = rows[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(c.name, QString::fromUtf8(e.name));
    EXPECT_EQ(c.kled, e.kled);
    EXPECT_NEAR(c.staebe[0].N, e.NA, 1e-6);
    EXPECT_NEAR(c.staebe[0].V, e.VA, 1e-6);
    EXPECT_NEAR(c.staebe[0].M, e.MA, 1e-6);
    EXPECT_NEAR(c.staebe[2].N, e.NB, 1e-6);
    EXPECT_NEAR(c.staebe[2].V, e.VB, 1e-6);
    EXPECT_NEAR(c.staebe[2].M, e.MB, 1e-6);
    // k_mod is the row's value as written (0.9, not 0.8999999762 of a float).
    EXPECT_EQ(c.staebe[0].k_mod, e.k_mod);
    EXPECT_EQ(c.staebe[2].k_mod, e.k_mod);
    // The members that do not take part keep the record's values.
    EXPECT_EQ(c.staebe[1].k_mod, 0.8);
    EXPECT_EQ(c.staebe[3].N, 0.0);
  }
  // The store is empty again.
  EXPECT_EQ(BeamCut_Object(0), nullptr);
  EXPECT_EQ(BeamCut_RowCount(), 0);
}

TEST_F(MemberImport, OptionsOffLeaveMaterialsAndGeometryButBuildTheCombinations) {
  const MEMBER_IMPORT_RESULT r = import({member_a(), member_b()}, three_rows(), request_for({0, 2}, 0, 0));
  EXPECT_FALSE(r.pairs[0].material_set);
  EXPECT_FALSE(r.geometry);
  EXPECT_EQ(r.combinations.size(), 3);
  EXPECT_EQ(r.protocol, QStringLiteral("Lastfallkombination LK 1 gelesen\nLastfallkombination LK 2 gelesen\n"
                                       "Lastfallkombination Schnee Brücke gelesen\n"));
}

// Variants of the joint: what passes and what stops the import.
struct Variant {
  const char* name;
  std::vector<Member> members;
  std::vector<int> taking_part;
  const char* error;  // null: no error
};

Member moved(Member m, double dx, double dy, double dz) {
  m.point[0] += dx;
  m.point[1] += dy;
  m.point[2] += dz;
  return m;
}

// A right side member leaving the node toward +x, turned by the angle.
Member side_right(double degrees) {
  Member m = hostfix::turned_about_z(Member{}, degrees);
  m.position = 0.0;
  return m;
}

// The middle member right: opposite to the middle member left B, but rising
// out of the plane of A and B by 30 degrees (turned about B's in-plane
// normal u = (-sin 60, cos 60, 0)).
Member middle_right_rising() {
  const double s60 = std::sin(M_PI / 3), c60 = std::cos(M_PI / 3), s30 = 0.5, c30 = std::cos(M_PI / 6);
  Member m;
  m.position = 0.0;
  const double x[3] = {-c60 * c30, -s60 * c30, s30};
  const double y[3] = {-s60, c60, 0.0};
  for (int i = 0; i < 3; ++i) {
    m.x[i] = x[i];
    m.y[i] = y[i];
  }
  m.z[0] = x[1] * y[2] - x[2] * y[1];
  m.z[1] = x[2] * y[0] - x[0] * y[2];
  m.z[2] = x[0] * y[1] - x[1] * y[0];
  return m;
}

TEST_F(MemberImport, NodePlaneAndStraightnessChecks) {
  const std::vector<Variant> variants = {
      {"control point 0.04 away passes", {member_a(), moved(member_b(), 0.04, 0, 0)}, {0, 2}, nullptr},
      {"control point 0.06 away",
       {member_a(), moved(member_b(), 0.06, 0, 0)},
       {0, 2},
       "Nicht alle Kontrollpunkte greifen am gleichen Knoptenpunkt an \u2206 = 0.060\n"},
      {"lifted off the node",
       {member_a(), moved(member_b(), 0, 0, 0.3)},
       {0, 2},
       "Nicht alle Kontrollpunkte greifen am gleichen Knoptenpunkt an \u2206 = 0.300\n"},
      {"middle member right out of the plane",
       {member_a(), member_b(), middle_right_rising()},
       {0, 2, 3},
       "Die gewählten Stäbe liegen nicht in einer Ebene\n"},
      {"side members 0.9 degrees off straight pass", {member_a(), side_right(0.9)}, {0, 1}, nullptr},
      {"side members 1.5 degrees off straight",
       {member_a(), side_right(1.5)},
       {0, 1},
       "Seitenholz links und Seitenholz rechts sind nicht gerade\n"},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    std::vector<Row> rows = {row(std::vector<float>(6 * v.members.size(), 1.0f), 0, 0.9f, "LK")};
    const MEMBER_IMPORT_RESULT r = import(v.members, rows, request_for(v.taking_part));
    ASSERT_EQ(r.rows, 1);
    if (!v.error) {
      EXPECT_EQ(r.errors, QString());
      EXPECT_EQ(r.combinations.size(), 1);
      continue;
    }
    EXPECT_TRUE(r.errors.contains(QString::fromUtf8(v.error))) << r.errors.toStdString();
    // Only the materials are taken over; the dialog offers only cancelling.
    EXPECT_TRUE(r.combinations.isEmpty());
    EXPECT_FALSE(r.geometry);
    EXPECT_TRUE(r.pairs[0].material_set);
  }
}

TEST_F(MemberImport, SectionsRoundHalvesToEvenAndTurnedSectionsAreNotTaken) {
  // A and B span the plane with the normal (0, 0, -1). A's section turned
  // by 90 degrees puts its axis 2 onto the normal: thickness
  // 10 x 8.25 = 82.5 -> 82 (to the even number), width 160. Turned by 45
  // degrees neither axis lies along the normal.
  Member quarter = member_a();
  quarter.d0 = 8.25;
  quarter.d1 = 16.0;
  quarter.rotation = M_PI / 2;
  const std::vector<Row> rows = {row(std::vector<float>(12, 0.f), 0, 0.9f, "LK")};
  MEMBER_IMPORT_RESULT r = import({quarter, member_b()}, rows, request_for({0, 2}));
  ASSERT_EQ(r.errors, QString());
  EXPECT_TRUE(r.pairs[0].section_set);
  EXPECT_EQ(r.pairs[0].thickness, 82);
  EXPECT_EQ(r.pairs[0].width, 160);

  quarter.rotation = M_PI / 4;
  r = import({quarter, member_b()}, rows, request_for({0, 2}));
  EXPECT_FALSE(r.pairs[0].section_set);
  EXPECT_TRUE(r.warnings.contains(
      QStringLiteral("Querschnittsabmessungen Seitenholz nicht importiert, da die Querschnittsachse verdreht ist\n")));
}

TEST_F(MemberImport, PairsWithDifferentMaterialsTakeTheLeftTimberElseTheRight) {
  Member steel = member_a();
  steel.material_class = 2;
  Member right = side_right(0);
  right.grade_code = 1003;
  // Left of steel, right of timber: the right member's material stands.
  MEMBER_IMPORT_RESULT r =
      import({steel, right}, {row(std::vector<float>(12, 0.f), 0, 0.9f, "LK")}, request_for({0, 1}));
  EXPECT_TRUE(r.pairs[0].material_set);
  EXPECT_EQ(r.pairs[0].grade, 3);
  EXPECT_TRUE(r.warnings.contains(QStringLiteral("Seitenholz nicht aus Holz, Materialdaten nicht übernommen\n")));
  EXPECT_TRUE(
      r.warnings.contains(QStringLiteral("Seitenholz links und Seitenholz rechts haben unterschiedliche Materialien, "
                                         "übernehme Daten von Seitenholz links")));
  // Both of timber: the left member's grade stands.
  r = import({member_a(), right}, {row(std::vector<float>(12, 0.f), 0, 0.9f, "LK")}, request_for({0, 1}));
  EXPECT_EQ(r.pairs[0].grade, 5);
}

TEST_F(MemberImport, GradeCodeWithoutAGradeKeepsTheGradeShownAndWarns) {
  Member unknown = member_a();
  unknown.grade_code = 0;  // softwood without a grade
  const MEMBER_IMPORT_RESULT r = import({unknown}, {row(std::vector<float>(6, 0.f), 0, 0.9f, "LK")}, request_for({0}));
  EXPECT_TRUE(r.pairs[0].material_set);
  EXPECT_EQ(r.pairs[0].kind, 0);
  EXPECT_EQ(r.pairs[0].grade, -1);
  EXPECT_TRUE(r.warnings.contains(
      QStringLiteral("Seitenholz: keine Festigkeitsklasse zum Code 0, Festigkeitsklasse nicht übernommen\n")));
}

// Fault mended: a result file with forces "nan", "inf" and "1e39" and k_mod
// "nan" or -7.5 gave load combinations with those values. Each such row is
// refused and named with its field among the warnings, and nothing of it
// reaches the load table; the fit rows are taken as before. A row whose
// force in the member's frame lies beyond the load table's +-9999 kN is
// refused the same way.
TEST_F(MemberImport, RowsWithValuesThatAreNoNumbersOrOutOfRangeAreRefusedAndNamed) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> fit = {10, 4, 0, 0, 0, 6, -5, 2, 0, 0, 0, 3};
  auto with = [&](std::size_t i, float v) {
    std::vector<float> values = fit;
    values[i] = v;
    return values;
  };
  std::vector<Row> rows = three_rows();
  rows.insert(rows.begin() + 1, row(with(0, nan), 0, 0.9f, "F nan"));
  rows.push_back(row(with(7, inf), 0, 0.9f, "F inf"));
  rows.push_back(row(with(3, 7777.f), 0, 0.9f, "F 1e39"));  // 7777 becomes 1e39 in the file
  rows.push_back(row(fit, 0, nan, "k nan"));
  rows.push_back(row(fit, 0, -7.5f, "k neg"));
  rows.push_back(row(with(0, 12000.f), 0, 0.9f, "N gross"));
  brelvon_answers(hostfix::brelvon_answer("Halle Nord", temp() + "/Rahmen"));
  std::string file = hostfix::multicut_file({member_a(), member_b()}, rows);
  file.replace(file.find("7777"), 4, "1e39");
  quarnix_answers(file);
  const MEMBER_IMPORT_RESULT r = Import_Members_And_Forces(request_for({0, 2}));

  ASSERT_EQ(r.rows, 9);
  EXPECT_EQ(r.errors, QString());
  EXPECT_EQ(
      r.warnings,
      QStringLiteral("Ergebniszeile 2 (Lastfallkombination F nan) nicht übernommen: Seitenholz links, Kraft 1 = "
                     "nan ist keine endliche Zahl\n"
                     "Ergebniszeile 5 (Lastfallkombination F inf) nicht übernommen: Mittenholz links, Kraft 2 = "
                     "inf ist keine endliche Zahl\n"
                     "Ergebniszeile 6 (Lastfallkombination F 1e39) nicht übernommen: Seitenholz links, Moment 1 "
                     "= inf ist keine endliche Zahl\n"
                     "Ergebniszeile 7 (Lastfallkombination k nan) nicht übernommen: k_mod = nan ist keine "
                     "endliche Zahl\n"
                     "Ergebniszeile 8 (Lastfallkombination k neg) nicht übernommen: k_mod = -7.5 liegt nicht in "
                     "0.1 bis 2\n"
                     "Ergebniszeile 9 (Lastfallkombination N gross) nicht übernommen: Seitenholz links, N = 12000 "
                     "liegt nicht in ±9999\n"));
  ASSERT_EQ(r.combinations.size(), 3);
  QStringList names;
  for (const KNOTEN_SCHNITTGROESSEN& c : r.combinations) {
    names << c.name;
    for (const NODE_BAR& bar : c.staebe) {
      EXPECT_TRUE(std::isfinite(bar.N) && std::isfinite(bar.V) && std::isfinite(bar.M));
      EXPECT_TRUE(bar.k_mod >= 0.1 && bar.k_mod <= 2.0);
    }
  }
  EXPECT_EQ(names, (QStringList{"LK 1", "LK 2", "Schnee Brücke"}));
  EXPECT_FALSE(r.protocol.contains(QStringLiteral("F nan")));
  EXPECT_TRUE(r.geometry);

  // No row fit: nothing is taken over, and the dialog offers only cancelling.
  quarnix_answers(hostfix::multicut_file({member_a(), member_b()}, {row(with(0, nan), 0, 0.9f, "F nan")}));
  const MEMBER_IMPORT_RESULT none = Import_Members_And_Forces(request_for({0, 2}));
  EXPECT_EQ(none.errors, QStringLiteral("Keine Ergebniszeile ist lesbar, keine Lastfallkombination übernommen\n"));
  EXPECT_TRUE(none.combinations.isEmpty());
  EXPECT_FALSE(none.geometry);
}

// Fault mended: a name longer than the input file keeps (a result file's
// text holds 255 bytes) stood whole in the table and was cut to its first 99
// bytes when saved, without a word. It is cut when taken over, and said. An
// empty name (a text that begins with a zero byte) is taken as the input
// file gives it back, a blank, without a word (it was said to be cut to 1
// character).
TEST_F(MemberImport, ANameLongerThanTheInputFileKeepsIsCutAndSaid) {
  std::vector<Row> rows = three_rows();
  rows[0].text2 = std::string("\0", 1);
  rows[1].text2 = std::string(120, 'L');
  const MEMBER_IMPORT_RESULT r = import({member_a(), member_b()}, rows, request_for({0, 2}));
  ASSERT_EQ(r.combinations.size(), 3);
  EXPECT_EQ(r.combinations[0].name, QStringLiteral(" "));
  EXPECT_EQ(r.combinations[1].name, QString(99, QLatin1Char('L')));
  EXPECT_EQ(r.warnings, QStringLiteral("Ergebniszeile 2: Name der Lastfallkombination auf 99 Zeichen gekürzt (mehr "
                                       "speichert die Eingabedatei nicht): ") +
                            QString(99, QLatin1Char('L')) + QLatin1Char('\n'));
  EXPECT_EQ(r.combinations[2].name, QStringLiteral("Schnee Brücke"));
}

// The same for the member objects: a control point, an axis or a length that
// is no finite number would pass every check of the node and the plane (a
// comparison with NaN is false). It stops the import, named; a section
// dimension that is none, or one beyond the input fields, is not taken over.
TEST_F(MemberImport, MemberObjectsAndSectionsWithValuesThatAreNoNumbersAreNamed) {
  Member broken = member_a();
  broken.point[1] = std::nan("");
  MEMBER_IMPORT_RESULT r = import({broken, member_b()}, three_rows(), request_for({0, 2}));
  EXPECT_EQ(r.errors, QStringLiteral("Seitenholz links: Kontrollpunkt (Wert 2 des Stabes) = nan ist keine endliche "
                                     "Zahl\n"));
  expect_nothing_taken(r);

  Member long_one = member_b();
  long_one.length = std::numeric_limits<double>::infinity();
  r = import({member_a(), long_one}, three_rows(), request_for({0, 2}));
  EXPECT_EQ(r.errors, QStringLiteral("Mittenholz links: Länge (Wert 15 des Stabes) = inf ist keine endliche Zahl\n"));

  Member no_section = member_a();
  no_section.d1 = std::nan("");
  r = import({no_section, member_b()}, three_rows(), request_for({0, 2}));
  EXPECT_EQ(r.errors, QString());
  EXPECT_FALSE(r.pairs[0].section_set);
  EXPECT_TRUE(r.pairs[1].section_set);
  EXPECT_TRUE(
      r.warnings.contains(QStringLiteral("Querschnittsabmessungen Seitenholz nicht importiert: Abmessung 2 = "
                                         "nan cm ist keine positive endliche Zahl\n")));
  EXPECT_EQ(r.combinations.size(), 3);

  Member wide = member_a();
  wide.d1 = 120.0;  // 1200 mm thick: beyond the field's 999 mm
  r = import({wide, member_b()}, three_rows(), request_for({0, 2}));
  EXPECT_FALSE(r.pairs[0].section_set);
  EXPECT_TRUE(
      r.warnings.contains(QStringLiteral("Querschnittsabmessungen Seitenholz nicht importiert: Dicke 1200 mm "
                                         "und Breite 100 mm liegen nicht in 1 bis 999 und 1 bis 9999 mm\n")));
}

class MemberImportRefusal : public MemberImport {
 protected:
  MEMBER_IMPORT_RESULT refused() {
    const MEMBER_IMPORT_RESULT r = Import_Members_And_Forces(request_for({0, 2}));
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(r.protocol, QString());
    EXPECT_EQ(r.errors, QString());
    expect_nothing_taken(r);
    return r;
  }
  void both_answer() {
    brelvon_answers(hostfix::brelvon_answer("Halle Nord", temp() + "/Rahmen"));
    quarnix_answers(hostfix::multicut_file({member_a(), member_b()}, three_rows()));
  }
};

TEST_F(MemberImportRefusal, ComponentToolMissing) {
  zqtest::ScratchDir empty;
  zqtest::EnvGuard exec("EXEC", empty.path().c_str());
  EXPECT_EQ(refused().refusal,
            QStringLiteral("Das YRD-Werkzeug zur Auswahl von Bauteilen (Brelvon) ist nicht installiert."));
}

TEST_F(MemberImportRefusal, InternalForcesToolMissing) {
  zqtest::ScratchDir only_brelvon;
  std::filesystem::create_symlink(std::string(ZQ_STANDIN_EXEC) + "/Brelvon.exe", only_brelvon.file("Brelvon.exe"));
  zqtest::EnvGuard exec("EXEC", only_brelvon.path().c_str());
  both_answer();
  EXPECT_EQ(refused().refusal,
            QStringLiteral("Das YRD-Werkzeug zur Auswahl von Schnittgrößen (Quarnix) ist nicht installiert."));
}

TEST_F(MemberImportRefusal, ComponentSelectionCancelled) {
  quarnix_answers(hostfix::multicut_file({member_a(), member_b()}, three_rows()));
  EXPECT_EQ(refused().refusal, QStringLiteral("Es wurde kein Bauteil ausgewählt."));
  EXPECT_TRUE(tool_arguments("Quarnix").empty());
}

TEST_F(MemberImportRefusal, InternalForcesSelectionCancelledWithAStaleResultFileLeft) {
  brelvon_answers(hostfix::brelvon_answer("Halle Nord", temp() + "/Rahmen"));
  // The result of an earlier run lies in TEMP; the tool writes none now.
  scratch_.write("Quarnix.res", hostfix::multicut_file({member_a(), member_b()}, three_rows()));
  EXPECT_EQ(refused().refusal, QStringLiteral("Es wurden keine Schnittgrößen ausgewählt."));
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("Quarnix.res")));
}

TEST_F(MemberImportRefusal, ComponentToolWindowOpen) {
  both_answer();
  const int window = platform::register_window_title("YRD - Bauteilauswahl");
  const MEMBER_IMPORT_RESULT r = refused();
  platform::unregister_window_title(window);
  EXPECT_EQ(r.refusal, QStringLiteral("Das YRD-Werkzeug zur Auswahl von Bauteilen ist bereits aktiv."));
  EXPECT_TRUE(platform::was_recorded("Draw_Message " + std::string("Das YRD-Werkzeug zur Auswahl von Bauteilen | "
                                                                   "ist bereits aktiv. Bitte schlie"
                                                                   "\xE1"
                                                                   "en Sie | "
                                                                   "das Fenster und versuchen es erneut.")));
  EXPECT_TRUE(tool_arguments("Brelvon").empty());
}

TEST_F(MemberImportRefusal, InternalForcesToolWindowOpen) {
  both_answer();
  const int window = platform::register_window_title(
      "YRD - Schnittgr\xF6\xDF"
      "enauswahl");
  const MEMBER_IMPORT_RESULT r = refused();
  platform::unregister_window_title(window);
  EXPECT_EQ(r.refusal, QStringLiteral("Das YRD-Werkzeug zur Auswahl von Schnittgrößen ist bereits aktiv."));
  EXPECT_TRUE(platform::was_recorded(
      "Exec_Box Info: Das YRD-Werkzeug zur Auswahl von Schnittgrößen-\nsätzen ist bereits aktiv. Bitte schließen "
      "Sie\ndas Fenster und versuchen es erneut. [OK]"));
  EXPECT_TRUE(tool_arguments("Quarnix").empty());
}

TEST_F(MemberImportRefusal, DamagedArchive) {
  scratch_.write("Rahmen.7z", "kein Archiv");
  brelvon_answers(hostfix::brelvon_answer("Halle Nord", temp() + "/Rahmen", 1, scratch_.file("Rahmen.7z")));
  quarnix_answers(hostfix::multicut_file({member_a(), member_b()}, three_rows()));
  EXPECT_EQ(refused().refusal,
            QStringLiteral("Die Austauschdatei konnte nicht aus dem Archiv entpackt werden (siehe 7zprot.txt)."));
  EXPECT_TRUE(tool_arguments("Quarnix").empty());
  EXPECT_FALSE(scratch_.read("7zprot.txt").empty());
}

TEST_F(MemberImportRefusal, CutShortRow) {
  brelvon_answers(hostfix::brelvon_answer("Halle Nord", temp() + "/Rahmen"));
  std::string file = hostfix::multicut_file({member_a(), member_b()}, three_rows());
  file.erase(file.rfind('\xAF'));  // the last text is not closed
  quarnix_answers(file);
  EXPECT_EQ(refused().refusal, QStringLiteral("Die Ergebnisdatei des YRD-Werkzeugs ist beschädigt."));
}

TEST_F(MemberImport, DamagedMemberObjectIsAWrongMemberCount) {
  brelvon_answers(hostfix::brelvon_answer("Halle Nord", temp() + "/Rahmen"));
  std::string file = hostfix::multicut_file({member_a(), member_b()}, three_rows());
  file.replace(file.find("0x3 "), 4, "xx3 ");  // the first member's header is unreadable
  quarnix_answers(file);
  const MEMBER_IMPORT_RESULT r = Import_Members_And_Forces(request_for({0, 2}));
  EXPECT_EQ(r.rows, 3);
  EXPECT_EQ(r.errors, QStringLiteral("Anzahl der importierten Stäbe nicht korrekt\n"));
  expect_nothing_taken(r);
}

TEST_F(MemberImport, TheComponentChosenBeforeIsTakenAgainWhenTheUserAgrees) {
  import({member_a(), member_b()}, three_rows(), request_for({0, 2}));
  std::filesystem::remove(scratch_.file("Brelvon.args"));
  platform::clear_recorded();
  platform::queue_answer(1);  // "Gleiches Bauteil (Halle Nord) wie zuvor?" yes
  const MEMBER_IMPORT_RESULT r = Import_Members_And_Forces(request_for({0, 2}));
  EXPECT_EQ(r.rows, 3);
  EXPECT_TRUE(platform::was_recorded("Exec_Box Bauteil: Gleiches Bauteil (Halle Nord) wie zuvor? [Yes|No]") ||
              platform::was_recorded("Exec_Box Bauteil: Gleiches Bauteil (Halle Nord) wie zuvor? [&Yes|&No]"));
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("Brelvon.args")));
}

}  // namespace
