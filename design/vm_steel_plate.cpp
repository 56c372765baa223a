#include "vm_steel_plate.h"

#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "vm_embedment.h"
#include "vm_factors.h"
#include "vm_johansen.h"
#include "vm_nails.h"
#include "vm_screws.h"
#include "vm_simplified.h"
#include "vm_spacing.h"
#include "vm_typed_limits.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
// Reference thickness of aluminium plates relative to steel: 1.4422 d
// (Alu_Plate_Diameter).
constexpr double kAluFactor = 1.4422495703074083;

// f_h = 0.082 (1 - 0.01 d) rho / (k90 sin² alpha + cos² alpha), EN 1995-1-1
// eq. (8.31) to (8.33), which 8.6(1) applies to every dowel: a dowel of 8 mm
// or less across the grain takes k90 as well (the annex's tables for dowels
// of 6 and 8 mm on steel plates reduce by k90 = 1.35 + 0.015 d too). A kind
// without a k90 is taken without the angle reduction (k90 = 1): with k90 = 0
// the denominator would vanish at 90° and give an unbounded embedment
// strength.
struct PlateEmbedment {
  double k90, f_h0, f_h;
};
PlateEmbedment plate_embedment(double d, int32_t kind, double rho, double alpha) {
  PlateEmbedment e;
  e.k90 = K90_Factor(d, kind);
  e.f_h0 = 0.082 * (1.0 - 0.01 * d) * rho;
  const double k = e.k90 > 0.0 ? e.k90 : 1.0;
  const double s = std::sin(alpha), c = std::cos(alpha);
  e.f_h = e.f_h0 / (k * s * s + c * c);
  return e;
}

// The embedment strength of a nail, staple or screw in the timber member of a
// simplified plate kernel: its own rule of EN 1995-1-1 8.3.1 and 8.7.1
// (a nail not predrilled 0.082 rho d^-0.3, eq. (8.15), without the angle; the
// bolt rule with k90 only where the fastener takes it), never the bolt rule
// of every dowel above. The timber's free law is not read.
PlateEmbedment small_fastener_embedment(const JOINT_FASTENER& f, const JOINT_MEMBER& timber) {
  PlateEmbedment e{0.0, 0.0, 0.0};
  const JOINT_MEMBER no_member{NO_MEMBER_KIND, NO_MEMBER_GRADE, 0.0, 0.0, 0.0, nullptr};
  const JOINT_MEMBER along{timber.kind, timber.grade, timber.t, timber.rho_k, 0.0, nullptr};
  const JOINT_MEMBER at_angle{timber.kind, timber.grade, timber.t, timber.rho_k, timber.alpha_rad, nullptr};
  double f1 = 0.0;
  Embedment_Strengths(f.type, f.d, f.predrilled, no_member, along, &f1, &e.f_h0);
  Embedment_Strengths(f.type, f.d, f.predrilled, no_member, at_angle, &f1, &e.f_h);
  e.k90 = Embedment_Bolt_Class(f.type, f.d, f.predrilled) ? K90_Factor(f.d, timber.kind) : 0.0;
  return e;
}

// A staple is driven, never predrilled: its legs bear as the staple
// kernels take them (EN 1995-1-1, 8.4; Staple_Lateral). A record that holds
// the flag (a file's mask of an earlier nail) does not raise f_h.
JOINT_FASTENER driven_as_designed(const JOINT_FASTENER& f) {
  JOINT_FASTENER g = f;
  g.predrilled = Designed_Predrilling(g.type, g.predrilled);
  return g;
}

// Yield moment of the simplified plate kernels before the wood-screw halving.
double simplified_yield_moment(int32_t type, double d, double f_u, int32_t stainless, int32_t threaded) {
  if (Is_Timber_Connector(type)) return Yield_Moment_Round(d, f_u);
  if (Is_Wood_Screw(type)) return Yield_Moment_Round(d, f_u);
  return Johansen_Yield_Moment(type, d, f_u, stainless, threaded, 0);
}

// The value with which the capacity is computed: wood screws halved.
double capacity_yield_moment(int32_t type, double M_y) { return Is_Wood_Screw(type) ? 0.5 * M_y : M_y; }

void raise(double* field, double value) { *field = std::max(*field, value); }

