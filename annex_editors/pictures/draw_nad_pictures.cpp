// Draws the pictures of the annex parameter editors into the folder given as
// the argument (the data folder's NAD folder, resources/dist/data/NAD):
//
//   EC5_Editor.bmp  the nine pictures of the EN 1995 editor, one below the
//                   other, 394 pixels wide (tops and heights: the table
//                   kNadEc5PicturePieces of annex/nad_editor_pages.cpp).
//   NAD-Kbws.bmp, NAD_bridge_*.bmp  the tables of the EN 1990 editor (the
//                   field positions: annex_editors/nad_ec0_editor.cpp).
//   NAD_Func*.bmp   the functions of x beside the switches of the EN 1992
//                   editor; each is the function the print-list report
//                   writes for the same switch.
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
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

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
  Picture(int width, int height, const QColor& key = kKey) : img_(width, height, QImage::Format_RGB32) {
    img_.fill(key);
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
  void size(int pixels) {
    font_.setPixelSize(pixels);
    small_.setPixelSize(pixels * 3 / 4);
  }
  void fill(const QColor& c) { img_.fill(c); }
  // Writes the text with its left end at x, its baseline at y; returns the
  // x behind it.
  int text(int x, int y, const QString& t) {
    p_.setPen(ink_);
    for (int i = 0; i < t.size();) {
      if ((t[i] == '_' || t[i] == '^') && i + 1 < t.size() && t[i + 1] == '{') {
        const int end = t.indexOf('}', i + 2);
        const QString sub = t.mid(i + 2, end - i - 2);
        p_.setFont(small_);
        p_.drawText(x, t[i] == '_' ? y + 3 : y - 5, sub);
        x += QFontMetrics(small_).horizontalAdvance(sub);
        i = end + 1;
        continue;
      }
      int j = t.size();
      for (const char* mark : {"_{", "^{"}) {
        const int k = t.indexOf(mark, i);
        if (k >= 0 && k < j) j = k;
      }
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
  p.box(0, 2, 250, 132, kPaper);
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
  p.vline(70, 3, 133);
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

// --- EN 1990 editor (white is transparent there) ---

const QColor kWhite(255, 255, 255);
const QColor kCell(250, 250, 246);  // the cells under the value fields
const QColor kTableHead(226, 238, 234);

// A table of the EN 1990 sheet: the title lines, the head and one line per
// row at the given baselines (22 px apart where the rows follow each other);
// the value fields of the editor stand on the row lines at the columns xs
// (their boxes reach 6 px left of x and `cell` px right of it).
struct Ec0Table {
  QStringList title;
  QStringList heads;  // over the value columns
  QString label_head;
  QVector<int> xs;
  int cell;
  int label_width;  // right end of the label column
};

void ec0_rows(Picture& p, const Ec0Table& t, int first, const QVector<QPair<int, QString>>& rows, int right) {
  const int head = first - 24;
  int top = head - 18 - 14 * t.title.size();
  p.bold(true);
  for (int i = 0; i < t.title.size(); ++i) p.text(4, top + 12 + 14 * i, t.title[i]);
  p.bold(false);
  const int last = rows.isEmpty() ? first : rows.last().first;
  p.box(2, head - 16, right, last + 9, kCell);
  p.box(2, head - 16, right, head + 8, kTableHead);
  p.text(6, head, t.label_head);
  for (int i = 0; i < t.heads.size(); ++i) p.text(t.xs[i] + 4, head, t.heads[i]);
  for (const auto& r : rows) {
    p.text(6, r.first, r.second);
    p.hline(3, right - 1, r.first + 8);
  }
  for (int x : t.xs) p.vline(x - 8, head - 15, last + 8);
}

QVector<QPair<int, QString>> consecutive(int first, const QStringList& labels) {
  QVector<QPair<int, QString>> rows;
  for (int i = 0; i < labels.size(); ++i) rows.append({first + 22 * i, labels[i]});
  return rows;
}

const QStringList kBuildingActions = {"ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
                                      "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
                                      "Erdbeben"};

// "NAD-Kbws.bmp": the four factor tables of buildings and the psi table
// (picture rows: persistent 94, accidental 339, seismic 583 and 715,
// serviceability 831, psi 1083, 1171, 1259; pairs at x 262, 321, psi at
// x 231, 281, 331, 381).
QImage ec0_buildings() {
  Picture p(520, 1501, kWhite);
  const Ec0Table factors{{}, {"γ_{F,sup}", "γ_{F,inf}"}, "Einwirkungsart", {262, 321}, 46, 250};
  struct Situation {
    const char* line2;
    int first;
    QVector<int> actions;
  };
  const Situation situations[4] = {{"der ständigen und vorübergehenden Bemessungssituation", 94, {0, 1, 2, 3, 4}},
                                   {"der außergewöhnlichen Bemessungssituation", 339, {0, 1, 2, 3, 4, 5}},
                                   {"der Erdbebenbemessungssituation", 583, {0, 1, 2, 3, 4, -1, 6}},
                                   {"der Gebrauchstauglichkeits- und Ermüdungsnachweise", 831, {0, 1, 2, 3, 4}}};
  for (const Situation& s : situations) {
    Ec0Table t = factors;
    t.title = QStringList{QString("Teilsicherheitsfaktoren für Einwirkungen"), QString::fromUtf8(s.line2)};
    QVector<QPair<int, QString>> rows;
    for (int i = 0; i < s.actions.size(); ++i)
      if (s.actions[i] >= 0) rows.append({s.first + 22 * i, kBuildingActions[s.actions[i]]});
    ec0_rows(p, t, s.first, rows, 372);
  }
  Ec0Table psi{{"Kombinationsbeiwerte", "ψ_{2,E}: ψ_{2} der Erdbebenbemessungssituation"},
               {"ψ_{0}", "ψ_{1}", "ψ_{2}", "ψ_{2,E}"},
               "Einwirkung                                     Kat.",
               {231, 281, 331, 381},
               38,
               220};
  QVector<QPair<int, QString>> rows;
  const char* labels[12] = {"Wohn-, Büroräume",
                            "Versammlungs-, Verkaufsräume",
                            "Lagerräume",
                            "Fahrzeuge bis 30 kN",
                            "Fahrzeuge bis 160 kN",
                            "Dächer",
                            "Schnee/Eis bis 1000 m ü.NN",
                            "Schnee/Eis über 1000 m ü.NN",
                            "Wind",
                            "Temperatur",
                            "Baugrundsetzungen",
                            "sonstige Einwirkungen"};
  const char* categories[6] = {"A, B", "C, D", "E", "F", "G", "H"};
  const int firsts[3] = {1083, 1171, 1259};
  const int counts[3] = {3, 3, 6};
  for (int g = 0, c = 0; g < 3; ++g)
    for (int k = 0; k < counts[g]; ++k, ++c) rows.append({firsts[g] + 22 * k, QString::fromUtf8(labels[c])});
  ec0_rows(p, psi, 1083, rows, 424);
  for (int c = 0; c < 6; ++c) p.text(194, rows[c].first, categories[c]);
  // The lines between the groups name them.
  p.colour(kNote);
  p.text(6, 1149, "Verkehrsflächen und Dächer (Kategorie nach EN 1991-1-1):");
  p.text(6, 1237, "Klimatische und sonstige Einwirkungen:");
  p.colour(kInk);
  p.text(6, 1420, "Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen,");
  p.text(6, 1436, "sonstige Einwirkungen sind nicht Teil der EN 1990 (Eurocode).");
  return p.image();
}

const QStringList kBridgeActions = {"ständige Lasten",
                                    "Vorspannung linear",
                                    "Vorspannung nichtlinear",
                                    "Vorspannung lokal",
                                    "Setzung linear",
                                    "Setzung nichtlinear",
                                    "Straßenverkehr",
                                    "Fußgängerverkehr",
                                    "Schienenverkehr Lastgruppe 11 bis 31",
                                    "Schienenverkehr Lastgr. 16, 17, SW/2",
                                    "veränderliche Lasten"};

// A bridge factor table: actions 0 to 10 from 94, temperature at 358 and
// the situation's own action at 380.
QImage ec0_bridge_factors(int height, const char* line2, const char* extra) {
  Picture p(382, height, kWhite);
  p.size(10);
  Ec0Table t{{"Teilsicherheitsfaktoren für Einwirkungen", QString::fromUtf8(line2)},
             {"γ_{F,sup}", "γ_{F,inf}"},
             "Einwirkungsart",
             {262, 321},
             46,
             250};
  auto rows = consecutive(94, kBridgeActions);
  rows.append({358, "Temperatur"});
  if (extra) rows.append({380, QString::fromUtf8(extra)});
  ec0_rows(p, t, 94, rows, 373);
  return p.image();
}

QImage ec0_psi(int height, const char* title, const QStringList& labels) {
  Picture p(382, height, kWhite);
  p.size(10);
  Ec0Table t{{QString::fromUtf8(title)}, {"ψ_{0}", "ψ_{1}", "ψ_{2}"}, "Einwirkung", {231, 281, 331}, 38, 220};
  ec0_rows(p, t, 75, consecutive(75, labels), 374);
  return p.image();
}

// Railway bridges: rows 0 to 8 from 75 ("LM 71", "SW/0" and the earth
// pressure take a in place of psi_1), rows 9 to 30 from 291, a at 805, 827,
// 849 (x 281).
QImage ec0_railway() {
  Picture p(382, 865, kWhite);
  p.size(10);
  Ec0Table t{
      {"Kombinationsbeiwerte Eisenbahnbrücken"}, {"ψ_{0}", "ψ_{1}", "ψ_{2}"}, "Einwirkung", {231, 281, 331}, 38, 220};
  const QStringList first = {"LM 71",
                             "SW/0",
                             "SW/2",
                             "Unbeladener Zug",
                             "HSLM",
                             "Seitenstoß",
                             "Lasten auf Dienstwege",
                             "Betriebslastenzug",
                             "Horizontaler Erddruck infolge"};
  const QStringList second = {"Aerodynamische Einwirkungen",
                              "gr11 (LM 71 + SW/0)",
                              "gr12 (LM 71 + SW/0)",
                              "gr13 (Bremsen/Anfahren)",
                              "gr14 (Zentrifugalkraft/Seitenstoß)",
                              "gr15 (unbeladener Zug)",
                              "gr16 (SW/2)",
                              "gr17 (SW/2)",
                              "gr21 (LM 71 + SW/0)",
                              "gr22 (LM 71 + SW/0)",
                              "gr23 (Bremsen/Anfahren)",
                              "gr24 (Zentrifugalkraft/Seitenstoß)",
                              "gr26 (SW/2)",
                              "gr27 (SW/2)",
                              "gr31 (LM 71 + SW/0)",
                              "Aerodynamische Einwirkungen",
                              "Allg. Lasten aus Instandhaltung",
                              "F_{wk}",
                              "F_{W}^{**}",
                              "T_{k}",
                              "Q_{Sn,k} (Bauausführung)",
                              "Q_{c}"};
  auto rows = consecutive(75, first);
  rows.append({273, "   Überschreitung der Verkehrslasten"});
  rows += consecutive(291, second);
  ec0_rows(p, t, 75, rows, 374);
  // "a" in the psi_1 column of rows 0, 1 and 8 (no field there).
  for (int r : {75, 97, 251}) {
    p.box(273, r - 13, 320, r + 5, kWhite.darker(104));
    p.text(292, r, "a");
  }
  p.bold(true);
  p.text(4, 790, "Faktor a für ψ_{1} (Zeilen mit \"a\"):");
  p.bold(false);
  const char* tracks[3] = {"wenn nur 1 Gleis belastet wird", "wenn 2 Gleise gleichzeitig belastet werden",
                           "wenn 3 oder mehr Gleise belastet werden"};
  for (int k = 0; k < 3; ++k) {
    p.text(6, 805 + 22 * k, QString::fromUtf8(tracks[k]));
    p.text_right(268, 805 + 22 * k, "a =");
  }
  return p.image();
}

// --- EN 1992 editor: the functions of x beside the switches ---

// A formula picture of 176 x 36 (or 72) over the explanation column; white
// is transparent, so the row shade shows through.
QImage function_picture(const QStringList& lines, int height = 36) {
  Picture p(176, height, kWhite);
  p.size(10);
  p.colour(kNote);
  for (int i = 0; i < lines.size(); ++i) p.text(4, 14 + 16 * i, lines[i]);
  return p.image();
}

bool save(const QImage& img, const QString& path);

bool ec2_functions(const QDir& dir) {
  struct F {
    const char* name;
    QStringList lines;
    int height;
  };
  const F pictures[] = {
      {"NAD_Func1.bmp",
       {"δ ≥ k_{1} + k_{2} x_{u}/d  (f_{ck} ≤ 50)", "δ ≥ k_{3} + k_{4} x_{u}/d  (f_{ck} > 50)",
        "k_{2}, k_{4} = x (0,6 + 0,0014/ε_{cu2})"},
       72},
      {"NAD_Func2a.bmp", {"ν_{min} = x/γ_{c} · k^{3/2} · f_{ck}^{1/2}"}, 36},
      {"NAD_Func2b.bmp", {"ν = x · (1 − f_{ck}/250)"}, 36},
      {"NAD_Func2c.bmp", {"ν_{l,min} = x/γ_{c} · k^{3/2} · f_{lck}^{1/2}"}, 36},
      {"NAD_Func2d.bmp", {"ν_{l} = x · η_{1} · (1 − f_{lck}/250)"}, 36},
      {"NAD_Func3a.bmp", {"A_{s,min} = x · N_{Ed}/f_{yd}", "≥ (min A_{s,min}) · A_{c}"}, 36},
      {"NAD_Func3b.bmp", {"A_{s,vmin} = x · A_{c}"}, 36},
      {"NAD_Func4.bmp", {"λ_{c} = λ_{cu} + x (λ_{co} − λ_{cu})"}, 36},
      {"NAD_Func5.bmp", {"A_{s,min} = x · f_{ctm}/f_{yk} · b_{t} d", "≥ 0,0013 b_{t} d"}, 36},
      {"NAD_Func6.bmp", {"ρ_{w,min} = x · f_{ck}^{1/2} / f_{yk}"}, 36},
      {"NAD_Func7a.bmp", {"ν_{1} = x · (1 − f_{ck}/250)"}, 36},
      {"NAD_Func7b.bmp", {"ν_{1l} = x · η_{1} · (1 − f_{lck}/250)"}, 36},
      {"NAD_Func8.bmp", {"λ_{lim} = x / n^{1/2}", "n = N_{Ed}/(A_{c} f_{cd})"}, 36},
  };
  bool ok = true;
  for (const F& f : pictures) ok = save(function_picture(f.lines, f.height), dir.filePath(f.name)) && ok;
  return ok;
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
  ok = save(ec0_buildings(), dir.filePath("NAD-Kbws.bmp")) && ok;
  ok = save(ec0_bridge_factors(376, "der ständigen und vorübergehenden Bemessungssituation", nullptr),
            dir.filePath("NAD_bridge_str_b.bmp")) &&
       ok;
  ok = save(ec0_bridge_factors(401, "der außergewöhnlichen Bemessungssituation", "außergewöhnliche Einwirkung"),
            dir.filePath("NAD_bridge_ausser.bmp")) &&
       ok;
  ok = save(ec0_bridge_factors(401, "der Erdbebenbemessungssituation", "Erdbeben"),
            dir.filePath("NAD_bridge_erdbeben.bmp")) &&
       ok;
  ok = save(ec0_bridge_factors(376, "der Gebrauchstauglichkeits- und Ermüdungsnachweise", nullptr),
            dir.filePath("NAD_bridge_gebrauch.bmp")) &&
       ok;
  ok = save(ec0_psi(401, "Kombinationsbeiwerte Straßenbrücken",
                    {"gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung",
                     "gr1b (Einzelachse)", "gr2 (Horizontalkräfte)", "gr3 (Gehwegbelastung)",
                     "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständige Bem.situation",
                     "Temperatur", "Baugrundsetzungen", "Temperaturlasten", "Schneelasten (Bauzeit)",
                     "Lasten aus Bauausführung"}),
            dir.filePath("NAD_bridge_str_psi.bmp")) &&
       ok;
  ok = save(ec0_psi(242, "Kombinationsbeiwerte Fußgängerbrücken",
                    {"gr1", "Q_{fwk}", "gr2", "F_{wk}", "T_{k}", "Q_{Sn,k}", "Q_{c}"}),
            dir.filePath("NAD_bridge_fuss_psi.bmp")) &&
       ok;
  ok = save(ec0_railway(), dir.filePath("NAD_bridge_bahn_psi.bmp")) && ok;
  ok = ec2_functions(dir) && ok;
  return ok ? 0 : 1;
}
