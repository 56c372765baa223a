#include "sheet_loop.h"

namespace {
CALL_SOMETIMES_FUNC registered = nullptr;
CALL_SOMETIMES_FUNC always = nullptr;
int always_on = 0;
bool always_running = false;
}  // namespace

extern "C" {
void Set_CallSometimesFunc_to_PS(CALL_SOMETIMES_FUNC callback) { registered = callback; }
CALL_SOMETIMES_FUNC Get_CallSometimesFunc_of_PS(void) { return registered; }

void Define_Call_Allways_Function(CALL_SOMETIMES_FUNC function) { always = function; }
void Activate_Call_Allways_Function(int on) { always_on = on ? 1 : 0; }
int Call_Allways_Function_Active(void) { return always && always_on ? 1 : 0; }
}

namespace platform::standin {
void run_call_always() {
  if (!always || !always_on || always_running) return;
  always_running = true;
  always();
  always_running = false;
}
}  // namespace platform::standin
