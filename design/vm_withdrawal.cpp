// Withdrawal and head pull-through parameters (EN 1995-1-1, 8.3.2, 8.4,
// 8.7.2 with the German annex's parameters).
#include "vm_withdrawal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vm_annex.h"
#include "vm_records.h"
#include "vm_typed_limits.h"

namespace {

// rho_k² with rho_k counted up to 500 kg/m³.
double rho_squared(double rho) {
  const double r = std::min(rho, 500.0);
  return r * r;
}

// Load classes of the special nails: withdrawal class 1..3 and head class
// A..F as 1..6; 0 for other types. The codes run through the heads of one
// withdrawal class, then the next class: 1A, 1B, 1C, 2A, ..., 3C and 1D, 1E,
// 1F, 2D, ..., 3F.
int32_t special_withdrawal_class(int32_t type) {
  if (Is_Special_Nail_ABC(type)) return (type - FT_SPECIAL_NAIL_FIRST) / 3 + 1;
  if (Is_Special_Nail_DEF(type)) return (type - FT_SPECIAL_NAIL2_FIRST) / 3 + 1;
  return 0;
}

int32_t special_head_class(int32_t type) {
  if (Is_Special_Nail_ABC(type)) return (type - FT_SPECIAL_NAIL_FIRST) % 3 + 1;   // A, B, C
  if (Is_Special_Nail_DEF(type)) return (type - FT_SPECIAL_NAIL2_FIRST) % 3 + 4;  // D, E, F
  return 0;
}

bool panel(int32_t kind) { return Is_Panel_Or_Engineered(kind); }

// SPAX head rows by head (or washer) diameter D; the band limits differ
// between the two functions that use them.
double spax_countersunk(double D, double limit_1) { return D <= limit_1 ? 27.0 - D : 11.0 - 0.2 * (D - 16.0); }
double spax_washer_head(double D, double limit_1, double limit_2) {
  if (D <= limit_1) return 29.0 - D;
  if (D <= limit_2) return 13.0;
  return 16.0 - 0.5 * (D - 16.0);
}

// Head pull-through under a panel member (approval rules): 8 between 12 and
// 20 mm, 0 below the least thickness of the panel kind or below 1.2 d_h.
double panel_head_rule(double value, int32_t kind, double t, double d_h) {
  if (!panel(kind)) return value;
  if (t >= 11.999 && t <= 20.001) return 8.0;
  if (t < 12.0) {
    if (kind == MAT_GYPSUM_BOARD || kind == MAT_GYPSUM_FIBREBOARD || Is_I_Joist(kind) || kind == MAT_BAUBUCHE_PANEL)
      return 0.0;
    if ((kind == MAT_PLYWOOD || kind == MAT_FIBREBOARD) && t < 6.0) return 0.0;
    if ((kind == MAT_OSB || kind == MAT_PARTICLE_BOARD || Is_Kerto(kind) || kind == MAT_STEICO_LVL ||
         kind == MAT_STEICO_GLVL || kind == MAT_SOLID_UNNAMED) &&
        t < 8.0)
      return 0.0;
    if (Typed_Below_Product(t, 1.2, d_h)) return 0.0;
  }
  return value;
}

bool spax_countersunk_head(int32_t type, int32_t head_variant) {
  return type == FT_SPAX_S_TG || type == FT_SPAX_S_VG ||
         (type == FT_SPAX_USER && (head_variant == 1 || head_variant == 2 || head_variant == 4));
}

}  // namespace

long double Nail_Withdrawal_Parameter(int32_t type, double moisture, int32_t predrilled, int32_t predrilled_core,
                                      double rho) {
  const double r2 = rho_squared(rho);
  double f = 0.0;
  if (type == FT_NAIL) {
    f = 20e-6 * r2;
  } else if (type == FT_STAPLE) {
    f = 20e-6 * r2;
    if (moisture > 20.0) f *= 2.0 / 3.0;
  } else {
    switch (special_withdrawal_class(type)) {
      case 1:
        f = predrilled ? 0.0 : 30e-6 * r2;
        break;
      case 2:
        f = predrilled ? 0.0 : 40e-6 * r2;
        break;
      case 3:
        f = Vm_National_Rules() ? 50e-6 * r2 : 0.0;
        break;
      default:
        return 0.0L;
    }
    if (predrilled_core) f *= 0.7;  // hole not wider than the core
  }
  return f;
}

long double Nail_Head_Parameter(int32_t type, int32_t fibre_saturated, double rho) {
  const double r2 = rho_squared(rho);
  double f = 0.0;
  if (type == FT_NAIL || type == FT_STAPLE) {
    f = 70e-6 * r2;
  } else if (const int32_t cls = special_head_class(type)) {
    static const double factors[] = {60e-6, 80e-6, 100e-6, 120e-6, 140e-6, 160e-6};
    f = Vm_National_Rules() ? factors[cls - 1] * r2 : 0.0;
  }
  if (fibre_saturated) f *= 2.0 / 3.0;
  return f;
}

