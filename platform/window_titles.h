// The environment's window search (FindYRDWindow) and the title registry it
// searches on Linux.
//
// The host finds the windows of the environment's tools by their titles. Here
// a running tool holds its window title in a registry folder shared by the
// processes of one environment: one file per window, named by the process id
// and a number, holding the title's bytes (Latin-1, as the host compares
// them). A window counts while its process lives; entries of ended processes
// are ignored and removed. The folder is ZQ_WINDOW_REGISTRY when set, else
// "yrd-windows-<user id>" in the environment's TEMP folder.
#pragma once

#include <string>

extern "C" {

// Non-zero when a live window holds exactly the first `length` bytes of the
// title (a length of 0 or less: the whole title).
int FindYRDWindow(const char* title, int length);

}  // extern "C"

namespace platform {

// The registry folder (created on the first registration).
std::string window_registry_folder();
// Registers a window title (Latin-1 bytes) of this process; the handle for
// unregistering, -1 when the entry cannot be written.
int register_window_title(const std::string& title);
// Removes one title of this process (the handle of register_window_title);
// -1 removes every title of this process.
void unregister_window_title(int handle);
// True while the process exists and has not ended.
bool process_alive(long pid);

}  // namespace platform
