// "Quarnix.exe <exchange file> a b c d [n names...]": the internal-forces
// tool's stand-in. It keeps a copy of the exchange file it was given in
// "<TEMP>/Quarnix.input".
#include "standin_tool.h"

int main(int argc, char** argv) {
  return run_standin("Quarnix", "ZQ_QUARNIX",
                     "YRD - Schnittgr\xF6\xDF"
                     "enauswahl",
                     argc, argv, "Quarnix.input");
}
