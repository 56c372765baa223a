/*
 * Turns a member's cross-section, forces and strengths into stresses and utilisations for axial
 * force, bending, shear and torsion. Data run in one direction: Member_Section_Geometry takes the
 * residual or given rectangle, has Section_Properties compute its values and stores them as stress
 * coefficients, and Member_Section_Check multiplies these by the forces and compares the stresses
 * with the design strengths. The geometry does not depend on the forces, so one geometry can serve
 * many load cases, provided it was made from the same section and given values that the check
 * receives. Lengths are in cm, forces in kN, moments in kNm and stresses in N/mm². There is no
 * shared state.
 */
#include "member_check.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "holzgueten.h"

namespace {

constexpr double kNoSection = 1.0e6;  // stress coefficient of a missing section value

// Stress coefficient factor/value, kNoSection when the section value is 0.
double stress_coefficient(double factor, double value) { return value == 0.0 ? kNoSection : factor / value; }

// 1/(a·b), or 0 when the product is 0: a term without a strength drops out
// instead of dividing by zero.
double reciprocal(double a, double b = 1.0) {
  // In the interaction sums a strength or buckling factor of 0 therefore removes its term from the
  // utilisation; it does not make the utilisation infinite.
  const double p = a * b;
  return p == 0.0 ? 0.0 : 1.0 / p;
}

// Keeps the sign, so that a squared compression still adds to or offsets bending as the unsquared
// one does: -0.5 becomes -0.25.
double signed_square(double x) { return x < 0 ? -x * x : x * x; }

// Values in cm. z_2 and z_3 are the distances from the centroid to the two edges across the
// height, y_4 and y_5 those across the width; Section_Properties divides I_1 and I_2 by them to
// get the moduli. What a shape leaves at 0 comes out as a modulus of 0.
struct SectionParts {
  double A = 0, W_T = 0, I_1 = 0, I_2 = 0, I_T = 0, z_2 = 0, z_3 = 0, y_4 = 0, y_5 = 0, z_c = 0, w = 0, H = 0;
  double A_v1 = 0, A_v2 = 0;
  bool explicit_moduli = false;  // shapes whose moduli are given directly
  double W_2 = 0, W_3 = 0;
};

// Stacked rectangles (width, height) from the reference edge upwards.
void stacked(SectionParts& s, const double (*parts)[2], int n) {
  // The first loop finds the centroid, which the second needs for the parallel-axis terms.
  // Example: 10 x 20 under 30 x 10 gives A = 500, S = 200·10 + 300·25 = 9500 and z_c = 19.
  double A = 0, S = 0;
  double H = 0;
  for (int i = 0; i < n; ++i) {
    const double a = parts[i][0] * parts[i][1];
    A += a;
    S += a * (H + parts[i][1] / 2);
    H += parts[i][1];
  }
  s.A = A;
  s.H = H;
  s.z_c = A > 0 ? S / A : 0;
  double z = 0;
  for (int i = 0; i < n; ++i) {
    const double b = parts[i][0], h = parts[i][1];
    const double e = z + h / 2 - s.z_c;
    s.I_1 += b * h * h * h / 12 + b * h * e * e;
    // No parallel-axis term here: the parts are taken as centred on one vertical axis.
    s.I_2 += h * b * b * b / 12;
    s.w = std::max(s.w, b);
    z += h;
  }
  s.y_4 = s.y_5 = s.w / 2;
  s.A_v2 = 2 * A / 3;
}

SectionParts section_parts(int shape, const double* d) {
  SectionParts s;
  switch (shape) {
    case 1: {
      const double b = d[0], h = d[1];
      s.A = b * h;
      s.I_1 = h * h * s.A / 12;
      s.I_2 = b * b * s.A / 12;
      s.W_T = Rect_Torsion_Constant(&s.I_T, b, h);
      s.z_2 = s.z_3 = s.z_c = h / 2;
      s.w = b;
      s.H = h;
      s.y_4 = s.y_5 = b / 2;
      s.A_v1 = s.A_v2 = 2 * s.A / 3;
      break;
    }
    case 2: {
      const double parts[2][2] = {{d[0], d[3]}, {d[2], d[1]}};
      stacked(s, parts, 2);
      // The stack starts at the z_3 edge here, but at the z_2 edge in case 3, hence the swapped
      // distances.
      s.z_2 = s.H - s.z_c;
      s.z_3 = s.z_c;
      s.W_T = Rect_Torsion_Constant(&s.I_T, s.H, d[0]);
      // This is I·b/S with S = b·e²/2 for a width b above the centroid, where e = H - z_c; the
      // width cancels out.
      s.A_v1 = s.H - s.z_c != 0 ? 2 * s.I_1 / ((s.H - s.z_c) * (s.H - s.z_c)) : 0;
      break;
    }
    case 3: {
      const double parts[3][2] = {{d[5], d[4]}, {d[3], d[2]}, {d[1], d[0]}};
      stacked(s, parts, 3);
      s.z_2 = s.z_c;
      s.z_3 = s.H - s.z_c;
      // Torsion counts the middle part's width over the full height; the wider outer parts add
      // nothing.
      s.W_T = Rect_Torsion_Constant(&s.I_T, d[3], s.H);
      const double e = s.z_c - d[4];
      // First moment, about the centroid, of the middle part's piece below it and of the whole
      // lower part. The shear area is then I_1 times the middle width over S.
      const double S = d[3] * e * e / 2 + d[5] * d[4] * (e + d[4] / 2);
      s.A_v1 = S != 0 ? s.I_1 * d[3] / S : 0;
      break;
    }
    case 4: {
      const double R = d[0] / 2, r = d[1] > 0 ? d[1] / 2 : 0;
      s.A = std::numbers::pi * (R * R - r * r);
      s.I_1 = s.I_2 = std::numbers::pi * (R * R * R * R - r * r * r * r) / 4;
      s.I_T = 2 * s.I_1;
      s.W_T = R > 0 ? s.I_T / R : 0;
      s.z_2 = s.z_3 = s.z_c = R;
      s.y_4 = s.y_5 = R;
      s.w = s.H = d[0];
      // The peak shear stress is 4/3·V/A in a solid circle and about 2·V/A in a thin ring, hence
      // the factors 0.75 and 0.5.
      s.A_v1 = s.A_v2 = (d[1] <= 0 ? 0.75 : 0.5) * s.A;
      break;
    }
    case 99: {
      // Section values given in m are converted to cm. d[9] to d[12] act as moduli: I/W gives the
      // edge distance, and a modulus of 0 falls back to half the height or width. W_T stays 0, so
      // unless the caller supplies one, any torsion meets the coefficient kNoSection.
      s.A = d[0] * 1e4;
      s.I_1 = d[1] * 1e8;
      s.I_2 = d[2] * 1e8;
      s.I_T = d[3] * 1e8;
      s.w = d[4] * 100;
      s.H = d[5] * 100;
      s.z_c = s.H / 2;
      s.z_2 = d[9] != 0 ? std::fabs(d[1] * 100 / d[9]) : s.H / 2;
      s.z_3 = d[10] != 0 ? std::fabs(d[1] * 100 / d[10]) : s.H / 2;
      s.y_4 = d[11] != 0 ? std::fabs(d[2] * 100 / d[11]) : s.w / 2;
      s.y_5 = d[12] != 0 ? std::fabs(d[2] * 100 / d[12]) : s.w / 2;
      s.A_v1 = s.A_v2 = 2 * s.A / 3;
      s.W_T = 0;
      break;
    }
    default:
      s.explicit_moduli = true;
      s.A = d[0] * 1e4;
      // W_2 and W_3 are passed on as given, without the sign change that the other shapes get for
      // W_3, so d[2] has to bring its own sign. The moduli of the other axis stay 0.
      s.W_2 = d[3] * 1e6;
      s.W_3 = d[2] * 1e6;
      break;
  }
  return s;
}

// Exposed perimeter (cm) of the residual rectangle b × h for the fire exposure.
double exposed_perimeter(int exposure, int mask, double b, double h) {
  switch (exposure) {
    case 0:
      return 2 * b + 2 * h;
    case 1:
    case 3:
      return b + 2 * h;
    case 2:
    case 4:
      return 2 * b + h;
    case 1000:
      // The mask bits 1, 2, 4 and 8 stand for sides 1 to 4, as Residual_Section sets them; sides 1
      // and 3 have the length b, sides 2 and 4 the length h.
      return ((mask & 1) ? b : 0) + ((mask & 2) ? h : 0) + ((mask & 4) ? b : 0) + ((mask & 8) ? h : 0);
    default:
      return 0;
  }
}

// Factor k_fi of the 20 % fractile strength (EN 1995-1-2, Table 2.1).
double fire_k_fi(int kind, bool annex) {
  if (annex) {
    // By MATERIAL_TYPE 0 .. 4.
    constexpr double by_kind[5] = {1.25, 1.25, 1.15, 1.0, 1.1};
    // The range test keeps the index inside the table, which relies on the order of the material
    // kinds.
    return kind >= MAT_SOFTWOOD && kind <= MAT_OSB ? by_kind[kind] : 1.0;
  }
  return kind == MAT_SOFTWOOD || kind == MAT_HARDWOOD ? 1.25 : kind == MAT_GLULAM_EN ? 1.15 : 1.0;
}

}  // namespace

