/*
 * Drives the annex tool through scripted input and reads back what it shows, records and saves.
 * Tests queue clicks and numbers and run their checks between them as steps. The fixture clears
 * script, answers and registry around each test and compares the shipped annex files byte by byte
 * before and after.
 */
#include "annex_tool_fixture.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "host_script.h"
#include "nad_file.h"
#include "nad_registry.h"
#include "nad_reports.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "view_area.h"

namespace annextooltest {

namespace {

// The next step is queued only after this one has run, so it comes behind the input this step has
// scripted. The shared pointer in the lambda keeps the list alive after Steps() has returned; the
// first step runs at once, inside that call.
void chain(const std::shared_ptr<std::vector<Step>>& steps, size_t i) {
  if (i >= steps->size()) return;
  (*steps)[i]();
  if (i + 1 < steps->size()) platform::script_probe([steps, i] { chain(steps, i + 1); });
}

}  // namespace

void Steps(std::vector<Step> steps) { chain(std::make_shared<std::vector<Step>>(std::move(steps)), 0); }

void Click(annex_tool_layout::Point p) { platform::script_click(p.x, p.y); }

// Has to run while the page is shown, because it searches the active view areas for the field.
void Enter(double* value, double number, int go_on) {
  for (int i = 0; i < 20; ++i) {
    const Scrollable_View_Area& a = View_Areas[i];
    if (a.host_handle < 0 || a.activity != 1) continue;
    for (const View_Area_Item* it = a.first; it; it = it->next) {
      // The field is recognised by the address of the number it edits, so the caller passes the
      // very variable the page works on, not a copy.
      if (it->kind != VA_FLOAT || it->number != value) continue;
      int ox = 0, oy = 0, sx = 0, sy = 0, w = 0, h = 0;
      Inquire_View_Area_Screen_Origin(i, &ox, &oy);
      Inquire_View_Area_Scroll(i, &sx, &sy);
      Inquire_View_Area_Size(i, &w, &h);
      ASSERT_LT(it->y - sy, h) << "the field lies below the visible part of the page";
      // From page to screen: add the origin of the area, subtract the scroll, then move 10 right
      // and 4 up into the field. With oy 200, y 300 and sy 120 the click goes to 376.
      platform::script_click_screen(ox + it->x - sx + 10, oy + it->y - sy - 4);
      platform::script_number(number, go_on);
      return;
    }
  }
  ADD_FAILURE() << "no value field of the page shown edits this value";
}

NAD_RECORD loaded(int n, const char* shipped) {
  static NAD_RECORD r;
  std::memset(&r, 0, sizeof r);
  NAD_Record_Defaults(&r);
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
  // failed load the record is still returned.
  EXPECT_EQ(Load_NAD(n, shipped, &r), 1);
  return r;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file looks like an empty one, which is why SetUp insists on content.
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Messages() {
  std::vector<std::string> out;
  for (const std::string& line : platform::recorded())
    if (line.rfind("Draw_Message ", 0) == 0 || line.rfind("Answer_is_Yes ", 0) == 0) out.push_back(line);
  return out;
}

// Finds the header by its shape: an area that starts with a custom item and has exactly two texts.
// Without one the result is empty.
std::vector<std::string> Header() {
  for (const Scrollable_View_Area& a : View_Areas) {
    if (a.host_handle < 0 || !a.first || a.first->kind != VA_CUSTOM) continue;
    std::vector<std::string> texts;
    for (const View_Area_Item* it = a.first; it; it = it->next)
      if (it->kind == VA_TEXT) texts.push_back(it->text);
    if (texts.size() == 2) return texts;
  }
  return {};
}

void AnnexToolTest::SetUp() {
  platform::clear_script();
  platform::clear_recorded();
  platform::clear_answers();
  platform::set_screen_size(1024, 768);
  Register_View_Area_Items();
  Register_NAD_Editor_Reports();
  NAD_Registry_Reset();
  NAD_Conversion_Restart();
  ::mkdir((dram_.path() + "/NADS").c_str(), 0777);
  Read_NAD_List();
  shipped_before_[0] = Bytes(shipped_file("Deutschland"));
  shipped_before_[1] = Bytes(shipped_file("Standard"));
  // Without content here, TearDown would compare empty with empty and prove nothing.
  ASSERT_FALSE(shipped_before_[0].empty());
  ASSERT_FALSE(shipped_before_[1].empty());
}

void AnnexToolTest::TearDown() {
  // Whatever a test did, the shipped annexes are as they were.
  EXPECT_EQ(Bytes(shipped_file("Deutschland")), shipped_before_[0]);
  EXPECT_EQ(Bytes(shipped_file("Standard")), shipped_before_[1]);
  Release_All_View_Areas();
  while (platform::sheet_count() > 0) Undefine_Prop_Sheet();
  platform::clear_script();
  platform::clear_answers();
  NAD_Registry_Reset();
}

std::string AnnexToolTest::shipped_file(const char* name) {
  return std::string(ZQ_DIST_DIR) + "/data/NAD/" + name + ".NAD";
}

void AnnexToolTest::save_copy(const std::string& name, double gamma) {
  AnnexSession s;
  std::string why;
  ASSERT_TRUE(s.open("Deutschland", &why)) << why;
  ASSERT_TRUE(s.copy_as(name, &why)) << why;
  // Changed after copy_as(), so the new value is saved under the new name and not in the shipped
  // annex.
  s.record()->ec5.gamma_m_solid_timber = gamma;
  ASSERT_TRUE(s.save(&why)) << why;
}

}  // namespace annextooltest
