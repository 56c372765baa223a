// The plot-viewer file: a drawing as entities (lines, areas, texts) with the
// tables of its colours, pens, fonts and fillings, shown as one page of the
// drawing's size with a margin of 1 cm.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "oliview_doc.h"
#include "oliview_internal.h"

namespace oliview {

namespace {

constexpr double kMargin = 1.0;
// The greatest width or height accepted for a drawing; with both margins a page is at most 1002 cm
// wide or high.
constexpr double kMaxPaper = 1000.0;  // cm

// Splits a record at blanks and tabs. A name that opens with the « byte stays one word with its
// blanks and both marks, so «a b» 5 gives two words; an empty line gives none.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    std::size_t j = i;
    if (s[i] == '\xAE') {  // a name between « and »
      j = s.find('\xAF', i);
      // Without a closing mark the name takes the rest of the line.
      j = j == std::string::npos ? s.size() : j + 1;
    } else {
      while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    }
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Reads the file in one pass. pos is the index of the next unread line, and each record moves it
// past the lines it consumes. Entities resolve pens, fonts, fillings and the scale at the moment
// they are read, so a table has to stand before the entities that use it; otherwise they get the
// defaults.
struct Reader {
  platform::TextLines lines;
  std::size_t pos = 0;
  Document doc;
  std::map<long, QColor> colours;
  std::map<long, std::pair<double, long>> pens;  // width mm, colour
  std::map<long, double> font_heights;           // mm
  struct Filling {
    double angle = 0;
    int sets = 1;
    double spacing = 1;
    long pen = 0;
  };
  std::map<long, Filling> fillings;
  // scale is centimetres on paper per drawing unit, x0 and y0 are an offset in centimetres, and
  // paper_w and paper_h leave out the margins.
  double scale = 1, x0 = 0, y0 = 0, paper_w = 0, paper_h = 0;

  void message(long line, const QString& text) {
    // The limit keeps a badly broken file from filling the list with a message for every line.
    // Line numbers count from 1.
    if (doc.messages.size() < 1000) doc.messages.push_back({line, QStringLiteral("Zeile %1: %2").arg(line).arg(text)});
  }
  void bad(long line) { message(line, QStringLiteral("Der Satz ist unlesbar.")); }

  // Goes from the pen to its colour index and from there to the colour; black when either entry is
  // missing.
  QColor colour_of_pen(long pen) const {
    auto p = pens.find(pen);
    if (p == pens.end()) return Qt::black;
    auto c = colours.find(p->second.second);
    return c == colours.end() ? QColor(Qt::black) : c->second;
  }
  double width_of_pen(long pen) const {
    auto p = pens.find(pen);
    // Millimetres become centimetres: a pen of 0.35 mm gives 0.035, and a pen of width 0 is still
    // drawn 0.005 cm wide.
    return p == pens.end() ? 0.02 : std::clamp(p->second.first / 10.0, 0.005, 0.5);
  }
  QPointF paper(double x, double y) const {
    // The drawing's y runs upwards and the page's downwards. With a paper height of 20, scale 1
    // and no offset, y = 0 lands at 21 cm and y = 20 at 1 cm, the upper margin.
    return QPointF(kMargin + x * scale + x0, kMargin + paper_h - (y * scale + y0));
  }

  // "( @P x y )" inside a record: the point (the id followed by two numbers).
  bool point_of(const std::vector<std::string>& w, std::size_t from, double& x, double& y) {
    // The search starts at word from and passes over an @ word that two numbers do not follow. x
    // and y are set only when the result is true.
    for (std::size_t i = from; i + 2 < w.size(); ++i)
      if (w[i].size() > 1 && w[i][0] == '@') {
        auto a = number(w[i + 1]), b = number(w[i + 2]);
        if (!a || !b) continue;
        x = *a;
        y = *b;
        return true;
      }
    return false;
  }

