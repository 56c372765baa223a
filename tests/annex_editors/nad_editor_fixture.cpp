/*
 * Puts a property sheet with one scrollable view area on a scripted screen before a test and takes
 * it down afterwards. SetUp runs the base fixture first, then clears the script, opens the sheet
 * and the area and sets the section switches; TearDown releases areas and sheets and runs the base
 * fixture last. The lookup helpers walk the area's item list anew on each call and hand out the
 * items themselves, not copies.
 */
#include "nad_editor_fixture.h"

#include <algorithm>

#include "nad_editors.h"
#include "pixel_surface.h"
#include "platform.h"

namespace nadtest {

void NadEditorTest::SetUp() {
  NadReportTest::SetUp();
  platform::clear_script();
  platform::clear_recorded();
  platform::set_screen_size(1024, 768);
  Define_Prop_Sheet(50, 50, 650, 650, 0, 0, "Probe", 1, 0);
  Activate_Prop_Sheet();
  area_ = Create_Scrollable_View_Area(60, 60, 460, 600, 0, 1);
  // The section switches live outside the fixture and outlast a test, so their start state is set
  // here rather than assumed.
  for (int& open : nad_ec5_section_open) open = 1;
  nad_ec0_section_open[0] = nad_ec0_section_open[1] = 1;
  nad_ec2_section_open[0] = 1;
  nad_ec2_section_open[1] = 0;
  nad_ec2_section_open[2] = 1;
  nad_ec3_1_open[0] = 1;
  nad_ec3_1_open[1] = 0;
  nad_ec3_8_open[0] = 1;
  nad_ec3_8_open[1] = nad_ec3_8_open[2] = nad_ec3_8_open[3] = 0;
}

void NadEditorTest::TearDown() {
  Release_All_View_Areas();
  while (platform::sheet_count() > 0) Undefine_Prop_Sheet();
  platform::clear_script();
  NAD_EC5_Set_Edited_Block(nullptr);
  NadReportTest::TearDown();
}

std::vector<View_Area_Item*> NadEditorTest::items(int kind) const {
  std::vector<View_Area_Item*> out;
  for (View_Area_Item* it = View_Areas[area_].first; it; it = it->next)
    if (it->kind == kind) out.push_back(it);
  return out;
}

View_Area_Item* NadEditorTest::item_with_text(int kind, const std::string& text) const {
  for (View_Area_Item* it : items(kind))
    if (it->text && text == it->text) return it;
  return nullptr;
}

View_Area_Item* NadEditorTest::field_of(const double* value) const {
  for (View_Area_Item* it : items(VA_FLOAT))
    if (it->number == value) return it;
  return nullptr;
}

std::vector<std::string> NadEditorTest::texts() const {
  std::vector<std::string> out;
  for (View_Area_Item* it : items(VA_TEXT)) out.push_back(it->text);
  return out;
}

bool NadEditorTest::has_text(const std::string& text) const {
  const auto t = texts();
  return std::find(t.begin(), t.end(), text) != t.end();
}

int NadEditorTest::click(int x, int y) {
  Scroll_View_Area_to_Rect(area_, 0, y - 100, 0, y + 100);
  Show_View_Area(area_);
  int sx = 0, sy = 0;
  Inquire_View_Area_Scroll(area_, &sx, &sy);
  // Sheet pixels: the area's corner (60, 60) less the sheet's (50, 50).
  platform::script_click(10 + x - sx, 10 + y - sy);
  return Edit_View_Area(area_);
}

}  // namespace nadtest
