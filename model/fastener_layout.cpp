// Slots of the data object: minimum spacings of a fastener group and the
// positions of the fasteners in the connection area.
#include <QMatrix>
#include <QTransform>
#include <algorithm>

#include "angles.h"
#include "bramid_2_data.h"
#include "calc_param.h"
#include "catalogue.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "layout.h"
#include "outlines.h"
#include "vm_spacing.h"

namespace {

enum { A1 = 0, A2, A3T, A3C, A4T, A4C };

// The timber rules of one member into its six distances: its own kind, and
// beside a metal plate the reductions of steel-to-timber joints; the status
// is the spacing rule code.
void timber_rule(const VM_DATA_MASKE& k, int kind, int beside_plate, double rho, double d_bolt, double alpha_rad,
                 double crown_deg, double* a, int* status) {
  // The staple crown angle goes to the rules in degrees.
  const SPACING_CASE c{k.vm_typ, k.vorgebohrt, k.passbolzen, k.mindestdicke_t, kind,        rho,
                       k.d,      d_bolt,       alpha_rad,    crown_deg,        beside_plate};
  *status = Min_Spacings(c, a);
}

double bolt_list_diameter(int index) {
  if (index < 0 || index >= Bolt_Diameters.count) return 0.0;
  return Bolt_Diameters.d[index];
}

}  // namespace

void BRAMID_2_DATA::cal_vm_abstaende(VM_DATA_MASKE* vm_maske, Erg_Verbindungsmittel* ret, double alfa_SH,
                                     double alfa_MH) {
  if (!vm_maske || !ret) return;
  const VM_DATA_MASKE& k = *vm_maske;
  const BRAMID_2_INPUT& in = input;
  double rho_1 = 0.0, rho_2 = 0.0;
  Material_rho_k(in.holzart_sh, in.guete_sh, in.t_sh, &rho_1, nullptr);
  Material_rho_k(in.holzart_mh, in.guete_mh, in.t_mh, &rho_2, nullptr);
  ret->rho_k_1 = rho_1;
  ret->rho_k_2 = rho_2;
  const double a_1 = Radians_From_Degrees(alfa_SH);
  const double a_2 = Radians_From_Degrees(alfa_MH);
  const int sh_metal = Is_Metal_Plate(in.holzart_sh);
  const int mh_metal = Is_Metal_Plate(in.holzart_mh);

  // Each member by its own material's rules: a plate by the steel rule, a
  // timber member by its own kind, beside a plate with the reductions of
  // steel-to-timber joints; a plate by its one hole d0, the one its net
  // section and bearing take.
  const double d_bolt = Is_Connector(k.vm_typ) ? bolt_list_diameter(k.bolzen_index) : k.d;
  if (sh_metal)
    Plate_Min_Spacings(Mask_Plate_Hole(k).d0, ret->a_1);
  else
    timber_rule(k, in.holzart_sh, mh_metal, rho_1, d_bolt, a_1, k.winkel_abstaende, ret->a_1, &ret->spacing_status_1);
  if (mh_metal)
    Plate_Min_Spacings(Mask_Plate_Hole(k).d0, ret->a_2);
  else
    timber_rule(k, in.holzart_mh, sh_metal, rho_2, d_bolt, a_2, Staple_Crown_Middle(in, k.winkel_abstaende), ret->a_2,
                &ret->spacing_status_2);
}

void BRAMID_2_DATA::cal_vm_abstaende_max(VM_DATA_MASKE* vm_maske, Erg_Verbindungsmittel* ret) {
  if (!vm_maske || !ret) return;
  // The layout must hold for every direction of the force: the loaded end
  // distance is largest along the grain, the other distances across it; each
  // spacing is the larger of both directions (a1 along the grain, a2 across
  // it, as their rules grow with |cos| and |sin| of the angle).
  Erg_Verbindungsmittel along{};
  cal_vm_abstaende(vm_maske, &along, 0.0, 0.0);
  cal_vm_abstaende(vm_maske, ret, 90.0, 90.0);
  ret->a_1[A3T] = along.a_1[A3T];
  ret->a_2[A3T] = along.a_2[A3T];
  for (int i : {A1, A2}) {
    ret->a_1[i] = std::max(ret->a_1[i], along.a_1[i]);
    ret->a_2[i] = std::max(ret->a_2[i], along.a_2[i]);
  }
}

