/*
 * Forwards allocation requests to the C runtime and ignores the file, line and label passed along,
 * so these blocks and those of malloc and free are interchangeable.
 */
#include "dbg_alloc.h"

#include <cstdlib>
#include <cstring>

extern "C" {

void* Dbg_Malloc(const char*, int, const char*, size_t size) { return std::malloc(size); }

void* Dbg_Calloc(const char*, int, const char*, size_t count, size_t size) { return std::calloc(count, size); }

void* Dbg_Realloc(const char*, int, const char*, void* block, size_t size) { return std::realloc(block, size); }

// A null text gives null, as does a failed allocation; otherwise the caller owns the copy and
// releases it with Dbg_Free.
char* Dbg_Strdup(const char*, int, const char*, const char* text) {
  if (!text) return nullptr;
  const size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

void Dbg_Free(const char*, int, const char*, void* block) { std::free(block); }

void Dbg_Mem_Init(void) {}
void Dbg_Mem_Exit(void) {}
void Dbg_Mem_Report(void) {}
void Dbg_Mem_Set_Label(const char*) {}
int Dbg_Mem_Check(void) { return 0; }
int Dbg_Mem_Block_Count(void) { return 0; }
int Dbg_Mem_Leak_Count(void) { return 0; }
int Dbg_Mem_Valid(const void*) { return 1; }
}
