// The script of the recording back-end: what the user does on the legacy
// sheets, queued by a test before the sheet runs (host_events.h).
//
// Positions of the plain calls are sheet pixels: relative to the top-left
// corner of the sheet that is current when the event is taken, so a script
// need not know where a sheet opens. The _screen forms take screen pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

void script_move(int x, int y);
void script_press(int x, int y);
void script_release(int x, int y);
void script_click(int x, int y);  // move, press, release
void script_right_click(int x, int y);
void script_move_screen(int x, int y);
void script_click_screen(int x, int y);
// A wheel turn at the point: negative towards the user.
void script_wheel(int x, int y, int notches);
void script_key(int code, int keymask = 0);
// The modifier state from the next event on.
void script_keymask(int keymask);
// The user closes the sheet window.
void script_close();
// The answer of the next in-place editor (code-page-437 text, or a number)
// and its result (non-zero: go on to the next field); end_key is the key
// that ended the edit (LAST_SHEET_EDIT_KEY: 13 Enter, 9 Tab, 27 Esc, 328 up,
// 336 down); -1 takes Enter for a non-zero result and none (0) otherwise.
void script_text(const std::string& text, int result, int end_key = -1);
// The next in-place text editor gets what the user types (UTF-8): the
// characters that code page 437 lacks are refused there as they would be
// when typed (left out, with the message that names them).
void script_typed_text(const std::string& utf8, int result, int end_key = -1);
void script_number(double value, int result, int end_key = -1);
// The choice of the next popup menu: entry indexes from the top menu down
// through submenus; an empty path chooses nothing.
void script_menu(const std::vector<int>& path);
// A test callback run when the script reaches it (to look at a sheet while
// it runs).
void script_probe(const std::function<void()>& probe);

void clear_script();
int script_size();
// True once a sheet ended because the script was empty (reset by
// clear_script).
bool script_ran_out();

}  // namespace platform
