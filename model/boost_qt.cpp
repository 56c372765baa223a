/*
 * Guards Boost.Geometry calls on Qt polygons, turning refused input or a library exception into 0,
 * an empty list or -1.0. intersection and within first ask is_valid and never repair a ring, so an
 * open or wrongly oriented one needs correct beforehand.
 */
#include "boost_qt.h"

#include <cmath>
#include <exception>

#include <boost/geometry/geometries/linestring.hpp>

namespace bg = boost::geometry;

namespace zq_geometry {

namespace {

int finite_ring(const QPolygonF& ring) {
  for (const QPointF& p : ring)
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return 0;
  return 1;
}

}  // namespace

void correct(QPolygonF& ring) {
  if (!finite_ring(ring)) return;
  try {
    bg::correct(ring);
  } catch (const std::exception&) {
    // a ring the library cannot orient stays as it is; is_valid refuses it
  }
}

int is_valid(const QPolygonF& ring) {
  // A closed triangle already takes four points, its first corner being stored again as the last.
  if (ring.size() < 4 || !finite_ring(ring)) return 0;
  try {
    return bg::is_valid(ring) ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::vector<QPolygonF> intersection(const QPolygonF& a, const QPolygonF& b) {
  std::vector<QPolygonF> out;
  if (!is_valid(a) || !is_valid(b)) return out;
  try {
    std::vector<Polygon> parts;
    bg::intersection(a, b, parts);
    for (const Polygon& part : parts) {
      QPolygonF ring;
      ring.reserve(static_cast<int>(part.outer().size()));
      for (const QPointF& p : part.outer()) ring.append(p);
      out.push_back(ring);
    }
  } catch (const std::exception&) {
    // Drops pieces already copied, so a failure midway never passes for a smaller intersection.
    out.clear();
  }
  return out;
}

int within(const QPointF& p, const QPolygonF& ring) {
  if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return 0;
  if (!is_valid(ring)) return 0;
  try {
    return bg::within(p, ring) ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

double distance_to_outline(const QPointF& p, const QPolygonF& ring) {
  if (ring.isEmpty()) return -1.0;
  bg::model::linestring<QPointF> line(ring.begin(), ring.end());
  // Adds the closing edge an open ring lacks: for (0,0), (4,0), (4,4), (0,4) and p = (-1,2) the
  // distance is 1, without it hypot(1,2) = 2.24.
  if (ring.size() > 1 && ring.first() != ring.last()) line.push_back(ring.first());
  if (line.size() == 1) {
    const QPointF d = p - line.front();
    return std::hypot(d.x(), d.y());
  }
  try {
    return bg::distance(p, line);
  } catch (const std::exception&) {
    return -1.0;
  }
}

}  // namespace zq_geometry