  // A table: "-name count", then count rows; each row handed to take.
  template <typename F>
  void table(const std::vector<std::string>& head, F take) {
    auto n = head.size() >= 2 ? integer(head[1]) : std::nullopt;
    // pos already stands behind the head line here, so as a number counted from 1 it names the
    // head line itself.
    if (!n || *n < 0 || *n > 10000) return bad(static_cast<long>(pos));
    // An empty line moves pos on but does not count as a row, since i grows only at the end of the
    // body.
    for (long i = 0; i < *n && pos < lines.size(); ++pos) {
      if (lines[pos].empty()) continue;
      // The line is left unread, so run() takes it as the next record.
      if (lines[pos][0] == '-' || lines[pos][0] == '*')
        return message(static_cast<long>(pos) + 1, QStringLiteral("Die Tabelle ist zu kurz."));
      // A row that take refuses is reported but still counted, which keeps the end of the table in
      // its place.
      if (!take(words(lines[pos]))) bad(static_cast<long>(pos) + 1);
      ++i;
    }
  }

  void run() {
    Page page;
    page.head = false;
    // The page is added before anything can fail, so even a file cut off in its head yields a
    // document with one page.
    doc.pages.push_back(page);
    if (lines.cut_lines() > 0) message(static_cast<long>(lines.first_cut_line()) + 1, cut_lines_message(lines));
    if (lines.size() < 3) {
      message(static_cast<long>(lines.size()) + 1, QStringLiteral("Die Datei bricht im Kopf ab."));
      return;
    }
    doc.pages[0].caption = glyphs(lines[1]);
    auto size = words(lines[2]);
    auto w = size.size() == 2 ? number(size[0]) : std::nullopt;
    auto h = size.size() == 2 ? number(size[1]) : std::nullopt;
    if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxPaper || *h > kMaxPaper) {
      message(3, QStringLiteral("Die Gr\u00F6\u00DFe der Zeichnung ist unlesbar."));
      // With the margins this gives 21 x 29.7 cm, an A4 sheet; reading goes on after the message.
      paper_w = 19;
      paper_h = 27.7;
    } else {
      paper_w = *w;
      paper_h = *h;
    }
    doc.pages[0].width = paper_w + 2 * kMargin;
    doc.pages[0].height = paper_h + 2 * kMargin;
    pos = 3;
    bool ended = false;
    while (pos < lines.size()) {
      const std::string line = lines[pos];
      const long no = static_cast<long>(pos) + 1;
      ++pos;
      const auto wd = words(line);
      if (wd.empty()) continue;
      const std::string& k = wd[0];
      if (k == "0" && no == 4) continue;
      // These records change nothing in the picture and are passed over without a message.
      if (k == "*TABLES" || k == "*EOT" || k == "*ENTITIES" || k == "-setcoorsys" || k == "-setlayer" ||
          k == "-opengroup" || k == "-closegroup")
        continue;
      if (k == "*EOI") {
        ended = true;
        // Whatever follows the end mark is not read.
        break;
      }
      if (k == "-colors") {
        // A row is an index and three parts from 0 to 255; the colour is stored only when all of
        // them are valid.
        table(wd, [&](const std::vector<std::string>& r) {
          auto i = r.size() == 4 ? integer(r[0]) : std::nullopt;
          if (!i) return false;
          int c[3];
          for (int j = 0; j < 3; ++j) {
            auto v = integer(r[static_cast<std::size_t>(j) + 1]);
            if (!v || *v < 0 || *v > 255) return false;
            c[j] = static_cast<int>(*v);
          }
          colours[*i] = QColor(c[0], c[1], c[2]);
          return true;
        });
      } else if (k == "-pens") {
        table(wd, [&](const std::vector<std::string>& r) {
          auto i = r.size() == 3 ? integer(r[0]) : std::nullopt;
          auto wdt = r.size() == 3 ? number(r[1]) : std::nullopt;
          auto c = r.size() == 3 ? integer(r[2]) : std::nullopt;
          if (!i || !wdt || !c || *wdt < 0) return false;
          // The colour index is not checked here but looked up when an entity is read, so the pens
          // may stand before the colours.
          pens[*i] = {*wdt, *c};
          return true;
        });
      } else if (k == "-linetypes" || k == "-layers") {
        // The rows have no use here but must be consumed, or run() would take them for unknown
        // records.
        table(wd, [](const std::vector<std::string>&) { return true; });
      } else if (k == "-fonts") {
        table(wd, [&](const std::vector<std::string>& r) {
          auto i = r.size() >= 5 ? integer(r[0]) : std::nullopt;
          auto ht = r.size() >= 5 ? number(r[4]) : std::nullopt;
          if (!i || !ht || *ht <= 0 || *ht > 1000) return false;
          font_heights[*i] = *ht;
          return true;
        });
      } else if (k == "-fillings") {
        table(wd, [&](const std::vector<std::string>& r) {
          auto i = r.size() >= 7 ? integer(r[0]) : std::nullopt;
          auto a = r.size() >= 7 ? number(r[1]) : std::nullopt;
          auto n = r.size() >= 7 ? integer(r[2]) : std::nullopt;
          auto sp = r.size() >= 7 ? number(r[4]) : std::nullopt;
          auto pen = r.size() >= 7 ? integer(r[5]) : std::nullopt;
          if (!i || !a || !n || !sp || !pen) return false;
          fillings[*i] = {*a, static_cast<int>(*n), *sp, *pen};
          return true;
        });
      } else if (k == "-coordinates") {
        table(wd, [&](const std::vector<std::string>& r) {
          auto n = r.size() >= 6 ? number(r[2]) : std::nullopt;
          auto a = r.size() >= 6 ? number(r[4]) : std::nullopt;
          auto b = r.size() >= 6 ? number(r[5]) : std::nullopt;
          if (!n || !a || !b || *n <= 0) return false;
          // A row with n = 50 gives 2 cm on paper per drawing unit. With several rows the last
          // valid one holds.
          scale = 100.0 / *n;
          x0 = *a;
          y0 = *b;
          return true;
        });
      } else if (k == "-line") {
        double ax, ay, bx, by;
        long pen = 0;
        if (wd.size() < 11 || !integer_at(wd, 9, pen) || !point_of(wd, 3, ax, ay) || pos >= lines.size()) {
          bad(no);
          continue;
        }
        const auto pt = words(lines[pos]);
        auto px = pt.size() == 4 && pt[0] == "-point" ? number(pt[2]) : std::nullopt;
        auto py = pt.size() == 4 && pt[0] == "-point" ? number(pt[3]) : std::nullopt;
        if (!px || !py) {
          // pos has not moved, so the line after the broken pair is still read as a record of its
          // own.
          bad(no + 1);
          continue;
        }
        ++pos;
        bx = *px;
        by = *py;
        Item it;
        it.kind = Item::Line;
        it.points = QPolygonF(QVector<QPointF>{paper(ax, ay), paper(bx, by)});
        it.pen = colour_of_pen(pen);
        it.pen_width = width_of_pen(pen);
        doc.pages[0].items.push_back(it);
      } else if (k == "-area") {
        area(wd, no);
      } else if (k == "-text") {
        text(wd, no);
      } else {
        message(no, QStringLiteral("Unbekannter Satz \"%1\".").arg(glyphs(line.substr(0, 40))));
      }
    }
    if (!ended) message(static_cast<long>(lines.size()) + 1, QStringLiteral("Die Datei bricht ab, \"*EOI\" fehlt."));
  }

