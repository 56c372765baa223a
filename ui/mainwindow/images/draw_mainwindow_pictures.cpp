// Draws the pictures of the main window's form into the folder given as the
// argument (this folder): the ten toolbar icons (45 x 37; ICO, the automatic
// calculation switch as two PNGs for its two states), the three zoom icons of
// the arrangement drawing (ICO, 45 x 43), the sign convention of the members
// page "dorv_geo_rot.png" (238 x 226), the sign convention of the load
// table "snidef.png" (510 x 354) and the texture of the timber members in the
// drawing of the joint "wood.png" (128 x 128, one pixel a millimetre, the
// grain along x, seamless in both directions).
//
//   cmake --build build --target zq_draw_mainwindow_pictures
//   QT_QPA_PLATFORM=offscreen build/ui/mainwindow/zq_draw_mainwindow_pictures ui/mainwindow/images
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kToolW = 45, kToolH = 37;

QImage canvas(int w, int h, QColor fill = Qt::transparent) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}

bool save(const QImage& img, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (writer.write(img)) return true;
  std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

QFont sans(double pixels, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(qRound(pixels));
  f.setBold(bold);
  return f;
}

// A sheet of paper with a folded corner and, optionally, lines of text.
void draw_page(QPainter& p, QRectF r, int lines) {
  const double fold = 7;
  QPainterPath page;
  page.moveTo(r.topLeft());
  page.lineTo(r.right() - fold, r.top());
  page.lineTo(r.right(), r.top() + fold);
  page.lineTo(r.bottomRight());
  page.lineTo(r.bottomLeft());
  page.closeSubpath();
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setBrush(QColor(215, 215, 215));
  QPolygonF corner;
  corner << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
         << QPointF(r.right(), r.top() + fold);
  p.drawPolygon(corner);
  p.setPen(QPen(QColor(120, 140, 175), 1.4));
  for (int i = 0; i < lines; ++i) {
    const double y = r.top() + 11 + 4.5 * i;
    if (y > r.bottom() - 3) break;
    p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4 - (i % 3 == 2 ? 6 : 0), y));
  }
}

void draw_arrow_head(QPainter& p, QPointF tip, QPointF dir, double length, double width, QColor colour) {
  const double n = std::hypot(dir.x(), dir.y());
  const QPointF d = dir / n;
  const QPointF side(-d.y(), d.x());
  QPolygonF head;
  head << tip << tip - d * length + side * width / 2 << tip - d * length - side * width / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
}

// A straight arrow with a filled head at `to`.
void draw_arrow(QPainter& p, QPointF from, QPointF to, QColor colour, double width, double head = 9) {
  const QPointF d = to - from;
  const double n = std::hypot(d.x(), d.y());
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(from, to - d / n * (head * 0.8));
  draw_arrow_head(p, to, d, head, head * 0.75, colour);
}

// ----------------------------------------------------------------- toolbar

// The national annex: a document with the German flag and "NA".
QImage nad() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_page(p, QRectF(8.5, 1.5, 26, 34), 0);
  const QRectF flag(12, 6, 17, 12);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(flag.left(), flag.top(), flag.width(), 4), QColor(20, 20, 20));
  p.fillRect(QRectF(flag.left(), flag.top() + 4, flag.width(), 4), QColor(215, 20, 30));
  p.fillRect(QRectF(flag.left(), flag.top() + 8, flag.width(), 4), QColor(250, 200, 0));
  p.setPen(QColor(25, 55, 140));
  p.setFont(sans(12, true));
  p.drawText(QRectF(8.5, 19, 26, 15), Qt::AlignCenter, QStringLiteral("NA"));
  return img;
}

// Print preview: a page with a magnifying glass over it.
QImage preview() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_page(p, QRectF(6.5, 1.5, 24, 32), 6);
  p.setPen(QPen(QColor(70, 50, 30), 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(33, 27), QPointF(40, 34));
  p.setPen(QPen(QColor(60, 60, 60), 2.2));
  p.setBrush(QColor(200, 230, 255, 190));
  p.drawEllipse(QPointF(28, 22), 7.5, 7.5);
  return img;
}

