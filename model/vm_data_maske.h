// The input of one fastener group: fastener type and catalogue row, its
// dimensions, predrilling, washers, the user-defined fasteners and the two
// user-defined proprietary screws.
//
// Lengths in mm, angles in degrees, strengths in N/mm². Switches are 0 or 1
// unless stated.
#pragma once

#include "vm_records.h"

// One user-defined screw of the two proprietary families: the design
// library's record, carried whole into the calculation record. In the input
// file its ints are written in the order art (option_1), kopf (head_kind),
// gewinde (thread_kind), spitze (tip_kind), stahl (stainless), unterleg
// (washer), u_art (option_2), du_auto (option_3); the ninth int (option_4) is
// not stored. Its doubles d, dk (d_head), d1, l, lef_k (l_ef_head), lef_s
// (l_ef), du (d_washer) and beta (insertion_angle).
using BENUTZER_SCHRAUBE = USER_SCREW;

struct VM_DATA_MASKE {
  int schnittig;                 // shear planes of the group (kept by the mask blocks of the file)
  int vm_typ;                    // FASTENER_TYPE
  int fasersaettigung;           // timber at fibre saturation when driven
  int mindestdicke_t;            // reduced minimum thickness
  int geharzt;                   // resin-coated
  int rax_erhoehung;             // lateral capacity raised by the axial part
  int verfahren_10_6_4;          // alternative rule of the mask
  int passbolzen;                // fitted bolt
  int gewindestange;             // threaded rod
  int vm_index;                  // catalogue row (diameter choice)
  int l_index;                   // length choice within the row
  int stahl_guete;               // bolt steel grade; negative for a user strength f_uk
  int bolzen_index;              // index into the bolt diameter list
  int vorgebohrt;                // predrilled
  int vorgebohrt_12_8_1_8;       // second predrilling switch
  int fichte_tanne_kiefer;       // spruce, fir or pine only
  int douglasie;                 // Douglas fir
  int vm_seitig;                 // driving side: 0 alternately, 1 both sides, 2 from side 1, 3 from side 2
  double f_uk;                   // tensile strength of the fastener steel
  double d;                      // nominal diameter
  double l;                      // length
  double lef;                    // effective (thread or penetration) length
  double d1;                     // inner (core) diameter
  double du;                     // washer outer diameter used when unterleg_calc is set
  double dk;                     // head diameter
  double einschraubwinkel;       // insertion angle of a screw
  BENUTZER_SCHRAUBE benutzer_1;  // user screw of type 43
  BENUTZER_SCHRAUBE benutzer_2;  // user screw of type 44
  int frei_nagel;                // user-defined nail replaces the catalogue
  int frei_klammer;              // user-defined staple
  int frei_sondernagel;          // user-defined special nail
  int frei_schraube;             // user-defined wood screw
  int frei;                      // user-defined fastener of older files
  double frei_nagel_d, frei_nagel_l, frei_nagel_dk;
  double frei_sondernagel_d, frei_sondernagel_l, frei_sondernagel_lef, frei_sondernagel_dk;
  double frei_klammer_d, frei_klammer_lef, frei_klammer_l, frei_klammer_br;
  double winkel_abstaende;  // angle of the spacing rules
  double frei_schraube_d, frei_schraube_d1, frei_schraube_l, frei_schraube_lef, frei_schraube_dk;
  int frei_schraube_unterleg;    // wood screw with washer
  int frei_schraube_du_auto;     // its washer diameter set automatically
  double frei_schraube_du;       // washer diameter of the wood screw
  int unterleg;                  // washer of the proprietary screws
  int du_auto;                   // its diameter set automatically
  int stahlart;                  // steel of the proprietary screws: carbon or stainless
  double du_frei;                // washer diameter of the proprietary screws
  double einschraubwinkel_frei;  // insertion angle given in the screw form
  double du_unterleg;            // washer diameter of the washer form of nails and screws
  double du_duebel;              // washer diameter of dowels and bolts
  int u_art;                     // washer kind: 1 pressed, 2 turned
  int rostfrei_calc;             // stainless screw for the calculation
  int du_auto_calc;              // automatic washer diameter of the form of the type
  int unterleg_calc;             // washer used by the calculation (du passed, else -1)
  int du_unterleg_auto;          // washer diameter of the washer form set automatically
  int du_duebel_auto;            // washer diameter of dowels and bolts set automatically
  int tfkl_ausziehen;            // withdrawal class of a special nail, 0..2 for 1..3
  int tfkl_kopf;                 // head class of a special nail, 0..5 for A..F
  int blech_loch;                // hole of the fasteners in a steel or aluminium plate: PLATE_HOLE_KIND (0 d + 1 mm)
  double blech_lochspiel;        // its clearance d0 - d in mm where blech_loch is PLATE_HOLE_GIVEN
};

// The decimals of a millimetre the input file keeps of a hole's clearance
// (blech_lochspiel, written "%lf" from version 104 on, which first stores it);
// the fields take that many as typed, the list states that many at most.
constexpr int kPlateHoleClearanceDecimals = 6;
