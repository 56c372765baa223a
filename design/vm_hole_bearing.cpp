// Hole bearing of the plate of a steel-to-timber joint (EN 1995-1-1, 8.2.3;
// EN 1993-1-8, Table 3.4; EN 1999-1-1, Table 8.5).
#include "vm_hole_bearing.h"

#include <algorithm>

#include "vm_spacing.h"

namespace {

struct PlateRows {
  double d0, p1, e1, e2, p2;
};

PlateRows plate_rows(double d, int32_t fitted) {
  PlateRows r{};
  r.d0 = fitted ? d : d + 1.0;
  Steel_Bolt_Min_Spacings(d, fitted, &r.p1, &r.e1, &r.e2, &r.p2);
  return r;
}

// k1 of an edge bolt: min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5).
double k1_edge(const PlateRows& r) {
  if (r.d0 <= 0.0) return 0.0;  // no hole: no bearing
  return std::min(std::min(1.4 * r.p2 / r.d0 - 1.7, 2.5), 2.8 * r.e2 / r.d0 - 1.7);
}

// alpha_b of an end bolt and of an inner bolt, the smaller.
double alpha_b_of(const PlateRows& r) {
  if (r.d0 <= 0.0) return 0.0;
  return std::min(r.p1 / (3.0 * r.d0) - 0.25, r.e1 / (3.0 * r.d0));
}

}  // namespace

double Hole_Bearing(double d, int32_t fitted, double x, double* k1, double* alpha_b) {
  const PlateRows r = plate_rows(d, fitted);
  const double k = k1_edge(r);
  const double a = alpha_b_of(r);
  if (k1 != nullptr) *k1 = k;
  if (alpha_b != nullptr) *alpha_b = a;
  return k * (x * a);
}

double Hole_Bearing_Full(double d, double t, int32_t fitted, double f_u, double, double, double* k1, double* alpha_b) {
  const PlateRows r = plate_rows(d, fitted);
  const double k = k1_edge(r);
  const double a = alpha_b_of(r);
  if (k1 != nullptr) *k1 = k;
  if (alpha_b != nullptr) *alpha_b = a;
  return k * (f_u * t * (d * a));
}

double Hole_Bearing_alpha_b(double d, int32_t fitted) { return alpha_b_of(plate_rows(d, fitted)); }

double Hole_Bearing_k1(double d, int32_t fitted) {
  const PlateRows r = plate_rows(d, fitted);
  if (r.d0 <= 0.0) return 0.0;
  return std::min(1.4 * r.p2 / r.d0 - 1.7, 2.5);
}

double Bearing_k1(double c_times_ratio) { return c_times_ratio > 4.2 ? 2.5 : c_times_ratio - 1.7; }

double Bearing_k1_edge(double e2, double d0) { return Bearing_k1(2.8 * e2 / d0); }

double Bearing_k1_inner(double p2, double d0) { return Bearing_k1(1.4 * p2 / d0); }

double Bearing_alpha_end(double e1, double d0, double r) { return std::min({r, 1.0, e1 / (3.0 * d0)}); }

double Bearing_alpha_inner(double p1, double d0, double r) {
  const double inner = p1 / (3.0 * d0);
  return inner > 1.25 ? std::min(r, 1.0) : std::min(inner - 0.25, r);
}

double Bearing_Resistance(double k1, double alpha_b, double d, double f_u, double t) {
  // A factor of no value above 0 bears nothing: two below 0 (an edge and an
  // end too close to the hole) give no positive product.
  if (!(k1 > 0.0) || !(alpha_b > 0.0)) return 0.0;
  return k1 * alpha_b * d * f_u * t;
}

void Hole_Bearing_Least_Place(const HOLE_DISTANCES& a, double d0, double r, double* k1, double* alpha_b) {
  if (k1 != nullptr) *k1 = std::min(Bearing_k1_edge(a.e2, d0), Bearing_k1_inner(a.p2, d0));
  if (alpha_b != nullptr) *alpha_b = std::min(Bearing_alpha_end(a.e1, d0, r), Bearing_alpha_inner(a.p1, d0, r));
}
