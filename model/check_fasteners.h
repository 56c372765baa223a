// Fastener check of a connection: the fastener group (centroid, polar
// moment), the elastic distribution of every load combination onto the
// fasteners, the rows and effective numbers, and the utilisation of every
// fastener in every combination.
//
// Frame: the drawing frame of the joint (mm, x right, y up, angles counter-
// clockwise from x). The group forces are F_a along the middle member's grain
// (direction A, at the angle phi of the middle member) and F_c across it
// (direction C, at phi + 90 degrees); a moment M is positive counter-
// clockwise. Forces in N, moments in Nmm.
#pragma once

#include <QList>
#include <QPointF>
#include <numbers>
#include <vector>

#include "bramid_2_input.h"
#include "check_records.h"
#include "knoten.h"
#include "vm_records.h"

class BRAMID_2_DATA;

// Centroid, polar moment and moment-lever value k_s of the group's positions.
// angle_deg is subtracted from the direction of the centroid phi_s.
void cal_vm_schwerpunkt(VM_GRUPPE* gruppe, double angle_deg);

// The eccentricity of the group's centroid (x_s, y_s, mm from the node) for
// a load in the directions A (at phi_deg) and C: the load (F_a, F_c) acts at
// the node, where the members' axes meet, and its moment about the node
// taken at the centroid is F_a·e_x + F_c·e_y, e_x = -c_s and e_y = a_s with
// a_s, c_s the centroid along A and C. Both +0 for a centroid at the node
// or not more than 1e-9·size from it (size: the group's root-mean-square
// radius √(I_p/n), mm), the rounding of a layout symmetric about the node.
struct GROUP_ECCENTRICITY {
  double e_x = 0.0, e_y = 0.0;
};
GROUP_ECCENTRICITY Group_Eccentricity(double x_s, double y_s, double size, double phi_deg);

// The point where the distribution takes the group's load (frame of the
// positions, mm): the node, where the members' axes meet and the bars' forces
// act, or the centroid where the distribution takes that as the node (a
// centroid on the node, Group_Eccentricity). The members' statics take the
// bars' forces there, so that they close with the fastener forces.
QPointF Group_Load_Point(const VM_LASTFALL& lf);

// Appends one load combination distributed onto the fasteners. phi_deg is
// the angle of direction A (the middle member's grain) in the frame of the
// positions.
//
// The moment share of fastener i is perpendicular to its radius from the
// centroid and turns with M': in the frame of the positions M'/I_p·(-Δy,
// Δx), in the directions A and C -ΔC·M'/I_p and ΔA·M'/I_p, where ΔA, ΔC are
// the offsets from the centroid along A and C and M' = M - (F_a·e_x +
// F_c·e_y) the moment about the centroid (Group_Eccentricity). The shares add up to
// no force and to the moment M' (Σ r²·M'/I_p = M'); with F/n at every
// fastener the forces take M about the node.
void cal_vm_kraefte(VM_GRUPPE* gruppe, double F_a, double M, double F_c, double k_mod, double phi_deg = 0.0);
// The same combination as a record, not appended.
VM_LASTFALL Load_Distribution(const VM_GRUPPE& gruppe, double F_a, double M, double F_c, double k_mod,
                              double phi_deg = 0.0);

// The load of the other member group of combination i when the node is not
// in equilibrium (VM_GRUPPE::andere_lastfaelle), else null.
const VM_LASTFALL* Other_Group_Load(const VM_GRUPPE& gruppe, int i);

// The force on the fastener at the position in the distributed combination
// lf, exactly as the distribution computes it.
VM_KRAFT Fastener_Force(const VM_LASTFALL& lf, const VM_POSITION& position);

// The same for many combinations of one group: the levers of the fasteners
// about the centroid are worked out once and kept while the centroid and the
// direction A stay (the same for every combination of one check).
// Whether every fastener of the load takes the same force: no moment share
// (one fastener, no polar moment of the group, or M' = 0).
inline bool Same_Fastener_Force(const VM_LASTFALL& lf) { return !(lf.n > 1 && lf.I_p > 0.0) || lf.M_strich == 0.0; }

