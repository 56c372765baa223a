#include "check_shared.h"

#include <cmath>

#include "angles.h"
#include "boost_qt.h"
#include "catalogue.h"
#include "dos_text.h"
#include "vm_factors.h"
#include "vm_spacing.h"

double Min_Distance_To_Outline(const QPolygonF& outline, const QList<VM_POSITION>& positionen) {
  double best = 1e300;
  if (outline.isEmpty()) return best;
  for (const VM_POSITION& p : positionen) {
    const double d = zq_geometry::distance_to_outline(QPointF(p.pos[0], p.pos[1]), outline);
    if (d >= 0.0 && d < best) best = d;
  }
  return best;
}

void Group_Rows(const QList<VM_POSITION>& positionen, double angle, double tolerance, VM_REIHEN* reihen) {
  if (reihen == nullptr) return;
  // The rows of the same positions, angle and tolerance stand (the member
  // checks of one connection check ask for them four times each).
  QVector<double> found;
  found.reserve(2 * positionen.size());
  for (const VM_POSITION& p : positionen) found << p.pos[0] << p.pos[1];
  if (reihen->found && reihen->found_angle == angle && reihen->found_tolerance == tolerance &&
      reihen->found_positions == found)
    return;
  reihen->found = true;
  reihen->found_angle = angle;
  reihen->found_tolerance = tolerance;
  reihen->found_positions = found;
  reihen->reihen.clear();
  reihen->punkte.clear();
  const double a = Radians_From_Degrees(angle);
  const double c = std::cos(a), s = std::sin(a);
  QPolygonF rotated;
  rotated.reserve(positionen.size());
  for (const VM_POSITION& p : positionen)
    rotated.append(QPointF(p.pos[0] * c - p.pos[1] * s, p.pos[0] * s + p.pos[1] * c));
  const int n = static_cast<int>(rotated.size());
  for (int r = 0; r < n; ++r) {
    QVector<int> row{r};
    QPolygonF points;
    points.append(rotated[r]);
    for (int e = 0; e < n; ++e) {
      if (e == r || !(std::fabs(rotated[r].y() - rotated[e].y()) < tolerance)) continue;
      row.append(e);
      points.append(rotated[e]);
    }
    reihen->reihen.append(row);
    reihen->punkte.append(points);
  }
}

void Net_Section_Of_Rows(const VM_REIHEN& reihen, double t, double h, double dA, double w, double* A_out, double* I_out,
                         double* W_out) {
  double A = t * h, I = h * h * h * t / 12.0, e = 0.0, S = 0.0;
  int best = -1;
  for (int r = 0; r < reihen.reihen.size(); ++r)
    if (best < 0 || reihen.reihen[r].size() > reihen.reihen[best].size()) best = r;
  if (best >= 0 && dA > 0.0) {
    for (const QPointF& p : reihen.punkte[best])
      Section_Add_Strip(&I, &e, &S, &A, p.x() - w / 2.0, p.x() + w / 2.0, dA, 0.0);
  }
  if (A_out) *A_out = A;
  if (I_out) *I_out = I;
  if (W_out) *W_out = h > 0.0 ? 2.0 * I / h : 0.0;
}

double BRAMID_2_DATA::min_edge_distance() {
  QPolygonF outline;
  // Both outlines turned to their members' angles, in the frame of the
  // fastener positions.
  if (Is_Metal_Plate(input.holzart_sh))
    outline = makePolySH(BERECHNUNG_ANSCHLUSS, nullptr, nullptr, nullptr, 1);
  else if (Is_Metal_Plate(input.holzart_mh))
    outline = makePolyMH(BERECHNUNG_ANSCHLUSS, nullptr, 1);
  else
    return -1.0;
  return Min_Distance_To_Outline(outline, vm_gruppe.positionen);
}

void BRAMID_2_DATA::group_fastener_rows(double angle, double tolerance) {
  Group_Rows(vm_gruppe.positionen, angle, tolerance, &reihen_1);
}

void BRAMID_2_DATA::group_fastener_rows_mh(double angle, double tolerance) {
  Group_Rows(vm_gruppe.positionen, angle, tolerance, &reihen_2);
}

double Plate_Hole_Diameter(int type, double d, int row, int bolt_index, int fitted, bool side_plate) {
  Init_Dowel_Bolt_Diameters();
  double d_b =
      bolt_index >= 0 && bolt_index < Bolt_Diameters.count && bolt_index < 8 ? Bolt_Diameters.d[bolt_index] : 0.0;
  if (type == FT_PLATE_B1) d_b = Connector_Value(FT_PLATE_B1, row, "d3");
  const bool clearance = type == FT_BOLT && (!fitted || d_b != 0.0);
  if (!side_plate || Is_Dowel_Or_Bolt(type)) return clearance ? Bolt_Hole_Diameter(d) : d;
  if (type == FT_PLATE_B1) return Connector_Value(FT_PLATE_B1, row, "d3");
  if (type == FT_PLATE_C11) return Connector_Value(FT_PLATE_C11, row, "d1");
  if (type == FT_PLATE_C2) return d_b + 0.4;
  return fitted ? d : Bolt_Hole_Diameter(d);
}

