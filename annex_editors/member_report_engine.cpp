#include "member_report_engine.h"

namespace member_report {

int residual_rectangle(int shape, int notch_side, double notch_depth, int exposure, int method, double charring,
                       const double side_charring[4], double* d_b, double* d_d, double* e_y, double* e_z,
                       int* exposed_mask) {
  const double none[4] = {0, 0, 0, 0};
  const double* c = side_charring ? side_charring : none;
  // Residual_Section gives (Δb, Δh, Δz, Δy): the same quantities as (Δb, Δd, e_y, e_z).
  return Residual_Section(shape, notch_side, notch_depth, exposure, method, charring, c[0], c[1], c[2], c[3], d_b, d_d,
                          e_y, e_z, exposed_mask);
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
