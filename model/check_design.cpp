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
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "angles.h"
#include "bramid_2_data.h"
#include "calc_param.h"
#include "check_fasteners.h"
#include "codepage.h"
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

// The designs of one group already made in the check, by the bits of the
// angles and k_mod they were made for. The design of a group for one load is
// a function of these three alone (Design_Fastener_Load), and the
// combinations of a table often repeat the directions of their forces (a
// combination scaled, the same loads in another load-duration class): the
// same design is asked for again, often many combinations later. The table
// keeps every design made (open addressing, each key on the first free place
// from its own), and doubles whenever it is half full, up to kMostPlaces;
// beyond that the designs already kept stay and new ones are not kept. Where
// fewer than one design in ten is found again among the first ones asked for
// (the trial), the table is left aside for the rest of the check.
class DesignMemo {
 public:
  // What the check reads of a design (Fastener_Check_Run).
  struct READ {
    double F_Rk = 0.0, F_Rd = 0.0, F_v_Rd = 0.0;
    int code = 0, mode_d = 0, mode_k = 0;
  };
  bool on() const { return on_; }
  // The place of the key: the design kept there when it is the key's
  // (found), else the free place that keep fills.
  struct LOOKUP {
    size_t place;
    uint16_t mark;
    bool found;
  };
  LOOKUP find(double alpha_1, double alpha_2, double k_mod) {
    if (places_ == nullptr) make_table(kFirstPlaces);
    const KEY key = key_of(alpha_1, alpha_2, k_mod);
    const HASH h = hash_of(key);
    ++asked_;
    // The table is never more than half full: a free place ends the search.
    // A place whose mark differs holds another key: its line is not read.
    size_t i = h.start >> shift_;
    bool found = false;
    for (; marks_[i] != 0; i = (i + 1) & (size_ - 1)) {
      if (marks_[i] != h.mark) continue;
      const KEY& k = places_[i].key;
      if (k.a1 == key.a1 && k.a2 == key.a2 && k.k == key.k) {
        found = true;
        break;
      }
    }
    if (found) ++found_;
    if (asked_ == kTrial && found_ * 10 < asked_) on_ = false;
    return {i, h.mark, found};
  }
  READ read(const LOOKUP& l) const {
    const PLACE& p = places_[l.place];
    return {p.F_Rk, p.F_Rd, p.F_v_Rd, p.code, p.mode_d, p.mode_k};
  }
  // Keeps the design of a key that find did not find, on the place it gave.
  void keep(const LOOKUP& l, double alpha_1, double alpha_2, double k_mod, const READ& read) {
    size_t place = l.place;
    if (2 * (kept_ + 1) > size_) {
      if (size_ == kMostPlaces) return;
      make_table(2 * size_);
      place = free_place(hash_of(key_of(alpha_1, alpha_2, k_mod)).start);
    }
    PLACE& p = places_[place];
    p.key = key_of(alpha_1, alpha_2, k_mod);
    p.F_Rk = read.F_Rk;
    p.F_Rd = read.F_Rd;
    p.F_v_Rd = read.F_v_Rd;
    p.code = read.code;
    p.mode_d = read.mode_d;
    p.mode_k = read.mode_k;
    marks_[place] = l.mark;
    ++kept_;
  }

