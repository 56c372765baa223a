// The design of one dowel-type fastener or connector in a joint of two
// members, from the calculation record to the result record: input checks,
// densities, minimum spacings, slip modulus, modification factors, axial
// capacity and rope effect, the lateral kernel of the fastener family and
// calculation method, partial factors and design values.
#pragma once

#include <cstdint>

#include "vm_axial.h"
#include "vm_records.h"
#include "vm_simplified.h"

// Returns 0 when computed; a positive message code when the input checks
// refuse the case (the result record is then untouched), when the
// penetration of a nail, staple or screw does not carry the joint (6, 7, 8;
// the record holds what was computed up to there), when the rule gives a
// dowel-type fastener or a toothed plate's bolt no lateral capacity (173 in
// the simplified method, 157 in the others: never a capacity of 0 with
// code 0), when k_mod is taken from a load-duration class for which a
// member's material has none in its service class (175, before the load's
// values are written) or when a design-value kernel reports a positive
// status; a
// negative status of the last design-value kernel after the results are
// complete.
//
// F_v_Rk/F_v_Rd are the fastener part (with the rope-effect share), F_c_Rk/
// F_c_Rd the connector part, F_Rk/F_Rd their sums. With result_in_kN the
// resistances are in kN; spacings, slip modulus and densities stay in mm,
// N/mm and kg/m³. Allocates nothing and reads no file.
int32_t Design_Fastener(VM_CALC_PARAM calc, Erg_Verbindungsmittel* result);

// The message codes and notes of the penetration rules of one design (at
// most six codes and two notes).
struct PENETRATION_MESSAGES {
  int32_t n_codes, n_notes;
  int32_t codes[8], notes[8];
};

// The work of a design split for a fastener group that is designed for many
// loads (the connection check): what depends neither on the force-to-grain
// angles nor on k_mod is done once by Design_Fastener_Group (input checks,
// densities, slip modulus, the strength perpendicular to the grain, the
// lengths of a nail, staple or screw in the joint from the one run of its
// penetration rules); Design_Fastener_Load then gives, for one
// pair of angles and one k_mod, exactly the result record Design_Fastener
// gives for the record with those angles and that k_mod, except the minimum
// spacings (a_1, a_2, spacing_status_1/2 stay 0: they do not depend on the
// load and the check does not read them), the message lists (emptied for
// the load; they lack the codes of the kernels left out) and, in the
// simplified and exact methods,
// the values that only the design-value kernels write and that the design
// values of these methods do not read (F_v_Rd before the design values, mode_d,
// M_y_d, f_h1_d, f_h2_d, beta_d): those kernels are left out unless an
// aluminium member's hole bearing compares with their F_v_Rd.
struct FASTENER_GROUP_DESIGN {
  VM_CALC_PARAM calc;          // the driver's own copy of the record
  VM_CALC_PARAM work;          // the copy one load works on
  Erg_Verbindungsmittel base;  // densities, slip modulus, start values
  int32_t code;                // the input checks' code (0: the group can be designed)
  double f_c90;                // compression strength perpendicular to the grain (N/mm²)
  FASTENER_LENGTHS lengths;    // the fastener's lengths in the joint, read by the lateral and the axial part
  // The penetration rules' outcome for a nail, staple or screw (run once,
  // in the group part): their state and t_pen are the lengths', their
  // effective shear planes and required thicknesses the lateral part's, and
  // the codes and notes they wrote go to each load's message lists where its
  // lateral part takes the outcome.
  PENETRATION penetration;
  PENETRATION_MESSAGES penetration_messages;
  double k_mod_1, k_mod_2;  // k_mod of the members' materials and load duration
  // The record after the first axial part, for the last k_mod pair asked.
  int32_t axial_valid;
  double axial_k_mod_1, axial_k_mod_2;
  Erg_Verbindungsmittel axial;
  // The values of the second axial part (after the lateral part) and what
  // they were computed from.
  int32_t many_loads;      // 0 for a single design (Design_Fastener)
  int32_t small;           // a nail, staple or screw
  int32_t axial_complete;  // Axial_Values_Complete of the type
  int32_t axial_2_valid;
  double axial_2_key[9];
  AXIAL_VALUES axial_2;
};

// Prepares the group from the record (its angles and k_mod are not used).
// Returns 0, or the code of the input checks.
int32_t Design_Fastener_Group(const VM_CALC_PARAM& calc, FASTENER_GROUP_DESIGN* group);

// One load of the group: the force-to-grain angles (degrees) as alpha_1 and
// alpha_2 of the record, k_mod_given and compute_k_mod as in the record.
// Returns what Design_Fastener returns; with the input checks' code the
// result record is left as it was.
int32_t Design_Fastener_Load(FASTENER_GROUP_DESIGN* group, double alpha_1_deg, double alpha_2_deg, double k_mod_given,
                             int32_t compute_k_mod, Erg_Verbindungsmittel* result);

// 1 when the governing failure mode carries the rope effect (the modes with
// a bent fastener: c to f, j and k between timber members, b, c, d, k and m
// with side plates, g and h with a middle plate; for an interpolated side
// plate the thick part decides), else 0.
int32_t Mode_Carries_Rope_Effect(int32_t mode);
