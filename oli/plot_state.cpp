// The drawing state of the plot writer, the opening of graphics blocks and
// the state commands (save/restore, line patterns, markers, stream
// redirection, standard scales).
#include <cmath>
#include <cstring>

#include "codepage.h"
#include "message_output.h"
#include "olve.h"
#include "plot_internal.h"

// clang-format off
OLI_PLOT_STATE OliPlotState = {
    nullptr,                           // saved_file
    0.0, 0.0, 0.0,                     // scales
    0.0, 0.0, 0.0, 0.0,                // rotation, text angle, saved copies
    0.0,                               // window y sum
    0, 0, 0,                           // directions
    1.0,                               // angle sign
    {1e100, 1e100, -1e100, -1e100},    // extents (empty)
    1, 1,                              // element id, point id
    0, 0, 0, 0,                        // pen, filling, line type, font
    0, 0, 0, 0,                        // saved attributes
    1,                                 // colour flag
    0,                                 // verbose
    338,                               // output format level
    {0, 0, 0}, 0.0,                    // line colour and shade
    {0, 0, 0}, 0.0,                    // fill colour and shade
    0,                                 // last object id
    0, 0,                              // dimension style, label toggle
    0.0,                               // entity scale
    5,                                 // colour count
};
// clang-format on
FILE* OliPlotFile = nullptr;
FILE* OliPlotEntityFile = nullptr;

namespace zoliplot {

void rotate(double x, double y, double* rx, double* ry) {
  double px = x, py = y;
  RotateScalePoints(&px, &py, 1, 0.0, 0.0, OliPlotState.rotation, 1.0);
  *rx = px;
  *ry = py;
}

void widen(double x, double y) {
  double* e = OliPlotState.extents;
  if (x < e[0]) e[0] = x;
  if (y < e[1]) e[1] = y;
  if (x > e[2]) e[2] = x;
  if (y > e[3]) e[3] = y;
}

std::string clean_text(const char* text) {
  std::string out = text ? text : "";
  for (char& c : out) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == '\r' || b == '\n' || b == 0xAE || b == 0xAF) c = ' ';
  }
  return out;
}

}  // namespace zoliplot

using namespace zoliplot;

namespace {

// One title group: the three flags, then the set slots' texts.
void write_title_group(FILE* f, const char* titles, int first_slot) {
  const char* slot[3];
  int set[3];
  for (int i = 0; i < 3; ++i) {
    slot[i] = titles + 80 * (first_slot + i);
    set[i] = slot[i][0] != '\0';
  }
  Print_To_File(f, " %d %d %d\n", set[0], set[1], set[2]);
  for (int i = 0; i < 3; ++i) {
    if (!set[i]) continue;
    // A slot ends at its NUL, and never beyond its own 80 characters.
    const std::string text = clean_text(std::string(slot[i], strnlen(slot[i], 80)).c_str());
    Print_To_File(f, " %s\n", text.c_str());
  }
}

// Command 30 (save) or 31 (restore), in verbose mode also 52 or 53, and the
// one saved level of the rotation, the text angle and, while the entity
// stream is open, the entity attributes: saved or restored.
void save_or_restore_state(bool save) {
  OLI_PLOT_STATE& st = OliPlotState;
  Print_To_File(OliPlotFile, save ? " 30\n" : " 31\n");
  if (st.verbose) Print_To_File(OliPlotFile, save ? " 52\n" : " 53\n");
  auto keep = [save](auto& current, auto& saved) {
    if (save)
      saved = current;
    else
      current = saved;
  };
  keep(st.rotation, st.saved_rotation);
  keep(st.text_angle, st.saved_text_angle);
  if (OliPlotEntityFile) {
    keep(st.pen, st.saved_pen);
    keep(st.filling, st.saved_filling);
    keep(st.line_type, st.saved_line_type);
    keep(st.font, st.saved_font);
  }
}

}  // namespace

