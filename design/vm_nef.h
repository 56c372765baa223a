// Effective number n_ef of fasteners in a row parallel to the grain
// (EN 1995-1-1, 8.3.1.1(8), 8.5.1.1(4), 8.9(4)). d and a1 in mm, the angle
// between force and grain in degrees. n below 2 is returned unchanged.
#pragma once

#include <cstdint>

// Dowels, bolts and screws above 6 mm: eq. (8.34), interpolated linearly
// to n at 90° (8.5.1.1(4)).
double Effective_Number_Dowels(double d, int32_t n, double a1, double angle_deg);
// The values along the grain: n_0 of eq. (8.34) (dowels) and n^k_ef
// (nails), which divide a force component along the row (8.1.2(5); the
// connection check takes these); Effective_Number_At_Angle interpolates n_0
// linearly to n at 90°, the standard's rule for a whole force at an angle
// (the tables of the resistance mode). Effective_Number_Dowels and _Nails
// are these two steps.
double Effective_Number_Dowels_Along(double d, int32_t n, double a1);
double Effective_Number_Nails_Along(double d, int32_t predrilled, int32_t n, double a1);
double Effective_Number_At_Angle(double n0, int32_t n, double angle_deg);
// Ring, shear-plate and toothed-plate connectors: eq. (8.71) for rows of at
// most CONNECTORS_IN_ROW_MAX. For a longer row the standard gives no value:
// the result is 0 (no effective number; the connection check reports the
// row with NEF_UNDEFINED_CODE and the fastener as not verifiable).
enum { CONNECTORS_IN_ROW_MAX = 20, NEF_UNDEFINED_CODE = 160 };
double Effective_Number_Connectors(int32_t n, double angle_deg);
// Nails, staples and small screws: n^k_ef with k_ef of Table 8.1.
double Effective_Number_Nails(double d, int32_t predrilled, int32_t n, double a1, double angle_deg);
// k_ef of Table 8.1 at the spacing a1, linear between its rows; below the
// table it falls in proportion to a1.
double Effective_Number_Nails_Exponent(double d, int32_t predrilled, double a1);
// By FASTENER_TYPE.
double Effective_Number(int32_t type, double d, int32_t predrilled, int32_t n, double a1, double angle_deg);
// With the term 0.02 a1 x / d² in place of a1 / (13 d).
double Effective_Number_Variant(double d, int32_t n, double a1, double x, double angle_deg);
// n below 2, else n^0.9.
double Effective_Number_Power(int32_t n);