// The timber member's embedment strength f_h,2 of the required thickness of
// the simplified plate kernels (the member on both sides of the pair, the
// first without a grade).
double required_thickness_embedment(const JOINT_FASTENER& f, const JOINT_MEMBER& timber) {
  double f1 = 0.0, f2 = 0.0;
  JOINT_MEMBER first = timber;
  first.grade = NO_MEMBER_GRADE;
  Embedment_Strengths(f.type, Fastener_Hole_Diameter(f.type, f.d, f.fitted), f.predrilled, first, timber, &f1, &f2);
  return f2;
}

// The reduction k = t/t_req of a timber member thinner than required.
double thickness_reduction(double t, double t_req) {
  const double k = t_req > t ? t / t_req : 1.0;
  return std::isnan(k) ? 0.0 : k;
}

// Values of one side-plate evaluation.
struct SidePlate {
  int32_t plate_class = 0;
  double x = 0.0;
  double M_y = 0.0, f_h = 0.0, R = 0.0, share = 0.0;
  int32_t mode = 0;
  int32_t thin_mode = 0;  // between: the thin plate's part
};

// What the failure modes with side plates read. f_h, M_y (thread) and M_s
// (smooth shank of a wood screw, else M_y) are characteristic or design
// values; t the timber thickness, t_s the smooth shank in it; c_f 1.15 or 1;
// the rope effect of the modes b, c, d, k, m (EN letters); design_limit selects the design
// form of the wood-screw limit.
struct SideModes {
  int32_t n;
  bool wood_screw;
  double f_h, M_y, M_s;
  double t, d, t_s;
  double c_f;
  ROPE_EFFECT rope;
  bool design_limit;
};

// One plate's capacity: the governing complete value, its mode and the rope
// share it holds.
struct PlateValue {
  double R = 0.0, share = 0.0;
  int32_t mode = 0;
};
// A mode's complete value: its Johansen part J and, where the mode carries
// the rope effect, its share (EN 1995-1-1 eq. (8.9) to (8.13)).
PlateValue plate_mode(double J, bool rope_mode, const ROPE_EFFECT& rope, int32_t mode) {
  PlateValue v;
  v.share = rope_mode && !std::isnan(J) ? Rope_Share_Of_Mode(rope, J) : 0.0;
  v.R = J + v.share;
  v.mode = mode;
  return v;
}
// The lower of two values; a tie (or a first value that is not a number)
// goes to the second.
PlateValue lower(const PlateValue& first, const PlateValue& second) {
  return second.R <= first.R || std::isnan(first.R) ? second : first;
}

