// The capacity table: cells of the fastener design over two varied
// quantities, its labels, counts, units and layout values.
#include <cmath>
#include <limits>

#include "build_paths.h"
#include "codepage.h"
#include "numeric.h"
#include "print_fixture.h"
#include "print_list.h"
#include "veskgrft.h"

namespace printtest {
namespace {

class Capacity : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_03.inp");
  }
  std::vector<Table> table() {
    return Tables(Capture([](FILE* f) { Print_Capacity_Table(&bramid_2_data, f); }));
  }
};

// No rule names which of the five values is what: width tabelle_alt[1],
// decimals tabelle_alt[2]; the defaults 2, 10, 2, 10, 2 give width 10 with
// two decimals.
TEST_F(Capacity, LayoutOfTheDefaults) {
  BRAMID_2_INPUT defaults;
  set_input_defaults(&defaults);
  const CAPACITY_LAYOUT l = Capacity_Layout(defaults);
  EXPECT_EQ(l.width, 10);
  EXPECT_EQ(l.decimals, 2);
  EXPECT_EQ(l.column_label_decimals, 2);
  EXPECT_EQ(l.row_label_decimals, 2);
}

// Fault mended: the counts came from the input record and read the 30-entry
// arrays beyond their end. Counts are 0 to 30; negative and non-numbers 0.
TEST_F(Capacity, CountsAreBoundedToTheArrays) {
  const struct {
    double count;
    int rows;
  } cases[] = {{4.0, 4},
               {2.5, 3},
               {30.0, 30},
               {31.0, 30},
               {1e9, 30},
               {-3.0, 0},
               {0.0, 0},
               {std::numeric_limits<double>::quiet_NaN(), 0},
               {std::numeric_limits<double>::infinity(), 30}};
  for (const auto& c : cases) EXPECT_EQ(Capacity_Count(c.count), c.rows) << c.count;
  in().tabz_anzahl = 1e9;
  in().tabs_anzahl = 1e9;
  // 30 rows and 30 columns, in parts of the page's width (below).
  std::vector<Table> t = table();
  ASSERT_FALSE(t.empty());
  int columns = 0;
  for (const Table& part : t) {
    EXPECT_EQ(part.rows.size(), 30u);
    columns += part.columns - 1;
  }
  EXPECT_EQ(columns, 30);
  in().tabz_anzahl = -3.0;
  EXPECT_TRUE(table().empty());
  in().tabz_anzahl = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(table().empty());
}

// Fault mended: 30 columns of the default width 10 made one table of 339
// characters, three times the page's 106 (17 cm): the cells right of the
// ninth column stood beyond the paper. The table is written in parts one
// below the other, each within the page and beginning with the row labels:
// the label column (8 characters and the blank) and as many columns of 10
// (and their blank) as fit, (106 - 9) / 11 = 8: parts of 8, 8, 8 and 6
// columns, the column values in their order.
TEST_F(Capacity, ManyColumnsAreWrittenInPartsWithinThePage) {
  in().tabs_anzahl = 30;
  for (int i = 0; i < 30; ++i) in().tabs_werte_1[i] = 40 + 2 * i;
  const std::vector<Table> t = table();
  ASSERT_EQ(t.size(), 4u);
  const int expected_columns[4] = {9, 9, 9, 7};
  int value = 40;
  for (std::size_t p = 0; p < t.size(); ++p) {
    EXPECT_EQ(t[p].columns, expected_columns[p]) << p;
    for (const std::string& line : t[p].headings) EXPECT_LE(MT_String_Length(cp437::from_utf8(line).c_str()), 106);
    for (std::size_t r = 0; r < t[p].rows.size(); ++r) {
      EXPECT_LE(MT_String_Length(cp437::from_utf8(t[p].rows[r]).c_str()), 106) << t[p].rows[r];
      EXPECT_EQ(Row_Numbers(t[p].rows[r]).front(), Row_Numbers(t[0].rows[r]).front()) << p;  // the row's label
    }
    const std::vector<double> headings = Row_Numbers(t[p].headings.back(), "/t");
    ASSERT_EQ(static_cast<int>(headings.size()), expected_columns[p] - 1) << t[p].headings.back();
    for (double h : headings) {
      EXPECT_DOUBLE_EQ(h, value);
      value += 2;
    }
  }
  EXPECT_EQ(value, 100);
}

// Fault mended: row labels lay in cells of 8 characters; "4.0x100.0" (nail
// 4 x 100 with one decimal) is longer. Labels are as wide as they need and
// never cut into another number.
TEST_F(Capacity, LongRowLabelsAreNotCut) {
  in().vm_maske.vm_typ = 0;  // nails: diameter and length
  in().vm_maske.d = 4.0;
  in().tabelle_alt[4] = 1;  // one decimal in the row labels
  in().tabz_anzahl = 2;
  in().tabz_werte_1[0] = 4.0;
  in().tabz_werte_2[0] = 100.0;
  in().tabz_werte_1[1] = 12345.6;
  in().tabz_werte_2[1] = 100.0;
  const std::vector<Table> t = table();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NE(t[0].rows[0].find("4.0x100.0"), std::string::npos);
  EXPECT_NE(t[0].rows[1].find("12345.6x100.0"), std::string::npos);
}

