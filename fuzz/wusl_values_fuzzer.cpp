// The values file of the wind and snow tables, read for the annex named in
// its first section and for a fixed name into the tables of the test
// definitions, compared, copied and written back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "nad_wusl.h"

namespace {

NAD_WUSL_TABLES g_tables;
NAD_WUSL_TABLES g_copy;

// The name line after the first "#NAD" line of the input.
std::string first_name(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t at = text.find("#NAD\n");
  if (at == std::string::npos) return "Test";
  const std::size_t start = at + 5;
  const std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  FILE* d = std::fopen(ZQ_WUSL_DEFINITIONS, "rb");
  Read_WUSL_Definitions_From(d, &g_tables);
  if (d) std::fclose(d);
  FILE* e = std::fopen(ZQ_WUSL_DEFINITIONS, "rb");
  Read_WUSL_Definitions_From(e, &g_copy);
  if (e) std::fclose(e);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  const std::string name = first_name(data, size);
  for (const std::string& n : {name, std::string("Test")}) {
    WUSL_Defaults(&g_tables);
    FILE* s = zqfuzz::stream_of(data, size);
    Read_WUSL_Values_From(s, n.c_str(), &g_tables);
    std::fclose(s);
    WUSL_Set_Mode(&g_tables, 1);
    WUSL_Differs(&g_tables, &g_copy);
    WUSL_Copy(&g_copy, &g_tables);
  }
  static FILE* sink = std::fopen("/dev/null", "wb");
  WUSL_Write(sink, &g_tables);
  return 0;
}
