// The input record of a connection: both members, the calculation mode and
// method, the fastener of the single-fastener modes, the capacity-table
// definition, the print options, the arrangement of the fasteners in the
// connection mode and the check switches. The input file is its stored image.
//
// SH is the side member, MH the middle member (member 1 and member 2 of the
// design library). Lengths in mm, angles in degrees, strengths in N/mm².
#pragma once

#include "vm_data_maske.h"

// Calculation mode.
enum BERECHNUNG_MODI {
  BERECHNUNG_EINZEL_VM = 0,  // resistance of one fastener
  BERECHNUNG_TABELLE = 1,    // capacity table
  BERECHNUNG_ANSCHLUSS = 2,  // connection check
};

// The member meant.
enum BRAMID_2_STAB_TYP {
  SH_LINKS = 0,   // side member left
  SH_RECHTS = 1,  // side member right
  MH_LINKS = 2,   // middle member left
  MH_RECHTS = 3,  // middle member right
};

constexpr int kTabWerte = 30;       // given values of a capacity-table axis
constexpr int kKatalogAnzahl = 16;  // catalogue editions stored in the file

struct BRAMID_2_INPUT {
  int schnittig;           // shear planes: 1 single, 2 double shear
  int guete_sh;            // grade index of the side member
  int guete_mh;            // grade index of the middle member
  int holzart_mh;          // MATERIAL_TYPE of the middle member
  int holzart_sh;          // MATERIAL_TYPE of the side member
  int nkl_sh;              // service class of the side member
  int nkl_mh;              // service class of the middle member
  int kled;                // load-duration class index 0..5
  double t_sh;             // thickness of the side member
  double t_mh;             // thickness of the middle member
  double alfa_sh;          // force-to-grain angle in the side member
  double alfa_mh;          // the same in the middle member
  double alfa_klammer_sh;  // staple back to grain, side member
  double alfa_klammer_mh;  // the same, middle member
  double faktor_genau;     // factor of the exact and design methods
  double reserve_d1;       // not used, not stored
  double gamma_m_sh;       // partial factor of the side member
  double gamma_m_mh;       // partial factor of the middle member
  double k_mod_sh;         // modification factor of the side member
  double k_mod_mh;         // modification factor of the middle member
  double anzahl_vm;        // number of fasteners of the single-fastener modes (whole number)
  int verfahren;           // method: 0 simplified, 1 exact, 2 design values
  double b_sh;             // width (depth) of the side member
  double b_mh;             // width of the middle member
  double l1_sh, l2_sh;     // side member from the node to its left and right end
  double l1_mh, l2_mh;     // the same for the middle member
  int b_sh_min, b_mh_min;  // width set to the minimum
  int buendig_l1_sh, buendig_l2_sh, buendig_l1_mh, buendig_l2_mh;  // ends cut flush
  int seitig_sh;               // side members: 0 left and right, 1 left only, 2 right only
  int seitig_mh;               // middle member: 0 to both sides, 1 left only, 2 right only
  VM_DATA_MASKE vm_maske;      // fastener of the modes 0 and 1
  int vm_index_alt;            // combined catalogue index of files before version 18
  int vm_index_alt_2;          // second index of those files (bolt index of connectors)
  double zusatz_wert;          // value passed to the design library
  int reserve_i1;              // kept by the file (head line 7), default 1
  int zusatz_schalter;         // switch passed to the design library
  int reserve_i2;              // kept by the file (head line 49)
  int anordnung;               // 0 grid along SH, 1 grid along MH, 2 diamond grid, 3 one circle, 4 two circles
  int zeige_vm_bereich;        // show the area allowed for fasteners
  int zeilen, spalten;         // rows and columns of the grid
  int dx_min, dy_min;          // grid spacings set to the minimum
  double r1, r2;               // radii of circle 1 and circle 2
  double vm_dx, vm_dy;         // grid spacing along and across the grid direction
  double r1_alfa, r2_alfa;     // angle of the first position on circle 1 and 2
  int reserve_i3, reserve_i4;  // kept by the file (tail line 16)
  int n_r1, n_r2;              // positions on circle 1 and circle 2
  int reserve_i5;              // kept by the file (tail line 17)
  int n_r1_max;                // number on circle 1 set to the maximum
  int n_r2_max;                // the same for circle 2
  int rand_sh_o_zug, rand_sh_u_zug, rand_mh_o_zug, rand_mh_u_zug;  // loaded edges (a4,t)
  int rand_sh_l_zug, rand_sh_r_zug, rand_mh_l_zug, rand_mh_r_zug;  // loaded ends (a3,t)
  VM_DATA_MASKE vm_kreis1;                                         // fastener of circle 1
  VM_DATA_MASKE vm_kreis2;                                         // fastener of circle 2
  VM_DATA_MASKE vm_raster;                                         // fastener of the grid
  double graf_breite, graf_hoehe;                                  // size of the drawings in the print list, cm
  double a1_wert;                                                  // given spacing a1 of the print option
  int druck_optionen;                                              // print option bits
  int ansicht_einzel;                                              // print the views one by one
  int tabellenmodus;                     // calculation mode of files before version 40: 1 capacity table
  int tabs_art, tabz_art;                // quantity along columns and rows of the capacity table
  int tabs_verteilung, tabz_verteilung;  // 0 equidistant, 1 given values
  int zelle;                             // value in the table cells
  double tabs_min, tabs_delta;
  double tabs_min_l, tabs_delta_l;
  double tabs_anzahl;
  double tabs_werte_1[kTabWerte], tabs_werte_2[kTabWerte];
  double tabz_min, tabz_delta;
  double tabz_min_l, tabz_delta_l;
  double tabz_anzahl;
  double tabz_werte_1[kTabWerte], tabz_werte_2[kTabWerte];
  double tabelle_alt[5];                   // capacity-table values read by the print list
  int einheit_n1, einheit_n2;              // fasteners acting together in one unit: their product
  int reserve_i6;                          // kept by the file (tail line 1)
  double reserve_d2, reserve_d3;           // kept by the file (tail line 10)
  int reserve_i7, reserve_i8, reserve_i9;  // kept by the file (tail line 10)
  int mit_kh;                              // member check with the size factor k_h
  int reserve_i10;                         // kept by the file (tail line 6)
  int norm_ec5;                            // 1 rules of DIN EN 1995, 0 those of DIN 1052:2008
  int berechnungsmodus;                    // BERECHNUNG_MODI
  int reserve_i11[4];                      // kept by the file (head line 57)
  int zuganschluss;                        // tension joint
  int reserve_i12[3];                      // kept by the file (tail line 9)
  int nw_verbindungsmittel;                // fastener check switched on
  int nw_staebe;                           // member checks switched on
  int zug_na1, zug_na4;                    // rule of the tension check of the members
  int katalog_ausgabe[kKatalogAnzahl];     // catalogue editions the file was written with
  int reserve_i13, reserve_i14;            // kept by the file (tail line 8)
};

// The grade of the new position's bolt: FK 4.6 (the steel grades' 23).
constexpr int kNewPositionBoltGrade = 23;

// Sets the whole record to zero, then the defaults; returns the record.
BRAMID_2_INPUT* set_input_defaults(BRAMID_2_INPUT* input);

// Whether a member end (BRAMID_2_STAB_TYP) meets at the node: seitig_sh for
// the side member's ends, seitig_mh for the middle member's (0 both ends, 1
// the left one only, 2 the right one only).
bool Member_End_Present(const BRAMID_2_INPUT& in, int stab_typ);
