// EN 1993 parameter block of a national annex (steel): a sub-block for
// EN 1993-1-1/-1-2 and one for EN 1993-1-8, -1-5, -1-9 and -6.
// Section "#EC3" of an annex file.
#pragma once

#include <cstdio>

typedef struct NAD_EC3_1_PARAM {
  int version;
  double gamma_m0;  // 6.1(1), persistent and transient
  double gamma_m1;
  double gamma_m2;
  double gamma_m0_acc;  // accidental situation
  double gamma_m1_acc;
  double gamma_m2_acc;
  int chi_lt_modified;  // 6.3.2.2(2): chi_LT modified by the factor f
  double kc_value;      // k_c (6.3.2.3(2)) when not taken from table 6.6
  double lambda_lt0;    // 6.3.2.3(1), eq. (6.57)
  double beta_lt;       // 6.3.2.3(1), eq. (6.57)
  int kc_from_table;    // 6.3.2.3(2): k_c from table 6.6
  double f_value;       // 6.3.2.3(2)
  int f_given;          // 6.3.2.3(2): switch for the factor f
  double gamma_m_fi;    // EN 1993-1-2, 2.3(1)
} NAD_EC3_1_PARAM;

typedef struct NAD_EC3_8_PARAM {
  int version;
  double gamma_m3;  // EN 1993-1-8, 2.2(2)
  double gamma_m4;
  double gamma_m5;
  double gamma_m6_ser;
  double gamma_m7;
  double gamma_m3_ser;
  int shear_lag_note;            // EN 1993-1-5, 3.1(1)
  double eta;                    // EN 1993-1-5, 5.1(2)
  double gamma_mf_tolerant_low;  // EN 1993-1-9, 3(7)
  double gamma_mf_safe_low;
  double gamma_mf_tolerant_high;
  double gamma_mf_safe_high;
  double gamma_m_ser_crane;  // EN 1993-6, 7.5(1)
} NAD_EC3_8_PARAM;

typedef struct NAD_EC3_PARAM {
  int na_mode;
  NAD_EC3_1_PARAM ec3_1;
  NAD_EC3_8_PARAM ec3_8;
} NAD_EC3_PARAM;

extern int NAD_EC3_Report_Flags[10];

void NAD_EC3_Defaults(NAD_EC3_PARAM* block);
void NAD_EC3_Defaults_National(NAD_EC3_PARAM* block);
void NAD_EC3_Set_Mode(int* na_mode, int mode);
void NAD_EC3_Write(FILE* stream, const NAD_EC3_PARAM* block);
// status non-zero: annex file, the position behind "#EC3"; 0: older layout.
int NAD_EC3_Read(FILE* stream, NAD_EC3_PARAM* block, int status);
int NAD_EC3_Differs(const NAD_EC3_PARAM* a, const NAD_EC3_PARAM* b);
void NAD_EC3_Copy(NAD_EC3_PARAM* target, const NAD_EC3_PARAM* source);
void NAD_EC3_Relevance(void);
void NAD_EC3_Report(FILE* stream);

void NAD_EC3_1_Defaults(NAD_EC3_1_PARAM* sub);
void NAD_EC3_1_Defaults_National(NAD_EC3_1_PARAM* sub);
void NAD_EC3_8_Defaults(NAD_EC3_8_PARAM* sub);
void NAD_EC3_8_Defaults_National(NAD_EC3_8_PARAM* sub);
void NAD_EC3_1_Write(FILE* stream, const NAD_EC3_1_PARAM* sub);
void NAD_EC3_8_Write(FILE* stream, const NAD_EC3_8_PARAM* sub);
// 0 when read, 1 on failure.
int NAD_EC3_1_Read(FILE* stream, NAD_EC3_1_PARAM* sub);
int NAD_EC3_8_Read(FILE* stream, NAD_EC3_8_PARAM* sub);
int NAD_EC3_1_Differs(const NAD_EC3_1_PARAM* a, const NAD_EC3_1_PARAM* b);
int NAD_EC3_8_Differs(const NAD_EC3_8_PARAM* a, const NAD_EC3_8_PARAM* b);
void NAD_EC3_1_Copy(NAD_EC3_1_PARAM* target, const NAD_EC3_1_PARAM* source);
void NAD_EC3_8_Copy(NAD_EC3_8_PARAM* target, const NAD_EC3_8_PARAM* source);
