// Message output of the procedural libraries: one printf-style routine whose
// destination is a process-wide output mode, its error/warning/hint wrappers,
// ten message lists, a progress window and a busy message.
#pragma once

#include <cstdio>

extern "C" {

enum MESSAGE_MODE {
  MESSAGE_MODE_HOST = 0,     // the host's message line
  MESSAGE_MODE_CONSOLE = 1,  // standard output
  MESSAGE_MODE_LIST = 2,     // the current message list
  MESSAGE_MODE_SILENT = 3,
  MESSAGE_MODE_SCREEN = 4,  // text area of a sheet
};

int Output_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Set_Message_Mode(int mode);
int Get_Message_Mode(void);
int Output_Message_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Output_To_List(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Output_Error(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Output_Warning(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Output_Hint(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Report_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Report_Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Report_Hint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Messages_Off(void);
void Messages_On(void);
void Set_Console_Messages(int flag);

// Message lists 0..9.
int Open_Message_List(void);
int Select_Message_List(int index);
int Set_Message_List_Title(int index, const char* title);
void Set_Message_List_Symbol(int index, int symbol);
int Message_List_Count(int index);
int Current_Message_List_Count(void);
// The line of a list (with its line feed), null when there is none.
const char* Message_List_Line(int index, int line);
void Close_Message_List(int index);
void Show_Message_List(int index, int display);
void Show_Current_Message_List(int display);
int Show_Notes_Once(void);
int Show_Notes_With_Choice(const char* caption);
int Ask_Message_List_Yes(void);
int Ask_Message_List_No(void);
void Write_Message_List_Note(FILE* print_list);
void Set_Notes_Background(int colour);

// Progress window: a head record (window title, width in pixels or -1, row
// count at most 5) followed by one record a row (name, maximum, mode 1 for
// "%d von maximal %d").
typedef struct PROGRESS_ROW {
  char title[100];
  char text[100];
  int maximum;  // head: width in pixels
  int mode;     // head: number of rows
} PROGRESS_ROW;

void Init_Progress_Rows(PROGRESS_ROW* rows, const char* window_title, int width, int count);
void Progress_Window_On(void);
void Progress_Window_Off(void);
int Progress_Window_Shown(void);
int Open_Progress_Window(PROGRESS_ROW* rows);
void Set_Progress_Text(int row, const char* text);
void Set_Progress_Maximum(int row, int maximum);
void Step_Progress(int row);
void Step_Progress_Text(int row, const char* text);
void Set_Progress_Value(int row, int value);
void Hide_Progress_Row(int row);
void Draw_Progress_Window(void);
void Close_Progress_Window(void);
// The counter text of a row as the window shows it ("3 von 10").
const char* Progress_Count_Text(int row);

void Busy_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Busy_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void End_Busy_Message(void);

// Drawing of screen texts (mode 4, notes and progress windows). The sheet
// toolkit registers its routines here; until then the calls are recorded by
// the platform layer.
typedef struct SCREEN_DRAW_HOOKS {
  // Draws a label and returns its width in pixels; style 1 is the shadow style.
  int (*label)(int x, int y, const char* text, int font_flags, int colour, int style);
  // Fills (filled 1) or frames a rectangle in an RGB colour.
  void (*rect)(int x1, int y1, int x2, int y2, int rgb, int filled);
} SCREEN_DRAW_HOOKS;
void Set_Screen_Draw_Hooks(const SCREEN_DRAW_HOOKS* hooks);

// The busy animation. The host-tool library registers the one that draws
// (Set_Busy_Animation_Hooks, at the program's start); until then a stand-in
// only records the calls.
void start_busy_animation(int x, int y);
void stop_busy_animation(void);
int busy_animation_running(void);
void Set_Busy_Animation_Hooks(void (*start)(int x, int y), void (*stop)(void));

}  // extern "C"

extern "C" {
// The print-list writer registers how a message list is written as a framed
// note list into the print list (note list 4, default margin).
typedef void (*MESSAGE_NOTE_WRITER)(FILE* print_list, const char* const* lines, int count);
void Set_Message_Note_Writer(MESSAGE_NOTE_WRITER writer);
}
