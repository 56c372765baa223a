// Program entry: start-up for one position of one component.
#pragma once

#include <string>

// The start-up handshake with the host library: library folder, working
// folder from "_YRD_CWD_", the table of the program's stream functions.
void Init_YRD_Environment();
void YRDCheckCWD();
void Set_YRD_Stdio();

// Why a position cannot be taken whole under this component identifier and
// file number, in one sentence; empty when it can. Refused are an identifier
// of more than 15 characters (cut, it would name another position's files),
// one with a folder in it ("/" or "\": "../up" names the files of the folder
// above), one that is no UTF-8 text (the toolkit would name its settings and
// its list otherwise), and a file number that does not fit an int. An
// identifier spelled like an option ("-platform", "--") is a name as any
// other. Reads nothing.
std::string Start_Arguments_Refusal(const char* component, const char* file_number);

// Steps 4 to 13 of the start-up: the start-up values from the arguments
// (component identifier, file number) and the environment, the position
// description and the help viewer. The position's files are "%s_%02d" of the
// identifier and the number with .txt, .inp, .oli, .ini and .png. Arguments
// that Start_Arguments_Refusal refuses give false, the position's values
// cleared and no file read. A DRAM value too long for its buffer is cut with a
// note on the console.
bool Derive_Start_Values(const char* component, const char* file_number);
// The same, the position's files named by a stem as given: "<stem>.txt", ...
// (zq-printlist names them by its input file).
bool Derive_Start_Values_Named(const char* component, const char* file_number, const char* stem);

// Exit code of a start refused (Start_Arguments_Refusal): no window, no file
// of any position read or written.
constexpr int kExitStartRefused = 2;

// The whole entry; returns the process exit code.
int zq_main(int argc, char** argv);

// Right after the Qt application object exists: numbers in every file use
// "." whatever the user's locale.
void Force_Numeric_Locale();
