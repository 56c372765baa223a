// Texts, fonts and colours of the print-list viewer.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codepage.h"
#include "oliview_doc.h"
#include "oliview_internal.h"
#include "print_list_text.h"

namespace oliview {

namespace {

// Characters per line at the full text width by font number 0 to 10.
constexpr int kCharsPerLine[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

// The colour indexes 0 to 64. Index 0 clears (white); the members of the
// connection's drawings have their own: 32 middle member (218,165,32),
// 42 side members (205,133,63), 10 and 2 fasteners (47,80,132), 50 connector
// (dark grey), 55 black (fastener shapes, arrows, axis symbols).
// Indexes 56 to 64 are hatch patterns in black.
constexpr unsigned char kPalette[65][3] = {
    {255, 255, 255}, {230, 230, 230}, {47, 80, 132},   {109, 158, 237}, {230, 0, 0},      // 0-4
    {0, 160, 0},     {255, 220, 0},   {255, 140, 0},   {200, 0, 200},   {0, 190, 210},    // 5-9
    {47, 80, 132},   {245, 245, 245}, {220, 220, 220}, {200, 200, 200}, {180, 180, 180},  // 10-14
    {160, 160, 160}, {140, 140, 140}, {120, 120, 120}, {100, 100, 100}, {80, 80, 80},     // 15-19
    {255, 200, 200}, {255, 225, 190}, {255, 250, 190}, {210, 245, 200}, {200, 240, 240},  // 20-24
    {200, 215, 255}, {235, 205, 255}, {255, 205, 235}, {180, 0, 0},     {0, 110, 0},      // 25-29
    {0, 0, 160},     {120, 60, 0},    {218, 165, 32},  {240, 210, 140}, {222, 184, 135},  // 30-34
    {210, 180, 140}, {188, 143, 143}, {244, 164, 96},  {184, 134, 11},  {160, 82, 45},    // 35-39
    {139, 69, 19},   {230, 200, 170}, {205, 133, 63},  {255, 160, 122}, {250, 128, 114},  // 40-44
    {100, 201, 255}, {135, 206, 235}, {70, 130, 180},  {176, 196, 222}, {95, 158, 160},   // 45-49
    {90, 90, 90},    {60, 60, 60},    {128, 128, 0},   {85, 107, 47},   {46, 139, 87},    // 50-54
    {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},        // 55-59
    {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},        // 60-64
};
constexpr Qt::BrushStyle kHatches[9] = {Qt::BDiagPattern,  Qt::FDiagPattern,  Qt::DiagCrossPattern,
                                        Qt::HorPattern,    Qt::VerPattern,    Qt::CrossPattern,
                                        Qt::Dense4Pattern, Qt::Dense5Pattern, Qt::Dense6Pattern};

// A device of 72 dots per inch: font metrics on it are in points.
const QPaintDevice* point_device() {
  static QImage image = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    i.setDotsPerMeterX(static_cast<int>(std::lround(72 / 0.0254)));
    i.setDotsPerMeterY(static_cast<int>(std::lround(72 / 0.0254)));
    return i;
  }();
  return &image;
}

}  // namespace

QFont print_font(double pt, bool bold) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(pt);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

QString glyphs(const std::string& bytes) {
  QString s(static_cast<int>(bytes.size()), Qt::Uninitialized);
  QChar* out = s.data();
  for (unsigned char b : bytes) *out++ = QChar(printlist::shown_char(b));
  return s;
}

QString plain_text(const std::string& bytes) {
  QString s;
  for (const Run& r : styled_runs(bytes)) s += r.text;
  return s;
}

std::vector<Run> styled_runs(const std::string& t) { return styled_runs(t, 0, t.size()); }

std::vector<Run> styled_runs(const std::string& t, std::size_t from, std::size_t to) {
  to = std::min(to, t.size());
  std::vector<Run> runs;
  Style st;
  QString cur;
  auto flush = [&] {
    if (cur.isEmpty()) return;
    runs.push_back({cur, st});
    cur.clear();
  };
  for (std::size_t i = 0; i < to; ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == '\r' || c == '\n') continue;
    if (c != printlist::kEscape) {
      if (i >= from) cur += QChar(printlist::shown_char(c));
      continue;
    }
    if (i + 1 >= to) break;  // a lone escape byte at the end
    if (const int literal = printlist::literal_at(std::string_view(t.data(), to), i); literal >= 0) {
      // One character as itself.
      if (i >= from) cur += QChar(printlist::literal_char(static_cast<unsigned char>(literal)));
      i += printlist::kLiteralLength - 1;
      continue;
    }
    const char code = t[++i];
    flush();
    switch (code) {
      case 'r':
        st = Style{};
        break;
      case 'b':
        st.bold = true;
        break;
      case 'u':
        st.underline = true;
        break;
      case '\\':
        st.sub = true;
        st.sup = false;
        break;
      case '/':
        st.sup = true;
        st.sub = false;
        break;
      case 'H':
        st.bold = true;
        break;
      case '{': {
        // An inline graphic: the text colour form "C slot r g b" is applied,
        // lines and boxes are drawn by the layout.
        std::size_t end = t.find('}', i + 1);
        if (end >= to) end = std::string::npos;
        const std::string inner = t.substr(i + 1, (end == std::string::npos ? to : end) - i - 1);
        if (!inner.empty() && inner[0] == 'C') {
          int slot = 0, r = -1, g = -1, b = -1;
          const int n = std::sscanf(inner.c_str() + 1, "%d %d %d %d", &slot, &r, &g, &b);
          if (n == 4 && r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255)
            st.colour = QColor(r, g, b);
          else
            st.colour = QColor();
        }
        i = end == std::string::npos ? to : end;
        break;
      }
      default:
        break;  // "@", "_", "s", "t" and unknown codes do not print
    }
  }
  flush();
  return runs;
}

double font_points(int font) {
  const int c = font >= 0 && font <= 10 ? kCharsPerLine[font] : 96;
  // The average advance of Liberation Sans is about half its size: a font
  // of c characters per 17 cm line has the size 2 x 17 / c cm.
  return 2.0 * kTextWidth / c / 2.54 * 72.0;
}

double line_height(double pt) { return pt * 1.185 / 72.0 * 2.54; }

double font_line_height(int font) { return font == 3 ? 0.286 : line_height(font_points(font)); }

qreal TextWidths::points(const Run& run, double pt, bool bold) {
  const double size = run.style.sub || run.style.sup ? pt * 0.7 : pt;
  const bool heavy = bold || run.style.bold;
  auto font = fonts_.find({size, heavy});
  if (font == fonts_.end())
    font = fonts_
               .emplace(std::make_pair(size, heavy),
                        Font{QFontMetricsF(print_font(size, heavy), const_cast<QPaintDevice*>(point_device())), {}})
               .first;
  auto at = font->second.widths.find(run.text);
  if (at == font->second.widths.end())
    at = font->second.widths.insert(run.text, font->second.metrics.horizontalAdvance(run.text));
  return *at;
}

double text_width(const std::vector<Run>& runs, double pt, bool bold) {
  TextWidths widths;
  double w = 0;
  for (const Run& r : runs) w += widths.points(r, pt, bold);
  return w / 72.0 * 2.54;
}

QColor palette_colour(int index) {
  if (index < 0 || index > 64) return Qt::black;
  return QColor(kPalette[index][0], kPalette[index][1], kPalette[index][2]);
}

Qt::BrushStyle palette_brush(int index) { return index >= 56 && index <= 64 ? kHatches[index - 56] : Qt::SolidPattern; }

}  // namespace oliview