// Print: a printer with a sheet in its input and its output tray.
QImage print() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_page(p, QRectF(13.5, 1.5, 18, 14), 0);
  p.setPen(QPen(QColor(60, 60, 60), 1.3));
  p.setBrush(QColor(150, 155, 165));
  p.drawRoundedRect(QRectF(4.5, 12.5, 36, 14), 3, 3);
  p.setBrush(QColor(100, 105, 115));
  p.drawRect(QRectF(8.5, 24.5, 28, 4));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(11.5, 26.5, 22, 9));
  p.setPen(QPen(QColor(120, 140, 175), 1.2));
  p.drawLine(QPointF(14, 30), QPointF(31, 30));
  p.drawLine(QPointF(14, 33), QPointF(27, 33));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 200, 80));
  p.drawEllipse(QPointF(35, 17), 1.8, 1.8);
  return img;
}

// Save: a floppy disk.
QImage save_icon() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath disk;
  const QRectF r(7.5, 1.5, 32, 33);
  disk.moveTo(r.topLeft());
  disk.lineTo(r.right() - 5, r.top());
  disk.lineTo(r.right(), r.top() + 5);
  disk.lineTo(r.bottomRight());
  disk.lineTo(r.bottomLeft());
  disk.closeSubpath();
  p.setPen(QPen(QColor(15, 30, 80), 1.3));
  p.setBrush(QColor(40, 80, 170));
  p.drawPath(disk);
  p.setBrush(QColor(205, 210, 220));
  p.drawRect(QRectF(14.5, 1.5, 17, 11));
  p.setBrush(QColor(40, 80, 170));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(25, 3.5, 4, 7));
  p.setPen(QPen(QColor(15, 30, 80), 1.0));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(12.5, 18.5, 22, 14));
  p.setPen(QPen(QColor(160, 160, 160), 1.0));
  for (double y : {23.0, 27.0}) p.drawLine(QPointF(15, y), QPointF(32, y));
  return img;
}

// Help: a blue disc with a white question mark.
QImage help() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 60, 140), 1.5));
  p.setBrush(QColor(40, 100, 200));
  p.drawEllipse(QPointF(22.5, 18.5), 16, 16);
  p.setPen(QPen(Qt::white, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath q;
  q.moveTo(17, 13.5);
  q.cubicTo(17, 6.5, 28, 6.5, 28, 13.5);
  q.cubicTo(28, 18, 22.5, 18, 22.5, 23);
  p.drawPath(q);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(22.5, 28.5), 2.6, 2.6);
  return img;
}

// End: an open door with a red arrow leading out.
QImage exit_icon() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 60, 30), 2));
  p.setBrush(QColor(250, 245, 235));
  p.drawRect(QRectF(5, 3, 18, 31));  // door frame
  QPolygonF door;                    // the door leaf, swung open towards the viewer
  door << QPointF(5, 3) << QPointF(15, 7) << QPointF(15, 37) << QPointF(5, 34);
  p.setBrush(QColor(170, 110, 55));
  p.drawPolygon(door);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 200, 80));
  p.drawEllipse(QPointF(13, 21), 1.4, 1.4);
  draw_arrow(p, QPointF(19, 18.5), QPointF(43, 18.5), QColor(205, 25, 25), 5, 12);
  return img;
}

// Calculate: a pocket calculator.
QImage calculate() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(50, 50, 50), 1.3));
  p.setBrush(QColor(95, 100, 110));
  p.drawRoundedRect(QRectF(9.5, 1.5, 26, 34), 3, 3);
  p.setBrush(QColor(185, 225, 160));
  p.drawRect(QRectF(12.5, 4.5, 20, 7));
  p.setPen(QColor(30, 60, 20));
  p.setFont(sans(7, true));
  p.drawText(QRectF(12.5, 4.5, 19, 7), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1.05"));
  p.setPen(Qt::NoPen);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const bool equals = (r == 3 && c == 3);
      p.setBrush(equals ? QColor(230, 120, 30) : QColor(235, 235, 235));
      p.drawRoundedRect(QRectF(12.5 + c * 5.2, 14 + r * 5.2, 4, 4), 0.8, 0.8);
    }
  return img;
}

