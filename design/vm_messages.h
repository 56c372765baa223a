// Texts of the message codes of the fastener design library.
//
// Every refusal or remark of the library is an integer code; these two
// functions turn a code into its German text in code page 437. The texts are
// copied into a static buffer of each function, which the next call of the
// same function overwrites: callers copy the text at once.
#pragma once

#include <cstdint>

#include "vm_records.h"

// Short text shown in place of results and printed in the print list.
// Code 0 gives a null pointer, a code without text " " (one blank).
const char* Calc_Message_Text(int32_t code);

// Longer explanation where one exists, else " ".
const char* Calc_Message_Text_Long(int32_t code);

// The short text of a code that the design of the calculation record
// returned, naming what it refuses where the code stands for a member's
// material: for NO_K_MOD_CODE (vm_checks.h) the material and the service
// class without k_mod ("Kein kmod für OSB 2 in Nutzungsklasse 2 nach DIN EN
// 1995-1-1, Tab. 3.1: ..."); every other code as Calc_Message_Text. Its own
// static buffer; code 0 gives a null pointer.
const char* Calc_Message_Text_Of(int32_t code, const VM_CALC_PARAM& record);
