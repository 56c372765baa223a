#include "oliview_paint.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QIODevice>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "safe_file.h"

namespace oliview {

namespace {

// The print fonts of one device by size and weight, with their metrics on
// it and the widths of the texts measured: made once for all the texts
// painted on the device (made anew for each text and each run, and each
// text measured again, they cost most of the painting of a page). It also
// knows which of its fonts the painter has, so that a text in the font of
// the one before sets none (setting it makes the painter look the font up
// again).
//
// On a PDF device (the export, and printing) each text is also shaped once
// into its glyphs and their places: a long list repeats the same texts on
// every page, and shaping them again for each drawing was a quarter of the
// export. The glyphs go into the PDF as the text would (the same font, the
// same glyphs at the same places).
class FontBook {
 public:
  struct Font {
    QFont font;
    QFontMetricsF metrics;
    QPaintDevice* device;
    // The metrics a text is placed with (each asks the font engine again).
    qreal ascent, cap_height, line_width, underline_pos;
    QHash<QString, qreal> widths;
    QHash<QString, QList<QGlyphRun>> shaped;
    qreal width(const QString& text) {
      auto at = widths.find(text);
      if (at == widths.end()) at = widths.insert(text, metrics.horizontalAdvance(text));
      return *at;
    }
    // The text's glyphs, placed from its start on the baseline.
    const QList<QGlyphRun>& glyphs(const QString& text) {
      auto at = shaped.find(text);
      if (at == shaped.end()) at = shaped.insert(text, shape(text));
      return *at;
    }

   private:
    QList<QGlyphRun> shape(const QString& text) const {
      QTextLayout layout(text, font, device);
      QTextOption option;
      option.setWrapMode(QTextOption::NoWrap);
      layout.setTextOption(option);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      if (line.isValid()) line.setLineWidth(1e6);
      layout.endLayout();
      if (!line.isValid()) return {};
      QList<QGlyphRun> runs = line.glyphRuns();
      const qreal baseline = line.ascent();
      for (QGlyphRun& run : runs) {
        QVector<QPointF> places = run.positions();
        for (QPointF& pt : places) pt.ry() -= baseline;
        run.setPositions(places);
      }
      return runs;
    }
  };
  // For the painter's device (begun).
  explicit FontBook(const QPainter& p)
      : device_(p.device()), shape_once_(p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf) {}
  Font& operator()(double pt, bool bold) {
    auto at = fonts_.find({pt, bold});
    if (at == fonts_.end()) {
      const QFont font = print_font(pt, bold);
      const QFontMetricsF metrics(font, device_);
      at = fonts_
               .emplace(std::make_pair(pt, bold), Font{font,
                                                       metrics,
                                                       device_,
                                                       metrics.ascent(),
                                                       metrics.capHeight(),
                                                       metrics.lineWidth(),
                                                       metrics.underlinePos(),
                                                       {},
                                                       {}})
               .first;
    }
    return at->second;
  }
  // Texts are drawn from their glyphs shaped once.
  bool shape_once() const { return shape_once_; }
  void use(QPainter& p, const Font& f) {
    if (in_use_ == &f) return;
    p.setFont(f.font);
    in_use_ = &f;
  }
  // The painter's state was put back (QPainter::restore): its font is no
  // longer known.
  void forget_font() { in_use_ = nullptr; }

