// The national annex store: the list of available annexes, the one active
// annex of the process with its parameter blocks, and the accessors through
// which every other library reads them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec6.h"
#include "nad_ec9.h"
#include "nad_wusl.h"

constexpr int kNadListSize = 300;
constexpr int kNadNameSize = 28;  // the record keeps at most 27 characters
constexpr int kNadListNameLength = 100;

constexpr int kNadKindStandard = 19;
constexpr int kNadKindGermany = 18;
// A listed user file whose header cannot be read: no flag.
constexpr int kNadKindUnreadable = -1;

typedef struct NAD_LIST {
  int count;                       // 0 before the first build, at least 2 afterwards
  char* names[kNadListSize];       // owned texts
  int kinds[kNadListSize];         // flag picture: 19 EC standard values, 18 Germany, -1 unreadable
  int file_numbers[kNadListSize];  // 0 shipped (found by name), n > 0 user file n
} NAD_LIST;

typedef struct NAD_RECORD {
  int kind;     // from the annex file's header; 19 standard values; -1 never loaded
  int is_user;  // 1 loaded from a user annex file
  int na_mode;  // national mode of the header; copied into every block on load
  char name[kNadNameSize];
  NAD_EC0_PARAM ec0;
  NAD_WUSL_TABLES wusl;
  NAD_EC2_PARAM ec2;
  NAD_EC3_PARAM ec3;
  NAD_EC5_PARAM ec5;
  NAD_EC6_PARAM ec6;
  NAD_EC9_PARAM ec9;
} NAD_RECORD;

extern NAD_LIST NAD_List;
extern char* Activ_NAD_Name;
extern NAD_RECORD Activ_NAD;

// Pointers to the blocks of Activ_NAD, set by their users from the accessors;
// never null once set, and they follow every change of the active annex.
extern NAD_EC5_PARAM* Activ_NAD_EC5;
extern NAD_EC3_PARAM* Activ_NAD_EC3;
extern NAD_EC9_PARAM* Activ_NAD_EC9;

void Read_NAD_List(void);
int Activate_NAD(void);
void Set_NAD_Activ(const char* name);
const char* Get_NAD_Activ_Name(void);
// The name of the annex whose values are in force, " (benutzerdefiniert)"
// added for a user annex; "EC-Standardparameter" when the file of the active
// annex could not be read and the standard values stand in its place.
const char* Get_NAD_Display_Name(void);

// What the last activation did with the annex asked for (texts in code page
// 437): whether it is installed, why its file could not be used (the
// standard values then stand), and every value of its file that the loader
// replaced.
struct NAD_ACTIVATION {
  std::string asked;
  bool not_installed = false;    // "Deutschland" was activated in its place
  bool standard_values = false;  // the file could not be read: the standard values stand
  std::string problem;           // why the file could not be read
  std::vector<std::string> replaced;
  // Not installed: why the listed user files without a name cannot be read
  // (one of them may have been the annex asked for).
  std::vector<std::string> unnamed_files;
};
const NAD_ACTIVATION& NAD_Last_Activation(void);
// The sentences that say how the annex in force departs from the one asked
// for, one a paragraph; none when the annex asked for is in force as its
// file holds it.
std::vector<std::string> NAD_Activation_Notes(void);
int Get_NAD_Activ_Kind(void);
int Get_NAD_Mode(void);
NAD_EC0_PARAM* Get_NAD_EC0(void);
NAD_WUSL_TABLES* Get_NAD_WUSL(void);
NAD_EC2_PARAM* Get_NAD_EC2(void);
NAD_EC3_PARAM* Get_NAD_EC3(void);
NAD_EC5_PARAM* Get_NAD_EC5(void);
NAD_EC6_PARAM* Get_NAD_EC6(void);
NAD_EC9_PARAM* Get_NAD_EC9(void);
// The annex block of an input file: 1 when the key "ACTIV_NADNAME" stands
// with a whole name behind it (copied into the buffer, cut to size - 1), 0
// when the file has no such key, -1 when the block is cut or damaged (no name
// behind the key, or the file ends inside it).
int Find_NAD_ActivName(FILE* file, char* name, int size);
void Read_NAD_ActivName(FILE* file);
int Write_NAD_ActivName(FILE* file);
// Writes the active annex to <path_stem>_EC2.NAD: 1 when written and closed,
// 0 when the file could not be opened or written.
int Write_NAD_Export_File(const char* path_stem);
void Select_NAD(void);
void Print_NAD_Reports(FILE* stream);
void Print_NAD_EC0_Report(FILE* stream);

// Resets every block of the record to its standard values (kind 19, name
// "EC-Standard"); the wind and snow tables are not touched.
void NAD_Record_Defaults(NAD_RECORD* record);
// Copies a name into the record's 28-byte name (at most 27 characters).
void NAD_Record_Set_Name(NAD_RECORD* record, const char* name);
