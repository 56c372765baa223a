// Draws the pictures of the annex parameter editors into the folder given as
// the argument (the data folder's NAD folder, resources/dist/data/NAD):
//
//   EC5_Editor.bmp  the nine pictures of the EN 1995 editor, one below the
//                   other, 394 pixels wide (tops and heights: the table
//                   kNadEc5PicturePieces of annex/nad_editor_pages.cpp).
//
// The value fields of the editors stand over the pictures; every position
// below is the picture's own pixel at which the editor places a field (the
// editor's position less the picture's corner), so the labels drawn here
// stand beside the fields they name. The background is RGB(255, 251, 240),
// which the editors draw transparent.
//
//   cmake --build build --target zq_draw_nad_pictures
//   QT_QPA_PLATFORM=offscreen build/annex_editors/zq_draw_nad_pictures resources/dist/data/NAD
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

const QColor kKey(255, 251, 240);  // transparent in the editors
const QColor kInk(20, 20, 20);
const QColor kRule(120, 120, 120);
const QColor kPaper(255, 255, 255);
const QColor kHead(228, 240, 236);
const QColor kNote(0, 70, 140);

// A picture with a small text writer: "k_{mod}" writes "mod" as a
// subscript behind "k".
class Picture {
 public:
  Picture(int width, int height) : img_(width, height, QImage::Format_RGB32) {
    img_.fill(kKey);
    p_.begin(&img_);
    p_.setRenderHint(QPainter::TextAntialiasing, false);
    font_ = QFont("DejaVu Sans");
    font_.setPixelSize(11);
    font_.setStyleStrategy(QFont::NoAntialias);
    small_ = font_;
    small_.setPixelSize(8);
  }
  ~Picture() {
    if (p_.isActive()) p_.end();
  }

  QImage image() {
    p_.end();
    return img_;
  }
  void bold(bool on) {
    font_.setBold(on);
    small_.setBold(on);
  }
  void colour(const QColor& c) { ink_ = c; }
  // Writes the text with its left end at x, its baseline at y; returns the
  // x behind it.
  int text(int x, int y, const QString& t) {
    p_.setPen(ink_);
    for (int i = 0; i < t.size();) {
      if (t[i] == '_' && i + 1 < t.size() && t[i + 1] == '{') {
        const int end = t.indexOf('}', i + 2);
        const QString sub = t.mid(i + 2, end - i - 2);
        p_.setFont(small_);
        p_.drawText(x, y + 3, sub);
        x += QFontMetrics(small_).horizontalAdvance(sub);
        i = end + 1;
        continue;
      }
      int j = t.indexOf("_{", i);
      if (j < 0) j = t.size();
      const QString run = t.mid(i, j - i);
      p_.setFont(font_);
      p_.drawText(x, y, run);
      x += QFontMetrics(font_).horizontalAdvance(run);
      i = j;
    }
    return x;
  }
  // The text right-aligned at x.
  void text_right(int x, int y, const QString& t) {
    Picture probe(1, 1);
    probe.font_ = font_;
    probe.small_ = small_;
    const int w = probe.text(0, 0, t);
    text(x - w, y, t);
  }
  void box(int x1, int y1, int x2, int y2, const QColor& fill) {
    p_.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), fill);
    p_.setPen(kRule);
    p_.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(0, 0, -1, -1));
  }
  void hline(int x1, int x2, int y) {
    p_.setPen(kRule);
    p_.drawLine(x1, y, x2, y);
  }
  void vline(int x, int y1, int y2) {
    p_.setPen(kRule);
    p_.drawLine(x, y1, x, y2);
  }

 private:
  QImage img_;
  QPainter p_;
  QFont font_, small_;
  QColor ink_ = kInk;
};

constexpr int kWidth = 394;

// --- EN 1995 editor ---

// 1: k_mod, EN 1995-1-1 table 3.1 (extract). Fields at x 78, 132, 186, rows
// at y 51 + 18 i (permanent ... very short).
QImage kmod_table() {
  Picture p(kWidth, 145);
  p.box(0, 2, 250, 140, kPaper);
  p.box(0, 2, 250, 38, kHead);
  p.text(6, 24, "KLED");
  p.text(96, 16, "Nutzungsklasse");
  const int col[3] = {78, 132, 186};
  for (int i = 0; i < 3; ++i) p.text(col[i] + 10, 31, QString::number(i + 1));
  const char* rows[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int i = 0; i < 5; ++i) {
    p.text(6, 51 + 18 * i, QString::fromUtf8(rows[i]));
    if (i > 0) p.hline(1, 248, 51 + 18 * i - 14);
  }
  p.vline(70, 3, 139);
  p.text(262, 51, "k_{mod}");
  p.text(262, 69, "Vollholz, BSH,");
  p.text(262, 87, "BSP, LVL,");
  p.text(262, 105, "Sperrholz");
  return p.image();
}

