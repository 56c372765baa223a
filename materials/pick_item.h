// Entries of the pick lists that the legacy sheets show.
#pragma once

// PICK_ITEM (colour index and text) is the item type of the sheets' choice
// fields, defined with them in the platform layer.
#include "view_areas.h"

extern "C" {

// One entry of a choice list: colour, text and the code it stands for.
typedef struct PICK_CHOICE {
  int value;
  const char* text;
  int code;
} PICK_CHOICE;

}  // extern "C"
