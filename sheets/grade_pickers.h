// Grade pickers and the material parameter pages: a form page (form_sheet.h)
// chooses a concrete or steel grade from a grade choice list (grade_lists.h)
// and, for the free entry, edits the record's values on the page itself or
// in the free-definition sheet. The widgets draw into the current widget
// area and return the width or the height they used, so that a fill
// callback chains rows.
#pragma once

#include "concrete_records.h"
#include "grade_lists.h"

extern "C" {

// A choice field over count entries lying entry_length bytes apart (colours
// may be null: the state's text colour); state as the value boxes
// (value_boxes.h). Returns the width, 0 without an area.
int Add_Choice_Picker(int x, int y, const char* texts, const int* colours, int entry_length, int count, int* index,
                      const int* state);
// The same over a list; an index on a separator moves up to the grade
// above.
int Add_Grade_Picker(int x, int y, const GRADE_CHOICE_LIST* list, int* index, const int* state);
// Label "Betongüte" / "Stahlgüte" and the picker 75 px right of x.
int Add_Concrete_Grade_Field(int area, int x, int y, CONCRETE_GRADE* record, const GRADE_CHOICE_LIST* list, int* index);
int Add_Steel_Grade_Field(int area, int x, int y, REBAR_STEEL* record, const GRADE_CHOICE_LIST* list, int* index);
// The pickers with the rows of the chosen grade below them; they return the
// height of those rows.
int Add_Steel_Grade_Editor(int area, int x, int y, REBAR_STEEL* record, const GRADE_CHOICE_LIST* list, int* index);
int Add_Concrete_Grade_Editor(int area, int x, int y, CONCRETE_GRADE* record, const GRADE_CHOICE_LIST* list,
                              int* index);
int Add_Labelled_Concrete_Grade_Editor(int area, int x, int y, CONCRETE_GRADE* record, const GRADE_CHOICE_LIST* list,
                                       int* index);
// The value rows of a free concrete (183 px) and a free steel (107 px).
int Fill_Concrete_Parameters(int area, int x, int y, CONCRETE_GRADE* record);
int Fill_Steel_Parameters(int area, int x, int y, REBAR_STEEL* record);
// Page fill callbacks of the free-definition sheets and their records.
void Concrete_Parameter_Page(int area, int grid);
void Steel_Parameter_Page(int area, int grid);
void Set_Concrete_Parameter_Record(CONCRETE_GRADE* record);
void Set_Steel_Parameter_Record(REBAR_STEEL* record);

}  // extern "C"
