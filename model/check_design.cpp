// The design of one fastener inside the fastener check: the calculation
// record of the position's fastener for the force direction of the load
// combination, then the design driver.
//
// The record and the part of the design that does not depend on the load
// (Design_Fastener_Group) are made once per fastener group of the check (one
// mask, one driving side); every fastener and combination then runs only the
// part of the design that depends on its angles and k_mod
// (Design_Fastener_Load), which gives exactly what Design_Fastener gives for
// the record with those angles.
//
// The fastener check gives the force directions in radians, the calculation
// record holds degrees: record_angles is the one conversion between them.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "angles.h"
#include "bramid_2_data.h"
#include "calc_param.h"
#include "check_bearing.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "codepage.h"
#include "design_memo.h"
#include "holzgueten.h"
#include "member_formulas.h"
#include "vm_driver.h"
#include "vm_messages.h"
#include "vm_nails.h"

namespace {

// The force-to-grain angles of the check (radians: alfa_1 to the side
// member's grain, winkel to the middle member's) in the calculation record's
// degrees.
struct RECORD_ANGLES {
  double alfa_1_deg, alfa_2_deg;
};
RECORD_ANGLES record_angles(double alfa_1_rad, double winkel_rad) {
  return {alfa_1_rad * kDegreesPerRadian, winkel_rad * kDegreesPerRadian};
}

// Driven from the middle member in single shear: the members change places
// in the calculation record.
int swapped(const BRAMID_2_DATA* data, const VM_POSITION& position) {
  return position.seite == 2 && data->input.schnittig == 1 ? 1 : 0;
}

double row_tolerance(void* context, const VM_POSITION& position);

// The fastener groups of one check.
struct GROUP {
  const VM_DATA_MASKE* mask = nullptr;
  int swap = 0;
  int schnittig = 0;
  VM_CALC_PARAM record{};
  FASTENER_GROUP_DESIGN design{};
  DesignMemo made;
};

struct CHECK_CONTEXT {
  BRAMID_2_DATA* data = nullptr;
  std::vector<std::unique_ptr<GROUP>> groups;
  GROUP* last = nullptr;
};

double row_tolerance(void* context, const VM_POSITION& position) {
  auto* data = static_cast<CHECK_CONTEXT*>(context)->data;
  if (position.maske == nullptr) return 0.0;
  VM_CALC_PARAM record{};
  if (!fill_calc_param_2(&record, data, position.maske, 0.0, 0.0, swapped(data, position), position.maske->schnittig))
    return 0.0;
  return record.d;
}

GROUP* group_of(CHECK_CONTEXT* x, const VM_POSITION& position) {
  const int swap = swapped(x->data, position);
  const int schnittig = position.maske->schnittig;
  if (x->last != nullptr && x->last->mask == position.maske && x->last->swap == swap && x->last->schnittig == schnittig)
    return x->last;
  for (const auto& g : x->groups)
    if (g->mask == position.maske && g->swap == swap && g->schnittig == schnittig) return x->last = g.get();
  auto g = std::make_unique<GROUP>();
  g->mask = position.maske;
  g->swap = swap;
  g->schnittig = schnittig;
  fill_calc_param_2(&g->record, x->data, position.maske, 0.0, 0.0, swap, schnittig);
  g->record.compute_k_mod = 0;
  Design_Fastener_Group(g->record, &g->design);
  x->groups.push_back(std::move(g));
  return x->last = x->groups.back().get();
}

// What the check reads of a design record.
VM_LOAD_DESIGN load_design(int code, const Erg_Verbindungsmittel& erg) {
  return {code, erg.mode_d, erg.mode_k, erg.F_Rk, erg.F_Rd, erg.F_v_Rd};
}

VM_LOAD_DESIGN design(void* context, const VM_POSITION& position, double alfa_1_rad, double winkel_rad, double k_mod,
                      const VM_CALC_PARAM** record) {
  auto* x = static_cast<CHECK_CONTEXT*>(context);
  if (position.maske == nullptr) return {-1};
  GROUP* g = group_of(x, position);
  // The driver's own copy: the method it designs with (the special nails of
  // the approvals take the exact method).
  *record = g->design.code == 0 ? &g->design.calc : &g->record;
  // alfa_1: the force to the side member's grain; winkel: to the middle
  // member's grain. Both follow their members when these change places.
  const RECORD_ANGLES a = record_angles(alfa_1_rad, winkel_rad);
  const double alpha_1 = g->swap ? a.alfa_2_deg : a.alfa_1_deg;
  const double alpha_2 = g->swap ? a.alfa_1_deg : a.alfa_2_deg;
  Erg_Verbindungsmittel erg;
  if (g->design.code != 0) {
    // Refused by its input checks: nothing designed.
    std::memset(&erg, 0, sizeof erg);
    return load_design(Design_Fastener_Load(&g->design, alpha_1, alpha_2, k_mod, 0, &erg), erg);
  }
  DesignMemo::LOOKUP l{};
  if (g->made.on()) {
    l = g->made.find(alpha_1, alpha_2, k_mod);
    if (l.found) return g->made.read(l);
  }
  // The load part writes the whole record (from the group's part) before it
  // designs.
  const VM_LOAD_DESIGN d = load_design(Design_Fastener_Load(&g->design, alpha_1, alpha_2, k_mod, 0, &erg), erg);
  if (g->made.on()) g->made.keep(l, alpha_1, alpha_2, k_mod, d);
  return d;
}

// The whole design of one pair as the check designs it: the calculation
// record (kept as the data object's record) and the design driver.
int full_design(BRAMID_2_DATA* data, const VM_POSITION& position, double alfa_1_rad, double winkel_rad, double k_mod,
                VM_CALC_PARAM* record, Erg_Verbindungsmittel* erg) {
  *record = VM_CALC_PARAM{};
  std::memset(erg, 0, sizeof *erg);
  if (position.maske == nullptr) return -1;
  const RECORD_ANGLES a = record_angles(alfa_1_rad, winkel_rad);
  if (!fill_calc_param_2(record, data, position.maske, a.alfa_1_deg, a.alfa_2_deg, swapped(data, position),
                         position.maske->schnittig))
    return -1;
  record->k_mod_given = k_mod;
  record->compute_k_mod = 0;
  return Design_Fastener(*record, erg);
}

void finish(void* context, const VM_POSITION& position, double alfa_1_rad, double winkel_rad, double k_mod) {
  auto* x = static_cast<CHECK_CONTEXT*>(context);
  VM_CALC_PARAM record;
  Erg_Verbindungsmittel erg;
  full_design(x->data, position, alfa_1_rad, winkel_rad, k_mod, &record, &erg);
  x->data->calc_param = record;
}

// The check's design of the fasteners of the data object.
VM_CHECK_DESIGN check_design(CHECK_CONTEXT* x) {
  VM_CHECK_DESIGN d;
  d.context = x;
  d.row_tolerance = row_tolerance;
  d.design = design;
  d.finish = finish;
  return d;
}

}  // namespace

