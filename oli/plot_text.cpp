// Plot texts and labels: plain, aligned and angled texts, printf-style texts
// with alignment selectors, and labels on cleared boxes and discs.
//
// A text is written between the bytes 0xAE and 0xAF on its command line; line
// ends and those two bytes inside it are made blanks first, so that a text can
// never end its command early and have the rest read as commands.
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "olve.h"
#include "plot_internal.h"

using namespace zoliplot;

namespace {

// Command 9 (unrotated point) with its code and entity record; the entity
// angle as for entity_text.
void text_at_point(double x, double y, int code, int entity_alignment, double angle, const char* angle_text,
                   const char* text) {
  const std::string clean = clean_text(text);
  const double px = x * OliPlotState.x_scale;
  const double py = y * OliPlotState.y_scale;
  Print_To_File(OliPlotFile, " 9 %lf %lf %lf %lf %d \xAE%s\xAF\n", px, py, px, py, code, clean.c_str());
  entity_text(x, y, entity_alignment, angle, angle_text, clean.c_str());
}

// Command 9 with the entity angle written as the fixed text "0." or "90.".
void text_aligned_plain(double x, double y, int code, int entity_alignment, const char* entity_angle,
                        const char* text) {
  text_at_point(x, y, code, entity_alignment, 0.0, entity_angle, text);
}

// Command 14 with (text angle - rotation) in degrees.
void write_text_angle() {
  Print_To_File(OliPlotFile, " 14 %lf 0\n", (OliPlotState.text_angle - OliPlotState.rotation) * kDegreesPerRadian);
}

double entity_angle_degrees() { return (OliPlotState.rotation + OliPlotState.text_angle) * kDegreesPerRadian; }

// Command 14 and command 10 at the rotated point.
void text_aligned_angled(double x, double y, int code, int entity_alignment, const char* text) {
  const std::string clean = clean_text(text);
  double rx, ry;
  rotate(x, y, &rx, &ry);
  write_text_angle();
  const double px = page_x(rx);
  const double py = page_y(ry);
  Print_To_File(OliPlotFile, " 10 %lf %lf %lf %lf %d \xAE%s\xAF\n", px, py, px, py, code, clean.c_str());
  entity_text(rx, ry, entity_alignment, entity_angle_degrees(), nullptr, clean.c_str());
}

// Alignment code and entity alignment of the two selectors.
void selector_alignment(int v, int k, int* code, int* entity) {
  int h = 1, column = 0;
  switch (k) {
    case 1:
      h = 4, column = 3;
      break;
    case 4:
      h = 2, column = 2;
      break;
    case 3:
      h = 1, column = 1;
      break;
    default:
      break;
  }
  int vert = 32, row = 0;
  switch (v) {
    case 0:
      vert = 8, row = 1;
      break;
    case 4:
      vert = 16, row = 2;
      break;
    case 2:
      vert = 32, row = 3;
      break;
    default:
      break;
  }
  *code = 192 + h + vert;
  *entity = column && row ? 3 * (row - 1) + column : 5;
}

// Cleared box with a border and the text in its middle; b is the half height
// in world units.
void boxed(double x, double y, double b, const char* text) {
  OliPlotPushState();
  OliPlotColourIndex(0);
  const int n = text ? static_cast<int>(std::strlen(text)) : 0;
  const double a = n >= 2 ? 0.8 * n * b : n * b;
  OliPlotRectangle(x - a, y - b, x + a, y + b);
  OliPlotLine(x - a, y - b, x - a, y + b);
  OliPlotLine(x - a, y + b, x + a, y + b);
  OliPlotLine(x + a, y + b, x + a, y - b);
  OliPlotLine(x + a, y - b, x - a, y - b);
  OliPlotTextAligned(x, y, text);
  OliPlotPopState();
}

// A printf-style text at the point with the alignment of the selectors v and
// k: angled (command 14 and 10 at the rotated point) or at the unrotated
// point (command 9, the entity at the drawing's text angle).
void text_formatted(double x, double y, int v, int k, bool angled, const char* format, va_list args) {
  char buffer[256];
  format_text(buffer, format, args);
  int code, entity;
  selector_alignment(v, k, &code, &entity);
  if (angled)
    text_aligned_angled(x, y, code, entity, buffer);
  else
    text_at_point(x, y, code, entity, entity_angle_degrees(), nullptr, buffer);
}

}  // namespace

