// Records of one fastener design: the calculation record VM_CALC_PARAM that
// the caller fills, the result record Erg_Verbindungsmittel, the user-defined
// screw description, the free embedment-strength law, and the two
// process-wide lists of message codes.
//
// Member 1 is the side member (head side), member 2 the middle member or, in
// single shear, the point-side member. Units: mm, N, N/mm², kg/m³, degrees.
//
// No formulas: the fields carry the symbols of EN 1995-1-1, Section 8
// (F_v,Rk, F_ax,Rk, M_y,Rk, f_h,k, the rope effect of 8.2.2(2)), k_mod of
// 3.1.3 and 2.3.2.1(2) and gamma_M of 2.4.1 (Table 2.3).
#pragma once

#include <cstdint>

#include "fastener_types.h"
#include "holzgueten.h"

// A user-defined screw of one of the two proprietary self-tapping families
// (ASSY-type 43, SPAX-type 44), carried whole in the fastener mask and in the
// calculation record.
struct USER_SCREW {
  char name[100];       // blank-padded name
  int32_t option_1;     // form option, not read by the library
  int32_t head_kind;    // index into the head names of the family
  int32_t thread_kind;  // index into the thread names of the family
  int32_t tip_kind;     // index into the tip names of the family
  int32_t stainless;    // 1 stainless steel
  int32_t washer;       // 1 a washer is used
  int32_t option_2;     // form options, not read by the library
  int32_t option_3;
  int32_t option_4;        // form option, not read by the library
  double d;                // nominal diameter
  double d_head;           // head diameter
  double d1;               // core diameter
  double l;                // length
  double l_ef_head;        // thread length on the head side
  double l_ef;             // thread length
  double d_washer;         // washer outer diameter
  double insertion_angle;  // degrees
};

// Free embedment-strength law f_h = factor · d^exp_d · t^exp_t · rho^exp_rho,
// used for a member whose kind is -999 while `on` is set.
struct EMBEDMENT_LAW {
  double factor;
  double exp_d;
  double exp_t;
  double exp_rho;
  int32_t on;
};

// The hole of the fasteners in a steel or aluminium plate, as the position
// states it (`plate_hole`): the clearance d0 - d of the fastener d in it (a
// connector's bolt). The record's zero is the default.
enum PLATE_HOLE_KIND {
  PLATE_HOLE_D_PLUS_1 = 0,  // d0 = d + 1 mm, the German annex's hole in steel parts (NA to 8.6, NA.7)
  PLATE_HOLE_TIGHT = 1,     // drilled to the fastener: d0 = d
  PLATE_HOLE_NORMAL = 2,    // normal round holes of steel construction (EN 1090-2, Table 11): d + 1 mm
                            // below 16 mm, d + 2 mm to 24 mm, d + 3 mm above
  PLATE_HOLE_GIVEN = 3,     // d0 = d + plate_hole_clearance
};
constexpr int32_t PLATE_HOLE_KINDS = 4;

// The distances of the holes of a connection's arrangement in its
// aluminium plate that the bearing of a hole takes (mm, EN 1999-1-1, Table
// 8.5): e1, e2 the end and edge distances, p1, p2 the spacings along and
// across the force, each the least of the arrangement (infinite where no
// neighbour lies that way). known 0: the arrangement is not known (one
// fastener, the capacity table, the fastener dialog), the plate's least
// distances of EN 1999-1-1, Table 8.2 stand (e1 = e2 = 1.2 d0, p1 = 2.2 d0,
// p2 = 2.4 d0).
struct PLATE_DISTANCES {
  int32_t known;
  double e1, e2, p1, p2;
};