void side_plate_modes(SidePlate* sp, const SideModes& in) {
  const int32_t n = in.n;
  const bool wood_screw = in.wood_screw;
  const double f_h = in.f_h, M_y = in.M_y, M_s = in.M_s, t = in.t, d = in.d, t_s = in.t_s, c_f = in.c_f;
  const ROPE_EFFECT& rope = in.rope;
  const bool design_limit = in.design_limit;
  PlateValue thin, thick;
  if (n == 1) {
    // Thin plate, mode a: EN 1995-1-1 eq. (8.9 a), 0.4 f_h t d (the German
    // annex keeps it; the exact factor sqrt 2 - 1 lies 3.6 % above it).
    const PlateValue a = plate_mode(0.4 * f_h * t * d, false, rope, MODE_THIN_A);
    const PlateValue b = plate_mode(c_f * std::sqrt(2.0 * M_y * f_h * d), true, rope, MODE_THIN_B);
    thin = lower(a, b);
    // Thick plate, eq. (8.10): c with one hinge in the fastener, d with two
    // (c_f 2 sqrt(M_y f_h d) = 2.3 sqrt(M_y f_h d)), e f_h t d.
    const double embedment = f_h * t * d;
    const double one_hinge = f_h * t * d * (std::sqrt(2.0 + 4.0 * M_s / (f_h * d * t * t)) - 1.0);
    double dv = 2.0 * std::sqrt(M_s * f_h * d);
    if (wood_screw) {
      // Hinge in the smooth shank only when the shank reaches far enough into
      // the timber; a thread that starts inside the plate counts as shank 0.
      const double ts = std::max(t_s, 0.0);
      const double D1 = kSqrt2 * std::sqrt((M_s + M_y) * f_h * d);
      if (ts <= D1 / (f_h * d) && D1 <= dv) dv = D1;
      const double limit =
          design_limit ? ts * f_h * d + std::sqrt(2.0 * M_y * f_h * d) : ts * f_h * d + 2.0 * std::sqrt(M_y * f_h * d);
      dv = std::min(dv, limit);
    }
    const double two_hinges = c_f * dv;
    thick = lower(plate_mode(embedment, false, rope, MODE_THICK_E), plate_mode(one_hinge, true, rope, MODE_THICK_C));
    const PlateValue d_mode = plate_mode(two_hinges, true, rope, MODE_THICK_D);
    if (d_mode.R < thick.R) thick = d_mode;
  } else if (n == 2) {
    thin = lower(plate_mode(0.5 * f_h * t * d, false, rope, MODE_THIN_J),
                 plate_mode(c_f * std::sqrt(2.0 * M_y * f_h * d), true, rope, MODE_THIN_K));
    thick = lower(plate_mode(0.5 * f_h * t * d, false, rope, MODE_THICK_L),
                  plate_mode(c_f * 2.0 * std::sqrt(M_y * f_h * d), true, rope, MODE_THICK_M));
  } else {
    sp->R = 0.0;
    sp->share = 0.0;
    sp->mode = MODE_THIN_J;
    return;
  }
  if (sp->plate_class == PLATE_THIN) {
    sp->R = thin.R;
    sp->share = thin.share;
    sp->mode = thin.mode;
  } else if (sp->plate_class == PLATE_THICK) {
    sp->R = thick.R;
    sp->share = thick.share;
    sp->mode = thick.mode;
  } else {
    // Between: the linear interpolation of the two complete capacities,
    // EN 1995-1-1 8.2.3(1).
    sp->R = (1.0 - sp->x) * thin.R + sp->x * thick.R;
    sp->share = (1.0 - sp->x) * thin.share + sp->x * thick.share;
    sp->thin_mode = thin.mode;
    switch (thick.mode) {
      case MODE_THICK_C:
        sp->mode = MODE_BETWEEN_C;
        break;
      case MODE_THICK_D:
        sp->mode = MODE_BETWEEN_D;
        break;
      case MODE_THICK_E:
        sp->mode = MODE_BETWEEN_E;
        break;
      case MODE_THICK_L:
        sp->mode = MODE_BETWEEN_L;
        break;
      default:
        sp->mode = MODE_BETWEEN_M;
        break;
    }
  }
  if (std::isnan(sp->R)) sp->R = sp->share = 0.0;
}

// Everything the two side-plate failure-mode kernels share: plate class,
// fastener type and diameter, characteristic embedment strength, yield
// moments and the timber thickness.
struct SideCase {
  int32_t type;
  double d;
  double f_u;
  double f_h;
  int32_t status;
  double t;
  double t_s;
  SidePlate sp;
};
SideCase side_case(const VM_CALC_PARAM& calc, double alpha_2_rad, const Erg_Verbindungsmittel& result,
                   int32_t member1_kind) {
  SideCase c;
  // The plate by its thickness and the hole the fastener sits in.
  const PLATE_HOLE hole = Plate_Hole_Of_Record(calc);
  c.sp.plate_class = Plate_Class_Of_Hole(calc.type, calc.kind_1, hole.d, calc.t_1, hole.tolerance, &c.sp.x, nullptr);
  c.type = Is_Toothed_Plate(calc.type) ? FT_BOLT : calc.type;
  c.d = Is_Toothed_Plate(calc.type) ? calc.bolt_d : calc.d;
  c.f_u = Fastener_Steel_f_u(calc);
  double f1 = 0.0;
  c.f_h = 0.0;
  const JOINT_MEMBER plate{member1_kind, NO_MEMBER_GRADE, 0.0, 0.0, 0.0, nullptr};
  const JOINT_MEMBER timber{calc.kind_2, calc.grade_2, calc.t_2, result.rho_k_2, alpha_2_rad, nullptr};
  c.status = Embedment_Strengths(c.type, Fastener_Hole_Diameter(c.type, c.d, calc.fitted_bolt), calc.predrilled, plate,
                                 timber, &f1, &c.f_h);
  c.t = calc.n_shear == 1 && Is_Nail_Staple_Or_Screw(calc.type) ? std::min(calc.t_2, result.t_pen) : calc.t_2;
  c.t_s = result.lengths.shank_point;
  return c;
}

