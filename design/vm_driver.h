// The design of one dowel-type fastener or connector in a joint of two
// members, from the calculation record to the result record: input checks,
// densities, minimum spacings, slip modulus, modification factors, axial
// capacity and rope effect, the lateral kernel of the fastener family and
// calculation method, partial factors and design values.
#pragma once

#include <cstdint>

#include "vm_records.h"

// Returns 0 when computed; a positive message code when the input checks
// refuse the case (the result record is then untouched), when the
// penetration of a nail, staple or screw does not carry the joint (6, 7, 8;
// the record holds what was computed up to there) or when a design-value
// kernel reports a positive status; a negative status of the last
// design-value kernel after the results are complete.
//
// F_v_Rk/F_v_Rd are the fastener part (with the rope-effect share), F_c_Rk/
// F_c_Rd the connector part, F_Rk/F_Rd their sums. With result_in_kN the
// resistances are in kN; spacings, slip modulus and densities stay in mm,
// N/mm and kg/m³. Allocates nothing and reads no file.
int32_t Design_Fastener(VM_CALC_PARAM calc, Erg_Verbindungsmittel* result);

// 1 when the governing failure mode carries the rope effect (the modes with
// a bent fastener: c to f, j and k between timber members, b, c, d, k and m
// with side plates, g and h with a middle plate; for an interpolated side
// plate the thick part decides), else 0.
int32_t Mode_Carries_Rope_Effect(int32_t mode);
