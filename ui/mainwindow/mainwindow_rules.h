// Input rules of the main window that decide from numbers alone: grade lists,
// thickness limits, minimum widths, overhang presets, grid and circle limits,
// the connector entries the members allow and the window geometry at start.
// The window calls them and sets its widgets from the result; each can be
// tested without a window. Lengths in mm, angles in degrees.
#pragma once

#include <QRect>
#include <QStringList>

#include "vm_fastener_form.h"

// Grade names of a member material (MATERIAL_TYPE), in the order of its grade
// index, as the material tables name them; the single entry "---" for a
// material without a grade list (no radio checked, -1, 13, 14, 15, the
// negative product codes). Steel (12) and aluminium (16) plates take grade
// identifiers instead (steel_plate_grades, aluminium_plate_grades).
QStringList grade_name_list(int material_type);

// Grade identifiers the plate lists offer: steel S235 (5) and S355 (7);
// aluminium 0 to 50.
constexpr int kSteelPlateGrades[] = {5, 7};
constexpr int kAluminiumPlateGradeCount = 51;

// Thickness of a member by its material and grade: a range, or a thickness
// that the grade fixes (Fermacell boards and laminated beech panels).
struct THICKNESS_RULE {
  double minimum = 1.0;
  double maximum = 999.0;
  bool fixed = false;  // the grade fixes the thickness
  double value = 0.0;  // that thickness (0 for a grade outside the list)
};
THICKNESS_RULE member_thickness_rule(int material_type, int grade_index);

// Smallest plate thickness of a side plate carrying Simpson connector nails
// (type 45, CNA) or screws (46, CSA), by the manufacturer's approval; 1 for
// every other case. d: the fastener diameter.
double simpson_plate_min_thickness(int fastener_type, bool steel_plate, bool aluminium_plate, double d);

// Minimum width (depth) of a member in the resistance mode: two edge
// distances, the unloaded one a4,c when the force runs along the grain
// (|alpha| below 0.1 degrees), else the loaded one a4,t
// (EN 1995-1-1, Tables 8.2 to 8.6).
double member_min_width(double a4t, double a4c, double alpha);

// Which entries of the fastener tree the members allow: the design's rule
// (Fastener_Member_Refusal, vm_member_rule.h), which the fastener dialog
// asks as well (apply_connector_tree_rule, vm_fastener_form.h).

// Geometry of the window at start: a restored geometry with its left or top
// edge above 0 stays; otherwise 90 % of the available area, centred in it.
QRect start_geometry(const QRect& restored, const QRect& available);

// Load-duration classes of the load table: index 0 to 8; an index outside
// (a damaged file) takes class 3 ("kurz").
constexpr int kLoadClassCount = 9;
constexpr int kLoadClassFallback = 3;
constexpr int kLoadClassFree = 8;
bool load_class_known(int kled);