void zoliplot::format_text(char (&text)[256], const char* format, va_list args) {
  text[0] = '\0';
  if (format) std::vsnprintf(text, sizeof text, format, args);
}

extern "C" {

void OliPlotSetTextAngle(double a) {
  double t = a * OliPlotState.angle_sign;
  const double turn = 2.0 * std::numbers::pi;
  if (t > turn && std::isfinite(t)) {
    // Whole turns off into (0, 2pi]; a distant angle is brought near in one step.
    if (t > 1000.0 * turn) t -= std::floor(t / turn - 1.0) * turn;
    while (t > turn) t -= turn;
  }
  OliPlotState.text_angle = t;
}

double OliPlotGetTextAngle(void) { return OliPlotState.text_angle; }

void OliPlotTextPlain(double x, double y, const char* text) {
  const std::string clean = clean_text(text);
  Print_To_File(OliPlotFile, " 2 %lf %lf \xAE%s\xAF\n", x * OliPlotState.x_scale, y * OliPlotState.y_scale,
                clean.c_str());
  entity_text(x, y, 7, 0.0, "0.", clean.c_str());
}

void OliPlotTextAngled(double x, double y, const char* text) {
  const std::string clean = clean_text(text);
  double rx, ry;
  rotate(x, y, &rx, &ry);
  write_text_angle();
  Print_To_File(OliPlotFile, " 3 %lf %lf \xAE%s\xAF\n", page_x(rx), page_y(ry), clean.c_str());
  entity_text(rx, ry, 7, entity_angle_degrees(), nullptr, clean.c_str());
}

void OliPlotText(double x, double y, const char* text) { text_aligned_plain(x, y, 210, 5, "0.", text); }

void OliPlotTextRightAligned(double x, double y, const char* text) { text_aligned_plain(x, y, 212, 6, "0.", text); }

void OliPlotTextBottomAligned(double x, double y, const char* text) { text_aligned_plain(x, y, 226, 8, "0.", text); }

void OliPlotTextTopAligned(double x, double y, const char* text) { text_aligned_plain(x, y, 202, 2, "0.", text); }

void OliPlotTextVertical(double x, double y, const char* text) { text_aligned_plain(x, y, 466, 5, "90.", text); }

void OliPlotTextAligned(double x, double y, const char* text) { text_aligned_angled(x, y, 210, 5, text); }

void OliPlotTextFormat(double x, double y, int v, int k, const char* format, ...) {
  va_list args;
  va_start(args, format);
  text_formatted(x, y, v, k, false, format, args);
  va_end(args);
}

void OliPlotTextFormatAngled(double x, double y, int v, int k, const char* format, ...) {
  va_list args;
  va_start(args, format);
  text_formatted(x, y, v, k, true, format, args);
  va_end(args);
}

void OliPlotLabel(double x, double y, double h, const char* text) {
  Print_To_File(OliPlotFile, " 13 %lf\n", h);
  boxed(x, y, 0.8 * h / OliPlotState.y_scale, text);
}

void OliPlotNumberLabel(double x, double y, double h, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  OliPlotLabel(x, y, h, text);
}

void OliPlotFramedText(double x, double y, double h, double scale, const char* text) {
  Print_To_File(OliPlotFile, " 4 %d\n", 2);
  boxed(x, y, 0.8 * h / scale, text);
}

void OliPlotCircledText(double x, double y, double h, double scale, const char* text) {
  OliPlotPushState();
  Print_To_File(OliPlotFile, " 38 %d %s %d\n", 0, " ", 0);
  OliPlotColourIndex(0);
  Print_To_File(OliPlotFile, " 4 %d\n", 2);
  const int n = text ? static_cast<int>(std::strlen(text)) : 0;
  double d = n * (h / scale) * 1.52;
  if (n <= 1) d *= 1.5;
  OliPlotDot(x, y, d);
  OliPlotArc(x, y, d, 0.0, 360.0);
  OliPlotTextAligned(x, y, text);
  OliPlotPopState();
}

void OliPlotCircledNumber(double x, double y, double h, double scale, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  OliPlotCircledText(x, y, h, scale, text);
}

}  // extern "C"
