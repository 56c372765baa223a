// Polygon containment, clipping and offsets: point in polygon, boundary
// length inside another polygon, sampled overlap, clipping by a line,
// scaling, growing and offsetting, and clean-up of vertex lists.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "intersections.h"
#include "line_rules.h"
#include "point_collector.h"
#include "polygon.h"

using namespace linerules;

namespace {

struct Edge {
  double xa, ya, xb, yb;
};
Edge polygon_edge(int n, const double* xs, const double* ys, int i) {
  const int j = i + 1 == n ? 0 : i + 1;
  return {xs[i], ys[i], xs[j], ys[j]};
}

double distance(double xa, double ya, double xb, double yb) {
  return std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya));
}

// Both lines through their point pairs meet: the crossing; parallel lines:
// the midpoint of (mx1, my1) and (mx2, my2).
void meet_or_middle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, double mx1,
                    double my1, double mx2, double my2, double* x, double* y) {
  const SlopeForm p = slope_form(ax, ay, bx, by);
  const SlopeForm q = slope_form(cx, cy, dx, dy);
  if (parallel(p, q)) {
    *x = (mx1 + mx2) / 2.0;
    *y = (my1 + my2) / 2.0;
  } else {
    intersect(p, q, x, y);
  }
}

bool finite_centroid(int n, const double* xs, const double* ys, double* cx, double* cy) {
  PolygonCentroid(n, xs, ys, cx, cy);
  return std::isfinite(*cx) && std::isfinite(*cy);
}

// Keeps the points whose flag is set, in order, at the front of the arrays.
int compact(int n, double* xs, double* ys, const bool* keep) {
  int count = 0;
  for (int k = 0; k < n; ++k) {
    if (!keep[k]) continue;
    xs[count] = xs[k];
    ys[count] = ys[k];
    ++count;
  }
  return count;
}

}  // namespace

