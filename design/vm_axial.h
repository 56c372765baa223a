// Axial (withdrawal) capacity F_ax,Rk of one dowel-type fastener in a joint
// of two members, by family (EN 1995-1-1, 8.3.2, 8.4, 8.5.2, 8.7.2, the
// German annex and the approvals of the SPAX and ASSY screws), whether an
// axial part applies at all, and the rope-effect share added to the lateral
// capacity (EN 1995-1-1, 8.2.2(2)).
//
// Member 1 is the head side, member 2 the point side; t_pen is the point-side
// penetration in mm, f_c90 the compression strength perpendicular to the
// grain under the head or washer in N/mm². Forces in N.
#pragma once

#include <cstdint>

#include "vm_records.h"

// F_ax,Rk in N; 0 when the family has no axial capacity or a rule refuses
// (the refusal code is then left in embed_status and the other axial fields
// stay as they were). Writes the axial fields of the result record; result
// must not be null (0 is returned when it is). The fastener lies in the joint
// as `lengths` say (Fastener_Lengths, vm_lengths.h): its point's member
// withdraws it over what of it lies there, a plain nail's or staple's shank
// over its penetration, a thread or profiled length only over the part inside
// the member (EN 1995-1-1 8.3.2(4), 8.7.2(4)); a wood screw with less than 6 d
// of thread there (8.7.2(3)) or a penetration below 6 d is refused with 152.
long double Axial_Capacity(VM_CALC_PARAM param, const FASTENER_LENGTHS& lengths, double f_c90,
                           Erg_Verbindungsmittel* result);
// The same for a fastener whose point ends t_pen deep (across the members)
// inside member 2 (Point_Inside_Lengths).
long double Axial_Capacity(VM_CALC_PARAM param, double t_pen, double f_c90, Erg_Verbindungsmittel* result);

// What Axial_Capacity writes into the result record, to be written again
// into another record of the same fastener (Axial_Apply). For every family
// but the SPAX and ASSY screws (Axial_Values_Complete 1) Axial_Capacity
// writes nothing else; their buckling values go into the record directly.
struct AXIAL_VALUES {
  int32_t refusal;  // the record then receives only embed_status
  int32_t note;     // embed_status when not 0
  double f_head_k, F_ax_head_thread, F_ax_point, F_head_side, l_ef_head, l_ef_point;
  double F;  // F_ax_min and F_ax_Rk, the value returned
  double F_ax_Rd;
  int32_t has_f_ax_nail;
  double f_ax_nail;
  double f_head_k_copy;
  int32_t has_k_d;
  double k_d;
  double f_ax_k, rho_k_1, rho_k_2;
  int32_t steel_governs;
};
int32_t Axial_Values_Complete(int32_t type);

// The thread a wood screw withdraws with in its joint (mm, along the axis):
// its thread inside the point's member, at most l_ef and the penetration.
double Wood_Screw_Withdrawal_Thread(const VM_CALC_PARAM& param, const FASTENER_LENGTHS& lengths);
// Why a wood screw has no withdrawal capacity in its joint (refused with 152
// by Axial_Capacity): less than 6 d of thread inside the point's member (EN
// 1995-1-1 8.7.2(3), decided on the values as typed), or a penetration below
// 6 d; else WOOD_SCREW_WITHDRAWS.
enum WOOD_SCREW_WITHDRAWAL {
  WOOD_SCREW_WITHDRAWS = 0,
  WOOD_SCREW_THREAD_BELOW_6D = 1,
  WOOD_SCREW_PENETRATION_BELOW_6D = 2
};
int32_t Wood_Screw_Withdrawal_Refusal(const VM_CALC_PARAM& param, const FASTENER_LENGTHS& lengths);
// Axial_Capacity with the values it writes kept in *values (not null).
long double Axial_Capacity_Values(VM_CALC_PARAM param, const FASTENER_LENGTHS& lengths, double f_c90,
                                  Erg_Verbindungsmittel* result, AXIAL_VALUES* values);
// Writes the values into the record as Axial_Capacity did; returns F.
long double Axial_Apply(const AXIAL_VALUES& values, Erg_Verbindungsmittel* result);

// 1 when the axial part (and with it the rope effect) applies to the
// fastener type between the member kinds, else 0. `unused` has no effect.
int32_t Axial_Check_Applies(int32_t type, int32_t resin_coated, int32_t predrilled, int32_t unused, int32_t kind_1,
                            int32_t kind_2);

// Rope-effect share dF (N), also stored into dF_rope: F_ax,Rk/4, limited by
// the family's share of the reference value X (round nails and staples:
// 0.15 F_ax,Rk, the annex's share below F_ax,Rk/4) and, once the record holds
// the lateral part (F_v_Rk > 0), by the same share of that lateral part
// (EN 1995-1-1, 8.2.2(2)). 0 (nothing stored) when no axial part applies.
// The failure-mode methods limit the share mode by mode (Rope_Share_Of_Mode);
// the simplified method adds it to its one lateral value. The fastener lies
// as `lengths` say, or its point ends t_pen deep inside member 2.
long double Rope_Effect_Share(VM_CALC_PARAM param, double X, const FASTENER_LENGTHS& lengths, double f_c90,
                              Erg_Verbindungsmittel* result);
long double Rope_Effect_Share(VM_CALC_PARAM param, double X, double t_pen, double f_c90, Erg_Verbindungsmittel* result);
// The share of the lateral (Johansen) part up to which the rope effect
// F_ax,Rk/4 raises F_v,Rk for the fastener type (EN 1995-1-1, 8.2.2(2)):
// 0.15 round nails and staples, 0.5 the other nails, 0.25 bolts and the bolts
// of toothed-plate connectors, 1.0 screws, 0.4 the approved nail CSA; 0 where
// no rope effect applies. The approved nail CNA takes 0.6 F_ax,Rk instead.
double Rope_Effect_Limit(int32_t type);
// The same from the axial capacity F_ax that Axial_Capacity gave for the
// record (Rope_Effect_Share is Axial_Capacity followed by this).
long double Rope_Effect_Share_Of(const VM_CALC_PARAM& param, double X, double F_ax, Erg_Verbindungsmittel* result);

// The rope effect of the failure modes that carry it: the share dF that such
// a mode may add to its Johansen part (F_ax,Rk/4, or the annex's lower share,
// as Rope_Effect_Share gives it) and the fastener type whose percentage of
// EN 1995-1-1 8.2.2(2) limits it.
struct ROPE_EFFECT {
  double dF;
  int32_t type;
};
// The share a mode with the Johansen part J (the first term of its equation,
// with its factor 1.05 or 1.15) carries: min(dF, Rope_Effect_Limit(type) J),
// EN 1995-1-1 8.2.2(2); the approved nail CNA its approval's share without
// that limit. 0 where dF or J is not positive.
double Rope_Share_Of_Mode(const ROPE_EFFECT& rope, double J);

// Designs the axial part of one fastener alone: clears the result record and
// the counts of the message lists, takes densities, k_mod, f_c90 and the
// penetration, and fills F_ax_Rk and F_ax_Rd. Returns 0.
int32_t Axial_Design(VM_CALC_PARAM param, Erg_Verbindungsmittel* result);
