// Factors for the design of timber members (EN 1995-1-1, EN 1995-1-2): size
// factor k_h, column buckling k_c, lateral torsional buckling k_crit,
// support factor k_c,90, notch factor k_v, tapered beams k_m,α, and the fire
// quantities k0, k_mod,fi and the effective charring depth.
#pragma once

double Size_Factor_Lvl(double h);
double Size_Factor(int kind, int grade, double h);
// k_crit of a rectangle b × h (cm, either side the depth) of the material kind
// (MATERIAL_TYPE) over l_ef (m), E_0,05 and G_0,05 in N/mm²; annex: national
// rules in force. Solid softwood (kinds 0, 13) and glued laminated timber
// (kinds 2, 3) take σ_m,crit by eq. (6.32), EN 1995-1-1, 6.3.3(3); every other
// kind takes eq. (6.31) with I_tor = β·depth·width³ (K_crit_Section). 0 when a
// side or the stiffness is not positive.
double K_crit_Rect(int kind, int annex, double b, double h, double f_m_k, double l_ef, double E_05, double G_05);
// k_crit of any section by eq. (6.31), (6.30), (6.34): I_z and I_tor in cm⁴,
// W_y in cm³, l_ef in m, f_m,k, E_0,05, G_0,05 in N/mm². E_0,05·G_0,05 takes
// Ltb_Stiffness_Factor. 0 when σ_m,crit is not positive.
double K_crit_Section(int kind, int annex, double f_m_k, double l_ef, double E_05, double G_05, double I_z,
                      double I_tor, double W_y);
double Column_k_c(double E, double f_c, double beta_c, double l_ef, double h, double* i, double* lambda,
                  double* lambda_rel, double* k);
double Column_k_c_Material(int kind, int grade, double l_ef, double h, double b, double* i, double* lambda,
                           double* lambda_rel, double* k);
double Support_k_c90(int kind, double l_1, double h);
double Support_k_c90_B(int kind, double l_1, double h);
double Fire_k0(int is_protected, double t, double t_ch);
// k_mod,fi of the reduced-properties method for the bending strength,
// EN 1995-1-2 eq. (4.2): 1 − p/(200·A_r), p the perimeter exposed to fire and
// A_r the area of the residual section, in m and m²: b, h and the depth d_ef
// charred from each exposed side are in m. Compression (4.3, 1/125) and
// tension (4.4, 1/330) have factors of their own, which this function, taking
// no kind of strength, does not give.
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
// σ_m,crit of a solid rectangular softwood section, EN 1995-1-1 eq. (6.32):
// 0.78·b²·E_0,05/(h·l_ef); width b and depth h in cm, l_ef in m, E_0,05 in N/mm².
double Sigma_m_crit_Rect(double b, double h, double l_ef, double E_05);
// σ_m,crit of any section, EN 1995-1-1 eq. (6.31): π·sqrt(E_0,05·I_z·G_0,05·I_tor)/(l_ef·W_y);
// I_z, I_tor in cm⁴, W_y in cm³, l_ef in m, E_0,05 and G_0,05 in N/mm².
double Sigma_m_crit_General(double E_05, double I_z, double G_05, double I_tor, double l_ef, double W_y);
// The factor on E_0,05·G_0,05 of eq. (6.31): under national rules (annex set)
// the annex's factor for glued laminated timber (kinds 2 and 3; German annex,
// NCI to 6.3.3(2): 1.4), else 1. Eq. (6.32) holds no G_0,05 and takes no factor.
double Ltb_Stiffness_Factor(int kind, int annex);