int BRAMID_2_DATA::cal_nw_verbindungsmittel() {
  // Beside an aluminium plate each fastener's bound takes the distances of
  // the arrangement, the bearing check's (EN 1999-1-1, Table 8.5).
  plate_distances = Arrangement_Plate_Distances(this);
  CHECK_CONTEXT x;
  x.data = this;
  return Fastener_Check_Run(this, check_design(&x));
}

std::vector<VM_ERGEBNIS> BRAMID_2_DATA::fastener_results(int lastfall) {
  std::vector<VM_ERGEBNIS> results;
  CHECK_CONTEXT x;
  x.data = this;
  // The check's own record and messages stay as the check left them.
  const VM_CALC_PARAM kept = calc_param;
  const CALC_MESSAGE_LISTS messages = calc_messages;
  Fastener_Combination_Results(this, check_design(&x), lastfall, &results);
  calc_param = kept;
  calc_messages = messages;
  return results;
}

int BRAMID_2_DATA::fastener_design(int lastfall, int vm, Erg_Verbindungsmittel* erg, VM_CALC_PARAM* record,
                                   bool circles) {
  if (erg == nullptr || lastfall < 0 || vm < 0 || lastfall >= vm_gruppe.lastfaelle.size() ||
      lastfall >= vm_ergebnisse.size() || vm >= vm_gruppe.positionen.size() || vm >= vm_ergebnisse[lastfall].n_vm)
    return -1;
  const VM_LASTFALL& lf = vm_gruppe.lastfaelle[lastfall];
  const VM_POSITION& position = vm_gruppe.positionen[vm];
  const VM_KRAFT kraft = Fastener_Force(lf, position);
  const double delta = Radians_From_Degrees(input.alfa_mh - input.alfa_sh);
  // The check's own record and messages stay as the check left them.
  const VM_CALC_PARAM kept = calc_param;
  VM_CALC_PARAM scratch;
  VM_CALC_PARAM* r = record != nullptr ? record : &scratch;
  const int code = full_design(this, position, Normalised_Alpha_1(kraft.winkel, delta), kraft.winkel,
                               vm_ergebnisse[lastfall].k_mod, r, erg);
  calc_param = kept;
  if (code == 0 && circles && input.anordnung == 4) {
    // Two circles of fasteners: the check takes 0.85 of the capacities.
    for (double* v : {&erg->F_v_Rk, &erg->F_v_Rd, &erg->F_c_Rk, &erg->F_c_Rd, &erg->F_Rk, &erg->F_Rd}) *v *= 0.85;
  }
  return code;
}