// Settings: a spanner across a screwdriver.
QImage tool() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // screwdriver from lower left to upper right
  p.setPen(QPen(QColor(120, 120, 130), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(22, 18), QPointF(36, 4));
  p.setPen(QPen(QColor(60, 20, 20), 1.2));
  p.setBrush(QColor(210, 40, 40));
  p.save();
  p.translate(14, 26);
  p.rotate(-45);
  p.drawRoundedRect(QRectF(-9, -4, 18, 8), 3, 3);
  p.restore();
  // spanner from upper left to lower right
  p.save();
  p.translate(22.5, 18.5);
  p.rotate(45);
  QPainterPath spanner;
  spanner.addRoundedRect(QRectF(-14, -2.8, 26, 5.6), 2, 2);
  QPainterPath jaw;
  jaw.addEllipse(QPointF(15, 0), 7, 7);
  QPainterPath mouth;
  mouth.addRect(QRectF(15, -2.8, 9, 5.6));
  spanner = spanner.united(jaw).subtracted(mouth);
  QPainterPath ring;
  ring.addEllipse(QPointF(-15, 0), 5.5, 5.5);
  QPainterPath hole;
  hole.addEllipse(QPointF(-15, 0), 2.6, 2.6);
  spanner = spanner.united(ring).subtracted(hole);
  p.setPen(QPen(QColor(50, 55, 60), 1.2));
  p.setBrush(QColor(175, 185, 195));
  p.drawPath(spanner);
  p.restore();
  return img;
}

// Automatic calculation: a circular arrow around the letter A, grey when off,
// green with a lightning sign when on.
QImage automatic(bool on) {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = on ? QColor(25, 150, 45) : QColor(130, 130, 130);
  const QPointF c(22.5, 18.5);
  const double r = 14;
  p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 100 * 16, 300 * 16);
  // head at the arc's end (angle 40 degrees, travelling clockwise)
  const double a = qDegreesToRadians(40.0);
  const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  draw_arrow_head(p, end + QPointF(-std::sin(a), -std::cos(a)) * 4, QPointF(-std::sin(a), -std::cos(a)), 8, 9, colour);
  p.setPen(colour);
  p.setFont(sans(15, true));
  p.drawText(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
  if (!on) {
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 33), QPointF(39, 4));
  }
  return img;
}

