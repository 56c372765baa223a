/*
 * Compares member deflections in the directions m and n with limits L/q and reports the
 * utilisation as a ratio. Deflection_Check works on a settings record and only fills a result. The
 * two Print functions validate code and part, then share report(), which reads its inputs from the
 * member's value table, fills the optional output array and writes text if a report file is open.
 * Both paths use the same default divisors and the same ratio, so they agree on missing divisors.
 */
#include "member_report_deflection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "member_report_p.h"

using namespace member_report;

namespace {

// The values serve as indices into the three tables below and as offsets to the stored divisors,
// so the order A, B, C must not change.
enum Kind { kKindA, kKindB, kKindC };

constexpr int kKindFlag[3] = {DEFLECTION_KIND_A, DEFLECTION_KIND_B, DEFLECTION_KIND_C};
// The result bits are not the flags shifted evenly: 0x1000 and 0x2000 give 0x400 and 0x800, but
// 0x4000 gives 0x2000.
constexpr int kKindResult[3] = {0x400, 0x800, 0x2000};
constexpr double kDefaultDivisor[3] = {300, 200, 200};  // EN 1995-1-1, table 7.2: l/300, l/200, l/200

// The limit w_req = L/q of a comparison length L (m) in mm.
double required_deflection(double L, double q) { return L * 1000 / q; }

// |(w − w_0)/w_req|; without a limit any deflection is infinitely too large.
double deflection_ratio(double w, double w0, double w_req) {
  // For w = 12 mm, a precamber of 5 mm and a limit of 20 mm the ratio is 7/20 = 0.35; a precamber
  // of -5 mm raises it to 17/20 = 0.85.
  if (w_req != 0) return std::fabs((w - w0) / w_req);
  return w == w0 ? 0 : std::numeric_limits<double>::infinity();
}

// Zero, negative and NaN divisors all fail the comparison and take the default, which keeps the
// division by q defined.
double divisor_or_default(double q, Kind kind) { return q > 0 ? q : kDefaultDivisor[kind]; }

// The check of both report functions; positions a / b of DIN 1052:2008 / DIN EN 1995.
int report(bool en, Kind kind, double u_m, double u_n, const MEMBER_VALUES* v, double* out, int biaxial) {
  NameScope names;
  const double gamma = value(v, pick(en, MV_GAMMA_EMOD, 108));
  // A stored gamma of 0 counts as not given, and the deflection is used undivided.
  const double w_m = gamma != 0 ? u_m / gamma : u_m;
  const double w_n = gamma != 0 ? u_n / gamma : u_n;
  double L_m = value(v, pick(en, MV_LENGTH_M, 109));
  double L_n = value(v, pick(en, MV_LENGTH_N, 113));
  // Written as a negated comparison so that NaN is caught as well. The substitute of 1 m keeps the
  // limit above zero; with q = 300 it is 3.33 mm.
  if (!(L_m > 0)) L_m = 1;
  if (!(L_n > 0)) L_n = 1;
  const double q_m = divisor_or_default(value(v, pick(en, MV_DIVISORS_M, 110) + kind), kind);
  const double q_n = divisor_or_default(value(v, pick(en, MV_DIVISORS_N, 114) + kind), kind);
  double w0_m = 0, w0_n = 0;
  const double w0 = 10.0 * value(v, pick(en, MV_PRECAMBER, 117));  // cm to mm
  // Only kind C subtracts a precamber. Sides 1 and 3 act on n, 2 and 4 on m, with the minus sign
  // for 1 and 2.
  if (kind == kKindC && w0 != 0) {
    switch (code(v, pick(en, MV_PRECAMBER_SIDE, 87))) {
      case 1:
        w0_n = -w0;
        break;
      case 2:
        w0_m = -w0;
        break;
      case 3:
        w0_n = w0;
        break;
      case 4:
        w0_m = w0;
        break;
      default:
        break;
    }
  }
  const double w_req_m = required_deflection(L_m, q_m), w_req_n = required_deflection(L_n, q_n);
  // With one direction only, the ratio for m is 0 and cannot decide the maximum, though w_m and
  // its limit still go into the output array.
  const double ratio_m = biaxial ? deflection_ratio(w_m, w0_m, w_req_m) : 0;
  const double ratio_n = deflection_ratio(w_n, w0_n, w_req_n);
  if (out) {
    // The order has to follow DEFLECTION_OUTPUT, because callers pick the values by those indices.
    const double o[DO_COUNT] = {w0_m, w_m, w_req_m, ratio_m, w0_n, w_n, w_req_n, ratio_n, std::max(ratio_m, ratio_n)};
    std::copy(o, o + DO_COUNT, out);
  }
  // The outputs are filled before this test, so a caller can compute without a report file and
  // gets the same return code.
  if (!stress_report_file) return 0x100000 | kKindResult[kind];

  const char* in = stress_indent();
  const char* m = dir_m();
  const char* n = dir_n();
  if (biaxial)
    stress_out("%sDurchbiegungen in mm:  u" MR_SUB "%s" MR_END " = %.2f,  u" MR_SUB "%s" MR_END " = %.2f  %s  w" MR_SUB
               "%s" MR_END " = %.2f,  w" MR_SUB "%s" MR_END " = %.2f\n",
               in, m, u_m, n, u_n, MEMBER_GLYPH_ARROW, m, w_m, n, w_n);
  else
    stress_out("%sDurchbiegung:  u" MR_SUB "%s" MR_END " = %.2f mm  %s  w" MR_SUB "%s" MR_END " = %.2f mm\n", in, n,
               u_n, MEMBER_GLYPH_ARROW, n, w_n);
  stress_out("%s", in);
  if (kind == kKindC) {
    auto net = [](const char* d, double w, double w0, double w_req, double ratio, const char* end) {
      stress_out("|w" MR_SUB "%s" MR_END "-w" MR_SUB "0,%s" MR_END "|/w" MR_SUB "%s,req" MR_END " = ", d, d, d);
      // A negative precamber stands in brackets.
      stress_out(w0 < 0 ? "|%.2f-(%.2f)|/%.2f = %.2f%s" : "|%.2f-%.2f|/%.2f = %.2f%s", w, w0, w_req, ratio, end);
    };
    if (biaxial) net(m, w_m, w0_m, w_req_m, ratio_m, ",  ");
    net(n, w_n, w0_n, w_req_n, ratio_n, "");
  } else {
    if (biaxial)
      stress_out("|w" MR_SUB "%s" MR_END "|/w" MR_SUB "%s,req" MR_END " = |%.2f|/%.2f = %.2f,  ", m, m, w_m, w_req_m,
                 ratio_m);
    stress_out("|w" MR_SUB "%s" MR_END "|/w" MR_SUB "%s,req" MR_END " = |%.2f|/%.2f = %.2f", n, n, w_n, w_req_n,
               ratio_n);
  }
  stress_out("\n");
  return 0x100000 | kKindResult[kind];
}

}  // namespace

