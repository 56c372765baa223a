#include "bramid_2_input.h"

#include <cstring>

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
  in.graf_breite = 15.0;
  in.graf_hoehe = 10.0;
  const double tabelle[5] = {2.0, 10.0, 2.0, 10.0, 2.0};
  std::memcpy(in.tabelle_alt, tabelle, sizeof tabelle);
  in.norm_ec5 = 1;

  // A bolt M6: the first row of the bolts' list, which vm_index 0 chooses
  // and the window shows (a diameter of 7 mm, which no row holds, the
  // window showed and saved as 6 mm).
  VM_DATA_MASKE& m = in.vm_maske;
  m.vm_typ = 30;
  m.d = 6.0;
  m.l = 50.0;
  m.lef = 10.0;
  m.du = 60.0;
  m.dk = 30.0;
  m.einschraubwinkel = 90.0;
  return input;
}

bool Member_End_Present(const BRAMID_2_INPUT& in, int stab_typ) {
  const int seitig = stab_typ == SH_LINKS || stab_typ == SH_RECHTS ? in.seitig_sh : in.seitig_mh;
  const bool left = stab_typ == SH_LINKS || stab_typ == MH_LINKS;
  return seitig == 0 || seitig == (left ? 1 : 2);
}