extern "C" {

void OliPlotBegin(FILE* f, double x1, double y1, double x2, double y2, double xScale, double yScale, double rotation,
                  const char* titles) {
  OLI_PLOT_STATE& st = OliPlotState;
  OliPlotFile = f;
  st.label_toggle = 0;
  st.x_scale = xScale;
  st.y_scale = yScale;
  st.larger_scale = xScale > yScale ? xScale : yScale;
  st.rotation = rotation;
  st.text_angle = 0.0;

  if (RoundToDecimals(std::fabs(rotation), 3) != 0.0) {
    // The window becomes the box around its rotated corners; each axis keeps
    // its direction.
    const double cx[4] = {x1, x2, x2, x1};
    const double cy[4] = {y1, y1, y2, y2};
    double minx = 1e100, miny = 1e100, maxx = -1e100, maxy = -1e100;
    for (int i = 0; i < 4; ++i) {
      double rx, ry;
      rotate(cx[i], cy[i], &rx, &ry);
      minx = std::fmin(minx, rx);
      maxx = std::fmax(maxx, rx);
      miny = std::fmin(miny, ry);
      maxy = std::fmax(maxy, ry);
    }
    const bool x_up = x2 > x1;
    const bool y_up = y2 > y1;
    x1 = x_up ? minx : maxx;
    x2 = x_up ? maxx : minx;
    y1 = y_up ? miny : maxy;
    y2 = y_up ? maxy : miny;
  }

  st.window_y_sum = y1 + y2;
  const bool x_up = x2 > x1;
  const bool y_up = y2 > y1;
  st.x_direction = x_up ? 1 : 3;
  st.y_direction = y_up ? 0 : 2;
  st.y_reversed = y_up ? 0 : 1;
  st.angle_sign = x_up == y_up ? 1.0 : -1.0;

  if (!titles) {
    Print_To_File(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  } else {
    Print_To_File(f, "#SHOWGRAFIC\n");
    write_title_group(f, titles, 0);
    write_title_group(f, titles, 3);
  }
  Print_To_File(f, "%d\n", -1);
  Print_To_File(f, "%lf %lf %lf %lf\n", x1 * xScale, x2 * xScale, y1 * yScale, y2 * yScale);
}

void OliPlotBeginUniform(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                         const char* titles) {
  OliPlotBegin(f, x1, y1, x2, y2, scale, scale, rotation, titles);
}

void OliPlotBeginPlain(FILE* f, double x1, double y1, double x2, double y2, double xScale, double yScale) {
  OliPlotBegin(f, x1, y1, x2, y2, xScale, yScale, 0.0, nullptr);
}

void OliPlotRedirect(FILE* f) {
  OliPlotState.saved_file = OliPlotFile;
  OliPlotFile = f;
}

void OliPlotRestoreStream(void) { OliPlotFile = OliPlotState.saved_file; }

void OliPlotSetVerbose(int on) { OliPlotState.verbose = on; }
int OliPlotGetVerbose(void) { return OliPlotState.verbose; }
void OliSetOutputFormatLevel(int level) { OliPlotState.format_level = level; }
int OliGetOutputFormatLevel(void) { return OliPlotState.format_level; }

void OliPlotPushState(void) { save_or_restore_state(true); }

void OliPlotPopState(void) { save_or_restore_state(false); }

void OliPlotLinePattern(int kind) {
  struct Pattern {
    int count;
    const char* lengths;
  };
  static const Pattern patterns[] = {
      {0, " "},                    // solid
      {2, "0.1 0.1"},              // 1
      {2, "0.03 0.05"},            // 2
      {4, "0.28 0.05 0.04 0.05"},  // 3
      {2, "0.01 0.28"},            // 4
  };
  const Pattern& p = kind >= 1 && kind <= 4 ? patterns[kind] : patterns[0];
  Print_To_File(OliPlotFile, " 38 %d %s %d\n", p.count, p.lengths, 0);
}

void OliPlotMark61(void) {
  if (OliPlotState.verbose) Print_To_File(OliPlotFile, "61\n");
}
void OliPlotMark59(void) {
  if (OliPlotState.verbose) Print_To_File(OliPlotFile, "59\n");
}
void OliPlotMark60(void) {
  if (OliPlotState.verbose) Print_To_File(OliPlotFile, "60\n");
}

void OliPlotMarkedColourIndex(int id, int n) {
  if (!OliPlotState.verbose) return;
  OliPlotState.last_object_id = id;
  if (!OliPlotState.colour_flag) {
    Print_To_File(OliPlotFile, "20 0\n");
    return;
  }
  Print_To_File(OliPlotFile, "61\n");
  Print_To_File(OliPlotFile, "62 %d\n", id);
  Print_To_File(OliPlotFile, "59\n");
  OliPlotColourIndex(n);
  Print_To_File(OliPlotFile, "60\n");
}

int OliPlotChooseScale(double width, double height, double extentX, double extentY) {
  static const double denominators[] = {5,   10,  25,  50,  75,  100, 125, 150,  175,
                                        200, 250, 300, 350, 400, 500, 750, 1000, 1500};
  const double mx = width / (100.0 * extentX);
  const double my = height / (100.0 * extentY);
  const double m = mx < my ? mx : my;
  for (int i = 0; i < 18; ++i)
    if (m > 1.0 / denominators[i]) return i;
  Set_Message_Mode(MESSAGE_MODE_HOST);
  Output_Message("%s",
                 "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                 "  -> Geometriedaten überprüfen und korrigieren."_dos);
  return -1;
}

}  // extern "C"
