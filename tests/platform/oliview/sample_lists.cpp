#include "sample_lists.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "codepage.h"
#include "olitabelle.h"
#include "veskgrft.h"
#include "zoliplot.h"
#include "zoliwrt.h"

namespace sample {

namespace {

// The load table of one combination (7 columns, as the load chapter writes it).
void load_table(FILE* f) {
  OLI_TABLE_COLUMN* c = nullptr;
  OliTabelleColumns(12, &c);
  static char names[3][20];
  std::snprintf(names[0], 20, "%s", "Seitenhölzer links"_dos);
  std::snprintf(names[1], 20, "%s", "Mittenholz rechts");
  std::snprintf(names[2], 20, "%s", "\xB2H, \xB2M, \xB2V");
  static double n[3] = {12.5, -12.5, 0.0}, m[3] = {0.85, -0.85, 0.0}, v[3] = {4.2, -4.2, 0.0};
  static double kmod[3] = {0.9, 0.9, -2e100}, gam[3] = {1.3, 1.3, -2e100};
  static int marks[3] = {0, 1, 0};
  auto col = [&](int i, const char* head, const char* kind, int w, int d, void* values) {
    std::snprintf(c[i].heading, sizeof c[i].heading, "%s", head);
    std::snprintf(c[i].kind, sizeof c[i].kind, "%s", kind);
    c[i].width = w;
    c[i].decimals = d;
    c[i].values = values;
  };
  col(0, "Nr", "ZZ", 3, 0, nullptr);
  col(1, "Stab", "TXT", 20, 20, names);
  col(2,
      "N\xCE\\"
      "d\xCEr",
      "kN", 7, 2, n);
  col(3,
      "M\xCE\\"
      "d\xCEr",
      "kNm", 7, 2, m);
  col(4,
      "V\xCE\\"
      "d\xCEr",
      "kN", 7, 2, v);
  col(5,
      "k\xCE\\"
      "mod\xCEr",
      "-", 6, 3, kmod);
  col(6, "\xC0", "-", 6, 2, gam);
  OliTabelle(f, 7, 3, c, nullptr, marks, 0, 64, nullptr, nullptr, 0, nullptr);
  std::free(c);
}

// The fastener table: utilisation column with its maximum underlined.
void fastener_table(FILE* f, int rows) {
  OLI_TABLE_COLUMN* c = nullptr;
  OliTabelleColumns(4, &c);
  std::vector<double> x(static_cast<std::size_t>(rows)), fv(x.size()), u(x.size());
  for (int i = 0; i < rows; ++i) {
    x[static_cast<std::size_t>(i)] = 40.0 * (i % 5) - 80.0;
    fv[static_cast<std::size_t>(i)] = 1.2 + 0.05 * i;
    u[static_cast<std::size_t>(i)] = i == rows / 2 ? 0.83 : 0.40 + 0.01 * i;
  }
  auto col = [&](int i, const char* head, const char* kind, int w, int d, void* values) {
    std::snprintf(c[i].heading, sizeof c[i].heading, "%s", head);
    std::snprintf(c[i].kind, sizeof c[i].kind, "%s", kind);
    c[i].width = w;
    c[i].decimals = d;
    c[i].values = values;
  };
  col(0, "Nr", "ZZ", 3, 0, nullptr);
  col(1, "x", "mm", 7, 1, x.data());
  col(2, "F\xCE\\v,Ed\xCEr", "kN", 7, 2, fv.data());
  col(3, "U", "-", 6, 2, u.data());
  c[3].emphasis_a = 1;  // the largest utilisation underlined
  OliTabelle(f, 4, rows, c, nullptr, nullptr, 0, rows >= 100 ? 0x40 : 0, nullptr, nullptr, 0, nullptr);
  std::free(c);
}

// A drawing of the joint: middle and side member, four fasteners, dimensions.
void joint_drawing(FILE* f) {
  const double s = 1.0 / 20.0;  // 1:20
  OliPlotBeginUniform(f, -150, -120, 150, 120, s, 0, nullptr);
  double mx[4] = {-150, 150, 150, -150}, my[4] = {-60, -60, 60, 60};
  OliPlotLineColour(100, 62, 15);
  OliPlotFillColour(218, 165, 32);
  OliPlotColourIndex(32);
  OliPlotFilledPolygon(4, mx, my);
  OliPlotLineColour(0, 0, 0);
  OliPlotPolyline(4, mx, my);
  double sx[4] = {-60, 60, 60, -60}, sy[4] = {-120, -120, 120, 120};
  OliPlotLineColour(100, 62, 15);
  OliPlotFillColour(205, 133, 63);
  OliPlotColourIndex(42);
  OliPlotFilledPolygon(4, sx, sy);
  OliPlotLineColour(0, 0, 0);
  OliPlotPolyline(4, sx, sy);
  OliPlotFillColour(47, 80, 132);
  OliPlotColourIndex(2);
  for (double x : {-30.0, 30.0})
    for (double y : {-30.0, 30.0}) OliPlotDot(x, y, 12);
  std::fprintf(f, " 6 %lf\n", 0.018);
  OliPlotPushState();
  std::fprintf(f, " 38 %d %s %d\n", 2, "0.22 0.22", 0);
  OliPlotLine(-150, 0, 150, 0);
  OliPlotPopState();
  OliPlotSetDimensionStyle(8);
  OliPlotDimension(-30, -90, 30, -90, 0.1, "60", "", 0, 0);
  OliPlotDimension(-100, -30, -100, 30, 0.1, "60", "", 0, 0);
  std::fputs(" -1\n", f);
}

}  // namespace

void write_connection_list(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  OLI_setFlags(f, 896);
  OLI_setLayout(f, 4115);
  OliPlotSetVerbose(1);
  OliWriterReset(3, 2, 1);
  std::fputs("#CONTENTS\n", f);
  std::fprintf(f, " %s", "Position 12: Anschluss Sparren an Pfette"_dos);
  std::fputs(" \n", f);
  OliHeadingPlain(f, 1, "Eingabedaten");
  OLI_setBookmark(f, 1, "Eingabedaten");
  OliText(f, "%s", "Seitenhölzer: Nadelholz C24, 2 x 60/240 mm, NKL 1"_dos);
  OliText(f, "%s", "Mittenholz: Brettschichtholz GL24h, 100/240 mm"_dos);
  OliText(f, "%s", "Stabdübel S235, 12 x 220 mm, Kraft-Faser-Winkel \xBA = 30.0 °"_dos);
  OliHeading(f, 2, "%s", "Lastkombinationen (Bemessungsschnittgrößen)"_dos);
  OLI_setBookmark(f, 1, "Bemessungsschnittgrößen"_dos);
  std::fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
  std::fprintf(f, "-1\n");
  std::fprintf(f, "0 %lf 0 %lf\n", 5.0, 3.0);
  std::fprintf(f, "27 0 %lf %%FONT%%\\%s.ocm\n", 3.0, "snidef");
  std::fprintf(f, "-1\n");
  OliHeading(f, 3, "%s", "LK 1, KLED: kurz"_dos);
  load_table(f);
  OliHeading(f, 2, "Ansicht");
  joint_drawing(f);
  OliHeading(f, 1, "Ergebnisse %s", "nur maßgebende Lastfallkombination"_dos);
  OliHeading(f, 2, "Ergebnisse Verbindungsmittel");
  OLI_setBookmark(f, 1, "Ergebnisse Verbindungsmittel");
  OliHeading(f, 2, "Verbindungsmittel");
  fastener_table(f, 12);
  OliTextMarked(f,
                "Maximale Ausnutzung der Verbindungsmittel U\xCE\\max\xCEr = 0.83 \xF3 1 => \xCE"
                "bNachweis erfüllt\xCEr"_dos,
                1);
  OliHeading(f, 2, "%s", "Ergebnisse Stäbe"_dos);
  OLI_setBookmark(f, 1, "Ergebnisse Staebe");
  OliText(f, "%s", "Querschnitt: \xCC\xCE\\t,0,d\xCEr = 9.45 N/mm\xFD, \xC0\xCE\\M\xCEr = 1.30"_dos);
  OliTextMarked(f,
                "Maximale Ausnutzung des Stabes U\xCE\\max\xCEr = 1.12 > 1 => \xCE"
                "bNachweis nicht erfüllt\xCEr"_dos,
                0);
  OLI_setBookmark(f, 15, nullptr);
  OliCloseBookmarks(f);
  std::fclose(f);
}

void write_test_page(const std::string& path, const std::string& png_path) {
  FILE* f = std::fopen(path.c_str(), "w");
  OLI_setFlags(f, 896);
  OLI_setLayout(f, 4115);
  OliPlotSetVerbose(1);
  OliWriterReset(3, 2, 1);
  std::fputs("#CONTENTS\n Testseite des Betrachters\n \n", f);
  OliHeading(f, 1, "%s", "Linien, Flächen und Texte"_dos);
  OliPlotBeginUniform(f, 0, 0, 17, 12, 1, 0, nullptr);
  // Widths and dash patterns; after each 31 the line is solid again.
  for (int i = 0; i < 5; ++i) {
    std::fprintf(f, " 6 %lf\n", 0.01 + 0.015 * i);
    OliPlotLine(0.2, 11.6 - 0.3 * i, 3.2, 11.6 - 0.3 * i);
    OliPlotPushState();
    OliPlotLinePattern(i);
    OliPlotLine(3.5, 11.6 - 0.3 * i, 6.5, 11.6 - 0.3 * i);
    OliPlotPopState();
    OliPlotLine(6.8, 11.6 - 0.3 * i, 8.3, 11.6 - 0.3 * i);
  }
  std::fputs(" 6 0.020000\n", f);
  // Fills by colour index and by RGB; 24 and 18.
  for (int i = 0; i < 6; ++i) {
    OliPlotColourIndex(i * 10 + 2);
    OliPlotRectangle(0.2 + i * 1.3, 8.2, 1.2 + i * 1.3, 9.8);
  }
  OliPlotPushState();
  OliPlotFillColour(255, 128, 0);
  OliPlotColourIndex(5);
  double tx[3] = {8.5, 10.5, 9.5}, ty[3] = {8.2, 8.2, 9.8};
  OliPlotFilledPolygon(3, tx, ty);
  OliPlotPopState();
  OliPlotColourIndex(58);
  OliPlotRectangle(11, 8.2, 12.5, 9.8);
  OliPlotColourIndex(0);
  OliPlotRectangle(11.3, 8.6, 12.2, 9.4);
  // Texts at every alignment code and at angles.
  std::fputs(" 13 0.200000\n 7 5\n 8 6\n 4 1\n 16 1.000000\n 23 1 0\n", f);
  const int hs[3] = {1, 2, 4}, vs[3] = {8, 16, 32};
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      const double x = 0.8 + a * 2.6, y = 6.9 - b * 0.8;
      OliPlotLine(x - 0.1, y, x + 0.1, y);
      OliPlotLine(x, y - 0.1, x, y + 0.1);
      std::fprintf(f,
                   " 9 %lf %lf %lf %lf %d \xAE"
                   "Code %d\xAF\n",
                   x, y, x, y, 192 + hs[a] + vs[b], 192 + hs[a] + vs[b]);
    }
  std::fprintf(f,
               " 9 %lf %lf %lf %lf %d \xAE"
               "Code 466\xAF\n",
               8.6, 5.9, 8.6, 5.9, 466);
  for (int k = 0; k < 4; ++k) {
    std::fprintf(f, " 14 %lf 0\n", 30.0 * k);
    std::fprintf(f, " 10 %lf %lf %lf %lf %d \xAE%d Grad\xAF\n", 10.6 + 1.2 * k, 5.5, 10.6 + 1.2 * k, 5.5, 193 + 32,
                 30 * k);
  }
  std::fputs(" 14 45.000000 0\n", f);
  std::fprintf(f,
               " 3 %lf %lf \xAE"
               "Befehl 3 unter 45 Grad\xAF\n",
               14.0, 6.5);
  std::fprintf(f,
               " 2 %lf %lf \xAE"
               "Befehl 2: \xE0, \xE2, \xF3, \xBA, \xC0, \x88 und m\xCE/2\xCEr\xAF\n",
               0.2, 4.3);
  OliPlotLineColour(0, 100, 20);
  std::fprintf(f,
               " 2 %lf %lf \xAE"
               "gr\x81n (50)\xAF\n",
               0.2, 3.8);
  OliPlotLineColour(0, 0, 0);
  std::fputs("59\n60\n61\n62 7\n", f);
  // Pictures: 27 from the picture folder, a missing one, and 75 with bytes.
  std::fputs(" 27 0.0 3.5 %FONT%\\SNIDEF.OCM\n", f);
  std::fputs(" 27 5.5 3.5 %FONT%\\fehlt.ocm\n", f);
  std::fputs(" 27 5.5 2.0 %FONT%\\..\\geheim.ocm\n", f);
  std::ifstream png(png_path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  std::fprintf(f, "75 %d %.6g %.6g \xAE.png\xAF\n{", 4096, 9.5, 3.5);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::fprintf(f, "%.2x", static_cast<unsigned char>(bytes[i]));
    if (i % 64 == 63) std::fputs("\n", f);
  }
  std::fputs("}\n", f);
  std::fprintf(f,
               "75 %d %.6g %.6g %.6g %.6g \xAE"
               "DURCHM.OCM\xAF\n",
               2, 14.0, 3.0, 1.0, 1.0);
  std::fputs(" -1\n", f);
  // The head forms of the picture blocks: flag word 5, mode 3 and the scale;
  // a second window; the framed picture block.
  OliText(f,
          "Kopfformen der Bildbl\x94"
          "cke, eingebettete Linien \xCE{\xCEL 0 0.000000 1.000000 1.000000 1.000000 } und "
          "K\x84stchen \xCE{\xCER 3844 0.880000 0.950000 0.200000 0.800000 } sowie \xCE{C 1 230 0 0}rot\xCE{C 768}.");
  std::fputs("\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 5 3\n0 6 0 2\n50\n", f);
  std::fputs(
      " 27 0 2.0 %FONT%\\durchm.ocm\n 2 0.5 0.5 \xAE"
      "Kopf -999 5 3\xAF\n-1\n",
      f);
  std::fputs(
      "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 1\n0 1 0 1\n0 6 0 1.5\n 2 0.5 0.5 \xAE"
      "zweites Fenster\xAF\n-1\n",
      f);
  std::fputs("\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5.0 0 3.0\n 27 0 3.0 %FONT%\\snidef.ocm\n", f);
  std::fprintf(f, " 1  %lf %lf %lf %lf\n 1  %lf %lf %lf %lf\n 1  %lf %lf %lf %lf\n 1  %lf %lf %lf %lf\n-1\n", 0.0, 0.0,
               0.0, 3.0, 0.0, 3.0, 5.0, 3.0, 5.0, 3.0, 5.0, 0.0, 5.0, 0.0, 0.0, 0.0);
  OLI_setYPositionCM(f, 1, -0.3);
  // Table with inline rules (Part of the table writer's forms).
  std::fputs(
      "#SHOWTABLE\n 1 0 0\n \xCE"
      "bTabelle mit Linien\xCEr\n 1 1 -1 -1 1\n 8.000000\n   Nr     Wert\n          kN\n"
      "    1    \xCEu12.50\xCEr \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n    2     3.00 \xCE{\xCER 3845 -1 -1 -1 -1}\n"
      "\xB2        15.50 \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n#END_OF_TEXT\n",
      f);
  OliPlotFillPatternSheet(f);
  std::fclose(f);
}

void write_plot_viewer_file(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  OliPlotEntityOpenColour(f, 0, 0, 10, 6, 1.0, 0, "%s", "Plan mit Linie, Fläche und Text"_dos);
  OliPlotBeginPlain(nullptr, 0, 0, 10, 6, 1, 1);
  OliPlotLine(1, 1, 9, 5);
  OliPlotEntitySetFilling(2);
  double x[4] = {2, 5, 5, 2}, y[4] = {3, 3, 5, 5};
  OliPlotFilledPolygon(4, x, y);
  OliPlotEntitySetFont(4);
  OliPlotText(7, 2, "Text im Plan");
  OliPlotEntityClose();
}

}  // namespace sample
