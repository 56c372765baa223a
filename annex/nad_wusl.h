// EN 1991 wind and snow tables of a national annex. Their shape comes once
// per process from the shipped definition file; their values per annex from
// the shipped values file or the user's values file. They are not part of
// the annex file.
#pragma once

#include <cstdio>

enum { NAD_WUSL_TABLE_COUNT = 10 };

typedef struct NAD_WUSL_TABLE {
  char* title_1;
  char* title_2;
  char* values_name;  // the name of the values as the values file gives it
  char* word;         // from the definition file
  int columns, rows;
  int has_values;   // values were read for the current annex
  int geometry[8];  // the fifth and sixth as sizes (differences to the first and second)
  double* values;   // columns x rows, row by row
} NAD_WUSL_TABLE;

typedef struct NAD_WUSL_TABLES {
  int number;  // after loading an annex: 2 national rules, 1 EC rules
  int data[2];
  int relevant[NAD_WUSL_TABLE_COUNT];
  NAD_WUSL_TABLE* tables[NAD_WUSL_TABLE_COUNT + 1];  // index 1 to 10; 0 unused
} NAD_WUSL_TABLES;

// Reads the definition file "<DATA>/NAD/WUSL-Tabs.def"; the number of tables
// defined (0 without the file).
int Read_WUSL_Definitions(NAD_WUSL_TABLES* block);
int Read_WUSL_Definitions_From(FILE* stream, NAD_WUSL_TABLES* block);
// Clears the values of the annex before (values, flags, names of the values,
// relevance flags), sets the two data ints to 2 and reads the shipped values
// of "EC-Standardparameter".
int WUSL_Defaults(NAD_WUSL_TABLES* block);
// Values of the annex of that name: user file (kind non-zero) "<DRAM>/WUSL-NADs.def"
// or shipped file "<DATA>/NAD/WUSL-Tabs.val". 0 when the file cannot be opened,
// else the result of closing it (0 on success).
int Read_WUSL_Values(int user_file, const char* annex_name, NAD_WUSL_TABLES* block);
// Reads the sections of the stream whose name line is the whole name.
// Returns the number of sections read.
int Read_WUSL_Values_From(FILE* stream, const char* annex_name, NAD_WUSL_TABLES* block);
void WUSL_Set_Mode(NAD_WUSL_TABLES* block, int na_mode);
void WUSL_Write(FILE* stream, const NAD_WUSL_TABLES* block);
// Writes the values of the annex into the user's values file, appended to
// what it holds or in place of it; whole or not at all (through a temporary
// file of the same folder). 1 when written, else 0.
int Store_WUSL_Values(int append, const char* annex_name, const NAD_WUSL_TABLES* block);
int WUSL_Differs(const NAD_WUSL_TABLES* a, const NAD_WUSL_TABLES* b);
void WUSL_Copy(NAD_WUSL_TABLES* target, const NAD_WUSL_TABLES* source);
void WUSL_Free(NAD_WUSL_TABLES* block);

// Reads the shipped values of the section "DIN 1055-(4+5)" into the wind and
// snow tables of the active annex.
int Read_WUSL_DIN_1055(void);
