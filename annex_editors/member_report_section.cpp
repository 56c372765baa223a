/*
 * Writes the material and section lines of a timber member to the member report stream.
 * Print_Member and Print_Member_Old fetch the records by key through the hook and write the
 * material first, while Print_Section and Print_Section_Notched start from records passed in. All
 * four end in section_lines, which prints the dimensions and then the section values from one
 * local copy of the dimensions. The stream and the name variables are shared state: without a
 * stream nothing is written, and the two functions with a notch reset the names before and after
 * their work.
 */
#include "member_report_section.h"

#include <cmath>

#include "codepage.h"
#include "member_report_engine.h"
#include "member_report_grades.h"
#include "member_report_p.h"

using namespace member_report;

namespace {

// Indexed by the notch side 1 to 4. Entry 0 only fills the gap, as notch_line leaves before using
// it.
const char* const kNotchSide[5] = {"", " (oben)", " (links)", " (unten)", " (rechts)"};

bool ready(const MEMBER_RECORD* member, const MEMBER_VALUES* values) { return member_report_file && member && values; }

// " Material:  Holz <grade> <moisture>" of the old standard.
void old_material_line(const MEMBER_RECORD& member) {
  member_out(" %sMaterial:  Holz %s %s\n", member_indent(), Old_Grade_Text(member.old_grade),
             Moisture_Text(member.moisture));
}

// The material line(s) of the limit-state standards: one when both grade ids
// agree, else one for DIN 1052:2008 and one for DIN EN 1995.
void limit_state_material_lines(const MEMBER_VALUES* v) {
  // The first id belongs to DIN 1052:2008, the one at position 89 to DIN EN 1995, as the two
  // labelled lines below show.
  const int g1 = code(v, MV_GRADE), g2 = code(v, 89);
  auto family = [](int id) { return Timber_Family_Name(Timber_Grade_Family(id)); };
  // Compares ids, not names: 1005 and 4005 are both "C24 (S10)" but still give two lines.
  if (g1 == g2) {
    member_out(" %sMaterial:  Holz %s %s\n", member_indent(), family(g1), Timber_Grade_Name(g1));
    return;
  }
  member_out(" %sMaterial (DIN 1052-2008):  Holz %s %s\n", member_indent(), family(g1), Timber_Grade_Name(g1));
  member_out(" %sMaterial (DIN EN 1995):  Holz %s %s\n", member_indent(), family(g2), Timber_Grade_Name(g2));
}

// Section lines of a member: the notch (when asked for and present), the
// section line with the reduced dimensions and the "Kennwerte" line.
void section_lines(const MEMBER_RECORD& member, const MEMBER_VALUES* v, int biaxial, bool with_notch) {
  // A local copy, so the reduction by the notch below never reaches the member's values.
  SECTION_DIMS dims = dimensions(v);
  if (with_notch && has_notch(member.shape, v)) {
    const int side = code(v, MV_NOTCH_SIDE);
    const double e = value(v, MV_NOTCH_DEPTH);
    notch_line(side, e);
    double d_b = 0, d_d = 0;
    // Charring is 0, so only the notch counts. The eccentricities are passed as null because
    // notch_line works them out for itself.
    Reduced_Rectangle_Uniform(1, side, e, -1, 1, 0, &d_b, &d_d, nullptr, nullptr);
    // The results are changes to width and depth, not new dimensions, hence the addition; they
    // start at 0.
    dims.d[0] = static_cast<float>(dims.d[0] + d_b);
    dims.d[1] = static_cast<float>(dims.d[1] + d_d);
  }
  // Must follow the reduction, so that the printed b and d and the section values below describe
  // the same remaining rectangle.
  section_line(member.shape, dims);
  Print_Section_Values(member.shape, &dims, biaxial);
}

}  // namespace