extern "C" {

int PointInPolygon(int n, const double* xs, const double* ys, double px, double py) {
  if (n < 1 || !xs || !ys) return 0;
  // The ray runs from P towards a point beyond the polygon's upper right.
  const double mx = 2.0 * xs[IndexOfExtreme(n, xs, 1)];
  const double my = 2.0 * ys[IndexOfExtreme(n, ys, 1)];
  const double tx = mx > 1.0 ? mx : 1.0;
  double ty = my > 1.0 ? my : 1.0;
  // Each retry turns the ray; a vertex can stop one direction only, so the
  // retries end. The last allowed pass no longer stops at vertices.
  const int max_passes = std::min(n + 64, 900);
  for (int pass = 0;; ++pass) {
    const bool stop_at_vertices = pass < max_passes;
    const SlopeForm ray = slope_form(px, py, tx, ty);
    int count = 0;
    bool stopped = false;
    double hit_x = 0.0, hit_y = 0.0;
    for (int i = 0; i < n; ++i) {
      const Edge e = polygon_edge(n, xs, ys, i);
      const SlopeForm line = slope_form(e.xa, e.ya, e.xb, e.yb);
      if (parallel(ray, line)) continue;
      // The edge as the first line: the crossing of a horizontal edge keeps
      // the edge's own y, of an upright edge its own x, so that the exact
      // comparisons below hold on the edge.
      double x, y;
      intersect(line, ray, &x, &y);
      if (stop_at_vertices && ((x == e.xa && y == e.ya) || (x == e.xb && y == e.yb))) {
        stopped = true;
        hit_x = x, hit_y = y;
        break;
      }
      if (x < std::min(e.xa, e.xb) || x > std::max(e.xa, e.xb) || y < std::min(e.ya, e.yb) || y > std::max(e.ya, e.yb))
        continue;
      const Frame f = frame(e.xa, e.ya, e.xb, e.yb);
      if (std::fabs(f.v(px, py) - f.v(e.xa, e.ya)) < kEqual) return 2;
      if (y >= py && x >= px) ++count;
    }
    if (!stopped) return std::fmod(static_cast<double>(count), 2.0) > kEqual ? 1 : 0;
    if (hit_x == px && hit_y == py) return 2;
    ty *= 2.0;
  }
}

double LengthInsidePolygon(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2) {
  if (n < 1) return 0.0;
  double sum = 0.0;
  for (int k = 0; k < n; ++k) {
    // The sides from the last vertex to the first, then in order.
    const int s = k == 0 ? n - 1 : k - 1;
    const double sx = xs[s], sy = ys[s], ex = xs[k], ey = ys[k];
    const bool s_in = PointInPolygon(m, xs2, ys2, sx, sy) != 0;
    const bool e_in = PointInPolygon(m, xs2, ys2, ex, ey) != 0;
    double* px = nullptr;
    double* py = nullptr;
    const int j = SegmentPolylineIntersections(m, xs2, ys2, 1, sx, sy, ex, ey, &px, &py);
    if (j == 0) {
      if (s_in && e_in) sum += distance(sx, sy, ex, ey);
    } else {
      // The pieces between crossings alternate between inside and outside,
      // taken in the order the crossings were found.
      if (s_in) sum += distance(sx, sy, px[0], py[0]);
      for (int i = 1; i < j; ++i)
        if ((i % 2 == 0) == s_in) sum += distance(px[i - 1], py[i - 1], px[i], py[i]);
      if (e_in) sum += distance(px[j - 1], py[j - 1], ex, ey);
    }
    Mem_Free(&px);
    Mem_Free(&py);
  }
  return sum;
}

int PolygonOverlapSampled(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2,
                          double* area, double* width, double* height) {
  double sum = 0.0, w = -2e100, h = -2e100;
  int result = 0;
  double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  BoundingBox(n, xs, ys, &ax0, &ay0, &ax1, &ay1);
  BoundingBox(m, xs2, ys2, &bx0, &by0, &bx1, &by1);
  const double minx = std::min(ax0, bx0), miny = std::min(ay0, by0);
  const double W = std::max(ax1, bx1) - minx, H = std::max(ay1, by1) - miny;
  double rows = 0.0, cols = 0.0, cell_w = 0.0, cell_h = 0.0;
  if (n >= 1 && m >= 1 && std::isfinite(W) && std::isfinite(H)) {
    if (W > H) {
      rows = 100.0;
      cell_h = H * 0.01;
      cols = std::min(200.0, std::floor(W * 100.0 / H));
      cell_w = W / cols;
    } else {
      // Rows below 1 (also 0/0 for a box of one point): a degenerate box.
      const double ratio = std::floor(H * 100.0 / W);
      rows = ratio >= 1.0 ? std::min(200.0, ratio) : 0.0;
      if (rows >= 1.0) cell_h = H / rows;
      cols = 100.0;
      cell_w = W * 0.01;
    }
  }
  if (rows >= 1.0) {
    double lo_x = 1e100, lo_y = 1e100, hi_x = -1e100, hi_y = -1e100;
    bool counted = false;
    for (int r = 0; r < static_cast<int>(rows); ++r) {
      const double y = miny + cell_h / 2.0 + r * cell_h;
      for (int c = 0; c < static_cast<int>(cols); ++c) {
        const double x = minx + cell_w / 2.0 + c * cell_w;
        if (PointInPolygon(n, xs, ys, x, y) == 0 || PointInPolygon(m, xs2, ys2, x, y) == 0) continue;
        sum += cell_w * cell_h;
        counted = true;
        lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x);
        lo_y = std::min(lo_y, y), hi_y = std::max(hi_y, y);
      }
    }
    if (counted) w = hi_x - lo_x, h = hi_y - lo_y;
    result = sum > 0.0 ? 1 : 0;
  }
  if (area) *area = sum;
  if (width) *width = w;
  if (height) *height = h;
  return result;
}

double PolygonOverlapArea(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2) {
  double area;
  return PolygonOverlapSampled(n, xs, ys, m, xs2, ys2, &area, nullptr, nullptr) == 1 ? area : 0.0;
}