QString BRAMID_2_DATA::driving_side_text(const VM_DATA_MASKE& mask, bool swapped) {
  if (!swapped || input.schnittig != 1 || !Is_Small_Fastener(mask.vm_typ)) return QString();
  if (mask.vm_seitig != 0 && mask.vm_seitig != 3) return QString();
  // The side is the cause only where the fastener driven from the side
  // member is designed.
  const VM_CALC_PARAM kept = calc_param;
  const CALC_MESSAGE_LISTS messages = calc_messages;
  VM_DATA_MASKE copy = mask;
  VM_CALC_PARAM record{};
  Erg_Verbindungsmittel erg{};
  const int code = dialog_record(&record, &copy, 0, copy.schnittig) ? Design_Fastener(record, &erg) : -1;
  calc_param = kept;
  calc_messages = messages;
  if (code != 0) return QString();
  const QString from = member_name(MH_LINKS, 1);
  if (mask.vm_seitig == 0) return QStringLiteral("Eintreibseite wechselseitig, vom %1 aus eingetrieben: ").arg(from);
  return QStringLiteral("Eintreibseite einseitig von hinten, vom %1 aus eingetrieben: ").arg(from);
}

QString BRAMID_2_DATA::design_failure_text(int code, const VM_CALC_PARAM& record, bool swapped,
                                           const VM_DATA_MASKE* mask) {
  if (mask != nullptr && !Fastener_Chosen(*mask)) return No_Fastener_Text();
  const QString side = mask != nullptr ? driving_side_text(*mask, swapped) : QString();
  return side + member_failure_text(code, record, swapped);
}

QString BRAMID_2_DATA::member_failure_text(int code, const VM_CALC_PARAM& record, bool swapped) const {
  // Nails not predrilled in solid timber thinner than EN 1995-1-1 asks
  // against splitting: (8.19) t = max(14 d, (13 d - 30) ρk / 200), with
  // raised edge distances (8.18) t = max(7 d, (13 d - 30) ρk / 400). The
  // codes name the record's member: 14 and 18 member 1, 15, 16, 19 and 20
  // member 2.
  int member = 0;
  if (code == 14 || code == 18) member = 1;
  if (code == 15 || code == 16 || code == 19 || code == 20) member = 2;
  if (member == 0) {
    const char* text = Calc_Message_Text_Of(code, record);
    return text ? cp437::to_qstring(text) : QStringLiteral("Meldung %1").arg(code);
  }
  const bool first = member == 1;
  const int kind = first ? record.kind_1 : record.kind_2, grade = first ? record.grade_1 : record.grade_2;
  const double t = first ? record.t_1 : record.t_2;
  double rho = 0.0;
  Material_rho_k(kind, grade, t, &rho, record.user_material);
  const bool eq_8_18 = record.min_thickness_8_18 != 0;
  const double required = static_cast<double>(eq_8_18 ? Nail_Min_Thickness(record.d, rho)
                                                      : Nail_Min_Thickness_Not_Predrilled(record.d, rho));
  // Member 1 of the record is the side member unless the members changed
  // places.
  const bool side = first != swapped;
  const QString name = member_name(side ? SH_LINKS : MH_LINKS, input.schnittig == 1 ? 1 : 2);
  // The thickness as typed, the minimum with as many decimals as show it
  // below (76.99 mm against 77 mm: "76.99 mm < 77.00 mm").
  const FIGURES_APART figures = Typed_Figures_Apart(t, required, false, 1);
  return QStringLiteral("%1 zu dünn: t = %2 mm < %3 mm nach Gl. (%4), Spaltgefahr (nicht vorgebohrt)")
      .arg(name, figures.value, figures.limit, eq_8_18 ? QStringLiteral("8.18") : QStringLiteral("8.19"));
}

