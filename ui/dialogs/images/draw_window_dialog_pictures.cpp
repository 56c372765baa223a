// Draws the pictures of the exit dialog and of the connection templates into
// the folder given as the argument (this folder): the three icons of the exit
// dialog "undo.ico" (20 x 20), "turn_off.ico" and "save.ico" (24 x 24), and
// the 33 template pictures "vorlagen/080/<name>.png" (80 x 69, RGB).
//
//   cmake --build build --target zq_draw_window_dialog_pictures
//   QT_QPA_PLATFORM=offscreen build/ui/dialogs/zq_draw_window_dialog_pictures ui/dialogs/images
//
// A template picture is a plan view of the two members on white: the member
// drawn in front overlaps the other, and beside each member's free end its
// cross-section is drawn, one square for a member of one piece, two thin
// rectangles for a member of two pieces (a pair of side members).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

bool save(const QImage& img, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (writer.write(img)) return true;
  std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

QImage transparent(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// ---------------------------------------------------------------- exit dialog

// Cancel: an arrow bending back to the left.
QImage undo() {
  QImage img = transparent(20, 20);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour(30, 110, 190);
  QPainterPath bend;
  bend.moveTo(7, 7);
  bend.cubicTo(14, 7, 17.5, 10, 17.5, 13.5);
  bend.cubicTo(17.5, 16.5, 15, 18, 11, 18);
  p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bend);
  QPolygonF head;
  head << QPointF(1.5, 7) << QPointF(8.5, 1.5) << QPointF(8.5, 12.5);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
  return img;
}

// End without saving: the power sign in red.
QImage turn_off() {
  QImage img = transparent(24, 24);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour(200, 30, 30);
  p.setPen(QPen(colour, 2.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(3.5, 4.5, 17, 17), 125 * 16, 290 * 16);
  p.drawLine(QPointF(12, 2.5), QPointF(12, 12));
  return img;
}

// End with saving: a floppy disk.
QImage save_disk() {
  QImage img = transparent(24, 24);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath disk;
  const QRectF r(1.5, 1.5, 21, 21);
  disk.moveTo(r.topLeft());
  disk.lineTo(r.right() - 4, r.top());
  disk.lineTo(r.right(), r.top() + 4);
  disk.lineTo(r.bottomRight());
  disk.lineTo(r.bottomLeft());
  disk.closeSubpath();
  p.setPen(QPen(QColor(15, 30, 80), 1.0));
  p.setBrush(QColor(40, 80, 170));
  p.drawPath(disk);
  p.setBrush(QColor(205, 210, 220));
  p.drawRect(QRectF(6.5, 1.5, 11, 7));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 12.5, 13, 9));
  return img;
}

// ---------------------------------------------------------------- templates

constexpr int kW = 80, kH = 69;
const QColor kWood(238, 214, 160);
const QColor kEdge(120, 80, 35);

struct Member {
  QPointF from, to;  // along the axis; `to` is the free end that carries the section
  bool two_pieces;
};

QPolygonF strip(QPointF from, QPointF to, double width) {
  const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
  const QPointF n(-d.y() * width / 2, d.x() * width / 2);
  QPolygonF s;
  s << from + n << to + n << to - n << from - n;
  return s;
}

constexpr double kWidth = 13;

void draw_member(QPainter& p, const Member& m) {
  p.setPen(QPen(kEdge, 1.0));
  p.setBrush(kWood);
  p.drawPolygon(strip(m.from, m.to, kWidth));
}

// The cross-section beside the free end `to`, 8 pixels beyond it.
void draw_section(QPainter& p, const Member& m) {
  const QPointF d = (m.to - m.from) / std::hypot((m.to - m.from).x(), (m.to - m.from).y());
  const QPointF centre = m.to + d * 9.5;
  p.save();
  p.translate(centre);
  p.rotate(std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi);
  p.setPen(QPen(kEdge, 1.0));
  p.setBrush(QColor(205, 160, 95));
  if (m.two_pieces) {
    p.drawRect(QRectF(-4.5, -4.5, 3, 9));
    p.drawRect(QRectF(1.5, -4.5, 3, 9));
  } else {
    p.drawRect(QRectF(-4.5, -4.5, 9, 9));
  }
  p.restore();
}

// back first, front over it; a joint shows the hidden end of the back member
// dashed.
QImage picture(const Member& back, const Member& front, bool hidden_end = false) {
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_member(p, back);
  draw_member(p, front);
  if (hidden_end) {
    const QPolygonF s = strip(back.from, back.to, kWidth);
    p.setPen(QPen(kEdge, 1.0, Qt::DashLine));
    p.drawLine(s[0], s[3]);
  }
  draw_section(p, back);
  draw_section(p, front);
  return img;
}

// Mirrors a point of a picture drawn for the top left corner.
QPointF mirror(QPointF q, bool right, bool bottom) {
  return QPointF(right ? kW - q.x() : q.x(), bottom ? kH - q.y() : q.y());
}

