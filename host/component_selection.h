// The environment's component selection tool "Brelvon" and the extraction of
// one file from a component's archive with 7-Zip's "7za".
//
// select_host_component starts "<EXEC>/Brelvon.exe <mode>", shows a waiting
// box while the tool's window "YRD - Bauteilauswahl" is open, and reads the
// tool's answer file "<TEMP>/Brelvon.tmp" into one process-wide record:
//   two integers, six strings in the bytes 0xAE and 0xAF (component name,
//   second string, third string, exchange path without ".EX2", fifth and
//   sixth string), the archive flag and, when it is set, the archive path.
// A stale answer file is removed before the tool starts; the answer file is
// removed after reading. The record is replaced only by a complete answer:
// every field is read afresh, a name longer than its field is cut to it, a
// path that does not fit its field, a missing component name, exchange path
// or (with the archive flag) archive path fails the selection and leaves the
// record as it was. Paths are bytes as the file system takes them; the other
// strings are code page 437.
#pragma once

extern "C" {

typedef struct COMPONENT_SELECTION {
  int first_number;   // not interpreted
  int second_number;  // not interpreted
  int archive_flag;   // non-zero: the exchange file lies in the archive
  char component_name[40];
  char second_string[40];
  char third_string[40];
  char exchange_path[260];  // without its extension ".EX2"
  char fifth_string[40];
  char sixth_string[40];
  char archive_path[256];
} COMPONENT_SELECTION;

// The process-wide record after a successful selection, null otherwise (the
// tool's window is already open, no EXEC or TEMP folder, the tool is
// missing, or no complete answer came); the reason is in Host_Tool_Refusal.
COMPONENT_SELECTION* select_host_component(int mode);

// Extracts the file from the archive into the target folder with
// "7za e -o<target> -y -- <archive> <file>" (an argument vector: no shell,
// an archive path that starts with "-" is no switch), its messages in
// "7zprot.txt" of the process environment's TEMP folder. A stale file of the
// same name in the target folder is removed first. 7za is taken from the
// EXEC folder, else from the search path. Results: 0 extracted, 1 the
// archive cannot be read, 2 the target folder cannot be written, 3 no EXEC,
// 4 no TEMP in the process environment, 5 7za failed (did not run, ended
// with another status than 0, or left no such file).
int extract_from_archive(const char* archive, const char* file_name, const char* target_folder);

}  // extern "C"
