#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "basefiles.h"
#include "build_paths.h"
#include "codepage.h"
#include "oliview_doc.h"
#include "oliview_window.h"
#include "platform.h"
#include "print_list_text.h"
#include "reduvorore.h"
#include "sample_lists.h"
#include "test_support.h"
#include "veskgrft.h"
#include "zoliplot.h"

namespace {

const QString kPictures = QString::fromUtf8(ZQ_OLIVIEW_PICTURES);
const QString kProgram = QString::fromUtf8(ZQ_OLIVIEW_PROGRAM);

// Line height of font 7 (9.09 pt): 2 x 17 / 106 cm = 0.3208 cm size,
// x 1.185 = 0.38006 cm.
constexpr double kLine7 = 0.38006;

oliview::Document load(const std::string& text) { return oliview::load_bytes(text, kPictures); }

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a program and returns its exit code; out receives its standard output.
int run(const QString& program, const QStringList& args, QString* out = nullptr) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return -1;
  if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A paragraph section of one line of running text (font 7).
std::string para(const std::string& text) { return "\n#SHOWPARA\n0x0\n7\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n"; }

bool has_text(const oliview::Page& page, const QString& text) {
  for (const auto& it : page.items) {
    QString s;
    for (const auto& r : it.runs) s += r.text;
    if (s.contains(text)) return true;
  }
  return false;
}

}  // namespace

// Texts -----------------------------------------------------------------------------------

TEST(ViewerText, SymbolBytesShowTheirGlyphs) {
  // The glyph table of the layout description.
  EXPECT_EQ(oliview::glyphs("\xBA\xBB\xC0\xCB\xCC\xD6\xB2\x8C\xF3\xF2\x88\xD0"), QString::fromUtf8("αβγρστΣØ≤≥→ω"));
  // The multiplication sign that code page 437 lacks.
  EXPECT_EQ(oliview::glyphs("a1 \x9E 0,7"), QString::fromUtf8("a1 × 0,7"));
  EXPECT_EQ(oliview::glyphs("\x84\x94\x81\xE1\xFD\xEC\xF7"), QString::fromUtf8("äöüß²∞≈"));
  EXPECT_EQ(oliview::glyphs(std::string("a\0b\x01", 4)), QStringLiteral("a b "));
}

TEST(ViewerText, EscapesBecomeStyledRuns) {
  auto runs = oliview::styled_runs(
      "U\xCE\\max\xCEr = \xCE"
      "b\xCEu"
      "0.83\xCEr \xCE{C 1 230 0 0}rot\xCE{C 768}x\xCE");
  // "U", "max", " = ", "0.83", " ", "rot", "x"
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[1].text, "max");
  EXPECT_TRUE(runs[1].style.sub);
  EXPECT_FALSE(runs[2].style.sub);
  EXPECT_EQ(runs[3].text, "0.83");
  EXPECT_TRUE(runs[3].style.bold && runs[3].style.underline);
  EXPECT_EQ(runs[5].text, "rot");
  EXPECT_EQ(runs[5].style.colour, QColor(230, 0, 0));
  EXPECT_EQ(runs[6].text, "x");
  EXPECT_FALSE(runs[6].style.colour.isValid());
}

// The literal escape "Î#hh" shows the code page character of the byte hh as
// itself: the escape byte, the symbol bytes of the print fonts and the
// delimiters, as a name typed them; every other escape after it stays text.
TEST(ViewerText, ALiteralEscapeShowsTheCharacterOfItsByte) {
  QString expected;
  std::string text;
  for (int b = 1; b < 256; ++b) {
    text += printlist::literal(static_cast<unsigned char>(b));
    const char16_t c = cp437::table[b];
    expected += c < 0x20 || c == 0x7F ? QChar(' ') : QChar(c);
  }
  QString shown;
  for (const oliview::Run& r : oliview::styled_runs(text)) shown += r.text;
  EXPECT_EQ(shown, expected);
  // What a name brought along stays its text: no colour, no tab, no bold.
  const std::string name = "\xCE#CE{C 1 255 0 0}ROT X\xCE#CEtY \xCE#CEHfett Fa\xCE#87ade";
  const auto runs = oliview::styled_runs(name);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, QString::fromUtf8("╬{C 1 255 0 0}ROT X╬tY ╬Hfett Façade"));
  EXPECT_FALSE(runs[0].style.colour.isValid() || runs[0].style.bold);
  // A literal escape cut short is no character.
  EXPECT_EQ(oliview::plain_text("a\xCE#C"), QStringLiteral("aC"));
}

// In a table line a literal escape takes the one column of its character; a
// bookmark and the page head show it as that character.
TEST(ViewerLayout, ALiteralEscapeTakesOneColumnAndTitlesShowItsCharacter) {
  const std::string t =
      "#CONTENTS\n Position 1: Fa\xCE#87ade \xCE#CEH\n \n#LAYOUT BOOKMARK 16 \xAE\xCE@1. \xCE#CE\xCE#AE\xAF\n"
      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 1\n 10.000000\n \xCE#CE\xCE#CE\xCE#CE       12.50\n#END_OF_TEXT\n";
  oliview::Document d = load(t);
  ASSERT_EQ(d.status(), 0) << d.messages[0].text.toStdString();
  EXPECT_EQ(MT_String_Length(" \xCE#CE\xCE#CE\xCE#CE       12.50"), 16);
  const double cw = 17.0 / 106;
  bool number = false;
  for (const auto& it : d.pages[0].items)
    if (!it.runs.empty() && it.runs[0].text == "12.50") {
      number = true;
      // "╬╬╬" and 7 blanks before it: the number ends in column 15.
      EXPECT_NEAR(it.points[0].x(), oliview::kTextLeft + 15 * cw, 1e-6);
    }
  EXPECT_TRUE(number);
  EXPECT_TRUE(has_text(d.pages[0], QString::fromUtf8("╬╬╬")));
  EXPECT_EQ(d.pages[0].caption, QString::fromUtf8("Position 1: Façade ╬H"));
  ASSERT_EQ(d.bookmarks.size(), 1u);
  EXPECT_EQ(d.bookmarks[0].title, QString::fromUtf8("1. ╬«"));
}

