// Conversions of code-page-437 texts of the connection model for Qt. They all
// go through the program's one code-page conversion (codepage.h).
#pragma once

#include <QString>

// Longest text that passes the conversions.
constexpr int kDosTextMax = 258;

// A code-page-437 text as a QString. Reads at most max_bytes bytes (and at
// most kDosTextMax), stopping at the first zero byte, so that a text without
// its terminating zero is never read past its buffer. Null gives "".
QString qstring_from_dos(const char* text, int max_bytes = kDosTextMax);
// A newly allocated, zero-terminated code-page-437 copy of the text; the
// caller releases it with free(). Characters that code page 437 lacks become
// '?'. Null only when memory runs out.
char* qstring_to_dos(const QString& text);
// German text through code page 437 and back: comes back unchanged; at most
// 258 characters pass.
QString qstring_dos_roundtrip(const QString& text);
