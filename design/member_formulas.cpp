#include "member_formulas.h"

#include <algorithm>
#include <cmath>

#include "fastener_types.h"
#include "member_factors.h"

int Is_Small_Fastener(int type) { return Is_Nail_Staple_Or_Screw(type) ? 1 : 0; }

int Spacing_Fits(double a, double b, double c, double d) { return c - b + d >= 4 * a ? 1 : 0; }

int Spacing_Fits_B(double a, double b, double c) { return a - c >= 4 * b ? 1 : 0; }

double Angle_Factor(double a, double b, double c, double theta) {
  if (std::fabs(b) < 1e-8 || std::fabs(c) < 1e-8) return 1e-7;
  const double s = std::sin(theta), co = std::cos(theta);
  return 1.0 / (co * (co + s * a / c) + (a / b) * s * s);
}

double Nominal_Diameter_Value(int series, double d) {
  struct Row {
    double d, value;
  };
  static constexpr Row kSeries1[] = {{4, 3}, {4.5, 3.5}, {5, 3.5}, {6, 4}, {7, 5}, {8, 6}, {10, 7}, {12, 8}, {14, 9}};
  static constexpr Row kOther[] = {{4, 2.5}, {4.5, 2.5}, {5, 3}, {6, 4}, {7, 4}, {8, 5}, {10, 6}, {12, 7}, {14, 8}};
  const Row* rows = series == 1 ? kSeries1 : kOther;
  for (int i = 0; i < 9; ++i)
    if (std::fabs(rows[i].d - d) <= 0.1) return rows[i].value;
  return -1;
}

double Wall_Racking_Capacity(double a, double b, double c, double d, double e, double f, double g, double h, double l,
                             double m, int* code, double* w_out, double* r_out, double* v_out) {
  const double c_i = l < m / 2 ? l / (m / 2) : 1;
  const double w = c_i * a * e / g;
  const double r = std::min(c, b) * d * e * f;
  const double v = 35 * b * d * d * e * f / h;
  if (w_out) *w_out = w;
  if (r_out) *r_out = r;
  if (v_out) *v_out = v;
  const double least = std::min({v, r, w});
  if (code) *code = least == v ? 2 : (r <= w ? 1 : 0);
  return least;
}

double Wall_Racking_Capacity_B(double a, double b, double c, double d, double e, double f, int* code, double* l_out,
                               double* g_out, double* h_out) {
  const double g = c * b * d;
  const double h = 20 * c * g / f;
  const double l = a / e;
  if (l_out) *l_out = l;
  if (g_out) *g_out = g;
  if (h_out) *h_out = h;
  const double least = std::min({h, g, l});
  if (code) *code = least == h ? 2 : (g <= l ? 1 : 0);
  return least;
}

namespace {
// Contact length beside a support overhang: x + 30 mm on each side, limited
// to 30 mm of overhang (EN 1995-1-1, 6.1.5).
double bearing_length(double overhang, double length) { return overhang > 30 ? length + 60 : overhang + length + 30; }
}  // namespace

double Bearing_Capacity(int kind, double a, double l_1, double h, double d, double e, double f, double g, int n) {
  double r = g * (bearing_length(e, f) + bearing_length(d, f));
  if (n >= 3) r += (n - 2) * 60 * g;
  return a * Support_k_c90(kind, l_1, h) * r;
}

double Bearing_Stiffness_Ratio(int kind, double l_1, double h, double c, double d, double e, double f, int n, double p,
                               double q, double m, double o, double* F_out) {
  o *= Support_k_c90(kind, l_1, h);
  const double w = bearing_length(c, e);
  const double v = bearing_length(d, e);
  double D = f * (v + w);
  if (n >= 3) D += (n - 2) * 60 * f;
  const double F = m * p / (m * q + D * o);
  if (F_out) *F_out = F;
  return F / m;
}

double Bearing_Share(double, double, double, double, double, double, double, double, double, double, double) {
  return 1.0;
}

void Bearing_Areas(double a, double b, double c, double d, double e, double* area_1, double* area_2, double* area_3) {
  if (area_1) *area_1 = e * bearing_length(a, c);
  if (area_2) *area_2 = e * bearing_length(b, c);
  if (area_3) *area_3 = e * (d + 60);
}

double Percent_Utilisation(double a, double b, double c, double* p_out) {
  const double p = 100 * std::fabs(a) / b;
  if (p_out) *p_out = p;
  return p / c;
}

double Unit_Factor_B(double, double, int) { return 1.0; }

namespace {

double continuous_beam_reaction(bool inner, double a, double b, double c, double d, double e, double f, double g,
                                double h, double l) {
  // Reaction factors of equal spans under a full load (k_E) and a pattern load (k_G).
  static constexpr double kE_end[] = {0.5, 0.375, 0.4, 0.392, 0.395};
  static constexpr double kG_end[] = {1.0 / 3.0, 0.354166, 0.3663, 0.37352, 0.37765, 0.38118};
  static constexpr double kE_inner[] = {0, 1.25, 1.099, 1.141, 1.132};
  static constexpr double kG_inner[] = {0, 0.625, 0.7992, 0.884, 0.934, 0.969};
  const int n = c != 0 ? static_cast<int>(std::trunc(std::trunc(b) / c)) : 0;
  const double k_E = n >= 1 && n <= 5 ? (inner ? kE_inner : kE_end)[n - 1] : (inner ? 1.141 : 0.4);
  const double k_G = n >= 1 && n <= 6 ? (inner ? kG_inner : kG_end)[n - 1] : (inner ? 0.1415882 : 0.0546333) * n;
  const double D = e * 0.001;
  double result = k_E * h * D;
  if (std::fabs(h - l) >= 0.00001) result += k_G * D * (l - h);
  result *= c;
  result += (inner ? std::fabs(f * a) : std::fabs(f) * a) / b * d + g;
  return result;
}

}  // namespace

