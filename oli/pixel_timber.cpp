// Screen drawing of the parts of a timber joint: timber polygons with a
// grain texture and bevelled edges, nail, screw and bolt heads and washers
// cut out of four picture files, and the drawing symbol of a fastener.
#include <algorithm>
#include <cmath>

#include "dbg_alloc.h"
#include "host_colour.h"
#include "pixel_draw.h"
#include "pixel_surface.h"

namespace {

#include "pixel_sprites.inc"

// Light timber shades; the fill of a timber polygon is their integer mean.
// clang-format off
constexpr int kTimberGrainColours[120][3] = {
    {240, 207, 164}, {241, 207, 161}, {242, 206, 158}, {242, 210, 168}, {243, 211, 168}, {244, 211, 167},
    {244, 211, 166}, {243, 211, 164}, {243, 211, 163}, {244, 210, 163}, {244, 210, 162}, {243, 210, 159},
    {244, 209, 158}, {244, 209, 157}, {242, 208, 155}, {242, 207, 154}, {242, 207, 154}, {242, 206, 152},
    {240, 205, 150}, {241, 205, 149}, {240, 204, 149}, {238, 203, 147}, {238, 203, 147}, {239, 202, 147},
    {238, 201, 147}, {237, 201, 145}, {238, 200, 145}, {238, 200, 146}, {237, 200, 145}, {237, 199, 145},
    {238, 199, 147}, {238, 199, 147}, {237, 199, 147}, {238, 199, 148}, {239, 199, 149}, {238, 199, 149},
    {239, 199, 151}, {240, 199, 153}, {241, 199, 154}, {240, 200, 154}, {242, 200, 155}, {243, 200, 158},
    {242, 201, 158}, {242, 201, 160}, {244, 202, 162}, {244, 203, 163}, {243, 203, 163}, {244, 204, 165},
    {244, 205, 167}, {243, 205, 167}, {243, 206, 168}, {244, 207, 170}, {244, 207, 170}, {243, 208, 170},
    {243, 209, 170}, {243, 209, 171}, {241, 210, 171}, {241, 210, 171}, {241, 210, 171}, {241, 211, 171},
    {239, 211, 170}, {239, 211, 170}, {239, 211, 170}, {238, 210, 168}, {237, 211, 168}, {238, 211, 168},
    {238, 211, 166}, {237, 211, 164}, {238, 211, 163}, {238, 210, 163}, {237, 209, 161}, {237, 210, 159},
    {238, 209, 159}, {238, 209, 157}, {238, 208, 155}, {238, 207, 154}, {240, 207, 154}, {239, 205, 151},
    {240, 205, 150}, {241, 205, 150}, {242, 204, 149}, {242, 203, 147}, {242, 203, 147}, {243, 202, 147},
    {243, 200, 146}, {243, 201, 145}, {244, 200, 146}, {244, 200, 146}, {243, 200, 145}, {243, 199, 145},
    {244, 199, 147}, {243, 198, 146}, {243, 199, 147}, {244, 199, 149}, {243, 199, 149}, {242, 199, 149},
    {241, 199, 151}, {242, 199, 153}, {240, 198, 153}, {240, 200, 154}, {240, 200, 156}, {239, 200, 158},
    {238, 201, 158}, {238, 201, 160}, {238, 202, 162}, {237, 202, 162}, {237, 203, 163}, {238, 204, 165},
    {238, 205, 167}, {237, 205, 167}, {237, 206, 168}, {237, 206, 168}, {237, 206, 168}, {237, 207, 169},
    {238, 208, 169}, {238, 208, 170}, {239, 209, 170}, {243, 199, 152}, {242, 199, 148}, {241, 200, 144},
};
// clang-format on

int grain_index = 0;  // cursor into the grain colours and its step
// Either 1 or -1. Cursor and step outlive a call, so PixelTimberPolygon resets both; the same
// polygon then gets the same stripes at each redraw.
int grain_step = 1;

// The first four numbers of a row are the rectangle in the picture file, the last two the point in
// it that lands on (x, y). A row of 10, 20, 30, 40, 20, 30 drawn at (100, 50) fills 90 to 110
// across and 40 to 60 down, at the size it has in the file.
void draw_sprite(const char* file, const int (&row)[6], int x, int y, int r, int g, int b) {
  pxDrawPartialTransparentDIB(file, row[0], row[1], row[2], row[3], x + row[0] - row[4], y + row[1] - row[5],
                              x + row[2] - row[4], y + row[3] - row[5], 201, -1, r, g, b);
}

// The screw and bolt tables step by 2 pixels, so 7 becomes 8 and 8 stays 8.
int even_up(int c) { return c % 2 ? c + 1 : c; }

// The cast truncates toward zero, so 2.5 gives 3 but -2.5 gives -2, unlike pixel::round_half_away.
int offset(double v) { return static_cast<int>(v + 0.5); }

// The divisor 120 is the number of table rows and must change with the table, as must the limits
// in next_grain_colour.
void mean_colour(int* r, int* g, int* b) {
  long sum[3] = {0, 0, 0};
  for (const auto& row : kTimberGrainColours)
    for (int k = 0; k < 3; ++k) sum[k] += row[k];
  *r = static_cast<int>(sum[0] / 120);
  *g = static_cast<int>(sum[1] / 120);
  *b = static_cast<int>(sum[2] / 120);
}

// The next grain colour; the cursor runs through the table and back.
int next_grain_colour() {
  const int* c = kTimberGrainColours[grain_index];
  const int colour = Nearest_RGB_Color(c[0], c[1], c[2]);
  // The step is applied after the colour is taken, and at an end the cursor stays put while the
  // direction turns. The end rows are therefore used twice in a row: 118, 119, 119, 118.
  grain_index += grain_step;
  if (grain_index < 0) {
    grain_index = 0;
    grain_step = 1;
  } else if (grain_index >= 120) {
    grain_index = 119;
    grain_step = -1;
  }
  return colour;
}

// Fills the polygon with parallel coloured lines by scan conversion in a turned frame: u runs
// along the grain, v across it. For each v the crossings with the edges are sorted and joined in
// pairs, and the ends are turned back to device pixels.
void grain(int n, const int* xs, const int* ys, double a) {
  const size_t bytes = static_cast<size_t>(n) * sizeof(double);
  auto* u = static_cast<double*>(Dbg_Malloc(__FILE__, __LINE__, "grain u", bytes));
  auto* v = static_cast<double*>(Dbg_Malloc(__FILE__, __LINE__, "grain v", bytes));
  // If either allocation fails the grain is left out, and the polygon keeps the plain fill its
  // caller has already drawn.
  if (u && v) {
    const double c = std::cos(a), s = std::sin(a);
    double vmin = 0.0, vmax = 0.0;
    for (int i = 0; i < n; ++i) {
      u[i] = c * xs[i] + s * ys[i];
      v[i] = c * ys[i] - s * xs[i];
      // The first point seeds both limits; starting from 0 would stretch the range for a polygon
      // far from the origin.
      vmin = i == 0 ? v[i] : std::min(vmin, v[i]);
      vmax = i == 0 ? v[i] : std::max(vmax, v[i]);
    }
    double cross[100];
    // Starting half a pixel in keeps the scan lines off the corners when the grain angle is 0.
    // Points with y from 10 to 13 are scanned at 10.5, 11.5 and 12.5.
    for (double scan = vmin + 0.5; scan < vmax + 0.5; scan += 1.0) {
      int k = 0;
      // The limit of 100 is the size of cross; further edges are ignored.
      for (int i = 0; i < n && k < 100; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const double lo = std::min(v[p], v[i]), hi = std::max(v[p], v[i]);
        // The strict comparison also drops edges parallel to the grain, where lo equals hi, so the
        // division below never has a zero divisor.
        if (!(scan > lo && scan < hi)) continue;
        // Linear interpolation along the edge: from (u 0, v 0) to (u 10, v 4), a scan at 1 crosses
        // at u = 2.5.
        cross[k++] = u[p] + (scan - v[p]) * (u[i] - u[p]) / (v[i] - v[p]);
      }
      // An odd number of crossings cannot be paired into inside spans, so this scan line is left
      // out.
      if (k % 2) continue;
      std::sort(cross, cross + k);
      // Crossings 0 and 1 bound one inside span, 2 and 3 the next. A concave polygon can thus have
      // several spans on a scan line, each with its own colour.
      for (int j = 0; j + 1 < k; j += 2) {
        pxFgc(next_grain_colour());
        pxLine(static_cast<int>(c * cross[j] - s * scan), static_cast<int>(s * cross[j] + c * scan),
               static_cast<int>(c * cross[j + 1] - s * scan), static_cast<int>(s * cross[j + 1] + c * scan));
      }
    }
  }
  Dbg_Free(__FILE__, __LINE__, "grain u", u);
  Dbg_Free(__FILE__, __LINE__, "grain v", v);
}

// One edge's unit components (y upwards); false for an edge of 6 pixels or
// less.
bool edge_direction(int px, int py, int qx, int qy, double* nx, double* ny) {
  const double dx = qx - px, dy = py - qy;
  // Compares squares, so the root is taken only for edges that are used. It also keeps coincident
  // points away from the division by len. The outputs are not set when false is returned.
  if (dx * dx + dy * dy <= 36.0) return false;
  const double len = std::sqrt(dx * dx + dy * dy);
  *nx = dx / len;
  *ny = dy / len;
  return true;
}

// A world point and a world size (times the x scale) on the device.
void world_point_and_size(double* x, double* y, double* size) {
  // The point must be passed as a pair to be shifted and turned. The size goes in alone with a
  // null partner, which makes PixelWorldToDevice only multiply it by the x scale.
  PixelWorldToDevice(x, y);
  PixelWorldToDevice(size, nullptr);
}

}  // namespace

