// The entity stream: the plot-viewer file's frame (header, tables, entity
// section, end mark), its attribute selectors, and the entity records that
// the primitives and texts write beside their command lines.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "codepage.h"
#include "olve.h"
#include "plot_internal.h"

namespace zoliplot {

// Whether a stream is open rests on this pointer alone: OliPlotEntityClose clears it, and opening
// with a null file leaves it null, so the records guarded by this test are then silently skipped.
bool entity_open() { return OliPlotEntityFile != nullptr; }

// With direction 2, y is reflected inside the window: a sum of 10 turns 3 into 7. Applying it
// twice gives the old value back, so callers hand over unmirrored coordinates and each record
// mirrors once.
double mirror_y(double y) { return OliPlotState.y_direction == 2 ? OliPlotState.window_y_sum - y : y; }

// The record holds the start point in full but names the end point only by the number it is about
// to receive. Starting at point 5, the line contains @5 and refers to #6, the point record that
// follows is @6, and the next free number is 7. The two writes and the increments must therefore
// stay in this order.
void entity_line(double rx1, double ry1, double rx2, double ry2) {
  if (!entity_open()) return;
  OLI_PLOT_STATE& st = OliPlotState;
  Print_To_File(OliPlotEntityFile, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", st.element_id, st.point_id, rx1,
                mirror_y(ry1), st.point_id + 1, st.pen, st.line_type);
  ++st.element_id;
  ++st.point_id;
  Print_To_File(OliPlotEntityFile, "-point @%d %lf %lf\n", st.point_id, rx2, mirror_y(ry2));
  ++st.point_id;
}

// The ring writers do not test the stream themselves, so a false result here must also keep the
// caller from writing rings. A filling of -1 suppresses areas this way while lines and texts go
// on.
bool entity_area_header(int openings) {
  if (!entity_open() || OliPlotState.filling < 0) return false;
  Print_To_File(OliPlotEntityFile, "-area / %d %d\n", openings, OliPlotState.filling);
  return true;
}

// Uses up n element numbers and n point numbers, which keeps later records from reusing them.
void entity_ring(int n, const double* xs, const double* ys, int m, bool last_4_decimals) {
  OLI_PLOT_STATE& st = OliPlotState;
  Print_To_File(OliPlotEntityFile, " %d", n);
  const int first = st.point_id;
  for (int i = 0; i < n; ++i) {
    // Each point links to its successor and the last one back to the first, which closes the ring:
    // four points starting at 10 link to 11, 12, 13 and 10.
    const int link = i == n - 1 ? first : st.point_id + 1;
    const double y = mirror_y(ys[i]);
    if (last_4_decimals && i == n - 1)
      Print_To_File(OliPlotEntityFile, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 %d 0.0 )\n", st.element_id, st.point_id,
                    xs[i], y, link, st.pen, m);
    else
      Print_To_File(OliPlotEntityFile, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n", st.element_id, st.point_id,
                    xs[i], y, link, st.pen, m);
    ++st.element_id;
    ++st.point_id;
  }
}

// The circle becomes two arcs of the same radius, top to bottom and bottom back to top, so it
// takes two element and two point numbers.
void entity_circle_ring(double cx, double cy, double radius) {
  OLI_PLOT_STATE& st = OliPlotState;
  Print_To_File(OliPlotEntityFile, " %d", 2);
  const int top = st.point_id;
  Print_To_File(OliPlotEntityFile, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", st.element_id, top, cx,
                mirror_y(cy + radius), top + 1, st.pen, radius);
  ++st.element_id;
  ++st.point_id;
  Print_To_File(OliPlotEntityFile, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", st.element_id, top + 1, cx,
                mirror_y(cy - radius), top, st.pen, radius);
  ++st.element_id;
  ++st.point_id;
}

void entity_group(bool open) {
  if (entity_open()) Print_To_File(OliPlotEntityFile, open ? "-opengroup\n" : "-closegroup\n");
}

void entity_text(double x, double y, int alignment, double angle, const char* angle_text, const char* text) {
  if (!entity_open()) return;
  const std::string clean = clean_text(text);
  // The length is taken after cleaning and counts one more than the bytes of the text: "abc" is
  // announced as 4.
  const int length = static_cast<int>(clean.size()) + 1;
  // A given angle_text goes out literally and the numeric angle is then ignored.
  if (angle_text)
    Print_To_File(OliPlotEntityFile, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, OliPlotState.font,
                  alignment, x, mirror_y(y), angle_text);
  else
    Print_To_File(OliPlotEntityFile, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, OliPlotState.font,
                  alignment, x, mirror_y(y), angle);
  Print_To_File(OliPlotEntityFile, "    \xAE%s\xAF\n", clean.c_str());
}

}  // namespace zoliplot

using namespace zoliplot;

