#include "vm_spacing.h"

#include <algorithm>
#include <cmath>

#include "vm_angles.h"
#include "vm_annex.h"

namespace {

enum { A1, A2, A3T, A3C, A4T, A4C };

// Trigonometric terms of one force-to-grain angle: |cos| and |sin| of the
// acute angle and the signed sine (a4,t of bolts and dowels).
struct Angle {
  double c;    // |cos alpha|
  double s;    // |sin alpha|
  double sin;  // signed sin alpha
};

Angle angle_terms(double alpha) {
  return Angle{std::fabs(std::cos(alpha)), std::fabs(std::sin(alpha)), std::sin(alpha)};
}

// Whether the unloaded end distance a3,c takes its angle-dependent value:
// Tables 8.4, 8.5 and 8.7 to 8.9 give it for 90° <= alpha < 150° and 210°
// <= alpha <= 270°, the value along the grain for 150° <= alpha < 210°,
// alpha being the angle of the force to the direction of that end. A force
// at alpha to the grain loads one end; the other end sees it at alpha +
// 180°, which lies in the bands exactly when the force's line crosses the
// grain at 30° or more, whatever the sign or turn of alpha (at 30° both
// values agree, for dowels the band's is the larger).
bool unloaded_end_band(const Angle& a) { return a.s >= 0.5 - 1e-9; }

// a4,t of bolts and dowels: max((2 + 2 sin alpha) d, 3 d), sine signed.
double loaded_edge_bolt(double d, const Angle& a) { return std::max((2.0 + 2.0 * a.sin) * d, 3.0 * d); }

// Bolts, Table 8.4.
void bolt_rules(double d, const Angle& a, double v[6]) {
  v[A1] = (4.0 + a.c) * d;
  v[A2] = 4.0 * d;
  v[A3T] = std::max(7.0 * d, 80.0);
  v[A3C] = unloaded_end_band(a) ? (1.0 + 6.0 * a.s) * d : 4.0 * d;
  v[A4T] = loaded_edge_bolt(d, a);
  v[A4C] = 3.0 * d;
}

// Dowels, Table 8.5: a3,c = max(a3,t |sin alpha|, 3 d) in the band.
void dowel_rules(double d, const Angle& a, double v[6]) {
  v[A1] = (3.0 + 2.0 * a.c) * d;
  v[A2] = 3.0 * d;
  v[A3T] = std::max(7.0 * d, 80.0);
  v[A3C] = unloaded_end_band(a) ? std::max(v[A3T] * a.s, 3.0 * d) : 3.0 * d;
  v[A4T] = loaded_edge_bolt(d, a);
  v[A4C] = 3.0 * d;
}

// Nails, Table 8.2, without predrilling (two density bands) and predrilled.
void nail_rules(int32_t kind, int32_t predrilled, double rho_k, double d, const Angle& a, double v[6]) {
  const bool small = d < 5.0;
  if (predrilled) {
    v[A1] = (4.0 + a.c) * d;
    v[A2] = (3.0 + a.s) * d;
    v[A3T] = (7.0 + 5.0 * a.c) * d;
    v[A3C] = 7.0 * d;
    v[A4T] = (small ? 3.0 + 2.0 * a.s : 3.0 + 4.0 * a.s) * d;
    v[A4C] = 3.0 * d;
  } else if (rho_k <= 420.0) {
    v[A1] = (small ? 5.0 + 5.0 * a.c : 5.0 + 7.0 * a.c) * d;
    v[A2] = 5.0 * d;
    v[A3T] = (10.0 + 5.0 * a.c) * d;
    v[A3C] = 10.0 * d;
    v[A4T] = (small ? 5.0 + 2.0 * a.s : 5.0 + 5.0 * a.s) * d;
    v[A4C] = 5.0 * d;
  } else {
    v[A1] = kind == MAT_GYPSUM_BOARD ? 10.0 * d : (7.0 + 8.0 * a.c) * d;
    v[A2] = 7.0 * d;
    v[A3T] = (15.0 + 5.0 * a.c) * d;
    v[A3C] = 15.0 * d;
    v[A4T] = (small ? 7.0 + 2.0 * a.s : 7.0 + 5.0 * a.s) * d;
    v[A4C] = (kind == MAT_OSB || kind == MAT_PARTICLE_BOARD) && Vm_National_Rules() ? 3.0 * d : 7.0 * d;
  }
}

// Staples, Table 8.3; theta (degrees) is the crown-to-grain angle.
void staple_rules(int32_t kind, double d, double theta, const Angle& a, double v[6]) {
  v[A1] = (Staple_Crown_Acute_Deg(theta) >= 30.0 ? 10.0 + 5.0 * a.c : 15.0 + 5.0 * a.c) * d;
  v[A2] = 15.0 * d;
  v[A3T] = (15.0 + 5.0 * a.c) * d;
  v[A3C] = 15.0 * d;
  v[A4T] = (15.0 + 5.0 * a.s) * d;
  v[A4C] = 10.0 * d;
  if (Is_Panel_Or_Engineered(kind)) {  // 8.3.1.3(1)
    v[A1] *= 0.85;
    v[A2] *= 0.85;
  }
}

// Ring and shear-plate connectors, Table 8.7; toothed-plate connectors C1,
// C2 and C5, Table 8.8; C10 and C11, Table 8.9 (8.10(4): the same form as
// Table 8.7). Each distance at least that of the connector's bolt. The
// loaded end a3,t is the one at which k2 = 1: 2 d_c for the rings (eq.
// (8.63), the design takes no k2), 1.5 d_c for C1 and C2 (eq. (8.74)), 2 d_c
// for C10 and C11 (eq. (8.76)); C5 keeps 2 d_c, more than its k2 = 1 needs.
int32_t connector_rules(int32_t type, double dc, double d_bolt, const Angle& a, double v[6]) {
  double bolt[6];
  bolt_rules(d_bolt, a, bolt);
  double c1, c3, c4;
  int32_t code;
  const bool steep = unloaded_end_band(a);
  if (type == FT_RING_A1 || type == FT_PLATE_B1 || type == FT_PLATE_C10 || type == FT_PLATE_C11) {
    c1 = 1.2 + 0.8 * a.c;
    c3 = 2.0;
    c4 = steep ? 0.4 + 1.6 * a.s : 1.2;
    code = (type == FT_RING_A1 || type == FT_PLATE_B1) ? SPACING_RING_A1_B1 : SPACING_TOOTHED_C10_C11;
  } else {
    c1 = 1.2 + 0.3 * a.c;
    c3 = type == FT_PLATE_C5 ? 2.0 : 1.5;
    c4 = steep ? 0.9 + 0.6 * a.s : 1.2;
    code = SPACING_TOOTHED_C1_C2_C5;
  }
  v[A1] = std::max(c1 * dc, bolt[A1]);
  v[A2] = std::max(1.2 * dc, 4.0 * d_bolt);
  v[A3T] = std::max(c3 * dc, bolt[A3T]);
  v[A3C] = std::max(c4 * dc, bolt[A3C]);
  v[A4T] = std::max((0.6 + 0.2 * a.s) * dc, bolt[A4T]);
  v[A4C] = std::max(0.6 * dc, 3.0 * d_bolt);
  return code;
}

// Laminated veneer lumber, kinds 10 (Kerto-S) and 11 (Kerto-Q).
void lvl_nail_rules(int32_t kind, double d, const Angle& a, double v[6]) {
  if (kind == MAT_KERTO_S) {
    v[A1] = (d < 5.0 ? 5.0 + 5.0 * a.c : 5.0 + 7.0 * a.c) * d;
    v[A2] = 5.0 * d;
    v[A3T] = (10.0 + 5.0 * a.c) * d;
    v[A3C] = 10.0 * d;
    v[A4T] = (d < 5.0 ? 5.0 + 2.0 * a.s : 5.0 + 5.0 * a.s) * d;
    v[A4C] = 5.0 * d;
  } else {
    v[A1] = (5.0 + 2.0 * a.c) * d;
    v[A2] = 5.0 * d;
    v[A3T] = (4.0 + 3.0 * a.c) * d;
    v[A3C] = 5.0 * d;
    v[A4T] = (3.0 + 4.0 * a.s) * d;
    v[A4C] = 3.0 * d;
  }
}

void lvl_bolt_rules(int32_t kind, double d, const Angle& a, double v[6]) {
  if (kind == MAT_KERTO_S) {
    v[A1] = (4.0 + 3.0 * a.c) * d;
    v[A3T] = std::max(7.0 * d, 105.0);
    v[A3C] = unloaded_end_band(a) ? (1.0 + 6.0 * a.s) * d : 4.0 * d;
  } else {
    v[A1] = 4.0 * d;
    v[A3T] = std::max(4.0 * d, 60.0);
    v[A3C] = 4.0 * d;
  }
  v[A2] = 4.0 * d;
  v[A4T] = loaded_edge_bolt(d, a);
  v[A4C] = 3.0 * d;
}

void lvl_dowel_rules(int32_t kind, double d, const Angle& a, double v[6]) {
  if (kind == MAT_KERTO_S) {
    v[A1] = (4.0 + 3.0 * a.c) * d;
    v[A2] = 4.0 * d;
    v[A3T] = std::max(7.0 * d, 105.0);
    v[A3C] = unloaded_end_band(a) ? std::max(v[A3T] * a.s, 3.0 * d) : 3.0 * d;
  } else {
    v[A1] = (3.0 + a.c) * d;
    v[A2] = 3.0 * d;
    v[A3T] = std::max(4.0 * d, 60.0);
    v[A3C] = (3.0 + a.s) * d;
  }
  v[A4T] = loaded_edge_bolt(d, a);
  v[A4C] = 3.0 * d;
}

int32_t lvl_rules(int32_t type, int32_t kind, double d, double theta, const Angle& a, double v[6]) {
  switch (Lvl_Spacing_Set(type, kind, d)) {
    case LVL_SPACING_NAILS:
      lvl_nail_rules(kind, d, a, v);
      return SPACING_NAILS;
    case LVL_SPACING_BOLTS:
      lvl_bolt_rules(kind, d, a, v);
      return SPACING_BOLTS;
    case LVL_SPACING_DOWELS:
      lvl_dowel_rules(kind, d, a, v);
      return SPACING_BOLTS;
    default:
      break;
  }
  if (type == FT_STAPLE) {
    staple_rules(kind, d, theta, a, v);
    return SPACING_STAPLES;
  }
  return SPACING_NONE;
}

void write_out(const double v[6], double* a) {
  if (a == nullptr) return;
  for (int i = 0; i < 6; ++i) a[i] = v[i];
}

}  // namespace

