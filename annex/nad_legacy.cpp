/*
 * Keeps the older annex records in a doubly linked list and marks one of them as current. The list
 * starts with a built-in standard record, followed by those read from NADs-EC2.DEF. An annex
 * embedded in an input file is appended, compared with the records before it, and either dropped
 * in favour of the first match or kept as the current one. The list state is shared by the whole
 * file, and the name query and the input reader load it on first use. A separate routine reads a
 * module's version text.
 */
#include "nad_legacy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nad_file.h"
#include "nad_record.h"
#include "nad_text_io.h"
#include "olve.h"
#include "platform.h"
#include "safe_file.h"

namespace {

LEGACY_NAD* first = nullptr;
LEGACY_NAD* last = nullptr;
LEGACY_NAD* current = nullptr;
int count = 0;
int loaded = 0;

constexpr int kLineSize = 200;  // lines of at most 199 characters

// The name's first keep characters (fewer than the field holds), the rest of
// the field zero.
void set_name(LEGACY_NAD* r, const char* name, int keep) {
  // Clearing the whole field first keeps the name terminated, as at most sizeof name - 1 bytes are
  // copied over it.
  std::memset(r->name, 0, sizeof r->name);
  std::memcpy(r->name, name, strnlen(name, std::min(static_cast<size_t>(keep), sizeof r->name - 1)));
}

void standard_load_factors(LEGACY_NAD* r) {
  NAD_EC0_PARAM ec0;
  NAD_EC0_Defaults(&ec0);
  std::memcpy(r->load_factors, ec0.building_factors, sizeof r->load_factors);
  for (int c = 0; c < NAD_EC0_CATEGORIES; ++c)
    for (int j = 0; j < 3; ++j) r->psi[c][j] = ec0.building_psi[c][j];
}

void standard_blocks(LEGACY_NAD* r) {
  NAD_EC2_Defaults(&r->ec2);
  NAD_EC3_Defaults(&r->ec3);
  NAD_EC5_Defaults(&r->ec5);
}

// Takes the record out of the list without freeing it. It also clears current when that was the
// record, so a caller sets current afterwards.
void unlink_record(LEGACY_NAD* r) {
  if (r->prev)
    r->prev->next = r->next;
  else
    first = r->next;
  if (r->next)
    r->next->prev = r->prev;
  else
    last = r->prev;
  if (current == r) current = nullptr;
  --count;
}

// The three blocks in the older layout, then the optional load factors. The
// word after the blocks is put back when it is not "Lastfaktoren": it may be
// the "#NAD" that begins the next record.
void read_blocks(FILE* f, LEGACY_NAD* r) {
  NAD_EC2_Read(f, &r->ec2);
  NAD_EC3_Read(f, &r->ec3, 0);
  NAD_EC5_Read(f, &r->ec5, 0);
  // Taken before the word is read: with "#NAD" consumed, the loop in Read_Legacy_NAD_List would
  // see just the rest of that line and pass over the record.
  const long before = std::ftell(f);
  char word[64];
  if (NAD_Read_Word(f, word, sizeof word) && std::strcmp(word, "Lastfaktoren") == 0) {
    Read_Legacy_Load_Factors(f, r);
  } else {
    std::clearerr(f);
    std::fseek(f, before, SEEK_SET);
  }
}

bool load_factors_equal(const LEGACY_NAD* a, const LEGACY_NAD* b) {
  const double* fa = &a->load_factors[0][0][0];
  const double* fb = &b->load_factors[0][0][0];
  // Values up to 0.0001 apart count as equal: 1.35 and 1.35005 match, 1.35 and 1.3502 do not.
  for (size_t i = 0; i < sizeof a->load_factors / sizeof(double); ++i)
    if (std::fabs(fa[i] - fb[i]) > 0.0001) return false;
  for (int c = 0; c < NAD_EC0_CATEGORIES; ++c)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(a->psi[c][j] - b->psi[c][j]) > 0.0001) return false;
  return true;
}

bool matches(const LEGACY_NAD* embedded, const LEGACY_NAD* r) {
  if (!NAD_EC2_Differs(&embedded->ec2, &r->ec2) && !NAD_EC3_Differs(&embedded->ec3, &r->ec3) &&
      !NAD_EC5_Differs(&embedded->ec5, &r->ec5) && load_factors_equal(embedded, r))
    return true;
  // An annex with national rules stands for the first listed annex that has
  // national rules in the same part.
  return (embedded->ec2.national_mode != 0 && r->ec2.national_mode != 0) ||
         (embedded->ec3.na_mode != 0 && r->ec3.na_mode != 0) ||
         (embedded->ec5.national_mode != 0 && r->ec5.national_mode != 0);
}

// Reads one line; the rest of a longer line is passed over.
bool read_line(FILE* f, char* line, int size) {
  if (!std::fgets(line, size, f)) return false;
  if (!std::strchr(line, '\n')) {
    int c;
    // Otherwise the rest would come back as a line of its own: of 250 characters read with size
    // 200, 199 are kept and 51 dropped.
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  return true;
}

}  // namespace

// Appends a record filled with standard values and makes it current; the caller then overwrites
// what it knows better. Null, with the list unchanged, when there is no memory.
LEGACY_NAD* New_Legacy_NAD(void) {
  auto* r = static_cast<LEGACY_NAD*>(Mem_Alloc_Zero(sizeof(LEGACY_NAD)));
  if (!r) return nullptr;
  r->kind = 19;
  r->origin = LEGACY_NAD_FROM_FILE;
  set_name(r, "EC-Standardparameter", sizeof r->name - 1);
  standard_blocks(r);
  standard_load_factors(r);
  r->prev = last;
  if (last)
    last->next = r;
  else
    first = r;
  last = r;
  ++count;
  current = r;
  return r;
}

