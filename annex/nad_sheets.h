// The legacy annex sheets: the warning sheet shown when an input file names
// an annex that is not installed, and the selection sheet "Nationale
// Anwendungsdokumente", in which the user chooses an annex or starts the
// annex editor tool. Both run in the host's sheet loop (platform/prop_sheet.h)
// with scrollable view areas (sheets/view_area.h).
#pragma once

#include <string>

// Registers the two sheets with Set_NAD_Sheets; the program does so at start.
void Register_NAD_Sheets(void);

// The warning sheet for the requested name and the name active now; 1 when
// the user asks to choose another annex (the caller then runs the selection
// sheet), 0 when the sheet was closed with its OK.
int NAD_Warning_Sheet(const char* requested, const char* active);
// Runs the selection sheet; on leaving, Activate_NAD with the chosen name
// (OK) or the former one (cancel).
void Select_NAD_Sheet(void);
// Fills the list area of the selection sheet: one row a list entry, the
// active one white and framed, a row clicked before becoming the active one.
void Fill_NAD_Sheet_List(int area);
// Flags from "NAD\EuroFlags.bmp", the flag of kind k at x = 19 k (kinds 20
// and above: the part at x = 323), drawn into width x height at (x, y).
void Draw_NAD_Flag(int x, int y, int width, int height, int code, int kind);
// Draw callback of a list row: the flag of *kind at (x, y), 24 x 18.
void Draw_NAD_List_Flag(int x, int y, int x2, int y2, void* kind);
// The flag of the active list kind at (x, y).
void Draw_NAD_Activ_Flag(int x, int y);

// Starts the environment's annex editor tool "Pelmora" from the program
// folder (host value "EXEC") with the active annex's name and waits for its
// end; 1 when it ran, 0 when it cannot be started. *tool (may be null)
// receives the tool's path for the caller's message. The one starter of the
// tool: the legacy sheets and the annex dialog both call it.
int Start_NAD_Editor_Tool(std::string* tool);
// Start_NAD_Editor_Tool with the host's message naming the tool and its path
// when it cannot be started. Callers read the annex list again afterwards.
int Run_NAD_Editor(void);
