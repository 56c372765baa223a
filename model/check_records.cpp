#include "check_records.h"

#include <cmath>

VM_HEBEL Fastener_Lever(const VM_POSITION& position, double xs, double ys, double c, double s) {
  VM_HEBEL h;
  const double dx = position.pos[0] - xs, dy = position.pos[1] - ys;
  h.dA = dx * c + dy * s;
  h.dC = -dx * s + dy * c;
  h.r = std::sqrt(dx * dx + dy * dy);
  return h;
}

void Fastener_Shares(VM_KRAFT* k, double Fx, double M_, double Fy, const VM_HEBEL& h, int n, double ip,
                     int with_angle) {
  k->M = M_;
  k->F_M = k->F_M_x = k->F_M_y = 0.0;
  if (n > 1) {
    k->F_a_n = Fx / n;
    k->F_c_n = Fy / n;
    if (ip > 0.0) {
      // Share of the moment on a fastener at r from the centroid: M·r/I_p,
      // perpendicular to r and turning with M (counter-clockwise positive).
      k->F_M = h.r * M_ / ip;
      k->F_M_y = -h.dC * M_ / ip;  // share along A
      k->F_M_x = h.dA * M_ / ip;   // share along C
    }
  } else {
    k->F_a_n = Fx;
    k->F_c_n = Fy;
  }
  k->F_A = k->F_a_n + k->F_M_y;
  k->F_C = k->F_c_n + k->F_M_x;
  k->F = std::sqrt(k->F_A * k->F_A + k->F_C * k->F_C);
  k->winkel = with_angle ? std::atan2(k->F_C, k->F_A) : 0.0;
}

int VM_KRAFT::cal(double Fx, double M_, double Fy, const VM_POSITION& position, int n, double xs, double ys,
                  double ip, double phi) {
  // A runs along the middle member's grain at phi (degrees), C at +90°.
  VM_HEBEL h;
  if (n > 1 && ip > 0.0)
    h = Fastener_Lever(position, xs, ys, std::cos(phi * M_PI / 180.0), std::sin(phi * M_PI / 180.0));
  Fastener_Shares(this, Fx, M_, Fy, h, n, ip);
  return 1;
}

VM_LASTFALL::VM_LASTFALL(int n_, double d1, double d2, double d3, double d4, double d5, double d6, double d7,
                         double d8, double d9, double d10, double d11)
    : I_p(d1), x_s(d2), y_s(d3), r_s(d4), e_y(d5), e_x(d6), phi_s(d7), M(d9), F_a(d8), F_c(d10), n(n_),
      k_mod(d11) {
  M_exzentrisch = d5 * d10 + d6 * d8;
  M_strich = d9 - M_exzentrisch;
}
