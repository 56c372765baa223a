// The values of an equidistant axis of the capacity table.
#include "capacity_values.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fastener_types.h"
#include "vm_factors.h"

namespace {

struct AxisCase {
  const char* what;
  int content;
  int type;
  double first, step, first_l, step_l;
  int count;
  std::vector<CAPACITY_AXIS_ENTRY> entries;
};

// Entry i = first + i * step; the second value the length first_l + i *
// step_l for diameter x length of a fastener with a length, the washer of a
// bolt, else 0.
TEST(EquidistantCapacityValues, CountValuesFromTheFirstByTheIncrement) {
  const double washer_12 = Washer_Outer_Diameter(12.0, 0), washer_16 = Washer_Outer_Diameter(16.0, 0);
  const AxisCase cases[] = {
      {"nails d x l", 0, FT_NAIL, 3.0, 0.5, 60.0, 10.0, 3, {{3.0, 60.0}, {3.5, 70.0}, {4.0, 80.0}}},
      {"screws d x l", 0, FT_SPAX_USER, 6.0, 2.0, 100.0, 20.0, 2, {{6.0, 100.0}, {8.0, 120.0}}},
      {"dowels d", 0, FT_DOWEL, 8.0, 4.0, 60.0, 10.0, 3, {{8.0, 0.0}, {12.0, 0.0}, {16.0, 0.0}}},
      {"bolts d and washer", 0, FT_BOLT, 12.0, 4.0, 1.0, 1.0, 2, {{12.0, washer_12}, {16.0, washer_16}}},
      {"thickness", 1, FT_NAIL, 40.0, 20.0, 60.0, 10.0, 3, {{40.0, 0.0}, {60.0, 0.0}, {80.0, 0.0}}},
      {"angle", 3, FT_DOWEL, 1.0, 44.5, 1.0, 1.0, 3, {{1.0, 0.0}, {45.5, 0.0}, {90.0, 0.0}}},
      {"no count", 0, FT_NAIL, 3.0, 1.0, 60.0, 10.0, 0, {}},
      {"negative count", 0, FT_NAIL, 3.0, 1.0, 60.0, 10.0, -4, {}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<CAPACITY_AXIS_ENTRY> e =
        Equidistant_Capacity_Entries(c.content, c.type, c.first, c.step, c.first_l, c.step_l, c.count);
    ASSERT_EQ(e.size(), c.entries.size());
    for (size_t i = 0; i < e.size(); ++i) {
      EXPECT_DOUBLE_EQ(e[i].first, c.entries[i].first) << i;
      EXPECT_DOUBLE_EQ(e[i].second, c.entries[i].second) << i;
    }
  }
  // At most as many as the record's lists hold.
  EXPECT_EQ(Equidistant_Capacity_Entries(1, FT_DOWEL, 10.0, 1.0, 0.0, 0.0, 99).size(), size_t{kTabWerte});
}

TEST(EquidistantCapacityValues, OnlyAnEnteredEquidistantAxisReplacesItsList) {
  BRAMID_2_INPUT in;
  set_input_defaults(&in);
  in.vm_maske.vm_typ = FT_NAIL;
  in.tabs_art = 0;
  in.tabs_verteilung = 0;
  in.tabs_min = 4.0;
  in.tabs_delta = 1.0;
  in.tabs_min_l = 50.0;
  in.tabs_delta_l = 25.0;
  in.tabs_anzahl = 2;
  in.tabz_art = 1;
  in.tabz_verteilung = 1;  // rows: a list
  in.tabz_min = 20.0;
  in.tabz_delta = 10.0;
  in.tabz_anzahl = 1;
  in.tabz_werte_1[0] = 33.0;
  Fill_Equidistant_Capacity_Values(&in);
  EXPECT_DOUBLE_EQ(in.tabs_werte_1[1], 5.0);
  EXPECT_DOUBLE_EQ(in.tabs_werte_2[1], 75.0);
  EXPECT_DOUBLE_EQ(in.tabz_werte_1[0], 33.0);
  // Chosen but never entered (0 where the fields begin at 1.0): the list.
  EXPECT_FALSE(Capacity_Axis_Runs_Equidistant(0, 0.0, 0.0));
  EXPECT_FALSE(Capacity_Axis_Runs_Equidistant(0, 10.0, 0.0));
  EXPECT_FALSE(Capacity_Axis_Runs_Equidistant(1, 10.0, 2.0));
  EXPECT_TRUE(Capacity_Axis_Runs_Equidistant(0, 1.0, 1.0));
}

}  // namespace
