#include "shear_planes.h"

#include <algorithm>

#include "input_file_p.h"
#include "member_formulas.h"
#include "vm_checks.h"

namespace {

// Penetration of the point into the second side member of a double-shear
// connection when the fastener is driven through the first side member and
// the middle member (mm; negative when it ends before).
double penetration_into_second_side_member(double l, double t_sh, double t_mh) {
  return std::min(l - t_sh - t_mh, t_sh);
}

// A shear plane counts when the point side reaches 4 d (EN 1995-1-1, 8.3.1.2,
// German annex NA.11), as the design library's penetration check counts it.
bool reaches_four_diameters(double penetration, double d) { return !Penetration_Below(penetration, 4.0 * d); }

}  // namespace

int fastener_shear_planes(int type, double d, double l, double t_sh, double t_mh, int schnitte) {
  if (schnitte != 1 && schnitte != 2) return 0;
  if (!Is_Small_Fastener(type)) return schnitte;
  if (!(l >= kShearPlaneMinLength)) return 0;  // also a length that is no number
  if (schnitte == 1) return 1;
  return reaches_four_diameters(penetration_into_second_side_member(l, t_sh, t_mh), d) ? 2 : 1;
}

std::vector<GROUP_SHEAR_PLANES> Apply_Group_Shear_Planes(BRAMID_2_INPUT* in) {
  std::vector<GROUP_SHEAR_PLANES> changed;
  if (!in) return changed;
  for (const auto& g : input_file_detail::Position_Groups(*in)) {
    VM_DATA_MASKE& m = *g.mask;
    if (!g.designed || m.schnittig == 0) continue;
    const int count = fastener_shear_planes(m.vm_typ, m.d, m.l, in->t_sh, in->t_mh, in->schnittig);
    if (count == 0 || count == m.schnittig) continue;
    changed.push_back({g.which, m.schnittig, count});
    m.schnittig = count;
  }
  return changed;
}

GROUP_NAIL_OVERLAP Nail_Overlap_From_Both_Faces(int type, double d, double l, double t_sh, double t_mh, int schnitte,
                                                int kind_mh) {
  GROUP_NAIL_OVERLAP out;
  if (schnitte != 2 || !(Is_Nail(type) || type == FT_STAPLE) || Is_Metal_Plate(kind_mh) || kind_mh == MAT_NONE ||
      !(d > 0.0))
    return out;
  // Staples follow the nails' rules here (EN 1995-1-1, 8.4(1)). A nail or
  // staple that reaches 4 d into the second side member has two shear
  // planes: its point side is that member, not the middle member.
  if (fastener_shear_planes(type, d, l, t_sh, t_mh, schnitte) != 1) return out;
  int32_t state = NAIL_OVERLAP_NONE;
  double t2 = 0.0;
  Penetration_Overlap_Check(t_sh, t_mh, t_sh, l, l, d, 1, nullptr, &state, &t2);
  out.state = state;
  out.t = t_mh;
  out.t2 = t2;
  out.d = d;
  return out;
}