// A wood screw whose smooth shank reaches at least 4 d into the timber: the
// shank's yield moment in the modes with a hinge in the timber (EN 1995-1-1
// 8.7.1(2)); otherwise the thread lies in the shear plane or so near it that
// every mode takes the thread's (the annex's nominal-diameter rule).
bool smooth_shank(const VM_CALC_PARAM& calc, const Erg_Verbindungsmittel& result) {
  return Side_Plate_Shank_Moment(calc, result.lengths);
}

// The values of a simplified plate kernel in the result record: f_u_k,
// M_y_Rk, the reduction k, k90 and f_h,0 of the inline embedment strength,
// its f_h for member 2 (for member 1 as well when the plate is the middle
// member) and both required thicknesses raised to t_req.
void write_plate_values(Erg_Verbindungsmittel* r, double f_u, double M_y, double k, const PlateEmbedment& e,
                        double t_req, bool member_1_too) {
  if (r == nullptr) return;
  r->f_u_k = f_u;
  r->M_y_Rk = M_y;
  r->red_factor = k;
  r->k90 = e.k90;
  r->f_h0_k = e.f_h0;
  if (member_1_too) r->f_h1_k = e.f_h;
  r->f_h2_k = e.f_h;
  if (!std::isnan(t_req)) {
    raise(&r->t1_req, t_req);
    raise(&r->t2_req, t_req);
  }
}

}  // namespace

double Plate_Hole_Clearance(PLATE_HOLE_RULE rule, double d) {
  switch (rule.kind) {
    case PLATE_HOLE_TIGHT:
      return 0.0;
    case PLATE_HOLE_NORMAL:
      return Bolt_Hole_Diameter(d) - d;
    case PLATE_HOLE_GIVEN:
      return rule.clearance;
    default:
      return 1.0;
  }
}

bool Plate_Is_Classed(int32_t type, PLATE_MEMBER member, int32_t n_shear) {
  return member == PLATE_MEMBER_1 || (n_shear != 2 && !Is_Nail_Staple_Or_Screw(type));
}

bool Plate_Hole_By_Rule(int32_t type, int32_t fitted) {
  return !Is_Timber_Connector(type) && !((type == FT_BOLT || Is_Connector(type)) && fitted);
}

namespace {

int32_t rule_source(int32_t kind) {
  switch (kind) {
    case PLATE_HOLE_TIGHT:
      return HOLE_TIGHT;
    case PLATE_HOLE_NORMAL:
      return HOLE_NORMAL;
    case PLATE_HOLE_GIVEN:
      return HOLE_GIVEN;
    default:
      return HOLE_D_PLUS_1;
  }
}

}  // namespace

PLATE_HOLE Plate_Hole(int32_t type, double d, double bolt_d, int32_t row, int32_t fitted, PLATE_HOLE_RULE rule) {
  PLATE_HOLE h{};
  // The fastener in the hole: a connector's bolt (B1 its own).
  h.d = type == FT_PLATE_B1 ? Connector_Value(FT_PLATE_B1, row, "d3") : Is_Connector(type) ? bolt_d : d;
  // A fitted bolt stands in a hole of its d; every other fastener in the
  // hole of the rule (the connectors made for two timber members, which are
  // refused beside a plate, their bolt too).
  if ((type == FT_BOLT || Is_Connector(type)) && fitted) {
    h.tolerance = 0.0;
    h.source = HOLE_OF_FITTED_BOLT;
  } else {
    h.tolerance = Plate_Hole_Clearance(rule, h.d);
    h.source = rule_source(rule.kind);
  }
  h.d0 = h.d + h.tolerance;
  return h;
}

PLATE_HOLE Plate_Hole_Of_Record(const VM_CALC_PARAM& c) {
  const int32_t fitted = c.fitted_bolt && !(c.type == FT_BOLT && c.bolt_hole_clearance);
  return Plate_Hole(c.type, c.d, c.bolt_d, c.row, fitted, {c.plate_hole, c.plate_hole_clearance});
}

void Plate_Min_Spacings(double d0, double* a) {
  a[0] = a[1] = 2.4 * d0;
  a[2] = a[3] = a[4] = a[5] = 1.2 * d0;
}

bool Wood_Screw_Shank_Counts(int32_t type, double d, double shank_in_timber) {
  return Is_Wood_Screw(type) && Typed_At_Least_Product(shank_in_timber, 4.0, d);
}

