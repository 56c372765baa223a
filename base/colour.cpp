#include "colour.h"

#include <QColor>

#include <algorithm>

extern "C" int Shade_RGB(int rgb, double percent) {
  QColor c((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  qreal h, s, l;
  c.getHslF(&h, &s, &l);
  l = std::clamp(l + (1.0 - l) * percent / 100.0, 0.0, 1.0);
  QColor shaded = QColor::fromHslF(h < 0 ? 0 : h, s, l);
  auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  return (clamp(shaded.red()) << 16) | (clamp(shaded.green()) << 8) | clamp(shaded.blue());
}