namespace member_report {

// The meaning of each entry of dims.d depends on the shape, and some printed depths are sums. A
// negative shape and 99 have no dimensions to print and end their line themselves; the other cases
// share the line feed at the end.
void section_line(int shape, const SECTION_DIMS& dims) {
  const float* s = dims.d;
  const char* in = member_indent();
  if (shape < 0) {
    member_out(" %sAllgemeiner Querschnitt\n", in);
    return;
  }
  switch (shape) {
    case 99:
      member_out(" %sBenutzerdefinierter Querschnitt aus ZQ-TALVEN\n", in);
      return;
    case 1:
      member_out(" %sRechteck:  b = %.1f cm,  d = %.1f cm", in, s[0], s[1]);
      break;
    case 2:
      // The total depth d is the sum of two parts: s[1] = 20 and s[3] = 6 print d = 26.0.
      member_out(" %sPlattenbalken:  b = %.1f cm,  d = %.1f cm,  b" MR_SUB "o" MR_END " = %.1f cm,  d" MR_SUB "o" MR_END
                 " = %.1f cm",
                 in, s[2], s[3] + s[1], s[0], s[3]);
      break;
    case 3:
      // Total depth from three parts: s[0] = 4, s[4] = 5 and s[2] = 20 print d = 29.0.
      member_out(" %sDoppel-T:  b = %.1f cm,  d = %.1f cm,  b" MR_SUB "o" MR_END " = %.1f cm,  d" MR_SUB "o" MR_END
                 " = %.1f cm,  b" MR_SUB "u" MR_END " = %.1f cm,  d" MR_SUB "u" MR_END " = %.1f cm",
                 in, s[3], s[0] + s[4] + s[2], s[1], s[0], s[5], s[4]);
      break;
    case 4:
      member_out(" %sKreis:     d = %.1f cm", in, s[0]);
      break;
    default:
      member_out(" %s?????", in);
      break;
  }
  member_out("\n");
}

// Only a rectangle under a limit-state standard can have a notch; with the old standard, stored
// notch values are ignored.
bool has_notch(int shape, const MEMBER_VALUES* v) {
  const int side = code(v, MV_NOTCH_SIDE);
  return shape == 1 && code(v, MV_LIMIT_STATE) != 0 && value(v, MV_NOTCH_DEPTH) > 0 && side >= 1 && side <= 4;
}

void notch_line(int side, double depth) {
  if (side < 1 || side > 4) return;
  double e_y = 0, e_z = 0;
  // The opposite request to the one in section_lines: null for the dimension changes, only the
  // eccentricities are wanted.
  Reduced_Rectangle_Uniform(1, side, depth, -1, 1, 0, nullptr, nullptr, &e_y, &e_z);
  member_out(" %sEinkerbung:  e = %.1f cm%s", member_indent(), depth, kNotchSide[side]);
  member_out("%s", ",  Exzentrizität der Normalkraft:"_dos);
  eccentricity_text(e_y, e_z);
  member_out("\n");
}

// Prints nothing when both are 0. The comma before e_z appears only if e_y was printed; otherwise
// a space takes its place, so the text starts with two spaces either way.
void eccentricity_text(double e_y, double e_z) {
  if (e_y != 0) {
    member_out("  e" MR_SUB "%s" MR_END " = %.2f cm", axis_y(), e_y);
    if (e_z != 0) member_out("%s e" MR_SUB "%s" MR_END " = %.2f cm", ",", axis_z(), e_z);
  } else if (e_z != 0) {
    member_out("%s e" MR_SUB "%s" MR_END " = %.2f cm", " ", axis_z(), e_z);
  }
}

}  // namespace member_report

