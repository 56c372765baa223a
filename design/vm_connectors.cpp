#include "vm_connectors.h"

#include <algorithm>
#include <cmath>

namespace {

// k3 = rho/350 (eq. 8.65): A1 and B1 at most 1.75, toothed plates 1.5.
double k3_ring(double rho) {
  const double k = 0.002857142857142857 * rho;
  return rho <= 350.0 ? k : std::min(1.75, k);
}
double k3_toothed(double rho) { return std::min(1.5, 0.002857142857142857 * rho); }

// k1 of two members against their required thicknesses (at most 1).
double k1_two(double t1, double t1_req, double t2, double t2_req) {
  if (t1 >= t1_req && t2 >= t2_req) return 1.0;
  return std::min({1.0, t1 / t1_req, t2 / t2_req});
}

// Least loaded end distance and the factor k2 of a toothed plate (eq. 8.74).
void toothed_end(int32_t type, double d_c, double d, double* a3t_min, double* k2) {
  if (Is_Large_Toothed_Plate(type)) {
    *a3t_min = std::max({7.0 * d, 80.0, 1.5 * d_c});
    *k2 = std::min(1.0, *a3t_min / (2.0 * d_c));
  } else {
    *a3t_min = std::max({7.0 * d, 80.0, 1.1 * d_c});
    *k2 = std::min(1.0, *a3t_min / (1.5 * d_c));
  }
}

double toothed_base(int32_t type, double d_c) {
  if (Is_Large_Toothed_Plate(type)) return 25.0 * std::pow(d_c, 1.5);
  if (Is_Toothed_Plate(type)) return 18.0 * std::pow(d_c, 1.5);
  return 0.0;
}

}  // namespace

double Connector_K90(double d_c) { return 1.3 + 0.001 * d_c; }

double Connector_Angle_Factor(double d_c, double alpha_rad) {
  const double s = std::sin(alpha_rad), c = std::cos(alpha_rad);
  return 1.0 / (Connector_K90(d_c) * s * s + c * c);
}

double Ring_Connector_Lateral(double d_c, double h_e, double alpha_rad, double t1, double t2, double rho,
                              Erg_Verbindungsmittel* result) {
  const double t1_req = std::max(3.0 * h_e, 24.0), t2_req = std::max(5.0 * h_e, 24.0);
  const double k3 = k3_ring(rho);
  const double k_alpha = Connector_Angle_Factor(d_c, alpha_rad);
  const double F0 = k_alpha * std::min(35.0 * std::pow(d_c, 1.5), 31.5 * d_c * h_e);
  const double k1 = k1_two(t1, t1_req, t2, t2_req);
  const double R = F0 * k1 * k3;
  if (result != nullptr) {
    result->red_factor = 1.0;
    result->k_alpha = k_alpha;
    result->k3 = k3;
    result->k1 = k1;
    result->t1_req = std::max(result->t1_req, t1_req);
    result->t2_req = std::max(result->t2_req, t2_req);
  }
  return R;
}

double Shear_Plate_Lateral(double d_c, double h_e, double alpha_rad, double t2, double rho,
                           Erg_Verbindungsmittel* result) {
  const double F0 = std::min(1.1 * 35.0 * std::pow(d_c, 1.5), 31.5 * d_c * h_e);
  // The member holding the plate needs the same thickness as member 2 of a
  // ring connector, max(5 h_e, 24 mm), EN 1995-1-1, 8.9(2); the tenth of it
  // would let a member of a few millimetres carry the full capacity.
  const double t_req = std::max(5.0 * h_e, 24.0);
  const double k1 = std::min(1.0, t2 / t_req);
  const double k_alpha = Connector_Angle_Factor(d_c, alpha_rad);
  const double k3 = k3_ring(rho);
  const double R = k1 * F0 * k_alpha * k3;
  if (result != nullptr) {
    result->red_factor = 1.0;
    result->k_alpha = k_alpha;
    result->k3 = k3;
    result->k1 = k1;
    result->t2_req = t_req;
  }
  return R;
}

double Toothed_Plate_Lateral(int32_t type, double d_c, double d, double h_e, double t1, double t2, double rho,
                             Erg_Verbindungsmittel* result) {
  const double t1_req = std::max(3.0 * h_e, 24.0), t2_req = std::max(5.0 * h_e, 24.0);
  const double k3 = k3_toothed(rho);
  double a3t_min = 0.0, k2 = 0.0;
  toothed_end(type, d_c, d, &a3t_min, &k2);
  const double k1 = k1_two(t1, t1_req, t2, t2_req);
  const double R = k1 * k3 * toothed_base(type, d_c);
  if (result != nullptr) {
    result->k3 = k3;
    result->k1 = k1;
    result->a3t_min = a3t_min;
    result->k2 = k2;
    result->t1_req = std::max(result->t1_req, t1_req);
    result->t2_req = std::max(result->t2_req, t2_req);
  }
  return R;
}

double Toothed_Plate_Steel_Lateral(int32_t type, double d_c, double d, double h_e, double t, double rho,
                                   Erg_Verbindungsmittel* result) {
  const double t_req = std::max(5.0 * h_e, 24.0);
  const double k1 = std::min(1.0, t / t_req);
  const double k3 = k3_toothed(rho);
  double a3t_min = 0.0, k2 = 0.0;
  toothed_end(type, d_c, d, &a3t_min, &k2);
  const double R = k1 * k3 * toothed_base(type, d_c);
  if (result != nullptr) {
    result->k3 = k3;
    result->k1 = k1;
    result->a3t_min = a3t_min;
    result->k2 = k2;
    // Required thicknesses keep the larger of the stored and the new value,
    // as in every other kernel.
    result->t2_req = std::max(result->t2_req, t_req);
  }
  return R;
}