// Layout model ------------------------------------------------------------------------------

TEST(ViewerLayout, ReserveMovesAndNewPage) {
  // Text area 25.4 cm high; one line of text is 0.38006 cm.
  const std::string text = "#LAYOUT FLAGS 896\n#LAYOUT MOVE 1 20\n#LAYOUT RESERVE 3" + para("a") +  // y 20
                           "#LAYOUT MOVE 1 3.6\n#LAYOUT RESERVE 3" + para("b") +                    // page 2
                           "#LAYOUT MOVE 1 -5\n#LAYOUT MOVE 1 30" + para("c") +                     // page 3
                           "#LAYOUT MOVE 1 1\n#NEWPAGE" + para("d") +                               // page 4
                           "#NEWPAGE" + para("e");                                                  // page 5
  oliview::Document d = load(text);
  EXPECT_EQ(d.status(), 0) << (d.messages.empty() ? "" : d.messages[0].text.toStdString());
  struct Want {
    std::size_t block;
    int page;
    double y;
  } want[] = {
      // 25.4 - 20 = 5.4 cm free: the reserve of 3 cm keeps the page.
      {0, 0, 20.0},
      // 20 + 0.38 + 3.6 = 23.98: 1.42 cm free < 3: new page.
      {1, 1, 0.0},
      // A move up stops at the top; 0.38 + 30 leaves the page: new page.
      {2, 2, 0.0},
      // "#NEWPAGE" below text starts a page.
      {3, 3, 0.0},
      // Again after text "d".
      {4, 4, 0.0},
  };
  ASSERT_EQ(d.blocks.size(), 5u);
  for (const Want& w : want) {
    SCOPED_TRACE(w.block);
    const oliview::Block* b = &d.blocks[w.block];
    EXPECT_EQ(b->page, w.page);
    EXPECT_NEAR(b->y, w.y, 1e-6);
  }
  EXPECT_EQ(d.pages.size(), 5u);
}

TEST(ViewerLayout, MarginsStoreRestoreAndMoveMode4GiveTwoColumns) {
  // Left column of three lines from y 2, right column of one line beside it,
  // then mode 4 continues 0.5 cm below the longer one: 2 + 3 x 0.38006 + 0.5.
  const std::string text = "#LAYOUT MOVE 1 2\n#LAYOUT STORE 3\n#LAYOUT MARGINS 1 0 9" + para("a") + para("b") +
                           para("c") + "#LAYOUT RESTORE 3\n#LAYOUT MARGINS 1 9 0" + para("r") +
                           "#LAYOUT MARGINS 1 0 0\n#LAYOUT MOVE 4 0.5" + para("below");
  oliview::Document d = load(text);
  ASSERT_EQ(d.status(), 0);
  ASSERT_EQ(d.blocks.size(), 5u);
  EXPECT_NEAR(d.blocks[0].y, 2.0, 1e-6);
  EXPECT_NEAR(d.blocks[0].x, 0.0, 1e-6);
  EXPECT_NEAR(d.blocks[2].y, 2.0 + 2 * kLine7, 1e-3);
  EXPECT_NEAR(d.blocks[3].y, 2.0, 1e-6);  // the right column beside the first line
  EXPECT_NEAR(d.blocks[3].x, 9.0, 1e-6);
  EXPECT_NEAR(d.blocks[4].y, 2.0 + 3 * kLine7 + 0.5, 1e-3);
  EXPECT_NEAR(d.blocks[4].x, 0.0, 1e-6);
  // The text of the right column stands 9 cm further right on the page.
  const auto& items = d.pages[0].items;
  double xa = -1, xr = -1;
  for (const auto& it : items) {
    if (it.runs.empty()) continue;
    if (it.runs[0].text == "a") xa = it.points[0].x();
    if (it.runs[0].text == "r") xr = it.points[0].x();
  }
  EXPECT_NEAR(xa, oliview::kTextLeft, 1e-6);
  EXPECT_NEAR(xr, oliview::kTextLeft + 9.0, 1e-6);
}

namespace {
std::string long_table(int rows) {
  std::string t = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 4.000000\n Nr   Wert\n      kN\n";
  for (int i = 1; i <= rows; ++i) {
    const std::string n = std::to_string(i);
    t += " " + std::string(3 - n.size(), ' ') + n + "   1.00\n";  // the number ends in column 2
  }
  return t + "#END_OF_TEXT\n";
}
}  // namespace

