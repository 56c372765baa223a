// The picture-information record that the environment's picture tool
// answers with (name, size in pixels, resolution, size in cm).
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_support.h"
#include "olipicture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  static FILE* sink = std::fopen("/dev/null", "wb");
  FILE* s = zqfuzz::stream_of(data, size);
  OLI_GRAPHIC_Picture_Info info;
  if (OliPictureInfoRead(s, &info)) OliPictureInfoWrite(sink, &info);
  std::fclose(s);
  return 0;
}
