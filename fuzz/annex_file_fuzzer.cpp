// An annex file: listed as the user's annex file 1, activated (loaded,
// checked, completed with its wind and snow values), written back.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_support.h"
#include "nad_file.h"
#include "nad_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  zqfuzz::write_file(zqfuzz::work() + "/dram/NADS/1.NAD", data, size);
  // The reader on its own, into a record of the standard values.
  static NAD_RECORD record;
  NAD_Record_Defaults(&record);
  FILE* s = zqfuzz::stream_of(data, size);
  int line = 0;
  Read_NAD_File(s, &record, &line);
  std::fclose(s);
  // As the program runs it: the list, the activation of the listed annex.
  Read_NAD_List();
  if (NAD_List.count > 2 && NAD_List.names[2]) Set_NAD_Activ(NAD_List.names[2]);
  static FILE* sink = std::fopen("/dev/null", "wb");
  Write_NAD_File(sink, &Activ_NAD);
  Set_NAD_Activ("Deutschland");
  return 0;
}
