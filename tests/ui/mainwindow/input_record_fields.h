// Every field of the input record, its fastener masks and user screws, and
// the fields of the data object that the input file keeps, by name: the
// differences of two records field by field (Differing_Fields), and the
// check that the lists leave no field of a record out (Unlisted_Bytes).
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "bramid_2_data.h"

namespace record_fields {

#define ZQ_FIELD(x) v(#x, a.x, b.x)

template <class V>
void visit(V& v, const USER_SCREW& a, const USER_SCREW& b) {
  ZQ_FIELD(name);
  ZQ_FIELD(option_1);
  ZQ_FIELD(head_kind);
  ZQ_FIELD(thread_kind);
  ZQ_FIELD(tip_kind);
  ZQ_FIELD(stainless);
  ZQ_FIELD(washer);
  ZQ_FIELD(option_2);
  ZQ_FIELD(option_3);
  ZQ_FIELD(option_4);
  ZQ_FIELD(d);
  ZQ_FIELD(d_head);
  ZQ_FIELD(d1);
  ZQ_FIELD(l);
  ZQ_FIELD(l_ef_head);
  ZQ_FIELD(l_ef);
  ZQ_FIELD(d_washer);
  ZQ_FIELD(insertion_angle);
}

template <class V>
void visit(V& v, const VM_DATA_MASKE& a, const VM_DATA_MASKE& b) {
  ZQ_FIELD(schnittig);
  ZQ_FIELD(vm_typ);
  ZQ_FIELD(fasersaettigung);
  ZQ_FIELD(mindestdicke_t);
  ZQ_FIELD(geharzt);
  ZQ_FIELD(rax_erhoehung);
  ZQ_FIELD(verfahren_10_6_4);
  ZQ_FIELD(passbolzen);
  ZQ_FIELD(gewindestange);
  ZQ_FIELD(vm_index);
  ZQ_FIELD(l_index);
  ZQ_FIELD(stahl_guete);
  ZQ_FIELD(bolzen_index);
  ZQ_FIELD(vorgebohrt);
  ZQ_FIELD(vorgebohrt_12_8_1_8);
  ZQ_FIELD(fichte_tanne_kiefer);
  ZQ_FIELD(douglasie);
  ZQ_FIELD(vm_seitig);
  ZQ_FIELD(f_uk);
  ZQ_FIELD(d);
  ZQ_FIELD(l);
  ZQ_FIELD(lef);
  ZQ_FIELD(d1);
  ZQ_FIELD(du);
  ZQ_FIELD(dk);
  ZQ_FIELD(einschraubwinkel);
  ZQ_FIELD(benutzer_1);
  ZQ_FIELD(benutzer_2);
  ZQ_FIELD(frei_nagel);
  ZQ_FIELD(frei_klammer);
  ZQ_FIELD(frei_sondernagel);
  ZQ_FIELD(frei_schraube);
  ZQ_FIELD(frei);
  ZQ_FIELD(frei_nagel_d);
  ZQ_FIELD(frei_nagel_l);
  ZQ_FIELD(frei_nagel_dk);
  ZQ_FIELD(frei_sondernagel_d);
  ZQ_FIELD(frei_sondernagel_l);
  ZQ_FIELD(frei_sondernagel_lef);
  ZQ_FIELD(frei_sondernagel_dk);
  ZQ_FIELD(frei_klammer_d);
  ZQ_FIELD(frei_klammer_lef);
  ZQ_FIELD(frei_klammer_l);
  ZQ_FIELD(frei_klammer_br);
  ZQ_FIELD(winkel_abstaende);
  ZQ_FIELD(frei_schraube_d);
  ZQ_FIELD(frei_schraube_d1);
  ZQ_FIELD(frei_schraube_l);
  ZQ_FIELD(frei_schraube_lef);
  ZQ_FIELD(frei_schraube_dk);
  ZQ_FIELD(frei_schraube_unterleg);
  ZQ_FIELD(frei_schraube_du_auto);
  ZQ_FIELD(frei_schraube_du);
  ZQ_FIELD(unterleg);
  ZQ_FIELD(du_auto);
  ZQ_FIELD(stahlart);
  ZQ_FIELD(du_frei);
  ZQ_FIELD(einschraubwinkel_frei);
  ZQ_FIELD(du_unterleg);
  ZQ_FIELD(du_duebel);
  ZQ_FIELD(u_art);
  ZQ_FIELD(rostfrei_calc);
  ZQ_FIELD(du_auto_calc);
  ZQ_FIELD(unterleg_calc);
  ZQ_FIELD(du_unterleg_auto);
  ZQ_FIELD(du_duebel_auto);
  ZQ_FIELD(tfkl_ausziehen);
  ZQ_FIELD(tfkl_kopf);
  ZQ_FIELD(blech_loch);
  ZQ_FIELD(blech_lochspiel);
}

template <class V>
void visit(V& v, const BRAMID_2_INPUT& a, const BRAMID_2_INPUT& b) {
  ZQ_FIELD(schnittig);
  ZQ_FIELD(guete_sh);
  ZQ_FIELD(guete_mh);
  ZQ_FIELD(holzart_mh);
  ZQ_FIELD(holzart_sh);
  ZQ_FIELD(nkl_sh);
  ZQ_FIELD(nkl_mh);
  ZQ_FIELD(kled);
  ZQ_FIELD(t_sh);
  ZQ_FIELD(t_mh);
  ZQ_FIELD(alfa_sh);
  ZQ_FIELD(alfa_mh);
  ZQ_FIELD(alfa_klammer_sh);
  ZQ_FIELD(alfa_klammer_mh);
  ZQ_FIELD(faktor_genau);
  ZQ_FIELD(reserve_d1);
  ZQ_FIELD(gamma_m_sh);
  ZQ_FIELD(gamma_m_mh);
  ZQ_FIELD(k_mod_sh);
  ZQ_FIELD(k_mod_mh);
  ZQ_FIELD(anzahl_vm);
  ZQ_FIELD(verfahren);
  ZQ_FIELD(b_sh);
  ZQ_FIELD(b_mh);
  ZQ_FIELD(l1_sh);
  ZQ_FIELD(l2_sh);
  ZQ_FIELD(l1_mh);
  ZQ_FIELD(l2_mh);
  ZQ_FIELD(b_sh_min);
  ZQ_FIELD(b_mh_min);
  ZQ_FIELD(buendig_l1_sh);
  ZQ_FIELD(buendig_l2_sh);
  ZQ_FIELD(buendig_l1_mh);
  ZQ_FIELD(buendig_l2_mh);
  ZQ_FIELD(seitig_sh);
  ZQ_FIELD(seitig_mh);
  ZQ_FIELD(vm_maske);
  ZQ_FIELD(vm_index_alt);
  ZQ_FIELD(vm_index_alt_2);
  ZQ_FIELD(zusatz_wert);
  ZQ_FIELD(reserve_i1);
  ZQ_FIELD(zusatz_schalter);
  ZQ_FIELD(reserve_i2);
  ZQ_FIELD(anordnung);
  ZQ_FIELD(zeige_vm_bereich);
  ZQ_FIELD(zeilen);
  ZQ_FIELD(spalten);
  ZQ_FIELD(dx_min);
  ZQ_FIELD(dy_min);
  ZQ_FIELD(r1);
  ZQ_FIELD(r2);
  ZQ_FIELD(vm_dx);
  ZQ_FIELD(vm_dy);
  ZQ_FIELD(r1_alfa);
  ZQ_FIELD(r2_alfa);
  ZQ_FIELD(reserve_i3);
  ZQ_FIELD(reserve_i4);
  ZQ_FIELD(n_r1);
  ZQ_FIELD(n_r2);
  ZQ_FIELD(reserve_i5);
  ZQ_FIELD(n_r1_max);
  ZQ_FIELD(n_r2_max);
  ZQ_FIELD(rand_sh_o_zug);
  ZQ_FIELD(rand_sh_u_zug);
  ZQ_FIELD(rand_mh_o_zug);
  ZQ_FIELD(rand_mh_u_zug);
  ZQ_FIELD(rand_sh_l_zug);
  ZQ_FIELD(rand_sh_r_zug);
  ZQ_FIELD(rand_mh_l_zug);
  ZQ_FIELD(rand_mh_r_zug);
  ZQ_FIELD(vm_kreis1);
  ZQ_FIELD(vm_kreis2);
  ZQ_FIELD(vm_raster);
  ZQ_FIELD(graf_breite);
  ZQ_FIELD(graf_hoehe);
  ZQ_FIELD(a1_wert);
  ZQ_FIELD(druck_optionen);
  ZQ_FIELD(ansicht_einzel);
  ZQ_FIELD(tabellenmodus);
  ZQ_FIELD(tabs_art);
  ZQ_FIELD(tabz_art);
  ZQ_FIELD(tabs_verteilung);
  ZQ_FIELD(tabz_verteilung);
  ZQ_FIELD(zelle);
  ZQ_FIELD(tabs_min);
  ZQ_FIELD(tabs_delta);
  ZQ_FIELD(tabs_min_l);
  ZQ_FIELD(tabs_delta_l);
  ZQ_FIELD(tabs_anzahl);
  ZQ_FIELD(tabs_werte_1);
  ZQ_FIELD(tabs_werte_2);
  ZQ_FIELD(tabz_min);
  ZQ_FIELD(tabz_delta);
  ZQ_FIELD(tabz_min_l);
  ZQ_FIELD(tabz_delta_l);
  ZQ_FIELD(tabz_anzahl);
  ZQ_FIELD(tabz_werte_1);
  ZQ_FIELD(tabz_werte_2);
  ZQ_FIELD(tabelle_alt);
  ZQ_FIELD(einheit_n1);
  ZQ_FIELD(einheit_n2);
  ZQ_FIELD(reserve_i6);
  ZQ_FIELD(reserve_d2);
  ZQ_FIELD(reserve_d3);
  ZQ_FIELD(reserve_i7);
  ZQ_FIELD(reserve_i8);
  ZQ_FIELD(reserve_i9);
  ZQ_FIELD(mit_kh);
  ZQ_FIELD(reserve_i10);
  ZQ_FIELD(norm_ec5);
  ZQ_FIELD(berechnungsmodus);
  ZQ_FIELD(reserve_i11);
  ZQ_FIELD(zuganschluss);
  ZQ_FIELD(reserve_i12);
  ZQ_FIELD(nw_verbindungsmittel);
  ZQ_FIELD(nw_staebe);
  ZQ_FIELD(zug_na1);
  ZQ_FIELD(zug_na4);
  ZQ_FIELD(katalog_ausgabe);
  ZQ_FIELD(reserve_i13);
  ZQ_FIELD(reserve_i14);
}

#undef ZQ_FIELD

// A field's value as text: reals with every digit, names as bytes.
inline std::string text(int v) { return std::to_string(v); }
inline std::string text(double v) { return QString::number(v, 'g', 17).toStdString(); }
inline std::string text(const char (&v)[100]) {
  std::size_t n = 0;
  while (n < sizeof v && v[n]) ++n;
  return std::string(v, n);
}
inline std::string text(const QString& v) { return v.toStdString(); }

// Collects "field: a / b" for every field whose values differ; masks, user
// screws and arrays are gone through field by field and element by element.
struct DiffVisitor {
  std::string prefix;
  std::vector<std::string>* out;

