// Number formatting of the host library, as the print-list tables use it.
#pragma once

extern "C" {

// Size of the result buffer that formatNumber needs (text and terminator).
enum { FORMAT_NUMBER_SIZE = 64 };

// The flags of the factor texts of the load-combination table: the value with
// at most decimals decimals, trailing zeros and a trailing point dropped, "."
// as decimal point and no padding (1.35 gives "1.35", 1.5 "1.5", 2 "2"); the
// width is not used.
enum { FORMAT_NUMBER_FACTOR = 882 };

// The text of value, right-aligned in width characters, with decimals
// decimals and "." as decimal point; flags 16 writes the value rounded to a
// whole number. A negative zero is written without its sign. A value whose
// fixed-point text would not fit the buffer is written in exponent form. The
// fourth argument is not used. FORMAT_NUMBER_FACTOR (above) gives the
// factor text instead. buffer must hold FORMAT_NUMBER_SIZE bytes;
// returns buffer.
char* formatNumber(double value, int flags, int width, int unused, int decimals, char* buffer);

}  // extern "C"
