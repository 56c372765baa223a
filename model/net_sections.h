// The net sections of a member through its fastener group and the internal
// forces in each of them, as plane geometry and statics of plain numbers.
// The member check (check_members.cpp) puts the connection's members,
// holes and fastener forces into them.
//
// Frame: mm, N and Nmm in the drawing frame of the joint (origin at the
// node, x to the right, y up, moments counter-clockwise), as the positions
// of the layout. A member's axis runs through the node at its angle; its
// place along the axis ("along") grows towards the member's right end.
#pragma once

#include <QPointF>
#include <memory>
#include <utility>
#include <vector>

#include "vm_factors.h"

// The hole of one fastener in a member: the area its net section loses (dA,
// mm²) over the width w (mm) around the hole's centre, and how far along the
// member's axis a section through another hole still cuts it (tolerance,
// mm; dA / t of the member, the hole's width).
// dA is count times the area of one deduction over the thickness over: a
// timber member's rule (Fastener_Area_Deduction), a plate's hole w over its
// thickness; count 2 for both side members together, and for a middle
// member in two shear planes (a connector on each face, each over half its
// thickness). plate: the hole of a steel or aluminium plate, whose net
// section also runs along zig-zag paths through staggered holes.
struct MEMBER_HOLE {
  double dA = 0.0;
  double w = 0.0;
  double tolerance = 0.0;
  double count = 0.0;
  double over = 0.0;
  AREA_DEDUCTION parts{};  // the timber's one deduction over `over`; none for a plate
  bool plate = false;
  // Equal in every value (one that is not a number equals none).
  friend bool operator==(const MEMBER_HOLE&, const MEMBER_HOLE&) = default;
};

// Values that every section taking one zig-zag path shares, read as a
// vector reads them (a path of many holes stands once for the many sections
// it covers): the path's holes, each link's s and p.
template <class T>
class SHARED_VALUES {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  SHARED_VALUES() = default;
  explicit SHARED_VALUES(std::vector<T> values)
      : values_(values.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(values))) {}
  size_t size() const { return all().size(); }
  bool empty() const { return all().empty(); }
  const T& operator[](size_t i) const { return all()[i]; }
  const_iterator begin() const { return all().begin(); }
  const_iterator end() const { return all().end(); }
  const std::vector<T>& all() const {
    static const std::vector<T> none;
    return values_ ? *values_ : none;
  }
  friend bool operator==(const SHARED_VALUES& a, const SHARED_VALUES& b) { return a.all() == b.all(); }
  friend bool operator==(const SHARED_VALUES& a, const std::vector<T>& b) { return a.all() == b; }

 private:
  std::shared_ptr<const std::vector<T>> values_;
};

// One net section across the member's axis through a line of fasteners:
// the fasteners of sorted index begin .. end - 1 stand on it (within
// kSameSectionLine along the axis). The section cuts every hole whose centre
// lies less than the hole's tolerance from it along the axis.
// In a plate the section may instead fail along a zig-zag path through
// staggered holes (EN 1993-1-1, 6.2.2.2(4); EN 1999-1-1, 6.2.2.2): where
// one covering it has the smaller area, zigzag is set, A_n is the path's
// A - Σ dA + t Σ s²/(4 p) and I_n, e, W_n take each hole of the path as a
// full strip at its place across the axis.
struct NET_SECTION {
  double along = 0.0;  // its place along the member's axis (mm from the node)
  int begin = 0, end = 0;
  int holes = 0;  // the holes it cuts (of the zig-zag path where one governs)
  double A_n = 0.0, I_n = 0.0, W_n = 0.0;
  double e = 0.0;  // the net section's centroid across the axis (mm from it, the frame of the holes)
  bool zigzag = false;
  SHARED_VALUES<int> path;  // the zig-zag path's point indexes in the order across the axis
  // Σ dA / t of the path's holes (mm; Σ d0 in a plate) and Σ s² / (4 p) of
  // its links (mm; times t the area it gives back).
  double sum_d0 = 0.0, sum_s2_4p = 0.0;
  SHARED_VALUES<double> s, p;  // each link's staggered pitch and spacing across the axis (mm), in path order
};

// Fasteners closer than this along the axis stand in one line (mm).
constexpr double kSameSectionLine = 0.01;

