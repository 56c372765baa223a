// Small pixel pictures of the sheets in the tree-picture format of the
// layout library (veskgrft.h), drawn from text art: one string a row, a
// digit the palette entry of the pixel, '.' transparent.
#pragma once

#include <string>
#include <vector>

#include "veskgrft.h"

namespace sheets_art {

class ArtPicture {
 public:
  ArtPicture(const std::vector<std::string>& rows, std::vector<int> palette);
  const TREE_VIEW_IMAGE* image() const { return &image_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<int> palette_;
  std::vector<std::vector<unsigned char>> bits_;
  std::vector<TREE_VIEW_MASK> masks_;
  TREE_VIEW_IMAGE image_{};
};

}  // namespace sheets_art