int ClipPolygonByLine(int n, const double* xs, const double* ys, const double* lxs, const double* lys, int* count,
                      double** pxs, double** pys) {
  Collector out(pxs, pys);
  int result = 0;
  const Frame f = frame(lxs[0], lys[0], lxs[1], lys[1]);
  const SlopeForm line = slope_form(lxs[0], lys[0], lxs[1], lys[1]);
  for (int j = 0; j < n; ++j) {
    const Edge e = polygon_edge(n, xs, ys, j);
    // Strictly left of the directed line: a vertex on it comes in as the
    // crossing of each of its two edges.
    if (RoundToDecimals((e.ya - lys[0]) * f.c - (e.xa - lxs[0]) * f.s, 4) > 0.0) out.add(e.xa, e.ya);
    const SlopeForm s = slope_form(e.xa, e.ya, e.xb, e.yb);
    if (parallel(line, s)) continue;
    double x, y;
    intersect(line, s, &x, &y);
    if (!within(x, y, e.xa, e.ya, e.xb, e.yb, 8)) continue;
    out.add(x, y);
    result = 1;
  }
  const int found = out.finish();
  if (count) *count = found;
  return result;
}

int ScalePolygonAboutCentroid(int n, double* xs, double* ys, double factor) {
  if (n <= 0) return 0;
  double cx, cy;
  if (!finite_centroid(n, xs, ys, &cx, &cy)) return -1;
  for (int i = 0; i < n; ++i) {
    xs[i] = cx + factor * (xs[i] - cx);
    ys[i] = cy + factor * (ys[i] - cy);
  }
  return 0;
}

int GrowPolygonAboutCentroid(int n, double* xs, double* ys, double a, double b) {
  if (n <= 0) return 0;
  double cx, cy;
  if (!finite_centroid(n, xs, ys, &cx, &cy)) return -1;
  // Away from the centroid in each direction; a vertex on the centroid's x
  // (or y) at 4 decimals stays in that direction.
  auto grow = [](double d, double by) {
    if (RoundToDecimals(d, 4) < 0.0) d -= by;
    if (RoundToDecimals(d, 4) > 0.0) d += by;
    return d;
  };
  for (int i = 0; i < n; ++i) {
    xs[i] = cx + grow(xs[i] - cx, a);
    ys[i] = cy + grow(ys[i] - cy, b);
  }
  return 0;
}

int OffsetPolygonVertices(int n, double* xs, double* ys, double d) {
  if (n <= 0) return 0;
  double cx, cy;
  if (!finite_centroid(n, xs, ys, &cx, &cy)) return -1;
  for (int i = 0; i < n; ++i) xs[i] -= cx, ys[i] -= cy;
  double* qx = nullptr;
  double* qy = nullptr;
  Copy_Double_Array(n, &qx, xs);
  Copy_Double_Array(n, &qy, ys);
  for (int j = 0; j < n; ++j) {
    const int p = j == 0 ? n - 1 : j - 1;
    const int s = j == n - 1 ? 0 : j + 1;
    // Along the bisector of the two directions into the corner.
    const double alpha = LineDirectionAngle(qx[p], qy[p], qx[j], qy[j]);
    const double beta = LineDirectionAngle(qx[s], qy[s], qx[j], qy[j]);
    const double phi = (alpha + beta) / 2.0;
    const double ox = d * std::cos(phi), oy = d * std::sin(phi);
    const bool inward = PointInPolygon(n, qx, qy, qx[j] + ox, qy[j] + oy) != 0;
    xs[j] += inward ? -ox : ox;
    ys[j] += inward ? -oy : oy;
  }
  Mem_Free(&qx);
  Mem_Free(&qy);
  for (int i = 0; i < n; ++i) xs[i] += cx, ys[i] += cy;
  return 0;
}

