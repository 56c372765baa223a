// The table blocks of the print list: the reader on a stream (the table
// sheet) and on lines in memory (the viewer), every block of the input in
// turn.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "olitable.h"
#include "text_lines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  FILE* s = zqfuzz::stream_of(data, size);
  for (int i = 0; i < 100; ++i) {
    OLI_TABLE* t = readOLITableFromFILE(s);
    if (!t) break;
    deleteOLITable(t);
  }
  std::fclose(s);

  const platform::TextLines lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::size_t pos = 0; pos < lines.size();) {
    const std::size_t before = pos;
    if (OLI_TABLE* t = platform::read_oli_table(lines, pos, 1)) deleteOLITable(t);
    if (pos == before) ++pos;  // no block starts here
  }
  return 0;
}
