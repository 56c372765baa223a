#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "capture.h"
#include "codepage.h"
#include "oli_fixture.h"
#include "olitabelle.h"
#include "olve.h"

namespace {

using Table = OliTest;

// The column records of one table, freed with the object.
struct Columns {
  explicit Columns(int n) { OliTabelleColumns(n, &c); }
  ~Columns() { Mem_Free(&c); }
  OLI_TABLE_COLUMN& operator[](int i) { return c[i]; }
  OLI_TABLE_COLUMN* c = nullptr;
};

void set(OLI_TABLE_COLUMN& col, const char* heading, const char* kind, int width, int decimals, void* values) {
  std::snprintf(col.heading, sizeof col.heading, "%s", heading);
  std::snprintf(col.kind, sizeof col.kind, "%s", kind);
  col.width = width;
  col.decimals = decimals;
  col.values = values;
}

void write(FILE* f, Columns& cols, int ncols, int nrows, int options = 0, const int* lines = nullptr,
           int emphasis = 0) {
  OliTabelle(f, ncols, nrows, cols.c, nullptr, lines, emphasis, options, nullptr, nullptr, 0, nullptr);
}

TEST_F(Table, HeadingUnitsUnderlinedMaximumSumAndFootnote) {
  Columns cols(3);
  char names[3][10] = {"LF 1", "LF 2", "LF 3"};
  double n[3] = {12.5, -3.25, 20.0};
  int keys[3] = {0, 7, 0};
  set(cols[0], "Nr", "ZZ", 3, 0, nullptr);
  set(cols[1], "Lastfall", "TXT", 10, 0, names);
  set(cols[2], "N", "kN", 7, 2, n);
  cols[2].emphasis_a = 1;
  cols[2].sum = 1;
  cols[2].footnote_keys = keys;
  OliMarkerAdd(7, "1)", "Wert geschätzt"_dos);
  Capture c;
  write(c.f(), cols, 3, 3);
  // Widths 3, 10 and 7 + 2 (the marker "1)"); the heading "N" and the unit
  // "kN" end where the integer part of the numbers ends (w - decimals).
  EXPECT_EQ(c.text(),
            "#LAYOUT MOVE 1 0.1\n"
            "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 4.000000 15.000000\n"
            "  ╬rNr  ╬rLastfall        ╬rN   \n"
            "                     ╬rkN   \n"
            "   1  LF 1        12.50╬/╬r  \n"
            "   2  LF 2        -3.25╬/1)╬r\n"
            "   3  LF 3      ╬u  20.00╬r╬/╬r  \n"
            "   ▓                29.25 ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"
            "#END_OF_TEXT\n#LAYOUT MOVE 1 -0.4\n"
            "#LAYOUT RESERVE 0.286\n#LAYOUT MOVE 1 -0.114\n"
            "\n#SHOWPARA\n0x0\n3\n-1\n ╬/1)╬r Wert geschätzt\n#END_OF_TEXT\n0x0\n-1\n"
            "#LAYOUT MOVE 1 0.228\n#LAYOUT MARGINS 1 0 0\n"_dos);
}

TEST_F(Table, PlaceholderCells) {
  const double v[7] = {
      OLI_MINUS_INFINITY, OLI_PLUS_INFINITY, OLI_NOT_DETERMINED, OLI_NO_VALUE, OLI_AUTO, OLI_BLANK, 1.5};
  const char* expected[7] = {"   -∞  "_dos, "    ∞  "_dos, "  n.e. ", "    ---", "   auto", "       ", "    1.5"};
  char cell[OLI_CELL_SIZE];
  for (int r = 0; r < 7; ++r) {
    OliTableCell("m", v, r, 6, 6, 1, 1.0, 1, 0, cell, nullptr);
    if (r < 6)
      EXPECT_STREQ(cell, expected[r]) << r;  // placeholders are never underlined
    else
      EXPECT_STREQ(cell, " ╬u   1.5╬r"_dos);
  }
  OliTableCell("m", v, 3, 6, 6, 1, 1.0, 0, 1, cell, nullptr);
  EXPECT_STREQ(cell, " ╬b   ---╬r"_dos);
  // A placeholder wider than the column stands alone.
  OliTableCell("m", v, 2, 3, 3, 1, 1.0, 0, 0, cell, nullptr);
  EXPECT_STREQ(cell, " n.e. ");
  // An area per length of nearly zero prints as a dash.
  const double tiny[1] = {1e-9};
  OliTableCell("cm╬/2╬r/m"_dos, tiny, 0, 6, 6, 2, 1.0, 0, 0, cell, nullptr);
  EXPECT_STREQ(cell, "    -  ");
}

TEST_F(Table, OneColumnWithUnitLineHasNoBoundaryLine) {
  Columns cols(1);
  double a[1] = {1.0};
  set(cols[0], "a", "mm", 5, 1, a);
  Capture c;
  write(c.f(), cols, 1, 1);
  EXPECT_EQ(c.text(),
            "#LAYOUT MOVE 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n    ╬ra  \n   ╬rmm  \n   1.0\n"
            "#END_OF_TEXT\n#LAYOUT MOVE 1 -0.4\n"_dos);
}

TEST_F(Table, RowNumbersStartAtTheDecimalsFieldAndFollowTheRowIndex) {
  const std::string head = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n  ╬rNr  \n"_dos;
  struct Case {
    int decimals, options;
    const char* rows;
  } cases[] = {
      {0, 0, "    1\n    2\n    3\n"},
      {5, 0, "    5\n    6\n    7\n"},
      {0, OLI_TAB_REVERSE, "    3\n    2\n    1\n"},
  };
  for (const Case& k : cases) {
    Columns cols(1);
    cols[0].decimals = k.decimals;
    Capture c;
    write(c.f(), cols, 1, 3, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES | k.options);
    EXPECT_EQ(c.text(), head + k.rows + "#END_OF_TEXT\n") << k.decimals << " " << k.options;
  }
}

TEST_F(Table, ZeroRowsAreLeftOutAndATableWithoutNumbersLosesEveryRow) {
  Columns cols(2);
  cols[0].decimals = 0;
  double v[3] = {0.001, 1.0, -0.004};
  set(cols[1], "v", "-", 5, 2, v);
  Capture c;
  write(c.f(), cols, 2, 3, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES | OLI_TAB_SKIP_ZERO_ROWS);
  EXPECT_EQ(c.text(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.000000\n  ╬rNr    ╬rv   \n    2  1.00\n#END_OF_TEXT\n"_dos);

  Columns text(1);
  char s[2][4] = {"a", "b"};
  set(text[0], "T", "TXT", 4, 0, s);
  Capture d;
  write(d.f(), text, 1, 2, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES | OLI_TAB_SKIP_ZERO_ROWS);
  EXPECT_EQ(d.text(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n   ╬rT  \n#END_OF_TEXT\n"_dos);
}

TEST_F(Table, EqualValuesEmphasiseTheFirstShownRowOnly) {
  Columns cols(1);
  double v[3] = {2.0, 2.0, 2.0};
  set(cols[0], "v", "-", 4, 1, v);
  cols[0].emphasis_a = 3;
  Capture c;
  write(c.f(), cols, 1, 3, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES);
  EXPECT_EQ(c.text(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n   ╬rv  \n ╬u 2.0╬r\n  2.0\n  2.0\n#END_OF_TEXT\n"_dos);
}

// A row the caller names is underlined among equal values (here the third
// of three), beside what the emphasis code selects (the largest, row 1),
// and never a row it does not name or a cell without a value.
TEST_F(Table, UnderlineRowsMarkTheNamedRowsBesideTheEmphasis) {
  Columns cols(2);
  double equal[3] = {2.0, 2.0, 2.0};
  double with_gap[3] = {5.0, OLI_NO_VALUE, 1.0};
  int named[3] = {0, 1, 1};
  int third[3] = {0, 0, 1};
  set(cols[0], "v", "-", 4, 1, equal);
  cols[0].underline_rows = third;
  set(cols[1], "w", "-", 4, 1, with_gap);
  cols[1].emphasis_a = 1;
  cols[1].underline_rows = named;
  Capture c;
  write(c.f(), cols, 2, 3, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES);
  EXPECT_EQ(c.text(),
            "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.000000\n   ╬rv    ╬rw  \n  2.0 ╬u 5.0╬r\n  2.0  ---\n ╬u 2.0╬r ╬u "
            "1.0╬r\n#END_OF_TEXT\n"_dos);
}

TEST_F(Table, NotDeterminedValueMakesTheSumNotDetermined) {
  Columns cols(2);
  double v[2] = {1.0, OLI_NOT_DETERMINED};
  set(cols[1], "v", "-", 6, 1, v);
  cols[1].sum = 1;
  Capture c;
  write(c.f(), cols, 2, 2, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES);
  const std::string t = c.text();
  EXPECT_NE(t.find("\n    ▓  n.e.  ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"_dos), std::string::npos) << t;
}

TEST_F(Table, LineFlagsDrawNoLineUnderTheLastRow) {
  Columns cols(1);
  cols[0].decimals = 0;
  const int lines[3] = {1, 1, 1};
  Capture c;
  write(c.f(), cols, 1, 3, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES, lines);
  EXPECT_EQ(c.text(),
            "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n  ╬rNr  \n"
            "    1 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
            "    2 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
            "    3\n#END_OF_TEXT\n"_dos);
}

TEST_F(Table, LayoutFlagsAroundLongAndLoadTables) {
  struct Case {
    int options, rows;
    const char* first;
    const char* last;
  } cases[] = {
      {OLI_TAB_FLAGS_AROUND, 3, "#LAYOUT FLAGS 640\n#LAYOUT MOVE", "#LAYOUT FLAGS 896\n"},
      {OLI_TAB_FLAGS_AROUND, 100, "#LAYOUT FLAGS 640\n#LAYOUT FLAGS 640\n#LAYOUT MOVE", "#LAYOUT FLAGS 896\n"},
      {0, 100, "#LAYOUT FLAGS 640\n#LAYOUT MOVE", "#LAYOUT MOVE 1 -0.4\n"},
      {OLI_TAB_FLAGS_896 | OLI_TAB_FLAGS_AROUND, 100, "#LAYOUT FLAGS 896\n#LAYOUT MOVE", "#LAYOUT FLAGS 896\n"},
  };
  for (const Case& k : cases) {
    Columns cols(7);
    Capture c;
    write(c.f(), cols, 7, k.rows, k.options);
    const std::string t = c.text();
    EXPECT_EQ(t.rfind(k.first, 0), 0u) << k.options << " " << k.rows;
    EXPECT_EQ(t.substr(t.size() - std::strlen(k.last)), k.last) << k.options << " " << k.rows;
  }
  Columns cols(1);
  Capture c;
  write(c.f(), cols, 1, 0, OLI_TAB_FLAGS_AROUND);  // no rows: no table, the flags still return to 896
  EXPECT_EQ(c.text(), "#LAYOUT FLAGS 896\n");
  write(nullptr, cols, 1, 3, OLI_TAB_FLAGS_AROUND);
}

TEST_F(Table, UserTextsCannotAddRowsAndArePrintedAsText) {
  Columns cols(2);
  char names[2][12] = {
      "A\nB\xAF"
      "C",
      "100% %s"};
  set(cols[0], "Name\n#END", "TXT", 12, 0, names);
  std::snprintf(cols[0].group_heading, sizeof cols[0].group_heading, "Gruppe\r");
  const int counts[3] = {1, 0, 0};
  const char* titles[1] = {"Titel\nZeile"};
  Capture c;
  OliTabelle(c.f(), 1, 2, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES, counts, titles, 0, nullptr);
  EXPECT_EQ(c.text(),
            "#SHOWTABLE\n 1 0 0\n Titel Zeile\n 2 0 -1 -1 0\n"
            "    ╬rGruppe    \n   ╬rName #END  \n"
            "  A B C      \n  100% %s    \n#END_OF_TEXT\n"_dos);
}

TEST_F(Table, ReinforcementCells) {
  OLI_REINFORCEMENT r[5] = {};
  r[0].bar_count = 4, r[0].bundle_size = 1, r[0].diameter_index = 5;
  r[1].bar_count = 3, r[1].bundle_size = 2, r[1].diameter_index = 7;
  r[2].bar_count = -1;
  r[3].bar_count = 0;
  r[4].bar_count = 2, r[4].diameter_index = 12;
  // 0x8C stands between bar count and diameter.
  const char* expected[5] = {"     ╬b╬u4 \x8C 16╬r"_dos, " ╬b╬u3 \x8C 25 2er Bnd.╬r"_dos, "      ---  ", "           ",
                             "      ╬b╬u2 \x8C ?╬r"_dos};
  char cell[OLI_CELL_SIZE];
  for (int i = 0; i < 5; ++i) {
    OliTableCell("GEW", r, i, 10, 10, 0, 1.0, 0, 0, cell, nullptr);
    EXPECT_STREQ(cell, expected[i]) << i;
  }
}

TEST_F(Table, CondensedRowsKeepEndsExtremesAndTurningPoints) {
  Columns cols(2);
  cols[0].decimals = 0;
  double v[9] = {0, 1, 2, 3, 2, 1, 1, 1, 1};
  set(cols[1], "v", "-", 4, 0, v);
  OLI_TABLE_OPTIONS o;
  OliTableOptionsInit(&o, 9);
  o.table_options = OLI_TAB_CONDENSED | OLI_TAB_NO_UNITS | OLI_TAB_NO_MOVES;
  Capture c;
  OliTabelleWithOptions(c.f(), 9, 2, cols.c, &o);
  OliTableOptionsFree(&o);
  EXPECT_EQ(c.text(),
            "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.000000\n  ╬rNr    ╬rv  \n"
            "    1    0\n    4    3\n    9    1\n#END_OF_TEXT\n"_dos);
}

TEST_F(Table, TransposedTable) {
  double a[2] = {1.5, 2.0}, f[2] = {3.0, -4.5};
  OLI_TRANSPOSED_ROW rows[2] = {};
  std::snprintf(rows[0].label, sizeof rows[0].label, "a");
  std::snprintf(rows[0].kind, sizeof rows[0].kind, "mm");
  rows[0].width = 5, rows[0].decimals = 1, rows[0].values = a, rows[0].factor = 1.0;
  std::snprintf(rows[1].label, sizeof rows[1].label, "F");
  std::snprintf(rows[1].kind, sizeof rows[1].kind, "kN");
  rows[1].width = 6, rows[1].decimals = 2, rows[1].values = f, rows[1].factor = 1.0;
  Capture c;
  OliTabelleTransposed(c.f(), 2, 2, rows);
  EXPECT_EQ(c.text(),
            "#LAYOUT MOVE 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 2.000000 6.000000 14.000000\n"
            " ╬ba╬r  mm╬r     1.5     2.0 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
            " ╬bF╬r  kN╬r    3.00   -4.50\n"
            "#END_OF_TEXT\n#LAYOUT MOVE 1 -0.4\n"_dos);
}

TEST_F(Table, VisibleLengthCountsSmallCharactersAtFourFifths) {
  EXPECT_EQ(OliVisibleLength("F╬\\v,Rd╬r"_dos), 5);      // 4 small characters take off 0
  EXPECT_EQ(OliVisibleLength("k╬\\c,90,def╬r"_dos), 8);  // 8 take off 1
  EXPECT_EQ(OliVisibleLength(nullptr), 0);
}

TEST_F(Table, MarkersAreListedOnceByTextAndByKey) {
  OliMarkerAdd(1, "a)", "eins");
  OliMarkerAdd(1, "b)", "zwei");
  OliMarkerAdd(2, "a)", "drei");
  OliMarkerAdd(3, "c)", "vier");
  EXPECT_EQ(OliMarkerCount(), 2);
  OliMarkerClear();
  EXPECT_EQ(OliMarkerCount(), 0);
}

// Within the text area (OLI_TAB_FIT_WIDTH): a table wider than a line of
// the table font between the margins (106 characters over 17 cm) is written
// in parts one below the other, each beginning with the first column; the
// columns of a group stay together, and a number wider than its width field
// widens its column (123456.789 takes 10 of 7). The titles stand over the
// first part, the sum line under the part of the summed column, the
// footnotes and the layout flags once around all parts; the table-wide
// largest value is emphasised once.
//   Nr 3 + 1 = 4, A 40 + 1 = 41, the group B, C 31 + 21 = 52, D 10 + 1 = 11,
//   E 30 + 2 (the marker) + 1 = 33: 4 + 41 + 52 = 97 <= 106, + 11 = 108 >
//   106: the parts [Nr A B C] and [Nr D E] (4 + 11 + 33 = 48).
// Left margin 12 cm: (17 - 12) / (17 / 106) = 31 characters, which no column
// but D holds beside Nr: each part one column or group, four parts.
TEST_F(Table, AWideTableIsWrittenInPartsWithinTheLine) {
  Columns cols(6);
  double a[2] = {1.0, 2.0}, b[2] = {3.0, 4.0}, c3[2] = {5.0, 6.0}, d[2] = {123456.789, 5.0}, e[2] = {8.0, 9.0};
  int keys[2] = {0, 7};
  set(cols[0], "Nr", "ZZ", 3, 0, nullptr);
  set(cols[1], "A", "kN", 40, 3, a);
  set(cols[2], "B", "kN", 30, 3, b);
  set(cols[3], "C", "kN", 20, 3, c3);
  std::snprintf(cols[2].group_heading, sizeof cols[2].group_heading, "Gruppe");
  std::snprintf(cols[3].group_heading, sizeof cols[3].group_heading, "=");
  set(cols[4], "D", "kN", 7, 3, d);
  cols[4].sum = 1;
  set(cols[5], "E", "kN", 30, 3, e);
  cols[5].footnote_keys = keys;
  OliMarkerAdd(7, "1)", "Wert geschätzt"_dos);
  const int counts[3] = {1, 0, 0};
  const char* titles[1] = {"Titel"};
  const auto blocks = [](const std::string& t) {
    std::vector<std::string> out;
    for (size_t at = t.find("#SHOWTABLE"); at != std::string::npos; at = t.find("#SHOWTABLE", at + 1))
      out.push_back(t.substr(at, t.find("#END_OF_TEXT", at) - at));
    return out;
  };
  Capture c;
  OliTabelle(c.f(), 6, 2, cols.c, nullptr, nullptr, 7, OLI_TAB_FLAGS_AROUND | OLI_TAB_FIT_WIDTH, counts, titles, 0,
             nullptr);
  const std::string t = c.text();
  const std::vector<std::string> parts = blocks(t);
  ASSERT_EQ(parts.size(), 2u) << t;
  EXPECT_EQ(parts[0].rfind("#SHOWTABLE\n 1 0 0\n Titel\n 2 1 -1 -1 3\n 4.000000 45.000000 45.000000\n", 0), 0u)
      << parts[0];
  EXPECT_EQ(parts[1].rfind("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 4.000000 15.000000\n", 0), 0u) << parts[1];
  EXPECT_NE(parts[0].find("Gruppe"), std::string::npos);
  EXPECT_EQ(parts[0].find("\xB2"), std::string::npos);                     // no sum line
  EXPECT_NE(parts[1].find(" 123461.789"), std::string::npos) << parts[1];  // the sum of D
  // Every row of a part: its number, then its cells.
  EXPECT_NE(parts[0].find("\n   2 "), std::string::npos);
  EXPECT_NE(parts[1].find("\n   1 ╬u123456.789╬r"_dos), std::string::npos) << parts[1];
  EXPECT_EQ(t.find("╬u"_dos), t.rfind("╬u"_dos));
  EXPECT_EQ(t.rfind("#LAYOUT FLAGS 640\n", 0), 0u);
  EXPECT_EQ(t.find("#LAYOUT FLAGS 640"), t.rfind("#LAYOUT FLAGS 640"));
  EXPECT_EQ(t.find("#LAYOUT FLAGS 896"), t.size() - std::strlen("#LAYOUT FLAGS 896\n"));
  EXPECT_GT(t.find("Wert geschätzt"_dos), t.rfind("#SHOWTABLE"));
  EXPECT_EQ(t.find("Wert geschätzt"_dos), t.rfind("Wert geschätzt"_dos));

  OliSetLeftMargin(nullptr, 12.0f);
  EXPECT_EQ(OliTableLineCharacters(), 31);
  Capture narrow;
  write(narrow.f(), cols, 6, 2, OLI_TAB_FIT_WIDTH);
  EXPECT_EQ(blocks(narrow.text()).size(), 4u) << narrow.text();
  // Without the option the table is one block, whatever its width.
  Capture whole;
  write(whole.f(), cols, 6, 2);
  EXPECT_EQ(blocks(whole.text()).size(), 1u);
}

TEST_F(Table, TooFewAllocatedColumnsEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Columns cols(1);
  EXPECT_EXIT(
      {
        Capture c;
        write(c.f(), cols, 2, 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
