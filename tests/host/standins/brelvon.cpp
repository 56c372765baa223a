// "Brelvon.exe <mode>": the component selection tool's stand-in.
#include "standin_tool.h"

int main(int argc, char** argv) {
  return run_standin("Brelvon", "ZQ_BRELVON", "YRD - Bauteilauswahl", argc, argv, nullptr);
}
