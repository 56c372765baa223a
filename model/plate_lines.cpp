#include "plate_lines.h"

#include <algorithm>
#include <map>

#include "bramid_2_data.h"
#include "layout.h"
#include "outlines.h"

GRID_LINES_GEOMETRY Grid_Lines_Geometry(const BRAMID_2_INPUT& in, const QMatrix& rotation) {
  GRID_LINES_GEOMETRY g;
  g.a1 = in.vm_dx;
  g.a2 = in.vm_dy;
  g.shear = Diamond_Shear(in.anordnung, in.zeilen, in.vm_dy, in.alfa_sh, in.alfa_mh);
  g.column_step = std::hypot(g.shear, in.vm_dy);
  g.across_columns = g.column_step > 0.0 ? in.vm_dx * in.vm_dy / g.column_step : in.vm_dx;
  // δ between the rows (grid X) and the columns (s, -a2): 90° without shear.
  if (g.shear != 0.0 && std::isfinite(g.shear) && in.vm_dy > 0.0)
    g.delta_deg = std::atan2(in.vm_dy, std::fabs(g.shear)) * 57.29577951308232;
  // The unit vectors of the lines in the drawing frame: the grid's X, and
  // (s, -a2) towards the next row ((0, -1) without a row spacing).
  const double cx = g.column_step > 0.0 ? g.shear : 0.0, cy = g.column_step > 0.0 ? -in.vm_dy : -1.0;
  const double rx = rotation.m11(), ry = rotation.m12(), rl = std::hypot(rx, ry);
  const double sx = rotation.m11() * cx + rotation.m21() * cy, sy = rotation.m12() * cx + rotation.m22() * cy;
  const double sl = std::hypot(sx, sy);
  if (rl > 0.0 && sl > 0.0) {
    g.row[0] = rx / rl;
    g.row[1] = ry / rl;
    g.column[0] = sx / sl;
    g.column[1] = sy / sl;
  }
  return g;
}

bool Grid_Hole_Indices(const QList<VM_POSITION>& positions, const BRAMID_2_INPUT& in, const GRID_LINES_GEOMETRY& g,
                       const QMatrix& rotation, std::vector<int>* row, std::vector<int>* column) {
  const int n = static_cast<int>(positions.size());
  row->assign(static_cast<size_t>(n), 0);
  column->assign(static_cast<size_t>(n), 0);
  const double det = rotation.m11() * rotation.m22() - rotation.m12() * rotation.m21();
  if (!(std::fabs(det) > 1e-12) || (in.spalten > 1 && !(in.vm_dx > 0.0)) || (in.zeilen > 1 && !(in.vm_dy > 0.0)))
    return false;
  // Column and row of each position in the frame of the grid (without a
  // spacing, a grid of one column or one row has them all in one).
  const double x0 = in.vm_dx * (1 - in.spalten) / 2.0;
  const double s = g.shear;
  for (int j = 0; j < n; ++j) {
    const double u = positions[j].pos[0] - rotation.dx(), v = positions[j].pos[1] - rotation.dy();
    const double X = (rotation.m22() * u - rotation.m21() * v) / det;
    const double Y = (-rotation.m12() * u + rotation.m11() * v) / det;
    const double r = in.vm_dy > 0.0 ? std::round(((in.zeilen - 1) * in.vm_dy / 2.0 - Y) / in.vm_dy) : 0.0;
    const double c = in.vm_dx > 0.0 ? std::round((X - r * s + (in.zeilen - 1) * s / 2.0 - x0) / in.vm_dx) : 0.0;
    if (!std::isfinite(r) || !std::isfinite(c) || std::fabs(r) > 1e9 || std::fabs(c) > 1e9) return false;
    (*row)[static_cast<size_t>(j)] = static_cast<int>(r);
    (*column)[static_cast<size_t>(j)] = static_cast<int>(c);
  }
  return true;
}

