#include "check_members.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "angles.h"
#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "nad_ec3.h"
#include "nad_record.h"
#include "strength.h"
#include "vm_annex.h"
#include "vm_factors.h"

namespace {

constexpr int kMemberRecordFlag = 0x2000000;
// 1/√3: shear yield strength of a plate from its yield strength (von Mises).
constexpr double kInvSqrt3 = 0.5773502691896258;
// Partial factor of an aluminium plate when the annex gives none
// (EN 1999-1-1, 6.1.3: γM1 = 1.10).
constexpr double kGammaAluDefault = 1.10;
bool accidental(int kled) { return kled == 6 || kled == 7; }

// The side members (left, right) come before the middle members.
bool side_member(int stab_typ) { return stab_typ < MH_LINKS; }
int member_kind(const BRAMID_2_INPUT& in, int stab_typ) {
  return side_member(stab_typ) ? in.holzart_sh : in.holzart_mh;
}
int member_grade(const BRAMID_2_INPUT& in, int stab_typ) { return side_member(stab_typ) ? in.guete_sh : in.guete_mh; }
double member_t(const BRAMID_2_INPUT& in, int stab_typ) { return side_member(stab_typ) ? in.t_sh : in.t_mh; }
double member_b(const BRAMID_2_INPUT& in, int stab_typ) { return side_member(stab_typ) ? in.b_sh : in.b_mh; }

// The net area, moment of inertia and section modulus of the member's
// section with the smallest area (the shear's) into its result, from the
// member's sections worked out once per check; the rows across both members
// grouped as net_section groups them.
void member_net_section(BRAMID_2_DATA* data, const MEMBER_SECTIONS& sections, MEMBER_RESULT* mr) {
  double A_n = 0, W_n = 0, I_n = 0;
  data->group_member_rows();
  Weakest_Net_Section(sections, &A_n, &I_n, &W_n);
  mr->A_n = mr->A_n_v = A_n;
  mr->W_n = W_n;
  mr->I_n = I_n;
}

// The section values that the member check engine takes for a net section:
// A (cm²), W of the upper and of the lower edge (cm³, the far one
// negative), on the rectangle of the reduced thickness A_n/b and the depth
// b (cm).
void engine_section(double A_n, double W_n, double b, double* values, SECTION_DIMS* dims) {
  values[0] = A_n / 100.0;
  values[1] = 0.0;
  values[2] = W_n / 1000.0;
  values[3] = -W_n / 1000.0;
  *dims = SECTION_DIMS{};
  dims->d[0] = static_cast<float>(b > 0.0 ? A_n / b / 10.0 : 0.0);
  dims->d[1] = static_cast<float>(b / 10.0);
}

// The forces that each fastener gives the member in a load distribution (N,
// drawing frame): the distribution's force is what the fastener gives the
// side member and takes from the middle member (Group_Load, knoten.h).
// Positions beyond the distribution's fasteners give nothing.
class MemberFastenerForces {
 public:
  explicit MemberFastenerForces(int n) : forces_(n) {}
  const std::vector<QPointF>& of(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions, bool side) {
    const int n = forces_.components(lf, positions, &F_A_, &F_C_);
    const int size = static_cast<int>(positions.size());
    out_.resize(static_cast<size_t>(size));
    double cp, sp;
    forces_.direction(lf, &cp, &sp);
    const double sign = side ? 1.0 : -1.0;
    for (int j = 0; j < n; ++j)
      out_[static_cast<size_t>(j)] =
          QPointF(sign * (F_A_[j] * cp - F_C_[j] * sp), sign * (F_A_[j] * sp + F_C_[j] * cp));
    for (int j = n; j < size; ++j) out_[static_cast<size_t>(j)] = QPointF();
    return out_;
  }

 private:
  VM_FORCES forces_;
  std::vector<double> F_A_, F_C_;
  std::vector<QPointF> out_;
};

// Where the material tables are to put the size factor k_h of the member's
// section (EN 1995-1-1, 3.2(3), 3.3(3)): with "kh-Wert berücksichtigen" they
// scale f_m,k and f_t,0,k by it, without it (no output) they do not.
double* size_factor_out(const BRAMID_2_INPUT& in, double* kh) { return in.mit_kh ? kh : nullptr; }

// Reduction of the tensile strength in a tension joint.
double tension_joint_factor(const BRAMID_2_INPUT& in, int type) {
  if (!in.zuganschluss) return 1.0;
  if (in.zug_na1) return (Is_Wood_Screw(type) || Is_Spax_Screw(type) || Is_Assy_Screw(type)) ? 2.0 / 3.0 : 0.4;
  if (in.zug_na4) return 0.4;
  return 1.0;
}

// Appends the case result and keeps the member's largest utilisation; the
// first of equal utilisations stays governing, and a value that is not a
// number cannot be verified.
void append_case(MEMBER_RESULT* mr, QVector<MEMBER_CASE_RESULT>* list, MEMBER_CASE_RESULT cr, int index) {
  if (!std::isfinite(cr.ausnutzung) || !std::isfinite(cr.ausnutzung_1) || !std::isfinite(cr.ausnutzung_2) ||
      !std::isfinite(cr.ausnutzung_3) || !std::isfinite(cr.ausnutzung_u))
    cr.ausnutzung = kNotVerifiable;
  list->append(cr);
  if (cr.ausnutzung > mr->ausnutzung) {
    mr->ausnutzung = cr.ausnutzung;
    mr->lastfall = index;
  }
}

// Fasteners closer than this along the bar's axis stand in one line across
// it (mm): the sections of the joint shear lie between the lines.
constexpr double kSameLine = 0.01;

}  // namespace

