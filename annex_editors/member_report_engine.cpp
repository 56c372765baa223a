#include "member_report_engine.h"

namespace member_report {

int residual_rectangle(int shape, int notch_side, double notch_depth, int exposure, int method, double charring,
                       const double side_charring[4], double* d_b, double* d_d, double* e_y, double* e_z,
                       int* exposed_mask) {
  const double none[4] = {0, 0, 0, 0};
  const double* c = side_charring ? side_charring : none;
  MEMBER_SECTION sec;
  sec.side = notch_side;
  sec.reduction = notch_depth;
  sec.exposure = exposure;
  sec.fire_method = method;
  sec.char_depth = charring;
  sec.char_1 = c[0];
  sec.char_2 = c[1];
  sec.char_3 = c[2];
  sec.char_4 = c[3];
  // Residual_Section gives (Δb, Δh, Δz, Δy): the same quantities as (Δb, Δd, e_y, e_z).
  RESIDUAL_SECTION r;
  const int changed = Residual_Section(shape, sec, &r);
  if (d_b) *d_b = r.d_b;
  if (d_d) *d_d = r.d_h;
  if (e_y) *e_y = r.d_z;
  if (e_z) *e_z = r.d_y;
  if (exposed_mask) *exposed_mask = r.exposed_mask;
  return changed;
}

int Member_Material_Class(int grade_id) {
  switch (Timber_Grade_Family(grade_id)) {
    case 0:
    case 4:
      return 0;  // softwood
    case 1:
    case 5:
      return 1;  // hardwood
    case 2:
    case 6:
    case 7:
      return 2;  // glued laminated timber
    case 8:
    case 9:
      return 4;  // veneer products, Kerto (LVL)
    default:
      return 3;
  }
}

}  // namespace member_report
