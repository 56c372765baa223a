// EN 1992 parameter block of a national annex (section "#EC2" of an annex file).
#pragma once

#include <cstdio>

// Placeholder: the block's fields come with its own reader.
typedef struct NAD_EC2_PARAM {
  int na_mode;
} NAD_EC2_PARAM;

// Standard values.
void NAD_EC2_Defaults(NAD_EC2_PARAM* block);
// Writes the text form of the section (nothing for a null stream or block).
int NAD_EC2_Write(FILE* stream, const NAD_EC2_PARAM* block);
// Reads the text form of any layout version from the current position.
int NAD_EC2_Read(FILE* stream, NAD_EC2_PARAM* block);
// Sets the national mode; returns the block.
NAD_EC2_PARAM* NAD_EC2_Set_Mode(NAD_EC2_PARAM* block, int mode);
