// Registration hooks of the annex store (see nad_hooks.h).
#include "nad_hooks.h"

#include "veskgrft.h"

namespace {
// Held by value, so the caller's struct need not outlive its registration. All members null is the
// unregistered state.
NAD_EDITOR_REPORTS editor_reports{};
NAD_WARNING_SHEET_FN warning_sheet = nullptr;
NAD_SELECT_SHEET_FN select_sheet = nullptr;
NAD_EC3_1_EDITOR_FN ec3_1_editor = nullptr;
NAD_EC3_8_EDITOR_FN ec3_8_editor = nullptr;
// The print-list layout library, unless a test registers its own calls.
const NAD_LAYOUT_CALLS kLayoutLibrary{OLI_setFlags,       OLI_setMarginsCM,     OLI_reserveSpaceCM, OLI_setYPositionCM,
                                      OLI_storeYPosition, OLI_restoreYPosition, OLI_resetMaxMargin};
// Working copy that Set_NAD_Layout_Calls replaces as a whole and that the wrappers below call
// through.
NAD_LAYOUT_CALLS layout = kLayoutLibrary;
}  // namespace

void Set_NAD_Editor_Reports(const NAD_EDITOR_REPORTS* reports) {
  // Null puts back a table of null members, which drops all reports at once.
  editor_reports = reports ? *reports : NAD_EDITOR_REPORTS{};
}
// The result is not null, but its members may be, so a caller tests the member before calling it.
// It points at the live table: a later registration shows through a pointer fetched earlier.
const NAD_EDITOR_REPORTS* Get_NAD_Editor_Reports(void) { return &editor_reports; }

// Both are replaced together; to change one, pass the other again, as a null argument unregisters
// it.
void Set_NAD_EC3_Editors(NAD_EC3_1_EDITOR_FN ec3_1, NAD_EC3_8_EDITOR_FN ec3_8) {
  ec3_1_editor = ec3_1;
  ec3_8_editor = ec3_8;
}
NAD_EC3_1_EDITOR_FN Get_NAD_EC3_1_Editor(void) { return ec3_1_editor; }
NAD_EC3_8_EDITOR_FN Get_NAD_EC3_8_Editor(void) { return ec3_8_editor; }

void Set_NAD_Sheets(NAD_WARNING_SHEET_FN warning, NAD_SELECT_SHEET_FN select) {
  warning_sheet = warning;
  select_sheet = select;
}
NAD_WARNING_SHEET_FN Get_NAD_Warning_Sheet(void) { return warning_sheet; }
NAD_SELECT_SHEET_FN Get_NAD_Select_Sheet(void) { return select_sheet; }

void Set_NAD_Layout_Calls(const NAD_LAYOUT_CALLS* calls) { layout = calls ? *calls : kLayoutLibrary; }

void NAD_OLI_setFlags(FILE* stream, unsigned flags) {
  // A null member, possible in a registered table, makes the call do nothing; it does not fall
  // back on the library. The wrappers below do the same.
  if (layout.set_flags) layout.set_flags(stream, flags);
}
void NAD_OLI_setMarginsCM(FILE* stream, int mode, float left, float right) {
  if (layout.set_margins_cm) layout.set_margins_cm(stream, mode, left, right);
}
void NAD_OLI_reserveSpaceCM(FILE* stream, float cm) {
  if (layout.reserve_space_cm) layout.reserve_space_cm(stream, cm);
}
void NAD_OLI_setYPositionCM(FILE* stream, int mode, float cm) {
  if (layout.set_y_position_cm) layout.set_y_position_cm(stream, mode, cm);
}
void NAD_OLI_storeYPosition(FILE* stream, int slot) {
  if (layout.store_y_position) layout.store_y_position(stream, slot);
}
void NAD_OLI_restoreYPosition(FILE* stream, int slot) {
  if (layout.restore_y_position) layout.restore_y_position(stream, slot);
}
void NAD_OLI_resetMaxMargin(FILE* stream) {
  if (layout.reset_max_margin) layout.reset_max_margin(stream);
}