TEST(ViewerLayout, ALongTableUnder640BreaksWithItsHeadingRepeated) {
  // 2 header lines and 100 rows of 0.38006 cm: 66 lines fit on a page of
  // 25.4 cm (66 x 0.38006 = 25.08); the second page repeats the 2 header lines.
  oliview::Document d = load("#LAYOUT FLAGS 640\n" + long_table(100));
  ASSERT_EQ(d.status(), 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  const auto& b = d.blocks[0];
  EXPECT_EQ(b.page, 0);
  EXPECT_EQ(b.last_page, 1);
  EXPECT_EQ(b.rows, 104);
  ASSERT_EQ(d.pages.size(), 2u);
  EXPECT_TRUE(has_text(d.pages[1], "Wert"));
  EXPECT_TRUE(has_text(d.pages[1], "100"));
  // The repeated heading line stands at the top of the text area.
  double top = 1e9;
  for (const auto& it : d.pages[1].items)
    if (!it.runs.empty() && it.runs[0].text == "Wert") top = it.points[0].y();
  EXPECT_NEAR(top, oliview::kTextTop + 0.78 * kLine7, 1e-3);
}

// A table's list writer ends every table with "#LAYOUT MOVE 1 -0.4", which
// takes back most of the 0.5 cm of blank space below it. Where the table
// ends less than 0.5 cm above the foot of the page, the space below it is
// cut at the foot: the move then must not lift the next paragraph into the
// table's last row (the spacings table of the connection list had its last
// row written over by the line below it). At every place of the table the
// paragraph stands as far below the last row as in the middle of a page
// (the last row's height + 0.5 - 0.4 cm), or on the next page.
TEST(ViewerLayout, TheLineAfterATableNeverStandsInItsLastRow) {
  double normal = 0.0;
  for (double down = 5.0; down < 25.0; down += down < 20.0 ? 15.0 : 0.05) {
    SCOPED_TRACE(down);
    oliview::Document d = load("#LAYOUT FLAGS 640\n#LAYOUT MOVE 1 " + std::to_string(down) + "\n" + long_table(5) +
                               "#LAYOUT MOVE 1 -0.4\n#LAYOUT FLAGS 896\n" + para("Absatz danach"));
    ASSERT_EQ(d.status(), 0);
    int row_page = -1, para_page = -1;
    double row_y = 0.0, para_y = 0.0;
    for (const oliview::Page& p : d.pages)
      for (const auto& it : p.items) {
        if (it.runs.empty()) continue;
        if (it.runs[0].text == "5") {
          row_page = p.number;
          row_y = it.points[0].y();
        }
        if (it.runs[0].text.contains("Absatz danach")) {
          para_page = p.number;
          para_y = it.points[0].y();
        }
      }
    ASSERT_GE(row_page, 0);
    ASSERT_GE(para_page, row_page);
    if (down < 20.0) normal = para_y - row_y;
    if (para_page == row_page) {
      EXPECT_NEAR(para_y - row_y, normal, 1e-6);
    }
  }
}

TEST(ViewerLayout, ABlockUnder896IsKeptOnOnePage) {
  // 24 cm down, a table of 2 + 5 lines (2.66 cm + spaces) does not fit: all of
  // it moves to the next page. Under 640 it starts on the first page.
  oliview::Document kept = load("#LAYOUT FLAGS 896\n#LAYOUT MOVE 1 24\n" + long_table(5));
  ASSERT_EQ(kept.blocks.size(), 1u);
  EXPECT_EQ(kept.blocks[0].page, 1);
  EXPECT_NEAR(kept.blocks[0].y, 0.0, 1e-6);
  EXPECT_EQ(kept.blocks[0].last_page, 1);
  oliview::Document broken = load("#LAYOUT FLAGS 640\n#LAYOUT MOVE 1 24\n" + long_table(5));
  ASSERT_EQ(broken.blocks.size(), 1u);
  EXPECT_EQ(broken.blocks[0].page, 0);
  EXPECT_NEAR(broken.blocks[0].y, 24.3, 1e-6);
  EXPECT_EQ(broken.blocks[0].last_page, 1);
}

TEST(ViewerLayout, BookmarksMakeTheContentsTree) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("c.oli"));
  oliview::Document d = load(read_file(dir.file("c.oli")));
  ASSERT_EQ(d.status(), 0);
  QStringList top;
  for (const auto& b : d.bookmarks) top << b.title;
  // Level-1 headings open groups (16); the chapters' entries (1) go into them.
  ASSERT_GE(d.bookmarks.size(), 2u);
  EXPECT_EQ(top[0], "Eingabedaten");
  EXPECT_TRUE(top.contains(QString::fromUtf8("2. Ergebnisse nur maßgebende Lastfallkombination")))
      << top.join('|').toStdString();
  EXPECT_EQ(d.pages[0].caption, QStringLiteral("Position 12: Anschluss Sparren an Pfette"));
}

