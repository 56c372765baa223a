// Helpers of the composite drawing tests.
#pragma once

#include <string>

#include "plot_fixture.h"

namespace plottest {

// A rotation by a multiple of pi/2 leaves residues of 1e-16 that print as
// "-0.000000"; a viewer reads them as 0, and so do these tests.
inline std::string without_negative_zero(std::string text) {
  const std::string neg = "-0.000000";
  for (size_t at = text.find(neg); at != std::string::npos; at = text.find(neg, at)) text.erase(at, 1);
  return text;
}

// True when the text holds no "nan" or "inf" (of any case).
inline bool all_finite(const std::string& text) {
  for (size_t i = 0; i + 3 <= text.size(); ++i) {
    std::string three = text.substr(i, 3);
    for (char& c : three) c = static_cast<char>(c | 0x20);
    if (three == "nan" || three == "inf") return false;
  }
  return true;
}

}  // namespace plottest
