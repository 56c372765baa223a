/*
 * Designs a timber member to allowable stresses: one pair of functions prints which checks apply
 * and the permitted stresses, the other computes stresses and a utilisation and prints them. The
 * printing pair fetches its member through the hook, while the stress functions receive the
 * records from their caller. The design and check paths both scale the grade's stresses by the
 * same factor, and section values are derived afresh from the member's dimensions on each call. In
 * the stress check the switches and ω come first, then stresses, ratios and outputs; the text for
 * stresses and ratios comes last, so a null stream still leaves complete numbers.
 */
#include "member_report_allowable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "codepage.h"
#include "member_report_grades.h"
#include "member_report_p.h"

using namespace member_report;

namespace {

constexpr double kTiny = 1e-6;  // kN: a normal force this small is neither tension nor compression alone

// a/b for an allowable stress b; without an allowable stress any stress is
// infinitely too large.
double quotient(double a, double b) {
  if (b != 0) return a / b;
  // Zero over zero counts as no utilisation, so a grade lacking a value does no harm where that
  // stress is absent. The infinity for a real stress passes through the later maxima and ends up
  // in U.
  return a == 0 ? 0 : std::numeric_limits<double>::infinity();
}

// 1000·M/|W|: the stress of a moment (kNm) on a modulus (cm³), 0 without one.
double moment_stress(double M, double W) { return W != 0 ? 1000 * M / std::fabs(W) : 0; }

// Only the five stresses are scaled. z.m is the exponent of the torsion and shear interaction, not
// a stress, and must stay as the grade gives it.
GRADE_ALLOWABLES allowables(const MEMBER_RECORD& member, double factor) {
  GRADE_ALLOWABLES z;
  Member_Grade_Values(member.old_grade, member.moisture, &z);
  z.sigma_D *= factor;
  z.sigma_Z *= factor;
  z.sigma_B *= factor;
  z.tau_Q *= factor;
  z.tau_T *= factor;
  return z;
}

// The floor of 1 keeps an unset position (0) from erasing the compression force.
double omega_of(const MEMBER_VALUES* v) { return std::max(1.0, static_cast<double>(value(v, MV_OMEGA))); }

}  // namespace

// For a negligible ratio or m near 1 the sum is used; at m = 1 it is the exact root. For m = 2 the
// quadratic is solved directly: r_T = 0.3 and r_Q = 0.4 give (0.3 + √0.73)/2 = 0.577. Other
// exponents need the iteration.
double Torsion_Shear_Interaction(double r_T, double r_Q, double m) {
  if (r_T < 1e-4 || r_Q < 1e-4 || m < 1.0001) return r_T + r_Q;
  // m = 2: r_T/U + (r_Q/U)² = 1 gives U² − r_T·U − r_Q² = 0.
  if (std::fabs(2 - m) < 1e-4) return (r_T + std::sqrt(r_T * r_T + 4 * r_Q * r_Q)) / 2;
  // Newton on f(U) = (U − r_T)·U^(m−1) − r_Q^m.
  const double rQm = std::pow(r_Q, m);
  // The left side falls as U grows, so this holds exactly for U at or above the root. It therefore
  // marks values that do not understate the utilisation.
  auto satisfies = [&](double U) { return U > 0 && r_T / U + std::pow(r_Q / U, m) <= 1; };
  // The plain sum lies at or above the root for m > 1, and so does 1 when the ratios themselves
  // satisfy the condition. The smaller one is the fallback if the iteration does not converge.
  double best = r_T + rQm <= 1 ? std::min(r_T + r_Q, 1.0) : r_T + r_Q;
  // The larger ratio lies below the root, where f is negative and rising. As f is convex from
  // there on, the first step lands at or beyond the root and later steps descend to it.
  double U = std::max(r_T, r_Q);
  for (int i = 0; i < 50; ++i) {
    const double f = (U - r_T) * std::pow(U, m - 1) - rQm;
    const double fp = (m * U + (1 - m) * r_T) * std::pow(U, m - 2);
    // Equivalent to a next Newton step shorter than 1e-4, tested without dividing by fp.
    if (std::fabs(f) < 1e-4 * std::fabs(fp)) return U;
    if (satisfies(U)) best = std::min(best, U);
    if (fp == 0) break;
    U -= f / fp;
  }
  if (satisfies(U)) best = std::min(best, U);
  return best;
}

