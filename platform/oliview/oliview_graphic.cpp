// Graphics blocks of the print list: the header, the plot commands and the
// pictures, drawn into one row the size of the block's window.
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "olitable.h"
#include "oliview_doc.h"
#include "oliview_internal.h"
#include "safe_file.h"

namespace oliview {

namespace {

constexpr double kMaxWindow = 1000.0;   // cm
constexpr double kMaxCoordinate = 1e5;  // cm
constexpr long kMaxCorners = 100000;
constexpr qint64 kMaxPictureBytes = 16LL << 20;
// A picture is decoded only when it has at most this many pixels (its
// header tells), and then at most at the size it is drawn at in this
// resolution; the pictures of one document keep at most this many pixels
// together (4 bytes each).
constexpr qint64 kMaxPicturePixels = 50LL * 1000 * 1000;
constexpr double kPictureDpi = 300.0;
constexpr qint64 kMaxDocumentPixels = 100LL * 1000 * 1000;
// The items that the graphics of one document may make together, the copies
// of a picture into the picture or block that names it included: pictures
// that name each other thousands of times would otherwise take gigabytes.
// The program's drawings of a connection with 10,000 fasteners make about
// 100,000.
constexpr qint64 kMaxDocumentItems = 1000LL * 1000;
constexpr int kMaxSaves = 1000;

// The drawing state that " 30" saves and " 31" restores.
struct DrawState {
  double width = 0.02;       // cm
  QVector<double> dashes;    // cm
  int index = 0;             // colour index of fills
  QColor line = Qt::black;   // lines and texts
  QColor fill;               // RGB fill (command 51); invalid: the colour index decides
  double text_height = 0.3;  // cm, height of capitals
  double angle = 0;          // degrees
  long c4 = 0, c7 = 0, c8 = 0;
};

// Size in points of a text whose capitals are h cm high (Liberation Sans:
// capitals are 0.716 of the size).
double text_points(double h) { return h / 0.716 / 2.54 * 72.0; }

int anchor_of(long code, double& angle) {
  int a = 0;
  a |= code & 1 ? kLeft : code & 2 ? kHCenter : code & 4 ? kRight : kLeft;
  a |= code & 8 ? kTop : code & 16 ? kVCenter : code & 32 ? kBottom : kBottom;
  if (code & 256) angle += 90;
  return a;
}

// A picture placed with its top left corner at the point, in the size given
// or else in its own (its resolution, 96 dpi without one).
Item image_item(const QImage& image, QPointF at, double w, double h, const QString& label) {
  Item it;
  it.kind = Item::Image;
  if (w <= 0 || h <= 0) {
    const double dpm = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
    const double dpmy = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : dpm;
    w = image.width() / dpm * 100.0;
    h = image.height() / dpmy * 100.0;
  }
  it.points = QPolygonF(QVector<QPointF>{at, at + QPointF(w, h)});
  it.image = std::make_shared<const QImage>(image);
  it.label = label;
  return it;
}

}  // namespace

bool Loader::hex_bytes(QByteArray& data, long& bad_line) {
  // "{", two hexadecimal digits per byte over any number of lines, "}". The
  // block's end line or the next block ends the data too early; it is left
  // to its reader.
  bool open = false;
  while (pos_ < lines_.size() && !platform::is_print_list_keyword_line(lines_[pos_]) &&
         !(open && trim(lines_[pos_]) == "-1")) {
    const std::string line = trim(lines_[pos_]);
    bad_line = static_cast<long>(pos_) + 1;
    if (!open && (line.empty() || line[0] != '{')) return false;
    ++pos_;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (!open) {
        open = c == '{';
        continue;
      }
      if (c == '}') return true;
      if (c == ' ') continue;
      if (!std::isxdigit(static_cast<unsigned char>(c)) || i + 1 >= line.size() ||
          !std::isxdigit(static_cast<unsigned char>(line[i + 1])) || data.size() >= kMaxPictureBytes)
        return false;
      data.append(static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16)));
      ++i;
    }
  }
  bad_line = static_cast<long>(pos_) + 1;
  return false;
}

