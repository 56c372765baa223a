// Table writer of the print list: a whole table as one "#SHOWTABLE" block
// from an array of column records. It chooses the rows to show, measures the
// columns, builds up to three header lines, formats every cell by the
// column's kind, emphasises extreme values, adds a sum line and writes
// footnotes and notes under the block.
//
// User texts that enter a cell, a heading, a unit or a title line have their
// line ends and the bytes 0xAE/0xAF made blank; every cell is written as text,
// never as a format.
#pragma once

#include <cstdio>

extern "C" {

// One column of a table.
typedef struct OLI_TABLE_COLUMN {
  char group_heading[100];  // line above the headings; "=" continues the group of the column before
  char heading[75];         // "-" first: left-aligned, "+" first: right-aligned, else centred
  char kind[45];            // "TXT", "CHAR", "GEW", "ZZ", or the unit of a numeric column
  int width;                // least width in characters; for "TXT" also the text slot size
  int decimals;             // decimals; first row number for "ZZ"; larger slot size for "TXT"
  void* values;             // the column's data by kind
  int stride;               // above 0: bytes between consecutive values
  double factor;            // numbers are printed multiplied by it
  int emphasis_a;           // which extreme values are underlined
  int emphasis_b;           // which extreme values are bold
  int* bold_rows;           // per row; nonzero makes the row's number bold
  int sum;                  // nonzero: summed in a sum line
  int* footnote_keys;       // per row: key of the cell's footnote marker
  int* underline_rows;      // per row; nonzero underlines the cell (a numeric column), as emphasis_a does
} OLI_TABLE_COLUMN;

// One reinforcement record of a "GEW" column (one per row).
typedef struct OLI_REINFORCEMENT {
  int bar_count;       // 0: empty cell, below 0: no bars ("---")
  int bundle_size;     // bars per bundle
  int diameter_index;  // index into StandardBarDiameters
  char reserved[292];
} OLI_REINFORCEMENT;

// One line of the transposed table.
typedef struct OLI_TRANSPOSED_ROW {
  char label[45];
  char kind[15];
  int width;
  int decimals;
  void* values;
  double factor;
} OLI_TRANSPOSED_ROW;

// Options of OliTabelleWithOptions.
typedef struct OLI_TABLE_OPTIONS {
  int table_options;
  int* row_mask;         // per row; nonzero shows the row
  int* line_flags;       // per row or null
  int* separator_flags;  // per row position or null
  int reference_column;  // -1 none
} OLI_TABLE_OPTIONS;

// Placeholder values of numeric cells.
#define OLI_MINUS_INFINITY (-1e100)
#define OLI_PLUS_INFINITY (1e100)
#define OLI_NOT_DETERMINED (2e100)
#define OLI_NO_VALUE (-2e100)
#define OLI_AUTO (3e100)
#define OLI_BLANK (-3e100)

// Table options.
enum {
  OLI_TAB_NO_UNITS = 0x1,
  OLI_TAB_SKIP_ZERO_ROWS = 0x2,
  OLI_TAB_NO_MOVES = 0x4,
  OLI_TAB_STRUCTURE_TAIL = 0x8,
  OLI_TAB_CONDENSED = 0x10,
  OLI_TAB_NUMBER_WIDTH = 0x20,
  OLI_TAB_FLAGS_AROUND = 0x40,
  OLI_TAB_FIXED_WIDTHS = 0x80,
  OLI_TAB_EXTREME_ROWS = 0x100,
  OLI_TAB_REVERSE = 0x200,
  OLI_TAB_FLAGS_896 = 0x400,
  // The table stays within the text area: a numeric column is as wide as its
  // widest number, and a table wider than a line of the table font between
  // the margins is written in parts one below the other, each beginning with
  // the first column (the row's number or name) and holding as many of the
  // following columns as fit.
  OLI_TAB_FIT_WIDTH = 0x800,
};

// Cells longer than this are cut.
enum { OLI_CELL_SIZE = 1000 };

void OliTabelleColumns(int n, OLI_TABLE_COLUMN** array);
void OliTabelle(FILE* stream, int ncols, int nrows, OLI_TABLE_COLUMN* columns, const int* row_mask,
                const int* line_flags, int emphasis, int options, const int* title_counts,
                const char* const* title_lines, int note_count, const char* const* notes);
// Characters of a table line between the margins of the text writer (a
// character of the table font is the text width / 106).
int OliTableLineCharacters(void);
void OliTabelleWithOptions(FILE* stream, int nrows, int ncols, OLI_TABLE_COLUMN* columns,
                           const OLI_TABLE_OPTIONS* options);
void OliTableOptionsInit(OLI_TABLE_OPTIONS* options, int nrows);
void OliTableOptionsFree(OLI_TABLE_OPTIONS* options);

void OliMarkerAdd(int key, const char* marker, const char* footnote);
int OliMarkerCount(void);
void OliMarkerClear(void);
void OliSetLongTableRows(int n);
// The table switch: 0 writes no tables (on in this program).
extern int OliTableSwitch;

int OliColumnIsNumeric(const OLI_TABLE_COLUMN* column);
int OliVisibleLength(const char* text);
// Formats one cell into cell (OLI_CELL_SIZE bytes). key: the footnote key of
// the cell, or null.
void OliTableCell(const char* kind, const void* values, int row, int width, int width_field, int decimals,
                  double factor, int underline, int bold, char* cell, const int* key);
void OliTabelleTransposed(FILE* stream, int nrecords, int nvalues, const OLI_TRANSPOSED_ROW* records);
void OliTransposedCell(const char* kind, const void* values, int row, int width, int width_field, int decimals,
                       double factor, int underline, char* cell);

}  // extern "C"
