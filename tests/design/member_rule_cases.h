// The joints of the members' rule: every ring and shear-plate connector and
// the approved nails (Simpson CNA, CSA) between every pair of member kinds
// (timber, panel, steel, aluminium as side member and as middle member), in
// one and two shear planes, as calculation records.
#pragma once

#include <cstring>

#include "catalogue.h"
#include "design_records.h"
#include "fastener_types.h"

namespace member_rule {

struct MEMBER_KIND {
  const char* name;
  int kind, grade;
  double t;
};

// C24 60 mm, OSB/3 22 mm, steel S235 8 mm, aluminium 6061 T6 8 mm.
inline constexpr MEMBER_KIND kKinds[] = {
    {"Holz", 0, 5, 60.0}, {"Platte", 4, 1, 22.0}, {"Stahl", 12, 0, 8.0}, {"Aluminium", 16, 37, 8.0}};

inline constexpr int kTypes[] = {FT_RING_A1,  FT_PLATE_C1,  FT_PLATE_C5,    FT_PLATE_C10,  FT_PLATE_B1,
                                 FT_PLATE_C2, FT_PLATE_C11, FT_SIMPSON_CNA, FT_SIMPSON_CSA};

// The record of a type between side member s and middle member m in n shear
// planes: a connector of catalogue row 0 on an M12 bolt, a nail of 4 × 60 mm
// (f_u 600), exact method, the other values of driver_record.
inline VM_CALC_PARAM record_of(int type, const MEMBER_KIND& s, const MEMBER_KIND& m, int n) {
  const bool connector = Is_Connector(type);
  const double d = connector ? (Fastener_Catalogue_Count(type) > 0 ? Connector_Value(type, 0, "dc") : 65.0) : 4.0;
  VM_CALC_PARAM c = driver_record(type, d, connector ? 0.0 : 60.0, 1);
  c.row = 0;
  if (connector) c.bolt_d = c.d_b = 12.0;
  c.f_u_k = 600.0;
  c.n_shear = n;
  c.kind_1 = s.kind;
  c.grade_1 = s.grade;
  c.t_1 = s.t;
  c.kind_2 = m.kind;
  c.grade_2 = m.grade;
  c.t_2 = m.t;
  return c;
}

}  // namespace member_rule
