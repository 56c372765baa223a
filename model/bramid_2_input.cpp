#include "bramid_2_input.h"

#include <cstring>

#include "vm_factors.h"

BRAMID_2_INPUT* set_input_defaults(BRAMID_2_INPUT* input) {
  if (!input) return nullptr;
  std::memset(input, 0, sizeof *input);
  BRAMID_2_INPUT& in = *input;
  in.schnittig = 1;
  in.guete_sh = 5;
  in.guete_mh = 5;
  in.nkl_sh = 1;
  in.nkl_mh = 1;
  in.kled = 2;  // "mittel"
  in.t_sh = 30.0;
  in.t_mh = 60.0;
  in.faktor_genau = 1.1;
  in.gamma_m_sh = 1.3;
  in.gamma_m_mh = 1.3;
  in.k_mod_sh = 0.8;
  in.k_mod_mh = 0.9;
  in.verfahren = 1;
  in.l1_sh = in.l2_sh = 500.0;
  in.l1_mh = in.l2_mh = 500.0;
  in.vm_index_alt = 12;
  in.zusatz_wert = 20.0;
  in.reserve_i1 = 1;
  // As every reading of an input file sets them: the switch passed to the
  // design library, one column and one row of the capacity table at least,
  // and bit 2 of the print options (a new position's file that held 0 there
  // the window saved with these).
  in.zusatz_schalter = 1;
  in.tabs_anzahl = in.tabz_anzahl = 1.0;
  in.druck_optionen = 1 << 2;
  in.graf_breite = 15.0;
  in.graf_hoehe = 10.0;
  const double tabelle[5] = {2.0, 10.0, 2.0, 10.0, 2.0};
  std::memcpy(in.tabelle_alt, tabelle, sizeof tabelle);
  in.norm_ec5 = 1;

  // A bolt M6: the first row of the bolts' list, which vm_index 0 chooses
  // and the window shows (a diameter of 7 mm, which no row holds, the
  // window showed and saved as 6 mm). Its grade is FK 4.6 (f_u,k 400 N/mm²),
  // the entry the bolts' grade list chooses for a grade it does not hold
  // (grade 0, S235JR with 360 N/mm², was designed by the list of the file
  // while the window showed and designed FK 4.6). A bolt is designed with
  // its washer, of the size the washer table gives its diameter (the
  // window's automatic washer, 22 mm for M6; 60 mm without a washer in
  // use was designed by the list of the file without one).
  VM_DATA_MASKE& m = in.vm_maske;
  m.vm_typ = 30;
  m.d = 6.0;
  m.l = 50.0;
  m.lef = 10.0;
  m.dk = 30.0;
  m.einschraubwinkel = 90.0;
  m.stahl_guete = kNewPositionBoltGrade;
  m.unterleg_calc = 1;
  m.du_auto_calc = 1;
  m.du = Washer_Outer_Diameter(m.d, 0);

  // The members as wide as the bolt asks at least: twice its edge distance
  // a4,c = a4,t = 3 d = 18 mm (EN 1995-1-1, Table 8.4, the force along the
  // grain), the least width the window's field takes in the mode of one
  // fastener (a width of 0 it showed as that, 36 mm, in the other modes as
  // its least value 1 mm).
  in.b_sh = in.b_mh = 36.0;
  // A grid and circles of one fastener each, at the least values of their
  // fields: the window shows no grid of 0 x 0, no circle of 0 places or of
  // radius 0, no spacing of 0 (it showed and saved 1 x 1, 1 place, 10 mm,
  // 1 mm, while the list of the file designed a connection without a row).
  in.zeilen = in.spalten = 1;
  in.n_r1 = in.n_r2 = 1;
  in.r1 = in.r2 = 10.0;
  in.vm_dx = in.vm_dy = 1.0;
  return input;
}

bool Member_End_Present(const BRAMID_2_INPUT& in, int stab_typ) {
  const int seitig = stab_typ == SH_LINKS || stab_typ == SH_RECHTS ? in.seitig_sh : in.seitig_mh;
  const bool left = stab_typ == SH_LINKS || stab_typ == MH_LINKS;
  return seitig == 0 || seitig == (left ? 1 : 2);
}
