// Annex files: the text format of one national annex, its loading into a
// record, the user's numbered annex files and the one-time conversion of the
// older single annex file.
#pragma once

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "nad_record.h"

void Write_NAD_File(FILE* stream, const NAD_RECORD* record);
// 1 when the file was read whole: the header and all six sections, each to
// its end. Otherwise 0, the record untouched, and the line at which the file
// is cut or damaged in *error_line (1 without the version line).
int Read_NAD_File(FILE* stream, NAD_RECORD* record, int* error_line = nullptr);
// n = 0: the shipped file of that name in the data folder; n > 0: user file n.
// A file that exists but cannot be read whole gives a message naming the
// file and the line; the record is then untouched.
int Load_NAD(int n, const char* shipped_name, NAD_RECORD* record);
// What the last Load_NAD met (texts in code page 437): why the file could not
// be read (empty when it was), and every value of the file that the loader
// replaced by its standard value (NAD_Check_Values).
struct NAD_LOAD_REPORT {
  std::string problem;
  std::vector<std::string> replaced;
};
const NAD_LOAD_REPORT& NAD_Last_Load(void);
// Why user annex file n cannot be read whole (as Load_NAD would say it),
// empty when it can.
std::string NAD_User_File_Problem(int n);
// Writes user file n from the record, whole or not at all (through a
// temporary file of the same folder), or deletes it for a null record.
// 1 when done, 0 when the folder is unknown or the file could not be written;
// *error (may be null) then holds the error number of the failure (ENOENT for
// an unknown folder), else 0.
int Store_NAD_File(int n, const NAD_RECORD* record, int* error = nullptr);
// Writes the record as a new user file, whole, under the first number that
// no file takes (where the list ends, so that the new annex is listed), and
// never over a file that another program made meanwhile (exclusive create).
// 1 with the number in *n; 0 with the error number in *error (ENOSPC when
// the list is full, EBUSY when the user files stay locked).
int Create_NAD_User_File(const NAD_RECORD* record, int* n, int* error = nullptr);
// The user files change in one program at a time: the program and every
// copy of the editor tool hold this lock (an exclusive lock of the folder
// NADS) while they look at the files and change them, so that a save sees
// the files as they are when it writes. Store_NAD_File,
// Create_NAD_User_File and Remove_NAD_User_File take it themselves; a
// caller that reads first and then writes holds it around both. Nested
// locks of one process are one lock. ok() is false when the folder is not
// there or another program keeps it locked for seconds.
class NAD_User_Files_Lock {
 public:
  NAD_User_Files_Lock();
  ~NAD_User_Files_Lock();
  NAD_User_Files_Lock(const NAD_User_Files_Lock&) = delete;
  NAD_User_Files_Lock& operator=(const NAD_User_Files_Lock&) = delete;
  bool ok() const { return ok_; }
  // Why not: ENOENT without the folder, EBUSY while another program holds it.
  int error() const { return error_; }

 private:
  bool ok_ = false;
  int error_ = ENOENT;
};
// Deletes user file n and closes the gap it would leave: the list ends at the
// first missing number, so each file behind it moves down one number (renamed
// over its predecessor, the first over file n itself). 1 when done; 0 with the
// error number in *error (may be null) when file n does not exist or a file
// could not be moved.
int Remove_NAD_User_File(int n, int* error = nullptr);
// Creates the user folder NADS once and converts the older single annex file
// into numbered files. The files are written into a folder of their own,
// which becomes NADS only when all are written; a failed conversion leaves
// nothing behind, says so, and is tried again at the next start.
void Safeguard_Proper_Version(void);
// What the next start of the program does: forget a conversion that failed.
void NAD_Conversion_Restart(void);
// Reads on line by line from the current position: 1 key found (the stream
// stays behind that line), 2 stop tag found, 0 end of file (both: the stream
// is set back to where the search began).
int Find_NAD_Section(FILE* stream, const char* key, const char* stop_tag, int* number);

// Replaces partial factors below 1.0, modification factors outside
// 0 < k_mod <= 2 and other impossible values that the design reads by their
// standard values, with a warning for each; returns how many were replaced.
// Each replacement's text (the value, its name and the value that stands)
// is added to *replaced when given.
int NAD_Check_Values(NAD_RECORD* record, std::vector<std::string>* replaced = nullptr);

// Path of user annex file n or of a shipped annex file; false when the folder
// is unknown.
bool NAD_User_File_Path(int n, char* path, int size);
bool NAD_Shipped_File_Path(const char* shipped_name, char* path, int size);

// Small readers shared by the blocks: rewinds and finds the first line that
// begins with the text (1 found, the stream behind that line; 0 not found);
// reads a name between the bytes 0xAE and 0xAF after blanks and line ends
// (length, or -1 when none stands there; longer names are cut to size - 1;
// *closed tells whether the closing byte was found before the file's end).
int NAD_Find_Line(FILE* stream, const char* start);
int NAD_Read_Name(FILE* stream, char* buffer, int size, int* closed = nullptr);
