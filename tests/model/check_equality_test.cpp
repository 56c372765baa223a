// The whole connection check of large joints gives exactly the recorded
// results: every utilisation, governing index, message code and every value
// that the print list reads, for the joint of the benchmark (100 bolts, a
// steel middle plate, 1,000 combinations) and for generated joints of 100
// fasteners and 1,000 varied combinations: one and two shear planes, steel
// and aluminium plates, members crossing at an angle (forces across the
// grain), two circles of nails with a failed design (nails too short),
// connectors, the simplified, exact and design-value methods; and joints as
// an engineer enters them, laid out and accepted by the check, with
// balanced combinations and combinations whose node is not in equilibrium:
// a dowel grid beside a steel plate, two circles of dowels in a moment
// joint, bolts in members crossing at 120°, and predrilled nails in members
// crossing at 60°, whose spacing lines are recorded as well: the ends and
// edges that the forces load, with the fastener, combination and angle of
// each.
//
// The fixture data/fastener_check_baseline.txt was written by the check as it
// stood before the fastener check was split into the work of a fastener group
// and the work of one fastener under one combination; the joint of nails and
// its spacing lines were added before the loaded ends and edges were kept
// from one check to the next. It was recorded again when the member checks
// came to take the members' k_mod for the class of each combination
// (Member_K_Mod) in place of the value the generated combinations store
// (which do not follow their classes): the new fixture is, to the bit, what
// the check before gave with each bar's k_mod set to its member's for the
// class. Recorded again when a shear plane beside an aluminium middle plate
// came to take half the hole's bearing (the hole bears both shear planes):
// only the aluminium_middle joint changed, its fasteners' utilisation from
// 0.174 to 0.211 (the plate's F_b,Rk / 2 governs where the timber did).
// Recorded again when the axial part came to read the lengths the design
// works out once for a nail, staple or screw: every value stayed to the bit;
// the message lists of the two joints of nails lost the codes of the
// penetration rules that the axial part ran a second time (86 and 137, or 137
// and note 88, each twice: 16 codes for 12; 8 codes and 8 notes for 6 and 6).
// Recorded again when the penetration rules came to run once for a design
// (they ran for the lengths and again for the lateral part, with and without
// the predrilling; their state and t_pen, which do not read it, agreed):
// every value stayed to the bit; the same two message lists lost the codes
// of the second run (its own check and that of the required thickness t2,req
// of a plain nail: 12 codes for 8; 6 codes and 6 notes for 4 and 4).
// Recorded again when a steel plate of grade 1 to 3 came to be designed with
// the steel its list names, S355 (f_y 355, f_u 490), no longer with steel
// number 1 (S235JRG1: 235, 360): only steel_middle_single_simplified (a
// middle plate of grade 1) changed. Its plate's utilisations times 235/355
// (EN 1993-1-1, 6.2.1(7): sigma / f_y; 0.0326355 to 0.0216038, 0.0660149 to
// 0.0437000); the bearing (EN 1993-1-8, Table 3.4, F_b,Rk = k1 alpha_b f_u d
// t): at the edge bolt, which governs, alpha_b = e1/(3 d0) = 0.272 stays
// below f_ub/f_u, so F_b,Rk grows with f_u, 9233.99 N times 490/360 to
// 12568.49 N, and the utilisation falls by 360/490, 0.0495068 to 0.0363724;
// the inner bolt's alpha_b becomes f_ub/f_u = 400/490 = 0.8163, F_b,Rk = 2.5
// · 400 · 16 · 10 = 160000 N (was 2.5 · 1.0 · 16 · 360 · 10 = 144000 N).
// Recorded again when the design value beside an aluminium plate came to be
// min(k_mod F_v,Rk,timber / gamma_M; F_b,Rk / (2 gamma_M2)), the metal's
// bearing without k_mod: only aluminium_middle changed, its fasteners'
// utilisation from 0.211 to 0.174; M10 bolts beside 6 mm of aluminium (f_u
// 220): F_b,Rk = 1.66 · 0.4 · 220 · 10 · 6 = 8764.8 N, a fastener at k_mod
// 0.9 F_v,Rd = 8764.8 / 2.5 = 3505.92 N for 0.9 · 4382.4 / 1.25 = 3155.33 N;
// at k_mod 0.6 the timber's 0.6 F_v,Rk,timber / 1.3 where it lies below
// 3505.92 N, for 0.6 · 4382.4 / 1.25 = 2103.55 N.
// Recorded again when the bound beside an aluminium plate came to take the
// distances of the arrangement, those of the bearing check (EN 1999-1-1,
// Table 8.5 at its least place), for the plate's least distances of Table
// 8.2: only aluminium_middle changed, in its per-combination lines. Its
// holes lie 150 mm from the plate's edge, p2 = 100 mm, d0 = 11 mm: k1 =
// min(2.8 · 150/11 - 1.7; 1.4 · 100/11 - 1.7; 2.5) = 2.5, alpha_b = 1.0
// (f_ub/f_u = 400/220 above 1), F_b,Rk = 2.5 · 1.0 · 10 · 220 · 6 = 33000 N
// (the bearing record's own) for 8764.8 N: the plate's 33000 / 2.5 = 13200 N
// no longer governs, the timber's k_mod F_v,Rk,timber / 1.3 does (at k_mod
// 0.9 the combination's largest utilisation 0.0775 to 0.0644, at 1.1 0.1136
// to 0.0819); the fasteners' utilisation 0.174 of k_mod 0.6, the timber's
// before as now, stays to the bit.
// Recorded again when a plate's member check came to hold its net section's
// ultimate resistance 0.9 f_u / gamma_M2 beside the yield (EN 1993-1-1,
// 6.2.3(2); EN 1999-1-1, 6.2.3(1)), in two fields of each member's record
// (f_u_d, ausnutzung_u, the record's two reserves before): the hashes of the
// joints with a plate and member checks changed by these two fields alone
// (the hash with them zeroed is the one recorded before) but for 18 of the
// 1,000 combinations of aluminium_middle (3004 H14, 6 mm: 0.9 · 220 / 1.25 =
// 158.40 < 180 / 1.10 = 163.64 N/mm²), where the normal stress against the
// fracture now governs the plate; every summary line, the members' largest
// utilisations included, stayed to the bit.
// Recorded again when a plate's net section came to run also along zig-zag
// paths through staggered holes (EN 1993-1-1, 6.2.2.2(4)), kept in six new
// fields of each member's record: the hashes of the joints with a plate and
// member checks changed by these fields alone (the hash of the record's
// fields before them is the one recorded before) but in
// steel_middle_single_simplified, whose steel plate 10 × 1200 mm turns 30°
// from the 10 × 10 grid of M16 (d0 = 18 mm, 100 mm): each grid column
// crosses the plate with s = 100 sin 30° = 50 mm and p = 100 cos 30° =
// 86.603 mm from hole to hole, so the section at the column nearest the
// bar's end, which cut one hole (A_n = 12000 - 180 = 11820 mm²), now takes
// the zig-zag through its ten: A_n = 12000 - 10 · (180 - 9 · 2500 /
// 346.41) = 12000 - 10 · (180 - 64.952) = 10849.52 mm², I_n with the ten
// holes as strips at across -225 ± 86.603 (k - 4.5): 1.44e9 - 180 · 1125000
// - 48600 - 10200 · 39.706² = 1221370518 mm⁴, W_n = I_n / (600 + 39.706) =
// 1909269 mm³; the plate's largest utilisations 0.0216 → 0.0266 (left, now
// in combination 824 for 662) and 0.0437 → 0.0531 (right).
// Values are compared
// bit for bit (17 significant digits); the per-combination lines carry a
// 64-bit FNV-1a hash of the exact bits of every fastener, bearing and member
// result of the combination.
//
// To record the fixture anew (only when a result is meant to change, and
// after checking the change by hand):
//   ZQ_RECORD_BASELINE=1 build/tests/model/test_model --gtest_filter='CheckEquality.*'
// writes the file into tests/model/data/ of the source tree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "catalogue.h"
#include "check_fasteners.h"
#include "vm_records.h"