// 2: DIN EN 1995-1-1/NA table NA.1 index (b). The check box stands at x 2
// to 14, y 3 to 15; its caption reaches to about x 160.
QImage annex_index_b() {
  Picture p(kWidth, 90);
  p.box(0, 0, 390, 86, kPaper);
  p.text(22, 13, "KLED \"kurz/sehr kurz\" (z. B. Wind, Schnee über 1000 m):");
  p.colour(kNote);
  p.text(22, 33, "k_{mod} = (k_{mod,kurz} + k_{mod,sehr kurz}) / 2");
  p.colour(kInk);
  p.text(22, 53, "gesetzt: Mittelwert der Klassen kurz und sehr kurz");
  p.text(22, 71, "frei: Werte der Klasse kurz");
  return p.image();
}

// 3: k_def, table 3.2 (extract). Fields at x 76, 130, 184 on y 52.
QImage kdef_table() {
  Picture p(kWidth, 80);
  p.box(0, 2, 250, 64, kPaper);
  p.box(0, 2, 250, 38, kHead);
  p.text(96, 16, "Nutzungsklasse");
  const int col[3] = {76, 130, 184};
  for (int i = 0; i < 3; ++i) p.text(col[i] + 10, 31, QString::number(i + 1));
  p.text(6, 52, "k_{def}");
  p.vline(70, 3, 63);
  p.text(262, 52, "Vollholz, BSH, BSP");
  return p.image();
}

// 4: limits of deflection, table 7.2. Fields ("%3.0f") at x 90 (span) and
// 154 (cantilever), rows y 55, 76, 97.
QImage deflection_limits() {
  Picture p(kWidth, 105);
  p.box(0, 2, 230, 104, kPaper);
  p.box(0, 2, 230, 38, kHead);
  p.text(6, 24, "Nachweis");
  p.text(66, 24, "normal");
  p.text(128, 24, "Kragarm");
  const char* rows[3] = {"w_{inst}", "w_{fin}", "w_{net,fin}"};
  for (int i = 0; i < 3; ++i) {
    const int y = 55 + 21 * i;
    p.text(6, y, rows[i]);
    p.text_right(80, y, "l /");
    p.text_right(144, y, "l /");
  }
  p.vline(60, 3, 103);
  p.vline(118, 3, 103);
  p.text(242, 55, "Grenzwerte der");
  p.text(242, 71, "Durchbiegung l/x,");
  p.text(242, 87, "l: Stützweite");
  return p.image();
}

// 5: partial factors; fields at x 185 on y 36 (solid timber), 58 (glued
// laminated timber) and 112 (accidental).
QImage partial_factors() {
  Picture p(kWidth, 140);
  p.box(0, 0, 390, 138, kPaper);
  p.bold(true);
  p.text(6, 14, "ständige und vorübergehende Bemessungssituation");
  p.bold(false);
  p.text(20, 36, "Vollholz");
  p.text_right(172, 36, "γ_{M} =");
  p.text(20, 58, "Brettschichtholz");
  p.text_right(172, 58, "γ_{M} =");
  p.hline(1, 388, 74);
  p.bold(true);
  p.text(6, 92, "außergewöhnliche Bemessungssituation");
  p.bold(false);
  p.text(20, 112, "alle Holzarten");
  p.text_right(172, 112, "γ_{M} =");
  p.colour(kNote);
  p.text(232, 36, "Tab. 2.3");
  p.text(232, 112, "Tab. 2.3");
  return p.image();
}

