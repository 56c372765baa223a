// Draws the pictures of the dialogs into the folder given as the argument
// (this folder): the three message-box pictures (60 x 65), the two picture
// buttons of a question (23 x 21), the waste bin of the table delete cells
// (13 x 16) and the three dialog button icons (ICO, 32 x 32).
//
//   cmake --build build --target zq_draw_dialog_pictures
//   QT_QPA_PLATFORM=offscreen build/ui/dialogs/zq_draw_dialog_pictures ui/dialogs/images
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// A QImage made from a size alone holds undefined pixels, so it is filled before anything is
// drawn. The alpha channel keeps the area around each shape see-through.
QImage canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// Prints the path and the writer's reason to stderr when writing fails and returns false, which
// main turns into the exit code.
bool save(const QImage& img, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (writer.write(img)) return true;
  std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

// A raised index finger: fist, thumb across it, the finger upright, a cuff.
QImage tip() {
  QImage img = canvas(60, 65);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor skin(244, 200, 150), line(140, 90, 45);
  p.setPen(QPen(line, 1.6));
  p.setBrush(QColor(60, 100, 180));
  p.drawRoundedRect(QRectF(16, 55, 30, 9), 2, 2);  // cuff
  p.setBrush(skin);
  p.drawRoundedRect(QRectF(13, 30, 34, 27), 8, 8);     // fist
  // Parts are painted from back to front: the finger ends at y = 41, inside the fist that starts
  // at y = 30, so no gap shows between them.
  p.drawRoundedRect(QRectF(17, 3, 11, 38), 5.5, 5.5);  // index finger
  // bent fingers: three knuckles on the right of the fist
  for (int k = 0; k < 3; ++k) {
    // y is 33, 40.5 and 48. The step equals the height of a knuckle, so the three stack without a
    // gap and end at 55.5, above the fist's lower edge at 57.
    const double y = 33 + 7.5 * k;
    p.drawRoundedRect(QRectF(30, y, 17, 7.5), 3.5, 3.5);
  }
  // thumb across the front
  QPainterPath thumb;
  thumb.moveTo(13, 40);
  thumb.cubicTo(18, 50, 30, 50, 38, 45);
  thumb.cubicTo(40, 43, 37, 40, 34, 41);
  thumb.cubicTo(28, 43, 22, 41, 16, 35);
  thumb.closeSubpath();
  p.drawPath(thumb);
  p.setPen(QPen(line, 1.0));
  p.drawLine(QPointF(19.5, 8), QPointF(25.5, 8));  // nail
  // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: starting at 180
  // and turning by 180 gives the lower half of the ellipse. Its ends lie at y = 8, where the line
  // above closes the nail.
  p.drawArc(QRectF(19.5, 5.5, 6, 5), 180 * 16, 180 * 16);
  return img;
}

// A triangular warning sign with a red border and an exclamation mark.
QImage warning() {
  QImage img = canvas(60, 65);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF tri;
  // The 6 pixel pen adds 3 pixels outside the triangle, so the border covers x = 0.5 to 59.5 and
  // just fits the width of 60.
  tri << QPointF(30, 8) << QPointF(3.5, 56) << QPointF(56.5, 56);
  p.setPen(QPen(QColor(205, 20, 20), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 250, 235));
  p.drawPolygon(tri);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(25, 25, 25));
  QPolygonF bar;
  bar << QPointF(27, 23) << QPointF(33, 23) << QPointF(31.5, 42) << QPointF(28.5, 42);
  p.drawPolygon(bar);
  p.drawEllipse(QPointF(30, 48), 3, 3);
  return img;
}