// The position caption in the page head: a caption that the head's room
// holds stands on one line where it always stood; a longer one wraps at its
// blanks (a word longer than the room broken) into lines above the head's
// baseline, left of the widest "Seite n" with a gap, none nearer the paper's
// top edge than 0.5 cm; one of more than three lines is set smaller. Every
// character stands in the head, in order; a caption beyond anything the
// program writes (20,000 characters) ends with "…".
TEST(ViewerLayout, ALongCaptionWrapsInThePageHeadLeftOfThePageNumber) {
  auto literals = [](unsigned char from, unsigned char to) {
    std::string s;
    for (int b = from; b <= to; ++b) s += printlist::literal(static_cast<unsigned char>(b));
    return s;
  };
  std::string words;
  while (words.size() < 200) words += "Anschluss des Zugstabes an die St\x81tze ";
  words.resize(200);
  std::string one_word;
  while (one_word.size() < 200) one_word += "Zugstabanschluss";
  one_word.resize(200);
  std::string boxes;
  for (int i = 0; i < 258; ++i) boxes += printlist::literal(0xCE);
  struct Case {
    const char* what;
    std::string title;  // the bytes of the list
    bool short_one;
    bool cut;
  };
  const std::vector<Case> cases = {
      {"short", "Anschluss Zugstab an St\x81tze", true, false},
      {"200 with blanks", words, false, false},
      {"200 without a blank", one_word, false, false},
      {"258 box characters", boxes, false, false},
      {"the upper half", literals(0x80, 0xFF), false, false},
      {"20,000 characters", std::string(20000, 'W'), false, true},
  };
  const double full = oliview::font_points(7);
  const double seite_5000 = oliview::text_width({{QStringLiteral("Seite 5000"), {}}}, full, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string list = "#CONTENTS\n Position 1: " + c.title + "\n \n";
    for (int i = 0; i < 90; ++i) list += para("Zeile");  // two pages
    const oliview::Document d = load(list);
    ASSERT_EQ(d.status(), 0);
    ASSERT_GE(d.pages.size(), 2u);
    const QString caption = d.pages[0].caption;
    EXPECT_EQ(caption, oliview::plain_text("Position 1: " + c.title).trimmed());
    const std::vector<oliview::Item> head = oliview::page_head(d.pages[0]);
    ASSERT_GE(head.size(), 2u);
    const oliview::Item& number = head.back();
    ASSERT_EQ(number.runs.size(), 1u);
    EXPECT_EQ(number.runs[0].text, QStringLiteral("Seite 1"));
    EXPECT_EQ(number.anchor, oliview::kRight | oliview::kBaseline);
    EXPECT_NEAR(number.points[0].x(), oliview::kTextLeft + oliview::kTextWidth, 1e-9);
    EXPECT_NEAR(number.points[0].y(), oliview::kHeadBaseline, 1e-9);
    const std::vector<oliview::Item> lines(head.begin(), head.end() - 1);
    if (c.short_one) {
      // As it always stood: one line at the left on the head's baseline.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].runs[0].text, caption);
      EXPECT_NEAR(lines[0].points[0].x(), oliview::kTextLeft, 1e-9);
      EXPECT_NEAR(lines[0].points[0].y(), oliview::kHeadBaseline, 1e-9);
      EXPECT_DOUBLE_EQ(lines[0].font_pt, full);
      EXPECT_TRUE(lines[0].bold);
      continue;
    }
    ASSERT_GE(lines.size(), 2u);
    const double pt = lines[0].font_pt;
    QString shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const oliview::Item& l = lines[i];
      EXPECT_TRUE(l.bold);
      EXPECT_DOUBLE_EQ(l.font_pt, pt);
      EXPECT_NEAR(l.points[0].x(), oliview::kTextLeft, 1e-9);
      // The last line on the baseline, each one above it a line higher.
      EXPECT_NEAR(l.points[0].y(), oliview::kHeadBaseline - (lines.size() - 1 - i) * oliview::line_height(pt), 1e-9);
      // Left of "Seite 5000" with the gap.
      const double right = l.points[0].x() + oliview::text_width(l.runs, pt, true);
      EXPECT_LE(right, oliview::kTextLeft + oliview::kTextWidth - seite_5000 - oliview::kCaptionGap + 1e-9) << i;
      shown += l.runs[0].text;
    }
    // The top of the first line (its baseline less the size) 0.5 cm or more
    // below the paper's edge.
    EXPECT_GE(lines[0].points[0].y() - pt / 72.0 * 2.54, 0.5);
    // Three lines at the full size, or as high as three in a smaller size.
    EXPECT_LE(lines.size() * oliview::line_height(pt), 3 * oliview::line_height(full) + 1e-9);
    EXPECT_GE(pt, oliview::kLeastCaptionPoints);
    if (c.cut) {
      EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
      EXPECT_DOUBLE_EQ(pt, oliview::kLeastCaptionPoints);
    } else {
      // Every character, in order: the lines are the caption less the blanks
      // where it wraps.
      EXPECT_EQ(shown.remove(' '), QString(caption).remove(' '));
    }
    // Every page of the list sets the same lines.
    const std::vector<oliview::Item> second = oliview::page_head(d.pages[1]);
    ASSERT_EQ(second.size(), head.size());
    EXPECT_EQ(second.back().runs[0].text, QStringLiteral("Seite 2"));
    for (std::size_t i = 0; i + 1 < head.size(); ++i) EXPECT_EQ(second[i].runs[0].text, head[i].runs[0].text);
  }
}

// A word longer than its line (a name typed without a blank) is broken at
// the right margin: it begins in the rest of the row (after a heading's
// number) and goes on in the rows below, every character in order, no piece
// past the margin; words with blanks still wrap at their blanks whole.
TEST(ViewerLayout, AWordLongerThanItsLineIsBrokenAtTheRightMargin) {
  std::string boxes;
  for (int i = 0; i < 99; ++i) boxes += printlist::literal(0xCE);
  std::string upper;
  for (int b = 0x80; b < 0x80 + 99; ++b) upper += printlist::literal(static_cast<unsigned char>(b));
  std::string sentence;
  for (int i = 0; i < 60; ++i) sentence += "Verbindungsmittel ";
  struct Case {
    const char* what;
    int font;
    std::string margins;  // a MARGINS record before the paragraph, or none
    double left, right;
    std::string text;
    bool broken;
  };
  const std::vector<Case> cases = {
      {"heading of box characters", 4, "", 0, 0, "\xCEH\xCE@4.1.3. " + boxes + ", KLED: kurz\xCEr", true},
      {"heading of the upper half", 4, "", 0, 0, "\xCEH\xCE@4.1.3. " + upper + ", KLED: kurz\xCEr", true},
      {"letters", 7, "", 0, 0, std::string(300, 'A'), true},
      {"letters between margins", 7, "#LAYOUT MARGINS 1 2 3\n", 2, 3,
       "Ma\xE1gebend ist " + std::string(200, 'x') + "; die der Verbindungsmittel", true},
      {"words with blanks", 7, "", 0, 0, sentence, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string list =
        c.margins + "\n#SHOWPARA\n0x0\n" + std::to_string(c.font) + "\n-1\n " + c.text + "\n#END_OF_TEXT\n0x0\n-1\n";
    const oliview::Document d = load(list);
    ASSERT_EQ(d.status(), 0) << d.messages[0].text.toStdString();
    ASSERT_EQ(d.pages.size(), 1u);
    const double pt = oliview::font_points(c.font);
    const double margin = oliview::kTextLeft + oliview::kTextWidth - c.right;
    QString shown;
    std::vector<double> rows;
    for (const oliview::Item& it : d.pages[0].items) {
      if (it.kind != oliview::Item::Text) continue;
      EXPECT_NEAR(it.points[0].x(), oliview::kTextLeft + c.left, 1e-9);
      EXPECT_DOUBLE_EQ(it.font_pt, pt);
      const double right = it.points[0].x() + oliview::printed_width(it);
      QString text;
      for (const oliview::Run& r : it.runs) text += r.text;
      EXPECT_LE(right, margin + 1e-6) << text.toStdString();
      if (!c.broken) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("Verbindungsmittel"))) << text.toStdString();
      }
      shown += text;
      rows.push_back(it.points[0].y());
    }
    EXPECT_EQ(shown, oliview::plain_text(c.text));
    EXPECT_GE(rows.size(), 2u);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i], rows[i - 1]);
    // A heading's name begins on the row of its number.
    if (c.font == 4) {
      EXPECT_TRUE(d.pages[0].items[0].runs[0].text.startsWith(QStringLiteral("4.1.3. ")));
    }
  }
}

