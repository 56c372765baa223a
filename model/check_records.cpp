#include "check_records.h"

#include <cmath>

int VM_KRAFT::cal(double Fx, double M_, double Fy, const VM_POSITION& position, int n, double xs, double ys,
                  double ip, double phi) {
  M = M_;
  F_M = F_M_x = F_M_y = 0.0;
  if (n > 1) {
    F_a_n = Fx / n;
    F_c_n = Fy / n;
    if (ip > 0.0) {
      // Share of the moment on a fastener at r from the centroid: M·r/I_p,
      // perpendicular to r and turning with M (counter-clockwise positive).
      // A runs along the middle member's grain at phi (degrees), C at +90°.
      const double c = std::cos(phi * M_PI / 180.0), s = std::sin(phi * M_PI / 180.0);
      const double dx = position.pos[0] - xs, dy = position.pos[1] - ys;
      const double dA = dx * c + dy * s;
      const double dC = -dx * s + dy * c;
      F_M = std::sqrt(dx * dx + dy * dy) * M_ / ip;
      F_M_y = -dC * M_ / ip;  // share along A
      F_M_x = dA * M_ / ip;   // share along C
    }
  } else {
    F_a_n = Fx;
    F_c_n = Fy;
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
