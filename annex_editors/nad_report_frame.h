// The frame that every annex report of the print list shares: the title
// block with the active annex's name, the designation block of a standard and
// the head of a parameter table with its columns Kapitel, Wert and Bedeutung.
#pragma once

#include <cstdio>

// Writes print-list text into one stream and keeps the result of the last
// write (the reports hand it back).
struct NadReport {
  FILE* stream;
  int last = 0;
  // The text as it stands.
  void text(const char* bytes);
  // printf-style text.
  void put(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// "#SHOWTABLE\n1 1 0\n", the title line, " <active annex>\n", "0 0 -1 -1\n",
// "#END_OF_TEXT\n".
void NAD_Report_Title_Block(NadReport& r, const char* title);
// The designation block of standard `index` (NAD_Standard_Name with both
// flags 0), with ", NA <active annex>" behind it when `with_annex` is set,
// then the move of 0.5 cm up that closes the gap below it.
void NAD_Report_Designation(NadReport& r, int index, bool with_annex);
// "#SHOWTABLE\n0 0 0\n", the column line with its two tab stops and the
// column heading " Kapitel      Wert                          Bedeutung\n".
void NAD_Report_Table_Head(NadReport& r);
