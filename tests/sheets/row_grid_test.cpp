// The row grid: drawing, the user's clicks on its pictures, the column menu
// with sorting and the fill dialog, and the cursor keys between rows.
#include <gtest/gtest.h>

#include <vector>

#include "host_colour.h"
#include "host_editors.h"
#include "row_grid.h"
#include "sheet_fixture.h"

namespace {

using sheettest::items;
using sheettest::SheetTest;

struct Record {
  double value;
  double other;
};

int draw_row(int, int area, int x, int y, void* row) {
  auto* r = static_cast<Record*>(row);
  Add_Float_to_View_Area(area, x + 60, y + 14, &r->value, "%8.2f", 0, BLACK_CI, nullptr);
  return 0;
}

// A grid in an area (100, 100) - (500, 400): rows from content y 30, 20 px
// each, from x 10 to 300; a column handle at (80, 15).
class RowGrid : public SheetTest {
 protected:
  void make(int rows, bool slider = false) {
    a = Create_Scrollable_View_Area(100, 100, 500, slider ? 180 : 400, 0, slider ? 1 : 0);
    Select_Widget_Area(a);
    g = Create_Row_Grid(a, 30, 10, 300, 20, sizeof(Record), draw_row);
    ASSERT_GE(g, 0);
    Add_Row_Grid_Column(g, 80, 15, 0, 3, "%8.2f", 0);
    Enable_Row_Grid_Control(g, 1, 275, 2);
    Enable_Row_Grid_Control(g, 2, 250, 2);
    Enable_Row_Grid_Control(g, 3, 40, 2);
    const Record templ{-1.0, 0.0};
    Set_Row_Grid_Template(g, &templ);
    for (int i = 0; i < rows; ++i) {
      const Record r{static_cast<double>(i + 1), 0.0};
      Append_Row_Grid_Row(g, &r);
    }
    redraw();
  }
  void redraw() {
    Clear_View_Area(a);
    Draw_Row_Grid(g);
    Show_View_Area(a);
  }
  void TearDown() override {
    Release_Row_Grids(a);
    SheetTest::TearDown();
  }
  // A press at a content point (the button held), the release scripted.
  static void press_at(int x, int y) {
    M_XPOS = 100 + x;
    M_YPOS = 100 + y;
    M_LEFT = 1;
    platform::script_release(50 + x, 50 + y);  // sheet pixels: the sheet starts at (50, 50)
  }
  std::vector<double> values() const {
    std::vector<double> out;
    for (void* r = First_Row_Grid_Row(g); r; r = Next_Row_Grid_Row(g)) out.push_back(static_cast<Record*>(r)->value);
    return out;
  }
  int a = -1, g = -1;
};

// The fill dialog "Tabellenspalte belegen": its fields at sheet pixels.
void type_into(int x, int y, double v) {
  platform::script_click(x + 8, y + 8);
  platform::script_number(v, 0);
}
void dialog_ok() { platform::script_click(295, 220); }

TEST_F(RowGrid, FillingTheWholeColumnGivesTheSeriesOfStartAndIncrement) {
  make(5);
  press_at(80, 15);
  platform::script_menu({1});  // "Spalte belegen"
  type_into(197, 133, 10.0);
  type_into(197, 165, 2.0);
  dialog_ok();
  EXPECT_EQ(Row_Grid_Click(g), 1);
  EXPECT_EQ(values(), (std::vector<double>{10, 12, 14, 16, 18}));
  EXPECT_EQ(platform::sheet_count(), 1);  // the dialog is gone
}

TEST_F(RowGrid, FillingARowRangeLeavesTheOtherRows) {
  make(5);
  press_at(80, 15);
  platform::script_menu({1});
  platform::script_click(130, 72);  // "Zeilenausschnitt"
  type_into(270, 91, 3.0);          // last row
  type_into(113, 91, 2.0);          // first row
  type_into(197, 133, 10.0);
  type_into(197, 165, 2.0);
  dialog_ok();
  Row_Grid_Click(g);
  EXPECT_EQ(values(), (std::vector<double>{1, 10, 12, 4, 5}));
}

TEST_F(RowGrid, AFirstRowBeyondTheLastRaisesTheLast) {
  make(5);
  press_at(80, 15);
  platform::script_menu({1});
  platform::script_click(130, 72);
  type_into(270, 91, 2.0);
  type_into(113, 91, 3.0);  // the last row becomes 3
  type_into(197, 133, 7.0);
  dialog_ok();
  Row_Grid_Click(g);
  EXPECT_EQ(values(), (std::vector<double>{1, 2, 7, 4, 5}));
}

TEST_F(RowGrid, CancellingTheFillDialogChangesNothing) {
  make(3);
  press_at(80, 15);
  platform::script_menu({1});
  type_into(197, 133, 10.0);
  platform::script_click(19 + 10, 210 + 10);  // cancel
  Row_Grid_Click(g);
  EXPECT_EQ(values(), (std::vector<double>{1, 2, 3}));
}

TEST_F(RowGrid, SortingDescendingPutsTheLargestFirst) {
  make(0);
  for (const double v : {1.0, 3.0, 2.0}) {
    const Record r{v, 0.0};
    Append_Row_Grid_Row(g, &r);
  }
  redraw();
  press_at(80, 15);
  platform::script_menu({0, 1});  // "Spalte sortieren", "absteigend"
  EXPECT_EQ(Row_Grid_Click(g), 1);
  EXPECT_EQ(values(), (std::vector<double>{3, 2, 1}));
  press_at(80, 15);
  platform::script_menu({0, 0});
  Row_Grid_Click(g);
  EXPECT_EQ(values(), (std::vector<double>{1, 2, 3}));
}

TEST_F(RowGrid, AClickOnADeletePictureRemovesItsRowAndReturnsTwo) {
  make(5);
  // The delete picture of row 2: x 285 .. 299, y 50 + 2 .. 50 + 18.
  press_at(290, 60);
  EXPECT_EQ(Row_Grid_Click(g), 2);
  EXPECT_EQ(values(), (std::vector<double>{1, 3, 4, 5}));
  redraw();
  press_at(200, 45);  // in the grid, on nothing
  EXPECT_EQ(Row_Grid_Click(g), 1);
  press_at(350, 45);  // beside the grid
  EXPECT_EQ(Row_Grid_Click(g), 0);
}

TEST_F(RowGrid, DuplicateAndAppendAddRows) {
  make(2);
  press_at(265, 40);  // the duplicate picture of row 1 (x 260 .. 278)
  EXPECT_EQ(Row_Grid_Click(g), 2);
  EXPECT_EQ(values(), (std::vector<double>{1, 1, 2}));
  redraw();
  press_at(60, 30 + 3 * 20 + 10);  // the append picture below the last row
  EXPECT_EQ(Row_Grid_Click(g), 2);
  EXPECT_EQ(values(), (std::vector<double>{1, 1, 2, -1}));
  EXPECT_EQ(Row_Grid_Row_Index(g, First_Row_Grid_Row(g)), 1);
}

TEST_F(RowGrid, AFullGridGreysItsDuplicatePicturesAndHasNoAppendPicture) {
  make(3);
  Set_Row_Grid_Max_Rows(g, 3);
  redraw();
  // Three delete areas and the column handle's; no duplicate, no append.
  EXPECT_EQ(items(a, VA_SELECT_AREA).size(), 3u + 1u);
  EXPECT_EQ(items(a, VA_TREE_IMAGE).size(), 3u + 3u + 1u);
}

TEST_F(RowGrid, CursorDownInTheLastVisibleRowScrollsAndEditsTheNextRow) {
  make(6, true);  // visible content height 80: rows 1 and 2 are whole
  // Row 2's field (baseline 64): edited to 5, ended with cursor down.
  press_at(80, 60);
  platform::script_number(5.0, 0, 336);
  platform::script_release(50 + 80, 50 + 60);
  platform::script_number(6.0, 0);
  EXPECT_EQ(Row_Grid_Click(g), 1);
  EXPECT_EQ(values(), (std::vector<double>{1, 5, 6, 4, 5, 6}));
  int sx = -1, sy = -1;
  Inquire_View_Area_Scroll(a, &sx, &sy);
  EXPECT_EQ(sy, 20);
}

}  // namespace