MEMBER_SECTION Default_Member_Section() { return MEMBER_SECTION{}; }

// Saint-Venant series for a rectangle: returns W_T and stores I_T if asked. A square of side a
// gives I_T = 0.1406·a⁴ and W_T = 0.208·a³. A side that is not positive gives 0 for both.
double Rect_Torsion_Constant(double* I_T, double a, double b) {
  if (I_T) *I_T = 0;
  if (!(a > 0 && b > 0)) return 0;
  // With a as the longer side lambda is at least π/2, so the terms fall quickly and the loop ends
  // at i = 11, where 1/i⁵ first drops below 0.00001.
  if (b > a) std::swap(a, b);
  const double lambda = std::numbers::pi * a / (2 * b);
  double sum_1 = 0, sum_2 = 0;
  for (int i = 1; i <= 29; i += 2) {
    const double t1 = std::tanh(i * lambda) / std::pow(i, 5);
    const double t2 = 1.0 / (static_cast<double>(i) * i * std::cosh(i * lambda));
    sum_1 += t1;
    sum_2 += t2;
    if (t1 < 0.00001 && t2 < 0.00001) break;
  }
  const double it = (a * b * b * b / 3) * (1 - 192 * b * sum_1 / (306.01968478528136 * a));
  if (I_T) *I_T = it;
  return (it / b) / (1 - 0.8105694691387022 * sum_2);
}

