// How the process keeps the memory it frees.
#pragma once

namespace platform {

// Freed memory stays with the process for its next use instead of going back
// to the system at once: up to 64 MB at the top of the heap, and blocks up to
// 32 MB are taken from the heap, not mapped one by one. A connection check of
// many load combinations holds megabytes of results; each new position and
// each new data object frees them and asks for them again, and memory that
// went back to the system costs a page fault on every page when it is touched
// again (a third of the first check on a virtual machine). Called once at the
// program's start; returns whether the allocator took the settings.
bool keep_freed_memory();

}  // namespace platform
