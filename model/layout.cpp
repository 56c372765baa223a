/*
 * Turns the counts, spacings and angles of an arrangement into points and picks the member each
 * fastener is driven from. Grid_Point takes the shear that Diamond_Shear works out. No state is
 * kept here: the caller holds the alternation sign that Driving_Side flips, so alternating sides
 * depend on the order of the calls.
 */
#include "layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "angles.h"
#include "vm_records.h"

namespace {

// The side from the alternation, then the sign changes.
int alternate_side(int* alternate) {
  int f = 1;
  if (alternate) {
    // Only 1 gives side 1, so the sign has to start as 1 or -1; a 0 would stay 0 and give side 2
    // each time.
    f = *alternate;
    *alternate = -*alternate;
  }
  return f == 1 ? 1 : 2;
}

// vm_seitig 0..3 by the full rule: 0 alternately, 1 both, 2 side 1, 3 side 2.
int full_rule(int vm_seitig, int* alternate) {
  switch (vm_seitig) {
    case 0:
      return alternate_side(alternate);
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    default:
      return 1;
  }
}

// The reduced rule of a circle: one-sided choices keep the constructed 1.
int reduced_rule(int vm_seitig, int* alternate) {
  if (vm_seitig == 0) return alternate_side(alternate);
  if (vm_seitig == 1) return 0;
  return 1;
}

}  // namespace

double Diamond_Shear(int anordnung, int rows, double dy, double alfa_sh, double alfa_mh) {
  if (anordnung != 2 || rows <= 1) return 0.0;
  const double delta = alfa_sh - alfa_mh;
  if (!std::isfinite(delta) || !(std::fabs(delta) > 1.0)) return 0.0;
  // Within 1 degree of anti-parallel the rows would shift out of sight.
  if (!(std::fabs(std::remainder(delta, 180.0)) > 1.0)) return 0.0;
  return dy / std::tan(Radians_From_Degrees(delta));
}

QPointF Grid_Point(int rows, int cols, double dx, double dy, double shear, int c, int r) {
  const double x0 = dx * (1 - cols) / 2.0;
  // Half the total shear is taken off to keep the rows centred: 3 rows with a shear of 10 move by
  // -10, 0 and 10.
  const double xc = c * dx + x0 - (rows - 1) * shear / 2.0;
  return QPointF(r * shear + xc, (rows - 1) * dy / 2.0 - r * dy);
}

QPointF Circle_Point(double r, double alfa0_deg, int i, int n) {
  const double step = n > 0 ? 360.0 / n : 0.0;
  const double theta = Radians_From_Degrees(alfa0_deg + i * step);
  return QPointF(r * std::cos(theta), r * std::sin(theta));
}

int Driving_Side(int vm_typ, int vm_seitig, int group, int* alternate) {
  if (!Is_Nail_Staple_Or_Screw(vm_typ)) return 0;
  const int screw = Is_Wood_Screw(vm_typ) || Is_Spax_Screw(vm_typ) || Is_Assy_Screw(vm_typ);
  if (screw || group == LAYOUT_GRID) return full_rule(vm_seitig, alternate);
  if (Is_Nail(vm_typ) && group == LAYOUT_CIRCLE_1) return full_rule(vm_seitig, alternate);
  // nails on circle 2, staples on either circle
  return reduced_rule(vm_seitig, alternate);
}

int Requested_Fasteners(int anordnung, int zeilen, int spalten, int n_r1, int n_r2) {
  // Clamping comes before the product, or -2 rows of -3 columns would ask for 6; the wide type
  // holds 50000 x 50000 until the cap below.
  const long long rows = std::max(zeilen, 0), cols = std::max(spalten, 0);
  long long n = 0;
  if (anordnung >= 0 && anordnung <= 2)
    n = rows * cols;
  else if (anordnung == 3)
    n = std::max(n_r1, 0);
  else if (anordnung == 4)
    n = static_cast<long long>(std::max(n_r1, 0)) + std::max(n_r2, 0);
  return static_cast<int>(std::min<long long>(n, INT_MAX));
}