// The fixed mask suppresses the ω line even when the member's ω switch is set.
int Print_Allowable_Stresses(int key, const MEMBER_CHECK_REQUEST* request, int, int, int, int torsion) {
  return Print_Allowable_Stresses_Masked(key, request, 0, 0, 0, torsion, ALLOWABLE_NO_OMEGA);
}

// Returns 0 with nothing written unless stream, request, factor and both hook records are present
// and the member uses the old standard. The request is tested before its factor is read, and the
// hook is called only after these tests.
int Print_Allowable_Stresses_Masked(int key, const MEMBER_CHECK_REQUEST* request, int, int, int, int torsion_arg,
                                    int mask) {
  MEMBER_RECORD* member;
  MEMBER_VALUES* v;
  if (!member_report_file || !request || !request->factor || !hooked_member(key, &member, &v)) return 0;
  if (code(v, MV_LIMIT_STATE) != 0) return 0;
  const double factor = *request->factor;
  const SectionValues s = section_values(member->shape, dimensions(v));
  bool bending = code(v, MV_OLD_NORMAL_CHECK) != 0;
  bool shear = code(v, MV_OLD_SHEAR_CHECK) != 0 && s.A_Q > 0;
  bool torsion = torsion_arg != 0 && code(v, MV_OLD_SHEAR_CHECK) != 0 && s.W_T > 0;
  bool omega_line = code(v, MV_OLD_OMEGA_APPLIED) != 0;
  // The mask can only switch checks off; it cannot enable one that the member's switches or
  // section values have ruled out.
  if (mask & ALLOWABLE_NO_NORMAL) bending = false;
  if (mask & ALLOWABLE_NO_SHEAR) shear = false;
  if (mask & ALLOWABLE_NO_TORSION) torsion = false;
  if (mask & ALLOWABLE_NO_OMEGA) omega_line = false;
  const GRADE_ALLOWABLES z = allowables(*member, factor);
  const char* in = member_indent();

  // The heading is pieced together, each part adding a slash only if another follows. Bending with
  // torsion but no shear gives "Zug/Druck/Biegung/Torsion (m=...)".
  member_out(" %sBemessung für "_dos, in);
  if (bending) member_out("Zug/Druck/Biegung%s", shear || torsion ? "/" : "");
  if (shear) member_out("Querkraft%s", torsion ? "/" : "");
  if (torsion) member_out("Torsion (m=%.0f)", z.m);
  member_out(":  %s" MR_SUB "M" MR_END " = %.2f\n", MEMBER_GLYPH_GAMMA, factor);
  if (omega_line)
    member_out(" %sFaktor für die Drucknormalkräfte nach dem %s-Verfahren:  %s = %.2f\n"_dos, in, MEMBER_GLYPH_OMEGA,
               MEMBER_GLYPH_OMEGA, omega_of(v));
  member_out(" %sZulässige Spannungen:  "_dos, in);
  const char* sg = MEMBER_GLYPH_SIGMA;
  const char* tg = MEMBER_GLYPH_TAU;
  if (bending)
    member_out("zul %s" MR_SUB "Z" MR_END " = %.1f, zul %s" MR_SUB "D" MR_END " = %.1f, zul %s" MR_SUB "B" MR_END
               " = %.1f%s",
               sg, z.sigma_Z, sg, z.sigma_D, sg, z.sigma_B, shear || torsion ? ", " : "");
  if (shear) member_out("zul %s" MR_SUB "Q" MR_END " = %.1f%s", tg, z.tau_Q, torsion ? ", " : "");
  if (torsion) member_out("zul %s" MR_SUB "T" MR_END " = %.1f", tg, z.tau_T);
  member_out(" MN/m" MR_SUP "2" MR_END "\n");
  return 1;
}

