// The catalogue of standard titles: the full reference of a design standard
// (title, German edition, national annex and the documents that belong to
// it) as print-list lines, by the index of the short designation
// (NAD_Standard_Name). The lines of a national annex come only while the
// German annex "Deutschland" is active.
#pragma once

enum { NAD_TITLE_LINES = 10, NAD_TITLE_LINE_SIZE = 110 };

// Stores pointers to the lines of `index` in lines[0] .. lines[n-1] and
// returns n (at most 6); lines from n on are left alone. The lines live in
// a buffer of this module until the next call. An index outside 0 to 32
// gives one empty line; the indexes 6 and 7 give no line (n = 0).
int NAD_Standard_Titles(int index, const char* lines[]);
