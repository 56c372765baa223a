// The print-list reports of the national annex library: the parameters of
// the active annex for EN 1990, EN 1992 and EN 1993, each written only for
// the parameters that the running application needs (application registry).
// Every report takes the open print-list stream; with a null stream nothing
// is written.
#pragma once

#include <cstdio>

// EN 1990: load factors and combination factors psi for buildings and for
// bridges.
void NAD_EC0_Report(FILE* stream);

// EN 1992: EN 1992-1-1 with the title block, then EN 1992-1-2 and EN 1992-2
// where they are relevant.
void NAD_EC2_Report(FILE* stream);
// The EN 1992-1-1 part alone; returns the result of its last write.
int NAD_EN1992_1_1_Report(FILE* stream);

// EN 1993, one table per part; the title block is the annex store's
// (NAD_EC3_Report). Each returns the result of its last write (0 when it
// wrote nothing).
int NAD_EC3_1_Report(FILE* stream);  // EN 1993-1-1, and EN 1993-1-2 when relevant
int NAD_EN1993_1_8_Report(FILE* stream);
int NAD_EN1993_1_5_Report(FILE* stream);
int NAD_EN1993_1_9_Report(FILE* stream);
void NAD_EN1993_6_Report(FILE* stream);

// Hands the reports above to the annex store (Set_NAD_Editor_Reports), so
// that Print_NAD_Reports and Print_NAD_EC0_Report write them, and the EN 1993
// editors to the store's EN 1993 page (Set_NAD_EC3_Editors). The program
// calls it at start.
void Register_NAD_Editor_Reports(void);