class VM_FORCES {
 public:
  explicit VM_FORCES(int n = 0) { levers_.reserve(n > 0 ? static_cast<size_t>(n) : 0); }
  // with_angle 0: all but the force angle (left 0).
  void force(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions, int j, VM_KRAFT* kraft, int with_angle = 1) {
    const bool shares = lf.n > 1 && lf.I_p > 0.0;
    VM_HEBEL h;
    if (shares) h = levers(lf, positions)[static_cast<size_t>(j)];
    Fastener_Shares(kraft, lf.F_a, lf.M_strich, lf.F_c, h, lf.n, shares ? lf.I_p : 0.0, with_angle);
  }
  // The components F_A and F_C of the fasteners 0 .. n - 1 in lf, n the
  // smaller of the counts of the positions and of lf, exactly as force gives
  // them (Fastener_Shares); returns n.
  int components(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions, std::vector<double>* F_A,
                 std::vector<double>* F_C);
  // cos and sin of the angle of A in lf (φ, degrees), worked out again only
  // where φ changes (a zero of the other sign is a change: its sine is the
  // other zero).
  void direction(const VM_LASTFALL& lf, double* c, double* s);

 private:
  double direction_phi_ = 0.0, direction_c_ = 1.0, direction_s_ = 0.0;
  bool have_direction_ = false;
  std::vector<VM_HEBEL> levers_;
  double phi_ = 0.0, x_s_ = 0.0, y_s_ = 0.0;
  bool valid_ = false;
  // The levers of every position for the centroid and direction of lf.
  const std::vector<VM_HEBEL>& levers(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions) {
    if (!(valid_ && phi_ == lf.phi && x_s_ == lf.x_s && y_s_ == lf.y_s && levers_.size() == size_t(positions.size())))
      find_levers(lf, positions);
    return levers_;
  }
  void find_levers(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions);
};

// k_mod of a load combination as the load table holds it: the value at the
// first member end present at the node that is no steel or aluminium plate
// (a plate row holds none that a check takes), else at the first present
// end (an absent end keeps the default).
double Load_Table_K_Mod(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last);

// k_mod with which the fastener check designs the fasteners in a load
// combination, EN 1995-1-1 (2.6): the root of the two members' k_mod that
// the calculation takes (Member_K_Mod, check_shared.h), the load table's
// value (Load_Table_K_Mod) given for the class "frei"; a metal plate takes
// the value of the timber it joins.
double Combination_K_Mod(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last);

// Largest fastener force 0.5|F| + 0.5|M|·Σ|x| / (Σx² + Σy²).
double max_vm_kraft(VM_GRUPPE* gruppe, double M, double F, int unused, double angle_deg);

// Row counts and mean spacings of every position along two directions: rows
// are the positions whose coordinate y' = x·sin a + y·cos a lies within the
// position's tolerance (tolerance[i], mm) of the position's own. A row along
// a member at the angle psi is found with a = -psi. Angles in degrees.
void cal_vm_reihen(QList<VM_POSITION>* positionen, const double* tolerance, double angle_1_deg, double angle_2_deg);

// Effective number of the position's row along direction 1 or 2 for the
// fastener of the record, for the force component along the row (EN
// 1995-1-1, 8.1.2(5): eq. (8.34), n^k_ef of 8.3.1.1(8) or eq. (8.71)); the
// force-to-grain angle (degrees) does not enter it. Stored in the position
// and returned.
double cal_nef_1(const VM_CALC_PARAM& param, VM_POSITION* position, double angle_deg);
double cal_nef_2(const VM_CALC_PARAM& param, VM_POSITION* position, double angle_deg);

// Angle to the side member's grain: force angle + delta, folded into [0, π];
// radians, as the forces of the distribution take their direction.
inline double Normalised_Alpha_1(double force_angle_rad, double delta_rad) {
  double a = force_angle_rad + delta_rad;
  if (a > std::numbers::pi) a -= std::numbers::pi;
  if (a < 0.0) a += std::numbers::pi;
  return a;
}

