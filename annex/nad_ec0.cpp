#include "nad_ec0.h"

#include "nad_file.h"
#include "nad_text_io.h"

#include <cstring>

namespace {

// Standard values. Buildings: gamma_sup/gamma_inf per kind of action in the
// order permanent, variable, fluid and machine loads, restraint, prestress,
// accidental, earthquake; one row per design situation.
const double kBuildingFactors[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2] = {
    {{1.35, 1}, {1.5, 0}, {1.35, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 0}},  // persistent and transient
    {{1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}},          // accidental
    {{1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}},          // seismic
    {{1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 0}},          // serviceability and fatigue
};

// psi0, psi1, psi2, psi2,E of the building categories.
const double kBuildingPsi[NAD_EC0_CATEGORIES][4] = {
    {0.7, 0.5, 0.3, 0.3},  // A, B residential, office
    {0.7, 0.7, 0.6, 0.6},  // C, D assembly, shopping
    {1, 0.9, 0.8, 0.8},    // E storage
    {0.7, 0.7, 0.6, 0.6},  // F vehicles <= 30 kN
    {0.7, 0.5, 0.3, 0.3},  // G vehicles <= 160 kN
    {0, 0, 0, 0},          // H roofs
    {0.5, 0.2, 0, 0.5},    // snow and ice <= 1000 m
    {0.7, 0.5, 0.2, 0.5},  // snow and ice > 1000 m
    {0.6, 0.2, 0, 0},      // wind
    {0.6, 0.5, 0, 0},      // temperature
    {1, 1, 1, 1},          // settlements
    {0.8, 0.7, 0.5, 0.5},  // other actions
};

// Bridges: permanent, prestress linear, non-linear, local, settlement linear,
// non-linear, road traffic, pedestrian traffic, rail load groups 11-31, rail
// 16/17/SW2, variable, construction, temperature, accidental, earthquake.
const double kBridgePersistent[NAD_EC0_BRIDGE_ACTIONS][2] = {{1.35, 1}, {1, 1},   {1, 1},   {1.2, 1},  {1.2, 0},
                                                             {1.35, 0}, {1.5, 0}, {1.5, 0}, {1.45, 0}, {1.2, 0},
                                                             {1.5, 0},  {1.5, 0}, {1.5, 0}, {0, 0},    {0, 0}};
const double kBridgeOther[NAD_EC0_BRIDGE_ACTIONS][2] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
                                                        {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}};

// clang-format off
const double kRoadPsi[NAD_EC0_ROAD_ACTIONS][3] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},
    {0, 0.4, 0},     {0, 0, 0},     {0, 0, 0},     {0.6, 0.2, 0}, {0.8, 0, 0},
    {1, 0, 0},       {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1, 0, 1}};
// clang-format on
const double kFootPsi[NAD_EC0_FOOT_ACTIONS][3] = {{0.4, 0.4, 0},   {0, 0, 0},   {0, 0, 0}, {0.3, 0.2, 0},
                                                  {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1, 0, 1}};
// clang-format off
const double kRailPsi[NAD_EC0_RAIL_ACTIONS][3] = {
    {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1, 0},      {1, 0, 0},      {1, 1, 0},
    {1, 0.8, 0},    {0.8, 0.5, 0},  {1, 1, 0},      {0.8, -0.2, 0}, {0.8, 0.5, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},
    {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.6, 0},  {0.8, 0.5, 0},
    {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1, 0, 0},      {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1, 0, 1}};
// clang-format on
const double kRailA[3] = {0.8, 0.7, 0.6};

bool read_pair(FILE* f, double v[2]) { return NAD_Read_Double(f, &v[0]) && NAD_Read_Double(f, &v[1]); }
bool read_triple(FILE* f, double* v) {
  return NAD_Read_Double(f, &v[0]) && NAD_Read_Double(f, &v[1]) && NAD_Read_Double(f, &v[2]);
}

}  // namespace

void NAD_EC0_Defaults(NAD_EC0_PARAM* b) {
  if (!b) return;
  b->version = 0;
  std::memcpy(b->building_factors, kBuildingFactors, sizeof kBuildingFactors);
  std::memcpy(b->building_psi, kBuildingPsi, sizeof kBuildingPsi);
  for (int s = 0; s < NAD_EC0_SITUATIONS; ++s)
    std::memcpy(b->bridge_factors[s], s == 0 ? kBridgePersistent : kBridgeOther, sizeof kBridgeOther);
  std::memcpy(b->road_bridge_psi, kRoadPsi, sizeof kRoadPsi);
  std::memcpy(b->footbridge_psi, kFootPsi, sizeof kFootPsi);
  std::memcpy(b->railway_bridge_psi, kRailPsi, sizeof kRailPsi);
  std::memcpy(b->railway_a, kRailA, sizeof kRailA);
}

