// Comparison and copy of EN 1990 blocks.
#include "nad_ec0_copy.h"

#include <cmath>

namespace {

// 1 when one of n factors differs by more than 0.0001.
template <std::size_t N>
bool differs(const double (&a)[N], const double (&b)[N]) {
  // The comparison stops at the first difference. A difference of exactly the tolerance, or one
  // that is not a number, counts as equal.
  for (std::size_t i = 0; i < N; ++i)
    if (std::fabs(a[i] - b[i]) > 0.0001) return true;
  return false;
}

// Each overload peels off one dimension and passes the rows to the next, so tables of one to three
// dimensions can be compared with the same call.
template <std::size_t M, std::size_t N>
bool differs(const double (&a)[M][N], const double (&b)[M][N]) {
  for (std::size_t i = 0; i < M; ++i)
    if (differs(a[i], b[i])) return true;
  return false;
}

template <std::size_t L, std::size_t M, std::size_t N>
bool differs(const double (&a)[L][M][N], const double (&b)[L][M][N]) {
  for (std::size_t i = 0; i < L; ++i)
    if (differs(a[i], b[i])) return true;
  return false;
}

}  // namespace

int NAD_EC0_Differs(const NAD_EC0_PARAM* a, const NAD_EC0_PARAM* b) {
  // Two missing blocks count as equal.
  if (!a || !b) return a != b ? 1 : 0;
  const bool any = differs(a->building_factors, b->building_factors) || differs(a->building_psi, b->building_psi) ||
                   differs(a->bridge_factors, b->bridge_factors) || differs(a->road_bridge_psi, b->road_bridge_psi) ||
                   differs(a->footbridge_psi, b->footbridge_psi) ||
                   differs(a->railway_bridge_psi, b->railway_bridge_psi) || differs(a->railway_a, b->railway_a);
  return any ? 1 : 0;
}

void NAD_EC0_Copy(NAD_EC0_PARAM* destination, const NAD_EC0_PARAM* source) {
  if (!destination || !source || destination == source) return;
  // The assignment of the whole struct also overwrites the version, so it is saved first and put
  // back.
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}
