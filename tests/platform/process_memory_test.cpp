#include "process_memory.h"

#include <gtest/gtest.h>

#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

// Results of a check freed in blocks of 8 KB (100 fasteners of one load
// combination) stay with the process: the next check takes them without the
// system's page faults. Without the settings glibc gives the top of the heap
// back once more than 128 KB are free there. Whatever ran before in the
// process (other tests that freed memory), the blocks are taken from the
// top of the heap: the free blocks that could hold one are used up first.
// (After a test that freed a mapped block glibc raises its thresholds
// itself; the test tells the settings from the defaults when it runs alone,
// as ctest runs it.)
TEST(KeepFreedMemory, FreedResultsStayInTheHeap) {
  ASSERT_TRUE(platform::keep_freed_memory());
  constexpr size_t kBlocks = 1200, kBlock = 8000;
  const auto take = [](std::vector<char*>* blocks) {
    blocks->push_back(new char[kBlock]);
    blocks->back()[0] = 1;
  };
  // Free blocks of an earlier use, until the heap has to grow.
  std::vector<char*> earlier;
  const size_t start = mallinfo2().arena;
  while (mallinfo2().arena == start && earlier.size() < (size_t{1} << 20)) take(&earlier);
  ASSERT_GT(mallinfo2().arena, start);
  const size_t before = mallinfo2().arena, in_use = mallinfo2().uordblks;
  std::vector<char*> blocks;
  for (size_t i = 0; i < kBlocks; ++i) take(&blocks);
  const size_t grown = mallinfo2().arena;
  ASSERT_GE(mallinfo2().uordblks, in_use + kBlocks * kBlock);
  ASSERT_GT(grown, before);
  for (char* b : blocks) delete[] b;
  // The heap is as large as before the blocks were freed.
  EXPECT_EQ(mallinfo2().arena, grown);
  // A block of 1 MB comes from the heap, not from a mapping of its own.
  const size_t mapped = mallinfo2().hblkhd;
  char* large = new char[1 << 20];
  large[0] = 1;
  EXPECT_EQ(mallinfo2().hblkhd, mapped);
  delete[] large;
  for (char* b : earlier) delete[] b;
}
#endif