// The calculation record. The caller sets the whole record to zero and then
// writes the fields; unwritten fields hold 0.
struct VM_CALC_PARAM {
  int32_t type;                // FASTENER_TYPE
  int32_t row;                 // catalogue row (connectors: connector catalogue)
  int32_t bolt_index;          // index into the fixed bolt-diameter list
  int32_t predrilled;          // 1 predrilled holes
  int32_t fitted_bolt;         // 1 hole diameter = d; 0 bolt hole beside a metal plate d + 1 mm
  int32_t threaded_rod;        // 1 threaded rod (core diameter in the lateral rules)
  int32_t n_fasteners;         // number of fasteners of the group (no effect on results)
  int32_t spruce_fir_pine;     // 1 spruce, fir or pine (screw approval rules)
  int32_t douglas_fir;         // 1 Douglas fir (passed to the spacing rules)
  int32_t min_thickness_8_18;  // 1 minimum thickness by EN eq. (8.18) with raised edge distances; 0 eq. (8.19)
  int32_t bolt_grade;          // STEEL_GRADE of bolt or dowel; negative: f_u_k is the tensile strength
  int32_t input_switch;        // copied from the input record, not read here
  int32_t service_class_1;     // 1..3
  int32_t service_class_2;
  int32_t load_duration;        // load-duration class index 0..8
  int32_t predrilled_core;      // 1 special nails in holes not wider than their core
  int32_t bolt_hole_clearance;  // type 30: 1 hole d + 1 beside a metal plate even when fitted
  double d;                     // nominal diameter
  double d1;                    // core diameter of screws
  double d_b;                   // diameter of the bolt through a connector
  double d_head;                // head diameter
  double l;                     // length
  double l_ef;                  // thread length
  double bolt_d;                // diameter of the list bolt chosen by bolt_index
  int32_t n_shear;              // shear planes, 1 or 2
  int32_t method;               // 0 simplified (annex), 1 exact (EC5 8.2), 2 design values
  int32_t raise_lateral_20;     // 1 nails, staples, screws raised by 20 %
  int32_t rope_effect;          // 1 rope-effect share added
  int32_t raise_lateral_20_b;   // second switch with the effect of raise_lateral_20
  int32_t kind_1;               // MATERIAL_TYPE of member 1
  int32_t kind_2;
  int32_t grade_1;  // grade index; -999 (and for several rules 14): user values
  int32_t grade_2;
  int32_t resin_coated;     // staples: 1 resin coated
  int32_t fibre_saturated;  // 1 timber at fibre saturation when driven
  int32_t stainless;        // 1 stainless steel fastener
  double t_1;               // thickness of member 1
  double t_2;
  double alpha_1;  // force-to-grain angle of member 1, degrees
  double alpha_2;
  double theta_1;  // staple crown to grain, degrees
  double theta_2;
  double insertion_angle;  // screw axis to grain, degrees
  double moisture;         // moisture value (default 20)
  double gamma_M_1;        // partial factor of the material of member 1
  double gamma_M_2;
  double gamma_M_steel;                         // partial factor of steel parts
  double d_washer;                              // washer outer diameter; -1 no washer
  double f_u_k;                                 // tensile strength of the fastener steel
  double k_mod_given;                           // k_mod given by the caller; -1 computed
  int32_t result_in_kN;                         // 1 resistances scaled by 0.001
  int32_t compute_k_mod;                        // 1 k_mod computed even when k_mod_given is set
  int32_t one_sided_plate;                      // 1 side member on one side only and member 1 metal
  USER_SCREW user_assy;                         // user-defined screw of type 43
  USER_SCREW user_spax;                         // user-defined screw of type 44
  double user_material[USER_MATERIAL_DOUBLES];  // user values of a member (kind 14, grade -999 or 14)
  EMBEDMENT_LAW user_embedment;                 // free embedment law of member 1 (kind -999)
  int32_t plate_hole;                           // PLATE_HOLE_KIND of the fasteners in a metal plate
  double plate_hole_clearance;                  // PLATE_HOLE_GIVEN: d0 - d in mm
  PLATE_DISTANCES plate_distances;              // the arrangement's holes in an aluminium plate
};

