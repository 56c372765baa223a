// Sets the switches of the active EN 1995 block that the material tables read
// for the lifetime of the object, and restores the block afterwards.
#pragma once

#include "nad_ec5.h"
#include "nad_record.h"

class AnnexBlock {
 public:
  AnnexBlock(int k_mod_mean, int k_cr_variant) : block_(Get_NAD_EC5()), saved_(*block_) {
    Activ_NAD_EC5 = block_;
    block_->kled_short_mean = k_mod_mean;
    block_->k_cr_variant = k_cr_variant;
    block_->k_cr_solid_glulam = 0.67;
    block_->k_cr_other = 1.0;
  }
  ~AnnexBlock() { *block_ = saved_; }
  AnnexBlock(const AnnexBlock&) = delete;
  AnnexBlock& operator=(const AnnexBlock&) = delete;

 private:
  NAD_EC5_PARAM* block_;
  NAD_EC5_PARAM saved_;
};
