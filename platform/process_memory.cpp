#include "process_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

bool keep_freed_memory() {
#if defined(__GLIBC__)
  // Setting either value ends glibc's own adjustment of both (which raises
  // them only after a mapped block was freed), so both are set: the trim
  // threshold above the largest block taken from the heap.
  constexpr int kMappedFrom = 32 << 20, kTrimmedFrom = 64 << 20;
  const bool mapped = mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1;
  const bool trimmed = mallopt(M_TRIM_THRESHOLD, kTrimmedFrom) == 1;
  return mapped && trimmed;
#else
  return false;
#endif
}

}  // namespace platform
