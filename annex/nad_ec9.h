// EN 1999 parameter block of a national annex (aluminium structures,
// EN 1999-1-1). Section "#EC9" of an annex file.
#pragma once

#include <cstdio>

typedef struct NAD_EC9_PARAM {
  int national_mode;
  int version;
  double gamma_m0;      // 6.1.3(1) cross-section failure; members of aluminium
  double gamma_m1;      // 6.1.3(1) instability
  double gamma_m2;      // 6.1.3(1) tensile fracture; bearing of aluminium plates (EN 1999-1-1 Table 8.1)
  double gamma_mp;      // 8.1.1(2) pin (bolted) connections
  double gamma_mw;      // welded connections
  double gamma_ms_ser;  // slip resistance, serviceability
  double gamma_ms_ult;  // slip resistance, ultimate limit state
  double gamma_ma;      // adhesive bonded connections
  double gamma_mp_ser;  // pins at serviceability
  double c_constant;    // 6.2.1(5), constant C
} NAD_EC9_PARAM;

extern int NAD_EC9_Report_Flags[3];

void NAD_EC9_Defaults(NAD_EC9_PARAM* block);
void NAD_EC9_Defaults_National(NAD_EC9_PARAM* block);
void NAD_EC9_Set_Mode(NAD_EC9_PARAM* block, int mode);
void NAD_EC9_Write(FILE* stream, const NAD_EC9_PARAM* block);
int NAD_EC9_Read(FILE* stream, NAD_EC9_PARAM* block);
int NAD_EC9_Equal(const NAD_EC9_PARAM* a, const NAD_EC9_PARAM* b);
void NAD_EC9_Copy(NAD_EC9_PARAM* target, const NAD_EC9_PARAM* source);
void NAD_EC9_Report(FILE* stream);

// Designation of a standard (index 0 to 32) in a static buffer that the next
// call overwrites; an empty text outside the table.
const char* NAD_Standard_Name(int index, int with_date, int short_form);
void Set_Standard_Designation_Edition(int edition);
int Get_Standard_Designation_Edition(void);
void Set_Standard_Title_Switch(int value);
int Get_Standard_Title_Switch(void);
