// Shared between the beam-cut store and its legacy twin: the rows of a
// result file, the list of the cuts' exchange objects and the readers of
// the two result-file forms.
#pragma once

#include <cstdio>

#include "beamcut.h"

namespace beamcut {

struct RowStore {
  BEAMCUT_ROW* rows = nullptr;
  int count = 0;
  int per_row = 0;  // values per row
  int loaded = 0;
};

// Frees the rows (values and texts of each, then the array); the counts and
// the loaded flag stay.
void free_rows(RowStore& store);

// The cut-object list of the beam-cut store.
void clear_cuts();
int cut_count();
YRDExportObject* cut_object(int cut);
int cut_row_count(int cut);

enum class Read {
  Loaded,
  NoKeyword,  // no "MULTICUT" or "RESULTS" line
  CutCount,   // the file's cut count differs from the request
  Damaged,    // a number that cannot be read, a cut-short row
  NoRows,     // the file holds no row
};

// Reads the multi-cut result file for n cuts (at most BEAMCUT_MAX_CUTS) into
// the rows and the cut-object list; rows are loaded only with Read::Loaded.
Read read_multicut(FILE* f, int n, RowStore& store);
// Reads the older single-cut result file; the rows stay loaded when only
// the "Info" block is missing or short.
Read read_single(FILE* f, RowStore& store);

// The refusal text of a reading result.
const char* read_reason(Read result);

}  // namespace beamcut