LVL_SPACING_SET Lvl_Spacing_Set(int32_t type, int32_t kind, double d) {
  if (kind != MAT_KERTO_S && kind != MAT_KERTO_Q) return LVL_SPACING_NONE;
  const bool self_tapping = Is_Spax_Screw(type) || Is_Assy_Screw(type);
  if (Is_Nail(type) || (Is_Wood_Screw(type) && d <= 6.01) || (self_tapping && d <= 6.1)) return LVL_SPACING_NAILS;
  if (type == FT_BOLT || Is_Wood_Screw(type) || self_tapping) return LVL_SPACING_BOLTS;
  if (type == FT_DOWEL) return LVL_SPACING_DOWELS;
  return LVL_SPACING_NONE;
}

int32_t Min_Spacings(const SPACING_CASE& c, double* out) {
  const int32_t type = c.type, predrilled = c.predrilled, kind = c.kind;
  const double rho_k = c.rho_k, d_bolt = c.d_bolt, theta_deg = c.theta_deg;
  double d = c.d;
  // The Simpson fastener 46 of 4.1 to 5.1 mm keeps the spacings of 4 mm.
  if (type == FT_SIMPSON_CSA && d > 4.1 && d < 5.1) d = 4.0;
  const Angle a = angle_terms(c.alpha_rad);
  double v[6] = {0, 0, 0, 0, 0, 0};
  int32_t code = SPACING_NONE;

  if (Is_Connector(type)) {
    code = connector_rules(type, d, d_bolt, a, v);
  } else if (kind == MAT_KERTO_S || kind == MAT_KERTO_Q) {
    code = lvl_rules(type, kind, d, theta_deg, a, v);
  } else if (type == FT_STAPLE) {
    staple_rules(kind, d, theta_deg, a, v);
    code = SPACING_STAPLES;
  } else if (type == FT_DOWEL) {
    dowel_rules(d, a, v);
    code = SPACING_DOWELS;
  } else if (type == FT_BOLT || (Is_Wood_Screw(type) && d > 6.01)) {
    if (c.fitted_bolt) {
      dowel_rules(d, a, v);
      code = SPACING_DOWELS;
    } else {
      bolt_rules(d, a, v);
      code = SPACING_BOLTS;
    }
  } else if (Is_Nail(type) || Is_Wood_Screw(type) || Is_Spax_Screw(type) || Is_Assy_Screw(type)) {
    // Screws take the predrilled nail set whatever the input says.
    const bool nail = Is_Nail(type);
    nail_rules(kind, nail ? predrilled : 1, rho_k, d, a, v);
    if (nail && !predrilled && c.min_thickness_8_18) {  // 8.3.1.2(7): raised edge distances with eq. (8.18)
      v[A4T] = v[A4C] = (rho_k <= 420.0 ? 10.0 : 14.0) * d;
    }
    if (Is_Panel_Or_Engineered(kind)) {  // 8.3.1.3(1): panel-to-timber joints
      v[A1] *= 0.85;
      v[A2] *= 0.85;
    } else if (c.beside_metal_plate && !(Is_Wood_Screw(type) && d > 6.0)) {  // 8.3.1.4(2): steel-to-timber
      v[A1] *= 0.7;
      v[A2] *= 0.7;
    }
    code = SPACING_NAILS;
  }
  if (code != SPACING_NONE) write_out(v, out);
  return code;
}

