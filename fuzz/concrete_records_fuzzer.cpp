// The record file of the concrete and reinforcing-steel records: its head,
// two concrete records and a steel record, as a reader of the file takes
// them; the first byte gives the program's data version (1.0 to 3.5).
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "concrete.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  if (size == 0) return 0;
  const double version = 1.0 + (data[0] % 6) * 0.5;
  FILE* s = zqfuzz::stream_of(data + 1, size - 1);
  if (RecFile_Begin_Read(s, version) == 0) {
    CONCRETE_GRADE a{}, b{};
    REBAR_STEEL steel{};
    if (Concrete_Record_Read(&a) == 0 && Concrete_Record_Read(&b) == 0) Rebar_Record_Read(&steel);
  }
  RecFile_End_Read();
  std::fclose(s);
  return 0;
}
