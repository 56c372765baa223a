// Resistance of one fastener (calculation mode 0): the optional view sketch
// and cross-section of the joint, the results of the design (minimum
// spacings and strengths, penetration, lateral resistance, withdrawal) and
// the optional effective number of fasteners in a row.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "angles.h"
#include "bramid_2_data.h"
#include "calc_param.h"
#include "catalogue.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "nad_record.h"
#include "numeric.h"
#include "olve.h"
#include "print_internal.h"
#include "print_list.h"
#include "ptrarr.h"
#include "veskgrft.h"
#include "vm_axial.h"
#include "vm_checks.h"
#include "vm_driver.h"
#include "vm_factors.h"
#include "vm_messages.h"
#include "vm_simplified.h"
#include "vm_spacing.h"
#include "zoliplot.h"
#include "zoliwrt.h"

using namespace zqprint;

namespace {

// Turns a null message pointer into an empty text, since building a std::string from a null
// pointer is undefined behaviour.
const char* safe(const char* text) { return text ? text : ""; }

// A filled rectangle x1..x2, y1..y2 turned by angle (degrees, counter-
// clockwise) about (px, py).
void turned_rectangle(double x1, double y1, double x2, double y2, double px, double py, double angle) {
  // The corners run once around the outline, so the filled polygon does not cross itself whatever
  // the angle.
  double xs[4] = {x1, x2, x2, x1};
  double ys[4] = {y1, y1, y2, y2};
  const double a = Radians_From_Degrees(angle), c = std::cos(a), s = std::sin(a);
  for (int i = 0; i < 4; ++i) {
    // Both offsets are taken before either coordinate is overwritten, because the new x and the
    // new y each need the old pair. Turned by 90° about the origin, the corner (1, 0) goes to (0,
    // 1).
    const double dx = xs[i] - px, dy = ys[i] - py;
    xs[i] = px + c * dx - s * dy;
    ys[i] = py + s * dx + c * dy;
  }
  OliPlotFilledPolygon(4, xs, ys);
}

void rectangle(double x1, double y1, double x2, double y2) { OliPlotRectangle(x1, y1, x2, y2); }

// The fastener of the cross-section: x0 the outer face of side member 1, x1
// the outer face of the last member.
void section_fastener(const BRAMID_2_INPUT& in, double x0, double x1) {
  // The drawing lies on the axis y = 0, with x running through the thickness of the joint. The
  // branches differ in where the length comes from: nails, staples and screws use their own length
  // from x0, dowels and bolts run from x0 to x1. A type that fits no branch draws nothing.
  const VM_DATA_MASKE& m = in.vm_maske;
  const int type = m.vm_typ;
  OliPlotFillColour(0, 0, 0);
  if (type == FT_NAIL || type == FT_STAPLE || (type >= FT_SPECIAL_NAIL_FIRST && type <= FT_SPECIAL_NAIL_LAST) ||
      (type >= FT_SPECIAL_NAIL2_FIRST && type <= FT_SPECIAL_NAIL2_LAST)) {
    if (type == FT_NAIL || type == FT_STAPLE) OliPlotColourIndex(55);
    // The shank starts at the outer face and the head lies wholly outside it. With d = 4, r is 2:
    // the head is 3 thick and reaches from -8 to 8 across the axis.
    const double r = m.d / 2;
    rectangle(x0, -r, x0 + m.l, r);
    rectangle(x0 - 1.5 * r, -4 * r, x0, 4 * r);
  } else if ((type >= FT_SCREW_FIRST && type <= FT_ASSY_VG_S) || type == FT_ASSY_USER || type == FT_SPAX_USER) {
    double d = m.d, l = m.l;
    // The two user-defined screws keep diameter and length in their own records, so the general
    // fields d and l are replaced before the radius is formed.
    if (type == FT_ASSY_USER) d = m.benutzer_1.d, l = m.benutzer_1.l;
    if (type == FT_SPAX_USER) d = m.benutzer_2.d, l = m.benutzer_2.l;
    const double r = d / 2;
    // 90° leaves the screw horizontal, 60° turns the shaft 30° upwards.
    const double turn = 90.0 - m.einschraubwinkel;
    // Shaft and head turn about the same point, the axis at the outer face, so the head stays
    // square to the shaft at each insertion angle. The head reaches 0.5 r into the shaft, which
    // leaves no gap between the two polygons.
    turned_rectangle(x0, -r, x0 + l, r, x0, 0.0, turn);
    turned_rectangle(x0 - 2.5 * r, -2.5 * r, x0 + 0.5 * r, 2.5 * r, x0, 0.0, turn);
  } else if (type == FT_DOWEL || type == FT_BOLT) {
    OliPlotColourIndex(55);
    const double r = m.d / 2;
    // The shank is drawn through the whole joint from face to face; the typed length m.l plays no
    // part here.
    rectangle(x0, -r, x1, r);
    // A bolt differs from a dowel by the head and the nut, which sit outside the two outer faces.
    if (type == FT_BOLT) {
      rectangle(x0 - 1.4 * r, -1.7 * r, x0, 1.7 * r);
      rectangle(x1, -1.7 * r, x1 + 1.4 * r, 1.7 * r);
    }
  } else if (Is_Connector(type)) {
    OliPlotColourIndex(55);
    // With a connector the bolt has its own diameter, found through bolzen_index and not through
    // m.d, and it is drawn before the connector so that the connector lies on top.
    const double rb = Connector_Bolt_Diameter(m.bolzen_index) / 2;
    rectangle(x0, -rb, x1, rb);
    rectangle(x0 - 1.2 * rb, -1.5 * rb, x0, 1.5 * rb);
    rectangle(x1, -1.5 * rb, x1 + 1.2 * rb, 1.5 * rb);
    OliPlotColourIndex(50);
    const double dc = Connector_Value(type, m.vm_index, "dc");
    const double hc = Connector_Value(type, m.vm_index, "hc");
    // These types are drawn on one side of the joint face, within the middle member; the others
    // straddle the face by hc/2 each way. With tM = 100 and hc = 20 the left connector spans -50
    // to -40 for these types and -60 to -40 for the others.
    const bool inner_half_only = type == FT_PLATE_C1 || type == FT_PLATE_B1 || type == FT_PLATE_C2;
    const double tM = in.t_mh;
    // face at -tM/2: outside is -x; face at +tM/2 (double shear): outside is +x
    rectangle(inner_half_only ? -tM / 2 : -tM / 2 - hc / 2, -dc / 2, -tM / 2 + hc / 2, dc / 2);
    // Two shear planes have a second joint face, whose connector mirrors the first about x = 0.
    if (in.schnittig == 2) rectangle(tM / 2 - hc / 2, -dc / 2, inner_half_only ? tM / 2 : tM / 2 + hc / 2, dc / 2);
  }
}

}  // namespace