// Utilisations of one fastener with the capacity R (N) under the force of
// kraft: |F|/R, the rows along direction 2 (n_2·|F_A| / (n_ef_2·R)) and
// direction 1 (n_1·(|cos δ·F_A| + |sin δ·F_C|) / (n_ef_1·R)), the largest of
// them. A toothed-plate connector's row carries n_ef_i of the connectors
// times their part and the bolts' own n_ef_bolt_i times the bolt's part
// R_bolt of the result (EN 1995-1-1, 8.5.1.1(4) for the bolts, 8.10 with 8.9
// for the connectors). A capacity that is not above zero (or not a number)
// cannot verify the fastener: 2.0e100 in all three; returns 0 then, else 1.
int Fastener_Utilisation(const VM_KRAFT& kraft, const VM_POSITION& position, double R, double delta,
                         VM_ERGEBNIS* ergebnis);

// The capacity of a row per fastener: n_ef R, for a toothed-plate connector
// n_ef (R - R_bolt) + n_ef,bolt R_bolt.
inline double Row_Capacity(double n_ef, double R, double n_ef_bolt, double R_bolt) {
  return R_bolt != 0.0 ? n_ef * (R - R_bolt) + n_ef_bolt * R_bolt : n_ef * R;
}

// The fastener utilisation that marks a fastener as not verifiable.
constexpr double kNotVerifiable = 99.9;
// A fastener's own utilisations where it cannot be verified
// (Fastener_Utilisation); a utilisation not below it is not verifiable.
constexpr double kNotVerifiableUtilisation = 2.0e100;

// What the fastener check of one combination asks of the fasteners: its
// largest utilisation, or kNotVerifiable when a fastener could not be
// verified (its utilisations held 2.0e100).
double Combination_Demand(const VM_LASTFALL_ERGEBNIS& result);

// What the fastener check reads of the design of one fastener for one load:
// the design's message code (0 = success), the governing failure modes of
// the design-value method (mode_d) and of the others (mode_k), the capacity
// with the connector part, characteristic and design (F_Rk, F_Rd), and the
// design capacity of the bolt's part of a toothed-plate connector (F_v_Rd),
// N. A failed design counts with the capacity 0.
struct VM_LOAD_DESIGN {
  int code = 0, mode_d = 0, mode_k = 0;
  double F_Rk = 0.0, F_Rd = 0.0, F_v_Rd = 0.0;
};

// Design of one fastener for the check: the position's fastener for the
// angle alfa_1_rad (to the side member's grain) and the force angle
// winkel_rad (to the middle member's grain), both radians as the force
// directions of the distribution are (the design converts them into the
// calculation record's degrees), with k_mod; the same for the same position,
// angles and k_mod. *param points to the calculation record of the
// position's fastener group as the design driver uses it (its type,
// diameter, shear planes, predrilling and method hold for every load; it
// stays valid until the run ends).
struct VM_CHECK_DESIGN {
  using DESIGN = VM_LOAD_DESIGN(void* context, const VM_POSITION& position, double alfa_1_rad, double winkel_rad,
                                double k_mod, const VM_CALC_PARAM** param);
  void* context = nullptr;
  // Tolerance of the row search of a position: the fastener diameter, mm.
  double (*row_tolerance)(void* context, const VM_POSITION& position) = nullptr;
  DESIGN* design = nullptr;
  // Called once after the last design (may be null): the state that the
  // design of the last pair leaves (the data object's calculation record,
  // the design library's messages) is set as a full design of it leaves it.
  void (*finish)(void* context, const VM_POSITION& position, double alfa_1_rad, double winkel_rad,
                 double k_mod) = nullptr;
};

// The check proper over all load combinations of the group; fills the
// governing values of every combination (VM_LASTFALL_ERGEBNIS), the
// fasteners that could not be verified (VM_NICHT_NACHWEISBAR) and the
// governing record of the data object. The results of the fasteners are
// not kept: memory grows with the number of fasteners and of combinations,
// not with their product. Returns 0.
int Fastener_Check_Run(BRAMID_2_DATA* data, const VM_CHECK_DESIGN& design);

// The results of the fasteners in combination lastfall of the last check
// run with the same design (Fastener_Check_Run), worked out again exactly as
// that check worked them out: its governing load, its k_mod, the rows and
// effective numbers it found. Empty when the check did not design that
// combination, or when they do not give its kept values (the number of
// fasteners, the largest utilisation, the governing fastener, the count not
// verifiable): its input has changed since. Returns their number.
int Fastener_Combination_Results(BRAMID_2_DATA* data, const VM_CHECK_DESIGN& design, int lastfall,
                                 std::vector<VM_ERGEBNIS>* results);
