// Dowel-type fasteners beside or between steel (MATERIAL_TYPE 12) and
// aluminium (16) plates: the plate classes thin, between and thick, the
// simplified kernels of the German annex and the failure modes of
// EN 1995-1-1, 8.2.3, with characteristic and with design values.
//
// The fastener and the timber member as vm_joint.h gives them (the timber's
// force-to-grain angle in radians, as every rule of the library takes it;
// the fastener's insertion angle in degrees); t_p is the plate thickness.
// The kernels that take the whole calculation record take the angle of its
// member 2 beside it, in radians: they do not read the record's degrees.
// d, l, t in mm; densities kg/m³; f_u N/mm²; moments Nmm; forces N per shear
// plane. Every kernel writes its fields only when the result record is not
// null.
#pragma once

#include <cstdint>

#include "vm_axial.h"
#include "vm_joint.h"
#include "vm_records.h"

// Failure-mode codes of fasteners with metal plates (mode_k, mode_d), each
// named by the letter of its equation in EN 1995-1-1, 8.2.3.
enum PLATE_MODE {
  MODE_THIN_A = 11,    // side plate, single shear, thin: (8.9 a) 0.4 f_h t d
  MODE_THIN_B = 12,    // (8.9 b) 1.15 sqrt(2 M_y f_h d)
  MODE_THICK_C = 13,   // side plate, single shear, thick: (8.10 c) f_h t d
  MODE_THICK_D = 14,   // (8.10 d) f_h t d (sqrt(2 + 4 M_y / (f_h d t²)) - 1)
  MODE_THICK_E = 15,   // (8.10 e) 2.3 sqrt(M_y f_h d)
  MODE_MIDDLE_F = 16,  // middle plate: (8.11 f), (8.11 g), (8.11 h)
  MODE_MIDDLE_G = 17,
  MODE_MIDDLE_H = 18,
  MODE_THIN_J = 19,  // side plates, double shear, thin: (8.12 j), (8.12 k)
  MODE_THIN_K = 20,
  MODE_THICK_L = 21,  // side plates, double shear, thick: (8.13 l), (8.13 m)
  MODE_THICK_M = 22,
  MODE_BETWEEN_L = 23,  // double shear, between: the thick part's equation
  MODE_BETWEEN_M = 24,
  MODE_BETWEEN_C = 27,  // single shear, between: the thick part's equation
  MODE_BETWEEN_D = 28,
  MODE_BETWEEN_E = 29,
};

// Plate classes.
enum PLATE_CLASS { PLATE_THIN = 0, PLATE_BETWEEN = 1, PLATE_THICK = 2 };

// Class of a plate of thickness t_p for a fastener of diameter d: thick when
// t_p >= d', thin when t_p <= d'/2 (0.5 µm tolerance), between otherwise
// with x = 2 t_p/d' - 1; d' = d for steel, 1.4422495703074083 d for
// aluminium. Special nails 22..24 on a plate of at least 2.0 mm (aluminium
// 2.8844991406148166 mm) are thick; types 45 and 46 always thick with the
// factor -1. *factor (optional): 0 thin, x between, 1 thick, -1 for 45, 46.
int32_t Plate_Thickness_Class(int32_t type, int32_t plate_kind, double d, double t_p, double* factor);

// The diameter d' that an aluminium plate is classed by in place of d:
// 3^(1/3) d = 1.4422 d, a plate of the same bending stiffness as a steel
// plate of d (E_steel / E_aluminium = 210000 / 70000 = 3). A rule of the
// program: EN 1995-1-1, 8.2.3(1) names steel plates only.
double Alu_Plate_Diameter(double d);

// The hole d0 of a fastener in a steel or aluminium plate (mm): the one hole
// that the design classifies the plate by (EN 1995-1-1 8.2.3(1)) and that
// the plate's bearing, its net section and its minimum spacings take (EN
// 1993-1-8, Tables 3.3, 3.4), in a side plate as in a middle plate. d0 the
// hole, d the fastener in it (a connector's bolt), tolerance the clearance
// d0 - d as the position states it (not the difference of the two, which
// may lie a rounding error below a typed clearance).
// source: where the hole comes from (PLATE_HOLE_SOURCE).
struct PLATE_HOLE {
  double d0;
  double d;
  double tolerance;
  int32_t source;
};

// Where a fastener's hole in a plate comes from: the hole of a fitted bolt
// (a connector's too), or the position's rule (PLATE_HOLE_KIND, a kind the
// rule does not know as its default d + 1 mm).
enum PLATE_HOLE_SOURCE {
  HOLE_OF_FITTED_BOLT = 1,
  HOLE_D_PLUS_1 = 2,
  HOLE_TIGHT = 3,
  HOLE_NORMAL = 4,
  HOLE_GIVEN = 5,
};