bool BRAMID_2_DATA::spacing_reduced_beside_plate(VM_DATA_MASKE* vm_maske, int member) {
  if (!vm_maske) return false;
  const BRAMID_2_INPUT& in = input;
  const int kind = member == 0 ? in.holzart_sh : in.holzart_mh;
  const int other = member == 0 ? in.holzart_mh : in.holzart_sh;
  if (Is_Metal_Plate(kind) || !Is_Metal_Plate(other)) return false;
  // The same rule without the plate beside the member: a larger a1 tells
  // the reduction.
  double rho = 0.0;
  Material_rho_k(kind, member == 0 ? in.guete_sh : in.guete_mh, member == 0 ? in.t_sh : in.t_mh, &rho, nullptr);
  const double d_bolt = Is_Connector(vm_maske->vm_typ) ? bolt_list_diameter(vm_maske->bolzen_index) : vm_maske->d;
  double beside[6] = {}, alone[6] = {};
  int status = 0;
  const double crown = member == 0 ? vm_maske->winkel_abstaende : Staple_Crown_Middle(in, vm_maske->winkel_abstaende);
  timber_rule(*vm_maske, kind, 1, rho, d_bolt, 0.0, crown, beside, &status);
  timber_rule(*vm_maske, kind, 0, rho, d_bolt, 0.0, crown, alone, &status);
  return beside[A1] < alone[A1];
}

void BRAMID_2_DATA::cal_Koordinaten_vm() {
  BRAMID_2_INPUT& in = input;
  VM_GRUPPE& g = vm_gruppe;
  g.positionen.clear();
  g.L = 0;
  g.P = 0;
  g.layout_mark = -1;
  g.requested = Requested_Fasteners(in.anordnung, in.zeilen, in.spalten, in.n_r1, in.n_r2);

  if (in.anordnung >= 0 && in.anordnung <= 2) {
    VM_DATA_MASKE* k = &in.vm_raster;
    Erg_Verbindungsmittel spacings{};
    cal_vm_abstaende_max(k, &spacings);
    const QPolygonF area = makePolyAnschluss_vm(spacings);
    if (area.size() <= 2) return;
    const double phi = in.anordnung == 1 ? in.alfa_mh : in.alfa_sh;
    g.matrix = QMatrix();
    g.matrix.rotate(phi);
    QTransform turn;
    turn.rotate(phi);
    const double shear = Diamond_Shear(in.anordnung, in.zeilen, in.vm_dy, in.alfa_sh, in.alfa_mh);
    int f = 1;
    int last_column = -1;
    for (int c = 0; c < in.spalten; ++c) {
      // an even number of rows: the next column starts on the other side,
      // which makes a chessboard of the driving sides
      if (in.zeilen % 2 == 0) f = -f;
      int n = 0;
      for (int r = 0; r < in.zeilen; ++r) {
        const QPointF p = turn.map(Grid_Point(in.zeilen, in.spalten, in.vm_dx, in.vm_dy, shear, c, r));
        if (point_in_area(p, area) == 1) {
          VM_POSITION position;
          position.maske = k;
          position.pos[0] = p.x();
          position.pos[1] = p.y();
          if (c != last_column) {
            last_column = c;
            ++g.L;
          }
          ++n;
          position.seite = Driving_Side(k->vm_typ, k->vm_seitig, LAYOUT_GRID, &f);
          g.positionen.append(position);
        }
        g.P = std::max(g.P, n);
      }
    }
    return;
  }

  if (in.anordnung == 3 || in.anordnung == 4) {
    struct Circle {
      VM_DATA_MASKE* k;
      int n;
      double r, alfa;
      int group;
    } circles[2] = {{&in.vm_kreis1, in.n_r1, in.r1, in.r1_alfa, LAYOUT_CIRCLE_1},
                    {&in.vm_kreis2, in.n_r2, in.r2, in.r2_alfa, LAYOUT_CIRCLE_2}};
    const int count = in.anordnung == 4 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
      const Circle& circle = circles[i];
      Erg_Verbindungsmittel spacings{};
      cal_vm_abstaende_max(circle.k, &spacings);
      const QPolygonF area = makePolyAnschluss_vm(spacings);
      // circle 2 only when circle 1 had an area
      if (area.size() <= 2) return;
      int f = 1;  // each circle starts on side 1; skipped positions do not count
      for (int j = 0; j < circle.n; ++j) {
        const QPointF p = Circle_Point(circle.r, circle.alfa, j, circle.n);
        if (point_in_area(p, area) != 1) continue;
        VM_POSITION position;
        position.maske = circle.k;
        position.pos[0] = p.x();
        position.pos[1] = p.y();
        position.seite = Driving_Side(circle.k->vm_typ, circle.k->vm_seitig, circle.group, &f);
        g.positionen.append(position);
      }
    }
  }
}
