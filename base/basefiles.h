// File chores of the procedural programs: file names composed from a base
// prefix, temporary files, line readers for numbers and «»-quoted strings, an
// error list shown as a table sheet, host message boxes for read, write and
// data errors, a print-list page header, a picture panel and the reader of a
// position's number and title.
#pragma once

#include <cstdio>

#include "yrdparam.h"  // Read_Int_Line

extern "C" {

// A composed path (prefix + name) holds at most this many characters.
enum { BASE_PATH_MAX = 260 };

const char* Set_Base_Dir(const char* prefix);
const char* Get_Base_Dir(void);
const char* Get_Base_Folder(void);
char* Make_Base_Path(char* buffer, const char* name, int size);
const char* Base_Path(const char* name);
FILE* Open_Base_File(const char* name, const char* mode);
int Base_File_Exists(const char* name);
int Remove_Base_File(const char* name);
// 1 when the file was copied, 0 otherwise.
int Copy_Base_File(const char* source, const char* target, int flag);
int Rename_Base_File(const char* old_name, const char* new_name);
int Remove_Base_Files(const char* pattern);

// A unique name of a new file in the folder of the host variable TEMP (the
// buffer holds BASE_PATH_MAX + 1 bytes); the file itself is not kept.
char* Make_Temp_Name(char* buffer);
// A new temporary file, created race-free, in the first free of five slots.
FILE* Open_Temp_File(const char* mode);
// For a stream of the slots: closes it, frees the slot and deletes the file;
// 1 when both succeeded, -1 otherwise. 0 for any other stream.
int Close_Temp_File(FILE* stream);

int Read_Double_Line(FILE* stream, double* doubles, int n);
int Read_Quoted_Field(FILE* stream, char* buffer);  // buffer of 101 bytes
int Write_Quoted_Line(FILE* stream, const char* text);

void Show_Host_Message(const char* text);
int Read_Error_Message(void);
int Write_Error_Message(void);
int Data_Error_Message(void);
void No_Operation(void);

// Error list: a table block of the print-list format in a base file.
FILE* Open_Error_List(const char* name);
int Add_Error_Line(FILE* stream, int code, const char* text);
void Show_Error_List(FILE* stream);
int Copy_Error_List(FILE* target, FILE* source);
int Write_Failed_Check(FILE* target, FILE* source);
int Init_Error_Table_Colours(void);

FILE* Open_Page_Header(const char* number, const char* title, int continuation);
void Draw_Position_Picture(const char* name, int x, int y);

// Position number (at most 6 characters) and title (at most 50); 0 on
// success, 1 when the file cannot be opened or a needed line is missing.
int Read_Position_Info(const char* component_id);
int Read_Position_Info_File(const char* path);
const char* Position_Number(void);
const char* Position_Title(void);

// Layout of the table sheet of the error list.
typedef struct ERROR_TABLE_LAYOUT {
  int flags;  // 512
  int a, b;   // 5, 5
  int width, height;
  int x, y;
  int reserved[8];
} ERROR_TABLE_LAYOUT;

// Work of the print-list layout library, the print-list viewer and the host's
// pixel drawing that this module asks for. Higher layers register their
// routines; an entry left null is recorded by the platform layer instead.
typedef struct BASE_FILE_HOOKS {
  void (*set_flags)(FILE* stream, unsigned flags);
  void (*set_layout)(FILE* stream, int layout);
  // Reads the table block from the stream, shows it in a table sheet and
  // deletes the table again.
  void (*show_table)(FILE* stream, const char* title, const ERROR_TABLE_LAYOUT* layout);
  int (*get_table_colours)(int* colours, int n);
  int (*set_table_colours)(const int* colours, int n);
  int (*nearest_colour)(int red, int green, int blue);
  int (*button_colour)(void);
  void (*screen_size)(int* width, int* height);
  void (*fill_rect)(int x1, int y1, int x2, int y2, int colour);
  void (*draw_bitmap)(const char* file, int x1, int y1, int x2, int y2);
  void (*draw_drawing)(const char* file, int x, int y);
  void (*draw_text)(int x, int y, const char* text, int colour);
} BASE_FILE_HOOKS;
void Set_Base_File_Hooks(const BASE_FILE_HOOKS* hooks);

// Name of the page file of Open_Page_Header and folder of the pictures of
// Draw_Position_Picture.
void Set_Page_File_Name(const char* name);
void Set_Picture_Folder(const char* folder);
}
