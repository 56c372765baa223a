// Draws the pictures of the widget kit and the material pages of the legacy
// sheets into the environment's data folder given as the argument
// (resources/dist/data), where the sheets find them by name:
//
//   SniGrImportButton.bmp         import buttons, 4 x 51 px a row: component
//                                 import (row y 0, 33 high), clear loads (y 36,
//                                 36 high, 198 222 228 transparent), file
//                                 import (y 76, 36 high); each row inactive,
//                                 active, rollover and pressed side by side
//   deskbuts.bmp                  the file-browse button, row y 250, 4 x 38 px
//   SniZQ.bmp                     the product mark "ZQ-", 55 x 14
//   TextButtonBg.bmp, TextButtonBg_ro.bmp, TextButtonBgInaktive.bmp,
//   TextButtonBgInaktive_ro.bmp   backgrounds of text buttons, 100 x 19
//   but_hinweise_reaktivieren.bmp the button of the hints panel, 4 x 212 x 21
//   tools/bemop_fcd.bmp           parabola-rectangle diagram of concrete,
//                                 220 x 192, 239 253 238 transparent
//   tools/bemop_fyk.bmp           bilinear diagram of reinforcing steel,
//                                 216 x 141, 239 253 238 transparent
//
//   cmake --build build --target zq_draw_sheet_pictures
//   QT_QPA_PLATFORM=offscreen build/sheets/zq_draw_sheet_pictures resources/dist/data
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cstdio>
#include <functional>

namespace {

QString folder;

bool save(const QImage& img, const QString& name) {
  const QString path = folder + "/" + name;
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) return true;
  std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(path));
  return false;
}

