// Platform layer: what the host environment and the operating system provide.
//
// Two back-ends are chosen at start: the interactive one shows Qt dialogs and
// windows; the recording one (selected by ZQ_BACKEND=recording, or by
// set_backend) records every call as one text line and answers questions from
// a queue of scripted answers, so that nothing ever waits for a person.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Backend { Interactive, Recording };

void set_backend(Backend backend);
Backend backend();
bool recording();

// One line per host call, in the order of the calls.
void record(const std::string& line);
std::vector<std::string> recorded();
void clear_recorded();
// True when some recorded line contains the given text.
bool was_recorded(const std::string& text);

// Scripted answers of the recording back-end: questions take them first in,
// first out; with none queued a question is answered with its fallback.
void queue_answer(int answer);
int take_answer(int fallback);
void clear_answers();

// The folder of the running program (no trailing separator).
std::string executable_folder();
// The shipped tree that EXEC names by default: the parent of the program's
// folder "zq-bramid", or the build's shipped tree for programs outside it.
std::string default_exec_folder();

// Path helpers. Paths are written with '/' (the platform separator); a '\\'
// in a path becomes '/'. resolve_case finds an existing file or folder whose
// name differs only in letter case, component by component, and returns the
// path unchanged when there is none.
std::string native_path(const std::string& path);
std::string resolve_case(const std::string& path);

// Fills the process environment with the defaults of EXEC, DRAM, DATA and TEMP
// where they are unset, so that getenv and YRDGetEnv agree. Called once by the
// start-up handshake; harmless to call again.
void apply_default_environment();

}  // namespace platform
