/*
 * Answers reinforcement questions with closed formulas and short searches over the table of
 * standard diameters. The functions keep no state and can be called in any order. The searches
 * rely on the table ascending, since they stop at the first bar that satisfies them.
 * SmallestBarForArea and FindBarCountAndDiameter round bar areas the way BarsArea does, so with m
 * = 1 an area taken from BarsArea is met by those same bars.
 */
#include "rebar.h"

#include <cmath>
#include <numbers>

#include "sorting.h"

namespace {
constexpr double kQuarterPi = std::numbers::pi / 4.0;
}  // namespace

extern "C" {

const double StandardBarDiameters[10] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};

double StandardBarBelow(double d) {
  // Going down from the largest bar, the first one strictly thinner than d is the nearest below
  // it: 0.020 gives 0.016, while 0.006 or less gives -1.
  for (int i = StandardBarCount - 1; i >= 0; --i)
    if (d > StandardBarDiameters[i]) return StandardBarDiameters[i];
  return -1.0;
}

double BarAxisOffset(double a, double b, unsigned int bars_per_bundle, double d) {
  return bars_per_bundle <= 1 ? a + b + d / 2.0 : a + b + d;
}

int BarCountForArea(double area, double d) { return static_cast<int>(std::ceil(area / (kQuarterPi * d * d))); }

int BundleCountForArea(double area, double d, int k) {
  return static_cast<int>(std::ceil(area / (kQuarterPi * d * d * std::abs(k))));
}

double BarAreaPerLengthStepped(double s, double d) {
  if (std::fabs(s) < 1e-8) return 0.0;
  // v is the area per length in hundredths, cut down to a whole or half step. With d = 1.2 and s =
  // 15, v is 7.54 and the result 0.075. The limit 0.4999 lets a value a rounding error below the
  // half still count as the half.
  const double v = 100.0 * kQuarterPi * d * d / s;
  const double f = std::floor(v);
  return v - f > 0.4999 ? 0.01 * (f + 0.5) : 0.01 * f;
}

double BarAreaPerLength(double s, double d) {
  if (std::fabs(s) < 1e-8) return 0.0;
  return RoundToDecimals(kQuarterPi * d * d / s, 6);
}

int SmallestBarForArea(double area, int k, int m) {
  for (int i = 0; i < StandardBarCount; ++i) {
    const double D = StandardBarDiameters[i];
    if (area <= m * RoundToDecimals(k * kQuarterPi * D * D, 6)) return i;
  }
  return -1;
}

int FindBarCountAndDiameter(double area, int k0, int first, int last, int m, int* count, int* index) {
  // Outside its limits the search would never end (no finite area, no bar in
  // the range, no positive multiplier, or a count beyond any real member):
  // nothing is found then, count 0 and index -1.
  constexpr int kMaxCount = 1000000;
  if (count) *count = 0;
  if (index) *index = -1;
  if (!std::isfinite(area) || m <= 0 || first < 0 || last >= StandardBarCount || first > last) return 0;
  // The count is the outer loop, so the fewest bars win and, for that count, the thinnest diameter
  // in the range.
  for (int k = k0; k <= kMaxCount; ++k)
    for (int i = first; i <= last; ++i) {
      const double D = StandardBarDiameters[i];
      if (area <= m * RoundToDecimals(k * kQuarterPi * D * D, 6)) {
        if (count) *count = k;
        if (index) *index = i;
        return k;
      }
    }
  return 0;
}

double BarsArea(int k, double d) { return RoundToDecimals(k * kQuarterPi * d * d, 6); }

double BundleArea(int k, int n, double d) {
  const double root = std::sqrt(static_cast<double>(n)) * d;
  const double a = k * kQuarterPi * root * root;
  return a < 0.0 ? 0.0 : a;
}

int BarsOverLength(double length, double s) {
  const int n = static_cast<int>(length / s + 1.0);
  return n < 2 ? 2 : n;
}

int BarPitchesInWidth(double a, double b, double c, double d) {
  if (c + d > a - 2.0 * b - d) return 0;
  return static_cast<int>((a - 2.0 * b - d) / (c + d));
}

double ChordOfDivision(int n, double r) { return n <= 0 ? 1e100 : 2.0 * r * std::sin(std::numbers::pi / n); }

double PitchOverLength(int n, double length) { return n < 2 ? 1e100 : length / (n - 1); }

int BarsOnCircle(double s, double r) { return static_cast<int>(std::numbers::pi / std::asin(s / (2.0 * r))); }

}  // extern "C"
