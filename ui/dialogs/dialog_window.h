// What the dialogs of the program need of the main window and of the program
// folder, without reaching up into the main window's library:
//
// - the main window, registered once by the program right after the window
//   is built; the dialogs call its slots by name (set_tabelle_nachkomma,
//   set_ueberstand, the font slots) and reach the widgets of its form by
//   their object names;
// - the style text of the program's two style files;
// - the icons of the Ok, Cancel and Help buttons of a dialog button box.
#pragma once

#include <QString>

class QDialogButtonBox;
class QWidget;

// The main window as the dialogs see it; null until it is registered (a
// dialog then leaves the window alone).
void Set_Dialogs_Main_Window(QWidget* window);
QWidget* Dialogs_Main_Window();

// The style files "vesk.css" and then "bramid.css" of the program folder
// (program_dir), each read as Latin-1 up to its first zero byte and appended
// in this order; a file that does not open adds nothing.
QString Program_Style_Text();

// The Ok, Cancel and Help buttons of a button box without text, flat, with
// the icons ":/buttonbox/images/vesk_ok.ico", "vesk_abbruch.ico" and
// "vesk_hilfe.ico" at 30 x 28.
void Set_Dialog_Button_Icons(QDialogButtonBox* box);

// Registers the pictures of the exit dialog and of the connection templates
// (and the dialogs' other pictures) with Qt's resource system. Safe to call
// again; the dialogs call it before they build their forms.
void Window_Dialog_Resources_Init();