bool Side_Plate_Shank_Moment(const VM_CALC_PARAM& c, const FASTENER_LENGTHS& L) {
  return Is_Metal_Plate(c.kind_1) && c.n_shear == 1 && (c.method == 1 || c.method == 2) &&
         Wood_Screw_Shank_Counts(c.type, c.d, L.shank_point);
}

bool Clearance_Below_Tenth_Of_D(double clearance, double d) {
  // Beyond a kilometre neither is a value of a hole.
  constexpr double kLargest = 1e6;
  if (!(std::fabs(clearance) < kLargest) || !(std::fabs(d) < kLargest)) return false;
  return Typed_Below_Product(clearance, 0.1, d);
}

bool Plate_Class_By_Approval(int32_t type, int32_t plate_kind, double t_p) {
  if (Is_Plate_Nail(type)) return true;
  return Is_Special_Nail_3ABC(type) && t_p >= (plate_kind == MAT_ALU_PLATE ? 2.8844991406148166 : 2.0);
}

int32_t Plate_Class_Of_Hole(int32_t type, int32_t plate_kind, double d, double t_p, double clearance, double* factor,
                            int32_t* by_clearance) {
  double x = 0.0;
  int32_t cls = Plate_Thickness_Class(type, plate_kind, d, t_p, &x);
  // EN 1995-1-1 8.2.3(1): thick only with a hole tolerance below 0.1 d.
  const bool close = Clearance_Below_Tenth_Of_D(clearance, d);
  const bool loose = !close && cls != PLATE_THIN && !Plate_Class_By_Approval(type, plate_kind, t_p);
  if (loose) {
    cls = PLATE_THIN;
    x = 0.0;
  }
  if (factor != nullptr) *factor = x;
  if (by_clearance != nullptr) *by_clearance = loose ? 1 : 0;
  return cls;
}

double Alu_Plate_Diameter(double d) { return kAluFactor * d; }

int32_t Plate_Thickness_Class(int32_t type, int32_t plate_kind, double d, double t_p, double* factor) {
  int32_t cls = PLATE_THICK;
  double x = 1.0;
  const bool alu = plate_kind == MAT_ALU_PLATE;
  const double dr = alu ? Alu_Plate_Diameter(d) : d;
  if (Is_Plate_Nail(type)) {
    x = -1.0;
  } else if (Plate_Class_By_Approval(type, plate_kind, t_p)) {
    x = 1.0;
  } else if (t_p + 0.0005 >= dr) {
    x = 1.0;
  } else if (t_p - 0.0005 <= 0.5 * dr) {
    cls = PLATE_THIN;
    x = 0.0;
  } else {
    cls = PLATE_BETWEEN;
    x = 2.0 * t_p / dr - 1.0;
  }
  if (factor != nullptr) *factor = x;
  return cls;
}

double Plate_Middle_Lateral(const JOINT_FASTENER& fastener, const JOINT_MEMBER& timber, Erg_Verbindungsmittel* result) {
  const JOINT_FASTENER f = driven_as_designed(fastener);
  const int32_t type = f.type;
  const double d = f.d, t = timber.t;
  // 1. Yield moment and required thickness 4.6 sqrt(M_y/(d f_h)).
  const double M_req = simplified_yield_moment(type, d, f.f_u, f.stainless, f.threaded);
  double t_req = 24.0;
  if (!Is_Timber_Connector(type)) t_req = 4.6 * std::sqrt(M_req / (d * required_thickness_embedment(f, timber)));
  const double M_y = capacity_yield_moment(type, M_req);
  // 2. to 4. Nails, staples and screws bear in the timber by their own rule,
  // as beside a side plate.
  const PlateEmbedment e = Is_Nail_Staple_Or_Screw(type)
                               ? small_fastener_embedment(f, timber)
                               : plate_embedment(d, timber.kind, timber.rho_k, timber.alpha_rad);
  const double k = thickness_reduction(t, t_req);
  double R = Staple_Legs(type) * k * std::sqrt(2.0 * M_y * e.f_h * d) * kSqrt2;
  if (std::isnan(R)) R = 0.0;
  write_plate_values(result, f.f_u, M_y, k, e, t_req, true);
  return R;
}

