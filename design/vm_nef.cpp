#include "vm_nef.h"

#include <algorithm>
#include <cmath>

#include "vm_records.h"

namespace {

// Acute angle between force and grain, degrees in [0, 90].
double acute_angle(double angle_deg) {
  double t = std::fabs(angle_deg);
  if (!(t < 360.0)) t = std::fmod(t, 360.0);  // below 360 the remainder is t itself
  if (t > 180.0) t = 360.0 - t;
  if (t > 90.0) t = 180.0 - t;
  return t;
}

// Linear interpolation between n_0 at 0° and n at 90°.
double interpolate(double n0, int32_t n, double theta) {
  return (n0 * (90.0 - theta) + static_cast<double>(n) * theta) * 0.011111111111111112;
}

// Table 8.1, interpolated linearly; below the table the value falls in
// proportion to a1.
double k_ef(double d, int32_t predrilled, double a1) {
  if (a1 > 14.0 * d) return 1.0;
  if (a1 >= 10.0 * d) return 0.85 + 0.15 * (a1 - 10.0 * d) / (4.0 * d);
  if (a1 >= 7.0 * d) return 0.7 + 0.15 * (a1 - 7.0 * d) / (3.0 * d);
  if (!predrilled) return 0.7 * a1 / (7.0 * d);
  if (a1 >= 4.0 * d) return 0.5 + 0.2 * (a1 - 4.0 * d) / (3.0 * d);
  return 0.5 * a1 / (4.0 * d);
}

// a1 over the reference length; a meaningless (negative or undefined) ratio
// counts as 0, which leaves n_ef at its least value instead of NaN.
double spacing_ratio(double a1, double reference) {
  const double r = reference > 0.0 ? a1 / reference : 0.0;
  return r > 0.0 ? r : 0.0;
}

}  // namespace

double Effective_Number_Dowels_Along(double d, int32_t n, double a1) {
  if (n < 2) return n;
  const double dn = n;
  return std::min(dn, std::pow(dn, 0.9) * std::pow(spacing_ratio(a1, 13.0 * d), 0.25));
}

double Effective_Number_At_Angle(double n0, int32_t n, double angle_deg) {
  if (n < 2) return n;
  return interpolate(n0, n, acute_angle(angle_deg));
}

double Effective_Number_Dowels(double d, int32_t n, double a1, double angle_deg) {
  if (n < 2) return n;
  return Effective_Number_At_Angle(Effective_Number_Dowels_Along(d, n, a1), n, angle_deg);
}

double Effective_Number_Connectors(int32_t n, double angle_deg) {
  if (n < 2) return n;
  // EN 1995-1-1 eq. (8.71) holds for rows of up to 20 connectors; it falls
  // after its largest value at n = 11 (the standard's own course, not to be
  // held at the maximum) and gives no value beyond 20.
  if (n > CONNECTORS_IN_ROW_MAX) return 0.0;
  const double dn = n;
  return 2.0 + (1.0 - 0.05 * dn) * (dn - 2.0);
}

double Effective_Number_Nails_Exponent(double d, int32_t predrilled, double a1) { return k_ef(d, predrilled, a1); }

double Effective_Number_Nails_Along(double d, int32_t predrilled, int32_t n, double a1) {
  if (n < 2) return n;
  return std::pow(static_cast<double>(n), k_ef(d, predrilled, a1));
}

double Effective_Number_Nails(double d, int32_t predrilled, int32_t n, double a1, double angle_deg) {
  if (n < 2) return n;
  return Effective_Number_At_Angle(Effective_Number_Nails_Along(d, predrilled, n, a1), n, angle_deg);
}

double Effective_Number(int32_t type, double d, int32_t predrilled, int32_t n, double a1, double angle_deg) {
  if (type == FT_STAPLE || Is_Nail(type)) return Effective_Number_Nails(d, predrilled, n, a1, angle_deg);
  if (Is_Screw(type))
    return d <= 6.001 ? Effective_Number_Nails(d, predrilled, n, a1, angle_deg)
                      : Effective_Number_Dowels(d, n, a1, angle_deg);
  if (Is_Dowel_Or_Bolt(type)) return Effective_Number_Dowels(d, n, a1, angle_deg);
  if (Is_Connector(type)) return Effective_Number_Connectors(n, angle_deg);
  return n;
}

double Effective_Number_Variant(double d, int32_t n, double a1, double x, double angle_deg) {
  if (n < 2) return n;
  const double dn = n;
  const double n0 = std::min(dn, std::pow(dn, 0.9) * std::pow(spacing_ratio(0.02 * a1 * x, d * d), 0.25));
  return interpolate(n0, n, acute_angle(angle_deg));
}

double Effective_Number_Power(int32_t n) {
  if (n < 2) return n;
  return std::pow(static_cast<double>(n), 0.9);
}
