// The host's sheet loop: a callback that the loop calls from time to time
// while a legacy sheet runs, and the function it calls on every pass.
#pragma once

extern "C" {
typedef void (*CALL_SOMETIMES_FUNC)(void);
// Registers the callback (null: none).
void Set_CallSometimesFunc_to_PS(CALL_SOMETIMES_FUNC callback);
// The callback registered now (null for none).
CALL_SOMETIMES_FUNC Get_CallSometimesFunc_of_PS(void);

// The function called on every pass of the host's event handling (each event
// taken by a sheet loop or by GetYRDMessage) while it is switched on; it is
// never entered again while it runs. Defining it leaves the switch as it is.
void Define_Call_Allways_Function(CALL_SOMETIMES_FUNC function);
void Activate_Call_Allways_Function(int on);
// 1 while a function is defined and switched on.
int Call_Allways_Function_Active(void);
}

namespace platform::standin {
// Runs the call-always function once, when it is defined and on (called by
// the event functions after each event).
void run_call_always();
}  // namespace platform::standin
