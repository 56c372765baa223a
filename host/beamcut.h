// The beam-cut store and the environment's internal-forces selection tool
// "Quarnix".
//
// Import_BeamCutMultiResults chooses the component (the one of the previous
// import when the user agrees, else with the component selection tool),
// provides its exchange file (extracted from its archive as "AAAA.EX2" into
// TEMP when it lies in one, and removed again after the tool), runs
//   <EXEC>/Quarnix.exe <exchange file> a b c d [n name_1 ... name_n]
// and waits for its end without processing window events, then reads the
// tool's result file "<TEMP>/Quarnix.res" into the store:
//   a line beginning with "MULTICUT", the cut count (= n), n exchange
//   objects (yrdexport.h) in the order of the names, a line beginning with
//   "RESULTS", one row count per cut, then per row 6 * n numbers (for each
//   cut three force and three moment components), an integer code, a number
//   value and two texts in the bytes 0xAE and 0xAF.
// A result file of an earlier run is removed before the tool starts, so that
// only this run's file is read. A tool that did not start, could not be
// waited for, an archive that could not be extracted, a damaged file (a
// number that cannot be read, a cut-short row) or more than 10 cuts give 0
// and an empty store; the reason is in Host_Tool_Refusal (host_tools.h).
//
// The store answers only while it is loaded (every row of the file read):
// every accessor gives 0, 0.0 or null for an index outside the rows or cuts.
// The objects and texts handed out belong to the store and live until
// BeamCut_Clear or the next import. Order of use: one import, accessors,
// BeamCut_Clear.
#pragma once

#include <QString>

#include "component_selection.h"
#include "yrdexport.h"

extern "C" {

// One result row (one load combination).
typedef struct BEAMCUT_ROW {
  int code;        // non-zero: an accidental combination
  float value;     // k_mod
  float* values;   // six per cut: force 1..3, moment 1..3
  char* texts[7];  // code page 437, null for an empty text
} BEAMCUT_ROW;

// The most cuts the store holds.
enum { BEAMCUT_MAX_CUTS = 10 };

int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* names);
int Import_BeamCutMultiResults0(COMPONENT_SELECTION* component, int a, int b, int c, int d, int n,
                                const char* const* names);
// 0 refused (nothing started), 1 the tool ran and ended, 2 it did not start
// within 30 s, 3 waiting for its end failed.
int Start_QuarnixTool(const char* path, int a, int b, int c, int d, int n, const char* const* names);

YRDExportObject* BeamCut_Object(int cut);
int BeamCut_ObjectRowCount(int cut);
int BeamCut_RowCount(void);
int BeamCut_ValuesPerRow(void);
int BeamCut_RowForces(int row, float* values);
int BeamCut_RowCode(int row);
double BeamCut_RowValue(int row);
const char* BeamCut_RowText1(int row);
const char* BeamCut_RowText2(int row);
const char* BeamCut_RowText3(int row);
const char* BeamCut_RowText4(int row);
const char* BeamCut_RowText5(int row);
const char* BeamCut_RowText6(int row);
const char* BeamCut_RowText7(int row);
void BeamCut_Clear(void);
void Free_BeamCutRows(void);

// The single-cut variant: the older result file "V:<version>", row count and
// values per row, the rows, then "<count> Info" and five texts per row.
int Import_BeamCutResults(int a, int b, int c, int d);
int Import_BeamCutResults0(COMPONENT_SELECTION* component, int a, int b, int c, int d);

}  // extern "C"

// A code-page-437 text as a Unicode string (the program's one conversion).
QString dos_to_qstring(const char* text);