// The member that holds the point of a nail, staple or screw: none (the
// fastener ends in member 1), member 2 (in one shear plane, or the middle
// member in two), or in two shear planes the second side member, of member
// 1's material and as thick as member 1.
enum POINT_MEMBER { POINT_IN_NO_MEMBER = 0, POINT_IN_MEMBER_2 = 2, POINT_IN_SECOND_SIDE_MEMBER = 3 };

// The lengths of a nail, staple or screw in its joint (mm), worked out once
// for a design from the record as typed and the penetration rules' outcome
// (Fastener_Lengths, vm_lengths.h); the lateral and the axial part both read
// them. "Along the axis" counts from the point (0) towards the head.
struct FASTENER_LENGTHS {
  int32_t state;         // penetration state of the rules (Penetration_Check: 0 to 4)
  int32_t point_member;  // POINT_MEMBER
  double t_pen;          // the rules' point-side penetration, across the members
  // The lateral joint: t1 of the side members (in two shear planes the
  // smaller of t_1 and t_pen), the point-side thickness and the length and
  // thread the lateral kernels read (in one shear plane cut where the point
  // leaves member 2, the thread beyond its face cut with it).
  double t1;
  double p;
  double l;
  double l_ef;
  // The axial part. The point lies point_depth beyond the inner face of its
  // member, which is point_member_depth deep (a point deeper than that stands
  // out of the member); member 1 is head_member_depth deep from the head.
  double length;              // the fastener's own length
  double point_depth;         // along the axis
  double point_member_depth;  // along the axis
  double head_member_depth;   // along the axis
  double penetration;         // the fastener inside the point's member, across the members
  double thread_point;        // the thread (profiled length, coated length) inside the point's member, along the axis
  double thread_head;         // the thread inside member 1, along the axis
  double shank_point;  // the smooth shank (the fastener less its thread) inside the point's member, along the axis
};