// Frame corner: a horizontal and a vertical member meeting at a right angle
// in the given corner. variant 0: both of one piece, 1 (2a): the horizontal
// member of two pieces, 2 (2b): the vertical one.
QImage corner(bool right, bool bottom, int variant) {
  const double c = 15;  // axis of both members near the corner
  Member horizontal{mirror(QPointF(c - kWidth / 2, c), right, bottom), mirror(QPointF(60, c), right, bottom),
                    variant == 1};
  Member vertical{mirror(QPointF(c, c - kWidth / 2), right, bottom), mirror(QPointF(c, 48), right, bottom),
                  variant == 2};
  return variant == 2 ? picture(horizontal, vertical) : picture(vertical, horizontal);
}

// Member connection: the horizontal or vertical member runs through at the
// named side ('o' top, 'u' bottom, 'l' left, 'r' right), the other ends at it.
QImage tee(char side, int variant) {
  const bool through_horizontal = side == 'o' || side == 'u';
  Member through, ending;
  if (through_horizontal) {
    const double y = side == 'o' ? 15 : kH - 15;
    through = {QPointF(4, y), QPointF(60, y), false};
    ending = side == 'o' ? Member{QPointF(32, y - kWidth / 2), QPointF(32, 48), false}
                         : Member{QPointF(32, y + kWidth / 2), QPointF(32, 21), false};
  } else {
    const double x = side == 'l' ? 15 : kW - 15;
    through = {QPointF(x, 3), QPointF(x, 48), false};
    ending = side == 'l' ? Member{QPointF(x - kWidth / 2, 26), QPointF(62, 26), false}
                         : Member{QPointF(x + kWidth / 2, 26), QPointF(18, 26), false};
  }
  // 2a: the horizontal member is of two pieces, 2b the other one
  Member& horizontal = through_horizontal ? through : ending;
  Member& vertical = through_horizontal ? ending : through;
  horizontal.two_pieces = variant == 1;
  vertical.two_pieces = variant == 2;
  if (variant == 2) return picture(horizontal, vertical);
  return picture(vertical, horizontal);
}

// Crossing: both members run through each other at a right angle.
QImage crossing(int variant) {
  Member horizontal{QPointF(4, 27), QPointF(60, 27), variant == 1};
  Member vertical{QPointF(32, 3), QPointF(32, 48), variant == 2};
  return variant == 2 ? picture(horizontal, vertical) : picture(vertical, horizontal);
}

// Joint: both members in one horizontal line, overlapping in the middle;
// 2a: the left member of two pieces, 2b the right one.
QImage joint(int variant) {
  Member left{QPointF(52, 34), QPointF(16, 34), variant == 1};
  Member right{QPointF(28, 34), QPointF(64, 34), variant == 2};
  return variant == 1 ? picture(right, left, true) : picture(left, right, true);
}

// Ridge point: two inclined members rising from the lower corners and meeting
// at the top; 2a: the right member of two pieces, 2b the left one.
QImage ridge(int variant) {
  const QPointF apex(40, 9);
  Member left{apex, QPointF(17, 52), variant == 2};
  Member right{apex, QPointF(63, 52), variant == 1};
  return variant == 2 ? picture(right, left) : picture(left, right);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <images folder>\n", argv[0]);
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  dir.mkpath(QStringLiteral("vorlagen/080"));
  bool ok = true;
  ok &= save(undo(), dir.filePath(QStringLiteral("undo.ico")), "ico");
  ok &= save(turn_off(), dir.filePath(QStringLiteral("turn_off.ico")), "ico");
  ok &= save(save_disk(), dir.filePath(QStringLiteral("save.ico")), "ico");

  auto tpl = [&](const QImage& img, const char* name) {
    return save(img, dir.filePath(QStringLiteral("vorlagen/080/") + QString::fromLatin1(name)), "png");
  };
  const char* suffix[3] = {"1", "2a", "2b"};
  const struct {
    const char* key;
    bool right, bottom;
  } corners[] = {{"ol", false, false}, {"or", true, false}, {"ul", false, true}, {"ur", true, true}};
  for (const auto& c : corners)
    for (int v = 0; v < 3; ++v)
      ok &= tpl(corner(c.right, c.bottom, v), qPrintable(QStringLiteral("Ecke_%1%2.png").arg(c.key, suffix[v])));
  for (char side : {'o', 'u', 'l', 'r'})
    for (int v = 0; v < 3; ++v)
      ok &= tpl(tee(side, v), qPrintable(QStringLiteral("T_%1%2.png").arg(QChar(side)).arg(suffix[v])));
  for (int v = 0; v < 3; ++v) {
    ok &= tpl(crossing(v), qPrintable(QStringLiteral("X_%1.png").arg(suffix[v])));
    ok &= tpl(joint(v), qPrintable(QStringLiteral("Stoss_%1.png").arg(suffix[v])));
    ok &= tpl(ridge(v), qPrintable(QStringLiteral("First_o%1.png").arg(suffix[v])));
  }
  return ok ? 0 : 1;
}