TEST(ViewerLayout, ConversionFlagSetsTableTitlesAsRunningText) {
  // The literature list: sources as the third title group under CONVERSION 1.
  const std::string t = "#SHOWTABLE\n 1 0 1\n Literatur\n   [1] DIN EN 1995-1-1\n 0 0 0 0\n";
  oliview::Document d = load("#LAYOUT CONVERSION 1\n" + t + "#LAYOUT CONVERSION 0\n" + t);
  ASSERT_EQ(d.status(), 0) << d.messages[0].text.toStdString();
  std::vector<double> sizes;
  std::vector<bool> bold;
  for (const auto& it : d.pages[0].items)
    if (!it.runs.empty() && it.runs[0].text.trimmed() == "Literatur") {
      sizes.push_back(it.font_pt);
      bold.push_back(it.bold);
    }
  // Font 7 (9.09 pt) plain, then font 5 (13.2 pt) bold.
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_NEAR(sizes[0], 9.09, 0.01);
  EXPECT_FALSE(bold[0]);
  EXPECT_NEAR(sizes[1], 13.20, 0.01);
  EXPECT_TRUE(bold[1]);
}

TEST(ViewerLayout, TableCellsStandInTheirColumns) {
  // Boundary at 10 characters (17/106 cm each): "Text" begins in column 0, the
  // number "12.50" (coloured, underlined) ends in column 15.
  const std::string t =
      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 1\n 10.000000\n Text      \xCE{C 1 230 0 0}\xCEu12.50\xCEr\xCE{C 768}\n"
      "#END_OF_TEXT\n";
  oliview::Document d = load(t);
  ASSERT_EQ(d.status(), 0);
  const double cw = 17.0 / 106;
  bool text = false, number = false;
  for (const auto& it : d.pages[0].items) {
    if (it.runs.empty()) continue;
    if (it.runs[0].text == "Text") {
      text = true;
      EXPECT_EQ(it.anchor & oliview::kLeft, oliview::kLeft);
      EXPECT_NEAR(it.points[0].x(), oliview::kTextLeft, 1e-6);
    }
    if (it.runs[0].text == "12.50") {
      number = true;
      EXPECT_EQ(it.anchor & oliview::kRight, oliview::kRight);
      EXPECT_NEAR(it.points[0].x(), oliview::kTextLeft + 15 * cw, 1e-6);
      EXPECT_TRUE(it.runs[0].style.underline);
      EXPECT_EQ(it.runs[0].style.colour, QColor(230, 0, 0));
    }
  }
  EXPECT_TRUE(text && number);
}

// The heading lines of a table stand on one background drawn before their
// texts: the lowered "y,d" of the first line reaches into the unit line, whose
// own background covered its descender ("f_y,d" read "f_v,d"). They begin a
// page together.
TEST(ViewerLayout, TableHeadingLinesShareOneBackgroundAndStayTogether) {
  const std::string t =
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 6.000000\n Last  f\xCE\\y,d\xCEr\n       N/mm\xCE/2\xCEr\n"
      "   3  235.00\n#END_OF_TEXT\n";
  oliview::Document d = load(t);
  ASSERT_EQ(d.status(), 0) << d.messages[0].text.toStdString();
  int backgrounds = 0;
  double height = 0;
  bool text_before = false;
  for (const auto& it : d.pages[0].items) {
    if (it.kind == oliview::Item::Text && backgrounds == 0) text_before = true;
    if (it.kind == oliview::Item::Rect) {
      ++backgrounds;
      height = it.points[1].y() - it.points[0].y();
    }
  }
  EXPECT_EQ(backgrounds, 1);
  EXPECT_FALSE(text_before);
  EXPECT_NEAR(height, 2 * kLine7, 1e-4);

  // 25.0 cm down the first heading line would still fit (25.38 <= 25.4), not
  // both: the table begins on the next page with both.
  oliview::Document moved = load("#LAYOUT FLAGS 640\n#LAYOUT MOVE 1 25.0\n" + t);
  ASSERT_EQ(moved.status(), 0);
  ASSERT_EQ(moved.pages.size(), 2u);
  EXPECT_FALSE(has_text(moved.pages[0], "Last"));
  EXPECT_TRUE(has_text(moved.pages[1], "Last"));
  EXPECT_TRUE(has_text(moved.pages[1], "N/mm"));
}

// A bold heading wider than its characters stays within the table (and the
// text area): "Bemessungssituation" over the first 19 characters begins at
// the table's left edge, over the last 19 of a table of 106 (17 cm) it ends
// at its right edge; centred, each reached 0.15 cm beyond. "Nr" stays
// centred on its two characters.
TEST(ViewerLayout, AWideTableHeadingStaysWithinTheTable) {
  const std::string wide = "Bemessungssituation";
  const std::string heading = wide + std::string(31, ' ') + "Nr" + std::string(35, ' ') + wide;
  ASSERT_EQ(heading.size(), 106u);
  const std::string t = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 20.000000 86.000000\n " + heading + "\n Vollholz" +
                        std::string(77, ' ') + "1.30\n#END_OF_TEXT\n";
  oliview::Document d = load(t);
  ASSERT_EQ(d.status(), 0);
  const double cw = 17.0 / 106;
  std::vector<const oliview::Item*> found;
  for (const auto& it : d.pages[0].items)
    if (!it.runs.empty() && (it.runs[0].text == QString::fromStdString(wide) || it.runs[0].text == "Nr"))
      found.push_back(&it);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->anchor & oliview::kLeft, oliview::kLeft);
  EXPECT_NEAR(found[0]->points[0].x(), oliview::kTextLeft, 1e-6);
  EXPECT_EQ(found[1]->anchor & oliview::kHCenter, oliview::kHCenter);
  EXPECT_NEAR(found[1]->points[0].x(), oliview::kTextLeft + 51 * cw, 1e-6);
  EXPECT_EQ(found[2]->anchor & oliview::kRight, oliview::kRight);
  EXPECT_NEAR(found[2]->points[0].x(), oliview::kTextLeft + 17.0, 1e-6);
}

