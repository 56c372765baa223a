// Calculation records the design tests start from; each test sets what its
// hand calculation needs on top.
#pragma once

#include <cstring>

#include "vm_records.h"

// A record as the driver gets it: two C24 members (grade 5) in service class
// 1, load duration "mittel", k_mod computed, gamma_M 1.3 and 1.1 for steel,
// no washer, moisture 12 %.
inline VM_CALC_PARAM driver_record(int type, double d, double l, int method) {
  VM_CALC_PARAM c;
  std::memset(&c, 0, sizeof c);
  c.type = type;
  c.d = c.d_b = d;
  c.l = l;
  c.bolt_grade = -1;
  c.n_shear = 1;
  c.method = method;
  c.kind_1 = c.kind_2 = 0;
  c.grade_1 = c.grade_2 = 5;
  c.service_class_1 = c.service_class_2 = 1;
  c.load_duration = 2;
  c.compute_k_mod = 1;
  c.k_mod_given = -1;
  c.gamma_M_1 = c.gamma_M_2 = 1.3;
  c.gamma_M_steel = 1.1;
  c.d_washer = -1;
  c.moisture = 12;
  return c;
}

// The record with a steel plate S235 of t_plate as member 1 and the timber
// member 2 of the kind, grade and thickness given.
inline VM_CALC_PARAM with_steel_side_plate(VM_CALC_PARAM c, double t_plate, int kind_2, int grade_2, double t_2) {
  c.kind_1 = 12;
  c.grade_1 = 0;
  c.t_1 = t_plate;
  c.kind_2 = kind_2;
  c.grade_2 = grade_2;
  c.t_2 = t_2;
  return c;
}

// A fitted dowel of f_u 360 through a steel side plate (member 1) into C24
// (member 2), as the plate kernels get it.
inline VM_CALC_PARAM side_plate_record(double d, double t_plate, double t_timber, int n_shear, int method) {
  VM_CALC_PARAM c;
  std::memset(&c, 0, sizeof c);
  c.type = 29;
  c.d = c.d_b = d;
  c.l = 200;
  c.f_u_k = 360;
  c.bolt_grade = -1;
  c.fitted_bolt = 1;
  c = with_steel_side_plate(c, t_plate, 0, 5, t_timber);
  c.n_shear = n_shear;
  c.method = method;
  c.gamma_M_2 = 1.3;
  c.gamma_M_steel = 1.1;
  return c;
}

// The record that the slip modulus reads: the fastener (type, predrilling,
// diameter) and both members (kind, grade, thickness).
inline VM_CALC_PARAM slip_record(int type, int predrilled, double d, int kind_1, int grade_1, double t_1, int kind_2,
                                 int grade_2, double t_2) {
  VM_CALC_PARAM c;
  std::memset(&c, 0, sizeof c);
  c.type = type;
  c.predrilled = predrilled;
  c.d = d;
  c.kind_1 = kind_1;
  c.grade_1 = grade_1;
  c.t_1 = t_1;
  c.kind_2 = kind_2;
  c.grade_2 = grade_2;
  c.t_2 = t_2;
  return c;
}
