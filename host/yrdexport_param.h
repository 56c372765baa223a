// Keyed parameter blocks of the environment's exchange files: values that
// belong to an exchange object and to further keys (displacements,
// rotations, forces, moments and k_mod, by the positions of two value-name
// tables).
//
// Text form of one block: an empty line, the tag line "<RZT", the key line
// (seven decimal integers joined by "|"), then the PARAM_VALUES text form.
// A reader takes fewer keys (the missing ones stay -1) and skips what follows
// a seventh key and its "|". Keys: 0 the ID and 1 the kind of the exchange
// object the block belongs to, 2 to 5 further keys of the writer, 6 the
// block kind 0 to 3 (its value-name table). -1 in a search pattern is "any".
//
// Null arguments give 0, 0.0, null or the empty string.
#pragma once

#include <cstdio>

#include "ptrarr.h"
#include "yrdexport.h"

extern "C" {

typedef struct YRDExportValueName {
  const char* name;  // bytes of the environment's fonts (0xC1, 0xD3 subscripts)
  const char* unit;  // 0x89 the unit of a rotation
  int code;          // quantity code
} YRDExportValueName;

enum { YRD_VALUE_NAMES = 13 };

typedef struct YRDExportParam {
  int key[7];
  PARAM_VALUES values;
  const YRDExportValueName* value_table;  // overrides the block kind's table; normally null
} YRDExportParam;

// An exchange block as far as these functions use it: its objects.
typedef struct YRDExportBlock {
  PTRARR objects;  // of YRDExportObject
} YRDExportBlock;

YRDExportParam* new_yrd_export_param(void);
int init_yrd_export_param(YRDExportParam* block);
int reset_yrd_export_param(YRDExportParam* block);
int resize_yrd_export_param(YRDExportParam* block, int ints, int doubles, int strings);
void clear_yrd_export_param(YRDExportParam* block);
void free_yrd_export_param(YRDExportParam* block);
int yrd_export_key_value(const int* key, int index);
int yrd_export_param_int(const YRDExportParam* block, int index);
double yrd_export_param_double(const YRDExportParam* block, int index);
const char* yrd_export_param_string(const YRDExportParam* block, int index);

int write_yrd_export_param_tag(FILE* stream);
int find_yrd_export_param_tag(FILE* stream, int from_start);
int write_yrd_export_key(FILE* stream, const int* key);
int read_yrd_export_key(FILE* stream, int* key);
int match_yrd_export_key(const int* key, const int* pattern);
int write_yrd_export_param(FILE* stream, const YRDExportParam* block);
// Reads the next block whose key matches the pattern; 1 when its values
// were read.
int read_yrd_export_param(FILE* stream, const int* pattern, YRDExportParam* block);

// The value-name table of a block kind (0 and 2, or 1 and 3), null for
// another kind.
const YRDExportValueName* yrd_export_value_table(int kind);
const YRDExportValueName* yrd_export_param_value_table(const YRDExportParam* block);
int yrd_export_value_index(const YRDExportValueName* table, int code);
const YRDExportValueName* yrd_export_value_entry(const YRDExportValueName* table, int code);
// count doubles by quantity code (without codes: the first count doubles);
// a code not in the table gives 0.0.
int yrd_export_param_values(const YRDExportParam* block, const int* codes, int count, double* out);
double yrd_export_param_kmod(const YRDExportParam* block);
int yrd_export_param_first_int(const YRDExportParam* block);

int match_yrd_export_object(const YRDExportObject* object, const int* key);
// The first object of the block that belongs to the key; without one a line
// on standard output and null.
YRDExportObject* Find_YRDExportParam_Obj(const int* key, const YRDExportBlock* block);
YRDExportObject* find_yrd_export_object(int kind, int id, const YRDExportBlock* block);

}  // extern "C"
