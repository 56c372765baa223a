#include "ps_stringlist.h"

#include <string>

#include "platform.h"

extern "C" void Fill_Stringlist_of_PS(void* list, int colour, const char* text) {
  // No legacy sheet runs on this platform: the entry is recorded.
  platform::record("Fill_Stringlist_of_PS " + std::to_string(colour) + " " + (text ? text : ""));
}
