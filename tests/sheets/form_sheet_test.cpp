// Form sheets with a scripted user: layout, tabs, the kinds' buttons,
// bindings of the value boxes, nesting, and the compact form.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "form_sheet.h"
#include "host_colour.h"
#include "sheet_fixture.h"
#include "value_boxes.h"
#include "widget_buttons.h"
#include "widget_fields.h"

namespace {

using sheettest::items;
using sheettest::recorded_with;

// What the page fill callbacks do: set by each test.
std::function<void(int area, int grid)> fill_page;
void fill(int area, int grid) {
  if (fill_page) fill_page(area, grid);
}

class FormSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_script();
    platform::clear_recorded();
    platform::set_screen_size(1024, 768);
    Init_Form_Sheet_Descriptor(&desc);
    Init_Form_Page_Descriptors(3, pages);
    for (auto& p : pages) p.fill = fill;
    fill_page = nullptr;
  }
  void TearDown() override {
    fill_page = nullptr;
    platform::clear_script();
    Select_Widget_Area(-1);
  }
  // A page's area lies at the sheet's left margin (8) and below the title
  // band and top margin (33 + 8) for one page.
  static void click_in_page(int x, int y) { platform::script_click(8 + x, 41 + y); }
  FORM_SHEET_DESC desc;
  FORM_PAGE_DESC pages[3];
};

std::string define_line() {
  const auto lines = recorded_with("Define_Prop_Sheet");
  return lines.empty() ? "" : lines.back();
}

TEST_F(FormSheet, TheDefaultOnePageSheetIs216By226WithA200By150Area) {
  int left = 0, top = 0, right = 0, bottom = 0;
  fill_page = [&](int area, int) {
    left = View_Areas[area].left, top = View_Areas[area].top;
    right = View_Areas[area].right, bottom = View_Areas[area].bottom;
  };
  EXPECT_EQ(Run_Form_Page(&desc, &pages[0]), 0);  // the script is empty: cancelled
  // Centred on the 1024 x 768 screen.
  EXPECT_EQ(define_line(), "Define_Prop_Sheet 404 271 619 496 ");
  EXPECT_EQ(right - left + 1, 200);
  EXPECT_EQ(bottom - top + 1, 150);
  EXPECT_EQ(left, 404 + 8);
  EXPECT_EQ(top, 271 + 33 + 8);
  EXPECT_EQ(Form_Sheet_Depth(), 0);
}

TEST_F(FormSheet, ThreePagesShareTheTabRowInTabsOf72) {
  int current = -1;
  // Sheet 8 + 220 + 8 wide; the tab row from y 41 to 71; tab j from
  // 8 + 73 j to 8 + j + 72 (j + 1), the last to the right margin.
  platform::script_click(8 + 73 + 71, 55);
  platform::script_probe([&] { current = Current_Form_Page(); });
  platform::script_click(8 + 146 + 1, 55);
  int later = -1;
  platform::script_probe([&] { later = Current_Form_Page(); });
  EXPECT_EQ(Run_Form_Sheet(&desc, 3, pages), 0);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(later, 2);
  EXPECT_EQ(desc.start_page, 2);  // the next run opens on it
  platform::script_probe([&] { current = Current_Form_Page(); });
  Run_Form_Sheet(&desc, 3, pages);
  EXPECT_EQ(current, 2);
  desc.start_page = 7;  // out of range: page 0
  platform::script_probe([&] { current = Current_Form_Page(); });
  Run_Form_Sheet(&desc, 3, pages);
  EXPECT_EQ(current, 0);
}

TEST_F(FormSheet, AnInactivePageSnapsBackToThePageBefore) {
  pages[1].state = 0;
  int current = -1;
  platform::script_click(8 + 73 + 30, 55);  // the inactive tab
  platform::script_move(8 + 30, 100);       // one more pass of the loop
  platform::script_probe([&] { current = Current_Form_Page(); });
  Run_Form_Sheet(&desc, 3, pages);
  EXPECT_EQ(current, 0);
}

TEST_F(FormSheet, KindOneEndsWithZeroAndKindThreeWithOneOnItsWeiterButton) {
  // The "Weiter" button: 100 px wide at the centre line - 50, on y2 - 29.
  for (const int kind : {1, 3}) {
    desc.kind = kind;
    platform::script_click(108, 226 - 1 - 29 + 10);
    EXPECT_EQ(Run_Form_Page(&desc, &pages[0]), kind == 1 ? 0 : 1) << kind;
    EXPECT_FALSE(platform::script_ran_out());
  }
}

