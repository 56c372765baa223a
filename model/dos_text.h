// Conversions of code-page-437 texts of the connection model for Qt.
#pragma once

#include <QString>

// German text through the local 8-bit code page and code page 437 and back:
// comes back unchanged; at most 258 characters pass.
QString qstring_dos_roundtrip(const QString& text);
// A code-page-437 text as a QString, at most 258 characters.
QString qstring_from_dos(const char* text);