  // "-area / k F", then the rings: the outer one, then the openings.
  void area(const std::vector<std::string>& wd, long no) {
    auto k = wd.size() == 4 ? integer(wd[2]) : std::nullopt;
    auto f = wd.size() == 4 ? integer(wd[3]) : std::nullopt;
    if (!k || !f || *k < 0 || *k > 100000) return bad(no);
    std::vector<QPolygonF> rings;
    // k counts the openings, so k + 1 rings follow; k = 0 is an area without openings.
    for (long ring = 0; ring <= *k; ++ring) {
      if (pos >= lines.size()) return bad(no);
      auto first = words(lines[pos]);
      // The first line of a ring carries both the number of points and the first point, so pos
      // stays on it for the loop below.
      auto n = first.empty() ? std::nullopt : integer(first[0]);
      if (!n || *n < 1 || *n > 100000) return bad(static_cast<long>(pos) + 1);
      QPolygonF poly;
      double radius = 0;
      for (long i = 0; i < *n; ++i) {
        if (pos >= lines.size()) return bad(no);
        const auto w = words(lines[pos]);
        double x, y;
        if (!point_of(w, 1, x, y)) return bad(static_cast<long>(pos) + 1);
        if (w.size() >= 5) {
          auto r = number(w[w.size() - 2]);
          if (r) radius = *r;
        }
        poly << paper(x, y);
        ++pos;
      }
      if (poly.size() == 2 && radius > 0) {
        // A circle: its top and bottom point with the radius.
        const QPointF c = (poly[0] + poly[1]) / 2;
        const double r = radius * scale;
        poly.clear();
        // 64 corners, one every 5.625 degrees, stand for the circle.
        for (int j = 0; j < 64; ++j)
          poly << c + QPointF(r * std::cos(j * std::numbers::pi / 32), r * std::sin(j * std::numbers::pi / 32));
      }
      rings.push_back(poly);
    }
    auto fl = fillings.find(*f);
    Item it;
    it.kind = Item::Polygon;
    it.points = rings.empty() ? QPolygonF() : rings[0];
    it.fill = fl == fillings.end() ? QColor(Qt::lightGray) : colour_of_pen(fl->second.pen);
    it.brush = Qt::SolidPattern;
    if (fl != fillings.end()) {
      // Neither the outline nor the openings are added; the rings had to be read all the same to
      // bring pos to the next record.
      if (fl->second.spacing >= 1000) return;  // no filling
      // Spacings from 0.5 up to 1000 are hatched, narrower ones stay solid. Two or more sets cross
      // whatever the angle; a single set at 45 degrees gives BDiagPattern, at -45 FDiagPattern.
      if (fl->second.spacing >= 0.5)
        it.brush = fl->second.sets >= 2   ? Qt::DiagCrossPattern
                   : fl->second.angle < 0 ? Qt::FDiagPattern
                                          : Qt::BDiagPattern;
    }
    doc.pages[0].items.push_back(it);
    for (std::size_t i = 1; i < rings.size(); ++i) {  // openings are cleared
      Item hole;
      hole.kind = Item::Polygon;
      hole.points = rings[i];
      hole.fill = Qt::white;
      doc.pages[0].items.push_back(hole);
    }
  }