void Steel_Bolt_Min_Spacings(double d, int32_t fitted_bolt, double* p1, double* e1, double* e2, double* p2) {
  const double d0 = fitted_bolt ? d : d + 1.0;
  if (p1 != nullptr) *p1 = 2.2 * d0;
  if (e1 != nullptr) *e1 = 1.2 * d0;
  if (e2 != nullptr) *e2 = 1.2 * d0;
  if (p2 != nullptr) *p2 = 2.4 * d0;
}

double Bolt_Hole_Diameter(double d) {
  if (d < 15.99) return d + 1.0;
  if (d < 24.001) return d + 2.0;
  return d + 3.0;
}

namespace {

bool user_spax_applies(const USER_SCREW& screw, int32_t predrilled, int32_t kind, int32_t tip_lo, int32_t tip_hi) {
  if (predrilled) return false;
  if (!Is_Timber_Or_Glulam(kind)) return false;
  return screw.tip_kind >= tip_lo && screw.tip_kind <= tip_hi;
}

// Loaded edge distance of the user screw; on the side away from the force
// the edge is unloaded and a4,c = 3 d is the least value.
double user_spax_loaded_edge(double d, double alpha) {
  const double s = std::sin(alpha);
  return std::max((d < 4.01 ? 3.0 + 2.0 * s : 3.0 + 4.0 * s) * d, 3.0 * d);
}

}  // namespace

int32_t User_Spax_Min_Spacings(const USER_SCREW& screw, int32_t predrilled, int32_t kind, double alpha_rad, double* a) {
  if (!user_spax_applies(screw, predrilled, kind, 1, 2)) return 0;
  const double d = screw.d;
  const double v[6] = {5.0 * d,  (3.0 + std::fabs(std::sin(alpha_rad))) * d, 12.0 * d,
                       12.0 * d, user_spax_loaded_edge(d, alpha_rad),        3.0 * d};
  write_out(v, a);
  return 1;
}

int32_t User_Spax_Min_Spacings_B(const USER_SCREW& screw, int32_t predrilled, int32_t kind, double alpha_rad,
                                 double* a) {
  if (!user_spax_applies(screw, predrilled, kind, 2, 3)) return 0;
  const double d = screw.d;
  const double v[6] = {5.0 * d, 2.5 * d, 12.0 * d, 5.0 * d, user_spax_loaded_edge(d, alpha_rad), 3.0 * d};
  write_out(v, a);
  return 1;
}
