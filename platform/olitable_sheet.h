// The table sheet of the layout library: a window that shows one table block
// of the print list (OLI_TABLE, olitable.h) with its title lines, its columns
// under their heading and unit lines, or its lines of running text, in the
// colours of getOLITableColours.
//
// Escapes of the print list do not print: a cell that holds bold or
// underlined text is shown bold or underlined in the emphasis colour, inline
// graphics are left out. A table that was read cut or damaged shows what was
// read under the reader's message in red.
#pragma once

#include <QDialog>

#include "olitable.h"

// Where and how the sheet stands.
typedef struct OLI_TABLE_SHEET_LAYOUT {
  int flags;          // 0x200: the call waits until the user closes the sheet
  int margin_x;       // space around the table, pixels (left and right)
  int margin_y;       // (top and bottom)
  int width, height;  // size of the sheet in pixels; 0: from its content
  int x, y;           // centre of the sheet on the screen; 0: the screen's centre
  int reserved[8];
} OLI_TABLE_SHEET_LAYOUT;

enum { OLI_TABLE_SHEET_MODAL = 0x200 };

extern "C" {
// Shows the table in a sheet with the title (code-page text). Null layout:
// a modal sheet sized to its content. A null table gives the message "Die
// Tabelle kann nicht gelesen werden." instead. The recording back-end
// records the sheet ("OLITablePropSheet <title> | <line> | ...", the lines
// as shown) and shows nothing. 1 when the table was shown, else 0.
int OLITablePropSheet(const OLI_TABLE* table, const char* title, const OLI_TABLE_SHEET_LAYOUT* layout);
}

namespace platform {

// The sheet as OLITablePropSheet shows it, not yet shown (for tests and
// pictures). The caller owns it.
QDialog* make_table_sheet(const OLI_TABLE& table, const char* title, const OLI_TABLE_SHEET_LAYOUT* layout);

// The text of a print-list line as it prints: escapes and inline graphics
// left out, code-page bytes as Unicode.
QString printed_text(const std::string& line);

}  // namespace platform
