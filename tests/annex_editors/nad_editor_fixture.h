// Fixture of the annex editor sheet tests: the report fixture (registry,
// annex folders) with a sheet and one scrollable area on it, and helpers
// that find the items of the area.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "host_script.h"
#include "nad_report_fixture.h"
#include "prop_sheet.h"
#include "view_area.h"

namespace nadtest {

class NadEditorTest : public NadReportTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<View_Area_Item*> items(int kind) const;
  // The first item of the kind whose text is the given one, or null.
  View_Area_Item* item_with_text(int kind, const std::string& text) const;
  // The float field bound to the double, or null.
  View_Area_Item* field_of(const double* value) const;
  std::vector<std::string> texts() const;
  bool has_text(const std::string& text) const;
  // Clicks the item's point (x, y in content pixels) through the area's
  // interaction; the area is scrolled there first. Edit_View_Area's result.
  int click(int x, int y);

  int area_ = -1;
};

}  // namespace nadtest
