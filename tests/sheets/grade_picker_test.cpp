// Grade choice lists, the grade pickers and the material parameter pages,
// the free-definition sheets with a scripted user.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "codepage.h"
#include "form_sheet.h"
#include "grade_lists.h"
#include "grade_pickers.h"
#include "sheet_fixture.h"

namespace {

using sheettest::items;
using sheettest::SheetTest;

// Checks the grade choice lists, the pickers and editors built on them, and the sheets for a
// freely defined concrete or steel. The list tests read counts, texts, ids and flags straight from
// a built list. The picker tests draw into a view area and inspect its items and the returned
// height. The sheet tests queue clicks, numbers and probes first and then run the sheet, which
// consumes that script. The link option is shared state that outlives a test, so tests that switch
// it on must set it back to 0.
struct ListDeleter {
  void operator()(GRADE_CHOICE_LIST* l) const { Free_Grade_List(l); }
};
using List = std::unique_ptr<GRADE_CHOICE_LIST, ListDeleter>;

// The texts lie in one block with a fixed stride of entry_length, so entry i starts at i times
// that length. The result is a copy and stays valid after a temporary list is freed, which the
// B500A check relies on.
std::string entry(const GRADE_CHOICE_LIST* l, int i) { return l->texts + static_cast<long>(i) * l->entry_length; }

TEST(GradeLists, ConcreteListsHoldTheClassesTheOptionsAskFor) {
  EXPECT_EQ(List(Concrete_Grade_List(0, 1))->count, 5);
  EXPECT_EQ(List(Concrete_Grade_List(0, 0))->count, 0);
  const List full(Concrete_Grade_List(1, 7));
  // Options 1, 2 and 4 together give five old classes, 15 normal, 11 lightweight and the free
  // entry, with three separators between the groups: 35 entries. Hence the separator at 5, the
  // first lightweight class at 5 + 1 + 15 + 1 = 22 and "frei" at 34.
  ASSERT_EQ(full->count, 5 + 1 + 15 + 1 + 11 + 1 + 1);
  EXPECT_EQ(entry(full.get(), 34), "frei");
  EXPECT_EQ(full->ids[34], 20);
  EXPECT_EQ(entry(full.get(), 5), "-------");
  EXPECT_EQ(full->flags[5], GRADE_SEPARATOR);
  EXPECT_EQ(entry(full.get(), 22), "LC12/13");
  EXPECT_EQ(full->flags[22], GRADE_LIGHTWEIGHT);
  const List normal(Concrete_Grade_List(1, 0));
  ASSERT_EQ(normal->count, 15);
  EXPECT_EQ(entry(normal.get(), 0), "C12/15");
  EXPECT_EQ(normal->ids[0], 5);
  EXPECT_EQ(entry(normal.get(), 14), "C100/115");
  EXPECT_EQ(List(Concrete_Grade_List(1, 8))->factor_row, 1);
}

TEST(GradeLists, SteelListsAndTheirLookups) {
  const List steel(Steel_Grade_List(1));
  ASSERT_EQ(steel->count, 8);
  EXPECT_EQ(Grade_List_Index(steel.get(), 5, 32), 7);
  EXPECT_EQ(Grade_List_Index(steel.get(), 5, 0x10), 0);
  // An id without a match gives index 0, so a result of 0 does not tell a caller that the id was
  // found.
  EXPECT_EQ(Grade_List_Index(steel.get(), 99, 0), 0);
  int id = 0, flags = -1;
  Grade_List_Entry(steel.get(), 3, &id, &flags);  // the separator after "BSt 500 S"
  EXPECT_EQ(id, 2);
  EXPECT_EQ(flags, GRADE_OLD_STEEL);
  // Index 8 is one past the last of the eight entries. The id still holds 2 from the call before,
  // so the -1 shows that the outputs are overwritten even out of range.
  Grade_List_Entry(steel.get(), 8, &id, &flags);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(List(Steel_Grade_List(0))->count, 3);
  EXPECT_EQ(entry(List(Steel_Grade_List(2)).get(), 4), "B500A");
}

class GradePicker : public SheetTest {
 protected:
  // The base fixture does not reset the link option; left at 1 it would make later editors draw a
  // link instead of the parameter page.
  void TearDown() override {
    Set_Grade_List_Option(0);
    SheetTest::TearDown();
  }
};

TEST_F(GradePicker, AnIndexOnASeparatorMovesUpToTheGradeAbove) {
  const int a = area();
  const List list(Concrete_Grade_List(1, 7));
  int index = 5;  // the separator after "B55"
  int state = 1;
  // The index is passed by address because the picker corrects the caller's value while it draws.
  const int w = Add_Grade_Picker(30, 40, list.get(), &index, &state);
  EXPECT_EQ(index, 4);
  const auto fields = items(a, VA_CHOICE);
  ASSERT_EQ(fields.size(), 1u);
  // "C100/115": 64 + 3 = 67 reserved, 8 characters shown, 8 x 8 + 33 wide.
  EXPECT_EQ(fields[0]->colour, 8);
  EXPECT_EQ(w, 97);
  EXPECT_EQ(fields[0]->aux2, 35);
}

TEST_F(GradePicker, TheFreeConcreteShowsItsPageInPlaceOrALink) {
  const int a = area();
  const List list(Concrete_Grade_List(1, 7));
  CONCRETE_GRADE record{};
  Concrete_Grade_Init(&record, 4, 0, 2200);
  int index = 34;
  EXPECT_EQ(Add_Concrete_Grade_Editor(a, 100, 30, &record, list.get(), &index), 183);
  ASSERT_FALSE(items(a, VA_BITMAP).empty());
  EXPECT_STREQ(items(a, VA_BITMAP)[0]->text, "tools\\bemop_fcd.bmp");
  EXPECT_EQ(items(a, VA_FLOAT).size(), 7u);  // density, alpha, f_ck, two strains, n, E_cm
  // The editor adds to the items already in the area. Without the clearing, the bitmap of the
  // first call would still be there and the check for its absence would fail.
  Clear_View_Area(a);
  Select_Widget_Area(a);
  Set_Grade_List_Option(1);
  EXPECT_EQ(Add_Concrete_Grade_Editor(a, 100, 30, &record, list.get(), &index), 23);
  EXPECT_TRUE(items(a, VA_BITMAP).empty());
  ASSERT_EQ(items(a, VA_SELECT_AREA).size(), 1u);
  EXPECT_EQ(std::string(items(a, VA_TEXT).back()->text), "-> Betonparameter definieren");
}

TEST_F(GradePicker, ALightweightConcreteAddsTheDensityRow) {
  const int a = area();
  const List list(Concrete_Grade_List(1, 2));
  CONCRETE_GRADE record{};
  Concrete_Grade_Init(&record, 4, 1, 1800);
  // Without the old classes the 15 normal ones fill 0 to 14 and the separator takes 15, so the
  // fifth lightweight class is at 20.
  int index = 15 + 1 + 4;  // "LC30/33"
  EXPECT_EQ(Add_Concrete_Grade_Editor(a, 100, 30, &record, list.get(), &index), 23);
  EXPECT_EQ(items(a, VA_FLOAT).size(), 1u);
  Clear_View_Area(a);
  Select_Widget_Area(a);
  index = 4;  // "C30/37"
  EXPECT_EQ(Add_Concrete_Grade_Editor(a, 100, 30, &record, list.get(), &index), 0);
  EXPECT_TRUE(items(a, VA_FLOAT).empty());
}

TEST_F(GradePicker, TheFreeSteelShowsItsFourRows) {
  // The link option is 0 here, so the page appears in place and the height of its rows is
  // returned. Index 4 is a fixed grade, which needs no rows and returns 0.
  const int a = area();
  const List list(Steel_Grade_List(1));
  REBAR_STEEL steel{};
  Rebar_Steel_Init(&steel, 1);
  int index = 7;
  EXPECT_EQ(Add_Steel_Grade_Editor(a, 20, 30, &steel, list.get(), &index), 107);
  EXPECT_EQ(items(a, VA_FLOAT).size(), 4u);
  index = 4;
  Clear_View_Area(a);
  Select_Widget_Area(a);
  EXPECT_EQ(Add_Steel_Grade_Editor(a, 20, 30, &steel, list.get(), &index), 0);
}

// The form page of a free concrete, run by a scripted user.
std::function<void(int, int)> page_fill;
// Forwards the page's fill callback to page_fill, so that a lambda with captures can serve as the
// callback. With no lambda installed a fill draws nothing.
void run_fill(int area, int grid) {
  if (page_fill) page_fill(area, grid);
}

TEST(GradeSheets, TheAutomaticModulusFollowsFck) {
  platform::clear_script();
  CONCRETE_GRADE record{};
  Concrete_Grade_Init(&record, 4, 0, 2200);  // C30/37, kind 1
  // A modulus of zero makes the page work it out from f_ck; the value from the table would hide
  // whether that happens.
  record.E_cm = 0.0;
  FORM_SHEET_DESC desc;
  Init_Form_Sheet_Descriptor(&desc);
  desc.width = 460;
  desc.height = 240;
  FORM_PAGE_DESC page;
  Init_Form_Page_Descriptors(1, &page);
  page.fill = run_fill;
  page_fill = [&](int area, int) { Fill_Concrete_Parameters(area, 20, 0, &record); };
  double shown = 0.0;
  platform::script_move(100, 100);  // one more pass: the second fill
  // Reads the record while the page is still open, when the field holds its display unit, MN/m².
  // After the run the same field is back in kN/m², a thousand times larger, and the tolerance
  // grows from 0.05 to 50 with it.
  platform::script_probe([&] { shown = record.E_cm; });
  Run_Form_Page(&desc, &page);
  // The lambda refers to locals of this test, so it must be dropped before they go out of scope.
  page_fill = nullptr;
  // DIN 1045-1 Table 9: 9500 x 38^(1/3) x (0.8 + 38 / 440) = 28309.4 MN/m²
  // (tolerance 0.05, the field's one decimal).
  EXPECT_NEAR(shown, 28309.4, 0.05);
  EXPECT_NEAR(record.E_cm, 2.83094e7, 50.0);
  EXPECT_DOUBLE_EQ(record.f_ck, 30000.0);
}

TEST(GradeSheets, CancellingTheConcreteSheetLeavesC2530) {
  platform::clear_script();
  CONCRETE_GRADE record{};
  Concrete_Grade_Init(&record, 7, 0, 2200);  // C45/55 before
  // The script is empty, so nothing presses OK and the sheet ends with 0. The record is not put
  // back to C45/55: it keeps the start values of the sheet, so a caller who needs the old grade
  // must save it beforehand.
  EXPECT_EQ(Define_Concrete_Parameters(&record), 0);
  EXPECT_STREQ(record.name, "C25/30");
  EXPECT_DOUBLE_EQ(record.f_ck, 25000.0);
  EXPECT_DOUBLE_EQ(record.E_cm, Concrete_E_cm(25000.0));
  EXPECT_DOUBLE_EQ(record.rho, 2200.0);
}

TEST(GradeSheets, AConfirmedSteelSheetKeepsTheEditInItsBaseUnit) {
  platform::clear_script();
  REBAR_STEEL steel{};
  // The page: f_yk's box at page (20 + 75, 15 + 23); the area at the sheet's
  // (8, 41); OK at x2 - 8 - 23, y2 - 29 of a sheet 486 x 246.
  platform::script_click(8 + 20 + 75 + 20, 41 + 15 + 23 - 5);
  // Answers the number entry that the click before it opens, so the two must stay in this order.
  // The 550 is in the display unit and is stored times 1000, as 550000; f_tk is not touched and
  // keeps its start value of 525000.
  platform::script_number(550.0, 0);
  platform::script_click(486 - 1 - 8 - 23 + 10, 246 - 1 - 29 + 10);
  EXPECT_EQ(Define_Steel_Parameters(&steel), 1);
  EXPECT_DOUBLE_EQ(steel.f_yk, 550000.0);
  EXPECT_DOUBLE_EQ(steel.f_tk, 525000.0);
}

// With the link option, a click on the link of the free steel opens its
// free-definition sheet at the next fill of the page.
TEST(GradeSheets, TheLinkOfTheFreeSteelOpensItsSheet) {
  platform::clear_script();
  // Records of earlier tests could otherwise contain the searched title and let this test pass
  // without a sheet being opened.
  platform::clear_recorded();
  Set_Grade_List_Option(1);
  const List list(Steel_Grade_List(1));
  REBAR_STEEL steel{};
  Rebar_Steel_Init(&steel, 1);
  int index = 7;  // "frei"
  FORM_SHEET_DESC desc;
  Init_Form_Sheet_Descriptor(&desc);
  desc.width = 400;
  FORM_PAGE_DESC page;
  Init_Form_Page_Descriptors(1, &page);
  page.fill = run_fill;
  int height = 0;
  page_fill = [&](int area, int) { height = Add_Steel_Grade_Editor(area, 20, 30, &steel, list.get(), &index); };
  // The link "-> Stahlparameter definieren" at page (20, 53), its selection
  // area from y 43 to 53; the page at the sheet's (8, 41).
  platform::script_click(8 + 40, 41 + 48);
  Run_Form_Page(&desc, &page);
  page_fill = nullptr;
  // These tests use no fixture whose teardown would reset the option, so it is done by hand.
  Set_Grade_List_Option(0);
  EXPECT_EQ(height, 23);
  EXPECT_TRUE(platform::was_recorded("Define_Prop_Sheet") && !sheettest::recorded_with("Define_Prop_Sheet").empty());
  bool opened = false;
  // The outer page is a sheet too, so the title is looked for in each recorded definition instead
  // of just the first.
  for (const auto& l : sheettest::recorded_with("Define_Prop_Sheet"))
    if (l.find("Freie Definition des Stahls") != std::string::npos) opened = true;
  EXPECT_TRUE(opened);
  EXPECT_STREQ(steel.name, "BSt 500 (A)");  // the nested sheet was cancelled: its start values
}

}  // namespace