namespace {

const std::string kFixture = std::string(ZQ_TEST_DATA_DIR) + "/fastener_check_baseline.txt";

struct Hash {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  void add(double v) { bytes(&v, sizeof v); }
  void add(int v) { bytes(&v, sizeof v); }
};

std::string num(double v) {
  char s[40];
  std::snprintf(s, sizeof s, "%.17g", v);
  return s;
}

// Every field of a design record, by name.
// clang-format off
#define ERG_DOUBLES(X)                                                                    \
  X(F_v_Rk) X(F_c_Rk) X(F_c_Rd) X(F_v_Rd) X(gamma_M) X(gamma_M_conn)                      \
  X(red_factor) X(f_u_k) X(beta) X(t_pen) X(F_Rk) X(F_Rd)                                 \
  X(f_head_k) X(F_ax_head_thread) X(F_ax_point) X(F_head_side) X(l_ef_head) X(l_ef_point) \
  X(F_ax_min) X(F_ax_Rk) X(F_ax_Rd) X(f_ax_nail) X(f_head_k_copy) X(dF_rope)              \
  X(k_d) X(f_ax_k) X(axial_unit) X(panel_factor) X(plate_factor) X(rho_k_1)               \
  X(rho_k_2) X(group_factor) X(k_alpha) X(k3) X(k1) X(k2)                                 \
  X(a3t_min) X(k90) X(f_h0_k) X(M_y_Rk) X(f_h1_k) X(f_h2_k)                               \
  X(M_y_d) X(f_h1_d) X(f_h2_d) X(beta_d) X(t1_req) X(t2_req)                              \
  X(plate_interp) X(k_mod_1) X(k_mod_2) X(K_ser) X(chi_b) X(lambda_k)                     \
  X(k_b) X(N_ki_k) X(N_pl_k) X(N_pl_d) X(f_y_k) X(c_h)                                    \
  X(E_s) X(I_core) X(gamma_M1_steel) X(N_b_Rk) X(F_ax_b_Rk) X(N_b_Rd)                     \
  X(F_ax_b_Rd) X(f_ax_b_k) X(f_ax_b_d) X(F_buckling_Rk) X(F_buckling_Rd) X(alu_f_u)       \
  X(gamma_M_alu) X(alu_k1) X(alu_alpha_b) X(F_b_Rk) X(F_b_Rd)
#define ERG_INTS(X)                                                                           \
  X(mode_d) X(mode_k) X(spacing_status_1) X(spacing_status_2) X(n_shear_eff) X(steel_governs) \
  X(buckling_governs_k) X(buckling_governs_d) X(plate_class) X(embed_status)
// clang-format on

std::string dump_design(const Erg_Verbindungsmittel& e) {
  std::string s;
#define X(f) s += " " #f "=" + num(e.f);
  ERG_DOUBLES(X)
#undef X
#define X(f) s += " " #f "=" + std::to_string(e.f);
  ERG_INTS(X)
#undef X
  for (int i = 0; i < 6; ++i) s += " a_1[" + std::to_string(i) + "]=" + num(e.a_1[i]);
  for (int i = 0; i < 6; ++i) s += " a_2[" + std::to_string(i) + "]=" + num(e.a_2[i]);
  return s;
}

std::string dump_record(const VM_CALC_PARAM& c) {
  std::string s;
  for (int v : {c.type,        c.row,          c.bolt_index,      c.predrilled,      c.fitted_bolt,   c.threaded_rod,
                c.n_fasteners, c.bolt_grade,   c.service_class_1, c.service_class_2, c.load_duration, c.n_shear,
                c.method,      c.rope_effect,  c.kind_1,          c.kind_2,          c.grade_1,       c.grade_2,
                c.stainless,   c.result_in_kN, c.compute_k_mod,   c.one_sided_plate})
    s += " " + std::to_string(v);
  for (double v : {c.d,         c.d1,        c.d_b,           c.d_head,   c.l,       c.l_ef,       c.bolt_d,
                   c.t_1,       c.t_2,       c.alpha_1,       c.alpha_2,  c.theta_1, c.theta_2,    c.insertion_angle,
                   c.gamma_M_1, c.gamma_M_2, c.gamma_M_steel, c.d_washer, c.f_u_k,   c.k_mod_given})
    s += " " + num(v);
  return s;
}

// The full design record of fastener j in combination i, computed again
// as the check computed it.
Erg_Verbindungsmittel full_design(BRAMID_2_DATA& d, int i, int j) {
  Erg_Verbindungsmittel erg;
  d.fastener_design(i, j, &erg);
  return erg;
}

// The values of one fastener in one combination that the check and the
// print list read: those the check keeps, and the embedment strengths, the
// reduction factor and F_v,Rd of its design record.
void hash_fastener(Hash* h, const VM_ERGEBNIS& e, const Erg_Verbindungsmittel& erg) {
  h->add(e.code);
  for (double v :
       {e.ausnutzung(), e.R, e.R_k, e.n_ef_1, e.n_ef_2, e.ausnutzung_F, e.ausnutzung_reihe, VM_ERGEBNIS::faktor})
    h->add(v);
  for (double v : {erg.f_h1_k, erg.f_h2_k, erg.red_factor, erg.F_v_Rd}) h->add(v);
  h->add(erg.mode_k);
  h->add(erg.mode_d);
}

// The failure mode that the check keeps is the design's governing mode of
// its method.
bool mode_kept(const BRAMID_2_DATA& d, const VM_ERGEBNIS& e, const Erg_Verbindungsmittel& erg) {
  const int method = d.calc_param.type == 45 || d.calc_param.type == 46 ? 1 : d.calc_param.method;
  return e.mode == (method == 2 ? erg.mode_d : erg.mode_k);
}

// The arrangement's spacing lines: every spacing, end and edge distance with
// its minimum and name, and why each end and edge is loaded or not (the
// fastener, the combination of the largest share of its force towards it and
// that force's angle to the grain).
std::string dump_spacings(BRAMID_2_DATA& d) {
  std::ostringstream o;
  for (const SPACING_LINE& l : d.arrangement_spacing_lines()) {
    o << "spacing " << l.group.toUtf8().constData() << "|" << l.member.toUtf8().constData() << "|"
      << l.rule.toUtf8().constData() << " " << l.plate << " " << l.first << " " << l.second;
    for (double v : {l.a1, l.a1_min, l.a2, l.a2_min, l.left, l.left_min, l.right, l.right_min, l.upper, l.upper_min,
                     l.lower, l.lower_min})
      o << " " << num(v);
    for (const char* name : {l.left_name, l.right_name, l.upper_name, l.lower_name}) o << " " << name;
    for (const EDGE_REASON& r : l.reason)
      o << " " << r.why << "/" << r.fastener << "/" << r.combination << "/" << num(r.alpha_deg);
    o << "\n";
  }
  o << "refusal " << d.arrangement_refusal().toUtf8().constData() << "\n";
  return o.str();
}

std::string dump(BRAMID_2_DATA& d, const std::string& name, int code) {
  std::ostringstream o;
  o << "variant " << name << " code " << code << " count " << d.check_count << " max " << num(d.max_utilisation)
    << "\n";
  for (const CHECK_RESULT& r : d.check_results)
    o << "result " << num(r.utilisation) << " " << r.title.toUtf8().constData() << "\n";
  o << "fasteners " << d.vm_massgebend.vm << " " << d.vm_massgebend.lastfall << " " << num(d.vm_massgebend.ausnutzung)
    << "\n";
  o << "record" << dump_record(d.calc_param) << "\n";
  o << "messages " << calc_messages.n_codes << " " << calc_messages.n_notes;
  for (int k = 0; k < calc_messages.n_codes; ++k) o << " c" << calc_messages.codes[k];
  for (int k = 0; k < calc_messages.n_notes; ++k) o << " n" << calc_messages.notes[k];
  o << "\n";
  for (int m = 0; m < 4; ++m) {
    const MEMBER_RESULT& r = d.member_results[m];
    o << "member " << m << " " << r.lastfall;
    for (double v :
         {r.ausnutzung, r.f_m_k, r.f_t_k, r.f_c_k, r.f_v_k, r.f_c90_k, r.f_t90_k, r.k_h, r.A_n, r.W_n, r.I_n})
      o << " " << num(v);
    o << "\n";
  }
  const LOCHLEIBUNG_MASSGEBEND& b = d.lochleibung_massgebend;
  o << "bearing " << b.vm << " " << b.lastfall;
  for (double v : {b.ausnutzung, b.F_b_rand, b.F_b_innen, b.alpha_b_rand, b.alpha_b_innen, b.k1_rand, b.k1_innen, b.e1,
                   b.e2, b.p2})
    o << " " << num(v);
  o << "\n";
  for (int j = 0; j < d.vm_gruppe.positionen.size(); ++j) {
    const VM_POSITION& p = d.vm_gruppe.positionen[j];
    o << "position " << j << " " << p.n_reihe_1 << " " << p.n_reihe_2 << " " << num(p.a_reihe_1) << " "
      << num(p.a_reihe_2) << " " << num(p.n_ef_1) << " " << num(p.n_ef_2) << "\n";
  }
  const int n_lf = d.vm_ergebnisse.size();
  for (int i = 0; i < n_lf; ++i) {
    const VM_LASTFALL_ERGEBNIS& lf = d.vm_ergebnisse[i];
    // The fasteners' results as the print list takes them: worked out again
    // as the check worked them out.
    const std::vector<VM_ERGEBNIS> results = d.fastener_results(i);
    EXPECT_EQ(static_cast<int>(results.size()), lf.n_vm) << name << " combination " << i;
    Hash h;
    h.add(static_cast<int>(results.size()));
    for (int j = 0; j < static_cast<int>(results.size()); ++j) {
      const Erg_Verbindungsmittel erg = full_design(d, i, j);
      hash_fastener(&h, results[static_cast<size_t>(j)], erg);
      EXPECT_TRUE(mode_kept(d, results[static_cast<size_t>(j)], erg))
          << name << " combination " << i << " fastener " << j;
    }
    if (i < d.lochleibung_ergebnisse.size()) {
      const LOCHLEIBUNG_LASTFALL& bl = d.lochleibung_ergebnisse[i];
      h.add(bl.massgebend);
      h.add(bl.max_ausnutzung);
      h.add(bl.gamma_m2);
      for (int j = 0; j < bl.n_zeilen; ++j) {
        const LOCHLEIBUNG_ZEILE z = d.bearing_line(i, j);
        h.add(z.rand);
        for (double v : {z.ausnutzung, z.F, z.F_b_Rd}) h.add(v);
      }
    }
    for (int m = 0; m < 4; ++m) {
      if (i >= d.member_case_results[m].size()) continue;
      const MEMBER_CASE_RESULT& c = d.member_case_results[m][i];
      h.bytes(&c, sizeof c);  // doubles only
    }
    o << "lf " << i << " " << lf.massgebend << " " << num(lf.max_ausnutzung) << " " << num(lf.k_mod) << " " << std::hex
      << h.h << std::dec << "\n";
  }
  // Full design records: the governing pair and a few others.
  std::vector<std::pair<int, int>> pairs;
  if (d.vm_massgebend.lastfall >= 0 && d.vm_massgebend.vm >= 0)
    pairs.push_back({d.vm_massgebend.lastfall, d.vm_massgebend.vm});
  const int n = d.vm_gruppe.positionen.size();
  if (n_lf > 0 && n > 0) {
    for (auto [i, j] : {std::pair{0, 0}, {n_lf - 1, n - 1}, {n_lf / 2, n / 3}, {n_lf / 3, n / 2}, {7, 9}}) {
      if (i < n_lf && j < n) pairs.push_back({i, j});
    }
    if (d.vm_ergebnisse[0].massgebend >= 0) pairs.push_back({0, d.vm_ergebnisse[0].massgebend});
  }
  for (auto [i, j] : pairs) o << "design " << i << " " << j << dump_design(full_design(d, i, j)) << "\n";
  return o.str();
}

// A 10 × 10 grid of fasteners 100 mm apart about the node, column by column.
void grid(BRAMID_2_DATA& d, const std::function<VM_DATA_MASKE*(int)>& mask, const std::function<int(int)>& side) {
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) {
      VM_POSITION p;
      const int j = c * 10 + r;
      p.maske = mask(j);
      p.seite = side(j);
      p.pos[0] = -450.0 + 100.0 * c;
      p.pos[1] = 450.0 - 100.0 * r;
      d.vm_gruppe.positionen.append(p);
    }
  d.vm_gruppe.P = 10;
  d.vm_gruppe.L = 10;
}