JOINT_SHEAR_ORDER Joint_Shear_Order(const QList<VM_POSITION>& positions, int n, double axis_deg, double x_s,
                                    double y_s) {
  JOINT_SHEAR_ORDER o;
  o.axis_deg = axis_deg;
  o.x_s = x_s;
  o.y_s = y_s;
  const double a = Radians_From_Degrees(axis_deg);
  o.ca = std::cos(a);
  o.sa = std::sin(a);
  n = std::max(0, std::min(n, static_cast<int>(positions.size())));
  struct Place {
    double c;
    int j;
  };
  std::vector<Place> places(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) places[j] = {(positions[j].pos[0] - x_s) * o.ca + (positions[j].pos[1] - y_s) * o.sa, j};
  // std::sort, not a stable sort: the fasteners of one line follow each
  // other in the order in which the check has always summed their forces
  // (its permutation depends on the places alone, not on the forces).
  std::sort(places.begin(), places.end(), [](const Place& x, const Place& y) { return x.c < y.c; });
  o.order.resize(static_cast<size_t>(n));
  o.c.resize(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    o.order[k] = places[k].j;
    o.c[k] = places[k].c;
  }
  for (int k = 1; k <= n; ++k)
    if (k == n || !(o.c[k] - o.c[k - 1] < kSameLine)) o.line_end.push_back(k);
  return o;
}

MEMBER_JOINT_SHEAR Member_Joint_Shear(const JOINT_SHEAR_ORDER& order, const double* q, double V_bar) {
  MEMBER_JOINT_SHEAR r;
  r.V = r.V_bar = V_bar;
  const int n = static_cast<int>(order.order.size());
  const std::vector<double>& c = order.c;
  // Sections between the lines of fasteners across the axis (fasteners
  // closer than kSameLine along it stand in one line); the bar's end is
  // the first, beyond the last line the section no longer passes through
  // the group. The forces of the fasteners before a section are summed in
  // the order along the axis.
  double sum = 0.0;
  int i = 0;
  for (const int j : order.line_end) {
    for (; i < j; ++i) sum += q[order.order[i]];
    if (j >= n) break;
    const double V = V_bar - sum * 0.001;
    if (std::fabs(V) > std::fabs(r.V)) {
      r.V = V;
      r.F_q = sum * 0.001;
      r.n = j;
      r.x_1 = -c[j - 1];
      r.x_2 = -c[j];
    }
  }
  return r;
}

MEMBER_JOINT_SHEAR Member_Joint_Shear(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions, double axis_deg,
                                      bool side, double V_bar) {
  const JOINT_SHEAR_ORDER order = Joint_Shear_Order(positions, lf.n, axis_deg, lf.x_s, lf.y_s);
  MemberFastenerForces forces(static_cast<int>(positions.size()));
  const std::vector<QPointF>& g = forces.of(lf, positions, side);
  std::vector<double> q(g.size());
  for (size_t j = 0; j < g.size(); ++j) q[j] = Joint_Shear_Taken(order, g[j].x(), g[j].y());
  return Member_Joint_Shear(order, q.data(), V_bar);
}

MEMBER_JOINT_SHEAR Member_Joint_Shear_Of(const BRAMID_2_DATA& data, int stab_typ, int lastfall) {
  MEMBER_JOINT_SHEAR r;
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS || lastfall < 0 || lastfall >= data.lasten.size()) return r;
  const double V_bar = data.lasten[lastfall].staebe[stab_typ].V;
  if (lastfall >= data.vm_gruppe.lastfaelle.size()) {
    r.V = r.V_bar = V_bar;
    return r;
  }
  const bool side = side_member(stab_typ);
  const bool right = stab_typ == SH_RECHTS || stab_typ == MH_RECHTS;
  const double axis = (side ? data.input.alfa_sh : data.input.alfa_mh) + (right ? 180.0 : 0.0);
  const MEMBER_JOINT_SHEAR r_governing =
      Member_Joint_Shear(data.vm_gruppe.lastfaelle[lastfall], data.vm_gruppe.positionen, axis, side, V_bar);
  // A node not in equilibrium: the fasteners may load the member with either
  // group's forces (where the resultant goes is not known); the larger
  // shear force governs.
  if (const VM_LASTFALL* other = Other_Group_Load(data.vm_gruppe, lastfall)) {
    const MEMBER_JOINT_SHEAR r_other = Member_Joint_Shear(*other, data.vm_gruppe.positionen, axis, side, V_bar);
    if (std::fabs(r_other.V) > std::fabs(r_governing.V)) return r_other;
  }
  return r_governing;
}

