// Texts from input print as they were typed. The names of load combinations,
// bars and user screws and the position's title hold the list's escape byte
// 0xCE ("╬") before layout codes, and every character of the upper half of
// code page 437 (å, ç, ê, ... which the print fonts would draw as ∥, ⊥, →):
// zq-printlist writes the list, the viewer's own reader lays it out and its
// PDF is read back with pdftotext. Each name stands there as typed, no
// layout command of a name takes effect, the list is never damaged, and the
// input file gives every name back.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <QRegularExpression>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_paths.h"
#include "codepage.h"
#include "fastener_types.h"
#include "oliescape.h"
#include "oliview_doc.h"
#include "print_fixture.h"
#include "test_support.h"

namespace printtest {
namespace {

// The hostile names: layout commands after the escape byte, and the upper
// half of the code page in two names (a stored name holds 99 bytes).
QString upper_half(int from, int to) {
  QString s;
  for (int b = from; b <= to; ++b) s += QChar(cp437::table[b]);
  return s;
}

const std::vector<QString>& hostile_names() {
  static const std::vector<QString> names = {
      QStringLiteral("\u256C"),                              // the escape byte alone
      QStringLiteral("\u256C{C 1 255 0 0}ROT"),              // text colour red
      QStringLiteral("\u256C{"),                             // an inline graphic never closed
      QStringLiteral("X\u256CtY"),                           // a tab
      QStringLiteral("\u256CHfett"),                         // a heading line (bold)
      QStringLiteral("\u256Cuunter"),                        // underline
      QStringLiteral("\u256C{\u256CR 3840 -1 -1 0 1 }BOX"),  // a box behind the line
      QStringLiteral("Fa\u00E7ade \u00B7 \u00E5 \u00EA \u00B2"),  // ç å ê: ⊥ ∥ → in the print fonts; · ³; ² raised
      upper_half(0x80, 0xBF),
      upper_half(0xC0, 0xFF),
  };
  return names;
}

// The text of every page as the viewer sets it, its items one after the
// other, with whether any run of it took a colour.
struct ViewerText {
  QString text;
  bool coloured = false;
  int status = -1;
  std::vector<oliview::Message> messages;
};

ViewerText read_back(const std::string& list) {
  const oliview::Document doc = oliview::load_file(QString::fromStdString(list), QString());
  ViewerText v;
  v.status = doc.status();
  v.messages = doc.messages;
  for (const oliview::Page& p : doc.pages) {
    v.text += p.caption + QLatin1Char('\n');
    for (const oliview::Item& it : p.items)
      for (const oliview::Run& r : it.runs) {
        v.text += r.text;
        v.coloured = v.coloured || r.style.colour.isValid();
      }
  }
  return v;
}

// The runs of the item in which a text begins (empty when none).
std::vector<oliview::Run> runs_holding(const std::string& list, const QString& text) {
  const oliview::Document doc = oliview::load_file(QString::fromStdString(list), QString());
  for (const oliview::Page& p : doc.pages)
    for (const oliview::Item& it : p.items) {
      QString all;
      for (const oliview::Run& r : it.runs) all += r.text;
      if (all.contains(text)) return it.runs;
    }
  return {};
}

// Text as the PDF's text can give it back: without white space (it places
// blanks by the glyphs' positions; a name holds no blank but the no-break
// space of 0xFF), and with the bullet operator ∙ (0xF9) as the middle dot ·
// (0xFA), which the print font draws with one glyph.
QString squeezed(QString s) {
  s.remove(QRegExp(QStringLiteral("[\\s\u00A0]")));
  s.replace(QChar(0x2219), QChar(0x00B7));
  return s;
}

// The drawn shapes of a list (rectangles, lines, polygons, pictures): a
// "╬{╬R ...}" of a name taken as a graphic adds one.
int shapes(const std::string& list) {
  const oliview::Document doc = oliview::load_file(QString::fromStdString(list), QString());
  int n = 0;
  for (const oliview::Page& p : doc.pages)
    for (const oliview::Item& it : p.items) n += it.kind == oliview::Item::Text ? 0 : 1;
  return n;
}

bool same_style(const oliview::Style& a, const oliview::Style& b) {
  return a.bold == b.bold && a.underline == b.underline && a.sub == b.sub && a.sup == b.sup &&
         a.colour.isValid() == b.colour.isValid();
}

// Whether the text in an item stands in one style from its first character
// to the end of what follows it, as that following text of the program's own
// (", KLED: ") is set: no layout code of the text switched a style on.
bool set_in_one_style(const std::vector<oliview::Run>& runs, const QString& text, const QString& following) {
  QString all;
  std::vector<oliview::Style> style_of;
  for (const oliview::Run& r : runs) {
    all += r.text;
    style_of.insert(style_of.end(), static_cast<std::size_t>(r.text.size()), r.style);
  }
  const int at = all.indexOf(text + following);
  if (at < 0) return false;
  const oliview::Style own = style_of[static_cast<std::size_t>(at + text.size())];
  for (int i = at; i < at + text.size() + following.size(); ++i)
    if (!same_style(style_of[static_cast<std::size_t>(i)], own)) return false;
  return !own.underline && !own.sub && !own.sup && !own.colour.isValid();
}

class NamesAsTyped : public PrintTest {
 protected:
  // The data object written as position P_01 with its description (the title
  // in its third line), and its list by zq-printlist: the exit code.
  int print_position(const QString& title, std::string* output = nullptr) {
    EXPECT_EQ(data().write_input_file(dir.file("P_01.inp").c_str()), 1);
    dir.write("P_01.txt", "Demo\n1\n" + title.toStdString() + "\n");
    std::string out;
    const int code = Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("P_01.inp"), dir.file("P_01.oli")}, &out);
    if (output) *output = out;
    return code;
  }
  // The list's PDF as text (zq-oliview --pdf, pdftotext).
  QString pdf_text() {
    std::string out;
    EXPECT_EQ(Run_Program(ZQ_OLIVIEW_PROGRAM, {"--pdf", dir.file("P_01.pdf"), dir.file("P_01.oli")}, &out), 0) << out;
    std::string text;
    if (Run_Program("pdftotext", {dir.file("P_01.pdf"), "-"}, &text) != 0)
      ADD_FAILURE() << "pdftotext (poppler-utils) is needed";
    return QString::fromStdString(text);
  }
};

