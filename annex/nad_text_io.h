// Small readers for the free-format text of the annex blocks: a value is one
// word between white space (line ends included). A word that is not wholly a
// number counts as a failed read, so a damaged section ends its reader at the
// first bad value instead of going on with shifted values.
#pragma once

#include <cstdio>

// One word of at most size - 1 bytes into the buffer; 1 when a word was read,
// 0 at the end of the file or for a longer word.
int NAD_Read_Word(FILE* stream, char* buffer, int size);
// The word as an int / a finite double; 1 when the word was wholly that
// number, else 0 (the value is left as it was).
int NAD_Parse_Int(const char* word, int* value);
int NAD_Parse_Double(const char* word, double* value);
// One word, parsed; 1 on success, else 0: the value is left as it was and a
// word that is no number is put back.
int NAD_Read_Int(FILE* stream, int* value);
int NAD_Read_Double(FILE* stream, double* value);
