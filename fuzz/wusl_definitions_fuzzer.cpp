// The definition file of the wind and snow tables, then the values of the
// test file read into the tables it defined, and written back.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_support.h"
#include "nad_wusl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  static NAD_WUSL_TABLES tables;
  FILE* s = zqfuzz::stream_of(data, size);
  Read_WUSL_Definitions_From(s, &tables);
  std::fclose(s);
  static const std::string values = zqfuzz::read_file(ZQ_WUSL_VALUES);
  for (const char* name : {"Test", "Test2"}) {
    WUSL_Defaults(&tables);
    FILE* v = zqfuzz::stream_of(reinterpret_cast<const uint8_t*>(values.data()), values.size());
    Read_WUSL_Values_From(v, name, &tables);
    std::fclose(v);
    WUSL_Set_Mode(&tables, name[4] ? 1 : 0);
  }
  static FILE* sink = std::fopen("/dev/null", "wb");
  WUSL_Write(sink, &tables);
  WUSL_Free(&tables);
  return 0;
}
