/*
 * Writes, reads and searches blocks of values labelled with seven integer keys, and links a block
 * to its exchange object. Reading goes from the tag line to the key line, then to a comparison
 * with the caller's pattern; the values are read only for the block that matches. Key 6 picks one
 * of two constant tables, and a row's position in that table is the index of the double it names.
 * A block comes from new_yrd_export_param and goes back through free_yrd_export_param, which also
 * releases its values.
 */
#include "yrdexport_param.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "dbg_alloc.h"

namespace {

const char kFile[] = "yrdexport_param.cpp";

// Kinds 0 and 2: displacements, rotations, forces and moments in the
// member's axes l, m, n; kinds 1 and 3 in r, s, t with the support values.
const YRDExportValueName kTableLmn[YRD_VALUE_NAMES] = {
    {"ul", "mm", 0},       {"um", "mm", 1},       {"un", "mm", 2},    {"vl", "\x89", 3},  {"vm", "\x89", 4},
    {"vn", "\x89", 5},     {"N", "kN", 6},        {"V\xC1", "kN", 7}, {"V\xD3", "kN", 8}, {"T", "kN/m", 9},
    {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11}, {"kmod", "-", 24},
};
// Row i names double i of the values, so reordering rows would change how stored data is read.
// Code 18 stands in row 6 here and therefore means double 6. Code 24 is in row 12 of both tables,
// which yrd_export_param_kmod relies on.
const YRDExportValueName kTableRst[YRD_VALUE_NAMES] = {
    {"ur", "mm", 12},    {"us", "mm", 13},    {"ut", "mm", 14},  {"vr", "\x89", 15}, {"vs", "\x89", 16},
    {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19}, {"APt", "kN", 20},  {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", 24},
};

void all_keys_any(int* key) {
  for (int i = 0; i < 7; ++i) key[i] = -1;
}

bool kind_2_or_3(const YRDExportParam* block) { return block && (block->key[6] == 2 || block->key[6] == 3); }

int object_matches(const void* item, const void* key) {
  return match_yrd_export_object(static_cast<const YRDExportObject*>(item), static_cast<const int*>(key));
}

}  // namespace

extern "C" {

YRDExportParam* new_yrd_export_param(void) {
  auto* block = static_cast<YRDExportParam*>(Dbg_Calloc(kFile, __LINE__, "param", 1, sizeof(YRDExportParam)));
  if (block) all_keys_any(block->key);
  return block;
}

// Releases the values, so the block must already be zeroed or in use; raw memory won't do. The
// value_table override survives, and reset_yrd_export_param is the call that drops it too.
int init_yrd_export_param(YRDExportParam* block) {
  if (!block) return 0;
  all_keys_any(block->key);
  Free_Param_Values(&block->values);
  return 1;
}

int reset_yrd_export_param(YRDExportParam* block) {
  if (!init_yrd_export_param(block)) return 0;
  block->value_table = nullptr;
  return 1;
}

int resize_yrd_export_param(YRDExportParam* block, int ints, int doubles, int strings) {
  return block ? Resize_Param_Values(&block->values, ints, doubles, strings) : 0;
}

void clear_yrd_export_param(YRDExportParam* block) {
  if (block) Free_Param_Values(&block->values);
}

void free_yrd_export_param(YRDExportParam* block) {
  if (!block) return;
  Free_Param_Values(&block->values);
  Dbg_Free(kFile, __LINE__, "param", block);
}

int yrd_export_key_value(const int* key, int index) { return key && index >= 0 && index <= 6 ? key[index] : 0; }

int yrd_export_param_int(const YRDExportParam* block, int index) {
  return block ? Param_Int(&block->values, index) : 0;
}

double yrd_export_param_double(const YRDExportParam* block, int index) {
  return block ? Param_Double(&block->values, index) : 0.0;
}

const char* yrd_export_param_string(const YRDExportParam* block, int index) {
  return block ? Param_String(&block->values, index) : "";
}

int write_yrd_export_param_tag(FILE* stream) {
  if (!stream) return 0;
  return std::fprintf(stream, "\n<RZT\n") < 0 || std::ferror(stream) ? 0 : 1;
}

int find_yrd_export_param_tag(FILE* stream, int from_start) {
  return stream ? Find_Tag_Line(stream, "<RZT", from_start) : 0;
}

int write_yrd_export_key(FILE* stream, const int* key) {
  if (!stream || !key) return 0;
  return std::fprintf(stream, "%d|%d|%d|%d|%d|%d|%d\n", key[0], key[1], key[2], key[3], key[4], key[5], key[6]) < 0 ||
                 std::ferror(stream)
             ? 0
             : 1;
}

int read_yrd_export_key(FILE* stream, int* key) {
  if (!stream || !key) return 0;
  all_keys_any(key);
  for (int k = 0; k < 7; ++k) {
    // One decimal integer, directly at the reading position.
    int c = std::fgetc(stream);
    bool negative = false;
    if (c == '-' || c == '+') {
      negative = c == '-';
      c = std::fgetc(stream);
    }
    if (c == EOF || !std::isdigit(c)) return 0;
    long value = 0;
    while (c != EOF && std::isdigit(c)) {
      // Stops growing at nine digits, which keeps the number within an int: 12345678901 becomes
      // 123456789. Further digits are still consumed, so the separator after them is found.
      if (value < 100000000L) value = value * 10 + (c - '0');
      c = std::fgetc(stream);
    }
    key[k] = static_cast<int>(negative ? -value : value);
    if (c == '\r') c = std::fgetc(stream);
    // A short line is valid: "12|3" sets keys 0 and 1 and leaves the other five at -1 from
    // all_keys_any.
    if (c == '\n' || c == EOF) return 1;
    if (c != '|') return 0;
    if (k == 6) {
      Skip_Line(stream);
      return 1;
    }
  }
  return 1;
}

// The -1 wildcard counts on the pattern side only: a key that is itself -1 matches just a pattern
// entry of -1.
int match_yrd_export_key(const int* key, const int* pattern) {
  if (!key) return 0;
  if (!pattern) return 1;
  for (int i = 0; i < 7; ++i)
    if (pattern[i] != -1 && pattern[i] != key[i]) return 0;
  return 1;
}

int write_yrd_export_param(FILE* stream, const YRDExportParam* block) {
  if (!stream || !block) return 0;
  return write_yrd_export_param_tag(stream) && write_yrd_export_key(stream, block->key) &&
                 Write_Param_Values(stream, &block->values)
             ? 1
             : 0;
}

int read_yrd_export_param(FILE* stream, const int* pattern, YRDExportParam* block) {
  if (!stream || !block) return 0;
  // Each pass overwrites block->key, so after a failed search it no longer holds the caller's key.
  // The search starts at the current position, which lets repeated calls walk through matching
  // blocks; a key line that can't be parsed ends it.
  for (;;) {
    if (!Find_Tag_Line(stream, "<RZT", 0)) return 0;
    if (!read_yrd_export_key(stream, block->key)) return 0;
    if (match_yrd_export_key(block->key, pattern)) break;
  }
  return Read_Param_Values(stream, 0, 0, 0, &block->values, 1);
}

const YRDExportValueName* yrd_export_value_table(int kind) {
  if (kind == 0 || kind == 2) return kTableLmn;
  if (kind == 1 || kind == 3) return kTableRst;
  return nullptr;
}

const YRDExportValueName* yrd_export_param_value_table(const YRDExportParam* block) {
  return block ? yrd_export_value_table(block->key[6]) : nullptr;
}

int yrd_export_value_index(const YRDExportValueName* table, int code) {
  if (!table) return -1;
  for (int i = 0; i < YRD_VALUE_NAMES; ++i)
    if (table[i].code == code) return i;
  return -1;
}

const YRDExportValueName* yrd_export_value_entry(const YRDExportValueName* table, int code) {
  const int i = yrd_export_value_index(table, code);
  return i >= 0 ? &table[i] : nullptr;
}

int yrd_export_param_values(const YRDExportParam* block, const int* codes, int count, double* out) {
  if (!out) return 0;
  auto zero = [&] {
    for (int j = 0; j < count; ++j) out[j] = 0.0;
  };
  if (!block) {
    zero();
    return 0;
  }
  // The block's own table wins over the one for its kind. Without codes no table is needed, as the
  // doubles are then copied by position.
  const YRDExportValueName* table = block->value_table ? block->value_table : yrd_export_param_value_table(block);
  if (!table && codes) {
    zero();
    return 0;
  }
  for (int j = 0; j < count; ++j) {
    if (!codes) {
      out[j] = Param_Double(&block->values, j);
      continue;
    }
    // With kind 1, code 20 gives row 8 and so double 8, while code 6 is absent and gives 0.0; the
    // function still returns 1.
    const int i = yrd_export_value_index(table, codes[j]);
    out[j] = i >= 0 ? Param_Double(&block->values, i) : 0.0;
  }
  return 1;
}

double yrd_export_param_kmod(const YRDExportParam* block) {
  return kind_2_or_3(block) ? Param_Double(&block->values, 12) : 0.0;
}

int yrd_export_param_first_int(const YRDExportParam* block) {
  return kind_2_or_3(block) ? Param_Int(&block->values, 0) : 0;
}

// Compares exactly, with key 0 as the ID and key 1 as the kind; -1 isn't a wildcard here.
int match_yrd_export_object(const YRDExportObject* object, const int* key) {
  return object && key && object->header.value == key[0] && object->header.kind == key[1] ? 1 : 0;
}

YRDExportObject* Find_YRDExportParam_Obj(const int* key, const YRDExportBlock* block) {
  if (!key || !block) return nullptr;
  int position = 0;
  auto* found = static_cast<YRDExportObject*>(PtrArr_Find_If(&block->objects, key, object_matches, &position));
  if (!found) std::printf("Find_YRDExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
  return found;
}

YRDExportObject* find_yrd_export_object(int kind, int id, const YRDExportBlock* block) {
  if (!block) return nullptr;
  // Only the first two entries are compared, and the ID comes before the kind, the reverse of the
  // parameters. Unlike Find_YRDExportParam_Obj, a miss prints nothing.
  const int key[7] = {id, kind, -1, -1, -1, -1, -1};
  int position = 0;
  return static_cast<YRDExportObject*>(PtrArr_Find_If(&block->objects, key, object_matches, &position));
}

}  // extern "C"
