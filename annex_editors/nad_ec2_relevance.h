// Which EN 1992 parameters the running application needs: one flag per
// relevance position of Eurocode part index 2, shared by the EN 1992 sheet
// and the EN 1992 report.
//
//  0 2.4.2.4 partial factors        17 6.8.4 gamma_F,fat, 6.8.7 k1
//  1 fatigue/seismic/accidental     18 7.3.4 k3, k4
//  2 3.1.6 alpha_cc; EN 1992-2 7.2  19 7.4.2 K
//  3 3.1.6 alpha_ct                 20 8.2 k1
//  4 11.3.5 alpha_lcc, alpha_lct    21 9.2.1.1 As,min of beams
//  5 12.3.1 alpha_cc,pl, alpha_ct,pl 22 9.2.1.2 beta1
//  6 4.4.1.2, 4.4.1.3 cover         23 9.2.1.4 beta2
//  7 5.5 k1 to k6                   24 9.2.2 rho_w,min
//  8 5.8.3.1 lambda_lim             25 9.5.2 As,min of columns
//  9 5.8.6 gamma_cE                 26 9.6.2 As,vmin of walls
// 10 shear group 6.2.2 (6.2.3)      27 the EN 1992-1-2 section
// 11 6.3.2(4) nu for torsion        28 6.4.2.1 k (fire)
// 12 nu for torsion, lightweight    29 6.4.2.2 km (fire)
// 13 12.6.3 kp                      30 the EN 1992-1-1 rules of the building part
// 14 11.6.1, 11.6.2 lightweight     31 the EN 1992-2 section
// 15 6.2.4 flanges                  32 5.2 theta_0
// 16 6.2.5 joints
#pragma once

enum { NAD_EC2_RELEVANCE_POSITIONS = 33 };

extern int NAD_EC2_Report_Flags[NAD_EC2_RELEVANCE_POSITIONS];

// Refreshes NAD_EC2_Report_Flags from the application registry. An
// application that is not registered, or whose entry carries flag strings,
// takes the flags of its strings (every flag for the unregistered one); a
// registered application without flag strings gets the EN 1992-1-1 rules
// with the partial factors and alpha_cc and the preset of its number. The
// result is not used.
int NAD_EC2_Relevance(void);

// The preset of one application of the environment: the flags it adds to
// the fixed ones (a '1' at a position of `flags` adds that flag) and whether
// it designs bridges (then EN 1992-2 in place of the EN 1992-1-1 rules).
typedef struct NAD_EC2_APP_PRESET {
  int number;         // the application number (nnnn of APPnnnn.DEF)
  const char* flags;  // '1' at positions 0 to 32; shorter strings add nothing beyond their end
  int bridges;
} NAD_EC2_APP_PRESET;

// The presets are the maker's product data, supplied with the application
// registry. Without them (count 0, the state at start) a registered
// application without flag strings gets every flag. The presets are copied.
void NAD_EC2_Set_App_Presets(const NAD_EC2_APP_PRESET* presets, int count);
