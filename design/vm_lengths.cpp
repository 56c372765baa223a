#include "vm_lengths.h"

#include <algorithm>
#include <cmath>

#include "angles.h"
#include "vm_typed_limits.h"

namespace {

// A stretch of the fastener along its axis, from the point (0) towards the
// head.
struct Span {
  double from, to;
};

// The family's thread (up to two stretches), within the fastener's length.
int thread_spans(const VM_CALC_PARAM& c, double length, Span* out) {
  const int32_t type = c.type;
  const auto at_point = [&](double thread) { return Span{0.0, std::min(std::max(thread, 0.0), length)}; };
  if (type == FT_NAIL || (type == FT_STAPLE && !c.resin_coated)) {
    out[0] = {0.0, length};  // the plain shank withdraws over its whole length
    return 1;
  }
  if (type == FT_ASSY_USER || type == FT_SPAX_USER) {
    const USER_SCREW& u = type == FT_ASSY_USER ? c.user_assy : c.user_spax;
    const bool double_thread = type == FT_ASSY_USER ? (u.thread_kind == 1 || u.thread_kind == 3) : u.thread_kind == 1;
    out[0] = at_point(u.l_ef);
    if (!double_thread) return 1;
    const double under_head = std::min(std::max(u.l_ef_head, 0.0), length);
    out[1] = {length - under_head, length};
    return 2;
  }
  if (Is_Nail_Staple_Or_Screw(type)) {
    out[0] = at_point(c.l_ef);
    return 1;
  }
  return 0;
}

// The length of the stretches (counted once where they overlap) inside
// [a, b].
double inside(const Span* spans, int n, double a, double b) {
  double total = 0.0;
  for (int i = 0; i < n; ++i) total += std::max(0.0, std::min(spans[i].to, b) - std::max(spans[i].from, a));
  if (n == 2) {
    const double from = std::max({spans[0].from, spans[1].from, a});
    const double to = std::min({spans[0].to, spans[1].to, b});
    total -= std::max(0.0, to - from);
  }
  return total;
}

// The threads inside the point's member ([point_depth - member depth,
// point_depth] along the axis, within the fastener) and inside member 1 (the
// head_member_depth under the head), and the smooth shank inside the point's
// member: the fastener there less its thread (none where the whole shank
// counts as thread, a plain nail's or staple's).
void threads_inside(const VM_CALC_PARAM& c, FASTENER_LENGTHS* L) {
  Span spans[2];
  const int n = thread_spans(c, L->length, spans);
  if (L->point_member != POINT_IN_NO_MEMBER) {
    const double far_face = std::max(0.0, L->point_depth - L->point_member_depth);
    L->thread_point = inside(spans, n, far_face, L->point_depth);
    const Span whole{0.0, L->length};
    L->shank_point = std::max(0.0, inside(&whole, 1, far_face, L->point_depth) - L->thread_point);
  }
  L->thread_head = inside(spans, n, L->length - L->head_member_depth, L->length);
}

}  // namespace

FASTENER_LENGTHS Fastener_Lengths(const VM_CALC_PARAM& c, int32_t state, double t_pen) {
  FASTENER_LENGTHS L{};
  L.state = state;
  L.t_pen = t_pen;
  L.length = c.l;
  L.t1 = c.t_1;
  L.p = c.n_shear == 1 ? std::min(c.t_2, t_pen) : c.t_2;
  L.l = c.l;
  // The depth across the members is l sin(angle), as the penetration rules
  // take it; a length along the axis is a depth divided by sin(angle).
  const double s = std::sin(c.insertion_angle * kRadiansPerDegree);
  if (state == 0 || !(s > 0.0)) {
    // The fastener ends in member 1: no point-side member, no lateral joint.
    L.l_ef = std::min(c.l_ef, L.l);
    L.head_member_depth = s > 0.0 ? c.t_1 / s : c.l;
    threads_inside(c, &L);
    return L;
  }
  // The lateral joint: in one shear plane the point side's penetration p, the
  // length cut where the point leaves member 2; in two the middle member and,
  // where the point-side penetration is shorter than the head side, the joint
  // of two outer members as thick as that penetration, t1 = min(t_1, t_pen)
  // (EN 1995-1-1 8.3.1.1(7), Figure 8.4). A special nail no longer than the
  // point side's thickness takes its length there. The thread at the point
  // is the joint's as far as the joint reaches: where the point is cut back
  // to member 2's face, the thread that stood beyond it goes with it.
  double cut_at_point = 0.0;
  if (c.n_shear == 1) {
    if (Is_Special_Nail(c.type) && L.p > c.l) {
      L.p = c.l;
    } else if (c.t_1 + L.p < c.l * s) {
      L.l = (c.t_1 + L.p) / s;
      cut_at_point = c.l - L.l;
    }
  } else if (Is_Special_Nail(c.type) && L.p > c.l) {
    L.p = c.l;
  } else if (c.t_1 / s > t_pen) {
    L.l = t_pen + c.l - c.t_1 / s;
    L.t1 = std::min(c.t_1, t_pen);
  }
  L.l_ef = std::max(0.0, std::min(std::min(c.l_ef, c.l) - cut_at_point, L.l));
  // The axial part: the member that holds the point, decided by the rules'
  // state, and the fastener's own length in it.
  L.point_member = c.n_shear == 2 && state >= 3 ? POINT_IN_SECOND_SIDE_MEMBER : POINT_IN_MEMBER_2;
  const bool second = L.point_member == POINT_IN_SECOND_SIDE_MEMBER;
  const double beyond_1 = c.l * s - c.t_1;  // beyond member 1, across the members
  const double depth = second ? beyond_1 - c.t_2 : beyond_1;
  const double member = second ? c.t_1 : c.t_2;
  L.penetration = std::max(0.0, std::min(depth, member));
  L.point_depth = depth / s;
  L.point_member_depth = member / s;
  L.head_member_depth = c.t_1 / s;
  threads_inside(c, &L);
  return L;
}

FASTENER_LENGTHS Point_Inside_Lengths(const VM_CALC_PARAM& c, double t_pen) {
  FASTENER_LENGTHS L{};
  const double s = std::sin(c.insertion_angle * kRadiansPerDegree);
  const double pen = std::max(0.0, t_pen);
  L.state = 1;
  L.point_member = POINT_IN_MEMBER_2;
  L.t_pen = L.penetration = pen;
  L.t1 = c.t_1;
  L.p = pen;
  if (s > 0.0) {
    L.point_depth = L.point_member_depth = pen / s;
    L.head_member_depth = c.t_1 / s;
  }
  L.length = L.l = L.point_depth + L.head_member_depth;
  L.l_ef = std::min(c.l_ef, L.l);
  threads_inside(c, &L);
  return L;
}

bool Thread_Below_Six_D(double thread, double d) { return Typed_Below_Product(thread, 6.0, d); }