// Uniaxial output fits on one line and uses the shear area from section_values; biaxial output
// derives its own and adds torsion and the z axis. Section moduli are printed without their sign.
int Print_Section_Values(int shape, const SECTION_DIMS* dims, int biaxial) {
  if (!member_report_file || !dims) return 0;
  const SectionValues s = section_values(shape, *dims);
  const char* in = member_indent();
  member_out(" %sKennwerte: ", in);
  member_out("A = %.1f cm" MR_SUP "2" MR_END, s.A);
  if (!biaxial) {
    member_out(",  W" MR_SUB "o" MR_END " = %.1f cm" MR_SUP "3" MR_END ",  W" MR_SUB "u" MR_END " = %.1f cm" MR_SUP
               "3" MR_END,
               std::fabs(s.W_yt), std::fabs(s.W_yb));
    if (s.A_Q > 0) member_out(",  A" MR_SUB "Q" MR_END " = %.1f cm" MR_SUP "2" MR_END, s.A_Q);
    member_out("\n");
    return 1;
  }
  member_out(",  ");
  // The biaxial shear check takes 1.5 times the mean shear stress: A_Q = 2/3 A.
  const double A_Q = 2.0 / 3.0 * s.A;
  // The sign is dropped first, so that the tests below also let a negative W_T through.
  const double W_T = std::fabs(s.W_T);
  // The separator is written only when W_T follows; a 10 x 20 cm rectangle has A = 200 and prints
  // A_Q = 133.3.
  if (A_Q > 0) member_out("A" MR_SUB "Q" MR_END " = %.1f cm" MR_SUP "2" MR_END "%s", A_Q, W_T > 0 ? ",  " : "");
  if (W_T > 0) member_out("W" MR_SUB "T" MR_END " = %.1f cm" MR_SUP "3" MR_END, W_T);
  // Breaks the line only if something was printed after A; otherwise the W values continue on the
  // same line.
  if (A_Q > 0 || W_T > 0) member_out("\n %s           ", in);
  member_out("W" MR_SUB "%s-" MR_END "/W" MR_SUB "%s+" MR_END " = %.1f/%.1f cm" MR_SUP "3" MR_END ",  W" MR_SUB
             "%s-" MR_END "/W" MR_SUB "%s+" MR_END " = %.1f/%.1f cm" MR_SUP "3" MR_END "\n",
             axis_y(), axis_y(), std::fabs(s.W_yt), std::fabs(s.W_yb), axis_z(), axis_z(), std::fabs(s.W_z2),
             std::fabs(s.W_z1));
  return 1;
}

// Uses the names as they currently stand and prints the full section without its notch.
int Print_Section(int, const MEMBER_RECORD* member, const MEMBER_VALUES* values, int, int biaxial) {
  if (!ready(member, values)) return 0;
  section_lines(*member, values, biaxial, false);
  return 1;
}

int Print_Section_Notched(int, const MEMBER_RECORD* member, const MEMBER_VALUES* values, int, int biaxial) {
  // Stands before the check, so the names are reset even when nothing is written.
  NameScope names;
  if (!ready(member, values)) return 0;
  section_lines(*member, values, biaxial, true);
  return 1;
}

int Print_Member_Old(int key, int biaxial) {
  MEMBER_RECORD* member;
  MEMBER_VALUES* values;
  // The pointers hold no value until the hook succeeds, so they may be read only after this line.
  if (!member_report_file || !hooked_member(key, &member, &values)) return 0;
  old_material_line(*member);
  section_lines(*member, values, biaxial, false);
  return 1;
}

int Print_Member(int key, int biaxial) {
  NameScope names;
  MEMBER_RECORD* member;
  MEMBER_VALUES* values;
  if (!member_report_file || !hooked_member(key, &member, &values)) return 0;
  // Code 0 means the old standard, which takes grade and moisture from the member record; the
  // other standards read grade ids from the values.
  if (code(values, MV_LIMIT_STATE) == 0)
    old_material_line(*member);
  else
    limit_state_material_lines(values);
  section_lines(*member, values, biaxial, true);
  return 1;
}

// Forwards to residual_rectangle with zero depths for the four single sides. Callers pass null for
// results they do not need.
int Reduced_Rectangle_Uniform(int shape, int notch_side, double notch_depth, int exposure, int method, double charring,
                              double* d_b, double* d_d, double* e_y, double* e_z) {
  // Uniform charring only: no depths of single sides.
  const double no_sides[4] = {0, 0, 0, 0};
  return residual_rectangle(shape, notch_side, notch_depth, exposure, method, charring, no_sides, d_b, d_d, e_y, e_z,
                            nullptr);
}