void OffsetPolyline(double* xs, double* ys, int n, double d) {
  if (n < -99 || n > 99) return;
  const int count = std::abs(n);
  if (count < 2) return;
  double ox[99], oy[99];
  std::copy(xs, xs + count, ox);
  std::copy(ys, ys + count, oy);
  // The edge from given point i to given point j, shifted by d along its
  // left normal.
  struct Shifted {
    double ax, ay, bx, by;
  };
  auto shift = [&](int i, int j) {
    double sx = 0.0, sy = 0.0;
    if (!(d > -kEqual && d < kEqual)) {
      const double L = distance(ox[i], oy[i], ox[j], oy[j]);
      if (L == 0.0)
        sx = d;
      else
        sx = -(oy[j] - oy[i]) * d / L, sy = (ox[j] - ox[i]) * d / L;
    }
    return Shifted{ox[i] + sx, oy[i] + sy, ox[j] + sx, oy[j] + sy};
  };
  Shifted prev = shift(0, 1);
  xs[0] = prev.ax, ys[0] = prev.ay;
  xs[1] = prev.bx, ys[1] = prev.by;
  if (count == 2) return;
  for (int i = 1; i <= count - 2; ++i) {
    const Shifted e = shift(i, i + 1);
    meet_or_middle(prev.ax, prev.ay, prev.bx, prev.by, e.ax, e.ay, e.bx, e.by, prev.bx, prev.by, e.ax, e.ay, &xs[i],
                   &ys[i]);
    prev = e;
  }
  xs[count - 1] = prev.bx, ys[count - 1] = prev.by;
  if (n < 0) return;
  const Shifted c = shift(count - 1, 0);
  double fx, fy, lx, ly;
  meet_or_middle(c.ax, c.ay, c.bx, c.by, xs[0], ys[0], xs[1], ys[1], c.bx, c.by, xs[0], ys[0], &fx, &fy);
  meet_or_middle(c.ax, c.ay, c.bx, c.by, xs[count - 2], ys[count - 2], xs[count - 1], ys[count - 1], c.ax, c.ay,
                 xs[count - 1], ys[count - 1], &lx, &ly);
  xs[0] = fx, ys[0] = fy;
  xs[count - 1] = lx, ys[count - 1] = ly;
}

int RemoveRightTurns(int n, double* xs, double* ys) {
  if (n < 1) return 0;
  bool* keep = static_cast<bool*>(Mem_Realloc(nullptr, n, 1));
  for (int k = 0; k < n; ++k) {
    const int p = k == 0 ? n - 1 : k - 1;
    const int s = k == n - 1 ? 0 : k + 1;
    const double turn = (xs[k] - xs[p]) * (ys[s] - ys[k]) - (ys[k] - ys[p]) * (xs[s] - xs[k]);
    keep[k] = !(turn < 0.0);
  }
  const int count = compact(n, xs, ys, keep);
  Mem_Free(&keep);
  return count;
}

int RemoveRepeatedPoints(int n, double* xs, double* ys) {
  if (n < 1) return 0;
  bool* keep = static_cast<bool*>(Mem_Realloc(nullptr, n, 1));
  int count = 0;
  for (int k = 0; k < n; ++k) {
    const int s = k == n - 1 ? 0 : k + 1;
    keep[k] = !equal_points(xs[k], ys[k], xs[s], ys[s], 5);
    if (keep[k]) ++count;
  }
  if (count > 0) compact(n, xs, ys, keep);
  Mem_Free(&keep);
  return count;
}

int CountSelfCrossings(int n, const double* xs, const double* ys, int closed) {
  const int edges = n < 2 ? 0 : closed ? n : n - 1;
  int crossings = 0;
  for (int i = 0; i < edges; ++i) {
    const Edge a = polygon_edge(n, xs, ys, i);
    const SlopeForm la = slope_form(a.xa, a.ya, a.xb, a.yb);
    for (int k = i + 1; k < edges; ++k) {
      const Edge b = polygon_edge(n, xs, ys, k);
      const SlopeForm lb = slope_form(b.xa, b.ya, b.xb, b.yb);
      if (parallel(la, lb)) continue;
      double x, y;
      intersect(la, lb, &x, &y);
      if (!within(x, y, a.xa, a.ya, a.xb, a.yb, 5) || !within(x, y, b.xa, b.ya, b.xb, b.yb, 5)) continue;
      // Neighbouring edges meet in their shared vertex: no crossing.
      if (equal_points(x, y, a.xa, a.ya, 5) || equal_points(x, y, a.xb, a.yb, 5)) continue;
      ++crossings;
    }
  }
  return crossings;
}

}  // extern "C"