QFont font(int pixels, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

const QColor kWhite(255, 255, 255);
const QColor kSheet(255, 251, 240);
const QColor kDiagram(239, 253, 238);

// The four states of a picture button: inactive (grey), active, rollover
// (lighter, framed in blue) and pressed (one pixel lower, darker frame).
enum State { Inactive, Active, Rollover, Pressed };

QColor shade(const QColor& c, State s) {
  if (s == Inactive) {
    const int v = 150 + qGray(c.rgb()) * 90 / 255;
    return QColor(v, v, v);
  }
  if (s == Rollover) return c.lighter(115);
  if (s == Pressed) return c.darker(115);
  return c;
}

void button_face(QPainter& p, const QRect& r, State s, const QColor& face) {
  const QRect b = s == Pressed ? r.adjusted(1, 1, 0, 0) : r.adjusted(0, 0, -1, -1);
  p.setPen(Qt::NoPen);
  p.setBrush(shade(face, s));
  p.drawRoundedRect(b, 4, 4);
  p.setBrush(Qt::NoBrush);
  p.setPen(s == Rollover ? QColor(0, 90, 200) : s == Pressed ? QColor(60, 60, 60) : shade(QColor(110, 110, 110), s));
  p.drawRoundedRect(b, 4, 4);
}

// Row of four states, each drawn by the function into its cell.
void row(QPainter& p, int y, int w, int h, const std::function<void(QPainter&, const QRect&, State)>& cell) {
  for (int s = 0; s < 4; ++s) cell(p, QRect(s * w, y, w, h), static_cast<State>(s));
}

// A small frame model (two columns and a beam) with an arrow into a table.
void component_icon(QPainter& p, const QRect& r, State s) {
  button_face(p, r.adjusted(1, 1, -1, -1), s, QColor(225, 235, 245));
  const QPoint o = r.topLeft() + QPoint(s == Pressed ? 1 : 0, s == Pressed ? 1 : 0);
  p.setPen(QPen(shade(QColor(120, 70, 20), s), 2));
  p.drawLine(o + QPoint(7, 26), o + QPoint(7, 9));
  p.drawLine(o + QPoint(21, 26), o + QPoint(21, 9));
  p.drawLine(o + QPoint(5, 9), o + QPoint(23, 9));
  p.setPen(QPen(shade(QColor(0, 120, 0), s), 2));
  p.drawLine(o + QPoint(25, 16), o + QPoint(33, 16));
  p.drawLine(o + QPoint(30, 13), o + QPoint(33, 16));
  p.drawLine(o + QPoint(30, 19), o + QPoint(33, 16));
  p.setPen(QPen(shade(QColor(40, 40, 40), s), 1));
  p.setBrush(shade(kWhite, s));
  p.drawRect(QRect(o + QPoint(35, 8), QSize(11, 16)));
  for (int k = 0; k < 4; ++k) p.drawLine(o + QPoint(35, 12 + 4 * k), o + QPoint(46, 12 + 4 * k));
  p.setBrush(Qt::NoBrush);
}

// A table with a red cross.
void clear_icon(QPainter& p, const QRect& r, State s) {
  button_face(p, r.adjusted(1, 1, -1, -1), s, QColor(240, 240, 240));
  const QPoint o = r.topLeft() + QPoint(s == Pressed ? 1 : 0, s == Pressed ? 1 : 0);
  p.setPen(QPen(shade(QColor(40, 40, 40), s), 1));
  p.setBrush(shade(kWhite, s));
  p.drawRect(QRect(o + QPoint(10, 7), QSize(30, 22)));
  for (int k = 1; k < 4; ++k) p.drawLine(o + QPoint(10, 7 + 5 * k + 1), o + QPoint(40, 7 + 5 * k + 1));
  p.drawLine(o + QPoint(22, 7), o + QPoint(22, 29));
  p.setPen(QPen(shade(QColor(210, 0, 0), s), 3));
  p.drawLine(o + QPoint(14, 10), o + QPoint(36, 27));
  p.drawLine(o + QPoint(36, 10), o + QPoint(14, 27));
  p.setBrush(Qt::NoBrush);
}

// A text document with an arrow.
void file_icon(QPainter& p, const QRect& r, State s) {
  button_face(p, r.adjusted(1, 1, -1, -1), s, QColor(225, 235, 245));
  const QPoint o = r.topLeft() + QPoint(s == Pressed ? 1 : 0, s == Pressed ? 1 : 0);
  p.setPen(QPen(shade(QColor(40, 40, 40), s), 1));
  p.setBrush(shade(kWhite, s));
  QPolygon page;
  page << o + QPoint(8, 6) << o + QPoint(22, 6) << o + QPoint(27, 11) << o + QPoint(27, 30) << o + QPoint(8, 30);
  p.drawPolygon(page);
  for (int k = 0; k < 4; ++k) p.drawLine(o + QPoint(11, 14 + 4 * k), o + QPoint(24, 14 + 4 * k));
  p.setPen(QPen(shade(QColor(0, 120, 0), s), 2));
  p.drawLine(o + QPoint(30, 18), o + QPoint(42, 18));
  p.drawLine(o + QPoint(38, 14), o + QPoint(42, 18));
  p.drawLine(o + QPoint(38, 22), o + QPoint(42, 18));
  p.setBrush(Qt::NoBrush);
}

void import_buttons() {
  QImage img(204, 112, QImage::Format_RGB32);
  img.fill(kWhite);
  QPainter p(&img);
  p.fillRect(0, 36, 204, 36, QColor(198, 222, 228));
  row(p, 0, 51, 33, component_icon);
  row(p, 36, 51, 36, clear_icon);
  row(p, 76, 51, 36, file_icon);
  p.end();
  save(img, "SniGrImportButton.bmp");
}

// A folder with a magnifier.
void explorer_button() {
  QImage img(152, 288, QImage::Format_RGB32);
  img.fill(kSheet);
  QPainter p(&img);
  row(p, 250, 38, 38, [](QPainter& q, const QRect& r, State s) {
    button_face(q, r.adjusted(1, 1, -1, -1), s, QColor(235, 235, 235));
    const QPoint o = r.topLeft() + QPoint(s == Pressed ? 1 : 0, s == Pressed ? 1 : 0);
    q.setPen(QPen(shade(QColor(150, 110, 0), s), 1));
    q.setBrush(shade(QColor(250, 210, 90), s));
    QPolygon folder;
    folder << o + QPoint(6, 11) << o + QPoint(14, 11) << o + QPoint(17, 14) << o + QPoint(30, 14) << o + QPoint(30, 28)
           << o + QPoint(6, 28);
    q.drawPolygon(folder);
    q.setPen(QPen(shade(QColor(30, 30, 30), s), 2));
    q.setBrush(shade(kWhite, s));
    q.drawEllipse(QRect(o + QPoint(17, 17), QSize(9, 9)));
    q.drawLine(o + QPoint(25, 26), o + QPoint(31, 32));
    q.setBrush(Qt::NoBrush);
  });
  p.end();
  save(img, "deskbuts.bmp");
}

void product_mark() {
  QImage img(55, 14, QImage::Format_RGB32);
  img.fill(kWhite);
  QPainter p(&img);
  p.setFont(font(13, true));
  p.setPen(QColor(0, 70, 150));
  p.drawText(QRect(0, 0, 24, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZQ-"));
  p.end();
  save(img, "SniZQ.bmp");
}

void text_button_backgrounds() {
  const struct {
    const char* name;
    QColor top, bottom;
  } kinds[] = {
      {"TextButtonBg.bmp", QColor(252, 252, 252), QColor(222, 226, 232)},
      {"TextButtonBg_ro.bmp", QColor(236, 244, 255), QColor(190, 214, 245)},
      {"TextButtonBgInaktive.bmp", QColor(240, 240, 240), QColor(228, 228, 228)},
      {"TextButtonBgInaktive_ro.bmp", QColor(240, 240, 240), QColor(228, 228, 228)},
  };
  for (const auto& k : kinds) {
    QImage img(100, 19, QImage::Format_RGB32);
    for (int y = 0; y < 19; ++y) {
      const double t = y / 18.0;
      const QColor c(static_cast<int>(k.top.red() + t * (k.bottom.red() - k.top.red())),
                     static_cast<int>(k.top.green() + t * (k.bottom.green() - k.top.green())),
                     static_cast<int>(k.top.blue() + t * (k.bottom.blue() - k.top.blue())));
      for (int x = 0; x < 100; ++x) img.setPixel(x, y, c.rgb());
    }
    save(img, k.name);
  }
}

void hints_button() {
  QImage img(4 * 212, 21, QImage::Format_RGB32);
  img.fill(kSheet);
  QPainter p(&img);
  row(p, 0, 212, 21, [](QPainter& q, const QRect& r, State s) {
    button_face(q, r.adjusted(1, 0, -1, 0), s, QColor(230, 242, 230));
    const QPoint o = r.topLeft() + QPoint(s == Pressed ? 1 : 0, s == Pressed ? 1 : 0);
    // A bulb of light: the hints.
    q.setPen(QPen(shade(QColor(120, 100, 0), s), 1));
    q.setBrush(shade(QColor(255, 220, 60), s));
    q.drawEllipse(QRect(o + QPoint(9, 3), QSize(10, 10)));
    q.setBrush(shade(QColor(150, 150, 150), s));
    q.drawRect(QRect(o + QPoint(12, 13), QSize(4, 4)));
    q.setFont(font(12, s != Inactive));
    q.setPen(s == Inactive ? QColor(160, 160, 160) : QColor(0, 80, 0));
    q.drawText(QRect(o + QPoint(26, 0), QSize(184, 20)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Hinweise wieder aktivieren"));
    q.setBrush(Qt::NoBrush);
  });
  p.end();
  save(img, "but_hinweise_reaktivieren.bmp");
}

// Axes of a stress-strain diagram: the origin, the width and the height.
void axes(QPainter& p, const QPoint& o, int w, int h, const QString& x_label, const QString& y_label) {
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.drawLine(o, o + QPoint(w, 0));
  p.drawLine(o, o - QPoint(0, h));
  p.drawLine(o + QPoint(w, 0), o + QPoint(w - 5, -3));
  p.drawLine(o + QPoint(w, 0), o + QPoint(w - 5, 3));
  p.drawLine(o - QPoint(0, h), o - QPoint(3, h - 5));
  p.drawLine(o - QPoint(0, h), o - QPoint(-3, h - 5));
  p.setFont(font(12));
  p.drawText(o + QPoint(w - 12, -6), x_label);
  p.drawText(o + QPoint(-12, -h - 4), y_label);
}

// The parabola-rectangle diagram of DIN 1045-1 (9.1.6): sigma_c over
// -eps_c, the parabola up to eps_c2, f_cd to eps_c2u.
void concrete_diagram() {
  QImage img(221, 193, QImage::Format_RGB32);
  img.fill(kDiagram);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QPoint o(28, 160);
  const int e2 = 90, e2u = 150, fcd = 110;
  axes(p, o, 185, 145, QString::fromUtf8("-ε"), QString::fromUtf8("σ"));
  p.setPen(QPen(QColor(0, 90, 170), 2));
  QPainterPath curve(o);
  for (int i = 1; i <= 30; ++i) {
    const double t = i / 30.0;
    const double s = 1.0 - (1.0 - t) * (1.0 - t);  // n = 2
    curve.lineTo(o.x() + t * e2, o.y() - s * fcd);
  }
  curve.lineTo(o.x() + e2u, o.y() - fcd);
  p.drawPath(curve);
  p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
  p.drawLine(o + QPoint(e2, 0), o + QPoint(e2, -fcd));
  p.drawLine(o + QPoint(e2u, 0), o + QPoint(e2u, -fcd));
  p.drawLine(o + QPoint(0, -fcd), o + QPoint(e2, -fcd));
  p.setPen(QColor(40, 40, 40));
  p.setFont(font(11));
  p.drawText(o + QPoint(e2 - 12, 14), QString::fromUtf8("ε"));
  p.drawText(o + QPoint(e2 - 5, 17), QStringLiteral("c2"));
  p.drawText(o + QPoint(e2u - 12, 14), QString::fromUtf8("ε"));
  p.drawText(o + QPoint(e2u - 5, 17), QStringLiteral("c2u"));
  p.drawText(o + QPoint(-26, -fcd + 4), QStringLiteral("f"));
  p.drawText(o + QPoint(-21, -fcd + 7), QStringLiteral("cd"));
  p.end();
  save(img, "tools/bemop_fcd.bmp");
}

// The bilinear diagram of reinforcing steel, DIN 1045-1 (9.2.4): E_s up to
// f_yk, rising to f_tk at eps_su.
void steel_diagram() {
  QImage img(217, 142, QImage::Format_RGB32);
  img.fill(kDiagram);
  QPainter p(&img);
  const QPoint o(28, 118);
  const int ey = 30, esu = 160, fyk = 80, ftk = 92;
  axes(p, o, 180, 105, QString::fromUtf8("ε"), QString::fromUtf8("σ"));
  p.setPen(QPen(QColor(0, 90, 170), 2));
  p.drawLine(o, o + QPoint(ey, -fyk));
  p.drawLine(o + QPoint(ey, -fyk), o + QPoint(esu, -ftk));
  p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
  p.drawLine(o + QPoint(0, -fyk), o + QPoint(ey, -fyk));
  p.drawLine(o + QPoint(0, -ftk), o + QPoint(esu, -ftk));
  p.drawLine(o + QPoint(esu, 0), o + QPoint(esu, -ftk));
  p.setPen(QColor(40, 40, 40));
  p.setFont(font(11));
  p.drawText(o + QPoint(-26, -fyk + 6), QStringLiteral("f"));
  p.drawText(o + QPoint(-21, -fyk + 9), QStringLiteral("yk"));
  p.drawText(o + QPoint(-26, -ftk - 2), QStringLiteral("f"));
  p.drawText(o + QPoint(-21, -ftk + 1), QStringLiteral("tk"));
  p.drawText(o + QPoint(esu - 10, 14), QString::fromUtf8("ε"));
  p.drawText(o + QPoint(esu - 3, 17), QStringLiteral("su"));
  p.drawText(o + QPoint(ey - 2, -fyk / 2), QStringLiteral("E"));
  p.drawText(o + QPoint(ey + 6, -fyk / 2 + 3), QStringLiteral("s"));
  p.end();
  save(img, "tools/bemop_fyk.bmp");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: zq_draw_sheet_pictures DATENORDNER\n");
    return 2;
  }
  folder = QString::fromLocal8Bit(argv[1]);
  import_buttons();
  explorer_button();
  product_mark();
  text_button_backgrounds();
  hints_button();
  concrete_diagram();
  steel_diagram();
  return 0;
}
