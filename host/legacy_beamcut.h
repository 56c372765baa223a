// The older form of the internal-forces selection: the same tool "Quarnix"
// and result file as beamcut.h, but the user is asked with the host's
// message boxes, the tool is started without waiting for the process
// (YRDSpawnv) and waited for by its window "YRD - Schnittgrößenauswahl" with
// the waiting box of the component selection ("Bitte wählen Sie Schnittgrößen
// aus"). It keeps its own rows; the cut objects go into the beam-cut store's
// list (BeamCut_Object reads the same list).
//
// As in beamcut.h: a stale result file is removed before the tool starts, an
// archive that cannot be extracted, a tool that is missing or did not start,
// a damaged file or more than 10 cuts give 0 with the reason in
// Host_Tool_Refusal; accessors answer only while the rows are loaded.
#pragma once

#include "component_selection.h"
#include "yrdexport.h"

extern "C" {

int legacy_import_beamcut_results(COMPONENT_SELECTION* selection, int a, int b, int c, int d, int n,
                                  const char* const* names);
int legacy_import_beamcut_results_ask(int a, int b, int c, int d, int n, const char* const* names);
// The older single-cut result file ("V:", rows and columns, the rows, "Info").
int legacy_import_beamcut_result(COMPONENT_SELECTION* selection, int a, int b, int c, int d);
int legacy_import_beamcut_result_ask(int a, int b, int c, int d);

// Copies the row's force values; 1, 0 when nothing is loaded or the row does
// not exist. columns (optional) receives the number of values.
int legacy_row_forces(int row, float* values, int* columns);
int legacy_row_code(int row);
double legacy_row_value(int row);
const char* legacy_row_text1(int row);
const char* legacy_row_text2(int row);
const char* legacy_row_text3(int row);
const char* legacy_row_text4(int row);
const char* legacy_row_text5(int row);
const char* legacy_row_text6(int row);
const char* legacy_row_text7(int row);
YRDExportObject* legacy_cut_object(int cut);
int legacy_cut_row_count(int cut);
// The exchange path of the remembered component, null when none.
const char* legacy_selected_exchange_path(void);
void legacy_beamcut_clear(void);
void legacy_free_rows(void);

}  // extern "C"
