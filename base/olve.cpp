/*
 * Wraps the debug allocator for the procedural libraries and provides their formatted output. The
 * allocating routines raise a shared count of live blocks when they create a block, and Mem_Free
 * lowers it, so blocks obtained here should be released through Mem_Free. Mem_Realloc and
 * Mem_Try_Realloc share one routine and differ only in whether a failure ends the process. Console
 * output has its own switch and bypasses the counted allocator.
 */
#include "olve.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console.h"
#include "dbg_alloc.h"
#include "message_output.h"

namespace {
int extra_size = 0;
int live_blocks = 0;
const char kFile[] = "olve.cpp";
const char kLabel[] = "null";
}  // namespace

extern "C" {

void Out_Of_Memory(void) {
  Output_Message("Speicher nicht aussreichend!");
  std::exit(0);
}

void Check_Alloc(const void* pointer) {
  if (!pointer) Out_Of_Memory();
}

}  // extern "C"

namespace {

// The reallocation of Mem_Realloc and Mem_Try_Realloc; *failed tells a
// failed allocation from a request of nothing (both give null).
void* reallocate(void* block, int length, int clear, bool* failed) {
  *failed = false;
  // The sum is formed in long, and the extra counts too: with an extra of 16, length 0 still
  // allocates 16 bytes.
  const long total = static_cast<long>(length) + extra_size;
  if (total <= 0) {
    // A request of nothing releases an existing block; the caller keeps null.
    if (block) Mem_Free(&block);
    return nullptr;
  }
  void* result = Dbg_Realloc(kFile, __LINE__, kLabel, block, static_cast<size_t>(total));
  if (!result) {
    *failed = true;
    return nullptr;
  }
  // Resizing an existing block leaves the count alone.
  if (!block) ++live_blocks;
  // This wipes the whole block, including contents carried over from before a resize.
  if (clear) std::memset(result, 0, static_cast<size_t>(total));
  return result;
}

}  // namespace

extern "C" {

void* Mem_Realloc(void* block, int length, int clear) {
  bool failed = false;
  void* result = reallocate(block, length, clear, &failed);
  if (failed) Out_Of_Memory();
  return result;
}

void* Mem_Try_Realloc(void* block, int length, int clear) {
  bool failed = false;
  return reallocate(block, length, clear, &failed);
}

void* Mem_Alloc_Zero(int length) { return Mem_Realloc(nullptr, length, 1); }

// The extra size is not added here, and a null copy goes back to the caller without ending the
// process.
char* Mem_Strdup(const char* text) {
  char* copy = Dbg_Strdup(kFile, __LINE__, kLabel, text);
  if (copy) ++live_blocks;
  return copy;
}

void Copy_Double_Array(int n, double** array, const double* values) {
  if (!array || n <= 0) return;
  // Must be noted before the reallocation, since *array is overwritten afterwards. The values must
  // not lie inside the old array, which may move.
  const bool fresh = *array == nullptr;
  const long total = static_cast<long>(n) * static_cast<long>(sizeof(double)) + extra_size;
  void* result = Dbg_Realloc(kFile, __LINE__, kLabel, *array, static_cast<size_t>(total));
  if (!result) Out_Of_Memory();
  if (fresh) ++live_blocks;
  *array = static_cast<double*>(result);
  if (values) std::memcpy(*array, values, static_cast<size_t>(n) * sizeof(double));
}

// Row pointers and values share one block, so a single Mem_Free releases both. With 8-byte
// pointers, 2 rows of 3 columns take 16 + 48 bytes and row 1 starts at byte 40. The values are not
// initialised.
double** Alloc_Matrix(void* block, int rows, int columns) {
  if (rows <= 0 || columns <= 0) return nullptr;
  const size_t table = static_cast<size_t>(rows) * sizeof(double*);
  const size_t total = table + static_cast<size_t>(rows) * static_cast<size_t>(columns) * sizeof(double) +
                       static_cast<size_t>(extra_size);
  void* result = Dbg_Realloc(kFile, __LINE__, kLabel, block, total);
  if (!result) Out_Of_Memory();
  if (!block) ++live_blocks;
  auto** rows_table = static_cast<double**>(result);
  auto* first = reinterpret_cast<double*>(static_cast<char*>(result) + table);
  for (int i = 0; i < rows; ++i) rows_table[i] = first + static_cast<size_t>(i) * static_cast<size_t>(columns);
  return rows_table;
}

int Mem_Free(void** block) {
  // The pointer is nulled after a release, so a second call through it returns 0 and does not
  // count twice.
  if (!block || !*block) return 0;
  Dbg_Free(kFile, __LINE__, kLabel, *block);
  *block = nullptr;
  --live_blocks;
  return 1;
}

int Set_Alloc_Extra(int n) {
  extra_size = n < 0 ? 0 : n;
  return extra_size;
}

// Only the counter is reset; freeing older blocks afterwards can take it below zero.
void Mem_Reset_Count(void) { live_blocks = 0; }

int Mem_Live_Count(void) { return live_blocks; }

int VPrint_To_File(FILE* stream, const char* format, va_list args) {
  if (!stream || !format) return 0;
  const int n = std::vfprintf(stream, format, args);
  return n < 0 ? 0 : n;
}

int Print_To_File(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = VPrint_To_File(stream, format, args);
  va_end(args);
  return n;
}

}  // extern "C"

namespace {
int console_trace = 1;
}

extern "C" {

void Set_Console_Trace(int flag) { console_trace = flag; }

int Console_Printf(const char* format, ...) {
  if (!console_trace || !format) return 0;
  va_list args;
  va_start(args, format);
  char* text = nullptr;
  const int n = vasprintf(&text, format, args);
  va_end(args);
  // After a failed vasprintf the text pointer is undefined, so it is not freed here.
  if (n < 0) return 0;
  // The trace is code-page text; the console shows it in its own encoding.
  platform::console_write(stdout, text);
  std::free(text);
  // Counts the bytes formatted, before any conversion for the console.
  return n;
}

}  // extern "C"