// 1,000 combinations with forces and moments of every direction and size,
// every load-duration class and a few combinations without load.
void varied_loads(BRAMID_2_DATA& d, double scale) {
  for (int i = 0; i < 1000; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    for (int b = 0; b < 4; ++b) {
      k.staebe[b].N = scale * (40.0 * std::sin(0.7 * i + b) + 5.0 * b);
      k.staebe[b].V = scale * 30.0 * std::cos(1.3 * i - b);
      k.staebe[b].M = scale * 3.0 * std::sin(0.37 * i + 0.5 * b);
      k.staebe[b].k_mod = 0.6 + 0.05 * ((i + b) % 9);
    }
    if (i % 97 == 13)
      for (NODE_BAR& s : k.staebe) s.N = s.V = s.M = 0.0;
    k.kled = i % 7;
    d.lasten.append(k);
  }
}

// A dowel, bolt or connector of the group, in a plate in the holes the
// recorded results were computed with: a dowel's drilled to d, a bolt's the
// normal holes of steel construction (EN 1090-2, Table 11).
void bolt(VM_DATA_MASKE* m, int type, double d, int bolt_index, int shear_planes) {
  m->blech_loch = type == FT_DOWEL ? PLATE_HOLE_TIGHT : PLATE_HOLE_NORMAL;
  m->vm_typ = type;
  m->d = d;
  m->l = 200;
  m->bolzen_index = bolt_index;
  m->stahl_guete = -1;
  m->f_uk = 400;
  m->schnittig = shear_planes;
  m->vm_seitig = 1;
}

