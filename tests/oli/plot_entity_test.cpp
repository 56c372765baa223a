// The plot-viewer file: its header and tables, the attribute selectors, and
// the entity records the primitives and texts write beside their commands.
#include <algorithm>
#include <cmath>
#include <string>

#include "codepage.h"
#include "plot_fixture.h"

using plottest::lines;
using plottest::MemStream;
using plottest::PlotTest;

namespace {

// Header writer that writes nothing.
void no_header(FILE*, const char*, double, double, double, double) {}

// Runs the drawing calls with two streams, `out` for the command lines and `ent` for the entity
// records, so that a test can check each by itself. The drawing code finds the second one through
// the global OliPlotEntityFile, so a test has to call open() before it can expect records.
class EntityTest : public PlotTest {
 protected:
  // A block with scale 1 and the entity stream open on `ent`, its opening
  // lines dropped; the ids start at 1.
  void open(double x1, double y1, double x2, double y2) {
    begin(x1, y1, x2, y2);
    // no_header stands in for the long tables, which leaves just the three opening lines checked
    // below. It ignores its title, so null will do.
    OliPlotEntityOpen(ent.file(), x1, y1, x2, y2, 1.0, 0.0, nullptr, no_header);
    EXPECT_EQ(ent.take(), "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
    // Records carry running numbers from these two counters, so the expected texts hold only from
    // a known start.
    OliPlotState.element_id = 1;
    OliPlotState.point_id = 1;
  }
  // The global outlives the test, so without this the next test could write to a stream that is
  // already closed.
  void TearDown() override {
    OliPlotEntityFile = nullptr;  // the MemStream closes its own stream
    PlotTest::TearDown();
  }
  MemStream ent;
};

}  // namespace

TEST_F(EntityTest, IdsAfterALineAndATriangle) {
  open(0, 0, 10, 10);
  OliPlotLine(0, 0, 1, 0);
  // The line takes one element number and two point numbers: element @1 starts at point @1 and
  // refers to its end as #2, which the -point record then defines. The next free numbers are
  // therefore 2 and 3.
  EXPECT_EQ(ent.take(),
            "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
            "-point @2 1.000000 0.000000\n");
  EXPECT_EQ(OliPlotState.element_id, 2);
  EXPECT_EQ(OliPlotState.point_id, 3);
  double x[3] = {0, 1, 0};
  double y[3] = {0, 0, 1};
  OliPlotTriangleFill(x, y);
  // Each edge defines its own start point and names the start of the next edge as its end. The
  // last edge closes the outline by going back to #3, so three edges use up elements 2 to 4 and
  // points 3 to 5.
  EXPECT_EQ(ent.take(),
            "-area / 0 0\n"
            " 3 0 ( @2 ( @3 0.000000 0.000000 ) #4 0 0 1 0.0 )\n"
            " 0 ( @3 ( @4 1.000000 0.000000 ) #5 0 0 1 0.0 )\n"
            " 0 ( @4 ( @5 0.000000 1.000000 ) #3 0 0 1 0.0 )\n");
  EXPECT_EQ(OliPlotState.element_id, 5);
  EXPECT_EQ(OliPlotState.point_id, 6);
  // The command lines are the same as without the entity stream.
  EXPECT_EQ(out.take(),
            " 1  0.000000 0.000000 1.000000 0.000000\n"
            " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n");
}

TEST_F(EntityTest, DotRectangleArcAndText) {
  open(0, 0, 10, 10);
  OliPlotDot(0, 0, 2);
  // The size 2 is a diameter: two half circles run from (0, 1) to (0, -1) and back. Their last
  // field is 1.000000, where straight edges have 0.0.
  EXPECT_EQ(ent.take(),
            "-opengroup\n-area / 0 0\n"
            " 2 0 ( @1 ( @1 0.000000 1.000000 ) #2 0 0 0 1.000000 )\n"
            " 0 ( @2 ( @2 0.000000 -1.000000 ) #1 0 0 0 1.000000 )\n"
            "-closegroup\n");
  OliPlotRectangle(1, 2, 3, 4);
  // The dot used two elements and two points, so the numbers go on at 3. The last corner is
  // written with four decimals, unlike the others.
  EXPECT_EQ(ent.take(),
            "-area / 0 0\n"
            " 4 0 ( @3 ( @3 1.000000 2.000000 ) #4 0 0 0 0.0 )\n"
            " 0 ( @4 ( @4 1.000000 4.000000 ) #5 0 0 0 0.0 )\n"
            " 0 ( @5 ( @5 3.000000 4.000000 ) #6 0 0 0 0.0 )\n"
            " 0 ( @6 ( @6 3.0000 2.0000 ) #3 0 0 0 0.0 )\n");
  OliPlotText(1, 2, "abc");
  // The second number is the text length plus one, 3 + 1 = 4 here and 2 for a single letter. The
  // literal is split after \xAE because a hex escape takes in all hex digits that follow, and
  // "abc" would become part of it.
  EXPECT_EQ(ent.take(),
            "-text / 1 4 0 2 1 5 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE"
            "abc\xAF\n");
  OliPlotTextVertical(1, 2, "a");
  EXPECT_EQ(ent.take(),
            "-text / 1 2 0 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    \xAE"
            "a\xAF\n");
  OliPlotSetTextAngle(M_PI / 2);
  OliPlotTextAngled(1, 2, "b");
  // The angle is set in radians and written in degrees; an angled text also has 7 where the other
  // two have 5.
  EXPECT_EQ(ent.take(),
            "-text / 1 2 0 2 1 7 1.000000 2.000000 90.000000 1.2 0. 0.\n    \xAE"
            "b\xAF\n");

  // Without a filling: no area, but lines and groups still.
  OliPlotEntitySetFilling(-1);
  OliPlotRectangle(1, 2, 3, 4);
  OliPlotDot(0, 0, 2);
  // The dot loses its group lines too, whereas the filled sector below keeps an empty group.
  EXPECT_EQ(ent.take(), "");
  OliPlotArc(0, 0, 2, 0, 10);
  const std::vector<std::string> arc = lines(ent.take());
  // Only the group lines and the first segment are checked, so the number of segments stays open.
  EXPECT_EQ(arc.front(), "-opengroup");
  EXPECT_EQ(arc.back(), "-closegroup");
  EXPECT_EQ(arc[1].rfind("-line @", 0), 0u);
  OliPlotFilledSector(0, 0, 2, 0, 10);
  EXPECT_EQ(ent.take(), "-opengroup\n-closegroup\n");
}

TEST_F(EntityTest, YIsMirroredInADescendingWindow) {
  open(0, 26, 15, 0);
  OliPlotLine(0, 2, 5, 2);
  // The window runs from y = 26 down to 0, so y = 2 is written as 26 - 2 = 24. The x values ascend
  // and stay as they are.
  EXPECT_EQ(ent.take(),
            "-line @1 ( @1 0.000000 24.000000 ) #2 0 0 1 0.0\n"
            "-point @2 5.000000 24.000000\n");
  // The command line keeps the world y.
  EXPECT_EQ(out.take(), " 1  0.000000 2.000000 5.000000 2.000000\n");
}

TEST_F(EntityTest, AttributesAreSavedWithTheDrawingState) {
  open(0, 0, 10, 10);
  OliPlotEntitySetPen(3);
  OliPlotPushState();
  OliPlotDimension(0, 0, 5, 0, 0.1, "5", "", 0, 0);  // selects pen 1 and font 2
  // A dimension saves and restores the state around itself, so this later change is what
  // OliPlotPopState has to undo to bring pen 3 back.
  OliPlotEntitySetPen(9);
  OliPlotPopState();
  EXPECT_EQ(OliPlotState.pen, 3);
  EXPECT_EQ(OliPlotState.font, 0);
}

// Numbers out of range are moved to the nearest end. For pens, fillings and layers the upper end
// is the last row of the colour tables, such as 41 for 42 pens; filling -1 is kept and means no
// area.
TEST_F(EntityTest, Selectors) {
  OliPlotEntitySetPen(100);
  EXPECT_EQ(OliPlotState.pen, 41);
  OliPlotEntitySetPen(-2);
  EXPECT_EQ(OliPlotState.pen, 0);
  OliPlotEntitySetFilling(-3);
  EXPECT_EQ(OliPlotState.filling, -1);
  OliPlotEntitySetFilling(99);
  EXPECT_EQ(OliPlotState.filling, 17);
  OliPlotEntitySetLineType(7);
  EXPECT_EQ(OliPlotState.line_type, 3);
  OliPlotEntitySetLineType(-1);
  EXPECT_EQ(OliPlotState.line_type, 0);
  OliPlotEntitySetFont(12);
  EXPECT_EQ(OliPlotState.font, 11);
  OliPlotEntitySetLayer(9);  // closed: nothing written, nothing breaks
  open(0, 0, 1, 1);
  OliPlotEntitySetLayer(9);
  OliPlotEntitySetLayer(-1);
  // A layer is written as a record at once, with 9 cut to 4 and -1 raised to 0.
  EXPECT_EQ(ent.take(), "-setlayer 4\n-setlayer 0\n");
}

TEST_F(PlotTest, ViewerFileHeaderForAWindowAtHalfScale) {
  MemStream file;
  OliPlotEntityOpenColour(file.file(), 2, 1, 12, 6, 0.5, 0.0, "Pos. %d", 3);
  OliPlotEntityClose();
  EXPECT_EQ(OliPlotEntityFile, nullptr);
  const std::string text = file.closed_text();
  const std::vector<std::string> l = lines(text);
  // Paper size 0.5 * (12 - 2) by 0.5 * (6 - 1); N = 100 / 0.5 = 200; the
  // origin offset (-2, -1) times 0.5.
  ASSERT_GT(l.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 8),
            (std::vector<std::string>{"vesk-Vistrome (1.0)A", "Pos. 3", "5.000000 2.500000", "0", "", "*TABLES",
                                      "-colors 5", " 1  0 0 194"}));
  // The end of the file is compared as one piece, while the long tables before it are only sampled
  // by single rows.
  const std::string tail =
      "-coordinates 1\n"
      "0 \xAE"
      "1:200\xAF 200 0 -1.000000 -0.500000 0 0.0 0.0 0 0.0 0.0\n"
      "-layers 5\n"
      "0 \xAE"
      "Folie 1\xAF 1 1 \xAE"
      "Schnitt\xAF\n"
      "1 \xAE"
      "Folie 2\xAF 1 1 \xAE"
      "Bewehrung\xAF\n"
      "2 \xAE"
      "Folie 3\xAF 1 1 \xAE"
      "Verma\xE1ung\xAF\n"
      "3 \xAE"
      "Folie 4\xAF 1 1 \xAE"
      "Schraffur\xAF\n"
      "4 \xAE"
      "Folie 5\xAF 1 1 \xAE"
      "Texte\xAF\n"
      "*EOT\n\n"
      "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  auto has = [&](const std::string& line) { return std::find(l.begin(), l.end(), line) != l.end(); };
  EXPECT_TRUE(has("-pens 42"));
  EXPECT_TRUE(has(" 0  0.180000 0"));
  EXPECT_TRUE(has(" 41  0.020000 5"));
  EXPECT_TRUE(has("-fillings 18"));
  EXPECT_TRUE(has(" 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 "));
  EXPECT_TRUE(has(" 17 0.000000 1   0 0.010000 35 0"));
  // The row holds ten times the size in the name: 0.18 gives 1.800000 and, in row 11, 1.0 gives
  // 10.000000.
  EXPECT_TRUE(
      has(" 0 \xAE"
          "0.18  normal  \xAF 0 0 1.800000 0.700000 3.000000 0.000000 1"));
  EXPECT_TRUE(
      has(" 11 \xAE"
          "1.0   kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1"));
  EXPECT_EQ(OliPlotState.element_id, 1);
  EXPECT_EQ(OliPlotState.point_id, 1);