// The connection of Demo_01 with ten combinations, each named by one hostile
// name and its four bars by others, and the title holding the layout codes.
TEST_F(NamesAsTyped, CombinationAndBarNamesAndTitleOfAConnection) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  const std::vector<QString>& names = hostile_names();
  const KNOTEN_SCHNITTGROESSEN first = data().lasten.at(0);
  data().lasten.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    KNOTEN_SCHNITTGROESSEN last = first;
    last.name = names[i];
    for (int b = 0; b < kStaebe; ++b) last.staebe[b].name = names[(i + 1 + b) % names.size()];
    data().lasten.append(last);
  }
  const QString title = QStringLiteral("Titel \u256C{C 1 255 0 0}rot \u256CHfett X\u256CtY Fa\u00E7ade \u256C{");
  // The same position with the escape byte of every name and of the title
  // turned into its neighbour ╫, which starts no layout code: the shapes it
  // draws. The names keep their widths, so the list breaks into the same
  // pages (a table whose heading is repeated on a page of its own draws it
  // again).
  const auto hostile = data().lasten;
  const auto disarmed = [](QString text) { return text.replace(QChar(0x256C), QChar(0x256B)); };
  for (KNOTEN_SCHNITTGROESSEN& last : data().lasten) {
    last.name = disarmed(last.name);
    for (int b = 0; b < kStaebe; ++b) last.staebe[b].name = disarmed(last.staebe[b].name);
  }
  std::string out;
  EXPECT_EQ(print_position(disarmed(title), &out), 0) << out;
  const int plain_shapes = shapes(dir.file("P_01.oli"));
  data().lasten = hostile;
  // With the hostile names and title it ends as the demo does.
  const int code = print_position(title, &out);
  EXPECT_EQ(code, 0) << out;

  const ViewerText v = read_back(dir.file("P_01.oli"));
  EXPECT_EQ(v.status, 0);
  for (const oliview::Message& m : v.messages) ADD_FAILURE() << m.text.toStdString();
  EXPECT_FALSE(v.coloured);  // no "╬{C ...}" of a name coloured a text
  for (const QString& name : names)
    EXPECT_TRUE(v.text.contains(name + QStringLiteral(", KLED: "))) << name.toStdString();
  // The page head shows the title as typed.
  EXPECT_TRUE(v.text.contains(QStringLiteral("Position 1: ") + title)) << v.text.left(200).toStdString();
  // "X╬tY" stands in one piece, not at a tab stop.
  EXPECT_FALSE(runs_holding(dir.file("P_01.oli"), QStringLiteral("X\u256CtY, KLED")).empty());
  // Each heading is set in the heading's style through the name: no "╬u",
  // "╬H" or colour of a name switched a style on or off.
  for (const QString& name : names) {
    const QString following = QStringLiteral(", KLED: ");
    EXPECT_TRUE(set_in_one_style(runs_holding(dir.file("P_01.oli"), name + following), name, following))
        << name.toStdString();
  }
  // No "╬{╬R ...}" of a name drew a box.
  EXPECT_EQ(shapes(dir.file("P_01.oli")), plain_shapes);

  const QString pdf = squeezed(pdf_text());
  for (const QString& name : names) EXPECT_TRUE(pdf.contains(squeezed(name))) << name.toStdString();
  EXPECT_TRUE(pdf.contains(squeezed(title)));

  // A title of the upper half of the code page, in two (white space at a
  // title's ends is dropped, the no-break space 0xFF too).
  for (const QString& middle : {upper_half(0x80, 0xBF), upper_half(0xC0, 0xFF)}) {
    const QString half = QStringLiteral("Titel ") + middle + QStringLiteral(" Ende");
    EXPECT_EQ(print_position(half, &out), 0) << out;
    EXPECT_TRUE(read_back(dir.file("P_01.oli")).text.contains(QStringLiteral("Position 1: ") + half));
    EXPECT_TRUE(squeezed(pdf_text()).contains(squeezed(half))) << half.toStdString();
  }

  // The input file gives every name back as it was typed.
  const auto typed = data().lasten;
  Reset_Data_Object();
  Read(dir.file("P_01.inp"));
  ASSERT_EQ(data().lasten.size(), typed.size());
  for (int i = 0; i < typed.size(); ++i) {
    EXPECT_EQ(data().lasten[i].name, typed[i].name) << i;
    for (int b = 0; b < kStaebe; ++b) EXPECT_EQ(data().lasten[i].staebe[b].name, typed[i].staebe[b].name) << i;
  }
}