namespace {

// Whether two neighbouring lines of a family hold a hole each that stand
// opposite one another: the holes of line L at the places k along it stand
// at k·step + L·offset (offset: how far one line moves along them against
// the one before), so that a place k of the first and k' of the second
// stand opposite where (k - k')·step = (second - first)·offset within the
// layout's tolerance. places: sorted, each line's own.
bool holes_opposite(const std::vector<int>& first, const std::vector<int>& second, int steps, double step,
                    double offset) {
  const double shift = steps * offset;  // how far the second line stands moved
  std::vector<int> candidates;
  if (step > 0.0) {
    const double k = shift / step;
    if (!(std::fabs(k) < 2e9)) return false;
    for (const double whole : {std::floor(k), std::ceil(k)})
      if (std::fabs(whole * step - shift) <= kAreaBoundaryTolerance) candidates.push_back(static_cast<int>(whole));
  } else if (std::fabs(shift) <= kAreaBoundaryTolerance) {
    candidates.push_back(0);
  }
  for (const int dk : candidates) {
    // k - k' = dk: a place k of the first with k - dk among the second's.
    size_t a = 0, b = 0;
    while (a < first.size() && b < second.size()) {
      const long long want = static_cast<long long>(first[a]) - dk;
      if (second[b] == want) return true;
      if (second[b] < want)
        ++b;
      else
        ++a;
    }
  }
  return false;
}

// One family of lines: line[j] the line of hole j, place[j] its place along
// the line, step the spacing of neighbouring places along a line, across the
// spacing of neighbouring lines, offset how far one line moves along against
// the one before.
LINE_FAMILY family_of(const std::vector<int>& line, const std::vector<int>& place, double step, double across,
                      double offset) {
  LINE_FAMILY f;
  f.p1_step = step;
  f.p2_step = across;
  const size_t n = line.size();
  f.holes.resize(n);
  // The places of each line that stand, sorted.
  std::map<int, std::vector<int>> places;
  for (size_t j = 0; j < n; ++j) places[line[j]].push_back(place[j]);
  for (auto& [l, p] : places) std::sort(p.begin(), p.end());
  // Neighbouring lines of standing holes, in the order across.
  std::map<int, int> pair_after;  // line -> index of the pair to the next line
  for (auto it = places.begin(); it != places.end(); ++it) {
    const auto next = std::next(it);
    if (next == places.end()) break;
    LINE_PAIR pair;
    pair.first = it->first;
    pair.second = next->first;
    pair.steps = next->first - it->first;
    pair.p2 = pair.steps * across;
    pair.staggered = !holes_opposite(it->second, next->second, pair.steps, step, offset);
    pair_after[it->first] = static_cast<int>(f.pairs.size());
    f.pairs.push_back(pair);
  }
  for (size_t j = 0; j < n; ++j) {
    HOLE_IN_LINES& h = f.holes[j];
    h.line = line[j];
    const std::vector<int>& p = places[line[j]];
    const auto at = std::lower_bound(p.begin(), p.end(), place[j]);
    // Holes of one line on one place (refused elsewhere) are no neighbours.
    auto ahead = std::upper_bound(at, p.end(), place[j]);
    if (ahead != p.end()) h.p1_plus = (*ahead - place[j]) * step;
    if (at != p.begin()) h.p1_minus = (place[j] - *std::prev(at)) * step;
    const auto after = pair_after.find(line[j]);
    if (after != pair_after.end()) {
      h.pair_plus = after->second;
      h.p2_plus = f.pairs[static_cast<size_t>(after->second)].p2;
    }
    const auto before = places.find(line[j]);
    if (before != places.begin()) {
      h.pair_minus = pair_after[std::prev(before)->first];
      h.p2_minus = f.pairs[static_cast<size_t>(h.pair_minus)].p2;
    }
  }
  return f;
}

}  // namespace

PLATE_LINES Plate_Lines(const std::vector<int>& row, const std::vector<int>& column, const GRID_LINES_GEOMETRY& g) {
  PLATE_LINES lines;
  lines.known = true;
  // The rows: holes at the columns' places a1 apart, the rows a2 apart, each
  // row moved by s along them against the one before.
  lines.family[0] = family_of(row, column, g.a1, g.a2, g.shear);
  // The columns: holes at the rows' places b apart, the columns a1 a2 / b
  // apart, each moved by a1 s / b along them against the one before.
  const double b = g.column_step;
  lines.family[1] = family_of(column, row, b, g.across_columns, b > 0.0 ? g.a1 * g.shear / b : 0.0);
  lines.family[0].unit[0] = g.row[0];
  lines.family[0].unit[1] = g.row[1];
  lines.family[1].unit[0] = g.column[0];
  lines.family[1].unit[1] = g.column[1];
  return lines;
}

PLATE_LINES Unplaced_Plate_Lines(int n, double p1_rows, double p2_rows, double p1_columns, double p2_columns) {
  PLATE_LINES lines;
  const double p1[2] = {p1_rows, p1_columns}, p2[2] = {p2_rows, p2_columns};
  for (int f = 0; f < 2; ++f) {
    LINE_FAMILY& family = lines.family[f];
    family.p1_step = p1[f];
    family.p2_step = p2[f];
    HOLE_IN_LINES h;
    h.p1_plus = h.p1_minus = p1[f];
    h.p2_plus = h.p2_minus = p2[f];
    family.holes.assign(static_cast<size_t>(std::max(n, 0)), h);
  }
  return lines;
}
