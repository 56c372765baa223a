// Entries of the pick lists that the legacy sheets show.
#pragma once

extern "C" {

// One entry of a pick list: the colour index the sheet draws it with, and
// its text.
typedef struct PICK_ITEM {
  int value;
  char* text;
} PICK_ITEM;

// One entry of a choice list: colour, text and the code it stands for.
typedef struct PICK_CHOICE {
  int value;
  char* text;
  int code;
} PICK_CHOICE;

}  // extern "C"
