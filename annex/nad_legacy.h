// Older annex data kept readable: the single annex file "NADs-EC2.DEF" of
// the user data folder, and the annex that input files of format versions 16
// to 22 carry behind the key "ACTIV_NAD_EC2". The embedded annex is matched
// against the annexes of the older file; the connection model then activates
// the name found (Set_NAD_Activ(Get_NAD_Legacy_Name())).
#pragma once

#include <cstdio>

#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"

enum {
  LEGACY_NAD_BUILT_IN = 0,    // origin: the built-in record
  LEGACY_NAD_FROM_FILE = 1,   // origin: a record of the older file
  LEGACY_NAD_FROM_INPUT = 2,  // origin: the annex of an input file
  LEGACY_NAD_KIND_INPUT = 17,
  LEGACY_NAD_NAME_KEPT = 25,  // characters of a name kept from the file
};

typedef struct LEGACY_NAD {
  int kind;  // 19 EC standard values, 18 Germany, 17 embedded in an input file
  int origin;
  char name[28];
  NAD_EC2_PARAM ec2;
  NAD_EC3_PARAM ec3;
  NAD_EC5_PARAM ec5;
  // The legacy load factors: the building partial factors and psi0, psi1,
  // psi2 of the twelve building categories.
  double load_factors[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2];
  double psi[NAD_EC0_CATEGORIES][3];
  struct LEGACY_NAD* prev;
  struct LEGACY_NAD* next;
} LEGACY_NAD;

// Builds the list: the built-in record, then one record per "#NAD" section of
// the older file; the current record is the first of kind 18, else the first.
void Read_Legacy_NAD_List(void);
// Appends a record with the standard values and makes it current.
LEGACY_NAD* New_Legacy_NAD(void);
// Reads the version and the load factors that follow the word "Lastfaktoren".
void Read_Legacy_Load_Factors(FILE* stream, LEGACY_NAD* record);
// Reads the embedded annex at the current position and makes the matching
// record current (the embedded one itself when none matches). Returns 1.
int Read_Legacy_NAD_From_Input(FILE* file);
// 0 when the input file has no "ACTIV_NAD_EC2", else 1.
int Read_NAD_Activ_EC2(FILE* file);
// The name of the current record; "*** unbekannt ***" when there is none.
const char* Get_NAD_Legacy_Name(void);

// The first record of the list (null when empty) and the current one.
const LEGACY_NAD* Legacy_NAD_First(void);
const LEGACY_NAD* Legacy_NAD_Current(void);
// Frees the records; the older file counts as read. Reset_Legacy_NAD_List
// also forgets that, so that the next use reads the older file again.
void Free_Legacy_NAD_List(void);
void Reset_Legacy_NAD_List(void);

// The version text of a module: the first line of "<EXEC>/<module>/VERSION";
// each "<xy" on a further line replaces the last two characters of the text.
// A static buffer, or null when the file or EXEC is missing.
const char* Read_Module_Version(const char* module);