void Read_Legacy_Load_Factors(FILE* f, LEGACY_NAD* r) {
  if (!f || !r) return;
  int version = 0;
  // Without a readable version number the load factors already in the record stay.
  if (!NAD_Read_Int(f, &version)) return;
  NAD_EC0_Read_Load_Factors(f, version, r->load_factors, &r->psi[0][0], 3);
}

void Read_Legacy_NAD_List(void) {
  Free_Legacy_NAD_List();
  // Comes first, so the list has an entry even when the file is not there.
  LEGACY_NAD* built_in = New_Legacy_NAD();
  if (built_in) built_in->origin = LEGACY_NAD_BUILT_IN;

  const char* dram = std::getenv("DRAM");
  FILE* f = dram ? platform::open_for_reading(platform::resolve_case(std::string(dram) + "/NADs-EC2.DEF")) : nullptr;
  if (f) {
    char line[kLineSize];
    while (read_line(f, line, sizeof line)) {
      if (std::strncmp(line, "#NAD", 4) != 0) continue;
      LEGACY_NAD* r = New_Legacy_NAD();
      if (!r) break;
      int kind = 0;
      if (NAD_Read_Int(f, &kind)) r->kind = kind;
      char name[kNadListNameLength + 1];
      // Without a name in the file the standard name set by New_Legacy_NAD stays.
      if (NAD_Read_Name(f, name, sizeof name) >= 0) set_name(r, name, LEGACY_NAD_NAME_KEPT);
      standard_blocks(r);
      read_blocks(f, r);
    }
    std::fclose(f);
  }

  // New_Legacy_NAD has left the last record current, so the choice is made anew: the first record
  // of kind 18, else the head of the list.
  current = first;
  for (LEGACY_NAD* r = first; r; r = r->next)
    if (r->kind == 18) {
      current = r;
      break;
    }
  // Set even when no file was found, so the file is not looked for again until
  // Reset_Legacy_NAD_List or a direct call.
  loaded = 1;
}

int Read_Legacy_NAD_From_Input(FILE* file) {
  LEGACY_NAD* embedded = New_Legacy_NAD();
  if (!embedded || !file) return 1;
  embedded->kind = LEGACY_NAD_KIND_INPUT;
  embedded->origin = LEGACY_NAD_FROM_INPUT;
  set_name(embedded, "lokale Definitionen", sizeof embedded->name - 1);
  read_blocks(file, embedded);

  // The new record is the last one, so the search covers those before it, the built-in one first.
  for (LEGACY_NAD* r = first; r && r != embedded; r = r->next) {
    if (matches(embedded, r)) {
      unlink_record(embedded);
      Mem_Free(&embedded);
      // Must follow unlink_record, which has just cleared current.
      current = r;
      return 1;
    }
  }
  current = embedded;
  return 1;
}

int Read_NAD_Activ_EC2(FILE* file) {
  // Loading must come first: it frees the whole list, so a later load would discard the embedded
  // record, and the comparison needs the listed ones.
  if (!loaded) Read_Legacy_NAD_List();
  if (!file || !NAD_Find_Line(file, "ACTIV_NAD_EC2")) return 0;
  Read_Legacy_NAD_From_Input(file);
  return 1;
}

// The text belongs to the current record and is valid until that record is freed.
const char* Get_NAD_Legacy_Name(void) {
  if (!loaded) Read_Legacy_NAD_List();
  return current ? current->name : "*** unbekannt ***";
}

// Unlike the name query, these two do not load the list and give null before it is loaded.
const LEGACY_NAD* Legacy_NAD_First(void) { return first; }
const LEGACY_NAD* Legacy_NAD_Current(void) { return current; }

// Leaves loaded as it is, so the list is not read again on demand; Reset_Legacy_NAD_List clears
// that flag too.
void Free_Legacy_NAD_List(void) {
  while (first) {
    LEGACY_NAD* r = first;
    unlink_record(r);
    Mem_Free(&r);
  }
  current = nullptr;
}

void Reset_Legacy_NAD_List(void) {
  Free_Legacy_NAD_List();
  loaded = 0;
}

// The first line gives the version; in later lines the two characters behind a "<" replace its
// last two. "12.00" followed by a line with "<07>" gives "12.07", and a further "<08>" gives
// "12.08". The result is a static buffer that the next successful call overwrites.
const char* Read_Module_Version(const char* module) {
  static char version[256];
  const char* exec = std::getenv("EXEC");
  if (!exec || !module) return nullptr;
  FILE* f = platform::open_for_reading(platform::resolve_case(std::string(exec) + "/" + module + "/VERSION"));
  if (!f) return nullptr;
  std::string line;
  auto next_line = [&]() {
    line.clear();
    int c = std::fgetc(f);
    // False just when no character is left, so an empty line and a last line without a line end
    // still count.
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(f)) line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  if (!next_line()) line.clear();
  std::strncpy(version, line.substr(0, sizeof version - 1).c_str(), sizeof version - 1);
  version[sizeof version - 1] = 0;
  while (next_line()) {
    for (size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1)) {
      // The patch needs two characters behind the "<" and a version text of
      // at least two characters to take them.
      const size_t length = std::strlen(version);
      if (line.size() < at + 3 || length < 2) continue;
      version[length - 2] = line[at + 1];
      version[length - 1] = line[at + 2];
    }
  }
  std::fclose(f);
  return version;
}