namespace {

// The three font tables are read with the same index, so an entry added or moved in one must be
// changed in all. Odd entries are the slanted ones, for which the table writers output 15 instead
// of 0.
const char* const kFontNames[12] = {"0.18  normal  ", "0.18  kursiv  ", "0.20  normal  ", "0.20  kursiv  ",
                                    "0.35  normal  ", "0.35  kursiv  ", "0.50  normal  ", "0.50  kursiv  ",
                                    "0.70  normal  ", "0.70  kursiv  ", "1.0   normal  ", "1.0   kursiv  "};
const int kFontBold[12] = {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1};
const double kFontHeight[12] = {1.8, 1.8, 2.0, 2.0, 3.5, 3.5, 5.0, 5.0, 7.0, 7.0, 10.0, 10.0};
// Every colour gets one pen per width, numbered 7 * colour + index; code elsewhere relies on the
// seven entries and their order.
const double kPenWidths[7] = {0.18, 0.2, 0.35, 0.5, 0.75, 1.0, 0.02};

void write_head(FILE* f, const char* title, double width, double height) {
  const std::string clean = clean_text(title);
  Print_To_File(f, "vesk-Vistrome (1.0)A\n");
  Print_To_File(f, "%s\n", clean.c_str());
  Print_To_File(f, "%lf %lf\n", width, height);
  Print_To_File(f, "0\n\n");
  Print_To_File(f, "*TABLES\n");
}

void write_pens(FILE* f, int count) {
  // Both ends are included, so a count of 5 gives six colours and pens 0 to 41. The pen total
  // announced before the call has to agree with this.
  for (int c = 0; c <= count; ++c)
    for (int k = 0; k < 7; ++k) Print_To_File(f, " %d  %lf %d\n", 7 * c + k, kPenWidths[k], c);
}

// Coordinate system, layers and the end of the tables.
void write_tail(FILE* f, double x0, double y0) {
  // open_entity stores the scale before it calls the header writer, because the ratio and the
  // origin are computed from it here. A scale of 2 gives 1:50.
  const double es = OliPlotState.entity_scale;
  const double n = 100.0 / es;
  Print_To_File(f, "-coordinates 1\n");
  Print_To_File(f,
                "0 \xAE"
                "1:%.0lf\xAF %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n",
                n, n, x0 * es, y0 * es);
  static const char* const layers[5] = {"Schnitt", "Bewehrung", "Vermaßung"_dos, "Schraffur", "Texte"};
  Print_To_File(f, "-layers 5\n");
  for (int i = 0; i < 5; ++i)
    Print_To_File(f,
                  "%d \xAE"
                  "Folie %d\xAF 1 1 \xAE%s\xAF\n",
                  i, i + 1, layers[i]);
  Print_To_File(f, "*EOT\n\n");
  // Numbering starts afresh with each set of tables, before any entity is written.
  OliPlotState.point_id = 1;
  OliPlotState.element_id = 1;
}

// The stream pointer and scale are set even for a null file; everything after that is skipped.
void open_entity(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation, const char* tag,
                 OLI_ENTITY_HEADER_WRITER header) {
  OliPlotEntityFile = f;
  OliPlotState.entity_scale = scale;
  if (!f) return;
  double cx[4] = {x1, x2, x1, x2};
  double cy[4] = {y1, y1, y2, y2};
  // The page must hold the turned window, so its size comes from the bounding box of all four
  // rotated corners. Without rotation, a window from (2, 3) to (12, 8) at scale 2 gives a shift of
  // (-2, -3) and a page of 20 by 10.
  RotateScalePoints(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
  double minx = 1e100, miny = 1e100, maxx = -1e100, maxy = -1e100;
  for (int i = 0; i < 4; ++i) {
    minx = std::min(minx, cx[i]);
    maxx = std::max(maxx, cx[i]);
    miny = std::min(miny, cy[i]);
    maxy = std::max(maxy, cy[i]);
  }
  // Without a header writer no tables are written, and the point and element numbers continue from
  // their current values.
  if (header) header(f, tag, -minx, -miny, scale * (maxx - minx), scale * (maxy - miny));
  Print_To_File(f, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
  // These selectors write nothing; they only store values that later records copy. Resetting them
  // keeps settings of an earlier plot out of the new one.
  OliPlotState.line_type = 0;
  OliPlotState.font = 0;
  OliPlotEntitySetPen(0);
  OliPlotEntitySetFilling(0);
}

// open_entity with the title of a printf format and its arguments.
void open_entity_titled(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                        OLI_ENTITY_HEADER_WRITER header, const char* format, va_list args) {
  char title[256];
  format_text(title, format, args);
  open_entity(f, x1, y1, x2, y2, scale, rotation, title, header);
}

}  // namespace

extern "C" {

void VistromeWriteTables(FILE* f, const char* title, double x0, double y0, double width, double height) {
  const int count = OliPlotState.colour_count;
  write_head(f, title, width, height);
  Print_To_File(f, "-colors %d\n", count);
  Print_To_File(f, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
  Print_To_File(f, "-pens %d\n", 7 * (count + 1));
  write_pens(f, count);
  Print_To_File(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
  Print_To_File(f, "-fonts 12\n");
  for (int i = 0; i < 12; ++i)
    Print_To_File(f, " %d \xAE%s\xAF 0 %d %lf 0.700000 3.000000 %lf 1\n", i, kFontNames[i], kFontBold[i],
                  kFontHeight[i], i % 2 ? 15.0 : 0.0);
  // Three fillings per colour: two hatches drawn with the colour's thinnest pen and a dense one
  // with its first pen. Colour 2 owns fillings 6 to 8, using pens 20, 20 and 14.
  Print_To_File(f, "-fillings %d\n", 3 * (count + 1));
  for (int c = 0; c <= count; ++c) {
    Print_To_File(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
    Print_To_File(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1, 7 * c + 6, 7 * c + 6);
    Print_To_File(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
  }
  write_tail(f, x0, y0);
}

void VistromeWriteGreyTables(FILE* f, const char* title, double x0, double y0, double width, double height) {
  // The count is changed in the shared state and stays at 5 afterwards, which also moves the
  // limits applied by the pen and filling selectors.
  OliPlotState.colour_count = 5;
  const int count = OliPlotState.colour_count;
  write_head(f, title, width, height);
  Print_To_File(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n");
  // One pen more than the regular 42 is announced, since pen 42 is added separately after the
  // loop.
  Print_To_File(f, "-pens %d\n", 7 * count + 8);
  write_pens(f, count);
  Print_To_File(f, " %d  0.0001 %d\n\n", 7 * count + 7, count);
  Print_To_File(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
  Print_To_File(f, "-fonts 12\n");
  for (int i = 0; i < 12; ++i) {
    const char* name = i == 11 ? "1.00  kursiv  " : kFontNames[i];
    if (i < 10)
      Print_To_File(f, "  %d \xAE%s\xAF 0 %d  %lf 0.700000 3.000000 %lf 1\n", i, name, kFontBold[i], kFontHeight[i],
                    i % 2 ? 15.0 : 0.0);
    else
      Print_To_File(f, " %d \xAE%s\xAF 0 %d %lf 0.700000 3.000000 %lf 1\n", i, name, kFontBold[i], kFontHeight[i],
                    i % 2 ? 15.0 : 0.0);
  }
  // Six fillings, one per colour including 0, plus two extra ones make 8, numbered 0 to 7.
  Print_To_File(f, "-fillings %d\n", count + 3);
  for (int c = 0; c <= 5; ++c) Print_To_File(f, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
  Print_To_File(f, " %d 0.000000 1   0 1.000000 1 0\n", 6);
  Print_To_File(f, " %d 0.000000 1   0 10000.000000 1 4\n", 7);
  write_tail(f, x0, y0);
}

void OliPlotEntityOpen(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                       const char* tag, OLI_ENTITY_HEADER_WRITER header) {
  open_entity(f, x1, y1, x2, y2, scale, rotation, tag, header);
}

void OliPlotEntityOpenColour(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                             const char* format, ...) {
  va_list args;
  va_start(args, format);
  open_entity_titled(f, x1, y1, x2, y2, scale, rotation, VistromeWriteTables, format, args);
  va_end(args);
}

void OliPlotEntityOpenGrey(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                           const char* format, ...) {
  va_list args;
  va_start(args, format);
  open_entity_titled(f, x1, y1, x2, y2, scale, rotation, VistromeWriteGreyTables, format, args);
  va_end(args);
}

// The file handed over at opening is closed here, so the caller must not close it again. A second
// call does nothing.
void OliPlotEntityClose(void) {
  if (!OliPlotEntityFile) return;
  Print_To_File(OliPlotEntityFile, "*EOI\n\n");
  std::fclose(OliPlotEntityFile);
  OliPlotEntityFile = nullptr;
}

// Out-of-range numbers are clamped: with 5 colours, 50 becomes 41 and a negative number 0.
void OliPlotEntitySetPen(int n) {
  const int top = 7 * OliPlotState.colour_count + 6;
  OliPlotState.pen = n < 0 ? 0 : std::min(n, top);
}

// Negative numbers are kept as -1, which entity_area_header takes as no area at all, rather than
// being raised to filling 0.
void OliPlotEntitySetFilling(int n) {
  const int top = 3 * OliPlotState.colour_count + 2;
  OliPlotState.filling = n < 0 ? -1 : std::min(n, top);
}

void OliPlotEntitySetLineType(int n) { OliPlotState.line_type = n < 0 ? 0 : n >= 4 ? 3 : n; }

void OliPlotEntitySetFont(int n) { OliPlotState.font = std::clamp(n, 0, 11); }

// Unlike the other selectors this one writes to the stream at once and stores nothing, so a call
// made while no stream is open has no later effect.
void OliPlotEntitySetLayer(int n) {
  if (OliPlotEntityFile) Print_To_File(OliPlotEntityFile, "-setlayer %d\n", std::clamp(n, 0, 4));
}

}  // extern "C"
