// Qt's QPointF and QPolygonF as the point and ring types of Boost.Geometry.
//
// A QPolygonF is a ring in Boost's default sense: clockwise in a frame whose
// y axis points up, closed (first point repeated at the end) after
// boost::geometry::correct. Every Boost call of the model goes through the
// helpers below, which check their input and catch the library's exceptions,
// so that none of them leaves the model.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/register/ring.hpp>

BOOST_GEOMETRY_REGISTER_POINT_2D_GET_SET(QPointF, qreal, boost::geometry::cs::cartesian, x, y, setX, setY)
BOOST_GEOMETRY_REGISTER_RING(QPolygonF)

namespace zq_geometry {

using Polygon = boost::geometry::model::polygon<QPointF>;

// Closes the ring and gives it Boost's orientation.
void correct(QPolygonF& ring);
// 1 when the ring is a valid area (closed, at least three distinct corners,
// no self-crossing, finite coordinates), 0 otherwise.
int is_valid(const QPolygonF& ring);
// Intersection of two rings as a list of outer rings; empty when either ring
// is not a valid area or the library refuses the input.
std::vector<QPolygonF> intersection(const QPolygonF& a, const QPolygonF& b);
// 1 when p lies strictly inside the ring (a point on the boundary is not
// inside), 0 otherwise, also for a ring that is no valid area.
int within(const QPointF& p, const QPolygonF& ring);
// Shortest distance from p to the outline of the ring (its edges); -1.0 for
// a ring without points.
double distance_to_outline(const QPointF& p, const QPolygonF& ring);

}  // namespace zq_geometry