  // "-text / 1 len font 2 1 align x y angle 1.2 0. 0." and the text line.
  void text(const std::vector<std::string>& wd, long no) {
    if (wd.size() < 11 || pos >= lines.size()) return bad(no);
    auto font = integer(wd[4]);
    auto align = integer(wd[7]);
    auto x = number(wd[8]), y = number(wd[9]);
    auto angle = number(wd[10]);
    const std::string& tl = lines[pos];
    // The marks bound the text; the length given in the record is not used.
    const std::size_t open = tl.find('\xAE'), close = tl.find('\xAF');
    if (!font || !align || !x || !y || !angle || open == std::string::npos || close == std::string::npos ||
        close < open)
      return bad(no);
    ++pos;
    const long a = std::clamp(*align, 1L, 9L);
    // Alignments 1 to 9 run row by row from top left to bottom right: 6 gives row 1 and column 2,
    // centred vertically and anchored at the right.
    const int row = static_cast<int>((a - 1) / 3), col = static_cast<int>((a - 1) % 3);
    Item it;
    it.kind = Item::Text;
    it.points = QPolygonF(QVector<QPointF>{paper(*x, *y)});
    it.runs = styled_runs(tl.substr(open + 1, close - open - 1));
    auto fh = font_heights.find(*font);
    const double cap = (fh == font_heights.end() ? 2.0 : fh->second) / 10.0;
    // The table's height is taken as that of a capital, 0.716 of the font size: 2.5 mm gives about
    // 9.9 points.
    it.font_pt = cap / 0.716 / 2.54 * 72.0;
    it.anchor = (col == 0 ? kLeft : col == 1 ? kHCenter : kRight) | (row == 0 ? kTop : row == 1 ? kVCenter : kBottom);
    it.angle = *angle;
    doc.pages[0].items.push_back(it);
  }
};

}  // namespace

// Broken input does not make this fail: the result has its one page, with what could be read and
// the messages.
Document load_plot_viewer_file(std::string bytes) {
  Reader r;
  r.lines = split_lines(std::move(bytes));
  r.run();
  // The document is a member of r, so without std::move it would be copied.
  return std::move(r.doc);
}

}  // namespace oliview