// The net sections of a member of thickness t and depth h (mm, both members
// of two side members together) at the axis angle axis_deg through the
// fastener points with their holes: the fasteners sorted along the axis
// (once per arrangement), one section per line of fasteners across it.
// A_n = t h less the holes, I_n about the centroid of the net section
// (EN 1995-1-1, 5.2; the parallel-axis rule for each hole), e that
// centroid's distance from the member's axis and W_n = I_n / (h/2 + |e|),
// the modulus of the fibre furthest from it (2 I_n / h where the holes lie
// symmetric about the axis).
// Where every hole is a plate's, each section takes the lesser of that area
// and the least net area of the zig-zag paths that cover it (EN 1993-1-1,
// 6.2.2.2(4)): paths of two or more holes, in the order across the axis with
// each pair of neighbours apart across it (p > 0, however little: the clause
// bounds p no further), with a hole in the section's line or before it along
// the axis and one in it or after it; A - Σ dA + t Σ s²/(4 p), s and p each
// pair's spacing along and across the axis. Every section within a path's
// span takes it, so that the path is checked under the largest forces of
// that span (Section_Forces, from either bar's end). The search grows with
// the holes as n log n where each hole has few neighbours whose links matter
// (a hole between two others shadows their link where it deducts more than
// that link credits less), and falls back to every pair of holes where it
// would cost more than they do.
struct MEMBER_SECTIONS {
  std::vector<int> order;     // point indexes in the order along the axis
  std::vector<double> along;  // their places along the axis, in that order
  std::vector<NET_SECTION> sections;
  int weakest = -1;  // the section of the smallest net area (the first of equal ones), -1 without a section
  double A = 0.0, I = 0.0, W = 0.0;  // the gross section
  double t = 0.0;                    // the thickness it was given (mm)
  // The axis angle of the sections (degrees) and the cosine and sine of
  // 90° - axis_deg, the turn into the member's frame.
  double axis_deg = 0.0, axis_c = 1.0, axis_s = 0.0;
};
// How the zig-zag paths are searched: by the neighbour search, falling back
// to every pair of holes where the search would cost more (automatic, what
// the checks take), by the neighbour search alone or by every pair alone
// (the benchmark's and the tests' comparisons). All give the same sections.
enum class ZIG_ZAG_SEARCH { automatic, neighbours, every_pair };
MEMBER_SECTIONS Member_Net_Sections(const std::vector<QPointF>& points, const std::vector<MEMBER_HOLE>& holes,
                                    double axis_deg, double t, double h,
                                    ZIG_ZAG_SEARCH search = ZIG_ZAG_SEARCH::automatic);

// The sections of a member kept with what Member_Net_Sections worked them
// out from (points, holes, axis, thickness, depth; the automatic search):
// the same arguments, each value equal, give them again without
// working them out.
class MEMBER_SECTIONS_KEPT {
 public:
  std::shared_ptr<const MEMBER_SECTIONS> get(const std::vector<QPointF>& points, const std::vector<MEMBER_HOLE>& holes,
                                             double axis_deg, double t, double h);
  void forget() { sections_.reset(); }

 private:
  std::vector<QPointF> points_;
  std::vector<MEMBER_HOLE> holes_;
  double axis_deg_ = 0.0, t_ = 0.0, h_ = 0.0;
  std::shared_ptr<const MEMBER_SECTIONS> sections_;
};

// The figures of the weakest section of s (the gross section's where s has
// none); any pointer may be null.
void Weakest_Net_Section(const MEMBER_SECTIONS& s, double* A_n, double* I_n, double* W_n);

// The internal forces of a member in one net section, in the signs of the
// load table (N tension positive, V and M as the bar's; kN and kNm), M about
// the net section's own centroid (e across the axis: N acting on the axis
// has the lever e about it), from
// the statics of the member between its bar's end and the section: the
// bar's forces, taken at the centroid of the fastener group (where the load
// distribution takes the load of the group), and the forces that the
// fasteners before the section give the member. A fastener on the section
// itself gives its force into the net section: it does not count before it.
struct SECTION_FORCES {
  double N = 0.0, V = 0.0, M = 0.0;
  int before = 0;  // fasteners between the bar's end and the section
};

// The bar of one end of the member: N, V, M (kN, kNm, the load table's
// signs: N pulls away from the node, V at +90° to the direction in which the
// bar runs into the joint, M as the table gives it), from the left end
// (running along the axis) or from the right end (against it).
struct SECTION_BAR {
  double N = 0.0, V = 0.0, M = 0.0;
  bool from_left = true;
};

// The forces in every section of s (in the order of s.sections) for the bar,
// with the centroid (x_s, y_s) of the group and each point's force on the
// member (N, drawing frame, by point index). out is resized to the sections.
void Section_Forces(const MEMBER_SECTIONS& s, double axis_deg, const SECTION_BAR& bar, const QPointF& centroid,
                    const std::vector<QPointF>& points, const std::vector<QPointF>& forces,
                    std::vector<SECTION_FORCES>* out);
