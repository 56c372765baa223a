// The print list of results behind the data object's print slots. The print
// library (a higher folder) does the work and joins it here at the start of
// the program (Register_Print_List); until then the slots only report that no
// print list can be made.
#pragma once

class BRAMID_2_DATA;

struct PRINT_LIST_HOOKS {
  int (*calculate)(BRAMID_2_DATA* data);  // writes the list; its result as the slot's
  void (*view)(BRAMID_2_DATA* data);      // writes the list and shows it
  void (*print)(BRAMID_2_DATA* data);     // writes the list and prints it
};

// Null clears the hooks.
void Set_Print_List_Hooks(const PRINT_LIST_HOOKS* hooks);