double Plate_Side_Dowel_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, double d_class, double tolerance,
                                double t_p, int32_t plate_kind, const JOINT_MEMBER& timber,
                                Erg_Verbindungsmittel* result) {
  const int32_t type = f.type;
  const double d = f.d, t = timber.t;
  // These kernels read no free embedment law.
  JOINT_MEMBER m = timber;
  m.law = nullptr;
  double x = 0.0;
  const int32_t cls = Plate_Class_Of_Hole(type, plate_kind, d_class, t_p, tolerance, &x, nullptr);
  double R = 0.0;
  if (cls == PLATE_THICK) {
    R = Plate_Middle_Lateral(f, m, result);
  } else {
    // Thin plate: k sqrt(2 M_y f_h d), EN 1995-1-1 eq. (8.9 b) without 1.15.
    const double M_req = simplified_yield_moment(type, d, f.f_u, f.stainless, f.threaded);
    double t_req = 24.0;
    if (shear_planes == 2) {
      t_req = static_cast<double>(Required_Thickness_Steel_Double(f, 0.0, m));
    } else if (!Is_Timber_Connector(type)) {
      t_req = 3.926345596729059 * std::sqrt(M_req / (d * required_thickness_embedment(f, m)));
    }
    const double M_y = capacity_yield_moment(type, M_req);
    const PlateEmbedment e = plate_embedment(d, m.kind, m.rho_k, m.alpha_rad);
    const double k = thickness_reduction(t, t_req);
    double thin = k * std::sqrt(2.0 * M_y * e.f_h * d);
    if (std::isnan(thin)) thin = 0.0;
    write_plate_values(result, f.f_u, M_y, k, e, t_req, false);
    R = thin;
    if (cls == PLATE_BETWEEN) {
      const double thick = Plate_Middle_Lateral(f, m, result);
      R = (1.0 - x) * thin + x * thick;
    }
  }
  if (result != nullptr) {
    result->plate_class = cls;
    result->plate_interp = x;
  }
  return R;
}

double Plate_Side_Small_Lateral(int32_t shear_planes, const JOINT_FASTENER& fastener, const JOINT_MEMBER& plate,
                                double tolerance, const JOINT_MEMBER& timber, Erg_Verbindungsmittel* result) {
  const JOINT_FASTENER f = driven_as_designed(fastener);
  const int32_t type = f.type;
  const double d = f.d;
  double x = 0.0;
  const int32_t cls = Plate_Class_Of_Hole(type, plate.kind, d, plate.t, tolerance, &x, nullptr);
  double c_s = 1.0, n = 9.0;
  if (Is_Plate_Nail(type)) {
    c_s = 0.6;
    n = 8.0;
  } else if (cls == PLATE_THICK) {
    c_s = 1.4;
    n = 10.0;
  } else if (cls == PLATE_BETWEEN) {
    c_s = (1.0 - x) + 1.4 * x;
    n = 9.0 * (1.0 - x) + 10.0 * x;
  }
  const double M_y = Johansen_Yield_Moment(type, d, f.f_u, f.stainless, 0, 0);
  // The reduction factor: the plate as member 1 (a steel plate of its
  // thickness to the rules), the timber along the grain, f_u 600, no free
  // laws.
  JOINT_FASTENER rule = f;
  rule.f_u = 600.0;
  rule.fitted = 0;
  const JOINT_MEMBER plate_1{MAT_STEEL_PLATE, plate.grade, plate.t, 0.0, 0.0, nullptr};
  const JOINT_MEMBER timber_2{timber.kind, timber.grade, timber.t, timber.rho_k, 0.0, nullptr};
  PENETRATION pen{};
  Penetration_And_Reduction(shear_planes, rule, plate_1, timber_2, &pen);
  const double k = pen.k;
  double f1 = 0.0, f_h = 0.0;
  const JOINT_MEMBER no_member{NO_MEMBER_KIND, NO_MEMBER_GRADE, 0.0, 0.0, 0.0, nullptr};
  const JOINT_MEMBER at_angle{timber.kind, timber.grade, timber.t, timber.rho_k, timber.alpha_rad, nullptr};
  Embedment_Strengths(type, d, f.predrilled, no_member, at_angle, &f1, &f_h);
  double R = Staple_Legs(type) * k * c_s * std::sqrt(2.0 * M_y * f_h * d);
  if (std::isnan(R)) R = 0.0;
  if (result != nullptr) {
    result->plate_class = cls;
    result->f_u_k = f.f_u;
    result->M_y_Rk = M_y;
    result->red_factor = k;
    result->plate_factor = c_s;
    result->f_h2_k = f_h;
    result->F_v_Rk = R;
    result->plate_interp = x;
    result->t2_req = n * d;
  }
  return R;
}

