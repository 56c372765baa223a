// Program entry: start-up for one position of one component.
#pragma once

// The start-up handshake with the host library: library folder, working
// folder from "_YRD_CWD_", the table of the program's stream functions.
void Init_YRD_Environment();
void YRDCheckCWD();
void Set_YRD_Stdio();

// Steps 4 to 13 of the start-up: the start-up values from the arguments
// (component identifier, file number) and the environment, the position
// description and the help viewer. Over-long values are cut with a note on
// the console.
void Derive_Start_Values(const char* component, const char* file_number);

// The whole entry; returns the process exit code.
int zq_main(int argc, char** argv);

// Right after the Qt application object exists: numbers in every file use
// "." whatever the user's locale.
void Force_Numeric_Locale();