// The member of a joint that a metal plate is, numbered as the calculation
// record numbers its members: member 1 the side member (the head side; the
// connection model's member 0, the window's "_sh"), member 2 the middle
// member or, in one shear plane, the point-side member (the model's member
// 1, "_mh").
enum PLATE_MEMBER : int32_t { PLATE_MEMBER_1 = 1, PLATE_MEMBER_2 = 2 };

// Whether the design classes a metal plate as thin, between or thick (EN
// 1995-1-1 8.2.3(1): by its thickness and the clearance of its hole,
// Plate_Class_Of_Hole) for the fastener type as the member of the joint in
// n_shear shear planes: a side plate (member 1) always; a plate as member 2
// in one shear plane (n_shear not 2) where a dowel, a bolt or a connector's
// bolt stands in it, which the design takes as the side plate of its joint
// with the members named the other way round. A middle plate between two
// shear planes takes eq. (8.11), which knows no class, and so does a plate as
// member 2 that nails, staples or screws are driven into.
bool Plate_Is_Classed(int32_t type, PLATE_MEMBER member, int32_t n_shear);

// The holes of a position's fasteners in its plates as the position states
// them: a PLATE_HOLE_KIND (vm_records.h) and, for PLATE_HOLE_GIVEN, the
// clearance in mm.
struct PLATE_HOLE_RULE {
  int32_t kind;
  double clearance;
};

// d0 - d of a fastener of diameter d in a hole of the rule: 1 mm (the
// default, also for a kind the rule does not know), 0 (tight), the normal
// clearance of EN 1090-2, Table 11 (Bolt_Hole_Diameter), or the clearance
// given.
double Plate_Hole_Clearance(PLATE_HOLE_RULE rule, double d);

// Whether the design reads the hole of the position's rule (PLATE_HOLE_RULE)
// for the fastener, in a side plate as in a middle plate: nails, staples,
// screws, dowels, bolts, and the bolts of the connectors made for a plate
// (shear plate B1, toothed plates C2 and C11); not a fitted bolt (a
// connector's too), whose hole is its d, nor the connectors made for two
// timber members (A1, C1, C5, C10), which the design refuses beside a plate.
bool Plate_Hole_By_Rule(int32_t type, int32_t fitted);

// The hole of the fastener type (d its diameter, of a connector d_c; bolt_d
// the bolt of a connector; row its catalogue row) in a plate: a fitted bolt
// (a connector's too) d, every other fastener the hole of the rule around it
// (a connector's bolt, B1 its own bolt "d3").
PLATE_HOLE Plate_Hole(int32_t type, double d, double bolt_d, int32_t row, int32_t fitted, PLATE_HOLE_RULE rule);

// Plate_Hole of the record's fastener (plate_hole, plate_hole_clearance; a
// bolt with bolt_hole_clearance in the hole of the rule even when fitted).
PLATE_HOLE Plate_Hole_Of_Record(const VM_CALC_PARAM& c);

// The six distances of a fastener in a steel or aluminium plate from its
// hole d0 (a1, a2, a3,t, a3,c, a4,t, a4,c as Min_Spacings writes them): EN
// 1993-1-8, Table 3.3 at its lower limits, p2 = 2.4 d0 both ways (p1 may be
// 2.2 d0), every end and edge distance e1 = e2 = 1.2 d0, whatever the angle.
void Plate_Min_Spacings(double d0, double* a);

// A wood screw through a side plate: whether its smooth shank in the timber
// (the lengths' shank_point, vm_lengths.h: the shank as it lies, whatever
// stands out of the timber) takes the shank's yield moment 0.3 f_u d^2.6 in
// the modes with a hinge in the timber (EN 1995-1-1 8.7.1(2): at least 4 d
// into the timber), else every mode takes the thread's.
bool Wood_Screw_Shank_Counts(int32_t type, double d, double shank_in_timber);
// Whether the failure modes with a side plate take that shank's moment: a
// wood screw through a steel or aluminium side plate in one shear plane, in
// the exact or the design-value method (the simplified rules and the outer
// plates of two shear planes take the thread's), its shank in the timber as
// the lengths give it 4 d and more. The print list states it where it holds.
bool Side_Plate_Shank_Moment(const VM_CALC_PARAM& c, const FASTENER_LENGTHS& L);

