#include "calc_param.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "catalogue.h"
#include "input_file.h"
#include "vm_embedment.h"
#include "vm_factors.h"

namespace {

// A whole number kept as a double, truncated toward zero; a value that no
// int holds (or no number at all) counts as none.
int whole_number(double n) {
  if (!std::isfinite(n) || n >= static_cast<double>(INT_MAX) || n <= static_cast<double>(INT_MIN)) return 0;
  return static_cast<int>(n);
}

// Entry of the fixed bolt list; an index outside the list (a damaged file)
// gives 0, which the design driver refuses, rather than a value from beyond
// the list.
double bolt_list_diameter(int index) {
  if (index < 0 || index >= Bolt_Diameters.count) return 0.0;
  return Bolt_Diameters.d[index];
}

}  // namespace

bool Fastener_Takes_f_uk(const VM_DATA_MASKE& m) {
  const int t = m.vm_typ;
  const bool user_steel = (Is_Dowel_Or_Bolt(t) || Is_Connector(t)) && m.stahl_guete < 0;
  return Is_Wood_Screw(t) || t == FT_STAPLE || Is_Classed_Special_Nail(t) || user_steel;
}

double Fastener_Record_f_uk(const VM_DATA_MASKE& m) { return Fastener_Takes_f_uk(m) ? m.f_uk : kFixedFastenerSteel; }

double Mask_Steel_f_u(const VM_DATA_MASKE& m) {
  VM_CALC_PARAM c{};
  c.type = m.vm_typ;
  c.bolt_grade = m.stahl_guete;
  c.f_u_k = Fastener_Record_f_uk(m);
  return Fastener_Steel_f_u(c);
}

double Staple_Crown_Middle(const BRAMID_2_INPUT& in, double crown_side) {
  // As typed: the angles have no more decimals than the file keeps of a
  // group's crown, and neither has their difference, which in binary lies
  // beside it (50.2 - (20.2 - 0) is 30.000000000000004, above the 30° of
  // EN 1995-1-1, 8.4(5), which 30 is not).
  return Kept_Decimals_Value(crown_side - (in.alfa_mh - in.alfa_sh), kFastenerValueDecimals);
}

STAPLE_CROWN_ANGLES Staple_Crown_Angles(const BRAMID_2_INPUT& in, const VM_DATA_MASKE& mask) {
  // Only a staple has a crown; the record of any other fastener keeps the
  // input record's angles, which no rule of its own reads.
  if (in.berechnungsmodus == BERECHNUNG_ANSCHLUSS && mask.vm_typ == FT_STAPLE)
    return {mask.winkel_abstaende, Staple_Crown_Middle(in, mask.winkel_abstaende)};
  return {in.alfa_klammer_sh, in.alfa_klammer_mh};
}

double Mask_Head_Diameter(const VM_DATA_MASKE& m) {
  if (m.vm_typ == FT_NAIL && !(m.dk > 0.0) && m.frei_nagel && m.frei_nagel_dk > 0.0) return m.frei_nagel_dk;
  return m.dk;
}

