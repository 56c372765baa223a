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
// The steel (a number of the steel tables, stguete.h) that a steel plate's
// grade stands for: grades 0 to 3 are the two entries of the steel pick list
// (0: S235, steel 5; 1 to 3: S355, steel 7), higher grades are steel numbers
// themselves. The name of the plate (Material_Name) and its design (f_y of
// the member check, f_u of the bearing check) take the steel of this one
// rule.
int Steel_Plate_Steel(int grade);

}  // extern "C"