int32_t Plate_Side_Johansen_Lateral(const VM_CALC_PARAM& calc, double alpha_2_rad, Erg_Verbindungsmittel* result) {
  if (result == nullptr) return 0;
  SideCase c = side_case(calc, alpha_2_rad, *result, MAT_STEEL_PLATE);
  const bool wood_screw = Is_Wood_Screw(c.type);
  // Wood screws: thread 0.15 f_u d^2.6 in every mode; the smooth shank's
  // 0.3 f_u d^2.6 only where the shank reaches at least 4 d into the timber.
  const double M_y = Johansen_Yield_Moment(c.type, c.d, c.f_u, calc.stainless, calc.threaded_rod, 0);
  const double M_s = smooth_shank(calc, *result) ? Yield_Moment_Round(c.d, c.f_u) : M_y;
  const bool exact = calc.method != 2;
  side_plate_modes(&c.sp, {calc.n_shear,
                           wood_screw,
                           c.f_h,
                           M_y,
                           M_s,
                           c.t,
                           c.d,
                           c.t_s,
                           exact ? 1.15 : 1.0,
                           {result->dF_rope, c.type},
                           false});
  const double gamma_M = static_cast<double>(Lateral_Gamma_M(calc.method));
  result->embed_status = c.status;
  result->plate_class = c.sp.plate_class;
  result->plate_interp = c.sp.x;
  result->gamma_M = gamma_M;
  result->mode_k = c.sp.mode;
  result->mode_k_thin = c.sp.thin_mode;
  result->dF_rope = c.sp.share;
  result->F_v_Rk = c.sp.R;
  result->F_v_Rd = gamma_M > 0.0 ? c.sp.R / gamma_M : 0.0;
  result->M_y_Rk = M_y;
  result->f_u_k = c.f_u;
  result->f_h2_k = c.f_h;
  return 0;
}

int32_t Plate_Side_Johansen_Design(const VM_CALC_PARAM& calc, double alpha_2_rad, Erg_Verbindungsmittel* result) {
  if (result == nullptr) return 0;
  SideCase c = side_case(calc, alpha_2_rad, *result, NO_MEMBER_KIND);
  const bool wood_screw = Is_Wood_Screw(c.type);
  const double f_h_d = calc.gamma_M_2 > 0.0 ? result->k_mod_2 / calc.gamma_M_2 * c.f_h : 0.0;
  const double g_s = calc.gamma_M_steel;
  double M_y = wood_screw ? Yield_Moment_Half(c.d, Wood_Screw_Design_f_u(c.f_u))
                          : Johansen_Yield_Moment(c.type, c.d, c.f_u, calc.stainless, calc.threaded_rod, 1);
  double M_s = smooth_shank(calc, *result) ? Yield_Moment_Round(c.d, Wood_Screw_Design_f_u(c.f_u)) : M_y;
  M_y = g_s > 0.0 ? M_y / g_s : 0.0;
  M_s = g_s > 0.0 ? M_s / g_s : 0.0;
  side_plate_modes(&c.sp,
                   {calc.n_shear, wood_screw, f_h_d, M_y, M_s, c.t, c.d, c.t_s, 1.0, {result->dF_rope, c.type}, true});
  result->plate_class = c.sp.plate_class;
  result->dF_rope = c.sp.share;
  result->mode_d = c.sp.mode;
  result->mode_d_thin = c.sp.thin_mode;
  result->F_v_Rd = c.sp.R;
  result->M_y_d = M_y;
  result->f_u_k = c.f_u;
  result->f_h2_d = f_h_d;
  return 0;
}