double Continuous_Beam_End_Reaction(double a, double b, double c, double d, double e, double f, double g, double h,
                                    double l) {
  return continuous_beam_reaction(false, a, b, c, d, e, f, g, h, l);
}

double Continuous_Beam_Inner_Reaction(double a, double b, double c, double d, double e, double f, double g, double h,
                                      double l) {
  return continuous_beam_reaction(true, a, b, c, d, e, f, g, h, l);
}

double Floor_Frequency(double l, double EI, double m) { return 1.570796326795 / (l * l) * std::sqrt(EI / m); }

double Member_Formula_A(double a, double b, double c, double d, double e, double f, double g) {
  return (a * (c + 2) + (d + 2) * b) * e / (a * a * f) * g;
}

double Member_Formula_B(double a, double b, double c, double d, double e) { return e / (d * c) * b / a; }

double Member_Formula_C(double a, double b, double c, double d, double e) {
  return (a + b * b * b / (a * a)) * (2 * e / 3) / (d * c);
}

double Member_Formula_D(double a, double b, double c, double d, double e, double f, double g) {
  return 2 * b * c / a * (5 * d / 6) / (g * f * e);
}

double Member_Formula_E(double x) {
  if (x >= 0.499 && x < 1) return 150 + 60 * (0.5 - x);
  if (x >= 0.999 && x < 2) return 120 + 40 * (1 - x);
  if (x >= 1.999 && x < 4.001) return 80 + 15 * (2 - x);
  return -1;
}

double Member_Polynomial(double a, double b) {
  const double c = a / b;
  return 1.55743 - 1.763639 * c + 5.954181 * c * c - 11.35562 * c * c * c + 10.29283 * std::pow(c, 4) -
         3.685897 * std::pow(c, 5);
}

double Member_Formula_F(double a, double b) {
  const double d = a / b;
  static constexpr struct {
    double below, k;
  } kSteps[] = {{0.1, 0.06}, {0.2, 0.09}, {0.3, 0.07}, {0.4, 0.17}, {0.5, 0.18},
                {0.6, 0.31}, {0.7, 0.5},  {0.8, 1.0},  {0.9, 2.5}};
  double k = 6.0;
  for (const auto& s : kSteps)
    if (d < s.below) {
      k = s.k;
      break;
    }
  return 0.912 + k * d;
}

double Member_Formula_G(double a, double b, double c, double d) { return std::pow(c / d, 0.25) * a / b; }

double Member_Formula_H(double x) { return std::sqrt(1 / std::pow(x, 4) + 1); }

double Member_Formula_I(double a, double b, double c) { return b > c ? (c * (b - a) / (a * b) + 1) * a / b : 1; }

double Member_Formula_J(double a, double b, double c, double* e_out, double* d_out) {
  const double e = (a - c) / a;
  const double d = (a - b - c) / (a - c);
  if (e_out) *e_out = e;
  if (d_out) *d_out = d;
  return (2 * (1 - d) * (1 - d) + 1) * d * (2 - e);
}

double Member_Shape_Cubic(double a, double b, double c, double* d_out) {
  const double d = b / a;
  if (d_out) *d_out = d;
  return c * (1 - 3 * d * d + 2 * d * d * d);
}

double Member_Shape_Cubic_B(double a, double b, double c, double* d_out) {
  const double d = b / a;
  if (d_out) *d_out = d;
  return 1.3 * c * (1 - d) * (1 - d) * (2 * d + 1);
}

double Member_Formula_K(double x) {
  if (x > 1000) return 2;
  if (x <= 250) return 4;
  if (x <= 500) return 5.25 - 0.005 * x;
  return 3.5 - 0.0015 * x;
}

double Member_Mean_Variant(int flag, double a, double b) {
  if (flag == 0) return (a + b) / 2;
  if (flag == 1) return 0.353 * a + 0.5 * b;
  return -1;
}

double Member_Min_Variant(int flag, double b, double c, double d) {
  if (flag == 0) return std::min(b, c);
  if (flag == 1) return std::min(b, c) + 0.15 * d;
  return -1;
}

double Member_Root_Factor(double x) {
  if (!(x > 0.001)) return -1;
  return 450 / x <= 1 ? std::sqrt(450 / x) : 1;
}

double Member_Formula_L(double a, double b, double c) {
  return c > 0.001 ? (3 - b * b / (c * c)) * a * b / (4 * c) : -1;
}

double Member_Formula_M(double a, double b) { return b > 0.001 ? 0.008 * a / b : -1; }

double Member_Product(double a, double b, double c, double d) {
  return a > 0.001 && b > 0.001 && c > 0.001 && d > 0.001 ? a * d / 2 * b * c : -1;
}

double Member_Formula_N(double a, double b, double c) {
  return b > 0.001 ? std::pow(c / b, 0.2) * 1.84 * (a / b + 1) : 1;
}

double Angle_Strength(double theta, double a, double b, double c) {
  if (!(a > 0 && b > 0 && c > 0)) return 0;
  const double s = std::sin(theta), co = std::cos(theta);
  const double x = a * s * s / (2 * b), y = a * s * co / (2 * c);
  return a / std::sqrt(x * x + y * y + std::pow(co, 4));
}

double Member_Formula_O(int flag, double a, double b, double c, double d, double e, double f) {
  if (flag == 0) return a + (c + (b - a) * d * e) / (d * f);
  return std::min(a + c / (d * f), 2 * a);
}
