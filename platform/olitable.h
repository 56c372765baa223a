// Table blocks of the print list, read back: the layout library's table
// reader and the colours of its table sheet.
//
// A "#SHOWTABLE" block (written by the table writer, the text writer's older
// forms, base's error list and the annex reports) is read line by line into an
// OLI_TABLE: its three groups of title lines, the structure line, the column
// boundaries in characters, the heading and unit lines and the body lines.
// Text lines keep their code-page bytes and escapes; the one blank that starts
// a text line in the print list is removed (the error list and the annex
// reports also write lines and structure lines without it).
//
// A block that is cut or damaged is still returned with everything read up to
// the fault; `message` says what is wrong and `error_line` names the line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "text_lines.h"

// Kind of a table block by its structure line.
enum OLI_TABLE_KIND {
  OLI_TABLE_COLUMNS = 0,  // "h u -1 -1 k": heading, unit and body lines in columns
  OLI_TABLE_TEXT = 1,     // "0 0 -1 -1": a body of running text lines
  OLI_TABLE_TITLES = 2,   // "0 0 0 0": the title lines alone, no body
};

struct OLI_TABLE {
  int title_counts[3] = {0, 0, 0};     // title lines of each group, as declared
  std::vector<std::string> titles[3];  // the title lines read, by group
  int kind = OLI_TABLE_TITLES;
  int heading_lines = 0;              // h of the structure line
  int unit_lines = 0;                 // u of the structure line
  int structure_flag = 0;             // 2 when the structure line carries " 0 0 0 0 0 0 0 2", else 0
  std::vector<double> boundaries;     // column boundaries in characters from the left edge
  std::vector<std::string> headings;  // the heading lines
  std::vector<std::string> units;     // the unit lines
  std::vector<std::string> rows;      // the body lines (kept ones, see read_oli_table)
  long rows_left_out = 0;             // body lines read past but not kept
  bool complete = true;               // false when the block is cut or damaged
  std::string message;                // what is wrong, in German, code-page bytes; empty when complete
  long error_line = 0;                // line of the fault, counted from 1 where reading began
};

// Number of colours of the table sheet: 0 title background, 1 heading
// background, 2 body background, 3 text, 4 frame and grid, 5 emphasis,
// 6 selection background, 7 selection text. Host colour values
// (Nearest_RGB_Color).
constexpr int OLI_TABLE_COLOUR_COUNT = 8;

extern "C" {

// Reads one table block from the stream's current position: empty lines are
// skipped, then the line "#SHOWTABLE" must follow. Null when the stream is
// null or holds no table block there (the position is then left at the first
// line that is not empty). After a block the stream stands behind its
// "#END_OF_TEXT" line, or behind its last title line for a block without body.
// A block cut by the next block or record ("#SHOWTABLE", "#SHOWGRAFIC",
// "#SHOWPARA", "#LAYOUT", "#NEWPAGE", "#CONTENTS") stops before that line.
OLI_TABLE* readOLITableFromFILE(FILE* stream);
// Frees a table of readOLITableFromFILE; null is allowed.
void deleteOLITable(OLI_TABLE* table);

// The colours of the table sheet: copies up to n of them into colours and
// returns the number copied (0 for a null array or n below 1).
int getOLITableColours(int* colours, int n);
// Takes up to n colours (the first n of the sheet's colours); returns the
// number taken.
int setOLITableColours(const int* colours, int n);

}  // extern "C"

namespace platform {

// The reader on lines already in memory (without their line ends): reads the
// block that starts at lines[pos] ("#SHOWTABLE", after empty lines) and
// advances pos past it, as readOLITableFromFILE does on a stream. Line numbers
// of messages count from first_line at lines[0]; error_line then is a line of
// the whole file. Null, and pos unchanged, when no block starts there.
OLI_TABLE* read_oli_table(const std::vector<std::string>& lines, std::size_t& pos, long first_line = 1);
// The same on the compact lines; at most keep_rows body lines are kept, the
// others are read past and counted in rows_left_out (a reader that can show
// only so many keeps its memory bounded by what it shows).
OLI_TABLE* read_oli_table(const TextLines& lines, std::size_t& pos, long first_line = 1,
                          std::size_t keep_rows = static_cast<std::size_t>(-1));

// True for a line that starts a block or record of the print list.
bool is_print_list_keyword_line(const std::string& line);

}  // namespace platform