namespace {

// Modes f, g, h of a plate as middle member (eq. 8.11), g and h with their
// rope share; a tie goes to the lower code. *share the governing value's.
double middle_modes(double f_h, double t, double d, double M_y, double c_f, const ROPE_EFFECT& rope, int32_t* mode,
                    double* share) {
  const PlateValue v[3] = {
      plate_mode(f_h * t * d, false, rope, MODE_MIDDLE_F),
      plate_mode(f_h * t * d * (std::sqrt(2.0 + 4.0 * M_y / (f_h * d * t * t)) - 1.0), true, rope, MODE_MIDDLE_G),
      plate_mode(c_f * 2.0 * std::sqrt(M_y * f_h * d), true, rope, MODE_MIDDLE_H)};
  int32_t best = 0;
  for (int32_t i = 1; i < 3; ++i)
    if (v[i].R < v[best].R || std::isnan(v[best].R)) best = i;
  *mode = v[best].mode;
  const bool none = std::isnan(v[best].R);
  *share = none ? 0.0 : v[best].share;
  return none ? 0.0 : v[best].R;
}

}  // namespace

int32_t Plate_Middle_Johansen_Lateral(int32_t method, const JOINT_FASTENER& f, const JOINT_MEMBER& timber,
                                      Erg_Verbindungsmittel* result, int32_t* mode) {
  const int32_t type = f.type;
  const double d = f.d;
  const double M_y = Johansen_Yield_Moment(type, d, f.f_u, f.stainless, f.threaded, 0);
  double f_h1 = 0.0, f2 = 0.0;
  const JOINT_MEMBER m1{timber.kind, timber.grade, timber.t, timber.rho_k, timber.alpha_rad, nullptr};
  const JOINT_MEMBER plate{MAT_STEEL_PLATE, NO_MEMBER_GRADE, 0.0, 0.0, 0.0, nullptr};
  const int32_t status =
      Embedment_Strengths(type, Fastener_Hole_Diameter(type, d, f.fitted), f.predrilled, m1, plate, &f_h1, &f2);
  const double dF = result != nullptr ? result->dF_rope : 0.0;
  int32_t governing = 0;
  double share = 0.0;
  const double R = middle_modes(f_h1, timber.t, d, M_y, method != 2 ? 1.15 : 1.0, {dF, type}, &governing, &share);
  if (result != nullptr) {
    const double gamma_M = static_cast<double>(Lateral_Gamma_M(method));
    result->dF_rope = share;
    result->embed_status = status;
    result->gamma_M = gamma_M;
    result->mode_k = governing;
    result->F_v_Rk = R;
    result->F_v_Rd = gamma_M > 0.0 ? R / gamma_M : 0.0;
    result->M_y_Rk = M_y;
    result->f_u_k = f.f_u;
    result->f_h1_k = f_h1;
  }
  if (mode != nullptr) *mode = governing;
  return 0;
}

int32_t Plate_Middle_Johansen_Design(const DESIGN_FACTORS& g, const JOINT_FASTENER& f, const JOINT_MEMBER& timber,
                                     Erg_Verbindungsmittel* result) {
  const int32_t type = f.type;
  const double d = f.d;
  double f_h1 = 0.0, f2 = 0.0;
  const JOINT_MEMBER m1{timber.kind, timber.grade, timber.t, timber.rho_k, timber.alpha_rad, nullptr};
  const JOINT_MEMBER no_member{NO_MEMBER_KIND, NO_MEMBER_GRADE, 0.0, 0.0, 0.0, nullptr};
  Embedment_Strengths(type, Fastener_Hole_Diameter(type, d, f.fitted), f.predrilled, m1, no_member, &f_h1, &f2);
  const double f_h1_d = g.gamma_M_1 > 0.0 ? g.k_mod_1 / g.gamma_M_1 * f_h1 : 0.0;
  const double M = Is_Wood_Screw(type) ? Yield_Moment_Half(d, Wood_Screw_Design_f_u(f.f_u))
                                       : Johansen_Yield_Moment(type, d, f.f_u, f.stainless, f.threaded, 1);
  const double M_y_d = g.gamma_M_steel > 0.0 ? M / g.gamma_M_steel : 0.0;
  int32_t governing = 0;
  double share = 0.0;
  const double R = middle_modes(f_h1_d, timber.t, d, M_y_d, 1.0, {result != nullptr ? result->dF_rope : 0.0, type},
                                &governing, &share);
  if (result != nullptr) {
    result->dF_rope = share;
    result->F_v_Rd = R;
    result->mode_d = governing;
    result->M_y_d = M_y_d;
    result->f_u_k = f.f_u;
    result->f_h1_d = f_h1_d;
  }
  return 0;
}
