/*
 * Checks a timber cross-section at the limit state and prints the result, and computes the fire
 * design values of a rectangle. Member_Stress_Check_Entry reads the fire case from the values and
 * hands over to Member_Stress_Check_Report, which overlays a default parameter record with the
 * positions of the chosen standard, refuses a section that is used up, and lets
 * Member_Section_Check do the calculation. The results go to the caller's array and, when
 * stress_report_file is open, through write_result to the report. Fire_Design_Values is a separate
 * way in: it works out the residual rectangle and its strengths itself and writes no text.
 */
#include "member_report_stress.h"

#include <algorithm>
#include <cmath>

#include "codepage.h"
#include "member_report_engine.h"
#include "member_report_p.h"

using namespace member_report;

namespace {

// k_mod,fi of the reduced-properties method, EN 1995-1-2, 4.2.3 eq. (4.2) to
// (4.4): 1 − p/(k·A_r) with p/A_r in 1/m and k = 200 (bending), 125
// (compression), 330 (tension); DIN 1052:2008 takes 225, 125 and 333. Here
// p/A_r is given in 1/cm, so the divisor is k/100.
double fire_k_mod_bending(double p_over_A_cm, bool en) { return 1 - p_over_A_cm * 100 / (en ? 200.0 : 225.0); }
// For a residual square of 10 cm exposed on four sides p/A_r is 40/100 = 0.4 per cm, so the factor
// is 1 − 40/125 = 0.68; bending by EN 1995 gives 0.80. It reaches 0 at 1.25 per cm and is negative
// beyond, which Fire_Design_Values catches through its test of the strengths.
double fire_k_mod_compression(double p_over_A_cm) { return 1 - p_over_A_cm * 100 / 125.0; }
double fire_k_mod_tension(double p_over_A_cm, bool en) { return 1 - p_over_A_cm * 100 / (en ? 330.0 : 333.0); }

// Perimeter (cm) of the residual rectangle b_r × d_r that the fire reaches.
double fire_perimeter(int exposure, int exposed, double b_r, double d_r) {
  // Codes 1 and 3 leave out one side of width b_r, codes 2 and 4 one side of height d_r. For 10 ×
  // 20 cm that makes 60 cm for code 0, 50 cm for 1 and 3, and 40 cm for 2 and 4.
  switch (exposure) {
    case 0:
      return 2 * b_r + 2 * d_r;
    case 1:
    case 3:
      return b_r + 2 * d_r;
    case 2:
    case 4:
      return 2 * b_r + d_r;
    case 1000:
      // With code 1000 the sides come from the mask: bits 1 and 4 add b_r, bits 2 and 8 add d_r. A
      // mask of 5 gives 2·b_r.
      return ((exposed & 1) ? b_r : 0) + ((exposed & 2) ? d_r : 0) + ((exposed & 4) ? b_r : 0) +
             ((exposed & 8) ? d_r : 0);
    default:
      // A perimeter of 0 leaves the k_mod,fi factors at 1, so an unknown code means no reduction
      // of the properties.
      return 0;
  }
}

// The stored fire values of DIN EN 1995 (position 123 ≥ 1): method 1 reads
// 119-122 and 124-131, method 2 reads 132-143.
MEMBER_SECTION_VALUES stored_fire_values(const MEMBER_SECTION& p, int shape, const MEMBER_VALUES* v) {
  // The method selects one of two blocks of positions; within each block the order of the values
  // is the same, so the offsets below serve both.
  const bool reduced_section = p.fire_method == 2;
  const int stab = reduced_section ? MV_FIRE_STORED_2_STABILITY : 119;
  const int at = reduced_section ? MV_FIRE_STORED_2 : MV_FIRE_STORED_1;
  // A stored factor counts when its check is switched on in p.flags and it is above 0; otherwise
  // it is 1 and has no effect. The flags must therefore be set before this function is called.
  auto factor = [&](int bit, int position) {
    const double k = value(v, position);
    return (p.flags & bit) && k > 0 ? k : 1.0;
  };
  MEMBER_SECTION_VALUES f{};
  f.k_c_1 = factor(1, stab);
  f.k_c_2 = factor(2, stab + 1);
  f.k_crit_1 = factor(4, stab + 2);
  f.k_crit_2 = factor(4, stab + 3);
  // The positions hold d before b, whereas dims holds b first. A stored pair 20, 12 of a rectangle
  // becomes dims 12, 20; a circle keeps the stored order.
  const double d = value(v, at), b = value(v, at + 1);
  f.dims[0] = shape == 4 ? d : b;  // a circle: the diameter first
  f.dims[1] = shape == 4 ? b : d;
  f.e_1 = value(v, at + 2);  // e_y
  f.e_2 = value(v, at + 3);  // e_z
  f.f_m_y_d = value(v, at + 4);
  f.f_m_z_d = value(v, at + 5);
  f.f_t_0_d = value(v, at + 6);
  f.f_c_0_d = value(v, at + 7);
  f.f_v_d = 0;  // shear need not be checked in fire
  f.exposed_mask = 0;
  f.shape = shape;
  return f;
}

// Any bit other than 1 yields the z axis; write_result passes 1 or 2.
const char* governing_axis(int bit) { return bit == 1 ? axis_y() : axis_z(); }

// A stress as printed: a zero of negative sign (a negative factor times no
// moment) is written "0.00", not "-0.00".
double shown(double x) { return x + 0.0; }

// Prints strengths and normal stresses for each result, but the utilisation of bending with normal
// force and the shear block only when r.case_code has their bits. Nothing is calculated here apart
// from ordering the edge stresses.
void write_result(const MEMBER_CHECK_RESULT& r) {
  const char* in = stress_indent();
  const char* sg = MEMBER_GLYPH_SIGMA;
  const char* tg = MEMBER_GLYPH_TAU;
  const char* le = MEMBER_GLYPH_LE;
  stress_out("%sFestigkeitskennwerte (Biegung) in MN/m" MR_SUP "2" MR_END ":  ", in);
  // Equality only selects the shorter form "f = f = value"; two strengths that differ by less than
  // the printed digits still appear separately.
  if (r.f_m_y_d == r.f_m_z_d)
    stress_out("f" MR_SUB "m,%s,d" MR_END " = f" MR_SUB "m,%s,d" MR_END " = %.2f", axis_y(), axis_z(), r.f_m_y_d);
  else
    stress_out("f" MR_SUB "m,%s,d" MR_END " = %.2f, f" MR_SUB "m,%s,d" MR_END " = %.2f", axis_y(), r.f_m_y_d, axis_z(),
               r.f_m_z_d);
  stress_out(", f" MR_SUB "t,0,d" MR_END " = %.2f, f" MR_SUB "c,0,d" MR_END " = %.2f\n", r.f_t_0_d, r.f_c_0_d);

  stress_out("%sNormalspannungen in MN/m" MR_SUP "2" MR_END ":  %s" MR_SUB "0,d" MR_END " = %.2f", in, sg,
             shown(r.sigma_N));
  // The two edge stresses may come in either order, so they are sorted to read as a range: 5.2 and
  // −5.2 print as −5.20 ≤ σ ≤ 5.20.
  stress_out(",  %.2f %s %s" MR_SUB "m,%s,d" MR_END " %s %.2f", shown(std::min(r.sigma_y1, r.sigma_y2)), le, sg,
             axis_y(), le, shown(std::max(r.sigma_y1, r.sigma_y2)));
  stress_out(",  %.2f %s %s" MR_SUB "m,%s,d" MR_END " %s %.2f\n", shown(std::min(r.sigma_z1, r.sigma_z2)), le, sg,
             axis_z(), le, shown(std::max(r.sigma_z1, r.sigma_z2)));
  stress_out("%sExtr. Normalspannungen in MN/m" MR_SUP "2" MR_END ":  %.2f %s %s" MR_SUB "d" MR_END " %s %.2f\n", in,
             shown(r.sigma_min), le, sg, le, shown(r.sigma_max));

  // In the case code 0x10 and 0x20 announce the normal stress result, 0x40 the shear result; bits
  // 1 and 2 name the axis and the higher bits the place. If 0x10 is set the line reads as
  // compression and shows eta_c, whatever 0x20 says.
  const int g = r.case_code;
  if (g & 0x30) {
    const bool compression = g & 0x10;
    stress_out(compression ? "%sBiegung und Druck (" : "%sBiegung und Zug (", in);
    if (g & 1) stress_out("um %s-Achse", governing_axis(1));
    if (g & 2) stress_out("um %s-Achse", governing_axis(2));
    // The table order is the print order. A code of 0x2111 gives compression about the first axis,
    // then ", Knicken", then ", oben".
    static constexpr struct {
      int bit;
      const char* text;
    } kPlaces[] = {{0x2000, ", Knicken"}, {0x4000, ", Kippen"}, {0x100, ", oben"},  {0x200, ", unten"},
                   {0x400, ", links"},    {0x800, ", rechts"},  {0x1000, ", Mitte"}};
    for (const auto& p : kPlaces)
      if (g & p.bit) stress_out("%s", p.text);
    stress_out("):  U" MR_SUB "%s" MR_END " = %.3f\n", sg, compression ? r.eta_c : r.eta_t);
  }
  if (g & 0x40) {
    stress_out("%sFestigkeitskennwerte (Schub) in MN/m" MR_SUP "2" MR_END ":  ", in);
    if (r.f_v_d == r.f_T_d)
      stress_out("f" MR_SUB "v,d" MR_END " = f" MR_SUB "tor,d" MR_END " = %.2f", r.f_v_d);
    else
      stress_out("f" MR_SUB "v,d" MR_END " = %.2f, f" MR_SUB "tor,d" MR_END " = %.2f", r.f_v_d, r.f_T_d);
    stress_out("\n");
    stress_out("%sMax. Schubspannungen in MN/m" MR_SUP "2" MR_END ":  %s" MR_SUB "d" MR_END " = %.2f,  %s" MR_SUB
               "tor,d" MR_END " = %.2f\n",
               in, tg, shown(r.tau_V), tg, shown(r.tau_T));
    // The printed equation defines U: torsion enters linearly, shear squared. With stress ratios
    // of 0.6 for torsion and 0.4 for shear, 0.6/U + 0.16/U² = 1 holds for U = 0.8. The number
    // shown is the engine's eta_v, not a value solved here.
    stress_out("%sQuerkraft und Torsion:  (%s" MR_SUB "tor,d" MR_END "/U" MR_SUB "%s" MR_END ")/f" MR_SUB "tor,d" MR_END
               " + ((%s" MR_SUB "d" MR_END "/U" MR_SUB "%s" MR_END ")/f" MR_SUB "v,d" MR_END ")" MR_SUP "2" MR_END
               " = 1  %s  U" MR_SUB "%s" MR_END " = %.3f\n",
               in, tg, tg, tg, tg, MEMBER_GLYPH_ARROW, tg, r.eta_v);
  }
}

}  // namespace

