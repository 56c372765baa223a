// Display names of member materials: a MATERIAL_TYPE code and a grade index
// as text, as the print list names a member's material. Texts are code page
// 437 in static buffers that the next call of the same operation overwrites.
#pragma once

extern "C" {

// Display word and grade name ("Nadelvollholz, C24 (S10)", "OSB 3",
// "Stahlblech S355 (St52)"); a grade outside the code's list gives the word
// alone ("Nadelvollholz", "OSB", "Stahlblech "); a code without a word
// "nicht definiertes Material".
const char* Material_Name(int code, int grade);
// For user values (code -999 or 14, or grade -999): the user material
// record's name (text at its fifth byte) followed by " (benutzerdefiniert)",
// null without a record; otherwise Material_Name.
const char* Material_Name_User(int code, int grade, const double* user);
// The grade name alone; "frei " for 14, "--- " for 15, "nicht definiertes
// Material" for a code without a grade list, and the empty text for a grade
// outside the list.
const char* Material_Grade_Name(int code, int grade);
// Number of grades in the code's list (0 for a code without a list).
int Material_Grade_Count(int code);

}  // extern "C"
