// Angle units of the program. Records, files and the interfaces between
// folders hold angles in degrees; the trigonometric functions take radians.
// A folder converts where its angles cross into trigonometry or into another
// unit, with these conversions, and π is std::numbers::pi: no file keeps a
// π of its own.
//
// The two conversions by a factor round differently in the last bit from the
// two functions (a product with π/180 against a product with π divided by
// 180); each place keeps the form it computes with, so that every result
// stays bit for bit as it was.
#pragma once

#include <numbers>

// deg · π / 180.
constexpr double Radians_From_Degrees(double deg) { return deg * std::numbers::pi / 180.0; }
// rad · 180 / π.
constexpr double Degrees_From_Radians(double rad) { return rad * 180.0 / std::numbers::pi; }

// π/180 and 180/π (0.017453292519943295 and 57.29577951308232).
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

static_assert(kRadiansPerDegree == 0.017453292519943295 && kDegreesPerRadian == 57.29577951308232);