// Writes at most 17 values and leaves anything beyond them in out untouched; out must have room
// for the smaller of count and 17. Null dims count as zeros. The return value is 0 in every case.
int Section_Properties(int shape, const SECTION_DIMS* dims, double* out, int count) {
  if (!out || count <= 0) return 0;
  double d[13] = {};
  if (dims)
    for (int i = 0; i < 13; ++i) d[i] = dims->d[i];
  const SectionParts s = section_parts(shape, d);
  double v[17] = {};
  v[SV_A] = s.A;
  v[SV_W_T] = s.W_T;
  if (s.explicit_moduli) {
    v[SV_W_2] = s.W_2;
    v[SV_W_3] = s.W_3;
  } else {
    v[SV_W_2] = s.z_2 != 0 ? s.I_1 / s.z_2 : 0;
    // W_3 and W_5 are negative by convention: the sign tells the two edges of an axis apart, and
    // the stress coefficients depend on it.
    v[SV_W_3] = s.z_3 != 0 ? -s.I_1 / s.z_3 : 0;
    v[SV_W_4] = s.y_4 != 0 ? s.I_2 / s.y_4 : 0;
    v[SV_W_5] = s.y_5 != 0 ? -s.I_2 / s.y_5 : 0;
    v[SV_A_v1] = s.A_v1;
    v[SV_A_v2] = s.A_v2;
    v[SV_I_1] = s.I_1;
    v[SV_I_2] = s.I_2;
    v[SV_I_T] = s.I_T;
    v[SV_z_c] = s.z_c;
    v[SV_y_left] = -s.w / 2;
    v[SV_y_right] = s.w / 2;
    v[SV_H] = s.H;
  }
  std::copy_n(v, std::min(count, 17), out);
  return 0;
}

