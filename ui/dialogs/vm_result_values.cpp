#include "vm_result_values.h"

namespace {

// Codes of the long message catalogue that comment a result which stands.
constexpr int kFirstNoteCode = 1000;

}  // namespace

VM_RESULT_VALUES result_values_of(const Erg_Verbindungsmittel& erg) {
  VM_RESULT_VALUES v;
  v.fv_rk = erg.F_Rk;
  v.fv_rd = erg.F_Rd;
  v.fv_rk_duebel = erg.F_c_Rk;
  v.fv_rd_duebel = erg.F_c_Rd;
  v.fv_rk_bolzen = erg.F_v_Rk;
  v.fv_rd_bolzen = erg.F_v_Rd;
  v.fax_rk = erg.F_ax_Rk;
  v.fax_rd = erg.F_ax_Rd;
  v.fax_druck_rk = erg.F_buckling_Rk;
  v.fax_druck_rd = erg.F_buckling_Rd;
  v.hinweis_code = erg.embed_status >= kFirstNoteCode ? erg.embed_status : 0;
  return v;
}
