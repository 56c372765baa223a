// Routines of higher libraries that the annex store calls through small
// registration hooks: the legacy annex sheets, the reports and copies of the
// annex editors, and the print-list layout calls. Until a routine is
// registered, the call does nothing (a report writes nothing); the layout
// calls go to the layout library.
#pragma once

#include <cstdio>

typedef void (*NAD_REPORT_FN)(FILE* stream);

typedef struct NAD_EDITOR_REPORTS {
  NAD_REPORT_FN ec0;         // NAD_EC0_Report
  NAD_REPORT_FN ec2;         // NAD_EC2_Report
  NAD_REPORT_FN ec3_1;       // NAD_EC3_1_Report
  NAD_REPORT_FN en1993_1_8;  // NAD_EN1993_1_8_Report
  NAD_REPORT_FN en1993_1_5;  // NAD_EN1993_1_5_Report
  NAD_REPORT_FN en1993_1_9;  // NAD_EN1993_1_9_Report
  NAD_REPORT_FN en1993_6;    // NAD_EN1993_6_Report
} NAD_EDITOR_REPORTS;

void Set_NAD_Editor_Reports(const NAD_EDITOR_REPORTS* reports);
const NAD_EDITOR_REPORTS* Get_NAD_Editor_Reports(void);

// The EN 1993 editors of the annex library, which NAD_EC3_Editor_Page runs
// one below the other: each adds its sections to the area from *y on and
// leaves in *y where the next section starts. Unregistered, the page stays
// empty.
struct NAD_EC3_1_PARAM;
struct NAD_EC3_8_PARAM;
typedef void (*NAD_EC3_1_EDITOR_FN)(int area, int* y, NAD_EC3_1_PARAM* block, int editable);
typedef int* (*NAD_EC3_8_EDITOR_FN)(int area, int* y, NAD_EC3_8_PARAM* block, int editable);
void Set_NAD_EC3_Editors(NAD_EC3_1_EDITOR_FN ec3_1, NAD_EC3_8_EDITOR_FN ec3_8);
NAD_EC3_1_EDITOR_FN Get_NAD_EC3_1_Editor(void);
NAD_EC3_8_EDITOR_FN Get_NAD_EC3_8_Editor(void);

// The warning sheet shown when a named annex is not installed; non-zero when
// the user asks to choose another annex.
typedef int (*NAD_WARNING_SHEET_FN)(const char* given_name, const char* active_name);
// The selection sheet (it activates the user's choice).
typedef void (*NAD_SELECT_SHEET_FN)(void);
void Set_NAD_Sheets(NAD_WARNING_SHEET_FN warning, NAD_SELECT_SHEET_FN select);
NAD_WARNING_SHEET_FN Get_NAD_Warning_Sheet(void);
NAD_SELECT_SHEET_FN Get_NAD_Select_Sheet(void);

// Print-list layout calls: the layout library's own, unless others are
// registered (null returns to the library).
typedef struct NAD_LAYOUT_CALLS {
  void (*set_flags)(FILE* stream, unsigned flags);
  void (*set_margins_cm)(FILE* stream, int mode, float left, float right);
  void (*reserve_space_cm)(FILE* stream, float cm);
  void (*set_y_position_cm)(FILE* stream, int mode, float cm);
  void (*store_y_position)(FILE* stream, int slot);
  void (*restore_y_position)(FILE* stream, int slot);
  void (*reset_max_margin)(FILE* stream);
} NAD_LAYOUT_CALLS;

void Set_NAD_Layout_Calls(const NAD_LAYOUT_CALLS* calls);
void NAD_OLI_setFlags(FILE* stream, unsigned flags);
void NAD_OLI_setMarginsCM(FILE* stream, int mode, float left, float right);
void NAD_OLI_reserveSpaceCM(FILE* stream, float cm);
void NAD_OLI_setYPositionCM(FILE* stream, int mode, float cm);
void NAD_OLI_storeYPosition(FILE* stream, int slot);
void NAD_OLI_restoreYPosition(FILE* stream, int slot);
void NAD_OLI_resetMaxMargin(FILE* stream);