// 6: crack factor k_cr. Radio buttons at x 78 to 89 (EC variant y 63,
// national y 106); fields at x 171 on y 62 (solid and glued laminated
// timber) and 80 (other materials).
QImage crack_factor() {
  Picture p(kWidth, 160);
  p.box(0, 0, 390, 158, kPaper);
  p.bold(true);
  p.text(6, 14, "Rissfaktor k_{cr} (6.1.7(2))");
  p.bold(false);
  p.text(6, 30, "wirksame Breite b_{ef} = k_{cr} · b für den Nachweis");
  p.text(6, 44, "der Schubspannungen aus Querkraft");
  p.text(6, 63, "EC 5:");
  p.text_right(164, 62, "k_{cr} =");
  p.text(214, 62, "Voll- und Brettschichtholz");
  p.text_right(164, 80, "k_{cr} =");
  p.text(214, 80, "andere Holzwerkstoffe");
  p.hline(1, 388, 90);
  p.text(6, 106, "NA-DE:");
  p.colour(kNote);
  p.text(98, 106, "k_{cr} = 2,0 / f_{v,k}");
  p.text(98, 122, "k_{cr} = 0,67");
  p.text(98, 138, "k_{cr} = 2,5 / f_{v,k}");
  p.text(98, 154, "k_{cr} = 1,0");
  p.colour(kInk);
  p.text(214, 106, "Nadelholz");
  p.text(214, 122, "Laubholz");
  p.text(214, 138, "Brettschichtholz");
  p.text(214, 154, "andere Holzwerkstoffe");
  return p.image();
}

// 7: net final deflection; radio buttons at x 124 to 135, y 84
// (characteristic combination, 1) and 105 (quasi-permanent, 2); their
// captions reach to x 216.
QImage net_final_deflection() {
  Picture p(kWidth, 130);
  p.box(0, 0, 390, 126, kPaper);
  p.bold(true);
  p.text(6, 14, "Netto-Enddurchbiegung (7.2)");
  p.bold(false);
  p.text(6, 36, "w_{net,fin} = w_{inst} + w_{creep} − w_{c}");
  p.text(6, 58, "w_{inst} (3. Teilnachweis) aus der");
  p.text(6, 84, "Kombination:");
  p.text(144, 84, "charakteristisch");
  p.colour(kNote);
  p.text(250, 84, "EC 5 (2.2)...(2.5)");
  p.colour(kInk);
  p.text(144, 105, "quasi-ständig");
  p.colour(kNote);
  p.text(250, 105, "NA-DE (NA.A1)");
  return p.image();
}

// 8: partial factor in fire; field at x 184 on y 35.
QImage fire_factor() {
  Picture p(kWidth, 95);
  p.box(0, 0, 390, 56, kPaper);
  p.bold(true);
  p.text(6, 14, "Bemessung für den Brandfall (DIN EN 1995-1-2)");
  p.bold(false);
  p.text(20, 35, "alle Holzarten");
  p.text_right(172, 35, "γ_{M,fi} =");
  p.colour(kNote);
  p.text(232, 35, "2.3 (1)");
  return p.image();
}

// 9: torsion; fields at x 274 on y 80 (factor) and 98 (maximum). The part
// below y 125 is left transparent: the next section follows there.
QImage torsion() {
  Picture p(kWidth, 160);
  p.box(0, 0, 390, 122, kPaper);
  p.bold(true);
  p.text(6, 14, "Torsion (6.1.8)");
  p.bold(false);
  p.text(6, 34, "τ_{tor,d} ≤ k_{shape} · f_{v,d}");
  p.text(6, 54, "Rechteckquerschnitt (h ≥ b):");
  p.text(6, 80, "k_{shape} = 1 + a · h / b");
  p.text_right(266, 80, "mit a =");
  p.text(6, 98, "jedoch höchstens");
  p.text_right(266, 98, "k_{shape} ≤");
  return p.image();
}

bool save(const QImage& img, const QString& path) {
  if (img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) return true;
  std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(path));
  return false;
}

// Piece heights in the order of the file; they must equal
// kNadEc5PicturePieces.
QImage ec5_editor_pictures() {
  const QImage pieces[9] = {kmod_table(),           annex_index_b(),   kdef_table(),
                            deflection_limits(),    partial_factors(), crack_factor(),
                            net_final_deflection(), fire_factor(),     torsion()};
  int height = 0;
  for (const QImage& i : pieces) height += i.height();
  QImage all(kWidth, height, QImage::Format_RGB32);
  all.fill(kKey);
  QPainter p(&all);
  int y = 0;
  for (const QImage& i : pieces) {
    p.drawImage(0, y, i);
    y += i.height();
  }
  p.end();
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <NAD folder>\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  bool ok = save(ec5_editor_pictures(), dir.filePath("EC5_Editor.bmp"));
  return ok ? 0 : 1;
}
