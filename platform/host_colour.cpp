#include "host_colour.h"

namespace {
int channel(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
}  // namespace

extern "C" int Nearest_RGB_Color(int r, int g, int b) {
  return channel(r) | (channel(g) << 8) | (channel(b) << 16);
}