// A class outside the table gets 1.0, which means no increase over the characteristic strength.
double Fire_k_fi(int material_class, bool en) {
  if (en) {
    static constexpr double kByClass[5] = {1.25, 1.25, 1.15, 1.0, 1.1};  // solid, solid, glulam, other, LVL
    return material_class >= 0 && material_class < 5 ? kByClass[material_class] : 1.0;
  }
  // Here class 4 falls to 1.0, while the EN table gives it 1.1.
  return material_class == 0 || material_class == 1 ? 1.25 : material_class == 2 ? 1.15 : 1.0;
}

// On null arguments or another shape *out stays untouched. When the section or a strength is used
// up, 0 is returned with the defaults already written, so the return value must be tested before
// *out is used.
int Fire_Design_Values(const MEMBER_SECTION* p, int shape, const SECTION_DIMS* dims, MEMBER_SECTION_VALUES* out) {
  if (!out || !p || !dims || shape != 1) return 0;
  // 1. Defaults.
  *out = MEMBER_SECTION_VALUES{};
  out->f_m_y_d = out->f_m_z_d = 16;
  out->f_c_0_d = 10;
  out->f_t_0_d = 17;
  out->k_c_1 = out->k_c_2 = out->k_crit_1 = out->k_crit_2 = 1;
  out->shape = 1;

  // 2./3. The residual section after the notch and the charring (d_0 = 7 mm added by method 2).
  const double sides[4] = {p->char_1, p->char_2, p->char_3, p->char_4};
  double d_b = 0, d_d = 0, e_y = 0, e_z = 0;
  int exposed = 0;
  // The changes d_b and d_d come back signed and are added to the dimensions. The call also fills
  // the mask of exposed sides, which the perimeter needs for exposure 1000.
  residual_rectangle(1, p->side, p->reduction, p->exposure, p->fire_method, p->char_depth, sides, &d_b, &d_d, &e_y,
                     &e_z, &exposed);
  const double b_r = dims->d[0] + d_b, d_r = dims->d[1] + d_d;
  // A section that burns through carries nothing, by either method.
  if (!(b_r > 0 && d_r > 0)) return 0;

  // 4./5. k_fi and, for the reduced properties, k_mod,fi from p/A_r.
  const bool en = (p->flags & MEMBER_ANNEX_MODE) != 0;
  const double k_fi = Fire_k_fi(p->kind, en);
  double k_b = 1, k_c = 1, k_t = 1;
  if (p->fire_method == 1) {
    // The cap keeps the ratio finite for a sliver of section; at 9999 per cm the factors are far
    // below 0 and the strength test further down refuses the section.
    const double r = std::min(fire_perimeter(p->exposure, exposed, b_r, d_r) / (b_r * d_r), 9999.0);
    k_b = fire_k_mod_bending(r, en);
    k_c = fire_k_mod_compression(r);
    k_t = fire_k_mod_tension(r, en);
  }

  // 6. Strengths in fire.
  const double f_m = p->f_m_z_k * k_fi * k_b;
  const double f_c = p->f_c_0_k * k_fi * k_c;
  const double f_t = p->f_t_0_k * k_fi * k_t;
  // Written as a negated "greater than" so that a strength that is not a number is refused
  // together with zero and negative ones.
  if (!(f_m > 0 && f_c > 0) || !(f_t > 0)) return 0;

  // 7.
  out->e_1 = e_y;
  out->e_2 = e_z;
  out->f_m_y_d = out->f_m_z_d = f_m;
  out->f_c_0_d = f_c;
  out->f_t_0_d = f_t;
  // The stability factors are taken over as the caller set them; they are not recalculated for the
  // slimmer residual section.
  out->k_c_1 = p->k_c_1;
  out->k_c_2 = p->k_c_2;
  out->k_crit_1 = p->k_crit_1;
  out->k_crit_2 = p->k_crit_2;
  out->exposed_mask = exposed;
  out->dims[0] = b_r;
  out->dims[1] = d_r;
  return 1;
}