void members(BRAMID_2_INPUT* in, int shear_planes, int kind_sh, int grade_sh, double t_sh, int kind_mh, int grade_mh,
             double t_mh, int method) {
  in->berechnungsmodus = 2;
  in->schnittig = shear_planes;
  in->holzart_sh = kind_sh;
  in->guete_sh = grade_sh;
  in->t_sh = t_sh;
  in->holzart_mh = kind_mh;
  in->guete_mh = grade_mh;
  in->t_mh = t_mh;
  in->b_sh = in->b_mh = 1200;
  in->l1_sh = in->l2_sh = in->l1_mh = in->l2_mh = 800;
  in->verfahren = method;
  in->nw_verbindungsmittel = 1;
  in->nw_staebe = 1;
  in->vm_dx = in->vm_dy = 100;
}

// Combinations at a node of the side members' left end (bar 0) and the
// middle member's right end (bar 3): bar 0 with forces and moments of every
// direction; bar 3 balancing the node (Fill_Load_Members, set_equilibrium),
// or, in every combination where unbalanced(i) holds, with loads of its own.
void member_end_loads(BRAMID_2_DATA& d, int n, double scale, const std::function<bool(int)>& unbalanced) {
  d.input.seitig_sh = 1;
  d.input.seitig_mh = 2;
  for (int i = 0; i < n; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    Fill_Load_Members(d.input, &k);
    k.staebe[0].N = scale * 40.0 * std::sin(0.9 * i + 0.3);
    k.staebe[0].V = scale * 12.0 * std::cos(1.7 * i);
    k.staebe[0].M = scale * 3.0 * std::sin(0.61 * i + 1.0);
    k.staebe[0].k_mod = k.staebe[3].k_mod = 0.6 + 0.05 * (i % 7);
    k.set_equilibrium(3);
    if (unbalanced(i)) {
      k.staebe[3].N = -scale * 25.0 * std::cos(0.4 * i);
      k.staebe[3].V = scale * 6.0 * std::sin(1.1 * i);
      k.staebe[3].M = scale * 1.5 * std::cos(0.8 * i);
    }
    k.kled = i % 5;
    d.lasten.append(k);
  }
}

