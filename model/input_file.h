// The input file of a position: the stored image of the input record with
// its four fastener masks, the load combinations, a few options of the data
// object, the editions of the fastener catalogues and the name of the active
// national annex. Written in format version 104, read from every version
// from 1 to 104.
#pragma once

#include <cstdio>

#include "vm_data_maske.h"

constexpr int kInputFileVersion = 104;

// The decimals the file keeps of the numbers that the fields of the windows
// hold. The writer writes each number with as many ("%.*lf"; "%lf" is six),
// and each field takes as many as typed (more are refused with a message),
// so that what is typed is what is designed, printed and saved, and a value
// read from the file goes back into it as it was read. The hole's clearance
// keeps kPlateHoleClearanceDecimals (vm_data_maske.h), the load table's
// forces, moments and k_mod kBarValueDecimals (knoten.h).
//
// Thicknesses of the members (t_sh, t_mh): "%.2lf".
constexpr int kMemberThicknessDecimals = 2;
// Force-to-grain angles of the members (alfa_sh, alfa_mh), and with them
// the angle between the members, their difference: "%.3lf".
constexpr int kMemberAngleDecimals = 3;
// Widths and overhangs of the members (b_sh, b_mh, l1_sh, l2_sh, l1_mh,
// l2_mh): "%lf".
constexpr int kMemberLengthDecimals = 6;
// The staple's angle between crown and grain of the resistance modes
// (alfa_klammer_sh, alfa_klammer_mh): "%.2lf". The middle member's is the
// side member's less the angle between the members, with the decimals of
// the members' angles (30.00 - 0.004 = 29.996): the reader derives it anew
// from the angles the file keeps whole (Staple_Crown_Middle), as the window
// does, and what the file states of it is not read.
constexpr int kStapleCrownDecimals = 2;
// The arrangement: grid spacings (vm_dx, vm_dy), radii (r1, r2) and start
// angles (r1_alfa, r2_alfa) of the circles: "%lf".
constexpr int kArrangementDecimals = 6;
// The number of fasteners on a circle (n_r1, n_r2): a whole number, "%d".
constexpr int kCircleCountDecimals = 0;
// The capacity table's first values and steps (tabs_min, tabs_delta,
// tabs_min_l, tabs_delta_l and those of the rows) and its value lists
// (tabs_werte_*, tabz_werte_*): "%.2lf".
constexpr int kCapacityTableDecimals = 2;
// The values a fastener group gives its fastener: f_u,k, the user-defined
// nail, special nail, staple and wood screw, the washers, the screw-in
// angles, a group's staple crown angle (winkel_abstaende): "%lf".
constexpr int kFastenerValueDecimals = 6;
// The eight reals of each user ASSY and SPAX screw (d, d1, d_k, l, the
// thread lengths, the washer, the screw-in angle): "%.3lf".
constexpr int kUserScrewDecimals = 3;
// The diameters of a fastener group as it is designed (d, d_k, d_u of the
// mask) and the value passed to the design library (zusatz_wert): "%.2lf";
// its lengths (l, l_ef): "%.3lf". The window derives them from its lists and
// sub-forms.
constexpr int kFastenerDiameterDecimals = 2;
constexpr int kFastenerLengthDecimals = 3;
// The drawings' width and height in cm and the given spacing a1 of the print
// options (graf_breite, graf_hoehe, a1_wert): "%.2lf".
constexpr int kPrintOptionDecimals = 2;
// The factor of the exact and the design method (faktor_genau): "%.3lf".
constexpr int kMethodFactorDecimals = 3;
// The side member's partial factor and the members' k_mod, which the
// calculation sets anew (gamma_m_sh "%.3lf", k_mod_sh, k_mod_mh "%.2lf").
constexpr int kPartialFactorDecimals = 3;
constexpr int kMemberKmodDecimals = 2;
// Counts and the capacity table's old values kept as reals (anzahl_vm,
// tabelle_alt "%.0lf"; tabs_anzahl, tabz_anzahl "%.2lf" of a whole number):
// whole numbers.
constexpr int kCountDecimals = 0;
// The angle of the connection template (vorlage_winkel): "%lf".
constexpr int kTemplateAngleDecimals = 6;
// No real of the file is written with more decimals than "%lf" gives.
constexpr int kMostDecimals = 6;

// The value as the file keeps it with `decimals` decimals (written so and
// read back): the value as typed again where a sum or difference of typed
// values (an angle and the angle between the members) has picked up the
// error of binary arithmetic; a value that is no finite number as it is.
double Kept_Decimals_Value(double value, int decimals);

// The version of the input file read last (0 before the first read).
extern int inp_version;

// Runs the readers of the fastener data files and the fixed diameter lists;
// returns 1.
int load_catalogues();

// One fastener group's block of the file. The writer returns 1 when every
// line was written, 0 after the first failed write.
int write_vm_maske(FILE* file, VM_DATA_MASKE* mask);
void read_vm_maske(FILE* file, int version, VM_DATA_MASKE* mask);
