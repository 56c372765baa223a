// The viewer with the output of the print-list writers: what each writer
// writes is set as a person reads it.
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_paths.h"
#include "codepage.h"
#include "olicombination.h"
#include "olicompare.h"
#include "olilists.h"
#include "olitabelle.h"
#include "oliview_doc.h"
#include "olve.h"
#include "sample_lists.h"
#include "test_support.h"
#include "veskgrft.h"
#include "zoliplot.h"
#include "zoliwrt.h"

namespace {

const QString kPictures = QString::fromUtf8(ZQ_OLIVIEW_PICTURES);
const QString kProgram = QString::fromUtf8(ZQ_OLIVIEW_PROGRAM);
constexpr double kChar = 17.0 / 106.0;  // a character of the table grid, cm

// What a writer writes into a print list, laid out by the viewer.
class Written {
 public:
  Written() : f_(std::tmpfile()) {}
  ~Written() {
    if (f_) std::fclose(f_);
  }
  FILE* f() { return f_; }
  std::string text() {
    std::fflush(f_);
    std::rewind(f_);
    std::string s;
    for (int c; (c = std::fgetc(f_)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
  }
  oliview::Document load() { return oliview::load_bytes(text(), kPictures); }

 private:
  FILE* f_;
};

QString text_of(const oliview::Item& it) {
  QString s;
  for (const auto& r : it.runs) s += r.text;
  return s;
}

// The first text item that reads t.
const oliview::Item* find_text(const oliview::Page& page, const QString& t) {
  for (const auto& it : page.items)
    if (it.kind == oliview::Item::Text && text_of(it) == t) return &it;
  return nullptr;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ViewerWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    OliWriterReset(3, 2, 1);
    OliPositionReset();
    OliSetLeftMargin(nullptr, 0);
    OliSetRightMargin(nullptr, 0);
    OliSetColumnFont(7);
    OliSetOutputFormatLevel(338);
  }
  void TearDown() override { OliSetOutputFormatLevel(338); }
};

}  // namespace

// The small framed note list: its frame is a graphics block (0.3 cm of space
// above it), its lines paragraphs of font 3 written after returning to the
// position stored before the frame and moving down 0.19 cm. The first line
// stood 0.11 cm above the frame's top line; now it stands 0.19 cm below it,
// and the last line ends inside the frame: height (2 + 0.8) x 0.286 =
// 0.8008 cm, lines of 0.286 cm: 0.19 + 2 x 0.286 = 0.762 cm.
TEST_F(ViewerWriters, SmallFramedNoteListStandsInsideItsFrame) {
  Written w;
  OliText(w.f(), "%s", "Text davor");  // one line of font 7: 0.38006 cm
  OliNoteListOpen(9);
  OliNoteListAdd(9, "%s", "Kleiner Rahmen");
  OliNoteListAdd(9, "%s", "zweite Zeile");
  OliNoteListFramedSmall(w.f(), 9, 8.0);
  const oliview::Document d = w.load();
  ASSERT_EQ(d.status(), 0) << d.messages[0].text.toStdString();
  double top = 1e9, bottom = -1e9;
  for (const auto& it : d.pages[0].items)
    if (it.kind == oliview::Item::Line)
      for (const QPointF& p : it.points) top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
  const oliview::Item* first = find_text(d.pages[0], "Kleiner Rahmen");
  const oliview::Item* last = find_text(d.pages[0], "zweite Zeile");
  ASSERT_TRUE(first && last);
  // Tolerance 1e-4 cm; the baseline stands at 0.78 of a line.
  EXPECT_NEAR(top, oliview::kTextTop + 0.38006 + 0.3, 1e-4);
  EXPECT_NEAR(bottom - top, 0.8008, 1e-6);
  EXPECT_NEAR(first->points[0].y(), top + 0.19 + 0.78 * 0.286, 1e-6);
  EXPECT_NEAR(last->points[0].y(), top + 0.19 + 1.78 * 0.286, 1e-6);
  EXPECT_LT(top + 0.19 + 2 * 0.286, bottom);
}

// The framed list in the normal size: a table block of text lines. At the
// top of the page the frame's space above it collapses, and so does the
// space above the lines; the two-column list is a paragraph again.
TEST_F(ViewerWriters, FramedNoteListLinesStandBelowTheFramesTop) {
  Written w;
  OliNoteListOpen(6);
  OliNoteListAdd(6, "%s", "Hinweis");
  OliNoteListFramed(w.f(), 6, -1.0);
  OliNoteListOpenTwoColumns(5, 0.0, 20.0);
  for (const char* c : {"links", "rechts"}) OliNoteListAdd(5, "%s", c);
  OliNoteListFramed(w.f(), 5, -1.0);
  const oliview::Document d = w.load();
  ASSERT_EQ(d.status(), 0);
  std::vector<double> tops;
  for (const auto& it : d.pages[0].items)
    if (it.kind == oliview::Item::Line && std::fabs(it.points[0].y() - it.points[1].y()) < 1e-9 &&
        (tops.empty() || std::fabs(tops.back() - it.points[0].y()) > 0.1))
      tops.push_back(it.points[0].y());  // the top and bottom lines of both frames
  ASSERT_EQ(tops.size(), 4u);
  const oliview::Item* hint = find_text(d.pages[0], "Hinweis");
  const oliview::Item* left = find_text(d.pages[0], "links");
  const oliview::Item* right = find_text(d.pages[0], "rechts");
  ASSERT_TRUE(hint && left && right);
  // A line of font 7 is 0.38006 cm; its baseline at 0.78 of it (1e-4 cm).
  EXPECT_NEAR(hint->points[0].y(), tops[0] + 0.19 + 0.78 * 0.38006, 1e-4);
  EXPECT_NEAR(left->points[0].y(), tops[2] + 0.19 + 0.78 * 0.38006, 1e-4);
  // The second column 20 characters of font 7 in: 20 x 17 / 106 = 3.208 cm
  // right of the frame's margin of 0.3 cm, inside the frame of (6 + 20) x
  // 0.18 = 4.68 cm.
  EXPECT_NEAR(right->points[0].x() - left->points[0].x(), 20 * 17.0 / 106, 1e-5);
  EXPECT_NEAR(left->points[0].x(), oliview::kTextLeft + 0.3, 1e-6);
}

// Load combinations: the factorisations "1.35·(Lf1+Lf2)" and "Lf1" are texts
// and begin in the same column; they stood about a character apart when a
// text that begins with a digit was set as a number (ending at its last
// character). Numbers still end at their last digit, a footnote marker
// follows it.
TEST_F(ViewerWriters, CombinationTextsBeginInTheirColumnNumbersEndAtTheirLastDigit) {
  Written w;
  OLI_COMBINATION_TABLE t;
  OliCombinationTableInit(2, 2, &t);
  t.situations_off = 1;
  t.rows[0].first[0] = t.rows[0].first[1] = 1.35;  // 1.35·(Lf1+Lf2)
  t.rows[1].first[1] = 0.0;                        // Lf1
  OliCombinationTableWrite(w.f(), &t);
  OliCombinationTableFree(&t);
  // A number column with a footnote marker on its second row.
  OLI_TABLE_COLUMN* c = nullptr;
  OliTabelleColumns(2, &c);
  double n[2] = {12.5, -3.25};
  int keys[2] = {0, 7};
  std::snprintf(c[0].heading, sizeof c[0].heading, "Nr");
  std::snprintf(c[0].kind, sizeof c[0].kind, "ZZ");
  c[0].width = 3, c[0].decimals = 0;
  std::snprintf(c[1].heading, sizeof c[1].heading, "N");
  std::snprintf(c[1].kind, sizeof c[1].kind, "kN");
  c[1].width = 7, c[1].decimals = 2, c[1].values = n, c[1].factor = 1.0, c[1].footnote_keys = keys;
  OliMarkerAdd(7, "1)", "geschätzt"_dos);
  OliTabelle(w.f(), 2, 2, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Mem_Free(&c);
  OliMarkerClear();
  const oliview::Document d = w.load();
  ASSERT_EQ(d.status(), 0);
  const auto& page = d.pages[0];
  const oliview::Item* group = find_text(page, QString::fromUtf8("1.35.(Lf1+Lf2)"));
  const oliview::Item* single = find_text(page, "Lf1");
  ASSERT_TRUE(group && single);
  // Boundary after the row numbers at 4 characters; the cells begin one
  // character further ("   1  1.35...": column 5).
  EXPECT_EQ(group->anchor & oliview::kLeft, oliview::kLeft);
  EXPECT_EQ(single->anchor & oliview::kLeft, oliview::kLeft);
  EXPECT_NEAR(group->points[0].x(), oliview::kTextLeft + 5 * kChar, 1e-6);
  EXPECT_NEAR(single->points[0].x(), group->points[0].x(), 1e-9);
  // "   1   12.50╬/╬r  " and "   2   -3.25╬/1)╬r" (without the line's
  // leading blank): the numbers end with column 10 (x = 11 characters), the
  // marker "1)" begins there.
  const oliview::Item* number = find_text(page, "-3.25");
  const oliview::Item* marker = find_text(page, "1)");
  const oliview::Item* other = find_text(page, "12.50");
  ASSERT_TRUE(number && marker && other);
  EXPECT_EQ(number->anchor & oliview::kRight, oliview::kRight);
  EXPECT_NEAR(number->points[0].x(), oliview::kTextLeft + 11 * kChar, 1e-6);
  EXPECT_NEAR(other->points[0].x(), number->points[0].x(), 1e-9);
  EXPECT_EQ(marker->anchor & oliview::kLeft, oliview::kLeft);
  EXPECT_NEAR(marker->points[0].x(), number->points[0].x(), 1e-9);
  EXPECT_TRUE(marker->runs[0].style.sup);
}

// A group heading over two columns stands over them: the table writer leaves
// the columns before the first group text out of the group line, so the
// viewer sets that line from the table's right end. Columns "Nr" (3), "a" and
// "b" (7 each, "b" continues the group "Gruppe" of "a"): the group spans
// 7 + 1 + 7 = 15 characters from column 4; "Gruppe" (6) begins round(4.5) = 5
// into it, at column 9, and its middle is at 9 + 3 = 12 characters (it stood
// at 8, over "Nr" and "a").
TEST_F(ViewerWriters, GroupHeadingStandsOverItsColumns) {
  Written w;
  OLI_TABLE_COLUMN* c = nullptr;
  OliTabelleColumns(3, &c);
  double a[1] = {1.0}, b[1] = {2.0};
  std::snprintf(c[0].heading, sizeof c[0].heading, "Nr");
  std::snprintf(c[0].kind, sizeof c[0].kind, "ZZ");
  c[0].width = 3;
  for (int i : {1, 2}) {
    std::snprintf(c[i].heading, sizeof c[i].heading, "%s", i == 1 ? "a" : "b");
    std::snprintf(c[i].kind, sizeof c[i].kind, "m");
    c[i].width = 7, c[i].decimals = 1, c[i].values = i == 1 ? a : b, c[i].factor = 1.0;
  }
  std::snprintf(c[1].group_heading, sizeof c[1].group_heading, "Gruppe");
  std::snprintf(c[2].group_heading, sizeof c[2].group_heading, "=");
  OliTabelle(w.f(), 3, 1, c, nullptr, nullptr, 0, OLI_TAB_NO_UNITS, nullptr, nullptr, 0, nullptr);
  Mem_Free(&c);
  const oliview::Document d = w.load();
  ASSERT_EQ(d.status(), 0);
  const oliview::Item* group = find_text(d.pages[0], "Gruppe");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->anchor & oliview::kHCenter, oliview::kHCenter);
  EXPECT_NEAR(group->points[0].x(), oliview::kTextLeft + 12 * kChar, 1e-6);
}

// The version line of a module ends 1 cm right of the text area: its left
// margin is 17 + 1 - 19 x 0.13333 = 15.47 cm, leaving 1.53 cm. It stood on
// three lines; now it is one line, on the paper.
TEST_F(ViewerWriters, VersionLineRightOfTheTextAreaIsNotWrapped) {
  Written w;
  OliModuleVersionLine(w.f(), "zqdorv");  // "ZQDORV Version: ???"
  const oliview::Document d = w.load();
  ASSERT_EQ(d.status(), 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  EXPECT_EQ(d.blocks[0].rows, 1);
  const oliview::Item* line = find_text(d.pages[0], "ZQDORV Version: ???");
  ASSERT_TRUE(line);
  // Set in font 3 it is wider than the writer counts (19 x 0.13333 cm) and
  // moves left to keep 0.5 cm from the paper's edge.
  const double right = line->points[0].x() + oliview::text_width(line->runs, line->font_pt, line->bold);
  EXPECT_LE(line->points[0].x(), oliview::kTextLeft + 17 + 1 - 19 * 0.13333 + 1e-9);
  EXPECT_LE(right, oliview::kPageWidth - 0.5 + 1e-9);
  EXPECT_GT(line->points[0].x(), oliview::kTextLeft + 14);
}

// A marked line: its text never runs into its "!!", however long its last
// row, as the PDF (1200 dpi) and the window (96 to 144 dpi) draw it. The
// devices draw a text up to a few per cent wider than the layout measures it
// (font sizes in whole pixels of the device), and the mark stands right at
// the edge of the text area: a last row that the layout set up to that edge
// ran into the mark, in the window over it ("«Deutschland».!!").
TEST_F(ViewerWriters, MarkedTextKeepsClearOfItsMark) {
  struct Device {
    int dpi;
    QImage image;
  };
  std::vector<Device> devices;
  for (int dpi : {96, 100, 120, 144, 1200}) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    devices.push_back({dpi, image});
  }
  // The right end of a text as a device draws it, cm.
  auto drawn_right = [](const oliview::Item& it, const Device& dev) {
    double w = 0;
    for (const auto& r : it.runs) {
      const double pt = r.style.sub || r.style.sup ? it.font_pt * 0.7 : it.font_pt;
      const QFontMetricsF m(oliview::print_font(pt, it.bold || r.style.bold), &dev.image);
      w += m.horizontalAdvance(r.text) / dev.dpi * 2.54;
    }
    return it.points[0].x() + w;
  };
  const std::string texts[] = {
      "Maximale Ausnutzung des Stabes U\xCE\\max\xCEr = 2.23 > 1 => \xCE"
      "bNachweis nicht erfüllt\xCEr"_dos,
      "Der Nationale Anhang «Prüfanhang» der Position ist nicht installiert; gerechnet wurde mit «Deutschland»."_dos,
  };
  for (const float left : {0.0f, 1.74f}) {
    for (const std::string& text : texts) {
      Written w;
      OliSetLeftMargin(w.f(), left);
      // Words of eight letters and a last one that grows a letter at a time:
      // the last row ends at every place up to the edge of the text area.
      for (int n = 1; n <= 120; ++n) {
        std::string line = text;
        for (int k = 0; k < n / 8; ++k) line += " xxxxxxxx";
        line += " " + std::string(n % 8 + 1, 'x');
        OliTextMarked(w.f(), line.c_str(), 0);
      }
      const oliview::Document d = w.load();
      ASSERT_EQ(d.status(), 0);
      int marks = 0;
      double least = 1e9;
      for (const auto& page : d.pages)
        for (const auto& mark : page.items) {
          if (mark.kind != oliview::Item::Text || text_of(mark) != "!!") continue;
          ++marks;
          for (const auto& it : page.items) {
            if (&it == &mark || it.kind != oliview::Item::Text ||
                std::fabs(it.points[0].y() - mark.points[0].y()) > 0.1)
              continue;
            for (const Device& dev : devices) {
              const double gap = mark.points[0].x() - drawn_right(it, dev);
              least = std::min(least, gap);
              EXPECT_GE(gap, 0.05) << "left margin " << left << ", " << dev.dpi << " dpi: \""
                                   << text_of(it).toStdString() << "\"";
            }
          }
        }
      EXPECT_EQ(marks, 120);
      EXPECT_LT(least, 1.5);  // the last rows did reach near the edge
    }
  }
}

// The older caption and table-line forms move up 0.9 and 0.85 cm after their
// blocks of title lines; the lines still stand one below the other.
TEST_F(ViewerWriters, OlderCaptionAndTableLineDoNotOverlap) {
  Written w;
  OliSetOutputFormatLevel(334);
  OliCaption(w.f(), "%s", "Bildunterschrift");
  OliTableLine(w.f(), "%s", "Tabellenzeile");
  OliText(w.f(), "%s", "Text");
  const oliview::Document d = w.load();
  ASSERT_EQ(d.status(), 0);
  // Line heights: font 5 1.185 x 2 x 17 / 73 = 0.5519 cm, font 3 0.286 cm,
  // font 7 0.38006 cm; a baseline stands at 0.78 of its line.
  struct Line {
    const char* text;
    double height;
  } lines[3] = {{"Bildunterschrift", 0.5519}, {"Tabellenzeile", 0.286}, {"Text", 0.38006}};
  double bottom_before = 0;
  for (const Line& l : lines) {
    const oliview::Item* it = find_text(d.pages[0], l.text);
    ASSERT_TRUE(it) << l.text;
    const double top = it->points[0].y() - 0.78 * l.height;
    EXPECT_GE(top, bottom_before - 1e-4) << l.text;
    bottom_before = top + l.height;
  }
}

// A print list written with every writer of the library and the member report:
// complete, every drawn thing on its page, and its texts in the export.
TEST_F(ViewerWriters, EveryWriterOnThePages) {
  zqtest::ScratchDir dir;
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(QColor(0, 120, 200));
  ASSERT_TRUE(img.save(QString::fromStdString(dir.file("bild.png"))));
  sample::write_every_writer(dir.file("all.oli"), dir.file("bild.png"));
  const oliview::Document d = oliview::load_bytes(read_file(dir.file("all.oli")), kPictures);
  ASSERT_EQ(d.status(), 0) << d.messages[0].text.toStdString();
  EXPECT_GE(d.pages.size(), 6u);
  for (std::size_t p = 0; p < d.pages.size(); ++p)
    for (const auto& it : d.pages[p].items) {
      QRectF box = it.points.boundingRect();
      if (it.kind == oliview::Item::Text && std::fabs(it.angle) < 1e-9) {
        const double tw = oliview::text_width(it.runs, it.font_pt, it.bold);
        const double left = it.anchor & oliview::kHCenter ? tw / 2 : it.anchor & oliview::kRight ? tw : 0.0;
        box = QRectF(box.x() - left, box.y(), tw, 0);
      }
      SCOPED_TRACE("page " + std::to_string(p + 1) + ": " + text_of(it).toStdString());
      EXPECT_GE(box.left(), 0.0);
      EXPECT_LE(box.right(), oliview::kPageWidth);
      EXPECT_GE(box.top(), 0.0);
      EXPECT_LE(box.bottom(), oliview::kPageHeight);
    }
  const QString pdf = QString::fromStdString(dir.file("all.pdf"));
  QProcess viewer;
  viewer.start(kProgram, {"--pdf", pdf, QString::fromStdString(dir.file("all.oli"))});
  ASSERT_TRUE(viewer.waitForFinished(60000));
  EXPECT_EQ(viewer.exitCode(), 0);
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString all = QString::fromUtf8(text.readAllStandardOutput());
  for (const char* want : {"Lastfallkombinationen", "Literatur und Normen:", "[1] DIN EN 1995-1-1:2010-12",
                           "Randabstand zu klein: 50 % von a4,c", "Material: Holz Nadelholz C24 (S10)",
                           "Brandbeanspruchung: t = 2.5 cm (oben geschützt)", "ZQDORV Version: ???", "64"})
    EXPECT_TRUE(all.simplified().contains(QString::fromUtf8(want))) << want;
}

// A heading at the foot of a page whose drawing does not fit: the heading
// reserves 3 cm before it, the caller the drawing's height after it. The
// heading went on standing alone at the foot of the page; now it goes along
// to the top of the next page, with its bookmark. A note under a table (after
// the footnotes' small reservation) stays where it is.
TEST_F(ViewerWriters, HeadingGoesAlongWithTheDrawingItIntroduces) {
  Written w;
  OliMoveCM(w.f(), 21.0);
  // The heading: 0.254 cm down, 3 cm reserved (21.254 + 3 fits), a line of
  // font 4 (1.185 x 2 x 17 / 96 = 0.4197 cm); then 5 cm for the drawing.
  OliHeading(w.f(), 2, "%s", "Ansicht");
  OLI_reserveSpaceCM(w.f(), 5.0f);
  OliPlotBeginUniform(w.f(), 0, 0, 10, 4, 1, 0, nullptr);
  OliPlotLine(0, 0, 10, 4);
  std::fputs(" -1\n", w.f());
  const oliview::Document d = w.load();
  ASSERT_EQ(d.status(), 0);
  ASSERT_EQ(d.blocks.size(), 2u);
  EXPECT_EQ(d.blocks[0].page, 1);
  EXPECT_NEAR(d.blocks[0].y, 0.0, 1e-9);
  EXPECT_EQ(d.blocks[1].page, 1);
  // Below the heading's line and the drawing's 0.3 cm (1e-4 cm).
  EXPECT_NEAR(d.blocks[1].y, 0.4197 + 0.3, 1e-4);
  EXPECT_TRUE(d.pages[0].items.empty());
  bool heading = false;
  for (const auto& it : d.pages[1].items) heading = heading || text_of(it).endsWith("Ansicht");
  EXPECT_TRUE(heading);
  ASSERT_EQ(d.bookmarks.size(), 1u);
  EXPECT_EQ(d.bookmarks[0].page, 1);
  EXPECT_NEAR(d.bookmarks[0].y, 0.0, 1e-9);

  Written t;
  OliMoveCM(t.f(), 22.0);
  OLI_TABLE_COLUMN* c = nullptr;
  OliTabelleColumns(1, &c);
  double v[3] = {1, 2, 3};
  int keys[3] = {1, 0, 0};
  std::snprintf(c[0].heading, sizeof c[0].heading, "v");
  std::snprintf(c[0].kind, sizeof c[0].kind, "m");
  c[0].width = 6, c[0].decimals = 1, c[0].values = v, c[0].factor = 1.0, c[0].footnote_keys = keys;
  OliMarkerAdd(1, "1)", "Fußnote"_dos);
  OliTabelle(t.f(), 1, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  OliMarkerClear();
  OliTableLine(t.f(), "%s", "Anmerkung");
  OliTabelle(t.f(), 1, 3, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Mem_Free(&c);
  const oliview::Document e = t.load();
  ASSERT_EQ(e.status(), 0);
  EXPECT_NE(find_text(e.pages[0], "Anmerkung"), nullptr);
  ASSERT_EQ(e.pages.size(), 2u);
  EXPECT_NE(find_text(e.pages[1], "3.0"), nullptr);
}

// The annex reports set tables side by side: the right-hand table of a pair
// (margin mode 0x10001) stands beside the left one, level with it, and no two
// texts of a page overlap. The Greek symbols of the reports show as letters.
TEST_F(ViewerWriters, AnnexReportTablesStandSideBySide) {
  zqtest::ScratchDir dir;
  zqtest::ScratchDir dram;
  zqtest::EnvGuard dram_env{"DRAM", dram.path().c_str()};
  zqtest::EnvGuard exec_env{"EXEC", dir.path().c_str()};  // no application registry
  zqtest::EnvGuard data_env{"DATA", (std::string(ZQ_DIST_DIR) + "/data").c_str()};
  sample::write_annex_reports(dir.file("annex.oli"));
  const oliview::Document d = oliview::load_bytes(read_file(dir.file("annex.oli")), kPictures);
  // The EN 1995 report of a national annex closes its last table twice; the
  // viewer notes the second end and reads on.
  ASSERT_LE(d.status(), 1);
  for (const auto& m : d.messages) EXPECT_TRUE(m.text.contains("#END_OF_TEXT")) << m.text.toStdString();
  // Each text with its box on the page.
  struct Placed {
    std::size_t page;
    QRectF box;
    QString text;
  };
  std::vector<Placed> texts;
  for (std::size_t p = 0; p < d.pages.size(); ++p)
    for (const auto& it : d.pages[p].items) {
      if (it.kind != oliview::Item::Text || text_of(it).trimmed().isEmpty()) continue;
      const double tw = oliview::text_width(it.runs, it.font_pt, it.bold);
      const double left = it.anchor & oliview::kHCenter ? tw / 2 : it.anchor & oliview::kRight ? tw : 0.0;
      const QRectF r = it.points.boundingRect();
      const double h = it.font_pt / 72.0 * 2.54 * 0.7;  // cap height, cm
      texts.push_back({p, QRectF(r.x() - left, r.y() - h, tw, h), text_of(it)});
    }
  auto find = [&](const QString& t) -> const Placed* {
    for (const auto& p : texts)
      if (p.text.contains(t)) return &p;
    return nullptr;
  };
  const Placed* left = find(QString::fromUtf8("der ständigen und vorübergehenden Bemessungssituation"));
  const Placed* right = find(QString::fromUtf8("der außergewöhnlichen Bemessungssituation"));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->page, right->page);
  EXPECT_NEAR(left->box.top(), right->box.top(), 0.01);
  EXPECT_NEAR(right->box.left() - left->box.left(), 9.5, 0.2);
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].page != texts[j].page) continue;
      EXPECT_FALSE(texts[i].box.adjusted(0.02, 0.02, -0.02, -0.02).intersects(texts[j].box))
          << "page " << texts[i].page + 1 << ": \"" << texts[i].text.toStdString() << "\" and \""
          << texts[j].text.toStdString() << "\"";
    }
  for (const char* symbol : {"ψ", "λ", "ν", "χ", "θ", "μ"})
    EXPECT_NE(find(QString::fromUtf8(symbol)), nullptr) << symbol;
}