  template <class T>
  void operator()(const char* name, const T& a, const T& b) {
    if constexpr (std::is_same_v<T, VM_DATA_MASKE> || std::is_same_v<T, USER_SCREW>) {
      DiffVisitor inner{prefix + name + ".", out};
      visit(inner, a, b);
    } else if (text(a) != text(b)) {
      out->push_back(prefix + name + ": " + text(a) + " / " + text(b));
    }
  }
  template <class T, std::size_t N>
  void operator()(const char* name, const T (&a)[N], const T (&b)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      (*this)((std::string(name) + "[" + std::to_string(i) + "]").c_str(), a[i], b[i]);
  }
  void operator()(const char* name, const char (&a)[100], const char (&b)[100]) {
    if (text(a) != text(b)) out->push_back(prefix + name + ": \"" + text(a) + "\" / \"" + text(b) + "\"");
  }
};

// What the input file keeps of the data object: the input record, the load
// combinations and the data object's own fields, taken as they stand.
struct STORED {
  BRAMID_2_INPUT input;
  QList<KNOTEN_SCHNITTGROESSEN> lasten;
  int sum_last, skizze_snidef, import_mat, import_geo, koor_vm, slider_sh, slider_mh, vorlage;
  double vorlage_winkel;
};

inline STORED Stored(const BRAMID_2_DATA& d) {
  return {d.input,   d.lasten,    d.sum_last,  d.skizze_snidef, d.import_mat,    d.import_geo,
          d.koor_vm, d.slider_sh, d.slider_mh, d.vorlage,       d.vorlage_winkel};
}

// The fields that differ, "field: a / b": the input record field by field,
// the data object's fields, the load combinations bar by bar.
inline std::vector<std::string> Differing_Fields(const STORED& a, const STORED& b) {
  std::vector<std::string> out;
  DiffVisitor v{"", &out};
  visit(v, a.input, b.input);
  v("sum_last", a.sum_last, b.sum_last);
  v("skizze_snidef", a.skizze_snidef, b.skizze_snidef);
  v("import_mat", a.import_mat, b.import_mat);
  v("import_geo", a.import_geo, b.import_geo);
  v("koor_vm", a.koor_vm, b.koor_vm);
  v("slider_sh", a.slider_sh, b.slider_sh);
  v("slider_mh", a.slider_mh, b.slider_mh);
  v("vorlage", a.vorlage, b.vorlage);
  v("vorlage_winkel", a.vorlage_winkel, b.vorlage_winkel);
  v("lasten.size", static_cast<int>(a.lasten.size()), static_cast<int>(b.lasten.size()));
  for (int i = 0; i < a.lasten.size() && i < b.lasten.size(); ++i) {
    const KNOTEN_SCHNITTGROESSEN &x = a.lasten[i], &y = b.lasten[i];
    const std::string lk = "lasten[" + std::to_string(i) + "].";
    v((lk + "name").c_str(), x.name, y.name);
    v((lk + "kled").c_str(), x.kled, y.kled);
    for (int s = 0; s < 4; ++s) {
      const NODE_BAR &p = x.staebe[s], &q = y.staebe[s];
      const std::string bar = lk + "staebe[" + std::to_string(s) + "].";
      v((bar + "nummer").c_str(), p.nummer, q.nummer);
      v((bar + "name").c_str(), p.name, q.name);
      v((bar + "M").c_str(), p.M, q.M);
      v((bar + "V").c_str(), p.V, q.V);
      v((bar + "N").c_str(), p.N, q.N);
      v((bar + "k_mod").c_str(), p.k_mod, q.k_mod);
    }
  }
  return out;
}

// Records each listed field's place; a record whose listed fields, in the
// order of their places, leave more room between them than alignment asks
// holds a field the lists lack.
struct PlaceVisitor {
  const char* base;
  std::size_t size;
  std::vector<std::string>* gaps;
  std::size_t end = 0;

  template <class T>
  void operator()(const char* name, const T& a, const T&) {
    const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const char*>(&a) - base);
    const std::size_t aligned = (end + alignof(T) - 1) / alignof(T) * alignof(T);
    if (at != aligned) gaps->push_back(std::string("before ") + name);
    end = at + sizeof(T);
  }
  void finish(std::size_t alignment) {
    if ((end + alignment - 1) / alignment * alignment != size) gaps->push_back("at the end");
  }
};

template <class R>
std::vector<std::string> Unlisted_Bytes(const R& record) {
  std::vector<std::string> gaps;
  PlaceVisitor v{reinterpret_cast<const char*>(&record), sizeof(R), &gaps};
  visit(v, record, record);
  v.finish(alignof(R));
  return gaps;
}

}  // namespace record_fields
