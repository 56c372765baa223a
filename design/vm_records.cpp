#include "vm_records.h"

#include <cstring>

CALC_MESSAGE_LISTS calc_messages{};

void Calc_Message_Add_Code(int32_t code) {
  if (calc_messages.n_codes >= 0 && calc_messages.n_codes < CALC_MESSAGE_LIST_SIZE)
    calc_messages.codes[calc_messages.n_codes++] = code;
}

void Calc_Message_Add_Note(int32_t code) {
  if (calc_messages.n_notes >= 0 && calc_messages.n_notes < CALC_MESSAGE_LIST_SIZE)
    calc_messages.notes[calc_messages.n_notes++] = code;
}

void Calc_Messages_Clear(void) { std::memset(&calc_messages, 0, sizeof calc_messages); }

namespace {
bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
}  // namespace

int32_t Is_Wood_Screw(int32_t type) { return in(type, 2, 10); }
int32_t Is_Spax_Screw(int32_t type) { return type == 11 || type == 12 || type == 13 || type == 44; }
int32_t Is_Assy_Screw(int32_t type) { return type == 14 || type == 15 || type == 43; }
int32_t Is_Screw(int32_t type) { return in(type, 2, 15) || type == 43 || type == 44; }

int32_t Is_Full_Thread_Screw(int32_t type, int32_t assy_thread_kind, int32_t spax_thread_kind) {
  if (in(type, 13, 15)) return 1;
  if (type == 43) return in(assy_thread_kind, 1, 3);
  if (type == 44) return in(spax_thread_kind, 1, 2);
  return 0;
}

int32_t Is_Countersunk_Screw(int32_t type, int32_t head_kind) {
  if (type == 11 || type == 13 || type == 15) return 1;
  // The head kind is an index: a negative value is no countersunk head.
  if (type == 43) return static_cast<uint32_t>(head_kind) < 4u;
  if (type == 44) return head_kind == 2 || head_kind == 4;
  return 0;
}

int32_t Is_Special_Nail(int32_t type) { return in(type, 16, 24) || in(type, 34, 42) || type == 45 || type == 46; }
int32_t Is_Nail(int32_t type) { return type == 0 || Is_Special_Nail(type); }
int32_t Is_Nail_Or_Screw(int32_t type) { return type == 0 || in(type, 2, 24) || in(type, 34, 46); }
int32_t Is_Nail_Staple_Or_Screw(int32_t type) { return in(type, 0, 24) || in(type, 34, 46); }
int32_t Is_Nail_Staple_Or_Screw_B(int32_t type) { return Is_Nail_Staple_Or_Screw(type); }
int32_t Is_Connector(int32_t type) { return in(type, 25, 28) || in(type, 31, 33); }

int32_t Lateral_Rule_Type(int32_t type, double d) {
  if (Is_Screw(type)) return d > 6.001 ? 30 : 0;
  return type;
}

int32_t Is_Panel_Or_Engineered(int32_t kind) { return in(kind, -13, -10) || in(kind, 4, 11) || kind == 18 || kind == 19; }
int32_t Is_Board_Panel(int32_t kind) { return kind == 4 || kind == 5 || kind == 7 || kind == 8 || kind == 9; }
int32_t Is_I_Joist(int32_t kind) { return kind == -13 || kind == -12; }
int32_t Is_Solid_Timber(int32_t kind) { return kind == -10 || kind == 0 || kind == 1; }
int32_t Is_Metal_Plate(int32_t kind) { return kind == 12 || kind == 16; }
int32_t Is_Glulam(int32_t kind) { return kind == 2 || kind == 3 || kind == 17; }
int32_t Is_Timber_Or_Glulam(int32_t kind) { return Is_Solid_Timber(kind) || Is_Glulam(kind); }

namespace {
void copy_user_screw(VM_CALC_PARAM* r, const USER_SCREW& s) {
  r->stainless = s.stainless;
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
  if (record != nullptr && record->type == 43) copy_user_screw(record, record->user_assy);
  return record;
}

VM_CALC_PARAM* Copy_User_Spax_Inputs(VM_CALC_PARAM* record) {
  if (record != nullptr && record->type == 44) copy_user_screw(record, record->user_spax);
  return record;
}
