#include "vm_input_rules.h"

#include <algorithm>
#include <span>

#include "shear_planes.h"
#include "vm_checks.h"
#include "vm_embedment.h"
#include "vm_records.h"
#include "vm_steel_plate.h"

namespace {

constexpr double kDouglasFirLimit = 7.9;  // mm, SPAX and ASSY screws

// Penetration into the middle member when driven through the side member.
double penetration_into_middle(double l, double t_sh, double t_mh) { return std::min(l - t_sh, t_mh); }
// Penetration into the side member when driven through the middle member.
double penetration_into_side(double l, double t_sh, double t_mh) { return std::min(l - t_mh, t_sh); }
// Penetration into the second side member of a double-shear connection.
double penetration_into_second_side(double l, double t_sh, double t_mh) { return std::min(l - t_sh - t_mh, t_sh); }

void check(DRIVING_SIDE_RADIOS* r, int code) { r->checked = code; }
bool is_checked(const DRIVING_SIDE_RADIOS* r, int code) { return r->checked == code; }

// A penetration reaches 4 d as the design library's penetration check
// counts it.
bool reaches_four_d(double penetration, double d) { return !Penetration_Below(penetration, 4.0 * d); }

void single_shear(double d, double l, double t_sh, double t_mh, DRIVING_SIDE_RADIOS* r) {
  const bool from_side = reaches_four_d(penetration_into_middle(l, t_sh, t_mh), d);
  const bool from_middle = reaches_four_d(penetration_into_side(l, t_sh, t_mh), d);
  bool* on = r->enabled;
  on[DRIVING_BOTH_SIDES] = false;
  if (is_checked(r, DRIVING_BOTH_SIDES)) check(r, DRIVING_FROM_SIDE_MEMBER);
  on[DRIVING_FROM_SIDE_MEMBER] = from_side;
  if (!from_side) check(r, DRIVING_FROM_MIDDLE_MEMBER);
  on[DRIVING_FROM_MIDDLE_MEMBER] = from_middle;
  on[DRIVING_ALTERNATELY] = from_side && from_middle;
  if (!on[DRIVING_ALTERNATELY]) {
    if (!on[DRIVING_FROM_SIDE_MEMBER] && is_checked(r, DRIVING_FROM_SIDE_MEMBER)) check(r, DRIVING_FROM_MIDDLE_MEMBER);
    if (!on[DRIVING_FROM_MIDDLE_MEMBER] && is_checked(r, DRIVING_FROM_MIDDLE_MEMBER))
      check(r, DRIVING_FROM_SIDE_MEMBER);
  }
  if (r->checked != DRIVING_FROM_SIDE_MEMBER && r->checked != DRIVING_FROM_MIDDLE_MEMBER &&
      r->checked != DRIVING_ALTERNATELY) {
    for (int code : {DRIVING_ALTERNATELY, DRIVING_FROM_SIDE_MEMBER, DRIVING_FROM_MIDDLE_MEMBER}) {
      if (on[code]) {
        check(r, code);
        break;
      }
    }
  }
}

void double_shear(double d, double l, double t_sh, double t_mh, DRIVING_SIDE_RADIOS* r) {
  const double four_d = 4.0 * d;
  const double p_mh = penetration_into_middle(l, t_sh, t_mh);
  const double p_2 = penetration_into_second_side(l, t_sh, t_mh);
  const bool two_planes = fastener_shear_planes(0, d, l, t_sh, t_mh, 2) == 2;
  bool* on = r->enabled;
  // From both sides each point must reach past 4 d into the middle member,
  // and where the points overlap there, stop more than 4 d before the far
  // face (EN 1995-1-1, 8.3.1.1(7): t - t2 > 4 d, the design library's rule).
  int32_t overlap = NAIL_OVERLAP_NONE;
  Penetration_Overlap_Check(t_sh, t_mh, t_sh, l, l, d, 1, nullptr, &overlap);
  on[DRIVING_BOTH_SIDES] = p_mh > four_d && overlap != NAIL_OVERLAP_REFUSED;
  if (!on[DRIVING_BOTH_SIDES] && is_checked(r, DRIVING_BOTH_SIDES)) check(r, DRIVING_ALTERNATELY);
  on[DRIVING_FROM_SIDE_MEMBER] = two_planes;
  if (!on[DRIVING_FROM_SIDE_MEMBER] && is_checked(r, DRIVING_FROM_SIDE_MEMBER)) check(r, DRIVING_ALTERNATELY);
  on[DRIVING_FROM_MIDDLE_MEMBER] = two_planes;
  on[DRIVING_ALTERNATELY] = reaches_four_d(p_mh, d) || reaches_four_d(p_2, d);
}

}  // namespace

