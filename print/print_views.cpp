// Drawings of the joint: the view sketch of the resistance mode (both
// members at their grain angles, the fastener, the design force and the
// angles between them) and the views of the connection (the whole
// arrangement, the side members and the middle member each in its own axes
// with the fasteners it carries).
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "angles.h"
#include "calc_param.h"
#include "numeric.h"
#include "print_internal.h"
#include "print_list.h"
#include "veskgrft.h"
#include "vm_records.h"
#include "zoliplot.h"
#include "zoliwrt.h"

using namespace zqprint;

namespace {

// The corners of a closed ring without the repeated first point.
std::vector<QPointF> corners(const QPolygonF& ring) {
  std::vector<QPointF> c(ring.begin(), ring.end());
  if (c.size() > 1 && c.front() == c.back()) c.pop_back();
  return c;
}

struct Window {
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  void add(const QPolygonF& ring) {
    for (const QPointF& p : ring) {
      if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
      x1 = std::min(x1, p.x());
      y1 = std::min(y1, p.y());
      x2 = std::max(x2, p.x());
      y2 = std::max(y2, p.y());
    }
  }
  bool empty() const { return x1 > x2 || y1 > y2; }
  double width() const { return empty() ? 0.0 : x2 - x1; }
  double height() const { return empty() ? 0.0 : y2 - y1; }
};

void fill(const QPolygonF& ring) {
  std::vector<QPointF> c = corners(ring);
  if (c.size() < 3) return;
  std::vector<double> xs, ys;
  for (const QPointF& p : c) {
    xs.push_back(p.x());
    ys.push_back(p.y());
  }
  OliPlotFilledPolygon(static_cast<int>(xs.size()), xs.data(), ys.data());
}

void outline(const QPolygonF& ring) {
  std::vector<QPointF> c = corners(ring);
  if (c.size() < 2) return;
  std::vector<double> xs, ys;
  for (const QPointF& p : c) {
    xs.push_back(p.x());
    ys.push_back(p.y());
  }
  OliPlotPolyline(static_cast<int>(xs.size()), xs.data(), ys.data());
}

void edge(const QPolygonF& ring, int i, int j) {
  std::vector<QPointF> c = corners(ring);
  if (static_cast<int>(c.size()) <= std::max(i, j)) return;
  OliPlotLine(c[i].x(), c[i].y(), c[j].x(), c[j].y());
}

double length(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

// The edges of a four-cornered outline sorted by length: the two long edges
// first, then the two end edges.
std::vector<std::pair<int, int>> edges_by_length(const QPolygonF& ring) {
  std::vector<QPointF> c = corners(ring);
  std::vector<std::pair<int, int>> e;
  const int n = static_cast<int>(c.size());
  for (int i = 0; i < n; ++i) e.emplace_back(i, (i + 1) % n);
  std::stable_sort(e.begin(), e.end(),
                   [&](auto a, auto b) { return length(c[a.first], c[a.second]) > length(c[b.first], c[b.second]); });
  return e;
}

// The member's axis through the midpoints of its two end edges.
void member_axis(const QPolygonF& ring) {
  std::vector<QPointF> c = corners(ring);
  if (c.size() != 4) return;
  const auto e = edges_by_length(ring);
  const QPointF a = (c[e[2].first] + c[e[2].second]) / 2, b = (c[e[3].first] + c[e[3].second]) / 2;
  OliPlotPushState();
  Plot_Line_Width(0.018);
  Plot_Pattern("0.22 0.22");
  OliPlotLine(a.x(), a.y(), b.x(), b.y());
  OliPlotPopState();
}

// The two long edges and the outline of a member in black.
void long_edges_and_outline(const QPolygonF& ring) {
  OliPlotLineColour(0, 0, 0);
  const auto e = edges_by_length(ring);
  if (e.size() == 4) {
    edge(ring, e[0].first, e[0].second);
    edge(ring, e[1].first, e[1].second);
  }
  outline(ring);
}

// An arc from start through sweep degrees (a negative sweep runs clockwise:
// the same arc drawn from its other end).
void arc(double d, double start, double sweep) {
  if (sweep < 0.0) {
    start += sweep;
    sweep = -sweep;
  }
  OliPlotArc(0.0, 0.0, d, start, sweep);
}

// A dimension of the distance P-Q, drawn `offset` mm beside it on the side
// away from `inside`, with auxiliary lines from P and Q to it; the label
// reads from left to right (or upwards) and stands after Q where it is longer
// than the dimension (a plate's 10 mm), not across the member's edges.
void outside_dimension(QPointF P, QPointF Q, QPointF inside, double offset) {
  const double len = length(P, Q);
  if (!(len >= 0.01) || !std::isfinite(len)) return;
  QPointF n(-(Q.y() - P.y()) / len, (Q.x() - P.x()) / len);
  const QPointF mid = (P + Q) / 2;
  if (n.x() * (inside.x() - mid.x()) + n.y() * (inside.y() - mid.y()) > 0) n = -n;
  QPointF P2 = P + n * offset, Q2 = Q + n * offset;
  OliPlotLine(P.x(), P.y(), P2.x(), P2.y());
  OliPlotLine(Q.x(), Q.y(), Q2.x(), Q2.y());
  if (Q2.x() < P2.x() - 1e-9 || (std::fabs(Q2.x() - P2.x()) <= 1e-9 && Q2.y() < P2.y())) std::swap(P2, Q2);
  OliPlotDimensionLabel(P2.x(), P2.y(), Q2.x(), Q2.y(), 0.0, 0.1, 2);
}

QPointF centre_of(const QPolygonF& ring) {
  std::vector<QPointF> c = corners(ring);
  QPointF s(0, 0);
  for (const QPointF& p : c) s += p;
  return c.empty() ? s : s / static_cast<double>(c.size());
}

// The foot of the perpendicular from the origin on the line through a and b.
QPointF node_on_edge(QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double l2 = d.x() * d.x() + d.y() * d.y();
  if (!(l2 > 0.0)) return a;
  const double t = -(a.x() * d.x() + a.y() * d.y()) / l2;
  return a + d * t;
}

// Opens a view: the heading, the reserved space and the graphic of the
// window grown by margin·s on the given sides; null when no scale fits.
struct ViewFrame {
  double s = 0.0;
};

bool open_view(FILE* file, const Window& w, double f, double grow_left, double grow_right, double grow_down,
               double grow_up, const char* heading_dos, ViewFrame* frame) {
  const double s = Choose_Scale(f);
  if (s == 0.0) {
    Print_No_Scale(file, heading_dos);
    return false;
  }
  const double x1 = w.x1 - grow_left * s, x2 = w.x2 + grow_right * s;
  const double y1 = w.y1 - grow_down * s, y2 = w.y2 + grow_up * s;
  OLI_reserveSpaceCM(file, static_cast<float>((y2 - y1) / s + 1.5));
  OliHeadingPlain(file, 1, "%s", heading_dos);
  OliPlotBeginUniform(file, x1, y1, x2, y2, 1.0 / s, 0.0, nullptr);
  Plot_Line_Width(0.03);
  frame->s = s;
  return true;
}

double scale_factor(double width_cm, double height_cm, const Window& w) {
  const double fx = w.width() > 0.0 ? width_cm / w.width() : (width_cm > 0.0 ? INFINITY : 0.0);
  const double fy = w.height() > 0.0 ? height_cm / w.height() : (height_cm > 0.0 ? INFINITY : 0.0);
  return std::min(fx, fy);
}

void axis_symbol(double angle_rad) {
  OliPlotLineColour(0, 100, 20);
  // The arrow heads in the symbol's green: white heads would not show.
  OliPlotFillColour(0, 100, 20);
  OliPlotAxisCross(0.0, 1.5, "x", "y", 1.1, angle_rad);
  OliPlotLineColour(0, 0, 0);
}

bool is_circular_connector(int type) {
  return type == FT_RING_A1 || type == FT_PLATE_C1 || type == FT_PLATE_C10 || type == FT_PLATE_B1 ||
         type == FT_PLATE_C2 || type == FT_PLATE_C11;
}

}  // namespace

void Plot_Fastener_Positions(BRAMID_2_DATA* data, double angle_deg) {
  if (!data) return;
  const double a = Radians_From_Degrees(angle_deg), c = std::cos(a), s = std::sin(a);
  OliPlotPushState();
  Plot_Line_Width(0.02);
  OliPlotFillColour(255, 255, 255);
  OliPlotLineColour(0, 0, 0);
  for (const VM_POSITION& p : data->vm_gruppe.positionen) {
    if (!p.maske) continue;
    const int type = p.maske->vm_typ;
    const double d = p.maske->d;
    const double x = c * p.pos[0] - s * p.pos[1], y = s * p.pos[0] + c * p.pos[1];
    if (Is_Connector(type)) {
      OliPlotColourIndex(55);
      OliPlotFillColour(255, 255, 255);
      if (is_circular_connector(type) || type == FT_PLATE_C5) Plot_Connector_Symbol(x, y, type, d);
    } else if (type == FT_STAPLE) {
      OliPlotColourIndex(2);
      OliPlotFillColour(47, 80, 132);
      const double half = std::max(p.maske->dk, 2 * d) / 2;
      OliPlotLine(x - half, y, x + half, y);
    } else if (type == FT_DOWEL || type == FT_BOLT) {
      OliPlotColourIndex(2);
      OliPlotFillColour(109, 158, 237);
      OliPlotDot(x, y, d);
    } else {
      OliPlotColourIndex(2);
      OliPlotFillColour(47, 80, 132);
      OliPlotDot(x, y, d);
    }
    OliPlotLineColour(0, 0, 0);
  }
  OliPlotPopState();
}

void Print_View_Sketch(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return;
  const BRAMID_2_INPUT& in = data->input;
  const BERECHNUNG_MODI mode = static_cast<BERECHNUNG_MODI>(in.berechnungsmodus);
  const double X = 5.0 * std::max(in.b_sh, in.b_mh);
  const QPolygonF sh = data->makePolySH(mode, nullptr, nullptr, nullptr, 1);
  const QPolygonF mh = data->makePolyMH(mode);
  const QPolygonF q_mh = data->makePoly_Quer_MH(mode);
  const QPolygonF q1 = data->makePoly_Quer1_SH(mode);
  const QPolygonF q2 = in.schnittig == 2 ? data->makePoly_Quer2_SH(mode) : QPolygonF();
  Window w;
  for (const QPolygonF* r : {&sh, &mh, &q_mh, &q1, &q2}) w.add(*r);
  if (w.empty()) return;
  // The window grows by 1.2·s on three sides and 1.4·s on the left: the
  // member widths stand left of the members, where nothing else is drawn,
  // the outer one's label 1.25 cm out. The members take the drawing's width,
  // the sketch with these 2.6 cm at most the text area's (the members had
  // the drawing's width beside 2.4 cm: up to 17.4 cm, and the outer label
  // stood left of the text area).
  const double f = scale_factor(std::min(in.graf_breite, Text_Area_Width() - 2.6), Drawing_Height(in) - 2.4, w);
  ViewFrame frame;
  if (!open_view(file, w, f, 1.4, 1.2, 1.2, 1.2, "Ansicht", &frame)) return;
  const double s = frame.s;

  Plot_Member_Colours(in.holzart_mh, MemberPlace::Middle);
  fill(mh);
  fill(q_mh);
  long_edges_and_outline(mh);
  outline(q_mh);
  member_axis(mh);

  Plot_Member_Colours(in.holzart_sh, MemberPlace::Side);
  fill(sh);
  fill(q1);
  if (!q2.isEmpty()) fill(q2);
  long_edges_and_outline(sh);
  outline(q1);
  if (!q2.isEmpty()) outline(q2);

  // The member widths across the left ends of the members (the cross-sections
  // stand right of them).
  OliPlotPushState();
  OliPlotFillColour(255, 255, 255);
  OliPlotLineColour(0, 0, 0);
  Plot_Pattern("0.20 0.20");
  OliPlotSetDimensionStyle(8);
  auto end_width = [&](const QPolygonF& ring, double offset) {
    std::vector<QPointF> c = corners(ring);
    if (c.size() != 4) return;
    const auto e = edges_by_length(ring);
    std::pair<int, int> end = e[2];
    const QPointF m2 = (c[e[2].first] + c[e[2].second]) / 2, m3 = (c[e[3].first] + c[e[3].second]) / 2;
    if (m3.x() < m2.x()) end = e[3];
    const QPointF P = c[end.first], Q = c[end.second];
    const QPointF out = (P + Q) / 2 - centre_of(ring);
    const double l = std::hypot(out.x(), out.y());
    if (!(l > 0.0)) return;
    const QPointF n = out / l;
    const QPointF P2 = P + n * offset, Q2 = Q + n * offset;
    OliPlotLine(P.x(), P.y(), P2.x(), P2.y());
    OliPlotLine(Q.x(), Q.y(), Q2.x(), Q2.y());
    outside_dimension(P2, Q2, centre_of(ring), 0.0);
  };
  end_width(mh, 0.6 * s);
  end_width(sh, 0.9 * s);
  OliPlotPopState();

  // The fastener at the crossing point.
  const VM_DATA_MASKE& m = in.vm_maske;
  const int type = m.vm_typ;
  Plot_Line_Width(0.02);
  OliPlotFillColour(255, 255, 255);
  OliPlotLineColour(0, 0, 0);
  if ((type >= FT_RING_A1 && type <= FT_PLATE_C10) || (type >= FT_PLATE_B1 && type <= FT_PLATE_C11)) {
    OliPlotColourIndex(55);
    Plot_Connector_Symbol(0.0, 0.0, type, m.d);
  } else {
    OliPlotFillColour(47, 80, 132);
    OliPlotColourIndex(10);
    const double head = Is_Nail_Or_Screw(type) && Mask_Head_Diameter(m) > 0.0 ? Mask_Head_Diameter(m) : m.d;
    OliPlotDot(0.0, 0.0, head);
  }

  // The design force.
  OliPlotPushState();
  OliPlotLineColour(200, 0, 0);
  OliPlotFillColour(200, 0, 0);
  Plot_Line_Width(0.08);
  Plot_Pattern("0.20 0.01");
  Plot_Force_Arrow(Radians_From_Degrees(-in.alfa_mh), 0.4 * X, X / 12.0, X / 15.0, 2);
  Plot_Text_Height(0.4);
  Plot_Select_8(6);
  OliPlotTextBottomAligned(-X / 6.0, X / 9.0, "Fv,d");
  OliPlotPopState();

  // The angles between the members and the force.
  OliPlotLineColour(0, 0, 0);
  Plot_Line_Width(0.02);
  Plot_Select_7(5);
  const double a1 = in.alfa_sh, a2 = in.alfa_mh, delta = a2 - a1;
  char label[32];
  if (std::fabs(delta) > 0.5) {
    arc(0.625 * X, -delta, delta);
    std::snprintf(label, sizeof label, "%.0lf%s", delta, "°"_dos);
    OliPlotText(X / 3.0, -X / 6.0, label);
  }
  if (std::fabs(a1) > 0.5) {
    arc(0.2 * X, -a2, a1);
    std::snprintf(label, sizeof label, "%.0lf%s", a1, "°"_dos);
    OliPlotText(X / 8.0, -X / 10.0, label);
  }
  if (std::fabs(a2) > 0.5) {
    arc(0.25 * X, 180.0 - a2, a2);
    std::snprintf(label, sizeof label, "%.0lf%s", a2, "°"_dos);
    OliPlotText(-X / 6.0, X / 22.0, label);
  }
  member_axis(sh);
  Plot_End();
}

namespace {

// The end edges of a member outline by its switch: 0-3 the first (right)
// end when the member ends there (switch 1), 1-2 the second (left) end
// (switch 2).
void end_edge(const QPolygonF& ring, int seitig) {
  if (seitig == 1) edge(ring, 0, 3);
  if (seitig == 2) edge(ring, 1, 2);
}

// The distances from the node to the member's ends that the switch names (0
// both, 1 the right end, 2 the left end), along its lower or upper edge; the
// widths stand at the cross-sections.
void member_dimensions(const QPolygonF& ring, int seitig, double offset, bool along_lower) {
  std::vector<QPointF> c = corners(ring);
  if (c.size() != 4) return;
  const QPointF centre = centre_of(ring);
  const int la = along_lower ? 0 : 3, lb = along_lower ? 1 : 2;  // right and left corner of that edge
  const QPointF node = node_on_edge(c[la], c[lb]);
  if (seitig == 0 || seitig == 1) outside_dimension(node, c[la], centre, offset);
  if (seitig == 0 || seitig == 2) outside_dimension(node, c[lb], centre, offset);
}

// Thickness and width of a cross-section.
void section_dimensions(const QPolygonF& ring, double offset) {
  std::vector<QPointF> c = corners(ring);
  if (c.size() != 4) return;
  const QPointF centre = centre_of(ring);
  outside_dimension(c[0], c[1], centre, offset);
  outside_dimension(c[1], c[2], centre, offset);
}

}  // namespace

void Print_View_Connection(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return;
  const BRAMID_2_INPUT& in = data->input;
  const QPolygonF sh = data->makePolySH(BERECHNUNG_ANSCHLUSS);
  const QPolygonF mh = data->makePolyMH(BERECHNUNG_ANSCHLUSS);
  const QPolygonF q_mh = data->makePoly_Quer_MH(BERECHNUNG_ANSCHLUSS);
  const QPolygonF q1 = data->makePoly_Quer1_SH(BERECHNUNG_ANSCHLUSS);
  const QPolygonF q2 = in.schnittig == 2 ? data->makePoly_Quer2_SH(BERECHNUNG_ANSCHLUSS) : QPolygonF();
  Window w;
  for (const QPolygonF* r : {&sh, &mh, &q_mh, &q1, &q2}) w.add(*r);
  if (w.empty()) return;
  ViewFrame frame;
  if (!open_view(file, w, scale_factor(Drawing_Width(in) - 2.4, Drawing_Height(in) - 2.4, w), 1.2, 1.2, 1.2, 1.2,
                 "Ansicht", &frame))
    return;
  const double s = frame.s;

  Plot_Member_Colours(in.holzart_mh, MemberPlace::Middle);
  fill(mh);
  fill(q_mh);
  OliPlotLineColour(0, 0, 0);
  edge(mh, 0, 1);
  edge(mh, 2, 3);
  end_edge(mh, in.seitig_mh);
  outline(q_mh);

  Plot_Member_Colours(in.holzart_sh, MemberPlace::Side);
  fill(sh);
  fill(q1);
  if (!q2.isEmpty()) fill(q2);
  OliPlotLineColour(0, 0, 0);
  edge(sh, 0, 1);
  edge(sh, 2, 3);
  end_edge(sh, in.seitig_sh);
  outline(q1);
  if (!q2.isEmpty()) outline(q2);

  OliPlotPushState();
  OliPlotFillColour(255, 255, 255);
  OliPlotLineColour(0, 0, 0);
  Plot_Pattern("0.20 0.20");
  OliPlotSetDimensionStyle(8);
  member_dimensions(mh, in.seitig_mh, 0.9 * s, true);
  member_dimensions(sh, in.seitig_sh, 0.6 * s, false);
  section_dimensions(q_mh, 0.6 * s);
  section_dimensions(q1, 0.6 * s);
  OliPlotPopState();

  Plot_Fastener_Positions(data, 0.0);
  axis_symbol(0.0);
  Plot_End();
}

namespace {

void single_member_view(BRAMID_2_DATA* data, FILE* file, bool side) {
  const BRAMID_2_INPUT& in = data->input;
  const int kind = side ? in.holzart_sh : in.holzart_mh;
  const bool plate = Is_Metal_Plate(kind);
  const QPolygonF ring = side ? data->makePolySH(BERECHNUNG_ANSCHLUSS, nullptr, nullptr, nullptr, 0)
                              : data->makePolyMH(BERECHNUNG_ANSCHLUSS, nullptr, 0);
  const char* name;
  if (side)
    name = in.schnittig == 2   ? (plate ? "Seitenbleche" : "Seitenhölzer"_dos)
           : in.schnittig == 1 ? (plate ? "Seitenblech 1" : "Seitenholz 1")
                               : "undefiniert";
  else
    name = in.schnittig == 2   ? (plate ? "Mittenblech" : "Mittenholz")
           : in.schnittig == 1 ? (plate ? "Seitenblech 2" : "Seitenholz 2")
                               : "undefiniert";
  char heading[64];
  std::snprintf(heading, sizeof heading, "Ansicht %s", name);
  Window w;
  w.add(ring);
  if (w.empty()) return;
  ViewFrame frame;
  if (!open_view(file, w, scale_factor(Drawing_Width(in) - 2.4, Drawing_Height(in) - 2.4, w), 1.2, 1.2, 1.2, 1.2,
                 heading, &frame))
    return;
  const double s = frame.s;
  const int seitig = side ? in.seitig_sh : in.seitig_mh;

  Plot_Member_Colours(kind, MemberPlace::Side);
  fill(ring);
  OliPlotLineColour(0, 0, 0);
  edge(ring, 0, 1);
  edge(ring, 2, 3);
  end_edge(ring, seitig);

  OliPlotPushState();
  OliPlotFillColour(255, 255, 255);
  OliPlotLineColour(0, 0, 0);
  Plot_Pattern("0.20 0.20");
  OliPlotSetDimensionStyle(8);
  std::vector<QPointF> c = corners(ring);
  if (c.size() == 4) {
    const QPointF centre = centre_of(ring);
    if (seitig == 1 || seitig == 2) {
      const QPointF end_corner = seitig == 1 ? c[0] : c[1];
      outside_dimension(node_on_edge(c[0], c[1]), end_corner, centre, 0.3 * s);
      if (seitig == 1)
        outside_dimension(c[0], c[3], centre, 0.6 * s);
      else
        outside_dimension(c[1], c[2], centre, 0.6 * s);
    }
    outside_dimension(c[0], c[1], centre, 0.6 * s);
    outside_dimension(c[2], c[3], centre, 0.3 * s);
  }
  OliPlotPopState();

  const double angle = side ? -in.alfa_sh : -in.alfa_mh;
  Plot_Fastener_Positions(data, angle);
  axis_symbol(Radians_From_Degrees(angle));
  Plot_End();
}

}  // namespace

void Print_View_Side_Members(BRAMID_2_DATA* data, FILE* file) {
  if (data) single_member_view(data, file, true);
}

void Print_View_Middle_Member(BRAMID_2_DATA* data, FILE* file) {
  if (data) single_member_view(data, file, false);
}