// The order of the steps matters: the flags decide which factors are read, the parameters must be
// complete before stored fire values are fetched, and the residual section is tested before the
// engine runs.
int Member_Stress_Check_Report(double N, double V_y, double V_z, double T, double M_y, double M_z,
                               const MEMBER_RECORD* member, const void*, const MEMBER_VALUES* v, double gamma_M,
                               double k_mod, double* out, int, int biaxial, int mask, int fire_case) {
  // 1. The template and the switches.
  MEMBER_SECTION p = Default_Member_Section();
  // Cleared before the first refusal, so a return of 0 leaves zeros in the array and not results
  // of an earlier call.
  if (out) std::fill(out, out + SO_COUNT, 0.0);
  if (!member || !v) return 0;
  const bool en = (mask & STRESS_EN_1995) != 0;
  const bool fire = (mask & STRESS_FIRE) != 0;
  const bool resistance = code(v, pick(en, MV_RESISTANCE, MV_EN_RESISTANCE)) != 0;
  // A fire check needs both the resistance switch and the fire switch of the chosen standard.
  if (!resistance || (fire && code(v, pick(en, MV_FIRE, 83)) == 0)) return 0;

  // 2. Flags, fire and notch.
  NameScope names;
  if (!biaxial) p.flags |= MEMBER_ONE_BENDING_AXIS;
  // A stability check needs its position switched on and no veto in the mask. The flag set here
  // later decides whether the matching factor is read at all.
  if (!(mask & STRESS_NO_BUCKLING_Y) && code(v, pick(en, MV_BUCKLING_Y, 84))) p.flags |= MEMBER_CASE_VARIANT_1;
  if (!(mask & STRESS_NO_BUCKLING_Z) && code(v, pick(en, MV_BUCKLING_Z, 85))) p.flags |= MEMBER_CASE_VARIANT_2;
  if (!(mask & STRESS_NO_TILTING) && code(v, pick(en, MV_TILTING, 86))) p.flags |= MEMBER_SQUARED_BENDING_PASS;
  if (mask & STRESS_OWN_NORMAL_RATIO) p.flags |= MEMBER_AXIAL_AS_BENDING;
  if (en) p.flags |= MEMBER_ANNEX_MODE;
  const int exposure = code(v, pick(en, MV_EXPOSURE, 90));
  const double charring = value(v, pick(en, MV_CHARRING, 118));
  // Without a valid exposure code or a charring depth above 0 the fire flag stays clear, and the
  // template's fire method, depth and exposure are left as they are.
  if (fire && exposure >= 0 && exposure <= 4 && charring > 0) {
    p.flags |= MEMBER_FIRE_DESIGN;
    p.fire_method = (mask & STRESS_FIRE_REDUCED_SECTION) ? 2 : 1;
    p.char_depth = charring;
    p.exposure = exposure;
  }
  const int side = code(v, MV_NOTCH_SIDE);
  if (side >= 1 && side <= 4 && value(v, MV_NOTCH_DEPTH) > 0) {
    p.side = side;
    p.reduction = value(v, MV_NOTCH_DEPTH);
  }

  // 3.-5. Material, factors, strengths and stability factors (each only when above 0).
  p.kind = engine_material_kind(Member_Material_Class(code(v, pick(en, MV_GRADE, 89))));
  // Overwrites a field only with a value above 0, so an empty position leaves the default of the
  // template in force instead of a zero strength or factor.
  auto take = [](double& field, double x) {
    if (x > 0) field = x;
  };
  take(p.gamma_M, gamma_M);
  take(p.k_mod, k_mod);
  take(p.k_m, value(v, pick(en, MV_K_RED, 91)));
  // Five consecutive positions from here on: both bending strengths, tension, compression, shear.
  const int f = pick(en, MV_STRENGTHS, 92);
  take(p.f_m_y_k, value(v, f));
  take(p.f_m_z_k, value(v, f + 1));
  take(p.f_t_0_k, value(v, f + 2));
  take(p.f_c_0_k, value(v, f + 3));
  take(p.f_v_k, value(v, f + 4));
  // Four consecutive positions: two buckling factors, then two tilting factors. Fire has a block
  // of its own because the charred section is slimmer.
  const int k = fire ? pick(en, MV_FIRE_STABILITY, 119) : pick(en, MV_STABILITY, 104);
  if (p.flags & MEMBER_CASE_VARIANT_1) take(p.k_c_1, value(v, k));
  if (p.flags & MEMBER_CASE_VARIANT_2) take(p.k_c_2, value(v, k + 1));
  if (p.flags & MEMBER_SQUARED_BENDING_PASS) {
    take(p.k_crit_1, value(v, k + 2));
    take(p.k_crit_2, value(v, k + 3));
  }

  // 6. DIN EN 1995: size, crack and shape factors. A factor that is not above 0
  // keeps 1 (each is at least 1 by EN 1995-1-1, 3.2, 6.1.7 and 6.1.8); a stored 0
  // would zero the strength, and the engine leaves out a term without strength.
  MEMBER_SECTION_VALUES stored{};
  bool with_stored = false;
  if (en) {
    take(p.k_f_my, value(v, MV_EN_K_H));
    take(p.k_f_mz, value(v, MV_EN_K_H + 1));
    take(p.k_f_t, value(v, MV_EN_K_H + 2));
    take(p.k_cr_1, value(v, MV_EN_K_H + 3));
    take(p.k_cr_2, value(v, MV_EN_K_H + 4));
    take(p.k_f_T, value(v, MV_EN_K_H + 5));
    // Stored fire values exist here for rectangles and circles. They go to the engine alongside
    // the parameters and also replace the residual dimensions calculated in step 8.
    if (fire && fire_case >= 1 && (member->shape == 1 || member->shape == 4)) {
      stored = stored_fire_values(p, member->shape, v);
      with_stored = true;
    }
  }

  // 7. Forces and, without fire, the factors.
  const char* in = stress_indent();
  if (biaxial) {
    stress_out("%sSchnittkräfte in kN:  N = %.2f,  V" MR_SUB "%s" MR_END " = %.2f,  V" MR_SUB "%s" MR_END
               " = %.2f\n"_dos,
               in, N, axis_y(), V_y, axis_z(), V_z);
    stress_out("%sMomente in kNm:  T = %.2f,  M" MR_SUB "%s" MR_END " = %.2f,  M" MR_SUB "%s" MR_END " = %.2f\n", in, T,
               axis_y(), M_y, axis_z(), M_z);
  } else {
    // The short form leaves out V_y, T and M_z, yet all six forces are still passed to the engine.
    stress_out("%sSchnittgrößen:  N = %.2f kN,  V = %.2f kN,  M = %.2f kNm\n"_dos, in, N, V_z, M_y);
  }
  if (!(p.flags & MEMBER_FIRE_DESIGN))
    stress_out("%sMaterialsicherheits-, Modifikationsbeiwert:  %s" MR_SUB "M" MR_END " = %.2f,  k" MR_SUB "mod" MR_END
               " = %.2f\n",
               in, MEMBER_GLYPH_GAMMA, p.gamma_M, p.k_mod);

  // 8. The check. A rectangle that a notch or the fire consumes has no section
  // left to check: the engine would compute stresses of negative dimensions
  // (ever smaller the deeper the charring), so the check is refused instead.
  const MEMBER_FORCES forces{N, V_y, V_z, T, M_y, M_z};
  const SECTION_DIMS dims = dimensions(v);
  double b_r = dims.d[0], d_r = dims.d[1];
  if (with_stored) {
    b_r = stored.dims[0];  // a circle: its diameter
    d_r = stored.shape == 4 ? stored.dims[0] : stored.dims[1];
  } else if (member->shape == 1) {
    double d_b, d_d;
    const double sides[4] = {p.char_1, p.char_2, p.char_3, p.char_4};
    // Only the two changes of dimension are needed for the test, so the eccentricities and the
    // mask of exposed sides are not requested.
    residual_rectangle(1, p.side, p.reduction, p.exposure, p.fire_method, p.char_depth, sides, &d_b, &d_d, nullptr,
                       nullptr, nullptr);
    b_r += d_b;
    d_r += d_d;
  }
  // Other shapes without stored values pass untested. A rectangle 10 cm wide that loses 12 cm has
  // b_r = −2.0 and ends here with the message.
  if ((member->shape == 1 || with_stored) && !(b_r > 0 && d_r > 0)) {
    stress_out("%sKein tragender Restquerschnitt (b = %.1f cm, d = %.1f cm): Nachweis nicht möglich\n"_dos, in, b_r,
               d_r);
    return 0;
  }
  MEMBER_CHECK_RESULT r;
  const int status = Member_Section_Check(&forces, &p, with_stored ? &stored : nullptr, member->shape, &dims, &r);
  if (status == 0) return 0;
  // Filled after the engine has succeeded, so a refused check keeps the zeros set at the start.
  if (out) {
    out[SO_SIGMA_D_MAX] = r.sigma_max;
    out[SO_SIGMA_D_MIN] = r.sigma_min;
    out[SO_TAU_D] = r.tau_V;
    out[SO_TAU_TOR_D] = r.tau_T;
    out[SO_U_COMPRESSION] = r.eta_c;
    out[SO_U_TENSION] = r.eta_t;
    out[SO_U_SHEAR] = r.eta_v;
    out[SO_U_MAX] = r.eta_max;
  }
  if (stress_report_file) write_result(r);
  // This bit belongs to the return value; the same number in the mask argument is
  // STRESS_OWN_NORMAL_RATIO and has nothing to do with it.
  return status | 0x100000;
}

int Member_Stress_Check_Entry(double N, double V_y, double V_z, double T, double M_y, double M_z,
                              const MEMBER_RECORD* member, const void* unused_1, const MEMBER_VALUES* values,
                              double gamma_M, double k_mod, double* out, int unused_2, int biaxial, int mask) {
  // The case takes effect for DIN EN 1995 in fire with shape 1 or 4; otherwise the report ignores
  // it.
  const int fire_case = whole_number(values, MV_EN_FIRE_STORED);
  return Member_Stress_Check_Report(N, V_y, V_z, T, M_y, M_z, member, unused_1, values, gamma_M, k_mod, out, unused_2,
                                    biaxial, mask, fire_case);
}