TEST_F(FormSheet, AScaledValueIsEditedInDisplayUnitsAndReturnsToItsBaseUnit) {
  double modulus = 30000.0;
  double shown = 0.0;
  std::string text;
  fill_page = [&](int, int) {
    Add_Scaled_Value_Box(10, 30, &modulus, 0.001, 8, 3, nullptr);
    Add_Scaled_Value_Box(10, 30, &modulus, 0.001, 8, 3, nullptr);  // bound once
  };
  platform::script_probe([&] {
    shown = modulus;
    const auto fields = items(Get_Widget_Area(), VA_FLOAT);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, fields[0]->text, *fields[0]->number);
    text = buffer;
  });
  EXPECT_EQ(Run_Form_Page(&desc, &pages[0]), 0);
  EXPECT_DOUBLE_EQ(shown, 30.0);
  EXPECT_EQ(text, "  30.000");
  EXPECT_DOUBLE_EQ(modulus, 30000.0);
  // Edited in place to 25.5, then cancelled: the edit stays (in the base unit).
  click_in_page(20, 25);
  platform::script_number(25.5, 0);
  EXPECT_EQ(Run_Form_Page(&desc, &pages[0]), 0);
  EXPECT_DOUBLE_EQ(modulus, 25500.0);
}

TEST_F(FormSheet, AnIntBoxWritesItsEditRoundedHalfAwayFromZero) {
  int count = 2, during = 0;
  fill_page = [&](int, int) { Add_Int_Box(10, 30, &count, 4, nullptr); };
  click_in_page(20, 25);
  platform::script_number(2.5, 0);
  platform::script_move(100, 100);
  platform::script_probe([&] { during = count; });
  EXPECT_EQ(Run_Form_Page(&desc, &pages[0]), 0);
  EXPECT_EQ(during, 3);  // each fill writes the bound value
  EXPECT_EQ(count, 3);
  click_in_page(20, 25);
  platform::script_number(-2.5, 0);
  Run_Form_Page(&desc, &pages[0]);
  EXPECT_EQ(count, -3);
  EXPECT_EQ(Form_Int_Binding(&count), -99999999);  // no sheet binds it any more
}

TEST_F(FormSheet, TheDensityFieldHoldsItsValueWithin500And2200) {
  double rho = 1800.0;
  int on = 1;
  fill_page = [&](int, int) {
    Add_Density_Field(10, 30, &rho, &on);
    Add_Density_Field(10, 60, &rho, &on);  // one clamp entry for the double
  };
  for (const auto& [typed, held] : {std::pair{300.0, 500.0}, {2500.0, 2200.0}, {1800.0, 1800.0}}) {
    click_in_page(20, 25);
    platform::script_number(typed, 0);
    Run_Form_Page(&desc, &pages[0]);
    EXPECT_DOUBLE_EQ(rho, held) << typed;
  }
}

TEST_F(FormSheet, ASixthNestedSheetIsRefusedWithAConsoleLine) {
  int deepest = 0;
  fill_page = [&](int, int) {
    deepest = std::max(deepest, Form_Sheet_Depth());
    static int opening = 0;
    if (opening) return;
    opening = 1;
    FORM_SHEET_DESC inner;
    Init_Form_Sheet_Descriptor(&inner);
    std::snprintf(inner.title, sizeof inner.title, "Ebene");
    FORM_PAGE_DESC page;
    Init_Form_Page_Descriptors(1, &page);
    page.fill = fill;
    // Each level opens the next from its fill, once.
    opening = 0;
    if (Form_Sheet_Depth() <= 5) Run_Form_Page(&inner, &page);
    opening = 1;
  };
  testing::internal::CaptureStdout();
  Run_Form_Page(&desc, &pages[0]);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(deepest, 5);
  EXPECT_NE(out.find("nicht geöffnet: schon 5 Formblätter ineinander offen"), std::string::npos) << out;
  EXPECT_EQ(Form_Sheet_Depth(), 0);
}

TEST_F(FormSheet, AValidateCallbackKeepsTheSheetOpenAndTheValuesAreBoundAgain) {
  static int answers = 0;
  answers = 1;
  pages[0].validate = [](int) { return answers-- > 0 ? 1 : 0; };
  double value = 1000.0;
  double shown_after = 0.0;
  fill_page = [&](int, int) { Add_Scaled_Value_Box(10, 30, &value, 0.001, 8, 3, nullptr); };
  // OK: 23 px wide at x2 - right - 23, on y2 - 29.
  platform::script_click(216 - 1 - 8 - 23 + 10, 226 - 1 - 29 + 10);
  platform::script_probe([&] { shown_after = value; });
  platform::script_click(216 - 1 - 8 - 23 + 10, 226 - 1 - 29 + 10);
  EXPECT_EQ(Run_Form_Page(&desc, &pages[0]), 1);
  EXPECT_DOUBLE_EQ(shown_after, 1.0);  // refilled: bound and scaled again
  EXPECT_DOUBLE_EQ(value, 1000.0);
}

