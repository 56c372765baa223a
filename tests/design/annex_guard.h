// Points the process-wide annex blocks at blocks of the test for the lifetime
// of the object, so that a test decides the national switch and the partial
// factors it reads. Values are set by hand; the previous pointers return
// afterwards.
#pragma once

#include <cstring>

#include "nad_record.h"

class AnnexGuard {
 public:
  explicit AnnexGuard(int national_mode) : old5_(Activ_NAD_EC5), old3_(Activ_NAD_EC3), old9_(Activ_NAD_EC9) {
    std::memset(&ec5_, 0, sizeof ec5_);
    std::memset(&ec3_, 0, sizeof ec3_);
    std::memset(&ec9_, 0, sizeof ec9_);
    ec5_.national_mode = national_mode;
    ec5_.gamma_m_lvl_plywood_osb = 1.2;
    ec5_.gamma_m_particle_board = 1.3;
    ec5_.gamma_m_hard_fibreboard = 1.3;
    ec5_.gamma_m_medium_fibreboard = 1.31;
    ec5_.gamma_m_mdf = 1.32;
    ec5_.gamma_m_soft_fibreboard = 1.33;
    ec5_.gamma_m_connections = 1.3;
    ec5_.gamma_m_steel_in_connections = 1.1;
    ec5_.gamma_m_gypsum_boards = 1.25;
    ec5_.gamma_m_solid_timber = 1.3;
    ec5_.gamma_m_glulam = 1.25;
    ec5_.gamma_m_accidental = 1.0;
    ec5_.k_cr_variant = 1;
    ec5_.k_cr_solid_glulam = 0.67;
    ec5_.k_cr_other = 1.0;
    ec3_.ec3_1.gamma_m1 = 1.1;
    ec9_.gamma_m0 = 1.1;
    ec9_.gamma_m1 = 1.1;
    ec9_.gamma_m2 = 1.25;
    Activ_NAD_EC5 = &ec5_;
    Activ_NAD_EC3 = &ec3_;
    Activ_NAD_EC9 = &ec9_;
  }
  ~AnnexGuard() {
    Activ_NAD_EC5 = old5_;
    Activ_NAD_EC3 = old3_;
    Activ_NAD_EC9 = old9_;
  }
  NAD_EC5_PARAM& ec5() { return ec5_; }
  NAD_EC9_PARAM& ec9() { return ec9_; }

 private:
  NAD_EC5_PARAM ec5_;
  NAD_EC3_PARAM ec3_;
  NAD_EC9_PARAM ec9_;
  NAD_EC5_PARAM* old5_;
  NAD_EC3_PARAM* old3_;
  NAD_EC9_PARAM* old9_;
};
