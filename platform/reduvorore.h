// Host library services: the calls of the engineering environment's host
// library that this program uses, provided by our own layer on Linux.
#pragma once

#include <cstdio>

extern "C" {

// Table of the program's stream functions handed to the host at start-up.
typedef struct YRD_STDIO_FCT_TABLE {
  int count;  // 18
  FILE* (*fopen)(const char*, const char*);
  int (*fclose)(FILE*);
  size_t (*fread)(void*, size_t, size_t, FILE*);
  size_t (*fwrite)(const void*, size_t, size_t, FILE*);
  int (*ferror)(FILE*);
  int (*fscanf)(FILE*, const char*, ...);
  int (*fprintf)(FILE*, const char*, ...);
  int (*fseek)(FILE*, long, int);
  long (*ftell)(FILE*);
  int (*fsetpos)(FILE*, const fpos_t*);
  int (*fgetpos)(FILE*, fpos_t*);
  char* (*fgets)(char*, int, FILE*);
  int (*fgetc)(FILE*);
  int (*fputs)(const char*, FILE*);
  int (*fputc)(int, FILE*);
  int (*ungetc)(int, FILE*);
  int (*sscanf)(const char*, const char*, ...);
  int (*sprintf)(char*, const char*, ...);
} YRD_STDIO_FCT_TABLE;

// The table the host holds (null before YRDSetStdioFctPtr).
extern const YRD_STDIO_FCT_TABLE* YRD_STDIO_FCT;

void SetYRDDllDirectory(const char* folder);
int YRDSetStdioFctPtr(const YRD_STDIO_FCT_TABLE* table);

// Host value of a variable: "EXEC", "DATA", "TEMP", "DRAM", "_YRD_CWD_"; null when unset.
const char* YRDGetEnv(const char* name);

const char* CurOb_Privat_Datapath(void);
void Set_CurOb_Privat_Datapath(const char* path);
void Set_YRD_Data_Path(const char* path);
int CurOb_Application_Number(void);

void Init_Helpview(const char* folder, const char* file);
void Helpview(const char* topic);

// One line to the user (the host's message line).
void PrintMessage(const char* text);

// Message boxes: Init_Message begins one, Fill_Message adds lines, then one of
// Draw_Message (waits until closed), Answer_is_Yes (yes/no question, non-zero
// for yes), Show_Message (does not wait; Quit_Message removes it).
void Init_Message(void);
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Fill_Message(const char* line);
void Draw_Message(void);
int Answer_is_Yes(int default_yes);
void Show_Message(void);
void Quit_Message(void);

// Notes window of the message lists: the lines in a window with the given
// title; with a check-box caption the box is shown and its final state is
// returned (0 without a box).
int YRD_Notes_Window(const char* title, const char* const* lines, int count,
                     const char* checkbox_caption);

// Starts a program with an argument vector (never through a shell).
// Mode 0 waits and returns the program's exit code (-1 when it could not be
// started); mode 1 returns 0 at once when it started, -1 otherwise.
int YRDSpawnv(int mode, const char* program, const char* const* argv);

typedef struct DOS_FIND_RECORD {
  const char* name;  // the entry found
  void* state;
} DOS_FIND_RECORD;
// 0 while an entry is found; the pattern's file part may hold * and ?.
int DOSFindFirstFile(const char* pattern, DOS_FIND_RECORD* record);
int DOSFindFirstDirectory(const char* pattern, DOS_FIND_RECORD* record);
int DOSFindNext(DOS_FIND_RECORD* record);
void DOSFindClose(DOS_FIND_RECORD* record);

// The host's print-list viewer: shows (Quick_OLI_View) or prints
// (Quick_OLI_Print) a print-list file. The first argument only labels the
// window. Starts the viewer zq-oliview of the program folder under EXEC as a
// process of its own (argument vector, no shell) and does not wait.
void Quick_OLI_View(const char* first, const char* path);
void Quick_OLI_Print(const char* first, const char* path);

// The clipboard (code-page-437 text): copies at most size - 1 bytes of the
// clipboard's text into the buffer, zero-terminated, and returns how many;
// 0 when the clipboard holds no text. Line ends stay as they are.
int YRDGetClipboardText(char* buffer, int size);
// Puts the zero-terminated text on the clipboard; 1 when done.
int YRDSetClipboardText(const char* text);

// 1 when the environment's internal-forces selection tool is installed: the
// program "Quarnix" in the folder that the host's EXEC names (letter case
// as the host finds files) exists and may be run; 0 otherwise.
int quarnix_installed(void);

// Copies a file; 0 on success, non-zero on failure.
int YRDCopyFile(const char* source, const char* target, int flag);
// Removes a file; 0 on success, non-zero on failure.
int YRDRemoveFile(const char* path);

}  // extern "C"