 private:
  QPaintDevice* device_;
  bool shape_once_;
  std::map<std::pair<double, bool>, Font> fonts_;
  const Font* in_use_ = nullptr;
};

// Sets a text with its runs, the painter turned to the text's place and
// angle and back. Inside, one unit is one device pixel of the font's size, so
// fonts keep their size in points whatever the zoom.
void draw_text(QPainter& p, const Item& it, FontBook& fonts) {
  if (it.points.isEmpty() || it.runs.empty()) return;
  const QTransform page = p.transform();
  const double unit = 2.54 / p.device()->logicalDpiY();
  p.translate(it.points[0]);
  p.rotate(-it.angle);
  p.scale(unit, unit);
  const FontBook::Font& bm = fonts(it.font_pt, it.bold);
  // The widths are needed where a run follows another or the anchor is not
  // the left end (and for an underline); a single run from the left is set
  // without measuring it first.
  const bool measure = it.runs.size() > 1 || (it.anchor & (kHCenter | kRight));
  struct Piece {
    FontBook::Font* font;
    double x, dy, w;
    const Run* run;
  };
  std::vector<Piece> pieces;
  pieces.reserve(it.runs.size());
  double x = 0;
  for (const Run& r : it.runs) {
    const bool small = r.style.sub || r.style.sup;
    FontBook::Font& f = fonts(small ? it.font_pt * 0.7 : it.font_pt, it.bold || r.style.bold);
    const double w = measure || r.style.underline ? f.width(r.text) : 0.0;
    const double dy = r.style.sub ? bm.ascent * 0.25 : r.style.sup ? -bm.ascent * 0.4 : 0.0;
    pieces.push_back({&f, x, dy, w, &r});
    x += w;
  }
  const double total = x;
  const double x0 = it.anchor & kHCenter ? -total / 2 : it.anchor & kRight ? -total : 0.0;
  const double cap = bm.cap_height;
  const double y0 = it.anchor & kTop ? cap : it.anchor & kVCenter ? cap / 2 : it.anchor & kBottom ? 0.0 : 0.0;
  for (const Piece& pc : pieces) {
    const QColor c = pc.run->style.colour.isValid() ? pc.run->style.colour : it.pen;
    p.setPen(c);
    const QPointF at(x0 + pc.x, y0 + pc.dy);
    if (fonts.shape_once()) {
      for (const QGlyphRun& g : pc.font->glyphs(pc.run->text)) p.drawGlyphRun(at, g);
    } else {
      fonts.use(p, *pc.font);
      p.drawText(at, pc.run->text);
    }
    if (pc.run->style.underline) {
      QPen u(c, std::max(1.0, bm.line_width));
      p.setPen(u);
      const double uy = at.y() + bm.underline_pos;
      p.drawLine(QPointF(at.x(), uy), QPointF(at.x() + pc.w, uy));
    }
  }
  p.setTransform(page);
}

// Hatches are drawn as lines (0.2 cm apart, the dense kinds 0.1 cm), so that
// they look the same on screen, in the PDF and on paper.
void hatch(QPainter& p, const QPolygonF& poly, Qt::BrushStyle style) {
  const bool dense = style == Qt::Dense4Pattern || style == Qt::Dense5Pattern || style == Qt::Dense6Pattern;
  const double step = dense ? 0.1 : 0.2;
  const bool rising = style == Qt::BDiagPattern || style == Qt::DiagCrossPattern || style == Qt::Dense4Pattern ||
                      style == Qt::Dense6Pattern;
  const bool falling = style == Qt::FDiagPattern || style == Qt::DiagCrossPattern || style == Qt::Dense4Pattern;
  const bool across = style == Qt::HorPattern || style == Qt::CrossPattern || style == Qt::Dense5Pattern;
  const bool upright = style == Qt::VerPattern || style == Qt::CrossPattern || style == Qt::Dense5Pattern;
  const QRectF r = poly.boundingRect();
  QPainterPath clip;
  clip.addPolygon(poly);
  p.save();
  p.setClipPath(clip, Qt::IntersectClip);
  p.setPen(QPen(Qt::black, 0.012));
  const double span = r.width() + r.height();
  for (double d = 0; d <= span + step; d += step) {
    if (rising) p.drawLine(QPointF(r.left() + d - r.height(), r.bottom()), QPointF(r.left() + d, r.top()));
    if (falling) p.drawLine(QPointF(r.left() + d - r.height(), r.top()), QPointF(r.left() + d, r.bottom()));
    if (across && d <= r.height()) p.drawLine(QPointF(r.left(), r.top() + d), QPointF(r.right(), r.top() + d));
    if (upright && d <= r.width()) p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d, r.bottom()));
  }
  p.restore();
}

// A fill leaves no brush behind: a text after it sets none, and on a PDF
// every later change of the transform would state the brush again.
void fill_shape(QPainter& p, const Item& it, const QPolygonF& poly) {
  p.setPen(Qt::NoPen);
  if (it.brush != Qt::SolidPattern) {
    p.setBrush(Qt::white);
    p.drawPolygon(poly);
    hatch(p, poly, it.brush);
  } else {
    p.setBrush(it.fill);
    p.drawPolygon(poly);
  }
  p.setBrush(Qt::NoBrush);
}

void paint_page(QPainter& p, const Page& page, FontBook& fonts) {
  p.save();
  fonts.forget_font();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
  if (page.head) {
    for (const Item& it : page_head(page)) draw_text(p, it, fonts);
    p.setPen(QPen(Qt::black, 0.02));
    p.drawLine(QPointF(kTextLeft, kHeadRule), QPointF(kTextLeft + kTextWidth, kHeadRule));
  }
  for (const Item& it : page.items) {
    switch (it.kind) {
      case Item::Text:
        draw_text(p, it, fonts);
        break;
      case Item::Line: {
        if (it.points.size() < 2) break;
        QPen pen(it.pen, std::max(0.005, it.pen_width));
        pen.setCapStyle(it.dashes.isEmpty() ? Qt::RoundCap : Qt::FlatCap);
        if (!it.dashes.isEmpty()) {
          const double w = std::max(0.005, it.pen_width);
          QVector<qreal> pattern;
          for (double d : it.dashes) pattern << std::max(0.01, d / w);
          pen.setDashPattern(pattern);
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawLine(it.points[0], it.points[1]);
        break;
      }
      case Item::Polygon:
        fill_shape(p, it, it.points);
        break;
      case Item::Rect: {
        if (it.points.size() < 2) break;
        const QRectF r(it.points[0], it.points[1]);
        fill_shape(p, it, QPolygonF(r));
        if (it.outline) {
          p.setPen(QPen(Qt::black, 0.02));
          p.setBrush(Qt::NoBrush);
          p.drawRect(r);
        }
        break;
      }
      case Item::Image:
        if (it.points.size() >= 2 && it.image) p.drawImage(QRectF(it.points[0], it.points[1]), *it.image);
        break;
      case Item::MissingPicture: {
        if (it.points.size() < 2) break;
        const QRectF r(it.points[0], it.points[1]);
        p.setPen(QPen(Qt::black, 0.02));
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        Item label;
        label.kind = Item::Text;
        label.points = QPolygonF(QVector<QPointF>{r.center()});
        label.runs = {Run{it.label, {}}};
        label.font_pt = 7;
        label.anchor = kHCenter | kVCenter;
        p.save();
        p.setClipRect(r);
        p.fillRect(QRectF(r.center().x() - r.width() / 2, r.center().y() - 0.2, r.width(), 0.4), Qt::white);
        draw_text(p, label, fonts);
        p.restore();
        fonts.forget_font();
        break;
      }
    }
  }
  p.restore();
  fonts.forget_font();
}

}  // namespace

