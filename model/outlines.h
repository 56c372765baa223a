// Member outlines of the joint and the connection area, as plane geometry of
// plain numbers. The slots of the data object build them from the input
// record.
//
// Frame: mm, origin at the node (the centre of the connection), x along a
// member before its rotation, y up; angles in degrees, a positive rotation
// turns counter-clockwise (QTransform::rotate). Every ring is closed and
// oriented by zq_geometry::correct.
#pragma once

#include <QPolygonF>

// A fastener position within this distance (mm) of the boundary of the
// permitted area counts as on it: the minimum spacings and distances are met.
constexpr double kAreaBoundaryTolerance = 0.01;

// Offset of a member end cut flush with the other member: h / tan(delta) when
// the end is flush and the members are more than 1 degree off parallel (delta
// not within 1 degree of 0 or of 180), else 0 (a square end). h is the half
// height of the member (or of its usable strip).
double Flush_End_Offset(int flush, double h, double delta_deg);

// The side member in the view before rotation: a strip of half height h from
// x = -l1 to l2 whose ends are skewed by e1 (left) and e2 (right).
QPolygonF Side_Member_Points(double h, double l1, double l2, double e1, double e2);
// The middle member, skewed the other way round.
QPolygonF Middle_Member_Points(double h, double l1, double l2, double e1, double e2);
// A member of the single-fastener modes: the long strip from -L to L.
QPolygonF Long_Strip_Points(double h, double L);
// A cross-section: thickness t times width 2 h, centred on the origin.
QPolygonF Cross_Section_Points(double t, double h);

// One member with the end and edge distances that its fasteners keep.
struct MEMBER_STRIP {
  int member;           // 0 the side member, 1 the middle member (their flush ends skew the opposite ways)
  double h;             // half width
  double l1, l2;        // lengths from the node to the left and the right end
  int flush1, flush2;   // the ends are cut flush
  double delta_deg;     // angle between the members, alfa_sh - alfa_mh
  double upper, lower;  // edge distances
  double left, right;   // end distances
  double angle_deg;     // the member's angle, by which the strip is rotated
};

// The usable strip of one member, inside its end and edge distances.
//
// When the distances leave no room (the strip's height or one of its long
// edges is negative by more than twice kAreaBoundaryTolerance) the result is
// an empty polygon: such a member offers no place for a fastener. Distances
// that take the whole width or length within that give a strip of the
// tolerance's width around the line of positions that meets both of them.
QPolygonF Member_Area(const MEMBER_STRIP& strip);

// The outline that encloses no area: (-1, -1), (-1, -1), (1, 1), (1, 1),
// closed.
QPolygonF Degenerate_Outline(void);

// The area in which fasteners may lie: the intersection of the two member
// areas; the last polygon of the intersection, or the degenerate outline when
// either area is empty or not a valid polygon, or when they do not overlap.
QPolygonF Connection_Area(const QPolygonF& side_area, const QPolygonF& middle_area);

// 1 when the area has no points (no restriction); otherwise 1 when p lies
// inside it or within kAreaBoundaryTolerance of its boundary (a position
// exactly at the minimum distances is allowed), else 0. An outline that is
// not a valid area (the degenerate outline) admits no point.
int point_in_area(QPointF p, const QPolygonF& area);

// The polygon rotated by angle_deg about the origin.
QPolygonF Rotated(const QPolygonF& polygon, double angle_deg);
