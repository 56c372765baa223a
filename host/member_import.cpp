#include "member_import.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "beamcut.h"
#include "dlg_import.h"
#include "dos_text.h"
#include "host_tools.h"
#include "material_names.h"
#include "numeric.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

constexpr int kSideLeft = 0, kSideRight = 1, kMiddleLeft = 2, kMiddleRight = 3;

// The members' names for the tool (code page 437), in member order.
const char* const kToolNames[4] = {"Seitenholz links", "Seitenholz rechts", "Mittenholz links", "Mittenholz rechts"};

// Limits of the checks: sum of the control points' distances, deviation of
// a far end from the plane (model units), straightness and the section axis
// (degrees).
constexpr double kNodeTolerance = 0.05;
constexpr double kPlaneTolerance = 0.2;
constexpr double kAngleTolerance = 1.0;

bool is_side(int member) { return member == kSideLeft || member == kSideRight; }

const QString& pair_word(int pair) {
  static const QString kWords[2] = {QStringLiteral("Seitenholz"), QStringLiteral("Mittenholz")};
  return kWords[pair];
}

// A single-precision number of the result file as the decimal it was written
// with (seven significant digits), so that 0.9 stays 0.9.
double from_single(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return std::strtod(text, nullptr);
}

// Thickness and width of the section in mm, when the section's axis 2 or 3
// lies along the plane's normal; false when the section is turned.
bool section_in_plane(const YRD_SECTION& S, const YRD_FRAME& F, const YRD_FRAME& plane, int* thickness, int* width) {
  const double* N = plane.axis2;
  double t = 0.0, b = 0.0;
  const double beta1 = kDegreesPerRadian * vector_angle(N, F.axis2);
  if (std::fabs(beta1) < kAngleTolerance || std::fabs(beta1 - 180.0) < kAngleTolerance) {
    t = 10.0 * S.doubles[0];
    b = 10.0 * S.doubles[1];
  } else {
    const double beta2 = kDegreesPerRadian * vector_angle(N, F.axis3);
    if (!(std::fabs(beta2) < kAngleTolerance || std::fabs(beta2 - 180.0) < kAngleTolerance)) return false;
    t = 10.0 * S.doubles[1];
    b = 10.0 * S.doubles[0];
  }
  // Halves go to the even number (the rounding mode of the machine).
  *thickness = static_cast<int>(std::nearbyint(t));
  *width = static_cast<int>(std::nearbyint(b));
  return true;
}

class Import {
 public:
  explicit Import(const MEMBER_IMPORT_REQUEST& request) : request_(request) {}

  MEMBER_IMPORT_RESULT run() {
    assign_slots();
    r_.rows = Import_BeamCutMultiResults(1000, 45119, 0, 1, n_, names_);
    if (r_.rows < 1) {
      r_.rows = 0;
      r_.refusal = dos_to_qstring(Host_Tool_Refusal());
      BeamCut_Clear();
      return r_;
    }
    if (read_members() && check_node_and_plane()) {
      materials_and_angles();
      straightness();
      if (r_.errors.isEmpty()) {
        if (request_.import_geo == 1) geometry();
        combinations();
      }
    }
    free_member_projections(&projections_);
    BeamCut_Clear();
    return r_;
  }

 private:
  void assign_slots() {
    for (int m = 0; m < 4; ++m) {
      if (!request_.load.staebe[m].vorhanden) continue;
      member_of_slot_[n_] = m;
      slot_of_member_[m] = n_;
      names_[n_] = kToolNames[m];
      ++n_;
    }
  }

  bool read_members() {
    for (int i = 0; i < n_; ++i) {
      objects_[i] = BeamCut_Object(i);
      if (!objects_[i]) {
        r_.errors += QStringLiteral("Anzahl der importierten Stäbe nicht korrekt\n");
        return false;
      }
      member_frame_from_object(objects_[i], &frames_[i], 1);
      if (i >= 1) {
        double d2 = 0.0;
        for (int k = 0; k < 3; ++k) d2 += std::pow(frames_[i].origin[k] - frames_[0].origin[k], 2);
        r_.node_distance += std::sqrt(d2);
      }
    }
    return true;
  }

