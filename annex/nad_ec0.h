// EN 1990 parameter block of a national annex (section "#EC0" of an annex file).
#pragma once

#include <cstdio>

// Placeholder: the block's fields come with its own reader.
typedef struct NAD_EC0_PARAM {
  int version;
} NAD_EC0_PARAM;

// Standard values.
void NAD_EC0_Defaults(NAD_EC0_PARAM* block);
// Writes the text form of the section (nothing for a null stream or block).
int NAD_EC0_Write(FILE* stream, const NAD_EC0_PARAM* block);
// flag non-zero: reads the text form at the current position (annex files);
// flag 0: the older single annex file's layout.
int NAD_EC0_Read(FILE* stream, NAD_EC0_PARAM* block, int flag);
