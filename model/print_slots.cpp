// The data object's print slots: they hand the data object to the print
// list of results registered at start.
#include "bramid_2_data.h"
#include "message_box.h"
#include "olve.h"
#include "print_hooks.h"

namespace {

PRINT_LIST_HOOKS hooks{};

void no_print_list() {
  platform::message_box(platform::BoxIcon::Warning, QStringLiteral("ABBRUCH"),
                        QStringLiteral("Die Druckliste kann nicht erzeugt werden!"));
}

}  // namespace

void Set_Print_List_Hooks(const PRINT_LIST_HOOKS* h) { hooks = h ? *h : PRINT_LIST_HOOKS{}; }

int BRAMID_2_DATA::Calculate_Print_Results() {
  if (hooks.calculate) return hooks.calculate(this);
  Console_Printf("Druckliste: die Druckliste der Ergebnisse ist nicht eingebunden\n");
  return -1;
}

void BRAMID_2_DATA::Print_OliView() {
  if (hooks.view)
    hooks.view(this);
  else
    no_print_list();
}

void BRAMID_2_DATA::Print_OliPrint() {
  if (hooks.print)
    hooks.print(this);
  else
    no_print_list();
}