// Returns the changes in width and height and the shift of the centroid, not the new dimensions,
// and 1 if anything changed. Shapes other than 1 are left as they are, with an empty mask.
int Residual_Section(int shape, const MEMBER_SECTION& sec, RESIDUAL_SECTION* out) {
  const int side = sec.side, exposure = sec.exposure, fire_method = sec.fire_method;
  const double reduction = sec.reduction, char_depth = sec.char_depth;
  const double char_1 = sec.char_1, char_2 = sec.char_2, char_3 = sec.char_3, char_4 = sec.char_4;
  double db = 0, dh = 0, dz = 0, dy = 0;
  int mask = 0;
  bool changed = false;
  if (shape == 1) {
    if (reduction > 0) {
      changed = true;
      switch (side) {
        case 1:
          dh = -reduction, dy = -reduction / 2;
          break;
        case 2:
          db = -reduction, dz = reduction / 2;
          break;
        case 3:
          dh = -reduction, dy = reduction / 2;
          break;
        case 4:
          db = -reduction, dz = -reduction / 2;
          break;
        default:
          changed = false;
          break;
      }
    }
    // The reduced cross-section method adds the layer d0 = 7 mm of zero strength.
    auto with_layer = [&](double c) { return fire_method == 2 && c > 0 ? c + 0.7 : c; };
    // The layer is added to a positive depth only, so an unburnt side stays unburnt.
    const double d = with_layer(char_depth);
    if (exposure >= 0 && exposure <= 4 && d > 0) {
      changed = true;
      // Exposure 0 burns all four sides; 1 to 4 spare the side of that number, and the centroid
      // moves towards it. Example: exposure 1 with 3.0 cm of char and fire method 2 gives d = 3.7,
      // so the width loses 7.4, the height 3.7, and dy = 1.85.
      switch (exposure) {
        case 0:
          db -= 2 * d, dh -= 2 * d, mask = 15;
          break;
        case 1:
          db -= 2 * d, dh -= d, dy += d / 2, mask = 14;
          break;
        case 2:
          db -= d, dh -= 2 * d, dz -= d / 2, mask = 13;
          break;
        case 3:
          db -= 2 * d, dh -= d, dy -= d / 2, mask = 11;
          break;
        case 4:
          db -= d, dh -= 2 * d, dz += d / 2, mask = 7;
          break;
      }
    } else if (exposure == 1000) {
      // Each side has its own depth here, and the mask collects the sides that really burn, since
      // exposed_perimeter has nothing else to go by for this exposure.
      const double c[4] = {with_layer(char_1), with_layer(char_2), with_layer(char_3), with_layer(char_4)};
      if (c[0] > 0) dh -= c[0], dy -= c[0] / 2, mask |= 1;
      if (c[1] > 0) db -= c[1], dz += c[1] / 2, mask |= 2;
      if (c[2] > 0) dh -= c[2], dy += c[2] / 2, mask |= 4;
      if (c[3] > 0) db -= c[3], dz -= c[3] / 2, mask |= 8;
      if (mask) changed = true;
    }
  }
  if (out) *out = RESIDUAL_SECTION{db, dh, dz, dy, mask};
  return changed ? 1 : 0;
}

int Member_Section_Check_Basic(const MEMBER_FORCES* forces, const MEMBER_SECTION* section, int shape,
                               const SECTION_DIMS* dims, MEMBER_CHECK_RESULT* result) {
  return Member_Section_Check(forces, section, nullptr, shape, dims, result);
}

