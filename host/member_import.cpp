#include "member_import.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "beamcut.h"
#include "dlg_import.h"
#include "dos_text.h"
#include "host_tools.h"
#include "material_names.h"
#include "numeric.h"
#include "stored_names.h"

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

// The thickness and width fields of the members take 1 to 999 and 1 to
// 9999 mm.
constexpr double kThicknessLimit = 999.0;
constexpr double kWidthLimit = 9999.0;

// The doubles of a member object that the import reads (yrdexport.h), with
// their names for the protocol.
struct MemberValue {
  int first, last;
  const char* name;
};
constexpr MemberValue kMemberValues[] = {
    {1, 3, "Kontrollpunkt"},
    {4, 12, "Achsen"},
    {13, 13, "Verdrehung des Querschnitts"},
    {14, 14, "Lage des Kontrollpunkts"},
    {15, 15, "Länge"},
};

// A number of a file as the protocol shows it.
QString shown(double v) { return QString::number(v, 'g', 7); }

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
      if (r_.errors.isEmpty()) check_rows();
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
      if (!member_values_finite(i)) return false;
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
    for (int i = 0; i < n_; ++i) {
      slot_angle_[i] = -kDegreesPerRadian * in_plane_angle(&r_.plane, local_frames_[i].axis1);
      // Finite values that are too large for the arithmetic, or axes of
      // length 0, leave the direction undetermined.
      if (!std::isfinite(slot_angle_[i])) {
        r_.errors += member_name(i) + QStringLiteral(": die Richtung des Stabes ist nicht bestimmbar\n");
        return false;
      }
    }
    if (!std::isfinite(r_.node_distance) || !std::isfinite(r_.plane_deviation)) {
      r_.errors += QStringLiteral("Die Lage der Stäbe ist nicht bestimmbar\n");
      return false;
    }
    return true;
  }

  // The member of slot i as the tool was asked for it.
  QString member_name(int slot) const { return QString::fromLatin1(kToolNames[member_of_slot_[slot]]); }

  // A member object whose coordinates, axes or length are no finite number
  // stops the import: every check after it would pass a NaN.
  bool member_values_finite(int slot) {
    if (objects_[slot]->header.kind != YRD_OBJECT_MEMBER) return true;
    for (const MemberValue& v : kMemberValues)
      for (int k = v.first; k <= v.last; ++k) {
        const double x = Param_Double(&objects_[slot]->values, k);
        if (std::isfinite(x)) continue;
        r_.errors += member_name(slot) + QStringLiteral(": ") + QString::fromUtf8(v.name) +
                     QStringLiteral(" (Wert %1 des Stabes) = ").arg(k) + shown(x) +
                     QStringLiteral(" ist keine endliche Zahl\n");
        return false;
      }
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
      const QString fault = section_fault(sections_[source]);
      p.section_set =
          fault.isEmpty() && section_in_plane(sections_[source], frames_[source], r_.plane, &p.thickness, &p.width);
      if (p.section_set && (p.thickness > kThicknessLimit || p.width > kWidthLimit || p.thickness < 1 || p.width < 1)) {
        p.section_set = false;
        r_.warnings += QStringLiteral("Querschnittsabmessungen ") + pair_word(pair) +
                       QStringLiteral(
                           " nicht importiert: Dicke %1 mm und Breite %2 mm liegen nicht in 1 bis %3 "
                           "und 1 bis %4 mm\n")
                           .arg(p.thickness)
                           .arg(p.width)
                           .arg(kThicknessLimit)
                           .arg(kWidthLimit);
      } else if (!fault.isEmpty()) {
        r_.warnings += QStringLiteral("Querschnittsabmessungen ") + pair_word(pair) +
                       QStringLiteral(" nicht importiert: ") + fault + QLatin1Char('\n');
      } else if (p.section_set)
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

  // A section whose dimensions are no finite positive numbers: the reason.
  static QString section_fault(const YRD_SECTION& S) {
    for (int k = 0; k < 2; ++k)
      if (!std::isfinite(S.doubles[k]) || S.doubles[k] <= 0.0)
        return QStringLiteral("Abmessung %1 = ").arg(k + 1) + shown(S.doubles[k]) +
               QStringLiteral(" cm ist keine positive endliche Zahl");
    return {};
  }

  QString row_name(int row) const {
    const char* text = BeamCut_RowText2(row);
    return text ? qstring_from_dos(text) : QStringLiteral("Last %1").arg(row + 1);
  }

  // The forces of a row in each member's frame (six values per slot).
  void row_forces(int row, YRD_CUT_VALUES out[4], YRD_CUT_VALUES in[4]) const {
    const int per_row = 6 * n_;
    float values[6 * BEAMCUT_MAX_CUTS] = {};
    BeamCut_RowForces(row, values);
    for (int s = 0; s < n_ && 6 * s + 5 < per_row; ++s)
      for (int k = 0; k < 3; ++k) {
        in[s].force[k] = from_single(values[6 * s + k]);
        in[s].moment[k] = from_single(values[6 * s + 3 + k]);
      }
    transform_member_vectors(projections_, in, out);
  }

  // What makes a row unfit for the load table, naming the field; empty when
  // it is fit. A number of the file that is no finite number (nan, inf, or
  // beyond the single precision of the file, as 1e39) or a value beyond
  // what the load table's fields take would reach the checks unseen.
  QString row_fault(int row) const {
    YRD_CUT_VALUES in[4] = {}, out[4] = {};
    row_forces(row, out, in);
    static const char* const kComponents[6] = {"Kraft 1", "Kraft 2", "Kraft 3", "Moment 1", "Moment 2", "Moment 3"};
    for (int s = 0; s < n_; ++s)
      for (int k = 0; k < 6; ++k) {
        const double v = k < 3 ? in[s].force[k] : in[s].moment[k - 3];
        if (!std::isfinite(v))
          return member_name(s) + QStringLiteral(", ") + QString::fromLatin1(kComponents[k]) + QStringLiteral(" = ") +
                 shown(v) + QStringLiteral(" ist keine endliche Zahl");
      }
    for (int s = 0; s < n_; ++s) {
      const double taken[3] = {out[s].force[0], out[s].force[2], out[s].moment[1]};
      static const char* const kTaken[3] = {"N", "V", "M"};
      for (int k = 0; k < 3; ++k)
        if (!(std::fabs(taken[k]) <= kBarLoadLimit))
          return member_name(s) + QStringLiteral(", ") + QString::fromLatin1(kTaken[k]) + QStringLiteral(" = ") +
                 shown(taken[k]) + QStringLiteral(" liegt nicht in \u00B1") + shown(kBarLoadLimit);
    }
    const double k_mod = from_single(static_cast<float>(BeamCut_RowValue(row)));
    if (!std::isfinite(k_mod))
      return QStringLiteral("k_mod = ") + shown(k_mod) + QStringLiteral(" ist keine endliche Zahl");
    if (!(k_mod >= kBarKmodLow && k_mod <= kBarKmodHigh))
      return QStringLiteral("k_mod = ") + shown(k_mod) + QStringLiteral(" liegt nicht in ") + shown(kBarKmodLow) +
             QStringLiteral(" bis ") + shown(kBarKmodHigh);
    return {};
  }

  // Rows that are unfit are refused one by one, each named in the warnings
  // with its field; when no row is left, nothing is taken over.
  void check_rows() {
    refused_.assign(static_cast<std::size_t>(r_.rows), false);
    int taken = 0;
    for (int row = 0; row < r_.rows; ++row) {
      const QString fault = row_fault(row);
      if (fault.isEmpty()) {
        ++taken;
        continue;
      }
      refused_[static_cast<std::size_t>(row)] = true;
      r_.warnings += QStringLiteral("Ergebniszeile %1 (Lastfallkombination %2) nicht übernommen: ")
                         .arg(row + 1)
                         .arg(row_name(row)) +
                     fault + QLatin1Char('\n');
    }
    if (taken == 0)
      r_.errors += QStringLiteral("Keine Ergebniszeile ist lesbar, keine Lastfallkombination übernommen\n");
  }

  void combinations() {
    KNOTEN_SCHNITTGROESSEN load = request_.load;
    for (int row = 0; row < r_.rows; ++row) {
      if (refused_[static_cast<std::size_t>(row)]) continue;
      YRD_CUT_VALUES in[4] = {}, out[4] = {};
      row_forces(row, out, in);
      load.name = row_name(row);
      // The input file keeps 99 characters of a name: a longer one is cut
      // here, with a word, not later when it is saved. An empty name is
      // kept as the file gives it back (a blank), without a word: nothing
      // was cut.
      const QString kept = Stored_Name_Kept(load.name);
      if (kept != load.name && !load.name.isEmpty()) {
        r_.warnings += QStringLiteral(
                           "Ergebniszeile %1: Name der Lastfallkombination auf %2 Zeichen gekürzt "
                           "(mehr speichert die Eingabedatei nicht): %3\n")
                           .arg(row + 1)
                           .arg(kept.size())
                           .arg(kept);
      }
      load.name = kept;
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
  std::vector<bool> refused_;  // per result row
};

}  // namespace

MEMBER_IMPORT_RESULT Import_Members_And_Forces(const MEMBER_IMPORT_REQUEST& request) { return Import(request).run(); }

void Show_Import_Protocol(Dlg_Import& dialog, const MEMBER_IMPORT_RESULT& result) {
  dialog.set_texts(result.protocol, result.warnings, result.errors);
  dialog.set_refusal(result.rows == 0 ? result.refusal : QString());
}