int NAD_EC0_Write(FILE* f, const NAD_EC0_PARAM* b) {
  if (!f || !b) return 0;
  for (const auto& situation : b->building_factors)
    for (const auto& pair : situation) fprintf(f, " %.2f %.2f\n", pair[0], pair[1]);
  for (const auto& psi : b->building_psi) fprintf(f, " %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  fprintf(f, " %d\n", static_cast<int>(NAD_EC0_LAYOUT));
  for (const auto& situation : b->bridge_factors)
    for (const auto& pair : situation) fprintf(f, " %.2f %.2f\n", pair[0], pair[1]);
  for (const auto& t : b->road_bridge_psi) fprintf(f, " %.2f %.2f %.2f\n", t[0], t[1], t[2]);
  for (const auto& t : b->footbridge_psi) fprintf(f, " %.2f %.2f %.2f\n", t[0], t[1], t[2]);
  for (const auto& t : b->railway_bridge_psi) fprintf(f, " %.2f %.2f %.2f\n", t[0], t[1], t[2]);
  fprintf(f, " %.2f %.2f %.2f\n", b->railway_a[0], b->railway_a[1], b->railway_a[2]);
  for (const auto& psi : b->building_psi) fprintf(f, " %.2f", psi[3]);
  return ferror(f) ? 0 : 1;
}

int NAD_EC0_Read_Load_Factors(FILE* f, int version, double factors[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2],
                              double* psi, int psi_stride) {
  if (!f || !factors || !psi) return 0;
  const int situations = version > 0 ? NAD_EC0_SITUATIONS : 1;
  for (int s = 0; s < situations; ++s)
    for (int k = 0; k < NAD_EC0_BUILDING_ACTIONS; ++k)
      if (!read_pair(f, factors[s][k])) return 0;
  for (int c = 0; c < NAD_EC0_CATEGORIES; ++c)
    if (!read_triple(f, psi + c * psi_stride)) return 0;
  return 1;
}

int NAD_EC0_Read(FILE* f, NAD_EC0_PARAM* b, int flag) {
  if (!f || !b) return 0;
  int first_version = 1;
  if (flag == 0) {
    int v = 1;
    if (Find_NAD_Section(f, " Lastfaktoren", "#NAD", &v) != 1) return 0;
    first_version = v;
  }
  if (!NAD_EC0_Read_Load_Factors(f, first_version, b->building_factors, &b->building_psi[0][0], 4)) return 0;

  // The older layouts end after the first part: a word that is no layout
  // number is put back, since it may begin the next annex of an older file.
  b->version = 2;
  const long before = std::ftell(f);
  if (!NAD_Read_Int(f, &b->version)) {
    std::clearerr(f);
    std::fseek(f, before, SEEK_SET);
    return 0;
  }
  if (b->version > 3) {
    for (auto& situation : b->bridge_factors)
      for (auto& pair : situation)
        if (!read_pair(f, pair)) return 0;
  } else if (b->version >= 2) {
    // Layouts 2 and 3 knew 14 kinds of action without pedestrian traffic;
    // pedestrian traffic takes the factors of road traffic.
    for (auto& situation : b->bridge_factors) {
      for (int k = 0; k < NAD_EC0_BRIDGE_ACTIONS; ++k) {
        if (k == 7) continue;
        if (!read_pair(f, situation[k])) return 0;
      }
      situation[7][0] = situation[6][0];
      situation[7][1] = situation[6][1];
    }
  } else {
    return 0;  // no layout below 2 carries a second part
  }
  for (auto& t : b->road_bridge_psi)
    if (!read_triple(f, t)) return 0;
  for (auto& t : b->footbridge_psi)
    if (!read_triple(f, t)) return 0;
  for (auto& t : b->railway_bridge_psi)
    if (!read_triple(f, t)) return 0;
  if (!read_triple(f, b->railway_a)) return 0;
  if (b->version >= 5)
    for (auto& psi : b->building_psi)
      if (!NAD_Read_Double(f, &psi[3])) return 0;
  return 1;
}
