// Parameter records (header and values) and text blocks, and the small
// stream readers of their forms, each from the start of the input. The
// first byte of the input gives the counts that the value reader asks for.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "yrdparam.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  if (size == 0) return 0;
  const int int_n = data[0] & 7, real_n = (data[0] >> 3) & 7, string_n = (data[0] >> 6) & 3;
  ++data;
  --size;
  static FILE* sink = std::fopen("/dev/null", "wb");

  FILE* s = zqfuzz::stream_of(data, size);
  PARAM_HEADER header;
  Init_Param_Header(&header);
  if (Read_Param_Header(s, &header)) Write_Param_Header(sink, &header);
  PARAM_VALUES values;
  Init_Param_Values(&values);
  if (Read_Param_Values(s, int_n, real_n, string_n, &values, 0)) {
    Write_Param_Values(sink, &values);
    PARAM_VALUES copy;
    Init_Param_Values(&copy);
    Copy_Param_Values(&copy, &values);
    for (int i = -1; i <= int_n + real_n + string_n; ++i) {
      Param_Int(&copy, i);
      Param_Double(&copy, i);
      Param_String(&copy, i);
    }
    Free_Param_Values(&copy);
  }
  Free_Param_Values(&values);
  if (char* text = Read_TXB(s)) {
    Write_TXB(sink, text);
    std::free(text);
  }
  Free_Param_Header(&header);
  std::fclose(s);

  s = zqfuzz::stream_of(data, size);
  if (char* text = Read_TXB(s)) std::free(text);
  std::rewind(s);
  char buffer[256];
  Read_Guillemet_String(s, buffer);
  Read_Delimited(s, buffer, sizeof buffer, 0xAE, 0xAF);
  Find_Tag_Line(s, "TXB", 1);
  Read_Line(s, buffer, sizeof buffer);
  int ints[16];
  double reals[16];
  Read_Int_Line(s, ints, 16);
  Read_Ints(s, ints, 16);
  Read_Doubles(s, reals, 16);
  Skip_Blanks(s);
  std::fclose(s);
  return 0;
}
