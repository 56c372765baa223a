// Draws the picture of the busy window, olibusy.png (191 x 91 pixels, 8-bit
// RGB, light grey): a printer with a sheet of paper on the left and the
// two-line caption "Druckliste-Viewer" / "ist aktiv" on the right, into the
// folder given as the argument (this folder).
//
//   cmake --build build --target zq_draw_busy_picture
//   QT_QPA_PLATFORM=offscreen build/ui/dialogs/zq_draw_busy_picture ui/dialogs/images
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

QImage busy_picture() {
  QImage img(191, 91, QImage::Format_RGB888);
  img.fill(QColor(232, 232, 232));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor line(70, 70, 70);
  // a thin frame around the window
  p.setPen(QPen(QColor(160, 160, 160), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 190, 90));
  // the sheet coming out of the printer
  p.setPen(QPen(line, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(20, 12, 30, 34));
  p.setPen(QPen(QColor(120, 120, 120), 1.0));
  for (int k = 0; k < 5; ++k) p.drawLine(QPointF(24, 18 + 5 * k), QPointF(k == 4 ? 36 : 46, 18 + 5 * k));
  // the printer body with its paper slot and tray
  p.setPen(QPen(line, 1.2));
  p.setBrush(QColor(150, 160, 175));
  p.drawRoundedRect(QRectF(10, 40, 50, 24), 4, 4);
  p.setBrush(QColor(110, 120, 135));
  p.drawRect(QRectF(16, 44, 38, 4));
  p.setBrush(QColor(200, 205, 212));
  QPainterPath tray;
  tray.moveTo(14, 64);
  tray.lineTo(56, 64);
  tray.lineTo(62, 76);
  tray.lineTo(8, 76);
  tray.closeSubpath();
  p.drawPath(tray);
  // the lamp: the printer is busy
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 170, 60));
  p.drawEllipse(QPointF(53, 56), 2.5, 2.5);
  // the caption
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(30, 30, 30));
  p.drawText(QRectF(70, 22, 118, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Druckliste-Viewer"));
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRectF(70, 46, 118, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ist aktiv ..."));
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QImageWriter writer(QDir(folder).filePath(QStringLiteral("olibusy.png")), "png");
  if (!writer.write(busy_picture())) {
    std::fprintf(stderr, "olibusy.png: %s\n", qPrintable(writer.errorString()));
    return 1;
  }
  return 0;
}