void paint_page(QPainter& p, const Page& page) {
  FontBook fonts(p);
  paint_page(p, page, fonts);
}

namespace {

// The PDF's bytes into a C stream: every write is checked, and the bytes
// that went through are counted (QPdfWriter and QPainter::end report no
// failed write of their device).
class StreamDevice : public QIODevice {
 public:
  explicit StreamDevice(FILE* stream) : stream_(stream) { open(QIODevice::WriteOnly); }
  bool failed() const { return failed_; }
  int error_number() const { return error_number_; }
  qint64 written() const { return written_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 n) override {
    if (failed_) return -1;
    const std::size_t put = std::fwrite(data, 1, static_cast<std::size_t>(n), stream_);
    written_ += static_cast<qint64>(put);
    if (put != static_cast<std::size_t>(n)) {
      failed_ = true;
      error_number_ = errno != 0 ? errno : EIO;
      return -1;
    }
    return n;
  }

 private:
  FILE* stream_;
  bool failed_ = false;
  int error_number_ = 0;
  qint64 written_ = 0;
};

bool paint_pdf(const Document& doc, QIODevice* device) {
  QPdfWriter writer(device);
  writer.setResolution(1200);
  writer.setCreator(QStringLiteral("zq-oliview"));
  writer.setTitle(doc.title);
  auto size_of = [](const Page& pg) {
    return std::fabs(pg.width - kPageWidth) < 1e-6 && std::fabs(pg.height - kPageHeight) < 1e-6
               ? QPageSize(QPageSize::A4)
               : QPageSize(QSizeF(pg.width * 10, pg.height * 10), QPageSize::Millimeter);
  };
  if (!doc.pages.empty()) writer.setPageSize(size_of(doc.pages[0]));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter p;
  if (!p.begin(&writer)) return false;
  FontBook fonts(p);
  for (std::size_t i = 0; i < doc.pages.size(); ++i) {
    if (i > 0) {
      writer.setPageSize(size_of(doc.pages[i]));
      writer.newPage();
    }
    p.resetTransform();
    p.scale(writer.resolution() / 2.54, writer.resolution() / 2.54);
    paint_page(p, doc.pages[i], fonts);
  }
  return p.end();
}

}  // namespace

bool write_pdf(const Document& doc, const QString& path, QString* why) {
  const std::string target = QFile::encodeName(path).toStdString();
  if (!doc.path.isEmpty() && platform::same_file(target, QFile::encodeName(doc.path).toStdString())) {
    if (why) *why = QStringLiteral("sie ist die gelesene Druckliste");
    return false;
  }
  // Whole or not at all: into a temporary file beside the target, renamed
  // over it only when every byte is on the disk.
  const int error = platform::write_file_whole(target, [&](FILE* f) {
    StreamDevice device(f);
    const bool painted = paint_pdf(doc, &device);
    if (device.failed()) {
      errno = device.error_number();  // the reason of the first failed write, not of a later call
      return false;
    }
    if (!painted || std::fflush(f) != 0) return false;
    // The file holds what was written, no byte less.
    struct stat st {};
    if (::fstat(::fileno(f), &st) != 0) return false;
    if (st.st_size != device.written()) {
      errno = EIO;
      return false;
    }
    return true;
  });
  if (error != 0) {
    if (why) *why = QString::fromLocal8Bit(std::strerror(error));
    return false;
  }
  return true;
}

bool print_document(const Document& doc, QPrinter& printer) {
  printer.setFullPage(true);
  if (!doc.pages.empty())
    printer.setPageSize(
        std::fabs(doc.pages[0].width - kPageWidth) < 1e-6
            ? QPageSize(QPageSize::A4)
            : QPageSize(QSizeF(doc.pages[0].width * 10, doc.pages[0].height * 10), QPageSize::Millimeter));
  QPainter p;
  if (!p.begin(&printer)) return false;
  FontBook fonts(p);
  for (std::size_t i = 0; i < doc.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    p.resetTransform();
    p.scale(printer.resolution() / 2.54, printer.resolution() / 2.54);
    paint_page(p, doc.pages[i], fonts);
  }
  return p.end();
}

}  // namespace oliview
