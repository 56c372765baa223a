#include "check_bearing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "alguete.h"
#include "bramid_2_data.h"
#include "catalogue.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "layout.h"
#include "nad_ec3.h"
#include "nad_record.h"
#include "stguete.h"
#include "vm_spacing.h"

namespace {

// k1 from a distance ratio: c·x/d0 - 1.7, at most 2.5 (EN 1993-1-8, Table 3.4).
double k1_of(double c_times_ratio) { return c_times_ratio > 4.2 ? 2.5 : c_times_ratio - 1.7; }

}  // namespace

void Bearing_Resistances(const BEARING_CASE& b, BEARING_FACTORS* out) {
  if (out == nullptr) return;
  const double d = b.d, d0 = b.d0, t = b.t, f_u = b.f_u, f_ub = b.f_ub, e1 = b.e1, e2 = b.e2, p1 = b.p1, p2 = b.p2;
  const int steel = b.steel;
  *out = BEARING_FACTORS{};
  if (!(d0 > 0.0) || !(f_u > 0.0)) return;
  const double r = f_ub / f_u;
  out->alpha_end = std::min({r, 1.0, e1 / (3.0 * d0)});
  const double inner = p1 / (3.0 * d0);
  out->alpha_inner = inner > 1.25 ? std::min(r, 1.0) : std::min(inner - 0.25, r);
  const double k1_edge = k1_of(2.8 * e2 / d0);
  const double k1_inner = k1_of(1.4 * p2 / d0);
  out->k1_inner = k1_inner;
  out->k1_end = steel ? std::min(k1_edge, 1.4 * p2 / d0 - 1.7) : k1_edge;
  out->F_end = out->k1_end * out->alpha_end * d * f_u * t;
  out->F_inner = out->k1_inner * out->alpha_inner * d * f_u * t;
}

CIRCLE_SPACINGS Circle_Bearing_Spacings(int n1, double r1, int n2, double r2) {
  CIRCLE_SPACINGS s{HUGE_VAL, HUGE_VAL};
  const auto circle = [&s](int n, double r) {
    if (n < 2 || !(r > 0.0)) return;
    const double a = std::numbers::pi / n;
    s.p1 = std::min(s.p1, 2.0 * r * std::sin(a));
    if (n >= 3) s.p2 = std::min(s.p2, r * (std::cos(a) - std::cos(3.0 * a)));
  };
  circle(n1, r1);
  circle(n2, r2);
  if (n1 >= 1 && n2 >= 1 && r1 > 0.0 && r2 > 0.0 && r1 != r2) s.p2 = std::min(s.p2, std::fabs(r1 - r2));
  return s;
}

void Bearing_Grid_Classes(const int* column, const int* row, int n, int* end) {
  if (column == nullptr || row == nullptr || end == nullptr || n <= 0) return;
  int c_min = column[0], c_max = column[0];
  std::map<int, std::pair<int, int>> rows_of_column;  // column -> top and bottom row
  for (int j = 0; j < n; ++j) {
    c_min = std::min(c_min, column[j]);
    c_max = std::max(c_max, column[j]);
    auto it = rows_of_column.find(column[j]);
    if (it == rows_of_column.end())
      rows_of_column[column[j]] = {row[j], row[j]};
    else
      it->second = {std::min(it->second.first, row[j]), std::max(it->second.second, row[j])};
  }
  for (int j = 0; j < n; ++j) {
    const auto& span = rows_of_column[column[j]];
    end[j] = (column[j] == c_min || column[j] == c_max || row[j] == span.first || row[j] == span.second) ? 1 : 0;
  }
}

namespace {

// One bearing line from the fastener force F (N) of the load distribution.
LOCHLEIBUNG_ZEILE bearing_line_of(double F_kraft, int rand, const LOCHLEIBUNG_MASSGEBEND& m, double gamma_m2) {
  LOCHLEIBUNG_ZEILE z;
  z.rand = rand;
  double F = std::fabs(F_kraft) * m.kraft_faktor;
  if (m.halbe_kraft) F *= 0.5;
  z.F = F;
  const double F_b = rand ? m.F_b_rand : m.F_b_innen;
  z.F_b_Rd = gamma_m2 > 0.0 ? F_b / gamma_m2 : 0.0;
  if (F > 0.0 || !(F <= 0.0)) {
    double u = F / z.F_b_Rd;
    // A plate that offers no bearing resistance cannot be verified.
    if (!(z.F_b_Rd > 0.0) || !std::isfinite(u)) u = kNotVerifiable;
    z.ausnutzung = u;
  } else {
    z.ausnutzung = 0.0;
  }
  return z;
}

}  // namespace

