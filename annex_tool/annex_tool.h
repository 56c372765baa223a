// The annex editor tool of the environment ("Pelmora"): the sheets in which
// an engineer looks at the national annexes, copies one under a new name,
// changes its values and saves it.
//
// The editor sheet shows the annex of the session: a header with its flag,
// name and state, one tab per parameter page (EN 1990, EN 1992, EN 1993,
// EN 1995, EN 1996, EN 1999; the editors of the annex library) and the
// buttons "Anhang wählen", "Kopie anlegen", "Speichern", "Löschen",
// "Bericht" and "Beenden". A shipped annex is shown read-only. A value
// outside its limits is refused with a message that names the limit;
// leaving, or opening another annex, with unsaved changes asks first.
#pragma once

#include <string>

#include "annex_session.h"

// Runs the tool on the annex of that name (code page 437): a name that the
// list does not hold gives a message and then the list to choose from, as
// does an empty name (without the message). Whatever the session held is
// dropped first. Returns 0 when the user ends it.
int Run_Annex_Tool(AnnexSession& session, const std::string& name);

// The list of annexes to choose from ("Nationalen Anhang öffnen"): the name
// chosen, or an empty text when the user cancels. The given name is marked.
std::string Choose_Annex_Sheet(const std::string& marked);

// The sheet that asks for the name of a copy of the annex; the name (code
// page 437, blanks around it dropped), or an empty text when cancelled. A
// name that cannot be taken is refused there with the reason.
std::string Ask_Annex_Name_Sheet(const std::string& source);

// Where the elements of the sheets stand, in pixels from the sheet's
// top-left corner (what a script of the tests clicks).
namespace annex_tool_layout {

struct Point {
  int x, y;
};

enum Button { kChoose, kCopy, kSave, kDelete, kReport, kLeave, kButtonCount };
enum { kPageCount = 6 };

// The editor sheet.
Point button(Button which);
Point tab(int page);  // 0 EN 1990 ... 5 EN 1999

// The list to choose from: row i of the list (the first at the top), OK and
// cancel.
Point chooser_row(int row);
Point chooser_ok();
Point chooser_cancel();

// The name sheet: the name field, OK and cancel.
Point name_field();
Point name_ok();
Point name_cancel();

}  // namespace annex_tool_layout