int Plate_Stresses(double A_n, double W_n, double N, double V, double M, double* sigma, double* tau, double* sigma_v) {
  if (!(A_n > 0.0) || !(W_n > 0.0)) return 0;
  const double edge = std::fabs(N) * 1000.0 / A_n + std::fabs(M) * 1000000.0 / W_n;
  const double s = N < 0.0 ? -edge : edge;
  const double t = 1500.0 * V / A_n;
  if (sigma) *sigma = s;
  if (tau) *tau = t;
  if (sigma_v) *sigma_v = std::sqrt(s * s + 3.0 * t * t);
  return 1;
}

double Plate_Gamma_M(int kind, int grade, int kled) {
  if (kind == MAT_STEEL_PLATE) {
    if (Activ_NAD_EC3 == nullptr) return 1.25;
    return accidental(kled) ? Activ_NAD_EC3->ec3_1.gamma_m0_acc : Activ_NAD_EC3->ec3_1.gamma_m0;
  }
  const double gamma = Gamma_M(MAT_ALU_PLATE, grade, accidental(kled) ? 1 : 0);
  return gamma > 0.0 ? gamma : kGammaAluDefault;
}

double Plate_Gamma_M2(int kind, int kled) {
  constexpr double kGammaM2Default = 1.25;  // EN 1993-1-1, 6.1 (1); EN 1999-1-1, 6.1.3 (1)
  if (kind == MAT_STEEL_PLATE) {
    if (Activ_NAD_EC3 == nullptr) return kGammaM2Default;
    return accidental(kled) ? Activ_NAD_EC3->ec3_1.gamma_m2_acc : Activ_NAD_EC3->ec3_1.gamma_m2;
  }
  const NAD_EC9_PARAM* ec9 = Vm_Ec9();
  return ec9 != nullptr && ec9->gamma_m2 > 0.0 ? ec9->gamma_m2 : kGammaM2Default;
}

double Net_Section_Ultimate_Strength(double f_u, double gamma_m2) {
  return gamma_m2 > 0.0 ? 0.9 * f_u / gamma_m2 : 0.0;
}