 private:
  // Powers of two: 64 kB to begin with, at most 16 MB for one group (about
  // 130,000 designs).
  static constexpr size_t kFirstPlaces = 1024;
  static constexpr size_t kMostPlaces = size_t{1} << 18;
  // Most designs that the table can give again come back within a few
  // combinations: the trial spans that many asks of a large group.
  static constexpr long kTrial = 8192;
  struct KEY {
    uint64_t a1, a2, k;
  };
  // The key and what is read, in one cache line: a look-up that finds its
  // key reads one line besides the marks.
  struct alignas(64) PLACE {
    KEY key{};
    double F_Rk = 0.0, F_Rd = 0.0, F_v_Rd = 0.0;
    int code = 0, mode_d = 0, mode_k = 0;
  };
  static_assert(sizeof(PLACE) == 64);
  static uint64_t bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }
  static KEY key_of(double a1, double a2, double k) { return {bits(a1), bits(a2), bits(k)}; }
  // The key's hash: its first place is taken from the top bits (as many as
  // the table's size needs), its mark from other bits (never 0).
  struct HASH {
    uint64_t start;
    uint16_t mark;
  };
  static HASH hash_of(const KEY& key) {
    uint64_t h = key.a1 * 0x9E3779B97F4A7C15ull ^ key.a2 * 0xC2B2AE3D27D4EB4Full ^ key.k * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    const uint64_t m = h * 0xBF58476D1CE4E5B9ull;
    return {m, static_cast<uint16_t>(m >> 16 | 1)};
  }
  size_t free_place(uint64_t start) const {
    size_t i = start >> shift_;
    while (marks_[i] != 0) i = (i + 1) & (size_ - 1);
    return i;
  }
  // A table of the given size, with the designs kept so far moved in.
  void make_table(size_t size) {
    std::unique_ptr<PLACE[]> old_places = std::move(places_);
    std::unique_ptr<uint16_t[]> old_marks = std::move(marks_);
    const size_t old_size = size_;
    places_ = std::make_unique<PLACE[]>(size);
    marks_ = std::make_unique<uint16_t[]>(size);
    size_ = size;
    shift_ = 64 - std::countr_zero(size);
    for (size_t i = 0; i < old_size; ++i) {
      if (old_marks[i] == 0) continue;
      const size_t place = free_place(hash_of(old_places[i].key).start);
      places_[place] = old_places[i];
      marks_[place] = old_marks[i];
    }
  }
  std::unique_ptr<PLACE[]> places_;
  // The mark of the key each place holds, 0 where it holds none: read before
  // the place.
  std::unique_ptr<uint16_t[]> marks_;
  size_t size_ = 0, kept_ = 0;
  int shift_ = 64;
  long asked_ = 0, found_ = 0;
  bool on_ = true;
};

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

int design(void* context, const VM_POSITION& position, double alfa_1_rad, double winkel_rad, int, int, double k_mod,
           const VM_CALC_PARAM** record, Erg_Verbindungsmittel* erg) {
  auto* x = static_cast<CHECK_CONTEXT*>(context);
  if (position.maske == nullptr) {
    std::memset(erg, 0, sizeof *erg);
    return -1;
  }
  GROUP* g = group_of(x, position);
  // The driver's own copy: the method it designs with (the special nails of
  // the approvals take the exact method).
  *record = g->design.code == 0 ? &g->design.calc : &g->record;
  // alfa_1: the force to the side member's grain; winkel: to the middle
  // member's grain. Both follow their members when these change places.
  const RECORD_ANGLES a = record_angles(alfa_1_rad, winkel_rad);
  const double alpha_1 = g->swap ? a.alfa_2_deg : a.alfa_1_deg;
  const double alpha_2 = g->swap ? a.alfa_1_deg : a.alfa_2_deg;
  if (g->design.code != 0) {
    std::memset(erg, 0, sizeof *erg);
    return Design_Fastener_Load(&g->design, alpha_1, alpha_2, k_mod, 0, erg);
  }
  DesignMemo::LOOKUP l{};
  if (g->made.on()) {
    l = g->made.find(alpha_1, alpha_2, k_mod);
    if (l.found) {
      const DesignMemo::READ r = g->made.read(l);
      erg->mode_d = r.mode_d;
      erg->mode_k = r.mode_k;
      erg->F_Rk = r.F_Rk;
      erg->F_Rd = r.F_Rd;
      erg->F_v_Rd = r.F_v_Rd;
      return r.code;
    }
  }
  const int code = Design_Fastener_Load(&g->design, alpha_1, alpha_2, k_mod, 0, erg);
  if (g->made.on())
    g->made.keep(l, alpha_1, alpha_2, k_mod, {erg->F_Rk, erg->F_Rd, erg->F_v_Rd, code, erg->mode_d, erg->mode_k});
  return code;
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

}  // namespace

int BRAMID_2_DATA::cal_nw_verbindungsmittel() {
  CHECK_CONTEXT x;
  x.data = this;
  VM_CHECK_DESIGN d;
  d.context = &x;
  d.row_tolerance = row_tolerance;
  d.design = design;
  d.finish = finish;
  return Fastener_Check_Run(this, d);
}

