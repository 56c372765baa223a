// The annex block of an input file: the older embedded annex behind
// "ACTIV_NAD_EC2" (versions 16 to 22), matched against the annexes of an
// older annex file, and the name behind "ACTIV_NADNAME" (version 23 on).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "nad_legacy.h"
#include "nad_record.h"

namespace {

// An older annex file with a German and a national annex to match against.
const char kOlderFile[] =
    "#NAD\n 18 \xAE"
    "Deutschland\xAF\n EC3 Parameter\n 1\n EC3-1 Parameter\n"
    " 4 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
    " EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n"
    "#NAD\n 5 \xAE"
    "Alt\xAF\n EC5 Parameter\n 1\n 0\n 1\n 0 0.67 0.67 1.0\n"
    " Lastfaktoren 1\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  zqfuzz::write_file(zqfuzz::work() + "/dram/NADs-EC2.DEF", reinterpret_cast<const uint8_t*>(kOlderFile),
                     sizeof kOlderFile - 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  FILE* s = zqfuzz::stream_of(data, size);
  Reset_Legacy_NAD_List();
  if (Read_NAD_Activ_EC2(s)) Set_NAD_Activ(Get_NAD_Legacy_Name());
  char name[256];
  Find_NAD_ActivName(s, name, sizeof name);
  Read_NAD_ActivName(s);
  std::fclose(s);
  Free_Legacy_NAD_List();
  return 0;
}