struct Variant {
  const char* name;
  std::function<void(BRAMID_2_DATA&)> set_up;
  // Laid out by the program and accepted by its check (check_nachweise),
  // as an engineer enters it; else the positions and loads of set_up as
  // they stand.
  bool laid_out = false;
  // The arrangement's spacing lines are recorded too (dump_spacings).
  bool spacings = false;
};

const Variant kVariants[] = {
    // The joint of the benchmark (bench/model): two timber side members, a
    // steel middle plate, 100 M16 bolts, loads along the plate.
    {"benchmark",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 0, 80, 12, 0, 10, in.verfahren);
       bolt(&in.vm_raster, 30, 16, 4, 2);
       grid(
           d, [&](int) { return &in.vm_raster; }, [](int) { return 1; });
       for (int i = 0; i < 1000; ++i) {
         KNOTEN_SCHNITTGROESSEN k;
         for (int b = 0; b < 4; ++b) {
           k.staebe[b].N = 100.0 + 0.1 * i;
           k.staebe[b].V = 10.0 - 0.01 * i;
           k.staebe[b].M = 5.0 + 0.005 * i;
         }
         k.staebe[2].N = -k.staebe[3].N;
         k.kled = i % 5;
         d.lasten.append(k);
       }
       d.sum_last = 1;
     }},
    // Timber members crossing at 60 degrees, two shear planes, M12 bolts
    // with the rope effect, exact method; loads from the side members.
    {"timber_crossing",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 5, 40, 2, 3, 100, 1);
       in.alfa_sh = 0;
       in.alfa_mh = 60;
       bolt(&in.vm_raster, 30, 12, 3, 2);
       in.vm_raster.rax_erhoehung = 1;
       grid(
           d, [&](int) { return &in.vm_raster; }, [](int) { return 1; });
       varied_loads(d, 1.0);
       d.sum_last = 0;
     }},
    // Two circles of nails in one shear plane, driven from both members in
    // turn; the nails of circle 2 are too short (a failed design).
    {"nails_two_circles",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 1, 0, 5, 40, 0, 5, 60, 1);
       in.alfa_sh = 20;
       in.alfa_mh = 110;
       in.anordnung = 4;
       in.r1 = 450;
       in.r2 = 250;
       in.n_r1 = 50;
       in.n_r2 = 50;
       for (VM_DATA_MASKE* m : {&in.vm_kreis1, &in.vm_kreis2}) {
         m->vm_typ = 0;
         m->d = 4.2;
         m->dk = 9;
         m->l = 90;
         m->schnittig = 1;
         m->vm_seitig = 0;
         m->vorgebohrt = 1;
         m->rax_erhoehung = 1;
       }
       in.vm_kreis2.l = 40;
       grid(
           d, [&](int j) { return j % 7 == 3 ? &in.vm_kreis2 : &in.vm_kreis1; },
           [](int j) { return j % 2 == 0 ? 1 : 2; });
       varied_loads(d, 0.1);
       d.sum_last = 1;
     }},
    // Steel side plates on a glued-laminated middle member, dowels, the
    // design-value method, the middle member at 90 degrees.
    {"steel_sides_design_values",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 12, 0, 8, 2, 3, 120, 2);
       in.alfa_sh = 90;
       in.alfa_mh = 90;
       bolt(&in.vm_raster, 29, 12, 3, 2);
       grid(
           d, [&](int) { return &in.vm_raster; }, [](int) { return 1; });
       varied_loads(d, 1.0);
       d.sum_last = 1;
     }},
    // One shear plane, timber side member on a steel middle plate, bolts,
    // the simplified method.
    {"steel_middle_single_simplified",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 1, 0, 5, 60, 12, 1, 10, 0);
       in.alfa_sh = 0;
       in.alfa_mh = 30;
       bolt(&in.vm_raster, 30, 16, 4, 1);
       grid(
           d, [&](int) { return &in.vm_raster; }, [](int) { return 1; });
       varied_loads(d, 0.5);
       d.sum_last = 1;
     }},
    // An aluminium middle plate, two shear planes, bolts, exact method.
    {"aluminium_middle",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 5, 60, 16, 0, 6, 1);
       in.alfa_sh = 45;
       in.alfa_mh = 0;
       bolt(&in.vm_raster, 30, 10, 2, 2);
       grid(
           d, [&](int) { return &in.vm_raster; }, [](int) { return 1; });
       varied_loads(d, 1.0);
       d.sum_last = 1;
     }},
    // Toothed-plate connectors C10 with their bolts between timber members.
    {"connectors",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 5, 40, 0, 5, 80, 1);
       in.alfa_sh = 0;
       in.alfa_mh = 75;
       bolt(&in.vm_raster, 28, 50, 3, 2);
       in.vm_raster.vm_index = 0;
       grid(
           d, [&](int) { return &in.vm_raster; }, [](int) { return 1; });
       varied_loads(d, 1.0);
       d.sum_last = 1;
     }},
    // Joints as an engineer enters them, laid out and accepted by the check:
    // two C24 side members 60/240 beside a steel middle plate 10/240, dowels
    // 12 in 2 × 4 at 72/60; balanced combinations, and every third one not.
    {"dowel_grid_steel_plate",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 5, 60, 12, 0, 10, 1);
       in.b_sh = in.b_mh = 240;
       in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 600;
       in.anordnung = 0;
       in.zeilen = 2;
       in.spalten = 4;
       in.vm_dx = 72;
       in.vm_dy = 60;
       bolt(&in.vm_raster, 29, 12, 3, 2);
       in.vm_raster.l = 130;
       member_end_loads(d, 60, 1.0, [](int i) { return i % 3 == 2; });
       d.sum_last = 0;
     },
     true},
    // Two circles of dowels 12 (10 on r 250 from 18°, 6 on r 150) through C24
    // side members 2 × 80/600 and a GL28h middle member 160/600: a moment
    // joint, balanced and not.
    {"dowel_circles_moment_joint",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 5, 80, 2, 4, 160, 1);
       in.b_sh = in.b_mh = 600;
       in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 900;
       in.anordnung = 4;
       in.r1 = 250;
       in.n_r1 = 10;
       in.r1_alfa = 18;
       in.r2 = 150;
       in.n_r2 = 6;
       in.r2_alfa = 0;
       bolt(&in.vm_raster, 29, 12, 3, 2);
       in.vm_raster.l = 320;
       in.vm_kreis1 = in.vm_kreis2 = in.vm_raster;
       member_end_loads(d, 60, 1.5, [](int i) { return i % 4 == 3; });
       d.sum_last = 1;
     },
     true},
    // M12 bolts in 2 × 2 along a C24 middle member 100/200 at 120° to the
    // side members 2 × 50/200, forces of every direction.
    {"bolts_skew_members",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 5, 50, 0, 5, 100, 1);
       in.b_sh = in.b_mh = 200;
       in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 500;
       in.alfa_sh = 0;
       in.alfa_mh = 120;
       in.anordnung = 1;
       in.zeilen = in.spalten = 2;
       in.vm_dx = 60;
       in.vm_dy = 87;
       bolt(&in.vm_raster, 30, 12, 3, 2);
       member_end_loads(d, 60, 0.4, [](int i) { return i % 2 == 1; });
       d.sum_last = 0;
     },
     true},
    // The ends and edges that the forces load: predrilled nails 4.2 × 130
    // (a3,t = (7 + 5 cos α) d and a4,t = (3 + 4 sin α) d, both with the
    // angle of the force, EN 1995-1-1 Table 8.2) in 4 × 5 at 60/60 mm through C24
    // side members 2 × 30/500 at 0° and a C24 middle member 50/400 at 60°,
    // under forces and moments of every direction, balanced and not: every
    // end and edge with the fastener nearest to its minimum and the
    // combination and angle of the largest share of that fastener's force
    // towards it.
    {"nails_loaded_edges",
     [](BRAMID_2_DATA& d) {
       BRAMID_2_INPUT& in = d.input;
       members(&in, 2, 0, 5, 30, 0, 5, 50, 1);
       in.b_sh = 500;
       in.b_mh = 400;
       in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 600;
       in.alfa_sh = 0;
       in.alfa_mh = 60;
       in.anordnung = 0;
       in.zeilen = 4;
       in.spalten = 5;
       in.vm_dx = in.vm_dy = 60;
       in.vm_raster.vm_typ = 0;
       in.vm_raster.d = 4.2;
       in.vm_raster.dk = 9;
       in.vm_raster.l = 130;
       in.vm_raster.vorgebohrt = 1;
       in.vm_raster.schnittig = 2;
       in.vm_raster.vm_seitig = 1;
       member_end_loads(d, 120, 0.1, [](int i) { return i % 3 == 1; });
       d.sum_last = 0;
     },
     true, true},
};