// The dowel of 12 mm in C24, t1 = t2 = 60 mm as a cell: F_v,Rk = 7441.0 N
// (EN 1995-1-1 eq. (8.6 f), see the resistance test), and a thousandth of it
// with the unit kN (bit 3).
TEST_F(Capacity, CellsInNewtonAndKilonewton) {
  std::string text = Utf8(Capture([](FILE* f) { Print_Capacity_Table(&bramid_2_data, f); }));
  EXPECT_NE(text.find("F╬\\╬bv,Rk╬r [N]"), std::string::npos);
  std::vector<Table> t = table();
  ASSERT_EQ(t[0].rows.size(), 4u);
  // row d = 12, column t = 60: 7441.03
  EXPECT_NEAR(Numbers(t[0].rows[2])[2], 7441.0, 7441.0 * 0.001);
  Set_Bit(1, &in().druck_optionen, 3);
  in().tabelle_alt[2] = 3;
  text = Utf8(Capture([](FILE* f) { Print_Capacity_Table(&bramid_2_data, f); }));
  EXPECT_NE(text.find("F╬\\╬bv,Rk╬r [kN]"), std::string::npos);
  t = table();
  EXPECT_NE(t[0].rows[2].find("7.441"), std::string::npos);
  EXPECT_NE(text.find("Alle Werte pro Scherfläche"), std::string::npos);
}

// Mended: "Spaltenwerte äquidistant" and "Zeilenwerte äquidistant" were
// stored and changed nothing. An axis chosen equidistant runs over its count
// of values from the first by the increment, whatever its list holds.
TEST_F(Capacity, EquidistantAxesRunOverTheirDefinition) {
  // The demo's lists: rows d = 8, 10, 12, 16; columns t = 40, 60, 80, 100.
  // An equidistant choice without an entered definition (0 where the fields
  // begin at 1.0: a file that never went through the window) runs over its
  // list, as before.
  in().tabz_verteilung = 0;
  in().tabz_min = 0.0;
  in().tabz_delta = 0.0;
  const std::vector<Table> listed = table();
  ASSERT_EQ(listed[0].rows.size(), 4u);
  EXPECT_DOUBLE_EQ(Numbers(listed[0].rows[1])[0], 10.0);

  in().tabs_verteilung = 0;  // columns: t = 40, 60, 80
  in().tabs_min = 40.0;
  in().tabs_delta = 20.0;
  in().tabs_anzahl = 3;
  in().tabz_min = 8.0;  // rows: d = 8, 12, 16
  in().tabz_delta = 4.0;
  in().tabz_anzahl = 3;
  const std::vector<Table> t = table();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].columns, 4);  // the label column and three thicknesses
  ASSERT_EQ(t[0].rows.size(), 3u);
  EXPECT_DOUBLE_EQ(Numbers(t[0].rows[0])[0], 8.0);
  EXPECT_DOUBLE_EQ(Numbers(t[0].rows[1])[0], 12.0);
  EXPECT_DOUBLE_EQ(Numbers(t[0].rows[2])[0], 16.0);
  // Row d = 12, column t = 60: the dowel of the test above, F_v,Rk = 7441.0 N
  // (EN 1995-1-1 eq. (8.6 f)), to 0.1 %.
  EXPECT_NEAR(Numbers(t[0].rows[1])[2], 7441.0, 7441.0 * 0.001);
}

// A cell whose design fails shows -1 and the closing note; staples name
// "Klammer".
TEST_F(Capacity, FailedCellsAndTheStapleNote) {
  in().holzart_sh = in().holzart_mh = 12;  // two steel plates: every design is refused
  std::string text = Utf8(Capture([](FILE* f) { Print_Capacity_Table(&bramid_2_data, f); }));
  EXPECT_NE(Tables(Capture([](FILE* f) { Print_Capacity_Table(&bramid_2_data, f); }))[0].rows[0].find("-1.00"),
            std::string::npos);
  EXPECT_NE(text.find("Negative Ergebniswerte bedeuten einen Fehler bei der Berechnung"), std::string::npos);
  in().vm_maske.vm_typ = 1;
  text = Utf8(Capture([](FILE* f) { Print_Capacity_Table(&bramid_2_data, f); }));
  EXPECT_NE(text.find("Alle Werte pro Klammer"), std::string::npos);
}

TEST_F(Capacity, GeneralDataNameTheVariedQuantities) {
  const std::string text = Utf8(Capture([](FILE* f) { Print_Capacity_General(&bramid_2_data, f); }));
  EXPECT_NE(text.find("Ergebnisse nach DIN EN 1995:2010, Deutschland"), std::string::npos);
  EXPECT_NE(text.find("t variabel"), std::string::npos);   // side member thickness varies
  EXPECT_NE(text.find("t = 60.0 mm"), std::string::npos);  // the middle member's does not
  EXPECT_NE(text.find("Stabdübel, d variabel"), std::string::npos);
}

}  // namespace
}  // namespace printtest