  // The same window given right to left gives the same header.
  MemStream reversed;
  // The paper size has to come from the absolute width and the offset from the smaller x; taken as
  // given, 12 to 2 would yield a width of -5 and an offset of -6.
  OliPlotEntityOpenColour(reversed.file(), 12, 1, 2, 6, 0.5, 0.0, "Pos. %d", 3);
  OliPlotEntityClose();
  EXPECT_EQ(reversed.closed_text(), text);
}

TEST_F(PlotTest, GreyTablesAndTitles) {
  MemStream file;
  OliPlotEntityOpenGrey(file.file(), 0, 0, 10, 10, 1.0, 0.0, "%s", std::string(300, 't').c_str());
  OliPlotEntityClose();
  const std::vector<std::string> l = lines(file.closed_text());
  // The formatted title of 300 characters is cut to 255.
  EXPECT_EQ(l[1], std::string(255, 't'));
  auto has = [&](const std::string& line) { return std::find(l.begin(), l.end(), line) != l.end(); };
  // The grey tables have their own counts and number formats, and a row must match to the last
  // blank.
  EXPECT_TRUE(has("-pens 43"));
  EXPECT_TRUE(has(" 42  0.0001 5"));
  EXPECT_TRUE(has("-fillings 8"));
  EXPECT_TRUE(has(" 5 00.0 1 0 0.20000 37 0"));
  EXPECT_TRUE(has(" 7 0.000000 1   0 10000.000000 1 4"));
  EXPECT_TRUE(has("-linetypes 5"));
  EXPECT_TRUE(has("4 1 0 0.1 20.0"));
  EXPECT_TRUE(
      has("  0 \xAE"
          "0.18  normal  \xAF 0 0  1.800000 0.700000 3.000000 0.000000 1"));
  EXPECT_TRUE(
      has(" 11 \xAE"
          "1.00  kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1"));
}

