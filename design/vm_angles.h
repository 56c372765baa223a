// Angles of the design library.
//
// The calculation record VM_CALC_PARAM, the driver's entry points and the
// effective numbers of a row (vm_nef.h) take degrees. The rules inside (the
// spacing, embedment, failure-mode and connector kernels) take a
// force-to-grain angle in radians; an insertion angle or a staple-crown
// angle, typed by the user, stays in degrees and its parameter says so
// (`_deg`).
//
// The driver converts the record's force-to-grain angles once for the rules,
// with Rule_Radians. The rules' π is 3.14159265359, π rounded to eleven
// decimals (0.017453292519944444 radians per degree), as their results have
// always been computed: 7e-14 relative to π, far below any figure the program
// prints. Every conversion of a force-to-grain angle in the library goes
// through these, so that the results stay bit for bit.
#pragma once

#include <cmath>

#include "angles.h"

inline constexpr double kRulePi = 3.14159265359;

// Force-to-grain angle of the record (degrees) as the rules take it (radians).
constexpr double Rule_Radians(double deg) { return deg * (kRulePi / 180.0); }
// And back, where a rule reads the angle in degrees again (the end bands of
// the spacing tables).
constexpr double Rule_Degrees(double rad) { return rad * (180.0 / kRulePi); }
// 90° as the rules pass it to the embedment strengths of the required
// thicknesses.
inline constexpr double kRuleRightAngle = kRulePi / 2.0;

static_assert(kRulePi / 180.0 == 0.017453292519944444 && 180.0 / kRulePi == 57.29577951307855 &&
              kRuleRightAngle == 1.570796326795);

// The angle between a staple's crown and the grain as the rules read it:
// the acute angle between the two lines, 0° to 90°, whatever the sign and
// turn of the angle given (150° and -30° are 30°; a member 2 crossing member
// 1 gives its crown the angle of member 1 less the angle between the grains).
inline double Staple_Crown_Acute_Deg(double theta_deg) { return std::fabs(std::remainder(theta_deg, 180.0)); }
