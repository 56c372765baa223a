// Comparison and copy of EN 1990 blocks, for an annex editor that keeps a
// copy of the active annex's block.
#pragma once

#include "nad_ec0.h"

// 1 when one of the 383 factors of the two blocks differs by more than
// 0.0001, else 0. The leading int (the layout version of the annex file
// section) is not compared. A missing block differs from a present one.
int NAD_EC0_Differs(const NAD_EC0_PARAM* a, const NAD_EC0_PARAM* b);
// Copies the 383 factors; the destination keeps its leading int. Nothing
// happens when either block is missing.
void NAD_EC0_Copy(NAD_EC0_PARAM* destination, const NAD_EC0_PARAM* source);
