// Places of the EN 1992 values that the block names by place only.
#include "nad_ec2_names.h"

#include <cstring>

namespace {

// The section layout does not tell the meaning of ten of its doubles; eight
// of them are the parameters below and two are used by nothing. Each place
// was chosen by what the section says about it:
// - ndp_15_5, ndp_15_6: gamma_c and gamma_s in the serviceability limit
//   state (EN 1992-1-1 2.4.2.4(2), 1.0 and 1.0); the reader sets both to 1.0
//   for layouts before 14, and the concrete tables read them right after the
//   partial factors of the ultimate limit state.
// - ndp_14_1: k of EN 1992-1-1 12.6.3(2) (recommended 1.5), the one value
//   that layout 6 added.
// - ndp_21_1: cot theta_f of compression flanges, 6.2.4(4) (1.2 of the German
//   annex); ndp_1_14: cot theta_f of tension flanges (1.0).
// - ndp_2_3: alpha_ct, 3.1.6(2)P (1.0); ndp_1_13: gamma_F,fat, 6.8.4(1)
//   (1.0); ndp_15_3: k1 of 8.2(2) (1.0).
// ndp_15_8 (0.0013 of 9.2.1.1) and ndp_24_1 are not shown.
struct Alias {
  const char* name;
  const char* place;
};
constexpr Alias kAliases[] = {
    {"gamma_c_sls", "ndp_15_5"},  {"gamma_s_sls", "ndp_15_6"},    {"k_p", "ndp_14_1"},
    {"cot_theta_fd", "ndp_21_1"}, {"cot_theta_fz", "ndp_1_14"},   {"alpha_ct", "ndp_2_3"},
    {"gamma_F_fat", "ndp_1_13"},  {"k1_bar_spacing", "ndp_15_3"},
};

}  // namespace

const NAD_EC2_FIELD* NAD_EC2_Editor_Field(const char* name) {
  if (!name) return nullptr;
  for (const Alias& a : kAliases)
    if (std::strcmp(a.name, name) == 0) return NAD_EC2_Find_Field(a.place);
  return NAD_EC2_Find_Field(name);
}

double* NAD_EC2_Editor_Value(NAD_EC2_PARAM* block, const char* name) {
  const NAD_EC2_FIELD* f = NAD_EC2_Editor_Field(name);
  if (!block || !f || f->is_int) return nullptr;
  return reinterpret_cast<double*>(reinterpret_cast<char*>(block) + f->offset);
}

const double* NAD_EC2_Editor_Value(const NAD_EC2_PARAM* block, const char* name) {
  return NAD_EC2_Editor_Value(const_cast<NAD_EC2_PARAM*>(block), name);
}
