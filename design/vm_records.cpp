// The message lists of the design records (no formulas; EN 1995-1-1,
// Section 8 names the record's values).
#include "vm_records.h"

#include <cstring>

// Keeps the process-wide message lists, sorts screw types into variants, and copies a user-defined
// screw into the working fields of the calculation record. Codes of one design stay in the lists
// until Calc_Messages_Clear runs, so it has to run before the next design starts.
CALC_MESSAGE_LISTS calc_messages{};

void Calc_Message_Add_Code(int32_t code) {
  // The lower bound keeps a negative count from being used as an index before the array.
  if (calc_messages.n_codes >= 0 && calc_messages.n_codes < CALC_MESSAGE_LIST_SIZE)
    calc_messages.codes[calc_messages.n_codes++] = code;
}

void Calc_Message_Add_Note(int32_t code) {
  if (calc_messages.n_notes >= 0 && calc_messages.n_notes < CALC_MESSAGE_LIST_SIZE)
    calc_messages.notes[calc_messages.n_notes++] = code;
}

void Calc_Messages_Clear(void) { std::memset(&calc_messages, 0, sizeof calc_messages); }

int32_t Is_Full_Thread_Screw(int32_t type, int32_t assy_thread_kind, int32_t spax_thread_kind) {
  if (type == FT_SPAX_S_VG || type == FT_ASSY_VG_Z || type == FT_ASSY_VG_S) return 1;
  // A user-defined screw has no fixed form, so its thread index decides; index 0 counts as no full
  // thread.
  if (type == FT_ASSY_USER) return assy_thread_kind >= 1 && assy_thread_kind <= 3;
  if (type == FT_SPAX_USER) return spax_thread_kind >= 1 && spax_thread_kind <= 2;
  return 0;
}

int32_t Is_Countersunk_Screw(int32_t type, int32_t head_kind) {
  if (type == FT_SPAX_S_TG || type == FT_SPAX_S_VG || type == FT_ASSY_VG_S) return 1;
  // The head kind is an index: a negative value is no countersunk head.
  if (type == FT_ASSY_USER) return static_cast<uint32_t>(head_kind) < 4u;
  if (type == FT_SPAX_USER) return head_kind == 2 || head_kind == 4;
  return 0;
}

int32_t Is_Nail_Staple_Or_Screw_B(int32_t type) { return Is_Nail_Staple_Or_Screw(type); }

int32_t Lateral_Rule_Type(int32_t type, double d) {
  // The extra 0.001 mm keeps a 6 mm screw with rounding in d on the nail rules: 6.0 gives FT_NAIL,
  // 6.5 gives FT_BOLT.
  if (Is_Screw(type)) return d > 6.001 ? FT_BOLT : FT_NAIL;
  return type;
}

namespace {
void copy_user_screw(VM_CALC_PARAM* r, const USER_SCREW& s) {
  r->stainless = s.stainless;
  // -1 stands for no washer, so a diameter left in the description is not taken over.
  r->d_washer = s.washer ? s.d_washer : -1.0;
  r->d = s.d;
  r->d1 = s.d1;
  r->d_head = s.d_head;
  r->l = s.l;
  r->l_ef = s.l_ef;
  r->insertion_angle = s.insertion_angle;
}
}  // namespace

VM_CALC_PARAM* Copy_User_Assy_Inputs(VM_CALC_PARAM* record) {
  if (record != nullptr && record->type == FT_ASSY_USER) copy_user_screw(record, record->user_assy);
  return record;
}

VM_CALC_PARAM* Copy_User_Spax_Inputs(VM_CALC_PARAM* record) {
  if (record != nullptr && record->type == FT_SPAX_USER) copy_user_screw(record, record->user_spax);
  return record;
}
