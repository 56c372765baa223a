// Factors for the design of timber members (EN 1995-1-1, EN 1995-1-2): size
// factor k_h, column buckling k_c, lateral torsional buckling k_crit,
// support factor k_c,90, notch factor k_v, tapered beams k_m,α, and the fire
// quantities k0, k_mod,fi and the effective charring depth.
#pragma once

double Size_Factor_Lvl(double h);
double Size_Factor(int kind, int grade, double h);
double K_crit_Rect(int annex, double b, double h, double f_m_k, double l_ef, double E_05, double G_05);
double Column_k_c(double E, double f_c, double beta_c, double l_ef, double h, double* i, double* lambda,
                  double* lambda_rel, double* k);
double Column_k_c_Material(int kind, int grade, double l_ef, double h, double b, double* i, double* lambda,
                           double* lambda_rel, double* k);
double Support_k_c90(int kind, double l_1, double h);
double Support_k_c90_B(int kind, double l_1, double h);
double Fire_k0(int is_protected, double t, double t_ch);
double Fire_k_mod_fi(int exposure, double d_ef, double b, double h);
double Fire_Char_Depth(double beta_n, double t, double t_f, double t_ch, double k_2, double k_3);
double Notch_k_v(double k_n, double i, double h, double alpha, double x);
double Taper_k_m_alpha_Tension(double f_m, double f_v, double f_t90, double tan_theta);
double Taper_k_m_alpha_Compression(double f_m, double f_v, double f_c90, double tan_theta);

double Root_Product_Quotient(double a, double b, double c, double d);
double Straightness_Factor(int kind);
double Relative_Slenderness(double lambda, double f_c, double E);
double Buckling_k(double beta_c, double lambda_rel);
double Buckling_k_c(double k, double lambda_rel);
double Stress_Ratio_Root(double a, double b);

// The ratio β of the torsion constant I_tor = β·depth·width³ of a rectangle
// for a depth/width ratio.
double Torsion_Beta(double depth_over_width);
// k_crit from the relative slenderness for bending squared (EN 1995-1-1, eq. 6.34).
double K_crit_From_Slenderness_Squared(double lambda_rel_m_squared);