int BRAMID_2_DATA::fastener_design(int lastfall, int vm, Erg_Verbindungsmittel* erg, VM_CALC_PARAM* record) {
  if (erg == nullptr || lastfall < 0 || vm < 0 || lastfall >= vm_gruppe.lastfaelle.size() ||
      lastfall >= vm_ergebnisse.size() || vm >= vm_gruppe.positionen.size() ||
      vm >= vm_ergebnisse[lastfall].ergebnisse.size())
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
  if (code == 0 && input.anordnung == 4) {
    // Two circles of fasteners: the check takes 0.85 of the capacities.
    for (double* v : {&erg->F_v_Rk, &erg->F_v_Rd, &erg->F_c_Rk, &erg->F_c_Rd, &erg->F_Rk, &erg->F_Rd}) *v *= 0.85;
  }
  return code;
}

QString BRAMID_2_DATA::design_failure_text(int code, const VM_CALC_PARAM& record, bool swapped) const {
  // Nails not predrilled in solid timber thinner than EN 1995-1-1 asks
  // against splitting: (8.19) t = max(14 d, (13 d - 30) ρk / 200), with
  // raised edge distances (8.18) t = max(7 d, (13 d - 30) ρk / 400). The
  // codes name the record's member: 14 and 18 member 1, 15, 16, 19 and 20
  // member 2.
  int member = 0;
  if (code == 14 || code == 18) member = 1;
  if (code == 15 || code == 16 || code == 19 || code == 20) member = 2;
  if (member == 0) {
    const char* text = Calc_Message_Text(code);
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
  return QStringLiteral("%1 zu dünn: t = %2 mm < %3 mm nach Gl. (%4), Spaltgefahr (nicht vorgebohrt)")
      .arg(name)
      .arg(t, 0, 'f', 1)
      .arg(required, 0, 'f', 1)
      .arg(eq_8_18 ? QStringLiteral("8.18") : QStringLiteral("8.19"));
}

QVector<FASTENER_FAILURE> BRAMID_2_DATA::fastener_failures(int lastfall) {
  QVector<FASTENER_FAILURE> out;
  // The reason depends on the fastener's group (mask, side) and the code:
  // one design for each.
  struct Key {
    const VM_DATA_MASKE* mask;
    int swap, code;
    QString text;
  };
  QVector<Key> known;
  const int first = lastfall < 0 ? 0 : lastfall;
  const int end = lastfall < 0 ? static_cast<int>(vm_ergebnisse.size()) : lastfall + 1;
  for (int a = first; a < end && a < vm_ergebnisse.size(); ++a) {
    const QVector<VM_ERGEBNIS>& e = vm_ergebnisse[a].ergebnisse;
    for (int j = 0; j < e.size() && j < vm_gruppe.positionen.size(); ++j) {
      // A design that failed, or a capacity that is not above zero (2.0e100).
      if (e[j].code == 0 && e[j].ausnutzung() < 2.0e100) continue;
      const VM_POSITION& position = vm_gruppe.positionen[j];
      const int swap = swapped(this, position);
      QString text;
      for (const Key& k : known)
        if (k.mask == position.maske && k.swap == swap && k.code == e[j].code) text = k.text;
      if (text.isEmpty()) {
        if (e[j].code == 0) {
          text = QStringLiteral("keine Tragfähigkeit ermittelt");
        } else {
          Erg_Verbindungsmittel erg{};
          VM_CALC_PARAM record{};
          fastener_design(a, j, &erg, &record);
          text = design_failure_text(e[j].code, record, swap != 0);
        }
        known.append({position.maske, swap, e[j].code, text});
      }
      auto it = std::find_if(out.begin(), out.end(), [&](const FASTENER_FAILURE& f) { return f.text == text; });
      if (it == out.end()) {
        out.append({text, {j + 1}});
      } else if (!it->numbers.contains(j + 1)) {
        it->numbers.append(j + 1);
      }
    }
  }
  for (FASTENER_FAILURE& f : out) std::sort(f.numbers.begin(), f.numbers.end());
  return out;
}

int BRAMID_2_DATA::group_design_message(const VM_DATA_MASKE& mask, QString* text) {
  if (text) text->clear();
  if (!(mask.d > 0.0)) {
    if (text) *text = QStringLiteral("kein Verbindungsmittel gewählt");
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
    fill_calc_param_inline(&record, this, &copy, swap, copy.schnittig);
    Erg_Verbindungsmittel erg{};
    code = Design_Fastener(record, &erg);
    if (code != 0) {
      if (text) *text = design_failure_text(code, record, swap != 0);
      break;
    }
  }
  calc_param = kept;
  return code;
}
