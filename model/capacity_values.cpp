#include "capacity_values.h"

#include <algorithm>
#include <cmath>

#include "fastener_types.h"
#include "vm_factors.h"

namespace {

constexpr int kSizeAxis = 0;  // diameter x length
// The smallest first value and increment the page's fields take.
constexpr double kFieldMinimum = 1.0;

// The number of entries of a stored count: 0 to 30; a fraction counts as a
// whole entry, as the print list counts a list.
int entry_count(double count) {
  if (!(count > 0.0)) return 0;
  return static_cast<int>(std::min<double>(kTabWerte, std::ceil(count)));
}

void fill_axis(int content, int type, double first, double step, double first_l, double step_l, double count,
               double* values_1, double* values_2) {
  const std::vector<CAPACITY_AXIS_ENTRY> entries =
      Equidistant_Capacity_Entries(content, type, first, step, first_l, step_l, entry_count(count));
  for (size_t i = 0; i < entries.size(); ++i) {
    values_1[i] = entries[i].first;
    values_2[i] = entries[i].second;
  }
}

}  // namespace

bool Capacity_Axis_Has_Length(int fastener_type) {
  const int t = fastener_type;
  return Is_Nail(t) || Is_Wood_Screw(t) || Is_Spax_Screw(t) || Is_Assy_Screw(t) || t == FT_STAPLE;
}

std::vector<CAPACITY_AXIS_ENTRY> Equidistant_Capacity_Entries(int content, int fastener_type, double first, double step,
                                                              double first_l, double step_l, int count) {
  std::vector<CAPACITY_AXIS_ENTRY> entries;
  const int n = std::clamp(count, 0, kTabWerte);
  const bool sizes = content == kSizeAxis;
  for (int i = 0; i < n; ++i) {
    CAPACITY_AXIS_ENTRY e{first + i * step, 0.0};
    if (sizes && Capacity_Axis_Has_Length(fastener_type))
      e.second = first_l + i * step_l;
    else if (sizes && fastener_type == FT_BOLT)
      e.second = Washer_Outer_Diameter(e.first, 0);
    entries.push_back(e);
  }
  return entries;
}

bool Capacity_Axis_Runs_Equidistant(int assignment, double first, double step) {
  return assignment == 0 && first >= kFieldMinimum && step >= kFieldMinimum;
}

void Fill_Equidistant_Capacity_Values(BRAMID_2_INPUT* input) {
  if (!input) return;
  BRAMID_2_INPUT& in = *input;
  const int type = in.vm_maske.vm_typ;
  if (Capacity_Axis_Runs_Equidistant(in.tabs_verteilung, in.tabs_min, in.tabs_delta))
    fill_axis(in.tabs_art, type, in.tabs_min, in.tabs_delta, in.tabs_min_l, in.tabs_delta_l, in.tabs_anzahl,
              in.tabs_werte_1, in.tabs_werte_2);
  if (Capacity_Axis_Runs_Equidistant(in.tabz_verteilung, in.tabz_min, in.tabz_delta))
    fill_axis(in.tabz_art, type, in.tabz_min, in.tabz_delta, in.tabz_min_l, in.tabz_delta_l, in.tabz_anzahl,
              in.tabz_werte_1, in.tabz_werte_2);
}
