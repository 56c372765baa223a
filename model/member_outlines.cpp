// Slots of the data object: the members in the view, their cross-sections
// and the connection area, from the input record.
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "bramid_2_data.h"
#include "outlines.h"

namespace {

int single_fastener_mode(BERECHNUNG_MODI modus) { return modus == BERECHNUNG_EINZEL_VM || modus == BERECHNUNG_TABELLE; }

// Half length of the long strips of the single-fastener modes.
double strip_half_length(const BRAMID_2_INPUT& in) { return 4.0 * std::max(in.b_sh / 2.0, in.b_mh / 2.0); }

// Gap between the view and the cross-sections beside it.
double section_gap(const BRAMID_2_INPUT& in) { return std::max(in.t_sh, 40.0); }

// The transform is set afresh, not added to the brush's earlier one, so drawing again does not
// turn the hatching further.
void turn_brush(QBrush* brush, double angle) {
  if (!brush) return;
  QTransform rotation;
  rotation.rotate(angle);
  brush->setTransform(rotation);
}

// The shift comes before the turn, so the offset counts along the member's axis; the other way
// round it would run along the view's x axis at any angle.
QPolygonF section_at(const QPolygonF& section, double offset, double angle) {
  QPolygonF shifted = section;
  shifted.translate(offset, 0.0);
  return Rotated(shifted, angle);
}

}  // namespace

QPolygonF BRAMID_2_DATA::makePolySH(BERECHNUNG_MODI modus, QBrush* brush, double* /*l1*/, double* /*l2*/, int rotate) {
  const BRAMID_2_INPUT& in = input;
  const double delta = in.alfa_sh - in.alfa_mh;
  const double angle = modus == BERECHNUNG_ANSCHLUSS ? in.alfa_sh : delta;
  const double h = in.b_sh / 2.0;
  QPolygonF poly;
  if (single_fastener_mode(modus)) {
    poly = Long_Strip_Points(h, strip_half_length(in));
  } else {
    const double e1 = Flush_End_Offset(in.buendig_l1_sh, h, delta);
    const double e2 = Flush_End_Offset(in.buendig_l2_sh, h, delta);
    poly = Side_Member_Points(h, in.l1_sh, in.l2_sh, e1, e2);
  }
  // Without rotate the outline stays in the member's own axes and the brush is left untouched.
  if (rotate) {
    poly = Rotated(poly, angle);
    turn_brush(brush, angle);
  }
  return poly;
}

QPolygonF BRAMID_2_DATA::makePolyMH(BERECHNUNG_MODI modus, QBrush* brush, int rotate) {
  const BRAMID_2_INPUT& in = input;
  const double delta = in.alfa_sh - in.alfa_mh;
  const double angle = modus == BERECHNUNG_ANSCHLUSS ? in.alfa_mh : delta;
  const double h = in.b_mh / 2.0;
  QPolygonF poly;
  if (single_fastener_mode(modus)) {
    poly = Long_Strip_Points(h, strip_half_length(in));
  } else {
    // The flush ends take the same side-minus-middle difference as in makePolySH, not its
    // negative.
    const double e1 = Flush_End_Offset(in.buendig_l1_mh, h, delta);
    const double e2 = Flush_End_Offset(in.buendig_l2_mh, h, delta);
    poly = Middle_Member_Points(h, in.l1_mh, in.l2_mh, e1, e2);
  }
  if (rotate) {
    poly = Rotated(poly, angle);
    turn_brush(brush, angle);
  }
  return poly;
}

// Here delta is a distance along the axis, not an angle as in the outlines above. A value within
// 0.001 of zero means that the place is worked out from the member's length; the single-fastener
// modes ignore delta altogether.
QPolygonF BRAMID_2_DATA::makePoly_Quer_MH(BERECHNUNG_MODI modus, double delta) {
  const BRAMID_2_INPUT& in = input;
  double offset = delta;
  if (single_fastener_mode(modus)) {
    // Puts this section between the two of the side member: with t_sh 60, t_mh 80 and a half strip
    // of 320 it lies at 30 + 320 + 60 + 40 = 450, the others at 380 and 520.
    offset = in.t_sh / 2.0 + strip_half_length(in) + section_gap(in) + in.t_mh / 2.0;
  } else if (std::fabs(delta) < 0.001) {
    const double e = std::max(1.5 * in.t_mh, 40.0);
    // With t_mh 60 the gap e is 90, so an l2_mh of 300 gives 390; seitig_mh 1 puts the section
    // beyond l1_mh on the negative side instead.
    offset = in.seitig_mh == 1 ? -e - in.l1_mh : in.l2_mh + e;
  }
  const double angle = modus == BERECHNUNG_ANSCHLUSS ? in.alfa_mh : 0.0;
  return section_at(Cross_Section_Points(in.t_mh, in.b_mh / 2.0), offset, angle);
}