// Pictures ------------------------------------------------------------------------------------

TEST(ViewerPictures, OnlyThePictureFolderIsLookedIn) {
  const std::string text =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 4\n"
      " 27 0 4 %FONT%\\SNIDEF.ocm\n"                // any letter case
      " 27 5 4 %FONT%\\..\\pictures\\snidef.ocm\n"  // leads outside: not followed
      " 27 5 2 /etc/passwd\n"                       // not in the picture folder
      " 27 8 4 %FONT%\\fehlt.ocm\n"
      " -1\n";
  oliview::Document d = load(text);
  EXPECT_EQ(d.status(), 0);
  QStringList boxes;
  int drawn = 0;
  for (const auto& it : d.pages[0].items) {
    if (it.kind == oliview::Item::MissingPicture) boxes << it.label;
    if (it.kind == oliview::Item::Polygon) ++drawn;  // the picture's members and arrow heads
  }
  EXPECT_EQ(boxes, (QStringList{"..\\pictures\\snidef.ocm", "/etc/passwd", "fehlt.ocm"}));
  EXPECT_GT(drawn, 4);
}

// Damaged files --------------------------------------------------------------------------------

TEST(ViewerDamage, EachFaultIsNamedByItsLineAndWhatWasReadStays) {
  const std::string g = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n";
  struct Case {
    const char* name;
    std::string text;
    int status;
    long line;
  };
  const Case cases[] = {
      {"empty", "", 2, 1},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\xff\xfe",
                   13),
       2, 1},
      {"binary in a list", para("a") + std::string("\x01\x02\0\xff\n", 5) + para("b"), 1, 10},
      {"cut table", "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.0\n Nr  x\n 1   2\n", 1, 7},
      {"cut graphic", g + " 1  0 0 5 5\n", 1, 7},
      {"cut paragraph", "\n#SHOWPARA\n0x0\n7\n-1\n text\n", 1, 7},
      {"cut paragraph format", "\n#SHOWPARA\n0x10\n7\n", 1, 5},
      {"unterminated text",
       g + " 2 1 1 \xAE"
           "offen\n -1\n",
       1, 6},
      {"hex without }", g + "75 4096 1 1 \xAE.png\xAF\n{89504e47\n -1\n", 1, 8},
      {"bad hex", g + "75 4096 1 1 \xAE.png\xAF\n{89zz}\n -1\n", 1, 7},
      {"count of 10^9", g + " 18 1000000000 0 0 1 1 2 0\n -1\n", 1, 6},
      {"count of 10^9 in a table", "#SHOWTABLE\n 1000000000 0 0\n#END_OF_TEXT\n", 1, 2},
      {"not a number", g + " 1  0 0 x 5\n -1\n", 1, 6},
      {"inf", g + " 1  0 0 inf 5\n -1\n", 1, 6},
      {"NaN", g + " 6 nan\n -1\n", 1, 6},
      {"NaN window", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 nan 0 5\n -1\n", 1, 5},
      {"NaN move", "#LAYOUT MOVE 1 nan\n" + para("a"), 1, 1},
      {"31 without 30", g + " 31\n 1  0 0 5 5\n -1\n", 1, 6},
      {"unknown command", g + " 99 1 2\n -1\n", 1, 6},
      {"unknown record", "#LAYOUT SPIN 3\n" + para("a"), 1, 1},
      {"unknown block", "#SHOWMAGIC\n" + para("a"), 1, 1},
      {"colour index 65", g + " 20  65\n -1\n", 1, 6},
      {"unterminated inline graphic", para("a \xCE{\xCEL 0 -1 -1 1 1"), 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    oliview::Document d = load(c.text);
    EXPECT_EQ(d.status(), c.status);
    ASSERT_FALSE(d.messages.empty());
    EXPECT_EQ(d.messages[0].line, c.line) << d.messages[0].text.toStdString();
    EXPECT_TRUE(d.messages[0].text.startsWith(QStringLiteral("Zeile %1: ").arg(c.line)))
        << d.messages[0].text.toStdString();
    EXPECT_FALSE(d.pages.empty());
  }
  // What was read stays: the line before the cut, the paragraphs around binary bytes.
  oliview::Document cut = load(g + " 1  0 0 5 5\n");
  ASSERT_EQ(cut.pages.size(), 1u);
  EXPECT_EQ(cut.pages[0].items.size(), 1u);
  oliview::Document mixed = load(para("a") + std::string("\x01\x02\0\xff\n", 5) + para("b"));
  EXPECT_TRUE(has_text(mixed.pages[0], "a"));
  EXPECT_TRUE(has_text(mixed.pages[0], "b"));
}

TEST(ViewerDamage, AnEndMarkWithNoBlockOpenIsPassedOverQuietly) {
  // The annex's EC 5 report closes its last table twice when table 5 stood
  // first: the list is complete and reads without a message.
  oliview::Document d = load(para("a") + "#END_OF_TEXT\n" + para("b"));
  EXPECT_EQ(d.status(), 0);
  EXPECT_TRUE(d.messages.empty());
  ASSERT_FALSE(d.pages.empty());
  EXPECT_TRUE(has_text(d.pages[0], "a"));
  EXPECT_TRUE(has_text(d.pages[0], "b"));
}

// The test page with its picture, as the viewer reads it.
std::string test_page_bytes(const zqtest::ScratchDir& dir) {
  QImage img(8, 4, QImage::Format_RGB32);
  img.fill(Qt::blue);
  img.save(QString::fromStdString(dir.file("b.png")));
  sample::write_test_page(dir.file("t.oli"), dir.file("b.png"));
  return read_file(dir.file("t.oli"));
}

// The cuts in four shares, each a case of its own, so that they run side by
// side (a share takes seconds under the sanitizers).
constexpr int kCutShares = 4;
class ViewerDamageCuts : public ::testing::TestWithParam<int> {};

