#include "pick_lists.h"

#include "fastener_types.h"

namespace {
bool g_store_built = false;
}

extern "C" {

void Pick_Lists_Init(void) {
  Build_Assy_Pick_Set();
  Build_Spax_Pick_Set();
  if (g_store_built) return;
  g_store_built = true;
}

}  // extern "C"
