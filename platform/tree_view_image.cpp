// Draw_TreeViewImage of the layout library, drawn on the stand-in's pixel
// surface.
#include <algorithm>
#include <string>

#include "platform.h"
#include "stand_in_p.h"
#include "veskgrft.h"

extern "C" void Draw_TreeViewImage(const TREE_VIEW_IMAGE* picture, int x, int y, int value) {
  if (platform::standin::px_recording())
    platform::record("Draw_TreeViewImage " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(value));
  if (!picture || !picture->masks || !picture->palette || picture->colours <= 0) return;
  int w = 0, h = 0;
  for (int i = 0; i < picture->colours; ++i) {
    w = std::max(w, picture->masks[i].width);
    h = std::max(h, picture->masks[i].height);
  }
  for (int i = 0; i < picture->colours; ++i) {
    const TREE_VIEW_MASK& m = picture->masks[i];
    const int colour = picture->palette[i] == TREE_VIEW_VALUE_COLOUR ? value : picture->palette[i];
    platform::standin::draw_bitmask(x - w / 2, y - h / 2, m.width, m.height, m.rows, m.bytes_per_row, colour);
  }
}
