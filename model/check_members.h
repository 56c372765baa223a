// Member checks of the joint: the net section of a timber member through the
// member check engine, a steel or aluminium plate by its normal, shear and
// equivalent stresses.
#pragma once

// Shear force (kN) of a member at the connection from the group's moment M'
// (kNm) and the bar's shear force Q (kN): a grid shares the moment by k_s
// (1/mm), circles by their radii (mm); the bar's own Q when it is larger.
// anordnung 0..2 grid, 3 one circle, 4 two circles.
double Member_Shear_Force(int anordnung, double k_s, double M_strich, double Q, double r1, double r2, int n_r1,
                          int n_r2);

// Stresses of a plate's net section (A_n mm², W_n mm³) under N (kN), V (kN)
// and M (kNm): σ = N·1000/A_n + M·10⁶/W_n, τ = 1500·V/A_n, σ_v = √(σ² + 3τ²)
// in N/mm². 0 when the section has no area or modulus (nothing written).
int Plate_Stresses(double A_n, double W_n, double N, double V, double M, double* sigma, double* tau, double* sigma_v);

// Partial factor of a steel or aluminium plate's own check in a combination
// of the load-duration class: γM0 of the active EN 1993 block for steel
// (EN 1993-1-1, 6.1; 1.25 without the block), the aluminium factor of the
// annex for aluminium (1.10 when the annex has none); accidental and
// earthquake combinations (classes 6, 7) take their accidental factors.
double Plate_Gamma_M(int kind, int grade, int kled);
