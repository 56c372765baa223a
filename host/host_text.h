// Text routines of the host-tool library for the environment's 8-bit texts
// and the user comment: a legacy sheet in which the user types a free
// comment, and two writers that put such a comment into a print list,
// wrapped to the page width, with or without a logo.
//
// trim_blanks, pad_with_blanks, ansi_to_oem, oem_to_ansi,
// replace_apostrophes and oem_to_html return a static buffer of 512 bytes
// (at most 511 characters) that the next call of the same routine
// overwrites. Texts are code page 437 unless said otherwise.
#pragma once

#include <cstdio>

extern "C" {

const char* trim_blanks(const char* text);
// One line (its line feed removed); the buffer, null at the end.
char* read_text_line(char* buffer, int size, FILE* stream);
int text_width_in_font(const char* text, int font);
int trimmed_length(const char* text);
const char* pad_with_blanks(const char* text, int length);
int blanks_to_question_marks(char* text);
int question_marks_to_blanks(char* text);
// Windows code page <-> code page 437 for the seven German letters.
const char* ansi_to_oem(const char* text);
const char* oem_to_ansi(const char* text);
// The seven German letters as HTML entities; stops once the output passes
// 503 characters.
const char* oem_to_html(const char* text);
// Every "'" replaced by the byte 0xB4.
const char* replace_apostrophes(const char* text);
// 1 when the name can be a file name (the empty name can); report shows why
// not.
int check_file_name(const char* name, int report);

// Runs the comment sheet on a copy of the comment (owned text, malloc, or
// null); the new comment after "bestätigen" (the old one freed), else the
// old one.
char* edit_user_comment(char* comment, const char* title);
// The comment in the print list, beside the logo "UserCommentLogo.ocm"
// (wrapped to 600 pixels of the normal raster font) or without it (675).
void print_user_comment_with_logo(FILE* stream, const char* comment);
void print_user_comment(FILE* stream, const char* comment);
// The comment as paragraph lines of the print list, wrapped to the current
// width.
void wrap_into_print_list(FILE* stream, const char* comment);
// The wrapped lines as text items of a view area from y on (y advances by
// the step for every line, empty or not).
void wrap_into_view_area(int area, int x, int width, int* y, const char* text, int font, int colour, int step);

}  // extern "C"