namespace {

// Reads a picture file: a regular file (a link to one is followed), never a
// device or a pipe, of at most kMaxPictureBytes. False with the reason.
bool read_picture_file(const QString& file, QByteArray& bytes, QString& why) {
  int error = 0;
  const int fd = platform::open_descriptor_for_reading(QFile::encodeName(file).toStdString(), &error);
  if (fd < 0) {
    why = error == platform::kNotRegularFile ? QStringLiteral("ist keine gew\u00F6hnliche Datei")
                                             : QStringLiteral("kann nicht gelesen werden");
    return false;
  }
  QFile f;
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    why = QStringLiteral("kann nicht gelesen werden");
    return false;
  }
  bytes = f.read(kMaxPictureBytes + 1);
  if (bytes.size() > kMaxPictureBytes) {
    why = QStringLiteral("ist gr\u00F6\u00DFer als %1 MB").arg(kMaxPictureBytes >> 20);
    return false;
  }
  return true;
}

}  // namespace

QImage Loader::decode_picture(const QByteArray& bytes, double width, double height, QString& why) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The size from the picture's header, before anything is decoded.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) {
    why = QStringLiteral("ist kein lesbares Bild");
    return {};
  }
  const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
  if (pixels > kMaxPicturePixels) {
    why = QStringLiteral("hat %1 \u00D7 %2 Bildpunkte, mehr als %3 Millionen")
              .arg(size.width())
              .arg(size.height())
              .arg(kMaxPicturePixels / 1000000);
    return {};
  }
  // Decoded at most to the size it is drawn at, at kPictureDpi.
  QSize kept = size;
  if (width > 0 && height > 0) {
    const double w = std::ceil(width / 2.54 * kPictureDpi), h = std::ceil(height / 2.54 * kPictureDpi);
    kept = QSize(static_cast<int>(std::clamp(w, 1.0, static_cast<double>(size.width()))),
                 static_cast<int>(std::clamp(h, 1.0, static_cast<double>(size.height()))));
    if (kept != size) reader.setScaledSize(kept);
  }
  const qint64 kept_pixels = static_cast<qint64>(kept.width()) * kept.height();
  if (*pixels_kept_ + kept_pixels > kMaxDocumentPixels) {
    why = QStringLiteral("\u00FCberschreitet mit den Bildern davor %1 Millionen Bildpunkte")
              .arg(kMaxDocumentPixels / 1000000);
    return {};
  }
  QImage image = reader.read();
  if (image.isNull()) {
    why = QStringLiteral("ist kein lesbares Bild");
    return {};
  }
  *pixels_kept_ += static_cast<qint64>(image.width()) * image.height();
  return image;
}

void Loader::picture_left_out(const std::string& name, long line, const QString& why) {
  if (doc_.pictures_left_out.size() >= 1000) return;
  doc_.pictures_left_out.push_back(
      {line, QStringLiteral("Zeile %1: Bild \"%2\" %3.").arg(QString::number(line), glyphs(name), why)});
}

