// Start-up values: written once by the program entry before the main window
// exists (main_window right after its constructor returned), only read after.
#pragma once

#include <QString>

class MainWindowBramid_2;

// A component identifier holds at most 15 characters, as the environment
// names its components. Its bytes are the local 8-bit text of the command
// line (UTF-8 here, up to four bytes a character); a longer identifier is
// refused, never cut.
constexpr int kComponentIdChars = 15;
constexpr int kComponentIdSize = 4 * kComponentIdChars + 1;
constexpr int kPathSize = 288;

extern char component_id[kComponentIdSize];
extern int file_id;
extern QString program_dir;       // EXEC + "/zq-bramid/"
extern QString program_data_dir;  // EXEC + "/zq-bramid/data/"
extern char fonts_dir[kPathSize];
extern QString position_title;
extern QString position_caption;
extern char inp_path[kPathSize];
extern char oli_path[kPathSize];
extern char png_path[kPathSize];
extern char ini_path[kPathSize];
extern MainWindowBramid_2* main_window;