std::string run_variant(const Variant& v) {
  auto d = std::make_unique<BRAMID_2_DATA>();
  // As the program starts a position: catalogues, defaults, the annex.
  d->read_input_file("");
  v.set_up(*d);
  if (v.laid_out)
    EXPECT_EQ(d->check_nachweise(0), 0) << v.name << ": " << d->arrangement_refusal().toStdString();
  else
    EXPECT_EQ(d->check_nachweise_prepared(0), 0) << v.name;
  const int code = d->cal_nachweise_anschluss(1);
  return dump(*d, v.name, code) + (v.spacings ? dump_spacings(*d) : std::string());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

TEST(CheckEquality, LargeJointsGiveTheRecordedResults) {
  // The results depend on the annex: the German annex of the shipped tree
  // (built with the program) must be there, as it was for the recording.
  ASSERT_TRUE(std::ifstream(std::string(ZQ_DIST_DIR) + "/data/NAD/Deutschland.NAD").good())
      << "build the target zq_shipped_files";
  std::string text;
  for (const Variant& v : kVariants) text += run_variant(v);
  const char* record = std::getenv("ZQ_RECORD_BASELINE");
  if (record != nullptr && *record != '\0' && std::strcmp(record, "0") != 0) {
    std::ofstream out(kFixture, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << kFixture;
    GTEST_SKIP() << "recorded " << kFixture;
  }
  // ZQ_BASELINE_OUT=<file>: the computed text is also written there, for a
  // closer look at a difference.
  if (const char* out_path = std::getenv("ZQ_BASELINE_OUT")) std::ofstream(out_path, std::ios::binary) << text;
  std::ifstream in(kFixture, std::ios::binary);
  ASSERT_TRUE(in.good()) << "missing fixture " << kFixture;
  std::stringstream expected;
  expected << in.rdbuf();
  const std::vector<std::string> want = lines_of(expected.str()), got = lines_of(text);
  EXPECT_EQ(got.size(), want.size());
  int shown = 0;
  for (size_t k = 0; k < std::min(got.size(), want.size()) && shown < 10; ++k) {
    if (got[k] == want[k]) continue;
    ADD_FAILURE() << "line " << k + 1 << "\n  recorded: " << want[k].substr(0, 400)
                  << "\n  computed: " << got[k].substr(0, 400);
    ++shown;
  }
}

}  // namespace
