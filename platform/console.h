// Lines on the console (standard output and standard error).
//
// The program's texts are code-page-437 bytes; a terminal shows text in the
// encoding of the user's locale (UTF-8 as a rule). Whatever goes to the
// console passes through here and is converted on the way; files keep their
// code-page bytes.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// The code-page-437 text in the encoding of the user's locale.
std::string console_text(const char* dos_text);

// Writes the code-page-437 text to the console stream in the locale's
// encoding and flushes it; nothing is added (no line end).
void console_write(FILE* stream, const char* dos_text);

}  // namespace platform
