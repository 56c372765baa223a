// The program hints panel: how many of the program's four hints
// ("Programmhinweise") are switched off, a button that switches them all on
// again, and a framed box that explains what program hints are; drawn into a
// view area of a form page.
#pragma once

extern "C" {

// switches: four ints of the caller, non-zero = the hint is shown. A click
// on the button switches them all on at the next drawing of the panel.
void Add_Program_Hints_Panel(int area, int* switches, int width);

}  // extern "C"
