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

// Texts are measured on a device of the PDF's resolution (1200 dots per
// inch), so that a line that the layout fits between the margins fits there
// too. The font engine rounds a character's advance to its pixels: measured
// at 72 dots per inch (a font of 9 pixels), a line of font 7 came out 1.5 %
// narrower than the PDF sets it, and its last word stood up to 0.25 cm past
// the right margin. On screen and on a printer of a lower resolution a text
// is as wide or a little narrower.
constexpr double kMeasureDpi = 1200;
const QPaintDevice* measure_device() {
  static QImage image = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    i.setDotsPerMeterX(static_cast<int>(std::lround(kMeasureDpi / 0.0254)));
    i.setDotsPerMeterY(static_cast<int>(std::lround(kMeasureDpi / 0.0254)));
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
                        Font{QFontMetricsF(print_font(size, heavy), const_cast<QPaintDevice*>(measure_device())), {}})
               .first;
  auto at = font->second.widths.find(run.text);
  if (at == font->second.widths.end())
    at = font->second.widths.insert(run.text, font->second.metrics.horizontalAdvance(run.text) * 72.0 / kMeasureDpi);
  return *at;
}

int characters_within(TextWidths& widths, const Run& run, double pt, bool bold, double room) {
  const QString& t = run.text;
  auto length_at = [&t](int i) { return t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1; };
  // The characters' own widths added up find the place; the piece is then
  // measured whole and shortened while it is wider than the room.
  int n = 0;
  double sum = 0;
  while (n < t.size()) {
    const int len = length_at(n);
    const double w = widths(Run{t.mid(n, len), run.style}, pt, bold);
    if (sum + w > room + 1e-9) break;
    sum += w;
    n += len;
  }
  while (n > 0 && widths(Run{t.left(n), run.style}, pt, bold) > room + 1e-9) {
    --n;
    if (n > 0 && t[n - 1].isHighSurrogate()) --n;
  }
  return n;
}

namespace {

// The caption's lines set in the size within the room: broken at blanks, a
// word longer than the room broken where the room ends, beginning in the
// rest of the line before it.
std::vector<QString> wrap_caption(TextWidths& widths, const QString& caption, double pt, double room) {
  constexpr double kEps = 1e-9;
  auto width = [&](const QString& s) { return widths(Run{s, {}}, pt, true); };
  std::vector<QString> lines;
  QString line;
  double x = 0;
  auto end_line = [&] {
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    lines.push_back(line);
    line.clear();
    x = 0;
  };
  int i = 0;
  while (i < caption.size()) {
    int j = i;
    while (j < caption.size() && caption[j] != QLatin1Char(' ')) ++j;
    QString rest = caption.mid(i, j - i);
    const int word_end = j;
    while (j < caption.size() && caption[j] == QLatin1Char(' ')) ++j;
    const QString blanks = caption.mid(word_end, j - word_end);
    i = j;
    const double w = width(rest);
    if (x + w > room + kEps) {
      if (w <= room + kEps) {
        end_line();
      } else {
        while (!rest.isEmpty()) {
          int n = characters_within(widths, Run{rest, {}}, pt, true, room - x);
          if (n == 0 && x > kEps) {
            end_line();
            continue;
          }
          if (n == 0) n = rest.at(0).isHighSurrogate() && rest.size() > 1 ? 2 : 1;
          line += rest.left(n);
          x += width(rest.left(n));
          rest = rest.mid(n);
          if (!rest.isEmpty()) end_line();
        }
      }
    }
    line += rest + blanks;
    x += width(rest + blanks);
  }
  while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  if (!line.isEmpty()) lines.push_back(line);
  return lines;
}

double caption_room(TextWidths& widths) {
  return kTextWidth - widths(Run{QStringLiteral("Seite %1").arg(kMaxPages), {}}, font_points(7), false) - kCaptionGap;
}

}  // namespace

std::shared_ptr<const CaptionLines> caption_lines(const QString& caption) {
  TextWidths widths;
  const double room = caption_room(widths);
  const double full = font_points(7);
  const double height = kCaptionLines * line_height(full) + 1e-9;
  auto out = std::make_shared<CaptionLines>();
  double pt = full;
  out->lines = wrap_caption(widths, caption, pt, room);
  // Too many lines: smaller, in steps of a quarter point, until they take
  // no more height than kCaptionLines lines of the full size.
  while (static_cast<double>(out->lines.size()) * line_height(pt) > height && pt > kLeastCaptionPoints) {
    pt = std::max(kLeastCaptionPoints, pt - 0.25);
    out->lines = wrap_caption(widths, caption, pt, room);
  }
  out->font_pt = pt;
  const auto fit = static_cast<std::size_t>(std::max(1.0, std::floor(height / line_height(pt))));
  if (out->lines.size() > fit) {
    // Longer than any caption the program writes: the last line that fits
    // ends with "…".
    out->lines.resize(fit);
    QString& last = out->lines.back();
    const QString ellipsis(QChar(0x2026));
    while (!last.isEmpty() && widths(Run{last + ellipsis, {}}, pt, true) > room) {
      last.chop(last.size() > 1 && last.at(last.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    last += ellipsis;
  }
  return out;
}

std::vector<Item> page_head(const Page& page) {
  static const CaptionLines none{{}, font_points(7)};
  std::shared_ptr<const CaptionLines> set = page.caption_lines;
  if (!set && !page.caption.isEmpty()) set = caption_lines(page.caption);
  const CaptionLines* lines = set ? set.get() : &none;
  std::vector<Item> items;
  const auto n = lines->lines.size();
  const double step = line_height(lines->font_pt);
  for (std::size_t i = 0; i < n; ++i) {
    Item cap;
    cap.kind = Item::Text;
    cap.points = QPolygonF(QVector<QPointF>{QPointF(kTextLeft, kHeadBaseline - static_cast<double>(n - 1 - i) * step)});
    cap.runs = {Run{lines->lines[i], {}}};
    cap.font_pt = lines->font_pt;
    cap.bold = true;
    items.push_back(std::move(cap));
  }
  Item num;
  num.kind = Item::Text;
  num.points = QPolygonF(QVector<QPointF>{QPointF(kTextLeft + kTextWidth, kHeadBaseline)});
  num.runs = {Run{QStringLiteral("Seite %1").arg(page.number), {}}};
  num.font_pt = font_points(7);
  num.anchor = kRight | kBaseline;
  items.push_back(std::move(num));
  return items;
}

double text_width(const std::vector<Run>& runs, double pt, bool bold) {
  TextWidths widths;
  double w = 0;
  for (const Run& r : runs) w += widths.points(r, pt, bold);
  return w / 72.0 * 2.54;
}

double printed_width(const Item& text) {
  std::vector<Run> runs = text.runs;
  while (!runs.empty()) {
    QString& t = runs.back().text;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    if (!t.isEmpty()) break;
    runs.pop_back();
  }
  return text_width(runs, text.font_pt, text.bold);
}

QColor palette_colour(int index) {
  if (index < 0 || index > 64) return Qt::black;
  return QColor(kPalette[index][0], kPalette[index][1], kPalette[index][2]);
}

Qt::BrushStyle palette_brush(int index) { return index >= 56 && index <= 64 ? kHatches[index - 56] : Qt::SolidPattern; }

}  // namespace oliview
