// The setting lines that the plot composites write directly.
#include "olve.h"
#include "plot_composite_internal.h"

namespace zoliplot {

void write_select4(int v) { Print_To_File(OliPlotFile, " 4 %d\n", v); }
void write_line_width(double w) { Print_To_File(OliPlotFile, " 6 %lf\n", w); }
void write_select7(int v) { Print_To_File(OliPlotFile, " 7 %d\n", v); }
void write_select8(int v) { Print_To_File(OliPlotFile, " 8 %d\n", v); }
void write_text_height(double h) { Print_To_File(OliPlotFile, " 13 %lf\n", h); }
void write_value16(double v) { Print_To_File(OliPlotFile, " 16 %lf\n", v); }
void write_pair23(int a, int b) { Print_To_File(OliPlotFile, " 23 %d %d\n", a, b); }
void write_solid_style() { Print_To_File(OliPlotFile, " 38 %d %s %d\n", 0, " ", 0); }
// The lengths go out as given, so their number must match count: 2 with "0.1 0.1" writes " 38 2
// 0.1 0.1 0".
void write_line_style(int count, const char* lengths) {
  Print_To_File(OliPlotFile, " 38 %d %s %d\n", count, lengths, 0);
}

ArrowFrame arrow_frame(double x, double y, double angle, double L, double a, double b) {
  ArrowFrame f = {{0.0, -a, -a, -L, -a, -L - b}, {0.0, -b / 2.0, b / 2.0, 0.0, 0.0, 0.0}};
  // The turn comes first, while the tip is still the origin, so the tip stays put; the second call
  // only shifts. With L 4, a 1, b 0.5 and angle 0 at (10, 5), the tail lands on (6, 5) and the
  // label point on (5.5, 5).
  UnrotateScalePoints(f.x, f.y, 6, 0.0, 0.0, angle, 1.0);
  UnrotateScalePoints(f.x, f.y, 6, x, y, 0.0, 1.0);
  return f;
}

// An ArrowFrame's arrays can be passed whole, as its first three points are the head.
void fill_triangle_if_colour(double* x, double* y) {
  if (OliPlotState.colour_flag == 1) OliPlotTriangleFill(x, y);
}

}  // namespace zoliplot