// The result record of one design. The driver clears it before it computes;
// every rule then writes its own fields.
struct Erg_Verbindungsmittel {
  double F_v_Rk;        // characteristic lateral capacity of one fastener (N)
  double F_c_Rk;        // characteristic capacity of the connector part
  double F_c_Rd;        // design value of the connector part
  double F_v_Rd;        // design lateral capacity
  double gamma_M;       // partial factor of the lateral part
  double gamma_M_conn;  // partial factor of the connector part
  double red_factor;    // reduction factor k of the capacity (at most 1)
  double f_u_k;         // tensile strength used for M_y
  double beta;          // f_h,2,k / f_h,1,k of the characteristic values
  double t_pen;         // usable penetration depth
  double F_Rk;          // F_v_Rk + F_c_Rk
  double F_Rd;          // F_v_Rd + F_c_Rd
  // axial capacity
  double f_head_k;          // head pull-through parameter used
  double F_ax_head_thread;  // withdrawal of the thread part in member 1
  double F_ax_point;        // withdrawal of the point side
  double F_head_side;       // capacity of the head side
  double l_ef_head;         // thread length in member 1
  double l_ef_point;        // thread length inside the point's member that the withdrawal took
  // The lengths of a nail, staple or screw in its joint that the design took
  // (the driver's; zero for other fasteners).
  FASTENER_LENGTHS lengths;
  double F_ax_min;   // the result F_ax,Rk
  double F_ax_Rk;    // characteristic axial capacity
  double F_ax_Rd;    // design axial capacity
  double f_ax_nail;  // withdrawal parameter of nails
  double f_head_k_copy;
  double dF_rope;       // rope-effect share that F_v_Rk holds
  double k_d;           // diameter factor of wood screws
  double f_ax_k;        // withdrawal parameter used
  double axial_unit;    // written as 1.0
  double panel_factor;  // panel factor c_p
  double plate_factor;  // side-plate factor of small fasteners
  double rho_k_1;       // characteristic densities
  double rho_k_2;
  double group_factor;  // 1.0
  // kernel fields
  double k_alpha;  // connector factors
  double k3;
  double k1;
  double k2;
  double a3t_min;  // minimum loaded end distance of a toothed plate
  double k90;      // k90 and f_h,0 inside the plate kernels
  double f_h0_k;
  double M_y_Rk;  // characteristic yield moment (Nmm)
  double f_h1_k;  // characteristic embedment strengths
  double f_h2_k;
  double M_y_d;  // design values (design-value method)
  double f_h1_d;
  double f_h2_d;
  double beta_d;  // f_h,2,d / f_h,1,d of the design-value kernel
  double t1_req;  // required thicknesses
  double t2_req;
  double plate_interp;  // interpolation factor thin/thick plate
  double k_mod_1;       // modification factors
  double k_mod_2;
  int32_t mode_d;            // governing failure mode, design-value method (30: hole bearing)
  int32_t mode_k;            // governing failure mode, exact method
  int32_t spacing_status_1;  // spacing rule code of member 1 and member 2
  int32_t spacing_status_2;
  int32_t n_shear_eff;    // shear planes that the penetration allows
  int32_t steel_governs;  // 1 screw steel below point-side withdrawal
  double a_1[6];          // a1, a2, a3,t, a3,c, a4,t, a4,c of member 1
  double a_2[6];          // the same of member 2
  double K_ser;           // slip modulus per shear plane and fastener (N/mm)
  // buckling of an axially compressed self-tapping screw
  double chi_b;     // reduction factor
  double lambda_k;  // relative slenderness
  double k_b;       // the factor k
  double N_ki_k;    // elastic buckling load
  double N_pl_k;    // plastic resistance of the core
  double N_pl_d;
  double f_y_k;   // yield strength of the screw steel
  double c_h;     // elastic foundation modulus
  double E_s;     // 210000 N/mm²
  double I_core;  // second moment of the core (mm⁴)
  double gamma_M1_steel;
  double N_b_Rk;     // characteristic buckling resistance
  double F_ax_b_Rk;  // characteristic withdrawal resistance of the check
  double N_b_Rd;
  double F_ax_b_Rd;
  double f_ax_b_k;  // withdrawal parameter
  double f_ax_b_d;
  double F_buckling_Rk;  // min(F_ax_b_Rk, N_b_Rk)
  double F_buckling_Rd;  // min(F_ax_b_Rd, N_b_Rd)
  int32_t buckling_governs_k;
  int32_t buckling_governs_d;
  int32_t plate_class;  // 0 thin, 1 between, 2 thick plate
  double alu_f_u;       // ultimate strength of the aluminium plate
  double gamma_M_alu;   // partial factor of aluminium
  double alu_k1;        // k1 and alpha_b of the hole-bearing rule
  double alu_alpha_b;
  double F_b_Rk;       // characteristic hole-bearing resistance
  double F_b_Rd;       // F_b_Rk / gamma_M_alu
  int32_t alu_planes;  // shear planes whose forces that hole carries: a shear plane takes F_b_Rk / alu_planes
  // The fastener's values of the timber's rules, before the bearing of an
  // aluminium plate bounds them: F_v_Rk = min(F_v_Rk_timber, F_b_Rk /
  // alu_planes), F_v_Rd = min(F_v_Rd_timber, F_b_Rd / alu_planes). Without an
  // aluminium plate they equal F_v_Rk, F_v_Rd, dF_rope, gamma_M, mode_k and
  // mode_d.
  double F_v_Rk_timber;
  double F_v_Rd_timber;   // k_mod F_v_Rk_timber / gamma_M_timber, or the design-value method's own
  double dF_rope_timber;  // the rope share F_v_Rk_timber holds
  double gamma_M_timber;
  int32_t mode_k_timber;
  int32_t mode_d_timber;
  int32_t embed_status;  // message code the last kernel left
  double dF_rope_d;      // rope-effect share that F_v_Rd holds (design-value method)
  int32_t mode_k_thin;   // an interpolated plate: the thin plate's mode of mode_k (else 0)
  int32_t mode_d_thin;   // the same of mode_d
  // The side members' thickness t1 with which a nail, staple or screw in two
  // shear planes was designed (mm): the side member's, or the point-side
  // penetration where that is shorter; written where the rules read it (the
  // failure modes with timber side members, a metal middle plate), else 0.
  double t1_lateral;
  // The bearing of an aluminium plate as the design worked it out (the
  // fields above F_b_Rk, alu_k1, alu_alpha_b, alu_f_u, gamma_M_alu and
  // alu_planes with them): the fastener d and the plate's t of F_b_Rk = k1
  // alpha_b f_u d t, f_ub of alpha_b <= f_ub / f_u, the hole d0 and the
  // distances k1 and alpha_b took (plate_distances.known 0: the least of
  // EN 1999-1-1, Table 8.2), the holes of one fastener in the plate (a
  // staple's two legs: 2, else 1) and the plate's share of one shear plane
  // alu_holes F_b_Rk / alu_planes and alu_holes F_b_Rd / alu_planes (N, as
  // F_b_Rk, also with result_in_kN).
  double alu_d;
  double alu_t;
  double alu_f_ub;
  double alu_d0;
  PLATE_DISTANCES alu_distances;
  int32_t alu_holes;
  double F_b_Rk_share;
  double F_b_Rd_share;
  // k_mod of the design values, sqrt(k_mod_1 k_mod_2) (EN 1995-1-1,
  // 2.3.2.1(2)).
  double k_mod;
};