// A word of the PDF's text with its box, in cm from the page's top left
// corner (pdftotext -bbox).
struct PdfWord {
  int page = 0;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
  QString text;
};

std::vector<PdfWord> pdf_words(const std::string& html_file) {
  std::ifstream in(html_file, std::ios::binary);
  const QString html = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  std::vector<PdfWord> words;
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  const double cm = 72 / 2.54;
  int page = 0;
  int at = 0;
  for (;;) {
    const int next_page = html.indexOf(QStringLiteral("<page "), at);
    const QRegularExpressionMatch m = word.match(html, at);
    if (!m.hasMatch() && next_page < 0) break;
    if (next_page >= 0 && (!m.hasMatch() || next_page < m.capturedStart())) {
      ++page;
      at = next_page + 1;
      continue;
    }
    QString text = m.captured(5);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.push_back({page, m.captured(1).toDouble() / cm, m.captured(2).toDouble() / cm, m.captured(3).toDouble() / cm,
                     m.captured(4).toDouble() / cm, text});
    at = m.capturedEnd();
  }
  return words;
}

// Whether a text holds a piece of four characters or more of one of the
// texts (a piece of a name or of the title, as a line holds it).
bool holds_piece_of(const QString& text, const std::vector<QString>& of) {
  for (const QString& s : of) {
    for (int i = 0; i + 4 <= s.size(); ++i)
      if (text.contains(s.mid(i, 4))) return true;
  }
  return false;
}

