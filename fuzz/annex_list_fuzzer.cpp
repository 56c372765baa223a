// The older single annex file NADs-EC2.DEF: its one-time conversion into
// numbered annex files, the list built from them with each listed annex
// activated, and the legacy list that old input files are matched against.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "nad_file.h"
#include "nad_legacy.h"
#include "nad_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  const std::string dram = zqfuzz::work() + "/dram";
  zqfuzz::write_file(dram + "/NADs-EC2.DEF", data, size);
  // A fresh start: the conversion runs again.
  zqfuzz::remove_folder(dram + "/NADS");
  NAD_Conversion_Restart();
  Read_NAD_List();
  const int count = NAD_List.count;
  for (int row = 2; row < count && row < 8; ++row) {
    if (NAD_List.names[row]) Set_NAD_Activ(NAD_List.names[row]);
  }
  Reset_Legacy_NAD_List();
  Read_Legacy_NAD_List();
  Get_NAD_Legacy_Name();
  Free_Legacy_NAD_List();
  Set_NAD_Activ("Deutschland");
  return 0;
}