  bool check_node_and_plane() {
    if (r_.node_distance > kNodeTolerance)
      r_.errors += QStringLiteral("Nicht alle Kontrollpunkte greifen am gleichen Knoptenpunkt an ") + QChar(0x2206) +
                   QStringLiteral(" = ") + QString::number(r_.node_distance, 'f', 3) + QLatin1Char('\n');
    connection_plane_frame(objects_, n_, 1, &r_.plane, &r_.plane_deviation);
    if (r_.plane_deviation > kPlaneTolerance)
      r_.errors += QStringLiteral("Die gewählten Stäbe liegen nicht in einer Ebene\n");
    if (!project_members(&r_.plane, objects_, n_, 1, &projections_, frames_, local_frames_)) {
      r_.errors += QStringLiteral("Anzahl der importierten Stäbe nicht korrekt\n");
      return false;
    }
    for (int i = 0; i < n_; ++i)
      slot_angle_[i] = -kDegreesPerRadian * in_plane_angle(&r_.plane, local_frames_[i].axis1);
    return true;
  }

  void materials_and_angles() {
    int material_class[4] = {0, 0, 0, 0};
    for (int i = 0; i < n_; ++i) {
      const int m = member_of_slot_[i];
      member_section_from_object(objects_[i], &sections_[i]);
      if (request_.import_mat == 1) {
        material_class[m] = sections_[i].ints[0];
        take_material(m, sections_[i]);
      }
      r_.present[m] = true;
      r_.angle[m] = slot_angle_[i];
    }
    if (request_.import_mat == 1) {
      for (int pair = 0; pair < 2; ++pair) {
        const int left = 2 * pair, right = left + 1;
        if (r_.present[left] && r_.present[right] && material_class[left] != material_class[right])
          r_.warnings += pair_word(pair) + QStringLiteral(" links und ") + pair_word(pair) +
                         QStringLiteral(" rechts haben unterschiedliche Materialien, übernehme Daten von ") +
                         pair_word(pair) + QStringLiteral(" links");
      }
    }
  }

  // The material of member m from its section (import_mat): timber is taken
  // over, the left member's before the right one's.
  void take_material(int m, const YRD_SECTION& S) {
    const int pair = is_side(m) ? 0 : 1;
    if (S.ints[0] != 1) {
      r_.warnings += pair_word(pair) + QStringLiteral(" nicht aus Holz, Materialdaten nicht übernommen\n");
      return;
    }
    r_.protocol += pair_word(pair) + QStringLiteral(" importiert\n");
    MEMBER_IMPORT_PAIR& p = r_.pairs[pair];
    if (p.material_set) return;  // the left member's material stands
    int kind = 0, grade = -1;
    material_from_host_code(S.ints[3], &kind, &grade);
    if (grade < 0 || grade >= Material_Grade_Count(kind)) {
      r_.warnings += pair_word(pair) + QStringLiteral(": keine Festigkeitsklasse zum Code ") +
                     QString::number(S.ints[3]) + QStringLiteral(", Festigkeitsklasse nicht übernommen\n");
      grade = -1;
    }
    p.material_set = true;
    p.kind = kind;
    p.grade = grade;
  }

  void straightness() {
    if (r_.present[kSideLeft] && r_.present[kSideRight] &&
        std::fabs(Norm_Angle_180(r_.angle[kSideLeft] + 180.0 - r_.angle[kSideRight])) > kAngleTolerance)
      r_.errors += QStringLiteral("Seitenholz links und Seitenholz rechts sind nicht gerade\n");
    if (r_.present[kMiddleLeft] && r_.present[kMiddleRight] &&
        std::fabs(Norm_Angle_180(r_.angle[kMiddleLeft] + 180.0 - r_.angle[kMiddleRight])) > kAngleTolerance)
      r_.errors += QStringLiteral("Mittenholz links und Mittenholz rechts sind nicht gerade\n");
  }