TEST_F(PlotTest, NullViewerFileStaysClosed) {
  OliPlotEntityOpenColour(nullptr, 0, 0, 1, 1, 1.0, 0.0, "x");
  EXPECT_EQ(OliPlotEntityFile, nullptr);
  // Closing without an open file must be harmless, so a caller need not check whether the opening
  // worked.
  OliPlotEntityClose();
  EXPECT_EQ(OliPlotEntityFile, nullptr);
}

TEST_F(EntityTest, AreaWithOpenings) {
  open(0, 0, 10, 10);
  double x[3] = {0, 6, 0};
  double y[3] = {0, 0, 6};
  const int counts[1] = {3};
  double px[3] = {1, 2, 1};
  double py[3] = {1, 1, 2};
  // A round opening is given by its centre and area: the area pi means a radius of 1, hence the
  // points (2, 4) and (2, 2) below.
  const double cx[1] = {2}, cy[1] = {3}, areas[1] = {M_PI};
  OliPlotPolygonWithOpenings(3, x, y, 1, counts, px, py, 1, cx, cy, areas);
  // The 2 in the first line counts the openings, one polygon and one circle. Each outline starts
  // with its number of points and closes on its own first point, #1, #4 and #7.
  EXPECT_EQ(ent.take(),
            "-area / 2 0\n"
            " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
            " 0 ( @2 ( @2 6.000000 0.000000 ) #3 0 0 0 0.0 )\n"
            " 0 ( @3 ( @3 0.000000 6.000000 ) #1 0 0 0 0.0 )\n"
            " 3 0 ( @4 ( @4 1.000000 1.000000 ) #5 0 0 0 0.0 )\n"
            " 0 ( @5 ( @5 2.000000 1.000000 ) #6 0 0 0 0.0 )\n"
            " 0 ( @6 ( @6 1.000000 2.000000 ) #4 0 0 0 0.0 )\n"
            " 2 0 ( @7 ( @7 2.000000 4.000000 ) #8 0 0 0 1.000000 )\n"
            " 0 ( @8 ( @8 2.000000 2.000000 ) #7 0 0 0 1.000000 )\n");
  // A rectangle with a hole states its one opening.
  OliPlotRectangleWithHole(0, 0, 4, 4, 1, 1, 3, 3);
  const std::vector<std::string> l = lines(ent.take());
  EXPECT_EQ(l[0], "-area / 1 0");
  // The area before used numbers 1 to 8, so this outline has 9 to 12 and closes on #9. One head
  // line and four edges each for the rectangle and the hole make nine lines.
  EXPECT_EQ(l[4], " 0 ( @12 ( @12 4.0000 0.0000 ) #9 0 0 0 0.0 )");
  EXPECT_EQ(l[5], " 4 0 ( @13 ( @13 1.000000 1.000000 ) #14 0 0 0 0.0 )");
  EXPECT_EQ(l.size(), 9u);
}
