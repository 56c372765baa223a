// EN 1996 block of a national annex: partial factors of masonry
// (EN 1996-1-1, 2.4.3 and 2.4.4).
#pragma once

#include <cstdio>

typedef struct NAD_EC6_PARAM {
  int national_mode;       // set from the annex header on load
  double gamma_m;          // ULS, persistent and transient design situation (2.4.3)
  double gamma_m_acc;      // ULS, accidental design situation
  double gamma_m_seismic;  // ULS, seismic design situation
  double gamma_m_sls;      // serviceability limit state (2.4.4)
} NAD_EC6_PARAM;

enum { NAD_EC6_VERSION = 1 };

void NAD_EC6_Defaults(NAD_EC6_PARAM* block);
void NAD_EC6_Defaults_National(NAD_EC6_PARAM* block);
void NAD_EC6_Set_Mode(NAD_EC6_PARAM* block, int mode);
// 1 on success; 0 for a missing stream or block or a failed write.
int NAD_EC6_Write(FILE* stream, const NAD_EC6_PARAM* block);
// Reads the version and the national mode, and from version 1 on the four
// factors. The block starts from the standard values, so a version-0 section
// or a factor that cannot be read keeps the standard factor. 1 when the whole
// section was read.
int NAD_EC6_Read(FILE* stream, NAD_EC6_PARAM* block);
int NAD_EC6_Equal(const NAD_EC6_PARAM* a, const NAD_EC6_PARAM* b);
void NAD_EC6_Copy(NAD_EC6_PARAM* target, const NAD_EC6_PARAM* source);

// The two relevance flags of the report: the rows of 2.4.3 and 2.4.4, and
// the accidental and seismic rows.
void NAD_EC6_Relevance(int* rows, int* situations);
// The two application numbers whose accidental and seismic rows show when
// their registry entry has no flag strings (the maker's product data; null
// or zeros: every registered application shows them, the state at start).
void NAD_EC6_Set_App_Numbers(const int numbers[2]);
// The report of the active annex's block into a print-list stream. The
// annex reports give EN 1996 no parameter groups, so the print list does not
// call it.
void NAD_EC6_Report(FILE* stream);