// Draws the joint with x = 0 in the middle of member 2 and y along the members. The scale has to
// be settled first, because the strip for the dimension chains is measured on paper and its height
// in drawing coordinates depends on the scale.
void Print_Cross_Section(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return;
  const BRAMID_2_INPUT& in = data->input;
  const double tS = in.t_sh, tM = in.t_mh;
  const bool two = in.schnittig == 2;
  const double T = two ? 2 * (tM + 2 * tS) : 2 * (tM + tS);  // drawn length of the members
  // The window keeps a margin of a tenth beyond the outer faces. With tM = 100 and tS = 40 it runs
  // from -99 to 99 in double shear and from -99 to 55 in single shear, where there is no member on
  // the right.
  const double R = two ? 0.55 * tM + 1.1 * tS : 0.55 * tM;
  const double L = 1.1 * (-0.5 * tM - tS);
  // The members reach up to T/2: in single shear with tS > 0.1 tM that lies
  // above 2R, and the window must hold them.
  const double top = std::max(2 * R, T / 2);
  // The smaller of the two ratios governs, so the drawing fits both width and height. The 1.2
  // taken off the height is the paper strip below the members that the dimension chains need; it
  // returns as 1.2 * s in the lower edge of the window.
  const double f = std::min(Drawing_Width(in) / (R - L), (Drawing_Height(in) - 1.2) / (top - 2 * L));
  const double s = Choose_Scale(f);
  // Without a usable scale the function leaves before the plot is begun, so there is no open plot
  // to end; the later steps divide by s and rely on this.
  if (s == 0.0) {
    Print_No_Scale(file, "Schnitt");
    return;
  }
  const double bottom = 2 * L - 1.2 * s;
  OliHeadingPlain(file, 2, "Schnitt Maßstab 1:%2.0lf"_dos, s);
  // Space is reserved before the plot begins, with 1 cm more than the drawing's own height.
  OLI_reserveSpaceCM(file, static_cast<float>((top - bottom) / s + 1.0));
  OliPlotBeginUniform(file, L, bottom, R, top, 1.0 / s, 0.0, nullptr);
  Plot_Line_Width(0.04);

  // Plot_Member_Colours is followed by the rectangle it applies to, and the line colour then goes
  // back to black so that the edges and dimensions drawn later do not take a member's colour.
  Plot_Member_Colours(in.holzart_mh, MemberPlace::Middle);
  rectangle(-tM / 2, -T / 2, tM / 2, T / 2);
  OliPlotLineColour(0, 0, 0);
  Plot_Member_Colours(in.holzart_sh, MemberPlace::Side);
  rectangle(-tM / 2 - tS, -T / 2, -tM / 2, T / 2);
  OliPlotLineColour(0, 0, 0);
  if (two) {
    Plot_Member_Colours(in.holzart_sh, MemberPlace::Side);
    rectangle(tM / 2, -T / 2, tM / 2 + tS, T / 2);
    OliPlotLineColour(0, 0, 0);
    OliPlotLine(tM / 2 + tS, -T / 2, tM / 2 + tS, T / 2);
  }
  // The faces are drawn again after the fills, because neighbouring members share these edges and
  // a later fill can cover the earlier outline.
  OliPlotLine(-tM / 2, -T / 2, -tM / 2, T / 2);
  OliPlotLine(tM / 2, -T / 2, tM / 2, T / 2);
  OliPlotLine(-tM / 2 - tS, -T / 2, -tM / 2 - tS, T / 2);

  // The member thicknesses, then the whole thickness.
  OliPlotSetDimensionStyle(8);
  // The two arrays belong to this function: they are checked before the first point goes in and
  // deleted once both chains are drawn.
  PTRARR* faces = PtrArr_New(10);
  PTRARR* outer = PtrArr_New(5);
  Check_Alloc(faces);
  Check_Alloc(outer);
  // The right outer face of the joint. With tM = 100 and tS = 40 it is 50 in single shear and 90
  // in double shear, so the inner chain has the points -90, -50, 50 and, in double shear, 90.
  const double x_last = two ? tM / 2 + tS : tM / 2;
  for (double x : {-tM / 2 - tS, -tM / 2, tM / 2}) PointListAppend(faces, x, 0.0);
  if (two) PointListAppend(faces, x_last, 0.0);
  PointListAppend(outer, -tM / 2 - tS, 0.0);
  PointListAppend(outer, x_last, 0.0);
  // The chains lie 0.6 and 1.2 paper units below the members. Since -T/2 is not below 2 L, both
  // stay inside the window, whose lower edge is 2 L - 1.2 s.
  OliPlotDimensionChain(faces, "mm", 2, -T / 2 - 0.6 * s, 0.1, -1.0, 0);
  OliPlotDimensionChain(outer, "mm", 2, -T / 2 - 1.2 * s, 0.1, -1.0, 0);
  PtrArr_Delete(faces);
  PtrArr_Delete(outer);

  // The fastener comes last so that it lies over the member fills.
  section_fastener(in, -tM / 2 - tS, x_last);
  Plot_End();
}

