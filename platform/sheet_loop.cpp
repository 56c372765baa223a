#include "sheet_loop.h"

namespace {
CALL_SOMETIMES_FUNC registered = nullptr;
}

extern "C" {
void Set_CallSometimesFunc_to_PS(CALL_SOMETIMES_FUNC callback) { registered = callback; }
CALL_SOMETIMES_FUNC Get_CallSometimesFunc_of_PS(void) { return registered; }
}
