// Sketch primitives of the drawings: the fixed arrow of the spacing sketch,
// the force arrow centred on the origin, the plan symbol of a connector, and
// the fixed sketch that names the spacings and end and edge distances.
#include <cmath>

#include "angles.h"
#include "geometry.h"
#include "print_internal.h"
#include "print_list.h"
#include "zoliplot.h"

using namespace zqprint;

namespace {}  // namespace

void Plot_Arrow_Head(double x, double angle_rad) {
  OliPlotPushState();
  // The arrow along -x with its tail at the origin, turned by 180 degrees
  // and moved by (-100, 0): tail at (0, 0), head at (-100, 0).
  double xs[5] = {0.0, -40.0, -40.0, -100.0, -40.0};
  double ys[5] = {0.0, -7.5, 7.5, 0.0, 0.0};
  for (int i = 0; i < 5; ++i) {
    xs[i] = -xs[i] - 100.0;
    ys[i] = -ys[i];
  }
  UnrotateScalePoints(xs, ys, 5, x, 180.0, angle_rad, 1.0);
  OliPlotColourIndex(55);
  OliPlotLine(xs[4], ys[4], xs[3], ys[3]);
  OliPlotFilledPolygon(3, xs, ys);
  OliPlotPopState();
}

void Plot_Force_Arrow(double angle_rad, double length, double head_length, double head_width, int style) {
  OliPlotPushState();
  // tip, barbs, tail, head base
  double xs[5] = {length / 2, length / 2 - head_length, length / 2 - head_length, -length / 2,
                  length / 2 - head_length};
  double ys[5] = {0.0, -head_width / 2, head_width / 2, 0.0, 0.0};
  UnrotateScalePoints(xs, ys, 5, 0.0, 0.0, angle_rad, 1.0);
  if (style == 0) {
    OliPlotLine(xs[0], ys[0], xs[3], ys[3]);
    OliPlotLine(xs[0], ys[0], xs[1], ys[1]);
    OliPlotLine(xs[0], ys[0], xs[2], ys[2]);
  } else if (style == 1) {
    OliPlotLine(xs[4], ys[4], xs[3], ys[3]);
    OliPlotPolyline(3, xs, ys);
  } else {
    OliPlotColourIndex(55);
    OliPlotLine(xs[4], ys[4], xs[3], ys[3]);
    OliPlotFilledPolygon(3, xs, ys);
  }
  OliPlotPopState();
}

void Plot_Connector_Symbol(double x, double y, int type, double d) {
  if (type < FT_RING_A1 || type > FT_PLATE_C11 || type == FT_DOWEL || type == FT_BOLT) return;
  if (!(d > 0.0) || !std::isfinite(d)) return;
  const double half_cross = 0.575 * d;  // the cross is 1.15 d long
  if (type == FT_PLATE_C5) {
    // The square shear plate: black with a white quarter at low sizes.
    auto square = [&](double cx, double cy, double side) {
      double xs[4] = {cx - side / 2, cx + side / 2, cx + side / 2, cx - side / 2};
      double ys[4] = {cy - side / 2, cy - side / 2, cy + side / 2, cy + side / 2};
      OliPlotFilledPolygon(4, xs, ys);
    };
    if (d < 100.5) {
      OliPlotFillColour(0, 0, 0);
      square(x, y, d);
      OliPlotFillColour(255, 255, 255);
      square(x - d / 4, y + d / 4, d / 2);
    } else {
      OliPlotFillColour(255, 255, 255);
      square(x, y, d);
    }
    OliPlotLineColour(0, 0, 0);
    double xs[4] = {x - d / 2, x + d / 2, x + d / 2, x - d / 2};
    double ys[4] = {y - d / 2, y - d / 2, y + d / 2, y + d / 2};
    OliPlotPolyline(4, xs, ys);
  } else {
    OliPlotLineColour(255, 255, 255);
    OliPlotDot(x, y, d);
    OliPlotLineColour(0, 0, 0);
    OliPlotFillColour(0, 0, 0);
    // The black sectors code the size; (start, sweep) in degrees.
    if (d <= 55.0) {
      OliPlotFilledSector(x, y, d, 0.0, 90.0);
    } else if (d <= 70.0) {
      OliPlotFilledSector(x, y, d, -90.0, -180.0);
    } else if (d <= 85.0) {
      OliPlotFilledSector(x, y, d, 0.0, 90.0);
      OliPlotFilledSector(x, y, d, -180.0, 90.0);
    } else if (d <= 100.0) {
      OliPlotFilledSector(x, y, d, -180.0, 90.0);
      OliPlotFilledSector(x, y, d, -90.0, -180.0);
    }
    OliPlotArc(x, y, d, 0.0, 360.0);
  }
  OliPlotLine(x - half_cross, y, x + half_cross, y);
  OliPlotLine(x, y - half_cross, x, y + half_cross);
}

