// The host's small in-place editors, its popup menu and its user settings,
// as our stand-in provides them.
#pragma once

extern "C" {

// The key that ended the last in-place edit: 13 Enter, 9 Tab, 27 Esc, 328
// cursor up, 336 cursor down; 0 for a click elsewhere. Callers clear it
// before an edit when they want to know.
extern int LAST_SHEET_EDIT_KEY;

// Edits the text in place at the screen point (the field's top-left corner),
// in the selected raster font, showing the given number of characters; the
// buffer keeps at most that many characters (or, after
// Set_Short_Edit_Text_Scrollmode, the length given there, the field then
// scrolling). Enter and Tab end with 1 (go on to the next field), a click
// elsewhere and the cursor keys up and down with 0; Esc ends with 0 and the
// text as it was. The recording back-end takes the text and the result from
// the script (script_text); without one the text stays and the result is 0.
int Short_Edit_Text(int x, int y, char* text, int shown, int flags);
// The next Short_Edit_Text keeps up to length characters, scrolling.
void Set_Short_Edit_Text_Scrollmode(int length);
// Edits the number in place, shown in the printf format; a text that is not
// a number leaves the value. Results as for Short_Edit_Text (script_number).
int Short_Edit_Float(int x, int y, const char* format, double* value);

// A popup menu of the host: a table of entries; the chosen entry's handler
// runs. Entries whose active flag is 0 are shown greyed.
typedef struct YRD_MENU YRD_MENU;
typedef struct YRD_MENU_ENTRY {
  const char* caption;  // code page 437
  int active;
  YRD_MENU* submenu;  // or null
  const char* key;    // identifier or key text
  int reserved;
  void (*handler)(void);
} YRD_MENU_ENTRY;
struct YRD_MENU {
  int count;
  int caption_length;
  int flag1, flag2, flag3;
  YRD_MENU_ENTRY* entries;
};
// Shows the menu at the mouse and runs the handler of the chosen entry;
// returns 1 when an entry was chosen, 0 otherwise (script_menu in the
// recording back-end).
int Menue_Manager(YRD_MENU* menu);

// The host's special-character picker: a small window of the characters
// that the keyboard lacks (umlauts, Greek letters, degree, superscripts, ...)
// at the mouse; the chosen character's code-page byte, or -1 when the user
// closes it without a choice. The recording back-end takes the answer from
// the queue of answers (platform::queue_answer; none queued: -1).
int Get_UserSelected_SpecialCharacter(void);

// A user setting of the host environment: non-zero when it exists; the
// buffer then holds its text, cut to size - 1 bytes.
int YRDGetUserString(const char* name, char* buffer, int size);

}  // extern "C"

namespace platform {
// The settings file of YRDGetUserString ("" returns to the user's own host
// settings); tests point it at a file of their own.
void set_user_settings_file(const char* path);
void set_user_string(const char* name, const char* value);  // null removes it
}  // namespace platform