extern "C" {

// Paints in layers, each over the one before: mean colour, grain, light edges, dark edges, black
// outline. The bevel depends on the order of the points, since an edge runs from its predecessor
// to the point. Listing the points counterclockwise on the screen puts the light on the upper
// left; the reverse order swaps light and dark.
void PixelTimberPolygon(int n, const int* xs, const int* ys, double grain_angle) {
  if (n < 1 || !xs || !ys) return;
  grain_index = 0;
  grain_step = 1;
  int r, g, b;
  mean_colour(&r, &g, &b);
  pxFgc(Nearest_RGB_Color(r, g, b));
  pxFill(n, xs, ys);
  grain(n, xs, ys, grain_angle);
  // Light edge: the edges that face up and left get up to three white lines.
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  for (int i = 0; i < n; ++i) {
    const int p = i == 0 ? n - 1 : i - 1;
    double nx, ny;
    if (!edge_direction(xs[p], ys[p], xs[i], ys[i], &nx, &ny)) continue;
    // The projection of the edge's direction on the down-left diagonal, from -1 to 1. An edge
    // running straight left or straight down gives 0.707 and two lines; one along the diagonal
    // gives 1 and three lines.
    const double d = -(nx + ny) * 0.70710677;
    const int count = d > 0.8 ? 3 : d > 0.5 ? 2 : d > 0.1 ? 1 : 0;
    for (int j = 1; j <= count; ++j) {
      // Flatter edges are shifted down and steeper ones to the right, which is inwards for the top
      // and left sides of a counterclockwise polygon.
      if (nx <= ny)
        pxLine(xs[p], ys[p] + j, xs[i], ys[i] + j);
      else
        pxLine(xs[p] + j, ys[p], xs[i] + j, ys[i]);
    }
  }
  // Dark edge: the edges that face down and right.
  pxFgc(Nearest_RGB_Color(177, 133, 73));
  for (int i = 0; i < n; ++i) {
    const int p = i == 0 ? n - 1 : i - 1;
    double nx, ny;
    if (!edge_direction(xs[p], ys[p], xs[i], ys[i], &nx, &ny)) continue;
    // The same projection with the opposite sign: edges running right or up give 0.707 and pass,
    // and their line is shifted up or left, again inwards.
    if ((nx + ny) * 0.70710677 <= 0.4) continue;
    if (ny <= nx)
      pxLine(xs[p], ys[p] - 1, xs[i], ys[i] - 1);
    else
      pxLine(xs[p] - 1, ys[p], xs[i] - 1, ys[i]);
  }
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  // Drawn last so that the bevel lines cannot cover the outline. This line closes the polygon from
  // the last point to the first.
  pxLine(xs[n - 1], ys[n - 1], xs[0], ys[0]);
  for (int i = 0; i + 1 < n; ++i) pxLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void PixelNailHead(int x, int y, int size) {
  // Row 0 is for size 2 and row 17 for size 19; sizes beyond these limits use the nearest end row.
  const int c = std::clamp(size, 2, 19);
  draw_sprite("Nagel_in_Pixel.bmp", kNailHeadSprites[c - 2], x, y, 0, 128, 0);
}

void PixelScrewHead(int x, int y, int size) {
  if (size < 5) {
    PixelNailHead(x, y, size);
    return;
  }
  // Sizes 5 and 6 use row 0, 7 and 8 row 1, and everything from 59 upwards row 27.
  const int c = std::min(even_up(size), 60);
  draw_sprite("KS-Schrauben_in_Pixel.bmp", kScrewHeadSprites[(c - 6) / 2], x, y, 0, 128, 0);
}

void PixelBoltHead(int x, int y, int size, int variant) {
  if (size < 7) {
    PixelNailHead(x, y, size);
    return;
  }
  // Up to 56 there is a row for every 2 pixels: 7 and 8 give row 0, 56 gives row 24. Above that
  // there is one for every 4: 57 still gives 24, 58 to 61 give 25 and 88 gives 32. Larger sizes
  // keep row 32, so both tables need rows 0 to 32.
  int row = 32;
  if (size <= 56)
    row = (even_up(size) - 8) / 2;
  else if (size <= 88)
    row = 24 + (size - 57 + 3) / 4;
  const auto& table = variant == 0 ? kBoltHeadSprites0 : kBoltHeadSprites1;
  draw_sprite("M-Schrauben_in_Pixel.bmp", table[row], x, y, 0, 130, 0);
}

void PixelWasher(int x, int y, int size) {
  if (size < 5) {
    PixelNailHead(x, y, size);
    return;
  }
  // One row for every 10 pixels: sizes 5 to 14 give row 0, 15 to 24 row 1, and from 315 on it is
  // the last row, 31.
  const int row = std::clamp(static_cast<int>((size + 5) / 10.0) - 1, 0, 31);
  draw_sprite("Unterlegscheiben_in_Pixel.bmp", kWasherSprites[row], x, y, 0, 130, 0);
}

// Builds outline, dark sectors and cross lines around the origin as doubles, turns them by the
// angle, and rounds and shifts them to (x, y) only when drawing, so that the turn does not add to
// rounding errors.
void PixelFastenerSymbol(int x, int y, int diameter, int circular, int pattern, double angle) {
  const double r = diameter / 2.0;
  double ox[60], oy[60];
  int outline = 0;
  if (circular) {
    for (int k = 0; k < 60; ++k) {
      // Steps of 6 degrees, starting at the top of the screen because y grows downwards: k = 0 is
      // the top, 15 the right, 30 the bottom and 45 the left.
      const double phi = (k - 15) * 0.104719755119;
      ox[k] = r * std::cos(phi);
      oy[k] = r * std::sin(phi);
    }
    outline = 60;
  } else {
    const double sq[4][2] = {{r, -r}, {-r, -r}, {-r, r}, {r, r}};
    for (int k = 0; k < 4; ++k) ox[k] = sq[k][0], oy[k] = sq[k][1];
    outline = 4;
  }
  double fx[64], fy[64];
  int fill = 0;
  auto add = [&](double a, double b) { fx[fill] = a, fy[fill] = b, ++fill; };
  auto arc = [&](int from, int to) {
    for (int k = from; k <= to; ++k) add(ox[k % 60], oy[k % 60]);
  };
  // The patterns mean the same for circle and square: 1 is the upper right quarter, 2 the right
  // half, 3 the upper right and lower left quarters, 4 all but the upper left quarter. Any other
  // value leaves fill at 0 and no dark area is drawn. The longest list, circular pattern 4, has 47
  // points and fits the arrays of 64.
  if (circular) {
    switch (pattern) {
      case 1:
        arc(0, 15), add(0, 0);
        break;
      case 2:
        arc(0, 30);
        break;
      case 3:
        arc(0, 15), add(0, 0), arc(30, 45), add(0, 0);
        break;
      case 4:
        arc(0, 45), add(0, 0);
        break;
      default:
        break;
    }
  } else {
    switch (pattern) {
      case 1:
        add(r, -r), add(0, -r), add(0, 0), add(r, 0);
        break;
      case 2:
        add(r, -r), add(0, -r), add(0, r), add(r, r);
        break;
      case 3:
        add(r, -r), add(0, -r), add(0, 0), add(-r, 0), add(-r, r), add(0, r), add(0, 0), add(r, 0);
        break;
      case 4:
        add(r, -r), add(0, -r), add(0, 0), add(-r, 0), add(-r, r), add(r, r);
        break;
      default:
        break;
    }
  }
  // The cross lines reach 1.2 times the radius, so for a diameter of 20 they stick out 2 pixels on
  // each side.
  double lx[4] = {0, 0, -1.2 * r, 1.2 * r}, ly[4] = {-1.2 * r, 1.2 * r, 0, 0};
  if (angle != 0.0) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto turn = [&](double* px, double* py) {
      // Both results are computed before either is stored, since each needs the old x and y. With
      // y growing downwards a positive angle turns clockwise on the screen.
      const double a = *px * c - *py * s, b = *px * s + *py * c;
      *px = a, *py = b;
    };
    for (int k = 0; k < outline; ++k) turn(&ox[k], &oy[k]);
    for (int k = 0; k < fill; ++k) turn(&fx[k], &fy[k]);
    for (int k = 0; k < 4; ++k) turn(&lx[k], &ly[k]);
  }
  int ix[64], iy[64];
  for (int k = 0; k < outline; ++k) ix[k] = x + offset(ox[k]), iy[k] = y + offset(oy[k]);
  pxFgc(Nearest_RGB_Color(253, 248, 232));
  pxFill(outline, ix, iy);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxLine(ix[outline - 1], iy[outline - 1], ix[0], iy[0]);
  for (int k = 0; k + 1 < outline; ++k) pxLine(ix[k], iy[k], ix[k + 1], iy[k + 1]);
  if (fill > 0) {
    int px[64], py[64];
    for (int k = 0; k < fill; ++k) px[k] = x + offset(fx[k]), py[k] = y + offset(fy[k]);
    pxFgc(Nearest_RGB_Color(67, 55, 44));
    pxFill(fill, px, py);
  }
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxLine(x + offset(lx[0]), y + offset(ly[0]), x + offset(lx[1]), y + offset(ly[1]));
  pxLine(x + offset(lx[2]), y + offset(ly[2]), x + offset(lx[3]), y + offset(ly[3]));
}

int ValueBandIndex(double value) {
  if (value < 55.1) return 1;
  if (value < 70.1) return 2;
  if (value < 85.1) return 3;
  if (value < 100.1) return 4;
  return 5;
}

void PixelTimberPolygonWorld(int n, const double* xs, const double* ys, double grain_angle) {
  if (!xs || !ys) return;
  // 500 is the size of the two arrays below; points beyond it are dropped. With n = 0
  // PixelTimberPolygon returns without drawing.
  n = std::clamp(n, 0, 500);
  int dx[500], dy[500];
  for (int i = 0; i < n; ++i) {
    double x = xs[i], y = ys[i];
    PixelWorldToDevice(&x, &y);
    dx[i] = static_cast<int>(x);
    dy[i] = static_cast<int>(y);
  }
  // The grain angle is passed on as it is, so it counts on the device and does not follow the
  // angle of the transform.
  PixelTimberPolygon(n, dx, dy, grain_angle);
}

void PixelNailHeadWorld(double x, double y, double size) {
  world_point_and_size(&x, &y, &size);
  PixelNailHead(static_cast<int>(x), static_cast<int>(y), static_cast<int>(size));
}

void PixelScrewHeadWorld(double x, double y, double size) {
  world_point_and_size(&x, &y, &size);
  PixelScrewHead(static_cast<int>(x), static_cast<int>(y), static_cast<int>(size));
}

// The size is scaled and truncated before the sprite is chosen, so the zoom decides the picture: a
// size of 2 at scale 3 is 6 pixels and falls back to the nail head.
void PixelBoltHeadWorld(double x, double y, double size, int variant) {
  world_point_and_size(&x, &y, &size);
  PixelBoltHead(static_cast<int>(x), static_cast<int>(y), static_cast<int>(size), variant);
}

void PixelWasherWorld(double x, double y, double size) {
  world_point_and_size(&x, &y, &size);
  PixelWasher(static_cast<int>(x), static_cast<int>(y), static_cast<int>(size));
}

// The diameter follows the x scale alone, so the symbol stays round or square when the two scales
// differ.
void PixelFastenerSymbolWorld(double x, double y, double diameter, int circular, int pattern, double angle) {
  world_point_and_size(&x, &y, &diameter);
  PixelFastenerSymbol(static_cast<int>(x), static_cast<int>(y), static_cast<int>(diameter), circular, pattern, angle);
}

}  // extern "C"
