// Names in the input file: the names of the load combinations, of their bars
// and of the two user-defined screws. Each is one word of code page 437 of at
// most 99 bytes, which C formatted input reads with " %99s".
//
// Escaping of a name's bytes into its word:
//   blank, line feed, carriage return  -> 0xFE, 0xFD, 0xFC (Encode_Blanks)
//   ⁿ, ², ■ (the bytes 0xFC, 0xFD, 0xFE) -> 0x1C, 0x1D, 0x1E
//   every other control byte 0x01..0x1F and 0x7F (tab, the escape byte
//   0x10, 0x1C..0x1E themselves)        -> 0x10, then the byte xor 0x40
// The bytes that stand for something else are control bytes, which no
// character of a name takes, so every name comes back as it was written;
// every printable character of the code page takes one byte of the word. No
// byte of a word is white space or zero, so a word never splits; the empty
// name, which would vanish, is written as one blank (and comes back so).
//
// Files of every version are read alike: earlier programs wrote names with
// the three blank escapes alone (and wrote ⁿ, ², ■ as 0xFC, 0xFD, 0xFE, which
// came back as carriage return, line feed and blank; they still do), and a
// name without ⁿ, ², ■ or control characters is written byte for byte as
// they wrote it. Earlier programs do not open a file of this one at all: it
// is of version 104 (the plate's hole), which their readers refuse.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Bytes of a stored name's word.
constexpr int kStoredNameBytes = 99;

// The word of a name given in code page 437 (the longest beginning of the
// name whose word has kStoredNameBytes bytes at most: a name that the window
// let through fits whole).
std::string Stored_Name_Word(std::string_view name);
// A word read from the file back into the name's code-page-437 bytes, in
// place (it becomes no longer); the word ends at its zero byte.
void Decode_Stored_Name(char* word);

// The name as the input file gives it back (cut to its word, the empty name
// a blank).
QString Stored_Name_Kept(const QString& name);

// Why the input file cannot give the typed name back as it is, for a
// message; empty when it can. The characters: one that code page 437 lacks
// (or holds as another one: β and μ are written as ß and µ) or a control
// character such as the tab. The whole name: besides these, a name longer
// than its word and the empty name.
QString Stored_Name_Characters_Refusal(const QString& name);
QString Stored_Name_Refusal(const QString& name);