int special_nail_type(int class_row, int class_column) {
  if (class_row < 0 || class_row > 2 || class_column < 0 || class_column > 5) return -1;
  if (class_column <= 2) return 16 + 3 * class_row + class_column;
  return 34 + 3 * class_row + (class_column - 3);
}

bool special_nail_classes(int type, int* class_row, int* class_column) {
  if (!Is_Classed_Special_Nail(type)) return false;
  const int first = Is_Special_Nail_ABC(type) ? FT_SPECIAL_NAIL_FIRST : FT_SPECIAL_NAIL2_FIRST;
  *class_row = (type - first) / 3;
  *class_column = (type - first) % 3 + (Is_Special_Nail_ABC(type) ? 0 : 3);
  return true;
}

int stored_fastener_type(int tree_type, int class_row, int class_column) {
  if (tree_type == 16) return special_nail_type(class_row, class_column);
  if (tree_type == 2) return 5;
  return tree_type;
}

void driving_side_rule(int schnitte, double d, double l, double t_sh, double t_mh, DRIVING_SIDE_RADIOS* radios) {
  if (!radios || !(l >= kShearPlaneMinLength)) return;
  if (schnitte == 1) single_shear(d, l, t_sh, t_mh, radios);
  if (schnitte == 2) double_shear(d, l, t_sh, t_mh, radios);
  if (schnitte != 1 && schnitte != 2) return;
  // A greyed side is never the one chosen: where the rules above leave the
  // choice on a greyed radio (alternately where only one side reaches 4 d,
  // the first state of a new group), it moves to the first side they allow.
  const int checked = radios->checked;
  if (checked >= 0 && checked < 4 && radios->enabled[checked]) return;
  static constexpr int kSingle[] = {DRIVING_FROM_SIDE_MEMBER, DRIVING_FROM_MIDDLE_MEMBER, DRIVING_ALTERNATELY};
  static constexpr int kDouble[] = {DRIVING_ALTERNATELY, DRIVING_FROM_SIDE_MEMBER, DRIVING_FROM_MIDDLE_MEMBER,
                                    DRIVING_BOTH_SIDES};
  const std::span<const int> order = schnitte == 1 ? std::span<const int>(kSingle) : std::span<const int>(kDouble);
  for (int code : order)
    if (radios->enabled[code]) return check(radios, code);
}

bool wood_screw_predrilling_forced(double d) { return Wood_Screw_Predrilled_By_Rule(FT_SCREW_FIRST, d); }

bool spruce_fir_pine_offered(bool predrilled, int holzart_sh, int holzart_mh) {
  return !predrilled && (Is_Timber_Or_Glulam(holzart_sh) || Is_Timber_Or_Glulam(holzart_mh));
}

bool douglas_fir_offered(double d, int holzart_sh, int holzart_mh) {
  return d > kDouglasFirLimit && (holzart_sh == MAT_SOFTWOOD || holzart_mh == MAT_SOFTWOOD);
}

PLATE_HOLE_INPUTS plate_hole_inputs(int holzart_sh, int holzart_mh, int type, bool fitted, int hole_kind) {
  PLATE_HOLE_INPUTS in;
  in.hole = (Is_Metal_Plate(holzart_sh) || Is_Metal_Plate(holzart_mh)) && Plate_Hole_By_Rule(type, fitted ? 1 : 0);
  in.clearance = in.hole && hole_kind == PLATE_HOLE_GIVEN;
  return in;
}