namespace {

// The penetration line of a nail, staple or screw.
void penetration_lines(FILE* file, const VM_CALC_PARAM& rec, const Erg_Verbindungsmittel& erg) {
  // Works out the penetration afresh from the calculation record and words the outcome by its
  // state: 0 ends in the first member, 4 is too long, 1 and 2 end in the middle member, and the
  // rest end in the second side member. In single shear the states other than 0 and 4 read as
  // ending in side member 2.
  const int type = rec.type;
  const bool screw = Is_Screw(type);
  if (!screw && !Is_Nail(type) && type != FT_STAPLE) return;
  const EMBEDMENT_LAW* law = &rec.user_embedment;
  const JOINT_FASTENER f{type,          rec.d,           rec.l, rec.insertion_angle, rec.f_u_k, rec.predrilled,
                         rec.stainless, rec.fitted_bolt, 0};
  // The densities come from the design result, while the other member data come from the record,
  // so this run works with the densities the design reports.
  const JOINT_MEMBER m1{rec.kind_1, rec.grade_1, rec.t_1, erg.rho_k_1, Radians_From_Degrees(rec.alpha_1), law};
  const JOINT_MEMBER m2{rec.kind_2, rec.grade_2, rec.t_2, erg.rho_k_2, Radians_From_Degrees(rec.alpha_2), law};
  PENETRATION pen{};
  const int state = Penetration_And_Reduction(rec.n_shear, f, m1, m2, &pen);
  // The design's message on a penetration below 8 d, as it left it.
  const bool message_137 = Calc_Message_Written(137);
  const double t_pen = pen.t_pen;
  const int32_t n_eff = pen.n_shear_eff;
  const int n = rec.n_shear;
  const double d4 = 4 * rec.d;
  // The penetration against 4 d as the design decides it (Penetration_Below):
  // a penetration below 4 d (counted under the EC rules from d) never reads
  // "> 4 d", one at 4 d reads "=" whatever the rounding of its sum of
  // lengths. Both with one decimal, or with those that show the side of 4 d.
  const bool below = Penetration_Below(t_pen, d4), above = Penetration_Below(d4, t_pen);
  // Where neither value counts as below the other, the two are equal for the design, and the line
  // shows "=". The order of the tests matters little, but the equal case must be what is left
  // over. With d = 5 the limit shown is 20 mm.
  const char* sign = below ? "<" : above ? ">" : "=";
  // In the equal case 4 d takes the number of decimals of the penetration, so the two figures
  // beside "=" are written alike.
  const FIGURES_APART figures = below || above ? Typed_Figures_Apart(t_pen, d4, above, 1)
                                               : FIGURES_APART{QString::fromStdString(Stated_Decimals_Text(t_pen, 1)),
                                                               QString::number(d4, 'f', Stated_Decimals(t_pen, 1))};
  // The texts are held in named strings because the print calls below use their character
  // pointers.
  const std::string t_pen_mm = figures.value.toStdString(), d4_mm = figures.limit.toStdString();
  if (!screw) {
    const char* word = type == FT_STAPLE ? "Klammer" : "Nagel";
    // The states 0 and 4 are tested before the number of shear planes, because they ask for
    // another length and give no penetration.
    if (state == 0)
      Print_Line(file, "%s endet in der Seitenholz 1 => längeren %s wählen!"_dos, word, word);
    else if (state == 4)
      OliText(file, "%s", dos(Too_Long_Text(type, state)).c_str());
    else if (n == 1)
      Print_Line(file, "%s endet in Seitenholz 2, Einschlagtiefe t╬\\pen╬r = %s mm %s 4 d = %s mm, %d Scherfläche"_dos,
                 word, t_pen_mm.c_str(), sign, d4_mm.c_str(), n_eff);
    else if (state == 1 || state == 2)
      Print_Line(file, "%s endet im Mittenholz, %d Scherfläche, Einschlagtiefe t╬\\pen╬r = %s mm %s 4 d = %s mm"_dos,
                 word, n_eff, t_pen_mm.c_str(), sign, d4_mm.c_str());
    else
      Print_Line(file,
                 "%s endet in Seitenholz 2, %d Scherfläche(n), Einschlagtiefe t╬\\pen╬r = %s mm %s 4 d = %s mm"_dos,
                 word, n_eff, t_pen_mm.c_str(), sign, d4_mm.c_str());
    // The least penetration of the rules in force and the design's message.
    if (state >= 1 && state <= 3) Print_Penetration_Lines(file, type, rec.d, t_pen, message_137, false);
    return;
  }
  if (state == 0)
    Print_Line(file,
               n == 1 ? "Schraube endet in der Seitenholz 1 => längeren %s wählen!"_dos
                      : "Schraube endet in der Seitenholz 1 => längere %s wählen!"_dos,
               "Schraube");
  else if (state == 4)
    OliText(file, "%s", dos(Too_Long_Text(type, state)).c_str());
  else if (n == 1)
    Print_Line(file,
               "Schraube endet in Seitenholz 2, Einschraubtiefe t╬\\pen╬r = %s mm %s 4 d = %s mm, %d Scherfläche"_dos,
               t_pen_mm.c_str(), sign, d4_mm.c_str(), n_eff);
  else if (state == 1 || state == 2)
    Print_Line(file,
               "Schraube endet im Mittenholz, %d Scherfläche, Einschraubtiefe t╬\\pen╬r = %s mm %s 4 d = %s mm"_dos,
               n_eff, t_pen_mm.c_str(), sign, d4_mm.c_str());
  else
    Print_Line(
        file, "Schraube endet in Seitenholz 2, %d Scherfläche(n), Einschraubtiefe t╬\\pen╬r = %s mm %s 4 d = %s mm"_dos,
        n_eff, t_pen_mm.c_str(), sign, d4_mm.c_str());
}

// The lateral resistance lines.
void lateral_lines(FILE* file, const BRAMID_2_INPUT& in, const VM_CALC_PARAM& rec,
                   const Erg_Verbindungsmittel& design) {
  // Takes one of three paths. Ring and B1 connectors print their own resistance and leave;
  // connectors with a bearing bolt print the bolt, the connector and the sum; the remaining
  // fasteners print one resistance worded by the calculation method.
  const int type = rec.type;
  const int method = in.verfahren;
  // The text ends inside an open subscript. The formats add "k" or "d" and the suffix and then
  // close it, so a format that uses cw has to bring the closing mark itself.
  const char* cw = "F╬\\v,R"_dos;
  // Beside an aluminium plate the lines state the timber's values
  // ("F_v,Rk,Holz"), then the plate's bearing that bounds them.
  const bool alu = Aluminium_Bound_Applies(design);
  // From here e holds the values to be printed and design the untouched result. The aluminium and
  // the mode-value lines are given design, so the two must not be exchanged.
  const Erg_Verbindungsmittel e = alu ? Timber_Values(design) : design;
  const char* sfx = alu ? ",Holz" : "";
  const char* per = type == FT_STAPLE ? "Klammer" : "Scherfläche"_dos;
  // A rope share smaller than this counts as none, which avoids lines that add "0.0 N".
  const bool rope = std::fabs(e.dF_rope) >= 0.00001;
  // The design-value method shows the mode of its design value and falls back to the
  // characteristic mode where none is set.
  const int mode = method == 2 && e.mode_d != 0 ? e.mode_d : e.mode_k;
  // The equations taken; of a value interpolated between a thin and a thick
  // plate both, and the factor.
  const int thin_mode = method == 2 && e.mode_d != 0 ? e.mode_d_thin : e.mode_k_thin;
  // Mode numbers outside 1 to 30 have no text and print as dashes.
  const std::string label = mode >= 1 && mode <= 30 ? Failure_Mode_Text(mode, thin_mode, e.plate_interp) : "---";
  // The part without the rope share, so that the printed sum adds up: a resistance of 2500 N with
  // a share of 500 N reads 2000 N + 500 N = 2500 N.
  const double without_rope = e.F_v_Rk - e.dF_rope;
  const bool spax_assy = Is_Spax_Screw(type) || Is_Assy_Screw(type);
  auto yield_line = [&] {
    // These screws state the yield moment alone, without the tensile strength that the other
    // fasteners show beside it.
    if (spax_assy) {
      if (method == 2)
        Print_Line(file, "M╬\\yd╬r = %.0lf Nmm"_dos, e.M_y_d);
      else
        Print_Line(file, "M╬\\yk╬r = %.0lf Nmm"_dos, e.M_y_Rk);
      // One degree either side of 90° still counts as perpendicular: 89° prints no note, 45° does.
      if (rec.insertion_angle < 89.0 || rec.insertion_angle > 91.0)
        OliText(file, "%s",
                "Die Schertragfähigkeit wird für ein senkrecht eingebrachtes Verbindungsmittel berechnet"_dos);
    } else if (method == 2) {
      Print_Line(file, "f╬\\uk╬r = %.0lf N/mm╬/2╬r, M╬\\yd╬r = %.0lf Nmm"_dos, e.f_u_k, e.M_y_d);
    } else {
      Print_Line(file, "f╬\\uk╬r = %.0lf N/mm╬/2╬r, M╬\\yk╬r = %.0lf Nmm"_dos, e.f_u_k, e.M_y_Rk);
    }
  };
  // These connectors return before the yield-moment line, so no bolt strength is printed for them.
  if (type == FT_RING_A1 || type == FT_PLATE_B1) {
    Print_Line(file, "└╬\\M╬r = %.2lf (%s), ╬b%sk╬r╬b = %.1lf N, ╬b%sd╬r╬b = %.1lf N╬r je %s╬r%s"_dos, e.gamma_M_conn,
               Connector_Gamma_Source(), cw, e.F_Rk, cw, e.F_Rd, "Scherfläche"_dos, "");
    for (const std::string& line : Connector_Part_Lines(rec, e, 1.0)) OliText(file, "%s", line.c_str());
    return;
  }
  if (Is_Bolt_Connector(type)) {
    yield_line();
    // Methods 1 and 2 name the governing failure mode; the other path has no mode to name and
    // shows the reduction for too little thickness instead.
    if (method == 1 || method == 2) {
      if (!rope)
        Print_Line(file,
                   "Bolzen: Maßgebend ist %s, └╬\\M╬r = %.2lf, ╬b%sk%s╬r╬b = %.1lf N, ╬b%sd%s╬r╬b = %.1lf N╬r%s"_dos,
                   label.c_str(), e.gamma_M, cw, sfx, e.F_v_Rk, cw, sfx, e.F_v_Rd, "");
      else
        Print_Line(file,
                   "Bolzen: Maßgebend ist %s, └╬\\M╬r = %.2lf, ╬b%sk%s╬r╬b = %.1lf N + úR╬\\k╬r╬b (%.1lf N) = %.1lf N, "
                   "╬b%sd%s╬r╬b = %.1lf N╬r%s"_dos,
                   label.c_str(), e.gamma_M, cw, sfx, without_rope, e.dF_rope, e.F_v_Rk, cw, sfx, e.F_v_Rd, "");
    } else {
      if (e.red_factor < 1.0)
        Print_Line(file, "Abminderung von R╬\\k╬r mit f = %.3lf da ╬\\vorh╬rt <  t╬\\req╬r"_dos, e.red_factor);
      if (!rope)
        Print_Line(file, "Bolzen: └╬\\M╬r = %.2lf, ╬b%sk%s╬r╬b = %.1lf N, ╬b%sd%s╬r╬b = %.1lf N╬r%s"_dos, e.gamma_M, cw,
                   sfx, e.F_v_Rk, cw, sfx, e.F_v_Rd, "");
      else
        Print_Line(
            file,
            "Bolzen: └╬\\M╬r = %.2lf, ╬b%sk%s╬r╬b = %.1lf N + ú%sk%s╬r╬b (%.1lf N) = %.1lf N, ╬b%sd%s╬r╬b = %.1lf N "
            "╬r%s"_dos,
            e.gamma_M, cw, sfx, without_rope, cw, sfx, e.dF_rope, e.F_v_Rk, cw, sfx, e.F_v_Rd, "");
    }
    // The plate's bound belongs to the bolt's share, so it is stated before the connector's own
    // line and the sum.
    if (alu) Print_Aluminium_Bound_Lines(file, rec, design, "", 1.0);
    Print_Line(file,
               "Dübel: └╬\\M╬r = %.2lf (%s), k╬\\1╬r = %.2lf, k╬\\2╬r = %.2lf, k╬\\3╬r = %.2lf ê ╬b%sk╬r╬b = %.1lf "
               "N, ╬b%sd╬r╬b = %.1lf N"_dos,
               e.gamma_M_conn, Connector_Gamma_Source(), e.k1, 1.0, e.k3, cw, e.F_c_Rk, cw, e.F_c_Rd);
    // F_v_Rk above is the bolt's share and F_c_Rk the connector's; F_Rk and F_Rd are the values
    // for the whole connection.
    Print_Line(file, "Summe: ╬b%sk,sum╬r╬b = %.1lf N, ╬b%sd,sum╬r╬b = %.1lf N je %s╬r"_dos, cw, e.F_Rk, cw, e.F_Rd,
               "Scherfläche"_dos);
    OliText(file, "%s", Toothed_Plate_End_Line(rec, e).c_str());
    return;
  }
  yield_line();
  if (method == 2) {
    // The design-value method: the mode that governs its design value, and
    // the characteristic value with its own mode and the factors 1,0 of the
    // method's kernels; each worked through below.
    const int thin_k = e.mode_k_thin;
    // The characteristic label is built from mode_k even when the design value has a mode of its
    // own, since the two levels can be governed by different modes.
    const std::string label_k =
        e.mode_k >= 1 && e.mode_k <= 30 ? Failure_Mode_Text(e.mode_k, thin_k, e.plate_interp) : "---";
    Print_Line(file,
               "Bemessungswerte-Verfahren: maßgebend für F╬\\v,Rd╬r ist %s, └╬\\M╬r = %.2lf, ╬b%sd%s╬r╬b = %.1lf N je "
               "%s╬r"_dos,
               label.c_str(), e.gamma_M, cw, sfx, e.F_v_Rd, per);
    if (!rope)
      Print_Line(file, "╬b%sk%s╬r╬b = %.1lf N je %s╬r (kleinster Wert %s, Beiwerte 1,0 wie im Verfahren)"_dos, cw, sfx,
                 e.F_v_Rk, per, label_k.c_str());
    else
      Print_Line(file,
                 "╬b%sk%s╬r╬b = %.1lf N + ú%sk%s╬r╬b (%.1lf N) = %.1lf N je %s╬r (kleinster Wert %s, Beiwerte 1,0 wie "
                 "im Verfahren)"_dos,
                 cw, sfx, without_rope, cw, sfx, e.dF_rope, e.F_v_Rk, per, label_k.c_str());
    // The design value is worked through first and the characteristic value second, in the order
    // of the two result lines above.
    Print_Mode_Value_Lines(file, rec, design, true, "");
    Print_Mode_Value_Lines(file, rec, design, false, "");
  } else if (method == 1) {
    if (!rope) {
      Print_Line(file, "Maßgebend ist %s, └╬\\M╬r = %.2lf, ╬b%sk%s╬r╬b = %.1lf N, ╬b%sd%s╬r╬b = %.1lf N je %s╬r%s"_dos,
                 label.c_str(), e.gamma_M, cw, sfx, e.F_v_Rk, cw, sfx, e.F_v_Rd, per, "");
    } else {
      Print_Line(file, "Maßgebend ist %s, └╬\\M╬r = %.2lf, ╬b%sk%s╬r╬b = %.1lf N + ú%sk%s╬r╬b (%.1lf N) = %.1lf N"_dos,
                 label.c_str(), e.gamma_M, cw, sfx, without_rope, cw, sfx, e.dF_rope, e.F_v_Rk);
      Print_Line(file, "╬b%sd%s╬r╬b = %.1lf N je %s╬r%s"_dos, cw, sfx, e.F_v_Rd, per, "");
    }
    Print_Mode_Value_Lines(file, rec, design, false, "");
  } else {
    // The reduction is named before the resistance, and just when it lowers the value; a factor of
    // 1 prints nothing.
    if (e.red_factor < 1.0)
      Print_Line(file, "Abminderung von %sk%s╬r mit f = %.3lf da ╬\\vorh╬rt <  t╬\\req╬r"_dos, cw, sfx, e.red_factor);
    if (!rope)
      Print_Line(file, "╬b%sk%s╬r╬b = %.1lf N, ╬b%sd%s╬r╬b = %.1lf N╬r ╬bje %s╬r, └╬\\M╬r = %.2lf%s"_dos, cw, sfx,
                 e.F_v_Rk, cw, sfx, e.F_v_Rd, per, e.gamma_M, "");
    else
      Print_Line(
          file,
          "╬b%sk%s╬r╬b = %.1lf N + ú%sk%s╬r╬b (%.1lf N) = %.1lf N, ╬b%sd%s╬r╬b = %.1lf N je %s╬r, └╬\\M╬r = %.2lf"_dos,
          cw, sfx, without_rope, cw, sfx, e.dF_rope, e.F_v_Rk, cw, sfx, e.F_v_Rd, per, e.gamma_M);
  }
  // Reached by the three methods alike. The connectors have left the function by now, so the
  // plate's bound is not printed twice.
  if (alu) Print_Aluminium_Bound_Lines(file, rec, design, "", 1.0);
}

// The withdrawal paragraphs (print-option bit 2).
void withdrawal_lines(FILE* file, const BRAMID_2_INPUT& in, const VM_CALC_PARAM& rec, const Erg_Verbindungsmittel& e) {
  // The branches are tried in order: fully threaded screws, bolts, wood screws whose withdrawal is
  // refused, and then the rest. The note on screw groups at the end follows whichever branch a
  // screw took.
  const int type = rec.type;
  const char* ax = "F╬\\ax,R"_dos;
  const char* rupture = e.steel_governs ? "(Gewindebruch)" : "";
  const VM_DATA_MASKE& m = in.vm_maske;
  const char* member_2 = Member_2_Name(in.schnittig, in.holzart_mh);
  // For the user-defined screws the type alone does not settle the thread, so their thread kinds
  // are passed along.
  if (Is_Full_Thread_Screw(type, m.benutzer_1.thread_kind, m.benutzer_2.thread_kind)) {
    Print_Line(
        file,
        "╬bAusziehwiderstand:╬r f╬\\ax,k╬r = %.1lf N/mm╬/2╬r, f╬\\head,k╬r = %.1lf N/mm╬/2╬r, l╬\\ef,1╬r = %.1lf "
        "mm, l╬\\ef,2╬r = %.1lf mm"_dos,
        e.f_ax_k, e.f_head_k, e.l_ef_head, e.l_ef_point);
    Print_Line(file, "ê F╬\\ax,1,k╬r = %.1lf N, F╬\\head,k╬r = %.1lf N, F╬\\ax,2,k╬r = %.1lf N %s"_dos,
               e.F_ax_head_thread, e.F_head_side, e.F_ax_point, rupture);
    Print_Line(file, "╬bê ╬b%sk╬r╬b = %.1lf N, ╬b%sd╬r╬b = %.1lf N"_dos, ax, e.F_ax_Rk, ax, e.F_ax_Rd);
    // A fully threaded screw also carries compression. Buckling and pressing-in are compared
    // separately at the characteristic and the design level, and each line has its own flag
    // because the governing case may differ.
    Print_Line(file,
               "╬bDruckbeanspruchung: ╬rc╬\\h╬r = %.1lf N/mm╬/2╬r, I╬\\s╬r = %.1lf mm╬/4╬r, ╒╬\\c╬r = %.2lf, k╬r = "
               "%.2lf, ┼╬\\k╬r = %.2lf, N╬\\ki,k╬r = %.0lf N"_dos,
               e.c_h, e.I_core, e.chi_b, e.k_b, e.lambda_k, e.N_ki_k);
    Print_Line(file,
               "f╬\\ax,k╬r = %4.1lf N/mm╬/2╬r, N╬\\pl,k╬r = %.2lf N ╬bê F╬\\ax,Rk╬r╬b = %.1lf N (%s maßgebend)"_dos,
               e.f_ax_b_k, e.N_pl_k, e.F_buckling_Rk, e.buckling_governs_k ? "Knicken" : "Eindrücken"_dos);
    Print_Line(file,
               "f╬\\ax,d╬r = %4.1lf N/mm╬/2╬r, N╬\\pl,d╬r = %.2lf N ╬bê F╬\\ax,Rd╬r╬b = %.1lf N (%s maßgebend)"_dos,
               e.f_ax_b_d, e.N_pl_d, e.F_buckling_Rd, e.buckling_governs_d ? "Knicken" : "Eindrücken"_dos);
  } else if (type == FT_BOLT) {
    Print_Line(file,
               "╬bAusziehwiderstand: F╬\\head,k╬r = %.1lf N, F╬\\ax,k╬r = %.1lf N %s ╬bê ╬b%sk╬r╬b = %.1lf N, "
               "╬b%sd╬r╬b = %.1lf N"_dos,
               e.F_head_side, e.F_ax_point, rupture, ax, e.F_ax_Rk, ax, e.F_ax_Rd);
    const std::string rule = Bolt_Withdrawal_Text(rec, e);
    // An empty rule text means there is nothing to state, and no blank line is printed.
    if (!rule.empty()) OliText(file, "%s", rule.c_str());
  } else if (const std::string refusal = Wood_Screw_Withdrawal_Refusal_Text(rec, e, member_2); !refusal.empty()) {
    // A wood screw without enough thread in the point's member.
    Print_Line(file, "╬bAusziehwiderstand:╬r %s"_dos, refusal.c_str());
    // The resistances are still printed after a refusal, so the reader sees the values the design
    // reports with it.
    Print_Line(file, "╬bê ╬b%sk╬r╬b = %.1lf N, ╬b%sd╬r╬b = %.1lf N"_dos, ax, e.F_ax_Rk, ax, e.F_ax_Rd);
  } else {
    // The rules and values of both sides where the design's figures follow
    // from them; f_head,k only where it enters F_head,k.
    const WITHDRAWAL_TEXTS w = Withdrawal_Texts(rec, e);
    if (w.head_parameter)
      Print_Line(file,
                 "╬bAusziehwiderstand:╬r f╬\\ax,k╬r = %.1lf N/mm╬/2╬r, f╬\\head,k╬r = %.1lf N/mm╬/2╬r, l╬\\ef╬r = "
                 "%s mm"_dos,
                 e.f_ax_k, e.f_head_k, Stated_Decimals_Text(e.l_ef_point, 1, 3).c_str());
    else
      Print_Line(file, "╬bAusziehwiderstand:╬r f╬\\ax,k╬r = %.1lf N/mm╬/2╬r, l╬\\ef╬r = %s mm"_dos, e.f_ax_k,
                 Stated_Decimals_Text(e.l_ef_point, 1, 3).c_str());
    Print_Thread_In_Point_Member_Line(file, rec, e, member_2);
    if (!w.reason.empty()) OliText(file, "%s", w.reason.c_str());
    // The member that holds the point: in two shear planes the second side
    // member where the fastener reaches it.
    if (!w.head.empty()) OliText(file, "%s", w.head.c_str());
    if (!w.point.empty())
      Print_Line(file, "%s (Auszugskraft %s) %s"_dos, w.point.c_str(), Point_Member_Name(rec, e, member_2), rupture);
    // With one side's text missing, this line gives both values together, so the result below can
    // still be followed.
    if (w.head.empty() || w.point.empty())
      Print_Line(file, "ê F╬\\head,k╬r = %.1lf N (Kopfziehen), F╬\\ax,k╬r = %.1lf N (Auszugskraft %s) %s"_dos,
                 e.F_head_side, e.F_ax_point, Point_Member_Name(rec, e, member_2), rupture);
    // The minimum formula is added where both sides have been explained by their own texts.
    Print_Line(file, "╬bê ╬b%sk╬r╬b = %.1lf N, ╬b%sd╬r╬b = %.1lf N%s"_dos, ax, e.F_ax_Rk, ax, e.F_ax_Rd,
               w.head.empty() || w.point.empty() ? "" : " (F╬\\ax,Rk╬r = min(F╬\\head,k╬r; F╬\\ax,k╬r))"_dos);
  }
  // The group rule holds for each screw type, fully threaded ones included. The exponent makes 10
  // screws count as 10 to the power 0.9, about 7.9.
  if (Is_Screw(type)) {
    OliText(file, "%s",
            "╬bGemäß DIN EN 1995-1-1, 8.7.1(8) gilt:╬r Wird eine Schraubengruppe durch eine Kraftkomponente"_dos);
    OliText(file, "%s",
            "in Schaftrichtung beansprucht, beträgt die wirksame Anzahl der Schrauben ╬bn╬\\ef╬r╬b = n╬/ 0,9╬r !"_dos);
  }
}

// Name of a row of the spacing table.
const char* spacing_row_name(const BRAMID_2_INPUT& in, bool first) {
  // A plate as member 2 is called "Blech" when member 1 is not a plate; otherwise Member_2_Name
  // chooses, which keeps the two rows from both being named simply as a plate here.
  const bool plate_1 = Is_Metal_Plate(in.holzart_sh), plate_2 = Is_Metal_Plate(in.holzart_mh);
  if (first) {
    if (plate_1) return in.schnittig == 2 ? "Bleche" : "Blech";
    return in.schnittig == 1 ? "Seitenholz 1" : in.schnittig == 2 ? "Seitenhölzer"_dos : "undefiniert";
  }
  if (plate_2 && !plate_1) return "Blech";
  return Member_2_Name(in.schnittig, in.holzart_mh);
}

// Where a timber member's row of minimum spacings comes from.
void spacing_source_line(FILE* file, const char* row, int kind, int spacing_code, const VM_CALC_PARAM& rec) {
  // A metal plate has no timber spacing rule to cite, so its row gets no source line.
  if (Is_Metal_Plate(kind)) return;
  OliText(file, "%s: %s", row, dos(Timber_Spacing_Source(spacing_code, rec.type, kind, rec.d)).c_str());
}

}  // namespace

