/*
 * Formats lines and filled rectangles as inline graphic escapes, with their given heights clamped
 * to 0..1, and hands each to Print_To_File, whose result goes back to the caller.
 */
#include "oliinline.h"

#include <algorithm>

#include "oliescape.h"
#include "olve.h"

namespace {

double limited(double v) { return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v; }

// Colour 12 gives 12, or 3852 with the switch on; 70 is replaced by 0 before the switch is added,
// so it gives 3840.
int colour_code(int on, int colour) {
  const int code = colour > 64 ? 0 : colour;
  return on ? code + 3840 : code;
}

// The total of two Print_To_File results, or the failed one.
int joined(int first, int second) { return first < 0 ? first : second < 0 ? second : first + second; }

}  // namespace

extern "C" {

int OliInlineLine(FILE* stream, double a, double b, double c, double d) {
  return Print_To_File(stream, " " OLI_ESC_GRAPHIC OLI_ESC "L 0 %f %f %f %f } ", a, b, limited(c), limited(d));
}

int OliInlineRule(FILE* stream, double v) {
  const double h = limited(v);
  return Print_To_File(stream, " " OLI_ESC_GRAPHIC OLI_ESC "L 0 -1 -1 %f %f }", h, h);
}

int OliInlineDoubleRule(FILE* stream, double v) {
  const double h = limited(v);
  const int first = Print_To_File(stream, " " OLI_ESC_GRAPHIC OLI_ESC "L 0 -1 -1 %f %f } ", h - 0.1, h - 0.1);
  const int second = Print_To_File(stream, " " OLI_ESC_GRAPHIC OLI_ESC "L 0 -1 -1 %f %f } ", h + 0.1, h + 0.1);
  return joined(first, second);
}

int OliInlineBox(FILE* stream, int on, int colour, double a, double b, double c, double d) {
  // The clamped heights are written in ascending order, so c and d may be given either way round:
  // c = 1.4 and d = 0.2 write 0.2 and 1.0.
  const double lc = limited(c), ld = limited(d);
  return Print_To_File(stream, " " OLI_ESC_GRAPHIC OLI_ESC "R %d %f %f %f %f } ", colour_code(on, colour), a, b,
                       std::min(lc, ld), std::max(lc, ld));
}

int OliInlineBoxFull(FILE* stream, int on, int colour) {
  return Print_To_File(stream, " " OLI_ESC_GRAPHIC OLI_ESC "R %d -1 -1 -1 -1} ", colour_code(on, colour));
}

}  // extern "C"