void Loader::picture(const std::string& name, QPointF at, double width, double height, Row& row, long line) {
  auto missing = [&](const QString& why) {
    Item it;
    it.kind = Item::MissingPicture;
    const double w = width > 0 ? width : 3.0, h = height > 0 ? height : 1.0;
    it.points = QPolygonF(QVector<QPointF>{at, at + QPointF(w, h)});
    it.label = glyphs(name);
    it.font_pt = 7;
    row.items.push_back(it);
    picture_left_out(name, line, why);
  };
  const QString file = picture_file(pictures_, name);
  if (file.isEmpty()) return missing(QStringLiteral("fehlt im Bilderordner"));
  if (depth_ >= 2) return missing(QStringLiteral("steht in einem Bild in einem Bild"));
  const QString too_many = QStringLiteral("\u00FCberschreitet mit den Grafiken davor %1 Zeichenelemente")
                               .arg(QLocale(QLocale::German).toString(kMaxDocumentItems));
  if (*items_kept_ >= kMaxDocumentItems) return missing(too_many);
  QByteArray bytes;
  QString why;
  if (!read_picture_file(file, bytes, why)) return missing(why);
  if (QFileInfo(file).suffix().compare("ocm", Qt::CaseInsensitive) == 0) {
    // Our pictures hold one graphics block; the picture's top left corner
    // stands at the point.
    Loader sub(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), pictures_, depth_ + 1);
    sub.pixels_kept_ = pixels_kept_;
    sub.items_kept_ = items_kept_;
    while (sub.pos_ < sub.lines_.size() && trim(sub.lines_[sub.pos_]).empty()) ++sub.pos_;
    if (sub.pos_ >= sub.lines_.size() || sub.lines_[sub.pos_] != "#SHOWGRAFIC")
      return missing(QStringLiteral("ist unlesbar"));
    Graphic g = sub.read_graphic();
    // A picture that the budget cut is left out whole; its copy here counts
    // as well.
    if (sub.items_cut_ || *items_kept_ + static_cast<qint64>(g.row.items.size()) > kMaxDocumentItems)
      return missing(too_many);
    if (!g.ok || !sub.doc_.messages.empty()) return missing(QStringLiteral("ist unlesbar"));
    for (const Message& m : sub.doc_.pictures_left_out)
      picture_left_out(name, line, QStringLiteral("zeigt ein Bild nicht: %1").arg(m.text));
    for (Item it : g.row.items) {
      it.points.translate(at);
      row.items.push_back(std::move(it));
    }
    return;
  }
  const QImage image = decode_picture(bytes, width, height, why);
  if (image.isNull()) return missing(why);
  row.items.push_back(image_item(image, at, width, height, glyphs(name)));
}