QPolygonF BRAMID_2_DATA::makePoly_Quer1_SH(BERECHNUNG_MODI modus, double delta) {
  const BRAMID_2_INPUT& in = input;
  const double g = section_gap(in);
  double offset = delta;
  if (single_fastener_mode(modus))
    offset = g + strip_half_length(in);
  else if (std::fabs(delta) < 0.001)
    offset = in.seitig_sh == 1 ? -g - in.l1_sh : in.l2_sh + g;
  // In the single-fastener modes the middle member's section stays at 0 degrees, so this one turns
  // by the difference of the two angles.
  const double angle = single_fastener_mode(modus) ? in.alfa_sh - in.alfa_mh : in.alfa_sh;
  return section_at(Cross_Section_Points(in.t_sh, in.b_sh / 2.0), offset, angle);
}

// Worked-out places lie t_mh + t_sh beyond those of makePoly_Quer1_SH, on the same side, which
// leaves room for the middle member's section between them. A delta from the caller is taken as it
// is, so the caller has to space the two sections itself.
QPolygonF BRAMID_2_DATA::makePoly_Quer2_SH(BERECHNUNG_MODI modus, double delta) {
  const BRAMID_2_INPUT& in = input;
  const double g = section_gap(in);
  double offset = delta;
  if (single_fastener_mode(modus))
    offset = in.t_mh + g + strip_half_length(in) + in.t_sh;
  else if (std::fabs(delta) < 0.001)
    offset = in.seitig_sh == 1 ? -g - in.l1_sh - in.t_mh - in.t_sh : in.t_mh + in.l2_sh + g + in.t_sh;
  const double angle = single_fastener_mode(modus) ? in.alfa_sh - in.alfa_mh : in.alfa_sh;
  return section_at(Cross_Section_Points(in.t_sh, in.b_sh / 2.0), offset, angle);
}

// The distances in ret.a_1 and ret.a_2 have to be filled in before the call; they are only read
// here. Each edge or end takes its a4,t or a3,t value where its zug flag is set, otherwise the
// a4,c or a3,c value.
QPolygonF BRAMID_2_DATA::makePolyAnschluss_vm(Erg_Verbindungsmittel& ret) {
  const BRAMID_2_INPUT& in = input;
  // These indexes have to match those of layout_limits_text, or its note would name other bounds
  // than the area uses.
  enum { A3T = 2, A3C = 3, A4T = 4, A4C = 5 };
  const double* s = ret.a_1;  // member 1: side member
  const double* m = ret.a_2;  // member 2: middle member
  const double delta = in.alfa_sh - in.alfa_mh;
  const QPolygonF side =
      Member_Area({0, in.b_sh / 2.0, in.l1_sh, in.l2_sh, in.buendig_l1_sh, in.buendig_l2_sh, delta,
                   in.rand_sh_o_zug ? s[A4T] : s[A4C], in.rand_sh_u_zug ? s[A4T] : s[A4C],
                   in.rand_sh_l_zug ? s[A3T] : s[A3C], in.rand_sh_r_zug ? s[A3T] : s[A3C], in.alfa_sh});
  const QPolygonF middle =
      Member_Area({1, in.b_mh / 2.0, in.l1_mh, in.l2_mh, in.buendig_l1_mh, in.buendig_l2_mh, delta,
                   in.rand_mh_o_zug ? m[A4T] : m[A4C], in.rand_mh_u_zug ? m[A4T] : m[A4C],
                   in.rand_mh_l_zug ? m[A3T] : m[A3C], in.rand_mh_r_zug ? m[A3T] : m[A3C], in.alfa_mh});
  return Connection_Area(side, middle);
}