// Import of internal forces: a bar node with its forces and a green arrow
// into a table.
QImage import_forces() {
  QImage img = canvas(kToolW, kToolH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // the table
  p.setPen(QPen(QColor(70, 70, 70), 1.0));
  p.setBrush(Qt::white);
  const QRectF table(24.5, 9.5, 19, 22);
  p.drawRect(table);
  p.fillRect(QRectF(25, 10, 18, 4.5), QColor(170, 190, 225));
  for (double y = 14.5; y < table.bottom(); y += 4.3) p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
  p.drawLine(QPointF(31, table.top()), QPointF(31, table.bottom()));
  p.drawLine(QPointF(37.5, table.top()), QPointF(37.5, table.bottom()));
  // the node of two bars
  p.setPen(QPen(QColor(150, 100, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2, 6), QPointF(12, 16));
  p.drawLine(QPointF(2, 26), QPointF(12, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(QPointF(12, 16), 2.2, 2.2);
  draw_arrow(p, QPointF(12, 16), QPointF(12, 4), QColor(30, 70, 200), 1.6, 5);
  // the import arrow
  draw_arrow(p, QPointF(6, 30), QPointF(24, 30), QColor(25, 150, 45), 3.5, 8);
  return img;
}

// ----------------------------------------------------------------- zoom

QImage zoom(const QString& sign) {
  QImage img = canvas(45, 43);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 50, 30), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(29, 29), QPointF(39, 39));
  p.setPen(QPen(QColor(55, 55, 55), 2.5));
  p.setBrush(QColor(225, 240, 255));
  p.drawEllipse(QPointF(19, 18), 14, 14);
  p.setPen(QPen(QColor(25, 60, 150), 3.4, Qt::SolidLine, Qt::RoundCap));
  if (sign == QLatin1String("+") || sign == QLatin1String("-")) {
    p.drawLine(QPointF(12, 18), QPointF(26, 18));
    if (sign == QLatin1String("+")) p.drawLine(QPointF(19, 11), QPointF(19, 25));
  } else {
    p.setPen(QColor(25, 60, 150));
    p.setFont(sans(11, true));
    p.drawText(QRectF(5, 4, 28, 28), Qt::AlignCenter, sign);
  }
  return img;
}

// ----------------------------------------------------------------- sign conventions

QPointF unit(double degrees_ccw) {
  const double a = qDegreesToRadians(degrees_ccw);
  return QPointF(std::cos(a), -std::sin(a));  // screen coordinates, y down
}

QPolygonF strip(QPointF from, QPointF to, double width) {
  const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
  const QPointF n(-d.y() * width / 2, d.x() * width / 2);
  QPolygonF s;
  s << from + n << to + n << to - n << from - n;
  return s;
}

// Text with a subscript behind it, the base line at `at`.
void draw_indexed(QPainter& p, QPointF at, const QString& main, const QString& index, double size) {
  p.setFont(sans(size));
  p.drawText(at, main);
  const double w = QFontMetricsF(sans(size)).horizontalAdvance(main);
  p.setFont(sans(size * 0.72));
  p.drawText(at + QPointF(w + 0.5, size * 0.3), index);
}

// A dimension line from a to b with ticks, its text beside its middle.
void draw_dimension(QPainter& p, QPointF a, QPointF b) {
  const QPointF d = (b - a) / std::hypot((b - a).x(), (b - a).y());
  const QPointF n(-d.y(), d.x());
  p.setPen(QPen(Qt::black, 1.0));
  p.drawLine(a, b);
  for (QPointF e : {a, b}) p.drawLine(e - (d + n) * 3.5, e + (d + n) * 3.5);
}

// The members page: the side member (hatched) rising to the right over the
// middle member falling to the right, the reference point with the angle
// +delta / -delta against the horizontal, and the overhangs at the left ends.
QImage member_signs() {
  QImage img = canvas(238, 226, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF P(104, 122);
  const double angle = 30;
  const QPointF ds = unit(angle), dm = unit(-angle);
  const double left = 70, right = 160, width = 26;
  const QColor wood(240, 220, 170), edge(120, 85, 40);

  // middle member, underneath
  p.setPen(QPen(edge, 1.2));
  p.setBrush(wood);
  p.drawPolygon(strip(P - dm * left, P + dm * right, width));
  // side member, hatched, on top
  p.setBrush(QColor(250, 240, 215));
  p.drawPolygon(strip(P - ds * left, P + ds * right, width));
  p.setBrush(QBrush(edge, Qt::BDiagPattern));
  p.drawPolygon(strip(P - ds * left, P + ds * right, width));
  // axes
  p.setPen(QPen(QColor(90, 90, 90), 0.8, Qt::DashDotLine));
  p.drawLine(P - ds * (left + 6), P + ds * right);
  p.drawLine(P - dm * (left + 6), P + dm * right);

  // horizontal reference line and the angle arcs
  p.setPen(QPen(Qt::black, 1.2));
  p.drawLine(P, P + QPointF(112, 0));
  const double r = 52;
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(P.x() - r, P.y() - r, 2 * r, 2 * r), 0, int(angle * 16));
  p.drawArc(QRectF(P.x() - r, P.y() - r, 2 * r, 2 * r), 0, int(-angle * 16));
  draw_arrow_head(p, P + unit(angle) * r, unit(angle + 90), 7, 6, Qt::black);
  draw_arrow_head(p, P + unit(-angle) * r, unit(-angle - 90), 7, 6, Qt::black);
  p.setPen(Qt::black);
  p.setFont(sans(14, true));
  const QPointF plus = P + unit(angle / 2) * (r + 6);
  const QPointF minus = P + unit(-angle / 2) * (r + 6);
  p.fillRect(QRectF(plus.x() - 1, plus.y() - 9, 22, 16), Qt::white);
  p.drawText(plus + QPointF(0, 5), QStringLiteral("+δ"));
  p.fillRect(QRectF(minus.x() - 1, minus.y() - 9, 22, 16), Qt::white);
  p.drawText(minus + QPointF(0, 7), QStringLiteral("−δ"));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(P, 4, 4);

  // overhangs: from the left end of each member to the reference point,
  // dimensioned on the member's outer side
  const QPointF ns(ds.y(), -ds.x());  // below the side member (down-left side)
  const QPointF nm(-dm.y(), dm.x());  // above the middle member
  const QPointF s0 = P - ds * left + ns * -(width / 2 + 14), s1 = P + ns * -(width / 2 + 14);
  const QPointF m0 = P - dm * left - nm * (width / 2 + 14), m1 = P - nm * (width / 2 + 14);
  draw_dimension(p, s0, s1);
  draw_dimension(p, m0, m1);
  p.setPen(QPen(Qt::black, 0.6, Qt::DotLine));
  p.drawLine(P - ds * left + ns * -(width / 2), s0);
  p.drawLine(P - dm * left - nm * (width / 2), m0);
  p.setPen(Qt::black);
  draw_indexed(p, (s0 + s1) / 2 + QPointF(-8, 22), QStringLiteral("ü"), QStringLiteral("S-Holz"), 16);
  draw_indexed(p, (m0 + m1) / 2 + QPointF(2, -12), QStringLiteral("ü"), QStringLiteral("M-Holz"), 16);
  return img;
}

// Clockwise on the screen: the angle grows with y pointing down.
QPointF on_circle(QPointF c, double r, double degrees_cw) {
  const double a = qDegreesToRadians(degrees_cw);
  return c + QPointF(std::cos(a), std::sin(a)) * r;
}

// The three positive internal forces at one member end: N away from the node
// along the axis, V turned 90 degrees clockwise from N, M turning clockwise
// (on the screen). V stands beside N at the cut, M on the other side.
void draw_end_forces(QPainter& p, QPointF end, QPointF out) {
  const QColor blue(25, 70, 200);
  const QPointF v(-out.y(), out.x());  // N turned clockwise on the screen
  draw_arrow(p, end + out * 4, end + out * 44, blue, 2.2);
  draw_arrow(p, end + out * 12 + v * 8, end + out * 12 + v * 44, blue, 2.2);
  // moment: an arc about the end on the far side from V, turning clockwise
  const double back = qRadiansToDegrees(std::atan2(-v.y(), -v.x()));
  const double start = back - 35, sweep = 95, r = 30;
  QPainterPath arc;
  arc.moveTo(on_circle(end, r, start));
  for (int i = 1; i <= 24; ++i) arc.lineTo(on_circle(end, r, start + sweep * i / 24));
  p.setPen(QPen(blue, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  const double a_end = qDegreesToRadians(start + sweep + 10);
  draw_arrow_head(p, on_circle(end, r, start + sweep + 10), QPointF(-std::sin(a_end), std::cos(a_end)), 10, 9, blue);

  // labels beside the tips, kept off the arrows
  auto place = [&](QPointF at, QPointF away) {
    const QSizeF box(22, 18);
    QPointF c = at + away * 14;
    return QPointF(c.x() - box.width() / 2, c.y() + box.height() / 2 - 4);
  };
  p.setPen(blue);
  draw_indexed(p, place(end + out * 44, out), QStringLiteral("N"), QStringLiteral("d"), 16);
  draw_indexed(p, place(end + out * 12 + v * 44, v), QStringLiteral("V"), QStringLiteral("d"), 16);
  const double mid = qDegreesToRadians(back + 12);
  const QPointF m_dir(std::cos(mid), std::sin(mid));
  draw_indexed(p, place(end + m_dir * r, m_dir), QStringLiteral("M"), QStringLiteral("d"), 16);
}

// The load table: both members with their axes crossing at the node and the
// positive internal forces at their four ends.
QImage load_signs() {
  QImage img = canvas(510, 354, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF C(255, 177);
  const QColor fill(255, 244, 185), edge(190, 165, 80);
  const double half_h = 165, half_d = 140, width = 30;
  const QPointF dh(1, 0), dd(M_SQRT1_2, M_SQRT1_2);  // horizontal; falling to the lower right

  p.setPen(QPen(edge, 1.2));
  p.setBrush(fill);
  p.drawPolygon(strip(C - dh * half_h, C + dh * half_h, width));
  p.drawPolygon(strip(C - dd * half_d, C + dd * half_d, width));
  p.setPen(QPen(QColor(80, 80, 80), 1.0, Qt::DashDotLine));
  p.drawLine(C - dh * half_h, C + dh * half_h);
  p.drawLine(C - dd * half_d, C + dd * half_d);
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.setBrush(QColor(190, 190, 190));
  p.drawEllipse(C, 6, 6);

  draw_end_forces(p, C - dh * half_h, -dh);
  draw_end_forces(p, C + dh * half_h, dh);
  draw_end_forces(p, C - dd * half_d, -dd);
  draw_end_forces(p, C + dd * half_d, dd);

  p.setPen(QColor(40, 40, 40));
  p.setFont(sans(15, true));
  p.drawText(QPointF(282, 108), QStringLiteral("Mittenholz"));
  p.setFont(sans(14));
  p.drawText(QPointF(282, 126), QStringLiteral("od. Seitenholz 2"));
  p.setFont(sans(15, true));
  p.drawText(QPointF(98, 252), QStringLiteral("Seitenholz"));
  p.setFont(sans(14));
  p.drawText(QPointF(98, 270), QStringLiteral("od. Seitenholz 1"));
  return img;
}

// Timber grain: a light tile with darker annual rings running along x, each
// ring a wave whose period divides the tile, so that tiles join seamlessly.
QImage wood() {
  constexpr int kSize = 128;
  QImage img = canvas(kSize, kSize, QColor(232, 196, 146));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  struct Ring {
    double y, amplitude, waves, phase, width;
    int shade;
  };
  // clang-format off
  const Ring rings[] = {
      {6, 2.0, 1, 0.3, 1.6, 150},  {19, 2.5, 1, 1.1, 1.0, 170}, {31, 1.5, 2, 2.0, 2.2, 140},
      {44, 3.0, 1, 2.9, 1.2, 165}, {58, 2.0, 1, 0.7, 1.8, 145}, {70, 1.2, 2, 1.7, 1.0, 175},
      {83, 2.8, 1, 2.4, 2.0, 140}, {97, 1.8, 1, 0.1, 1.3, 160}, {109, 2.2, 2, 1.3, 1.7, 150},
      {121, 1.5, 1, 2.6, 1.1, 170},
  };
  // clang-format on
  for (const Ring& r : rings) {
    p.setPen(QPen(QColor(r.shade, r.shade * 2 / 3, r.shade * 2 / 5, 170), r.width));
    for (int copy = -1; copy <= 1; ++copy) {
      QPainterPath path;
      for (int x = 0; x <= kSize; ++x) {
        const double y = r.y + copy * kSize + r.amplitude * std::sin(2 * M_PI * r.waves * x / kSize + r.phase);
        if (x == 0)
          path.moveTo(x, y);
        else
          path.lineTo(x, y);
      }
      p.drawPath(path);
    }
  }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <images folder>\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  auto path = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
  bool ok = true;
  ok &= save(nad(), path("nad.ico"), "ico");
  ok &= save(preview(), path("prev.ico"), "ico");
  ok &= save(print(), path("dru.ico"), "ico");
  ok &= save(save_icon(), path("sav.ico"), "ico");
  ok &= save(help(), path("help.ico"), "ico");
  ok &= save(exit_icon(), path("exit.ico"), "ico");
  ok &= save(calculate(), path("vesk_cal.ico"), "ico");
  ok &= save(tool(), path("tool.ico"), "ico");
  ok &= save(automatic(false), path("auto_aus.png"), "png");
  ok &= save(automatic(true), path("auto_an.png"), "png");
  ok &= save(import_forces(), path("snigrexport.png"), "png");
  ok &= save(zoom(QStringLiteral("1:1")), path("zoom_1_no.ico"), "ico");
  ok &= save(zoom(QStringLiteral("+")), path("zoom_+_no.ico"), "ico");
  ok &= save(zoom(QStringLiteral("-")), path("zoom_-_no.ico"), "ico");
  ok &= save(member_signs(), path("dorv_geo_rot.png"), "png");
  ok &= save(load_signs(), path("snidef.png"), "png");
  ok &= save(wood(), path("wood.png"), "png");
  return ok ? 0 : 1;
}
