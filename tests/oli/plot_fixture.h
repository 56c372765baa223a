// Fixture of the plot writer tests: a fresh drawing state and a command
// stream in memory whose new text is taken piece by piece.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zoliplot.h"

namespace plottest {

// The drawing state as the process starts.
const OLI_PLOT_STATE& initial_state();

// Text written into a stream in memory.
class MemStream {
 public:
  MemStream() { file_ = open_memstream(&buffer_, &size_); }
  ~MemStream() {
    if (file_) std::fclose(file_);
    std::free(buffer_);
  }
  FILE* file() const { return file_; }
  // Everything written since the last take.
  std::string take() {
    std::fflush(file_);
    const std::string all(buffer_, size_);
    std::string fresh = all.substr(consumed_);
    consumed_ = all.size();
    return fresh;
  }
  // Closes the stream from the outside (OliPlotEntityClose does that).
  std::string closed_text() {
    file_ = nullptr;
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  size_t consumed_ = 0;
  FILE* file_ = nullptr;
};

class PlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OliPlotState = initial_state();
    OliPlotFile = nullptr;
    OliPlotEntityFile = nullptr;
  }
  void TearDown() override {
    OliPlotFile = nullptr;
    OliPlotEntityFile = nullptr;
    OliPlotState = initial_state();
  }
  // Opens a block with scale 1 for the window (x1, y1)-(x2, y2) and drops its
  // header.
  void begin(double x1, double y1, double x2, double y2, double scale = 1.0, double rotation = 0.0) {
    OliPlotBeginUniform(out.file(), x1, y1, x2, y2, scale, rotation, nullptr);
    out.take();
  }
  MemStream out;
};

// Lines of a text (each without its line feed).
std::vector<std::string> lines(const std::string& text);
// The texts between 0xAE and 0xAF of the command lines starting with the
// given prefix.
std::vector<std::string> texts_of(const std::string& text, const std::string& prefix);

}  // namespace plottest
