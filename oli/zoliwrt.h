// zoliwrt: the text writer of the print list. Numbered headings in six levels
// with their bookmarks, paragraphs of running text, captions, small lines
// under tables and failure marks, and the small layout state they need
// (margins, heading numbering, ten positioning indexes).
//
// Above the output format level 334 every text is a paragraph of the
// paragraph layer; at 334 or below the older table and graphics forms are
// written. All state is process-wide; one print list is written at a time.
#pragma once

#include <cstdio>

extern "C" {

// The writer's state.
typedef struct OLI_WRITER_STATE {
  int counters[6];          // current number of heading levels 1 to 6
  int deepest_level;        // deepest numbered level so far
  int width_kinds[6];       // 1: number width 0.28 cm, else 0.48 cm
  double number_widths[6];  // cm
  int open_bookmark_level;  // -1 none
  int bookmark_depth;       // deepest heading level with a bookmark
  int bookmark_nesting;     // deepest level that may open a bookmark group
  int blank_after_number;   // 1: a blank after the number instead of a tab
  int unnumbered;           // 1: headings carry no number
  int heading_paragraph;    // 0: numbered headings only count and bookmark
  float left_margin;        // cm, the margins last requested here
  float right_margin;
  double text_width;  // cm
  int text_font;
  char last_number[100];     // number text of the last numbered heading
  int trim_zeros;            // 1: OliText removes trailing zeros of decimals
  int running_text;          // 0: OliText writes nothing
  int table_lines;           // 0: OliTableLine writes nothing
  char picture_prefix[100];  // put before picture names
} OLI_WRITER_STATE;

// Output format level, kept by the plot writer (338 unless set; the older
// forms at 334 or below).
void OliSetOutputFormatLevel(int level);
int OliGetOutputFormatLevel(void);

// Headings and bookmarks. Texts are printf formats, formatted to at most 255
// characters; line ends and the bytes 0xAE/0xAF of the formatted text become
// blanks.
void OliWriterReset(int deepest_level, int width_kind, int mode_bits);
void OliHeading(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void OliHeadingPlain(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void OliHeadingWithCode(FILE* stream, int level, int code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void OliHeadingBookmarkOnly(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void OliCloseBookmarks(FILE* stream);
void OliNumbersOff(void);
void OliNumbersOn(void);
void OliSetBookmarkDepth(int level);
void OliSetBookmarkNesting(int level);
int OliGetHeadingCounter(int level);
int OliSetHeadingCounter(int level, int value);  // returns the clamped level
int OliCountHeading(int level);                  // returns the clamped level
void OliSetNumberWidths(const int* kinds);
const char* OliLastHeadingNumber(void);
// Tab position of heading titles, cm.
double OliHeadingTabPosition(void);

// Text.
void OliText(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void OliTextMarked(FILE* stream, const char* text, int no_mark);
void OliCaption(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void OliTableLine(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void OliTableLineForced(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void OliModuleVersionLine(FILE* stream, const char* module_name);
void OliTextAtTab(FILE* stream, double position, const char* text);
void OliTextAtTabFormat(FILE* stream, double position, const char* format, ...) __attribute__((format(printf, 3, 4)));
void OliSetTextFont(int font);
int OliGetTextFont(void);
void OliSetTrimZeros(int on);
int OliGetTrimZeros(void);
void OliSetPicturePrefix(const char* prefix);
const char* OliGetPicturePrefix(void);

// Escapes: 1 when the code (the byte after 0xCE) is open at the position.
int OliEscapeActive(const char* text, int code, int position);
int OliEscapeOpenSub(const char* text, int position);
int OliEscapeOpenSup(const char* text, int position);
int OliEscapeOpenLow(const char* text, int position);
int OliEscapeOpenBold(const char* text, int position);
int OliEscapeOpenS(const char* text, int position);
// Replaces every occurrence of pattern by replacement and reopens the
// escapes open there; the result is cut to size - 1 characters.
void OliReplaceKeepEscapes(char* text, const char* pattern, const char* replacement, int size);
int OliTrimmedLength(const char* text);

// The version text of a host module for OliModuleVersionLine; null when the
// module has none. Registered by the national-annex store, which reads the
// version files; without it every module counts as without version.
typedef const char* (*OLI_MODULE_VERSION_READER)(const char* module_name);
void OliSetModuleVersionReader(OLI_MODULE_VERSION_READER reader);

// Layout (nothing without a stream).
void OliMoveCM(FILE* stream, double cm);
void OliMoveLines(FILE* stream, int n);
void OliReserveLines(FILE* stream, int n);
void OliReserveSmallLines(FILE* stream, int n);
void OliYPositionMode4(FILE* stream);
void OliSetLeftMargin(FILE* stream, float cm);
void OliSetRightMargin(FILE* stream, float cm);
float OliGetLeftMargin(void);
float OliGetRightMargin(void);
double OliGetTextWidth(void);
void OliSetTextWidth(double cm);
int OliCharsPerLine(int font);
int OliTextCharsPerLine(void);
// Width in cm of one character of the font: the text width divided by the
// font's characters per line at the full text width (17/106 cm for font 7).
double OliCharacterWidth(int font);
int OliPositionTake(FILE* stream);
void OliPositionRestore(FILE* stream, int index);
void OliPositionRelease(FILE* stream, int index);
void OliPositionFree(int index);
void OliPositionReset(void);

}  // extern "C"
