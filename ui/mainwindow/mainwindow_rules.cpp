#include "mainwindow_rules.h"

#include <cmath>

#include "angles.h"
#include "catalogue.h"
#include "dos_text.h"
#include "material_names.h"
#include "vm_records.h"

namespace {

// Materials whose grades the material tables name by index.
bool has_grade_names(int material_type) {
  return (material_type >= 0 && material_type <= 11) || (material_type >= 17 && material_type <= 19);
}

// The longest grade list of the material tables is far below this.
constexpr int kMaxGrades = 64;

// Material codes of the thickness rules.
constexpr int kFermacell = 9;
constexpr int kKertoS = 10;
constexpr int kKertoQ = 11;
constexpr int kBaubuchePanel = 18;
constexpr int kSteicoLvl = 19;

constexpr int kSimpsonCna = 45;
constexpr int kSimpsonCsa = 46;

// Angle below which the force runs along the grain for the edge distance.
constexpr double kAlongGrainAngle = 0.1;

}  // namespace

QStringList grade_name_list(int material_type) {
  QStringList names;
  if (has_grade_names(material_type)) {
    for (int grade = 0; grade < kMaxGrades; ++grade) {
      const char* name = Material_Grade_Name(material_type, grade);
      if (!name || !*name) break;
      names << qstring_from_dos(name);
    }
  }
  if (names.isEmpty()) names << QStringLiteral("---");
  return names;
}

THICKNESS_RULE member_thickness_rule(int material_type, int grade_index) {
  THICKNESS_RULE rule;
  // Thickness ranges of the approvals of the LVL products, by grade.
  struct Range {
    int material, grade;
    double minimum, maximum;
  };
  // clang-format off
  static const Range kRanges[] = {
      {kKertoS, 0, 21.0, 75.0},     // "21-75 mm"
      {kKertoQ, 0, 21.0, 24.0},     // "21-24 mm"
      {kKertoQ, 1, 27.0, 69.0},     // "27-69 mm"
      {kSteicoLvl, 0, 21.0, 90.0},  // LVL R
      {kSteicoLvl, 1, 21.0, 24.0},  // LVL X t <= 24
      {kSteicoLvl, 2, 27.0, 75.0},  // LVL X t >= 27
  };
  // clang-format on
  if (material_type == kFermacell) {
    rule.fixed = true;
    rule.value = Gypsum_Board_Thickness(grade_index);
  } else if (material_type == kBaubuchePanel) {
    rule.fixed = true;
    rule.value = Board_Default_Thickness(grade_index);
  } else if (material_type == kKertoS) {
    // Kerto-S has one grade; its range holds whatever the index says.
    rule.minimum = 21.0;
    rule.maximum = 75.0;
  } else {
    for (const Range& r : kRanges) {
      if (r.material == material_type && r.grade == grade_index) {
        rule.minimum = r.minimum;
        rule.maximum = r.maximum;
      }
    }
  }
  return rule;
}

double simpson_plate_min_thickness(int fastener_type, bool steel_plate, bool aluminium_plate, double d) {
  double minimum = 1.0;
  if (fastener_type == kSimpsonCna) {
    if (steel_plate && d > 4.3) minimum = 1.2;
    if (steel_plate && d > 5.9) minimum = 2.0;
    if (aluminium_plate) minimum = 2.0;
  } else if (fastener_type == kSimpsonCsa && aluminium_plate) {
    minimum = 2.0;
  }
  return minimum;
}

double member_min_width(double a4t, double a4c, double alpha) {
  return std::fabs(alpha) < kAlongGrainAngle ? 2.0 * a4c : 2.0 * a4t;
}

QRect start_geometry(const QRect& restored, const QRect& available) {
  if (restored.left() >= 0 && restored.top() >= 0) return restored;
  const int w = static_cast<int>(available.width() * 0.9);
  const int h = static_cast<int>(available.height() * 0.9);
  const int left = available.left() + available.width() / 2 - w / 2;
  const int top = available.top() + available.height() / 2 - h / 2;
  return QRect(left, top, w, h);
}

bool load_class_known(int kled) { return kled >= 0 && kled < kLoadClassCount; }