namespace {

// The reasons of the fasteners that could not be verified, given in the
// order of combinations and fasteners (each fastener at least once with
// each code it failed with): one design of each fastener group (mask, side)
// and code gives the reason; fasteners of the same reason are gathered.
QVector<FASTENER_FAILURE> failure_reasons(BRAMID_2_DATA* data, const std::vector<VM_NICHT_NACHWEISBAR>& failed) {
  QVector<FASTENER_FAILURE> out;
  struct Key {
    const VM_DATA_MASKE* mask;
    int swap, code;
    QString text;
  };
  QVector<Key> known;
  for (const VM_NICHT_NACHWEISBAR& f : failed) {
    if (f.vm < 0 || f.vm >= data->vm_gruppe.positionen.size()) continue;
    const int j = f.vm;
    const VM_POSITION& position = data->vm_gruppe.positionen[j];
    const int swap = swapped(data, position);
    QString text;
    for (const Key& k : known)
      if (k.mask == position.maske && k.swap == swap && k.code == f.code) text = k.text;
    if (text.isEmpty()) {
      if (f.code == 0) {
        text = QStringLiteral("keine Tragfähigkeit ermittelt");
      } else {
        Erg_Verbindungsmittel erg{};
        VM_CALC_PARAM record{};
        data->fastener_design(f.lastfall, j, &erg, &record);
        text = data->design_failure_text(f.code, record, swap != 0, position.maske);
      }
      known.append({position.maske, swap, f.code, text});
    }
    auto it = std::find_if(out.begin(), out.end(), [&](const FASTENER_FAILURE& r) { return r.text == text; });
    if (it == out.end()) {
      out.append({text, {j + 1}});
    } else if (!it->numbers.contains(j + 1)) {
      it->numbers.append(j + 1);
    }
  }
  for (FASTENER_FAILURE& f : out) std::sort(f.numbers.begin(), f.numbers.end());
  return out;
}

}  // namespace

QVector<FASTENER_FAILURE> BRAMID_2_DATA::fastener_failures(int lastfall) {
  if (lastfall < 0) return failure_reasons(this, {vm_nicht_nachweisbar.begin(), vm_nicht_nachweisbar.end()});
  // A combination whose fasteners were all verified needs no design again.
  if (lastfall >= vm_ergebnisse.size() || vm_ergebnisse[lastfall].nicht_nachweisbar == 0) return {};
  return fastener_failures(lastfall, fastener_results(lastfall));
}

QVector<FASTENER_FAILURE> BRAMID_2_DATA::fastener_failures(int lastfall, const std::vector<VM_ERGEBNIS>& results) {
  // A design that failed, or a capacity that is not above zero.
  std::vector<VM_NICHT_NACHWEISBAR> failed;
  for (int j = 0; j < static_cast<int>(results.size()); ++j) {
    const VM_ERGEBNIS& e = results[static_cast<size_t>(j)];
    if (e.code != 0 || !(e.ausnutzung() < kNotVerifiableUtilisation)) failed.push_back({lastfall, j, e.code});
  }
  return failure_reasons(this, failed);
}

int BRAMID_2_DATA::group_design_message(const VM_DATA_MASKE& mask, QString* text) {
  if (text) text->clear();
  if (!Fastener_Chosen(mask)) {
    if (text) *text = No_Fastener_Text();
    return -1;
  }
  // The sides the fasteners are driven from: the middle member's side as
  // well when they alternate or all come from there (one shear plane).
  QVector<int> swaps{0};
  if (input.schnittig == 1 && Is_Small_Fastener(mask.vm_typ)) {
    if (mask.vm_seitig == 3) swaps = {1};
    if (mask.vm_seitig == 0) swaps = {0, 1};
  }
  const VM_CALC_PARAM kept = calc_param;
  int code = 0;
  for (int swap : swaps) {
    VM_DATA_MASKE copy = mask;
    VM_CALC_PARAM record{};
    dialog_record(&record, &copy, swap, copy.schnittig);
    Erg_Verbindungsmittel erg{};
    code = Design_Fastener(record, &erg);
    if (code != 0) {
      if (text) *text = design_failure_text(code, record, swap != 0, &mask);
      break;
    }
  }
  calc_param = kept;
  return code;
}
