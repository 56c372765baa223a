// Debug allocation wrappers: every request names the caller's source file,
// line and a label; this form forwards to the runtime allocator.
#pragma once

#include <cstddef>

extern "C" {
void* Dbg_Malloc(const char* file, int line, const char* label, size_t size);
void* Dbg_Calloc(const char* file, int line, const char* label, size_t count, size_t size);
void* Dbg_Realloc(const char* file, int line, const char* label, void* block, size_t size);
char* Dbg_Strdup(const char* file, int line, const char* label, const char* text);
void Dbg_Free(const char* file, int line, const char* label, void* block);

// Control entries of the allocation tracer; without a tracer they do nothing.
void Dbg_Mem_Init(void);
void Dbg_Mem_Exit(void);
void Dbg_Mem_Report(void);
void Dbg_Mem_Set_Label(const char* label);
int Dbg_Mem_Check(void);
int Dbg_Mem_Block_Count(void);
int Dbg_Mem_Leak_Count(void);
int Dbg_Mem_Valid(const void* block);
}
