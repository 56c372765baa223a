// Inline graphic escapes: a line or a filled rectangle drawn inside the
// current text line, in the brace form "<0xCE>{<0xCE>L ... }" and
// "<0xCE>{<0xCE>R ... }" of the print list. Each writer puts only the escape
// text into the stream (through Print_To_File), so the caller places it
// between the words of a text line; the result is that of Print_To_File.
//
// Heights are fractions of the line height from 0 to 1; a value outside is
// limited to that range. Colour codes are the colour indexes 0 to 64 of the
// plot commands; a code above 64 becomes 0, and a nonzero switch adds 3840.
#pragma once

#include <cstdio>

extern "C" {

// A line from (a, c) to (b, d) of the text line; c and d limited to 0..1.
int OliInlineLine(FILE* stream, double a, double b, double c, double d);
// A rule across the whole line at height v.
int OliInlineRule(FILE* stream, double v);
// Two rules, 0.1 below and above the height v.
int OliInlineDoubleRule(FILE* stream, double v);
// A filled rectangle from a to b, between the heights c and d.
int OliInlineBox(FILE* stream, int on, int colour, double a, double b, double c, double d);
// A filled rectangle over the whole text line.
int OliInlineBoxFull(FILE* stream, int on, int colour);

}  // extern "C"
