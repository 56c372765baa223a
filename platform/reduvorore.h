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
// The host's current object, as an exchange header names it: its identifier
// and six texts (null for a text the host does not give; here the program's
// name and version only).
int CurOb_Object_Id(void);
const char* CurOb_Filername(void);
const char* CurOb_Basicname(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);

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
// The title (code page 437) of the next box only; without it the box has the
// host's title ("Hinweis", "Nachfrage" for a question).
void Set_Message_Title(const char* title);
void Draw_Message(void);
int Answer_is_Yes(int default_yes);
void Show_Message(void);
void Quit_Message(void);
// The screen rectangle of the text of the message shown without waiting;
// 0 when none is shown (or nothing is on a screen).
int Shown_Message_Text_Rect(int* x1, int* y1, int* x2, int* y2);

// Notes window of the message lists: the lines in a window with the given
// title; with a check-box caption the box is shown and its final state is
// returned (0 without a box).
int YRD_Notes_Window(const char* title, const char* const* lines, int count, const char* checkbox_caption);

// Starts a program with an argument vector (never through a shell).
// Mode 0 waits and returns the program's exit code (-1 when it could not be
// started); mode 1 returns 0 at once when it started, -1 otherwise; mode 2
// returns at once a process handle (0 or more) for CheckYRDProcess, -1 when
// it could not be started.
int YRDSpawnv(int mode, const char* program, const char* const* argv);

typedef struct YRD_PROCESS_STATUS {
  int running;  // 1 while the process runs
  long pid;     // its process id, 0 for an unknown handle
} YRD_PROCESS_STATUS;
// 1 when the process of a handle of YRDSpawnv mode 2 has ended (or the handle
// is unknown), 0 while it runs; the status record may be null.
int CheckYRDProcess(int handle, YRD_PROCESS_STATUS* status);
// Brings the window of a running process to the front (how: the host's show
// mode, 4 restores it). Other programs' windows are the window manager's
// here: the call is recorded and the program is left as it is.
void ShowYRDProcessWindow(int handle, int how);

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
