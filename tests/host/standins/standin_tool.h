// The stand-ins of the environment's tools "Brelvon" (component selection)
// and "Quarnix" (internal-forces selection) for the tests: they do what the
// real tools do towards the program, no more.
//
// Running, a stand-in holds its window title in the environment's title
// registry (FindYRDWindow finds it), records its arguments in
// "<TEMP>/<name>.args" (one a line), copies the fixture that the variable
// <PREFIX>_ANSWER names to its answer file in TEMP ("Brelvon.tmp",
// "Quarnix.res"), or writes nothing when the variable is unset or empty
// (the user cancelled), holds the title <PREFIX>_HOLD_MS milliseconds (200
// unless set) and ends. With <PREFIX>_NO_WINDOW set it never shows a window.
#pragma once

#include <string>

// Runs the stand-in; the exit code of the tool.
int run_standin(const char* name, const char* prefix, const std::string& title, int argc, char** argv,
                const char* input_copy);
