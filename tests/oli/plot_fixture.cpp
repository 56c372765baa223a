/*
 * Keeps a copy of the starting drawing state for resets between tests, and cuts captured command
 * text into lines and label texts to compare.
 */
#include "plot_fixture.h"

namespace plottest {

namespace {
// Taken during static initialisation, before any test changes the state.
const OLI_PLOT_STATE start_state = OliPlotState;
}  // namespace

const OLI_PLOT_STATE& initial_state() { return start_state; }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    result.push_back(text.substr(start, end - start));
    // A final line feed adds no empty line: "a\n\nb\n" gives "a", "", "b".
    start = end + 1;
  }
  return result;
}

std::vector<std::string> texts_of(const std::string& text, const std::string& prefix) {
  std::vector<std::string> result;
  for (const std::string& line : lines(text)) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    const size_t open = line.find('\xAE');
    // Searched from the end, so an earlier 0xAF stays in the text; adjacent marks give an empty
    // string.
    const size_t close = line.rfind('\xAF');
    if (open != std::string::npos && close != std::string::npos && close > open)
      result.push_back(line.substr(open + 1, close - open - 1));
  }
  return result;
}

}  // namespace plottest