Graphic Loader::read_graphic() {
  Graphic g;
  ++pos_;  // "#SHOWGRAFIC"
  std::string line;
  auto cut = [&] {
    message(static_cast<long>(pos_) + 1, QStringLiteral("Der Grafikblock bricht ab, seine Endzeile \"-1\" fehlt."));
  };
  auto skip = [&] {
    // The rest of a block whose header is unreadable, up to its end line.
    while (pos_ < lines_.size() && !platform::is_print_list_keyword_line(lines_[pos_])) {
      if (trim(lines_[pos_++]) == "-1") return;
    }
  };
  for (int grp = 0; grp < 2; ++grp) {
    if (!take(line)) return cut(), g;
    auto tk = tokens(line);
    bool ok = tk.size() == 3;
    int flags[3] = {0, 0, 0};
    for (std::size_t i = 0; ok && i < 3; ++i) {
      auto v = integer(tk[i]);
      ok = v && (*v == 0 || *v == 1);
      if (ok) flags[i] = static_cast<int>(*v);
    }
    if (!ok) {
      message(static_cast<long>(pos_), QStringLiteral("Die Titelzeile des Grafikblocks ist unlesbar."));
      return skip(), g;
    }
    for (int f : flags)
      if (f) {
        if (!take(line)) return cut(), g;
        g.titles[grp].push_back(line.rfind(" ", 0) == 0 ? line.substr(1) : line);
      }
  }
  if (!take(line)) return cut(), g;
  auto mt = tokens(line);
  long head_flags = 0, mode = 0;
  if (mt.size() == 3 && mt[0] == "-999" && integer(mt[1]) && integer(mt[2])) {
    head_flags = *integer(mt[1]);
    mode = *integer(mt[2]);
  } else if (mt.size() == 1 && integer(mt[0])) {
    mode = *integer(mt[0]);
  } else {
    message(static_cast<long>(pos_), QStringLiteral("Die Kopfzeile des Grafikblocks ist unlesbar."));
    return skip(), g;
  }
  auto window_line = [&](double w[4]) {
    if (!take(line)) return false;
    auto tk = tokens(line);
    if (tk.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
      auto v = number(tk[static_cast<std::size_t>(i)]);
      if (!v) return false;
      w[i] = *v;
    }
    return true;
  };
  double win[4];
  if ((head_flags & 0x10000) && !window_line(win)) {
    message(static_cast<long>(pos_), QStringLiteral("Das zweite Fenster des Grafikblocks ist unlesbar."));
    return skip(), g;
  }
  if (!window_line(win)) {
    message(static_cast<long>(pos_), QStringLiteral("Das Fenster des Grafikblocks ist unlesbar."));
    return skip(), g;
  }
  if (mode == 3 && (!take(line) || !number(trim(line)))) {
    message(static_cast<long>(pos_), QStringLiteral("Der Ma\u00DFstab des Grafikblocks ist unlesbar."));
    return skip(), g;
  }
  const double x1 = win[0], x2 = win[1], y1 = win[2], y2 = win[3];
  const double W = std::fabs(x2 - x1), H = std::fabs(y2 - y1);
  if (W < 1e-6 || H < 1e-6 || W > kMaxWindow || H > kMaxWindow) {
    message(static_cast<long>(pos_),
            QStringLiteral("Das Fenster des Grafikblocks hat eine unm\u00F6gliche Gr\u00F6\u00DFe."));
    return skip(), g;
  }
  g.ok = true;
  g.width = W;
  g.height = H;
  g.row.height = H;
  // The window's first x is its left edge, its first y its bottom edge, in
  // either direction.
  auto map = [&](double x, double y) { return QPointF((x - x1) / (x2 - x1) * W, (y - y2) / (y1 - y2) * H); };

  DrawState st;
  std::vector<DrawState> saves;
  auto fill_of = [&](Item& it) {
    if (st.index == 0) {
      it.fill = Qt::white;
      it.brush = Qt::SolidPattern;
    } else if (st.fill.isValid()) {
      it.fill = st.fill;
      it.brush = Qt::SolidPattern;
    } else {
      it.fill = palette_colour(st.index);
      it.brush = palette_brush(st.index);
    }
  };
  auto text_item = [&](QPointF at, const std::string& text, int anchor, double angle) {
    Item it;
    it.kind = Item::Text;
    it.points = QPolygonF(QVector<QPointF>{at});
    it.runs = styled_runs(text);
    it.font_pt = text_points(st.text_height);
    it.pen = st.line;
    it.anchor = anchor;
    it.angle = angle;
    g.row.items.push_back(it);
  };

  // Every item the block makes counts into the document's budget; once it
  // is spent, the rest of the block is read but not drawn, and named.
  std::size_t counted = 0;
  auto count_items = [&] {
    *items_kept_ += static_cast<qint64>(g.row.items.size() - counted);
    counted = g.row.items.size();
  };
  for (;;) {
    count_items();
    if (pos_ >= lines_.size() || platform::is_print_list_keyword_line(lines_[pos_])) {
      cut();
      break;
    }
    const std::string raw = lines_[pos_++];
    const long no = static_cast<long>(pos_);
    std::string head = raw, text;
    bool has_text = false;
    const std::size_t open = raw.find('\xAE');
    if (open != std::string::npos) {
      head = raw.substr(0, open);
      const std::size_t close = raw.find('\xAF', open + 1);
      if (close == std::string::npos) {
        message(no, QStringLiteral("Der Text des Befehls ist nicht mit \u00BB abgeschlossen."));
        text = raw.substr(open + 1);
      } else {
        text = raw.substr(open + 1, close - open - 1);
      }
      has_text = true;
    }
    const auto tk = tokens(head);
    if (tk.empty()) continue;
    auto cmd = integer(tk[0]);
    if (!cmd) {
      message(no, QStringLiteral("Unbekannter Grafikbefehl \"%1\".").arg(glyphs(trim(raw).substr(0, 40))));
      continue;
    }
    if (*cmd == -1) break;
    if (*items_kept_ >= kMaxDocumentItems) {
      // A picture's loader only tells; the picture is then left out whole.
      if (!items_cut_ && depth_ == 0)
        message(no, QStringLiteral("Die Grafik \u00FCberschreitet mit den Grafiken davor %1 Zeichenelemente; "
                                   "ihr Rest ab hier wird nicht gezeigt.")
                        .arg(QLocale(QLocale::German).toString(kMaxDocumentItems)));
      items_cut_ = true;
      continue;
    }
    // The numbers after the command (27 ends them at its picture name).
    std::vector<double> v;
    std::string rest;
    bool bad = false;
    for (std::size_t i = 1; i < tk.size(); ++i) {
      auto n = number(tk[i]);
      if (*cmd == 27 && !n && i > 1) {  // the picture name follows the numbers
        std::size_t at = 0;
        for (std::size_t k = 0; k < i; ++k) at = head.find(tk[k], at) + tk[k].size();
        rest = trim(head.substr(at));
        break;
      }
      if (!n || std::fabs(*n) > kMaxCoordinate) {
        bad = true;
        break;
      }
      v.push_back(*n);
    }
    auto unreadable = [&] {
      message(no, QStringLiteral("Der Grafikbefehl \"%1\" ist unlesbar.").arg(glyphs(trim(raw).substr(0, 60))));
    };
    if (bad) {
      unreadable();
      continue;
    }
    auto need = [&](std::size_t n, bool with_text) {
      if (v.size() != n || with_text != has_text) {
        unreadable();
        return false;
      }
      return true;
    };
    switch (*cmd) {
      case 1: {
        if (!need(4, false)) break;
        Item it;
        it.kind = Item::Line;
        it.points = QPolygonF(QVector<QPointF>{map(v[0], v[1]), map(v[2], v[3])});
        it.pen = st.line;
        it.pen_width = st.width;
        it.dashes = st.dashes;
        g.row.items.push_back(it);
        break;
      }
      case 2:
      case 3:
        if (!need(2, true)) break;
        text_item(map(v[0], v[1]), text, kLeft | kBaseline, *cmd == 3 ? st.angle : 0.0);
        break;
      case 9:
      case 10: {
        if (!need(5, true)) break;
        double angle = *cmd == 10 ? st.angle : 0.0;
        const int anchor = anchor_of(static_cast<long>(v[4]), angle);
        text_item(map(v[0], v[1]), text, anchor, angle);
        break;
      }
      case 4:
      case 7:
      case 8:
        if (!need(1, false)) break;
        (*cmd == 4 ? st.c4 : *cmd == 7 ? st.c7 : st.c8) = static_cast<long>(v[0]);
        break;
      case 16:
      case 23:
      case 52:
      case 53:
      case 59:
      case 60:
      case 61:
      case 62:
        break;  // no drawing meaning
      case 6:
        if (!need(1, false) || v[0] < 0 || v[0] > 10) {
          if (v.size() == 1) unreadable();
          break;
        }
        st.width = v[0];
        break;
      case 13:
        if (!need(1, false) || v[0] < 0 || v[0] > 100) {
          if (v.size() == 1) unreadable();
          break;
        }
        st.text_height = v[0];
        break;
      case 14:
        if (v.empty() || v.size() > 2 || has_text) {
          unreadable();
          break;
        }
        st.angle = v[0];
        break;
      case 18: {
        if (v.empty() || has_text || v[0] < 0 || v[0] > kMaxCorners || v[0] != std::floor(v[0])) {
          unreadable();
          break;
        }
        const std::size_t n = static_cast<std::size_t>(v[0]);
        if (v.size() != 1 + 2 * n) unreadable();  // what was read is drawn
        Item it;
        it.kind = Item::Polygon;
        for (std::size_t i = 0; i < n && 2 + 2 * i < v.size(); ++i) it.points << map(v[1 + 2 * i], v[2 + 2 * i]);
        fill_of(it);
        if (it.points.size() >= 3) g.row.items.push_back(it);
        break;
      }
      case 20:
        if (!need(1, false)) break;
        if (v[0] < 0 || v[0] > 64 || v[0] != std::floor(v[0])) {
          unreadable();
          break;
        }
        st.index = static_cast<int>(v[0]);
        break;
      case 24: {
        if (!need(4, false)) break;
        Item it;
        it.kind = Item::Rect;
        const QPointF a = map(v[0], v[1]), b = map(v[2], v[3]);
        it.points = QPolygonF(QVector<QPointF>{QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                                               QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y()))});
        fill_of(it);
        g.row.items.push_back(it);
        break;
      }
      case 27: {
        // "27 x y %FONT%\name" (one number: x is 0).
        if (v.empty() || v.size() > 2 || rest.empty()) {
          unreadable();
          break;
        }
        const QPointF at = v.size() == 2 ? map(v[0], v[1]) : map(0, v[0]);
        // Only "%FONT%\name" is looked up (in the picture folder); any other
        // name is shown as a box and never opened.
        const std::string prefix = "%FONT%\\";
        const bool in_folder = rest.size() > prefix.size() &&
                               QString::fromLatin1(rest.substr(0, prefix.size()).c_str())
                                       .compare(QString::fromLatin1(prefix.c_str()), Qt::CaseInsensitive) == 0;
        picture(in_folder ? rest.substr(prefix.size()) : std::string(), at, 0, 0, g.row, no);
        if (!in_folder) g.row.items.back().label = glyphs(rest);
        break;
      }
      case 30:
        if (saves.size() < kMaxSaves) saves.push_back(st);
        break;
      case 31:
        if (saves.empty()) {
          message(no, QStringLiteral("Befehl 31 ohne vorangehenden Befehl 30 wird \u00FCbergangen."));
        } else {
          st = saves.back();
          saves.pop_back();
        }
        break;
      case 38: {
        // n, n lengths, 0.
        if (v.empty() || has_text || v[0] < 0 || v[0] > 100 || v[0] != std::floor(v[0]) ||
            v.size() != static_cast<std::size_t>(v[0]) + 2) {
          unreadable();
          break;
        }
        st.dashes.clear();
        for (std::size_t i = 1; i + 1 < v.size(); ++i) st.dashes.push_back(std::max(0.0, v[i]));
        if (st.dashes.size() % 2) st.dashes.push_back(st.dashes.back());
        break;
      }
      case 50:
      case 51: {
        if (!need(3, false)) break;
        if (std::any_of(v.begin(), v.end(), [](double c) { return c < 0 || c > 255; })) {
          unreadable();
          break;
        }
        const QColor c(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
        (*cmd == 50 ? st.line : st.fill) = c;
        break;
      }
      case 75: {
        // "75 flags x y [n] [a b] [w h] «name»", with flag 0x1000 the bytes follow.
        if (v.size() < 3 || !has_text || v[0] < 0 || v[0] != std::floor(v[0])) {
          unreadable();
          break;
        }
        const long flags = static_cast<long>(v[0]);
        std::size_t expect = 3 + ((flags & 0x30) ? 1 : 0) + ((flags & 0x1) ? 2 : 0) + ((flags & 0xE) ? 2 : 0);
        if (v.size() != expect) {
          unreadable();
          break;
        }
        double w = 0, h = 0;
        if (flags & 0xE) {
          w = v[expect - 2];
          h = v[expect - 1];
        }
        const QPointF at = map(v[1], v[2]);
        if (flags & 0x1000) {
          QByteArray data;
          long bad_line = 0;
          if (!hex_bytes(data, bad_line))
            message(bad_line, QStringLiteral("Die Bilddaten sind unlesbar oder nicht mit \"}\" abgeschlossen."));
          QString why;
          const QImage image = decode_picture(data, w, h, why);
          if (image.isNull()) {
            Item it;
            it.kind = Item::MissingPicture;
            it.points = QPolygonF(QVector<QPointF>{at, at + QPointF(w > 0 ? w : 3.0, h > 0 ? h : 1.0)});
            it.label = glyphs(text);
            g.row.items.push_back(it);
            picture_left_out(text, no, why);
          } else {
            g.row.items.push_back(image_item(image, at, w, h, glyphs(text)));
          }
        } else {
          picture(text, at, w, h, g.row, no);
        }
        break;
      }
      default:
        message(no, QStringLiteral("Unbekannter Grafikbefehl %1.").arg(*cmd));
        break;
    }
  }
  count_items();
  return g;
}

void Loader::graphic_block() {
  const long no = static_cast<long>(pos_) + 1;
  Graphic g = read_graphic();
  if (!g.ok) return;
  std::vector<Row> rows;
  rows.push_back(spacer(kBlockPad));
  for (const std::string& t : g.titles[0]) {
    auto r = text_rows(t, 4, true, width(), {}, 1.25, no);
    rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
  }
  rows.push_back(std::move(g.row));
  for (const std::string& t : g.titles[1]) {
    auto r = text_rows(t, 3, false, width(), {}, 1.25, no);
    rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
  }
  rows.push_back(spacer(kBlockPad));
  place(Block::Graphic, no, std::move(rows), true, false);
}

}  // namespace oliview