void Plot_Spacing_Sketch_A34(FILE* file, int grid, double text_height) {
  // 16.65 cm wide: the figure ends at 1480 (13.3 cm), its caption near 15
  // cm; a window of 2000 (18 cm) reached past the text area.
  OliPlotBeginUniform(file, 0.0, 0.0, 1850.0, 380.0, 0.009, 0.0, nullptr);
  Plot_Line_Width(0.04);
  auto break_line = [](double x, double y1, double y2) {
    OliPlotPushState();
    Plot_Line_Width(0.03);
    Plot_Pattern("0.08 0.08");
    OliPlotLine(x, y1, x, y2);
    OliPlotPopState();
  };
  auto grain = [](double x1, double y) {  // the grain symbol: a line with two barbs
    OliPlotLine(x1, y, x1 + 120, y);
    OliPlotLine(x1, y, x1 + 15, y + 10);
    OliPlotLine(x1 + 120, y, x1 + 105, y - 10);
  };
  auto dot = [](double x, double y) {
    OliPlotColourIndex(10);
    OliPlotFillColour(47, 80, 132);
    OliPlotDot(x, y, 15.0);
  };
  auto dimension = [&](double x1, double y1, double x2, double y2, const char* label) {
    OliPlotDimension(x1, y1, x2, y2, text_height, label, "", 0.0, 0);
  };
  OliPlotSetDimensionStyle(8);

  // Panel 1: a grid of fasteners between two member edges.
  OliPlotLine(100, 80, 500, 80);
  OliPlotLine(100, 330, 500, 330);
  grain(240, 310);
  break_line(100, 60, 350);
  break_line(500, 60, 350);
  if (grid) {
    for (double xg : {200.0, 300.0, 400.0})
      for (double yg : {142.5, 205.0, 267.5}) dot(xg, yg);
  } else {
    for (double xg : {200.0, 300.0, 400.0}) {
      dot(xg, 142.5);
      dot(xg, 267.5);
    }
    dot(250, 205);
    dot(350, 205);
  }
  dimension(200, 20, 300, 20, "a1");
  dimension(300, 20, 400, 20, "a1");
  dimension(55, 142.5, 55, 205, "a2");
  dimension(55, 205, 55, 267.5, "a2");

  // Panel 2: the loaded end.
  OliPlotLine(550, 80, 800, 80);
  OliPlotLine(550, 280, 800, 280);
  grain(615, 260);
  OliPlotLine(550, 80, 550, 280);
  break_line(800, 60, 300);
  dot(675, 180);
  Plot_Arrow_Head(675, std::numbers::pi / 8);
  Plot_Arrow_Head(675, -std::numbers::pi / 8);
  dimension(550, 20, 675, 20, "a3,t");

  // Panel 3: the unloaded end.
  OliPlotLine(850, 80, 1100, 80);
  OliPlotLine(850, 280, 1100, 280);
  grain(915, 260);
  OliPlotLine(850, 80, 850, 280);
  break_line(1100, 60, 300);
  dot(975, 180);
  Plot_Arrow_Head(975, 7 * std::numbers::pi / 8);
  Plot_Arrow_Head(975, -7 * std::numbers::pi / 8);
  dimension(850, 20, 975, 20, "a3,c");

  // Panel 4: the loaded and the unloaded edge.
  OliPlotLine(1230, 80, 1480, 80);
  OliPlotLine(1230, 280, 1480, 280);
  grain(1295, 260);
  break_line(1230, 60, 300);
  break_line(1480, 60, 300);
  dot(1355, 180);
  Plot_Arrow_Head(1355, 3 * std::numbers::pi / 8);
  Plot_Arrow_Head(1355, 5 * std::numbers::pi / 8);
  dimension(1196, 80, 1196, 180, "a4,t");
  dimension(1196, 180, 1196, 280, "a4,c");

  OliPlotTextPlain(550, 320, "Bezeichnung der Randabstände nach DIN EN 1995, Bild 8.7"_dos);
  Plot_End();
}
