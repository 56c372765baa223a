// Internal helpers of the host-tool library: the reason a tool run refused,
// pauses while a tool of the environment runs, the waiting box, strings in
// the bytes 0xAE and 0xAF and the paths of the environment.
#pragma once

#include <QString>

#include <cstdio>
#include <string>

namespace host_tools {

// The reason (code page 437) why the last tool run gave nothing; the public
// face is Host_Tool_Refusal (host_tools.h).
void set_refusal(const std::string& reason);
void clear_refusal();

// Waits while a tool of the environment runs. The tool is a real process
// also under the recording back-end, so the time passes there too (without a
// recorded line); interactively the windows are painted first (no input of
// the user is taken) and the screen shows what was drawn (YRDSleep).
void pause_ms(int milliseconds);

// The waiting box of the environment's tools: a white box of 261 x 61 pixels
// at the screen centre with the text (code page 437) at x = centre +
// text_offset (a text wider than the box widens the box and stands in its
// middle) and ten squares; it waits at most 30 x 100 ms for the window
// with the title (Latin-1) to appear, steps the squares every 120 ms while
// it is there, then restores the screen.
void run_waiting_box(const char* text, int text_offset, const char* window_title);

// Reads a string in 0xAE ... 0xAF after blanks, tabs and line ends: false
// (the character consumed) when another character comes first. The whole
// string is consumed up to its closing byte or the end of the stream; text
// receives at most `keep` bytes of it and `length` its whole length;
// `closed` tells whether the closing byte came.
bool read_enclosed(FILE* stream, std::string& text, size_t keep, size_t* length, bool* closed);

// A path of the environment's texts (bytes as the file system takes them)
// for Qt, and back.
QString native_qstring(const std::string& path);
std::string native_bytes(const QString& path);
// path + "/" + name (the platform separator for the host's "\").
std::string join_path(const std::string& folder, const std::string& name);
// True when the file exists and may be run.
bool executable(const std::string& path);

}  // namespace host_tools
