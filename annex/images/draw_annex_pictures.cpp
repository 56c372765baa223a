// Draws the pictures of the annex selection dialog into the folder given as
// the argument (this folder): the flags of the annex rows "ef19.ico"
// (Germany) and "ef20.ico" (the EC standard values: the European flag), 26 x
// 19 as their labels, and the button of the annex editor "ec_tool.ico"
// (43 x 10: a pencil).
//
//   cmake --build build --target zq_draw_annex_pictures
//   QT_QPA_PLATFORM=offscreen build/annex/zq_draw_annex_pictures annex/images
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

bool save(const QImage& img, const QString& path) {
  QImageWriter writer(path, "ico");
  if (writer.write(img)) return true;
  std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

QImage canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

const QRectF kFlag(1, 2, 24, 15);

void frame(QPainter& p) {
  p.setPen(QPen(QColor(110, 110, 110), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kFlag.adjusted(-0.5, -0.5, 0.5, 0.5));
}

// Black, red and gold.
QImage germany() {
  QImage img = canvas(26, 19);
  QPainter p(&img);
  const double h = kFlag.height() / 3;
  p.fillRect(QRectF(kFlag.left(), kFlag.top(), kFlag.width(), h), QColor(0, 0, 0));
  p.fillRect(QRectF(kFlag.left(), kFlag.top() + h, kFlag.width(), h), QColor(221, 0, 0));
  p.fillRect(QRectF(kFlag.left(), kFlag.top() + 2 * h, kFlag.width(), h), QColor(255, 206, 0));
  frame(p);
  return img;
}

// Twelve gold stars in a circle on blue.
QImage europe() {
  QImage img = canvas(26, 19);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(kFlag, QColor(0, 51, 153));
  const QPointF c = kFlag.center();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 204, 0));
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    const QPointF s = c + QPointF(std::sin(a), -std::cos(a)) * 5.2;
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
      const double r = k % 2 ? 0.55 : 1.35;
      const double b = k * std::numbers::pi / 5;
      star << s + QPointF(std::sin(b), -std::cos(b)) * r;
    }
    p.drawPolygon(star);
  }
  frame(p);
  return img;
}

// A pencil lying to the right: eraser, ferrule, yellow body, wooden tip.
QImage pencil() {
  QImage img = canvas(43, 10);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 0.8));
  p.setBrush(QColor(235, 130, 150));
  p.drawRoundedRect(QRectF(1.5, 1.5, 5, 7), 1.5, 1.5);
  p.setBrush(QColor(190, 190, 190));
  p.drawRect(QRectF(6.5, 1.5, 3, 7));
  p.setBrush(QColor(250, 200, 30));
  p.drawRect(QRectF(9.5, 1.5, 23, 7));
  QPolygonF tip;
  tip << QPointF(32.5, 1.5) << QPointF(41.5, 5) << QPointF(32.5, 8.5);
  p.setBrush(QColor(235, 200, 150));
  p.drawPolygon(tip);
  QPolygonF lead;
  lead << QPointF(38.5, 3.8) << QPointF(41.5, 5) << QPointF(38.5, 6.2);
  p.setBrush(QColor(40, 40, 40));
  p.drawPolygon(lead);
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
  bool ok = true;
  ok &= save(germany(), dir.filePath(QStringLiteral("ef19.ico")));
  ok &= save(europe(), dir.filePath(QStringLiteral("ef20.ico")));
  ok &= save(pencil(), dir.filePath(QStringLiteral("ec_tool.ico")));
  return ok ? 0 : 1;
}
