// The start-up values from the two arguments that the entry takes (the
// component identifier and the file number) and the position description
// "<component>_<nn>.txt". The input is the identifier, a line feed, the
// file number, a line feed, and the description's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "entry.h"
#include "fuzz_support.h"
#include "startup_values.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t first = text.find('\n');
  const std::size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
  const std::string component = text.substr(0, first);
  const std::string number = first == std::string::npos
                                 ? std::string()
                                 : text.substr(first + 1, second == std::string::npos ? second : second - first - 1);
  const std::string description = second == std::string::npos ? std::string() : text.substr(second + 1);

  // The arguments as they come (a description under their name is read when
  // it happens to exist: the fuzzer writes none outside its work folder).
  Derive_Start_Values(component.c_str(), number.c_str());
  // The description of a fixed position.
  zqfuzz::write_file(zqfuzz::work() + "/Pos_07.txt", reinterpret_cast<const uint8_t*>(description.data()),
                     description.size());
  Derive_Start_Values("Pos", "7");
  return 0;
}