int Allowable_Stress_Check(double N, double Q_y, double Q_z, double T, double M_y, double M_z,
                           const MEMBER_RECORD* member, const void*, const MEMBER_VALUES* v, double factor, double* out,
                           int, int biaxial, int mask) {
  // Cleared before the records are tested, so a caller that gets 0 back for a null record finds
  // zeros, not old results.
  if (out) std::fill(out, out + AO_COUNT, 0.0);
  if (!member || !v) return 0;

  // 1. Switches and the normal force with ω.
  bool bending = code(v, MV_OLD_NORMAL_CHECK) != 0 && !(mask & ALLOWABLE_NO_NORMAL);
  bool shear = code(v, MV_OLD_SHEAR_CHECK) != 0 && !(mask & ALLOWABLE_NO_SHEAR);
  bool torsion = code(v, MV_OLD_SHEAR_CHECK) != 0 && !(mask & ALLOWABLE_NO_TORSION);
  const bool own_normal_ratio = (mask & ALLOWABLE_OWN_NORMAL_RATIO) != 0;
  double N_w = N;
  bool omega_applied = false;
  // ω enlarges compression only: N = -50 kN with ω = 1.4 gives N_w = -70 kN, while tension passes
  // unchanged. N itself is kept for the actual stresses.
  if (N <= 0 && code(v, MV_OLD_OMEGA_APPLIED) != 0 && !(mask & ALLOWABLE_NO_OMEGA)) {
    N_w = omega_of(v) * N;
    omega_applied = true;
  }

  // 2. The forces.
  const char* in = stress_indent();
  const char* sg = MEMBER_GLYPH_SIGMA;
  const char* tg = MEMBER_GLYPH_TAU;
  // The uniaxial form uses only N, Q_z and M_y, here and in the stresses below; Q_y, T and M_z
  // have no effect on it.
  if (!biaxial)
    stress_out("%sSchnittgrößen:  N = %.2f kN,  Q = %.2f kN,  M = %.2f kNm"_dos, in, N, Q_z, M_y);
  else
    stress_out("%sSchnittkräfte:  N = %.2f kN,  Q" MR_SUB "%s" MR_END " = %.2f kN,  Q" MR_SUB "%s" MR_END
               " = %.2f kN"_dos,
               in, N, axis_y(), Q_y, axis_z(), Q_z);
  if (omega_applied) stress_out(",  N * %s = %.2f kN", MEMBER_GLYPH_OMEGA, N_w);
  stress_out("\n");
  if (biaxial)
    stress_out("%sMomente:  T = %.2f kNm,  M" MR_SUB "%s" MR_END " = %.2f kNm,  M" MR_SUB "%s" MR_END " = %.2f kNm\n",
               in, T, axis_y(), M_y, axis_z(), M_z);

  // 3. Section values and allowable stresses.
  const SectionValues s = section_values(member->shape, dimensions(v));
  // The factor 10 turns kN/cm² into MN/m²: -50 kN on 200 cm² is -2.5. sigma_N goes into the
  // reported edge stresses, sigma_Nw with ω into the checks.
  const double sigma_N = s.A != 0 ? 10 * N / s.A : 0;
  const double sigma_Nw = s.A != 0 ? 10 * N_w / s.A : 0;
  const GRADE_ALLOWABLES z = allowables(*member, factor);

  // 4./5. Stresses.
  int bits = 0;
  double sigma_1, sigma_2, b1, b2, tau_Q = 0, tau_T = 0;
  if (!biaxial) {
    // A positive M_y pulls at the bottom and presses at the top. The bending parts also stay
    // separate in b1 and b2, because the checks weight them differently from the normal stress.
    const double m_b = moment_stress(M_y, s.W_yb), m_t = moment_stress(M_y, s.W_yt);
    sigma_2 = sigma_N + m_b;  // σ_u
    sigma_1 = sigma_N - m_t;  // σ_o
    b1 = -m_t;
    b2 = m_b;
    // A negative A_Q still yields a stress for the outputs, but sets no result bit and is not
    // checked.
    if (s.A_Q == 0) {
      shear = false;
    } else {
      tau_Q = 10 * std::fabs(Q_z) / std::fabs(s.A_Q);
      if (s.A_Q > 0)
        bits |= ALLOWABLE_SHEAR_STRESS;
      else
        shear = false;
    }
    torsion = false;
  } else {
    tau_T = s.W_T != 0 ? 1000 * std::fabs(T) / std::fabs(s.W_T) : 0;
    const double k_yb = s.W_yb != 0 ? 1000 / std::fabs(s.W_yb) : 0;
    const double k_yt = s.W_yt != 0 ? 1000 / std::fabs(s.W_yt) : 0;
    double k_z1 = s.W_z1 != 0 ? 1000 / std::fabs(s.W_z1) : 0;
    double k_z2 = s.W_z2 != 0 ? 1000 / std::fabs(s.W_z2) : 0;
    double M = M_y;
    // M_z is already contained in the resultant, so its factors are zeroed to avoid counting it
    // twice: 6 and 8 kNm act as 10 kNm.
    if (member->shape == 4) {  // a circle bends about the resultant axis
      M = std::hypot(M_y, M_z);
      k_z1 = k_z2 = 0;
    }
    // Bending stresses at the four corners. Only the largest and smallest are used, so the order
    // does not matter here.
    const double c[4] = {-(k_yt * M + k_z1 * M_z), k_yb * M - k_z1 * M_z, k_yb * M + k_z2 * M_z, k_z2 * M_z - k_yt * M};
    b1 = *std::max_element(c, c + 4);
    b2 = *std::min_element(c, c + 4);
    sigma_1 = sigma_N + b1;  // σ_max
    sigma_2 = sigma_N + b2;  // σ_min
    if (s.A == 0) {
      shear = false;
      bits |= ALLOWABLE_TORSION_STRESS;
    } else {
      tau_Q = 15 * std::hypot(Q_y, Q_z) / s.A;  // 1.5 times the mean shear stress
      bits |= ALLOWABLE_SHEAR_STRESS | ALLOWABLE_TORSION_STRESS;
    }
    // Written as a negation so that a NaN modulus also drops the torsion check.
    if (!(s.W_T > 0)) {
      torsion = false;
      bits &= ~ALLOWABLE_TORSION_STRESS;
    }
  }

  // 6.-8. Normal stresses: σ_N/zul σ + σ_B/zul σ_B ≤ 1, written as an equivalent stress.
  double sigma_t_eq = 0, sigma_c_eq = 0, U = 0;
  double t_divisor = z.sigma_Z, c_divisor = z.sigma_D;
  bool tension_check = false, compression_check = false;
  // A force within kTiny of zero enters both this block and the compression block, so pure bending
  // is checked against both allowables. The factor k rescales bending to the tension allowable:
  // with zul σ_Z = 8, zul σ_B = 10, σ_N = 2 and bending 5, the equivalent stress is 0.8·5 + 2 = 6,
  // and 6/8 = 0.75 equals 2/8 + 5/10.
  if (N_w > -kTiny) {
    const double k = own_normal_ratio ? 1 : quotient(z.sigma_Z, z.sigma_B);
    sigma_t_eq = std::max(std::fabs(k * b1 + sigma_Nw), std::fabs(k * b2 + sigma_Nw));
    tension_check = bending;
  }
  if (N_w < kTiny) {
    const double k = own_normal_ratio ? 1 : quotient(z.sigma_D, z.sigma_B);
    sigma_c_eq = std::max(std::fabs(k * b1 + sigma_Nw), std::fabs(k * b2 + sigma_Nw));
    // U is still zero here, so it is simply assigned. The tension check has to follow, since it
    // takes the maximum with this value.
    if (bending) {
      compression_check = true;
      if (own_normal_ratio) {
        c_divisor = z.sigma_B;
        U = std::max(quotient(std::fabs(sigma_Nw), z.sigma_D), quotient(sigma_c_eq, z.sigma_B));
      } else {
        U = quotient(sigma_c_eq, z.sigma_D);
      }
    }
  }
  // A torsion check alone does not set this bit; its result shows only in U.
  if (bending || shear) bits |= ALLOWABLE_CHECKED;
  if (tension_check) {
    if (own_normal_ratio) {
      t_divisor = z.sigma_B;
      U = std::max({U, quotient(std::fabs(sigma_Nw), z.sigma_Z), quotient(sigma_t_eq, z.sigma_B)});
    } else {
      U = std::max(U, quotient(sigma_t_eq, z.sigma_Z));
    }
  }

  // 9. Shear and torsion.
  const double r_T = quotient(tau_T, z.tau_T);
  const double r_Q = quotient(tau_Q, z.tau_Q);
  double U_tau = 0;
  if (!torsion) {
    if (shear) U = std::max(U, r_Q);
  } else {
    U = std::max(U, r_T);
    if (shear) {
      U = std::max(U, r_Q);
      U_tau = Torsion_Shear_Interaction(r_T, r_Q, z.m);
    } else {
      U_tau = r_T;
    }
    U = std::max(U, U_tau);
  }

  // 10. Outputs.
  if (out) {
    // Stored ahead of the stream test, so callers can compute without printing.
    out[AO_SIGMA_1] = sigma_1;
    out[AO_SIGMA_2] = sigma_2;
    out[AO_TAU_Q] = tau_Q;
    out[AO_SIGMA_C_EQ] = sigma_c_eq;
    out[AO_SIGMA_T_EQ] = sigma_t_eq;
    out[AO_TAU_T] = tau_T;
    out[AO_U] = U;
  }
  if (!stress_report_file) return bits;

  // 11. Stresses.
  if (own_normal_ratio)
    stress_out("%sSpannung aus Normalkraft:  %s" MR_SUB "N" MR_END " = %.2f MN/m" MR_SUP "2" MR_END "\n", in, sg,
               sigma_Nw);
  if (!biaxial) {
    stress_out("%sSpannungen:  %s" MR_SUB "o" MR_END " = %.2f MN/m" MR_SUP "2" MR_END ",  %s" MR_SUB "u" MR_END
               " = %.2f MN/m" MR_SUP "2" MR_END,
               in, sg, sigma_1, sg, sigma_2);
    // Depends on the result bit rather than on the check switch, so a stress that was computed is
    // printed even when the mask excludes its check.
    if (bits & ALLOWABLE_SHEAR_STRESS)
      stress_out(",  %s" MR_SUB "Q" MR_END " = %.2f MN/m" MR_SUP "2" MR_END, tg, tau_Q);
    stress_out("\n");
  } else {
    stress_out("%sNormalspannungen:  %s" MR_SUB "max" MR_END " = %.2f MN/m" MR_SUP "2" MR_END ",  %s" MR_SUB
               "min" MR_END " = %.2f MN/m" MR_SUP "2" MR_END "\n",
               in, sg, sigma_1, sg, sigma_2);
    const bool q = bits & ALLOWABLE_SHEAR_STRESS, t = bits & ALLOWABLE_TORSION_STRESS;
    if (q && t)
      stress_out("%sSchubspannungen:  %s" MR_SUB "Q" MR_END " = %.2f MN/m" MR_SUP "2" MR_END ",  %s" MR_SUB "T" MR_END
                 " = %.2f MN/m" MR_SUP "2" MR_END "\n",
                 in, tg, tau_Q, tg, tau_T);
    else if (q)
      stress_out("%sSchubspannung:  %s" MR_SUB "Q" MR_END " = %.2f MN/m" MR_SUP "2" MR_END "\n", in, tg, tau_Q);
    else if (t)
      stress_out("%sSchubspannung:  %s" MR_SUB "T" MR_END " = %.2f MN/m" MR_SUP "2" MR_END "\n", in, tg, tau_T);
  }

  // 12. Ratios.
  if (!(tension_check || compression_check || shear || torsion)) return bits;
  stress_out("%s", in);
  const char* sep = "";
  // The separator is empty for the first ratio and a comma afterwards, so any subset of ratios
  // prints correctly after the indent.
  auto ratio = [&](const char* stress, const char* allowable, const char* glyph, double a, double b) {
    stress_out("%s%s" MR_SUB "%s" MR_END "/zul %s" MR_SUB "%s" MR_END " = %.2f/%.2f = %.3f", sep, glyph, stress, glyph,
               allowable, a, b, quotient(a, b));
    sep = ",  ";
  };
  // t_divisor and c_divisor hold the allowable that entered U, so the printed quotient agrees with
  // the utilisation.
  if (tension_check) {
    if (own_normal_ratio) ratio("N", "Z", sg, std::fabs(sigma_Nw), z.sigma_Z);
    ratio("Z", "Z", sg, sigma_t_eq, t_divisor);
  }
  if (compression_check) {
    if (own_normal_ratio) ratio("N", "D", sg, std::fabs(sigma_Nw), z.sigma_D);
    ratio("D", "D", sg, sigma_c_eq, c_divisor);
  }
  if (shear && !torsion) ratio("Q", "Q", tg, tau_Q, z.tau_Q);
  if (torsion && !shear) ratio("T", "T", tg, tau_T, z.tau_T);
  if (torsion && shear) {
    // A new line is started only if ratios already stand on this one; otherwise the indent written
    // above still serves.
    if (tension_check || compression_check) stress_out("\n%s", in);
    stress_out("%s" MR_SUB "T" MR_END "/zul %s" MR_SUB "T" MR_END " = %.2f/%.2f = %.3f%s%s" MR_SUB "Q" MR_END
               "/zul %s" MR_SUB "Q" MR_END " = %.2f/%.2f = %.3f",
               tg, tg, tau_T, z.tau_T, r_T, ",  ", tg, tg, tau_Q, z.tau_Q, r_Q);
    stress_out("\n%s", in);
    stress_out("(%s" MR_SUB "T" MR_END "/U" MR_SUB "%s" MR_END ")/zul %s" MR_SUB "T" MR_END " + ((%s" MR_SUB "Q" MR_END
               "/U" MR_SUB "%s" MR_END ")/zul %s" MR_SUB "Q" MR_END ")" MR_SUP "m" MR_END " = 1  %s  U" MR_SUB
               "%s" MR_END " = %.3f",
               tg, tg, tg, tg, tg, tg, MEMBER_GLYPH_ARROW, tg, U_tau);
  }
  stress_out("\n");
  return bits;
}

