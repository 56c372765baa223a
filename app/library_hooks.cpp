/*
 * Joins lower libraries to routines above them by handing over function pointers. Most are passed
 * on as they are; three small adapters here convert between the base library's types and those of
 * the layout library or Qt. The adapters keep no state and ask Qt at the time of the call, so they
 * also answer when no GUI application exists.
 */
#include "library_hooks.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "basefiles.h"
#include "busy_window.h"
#include "host_colour.h"
#include "host_screen.h"
#include "message_output.h"
#include "olilists.h"
#include "olitable.h"
#include "olitable_sheet.h"
#include "print_list.h"
#include "veskgrft.h"

namespace {

// Reads the table block of the error list, shows it in the table sheet and
// deletes the table again.
void show_table(FILE* stream, const char* title, const ERROR_TABLE_LAYOUT* layout) {
  // The table belongs to this function from reading to deletion, so the sheet must be done with it
  // when its call returns.
  OLI_TABLE* table = readOLITableFromFILE(stream);
  OLI_TABLE_SHEET_LAYOUT sheet{};
  // Without a layout the sheet gets a null pointer, not this zeroed structure, whose width and
  // height would be 0.
  if (layout) {
    sheet.flags = layout->flags;
    sheet.margin_x = layout->a;
    sheet.margin_y = layout->b;
    sheet.width = layout->width;
    sheet.height = layout->height;
    sheet.x = layout->x;
    sheet.y = layout->y;
  }
  OLITablePropSheet(table, title, layout ? &sheet : nullptr);
  deleteOLITable(table);
}

// The colour of buttons on this desktop.
int button_colour() {
  // The cast also gives null for a plain QCoreApplication, which has no palette; light grey then
  // stands in.
  const QColor c = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                       ? QGuiApplication::palette().button().color()
                       : QColor(240, 240, 240);
  return Nearest_RGB_Color(c.red(), c.green(), c.blue());
}

void screen_size(int* width, int* height) {
  // Null without a GUI application or without a screen; both outputs then stay untouched, so the
  // caller must set them beforehand.
  const QScreen* screen =
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
  if (!screen) return;  // base keeps 1024 x 768
  *width = screen->geometry().width();
  *height = screen->geometry().height();
}

}  // namespace

void Register_Library_Hooks() {
  // Zeroed first, so a hook not assigned below is null rather than a stray pointer.
  BASE_FILE_HOOKS hooks{};
  hooks.set_flags = OLI_setFlags;
  hooks.set_layout = OLI_setLayout;
  hooks.show_table = show_table;
  hooks.get_table_colours = getOLITableColours;
  hooks.set_table_colours = setOLITableColours;
  hooks.nearest_colour = Nearest_RGB_Color;
  hooks.button_colour = button_colour;
  hooks.screen_size = screen_size;
  Set_Base_File_Hooks(&hooks);
  Set_Message_Note_Writer(OliWriteMessageNote);
  Register_Print_List();
  Set_Print_Busy_Window(Busy_Window_Open, Busy_Window_Close);
  Set_Busy_Animation_Hooks(host_start_busy_animation, host_stop_busy_animation);
}