// A title of 200 characters (with blanks, without any, and of "╬" alone)
// and combination names of 99 characters without a blank (letters, "╬", the
// upper half of the code page), in the connection of Demo_01: in the viewer's
// pages and in the PDF every character of them stands there, the page head
// keeps clear of "Seite n", and none of their text stands past the right
// margin. Before, the head was one line that ran under "Seite n" past about
// 95 characters and was cut at the paper's edge, and a name without a blank
// ran past the edge: 99 letters showed 95 in the PDF, 99 "╬" showed 74.
TEST_F(NamesAsTyped, LongTitlesAndNamesWithoutABlankReachThePage) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  QString letters;
  while (letters.size() < 99) letters += QStringLiteral("Anschlusskombination");
  letters.truncate(99);
  const std::vector<QString> names = {letters, QString(99, QChar(0x256C)), upper_half(0x80, 0xE2)};
  const KNOTEN_SCHNITTGROESSEN first = data().lasten.at(0);
  data().lasten.clear();
  for (const QString& name : names) {
    KNOTEN_SCHNITTGROESSEN last = first;
    last.name = name;
    data().lasten.append(last);
  }
  QString with_blanks;
  while (with_blanks.size() < 200) with_blanks += QStringLiteral("Anschluss des Zugstabes an die St\u00FCtze B ");
  with_blanks.truncate(199);
  with_blanks += QLatin1Char('Z');
  QString without_blank;
  while (without_blank.size() < 200) without_blank += QStringLiteral("Zugstabanschluss");
  without_blank.truncate(200);
  const double margin = oliview::kTextLeft + oliview::kTextWidth;
  for (const QString& title : {with_blanks, without_blank, QString(200, QChar(0x256C))}) {
    SCOPED_TRACE(title.left(20).toStdString());
    ASSERT_EQ(title.size(), 200);
    std::string out;
    EXPECT_EQ(print_position(title, &out), 0) << out;
    const QString caption = QStringLiteral("Position 1: ") + title;
    std::vector<QString> texts = names;
    texts.push_back(title);

    // The viewer: every name whole in its heading, every page's head the
    // whole caption in lines that keep clear of "Seite n", no piece of a
    // name or of the title past the right margin.
    const oliview::Document doc = oliview::load_file(QString::fromStdString(dir.file("P_01.oli")), QString());
    EXPECT_EQ(doc.status(), 0);
    const ViewerText v = read_back(dir.file("P_01.oli"));
    for (const QString& name : names)
      EXPECT_TRUE(v.text.contains(name + QStringLiteral(", KLED: "))) << name.toStdString();
    for (const oliview::Page& p : doc.pages) {
      EXPECT_EQ(p.caption, caption);
      const std::vector<oliview::Item> head = oliview::page_head(p);
      ASSERT_GE(head.size(), 3u);  // two lines at least and "Seite n"
      const oliview::Item& number = head.back();
      const double number_left = number.points[0].x() - oliview::text_width(number.runs, number.font_pt, false);
      QString lines;
      for (std::size_t i = 0; i + 1 < head.size(); ++i) {
        const oliview::Item& l = head[i];
        EXPECT_LE(l.points[0].x() + oliview::text_width(l.runs, l.font_pt, true), number_left - oliview::kCaptionGap)
            << p.number;
        lines += l.runs[0].text;
      }
      EXPECT_EQ(lines.remove(' '), QString(caption).remove(' ')) << p.number;
      for (const oliview::Item& it : p.items) {
        if (it.kind != oliview::Item::Text || it.anchor != (oliview::kLeft | oliview::kBaseline)) continue;
        QString text;
        for (const oliview::Run& r : it.runs) text += r.text;
        if (!holds_piece_of(text, texts)) continue;
        EXPECT_LE(it.points[0].x() + oliview::printed_width(it), margin + 1e-6)
            << p.number << ": " << text.toStdString();
      }
    }

    // The PDF: every character (pdftotext), and by the words' boxes the
    // head's lines left of "Seite", no word of a name or of the title past
    // the right margin (a hundredth of a millimetre for the rounding of the
    // boxes).
    const QString pdf = squeezed(pdf_text());
    EXPECT_TRUE(pdf.contains(squeezed(caption)));
    for (const QString& name : names)
      EXPECT_TRUE(pdf.contains(squeezed(name + QStringLiteral(", KLED:")))) << name.toStdString();
    ASSERT_EQ(Run_Program("pdftotext", {"-bbox", dir.file("P_01.pdf"), dir.file("P_01.html")}), 0);
    const std::vector<PdfWord> words = pdf_words(dir.file("P_01.html"));
    ASSERT_FALSE(words.empty());
    for (int page = 1; page <= words.back().page; ++page) {
      double seite = -1;
      for (const PdfWord& w : words)
        if (w.page == page && w.text == QStringLiteral("Seite")) seite = w.x_min;
      EXPECT_GT(seite, 0) << page;
      for (const PdfWord& w : words) {
        if (w.page != page || !holds_piece_of(w.text, texts)) continue;
        EXPECT_LE(w.x_max, margin + 0.001) << page << ": " << w.text.toStdString();
        if (w.y_max < oliview::kHeadRule) {
          EXPECT_LE(w.x_max, seite - oliview::kCaptionGap + 0.001) << page << ": " << w.text.toStdString();
        }
      }
    }
  }
}

