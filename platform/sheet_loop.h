// The host's sheet loop: a callback that the loop calls from time to time
// while a legacy sheet runs.
#pragma once

extern "C" {
typedef void (*CALL_SOMETIMES_FUNC)(void);
// Registers the callback (null: none).
void Set_CallSometimesFunc_to_PS(CALL_SOMETIMES_FUNC callback);
// The callback registered now (null for none).
CALL_SOMETIMES_FUNC Get_CallSometimesFunc_of_PS(void);
}
