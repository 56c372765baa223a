#include "oliescape.h"

extern "C" {

void OliBlankBreakingBytes(char* text) {
  if (!text) return;
  for (char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\r' || c == '\n' || c == OliByteTextOpen || c == OliByteTextClose) *p = ' ';
  }
}

}  // extern "C"
