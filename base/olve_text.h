// Text routines of olve: blank escaping of stored words, German number and
// count words, word lists joined with "und", number ranges, and small readers
// of keyword lines and «»-quoted strings. Texts are code page 437 bytes;
// returned texts live in static buffers that the next call overwrites.
#pragma once

#include <cstdio>

extern "C" {

// Blank escaping (in place; returns the length): blank <-> 0xFE, line feed
// <-> 0xFD, carriage return <-> 0xFC.
int Encode_Blanks(char* text);
int Decode_Blanks(char* text);

const char* Number_Word_19(int n, int flag);
const char* Tens_Word(int n);
const char* Number_Word_99(int n);
const char* Number_Word_1999(int n, int flag);
const char* Number_Word_Thousands(int n);
const char* Number_Word_Millions(int n);
const char* Number_Word_Billions(int n);
const char* Number_Word_Capital(int n);
const char* Count_Word(int n);

// Word list of at most 299 characters.
void Word_List_Reset(void);
void Word_List_Clear(void);
void Word_List_Add(const char* text);
void Word_List_Add_Int(int n);
void Word_List_Add_Last(const char* text);
void Word_List_Add_Last_Int(int n);
const char* Word_List_Text(void);
// Ascending numbers as one text, e.g. "1 bis 3, 4, 7 und 9" (uses the word
// list).
const char* Number_Ranges_Text(int n, const int* numbers);

// The last blank-separated word of the text read as number, separator,
// number, separator, up to four characters; missing parts give 0, 0, "???".
// The tag buffer holds five bytes (four characters and the terminator).
void Parse_Last_Word_Stamp(const char* text, int* first, int* second, char tag[5]);
int Compare_Last_Word_Stamps(const char* a, const char* b);
int Trim_Line_End(char* text);

int file_find_keyword(const char* keyword, FILE* stream, int* number);
// Buffer of 256 bytes; the length read, -1 when no 0xAE opens a string.
int read_quoted_string(FILE* stream, char* buffer);
// Skips tabs, line feeds, carriage returns and blanks; returns the next
// character, which stays in the stream (EOF at the end).
int skip_blank_chars(FILE* stream);
// Replaces every occurrence of the pattern in the file's lines; the number of
// replacements, 0 when the file cannot be opened, -1 when the new file could
// not be written completely (the original is then left as it was).
int Replace_In_File(const char* path, const char* pattern, const char* replacement);
}
