// Further member and fastener formulas of the design library: fastener
// geometry checks, wall panels, supports, continuous beams, floors. A result
// of -1 marks an argument outside a formula's range.
#pragma once

// 1 for nails, staples, all screws, special nails and the Simpson fasteners
// (types 0 to 24 and 34 to 46), else 0.
int Is_Small_Fastener(int type);
// Returns an int, not one of the double results found elsewhere here. The B form takes three
// values instead of four, so the two calls are not interchangeable.
int Spacing_Fits(double a, double b, double c, double d);
int Spacing_Fits_B(double a, double b, double c);
// theta comes last here but first in Angle_Strength.
double Angle_Factor(double a, double b, double c, double theta);
double Nominal_Diameter_Value(int series, double d);

// The ten inputs are all double, so swapped arguments still compile. code, w, r and v are
// non-const pointers through which further results can reach the caller.
double Wall_Racking_Capacity(double a, double b, double c, double d, double e, double f, double g, double h, double l,
                             double m, int* code, double* w, double* r, double* v);
// l, g and h are pointers here, in that order, while Wall_Racking_Capacity takes values under the
// same names.
double Wall_Racking_Capacity_B(double a, double b, double c, double d, double e, double f, int* code, double* l,
                               double* g, double* h);
// kind and n are int and convert silently from double, so a fraction passed to either is
// truncated.
double Bearing_Capacity(int kind, double a, double l_1, double h, double d, double e, double f, double g, int n);
// l_1 is the second argument here and the third in Bearing_Capacity, so the two lists do not line
// up.
double Bearing_Stiffness_Ratio(int kind, double l_1, double h, double c, double d, double e, double f, int n, double p,
                               double q, double m, double o, double* F);
// The parameters are unnamed and all double, so their order must be taken from the definition.
double Bearing_Share(double, double, double, double, double, double, double, double, double, double, double);
// With no return value, the three pointers are the only way out for the areas.
void Bearing_Areas(double a, double b, double c, double d, double e, double* area_1, double* area_2, double* area_3);
double Percent_Utilisation(double a, double b, double c, double* p);
double Unit_Factor_B(double a, double b, int flag);

double Continuous_Beam_End_Reaction(double a, double b, double c, double d, double e, double f, double g, double h,
                                    double l);
// Takes the same parameter list as the end reaction, so the compiler cannot tell a mix-up of the
// two.
double Continuous_Beam_Inner_Reaction(double a, double b, double c, double d, double e, double f, double g, double h,
                                      double l);

double Floor_Frequency(double l, double EI, double m);
double Member_Formula_A(double a, double b, double c, double d, double e, double f, double g);
double Member_Formula_B(double a, double b, double c, double d, double e);
double Member_Formula_C(double a, double b, double c, double d, double e);
double Member_Formula_D(double a, double b, double c, double d, double e, double f, double g);
double Member_Formula_E(double x);
double Member_Polynomial(double a, double b);
double Member_Formula_F(double a, double b);
double Member_Formula_G(double a, double b, double c, double d);
double Member_Formula_H(double x);
double Member_Formula_I(double a, double b, double c);
// The pointer e comes before d.
double Member_Formula_J(double a, double b, double c, double* e, double* d);
double Member_Shape_Cubic(double a, double b, double c, double* d);
double Member_Shape_Cubic_B(double a, double b, double c, double* d);
double Member_Formula_K(double x);
// flag leads here, while Unit_Factor_B takes it last.
double Member_Mean_Variant(int flag, double a, double b);
double Member_Min_Variant(int flag, double b, double c, double d);
double Member_Root_Factor(double x);
double Member_Formula_L(double a, double b, double c);
double Member_Formula_M(double a, double b);
double Member_Product(double a, double b, double c, double d);
double Member_Formula_N(double a, double b, double c);
double Angle_Strength(double theta, double a, double b, double c);
double Member_Formula_O(int flag, double a, double b, double c, double d, double e, double f);
