// The parameter editor sheets of the national annex library. Each builder
// fills one scrollable view area (sheets/view_area.h) of a legacy sheet with
// the parameters of one block: value fields, check boxes and radio buttons
// bound to the caller's block, texts and pictures. The caller creates the
// area, calls the builder, runs Edit_View_Area and, whenever it returns 1,
// calls the builder again with the same arguments (opened or closed
// sections and changed choices take effect then). With the editable
// argument 0 every value is shown inactive, while the section check boxes
// still open and close the sections.
#pragma once

#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec9.h"

// EN 1990: the factor tables of buildings and of bridges as pictures under
// "NAD\" with the value fields over their cells; each part only when the
// running application needs it (positions 0 and 1 of part 0).
void NAD_EC0_Editor(int area, NAD_EC0_PARAM* block, int editable);
// The open flags of "Hochbau" and "Brückenbau" (initially 1).
extern int nad_ec0_section_open[2];

// EN 1992: the tabular sheet of EN 1992-1-1, EN 1992-1-2 (when position 27
// is relevant) and EN 1992-2 (position 31). In national mode every build
// sets k and k_m of EN 1992-1-2 to 1.0 in the block.
void NAD_EC2_Editor(int area, NAD_EC2_PARAM* block, int editable);
// Its row painter: the chapter and explanation columns shaded from y - 5 to
// y + height (height != 0), the texts at x 10, 67 and 206; y + height.
int NAD_EC2_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags);
// The open flags of EN 1992-1-1 (1), EN 1992-1-2 (0) and EN 1992-2 (1).
extern int nad_ec2_section_open[3];

// EN 1995 (timber): sections of pictures with values placed over them and
// the chapter table of EN 1995-1-1, as far as the running application needs
// them (NAD_EC5_Report_Flags).
void NAD_EC5_Editor(int area, NAD_EC5_PARAM* block, int editable);
// The open flags of its nine sections, in the order of the sheet
// (partial factors, k_mod, k_def, deflection limits, crack factor, torsion,
// net final deflection, lateral torsional buckling, chapter table);
// initially all 1, kept for the process.
extern int nad_ec5_section_open[9];

// EN 1999 (aluminium): the chapter table of EN 1999-1-1.
void NAD_EC9_Editor(int area, NAD_EC9_PARAM* block, int editable);

// EN 1993: the EN 1993-1-1 and (when relevant) EN 1993-1-2 sections, and
// the EN 1993-1-8, -1-5, -1-9 and -6 sections, added from *y on; *y then
// holds where the next section starts. They neither clear nor show the area
// (the annex store's NAD_EC3_Editor_Page does).
void NAD_EC3_1_Editor(int area, int* y, NAD_EC3_1_PARAM* block, int editable);
int* NAD_EC3_8_Editor(int area, int* y, NAD_EC3_8_PARAM* block, int editable);
// Row painters of the two EN 1993 editors; each returns the row's lower
// edge (y for a height of 0).
int NAD_EC3_1_Table_Row(int area, int y, int height, const char* chapter, const char* parameter,
                        const char* explanation, int font_flags);
int NAD_EC3_8_Table_Row(int area, int y, int height, const char* chapter, const char* parameter,
                        const char* explanation, int font_flags);
// Open flags of the EN 1993 sections: EN 1993-1-1 (1), EN 1993-1-2 (0);
// EN 1993-1-8 (1), EN 1993-1-5, EN 1993-1-9, EN 1993-6 (0).
extern int nad_ec3_1_open[2];
extern int nad_ec3_8_open[4];