int Allowable_Stress_Check_Plain(double N, double Q_y, double Q_z, double T, double M_y, double M_z,
                                 const MEMBER_RECORD* member, const void* unused_1, const MEMBER_VALUES* values,
                                 double factor, double* out, int unused_2, int biaxial) {
  return Allowable_Stress_Check(N, Q_y, Q_z, T, M_y, M_z, member, unused_1, values, factor, out, unused_2, biaxial,
                                ALLOWABLE_NO_OMEGA);
}

// The corners run round the section, neighbours sharing an edge. With N = 0, 5 MN/m² from M_y and
// 2 from M_z at every edge, they are 3, 7, -3 and -7. No ω and no allowable stress enters.
int Corner_Stresses(double N, double M_y, double M_z, const MEMBER_RECORD* member, const void*, const MEMBER_VALUES* v,
                    double* out) {
  double c[4] = {0, 0, 0, 0};
  const bool timber = member && v && member->material_class == 1;
  if (timber) {
    const SectionValues s = section_values(member->shape, dimensions(v));
    const double sigma_N = s.A != 0 ? 10 * N / s.A : 0;
    const double c_yb = s.W_yb != 0 ? 1000 * M_y / std::fabs(s.W_yb) : 0;
    const double c_yt = s.W_yt != 0 ? 1000 * M_y / std::fabs(s.W_yt) : 0;
    const double c_z1 = s.W_z1 != 0 ? 1000 * M_z / std::fabs(s.W_z1) : 0;
    const double c_z2 = s.W_z2 != 0 ? 1000 * M_z / std::fabs(s.W_z2) : 0;
    c[0] = sigma_N + c_yb - c_z1;
    c[1] = sigma_N + c_yb + c_z2;
    c[2] = sigma_N + c_z2 - c_yt;
    c[3] = sigma_N - c_yt - c_z1;
  }
  if (out) std::copy(c, c + 4, out);
  return timber ? 1 : 0;
}