// Whether the annex's rule gives the plate its class whatever its hole:
// special nails of load class 3 (22 to 24) on a plate of at least 2.0 mm
// (aluminium 2.8844991406148166 mm) are thick plates, the approved nails 45
// and 46 take their approval's factor.
bool Plate_Class_By_Approval(int32_t type, int32_t plate_kind, double t_p);

// EN 1995-1-1 8.2.3(1): whether the clearance of a hole lies below 0.1 d,
// decided on the values as the position states them, not on their binary
// images (Typed_Below_Product: in whole millionths of a millimetre, the six
// decimals the input file and the fields keep), so that a clearance of
// exactly 0.1 d (1.2 mm at d = 12 mm, 0.3 mm at d = 3 mm) is never below it.
// A clearance or a diameter that is no number, or beyond a kilometre, is not
// below.
bool Clearance_Below_Tenth_Of_D(double clearance, double d);

// The class the design takes: Plate_Thickness_Class of the thickness, and
// EN 1995-1-1 8.2.3(1), which calls a plate thick only where the hole
// tolerance is below 0.1 d (Clearance_Below_Tenth_Of_D): with a tolerance of
// 0.1 d or more a plate above 0.5 d is designed as a thin plate (the
// interpolation would run toward a thick plate the joint does not have),
// unless Plate_Class_By_Approval. d the fastener in the hole; *factor as
// Plate_Thickness_Class; *by_clearance (optional) 1 where the tolerance made
// the plate thin.
int32_t Plate_Class_Of_Hole(int32_t type, int32_t plate_kind, double d, double t_p, double clearance, double* factor,
                            int32_t* by_clearance);

// Simplified method, plate as middle member (and the thick-plate part of the
// side-plate kernel): k 2 sqrt(M_y f_h d) in the timber member.
double Plate_Middle_Lateral(const JOINT_FASTENER& f, const JOINT_MEMBER& timber, Erg_Verbindungsmittel* result);

// Simplified method, plates of the kind and thickness t_p as side members,
// dowels and bolts (and the bolts of connectors); the plate is classified
// by the diameter d_class and the hole tolerance (Plate_Class_Of_Hole). The
// timber member's free law is not read.
double Plate_Side_Dowel_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, double d_class, double tolerance,
                                double t_p, int32_t plate_kind, const JOINT_MEMBER& timber,
                                Erg_Verbindungsmittel* result);

// Simplified method, nails, staples and screws through a side plate (its
// kind, grade and thickness) in a hole of the tolerance d0 - d, which
// classifies the plate (Plate_Class_Of_Hole): k c_s sqrt(2 M_y f_h d); also
// stores F_v_Rk.
double Plate_Side_Small_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& plate,
                                double tolerance, const JOINT_MEMBER& timber, Erg_Verbindungsmittel* result);

// Failure modes with side plates (EN 1995-1-1 eq. 8.9 to 8.13), exact method
// and characteristic values of the design-value method; read the record, the
// force-to-grain angle of its member 2 in radians and rho_k_2, t_pen and
// dF_rope of the result record. dF_rope is the rope share a mode carrying it
// (b, c, d, k, m) may add (Rope_Share_Of_Mode limits it); the governing value
// is the smallest complete one, between a thin and a thick plate the
// interpolation of the two complete capacities, and dF_rope returns the share
// that value holds. A wood screw takes the thread's yield moment in every
// mode unless its smooth shank reaches 4 d into the timber (the result
// record's lengths.shank_point, as the driver's lengths put it). Writes
// plate_class and plate_interp (the factor x taken). Return 0.
int32_t Plate_Side_Johansen_Lateral(const VM_CALC_PARAM& calc, double alpha_2_rad, Erg_Verbindungsmittel* result);
// The same with design values (k_mod_2 of the result record, gamma_M_2,
// gamma_M_steel).
int32_t Plate_Side_Johansen_Design(const VM_CALC_PARAM& calc, double alpha_2_rad, Erg_Verbindungsmittel* result);

// Failure modes with a plate as middle member (eq. 8.11 f to h) in the
// timber member 1 (its free law is not read), g and h with the rope share of
// dF_rope, which returns the governing value's share; return 0 and the
// governing mode through the optional output. The design form reads
// gamma_M_1, gamma_M_steel and k_mod_1.
int32_t Plate_Middle_Johansen_Lateral(int32_t method, const JOINT_FASTENER& f, const JOINT_MEMBER& timber,
                                      Erg_Verbindungsmittel* result, int32_t* mode = nullptr);
int32_t Plate_Middle_Johansen_Design(const DESIGN_FACTORS& g, const JOINT_FASTENER& f, const JOINT_MEMBER& timber,
                                     Erg_Verbindungsmittel* result);
