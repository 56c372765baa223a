// Key, literature and note lists of the print list: collected while a print
// list is written and printed where the caller chooses.
//
// - Key list: at most 75 entries of key (25 characters), explanation (200)
//   and the printed line (235): key, reset escape, " - ", explanation, reset
//   escape, with the placeholders of key and explanation filled from the
//   arguments given when the entry was added.
// - Literature list: at most 20 sources of at most 200 characters, numbered
//   from 1 in the order of their first use.
// - Note lists 0 to 10: at most 100 lines of at most 299 characters each,
//   printed as plain, bulleted, numbered or warning lines, in two or three
//   columns, in small print or inside a drawn frame.
//
// Capacities: a 76th key and a 21st source are refused with a console line
// (the 21st source gets the number 0); a 101st note line is dropped; longer
// texts are cut to their field. Nothing is ever written past a field.
//
// Texts that were formatted once are never used as a format again: where a
// stored or filled text is filled a second time (numbered keys, sources),
// only its integer conversions ("%d", "%3d", ...) and text conversions ("%s")
// take the further arguments, and any other conversion writes nothing.
//
// All lists are process-wide; one print list is written at a time.
#pragma once

#include <cstdio>

extern "C" {

enum {
  OLI_KEY_LIST_SIZE = 75,
  OLI_KEY_SIZE = 25,
  OLI_KEY_EXPLANATION_SIZE = 200,
  OLI_KEY_LINE_SIZE = 235,
  OLI_LITERATURE_SIZE = 20,
  OLI_SOURCE_SIZE = 200,
  OLI_NOTE_LISTS = 11,
  OLI_NOTE_LINES = 100,
  OLI_NOTE_LINE_SIZE = 299,
};

// Key list.
void OliKeyListClear(void);
// Adds an entry; the length of its line, 0 when the key is there already or
// the list is full.
int OliKeyListAdd(const char* key, const char* explanation, ...);
int OliKeyListAddNumbered(const char* key_format, const char* explanation, int number);
int OliKeyListAddSource(const char* key, const char* explanation_format, const char* source);
int OliKeyListAddNumberedSource(const char* key_format, const char* explanation_format, int number, const char* source);
int OliKeyListCount(void);
void OliKeyListMark(void);
void OliKeyListRewind(void);
void OliKeyListDrop(int n);
// The key list as flowing lines of small print.
void OliKeyListWriteFlow(FILE* stream);
// The key list in two columns, keys at the margin, the explanations after
// the longest key plus one character of font 3; key and explanation with
// their placeholders filled, as the line of the entry shows them.
void OliKeyListWriteColumns(FILE* stream);

// Literature list.
void OliLiteratureClear(void);
// The number of the source (found by exact comparison of its first 200
// characters, or appended); 0 when the list is full.
int OliLiteratureNumber(const char* source);
// "Literatur und Normen:" and the numbered sources.
void OliLiteratureWrite(FILE* stream);

// Note lists 0 to 10; another index does nothing. The column positions of
// the two- and three-column lists are counted in characters, as the measured
// width is; they become tab stops at the width of a character of the column
// font (OliCharacterWidth).
void OliNoteListOpen(int list);
void OliNoteListOpenTwoColumns(int list, double first, double second);
void OliNoteListOpenThreeColumns(int list, double first, double second, double third);
int OliNoteListIsOpen(int list);
// Stores one line; a format of blanks only (or empty) makes it a blank line.
void OliNoteListAdd(int list, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The stored line; "?????" when the list is not open or there is no such line.
const char* OliNoteListLine(int list, int line);
int OliNoteListCount(int list);
// Prints the list and closes it. Styles: 1 bullets, 2 numbered from 0,
// 3 warnings, 4 small print; up to 3 inside a table block, from 4 on the
// lines stand alone.
void OliNoteListWrite(int list, int style, FILE* stream);
// The list inside a drawn frame of the width in cm (negative: from the
// measured width, 0.18 cm a character).
void OliNoteListFramed(FILE* stream, int list, double width);
void OliNoteListFramedSmall(FILE* stream, int list, double width);

// The message lists of the base library in the print list: the lines as
// note list 4 inside a frame of the measured width, each line taken as
// finished text. Registered with Set_Message_Note_Writer.
void OliWriteMessageNote(FILE* stream, const char* const* lines, int count);

}  // extern "C"