int Print_Resistance_Results(BRAMID_2_DATA* data, FILE* file, double* a1max) {
  // Without data the function returns 0, the same as success, and leaves a1max as the caller set
  // it.
  if (!data) return 0;
  BRAMID_2_INPUT& in = data->input;
  VM_CALC_PARAM rec;
  // The record has no values until this call fills it, so it must come before the design reads it.
  fill_calc_param_inline(&rec, data, &in.vm_maske, 0, in.schnittig);
  Erg_Verbindungsmittel e{};
  const int code = Design_Fastener(rec, &e);
  // A refusal is printed as a caption and passed to Note_Refusal, and the function leaves before
  // any result heading. a1max stays unwritten in that case.
  if (code != 0) {
    // The refusal, naming the member's material where it has no k_mod.
    const std::string refusal = safe(Calc_Message_Text_Of(code, rec));
    OliCaption(file, "%s", refusal.c_str());
    Note_Refusal(refusal);
    return code;
  }
  const int type = rec.type;
  OliHeadingPlain(file, 1, "Ergebnisse nach DIN EN 1995:2010, %s, └╬\\1╬r = %.2lf, └╬\\2╬r = %.2lf"_dos,
                  Annex_In_Force_Name().c_str(), in.gamma_m_sh, in.gamma_m_mh);
  Print_Annex_Notes(file);
  // The first member's table number is taken unless it is 0; then the second member's is used.
  const int table = e.spacing_status_1 != 0 ? e.spacing_status_1 : e.spacing_status_2;
  // Kerto-S and Kerto-Q take spacing rules of their own: the heading then
  // names no table, the lines under the table name each member's source.
  const bool lvl = Lvl_Spacing_Set(type, in.holzart_sh, rec.d) != LVL_SPACING_NONE ||
                   Lvl_Spacing_Set(type, in.holzart_mh, rec.d) != LVL_SPACING_NONE;
  // The members' angles as typed.
  const std::string alpha_sh = Stated_Decimals_Text(in.alfa_sh, 1), alpha_mh = Stated_Decimals_Text(in.alfa_mh, 1);
  if (lvl)
    OliHeadingPlain(file, 2, "Mindestabstände (für ║ = %s° /  %s°) und Festigkeiten"_dos, alpha_sh.c_str(),
                    alpha_mh.c_str());
  else
    OliHeadingPlain(file, 2, "Mindestabstände (DIN EN 1995:2010, Tab. 8.%d für ║ = %s° /  %s°) und Festigkeiten"_dos,
                    table, alpha_sh.c_str(), alpha_mh.c_str());
  OLI_setBookmark(file, 1, "Ergebnisse");

  // Spacing table: member 1 and member 2.
  constexpr int kRow = 14;  // the text slot of the column
  // One buffer holds both names in fixed slots of kRow characters, and the second name starts
  // exactly at kRow. A slot takes 13 characters and the closing null; longer names are cut off
  // there.
  char names[2 * kRow] = {};
  std::snprintf(names, kRow, "%s", spacing_row_name(in, true));
  std::snprintf(names + kRow, kRow, "%s", spacing_row_name(in, false));
  // Indexed by quantity first and member second, so v[j] is a column of two neighbouring values
  // that can be handed to the table directly.
  double v[13][2];
  for (int r = 0; r < 2; ++r) {
    const bool first = r == 0;
    const int kind = first ? in.holzart_sh : in.holzart_mh;
    const int grade = first ? in.guete_sh : in.guete_mh;
    const double t = first ? in.t_sh : in.t_mh, b = first ? in.b_sh : in.b_mh;
    const double k_mod = first ? in.k_mod_sh : in.k_mod_mh;
    const double gamma = first ? in.gamma_m_sh : in.gamma_m_mh;
    const double* a = first ? e.a_1 : e.a_2;
    const double f_h_k = first ? e.f_h1_k : e.f_h2_k;
    double f_h_d = first ? e.f_h1_d : e.f_h2_d;
    // Where the design gives no positive design embedment strength, it is formed from the
    // characteristic one: 0.8 * 20 / 1.25 = 12.8. A gamma of 0 gives 0 instead of a division by
    // zero.
    if (!(f_h_d > 0.0)) f_h_d = gamma > 0.0 ? k_mod * f_h_k / gamma : 0.0;
    const int selector = Is_Panel_Or_Engineered(kind) ? 2 : 6;
    // The order follows the column headings, not the index: a[4] stands before a[3] because the
    // headings run a_3t, a_4t, a_3c, a_4c. Changing one list without the other would put values
    // under the wrong heading.
    const double values[13] = {a[0],
                               a[1],
                               a[2],
                               a[4],
                               a[3],
                               a[5],
                               Material_f_t_d(kind, grade, selector, t, b, k_mod, gamma, nullptr),
                               Material_f_m_d(kind, grade, selector, t, b, k_mod, gamma, nullptr),
                               Material_f_c_d(kind, grade, first ? in.nkl_sh : in.nkl_mh, 0, t, k_mod, gamma),
                               Material_f_v_d(kind, grade, selector, t, k_mod, gamma),
                               f_h_d,
                               f_h_k,
                               first ? e.t1_req : e.t2_req};
    // A metal plate shows no value in any column, whatever the calls above returned for it.
    for (int j = 0; j < 13; ++j) v[j][r] = Is_Metal_Plate(kind) ? OLI_NO_VALUE : values[j];
  }
  const bool embedment = Is_Screw(type) || Is_Nail(type) || type == FT_STAPLE || type == FT_DOWEL || type == FT_BOLT ||
                         type == FT_PLATE_C1 || type == FT_PLATE_C5 || type == FT_PLATE_C10 || type == FT_PLATE_C11;
  // The required thickness is shown for method 0, and for the ring and B1 connectors under each
  // method.
  const bool required = in.verfahren == 0 || type == FT_RING_A1 || type == FT_PLATE_B1;
  const char* stress = "N/mm╬/2╬r"_dos;
  // Room for the fullest table: the name, six spacings, four strengths, two embedment strengths
  // and the required thickness make 14. A further column needs a larger size here.
  Columns c(14);
  int k = 0;
  Set_Column(c[k++], "Bauteil", "TXT", kRow, 0, names);
  const char* const spacing_headings[6] = {"a╬\\1╬r"_dos,  "a╬\\2╬r"_dos,  "a╬\\3t╬r"_dos,
                                           "a╬\\4t╬r"_dos, "a╬\\3c╬r"_dos, "a╬\\4c╬r"_dos};
  for (int j = 0; j < 6; ++j) Set_Column(c[k++], spacing_headings[j], "mm", 5, 1, v[j]);
  Set_Column(c[k++], "f╬\\td╬r"_dos, stress, 6, 2, v[6]);
  Set_Column(c[k++], "f╬\\md╬r"_dos, stress, 6, 2, v[7]);
  Set_Column(c[k++], "f╬\\cd╬r"_dos, stress, 6, 2, v[8]);
  Set_Column(c[k++], "f╬\\vd╬r"_dos, stress, 6, 2, v[9]);
  if (embedment) {
    Set_Column(c[k++], "f╬\\h,║,d╬r"_dos, stress, 6, 2, v[10]);
    Set_Column(c[k++], "f╬\\h,║,k╬r"_dos, stress, 6, 2, v[11]);
  }
  if (required) Set_Column(c[k++], "t╬\\req╬r"_dos, "mm", 5, 0, v[12]);
  // k is the number of columns filled, which is smaller than 14 when optional ones are left out; 2
  // is the number of rows.
  Write_Table(file, c, k, 2);
  if (lvl) {
    spacing_source_line(file, spacing_row_name(in, true), in.holzart_sh, e.spacing_status_1, rec);
    spacing_source_line(file, spacing_row_name(in, false), in.holzart_mh, e.spacing_status_2, rec);
  }

  if (Test_Bit(in.druck_optionen, 1)) Plot_Spacing_Sketch_A34(file, 1, 0.1);
  // Index 4 is the loaded edge distance a_4t. One row needs it on both sides, so a distance of 28
  // mm gives a least width of 56 mm.
  if (in.schnittig == 1)
    Print_Line(file,
               "Mindestbreiten für eine Verbindungsmittelreihe: Seitenholz 1 = %.0lf mm,  Seitenholz 2 = %.0lf mm "_dos,
               2 * e.a_1[4], 2 * e.a_2[4]);
  else if (in.schnittig == 2)
    Print_Line(file,
               "Mindestbreiten für eine Verbindungsmittelreihe: Seitenhölzer = %.0lf mm,  Mittenholz = %.0lf mm "_dos,
               2 * e.a_1[4], 2 * e.a_2[4]);
  // This has to follow Design_Fastener, because the penetration lines ask whether the design wrote
  // its message.
  penetration_lines(file, rec, e);
  Print_Side_Member_Thickness_Line(file, rec, e);
  lateral_lines(file, in, rec, e);
  Print_Staple_Lines(file, rec, e, nullptr, "");  // the crown: in the materials
  if (Test_Bit(in.druck_optionen, 2)) withdrawal_lines(file, in, rec, e);
  // The larger spacing suits both members: 60 mm and 50 mm give 60 mm. A caller with no use for it
  // may pass null.
  if (a1max) *a1max = std::max(e.a_1[0], e.a_2[0]);
  return 0;
}

int Print_Resistance_Chapter(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return 0;
  const BRAMID_2_INPUT& in = data->input;
  // The sketches are printed before the design runs, so they appear even when the design then
  // refuses the fastener.
  if (Test_Bit(in.druck_optionen, 6)) Print_View_Sketch(data, file);
  if (Test_Bit(in.druck_optionen, 0)) Print_Cross_Section(data, file);
  // Starts at zero because the results function writes it just on its successful path.
  double a1max = 0.0;
  const int status = Print_Resistance_Results(data, file, &a1max);
  // A refusal ends the chapter here, as the effective number would rest on a spacing that was not
  // worked out.
  if (status != 0) return status;
  // Option bit 4 asks for the section and bit 5 chooses its spacing: the least a_1 found by the
  // design when set, the typed value otherwise.
  if (Test_Bit(in.druck_optionen, 4))
    Print_Effective_Number_Section(data, file, Test_Bit(in.druck_optionen, 5) ? a1max : in.a1_wert);
  return 0;
}
