#include "vm_driver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "alguete.h"
#include "catalogue.h"
#include "holzgueten.h"
#include "stguete.h"
#include "strength.h"
#include "vm_angles.h"
#include "vm_annex.h"
#include "vm_axial.h"
#include "vm_checks.h"
#include "vm_connectors.h"
#include "vm_embedment.h"
#include "vm_factors.h"
#include "vm_hole_bearing.h"
#include "vm_johansen.h"
#include "vm_lengths.h"
#include "vm_nails.h"
#include "vm_screws.h"
#include "vm_simplified.h"
#include "vm_spacing.h"
#include "vm_steel_plate.h"

namespace {

// The record's force-to-grain angles (degrees) as the rules take them
// (radians): the driver's one conversion of them.
struct RuleAngles {
  double alpha_1_rad, alpha_2_rad;
};
RuleAngles rule_angles(const VM_CALC_PARAM& c) { return {Rule_Radians(c.alpha_1), Rule_Radians(c.alpha_2)}; }

// The record's joint as the rules read it: the fastener, and both members
// with the densities of the result record, the record's free embedment law
// and the force-to-grain angles in radians. A kernel call changes a copy
// where the rule reads another value (a point-side thickness, the bolt of a
// connector, the bolt's strength).
struct Joint {
  JOINT_FASTENER f;
  JOINT_MEMBER m1, m2;
};
Joint joint_of(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r) {
  const RuleAngles a = rule_angles(c);
  const EMBEDMENT_LAW* law = &c.user_embedment;
  return {{c.type, c.d, c.l, c.insertion_angle, c.f_u_k, c.predrilled, c.stainless, c.fitted_bolt, c.threaded_rod},
          {c.kind_1, c.grade_1, c.t_1, r.rho_k_1, a.alpha_1_rad, law},
          {c.kind_2, c.grade_2, c.t_2, r.rho_k_2, a.alpha_2_rad, law}};
}

// The partial and modification factors of the design-value kernels.
DESIGN_FACTORS design_factors(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r) {
  return {c.gamma_M_1, c.gamma_M_2, c.gamma_M_steel, r.k_mod_1, r.k_mod_2};
}

bool metal(int32_t kind) { return Is_Metal_Plate(kind); }

// Set while a group designed for many loads runs a load: the design-value
// kernels are left out where their result is not read (see
// Design_Fastener_Load).
thread_local bool many_loads = false;

// The simplified and exact methods take F_v_Rd = k_mod F_v_Rk / gamma_M in
// the sums and design values whenever gamma_M > 0; the design-value kernel's
// F_v_Rd is then not read (the bearing of an aluminium plate bounds the
// complete value afterwards).
bool design_kernel_unread(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r) {
  return many_loads && (c.method == 0 || c.method == 1) && r.gamma_M > 0.0;
}
bool small_fastener(int32_t type) { return Is_Nail_Staple_Or_Screw(type); }

// The timber rules of one member: its own kind, and beside a metal plate the
// reductions of steel-to-timber joints (Min_Spacings).
int32_t member_spacings(int32_t type, const VM_CALC_PARAM& c, int32_t kind, int32_t beside_plate, double rho, double d,
                        double d_bolt, double alpha_rad, double theta_deg, double* a) {
  return Min_Spacings({type, c.predrilled, c.fitted_bolt, c.min_thickness_8_18, kind, rho, d, d_bolt, alpha_rad,
                       theta_deg, beside_plate},
                      a);
}

bool user_spax_rules(const VM_CALC_PARAM& c, int32_t kind) {
  return c.type == FT_SPAX_USER && !c.predrilled && Is_Timber_Or_Glulam(kind) &&
         (c.user_spax.tip_kind == 1 || c.user_spax.tip_kind == 2);
}

// Minimum spacings and edge and end distances of one member by its own
// material's rules: a metal plate those of EN 1993-1-8, Table 3.3; a timber
// member those of EN 1995-1-1 (8.3.1.2, 8.5.1.1, 8.6, 8.9, 8.10, 8.7.2) for
// its own kind, reduced beside a metal plate where 8.3.1.4 allows it.
void member_distances(const VM_CALC_PARAM& c, const RuleAngles& a, int member, Erg_Verbindungsmittel* r) {
  const bool first = member == 1;
  const int32_t kind = first ? c.kind_1 : c.kind_2;
  const int32_t other = first ? c.kind_2 : c.kind_1;
  double* out = first ? r->a_1 : r->a_2;
  int32_t* status = first ? &r->spacing_status_1 : &r->spacing_status_2;
  if (metal(kind)) {
    // The plate's one hole (the one its class, bearing and net section take).
    Plate_Min_Spacings(Plate_Hole_Of_Record(c).d0, out);
    return;
  }
  const double rho = first ? r->rho_k_1 : r->rho_k_2;
  const double alpha = first ? a.alpha_1_rad : a.alpha_2_rad;
  const double theta = first ? c.theta_1 : c.theta_2;
  if (Is_Connector(c.type)) {
    *status = member_spacings(c.type, c, kind, metal(other), rho, c.d, c.bolt_d, alpha, theta, out);
  } else if (user_spax_rules(c, kind)) {
    User_Spax_Min_Spacings(c.user_spax, c.predrilled, kind, alpha, out);
  } else {
    *status = member_spacings(c.type, c, kind, metal(other), rho, c.d, c.d, alpha, theta, out);
  }
}

void spacings(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  const RuleAngles a = rule_angles(c);
  member_distances(c, a, 1, r);
  member_distances(c, a, 2, r);
}

// Compression strength perpendicular to the grain under the head or washer
// (N/mm², EN 1995-1-1, 8.5.2).
double compression_perpendicular(const VM_CALC_PARAM& c) {
  const bool metal1 = metal(c.kind_1);
  double f1 = 0.0;
  if (!metal1) {
    f1 = Is_User_Grade(c.grade_1) ? c.user_material[USER_F_C90_K] * 1000.0
                                  : Material_f_c90_k(c.kind_1, c.grade_1, c.service_class_1, 1);
  }
  const double f2 = Material_f_c90_k(c.kind_2, c.grade_2, c.service_class_2, 1);
  double f = metal1 ? f2 : f1;
  if (c.type == FT_BOLT && c.n_shear == 1 && !metal1 && !metal(c.kind_2)) f = std::min(f1, f2);
  return f * 0.001;
}

// The lengths of the fastener in the joint, worked out once for a design and
// read by the lateral and the axial part (EN 1995-1-1 8.3.1.1, 8.3.2,
// 8.7.2): for a nail, staple or screw from the penetration rules, run once
// on the record as typed with its predrilling and the fastener's own steel
// (a staple's wire at least 800 N/mm²), whose state and t_pen decide the
// member that holds the point and whose effective shear planes and required
// thicknesses the lateral part takes (*pen); the others read the point
// side's thickness only.
FASTENER_LENGTHS joint_lengths(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r, PENETRATION* pen) {
  *pen = PENETRATION{c.t_2, 0, 0.0, 0.0, 0.0};
  if (!small_fastener(c.type)) return Point_Inside_Lengths(c, c.t_2);
  Joint j = joint_of(c, r);
  j.f.f_u = Fastener_Steel_f_u(c);
  j.f.fitted = 0;
  const int32_t state = Penetration_And_Reduction(c.n_shear, j.f, j.m1, j.m2, pen);
  return Fastener_Lengths(c, state, pen->t_pen);
}

// The codes and notes that the message lists gained since they held `codes`
// and `notes` (the first eight of each), taken out of the lists.
PENETRATION_MESSAGES take_messages_since(int32_t codes, int32_t notes) {
  PENETRATION_MESSAGES m{};
  constexpr int32_t kept = static_cast<int32_t>(std::size(m.codes));
  for (int32_t i = codes; i < calc_messages.n_codes && m.n_codes < kept; ++i)
    m.codes[m.n_codes++] = calc_messages.codes[i];
  for (int32_t i = notes; i < calc_messages.n_notes && m.n_notes < kept; ++i)
    m.notes[m.n_notes++] = calc_messages.notes[i];
  calc_messages.n_codes = codes;
  calc_messages.n_notes = notes;
  return m;
}

// Writes the kept codes and notes into the message lists again.
void add_messages(const PENETRATION_MESSAGES& m) {
  for (int32_t i = 0; i < m.n_codes; ++i) Calc_Message_Add_Code(m.codes[i]);
  for (int32_t i = 0; i < m.n_notes; ++i) Calc_Message_Add_Note(m.notes[i]);
}

// Axial capacity and the rope-effect share F_ax,Rk/4 with its limit
// (EN 1995-1-1, 8.2.2(2)).
void axial_part(const VM_CALC_PARAM& c, const FASTENER_LENGTHS& L, double f_c90, Erg_Verbindungsmittel* r) {
  r->F_ax_Rk = static_cast<double>(Axial_Capacity(c, L, f_c90, r));
  double dF = 0.0;
  if (c.rope_effect == 1 &&
      Axial_Check_Applies(c.type, c.resin_coated, c.predrilled, c.fitted_bolt, c.kind_1, c.kind_2))
    dF = static_cast<double>(Rope_Effect_Share(c, r->F_ax_Rk, L, f_c90, r));
  r->dF_rope = dF;
}

// Whether the values the second axial part was computed from are those of
// this load, bit for bit (as a byte comparison of them; compared inline, once
// or twice for every load).
bool same_axial_key(const double (&a)[9], const double (&b)[9]) {
  for (int i = 0; i < 9; ++i)
    if (std::bit_cast<uint64_t>(a[i]) != std::bit_cast<uint64_t>(b[i])) return false;
  return true;
}

// The second axial part for a group designed for many loads: the axial capacity after the
// lateral part depends on the record as the lateral part leaves it (the
// same for every load of the group), the group's lengths, the densities and
// k_mod, not on the angles: its values are kept and written again while
// these stay. The SPAX and ASSY screws write their buckling values
// directly; they are computed each time.
void second_axial_part(FASTENER_GROUP_DESIGN* g, const VM_CALC_PARAM& c, double f_c90, Erg_Verbindungsmittel* r) {
  const FASTENER_LENGTHS& L = g->lengths;
  if (!g->axial_complete) {
    axial_part(c, L, f_c90, r);
    return;
  }
  const double key[9] = {r->k_mod_1, r->k_mod_2, r->rho_k_2, L.penetration, c.l, c.l_ef, c.d_head, c.f_u_k, c.d_b};
  const bool kept = g->axial_2_valid && same_axial_key(key, g->axial_2_key);
  if (kept) {
    Axial_Apply(g->axial_2, r);
  } else {
    Axial_Capacity_Values(c, L, f_c90, r, &g->axial_2);
    std::memcpy(g->axial_2_key, key, sizeof key);
    g->axial_2_valid = 1;
  }
  r->F_ax_Rk = static_cast<double>(static_cast<long double>(g->axial_2.refusal ? 0.0 : g->axial_2.F));
  double dF = 0.0;
  if (c.rope_effect == 1 &&
      Axial_Check_Applies(c.type, c.resin_coated, c.predrilled, c.fitted_bolt, c.kind_1, c.kind_2)) {
    if (r->rho_k_2 == key[2]) {
      // Rope_Effect_Share computes the same axial capacity again.
      const double F_ax = static_cast<double>(Axial_Apply(g->axial_2, r));
      dF = static_cast<double>(Rope_Effect_Share_Of(c, r->F_ax_Rk, F_ax, r));
    } else {
      dF = static_cast<double>(Rope_Effect_Share(c, r->F_ax_Rk, L, f_c90, r));
    }
  }
  r->dF_rope = dF;
}

// Tensile strength of the fastener's steel in a plate's hole and in the
// timber: a bolt's or dowel's steel grade, or the input; a nail's, a staple's
// or a screw's own steel, never a steel grade left in the record by another
// type (a nail through a middle plate took the hidden grade's 400 or 800
// N/mm² for its 600).
double bolt_strength(const VM_CALC_PARAM& c) { return Fastener_Steel_f_u(c); }

// Hole bearing of an aluminium plate member of grade g and thickness t for
// the fastener of diameter d in its hole (EN 1999-1-1, Table 8.5: F_b,Rk =
// k1 alpha_b f_u d t, alpha_b at most f_ub / f_u) and its design value
// F_b,Rd = F_b,Rk / gamma_M2 (Table 8.1, bearing of plates; no k_mod: a
// resistance of the metal). k1 and alpha_b at the distances of the
// connection's arrangement where the record carries them (the least place
// of the arrangement, the same factors as the bearing check's), else at the
// plate's least distances of Table 8.2. The plate's hole carries the forces
// of `planes` shear planes (a middle plate of two shear planes both); a
// staple stands with its two legs in two holes (EN 1995-1-1, 8.4(5): two
// nails of the leg's diameter): a shear plane takes at most holes F_b,Rk /
// planes.
void aluminium_check(const VM_CALC_PARAM& c, int32_t grade, double t, double d, int32_t planes,
                     Erg_Verbindungsmittel* r) {
  // Bearing of an aluminium plate: gamma_M2 (EN 1999-1-1, Table 8.1), not the
  // factor of instability gamma_M1.
  r->gamma_M_alu = Vm_Ec9()->gamma_m2;
  r->alu_f_u = Alu_Grade_fu(grade & 0xFFFF);
  r->alu_f_ub = bolt_strength(c);
  r->alu_d = d;
  r->alu_t = t;
  r->alu_distances = c.plate_distances;
  if (c.plate_distances.known) {
    const PLATE_DISTANCES& a = c.plate_distances;
    r->alu_d0 = Plate_Hole_Of_Record(c).d0;
    Hole_Bearing_Least_Place({a.e1, a.e2, a.p1, a.p2}, r->alu_d0, r->alu_f_ub / r->alu_f_u, &r->alu_k1,
                             &r->alu_alpha_b);
    r->F_b_Rk = Bearing_Resistance(r->alu_k1, r->alu_alpha_b, d, r->alu_f_u, t);
  } else {
    r->alu_d0 = c.fitted_bolt ? d : d + 1.0;  // cancels at the least distances
    double x = Hole_Bearing(d, c.fitted_bolt, r->alu_f_u, &r->alu_k1, &r->alu_alpha_b);
    // A fastener's steel below 0.4 f_u of the alloy lowers alpha_b.
    const double steel = r->alu_f_ub / r->alu_f_u;
    if (steel < r->alu_alpha_b) {
      r->alu_alpha_b = steel;
      x = r->alu_k1 * (r->alu_f_u * steel);
    }
    r->F_b_Rk = x * d * t;
  }
  r->F_b_Rd = r->gamma_M_alu > 0.0 ? r->F_b_Rk / r->gamma_M_alu : 0.0;
  r->alu_planes = planes;
  r->alu_holes = c.type == FT_STAPLE ? 2 : 1;
  r->F_b_Rk_share = r->alu_holes * r->F_b_Rk / planes;
  r->F_b_Rd_share = r->alu_holes * r->F_b_Rd / planes;
}

// The bearing of the aluminium member whose hole holds the fastener (a
// toothed plate's bolt); false where neither member is an aluminium plate
// (two metal plates are refused before).
bool aluminium_member(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  const double d = Is_Toothed_Plate(c.type) ? c.bolt_d : c.d;
  if (c.kind_1 == MAT_ALU_PLATE)
    aluminium_check(c, c.grade_1, c.t_1, d, 1, r);
  else if (c.kind_2 == MAT_ALU_PLATE)
    aluminium_check(c, c.grade_2, c.t_2, d, c.n_shear == 2 ? 2 : 1, r);
  else
    return false;
  return true;
}

// The bearing of an aluminium plate bounds the whole fastener beside it: its
// lateral part with the rope share, after every factor of the timber's rules
// (the raise by 20 %, a staple's crown). F_v,Rk = min(F_v,Rk of the timber,
// holes F_b,Rk / planes), F_v,Rd = min(F_v,Rd of the timber, holes F_b,Rk /
// (planes gamma_M2)); where the plate governs, mode 30 and, for F_v,Rk,
// gamma_M2. The timber's values stay in the record (the list states both).
// Returns false where the plate's bearing at the arrangement's distances is
// not above 0 (a hole too near the plate's edge or its neighbour for the
// factors of Table 8.5): not designed.
bool aluminium_bound(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  r->F_v_Rk_timber = r->F_v_Rk;
  r->F_v_Rd_timber = r->F_v_Rd;
  r->dF_rope_timber = r->dF_rope;
  r->gamma_M_timber = r->gamma_M;
  r->mode_k_timber = r->mode_k;
  r->mode_d_timber = r->mode_d;
  if (!aluminium_member(c, r)) return true;
  if (!(r->F_b_Rk > 0.0)) return false;
  if (r->F_b_Rk_share < r->F_v_Rk) {
    r->F_v_Rk = r->F_b_Rk_share;
    r->mode_k = 30;
    r->gamma_M = r->gamma_M_alu;
    r->dF_rope = 0.0;
  }
  if (r->F_b_Rd_share < r->F_v_Rd) {
    r->F_v_Rd = r->F_b_Rd_share;
    r->mode_d = 30;
    r->dF_rope_d = 0.0;
  }
  return true;
}

// Partial factor of the simplified method.
void simplified_gamma(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  r->gamma_M = c.method >= 0 && c.method <= 2 ? 1.1 : Vm_Ec5()->gamma_m_connections;
}

// The rope share that the design kernels of the design-value method may add
// to a mode carrying the rope effect: k_mod/gamma_M of the characteristic
// share dF. Other methods recompute the design value from F_v_Rk: no share.
double design_rope_share(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r, double dF) {
  const double g = std::max(c.gamma_M_1, c.gamma_M_2);
  if (c.method != 2 || !(g > 0.0)) return 0.0;
  return std::sqrt(r.k_mod_1 * r.k_mod_2) * dF / g;
}

// Runs a design kernel with the design rope share of dF (the share the
// characteristic kernel was given) in the record; the share its value holds
// goes to dF_rope_d, and dF_rope keeps the characteristic kernel's.
template <typename Kernel>
int32_t with_design_share(const VM_CALC_PARAM& c, double dF, Erg_Verbindungsmittel* r, Kernel kernel) {
  const double characteristic = r->dF_rope;
  r->dF_rope = design_rope_share(c, *r, dF);
  const int32_t status = kernel();
  r->dF_rope_d = r->dF_rope;
  r->dF_rope = characteristic;
  return status;
}

// The fastener of the failure modes between two timber members, as the
// family's rule gives it: type, diameter, predrilling, threaded rod, the
// thicknesses of both members in the modes and tensile strength.
struct PairRule {
  int32_t type;
  double d;
  int32_t predrilled;
  int32_t threaded;
  double t1, t2;
  double f_u;
};

// The failure-mode pair between two timber members.
int32_t johansen_pair(const VM_CALC_PARAM& c, const PairRule& pair, Erg_Verbindungsmittel* r) {
  const auto joint = [&] {
    Joint j = joint_of(c, *r);
    j.f.type = pair.type;
    j.f.d = pair.d;
    j.f.predrilled = pair.predrilled;
    j.f.threaded = pair.threaded;
    j.f.f_u = pair.f_u;
    j.m1.t = pair.t1;
    j.m2.t = pair.t2;
    return j;
  };
  const Joint j = joint();
  const double dF = r->dF_rope;
  Johansen_Timber_Lateral(c.method, c.n_shear, j.f, j.m1, j.m2, r);
  if (design_kernel_unread(c, *r)) return 0;
  return with_design_share(c, dF, r, [&] {
    const Joint jd = joint();
    return Johansen_Timber_Design(design_factors(c, *r), c.n_shear, jd.f, jd.m1, jd.m2, r);
  });
}

// The fastener that stands in a plate's hole, with the bolt's strength f_ub
// (a toothed plate's bolt comes as a bolt record of its own).
JOINT_FASTENER fastener_in_hole(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r, double f_ub) {
  JOINT_FASTENER f = joint_of(c, r).f;
  f.f_u = f_ub;
  return f;
}

// The timber side member beside a metal middle plate as the rules read it,
// t1 thick: the side member's thickness, or for a nail, staple or screw the
// point-side penetration where that is shorter (EN 1995-1-1 8.3.1.1, Figure
// 8.4).
JOINT_MEMBER side_member(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r, double t1) {
  JOINT_MEMBER m = joint_of(c, r).m1;
  m.t = t1;
  return m;
}

// The failure modes with a metal plate as the middle member (member 2) in
// the side member of t1, for the bolt's strength f_ub.
int32_t middle_plate_pair(const VM_CALC_PARAM& c, double t1, double f_ub, Erg_Verbindungsmittel* r) {
  const double dF = r->dF_rope;
  Plate_Middle_Johansen_Lateral(c.method, fastener_in_hole(c, *r, f_ub), side_member(c, *r, t1), r);
  if (design_kernel_unread(c, *r)) return 0;
  return with_design_share(c, dF, r, [&] {
    return Plate_Middle_Johansen_Design(design_factors(c, *r), fastener_in_hole(c, *r, f_ub), side_member(c, *r, t1),
                                        r);
  });
}

int32_t side_plate_pair(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  const double a2 = rule_angles(c).alpha_2_rad;
  const double dF = r->dF_rope;
  Plate_Side_Johansen_Lateral(c, a2, r);
  if (design_kernel_unread(c, *r)) return 0;
  return with_design_share(c, dF, r, [&] { return Plate_Side_Johansen_Design(c, a2, r); });
}

// The failure-mode kernels of the exact and design-value methods by the
// members: two timber members (a staple as two nails), a metal side plate,
// a metal middle plate.
// Returns a positive design status, else 0 with *status the status.
int32_t failure_modes(const VM_CALC_PARAM& c, const PairRule& pair, double f_ub, Erg_Verbindungsmittel* r,
                      int32_t* status) {
  const bool metal1 = metal(c.kind_1), metal2 = metal(c.kind_2);
  int32_t st = 0;
  if (c.type == FT_STAPLE) {
    // Two legs, each a nail with half the staple's rope share.
    r->dF_rope *= 0.5;
    st = johansen_pair(c, {FT_NAIL, pair.d, 0, 0, pair.t1, pair.t2, pair.f_u}, r);
    r->F_v_Rk *= 2.0;
    r->F_v_Rd *= 2.0;
    r->dF_rope *= 2.0;
    r->dF_rope_d *= 2.0;
  } else if (!metal1 && !metal2) {
    st = johansen_pair(c, pair, r);
  } else if (metal1) {
    side_plate_pair(c, r);
  } else {
    st = middle_plate_pair(c, pair.t1, f_ub, r);
  }
  *status = st;
  return st > 0 ? st : 0;
}

// The rope share that the failure-mode kernels may add (dF_rope before they
// run): the axial part of the fastener as the lateral part leaves the record
// (its head; its own length and thread, where the group's lengths put them),
// the same axial part that the sums take afterwards.
struct RopeCandidate {
  FASTENER_GROUP_DESIGN* g;
  double f_c90;
  void operator()(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) const;
};

void RopeCandidate::operator()(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) const {
  // Only the failure-mode kernels read the share; without the rope effect
  // the first axial part left it 0.
  if ((c.method != 1 && c.method != 2) || c.rope_effect != 1 ||
      !Axial_Check_Applies(c.type, c.resin_coated, c.predrilled, c.fitted_bolt, c.kind_1, c.kind_2))
    return;
  // The same axial part runs again after the lateral part, with its
  // messages: these are dropped.
  const int32_t n_codes = calc_messages.n_codes, n_notes = calc_messages.n_notes;
  if (g->many_loads)
    second_axial_part(g, c, f_c90, r);
  else
    axial_part(c, g->lengths, f_c90, r);
  calc_messages.n_codes = n_codes;
  calc_messages.n_notes = n_notes;
}

// The kernels of nails, staples and screws in their lateral joint: the
// record `c` of that joint (its length and thread cut to the members), the
// point side's thickness p and t1 of the side members in two shear planes.
int32_t small_fastener_kernels(const VM_CALC_PARAM& c, double p, double t1, Erg_Verbindungsmittel* r, int32_t* status) {
  Joint j = joint_of(c, *r);
  j.m2.t = p;
  const bool metal1 = metal(c.kind_1), metal2 = metal(c.kind_2);
  const double f_ub = bolt_strength(c);
  if (c.method == 0) {
    if (c.kind_1 == MAT_GYPSUM_FIBREBOARD) {
      r->F_v_Rk = c.type == FT_STAPLE ? static_cast<double>(Staple_Gypsum_Fibre_Lateral(j.f, j.m1, j.m2, r))
                                      : static_cast<double>(Nail_Gypsum_Fibre_Lateral(j.f, j.m1, j.m2, r));
    } else if (!metal1 && !metal2) {
      long double v;
      if (c.type == FT_STAPLE) {
        v = Staple_Lateral(c.n_shear, j.f, j.m1, j.m2, r);
      } else if (Is_Wood_Screw(c.type)) {
        JOINT_FASTENER screw = j.f;
        screw.predrilled = 0;  // the wood-screw rule reads the screw as not predrilled
        v = Wood_Screw_Lateral(c.n_shear, screw, j.m1, j.m2, r);
      } else if (Is_Screw(c.type)) {
        v = Self_Tapping_Screw_Lateral(c.n_shear, j.f, j.m1, j.m2, r);
      } else if (Is_Panel_Or_Engineered(c.kind_1) != Is_Panel_Or_Engineered(c.kind_2)) {
        v = Nail_Panel_Lateral(c.n_shear, j.f, j.m1, j.m2, r);
      } else {
        v = Nail_Lateral_Capacity(c.n_shear, j.f, j.m1, j.m2, r);
      }
      r->F_v_Rk = static_cast<double>(v);
    } else if (metal1) {
      Plate_Side_Small_Lateral(c.n_shear, j.f, j.m1, Plate_Hole_Of_Record(c).tolerance, j.m2, r);
    } else {
      JOINT_FASTENER f = j.f;
      f.f_u = f_ub;
      r->F_v_Rk = Plate_Middle_Lateral(f, side_member(c, *r, t1), r);
      if (c.n_shear == 2) r->t1_lateral = t1;
    }
    simplified_gamma(c, r);
    return 0;
  }
  if (c.n_shear == 2 && !metal1) r->t1_lateral = t1;
  return failure_modes(c, {c.type, c.d, c.predrilled, c.threaded_rod, t1, p, c.f_u_k}, f_ub, r, status);
}

// The lateral part of nails, staples and screws (EN 1995-1-1, 8.3.1, 8.4,
// 8.7.1), in the joint the group's lengths give. Returns a refusal code (6,
// 7, 8), a positive design status, or 0 with *status the design status.
int32_t small_fastener_lateral(VM_CALC_PARAM& c, const FASTENER_GROUP_DESIGN& g, Erg_Verbindungsmittel* r,
                               int32_t* status, const RopeCandidate& rope) {
  if (c.type == FT_STAPLE) c.f_u_k = Fastener_Steel_f_u(c);
  if (c.d <= 0.0 || c.l <= 0.0) return 0;
  // The penetration rules' outcome, worked out with the group's lengths:
  // t_pen, the effective shear planes, the required thicknesses and their
  // messages.
  const FASTENER_LENGTHS& L = g.lengths;
  const PENETRATION& pen = g.penetration;
  add_messages(g.penetration_messages);
  r->t_pen = L.t_pen;
  r->t1_req = pen.t1_req;
  r->t2_req = pen.t2_req;
  r->n_shear_eff = pen.n_shear_eff;
  c.d_b = c.d;
  const int32_t refusal = Penetration_Refusal(c.n_shear, pen.n_shear_eff, L.t_pen, c.d, L.state);
  if (refusal != 0) return refusal;
  c.d_head = std::max(c.d_head, c.d);
  rope(c, r);
  // The kernels design the lengths' lateral joint: in one shear plane the
  // point side's penetration p, the length cut where the point leaves member
  // 2; in two the middle member and, in the failure modes, t1 the smaller of
  // the head side and the point side's penetration (EN 1995-1-1 8.3.1.1(7),
  // Figure 8.4). The record keeps the fastener's own length.
  VM_CALC_PARAM joint = c;
  joint.l = L.l;
  joint.l_ef = L.l_ef;
  return small_fastener_kernels(joint, L.p, L.t1, r, status);
}

// The values of the result record that belong to member 1 and member 2.
void swap_member_results(Erg_Verbindungsmittel* r) {
  std::swap(r->rho_k_1, r->rho_k_2);
  std::swap(r->k_mod_1, r->k_mod_2);
  std::swap(r->f_h1_k, r->f_h2_k);
  std::swap(r->f_h1_d, r->f_h2_d);
  std::swap(r->t1_req, r->t2_req);
}

int32_t dowel_lateral(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status);

// A dowel, bolt or toothed plate in one shear plane with the metal plate as
// member 2 is the joint of a side plate (EN 1995-1-1 eq. 8.9, 8.10) with the
// members named the other way round; the middle-plate equations (8.11) would
// count a thin plate as a thick one. `lateral` designs the joint so named.
template <typename Lateral>
int32_t point_side_plate(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status, Lateral lateral) {
  VM_CALC_PARAM m = c;
  std::swap(m.kind_1, m.kind_2);
  std::swap(m.grade_1, m.grade_2);
  std::swap(m.t_1, m.t_2);
  std::swap(m.alpha_1, m.alpha_2);
  std::swap(m.theta_1, m.theta_2);
  std::swap(m.service_class_1, m.service_class_2);
  std::swap(m.gamma_M_1, m.gamma_M_2);
  swap_member_results(r);
  const int32_t code = lateral(m, r, status);
  swap_member_results(r);
  return code;
}

// The lateral part of dowels and bolts (EN 1995-1-1, 8.5.1, 8.6).
int32_t dowel_lateral(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status) {
  if (!metal(c.kind_1) && metal(c.kind_2) && Plate_Is_Classed(c.type, PLATE_MEMBER_2, c.n_shear))
    return point_side_plate(c, r, status, dowel_lateral);
  const double f_ub = bolt_strength(c);
  const bool metal1 = metal(c.kind_1), metal2 = metal(c.kind_2);
  r->n_shear_eff = c.n_shear == 2 ? 2 : 1;
  if (c.method == 0) {
    // The simplified rules with the bolt's strength.
    Joint j = joint_of(c, *r);
    j.f.f_u = f_ub;
    if (!metal1 && !metal2) {
      // A dowel is fitted; a bolt as the record says.
      j.f.fitted = c.type == FT_BOLT ? c.fitted_bolt : 1;
      r->F_v_Rk = Dowel_Lateral(c.n_shear, j.f, j.m1, j.m2, r);
    } else if (!metal1) {
      r->F_v_Rk = Plate_Middle_Lateral(j.f, j.m1, r);
    } else {
      r->F_v_Rk =
          Plate_Side_Dowel_Lateral(c.n_shear, j.f, c.d, Plate_Hole_Of_Record(c).tolerance, c.t_1, c.kind_1, j.m2, r);
    }
    simplified_gamma(c, r);
    return 0;
  }
  return failure_modes(c, {c.type, c.d, 0, c.threaded_rod, c.t_1, c.t_2, f_ub}, f_ub, r, status);
}

// Toothed-plate connectors with their bolt (EN 1995-1-1, 8.10): the bolt
// designed as a bolt of its own (8.10(1)), then the connector part of each
// shear plane. A metal plate as member 2 in one shear plane is the joint of
// a side plate named the other way round; beside a metal plate (C2, C11 in a
// side or middle plate, the others are refused) the connector part is steel
// to timber, with the timber member's thickness and density.
int32_t toothed_plate(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status) {
  const bool metal1 = metal(c.kind_1), metal2 = metal(c.kind_2);
  if (!metal1 && metal2 && Plate_Is_Classed(c.type, PLATE_MEMBER_2, c.n_shear))
    return point_side_plate(c, r, status, toothed_plate);
  VM_CALC_PARAM bolt = c;
  bolt.type = FT_BOLT;
  bolt.d = c.bolt_d;
  bolt.bolt_hole_clearance = 0;
  const int32_t code = dowel_lateral(bolt, r, status);
  if (code != 0) return code;
  const double h_e = Connector_Value(c.type, c.row, "he");
  const double d_c = Fastener_Diameter(c.type, c.row);
  if (metal1)
    r->F_c_Rk = Toothed_Plate_Steel_Lateral(c.type, d_c, c.bolt_d, h_e, c.t_2, r->rho_k_2, r);
  else if (metal2)
    r->F_c_Rk = Toothed_Plate_Steel_Lateral(c.type, d_c, c.bolt_d, h_e, c.t_1, r->rho_k_1, r);
  else
    r->F_c_Rk = Toothed_Plate_Lateral(c.type, d_c, c.bolt_d, h_e, c.t_1, c.t_2, std::min(r->rho_k_1, r->rho_k_2), r);
  // The connector part is a part of the connection: gamma_M of connections
  // (EN 1995-1-1, Table 2.3), as every fastener takes it.
  r->gamma_M_conn = Vm_Ec5()->gamma_m_connections;
  return 0;
}

// Ring connector A1 and shear plate B1, no bolt part (EN 1995-1-1, 8.9).
void ring_or_shear_plate(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  const double h_e = Connector_Value(c.type, c.row, "he");
  // A shear plate between two timber members carries like a ring connector,
  // EN 1995-1-1 8.9 with k4 = 1; the 1.1 of the shear-plate kernel belongs
  // to steel-to-timber joints.
  if (c.type == FT_RING_A1 || !metal(c.kind_1)) {
    const RuleAngles a = rule_angles(c);
    const double k1 = Connector_Angle_Factor(c.d, a.alpha_1_rad), k2 = Connector_Angle_Factor(c.d, a.alpha_2_rad);
    r->F_c_Rk = Ring_Connector_Lateral(c.d, h_e, k2 > k1 ? a.alpha_1_rad : a.alpha_2_rad, c.t_1, c.t_2,
                                       std::min(r->rho_k_1, r->rho_k_2), r);
  } else {
    r->F_c_Rk = Shear_Plate_Lateral(c.d, h_e, rule_angles(c).alpha_2_rad, c.t_2, r->rho_k_2, r);
  }
  r->gamma_M_conn = Vm_Ec5()->gamma_m_connections;
  r->n_shear_eff = c.n_shear == 2 ? 2 : 1;
}

// The lateral part of the fastener's family. Returns a refusal code or 0;
// *status is the design kernel's status. The rope share the kernels may add
// comes from `rope` on the record as the kernels read it.
int32_t lateral_part(VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status, const RopeCandidate& rope) {
  if (small_fastener(c.type)) return small_fastener_lateral(c, *rope.g, r, status, rope);
  if (Is_Dowel_Or_Bolt(c.type)) {
    c.d_b = c.d;
    rope(c, r);
    return dowel_lateral(c, r, status);
  }
  if (Is_Toothed_Plate(c.type)) {
    rope(c, r);
    return toothed_plate(c, r, status);
  }
  if (Is_Ring_Or_Shear_Plate(c.type)) ring_or_shear_plate(c, r);
  return 0;
}

}  // namespace

