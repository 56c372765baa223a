// The joint as the lateral rules read it: one dowel-type fastener between
// member 1 (the head side, or a side plate) and member 2 (the point side, or
// the middle member). The driver builds these from the calculation record and
// its result record (the densities); a rule that reads a member differently
// (at 90°, one member on both sides) copies it and changes the copy.
//
// Lengths in mm, densities kg/m³, strengths N/mm². The force-to-grain angle
// of a member is in radians, as every rule takes it; the insertion angle of
// the fastener is in degrees, as the user gives it (vm_angles.h).
#pragma once

#include <cstdint>

#include "vm_records.h"

// One member of the joint.
struct JOINT_MEMBER {
  int32_t kind;              // MATERIAL_TYPE; NO_MEMBER_KIND for a side no rule reads
  int32_t grade;             // grade index; NO_MEMBER_GRADE likewise
  double t;                  // thickness
  double rho_k;              // characteristic density
  double alpha_rad;          // angle between force and grain
  const EMBEDMENT_LAW* law;  // free embedment law of a user material (kind -999); may be null
};

// The fastener of the joint.
struct JOINT_FASTENER {
  int32_t type;                // FASTENER_TYPE whose rules apply
  double d;                    // nominal diameter
  double l;                    // length
  double insertion_angle_deg;  // fastener axis to grain (90 for all but the self-tapping screws)
  double f_u;                  // tensile strength of the fastener steel
  int32_t predrilled;          // 1 predrilled
  int32_t stainless;           // 1 stainless steel
  int32_t fitted;              // 1 fitted bolt: the hole is d, not d + 1 mm
  int32_t threaded;            // 1 threaded rod: the yield moment of its core
};

// The factors of a design-value kernel: f_h,i,d = k_mod,i / gamma_M,i f_h,i,k
// and M_y,d = M_y,k / gamma_M,steel.
struct DESIGN_FACTORS {
  double gamma_M_1;      // material of member 1
  double gamma_M_2;      // material of member 2
  double gamma_M_steel;  // steel of the fastener
  double k_mod_1;
  double k_mod_2;
};