// The user-defined screws of the resistance mode (Demo_02 with a screw of
// type 43 or 44): the name line "<name>(<type>)" is running text, in which a
// layout code of the name would have made the rest bold, underlined, red or
// moved it to a tab stop.
TEST_F(NamesAsTyped, UserScrewNames) {
  struct Case {
    int type;
    QString name;
  };
  const std::vector<Case> cases = {
      {FT_ASSY_USER, QStringLiteral("\u256CHfett \u256Cuunter X\u256CtY \u256C{C 1 255 0 0}ROT \u256C{")},
      {FT_SPAX_USER, upper_half(0x80, 0xBF)},
      {FT_ASSY_USER, upper_half(0xC0, 0xFF)},
  };
  for (const Case& c : cases) {
    Reset_Data_Object();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
    VM_DATA_MASKE& m = in().vm_maske;
    m.vm_typ = c.type;
    USER_SCREW& screw = c.type == FT_ASSY_USER ? m.benutzer_1 : m.benutzer_2;
    // The same screw named plainly ends with the same code.
    std::snprintf(screw.name, sizeof screw.name, "%s", "Schraube");
    std::string out;
    const int plain = print_position(QStringLiteral("Schrauben"), &out);
    EXPECT_NE(plain, 6) << out;
    const QByteArray bytes = cp437::from_qstring(c.name);
    ASSERT_LT(bytes.size(), static_cast<int>(sizeof screw.name));
    std::snprintf(screw.name, sizeof screw.name, "%s", bytes.constData());
    EXPECT_EQ(print_position(QStringLiteral("Schrauben"), &out), plain) << out;

    const ViewerText v = read_back(dir.file("P_01.oli"));
    EXPECT_EQ(v.status, 0) << c.name.toStdString();
    for (const oliview::Message& m : v.messages) ADD_FAILURE() << m.text.toStdString();
    EXPECT_FALSE(v.coloured);
    const QString line = c.name + QStringLiteral("(");
    EXPECT_TRUE(v.text.contains(line)) << c.name.toStdString();
    // The whole line in one item, plain: no run bold, underlined or coloured.
    const std::vector<oliview::Run> runs = runs_holding(dir.file("P_01.oli"), line);
    ASSERT_FALSE(runs.empty()) << c.name.toStdString();
    for (const oliview::Run& r : runs) {
      EXPECT_FALSE(r.style.bold || r.style.underline || r.style.sub || r.style.sup || r.style.colour.isValid())
          << r.text.toStdString();
    }
    EXPECT_TRUE(squeezed(pdf_text()).contains(squeezed(c.name))) << c.name.toStdString();
  }
}