int Deflection_Check(const DEFLECTION_VALUES* values, const DEFLECTION_SETTINGS* s, const void*, const void*,
                     DEFLECTION_RESULT* result) {
  if (!result) return 0;
  *result = DEFLECTION_RESULT{};
  if (!values || !s) return 0;
  Kind kind;
  double q_m, q_n;
  // If several kind flags are set, A takes precedence over B, and B over C.
  if (s->flags & DEFLECTION_KIND_A) {
    kind = kKindA, q_m = s->q_A_m, q_n = s->q_A_n;
  } else if (s->flags & DEFLECTION_KIND_B) {
    kind = kKindB, q_m = s->q_B_m, q_n = s->q_B_n;
  } else if (s->flags & DEFLECTION_KIND_C) {
    kind = kKindC, q_m = s->q_C_m, q_n = s->q_C_n;
  } else {
    return 0;
  }
  q_m = divisor_or_default(q_m, kind);
  q_n = divisor_or_default(q_n, kind);
  const bool only_n = (s->flags & DEFLECTION_ONLY_N) != 0;
  DEFLECTION_RESULT& r = *result;
  // Kind A gives 0x1001000 for both directions and 0x3001000 for n alone; the kind field then
  // holds 0x1003 or 0x1002.
  r.code = (only_n ? 0x3000000 : 0x1000000) | kKindFlag[kind];
  r.kind = kKindFlag[kind] | (only_n ? 2 : 3);
  if (kind == kKindC) {
    // These precambers already carry their sign and direction, so no side code is needed as in
    // report().
    r.w0_m = 10 * s->w0_m;  // cm to mm
    r.w0_n = 10 * s->w0_n;
  }
  r.u_m = values->u_m;
  r.u_n = values->u_n;
  // Unlike report(), a length of 0 is not replaced here: the limit becomes 0 and any deflection
  // that differs from the precamber gives an infinite ratio.
  r.w_req_m = required_deflection(s->L_m, q_m);
  r.w_req_n = required_deflection(s->L_n, q_n);
  r.ratio_m = only_n ? 0 : deflection_ratio(r.u_m, r.w0_m, r.w_req_m);
  r.ratio_n = deflection_ratio(r.u_n, r.w0_n, r.w_req_n);
  r.ratio_max = std::max(r.ratio_m, r.ratio_n);
  return kKindResult[kind];
}

int Print_Deflection_Check(double, double u_m, double u_n, double, double, double, double, const MEMBER_VALUES* v,
                           int check_code, int part, double* out, int, int biaxial) {
  // Cleared before the checks, so a refused call leaves zeros and no stale results.
  if (out) std::fill(out, out + DO_COUNT, 0.0);
  if (!v) return 0;
  if (check_code == 122 && code(v, MV_DEFLECTION_RARE) && (part == 1 || part == 2))
    return report(false, part == 1 ? kKindA : kKindB, u_m, u_n, v, out, biaxial);
  // Code 123 has a single kind, so the part number is ignored.
  if (check_code == 123 && code(v, MV_DEFLECTION_QP)) return report(false, kKindC, u_m, u_n, v, out, biaxial);
  return 0;
}

int Print_Deflection_Check_EN(double, double u_m, double u_n, double, double, double, double, const MEMBER_VALUES* v,
                              int check_code, int part, int mask, double* out, int* kind_code, int, int biaxial) {
  if (out) std::fill(out, out + DO_COUNT, 0.0);
  if (kind_code) *kind_code = 0;
  if (!v || check_code != 222 || !code(v, MV_EN_DEFLECTION) || part < 1 || part > 3) return 0;
  const Kind kind = static_cast<Kind>(part - 1);
  // The part has to be enabled in the mask by its own flag: part 3 needs 0x4000. The range check
  // above keeps the table index valid.
  if (!(mask & kKindFlag[kind])) return 0;
  // Set only once every check has passed, so a nonzero value means that the kind was really
  // evaluated.
  if (kind_code) *kind_code = kKindFlag[kind] | (biaxial ? 3 : 2);
  return report(true, kind, u_m, u_n, v, out, biaxial);
}