long double Spax_Withdrawal_Parameter(double d) {
  if (d < 6.0) return 14.0L;
  if (d <= 8.001) return 12.0L;
  if (d <= 10.001) return 11.5L;
  if (d <= 12.001) return 11.0L;
  return 10.0L;
}

long double Assy_Withdrawal_Parameter(double d) {
  if (d >= 2.99 && d <= 5.001) return 12.0L;
  if (d >= 5.99 && d <= 7.001) return 11.5L;
  if (d >= 7.99 && d <= 8.001) return 11.0L;
  return 10.0L;
}

long double Screw_Withdrawal_Parameter(int32_t type, int32_t /*unused_1*/, int32_t /*unused_2*/, double rho, double d) {
  if (!Vm_National_Rules()) return 0.0L;
  if (Is_Wood_Screw(type)) {
    static const double factors[] = {60e-6, 70e-6, 80e-6};
    return factors[(type - FT_SCREW_FIRST) / 3] * rho_squared(rho);
  }
  if (Is_Spax_Screw(type)) return Spax_Withdrawal_Parameter(d);
  if (Is_Assy_Screw(type)) return Assy_Withdrawal_Parameter(d);
  return 0.0L;
}

long double Spax_Head_Parameter(int32_t type, int32_t head_variant, double d_h, double d1, double d_washer, double t,
                                int32_t kind) {
  const double D = d_h;
  double f;
  if (D > 32.001) {
    f = 0.0;
  } else if (spax_countersunk_head(type, head_variant) && d_washer <= 1.0) {
    f = spax_countersunk(D, 16.001);
  } else {
    f = spax_washer_head(D, 16.001, 22.001);
  }
  f = panel_head_rule(f, kind, t, d_h);
  if (Typed_Below_Product(d_h, 1.8, d1)) f = 0.0;
  return f;
}

long double Spax_Head_Parameter_Flag(int32_t type, int32_t head_variant, double d_h, double d1, int32_t washer,
                                     double t, int32_t kind) {
  const double D = std::min(d_h, 32.0);
  double f = spax_countersunk_head(type, head_variant) && !washer ? spax_countersunk(D, 16.001)
                                                                  : spax_washer_head(D, 16.001, 22.001);
  f = panel_head_rule(f, kind, t, d_h);
  if (Typed_Below_Product(d_h, 1.8, d1)) f = 0.0;
  return f;
}

long double Screw_Head_Parameter(int32_t type, int32_t kind, double rho, double t, double d_h, int32_t washer) {
  if (!Vm_National_Rules()) return 0.0L;
  if (Is_Wood_Screw(type)) {
    static const double factors[] = {60e-6, 80e-6, 100e-6};
    return factors[(type - FT_SCREW_FIRST) % 3] * rho_squared(rho);
  }
  if (Is_Catalogue_Spax_Screw(type)) {
    const double D = std::min(d_h, 32.0);
    double f = (type == FT_SPAX_S_TG || type == FT_SPAX_S_VG) && !washer ? spax_countersunk(D, 16.1)
                                                                         : spax_washer_head(D, 16.1, 22.1);
    if (panel(kind) && t <= 20.0) {
      const double r = std::min(rho, 380.0);
      f = 80e-6 * r * r;
      f = panel_head_rule(f, kind, t, d_h);
    }
    return f;
  }
  return 0.0L;
}

long double Assy_Head_Parameter(double d_h, double d_washer, double d1, double t, int32_t kind) {
  double f = d_washer <= 0.0 && d_h <= 19.0 ? 13.0 : 10.0;
  f = panel_head_rule(f, kind, t, d_h);
  if (Typed_Below_Product(d_h, 1.8, d1)) f = 0.0;
  return f;
}

long double Assy_Head_Parameter_Nominal(double d_h, double d, double t, int32_t kind) {
  double f = d_h <= 19.0 ? 13.0 : 10.0;
  f = panel_head_rule(f, kind, t, d_h);
  if (Typed_Below_Product(d_h, 1.8, d)) f = 0.0;
  return f;
}

long double Washer_Area(double d, double D) {
  // A washer no wider than the hole (none given: D = -1) bears on nothing.
  return std::max(std::numbers::pi / 4.0 * (D * D - (d + 1.0) * (d + 1.0)), 0.0);
}

long double Washer_Area_Limited(double d, int32_t /*unused_1*/, int32_t /*unused_2*/, double t_plate) {
  const double D = std::min(4.0 * d, 12.0 * t_plate);
  return Washer_Area(d, D);
}

long double Washer_Bearing_Area(double d, double D) {
  return 3.0 * std::numbers::pi / 4.0 * (D * D - (d + 2.0) * (d + 2.0));
}

long double Penetration_Ratio_Factor(double d, double l, int32_t variant) {
  if (!(d > 0.0)) return 0.0L;
  const double r = l / d;
  if (r > 14.0) return 1.0L;
  if (r >= 10.0) return 0.85 + 0.15 * (r - 10.0) / 4.0;
  if (r >= 7.0) return 0.7 + 0.15 * (r - 7.0) / 3.0;
  if (variant == 1) return r >= 4.0 ? 0.5 + 0.2 * (r - 4.0) / 3.0 : 0.5 * r / 4.0;
  return 0.1 * r;
}
