// The pick-list store of the legacy property sheets: lists of (colour, text)
// entries for materials, grades, screw properties, fastener kinds and the
// lengths of a catalogue row. Built once by Pick_Lists_Init (every builder
// calls it first) and kept for the run; texts are code page 437.
#pragma once

#include "pick_item.h"

extern "C" {

void Pick_Lists_Init(void);

}  // extern "C"
