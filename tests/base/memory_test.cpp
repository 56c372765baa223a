/*
 * Checks the counted allocation functions, the matrix and copy helpers built on them, the debug
 * layer, and what happens when memory runs out. The live count and the extra size added to
 * requests are shared by all callers, so the fixture resets both before each test. Cases that end
 * the process or limit its memory run in a child process and report through its exit code.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

#include "dbg_alloc.h"
#include "message_output.h"
#include "olve.h"

class Memory : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Alloc_Extra(0);
    Mem_Reset_Count();
  }
  void TearDown() override { Set_Alloc_Extra(0); }
};

TEST_F(Memory, NewBlockIsZeroedAndCountedOnce) {
  auto* p = static_cast<unsigned char*>(Mem_Realloc(nullptr, 32, 1));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(p[i], 0);
  EXPECT_EQ(Mem_Live_Count(), 1);
  // Growing a block is not a new allocation, so the count stays at 1.
  p = static_cast<unsigned char*>(Mem_Realloc(p, 64, 0));
  EXPECT_EQ(Mem_Live_Count(), 1);
  // Takes the address of the pointer, so that it can set the caller's variable to null.
  Mem_Free(&p);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(Memory, ClearingAGrownBlockClearsTheOldContentsToo) {
  auto* p = static_cast<unsigned char*>(Mem_Realloc(nullptr, 8, 0));
  // A pattern other than zero, so that bytes left over from the old block would show.
  std::memset(p, 0xAB, 8);
  p = static_cast<unsigned char*>(Mem_Realloc(p, 100, 1));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], 0) << i;
  Mem_Free(&p);
}

TEST_F(Memory, ExtraSizeAndEmptyRequests) {
  // A negative extra size is not taken; the value in force stays 0.
  EXPECT_EQ(Set_Alloc_Extra(-5), 0);
  // Nothing requested and no extra size: null is the regular result here and does not count as a
  // block.
  EXPECT_EQ(Mem_Realloc(nullptr, 0, 1), nullptr);
  EXPECT_EQ(Mem_Live_Count(), 0);
  EXPECT_EQ(Set_Alloc_Extra(16), 16);
  // The extra bytes belong to the block: all of them are usable and cleared.
  auto* p = static_cast<unsigned char*>(Mem_Realloc(nullptr, 0, 1));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0);
  Mem_Free(&p);
  void* none = nullptr;
  // Freeing null must not lower the count.
  EXPECT_EQ(Mem_Free(&none), 0);
  EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(Memory, MatrixRowsPointIntoOneBlock) {
  double** m = Alloc_Matrix(nullptr, 3, 2);
  ASSERT_NE(m, nullptr);
  // The block starts with the three row pointers, and the numbers follow directly behind them.
  EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m) + 3 * sizeof(double*));
  EXPECT_EQ(m[1] - m[0], 2);
  EXPECT_EQ(m[2] - m[1], 2);
  m[2][1] = 7.5;
  // The rows lie end to end, so row 2, column 1 is element 2 * 2 + 1 = 5 counted from the first
  // row.
  EXPECT_EQ(m[0][5], 7.5);
  EXPECT_EQ(Mem_Live_Count(), 1);
  EXPECT_EQ(Alloc_Matrix(nullptr, 0, 4), nullptr);
  // One call releases rows and numbers together, as they share the block.
  Mem_Free(&m);
}

TEST_F(Memory, DoubleArraysAndCopies) {
  const double v[] = {1.5, -2.0, 3.25};
  double* a = nullptr;
  // The target pointer is null, so the copy allocates the array itself, and the caller has to free
  // it.
  Copy_Double_Array(3, &a, v);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a[2], 3.25);
  EXPECT_EQ(Mem_Live_Count(), 1);
  char* s = Mem_Strdup("Stab");
  EXPECT_STREQ(s, "Stab");
  EXPECT_EQ(Mem_Live_Count(), 2);
  Mem_Free(&s);
  Mem_Free(&a);
  EXPECT_EQ(Mem_Live_Count(), 0);
  EXPECT_EQ(Mem_Strdup(nullptr), nullptr);
}

TEST_F(Memory, DebugLayerForwards) {
  void* p = Dbg_Calloc("f", 1, "null", 4, 8);
  ASSERT_NE(p, nullptr);
  // 4 * 8 gives 32 bytes, so index 31 is the last one that must be cleared.
  EXPECT_EQ(static_cast<char*>(p)[31], 0);
  p = Dbg_Realloc("f", 2, "null", p, 64);
  char* s = Dbg_Strdup("f", 3, "null", "x");
  EXPECT_STREQ(s, "x");
  // Takes the pointer by value, unlike Mem_Free, so the variable keeps its old address afterwards.
  Dbg_Free("f", 4, "null", s);
  Dbg_Free("f", 5, "null", p);
  Dbg_Free("f", 6, "null", nullptr);
}

TEST(MemoryDeathTest, OutOfMemoryEndsWithCodeZeroAndItsMessage) {
  // Starts the test program afresh for the child instead of going on from a fork of the running
  // process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Set_Message_Mode(MESSAGE_MODE_CONSOLE);
        Check_Alloc(nullptr);
      },
      ::testing::ExitedWithCode(0), "");
  // EXPECT_EXIT looks at the child's standard error, but the console message goes to standard
  // output, so its text is checked separately here.
  testing::internal::CaptureStdout();
  // The message itself, in console mode, in this process:
  Messages_On();
  Output_Message_In_Mode(MESSAGE_MODE_CONSOLE, "Speicher nicht aussreichend!");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Speicher nicht aussreichend!\n");
}

// When memory runs out, Mem_Try_Realloc gives null and the process goes on
// with its block untouched (Mem_Realloc would end it). The child process
// limits its address space so that a request of 512 MiB must fail; the
// address sanitizer's allocator reports such a failure itself, so the case
// runs in the normal build only.
TEST(MemoryDeathTest, TryReallocGivesNullAndKeepsTheBlockWhenMemoryRunsOut) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator ends the process itself";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Only exit code 3 passes. 1 means that the first small block failed, 2 that the limit could not
  // be set, and 4 that the large request succeeded or the old text was lost. The limit is 256 MiB,
  // half of what is requested.
  EXPECT_EXIT(
      {
        auto* block = static_cast<char*>(Mem_Try_Realloc(nullptr, 16, 0));
        if (!block) std::_Exit(1);
        std::strcpy(block, "kept");
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = 256L << 20;
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        void* grown = Mem_Try_Realloc(block, 512 << 20, 0);
        std::_Exit(grown == nullptr && std::strcmp(block, "kept") == 0 ? 3 : 4);
      },
      ::testing::ExitedWithCode(3), "");
#endif
}
