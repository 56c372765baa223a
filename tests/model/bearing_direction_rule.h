// The direction class of a force on a plate's lines from the rule's own terms
// (EN 1993-1-8, Table 3.4), written out with angles: the force runs along a
// line of the grid when the angle between its direction and the line (either
// way along it) is less than 1°, the rows before the columns, towards the
// fasteners ahead of it or behind it by the sign of its component along the
// line; along neither, the fasteners ahead lie along each line by the sign of
// the force's component along it (the components of a load not parallel to
// the end); no force, or one that is not a number or infinite, has no
// direction.
#pragma once

#include <cmath>

#include "check_bearing.h"

namespace bearing_rule {

constexpr double kDegree = M_PI / 180.0;

// The angle between the direction a and the line at angle l (radians),
// either way along the line: 0 to 90°.
inline double Off_Line(double a, double l) { return std::fabs(std::remainder(a - l, M_PI)); }

inline BEARING_DIRECTION Direction_By_Angles(double vx, double vy, const double row[2], const double column[2]) {
  BEARING_DIRECTION d;
  if (!std::isfinite(vx) || !std::isfinite(vy) || (vx == 0.0 && vy == 0.0)) return d;
  const double a = std::atan2(vy, vx);
  const double* lines[2] = {row, column};
  for (int line = 0; line < 2; ++line) {
    const double l = std::atan2(lines[line][1], lines[line][0]);
    if (!(Off_Line(a, l) < kDegree)) continue;
    const bool ahead = std::cos(a - l) > 0.0;
    d.line = line;
    d.ahead = line == 0 ? (ahead ? BEARING_ROW_PLUS : BEARING_ROW_MINUS)
                        : (ahead ? BEARING_COLUMN_PLUS : BEARING_COLUMN_MINUS);
    return d;
  }
  // Ahead along each line by the sign of the force's component along it,
  // the cosine of the angle between them.
  const double alpha = std::cos(a - std::atan2(row[1], row[0]));
  const double beta = std::cos(a - std::atan2(column[1], column[0]));
  d.ahead =
      (alpha > 0.0 ? BEARING_ROW_PLUS : BEARING_ROW_MINUS) | (beta > 0.0 ? BEARING_COLUMN_PLUS : BEARING_COLUMN_MINUS);
  return d;
}

// Whether the rule by angles and the check's products may round to
// different sides: within 1e-9 rad of 1° off a line, or of across a line
// (a force with no component along it has its place not known; one a
// rounding away from it, a side).
inline bool Near_A_Threshold(double vx, double vy, const double row[2], const double column[2]) {
  const double a = std::atan2(vy, vx);
  for (const double* line : {row, column}) {
    const double l = std::atan2(line[1], line[0]);
    if (std::fabs(Off_Line(a, l) - kDegree) < 1e-9 || std::fabs(std::cos(a - l)) < 1e-9) return true;
  }
  return false;
}

}  // namespace bearing_rule
