// Member report: deflections of a member in the directions m and n compared
// with limits L/q (EN 1995-1-1, 7.2, table 7.2; DIN 1052:2008, 9.2), after
// subtracting a precamber w_0 for the net final deflection. Kinds: A
// instantaneous (default q = 300), B final (200), C quasi-permanent or net
// final (200, the only kind with precamber).
//
// Comparison lengths in m, deflections and limits in mm, precambers in cm in
// the inputs and mm in the results. The report functions write to
// stress_report_file and compute without writing while it is null.
#pragma once

#include "member_report.h"

enum DEFLECTION_FLAGS {
  DEFLECTION_KIND_A = 0x1000,
  DEFLECTION_KIND_B = 0x2000,
  DEFLECTION_KIND_C = 0x4000,
  DEFLECTION_ONLY_N = 0x2000000,  // only the direction n is verified
};

struct DEFLECTION_SETTINGS {
  int flags;
  int reserved;
  double L_m;  // m
  double q_A_m, q_B_m, q_C_m;
  double w0_m;  // precamber, cm
  double L_n;
  double q_A_n, q_B_n, q_C_n;
  double w0_n;
};

struct DEFLECTION_VALUES {
  double reserved;
  double u_m, u_n;  // mm
};

struct DEFLECTION_RESULT {
  int code;
  int kind;
  double w0_m, u_m, w_req_m, ratio_m;  // mm
  double w0_n, u_n, w_req_n, ratio_n;
  double ratio_max;
};

// Outputs of the two report functions, in this order.
enum DEFLECTION_OUTPUT {
  DO_W0_M,
  DO_W_M,
  DO_W_REQ_M,
  DO_RATIO_M,
  DO_W0_N,
  DO_W_N,
  DO_W_REQ_N,
  DO_RATIO_N,
  DO_RATIO_MAX,
  DO_COUNT
};

// 0x400 kind A, 0x800 kind B, 0x2000 kind C; 0 (and a zero result) without a
// kind flag or a result.
int Deflection_Check(const DEFLECTION_VALUES* values, const DEFLECTION_SETTINGS* settings, const void* unused_1,
                     const void* unused_2, DEFLECTION_RESULT* result);

// DIN 1052:2008: code 122 with part 1 (kind A) or 2 (kind B), code 123 (kind
// C). Of the seven leading doubles the second and third are u_m and u_n (mm).
// `out` (DO_COUNT doubles) may be null. 0x100400, 0x100800, 0x102000 or 0.
int Print_Deflection_Check(double unused_0, double u_m, double u_n, double unused_3, double unused_4, double unused_5,
                           double unused_6, const MEMBER_VALUES* values, int check_code, int part, double* out,
                           int unused_7, int biaxial);
// DIN EN 1995: code 222 with part 1 (kind A, mask 0x1000), 2 (kind B, 0x2000)
// or 3 (kind C, 0x4000); `kind_code` receives 0x1003/0x2003/0x4003 (both
// directions), 0x1002/0x2002/0x4002 (only n) or 0.
int Print_Deflection_Check_EN(double unused_0, double u_m, double u_n, double unused_3, double unused_4,
                              double unused_5, double unused_6, const MEMBER_VALUES* values, int check_code, int part,
                              int mask, double* out, int* kind_code, int unused_7, int biaxial);
