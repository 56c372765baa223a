#include "process_memory.h"

#include <gtest/gtest.h>

#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

// Results of a check freed in blocks of 8 KB (100 fasteners of one load
// combination) stay with the process: the next check takes them without the
// system's page faults. Without the settings glibc gives the top of the heap
// back once more than 128 KB are free there.
TEST(KeepFreedMemory, FreedResultsStayInTheHeap) {
  ASSERT_TRUE(platform::keep_freed_memory());
  constexpr size_t kBlocks = 1200, kBlock = 8000;
  const size_t before = mallinfo2().arena;
  std::vector<char*> blocks;
  for (size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(new char[kBlock]);
    blocks.back()[0] = 1;
  }
  const size_t grown = mallinfo2().arena;
  ASSERT_GE(grown, before + kBlocks * kBlock);
  for (char* b : blocks) delete[] b;
  // The heap is as large as before the blocks were freed.
  EXPECT_EQ(mallinfo2().arena, grown);
  // A block of 1 MB comes from the heap, not from a mapping of its own.
  const size_t mapped = mallinfo2().hblkhd;
  char* large = new char[1 << 20];
  large[0] = 1;
  EXPECT_EQ(mallinfo2().hblkhd, mapped);
  delete[] large;
}
#endif