// What a name brought into the list before: with the escape byte and the
// symbol bytes written as they were, the viewer took them as layout codes
// and symbols. The list's form of such a name prints as typed, and a raw
// "╬{" is what the viewer calls damaged.
TEST_F(NamesAsTyped, TheViewerReadsTheRawBytesAsCodesAndTheListsFormAsTyped) {
  const auto list_of = [](const std::string& text) {
    return "#CONTENTS\n T\n \n#SHOWPARA\n0x0\n7\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
  };
  const QString typed = QStringLiteral("\u256C{C 1 255 0 0}ROT Fa\u00E7ade \u256C{");
  const std::string raw = cp437::from_qstring(typed).toStdString();
  dir.write("raw.oli", list_of(raw));
  const ViewerText before = read_back(dir.file("raw.oli"));
  EXPECT_EQ(before.status, 1);  // "╬{" is never closed
  EXPECT_TRUE(before.coloured);
  EXPECT_TRUE(before.text.contains(QStringLiteral("Fa\u22A5ade")));  // ç drawn as ⊥
  dir.write("typed.oli", list_of(OliAsTyped(raw)));
  const ViewerText after = read_back(dir.file("typed.oli"));
  EXPECT_EQ(after.status, 0);
  EXPECT_FALSE(after.coloured);
  EXPECT_TRUE(after.text.contains(typed));
}

// zq-printlist reads back every list it wrote as the viewer reads it: a list
// the viewer calls damaged, whatever damaged it (here a block without its end
// that a library loaded into the program appends before the list is kept),
// ends with 6 and the viewer's messages, never with 0. Before, such a list
// ended with 0.
TEST_F(NamesAsTyped, AListTheViewerCallsDamagedNeverEndsWithZero) {
  const auto run = [&](const char* damage, std::string* said) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QString::fromStdString(ZQ_DAMAGE_LIST));
    env.insert(QStringLiteral("ZQ_TEST_DAMAGE"), QString::fromLatin1(damage));
    // Under the address sanitizer the library comes before its run-time
    // library in the list of loaded libraries, which it refuses unless told.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(
        QString::fromStdString(ZQ_PRINTLIST_PROGRAM),
        {QString::fromStdString(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp"), QString::fromStdString(dir.file("d.oli"))});
    EXPECT_TRUE(p.waitForFinished(120000));
    *said = p.readAll().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  };
  std::string said;
  EXPECT_EQ(run("", &said), 0) << said;
  EXPECT_EQ(run("#SHOWGRAFIC\n", &said), 6) << said;
  EXPECT_NE(said.find("Der Betrachter liest die Druckliste als besch"), std::string::npos) << said;
  EXPECT_NE(said.find("Der Grafikblock bricht ab"), std::string::npos) << said;
  // An inline graphic never closed, as a raw "╬{" of a name made it.
  EXPECT_EQ(run("#SHOWPARA\n0x0\n7\n-1\n ^{\n#END_OF_TEXT\n0x0\n-1\n", &said), 6) << said;
  EXPECT_NE(said.find("ist nicht mit \"}\" abgeschlossen"), std::string::npos) << said;
}

}  // namespace
}  // namespace printtest
