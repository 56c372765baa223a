#include "check_records.h"

#include <cmath>

int VM_KRAFT::cal(double Fx, double M_, double Fy, const VM_POSITION& position, int n, double xs, double ys,
                  double ip) {
  M = M_;
  F_a_n = n > 0 ? Fx / n : Fx;
  F_c_n = n > 0 ? Fy / n : Fy;
  if (n > 1) {
    // Share of the moment on a fastener at distance r from the centroid:
    // F_M = M·r / I_p, perpendicular to r.
    const double k = ip != 0.0 ? M_ / ip : 0.0;
    const double dx = position.pos[0] - xs;
    const double dy = position.pos[1] - ys;
    F_M = k * std::sqrt(dx * dx + dy * dy);
    F_M_y = dy * k;
    F_M_x = dx * k;
  }
  F_A = F_a_n + F_M_y;
  F_C = F_c_n + F_M_x;
  F = std::sqrt(F_A * F_A + F_C * F_C);
  winkel = std::atan2(F_C, F_A);
  return 1;
}

VM_LASTFALL::VM_LASTFALL(int n_, double d1, double d2, double d3, double d4, double d5, double d6, double d7,
                         double d8, double d9, double d10, double d11)
    : I_p(d1), x_s(d2), y_s(d3), r_s(d4), e_y(d5), e_x(d6), phi_s(d7), M(d9), F_a(d8), F_c(d10), n(n_),
      k_mod(d11) {
  M_exzentrisch = d5 * d10 + d6 * d8;
  M_strich = d9 - M_exzentrisch;
}
