// EN 1996 parameter block of a national annex (section "#EC6" of an annex file).
#pragma once

#include <cstdio>

// Placeholder: the block's fields come with its own reader.
typedef struct NAD_EC6_PARAM {
  int na_mode;
} NAD_EC6_PARAM;

// Standard values.
void NAD_EC6_Defaults(NAD_EC6_PARAM* block);
// Writes the text form of the section (nothing for a null stream or block).
int NAD_EC6_Write(FILE* stream, const NAD_EC6_PARAM* block);
// Reads the text form from the current position.
int NAD_EC6_Read(FILE* stream, NAD_EC6_PARAM* block);
// Sets the national mode.
void NAD_EC6_Set_Mode(NAD_EC6_PARAM* block, int mode);