TEST_P(ViewerDamageCuts, TheTestPageCutAfterEveryLineNeverFails) {
  zqtest::ScratchDir dir;
  const std::string all = test_page_bytes(dir);
  int line = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != '\n' || line++ % kCutShares != GetParam()) continue;
    oliview::Document d = load(all.substr(0, i + 1));
    ASSERT_NE(d.status(), 2) << "cut at byte " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, ViewerDamageCuts, ::testing::Range(0, kCutShares));

TEST(ViewerDamage, TheTestPageWithBinaryBytesIsLaidOut) {
  zqtest::ScratchDir dir;
  // Every 97th byte made a binary one: what can be read is laid out.
  std::string spoilt = test_page_bytes(dir);
  for (std::size_t i = 0; i < spoilt.size(); i += 97) spoilt[i] = static_cast<char>(0x80 | (i & 0x7F));
  oliview::Document d = load(spoilt);
  EXPECT_FALSE(d.pages.empty());
}

TEST(ViewerDamage, TheConnectionListCutAfterEveryLineNeverFails) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("c.oli"));
  const std::string all = read_file(dir.file("c.oli"));
  long lines = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != '\n') continue;
    ++lines;
    oliview::Document d = load(all.substr(0, i + 1));
    ASSERT_NE(d.status(), 2) << "cut after line " << lines;
    for (const auto& m : d.messages) {
      // A cut is found at the line after the last one, or where the
      // damaged block's frame ended.
      EXPECT_GE(m.line, 1);
      EXPECT_LE(m.line, lines + 1) << m.text.toStdString();
    }
  }
  EXPECT_GT(lines, 100);
}

// The program --------------------------------------------------------------------------------

TEST(ViewerProgram, ExportsTheConnectionListWithItsGlyphsAndFonts) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("c.oli"));
  const QString pdf = QString::fromStdString(dir.file("c.pdf"));
  ASSERT_EQ(run(kProgram, {"--pdf", pdf, QString::fromStdString(dir.file("c.oli"))}), 0);
  QString text;
  ASSERT_EQ(run("pdftotext", {"-layout", pdf, "-"}, &text), 0) << "pdftotext (poppler-utils) is needed";
  for (const char* want :
       {"Eingabedaten", "1.1. Lastkombinationen (Bemessungsschnittgrößen)", "LK 1, KLED: kurz",
        "Kraft-Faser-Winkel α = 30.0", "γ", "Seitenhölzer links", "0.83 ≤ 1 => Nachweis erfüllt",
        "Nachweis nicht erfüllt", "!!", "ΣH, ΣM, ΣV", "Seite 2", "Position 12: Anschluss Sparren an Pfette"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want;
  QString fonts;
  ASSERT_EQ(run("pdffonts", {pdf}, &fonts), 0);
  EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.toStdString();
  EXPECT_TRUE(fonts.contains("yes")) << fonts.toStdString();  // embedded
}

TEST(ViewerProgram, ExitCodesOfTheExport) {
  zqtest::ScratchDir dir;
  dir.write("ok.oli", para("Text"));
  dir.write("damaged.oli", para("Text") + "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n abgeschnitten\n");
  dir.write("binary.oli", std::string("\0\x01\x02\xff\xfe", 5));
  dir.write("empty.oli", "");
  struct Case {
    const char* file;
    int code;
    bool pdf;
  } cases[] = {{"ok.oli", 0, true},
               {"damaged.oli", 1, true},
               {"binary.oli", 2, false},
               {"empty.oli", 2, false},
               {"missing.oli", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString pdf = QString::fromStdString(dir.file(std::string(c.file) + ".pdf"));
    EXPECT_EQ(run(kProgram, {"--pdf", pdf, QString::fromStdString(dir.file(c.file))}), c.code);
    EXPECT_EQ(QFile::exists(pdf), c.pdf);
  }
}

TEST(ViewerProgram, PrintAsksThePrintDialogAndEnds) {
  zqtest::ScratchDir dir;
  dir.write("ok.oli", para("Text"));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZQ_BACKEND", "recording");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(kProgram, {"--title", "ZQ 1", "--print", QString::fromStdString(dir.file("ok.oli"))});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 1);  // the recorded dialog answers cancel
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("Print_Dialog"));
}

// The window ----------------------------------------------------------------------------------

TEST(ViewerWindow, ShowsPagesContentsZoomAndPrintsTheExportsPages) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("c.oli"));
  oliview::ViewerWindow w;
  w.resize(1200, 900);
  w.show_document(oliview::load_file(QString::fromStdString(dir.file("c.oli")), kPictures), "ZQ1");
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.windowTitle().contains("ZQ1"));
  auto* tree = w.findChild<QTreeWidget*>("tree_contents");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Eingabedaten");
  const int h1 = w.pages()->height();
  w.set_zoom(2.0);
  EXPECT_NEAR(w.pages()->height(), 2 * h1, 4);
  w.go_to(1, 0);
  auto* scroll = w.findChild<QScrollArea*>("scroll_pages");
  EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
  if (const char* keep = std::getenv("ZQ_OLIVIEW_KEEP")) {
    w.set_zoom(0.8);
    w.go_to(0, 0);
    QApplication::processEvents();
    w.grab().save(QString(keep) + "/window.png");
  }
  // Printing to a PDF file gives the export's pages.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString printed = QString::fromStdString(dir.file("printed.pdf"));
  const QString exported = QString::fromStdString(dir.file("exported.pdf"));
  printer.setOutputFileName(printed);
  ASSERT_TRUE(w.print_to(printer));
  ASSERT_TRUE(w.export_pdf(exported));
  QString a, b;
  ASSERT_EQ(run("pdftotext", {"-layout", printed, "-"}, &a), 0);
  ASSERT_EQ(run("pdftotext", {"-layout", exported, "-"}, &b), 0);
  EXPECT_EQ(a.count('\f'), static_cast<int>(w.document().pages.size()));
  EXPECT_EQ(a, b);
  // The toolbar's print and export ask through the platform layer.
  platform::clear_recorded();
  EXPECT_FALSE(w.print_with_dialog());
  EXPECT_TRUE(platform::was_recorded("Print_Dialog"));
}

