// Relevance flags of the EN 1992 parameters.
#include "nad_ec2_relevance.h"

#include <string>
#include <vector>

#include "nad_registry.h"

// NAD_EC2_Relevance rebuilds these flags on every call, from the application's own flags if it has
// them, otherwise from the presets.
int NAD_EC2_Report_Flags[NAD_EC2_RELEVANCE_POSITIONS] = {};

namespace {

constexpr int kBuildingRules = 30;  // EN 1992-1-1 rules of the building part
constexpr int kBridgePart = 31;     // the EN 1992-2 section

struct Preset {
  int number;
  std::string flags;
  bool bridges;
};
std::vector<Preset> presets;
bool presets_given = false;

void set_all(int value) {
  for (int& f : NAD_EC2_Report_Flags) f = value;
}

}  // namespace

void NAD_EC2_Set_App_Presets(const NAD_EC2_APP_PRESET* given, int count) {
  presets.clear();
  // A null pointer or a count below 1 drops the earlier presets, and without application flags
  // every position then becomes relevant.
  presets_given = given && count > 0;
  if (!presets_given) return;
  for (int i = 0; i < count; ++i)
    presets.push_back({given[i].number, given[i].flags ? given[i].flags : "", given[i].bridges != 0});
}

int NAD_EC2_Relevance(void) {
  set_all(0);
  if (NAD_App_Has_Flags()) {
    for (int k = 0; k < NAD_EC2_RELEVANCE_POSITIONS; ++k) NAD_EC2_Report_Flags[k] = NAD_Is_Relevant(2, k);
    // Without the EN 1992-2 section the EN 1992-1-1 rules always apply.
    if (!NAD_EC2_Report_Flags[kBuildingRules] && !NAD_EC2_Report_Flags[kBridgePart])
      NAD_EC2_Report_Flags[kBuildingRules] = 1;
    return 1;
  }
  if (!presets_given) {
    set_all(1);
    return 1;
  }
  const int number = Get_NAD_App_Number();
  NAD_EC2_Report_Flags[kBuildingRules] = 1;
  NAD_EC2_Report_Flags[kBridgePart] = 0;
  NAD_EC2_Report_Flags[2] = 1;
  NAD_EC2_Report_Flags[0] = 1;
  for (const Preset& p : presets) {
    // Number 0 never matches, and the first preset with the application's number wins.
    if (p.number == 0 || p.number != number) continue;
    // The string can only raise flags: "0001" sets position 3, while 0 and 2 keep their default 1.
    for (int k = 0; k < NAD_EC2_RELEVANCE_POSITIONS && k < static_cast<int>(p.flags.size()); ++k)
      if (p.flags[k] == '1') NAD_EC2_Report_Flags[k] = 1;
    // Runs after the string so that it overrides positions 30 and 31.
    if (p.bridges) {
      NAD_EC2_Report_Flags[kBuildingRules] = 0;
      NAD_EC2_Report_Flags[kBridgePart] = 1;
    }
    break;
  }
  // Comes last because it overrides any preset, leaving both building and bridge flags set.
  if (nad_app_unregistered) set_all(1);
  return 1;
}
