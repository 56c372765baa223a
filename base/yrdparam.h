// Named parameter records in text files (a header line with a kind code, two
// integers, a name and an optional comment, and a value record of integers,
// reals and strings), text blocks for free texts of any length, and the small
// stream routines these forms need. Names and strings stand between the bytes
// 0xAE and 0xAF.
#pragma once

#include <cstdio>

extern "C" {

typedef struct PARAM_HEADER {
  int kind;  // written in hexadecimal
  int number;
  int value;
  char* name;     // owned, null for none
  char* comment;  // owned (malloc), null for none
} PARAM_HEADER;

typedef struct PARAM_VALUES {
  int n_ints;
  int n_reals;
  int n_strings;
  int* ints;       // null exactly when n_ints is 0
  double* reals;   // null exactly when n_reals is 0
  char** strings;  // entries may be null
} PARAM_VALUES;

int Init_Param_Header(PARAM_HEADER* header);
int Set_Param_Header(int kind, int number, int value, const char* name, PARAM_HEADER* header);
// Takes over the text (allocated with malloc, as Read_TXB gives it).
int Set_Param_Comment(char* text, PARAM_HEADER* header);
void Free_Param_Header(PARAM_HEADER* header);
int Write_Param_Header(FILE* stream, const PARAM_HEADER* header);
int Read_Param_Header(FILE* stream, PARAM_HEADER* header);

void Init_Param_Values(PARAM_VALUES* values);
int Resize_Param_Values(PARAM_VALUES* values, int n_ints, int n_reals, int n_strings);
void Free_Param_Values(PARAM_VALUES* values);
void Clear_Param_Values(PARAM_VALUES* values);
int Param_Values_Used(const PARAM_VALUES* values);
int Copy_Param_Values(PARAM_VALUES* target, const PARAM_VALUES* source);
void Get_Param_Values(const PARAM_VALUES* values, int* int_target, const int* int_defaults, int int_n,
                      double* real_target, const double* real_defaults, int real_n, const char** string_target,
                      const char* const* string_defaults, int string_n);
int Set_Param_Values(PARAM_VALUES* values, const int* int_source, const int* int_source_map, int int_n,
                     const int* int_target_map, const double* real_source, const int* real_source_map, int real_n,
                     const int* real_target_map, const char* const* string_source, const int* string_source_map,
                     int string_n, const int* string_target_map);
int Param_Int(const PARAM_VALUES* values, int index);
double Param_Double(const PARAM_VALUES* values, int index);
const char* Param_String(const PARAM_VALUES* values, int index);
int Write_Param_Values(FILE* stream, const PARAM_VALUES* values);
int Read_Param_Values(FILE* stream, int int_n, int real_n, int string_n, PARAM_VALUES* values, int flags);

// Text blocks: "TXB<length>" and the text in pieces of at most 100 bytes
// between 0xAE and 0xAF, a line feed stored as 0x01. Returns 1, 0 on a write
// error.
int Write_TXB(FILE* stream, const char* text);
// A text allocated with malloc, null for length 0 or a missing block.
char* Read_TXB(FILE* stream);
int TXB_Size(const char* text);
char* Copy_Text_N(const char* text, int n);
char* Free_Text(char* text);

// Skips tabs, line feeds, carriage returns and blanks; the next character
// stays in the stream and is returned (EOF at the end).
int Skip_Blanks(FILE* stream);
int Read_Guillemet_String(FILE* stream, char* buffer);  // buffer of 100 bytes
int Write_Guillemet_String(FILE* stream, const char* text);
int Read_Delimited(FILE* stream, char* buffer, int size, int opening, int closing);
int Write_Delimited(FILE* stream, const char* text, int opening, int closing);
int Trim_Text(char* text, int flags);
int Copy_Trimmed(const char* source, char* target, int size, int flags);
int Find_Tag_Line(FILE* stream, const char* tag, int from_start);
void Skip_Line(FILE* stream);
int Read_Line(FILE* stream, char* buffer, int size);
int Read_Int_Line(FILE* stream, int* ints, int n);
int Read_Doubles(FILE* stream, double* array, int n);
int Read_Ints(FILE* stream, int* array, int n);
}
