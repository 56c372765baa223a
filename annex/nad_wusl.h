// EN 1991 wind and snow tables of a national annex. They are not part of the
// annex file: their shape comes from a shipped definition file, their values
// per annex from a shipped or a user values file.
#pragma once

#include <cstdio>

// Placeholder: the block's fields come with its own reader.
typedef struct NAD_WUSL_TABLES {
  int number;
} NAD_WUSL_TABLES;

// What the annex store calls when it resets and loads an annex:
// the table definitions, once per process (number of tables defined) ...
int Read_WUSL_Definitions(NAD_WUSL_TABLES* block);
// ... the values of "EC-Standardparameter" from the shipped values file ...
int WUSL_Defaults(NAD_WUSL_TABLES* block);
// ... the values of the named annex (file kind non-zero: the user's values
// file, 0: the shipped one); 0 when the file cannot be opened ...
int Read_WUSL_Values(int user_file, const char* annex_name, NAD_WUSL_TABLES* block);
// ... and the annex's national mode.
void WUSL_Set_Mode(NAD_WUSL_TABLES* block, int na_mode);