int BRAMID_2_DATA::fill_member_record(int stab_typ, MEMBER_SECTION* rec, double k_mod, SECTION_DIMS* dims,
                                      double* values, int* n_values, int* value_mask) {
  if (rec == nullptr || dims == nullptr || stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return 0;
  return fill_member_record(stab_typ, *kept_member_sections(side_member(stab_typ) ? 0 : 1), rec, k_mod, dims, values,
                            n_values, value_mask);
}

int BRAMID_2_DATA::fill_member_record(int stab_typ, const MEMBER_SECTIONS& sections, MEMBER_SECTION* rec, double k_mod,
                                      SECTION_DIMS* dims, double* values, int* n_values, int* value_mask) {
  if (rec == nullptr || dims == nullptr || stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return 0;
  const int kind = member_kind(input, stab_typ), grade = member_grade(input, stab_typ);
  const double t = member_t(input, stab_typ), b = member_b(input, stab_typ);
  MEMBER_RESULT& mr = member_results[stab_typ];

  *rec = Default_Member_Section();
  rec->k_mod = k_mod;
  rec->flags |= kMemberRecordFlag;
  MATERIAL_STRENGTHS k{};
  double kh = 1.0;
  Material_Strengths(kind, grade, member_nkl(stab_typ), Is_Panel_Or_Engineered(kind) ? 2 : 6, t, b, &k,
                     size_factor_out(input, &kh));
  const double fm = k.f_m_k, ft = k.second, fc = k.third, fv = k.f_v_k;
  rec->f_m_y_k = rec->f_m_z_k = fm / 1000.0;
  rec->f_t_0_k = ft / 1000.0;
  rec->f_c_0_k = fc / 1000.0;
  rec->f_v_k = fv / 1000.0;
  if (input.mit_kh) mr.k_h = kh;
  rec->gamma_M = Gamma_M(kind, grade, 0);
  rec->kind = kind;
  set_crack_factor(rec);  // a null result: no national factor, the general one stays
  // The divisor of the shear stress of V (the engine's second shear force).
  mr.k_cr = crack_factor(kind, rec->f_v_k);
  mr.k_cr.k_cr = rec->k_cr_2;
  rec->k_f_my = rec->k_f_mz = rec->k_f_t = 1.0;

  member_net_section(this, sections, &mr);
  // The net section (the one of the smallest area) on the rectangle of the
  // reduced thickness A_n/b and the depth b (cm): given A, W_2 and W_3 (the
  // far fibre negative) replace the gross values; the shear areas follow
  // from the net area.
  double own[4];
  engine_section(mr.A_n, mr.W_n, b, values != nullptr ? values : own, dims);
  if (values != nullptr) {
    rec->values = values;
    rec->n_values = 4;
    rec->value_mask = 13;
  }
  if (n_values) *n_values = 4;
  if (value_mask) *value_mask = 13;
  return 1;
}

namespace {

// The statics of a member in each load combination: the internal forces of
// every net section from the statics of the member between its bar's end and
// the section (Section_Forces, net_sections.h), and its shear force in the
// joint (Member_Joint_Shear_Of). The fasteners are sorted along the member
// once (the sections' order and the shear's), the levers kept; each load of
// a combination is then one pass over the fasteners for both.
class MemberStatics {
 public:
  MemberStatics(const BRAMID_2_DATA& data, int stab_typ, const MEMBER_SECTIONS& sections)
      : data_(data), sections_(sections), forces_(static_cast<int>(data.vm_gruppe.positionen.size())) {
    const BRAMID_2_INPUT& in = data.input;
    side_ = side_member(stab_typ);
    from_left_ = stab_typ == SH_LINKS || stab_typ == MH_LINKS;
    axis_deg_ = side_ ? in.alfa_sh : in.alfa_mh;
    const double a = Radians_From_Degrees(axis_deg_);
    ca_ = std::cos(a);
    sa_ = std::sin(a);
    // The bar runs into the joint along the member's axis, the right one
    // against it.
    shear_axis_deg_ = axis_deg_ + (from_left_ ? 0.0 : 180.0);
    stab_ = stab_typ;
    for (const VM_POSITION& p : data.vm_gruppe.positionen) points_.emplace_back(p.pos[0], p.pos[1]);
  }
  // Works out combination i: under the load of the chosen member group and,
  // at a node not in equilibrium, under the other's as well; without a load
  // distribution of i neither (load(0) is null).
  void combination(int i) {
    const VM_GRUPPE& g = data_.vm_gruppe;
    const NODE_BAR& b = data_.lasten[i].staebe[stab_];
    V_bar_ = b.V;
    loads_[0] = i < g.lastfaelle.size() ? &g.lastfaelle[i] : nullptr;
    loads_[1] = loads_[0] != nullptr ? Other_Group_Load(g, i) : nullptr;
    for (int l = 0; l < 2; ++l) {
      if (loads_[l] == nullptr) continue;
      const VM_LASTFALL& lf = *loads_[l];
      const std::vector<QPointF>& f = forces_.of(lf, g.positionen, side_);
      Section_Forces(sections_, axis_deg_, SECTION_BAR{b.N, b.V, b.M, from_left_}, Group_Load_Point(lf), points_, f,
                     &out_[l]);
      const JOINT_SHEAR_ORDER& order = shear_order(lf);
      q_.resize(f.size());
      for (size_t j = 0; j < f.size(); ++j) q_[j] = Joint_Shear_Taken(order, f[j].x(), f[j].y());
      shear_[l] = Member_Joint_Shear(order, q_.data(), b.V);
    }
  }
  // The loads of the combination: 0 the chosen member group's, 1 the
  // other's; null where there is none.
  const VM_LASTFALL* load(int l) const { return loads_[l]; }
  // The sections' forces under load l (in the order of the sections).
  const std::vector<SECTION_FORCES>& section_forces(int l) const { return out_[l]; }
  // The shear force of the member in the joint (kN): the larger of both
  // loads' (the chosen one's on a tie), the bar's without a distribution.
  double joint_shear() const {
    if (loads_[0] == nullptr) return V_bar_;
    if (loads_[1] != nullptr && std::fabs(shear_[1].V) > std::fabs(shear_[0].V)) return shear_[1].V;
    return shear_[0].V;
  }
  // The place of section k from the centroid of lf towards the bar's end
  // (mm), as the shear's sections are named.
  double x_of(int k, const VM_LASTFALL& lf) const {
    const double along_centroid = lf.x_s * ca_ + lf.y_s * sa_;
    const double c = sections_.sections[static_cast<size_t>(k)].along - along_centroid;
    return from_left_ ? -c : c;
  }
  // The order in which the sections follow from the bar's end.
  int section_at(int step) const {
    const int n = static_cast<int>(sections_.sections.size());
    return from_left_ ? step : n - 1 - step;
  }

 private:
  // The fasteners along the bar's axis about the centroid of lf (the same
  // for every combination of one check).
  const JOINT_SHEAR_ORDER& shear_order(const VM_LASTFALL& lf) {
    const int n = std::max(0, std::min(lf.n, static_cast<int>(data_.vm_gruppe.positionen.size())));
    if (!(have_order_ && order_.x_s == lf.x_s && order_.y_s == lf.y_s && static_cast<int>(order_.order.size()) == n)) {
      order_ = Joint_Shear_Order(data_.vm_gruppe.positionen, n, shear_axis_deg_, lf.x_s, lf.y_s);
      have_order_ = true;
    }
    return order_;
  }

  const BRAMID_2_DATA& data_;
  const MEMBER_SECTIONS& sections_;
  MemberFastenerForces forces_;
  std::vector<QPointF> points_;
  std::vector<SECTION_FORCES> out_[2];
  const VM_LASTFALL* loads_[2] = {nullptr, nullptr};
  MEMBER_JOINT_SHEAR shear_[2];
  JOINT_SHEAR_ORDER order_;
  bool have_order_ = false;
  std::vector<double> q_;
  double V_bar_ = 0.0;
  bool side_ = true, from_left_ = true;
  double axis_deg_ = 0.0, ca_ = 1.0, sa_ = 0.0, shear_axis_deg_ = 0.0;
  int stab_ = 0;
};

// The governing net section of a combination: its forces (kN, kNm) and
// section, the largest normal stress utilisation (timber) or normal stress
// (plate).
struct GOVERNING_SECTION {
  int section = -1;  // -1: the gross section under the bar's forces (no fastener)
  double N = 0.0, M = 0.0;
  double x = 0.0;
  int before = 0;
  int other = 0;  // 1: under the other member group's load (a node not in equilibrium)
  double measure = -1.0;
};

}  // namespace

int BRAMID_2_DATA::cal_nw_holz(BRAMID_2_STAB_TYP stab_typ) {
  check_count += 1;
  const int m = static_cast<int>(stab_typ);
  if (m < 0 || m > 3) return 2;
  QVector<MEMBER_CASE_RESULT>& list = member_case_results[m];
  MEMBER_RESULT& mr = member_results[m];
  list.clear();
  mr.ausnutzung = 0.0;
  mr.lastfall = 0;

  const int kind = member_kind(input, m), grade = member_grade(input, m);
  const double t = member_t(input, m), b = member_b(input, m);
  const int n_lf = static_cast<int>(lasten.size());
  list.reserve(n_lf);

  // The net sections through the fastener group, the fasteners sorted along
  // the member once (kept for the member's other half); the shear stress
  // takes the one of the smallest area.
  const std::shared_ptr<const MEMBER_SECTIONS> kept = kept_member_sections(side_member(m) ? 0 : 1);
  const MEMBER_SECTIONS& sections = *kept;
  member_net_section(this, sections, &mr);
  MemberStatics statics(*this, m, sections);
  const int n_sections = static_cast<int>(sections.sections.size());

  // Every net section of combination i with a measure of its normal
  // stresses (measure(section, N, M)), in the order from the bar's end, under
  // the load of the chosen member group and, at a node not in equilibrium,
  // under the other's too; without a load distribution each section with
  // the bar's forces, without a section the gross one (-1).
  std::vector<GOVERNING_SECTION> candidates;
  auto collect = [&](int i, const auto& measure) {
    candidates.clear();
    const NODE_BAR& bar = lasten[i].staebe[m];
    const auto add = [&](int k, double N, double M, int before, double x, int other) {
      GOVERNING_SECTION g;
      g.section = k;
      g.N = N;
      g.M = M;
      g.before = before;
      g.x = x;
      g.other = other;
      g.measure = measure(k, N, M);
      candidates.push_back(g);
    };
    if (n_sections == 0) {
      add(-1, bar.N, bar.M, 0, 0.0, 0);
      return;
    }
    if (statics.load(0) == nullptr) {
      for (int step = 0; step < n_sections; ++step) add(statics.section_at(step), bar.N, bar.M, 0, 0.0, 0);
      return;
    }
    for (int l = 0; l < 2; ++l) {
      const VM_LASTFALL* load = statics.load(l);
      if (load == nullptr) continue;
      const std::vector<SECTION_FORCES>& f = statics.section_forces(l);
      for (int step = 0; step < n_sections; ++step) {
        const int k = statics.section_at(step);
        add(k, f[k].N, f[k].M, f[k].before, statics.x_of(k, *load), l);
      }
    }
  };
  // The candidate of the largest measure (the first of equal ones; one that
  // is not a number governs where nothing else does).
  auto largest = [&]() {
    size_t best = 0;
    for (size_t c = 1; c < candidates.size(); ++c)
      if (candidates[c].measure > candidates[best].measure || std::isnan(candidates[best].measure)) best = c;
    return candidates[best];
  };
  // The section values of section k (-1: the gross section).
  auto section_values = [&](int k, double* A_n, double* W_n, double* I_n) {
    if (k < 0) {
      *A_n = sections.A;
      *W_n = sections.W;
      *I_n = sections.I;
      return;
    }
    const NET_SECTION& s = sections.sections[static_cast<size_t>(k)];
    *A_n = s.A_n;
    *W_n = s.W_n;
    *I_n = s.I_n;
  };
  auto keep_section = [&](MEMBER_CASE_RESULT* cr, const GOVERNING_SECTION& g) {
    double A_n, W_n, I_n;
    section_values(g.section, &A_n, &W_n, &I_n);
    cr->schnitt_A_n = A_n;
    cr->schnitt_W_n = W_n;
    cr->schnitt_I_n = I_n;
    cr->schnitt_x = g.x;
    cr->schnitt_loecher = g.section >= 0 ? sections.sections[static_cast<size_t>(g.section)].holes : 0;
    cr->schnitt_davor = g.before;
    cr->schnitt_andere = g.other;
    cr->schnitt_nr = g.section;
    if (g.section >= 0 && sections.sections[static_cast<size_t>(g.section)].zigzag) {
      const NET_SECTION& s = sections.sections[static_cast<size_t>(g.section)];
      cr->schnitt_zickzack = 1.0;
      cr->schnitt_A = sections.A;
      cr->schnitt_t = sections.t;
      cr->schnitt_summe_d0 = s.sum_d0;
      cr->schnitt_summe_s2_4p = s.sum_s2_4p;
    }
  };
  // The member's section values: those of the governing section of its
  // governing combination.
  auto keep_member_section = [&]() {
    if (mr.lastfall < 0 || mr.lastfall >= list.size()) return;
    const MEMBER_CASE_RESULT& cr = list[mr.lastfall];
    mr.A_n = cr.schnitt_A_n;
    mr.W_n = cr.schnitt_W_n;
    mr.I_n = cr.schnitt_I_n;
  };

  if (Is_Metal_Plate(kind)) {
    // f_y (an aluminium alloy's 0.2 % proof strength f_o) and f_u of the
    // plate at its thickness; a plate its grade gives none for (the
    // connection refuses it before, plate_refusal) has no strength and is
    // not verifiable.
    const PLATE_STRENGTH strength = Member_Plate_Strength(input, side_member(m) ? kSideMembers : kMiddleMember);
    const double f_y = strength.f_y, f_u = strength.f_u;
    const double A_v = mr.A_n_v;
    // The normal stress at the governing edge of a section (EN 1993-1-1,
    // 6.2.1(7)); a section without area or modulus carries nothing.
    auto stress = [&](int k, double N, double M) {
      double A_n, W_n, I_n, sigma = 0.0;
      section_values(k, &A_n, &W_n, &I_n);
      if (!Plate_Stresses(A_n, W_n, N, 0.0, M, &sigma, nullptr, nullptr)) return HUGE_VAL;
      return std::fabs(sigma);
    };
    for (int i = 0; i < n_lf; ++i) {
      const int kled = lasten[i].kled;
      MEMBER_CASE_RESULT cr;
      cr.gamma_m_stahl = Plate_Gamma_M(MAT_STEEL_PLATE, grade, kled);
      cr.gamma_m_alu = Plate_Gamma_M(MAT_ALU_PLATE, grade, kled);
      const double gamma = kind == MAT_STEEL_PLATE ? cr.gamma_m_stahl : cr.gamma_m_alu;
      cr.f_y_d = gamma > 0.0 ? f_y / gamma : 0.0;
      cr.tau_Rd = cr.f_y_d * kInvSqrt3;
      statics.combination(i);
      collect(i, stress);
      const GOVERNING_SECTION g = largest();
      keep_section(&cr, g);
      // A section through holes: its ultimate resistance too (0.9 f_u /
      // γM2 on the net section; the largest |σ| governs both).
      if (cr.schnitt_loecher > 0.0) cr.f_u_d = Net_Section_Ultimate_Strength(f_u, Plate_Gamma_M2(kind, kled));
      const double V = statics.joint_shear();
      const double sn[6] = {g.N, 0.0, V, 0.0, g.M, 0.0};
      std::memcpy(cr.schnittgroessen, sn, sizeof sn);
      // σ in the governing section, τ in the one of the smallest area under
      // the largest shear force.
      if (Plate_Stresses(cr.schnitt_A_n, cr.schnitt_W_n, g.N, V, g.M, &cr.sigma, &cr.tau, &cr.sigma_v) && A_v > 0.0 &&
          cr.f_y_d > 0.0) {
        if (A_v != cr.schnitt_A_n) {
          cr.tau = 1500.0 * V / A_v;
          cr.sigma_v = std::sqrt(cr.sigma * cr.sigma + 3.0 * cr.tau * cr.tau);
        }
        cr.ausnutzung_1 = std::fabs(cr.sigma) / cr.f_y_d;
        cr.ausnutzung_2 = std::fabs(cr.tau) / cr.tau_Rd;
        cr.ausnutzung_3 = std::fabs(cr.sigma_v) / cr.f_y_d;
        // The net section's fracture: |σ| = |N|/A_n + |M|/W_n at the edge
        // against 0.9 f_u / γM2, in tension and (on the safe side) in
        // compression alike.
        if (cr.schnitt_loecher > 0.0)
          cr.ausnutzung_u = cr.f_u_d > 0.0 ? std::fabs(cr.sigma) / cr.f_u_d : kNotVerifiable;
        cr.ausnutzung = std::max({cr.ausnutzung_1, cr.ausnutzung_2, cr.ausnutzung_3, cr.ausnutzung_u});
      } else {
        // The holes take the whole section, or the plate has no strength:
        // nothing carries the forces, the plate cannot be verified.
        cr.ausnutzung = kNotVerifiable;
      }
      cr.engine[16] = cr.ausnutzung_1;
      cr.engine[17] = cr.ausnutzung_2;
      cr.engine[18] = cr.ausnutzung_3;
      append_case(&mr, &list, cr, i);
    }
    keep_member_section();
    return 0;
  }

  // Timber: characteristic strengths of the member once.
  const double ft_factor = tension_joint_factor(input, calc_param.type);
  {
    MATERIAL_STRENGTHS k{};
    double kh = 1.0;  // its value is not read here
    Material_Strengths(kind, grade, member_nkl(m), Is_Panel_Or_Engineered(kind) ? 2 : 6, t, b, &k,
                       size_factor_out(input, &kh));
    const double fm = k.f_m_k, ft = k.second, fc = k.third, fv = k.f_v_k, fc90 = k.f_c_90_k;
    mr.f_m_k = fm / 1000.0;
    mr.f_t_k = ft / 1000.0 * ft_factor;
    mr.f_c_k = fc / 1000.0;
    mr.f_v_k = fv / 1000.0;
    mr.f_c90_k = fc90 / 1000.0;
    mr.f_t90_k = Material_f_t90_k(kind, 0);
  }

  // The engine record depends on the combination only through k_mod: the
  // strengths are assembled once, the section values per section.
  MEMBER_SECTION rec;
  SECTION_DIMS dims;
  double values[4];
  // The k_mod the calculation takes in combination i (Member_K_Mod): the
  // member's for the combination's load-duration class; the value stored
  // with the combination only under the class "frei".
  const auto k_mod_of = [&](int i) { return Member_K_Mod(input, m, lasten[i].kled).taken(lasten[i].staebe[m].k_mod); };
  if (n_lf > 0) {
    fill_member_record(m, sections, &rec, k_mod_of(0), &dims, values, nullptr, nullptr);
    rec.f_t_0_k *= ft_factor;
  }
  // The engine's geometry of section k (-1: gross), worked out when the
  // section is first checked: it does not change within the check.
  std::vector<MEMBER_SECTION_GEOMETRY> geometry(static_cast<size_t>(n_sections) + 1);
  std::vector<char> have_geometry(static_cast<size_t>(n_sections) + 1, 0);
  auto section_geometry = [&](int k, double A_n, double W_n) -> const MEMBER_SECTION_GEOMETRY& {
    const size_t slot = static_cast<size_t>(k + 1);
    if (!have_geometry[slot]) {
      engine_section(A_n, W_n, b, values, &dims);
      geometry[slot] = Member_Section_Geometry(rec, nullptr, 1, &dims);
      have_geometry[slot] = 1;
    }
    return geometry[slot];
  };
  // The engine on section k (-1: gross) under N, V and M.
  auto check_section = [&](int k, double N, double V, double M, MEMBER_CHECK_RESULT* res) {
    double A_n, W_n, I_n;
    section_values(k, &A_n, &W_n, &I_n);
    if (!(A_n > 0.0 && W_n > 0.0 && b > 0.0)) return false;
    const MEMBER_FORCES forces{N, 0.0, V, 0.0, M, 0.0};
    Member_Section_Check(&forces, &rec, nullptr, section_geometry(k, A_n, W_n), res);
    return true;
  };

  // The engine's results of the band's sections of a combination.
  std::vector<MEMBER_CHECK_RESULT> band_results;
  for (int i = 0; i < n_lf; ++i) {
    const double k_mod = k_mod_of(i);
    MEMBER_CASE_RESULT cr;
    if (!std::isfinite(k_mod)) {
      // No k_mod for the class (the connection is refused before,
      // material_refusal): nothing designs the member.
      cr.ausnutzung = kNotVerifiable;
      append_case(&mr, &list, cr, i);
      continue;
    }
    cr.gamma_m = Gamma_M(kind, grade, accidental(lasten[i].kled) ? 1 : 0);
    const double phi = cr.gamma_m > 0.0 ? k_mod / cr.gamma_m : 0.0;
    cr.f_m_d = mr.f_m_k * phi;
    cr.f_t_d = mr.f_t_k * phi;
    cr.f_c_d = mr.f_c_k * phi;
    cr.f_v_d = mr.f_v_k * phi;
    cr.f_c90_d = mr.f_c90_k * phi;
    cr.f_t90_d = mr.f_t90_k * phi;

    rec.k_mod = k_mod;

    // The governing section is the one of the largest normal stress
    // utilisation of the engine (EN 1995-1-1, 6.1.2 to 6.2.4). The sections
    // are ranked by the interaction of N and M on the rectangle, σ_N/f_t,0,d
    // + |σ_m|/f_m,d in tension (eq. (6.17)), the larger of σ_c/f_c,0,d and
    // (σ_c/f_c,0,d)² + |σ_m|/f_m,d in compression (eq. (6.2), (6.19)); the
    // engine checks every section that comes within kRankingBand of the
    // largest, and the largest of its results governs.
    auto ranking = [&](int k, double N, double M) {
      double A_n, W_n, I_n;
      section_values(k, &A_n, &W_n, &I_n);
      if (!(A_n > 0.0 && W_n > 0.0) || !(cr.f_t_d > 0.0 && cr.f_c_d > 0.0 && cr.f_m_d > 0.0)) return HUGE_VAL;
      const double sigma_N = N * 1000.0 / A_n, bending = std::fabs(M) * 1.0e6 / W_n / cr.f_m_d;
      if (sigma_N >= 0.0) return sigma_N / cr.f_t_d + bending;
      const double compression = -sigma_N / cr.f_c_d;
      return std::max(compression, compression * compression + bending);
    };
    statics.combination(i);
    collect(i, ranking);
    GOVERNING_SECTION g = largest();
    const double V = statics.joint_shear();
    // The engine's result of the governing section under N, V and M. The
    // band's sections are checked with V as well: V changes their shear
    // stress only, not the normal stress utilisation that ranks them, and
    // the governing one's result is then at hand.
    MEMBER_CHECK_RESULT res;
    bool checked = false;
    if (std::isfinite(g.measure)) {
      band_results.resize(candidates.size());
      const int k = Ranking_Band_Governing(
          static_cast<int>(candidates.size()), g.measure,
          [&](int c) { return candidates[static_cast<size_t>(c)].measure; },
          [&](int c) {
            const GOVERNING_SECTION& s = candidates[static_cast<size_t>(c)];
            MEMBER_CHECK_RESULT& r = band_results[static_cast<size_t>(c)];
            return check_section(s.section, s.N, V, s.M, &r) ? std::max(r.eta_c, r.eta_t) : -1.0;
          });
      if (k >= 0) {
        g = candidates[static_cast<size_t>(k)];
        res = band_results[static_cast<size_t>(k)];
        checked = true;
      }
    }
    keep_section(&cr, g);
    const double sn[6] = {g.N, 0.0, V, 0.0, g.M, 0.0};
    std::memcpy(cr.schnittgroessen, sn, sizeof sn);
    if (!checked) checked = check_section(g.section, g.N, V, g.M, &res);
    if (checked && mr.A_n_v > 0.0) {
      // The shear stress in the section of the smallest area (EN 1995-1-1,
      // 6.1.7: τ = 1.5 V / (k_cr A_n)).
      if (mr.A_n_v != cr.schnitt_A_n) {
        MEMBER_CHECK_RESULT shear;
        check_section(sections.weakest, 0.0, V, 0.0, &shear);
        res.tau_V = shear.tau_V;
        res.eta_v = shear.eta_v;
        res.eta_max = std::max({res.eta_c, res.eta_t, res.eta_v});
      }
      const double r[19] = {res.f_m_y_d,  res.f_m_z_d,   res.f_t_0_d,   res.f_c_0_d,  res.f_v_d,
                            res.f_T_d,    res.sigma_N,   res.sigma_y1,  res.sigma_y2, res.sigma_z1,
                            res.sigma_z2, res.sigma_min, res.sigma_max, res.tau_T,    res.tau_V,
                            res.eta_c,    res.eta_t,     res.eta_v,     res.eta_max};
      std::memcpy(cr.engine + 1, r, sizeof r);
      cr.ausnutzung_1 = std::max(res.eta_c, res.eta_t);
      cr.ausnutzung_2 = res.eta_v;
      cr.ausnutzung = std::max(cr.ausnutzung_1, cr.ausnutzung_2);
    } else {
      // The holes take the whole section: the member cannot be verified.
      cr.ausnutzung = kNotVerifiable;
    }
    append_case(&mr, &list, cr, i);
  }
  keep_member_section();
  return 0;
}

QString Plate_Governing_Text(const MEMBER_CASE_RESULT& cr) {
  const double u_y = cr.ausnutzung_1, u_u = cr.ausnutzung_u, u_v = cr.ausnutzung_2, u_sv = cr.ausnutzung_3;
  const double largest = std::max({u_y, u_u, u_v, u_sv});
  // Nothing carried, or a section through holes without an ultimate
  // strength (its U_σ,u marks the plate not verifiable).
  if (!(largest > 0.0) || !std::isfinite(largest) || (cr.schnitt_loecher > 0.0 && !(cr.f_u_d > 0.0))) return QString();
  // Equal within rounding: σ_sv of a section without shear is |σ|, without
  // normal stress √3 |τ|.
  const auto governs = [largest](double u) { return u >= largest * (1.0 - 1e-9); };
  if (governs(u_y)) return QStringLiteral("Fließen, fy,d");
  if (cr.schnitt_loecher > 0.0 && governs(u_u))
    return cr.schnittgroessen[0] > 0.0 ? QStringLiteral("Bruch im Nettoquerschnitt, fu,d")
                                       : QStringLiteral("Regel des Programms bei Nd ≤ 0, fu,d");
  if (governs(u_v)) return QStringLiteral("Schub, fv,d");
  return QStringLiteral("Vergleichsspannung, fy,d");
}