TEST_F(FormSheet, ATooltipShowsWhileTheMouseRestsOnItsBox) {
  double value = 12.0;
  int shown = -1, gone = -1;
  fill_page = [&](int, int) {
    Add_Value_Box(10, 30, &value, 6, 2, nullptr);
    Add_Widget_Tooltip("Ein Wert", 1, 0);
  };
  platform::script_move(8 + 30, 41 + 25);
  platform::script_probe([&] { shown = Widget_Tooltip_Shown(); });
  platform::script_move(8 + 150, 41 + 120);
  platform::script_probe([&] { gone = Widget_Tooltip_Shown(); });
  Run_Form_Page(&desc, &pages[0]);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(Widget_Area_Count(), 0);  // unregistered when the sheet closed
}

TEST_F(FormSheet, TheCompactSheetOfOnePageIsWidthPlus28ByHeightPlus79) {
  Run_Compact_Form_Sheet(150, 200, "Kompakt", 1, pages, nullptr, "");
  const std::string line = define_line();
  int x1, y1, x2, y2;
  ASSERT_EQ(std::sscanf(line.c_str(), "Define_Prop_Sheet %d %d %d %d", &x1, &y1, &x2, &y2), 4);
  EXPECT_EQ(x2 - x1 + 1, 228);
  EXPECT_EQ(y2 - y1 + 1, 229);
}

// A page without a fill callback shows its empty area.
TEST_F(FormSheet, ACompactPageWithoutFillShowsAnEmptyArea) {
  pages[0].fill = nullptr;
  int areas = 0;
  platform::script_probe([&] {
    for (const auto& a : View_Areas) areas += a.host_handle >= 0 ? 1 : 0;
  });
  EXPECT_EQ(Run_Compact_Form_Sheet(150, 200, "Leer", 2, pages, nullptr, ""), 0);
  EXPECT_EQ(areas, 2);
}

TEST_F(FormSheet, TheCompactSheetLeavesInactivePageZeroForPageOne) {
  pages[0].state = 0;
  int current = -1;
  platform::script_probe([&] { current = Current_Form_Page(); });
  Run_Compact_Form_Sheet(150, 200, "Kompakt", 3, pages, nullptr, "");
  EXPECT_EQ(current, 1);
}

TEST_F(FormSheet, ACancelledCompactSheetLeavesItsIntsUnwrittenAtClosing) {
  int count = 4;
  fill_page = [&](int, int) { Add_Int_Box(10, 30, &count, 4, nullptr); };
  EXPECT_EQ(Run_Compact_Form_Sheet(150, 200, "Kompakt", 1, pages, nullptr, ""), 0);
  EXPECT_EQ(count, 4);
}

TEST_F(FormSheet, AWholeScreenSheetHasNoFrameTitleOrButtons) {
  desc.kind = 4;
  int left = 0, right = 0, bottom = 0;
  fill_page = [&](int area, int) {
    left = View_Areas[area].left, right = View_Areas[area].right, bottom = View_Areas[area].bottom;
  };
  Run_Form_Page(&desc, &pages[0]);
  EXPECT_EQ(define_line(), "Define_Prop_Sheet 0 0 1023 767 ");
  EXPECT_EQ(left, 8);
  EXPECT_EQ(right, 1023 - 8);
  EXPECT_EQ(bottom, 767 - 8);
}

// The checks and callbacks of the descriptor, and the requests of the page.
int calls_code = 0, calls_cancel = 0, calls_close = 0, calls_loop = 0;
TEST_F(FormSheet, ChecksCallbacksAndRequestsDecideWhenTheSheetCloses) {
  calls_code = calls_cancel = calls_close = calls_loop = 0;
  desc.cancel_check = [] { return calls_cancel++ == 0 ? 1 : 0; };  // the first cancel is refused
  desc.code_callback = [](int code) {
    ++calls_code;
    if (code == 2000) Request_Form_Accept();
    return code == 2000 ? 1 : 0;
  };
  desc.close_callback = [] { ++calls_close; };
  desc.loop_callback = [](int) { ++calls_loop; };
  // Cancel (refused), then a click on the page: the code callback accepts.
  platform::script_click(8 + 10, 226 - 1 - 29 + 10);
  click_in_page(50, 50);
  EXPECT_EQ(Run_Form_Page(&desc, &pages[0]), 1);
  EXPECT_EQ(calls_cancel, 1);
  EXPECT_GE(calls_code, 1);
  EXPECT_EQ(calls_close, 1);
  EXPECT_EQ(calls_loop, 2);  // one pass before the cancel, one after it
}

}  // namespace
