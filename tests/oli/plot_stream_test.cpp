// Graphics block header, drawing state, save/restore, patterns, markers and
// the standard scale choice.
#include <cmath>
#include <cstring>

#include "codepage.h"
#include "message_output.h"
#include "platform.h"
#include "plot_fixture.h"

using plottest::PlotTest;

TEST_F(PlotTest, HeaderWithoutTitlesKeepsTheWindowAsGiven) {
  OliPlotBeginUniform(out.file(), 0, 0, 5, 3, 1, 0, nullptr);
  EXPECT_EQ(out.take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
            "0.000000 5.000000 0.000000 3.000000\n");
  EXPECT_EQ(OliPlotFile, out.file());
  EXPECT_EQ(OliPlotState.x_direction, 1);
  EXPECT_EQ(OliPlotState.y_direction, 0);
  EXPECT_EQ(OliPlotState.angle_sign, 1.0);
}

TEST_F(PlotTest, WindowDirectionsAndScales) {
  // y runs downwards: direction 2, reversed, angles mirrored.
  OliPlotBeginPlain(out.file(), 0, 26, 15, 0, 0.5, 2.0);
  EXPECT_EQ(out.take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 7.500000 52.000000 0.000000\n");
  EXPECT_EQ(OliPlotState.y_direction, 2);
  EXPECT_EQ(OliPlotState.y_reversed, 1);
  EXPECT_EQ(OliPlotState.angle_sign, -1.0);
  EXPECT_EQ(OliPlotState.window_y_sum, 26.0);
  EXPECT_EQ(OliPlotState.larger_scale, 2.0);
  // Both axes descending run the same way again.
  OliPlotBeginPlain(out.file(), 15, 26, 0, 0, 1, 1);
  EXPECT_EQ(OliPlotState.x_direction, 3);
  EXPECT_EQ(OliPlotState.angle_sign, 1.0);
  // Equal coordinates count as descending.
  OliPlotBeginPlain(out.file(), 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(OliPlotState.x_direction, 3);
  EXPECT_EQ(OliPlotState.y_direction, 2);
}

TEST_F(PlotTest, TitleSlots) {
  char titles[480] = {};
  std::strcpy(titles + 80 * 4, "Schnitt A-A");
  OliPlotBeginUniform(out.file(), 0, 0, 1, 1, 1, 0, titles);
  EXPECT_EQ(out.take(), "#SHOWGRAFIC\n 0 0 0\n 0 1 0\n Schnitt A-A\n-1\n0.000000 1.000000 0.000000 1.000000\n");

  // A slot of 80 characters without its NUL ends at its own end; a line feed
  // in a title does not break the header.
  std::memset(titles, 0, sizeof titles);
  std::memset(titles, 'x', 80);
  std::strcpy(titles + 80, "Ansicht\nvon oben");
  OliPlotBeginUniform(out.file(), 0, 0, 1, 1, 1, 0, titles);
  EXPECT_EQ(out.take(), "#SHOWGRAFIC\n 1 1 0\n " + std::string(80, 'x') +
                            "\n Ansicht von oben\n 0 0 0\n-1\n0.000000 1.000000 0.000000 1.000000\n");
}

TEST_F(PlotTest, RotatedWindowBecomesTheBoxOfItsCorners) {
  // Below 0.0005 rad the window stays.
  OliPlotBeginUniform(out.file(), 0, 0, 4, 2, 1, 0.0004, nullptr);
  EXPECT_EQ(plottest::lines(out.take()).back(), "0.000000 4.000000 0.000000 2.000000");
  // 0.5 rad: the corners (0,0), (4,0), (4,2), (0,2) turned by -0.5:
  // x' = x cos + y sin, y' = y cos - x sin, cos 0.5 = 0.8775826, sin 0.5 = 0.4794255.
  // x': 0, 3.510330, 4.469181, 0.958851; y': 0, -1.917702, -0.162537, 1.755165.
  OliPlotBeginUniform(out.file(), 0, 0, 4, 2, 1, 0.5, nullptr);
  EXPECT_EQ(plottest::lines(out.take()).back(), "0.000000 4.469181 -1.917702 1.755165");
  // A descending axis keeps its direction.
  OliPlotBeginUniform(out.file(), 4, 0, 0, 2, 1, 0.5, nullptr);
  EXPECT_EQ(plottest::lines(out.take()).back(), "4.469181 0.000000 -1.917702 1.755165");
}

TEST_F(PlotTest, SaveAndRestoreOneLevel) {
  begin(0, 0, 10, 10);
  OliPlotState.rotation = 0.1;
  OliPlotPushState();
  OliPlotState.rotation = 0.2;
  OliPlotPushState();
  OliPlotState.rotation = 0.3;
  OliPlotPopState();
  EXPECT_EQ(OliPlotState.rotation, 0.2);
  OliPlotPopState();
  EXPECT_EQ(OliPlotState.rotation, 0.2);  // one saved copy only
  EXPECT_EQ(out.take(), " 30\n 30\n 31\n 31\n");

  OliPlotSetVerbose(1);
  OliPlotPushState();
  OliPlotPopState();
  EXPECT_EQ(out.take(), " 30\n 52\n 31\n 53\n");
}

TEST_F(PlotTest, LinePatternsAndMarkers) {
  begin(0, 0, 10, 10);
  for (int kind : {1, 2, 3, 4, 0, 9}) OliPlotLinePattern(kind);
  EXPECT_EQ(out.take(),
            " 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n 38 2 0.01 0.28 0\n"
            " 38 0   0\n 38 0   0\n");
  OliPlotMark61();
  OliPlotMarkedColourIndex(7, 12);
  EXPECT_EQ(out.take(), "");
  OliPlotSetVerbose(1);
  OliPlotMark61();
  OliPlotMark59();
  OliPlotMark60();
  OliPlotMarkedColourIndex(7, 12);
  EXPECT_EQ(out.take(), "61\n59\n60\n61\n62 7\n59\n 20  12\n60\n");
  EXPECT_EQ(OliPlotState.last_object_id, 7);
  OliPlotSetColourFlag(0);
  OliPlotMarkedColourIndex(8, 12);
  EXPECT_EQ(out.take(), "20 0\n");
}

TEST_F(PlotTest, RedirectKeepsOneSavedStream) {
  plottest::MemStream other;
  begin(0, 0, 1, 1);
  OliPlotRedirect(other.file());
  OliPlotLinePattern(0);
  OliPlotRestoreStream();
  OliPlotLinePattern(1);
  EXPECT_EQ(other.take(), " 38 0   0\n");
  EXPECT_EQ(out.take(), " 38 2 0.1 0.1 0\n");
}

TEST_F(PlotTest, NullStreamWritesNothingButKeepsState) {
  OliPlotBeginUniform(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
  OliPlotLine(1, 2, 3, 4);
  double minx, maxy;
  OliPlotGetExtents(&minx, nullptr, nullptr, &maxy);
  EXPECT_EQ(minx, 1.0);
  EXPECT_EQ(maxy, 4.0);
}

TEST_F(PlotTest, FormatLevelAndVerbose) {
  EXPECT_EQ(OliGetOutputFormatLevel(), 338);
  OliSetOutputFormatLevel(334);
  EXPECT_EQ(OliGetOutputFormatLevel(), 334);
  EXPECT_EQ(OliPlotGetVerbose(), 0);
  OliPlotSetVerbose(1);
  EXPECT_EQ(OliPlotGetVerbose(), 1);
}

TEST_F(PlotTest, StandardScaleChoice) {
  platform::clear_recorded();
  // m = min(15 / 100, 20 / 50) = 0.15: 1/5 = 0.2 is too large, 1/10 = 0.1 fits.
  EXPECT_EQ(OliPlotChooseScale(15, 20, 1.0, 0.5), 1);
  // m = min(0.5, 0.4) = 0.4 > 1/5: the first scale.
  EXPECT_EQ(OliPlotChooseScale(50, 20, 1.0, 0.5), 0);
  // m = 15 / 30000 = 0.0005 lies below 1/1500 = 0.000667: no scale.
  Set_Message_Mode(MESSAGE_MODE_SILENT);
  EXPECT_EQ(OliPlotChooseScale(15, 20, 300, 0.5), -1);
  EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_HOST);
  EXPECT_TRUE(platform::was_recorded("Ma\xE1stab f\x81r Darstellung in der Druckliste zu klein!"));
}