MEMBER_SECTION_GEOMETRY Member_Section_Geometry(const MEMBER_SECTION& sec, const MEMBER_SECTION_VALUES* given,
                                                int shape, const SECTION_DIMS* dims_in) {
  MEMBER_SECTION_GEOMETRY g;
  // 1. The residual section, or the given one.
  SECTION_DIMS& dims = g.dims;
  dims = dims_in ? *dims_in : SECTION_DIMS{};
  double e_1 = 0, e_2 = 0;
  int mask = 0;
  if (given) {
    shape = given->shape;
    // Only the first six dimensions are replaced; the others keep the caller's values.
    for (int i = 0; i < 6; ++i) dims.d[i] = static_cast<float>(given->dims[i]);
    e_1 = given->e_1;
    e_2 = given->e_2;
    mask = given->exposed_mask;
  } else {
    RESIDUAL_SECTION residual;
    const int changed = Residual_Section(shape, sec, &residual);
    mask = residual.exposed_mask;
    if (changed) {
      dims.d[0] = static_cast<float>(dims.d[0] + residual.d_b);
      dims.d[1] = static_cast<float>(dims.d[1] + residual.d_h);
      e_1 = residual.d_z;
      e_2 = residual.d_y;
    }
  }
  g.e_1 = e_1 * 0.01;  // cm to m: the moments are in kNm
  g.e_2 = e_2 * 0.01;
  g.exposed_mask = mask;

  // 2. Section values, the given ones replacing those whose bit is set.
  double* S = g.S;
  Section_Properties(shape, &dims, S, 10);
  // Replaces the shape's own shear areas by two thirds of the area. This comes before the caller's
  // values are put in, so a given area does not change the shear areas.
  S[SV_A_v1] = S[SV_A_v2] = 2.0 / 3.0 * S[SV_A];
  if (sec.values)
    for (int i = 0; i < 8 && i < sec.n_values; ++i)
      if (sec.value_mask & (1 << i)) S[i] = sec.values[i];

  // 3. Stress coefficients (kN, kNm and cm to N/mm²).
  g.c_N = stress_coefficient(10, S[SV_A]);
  g.c_T = stress_coefficient(1000, S[SV_W_T]);
  g.c_y1 = stress_coefficient(1000, S[SV_W_3]);
  g.c_y2 = stress_coefficient(1000, S[SV_W_2]);
  // W_4 is positive and W_5 negative, so with this minus sign a positive M_2 compresses edge z1
  // and stretches z2, just as a positive M_1 does with y1 and y2.
  g.c_z1 = S[SV_W_4] == 0 ? kNoSection : -1000 / S[SV_W_4];
  g.c_z2 = S[SV_W_5] == 0 ? kNoSection : -1000 / S[SV_W_5];
  g.c_V1 = stress_coefficient(10, S[SV_A_v1]);
  g.c_V2 = stress_coefficient(10, S[SV_A_v2]);
  return g;
}

int Member_Section_Check(const MEMBER_FORCES* forces, const MEMBER_SECTION* section_in,
                         const MEMBER_SECTION_VALUES* given, int shape, const SECTION_DIMS* dims_in,
                         MEMBER_CHECK_RESULT* result) {
  if (!result) return 0;
  const MEMBER_SECTION sec = section_in ? *section_in : Default_Member_Section();
  return Member_Section_Check(forces, &sec, given, Member_Section_Geometry(sec, given, shape, dims_in), result);
}

