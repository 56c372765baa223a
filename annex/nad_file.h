// Annex files: the text format of one national annex, its loading into a
// record, the user's numbered annex files and the one-time conversion of the
// older single annex file.
#pragma once

#include <cstdio>

#include "nad_record.h"

void Write_NAD_File(FILE* stream, const NAD_RECORD* record);
// 1 when the version line was read, else 0 (record untouched).
int Read_NAD_File(FILE* stream, NAD_RECORD* record);
// n = 0: the shipped file of that name in the data folder; n > 0: user file n.
int Load_NAD(int n, const char* shipped_name, NAD_RECORD* record);
// Writes user file n from the record, or deletes it for a null record.
void Store_NAD_File(int n, const NAD_RECORD* record);
void Safeguard_Proper_Version(void);
// Reads on line by line from the current position: 1 key found (the stream
// stays behind that line), 2 stop tag found, 0 end of file (both: the stream
// is set back to where the search began).
int Find_NAD_Section(FILE* stream, const char* key, const char* stop_tag, int* number);

// Replaces partial factors below 1.0, modification factors outside
// 0 < k_mod <= 2 and other impossible values that the design reads by their
// standard values, with a warning for each; returns how many were replaced.
int NAD_Check_Values(NAD_RECORD* record);

// Path of user annex file n or of a shipped annex file; false when the folder
// is unknown.
bool NAD_User_File_Path(int n, char* path, int size);
bool NAD_Shipped_File_Path(const char* shipped_name, char* path, int size);

// Small readers shared by the blocks: rewinds and finds the first line that
// begins with the text (1 found, the stream behind that line; 0 not found);
// reads a name between the bytes 0xAE and 0xAF after blanks and line ends
// (length, or -1 when none stands there; longer names are cut to size - 1).
int NAD_Find_Line(FILE* stream, const char* start);
int NAD_Read_Name(FILE* stream, char* buffer, int size);
