// Load-combination table of the print list: one row per combination with its
// number, optionally its name and design situation, and its factorisation,
// e.g. "1.35<raised dot>(Lf1+Lf2)+1.5<raised dot>Lf3". The table itself is
// written by the table writer (OliTabelle); this module builds the table
// description, the factorisation texts and the columns.
//
// The factor texts come from the host's formatNumber with the flags
// FORMAT_NUMBER_FACTOR (882). The raised dot is the superscript escape around
// a point. The factorisation texts of the last table written stay available
// through OliCombinationText until the next table is written.
#pragma once

#include <cstdio>

extern "C" {

typedef const char* (*OLI_SITUATION_TEXT)(int situation);
typedef const char* (*OLI_LOAD_CASE_NAME)(int load_case);

// One combination: the load cases' factors.
typedef struct OLI_COMBINATION_ROW {
  char* name;      // allocated (Mem_Strdup) or null
  int situation;   // code of the design situation
  double* first;   // first factor of each load case
  double* second;  // second factor of each load case
} OLI_COMBINATION_ROW;

typedef struct OLI_COMBINATION_TABLE {
  int flags_switch;        // nonzero: table options 9 instead of 1
  int names_off;           // nonzero: no name column (initially 1)
  int situations_off;      // nonzero: no design-situation column
  int load_case_count;     // n
  int* load_case_numbers;  // number shown for each load case; -1 leaves it out
  int combination_count;   // m
  OLI_COMBINATION_ROW* rows;
  OLI_SITUATION_TEXT situation_text;  // may be null
  OLI_LOAD_CASE_NAME load_case_name;  // may be null: "Lf<number>"
} OLI_COMBINATION_TABLE;

// n load cases numbered 1 to n, m combinations without names, situation 0
// and all factors 1. Counts below 0 count as 0.
void OliCombinationTableInit(int load_cases, int combinations, OLI_COMBINATION_TABLE* table);
// Frees the arrays, the rows and their names; counts and callbacks become 0.
void OliCombinationTableFree(OLI_COMBINATION_TABLE* table);
// The factorisation text of a combination of the last table written; "???"
// for an index outside it (and before any table).
const char* OliCombinationText(int combination);
// Builds the texts and, with a stream, writes the table (layout flags 640
// before a table of more than 10 combinations, 896 after it).
void OliCombinationTableWrite(FILE* stream, OLI_COMBINATION_TABLE* table);

}  // extern "C"