int Member_Section_Check(const MEMBER_FORCES* forces, const MEMBER_SECTION* section_in,
                         const MEMBER_SECTION_VALUES* given, const MEMBER_SECTION_GEOMETRY& geometry,
                         MEMBER_CHECK_RESULT* result) {
  if (!result) return 0;
  *result = MEMBER_CHECK_RESULT{};
  const MEMBER_FORCES F = forces ? *forces : MEMBER_FORCES{};
  // The record as given, or a copy with the given buckling factors.
  MEMBER_SECTION own;
  // Copies the record only when it must be altered or is absent; otherwise sec refers to the
  // caller's own.
  if (section_in == nullptr || given) {
    own = section_in ? *section_in : Default_Member_Section();
    if (given) {
      own.k_c_1 = given->k_c_1;
      own.k_c_2 = given->k_c_2;
      own.k_crit_1 = given->k_crit_1;
      own.k_crit_2 = given->k_crit_2;
    }
  }
  const MEMBER_SECTION& sec = section_in == nullptr || given ? own : *section_in;
  const bool annex = (sec.flags & MEMBER_ANNEX_MODE) != 0;
  const SECTION_DIMS& dims = geometry.dims;
  const double e_1 = geometry.e_1, e_2 = geometry.e_2;
  const int mask = geometry.exposed_mask;

  // 3. Stress coefficients, the shear's with the crack factors.
  const double c_N = geometry.c_N, c_T = geometry.c_T, c_y1 = geometry.c_y1, c_y2 = geometry.c_y2;
  const double c_z1 = geometry.c_z1, c_z2 = geometry.c_z2;
  double c_V1 = geometry.c_V1, c_V2 = geometry.c_V2;
  if (annex) {
    if (sec.k_cr_1 > 0) c_V1 /= sec.k_cr_1;
    if (sec.k_cr_2 > 0) c_V2 /= sec.k_cr_2;
  }

  // 4. Stresses.
  MEMBER_CHECK_RESULT& r = *result;
  r.sigma_N = c_N * F.N;
  // The axial force acts on the old axis while the residual section's centroid has moved, which
  // adds a moment. Example: N = 100 kN and a shift of 1.85 cm add 1.85 kNm.
  const double M_1 = F.M_1 + e_2 * F.N;
  const double M_2 = F.M_2 - e_1 * F.N;
  r.sigma_y1 = c_y1 * M_1;
  r.sigma_y2 = c_y2 * M_1;
  r.sigma_z1 = c_z1 * M_2;
  r.sigma_z2 = c_z2 * M_2;
  r.tau_T = c_T * std::fabs(F.T);
  r.tau_V = std::hypot(c_V2 * F.V_2, c_V1 * F.V_1);
  const double corners[4] = {r.sigma_N + r.sigma_y1 + r.sigma_z1, r.sigma_N + r.sigma_y1 + r.sigma_z2,
                             r.sigma_N + r.sigma_y2 + r.sigma_z1, r.sigma_N + r.sigma_y2 + r.sigma_z2};
  r.sigma_min = *std::min_element(corners, corners + 4);
  r.sigma_max = *std::max_element(corners, corners + 4);

  // 5. Design strengths.
  const double phi = sec.gamma_M > 0 ? sec.k_mod / sec.gamma_M : sec.k_mod;
  r.f_m_y_d = sec.f_m_y_k * phi;
  r.f_m_z_d = sec.f_m_z_k * phi;
  r.f_t_0_d = sec.f_t_0_k * phi;
  r.f_c_0_d = sec.f_c_0_k * phi;
  r.f_v_d = r.f_T_d = sec.f_v_k * phi;

  // 6. Given strengths, fire design, annex factors.
  if (given) {
    // Given strengths are final: neither the fire factors nor the annex factors touch them.
    r.f_m_y_d = given->f_m_y_d;
    r.f_m_z_d = given->f_m_z_d;
    r.f_c_0_d = given->f_c_0_d;
    r.f_t_0_d = given->f_t_0_d;
    r.f_v_d = r.f_T_d = given->f_v_d;
  } else {
    if (sec.flags & MEMBER_FIRE_DESIGN) {
      const double k_fi = fire_k_fi(sec.kind, annex);
      double f_m = sec.f_m_z_k * k_fi, f_c = sec.f_c_0_k * k_fi, f_t = 0;
      bool apply = true;
      if (sec.fire_method == 1) {
        // Reduced properties: k_mod,fi = 1 - p/(k·A_r) with p/A_r in 1/m (u here in 1/cm,
        // so k₁ = 100/k). Annex mode (DIN EN 1995): EN 1995-1-2 eqs. (4.2) to (4.4), k = 200
        // (bending), 125 (compression), 330 (tension); otherwise DIN 1052:2008's 225, 125, 333.
        const double b = dims.d[0], h = dims.d[1];
        if (b <= 0 || h <= 0) {
          apply = false;
        } else {
          // Example: a residual 10 x 20 burning on all sides has u = 60/200 = 0.3, so in annex
          // mode bending keeps 0.85, compression 0.76 and tension 0.91 of its strength.
          const double u = std::min(exposed_perimeter(sec.exposure, mask, b, h) / (b * h), 9999.0);
          const double k_1 = annex ? 0.5 : 0.4444444444444444;
          const double k_3 = annex ? 0.30303030303030304 : 0.3003003003003003;
          f_m *= 1 - k_1 * u;
          f_c *= 1 - 0.8 * u;
          f_t = sec.f_t_0_k * k_fi * (1 - k_3 * u);
        }
      } else {
        f_t = sec.f_t_0_k * k_fi;
      }
      if (apply && f_m > 0 && f_c > 0 && f_t > 0) {
        r.f_m_y_d = r.f_m_z_d = f_m;
        r.f_t_0_d = f_t;
        r.f_c_0_d = f_c;
      }
    }
    if (annex) {
      r.f_m_y_d *= sec.k_f_my;
      r.f_m_z_d *= sec.k_f_mz;
      r.f_t_0_d *= sec.k_f_t;
      r.f_T_d = r.f_v_d * sec.k_f_T;
    }
  }

  // 7. Interaction of axial force and bending (EN 1995-1-1, 6.2.3, 6.2.4, 6.3).
  const bool tension = F.N >= 0;
  double& slot = tension ? r.eta_t : r.eta_c;
  const int branch = tension ? 0x20 : 0x10;
  const int passes = annex && (sec.flags & MEMBER_SQUARED_BENDING_PASS) ? 2 : 1;
  int code = 0;
  for (int pass = 0; pass < passes; ++pass) {
    double a_1, a_2;
    if (tension) {
      a_1 = a_2 = reciprocal(r.f_t_0_d);
    } else {
      a_1 = reciprocal(sec.k_c_1, r.f_c_0_d);
      a_2 = reciprocal(sec.k_c_2, r.f_c_0_d);
    }
    // Kept for the axial check after the sums, which must use the true axial strength even where
    // the sums use the bending strength.
    const double a_1_plain = a_1, a_2_plain = a_2;
    const bool axial_as_bending = (sec.flags & MEMBER_AXIAL_AS_BENDING) && r.f_m_y_d != 0;
    if (axial_as_bending) {
      if (tension) {
        a_1 = reciprocal(r.f_m_y_d);
        a_2 = reciprocal(r.f_m_z_d);
      } else {
        a_1 = reciprocal(sec.k_c_1, r.f_m_y_d);
        a_2 = reciprocal(sec.k_c_2, r.f_m_y_d);
      }
    }
    double A_1 = a_1 * r.sigma_N, A_2 = a_2 * r.sigma_N;
    const int variants =
        MEMBER_CASE_VARIANT_1 | MEMBER_CASE_VARIANT_2 | MEMBER_SQUARED_BENDING_PASS | MEMBER_AXIAL_AS_BENDING;
    // Squaring applies to compression without any of the four variant flags; tension stays linear.
    const bool squared_axial = !tension && !(sec.flags & variants);
    const double axial_alone = std::max(std::fabs(A_1), std::fabs(A_2));
    if (squared_axial) {
      // (σ_c,0,d / k_c·f_c,0,d)², EN 1995-1-1 eq. (6.19), (6.20)
      A_1 = signed_square(A_1);
      A_2 = signed_square(A_2);
    }
    const double m_1 = reciprocal(sec.k_crit_1, r.f_m_y_d);
    const double m_2 = reciprocal(sec.k_crit_2, r.f_m_z_d);
    const double q_1 = sec.k_m * m_1, q_2 = sec.k_m * m_2;
    bool square_q = false;
    int pass_flag = (!annex && (sec.flags & MEMBER_SQUARED_BENDING_PASS)) ? 0x4000 : 0;
    if (pass == 1) {
      pass_flag = 0x4000;
      const bool small_y = std::fabs(r.sigma_y1) < 0.001 * r.f_m_y_d && std::fabs(r.sigma_y2) < 0.001 * r.f_m_y_d;
      const bool small_z = std::fabs(r.sigma_z1) < 0.001 * r.f_m_z_d && std::fabs(r.sigma_z2) < 0.001 * r.f_m_z_d;
      // The second pass squares the secondary bending term only if both axes really bend.
      // Otherwise its sums equal those of the first pass and change nothing.
      square_q = !(small_y || small_z);
    }
    auto q = [&](double factor, double sigma) {
      const double t = factor * sigma;
      return square_q ? signed_square(t) : t;
    };
    const int c = (!tension && (sec.flags & MEMBER_CASE_VARIANT_1)) ? 0x2001 : 1;
    const int c2 = (!tension && (sec.flags & MEMBER_CASE_VARIANT_2)) ? 0x2000 : 0;
    // Two sums for each of the four corners: one with the first axis leading and the second
    // reduced by k_m, one the other way round. The signs are kept until take, so opposing stresses
    // offset each other.
    const double sums[8] = {
        m_1 * r.sigma_y1 + A_1 + q(q_2, r.sigma_z1), m_2 * r.sigma_z1 + q(q_1, r.sigma_y1) + A_2,
        m_1 * r.sigma_y1 + A_1 + q(q_2, r.sigma_z2), q(q_1, r.sigma_y1) + A_2 + m_2 * r.sigma_z2,
        q(q_2, r.sigma_z1) + A_1 + m_1 * r.sigma_y2, m_2 * r.sigma_z1 + A_2 + q(q_1, r.sigma_y2),
        A_1 + m_1 * r.sigma_y2 + q(q_2, r.sigma_z2), A_2 + q(q_1, r.sigma_y2) + m_2 * r.sigma_z2,
    };
    // The bits name the corner: 0x100 or 0x200 for y1 or y2, 0x400 or 0x800 for z1 or z2; the last
    // digit is 1 or 2 for the leading axis. Example: 0x602 plus 0x20 for tension gives 0x622, and
    // the shear step makes it 0x662.
    const int codes[8] = {0x500 + c, 0x502 + c2, 0x900 + c, 0x902 + c2, 0x600 + c, 0x602 + c2, 0xa00 + c, 0xa02 + c2};
    auto take = [&](double sum, int case_code, bool always) {
      const double v = std::fabs(sum);
      if (always || v > slot) {
        slot = v;
        code = case_code + branch + pass_flag;
      }
    };
    // The very first sum is stored even when it is 0, so that an unloaded member still gets a case
    // code. After that only a larger value replaces it, so the second pass can never lower the
    // result.
    for (int i = 0; i < 8; ++i) take(sums[i], codes[i], pass == 0 && i == 0);
    // The squared term belongs to the interaction with bending only: the
    // compression itself is checked linearly, σ_c,0,d/(k_c·f_c,0,d) ≤ 1
    // (eq. (6.2), with k_c eqs. (6.23), (6.24)). The utilisation is the larger
    // of the two; the case code stays that of the interaction.
    if (squared_axial) slot = std::max(slot, axial_alone);
    if (sec.flags & MEMBER_AXIAL_AS_BENDING) {
      take(a_1_plain * r.sigma_N, 0x1001, false);
      take(a_2_plain * r.sigma_N, 0x1002, false);
    }
  }

  // 8. Shear and torsion.
  if (r.f_v_d != 0) {
    code += 0x40;
    if (r.f_T_d != 0) {
      const double x = r.tau_T / r.f_T_d, y = r.tau_V / r.f_v_d;
      // Solves x/η + (y/η)² = 1 for η, that is, torsion linear and shear squared, so η scales with
      // the load. Example: x = 0.3 and y = 0.4 give (0.854 + 0.3)/2 = 0.577.
      r.eta_v = (std::sqrt(x * x + 4 * y * y) + x) / 2;
    } else {
      r.eta_v = (std::sqrt(r.tau_T * r.tau_T + 4 * r.tau_V * r.tau_V) + r.tau_T) / (2 * r.f_v_d);
    }
  }
  r.case_code = code;
  r.eta_max = std::max({r.eta_max, slot, r.eta_v});
  return 1;
}

// The ranges include both ends, and an id in a gap between them gives -1. Example: 14 gives 3, 15
// gives -1, 1005 gives 0; the family does not follow from the thousands digit alone.
int Timber_Grade_Family(int id) {
  static constexpr struct {
    int first, last, family;
  } kFamilies[] = {
      {0, 14, 3},      {1000, 1011, 0}, {2000, 2007, 1}, {3000, 3007, 2}, {4000, 4011, 4},
      {5000, 5007, 5}, {6000, 6007, 6}, {7000, 7013, 7}, {8000, 8006, 8}, {9000, 9005, 9},
  };
  for (const auto& f : kFamilies)
    if (id >= f.first && id <= f.last) return f.family;
  return -1;
}
