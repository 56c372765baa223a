// String lists of the host's legacy property sheets: the lists that a sheet's
// choice fields show.
#pragma once

extern "C" {

// Appends one text in the given host colour to a sheet's string list.
void Fill_Stringlist_of_PS(void* list, int colour, const char* text);

}  // extern "C"
