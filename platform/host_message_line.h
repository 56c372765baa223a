// The host's message line on this platform.
//
// The procedural libraries send their errors, warnings and hints to the
// host's message line (PrintMessage), which the engineering environment shows
// at the bottom of its window. Here the program has no such line: in a widget
// application the lines of one user action are gathered and shown together,
// once the action is over (the event loop is back), in one message box
// "Hinweis" through message_box(). Without a widget application nothing is
// gathered (the console keeps the line). The recording back-end gathers as
// well; its box is recorded ("Message_Box Hinweis: ...") and not shown.
#pragma once

#include <string>
#include <vector>

namespace platform {

// One line of the host's message line (code page 437).
void gather_message_line(const char* text);
// The lines gathered and not yet shown, in code page 437.
std::vector<std::string> pending_message_lines();
// Shows the gathered lines now in one box (nothing when there are none).
void show_message_lines();
// Forgets the gathered lines without showing them.
void drop_message_lines();

}  // namespace platform
