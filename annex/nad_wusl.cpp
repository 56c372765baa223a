/*
 * Keeps the numbered load tables of the annexes in memory and moves them between text files and a
 * NAD_WUSL_TABLES block. The definitions come first: they create the tables and fix their columns
 * and rows, and the value sections only fill tables that exist, since those sizes tell how many
 * numbers to read. A table counts as filled only while has_values is set; clearing the flag hides
 * its numbers without freeing them. Writing uses the same tags that the section reader
 * understands, so a stored annex can be read back. Blocks can also be compared, copied and freed
 * here.
 */
#include "nad_wusl.h"

#include "nad_record.h"
#include "nad_text_io.h"
#include "olve.h"
#include "platform.h"
#include "reduvorore.h"
#include "safe_file.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Longer titles are cut to this many bytes when a definition is read.
constexpr int kMaxTitle = 198;
constexpr int kMaxCells = 100000;  // far above any table of EN 1991

// One line without its line end; false at the end of the file.
bool read_line(FILE* f, std::string& line) {
  // An empty line gives true and an empty string, and a last line without a line end still counts.
  // False comes only when no byte is left.
  line.clear();
  int c = fgetc(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = fgetc(f);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// Empty when the host value is not set; the callers take that as "no file".
std::string folder_file(const char* host_value, const char* relative) {
  const char* folder = YRDGetEnv(host_value);
  if (!folder || !*folder) return {};
  return platform::resolve_case(std::string(folder) + "/" + relative);
}

// Takes the slot itself by reference, so that the last Mem_Free works on the entry of the tables
// array and not on a copy. The members go first, as they are reached through the table.
void free_table(NAD_WUSL_TABLE*& t) {
  if (!t) return;
  Mem_Free(&t->title_1);
  Mem_Free(&t->title_2);
  Mem_Free(&t->values_name);
  Mem_Free(&t->word);
  Mem_Free(&t->values);
  Mem_Free(&t);
}

// The values of an annex: cleared before the next annex's values are read.
void clear_values(NAD_WUSL_TABLES* b) {
  b->number = 0;
  for (int& r : b->relevant) r = 0;
  // Tables are counted from 1, as in the tags. Titles, geometry and sizes stay, because they come
  // from the definitions and not from an annex.
  for (int n = 1; n <= NAD_WUSL_TABLE_COUNT; ++n) {
    NAD_WUSL_TABLE* t = b->tables[n];
    if (!t) continue;
    t->has_values = 0;
    Mem_Free(&t->values_name);
    if (t->values) std::memset(t->values, 0, sizeof(double) * t->columns * t->rows);
  }
}

// The table number behind "~TAB" (or "#TAB"); -1 when there is none.
int tab_number(const std::string& line) {
  // "~TAB12 " gives 12. Callers must have checked the four-letter tag first, as substr throws on a
  // shorter line.
  int n = -1;
  std::string rest = trimmed(line.substr(4));
  return NAD_Parse_Int(rest.c_str(), &n) ? n : -1;
}

// Reads one annex's section up to the next "#NAD" line or the end of the file. That line is
// already consumed by then, so it goes back to the caller through pending.
void read_section(FILE* f, NAD_WUSL_TABLES* b, std::string& pending, bool& has_pending) {
  std::string line;
  while (read_line(f, line)) {
    if (starts_with(line, "#NAD")) {
      pending = line;
      has_pending = true;
      return;
    }
    if (starts_with(line, "~DATA")) {
      int ignored = 0, d0 = 0, d1 = 0;
      // The first number is read only to get past it. The other two are stored together or not at
      // all.
      if (NAD_Read_Int(f, &ignored) && NAD_Read_Int(f, &d0) && NAD_Read_Int(f, &d1)) {
        b->data[0] = d0;
        b->data[1] = d1;
      }
      continue;
    }
    if (!starts_with(line, "~TAB")) continue;
    const int n = tab_number(line);
    // Number 99 is no table but the list of relevance flags: a count, a number that is skipped,
    // then the flags. Flags beyond NAD_WUSL_TABLE_COUNT are still read, so that they don't stand
    // in the way of the next tag.
    if (n == 99) {
      int count = 0, ignored = 0;
      if (!NAD_Read_Int(f, &count) || !NAD_Read_Int(f, &ignored)) continue;
      for (int i = 0; i < count; ++i) {
        int flag = 0;
        if (!NAD_Read_Int(f, &flag)) break;
        if (i < NAD_WUSL_TABLE_COUNT) b->relevant[i] = flag;
      }
      continue;
    }
    std::string name;
    if (!read_line(f, name)) return;
    NAD_WUSL_TABLE* t = n >= 1 && n <= NAD_WUSL_TABLE_COUNT ? b->tables[n] : nullptr;
    if (!t) continue;  // its values lines follow as unknown lines
    t->has_values = 0;
    bool complete = true;
    // A table of 3 columns and 2 rows needs 6 numbers. If the sixth is missing, the word found
    // there is put back, so a following tag is still seen, and the table stays without has_values.
    for (int i = 0; i < t->columns * t->rows && complete; ++i) complete = NAD_Read_Double(f, &t->values[i]) != 0;
    Mem_Free(&t->values_name);
    t->values_name = Mem_Strdup(name.c_str());
    t->has_values = complete ? 1 : 0;
  }
}

}  // namespace

// Starts by freeing the tables in the block, so its slots must be null or valid beforehand. The
// result counts different table numbers; a damaged definition ends the reading but keeps the
// tables before it.
int Read_WUSL_Definitions_From(FILE* f, NAD_WUSL_TABLES* b) {
  if (!b) return 0;
  WUSL_Free(b);
  b->number = 0;
  for (int& r : b->relevant) r = 0;
  if (!f) return 0;
  int count = 0;
  std::string line;
  while (read_line(f, line)) {
    if (!starts_with(line, "#TAB")) continue;
    const int n = tab_number(line);
    if (n < 1 || n > NAD_WUSL_TABLE_COUNT) continue;
    std::string title_1, title_2;
    if (!read_line(f, title_1) || !read_line(f, title_2)) break;
    int g[8];
    bool ok = true;
    // After the first failure no further number is read, and the check below ends the loop.
    for (int& v : g) ok = ok && NAD_Read_Int(f, &v);
    int columns = 0, rows = 0;
    char word[200];
    ok = ok && NAD_Read_Int(f, &columns) && NAD_Read_Int(f, &rows) && NAD_Read_Word(f, word, sizeof word);
    // Dividing avoids an overflow of columns * rows: with 300 rows the limit is 333 columns. rows
    // < 1 is tested earlier in the line, so the division never meets zero.
    if (!ok || columns < 1 || rows < 1 || columns > kMaxCells / rows) break;
    // The fifth and sixth numbers become sizes (differences to the first and
    // second); a damaged file must not overflow them.
    const long long width = static_cast<long long>(g[4]) - g[0], height = static_cast<long long>(g[5]) - g[1];
    if (width < INT_MIN || width > INT_MAX || height < INT_MIN || height > INT_MAX) break;
    auto* t = static_cast<NAD_WUSL_TABLE*>(Mem_Alloc_Zero(sizeof(NAD_WUSL_TABLE)));
    t->title_1 = Mem_Strdup(title_1.substr(0, kMaxTitle).c_str());
    t->title_2 = Mem_Strdup(title_2.substr(0, kMaxTitle).c_str());
    t->word = Mem_Strdup(word);
    t->columns = columns;
    t->rows = rows;
    std::memcpy(t->geometry, g, sizeof g);
    // The file gives two positions, the table keeps a size: 10 and 250 become 10 and 240.
    t->geometry[4] -= t->geometry[0];
    t->geometry[5] -= t->geometry[1];
    t->values = static_cast<double*>(Mem_Alloc_Zero(static_cast<int>(sizeof(double)) * columns * rows));
    // A number defined twice keeps the later definition and is counted once.
    if (b->tables[n]) {
      free_table(b->tables[n]);
      --count;
    }
    b->tables[n] = t;
    ++count;
  }
  return count;
}

int Read_WUSL_Definitions(NAD_WUSL_TABLES* b) {
  if (!b) return 0;
  const std::string path = folder_file("DATA", "NAD/WUSL-Tabs.def");
  FILE* f = path.empty() ? nullptr : platform::open_for_reading(path);
  // Also called without a file, so that the block is emptied and old tables don't remain.
  const int count = Read_WUSL_Definitions_From(f, b);
  if (f) fclose(f);
  return count;
}

// Reads every section of that name, so a later one overrides the tables it repeats. Nothing is
// cleared first; values absent from the sections stay as they were.
int Read_WUSL_Values_From(FILE* f, const char* annex_name, NAD_WUSL_TABLES* b) {
  if (!f || !annex_name || !b) return 0;
  int sections = 0;
  std::string line, name;
  bool has_pending = false;
  while (has_pending || read_line(f, line)) {
    // The line handed back by read_section is already in line and is examined without reading
    // another.
    if (has_pending) has_pending = false;
    if (!starts_with(line, "#NAD")) continue;
    if (!read_line(f, name)) break;
    // The whole name: an annex whose name begins another's must not take
    // that annex's section.
    if (trimmed(name) != annex_name) continue;
    int number = 0;
    if (NAD_Read_Int(f, &number)) b->number = number;
    read_section(f, b, line, has_pending);
    ++sections;
  }
  return sections;
}

int Read_WUSL_Values(int user_file, const char* annex_name, NAD_WUSL_TABLES* b) {
  const std::string path = user_file ? folder_file("DRAM", "WUSL-NADs.def") : folder_file("DATA", "NAD/WUSL-Tabs.val");
  if (path.empty()) return 0;
  FILE* f = platform::open_for_reading(path);
  if (!f) return 0;
  Read_WUSL_Values_From(f, annex_name, b);
  // 1 means that the file could be read and closed, not that it had a section for the annex.
  return fclose(f) == 0 ? 1 : 0;
}

int WUSL_Defaults(NAD_WUSL_TABLES* b) {
  if (!b) return 0;
  // Cleared first so that tables missing from the standard section don't keep another annex's
  // values. The two data numbers set below hold unless the section has its own "~DATA".
  clear_values(b);
  b->data[0] = 2;
  b->data[1] = 2;
  return Read_WUSL_Values(0, "EC-Standardparameter", b);
}

void WUSL_Set_Mode(NAD_WUSL_TABLES* b, int na_mode) {
  if (!b) return;
  b->number = na_mode != 0 ? 2 : 1;
  // Tables 8 and 9 are alternatives: national rules keep 8, EC rules keep 9.
  NAD_WUSL_TABLE* dropped = b->tables[na_mode != 0 ? 9 : 8];
  // Only the flag and the name go; without the flag WUSL_Write leaves the table out.
  if (dropped) {
    Mem_Free(&dropped->values_name);
    dropped->has_values = 0;
  }
}

void WUSL_Write(FILE* f, const NAD_WUSL_TABLES* b) {
  if (!f || !b) return;
  fprintf(f, "~DATA\n");
  fprintf(f, "%d %d %d\n\n", 1, b->data[0], b->data[1]);
  for (int n = 1; n <= NAD_WUSL_TABLE_COUNT; ++n) {
    const NAD_WUSL_TABLE* t = b->tables[n];
    if (!t || !t->has_values) continue;
    fprintf(f, "~TAB%d\n", n);
    fprintf(f, "%s\n", t->values_name ? t->values_name : "");
    for (int r = 0; r < t->rows; ++r) {
      // Values lie row by row: with 3 columns, row 1 and column 2 is index 5. The blank before
      // each number keeps the words apart even when one is wider than six characters.
      for (int c = 0; c < t->columns; ++c) fprintf(f, " %6.3f", t->values[r * t->columns + c]);
      fprintf(f, "\n");
    }
    fprintf(f, "\n");
  }
  // The 0 fills the place of the number that read_section skips after the count.
  fprintf(f, "~TAB99\n %d 0", static_cast<int>(NAD_WUSL_TABLE_COUNT));
  for (int r : b->relevant) fprintf(f, " %d", r);
  fprintf(f, "\n\n");
}

int Store_WUSL_Values(int append, const char* annex_name, const NAD_WUSL_TABLES* b) {
  if (!annex_name || !b) return 0;
  const char* folder = YRDGetEnv("DRAM");
  if (!folder || !*folder) return 0;
  const std::string path = platform::resolve_case(std::string(folder) + "/WUSL-NADs.def");
  // Whole or not at all: the values of every other annex in the file stay
  // as they were when the disk is full.
  const int error = platform::write_file_whole(
      path,
      [&](FILE* f) {
        fprintf(f, "#NAD\n%s\n%d\n\n", annex_name, b->number);
        WUSL_Write(f, b);
        // Reports a failed write to write_file_whole, which is to keep the old file in that case.
        return ferror(f) == 0;
      },
      append != 0);
  return error == 0 ? 1 : 0;
}

// Compares tables that both blocks have; names and the block number don't count. Since the file
// keeps three decimals, 0.3333 comes back as 0.333 and is reported as different, 0.0003 being
// above the tolerance.
int WUSL_Differs(const NAD_WUSL_TABLES* a, const NAD_WUSL_TABLES* b) {
  // With a null block the two are equal only if both are null.
  if (!a || !b) return a != b;
  for (int n = 1; n <= NAD_WUSL_TABLE_COUNT; ++n) {
    const NAD_WUSL_TABLE* ta = a->tables[n];
    const NAD_WUSL_TABLE* tb = b->tables[n];
    if (!ta || !tb) continue;
    if ((ta->has_values != 0) != (tb->has_values != 0)) return 1;
    if (!ta->has_values) continue;
    if (ta->columns * ta->rows != tb->columns * tb->rows) return 1;
    for (int i = 0; i < ta->columns * ta->rows; ++i)
      if (std::fabs(ta->values[i] - tb->values[i]) > 0.0001) return 1;
  }
  for (int i = 0; i < NAD_WUSL_TABLE_COUNT; ++i)
    if (a->relevant[i] != b->relevant[i]) return 1;
  return a->data[0] != b->data[0] || a->data[1] != b->data[1];
}

// Copies values into tables that t already has and creates none, so t needs its definitions first.
// The block number is not taken over.
void WUSL_Copy(NAD_WUSL_TABLES* t, const NAD_WUSL_TABLES* s) {
  if (!t || !s) return;
  for (int n = 1; n <= NAD_WUSL_TABLE_COUNT; ++n) {
    NAD_WUSL_TABLE* tt = t->tables[n];
    const NAD_WUSL_TABLE* ts = s->tables[n];
    if (!tt) continue;
    if (ts && ts->has_values && ts->columns * ts->rows == tt->columns * tt->rows) {
      std::memcpy(tt->values, ts->values, sizeof(double) * tt->columns * tt->rows);
      Mem_Free(&tt->values_name);
      tt->values_name = Mem_Strdup("benutzerdefiniert, editierbar");
      tt->has_values = 1;
    } else {
      // Without matching values in the source the table is switched off, so that t doesn't show
      // its old numbers as copied ones.
      tt->has_values = 0;
    }
  }
  std::memcpy(t->relevant, s->relevant, sizeof t->relevant);
  t->data[0] = s->data[0];
  t->data[1] = s->data[1];
}

// Frees the tables but not the block itself, which can be filled again by reading definitions.
void WUSL_Free(NAD_WUSL_TABLES* b) {
  if (!b) return;
  for (auto& t : b->tables) free_table(t);
}

// Fills the shared block without clearing it, so tables that this section lacks keep their present
// values.
int Read_WUSL_DIN_1055(void) { return Read_WUSL_Values(0, "DIN 1055-(4+5)", Get_NAD_WUSL()); }