void BRAMID_2_DATA::net_section(double* A_n_sh, double* I_n_sh, double* W_n_sh, double* A_n_mh, double* I_n_mh,
                                double* W_n_mh) {
  const VM_CALC_PARAM& p = calc_param;
  double t_sh = input.t_sh, t_mh = input.t_mh;
  const bool sh_metal = Is_Metal_Plate(input.holzart_sh), mh_metal = Is_Metal_Plate(input.holzart_mh);
  auto deduction = [&](double t) {
    return Fastener_Area_Deduction(p.type, p.d, p.row, p.bolt_index, p.predrilled, p.fitted_bolt, t);
  };
  // Each member's own hole: a plate the hole its bearing takes (EN 1993-1-8,
  // Table 3.3), the timber the one of its deduction (a bolt's d + 1 mm,
  // EN 1995-1-1, 10.4.3; a dowel's or a fitted bolt's d).
  const double w_timber = p.fitted_bolt || p.type == FT_DOWEL ? p.d : p.d + 1.0;
  const double w_sh = sh_metal ? Plate_Hole_Diameter(p.type, p.d, p.row, p.bolt_index, p.fitted_bolt, true) : w_timber;
  const double w_mh = mh_metal ? Plate_Hole_Diameter(p.type, p.d, p.row, p.bolt_index, p.fitted_bolt, false) : w_timber;
  double dA_sh = 0.0, dA_mh = 0.0;
  if (p.n_shear == 2) {
    dA_sh = sh_metal ? w_sh * t_sh : deduction(t_sh);
    dA_mh = mh_metal ? w_mh * t_mh : 2.0 * deduction(t_mh / 2.0);
  } else if (p.n_shear == 1) {
    dA_sh = sh_metal ? w_sh * t_sh : deduction(t_sh);
    dA_mh = mh_metal ? w_mh * t_mh : sh_metal ? deduction(t_mh / 2.0) : deduction(t_mh);
  }
  if (input.schnittig == 2) {
    t_sh *= 2.0;
    dA_sh *= 2.0;
  }

  const double h_sh = input.b_sh, h_mh = input.b_mh;
  group_fastener_rows(90.0 - input.alfa_sh, t_sh > 0.0 ? dA_sh / t_sh : 0.0);
  double A, I, W;
  Net_Section_Of_Rows(reihen_1, t_sh, h_sh, dA_sh, w_sh, &A, &I, &W);
  if (A_n_sh) *A_n_sh = A;
  if (I_n_sh) *I_n_sh = I;
  if (W_n_sh) *W_n_sh = W;
  group_fastener_rows_mh(90.0 - input.alfa_mh, t_mh > 0.0 ? dA_mh / t_mh : 0.0);
  Net_Section_Of_Rows(reihen_2, t_mh, h_mh, dA_mh, w_mh, &A, &I, &W);
  if (A_n_mh) *A_n_mh = A;
  if (I_n_mh) *I_n_mh = I;
  if (W_n_mh) *W_n_mh = W;
}

MEMBER_RESULT* BRAMID_2_DATA::get_member_result(int stab_typ) {
  return stab_typ >= SH_LINKS && stab_typ <= MH_RECHTS ? &member_results[stab_typ] : nullptr;
}

MEMBER_CASE_RESULT* BRAMID_2_DATA::get_member_case_result(int stab_typ, int index) {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return nullptr;
  QVector<MEMBER_CASE_RESULT>& list = member_case_results[stab_typ];
  return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

int BRAMID_2_DATA::count_member_case_results(int stab_typ) const {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return -2;
  return static_cast<int>(member_case_results[stab_typ].size());
}

QString BRAMID_2_DATA::member_name(int stab_typ, int variant) const {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return QString();
  static const char* const names_links_rechts[4] = {"Seitenholz links", "Seitenholz rechts", "Mittenholz links",
                                                    "Mittenholz rechts"};
  static const char* const names_1_2[4] = {"Seitenholz 1", "Seitenholz 1", "Seitenholz 2", "Seitenholz 2"};
  static const char* const names_plain[4] = {"Seitenholz", "Seitenholz", "Mittenholz", "Mittenholz"};
  switch (variant) {
    case -1:
      return QString::fromLatin1(names_links_rechts[stab_typ]);
    case 1:
      return QString::fromLatin1(names_1_2[stab_typ]);
    case 2:
      return QString::fromLatin1(names_plain[stab_typ]);
    default:
      return QString();
  }
}

QString Member_Label(int stab_typ, int shear_planes, int material_kind) {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return QString();
  const bool plate = Is_Metal_Plate(material_kind);
  const bool side = stab_typ == SH_LINKS || stab_typ == SH_RECHTS;
  QString name;
  if (shear_planes == 2)
    name = side ? (plate ? QStringLiteral("Bleche") : QStringLiteral("Seitenhölzer"))
                : (plate ? QStringLiteral("Mittenblech") : QStringLiteral("Mittenholz"));
  else
    name = side ? (plate ? QStringLiteral("Seitenblech 1") : QStringLiteral("Seitenholz 1"))
                : (plate ? QStringLiteral("Seitenblech 2") : QStringLiteral("Seitenholz 2"));
  return name + (stab_typ == SH_LINKS || stab_typ == MH_LINKS ? QStringLiteral(" links") : QStringLiteral(" rechts"));
}

int BRAMID_2_DATA::member_nkl(int stab_typ) const {
  if (stab_typ == SH_LINKS || stab_typ == SH_RECHTS) return input.nkl_sh;
  if (stab_typ == MH_LINKS || stab_typ == MH_RECHTS) return input.nkl_mh;
  return -1;
}

int BRAMID_2_DATA::copy_check_switches() {
  calc_param.n_shear = input.schnittig;
  calc_param.kind_1 = input.holzart_sh;
  calc_param.grade_1 = input.guete_sh;
  calc_param.kind_2 = input.holzart_mh;
  calc_param.grade_2 = input.guete_mh;
  calc_param.t_1 = input.t_sh;
  calc_param.t_2 = input.t_mh;
  if (Is_Nail_Staple_Or_Screw(calc_param.type) && Is_Metal_Plate(input.holzart_sh)) calc_param.n_shear = 1;
  calc_param.one_sided_plate = (calc_param.n_shear == 1 && Is_Metal_Plate(input.holzart_sh)) ? 1 : 0;
  return 1;
}
