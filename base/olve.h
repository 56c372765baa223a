// olve: the allocator of the procedural libraries (an extra size added to
// every request, a count of live blocks, the end of the process when memory
// runs out, or a null result for a caller that can go on without it) and
// the two small output routines Print_To_File and Console_Printf.
#pragma once

#include <cstdarg>
#include <cstdio>

extern "C" {
void* Mem_Realloc(void* block, int length, int clear);
// Mem_Realloc for a caller that can go on without the memory: when memory
// runs out it returns null, the block stays as it was and the process goes
// on (Mem_Realloc ends it). A request of nothing also gives null.
void* Mem_Try_Realloc(void* block, int length, int clear);
void* Mem_Alloc_Zero(int length);
char* Mem_Strdup(const char* text);
void Copy_Double_Array(int n, double** array, const double* values);
double** Alloc_Matrix(void* block, int rows, int columns);
int Mem_Free(void** block);
int Set_Alloc_Extra(int n);
void Mem_Reset_Count(void);
int Mem_Live_Count(void);
void Check_Alloc(const void* pointer);
[[noreturn]] void Out_Of_Memory(void);

// printf-style output to a stream that may be absent (null: nothing is
// written, 0 returned); the bytes pass unchanged. All print-list text passes
// through here.
int Print_To_File(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int VPrint_To_File(FILE* stream, const char* format, va_list args);

void Set_Console_Trace(int flag);
int Console_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
}

// Frees a block of any pointer type and sets the pointer to null.
template <class T>
inline int Mem_Free(T** block) {
  return Mem_Free(reinterpret_cast<void**>(block));
}