int32_t Mode_Carries_Rope_Effect(int32_t mode) {
  switch (mode) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:  // between timber members
    case 12:
    case 14:
    case 15:
    case 28:
    case 29:  // side plate, single shear
    case 20:
    case 22:
    case 24:  // side plates, double shear
    case 17:
    case 18:  // middle plate
      return 1;
    default:
      return 0;
  }
}

namespace {

// The part of a design that depends neither on the force-to-grain angles
// nor on k_mod: inputs, densities, spacings (which depend on the angles:
// only when asked), slip modulus, the members' k_mod kept for the load part,
// f_c,90 under the head and the axial penetration. The k_mod are applied in
// the load part; nothing here reads them.
int32_t group_part(const VM_CALC_PARAM& calc, bool with_spacings, FASTENER_GROUP_DESIGN* g) {
  VM_CALC_PARAM& c = g->calc;  // the driver's own copy
  c = calc;
  // User screws take their values from the user catalogue.
  if (c.type == FT_ASSY_USER) Copy_User_Assy_Inputs(&c);
  if (c.type == FT_SPAX_USER) Copy_User_Spax_Inputs(&c);
  // Input checks; a refusal leaves the result record as it was.
  g->code = Check_Calc_Param(c);
  g->axial_valid = 0;
  g->axial_2_valid = 0;
  g->many_loads = with_spacings ? 0 : 1;
  if (g->code != 0) return g->code;
  // A clean result record and message list.
  Erg_Verbindungsmittel& r = g->base;
  std::memset(&r, 0, sizeof r);
  calc_messages.n_codes = 0;
  calc_messages.n_notes = 0;
  // Characteristic densities of both members.
  Material_rho_k(c.kind_1, c.grade_1, c.t_1, &r.rho_k_1, c.user_material);
  Material_rho_k(c.kind_2, c.grade_2, c.t_2, &r.rho_k_2, c.user_material);
  // Special nails of the approvals: the exact method with 600 N/mm².
  if (Is_Plate_Nail(c.type)) {
    c.method = 1;
    c.f_u_k = Fastener_Steel_f_u(c);
  }
  // Spacings (when asked), the slip modulus K_ser (EN 1995-1-1, 7.1) and the
  // partial factors before the kernels set them.
  if (with_spacings) spacings(c, &r);
  r.K_ser = Slip_Modulus(c);
  r.gamma_M = r.gamma_M_conn = 1.0;
  // The members' modification factors k_mod (EN 1995-1-1, 3.1.3; the joint
  // takes the root of the two, 2.3.2.1(2)); a metal member takes the other
  // member's value.
  {
    Erg_Verbindungsmittel k = r;
    const bool m1 = metal(c.kind_1), m2 = metal(c.kind_2);
    if (!m2) Material_k_mod(c.kind_2, c.grade_2, c.service_class_2, c.load_duration, &k.k_mod_2, c.user_material);
    if (!m1) Material_k_mod(c.kind_1, c.grade_1, c.service_class_1, c.load_duration, &k.k_mod_1, c.user_material);
    if (m1) k.k_mod_1 = k.k_mod_2;
    if (m2) k.k_mod_2 = k.k_mod_1;
    g->k_mod_1 = k.k_mod_1;
    g->k_mod_2 = k.k_mod_2;
  }
  // The insertion angle (90° but for screws), f_c,90 under the head, the
  // fastener's lengths in the joint, the family and whether its axial values
  // are complete.
  if (!Is_Screw(c.type)) c.insertion_angle = 90.0;
  // A nail's, staple's or screw's thread no longer than the fastener, as its
  // lengths take it.
  if (small_fastener(c.type)) c.l_ef = std::min(c.l_ef, c.l);
  g->f_c90 = compression_perpendicular(c);
  {
    // The penetration rules' messages belong to each load's lateral part.
    const int32_t n_codes = calc_messages.n_codes, n_notes = calc_messages.n_notes;
    g->lengths = joint_lengths(c, r, &g->penetration);
    g->penetration_messages = take_messages_since(n_codes, n_notes);
  }
  if (small_fastener(c.type)) r.lengths = g->lengths;
  g->small = small_fastener(c.type) ? 1 : 0;
  g->axial_complete = Axial_Values_Complete(c.type);
  g->work = c;
  return 0;
}

// The load part for one pair of angles and one k_mod: k_mod, the axial and
// lateral parts, the sums and design values (EN 1995-1-1, 2.4.3).
int32_t load_part(FASTENER_GROUP_DESIGN* g, double alpha_1_deg, double alpha_2_deg, double k_mod_given,
                  int32_t compute_k_mod, Erg_Verbindungsmittel* result) {
  // The working copy: the fields that the lateral part changes (a staple's
  // steel, the head, the bolt's diameter) come back from the group's record.
  VM_CALC_PARAM& c = g->work;
  c.f_u_k = g->calc.f_u_k;
  c.d_b = g->calc.d_b;
  c.d_head = g->calc.d_head;
  c.alpha_1 = alpha_1_deg;
  c.alpha_2 = alpha_2_deg;
  c.k_mod_given = k_mod_given;
  c.compute_k_mod = compute_k_mod;
  Erg_Verbindungsmittel& r = *result;
  // Modification factors: given, or those of the group part for the
  // record's load-duration class, where each member's material has one
  // (EN 1995-1-1, Table 3.1).
  double k_mod_1 = k_mod_given, k_mod_2 = k_mod_given;
  if (K_Mod_Of_Load_Duration(c)) {
    if (Member_Without_Load_Duration_K_Mod(c) != 0) return NO_LOAD_DURATION_K_MOD_CODE;
    k_mod_1 = g->k_mod_1;
    k_mod_2 = g->k_mod_2;
  }
  const double f_c90 = g->f_c90;
  // The first axial part reads neither the angles nor the lateral part:
  // the same for every load of the same k_mod.
  if (g->axial_valid && g->axial_k_mod_1 == k_mod_1 && g->axial_k_mod_2 == k_mod_2) {
    r = g->axial;
  } else {
    r = g->base;
    r.k_mod_1 = k_mod_1;
    r.k_mod_2 = k_mod_2;
    axial_part(c, g->lengths, f_c90, &r);
    g->axial = r;
    g->axial_k_mod_1 = k_mod_1;
    g->axial_k_mod_2 = k_mod_2;
    g->axial_valid = 1;
  }
  // Lateral part. The failure-mode kernels add the rope share to the modes
  // that carry it, take the smallest complete value, and leave in dF_rope
  // (dF_rope_d) the share that value holds.
  int32_t status = 0;
  const int32_t code = lateral_part(c, &r, &status, RopeCandidate{g, f_c90});
  if (code != 0) return code;
  // A rule that gives a dowel-type fastener (or a toothed plate's bolt) no
  // lateral capacity has not designed it: refused, never a capacity of 0.
  // The simplified method of the annex has no rule for nails, staples and
  // screws in LVL and the products without a panel factor.
  if ((g->small || Is_Dowel_Or_Bolt(c.type) || Is_Toothed_Plate(c.type)) && !(r.F_v_Rk > 0.0))
    return c.method == 0 ? NO_SIMPLIFIED_RULE_CODE : 157;
  const bool failure_modes = c.method == 1 || c.method == 2;
  const double held_k = failure_modes ? r.dF_rope : 0.0;
  const double held_d = c.method == 2 ? r.dF_rope_d : 0.0;
  // Raised capacity of nails, staples and screws: their lateral part, not
  // the rope share.
  if ((c.raise_lateral_20 || c.raise_lateral_20_b) && c.kind_1 != MAT_GYPSUM_FIBREBOARD && g->small) {
    r.F_v_Rk = 1.2 * (r.F_v_Rk - held_k) + held_k;
    r.F_v_Rd = 1.2 * (r.F_v_Rd - held_d) + held_d;
  }
  // Axial part again on the record as it now stands (the lateral
  // part changes neither the members nor the type: f_c90 stays).
  const double flat = Staple_Crown_Factor(c);  // EN 1995-1-1, 8.4(5)
  r.F_v_Rk *= flat;
  r.F_v_Rd *= flat;
  if (g->many_loads)
    second_axial_part(g, c, f_c90, &r);
  else
    axial_part(c, g->lengths, f_c90, &r);
  // Sums and design values, F_Rd = k_mod F_Rk / gamma_M (EN 1995-1-1,
  // 2.4.3), k_mod the root of the members' values (2.3.2.1(2)). The
  // failure-mode methods' values hold their rope share already; the
  // simplified method adds its share (limited by its lateral part) here.
  if (failure_modes) {
    r.dF_rope = held_k * flat;
    r.dF_rope_d = held_d * flat;
  } else {
    r.dF_rope *= flat;
    r.F_v_Rk += r.dF_rope;
  }
  const double k = std::sqrt(r.k_mod_1 * r.k_mod_2);
  r.k_mod = k;
  if (c.method == 0 || c.method == 1) r.F_v_Rd = r.gamma_M > 0.0 ? k * r.F_v_Rk / r.gamma_M : k * r.F_v_Rd;
  // The hole bearing of an aluminium plate bounds the complete values, last.
  if ((g->small || Is_Dowel_Or_Bolt(c.type) || Is_Toothed_Plate(c.type)) && !aluminium_bound(c, &r))
    return ALUMINIUM_HOLE_REFUSED_CODE;
  r.F_Rk = r.F_v_Rk + r.F_c_Rk;
  // A connector factor that was not given falls back to gamma_M of
  // connections of the annex, never to a division by zero.
  if (!(r.gamma_M_conn > 0.0)) r.gamma_M_conn = Vm_Ec5()->gamma_m_connections;
  r.F_c_Rd = r.gamma_M_conn > 0.0 ? k * r.F_c_Rk / r.gamma_M_conn : 0.0;
  r.F_Rd = r.F_v_Rd + r.F_c_Rd;
  // Forces in kN where the caller asked for them.
  if (c.result_in_kN) {
    for (double* v : {&r.F_c_Rk, &r.F_c_Rd, &r.F_v_Rk, &r.F_v_Rd, &r.F_Rk, &r.F_Rd, &r.F_ax_Rk, &r.F_ax_Rd, &r.dF_rope,
                      &r.dF_rope_d, &r.F_v_Rk_timber, &r.F_v_Rd_timber, &r.dF_rope_timber})
      *v *= 0.001;
  }
  // A negative design status is the result, else 0.
  return status < 0 ? status : 0;
}

}  // namespace

int32_t Design_Fastener(VM_CALC_PARAM calc, Erg_Verbindungsmittel* result) {
  if (result == nullptr) return 0;
  FASTENER_GROUP_DESIGN group;
  const int32_t check = group_part(calc, true, &group);
  if (check != 0) return check;
  return load_part(&group, calc.alpha_1, calc.alpha_2, calc.k_mod_given, calc.compute_k_mod, result);
}

int32_t Design_Fastener_Group(const VM_CALC_PARAM& calc, FASTENER_GROUP_DESIGN* group) {
  if (group == nullptr) return 0;
  return group_part(calc, false, group);
}

int32_t Design_Fastener_Load(FASTENER_GROUP_DESIGN* group, double alpha_1_deg, double alpha_2_deg, double k_mod_given,
                             int32_t compute_k_mod, Erg_Verbindungsmittel* result) {
  if (group == nullptr || result == nullptr) return 0;
  if (group->code != 0) return group->code;
  calc_messages.n_codes = 0;
  calc_messages.n_notes = 0;
  many_loads = group->many_loads != 0;
  const int32_t code = load_part(group, alpha_1_deg, alpha_2_deg, k_mod_given, compute_k_mod, result);
  many_loads = false;
  return code;
}
