// The number of shear planes of a fastener group: the connection's for
// dowels, bolts and connectors; for nails, staples and screws 1, or 2 in a
// double-shear connection when the point reaches 4 d into the second side
// member (penetration min(l - t_sh - t_mh, t_sh)).
#include "shear_planes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ShearPlanes, CountByTypeAndPenetration) {
  const struct {
    const char* what;
    int type;
    double d, l, t_sh, t_mh;
    int schnitte, expected;
  } cases[] = {
      // single shear t_sh 40, t_mh 60, d 4, L 70: one shear plane
      {"nail, single shear", 0, 4, 70, 40, 60, 1, 1},
      // double shear t_sh 30, t_mh 60, d 4, L 100: p_2 = min(10, 30) = 10 < 16
      {"nail, double shear, point short of 4 d", 0, 4, 100, 30, 60, 2, 1},
      // p_2 = min(106 - 90, 30) = 16 = 4 d: the second plane counts
      {"nail, point exactly 4 d", 0, 4, 106, 30, 60, 2, 2},
      {"nail, point 1 mm short", 0, 4, 105, 30, 60, 2, 1},
      // through all three members: p_2 = min(200 - 90, 30) = 30
      {"screw through all members", 5, 6, 200, 30, 60, 2, 2},
      {"staple, double shear", 1, 2, 130, 30, 60, 2, 2},
      {"special nail 3F", 42, 4, 130, 30, 60, 2, 2},
      {"Simpson CNA", 45, 4, 50, 30, 60, 2, 1},
      // dowels, bolts and connectors take the connection's count
      {"bolt, double shear", 30, 12, 0, 30, 60, 2, 2},
      {"dowel, single shear", 29, 12, 0, 30, 60, 1, 1},
      {"shear plate C1", 26, 65, 0, 30, 60, 2, 2},
      {"ring connector A1", 25, 65, 0, 30, 60, 1, 1},
      // no decision: the caller keeps the group's count
      {"nail without length", 0, 4, 0.5, 30, 60, 2, 0},
      {"nail, length no number", 0, 4, std::nan(""), 30, 60, 1, 0},
      {"connection count 0", 30, 12, 0, 30, 60, 0, 0},
      {"connection count 3", 0, 4, 100, 30, 60, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fastener_shear_planes(c.type, c.d, c.l, c.t_sh, c.t_mh, c.schnitte), c.expected) << c.what;
}

}  // namespace
