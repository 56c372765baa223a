/*
 * Turns text-art rows into one bit mask per palette colour and hooks the masks and the palette
 * into the image struct; missing ends of short rows stay transparent.
 */
#include "art_picture.h"

#include <algorithm>

namespace sheets_art {

ArtPicture::ArtPicture(const std::vector<std::string>& rows, std::vector<int> palette) : palette_(std::move(palette)) {
  height_ = static_cast<int>(rows.size());
  for (const std::string& r : rows) width_ = std::max(width_, static_cast<int>(r.size()));
  const int stride = (width_ + 7) / 8;
  const int colours = static_cast<int>(palette_.size());
  bits_.assign(colours, std::vector<unsigned char>(static_cast<size_t>(stride * std::max(1, height_)), 0));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      if (c < '0' || c > '9') continue;
      const int k = c - '0';
      if (k >= colours) continue;
      // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1 of its row.
      bits_[k][static_cast<size_t>(y * stride + x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
  // The masks point into bits_, so its buffers must stay put from here on.
  masks_.resize(colours);
  for (int k = 0; k < colours; ++k) masks_[k] = TREE_VIEW_MASK{width_, height_, stride, bits_[k].data()};
  image_ = TREE_VIEW_IMAGE{colours, palette_.data(), masks_.data()};
}

}  // namespace sheets_art