LOCHLEIBUNG_ZEILE BRAMID_2_DATA::bearing_line(int lastfall, int vm) const {
  if (lastfall < 0 || lastfall >= lochleibung_ergebnisse.size() || lastfall >= vm_gruppe.lastfaelle.size() || vm < 0 ||
      vm >= lochleibung_ergebnisse[lastfall].n_zeilen || vm >= vm_gruppe.positionen.size() ||
      vm >= lochleibung_massgebend.rand.size())
    return LOCHLEIBUNG_ZEILE{};
  // The lines of a node not in equilibrium are of the group whose load
  // governs the bearing.
  const VM_LASTFALL* other = Other_Group_Load(vm_gruppe, lastfall);
  const VM_LASTFALL& lf = lochleibung_ergebnisse[lastfall].andere && other ? *other : vm_gruppe.lastfaelle[lastfall];
  const VM_KRAFT kraft = Fastener_Force(lf, vm_gruppe.positionen[vm]);
  return bearing_line_of(kraft.F, lochleibung_massgebend.rand[vm], lochleibung_massgebend,
                         lochleibung_ergebnisse[lastfall].gamma_m2);
}

int BRAMID_2_DATA::cal_nw_lochleibung() {
  check_count += 1;
  lochleibung_massgebend.ausnutzung = 0.0;
  lochleibung_massgebend.rand.clear();
  lochleibung_ergebnisse.clear();

  const BRAMID_2_INPUT& in = input;
  // The fastener mask of the arrangement.
  const VM_DATA_MASKE* k = nullptr;
  if (in.anordnung >= 0 && in.anordnung <= 2) {
    k = &in.vm_raster;
  } else if (in.anordnung == 4 && in.vm_kreis2.d > 0.0) {
    k = !(in.vm_kreis1.d > in.vm_kreis2.d) ? &in.vm_kreis2 : &in.vm_kreis1;
  } else if (in.anordnung == 3 || in.anordnung == 4) {
    if (in.vm_kreis1.d > 0.0) k = &in.vm_kreis1;
  }
  if (k == nullptr) return -1;

  const double force_factor = in.schnittig == 1 ? 2.0 : 1.0;

  const double e = min_edge_distance();
  const double e1 = e, e2 = e;

  const bool sh_plate = Is_Metal_Plate(in.holzart_sh);
  const int plate_kind = sh_plate ? in.holzart_sh : in.holzart_mh;
  const int plate_grade = sh_plate ? in.guete_sh : in.guete_mh;
  double f_u = 0.0;
  if (plate_kind == MAT_STEEL_PLATE) {
    const STEEL_GRADE* g = Steel_Grade_Record(plate_grade | (Activ_NAD_EC5 != nullptr ? STEEL_EN_TABLE : 0));
    if (g != nullptr) f_u = g->f_u;
  } else if (plate_kind == MAT_ALU_PLATE) {
    const ALU_GRADE* g = Alu_Grade_Record(plate_grade);
    if (g != nullptr) f_u = g->f_u;
  }

  double f_ub = k->f_uk;
  if (Is_Self_Tapping_Screw(k->vm_typ)) {
    f_ub = 500.0;
  } else if (Is_Dowel_Or_Bolt(k->vm_typ)) {
    // A negative grade stands for the strength given with the fastener.
    const STEEL_GRADE* g = calc_param.bolt_grade >= 0 ? Steel_Grade_Record(calc_param.bolt_grade) : nullptr;
    f_ub = g != nullptr ? g->f_u : k->f_uk;
  }

  const double d = k->d;
  // The plate's hole, the same that its net section deducts.
  const double d0 = Plate_Hole_Diameter(k->vm_typ, d, k->vm_index, k->bolzen_index, k->passbolzen, sh_plate);

  const double t = sh_plate ? in.t_sh : in.t_mh;
  // The spacings of the arrangement that is checked: the grid's, or the
  // circles' own (the grid's fields are not theirs).
  double p1 = in.vm_dx, p2 = in.vm_dy;
  if (in.anordnung == 3 || in.anordnung == 4) {
    const CIRCLE_SPACINGS c = Circle_Bearing_Spacings(in.n_r1, in.r1, in.anordnung == 4 ? in.n_r2 : 0, in.r2);
    p1 = c.p1;
    p2 = c.p2;
  } else if (vm_gruppe.P == 1) {
    p2 *= 2.0;
  }

  const int steel = (in.holzart_sh == MAT_STEEL_PLATE || in.holzart_mh == MAT_STEEL_PLATE) ? 1 : 0;
  BEARING_FACTORS f;
  Bearing_Resistances({d, d0, t, f_u, f_ub, e1, e2, p1, p2, steel}, &f);
  lochleibung_massgebend.F_b_rand = f.F_end;
  lochleibung_massgebend.F_b_innen = f.F_inner;
  lochleibung_massgebend.alpha_b_rand = f.alpha_end;
  lochleibung_massgebend.alpha_b_innen = f.alpha_inner;
  lochleibung_massgebend.k1_rand = f.k1_end;
  lochleibung_massgebend.k1_innen = f.k1_inner;
  lochleibung_massgebend.e1 = e1;
  lochleibung_massgebend.e2 = e2;
  lochleibung_massgebend.p1 = p1;
  lochleibung_massgebend.p2 = p2;

  // Class of every fastener: end or edge (1), inner (0).
  const QList<VM_POSITION>& pos = vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());
  std::vector<int> end(n, 1);
  if (in.anordnung == 4) {
    // Two circles: the fasteners of the inner circle are inner fasteners,
    // those of the outer one, nearest the plate's edges, end fasteners
    // (circle 2 lies inside circle 1 as the window limits its radius; the
    // first fasteners, those of circle 1, were taken as the inner ones).
    for (int j = 0; j < n; ++j) {
      const bool on_2 = pos[j].maske == &in.vm_kreis2;
      end[j] = (on_2 ? in.r2 < in.r1 : in.r1 < in.r2) ? 0 : 1;
    }
  } else if (in.anordnung >= 0 && in.anordnung <= 2 && n > 0 && in.vm_dx > 0.0 && in.vm_dy > 0.0) {
    // Column and row of each position in the frame of the grid.
    const QMatrix& m = vm_gruppe.matrix;
    const double det = m.m11() * m.m22() - m.m12() * m.m21();
    const double s = Diamond_Shear(in.anordnung, in.zeilen, in.vm_dy, in.alfa_sh, in.alfa_mh);
    const double x0 = in.vm_dx * (1 - in.spalten) / 2.0;
    std::vector<int> column(n), row(n);
    bool ok = std::fabs(det) > 1e-12;
    for (int j = 0; j < n && ok; ++j) {
      const double u = pos[j].pos[0] - m.dx(), v = pos[j].pos[1] - m.dy();
      const double X = (m.m22() * u - m.m21() * v) / det;
      const double Y = (-m.m12() * u + m.m11() * v) / det;
      const double r = std::round(((in.zeilen - 1) * in.vm_dy / 2.0 - Y) / in.vm_dy);
      const double c = std::round((X - r * s + (in.zeilen - 1) * s / 2.0 - x0) / in.vm_dx);
      ok = std::isfinite(r) && std::isfinite(c);
      row[j] = ok ? static_cast<int>(r) : 0;
      column[j] = ok ? static_cast<int>(c) : 0;
    }
    // Positions that cannot be placed in the grid stay end fasteners.
    if (ok) Bearing_Grid_Classes(column.data(), row.data(), n, end.data());
  }

  lochleibung_massgebend.rand = QVector<int>(end.begin(), end.end());
  lochleibung_massgebend.kraft_faktor = force_factor;
  lochleibung_massgebend.halbe_kraft = in.schnittig == 2 && sh_plate ? 1 : 0;

  const int n_lf = std::min(static_cast<int>(vm_gruppe.lastfaelle.size()), static_cast<int>(lasten.size()));
  lochleibung_ergebnisse.reserve(n_lf);
  VM_FORCES forces(n);
  std::vector<std::pair<bool, double>> lines, other_lines;
  for (int i = 0; i < n_lf; ++i) {
    const int kled = lasten[i].kled;
    double gamma_m2 = 1.25;
    if (Activ_NAD_EC3 != nullptr)
      gamma_m2 = (kled == 6 || kled == 7) ? Activ_NAD_EC3->ec3_1.gamma_m2_acc : Activ_NAD_EC3->ec3_1.gamma_m2;
    // The bearing of every fastener under the load vl: the combination's
    // record, and each fastener's utilisation where it counts (a force above
    // zero, or one that is not a number).
    auto bearing = [&](const VM_LASTFALL& vl, LOCHLEIBUNG_LASTFALL* lf, std::vector<std::pair<bool, double>>* u) {
      lf->gamma_m2 = gamma_m2;
      u->clear();
      for (int j = 0; j < n && j < vl.n; ++j) {
        VM_KRAFT kraft;
        forces.force(vl, pos, j, &kraft, 0);
        const LOCHLEIBUNG_ZEILE z = bearing_line_of(kraft.F, end[j], lochleibung_massgebend, gamma_m2);
        const bool counts = z.F > 0.0 || !(z.F <= 0.0);
        u->push_back({counts, z.ausnutzung});
        if (counts && z.ausnutzung > lf->max_ausnutzung) {
          lf->max_ausnutzung = z.ausnutzung;
          lf->massgebend = j;
        }
        lf->n_zeilen = j + 1;
      }
    };
    LOCHLEIBUNG_LASTFALL lf;
    bearing(vm_gruppe.lastfaelle[i], &lf, &lines);
    // A node not in equilibrium: the bearing under the other member group's
    // load as well; the larger governs.
    if (const VM_LASTFALL* other = Other_Group_Load(vm_gruppe, i)) {
      LOCHLEIBUNG_LASTFALL o;
      bearing(*other, &o, &other_lines);
      if (o.max_ausnutzung > lf.max_ausnutzung) {
        lf = o;
        lf.andere = 1;
        lines.swap(other_lines);
      }
    }
    // The bearing utilisation and its governing pair (ties to the later
    // fastener and combination).
    for (int j = 0; j < static_cast<int>(lines.size()); ++j) {
      const auto [counts, u] = lines[j];
      if (!counts || !(u >= lochleibung_massgebend.ausnutzung)) continue;
      lochleibung_massgebend.ausnutzung = u;
      lochleibung_massgebend.vm = j;
      lochleibung_massgebend.lastfall = i;
    }
    lochleibung_ergebnisse.append(lf);
  }
  return 0;
}
