// Comparison texts and tabbed columns of the text writer.
//
// Comparison texts put a value, a comparison sign and a limit side by side
// ("0.85 < 1.00"), with a note on the governing value or with the verdict of
// a check and the failure mark. Values are compared after rounding to the
// caller's decimals (RoundToDecimals). The signs are single bytes: "=", "<",
// ">" and 0xF7 (nearly equal, ≈ in code page 437).
//
// Tabbed columns write running text as paragraph cells: the first cell of a
// line at the margin (when the first position is 0) or after a tab, the
// others after the tab escape, the last one ending the line. Positions are
// handed to the paragraph layer as tab stops with code flags 2.
//
// All state is process-wide; one print list is written at a time.
#pragma once

#include <cstdio>

extern "C" {

// Comparison sign of a and b at d decimals: "=" when they round equal, 0xF7
// when they differ by no more than the tolerance, else "<" or ">".
char OliCompareSign(double a, double b, int decimals, double tolerance);
// The same without the tolerance step.
char OliCompareSignExact(double a, double b, int decimals);

// "a sign b" (each value with d decimals, each followed by the unit when one
// is given) and, with a name, the note "  <0x88> name = value unit" on the
// governing value (see the .cpp for the kinds). The text lives in one buffer
// that the next call overwrites.
const char* OliCompareText(double a, double b, int decimals, double tolerance, int note_kind, const char* name,
                           const char* unit);

// Fills buffer (size bytes) with "value sign limit" and, when the relation
// ("<=", "=<", ">=", "=>", "<", ">") is violated, the note
// "  <0x88>  name = limit"; returns buffer.
char* OliCompareLimitText(const char* name, double value, const char* relation, double limit, int decimals,
                          char* buffer, int size);

// One check line "label value sign limit label2 verdict" through OliText;
// when the relation fails the comparison and the verdict are bold and, with
// a fail text, the bold "!!" mark stands at the right edge. 1 when the
// relation holds, else 0.
int OliCheckLine(FILE* stream, const char* label, double value, const char* relation, double limit, int decimals,
                 const char* label2, const char* pass_text, const char* fail_text);

// Tabbed columns.
void OliSetColumnFont(int font);
int OliGetColumnFont(void);
// Starts n columns at the positions; a first position of 0 puts the first
// cell at the margin.
void OliColumnsBegin(int n, const double* positions);
// OliColumnsBegin with two or three positions; the result is whether columns
// were open before the call.
int OliColumnsBegin2(double first, double second);
int OliColumnsBegin3(double first, double second, double third);
// The text of the next cell (printf-style, at most 255 characters); nothing
// while no columns are open.
void OliColumnText(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void OliColumnsEnd(FILE* stream);

}  // extern "C"
