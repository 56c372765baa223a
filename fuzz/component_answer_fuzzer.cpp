// The answer file of the component selection tool: two numbers, six
// enclosed texts, the archive flag and the archive path.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "component_selection_p.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  FILE* s = zqfuzz::stream_of(data, size);
  COMPONENT_SELECTION record;
  host_tools::read_component_answer(s, &record);
  std::fclose(s);
  return 0;
}