// Two bounded lists of message codes that the rules fill while they compute.
enum { CALC_MESSAGE_LIST_SIZE = 500 };

struct CALC_MESSAGE_LISTS {
  int32_t codes[CALC_MESSAGE_LIST_SIZE];
  int32_t notes[CALC_MESSAGE_LIST_SIZE];
  int32_t n_codes;
  int32_t n_notes;
};

// The one process-wide instance; the connection model clears it whole before
// each design.
extern CALC_MESSAGE_LISTS calc_messages;

// Append a code (note) while the list holds fewer than 500 entries; a further
// code is dropped.
void Calc_Message_Add_Code(int32_t code);
void Calc_Message_Add_Note(int32_t code);
// Empties both lists and both counts.
void Calc_Messages_Clear(void);

// Code families: the groups of fastener types and member kinds are those of
// fastener_types.h and holzgueten.h (Is_Nail, Is_Screw, Is_Connector,
// Is_Metal_Plate, Is_Panel_Or_Engineered, ...). The variant predicates of the
// screws return 1 or 0.
int32_t Is_Full_Thread_Screw(int32_t type, int32_t assy_thread_kind, int32_t spax_thread_kind);
int32_t Is_Countersunk_Screw(int32_t type, int32_t head_kind);
// The same group as Is_Nail_Staple_Or_Screw.
int32_t Is_Nail_Staple_Or_Screw_B(int32_t type);
// For the screws 2..15, 43, 44: 30 (bolt rules) when d > 6.001 mm, else 0
// (nail rules); every other type unchanged.
int32_t Lateral_Rule_Type(int32_t type, double d);

// Kind and grade of a side of the joint that a rule does not read: no
// material table knows them, so no rule applies to that side.
enum { NO_MEMBER_KIND = -1, NO_MEMBER_GRADE = -1 };

// Copy the user screw of type 43 (44) into the working fields of the record;
// any other type leaves it unchanged. Both return the record pointer.
VM_CALC_PARAM* Copy_User_Assy_Inputs(VM_CALC_PARAM* record);
VM_CALC_PARAM* Copy_User_Spax_Inputs(VM_CALC_PARAM* record);