  void geometry() {
    r_.geometry = true;
    for (int pair = 0; pair < 2; ++pair) {
      const int left = 2 * pair, right = left + 1;
      MEMBER_IMPORT_PAIR& p = r_.pairs[pair];
      p.angle = r_.present[left] ? Norm_Angle_180(-r_.angle[left]) : Norm_Angle_180(180.0 - r_.angle[right]);
      r_.protocol += QStringLiteral("Winkel ") + pair_word(pair) + QStringLiteral(" importiert\n");
      p.sides = (r_.present[left] ? 1 : 0) + (r_.present[right] ? 2 : 0);
    }
    for (int pair = 0; pair < 2; ++pair) {
      const int left = 2 * pair, right = left + 1;
      if (!r_.present[left] && !r_.present[right]) continue;
      const int source = slot_of_member_[r_.present[left] ? left : right];
      MEMBER_IMPORT_PAIR& p = r_.pairs[pair];
      p.section_set = section_in_plane(sections_[source], frames_[source], r_.plane, &p.thickness, &p.width);
      if (p.section_set)
        r_.protocol += QStringLiteral("Querschnittsabmessungen ") + pair_word(pair) + QStringLiteral(" importiert\n");
      else
        r_.warnings += QStringLiteral("Querschnittsabmessungen ") + pair_word(pair) +
                       QStringLiteral(" nicht importiert, da die Querschnittsachse verdreht ist\n");
      if (r_.present[left] && r_.present[right]) {
        const YRD_SECTION& S = sections_[slot_of_member_[left]];
        const YRD_SECTION& SR = sections_[slot_of_member_[right]];
        if (std::fabs(S.doubles[0] - SR.doubles[0]) > 0.01 || std::fabs(S.doubles[1] - SR.doubles[1]) > 0.01)
          r_.warnings += pair_word(pair) + QStringLiteral(" links und ") + pair_word(pair) +
                         QStringLiteral(" rechts haben unterschiedliche Abmessungen, übernehme Daten von ") +
                         pair_word(pair) + QStringLiteral(" links");
      }
    }
  }

  void combinations() {
    KNOTEN_SCHNITTGROESSEN load = request_.load;
    const int per_row = 6 * n_;
    for (int row = 0; row < r_.rows; ++row) {
      float values[6 * BEAMCUT_MAX_CUTS] = {};
      BeamCut_RowForces(row, values);
      YRD_CUT_VALUES in[4] = {}, out[4] = {};
      for (int s = 0; s < n_ && 6 * s + 5 < per_row; ++s)
        for (int k = 0; k < 3; ++k) {
          in[s].force[k] = from_single(values[6 * s + k]);
          in[s].moment[k] = from_single(values[6 * s + 3 + k]);
        }
      transform_member_vectors(projections_, in, out);
      const char* text = BeamCut_RowText2(row);
      load.name = text ? qstring_from_dos(text) : QStringLiteral("Last %1").arg(row + 1);
      load.kled = BeamCut_RowCode(row) != 0 ? 6 : 8;
      const double k_mod = from_single(static_cast<float>(BeamCut_RowValue(row)));
      for (int s = 0; s < n_; ++s) {
        NODE_BAR& bar = load.staebe[member_of_slot_[s]];
        bar.N = out[s].force[0];
        bar.V = out[s].force[2];
        bar.M = out[s].moment[1];
        bar.k_mod = k_mod;
      }
      r_.combinations.append(load);
      r_.protocol += QStringLiteral("Lastfallkombination ") + load.name + QStringLiteral(" gelesen\n");
    }
  }

  const MEMBER_IMPORT_REQUEST& request_;
  MEMBER_IMPORT_RESULT r_;
  int n_ = 0;
  int member_of_slot_[4] = {4, 4, 4, 4};
  int slot_of_member_[4] = {-1, -1, -1, -1};
  const char* names_[4] = {};
  const YRDExportObject* objects_[4] = {};
  YRD_FRAME frames_[4] = {};
  YRD_FRAME local_frames_[4] = {};
  YRD_SECTION sections_[4] = {};
  double slot_angle_[4] = {};
  YRD_PROJECTION_LIST* projections_ = nullptr;
};

}  // namespace

MEMBER_IMPORT_RESULT Import_Members_And_Forces(const MEMBER_IMPORT_REQUEST& request) { return Import(request).run(); }

void Show_Import_Protocol(Dlg_Import& dialog, const MEMBER_IMPORT_RESULT& result) {
  dialog.set_texts(result.protocol, result.warnings, result.errors);
  dialog.set_refusal(result.rows == 0 ? result.refusal : QString());
}
