// Texts of the message codes of the fastener design library.
//
// Every refusal or remark of the library is an integer code; these two
// functions turn a code into its German text in code page 437. The texts are
// copied into a static buffer of each function, which the next call of the
// same function overwrites: callers copy the text at once.
#pragma once

#include <cstdint>

// Short text shown in place of results and printed in the print list.
// Code 0 gives a null pointer, a code without text " " (one blank).
const char* Calc_Message_Text(int32_t code);

// Longer explanation where one exists, else " ".
const char* Calc_Message_Text_Long(int32_t code);
