// A sheet of the stand-in with the widget kit's state reset, for the tests
// of the sheet toolkit.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_events.h"
#include "host_script.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "sheet_loop.h"
#include "view_area.h"
#include "widget_kit.h"

namespace sheettest {

// A sheet from (50, 50) to (650, 550): sheet pixels are screen pixels.
class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_script();
    platform::clear_recorded();
    platform::clear_answers();
    platform::set_px_recording(false);
    platform::set_screen_size(1024, 768);
    while (Widget_Area_Count() > 0) Unregister_Widget_Area();
    Define_Prop_Sheet(50, 50, 650, 550, 0, 0, "Probe", 1, 0);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Select_Widget_Area(-1);
    while (Widget_Area_Count() > 0) Unregister_Widget_Area();
    Release_All_View_Areas();
    while (platform::sheet_count() > 0) Undefine_Prop_Sheet();
    platform::clear_script();
    platform::clear_answers();
    platform::set_px_recording(false);
    platform::set_screen_size(1024, 768);
  }
  // An area at (100, 100) - (500, 400), no sliders, made the kit's target.
  static int area() {
    const int a = Create_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    Select_Widget_Area(a);
    return a;
  }
};

// The items of an area of one kind, in list order.
inline std::vector<View_Area_Item*> items(int area, int kind) {
  std::vector<View_Area_Item*> out;
  for (View_Area_Item* it = View_Areas[area].first; it; it = it->next)
    if (it->kind == kind) out.push_back(it);
  return out;
}

inline int count_items(int area) {
  int n = 0;
  for (View_Area_Item* it = View_Areas[area].first; it; it = it->next) ++n;
  return n;
}

inline std::vector<std::string> recorded_with(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : platform::recorded())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

}  // namespace sheettest
