// Concrete and reinforcing steel after DIN 1045 (7.88) and DIN 1045-1
// (2001): the old grades, the formulas of DIN 1045-1 for the tensile
// strength and the strength development, partial factors, a cache of the
// concrete values of the active EN 1992 annex block, a versioned record file
// of material records and the sheet "Bew.fläche Stabstahl" that sums the
// area of reinforcing bars. The timber design does not use them.
//
// The records CONCRETE_GRADE and REBAR_STEEL with Concrete_Grade_Init,
// Concrete_E_cm and Rebar_Steel_Init live in sheets/concrete_records.h (the
// grade pickers of the sheets need them); this header includes it.
//
// Units: strengths and moduli in kN/m², densities in kg/m³, strains signed
// (compression negative).
#pragma once

#include <cstdio>

#include "concrete_records.h"

extern "C" {

// --- DIN 1045 (7.88) ---
typedef struct OLD_CONCRETE_GRADE {
  char name[24];
  double beta_wn;  // nominal strength
  double beta_r;   // design strength
  double a1, a2, a3, a4, a5;
  double E;
} OLD_CONCRETE_GRADE;

typedef struct OLD_REBAR_GRADE {
  char name[24];
  double f_y;
  double eps_u;
  double factor;
  double E;
} OLD_REBAR_GRADE;

// Class 0 "B15" ... 4 "B55" (above 4: "B55"); returns class + 5.
int Old_Concrete_Init(OLD_CONCRETE_GRADE* record, int cls);
// Old grades have no free definition: a console line, then "B25"; 1.
int Old_Concrete_Free(OLD_CONCRETE_GRADE* record);
int Old_Concrete_Check(void);
int Old_Rebar_Check(void);
// Grade 0 "BSt 220/340", 1 "BSt 420 S", 2 "BSt 500 S" (above 2: "BSt 500 S").
void Old_Rebar_Init(OLD_REBAR_GRADE* record, int grade);
int Old_Rebar_Free(OLD_REBAR_GRADE* record);
// An old class as a DIN 1045-1 record "... (nicht mehr genormt!)".
void Old_Concrete_As_New(CONCRETE_GRADE* record, int cls);
void Old_Rebar_As_New(REBAR_STEEL* record, int grade);

// --- DIN 1045-1 ---
// Strain at the peak and ultimate strain of the parabola-rectangle diagram
// (Table 9), interpolated between the classes.
void Concrete_Strains(double* eps_c2, double* eps_c2u, double f_ck);
double Concrete_f_ctm(double f_ck, double rho);
double Concrete_f_ctk005(double f_ck, double rho);
double Concrete_eta1(double rho);
double Concrete_beta_cc(double t, int cement_class);
double Concrete_gamma_c_Factor(double f_ck, int kind);
double Rebar_gamma_s(int kind);
double Ratio_Or_Zero(double a, double b, double c);

// --- the EN 1992 annex values ---
// Situations: 0 persistent, 1 accidental, 2 earthquake, 3 fatigue, 4
// accidental.
typedef struct EC2_CONSTANTS {
  double gamma_c[5];
  double gamma_s[5];
  double ndp_15_5, ndp_15_6, alpha_cc, ndp_19_2;
} EC2_CONSTANTS;
void LoadConcreteConstants(void);
const EC2_CONSTANTS* EC2_Cache(void);
double EC2_gamma_c(int situation);
double EC2_gamma_s(int situation);
double EC2_f_cd(double f_ck, int situation);

// --- the record file ---
// Results: 0 success, 1 a scan or write failure, 2 a file of a newer
// program version (-1 from RecFile_Begin_Read: an empty file).
enum RECFILE_KIND {
  RECFILE_CHAR = 99,
  RECFILE_DOUBLE = 100,
  RECFILE_INT = 105,
  RECFILE_WORD = 115,
  RECFILE_TEXT = 116
};
int RecFile_Begin_Write(FILE* stream, double data_version);
int RecFile_Write_Version(double structure_version);
int RecFile_Comment(const char* text);
int RecFile_Write_Field(const void* value, int kind);
int RecFile_Write_Missing(int kind);
int RecFile_Write_Long_Text(char* const* text);
int RecFile_End_Record(void);
int RecFile_Mark_Blanks(char* text);
void RecFile_Skip_Comments(void);
int RecFile_Begin_Read(FILE* stream, double program_data_version);
int RecFile_Read_Version(double program_structure_version);
void RecFile_Drop_Version(void);
double RecFile_Current_Version(void);
void RecFile_Set_Version(double version);
int RecFile_Read_Field(void* value, int kind, double field_version, double default_value);
int RecFile_Read_Int(double field_version);
int RecFile_Read_Int_Or(double field_version, int default_value);
int RecFile_Read_Text_Or(char* buffer, double field_version, const char* default_text);
int RecFile_Read_Long_Text(char** text, double field_version, const char* default_text);
int RecFile_Skip_Field(int kind, double field_version);
int RecFile_Skip_Current_Field(int kind);
long RecFile_Tell(void);
int RecFile_Seek(long position);
void RecFile_Unmark_Blanks(char* text);
FILE* RecFile_Read_Stream(void);
FILE* RecFile_Write_Stream(void);
void RecFile_End_Read(void);

// Records: concrete (structure version 1.2) and reinforcing steel (1).
int Concrete_Record_Write(const CONCRETE_GRADE* record);
int Concrete_Record_Read(CONCRETE_GRADE* record);
int Rebar_Record_Write(const REBAR_STEEL* record);
int Rebar_Record_Read(REBAR_STEEL* record);

// --- the rebar area sheet ---
// "Bew.fläche Stabstahl": counts of bars of 6 ... 28 mm; the total area in
// m² when accepted, -1 when cancelled. The counts stay for the next call.
double Rebar_Area_Sheet(void);

}  // extern "C"