// Host calls ----------------------------------------------------------------------------------

TEST(ViewerHostCalls, AreRecordedWithTheirArguments) {
  platform::clear_recorded();
  Quick_OLI_View("ZQ1", "/tmp/a b/\"x\" 'y'.oli");
  Quick_OLI_Print("ZQ1", "pos_01.oli");
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_View ZQ1 /tmp/a b/\"x\" 'y'.oli"));
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_Print ZQ1 pos_01.oli"));
  zqtest::ScratchDir dir;
  Set_Base_Dir((dir.path() + "/").c_str());
  OliPlotShowFillPatterns();
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_View " + dir.path() + "/ " + dir.path() + "/.TMP"));
  // The sheet: 65 cells in 11 rows, the last row with five.
  oliview::Document d = load(read_file(dir.file(".TMP")));
  EXPECT_EQ(d.status(), 0);
  int numbers = 0;
  for (const auto& p : d.pages)
    for (const auto& it : p.items)
      if (it.kind == oliview::Item::Text && !it.runs.empty() && it.runs[0].text.toInt() == numbers &&
          (numbers > 0 || it.runs[0].text == "0"))
        ++numbers;
  EXPECT_EQ(numbers, 65);

  // Onto a full disk the sheet is not shown cut; the older one stays.
  const std::string older = read_file(dir.file(".TMP"));
  platform::clear_recorded();
  testing::internal::CaptureStdout();
  {
    zqtest::FileSizeLimit full(1024);
    OliPlotShowFillPatterns();
  }
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(platform::was_recorded("Quick_OLI_View"));
  EXPECT_NE(said.find("Fehler: Datei " + dir.path() + "/.TMP konnte nicht geschrieben werden"), std::string::npos)
      << said;
  EXPECT_TRUE(read_file(dir.file(".TMP")) == older);
}

TEST(ViewerHostCalls, APathWithBlanksAndQuotesReachesTheViewerUnchanged) {
  // A stand-in viewer that writes its arguments, one a line.
  zqtest::ScratchDir dir;
  QDir().mkpath(QString::fromStdString(dir.file("zq-bramid")));
  const std::string out = dir.file("args.txt");
  dir.write("zq-bramid/zq-oliview", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + out +
                                        ".part\"\nmv \"" + out + ".part\" \"" + out + "\"\n");
  QFile::setPermissions(QString::fromStdString(dir.file("zq-bramid/zq-oliview")),
                        QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  zqtest::EnvGuard exec("EXEC", dir.path().c_str());
  platform::set_backend(platform::Backend::Interactive);
  const std::string path = dir.path() + "/a b/\"x\" 'y' $HOME;.oli";
  Quick_OLI_View("ZQ 1", path.c_str());
  platform::set_backend(platform::Backend::Recording);
  for (int i = 0; i < 600 && !QFile::exists(QString::fromStdString(out)); ++i) QThread::msleep(50);
  EXPECT_EQ(read_file(out), "--title\nZQ 1\n--\n" + path + "\n");
}

// Plot-viewer file ------------------------------------------------------------------------------

TEST(ViewerPlotFile, ShowsALineAnAreaAndAText) {
  zqtest::ScratchDir dir;
  sample::write_plot_viewer_file(dir.file("p.vis"));
  oliview::Document d = load(read_file(dir.file("p.vis")));
  EXPECT_EQ(d.status(), 0) << (d.messages.empty() ? "" : d.messages[0].text.toStdString());
  ASSERT_EQ(d.pages.size(), 1u);
  const auto& p = d.pages[0];
  // Drawing 10 x 6 at 1:100 (scale 1): 10 cm x 6 cm plus 1 cm on each side.
  EXPECT_NEAR(p.width, 12.0, 1e-6);
  EXPECT_NEAR(p.height, 8.0, 1e-6);
  int lines = 0, areas = 0, texts = 0;
  for (const auto& it : p.items) {
    lines += it.kind == oliview::Item::Line;
    areas += it.kind == oliview::Item::Polygon;
    texts += it.kind == oliview::Item::Text;
    if (it.kind == oliview::Item::Line) {
      // From (1, 1) to (9, 5): on the page (2, 6) to (10, 2), y down.
      EXPECT_NEAR(it.points[0].x(), 2.0, 1e-6);
      EXPECT_NEAR(it.points[0].y(), 6.0, 1e-6);
      EXPECT_NEAR(it.points[1].x(), 10.0, 1e-6);
      EXPECT_NEAR(it.points[1].y(), 2.0, 1e-6);
    }
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(areas, 1);
  EXPECT_EQ(texts, 1);
  EXPECT_TRUE(has_text(p, "Text im Plan"));
}

TEST(ViewerSamples, DumpForLooking) {
  const char* keep = std::getenv("ZQ_OLIVIEW_KEEP");
  if (!keep) GTEST_SKIP() << "set ZQ_OLIVIEW_KEEP to a folder to write the samples";
  const std::string k = keep;
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(QColor(0, 120, 200));
  img.save(QString::fromStdString(k + "/bild.png"));
  sample::write_connection_list(k + "/c.oli");
  sample::write_test_page(k + "/t.oli", k + "/bild.png");
  sample::write_plot_viewer_file(k + "/p.vis");
  sample::write_every_writer(k + "/all.oli", k + "/bild.png");
  sample::write_annex_reports(k + "/annex.oli");
}

TEST(ViewerLayout, CrlfLineEndsGiveTheSamePages) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("c.oli"));
  const std::string lf = read_file(dir.file("c.oli"));
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const oliview::Document a = load(lf), b = load(crlf);
  EXPECT_EQ(b.status(), 0);
  ASSERT_EQ(a.blocks.size(), b.blocks.size());
  for (std::size_t i = 0; i < a.blocks.size(); ++i) {
    EXPECT_EQ(a.blocks[i].page, b.blocks[i].page);
    EXPECT_DOUBLE_EQ(a.blocks[i].y, b.blocks[i].y);
  }
}