// A skull over two crossed bones.
QImage error_symbol() {
  QImage img = canvas(60, 65);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor bone(245, 240, 222), line(40, 40, 40);
  auto draw_bone = [&](QPointF a, QPointF b) {
    p.setPen(QPen(line, 8.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(line, 1.5));
    p.setBrush(bone);
    for (QPointF end : {a, b}) {
      // Unit vector along the bone, so a and b must differ. side is perpendicular to it and 3.2
      // long; for the first bone dir is about (0.91, 0.41) and side about (-1.32, 2.92), which
      // puts two knobs at each end.
      const QPointF dir = (b - a) / std::hypot((b - a).x(), (b - a).y());
      const QPointF side(-dir.y() * 3.2, dir.x() * 3.2);
      p.drawEllipse(end + side, 3.6, 3.6);
      p.drawEllipse(end - side, 3.6, 3.6);
    }
    p.setPen(QPen(bone, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
  };
  draw_bone(QPointF(9, 42), QPointF(51, 61));
  draw_bone(QPointF(51, 42), QPointF(9, 61));
  p.setPen(QPen(line, 1.6));
  p.setBrush(bone);
  QPainterPath skull;
  skull.addEllipse(QPointF(30, 22), 17, 17);
  skull.addRoundedRect(QRectF(20, 28, 20, 18), 4, 4);
  // Head and jaw overlap. simplified() merges them into one outline; otherwise their inner edges
  // would show, and the path's odd-even fill would leave the overlap empty.
  p.drawPath(skull.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(line);
  p.drawEllipse(QPointF(23, 24), 4.8, 5.5);  // eyes
  p.drawEllipse(QPointF(37, 24), 4.8, 5.5);
  QPolygonF nose;
  nose << QPointF(30, 30) << QPointF(27.5, 35) << QPointF(32.5, 35);
  p.drawPolygon(nose);
  p.setPen(QPen(line, 1.3));
  // Strokes at x = 23, 26.5, 30, 33.5 and 37, symmetrical about the skull's axis at x = 30.
  for (int k = 0; k < 5; ++k) p.drawLine(QPointF(23 + 3.5 * k, 39), QPointF(23 + 3.5 * k, 45));
  p.drawLine(QPointF(21, 40.5), QPointF(39, 40.5));
  return img;
}

// The round caps reach half the pen width beyond the box, so the box needs that margin inside the
// picture.
void draw_cross(QPainter& p, QRectF box, double width, QColor colour) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
}

// a is the short end, b the low point and c the long end. One polyline lets the round join form
// the bend at b.
void draw_check(QPainter& p, QPointF a, QPointF b, QPointF c, double width, QColor colour) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPolygonF tick;
  tick << a << b << c;
  p.drawPolyline(tick);
}

QImage small_cancel() {
  QImage img = canvas(23, 21);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_cross(p, QRectF(6, 5, 11, 11), 3, QColor(200, 25, 25));
  return img;
}

QImage small_confirm() {
  QImage img = canvas(23, 21);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_check(p, QPointF(5, 11), QPointF(9.5, 15.5), QPointF(18, 5), 3, QColor(20, 150, 40));
  return img;
}

// A waste bin: handle, lid and a ribbed body.
QImage trash() {
  // Drawn without antialiasing on whole pixels. With a pen of one pixel drawRect covers one column
  // and one row more than its size: the body, 10 x 11 from (1, 4), fills columns 1 to 11 and rows
  // 4 to 15, the last row.
  QImage img = canvas(13, 16);
  QPainter p(&img);
  const QColor dark(70, 70, 70), body(150, 150, 150);
  p.setPen(dark);
  p.setBrush(Qt::NoBrush);
  p.drawRect(4, 0, 4, 2);         // handle
  p.fillRect(0, 2, 13, 2, dark);  // lid
  p.setBrush(body);
  p.drawRect(1, 4, 10, 11);
  for (int x : {4, 6, 8}) p.drawLine(x, 6, x, 13);
  return img;
}

QImage icon_ok() {
  QImage img = canvas(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_check(p, QPointF(6, 17), QPointF(13, 24), QPointF(26, 8), 5, QColor(20, 150, 40));
  return img;
}

QImage icon_cancel() {
  QImage img = canvas(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw_cross(p, QRectF(8, 8, 16, 16), 5, QColor(200, 25, 25));
  return img;
}

QImage icon_help() {
  QImage img = canvas(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 60, 140), 1.5));
  p.setBrush(QColor(40, 100, 200));
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  // the question mark as strokes, no font needed
  p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // The hook runs from the left over the top to the right and back to the middle at x = 16, where
  // the separate dot sits below it.
  QPainterPath q;
  q.moveTo(11.5, 12);
  q.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
  q.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
  p.drawPath(q);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 24.5), 2.2, 2.2);
  return img;
}

}  // namespace

// Exit code 2 without a folder argument, 1 when a picture could not be written, otherwise 0.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <images folder>\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  // QImageWriter creates no folders, so the subfolder must exist before the first save.
  dir.mkpath(QStringLiteral("MsgSymbole"));
  bool ok = true;
  // &= evaluates its right side even when ok is already false, so one failed picture does not stop
  // the others.
  ok &= save(tip(), dir.filePath(QStringLiteral("MsgSymbole/tip_msg_symbol.png")), "png");
  ok &= save(warning(), dir.filePath(QStringLiteral("MsgSymbole/warning_msg_symbol.png")), "png");
  ok &= save(error_symbol(), dir.filePath(QStringLiteral("MsgSymbole/error_msg_symbol.png")), "png");
  ok &= save(small_cancel(), dir.filePath(QStringLiteral("abbrechen23x21f.png")), "png");
  ok &= save(small_confirm(), dir.filePath(QStringLiteral("bestaetigen22x21f.png")), "png");
  ok &= save(trash(), dir.filePath(QStringLiteral("trash.png")), "png");
  // The ico format needs Qt's image plugin for it; without the plugin save fails and the exit code
  // is 1.
  ok &= save(icon_ok(), dir.filePath(QStringLiteral("vesk_ok.ico")), "ico");
  ok &= save(icon_cancel(), dir.filePath(QStringLiteral("vesk_abbruch.ico")), "ico");
  ok &= save(icon_help(), dir.filePath(QStringLiteral("vesk_hilfe.ico")), "ico");
  return ok ? 0 : 1;
}