namespace {

// The assembly of the record from the mask and the input record, in the
// steps below; alpha_1 and alpha_2 in degrees.
void assemble(VM_CALC_PARAM* r, BRAMID_2_INPUT& in, VM_DATA_MASKE* mask, double alpha_1, double alpha_2, int swap,
              int schnittig) {
  VM_DATA_MASKE& m = *mask;
  // 1. partial factors of both members by the active annex
  in.gamma_m_sh = Gamma_M(in.holzart_sh, in.guete_sh, 0);
  in.gamma_m_mh = Gamma_M(in.holzart_mh, in.guete_mh, 0);
  // 2. message lists of the design library
  Calc_Messages_Clear();
  // 3. a clean record
  std::memset(r, 0, sizeof *r);
  r->n_fasteners = whole_number(in.anzahl_vm);
  // 4. fields of the mask and of the input record
  r->type = m.vm_typ;
  r->row = m.vm_index;
  r->bolt_index = m.bolzen_index;
  // A staple is driven, never predrilled: a mask that says otherwise (a
  // file written by hand, whose reader says so; the windows store 0) is
  // designed as driven.
  r->predrilled = Designed_Predrilling(m.vm_typ, m.vorgebohrt);
  r->fitted_bolt = m.passbolzen;
  r->threaded_rod = m.gewindestange;
  r->spruce_fir_pine = m.fichte_tanne_kiefer;
  r->douglas_fir = m.douglasie;
  r->min_thickness_8_18 = m.mindestdicke_t;
  r->bolt_grade = m.stahl_guete;
  r->input_switch = in.zusatz_schalter;
  r->service_class_1 = in.nkl_sh;
  r->service_class_2 = in.nkl_mh;
  r->load_duration = in.kled;
  r->predrilled_core = m.vorgebohrt_12_8_1_8;
  r->d = m.d;
  r->d1 = m.d1;
  r->d_head = Mask_Head_Diameter(m);
  r->l = m.l;
  r->l_ef = m.lef;
  r->bolt_d = bolt_list_diameter(m.bolzen_index);
  r->n_shear = schnittig;
  r->method = in.verfahren;
  r->raise_lateral_20 = m.verfahren_10_6_4;
  r->rope_effect = m.rax_erhoehung;
  r->kind_1 = in.holzart_sh;
  r->kind_2 = in.holzart_mh;
  r->grade_1 = in.guete_sh;
  r->grade_2 = in.guete_mh;
  r->resin_coated = m.geharzt;
  r->fibre_saturated = m.fasersaettigung;
  r->stainless = m.stahlart;
  r->t_1 = in.t_sh;
  r->t_2 = in.t_mh;
  r->alpha_1 = alpha_1;
  r->alpha_2 = alpha_2;
  const STAPLE_CROWN_ANGLES crown = Staple_Crown_Angles(in, m);
  r->theta_1 = crown.side;
  r->theta_2 = crown.middle;
  r->moisture = in.zusatz_wert;
  r->gamma_M_1 = in.gamma_m_sh;
  r->gamma_M_2 = in.gamma_m_mh;
  r->gamma_M_steel = in.faktor_genau;
  r->k_mod_given = -1.0;
  r->result_in_kN = 0;
  r->compute_k_mod = 1;
  r->one_sided_plate = (in.seitig_sh == 1 && Is_Metal_Plate(in.holzart_sh)) ? 1 : 0;
  r->plate_hole = m.blech_loch;
  r->plate_hole_clearance = m.blech_lochspiel;
  // 5. the bolt through a connector
  if (m.vm_typ == FT_PLATE_B1)
    r->d_b = Connector_Value(FT_PLATE_B1, m.vm_index, "d3");
  else if (Is_Connector(m.vm_typ))
    r->d_b = r->bolt_d;
  else
    r->d_b = m.d;
  // 6. insertion angle: only the SPAX and ASSY families are driven at an angle
  if (Is_Self_Tapping_Screw(m.vm_typ)) {
    r->insertion_angle = m.einschraubwinkel;
  } else {
    m.einschraubwinkel = 90.0;
    r->insertion_angle = 90.0;
  }
  // 7. steel strength and washer (none for the SPAX washer head)
  r->f_u_k = Fastener_Record_f_uk(m);
  r->d_washer = (m.unterleg_calc && m.vm_typ != FT_SPAX_T_TG) ? m.du : -1.0;
  // 8. user-defined screws into the working fields
  r->user_assy = m.benutzer_1;
  r->user_spax = m.benutzer_2;
  Copy_User_Assy_Inputs(r);
  Copy_User_Spax_Inputs(r);
  if (m.vm_typ == FT_ASSY_USER) m.einschraubwinkel = m.benutzer_1.insertion_angle;
  if (m.vm_typ == FT_SPAX_USER) m.einschraubwinkel = m.benutzer_2.insertion_angle;
  // 9. driven from the middle member: it becomes member 1, the head side.
  // The force-to-grain and crown angles belong to the member and go with it;
  // left behind, a middle member loaded across the grain would be designed
  // with the embedment strength along the grain.
  if (swap) {
    std::swap(r->kind_1, r->kind_2);
    std::swap(r->grade_1, r->grade_2);
    std::swap(r->t_1, r->t_2);
    std::swap(r->service_class_1, r->service_class_2);
    std::swap(r->gamma_M_1, r->gamma_M_2);
    std::swap(r->alpha_1, r->alpha_2);
    std::swap(r->theta_1, r->theta_2);
  }
}

}  // namespace

void init_gamma_m(void) {
  BRAMID_2_INPUT& in = bramid_2_data.input;
  in.gamma_m_sh = Gamma_M(in.holzart_sh, in.guete_sh, 0);
  in.gamma_m_mh = Gamma_M(in.holzart_mh, in.guete_mh, 0);
  Calc_Messages_Clear();
}

int fill_calc_param(VM_CALC_PARAM* record, VM_DATA_MASKE* mask, double alfa_1, int swap, int schnittig) {
  if (!record || !mask) return 0;
  BRAMID_2_INPUT& in = bramid_2_data.input;
  assemble(record, in, mask, alfa_1, in.alfa_mh, swap, schnittig);
  return 1;
}

VM_CALC_PARAM* fill_calc_param_2(VM_CALC_PARAM* record, BRAMID_2_DATA* data, VM_DATA_MASKE* mask, double alfa_1_deg,
                                 double alfa_2_deg, int swap, int schnittig) {
  if (!record || !data || !mask) return nullptr;
  assemble(record, data->input, mask, alfa_1_deg, alfa_2_deg, swap, schnittig);
  record->n_fasteners = data->vm_gruppe.positionen.size();
  // The arrangement's distances in an aluminium plate, as the fastener check
  // found them: the bound of the fastener takes them.
  record->plate_distances = data->plate_distances;
  data->calc_param = *record;
  return record;
}

int fill_calc_param_inline(VM_CALC_PARAM* record, BRAMID_2_DATA* data, VM_DATA_MASKE* mask, int swap, int schnittig) {
  if (!record || !data || !mask) return 0;
  BRAMID_2_INPUT& in = data->input;
  assemble(record, in, mask, in.alfa_sh, in.alfa_mh, swap, schnittig);
  return 1;
}
