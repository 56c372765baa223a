/*
 * Turns the results of a timber connection design into the lines, tables and plot commands of the
 * printed list. Text goes through two encoders into code page 437, one escaping what the user
 * typed, the other leaving markup codes active. The functions for withdrawal, bolts and
 * penetration take the design's values and word them as equations. Most of those for withdrawal
 * and bolts first recompute the value from its factors and drop the equation if it does not match.
 * Refusal messages collect in one list shared by the whole program until it is cleared.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include <QStringList>

#include "catalogue.h"
#include "check_shared.h"
#include "codepage.h"
#include "dos_text.h"
#include "oliescape.h"
#include "olve.h"
#include "print_internal.h"
#include "stguete.h"
#include "vm_angles.h"
#include "vm_axial.h"
#include "vm_embedment.h"
#include "vm_messages.h"
#include "vm_records.h"
#include "vm_withdrawal.h"
#include "zoliplot.h"
#include "zoliwrt.h"

namespace zqprint {

// Must stay in ascending order: Choose_Scale returns the first entry that fits, which is the
// largest drawing only because smaller denominators come first.
const double kScales[kScaleCount] = {1,  2,   5,   10,  15,  20,  25,  30,  40,  50,   60,   70,   75,   80,
                                     90, 100, 125, 150, 175, 200, 250, 500, 750, 1000, 2000, 2500, 5000, 10000};

namespace {

// Characters code page 437 lacks that the print fonts draw from a symbol
// byte: the multiplication sign, the density ρ (the byte the list's own
// texts write it with) and the superscript ³ that running text raises.
struct FONT_SYMBOL {
  char16_t character;
  unsigned char byte;
};
constexpr FONT_SYMBOL kFontSymbols[] = {
    {0x00D7, OliByteTimes},
    {0x03C1, 0xCB},
    {0x00B3, OliByteCube},
};

// Returns the symbol byte as an int from 0 to 255, so that -1 can mean "no symbol" without
// clashing with a byte.
int font_symbol_byte(QChar c) {
  for (const FONT_SYMBOL& s : kFontSymbols)
    if (c.unicode() == s.character) return s.byte;
  return -1;
}

// The code page 437 bytes of a text, the characters above as their symbol
// bytes; every other piece through `as_written` (the lines of a message
// apart by line feeds).
template <typename F>
std::string list_bytes(const QString& text, F as_written) {
  // Text between symbols is gathered into pieces and converted in one go. The symbol bytes are
  // appended directly and so bypass as_written, which would otherwise treat them as ordinary
  // characters to be escaped.
  std::string out;
  const auto piece_out = [&](const QString& piece) {
    const QByteArray bytes = cp437::from_qstring(piece);
    out += as_written(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  };
  // Splitting first means that as_written never sees a line feed; the feeds are put back between
  // the lines, so empty lines survive.
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int l = 0; l < lines.size(); ++l) {
    if (l > 0) out += '\n';
    const QString& line = lines[l];
    int start = 0;
    for (int i = 0; i < line.size(); ++i) {
      const int symbol = font_symbol_byte(line[i]);
      if (symbol < 0) continue;
      // What stands before the symbol has to go out first to keep the order of the text. The piece
      // is empty when two symbols follow each other.
      piece_out(line.mid(start, i - start));
      out += static_cast<char>(symbol);
      start = i + 1;
    }
    piece_out(line.mid(start));
  }
  return out;
}

}  // namespace

std::string dos(const QString& text) {
  // Every character as itself (OliAsTyped: a name in the text, the title,
  // "╬", "å" and "·" print as they were typed).
  return list_bytes(text, [](std::string_view piece) { return OliAsTyped(piece); });
}

// Leaves the "╬" codes as they are, so they act as formatting. Use it for texts built with markup,
// such as a subscript; a name or title typed by the user belongs in dos, which prints the same
// character literally.
std::string Markup_Dos(const QString& text) {
  return list_bytes(text, [](std::string_view piece) { return std::string(piece); });
}

double Printed(double value, int decimals) {
  const double unit = 0.5 * std::pow(10.0, -decimals);
  return std::fabs(value) < unit ? 0.0 : value;
}

// f is the largest ratio of drawing to real size that still fits. For f = 0.03, 1:30 (0.0333) is
// too large and 1:40 (0.025) fits, so 40 is returned. A result of 0.0 means that not even 1:10000
// fits, and callers must test for it before dividing by the scale.
double Choose_Scale(double f) {
  if (!(f > 0.0)) return 0.0;  // also not a number
  if (std::isinf(f)) return kScales[0];
  for (double s : kScales)
    if (1.0 / s <= f) return s;
  return 0.0;
}

void Print_No_Scale(FILE* file, const char* what) {
  OliText(file, "%s: kein Maßstab bis 1:10000 passt in die Zeichenfläche, die Zeichnung entfällt"_dos, what);
}

double Text_Area_Width() { return OliGetTextWidth() - OliGetLeftMargin(); }

// The width asked for is only an upper wish: a drawing wider than the text area is narrowed to it.
double Drawing_Width(const BRAMID_2_INPUT& in) { return std::min(in.graf_breite, Text_Area_Width()); }

double Drawing_Height(const BRAMID_2_INPUT& in) { return std::min(in.graf_hoehe, 23.0); }

// This function and the ones down to Plot_End each append one command line to the shared plot
// file, the leading number being the command. The order of the calls is therefore the order of the
// commands in the plot.
void Plot_Line_Width(double cm) { Print_To_File(OliPlotFile, " 6 %lf\n", cm); }
// The string is inserted verbatim between the two fixed numbers, so it must already hold both the
// dash and the gap as figures separated by a space.
void Plot_Pattern(const char* dash_and_gap) { Print_To_File(OliPlotFile, " 38 %d %s %d\n", 2, dash_and_gap, 0); }
void Plot_Text_Height(double cm) { Print_To_File(OliPlotFile, " 13 %lf\n", cm); }
void Plot_Select_7(int n) { Print_To_File(OliPlotFile, " 7 %d\n", n); }
void Plot_Select_8(int n) { Print_To_File(OliPlotFile, " 8 %d\n", n); }
void Plot_End() { Print_To_File(OliPlotFile, " -1\n"); }

int Member_Colour_Index(MemberPlace place) { return place == MemberPlace::Middle ? 32 : 42; }

// The colour index depends on the member's place for timber and metal alike. The explicit colours
// depend on the place only for timber, where the middle member gets another fill under the same
// line colour; metal plates share one pair.
void Plot_Member_Colours(int material_kind, MemberPlace place) {
  OliPlotColourIndex(Member_Colour_Index(place));
  if (Is_Metal_Plate(material_kind)) {
    OliPlotLineColour(0, 0, 50);
    OliPlotFillColour(100, 201, 255);
  } else {
    OliPlotLineColour(100, 62, 15);
    if (place == MemberPlace::Middle)
      OliPlotFillColour(218, 165, 32);
    else
      OliPlotFillColour(205, 133, 63);
  }
}

void Print_Verdict(FILE* file, const char* subject_dos, double u, bool not_determinable_text) {
  char text[300];
  // The figure shows as many digits as make a value above 1 print above 1.
  const std::string figure = Verdict_Figure(u, 2, 1.0).toStdString();
  // Written as a negated comparison so that a u that is not a number is caught together with the
  // huge values. Without the flag such a u falls through to the two sentences that print a figure.
  if (not_determinable_text && !(u < 2e100)) {
    std::snprintf(text, sizeof text, "Maximale Ausnutzung %s nicht ermittelbar > 1 => ╬bNachweis nicht erfüllt╬r"_dos,
                  subject_dos);
    OliTextMarked(file, text, 0);
  } else if (!Utilisation_Fulfilled(u)) {
    std::snprintf(text, sizeof text, "Maximale Ausnutzung %s U╬\\max╬r = %s > 1 => ╬bNachweis nicht erfüllt╬r"_dos,
                  subject_dos, figure.c_str());
    OliTextMarked(file, text, 0);
  } else {
    std::snprintf(text, sizeof text, "Maximale Ausnutzung %s U╬\\max╬r = %s ≤ 1 => ╬bNachweis erfüllt╬r"_dos,
                  subject_dos, figure.c_str());
    OliTextMarked(file, text, 1);
  }
}

// Penetration_Text decides which of the three texts apply, and an empty one prints nothing. Only
// the penetration line can be switched off by the caller; the minimum and the message still
// appear. The minimum line is marked 1 when kept and 0 when not.
void Print_Penetration_Lines(FILE* file, int type, double d, double t_pen, bool message_137, bool with_penetration) {
  const PENETRATION_TEXT t = Penetration_Text(type, d, t_pen, message_137, QStringLiteral("t╬\\pen╬r"));
  // The penetration line carries the list's subscript of t_pen.
  if (with_penetration && !t.penetration.isEmpty()) OliText(file, "%s", Markup_Dos(t.penetration).c_str());
  if (!t.minimum.isEmpty()) OliTextMarked(file, dos(t.minimum).c_str(), t.minimum_kept ? 1 : 0);
  if (!t.message.isEmpty()) OliText(file, "%s", dos(t.message).c_str());
}

// Explains the thickness of the side member used laterally when the point ends in the second side
// member. It applies to nails, staples and screws in two shear planes. All three figures come from
// the input and the design's result; the minimum is not formed again here.
void Print_Side_Member_Thickness_Line(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e) {
  if (!(e.t1_lateral > 0.0) || c.n_shear != 2 || !Is_Nail_Staple_Or_Screw(c.type)) return;
  // Where t1 enters: the failure modes between timber (8.7), beside a metal
  // middle plate (8.11), or the reduction of the simplified method there.
  const bool plate = Is_Metal_Plate(c.kind_2);
  std::string rule;
  if (c.method == 0)
    rule = "in k = min(1; t╬\\1╬r / t╬\\req╬r) (NA.8.2.5)"_dos;
  else
    rule = plate ? "in Gl. (8.11)" : "in Gl. (8.7)";
  Print_Line(file,
             "%s: t╬\\1╬r = min(t; t╬\\pen╬r) = min(%s; %s) = %s mm %s (die kleinere von Holzdicke und Eindringtiefe "
             "der Spitze im zweiten Seitenholz, DIN EN 1995-1-1, 8.3.1.1, Bild 8.4)"_dos,
             Member_1_Name(c.n_shear, c.kind_1), Stated_Decimals_Text(c.t_1, 1).c_str(),
             Stated_Decimals_Text(e.t_pen, 1).c_str(), Stated_Decimals_Text(e.t1_lateral, 1).c_str(), rule.c_str());
}

// The caller's name for member 2 is kept unless the point has reached the second side member. With
// metal as member 1 it is kept even then, since "Seitenholz 2" would name a timber that is not
// there.
const char* Point_Member_Name(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, const char* member_2) {
  const bool second = e.lengths.point_member == POINT_IN_SECOND_SIDE_MEMBER && !Is_Metal_Plate(c.kind_1);
  return second ? "Seitenholz 2" : member_2;
}

// An empty string means there is nothing to refuse: either the fastener is no wood screw or its
// withdrawal counts. Withdrawal_Texts leaves its texts unset for a refused wood screw, so this
// line is the one that gives the reason.
std::string Wood_Screw_Withdrawal_Refusal_Text(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e,
                                               const char* member_2) {
  if (!Is_Wood_Screw(c.type)) return std::string();
  const int32_t why = Wood_Screw_Withdrawal_Refusal(c, e.lengths);
  if (why == WOOD_SCREW_WITHDRAWS) return std::string();
  const double d6 = 6.0 * c.d;
  const bool thread = why == WOOD_SCREW_THREAD_BELOW_6D;
  // The figure shown must be the one that failed: the thread in the point's member, or else the
  // whole penetration. Both are compared with 6 d, for example 36 mm for d = 6 mm.
  const double value = thread ? Wood_Screw_Withdrawal_Thread(c, e.lengths) : e.lengths.penetration;
  const FIGURES_APART f = Typed_Figures_Apart(value, d6, false, 1);
  char text[600];
  if (thread)
    std::snprintf(text, sizeof text,
                  "Gewinde im Bauteil der Spitze (%s): l╬\\ef╬r = %s mm < 6 d = %s mm => kein Ausziehwiderstand und "
                  "keine Seilwirkung (DIN EN 1995-1-1, 8.7.2(3): mindestens 6 d Gewinde im Bauteil der Spitze)"_dos,
                  Point_Member_Name(c, e, member_2), f.value.toLatin1().constData(), f.limit.toLatin1().constData());
  else
    std::snprintf(text, sizeof text,
                  "Einschraubtiefe t╬\\pen╬r = %s mm < 6 d = %s mm => kein Ausziehwiderstand und keine Seilwirkung "
                  "(DIN EN 1995-1-1, 8.7.2(3))"_dos,
                  f.value.toLatin1().constData(), f.limit.toLatin1().constData());
  return text;
}

namespace {

// Whether a value worked out from printed figures gives the design's value
// back within the printed figures' rounding.
bool gives_back(double worked, double value) { return std::fabs(worked - value) <= 0.002 * std::fabs(value) + 0.1; }

// The short penetration's factor of a nail's withdrawal (EN 1995-1-1,
// 8.3.2(7)) as the design takes it, with its text; factor 1 and no text
// where none applies.
struct SHORT_FACTOR {
  double factor = 1.0;
  std::string text;
};
SHORT_FACTOR short_factor(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e) {
  SHORT_FACTOR f;
  const double d = c.d, l = e.l_ef_point;
  // Avoids the division by d below; the neutral factor 1 and the empty text are returned.
  if (!(d > 0.0)) return f;
  char text[300];
  if (c.type == FT_NAIL && l < 12.0 * d) {
    // The factor rises from 0 at 8 d to 1 at 12 d, so it joins the unreduced value without a jump.
    // For d = 4 and l = 40: 40 / 16 - 2 = 0.5. Below 8 d the expression turns negative and is held
    // at 0.
    f.factor = std::max(0.0, l / (4.0 * d) - 2.0);
    std::snprintf(text, sizeof text,
                  "Glattschaftiger Nagel mit t╬\\pen╬r = %s mm < 12 d = %s mm: F╬\\ax,k╬r und F╬\\head,k╬r mal "
                  "(t╬\\pen╬r / (4 d) - 2) = (%s / (4 ∙ %s) - 2) = %s (DIN EN 1995-1-1, 8.3.2(7))"_dos,
                  Stated_Decimals_Text(l, 1).c_str(), Stated_Decimals_Text(12.0 * d, 1).c_str(),
                  Stated_Decimals_Text(l, 1).c_str(), Stated_Decimals_Text(d, 1).c_str(),
                  Stated_Decimals_Text(f.factor, 3).c_str());
    f.text = text;
  } else if (Is_Classed_Special_Nail(c.type) && l < 8.0 * d) {
    // The same idea with other limits: 0 at 6 d and 1 at 8 d. For d = 4 and l = 28: 0.5 ∙ 28 / 4 -
    // 3 = 0.5. At 6 d or less the factor is 0 and the text states that there is no withdrawal
    // resistance.
    f.factor = std::max(0.0, 0.5 * l / d - 3.0);
    const FIGURES_APART six = Typed_Figures_Apart(l, 6.0 * d, false, 1);
    if (f.factor > 0.0)
      std::snprintf(text, sizeof text,
                    "Sondernagel mit l╬\\ef╬r = %s mm zwischen 6 d und 8 d = %s mm: F╬\\ax,k╬r mal (l╬\\ef╬r / (2 "
                    "d) - 3) = (%s / (2 ∙ %s) - 3) = %s (DIN EN 1995-1-1, 8.3.2(7))"_dos,
                    Stated_Decimals_Text(l, 1).c_str(), Stated_Decimals_Text(8.0 * d, 1).c_str(),
                    Stated_Decimals_Text(l, 1).c_str(), Stated_Decimals_Text(d, 1).c_str(),
                    Stated_Decimals_Text(f.factor, 3).c_str());
    else
      std::snprintf(text, sizeof text,
                    "Sondernagel mit l╬\\ef╬r = %s mm ≤ 6 d = %s mm im Bauteil der Spitze: (l╬\\ef╬r / (2 d) - 3) "
                    "≤ 0 => F╬\\ax,k╬r = 0, kein Ausziehwiderstand (DIN EN 1995-1-1, 8.3.2(7): Sondernägel mit "
                    "mindestens 6 d)"_dos,
                    six.value.toLatin1().constData(), six.limit.toLatin1().constData());
    f.text = text;
  }
  return f;
}

}  // namespace

// Fills the reason, the point side and the head side independently. An equation is written only if
// its factors, multiplied out, reproduce the design's value within 0.2 % plus 0.1 N; otherwise
// that text stays empty, so the list does not show a calculation whose result differs from the one
// used.
WITHDRAWAL_TEXTS Withdrawal_Texts(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e) {
  WITHDRAWAL_TEXTS w;
  const int type = c.type;
  const bool nail = type == FT_NAIL, special = Is_Classed_Special_Nail(type), staple = type == FT_STAPLE,
             wood_screw = Is_Wood_Screw(type);
  if (!nail && !special && !staple && !wood_screw) return w;
  const double d = c.d, f_ax = e.f_ax_k, f_head = e.f_head_k, l = e.l_ef_point;
  const std::string d_text = Stated_Decimals_Text(d, 1);
  // A refusal of the axial part: its message (a wood screw's has its own
  // line, Wood_Screw_Withdrawal_Refusal_Text).
  if (wood_screw && Wood_Screw_Withdrawal_Refusal(c, e.lengths) != WOOD_SCREW_WITHDRAWS) return w;
  // A zero resistance alone is not taken as a refusal: the strength and the point side must be
  // zero too, and the status must be one of these three. Otherwise the normal equations are tried.
  if (!wood_screw && e.F_ax_Rk == 0.0 && f_ax == 0.0 && e.F_ax_point == 0.0 &&
      (e.embed_status == 148 || e.embed_status == 149 || e.embed_status == 151)) {
    // A status without a text gives a null pointer, which must not reach the string; the reason
    // then consists of the prefix alone.
    const char* message = Calc_Message_Text(e.embed_status);
    std::string text = message ? message : "";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    w.reason = "kein Ausziehwiderstand: "_dos + text;
    return w;
  }
  const SHORT_FACTOR sf = short_factor(c, e);
  w.reason = sf.text;
  // The crown's factor of a staple's withdrawal and head (the annex's rule
  // for a crown at less than 30° to the grain of either member).
  const double crown =
      staple && (Staple_Crown_Acute_Deg(c.theta_1) < 30.0 || Staple_Crown_Acute_Deg(c.theta_2) < 30.0) ? 0.7 : 1.0;
  char text[300];
  // The point side.
  const std::string f_ax_text = Stated_Decimals_Text(f_ax, 2, 3), l_text = Stated_Decimals_Text(l, 1, 3);
  if (nail || special) {
    // For f_ax = 5, d = 4, l = 40 and the short factor 0.5 this gives 400 N. For longer
    // penetrations the factor is 1 and the equation omits it.
    const double v = f_ax * d * l * sf.factor;
    if (gives_back(v, e.F_ax_point)) {
      if (sf.factor < 1.0)
        std::snprintf(text, sizeof text, "F╬\\ax,k╬r = f╬\\ax,k╬r d %s ∙ %s = %s ∙ %s ∙ %s ∙ %s = %.1lf N"_dos,
                      nail ? "t╬\\pen╬r"_dos : "l╬\\ef╬r"_dos, Stated_Decimals_Text(sf.factor, 3).c_str(),
                      f_ax_text.c_str(), d_text.c_str(), l_text.c_str(), Stated_Decimals_Text(sf.factor, 3).c_str(),
                      e.F_ax_point);
      else
        std::snprintf(text, sizeof text, "F╬\\ax,k╬r = f╬\\ax,k╬r d %s = %s ∙ %s ∙ %s = %.1lf N"_dos,
                      nail ? "t╬\\pen╬r"_dos : "l╬\\ef╬r"_dos, f_ax_text.c_str(), d_text.c_str(), l_text.c_str(),
                      e.F_ax_point);
      w.point = text;
    }
  } else if (staple) {
    // Both legs of the staple are pulled out, hence the 2. With f_ax = 5, d = 1.5 and l = 40 that
    // is 600 N, or 420 N with the crown's 0.7.
    const double v = 2.0 * f_ax * d * l * crown;
    if (gives_back(v, e.F_ax_point)) {
      std::snprintf(text, sizeof text, "F╬\\ax,k╬r = %s2 f╬\\ax,k╬r d l = %s2 ∙ %s ∙ %s ∙ %s = %.1lf N"_dos,
                    crown < 1.0 ? "0,7 ∙ "_dos : "", crown < 1.0 ? "0,7 ∙ "_dos : "", f_ax_text.c_str(),
                    Stated_Decimals_Text(d, 2).c_str(), l_text.c_str(), e.F_ax_point);
      w.point = text;
    }
  } else {
    const double s = std::sin(c.insertion_angle * std::numbers::pi / 180.0);
    const double co = std::cos(c.insertion_angle * std::numbers::pi / 180.0);
    // A k_d that was not set must count as 1, since 0 would wipe out the product and the equation
    // would never match.
    const double k_d = e.k_d > 0.0 ? e.k_d : 1.0;
    // At 90° the denominator is 1 and the formula shrinks to f_ax d l k_d; at 45° it is 0.6 + 0.5
    // = 1.1.
    const double v = f_ax * d * l * k_d / (1.2 * co * co + s * s);
    if (gives_back(v, e.F_ax_point)) {
      // The sine of a converted angle may miss 1 by a rounding error, so it is compared with a
      // small tolerance. The short equation is printed only when both the angle term and k_d drop
      // out.
      if (std::fabs(s - 1.0) < 1e-12 && k_d == 1.0)
        std::snprintf(text, sizeof text, "F╬\\ax,k╬r = f╬\\ax,k╬r d l╬\\ef╬r = %s ∙ %s ∙ %s = %.1lf N (Gl. (8.38))"_dos,
                      f_ax_text.c_str(), d_text.c_str(), l_text.c_str(), e.F_ax_point);
      else
        std::snprintf(text, sizeof text,
                      "F╬\\ax,k╬r = f╬\\ax,k╬r d l╬\\ef╬r k╬\\d╬r / (1,2 cos╬/2╬r╗ + sin╬/2╬r╗) = %s ∙ %s ∙ %s ∙ "
                      "%.3lf / (1,2 cos╬/2╬r%s° + sin╬/2╬r%s°) = %.1lf N (Gl. (8.38))"_dos,
                      f_ax_text.c_str(), d_text.c_str(), l_text.c_str(), k_d,
                      Stated_Decimals_Text(c.insertion_angle, 0).c_str(),
                      Stated_Decimals_Text(c.insertion_angle, 0).c_str(), e.F_ax_point);
      w.point = text;
    }
  }
  // The head side.
  const double F_head = e.F_head_side;
  // Has to come before the washer and the head: on a metal plate neither bears on timber, so
  // neither of their equations may be printed.
  if (Is_Metal_Plate(c.kind_1)) {
    // The head lies on the plate: no pull-through, the point side governs.
    w.head_parameter = false;
    std::snprintf(text, sizeof text,
                  "F╬\\head,k╬r = F╬\\ax,k╬r = %.1lf N (der Kopf liegt auf dem Blech: kein Kopfdurchziehen)"_dos,
                  F_head);
    w.head = text;
    return w;
  }
  if (wood_screw && c.d_washer > c.d_head) {
    // A washer wider than the head bears on the timber (as EN 1995-1-1,
    // 8.5.2(2) takes it of a bolt's washer): 3 f_c,90,k A.
    w.head_parameter = false;
    // The area is the ring between the washer's outer diameter and a hole 1 mm wider than the
    // shank. For D = 30 and d = 8: π/4 ∙ (900 - 81) = 643.2 mm².
    const double D = c.d_washer, A = std::numbers::pi / 4.0 * (D * D - (d + 1.0) * (d + 1.0));
    // The compressive strength is worked back from the design's force, so it is the one the design
    // used. A washer no wider than the hole gives no area, and 0 is stated instead of dividing by
    // it.
    const double f_c90 = A > 0.0 ? F_head / (3.0 * A) : 0.0;
    // The area with two decimals, f_c,90,k with those that give F_head,k
    // back as printed.
    const double A_printed = Printed(A, 2);
    const int decimals = Factor_Decimals(
        f_c90, 2, [A_printed](double f) { return 3.0 * f * A_printed; }, Printed(F_head, 1), 1);
    std::snprintf(text, sizeof text,
                  "F╬\\head,k╬r = 3 f╬\\c,90,k╬r A = 3 ∙ %.*lf ∙ %.2lf = %.1lf N, A = π/4 (d╬\\u╬r╬/2╬r - (d + 1 "
                  "mm)╬/2╬r) = π/4 (%s╬/2╬r - %s╬/2╬r) mm╬/2╬r (Unterlegscheibe statt Kopfdurchziehen, wie DIN EN "
                  "1995-1-1, 8.5.2(2))"_dos,
                  decimals, f_c90, A_printed, F_head, Stated_Decimals_Text(D, 0).c_str(),
                  Stated_Decimals_Text(d + 1.0, 1).c_str());
    w.head = text;
    return w;
  }
  // The head the design took: at least the shank (a crown at least d wide).
  const double d_k = std::max(c.d_head, d);
  // A staple presses on the timber with crown width times wire thickness, other fasteners with the
  // square of the head diameter.
  const double head = staple ? d_k * d : d_k * d_k;
  // The crown factor reduces the head side of staples only, and the short penetration factor that
  // of smooth nails only. For special nails the short factor acts on the point side alone, as
  // their text says.
  const double head_factor = (staple ? crown : 1.0) * (nail ? sf.factor : 1.0);
  if (gives_back(f_head * head * head_factor, F_head)) {
    std::string factor_text;
    if (head_factor < 1.0) {
      char f[40];
      std::snprintf(f, sizeof f, " ∙ %s"_dos, Stated_Decimals_Text(head_factor, 3).c_str());
      factor_text = f;
    }
    const std::string f_head_text = Stated_Decimals_Text(f_head, 2, 3);
    if (staple)
      std::snprintf(text, sizeof text, "F╬\\head,k╬r = f╬\\head,k╬r b d%s = %s ∙ %s ∙ %s%s = %.1lf N (Kopfziehen)"_dos,
                    factor_text.c_str(), f_head_text.c_str(), Stated_Decimals_Text(d_k, 1).c_str(),
                    Stated_Decimals_Text(d, 2).c_str(), factor_text.c_str(), F_head);
    else
      std::snprintf(
          text, sizeof text, "F╬\\head,k╬r = f╬\\head,k╬r d╬\\k╬r╬/2╬r%s = %s ∙ %s╬/2╬r%s = %.1lf N (Kopfziehen)"_dos,
          factor_text.c_str(), f_head_text.c_str(), Stated_Decimals_Text(d_k, 1).c_str(), factor_text.c_str(), F_head);
    w.head = text;
  }
  return w;
}

// Shows which of two limits gave the bolt's axial resistance: the washer pressing into the timber
// or the tension in the bolt. It finds this by comparing the design's force with the tension
// resistance. Empty for other fasteners, beside a metal plate, or without a washer area or a
// force.
std::string Bolt_Withdrawal_Text(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e) {
  if (c.type != FT_BOLT || Is_Metal_Plate(c.kind_1) || Is_Metal_Plate(c.kind_2)) return std::string();
  const double d = c.d, D = c.d_washer, F = e.F_ax_Rk;
  const double A = static_cast<double>(Washer_Area(d, D));
  if (!(A > 0.0) || !(F > 0.0)) return std::string();
  // The bolt's steel: its grade, or the strength typed.
  double f_ub = c.f_u_k;
  // A negative grade means that the strength was typed. A grade without a record gives 0, which
  // leaves no tension resistance to match and normally ends in the empty text.
  if (c.bolt_grade >= 0) {
    const STEEL_GRADE* grade = Steel_Grade_Record(c.bolt_grade);
    f_ub = grade != nullptr ? grade->f_u : 0.0;
  }
  // For f_ub = 400 and A_s = 84.3: 0.9 ∙ 400 ∙ 84.3 = 30348 N.
  const double A_s = Bolt_Stress_Area(d), tension = 0.9 * f_ub * A_s;
  const double A_printed = Printed(A, 2);
  char text[400];
  // The margin of 0.05 is half the last printed decimal. A force below it means the washer
  // governs; within it the two would print alike and the bolt's steel is named.
  if (F < tension - 0.05) {
    // The washer's bearing governs: f_c,90,k as the design took it, with the
    // decimals that give F back.
    const double f_c90 = F / (3.0 * A);
    const int decimals = Factor_Decimals(
        f_c90, 2, [A_printed](double f) { return 3.0 * f * A_printed; }, Printed(F, 1), 1);
    std::snprintf(text, sizeof text,
                  "F╬\\ax,Rk╬r = min(3 f╬\\c,90,k╬r A; 0,9 f╬\\ub╬r A╬\\s╬r) = min(3 ∙ %.*lf ∙ %.2lf; 0,9 ∙ %.0lf ∙ "
                  "%.1lf) = min(%.1lf; %.1lf) = %.1lf N, A = π/4 (d╬\\u╬r╬/2╬r - (d + 1)╬/2╬r) = π/4 (%s╬/2╬r - "
                  "%s╬/2╬r) (EN 1995-1-1, 8.5.2(2); 1993-1-8, Tab. 3.4)"_dos,
                  decimals, f_c90, A_printed, f_ub, A_s, F, tension, F, Stated_Decimals_Text(D, 0).c_str(),
                  Stated_Decimals_Text(d + 1.0, 0).c_str());
  } else if (std::fabs(F - tension) <= 0.05 + 1e-6 * F) {
    std::snprintf(text, sizeof text,
                  "F╬\\ax,Rk╬r = 0,9 f╬\\ub╬r A╬\\s╬r = 0,9 ∙ %.0lf ∙ %.1lf = %.1lf N (Zugtragfähigkeit des Bolzens, "
                  "DIN EN 1993-1-8, Tab. 3.4; kleiner als 3 f╬\\c,90,k╬r A der Unterlegscheibe d╬\\u╬r = %s mm, DIN "
                  "EN 1995-1-1, 8.5.2(2))"_dos,
                  f_ub, A_s, F, Stated_Decimals_Text(D, 0).c_str());
  } else {
    // The force exceeds the bolt's tension resistance, so neither equation explains it and none is
    // printed.
    return std::string();
  }
  return text;
}

void Print_Thread_In_Point_Member_Line(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e,
                                       const char* member_2) {
  const int type = c.type;
  // The families whose list states l_ef of the point side alone (the full
  // threads state both members' threads).
  const bool screw = Is_Wood_Screw(type) || type == FT_SPAX_S_TG || type == FT_SPAX_T_TG;
  const bool nail = Is_Classed_Special_Nail(type) || Is_Plate_Nail(type);
  if (!screw && !nail) return;
  // The thread cannot be longer than the fastener itself, so the input is capped before it is
  // compared with the part that lies in the point's member.
  const double thread = std::min(c.l_ef, c.l);
  // The thread as the withdrawal took it, shorter than the fastener's by
  // more than the list's decimal.
  if (!(e.F_ax_Rk > 0.0) || !(thread - e.l_ef_point >= 0.05)) return;
  Print_Line(file,
             "Im Bauteil der Spitze (%s) liegen l╬\\ef╬r = %s mm %s von %s mm; nur diese werden auf Herausziehen "
             "angesetzt"_dos,
             Point_Member_Name(c, e, member_2), Stated_Decimals_Text(e.l_ef_point, 1, 3).c_str(),
             screw ? "des Gewindes" : "des profilierten Schafts", Stated_Decimals_Text(thread, 1).c_str());
}

// With two shear planes member 1 stands for both outer members, hence the plural; with one it is
// the first of two side members. Other counts give "undefiniert" rather than a null pointer, so
// the result can be printed directly.
const char* Member_1_Name(int shear_planes, int material_kind) {
  const bool plate = Is_Metal_Plate(material_kind);
  if (shear_planes == 1) return plate ? "Seitenblech 1" : "Seitenholz 1";
  if (shear_planes == 2) return plate ? "Bleche" : "Seitenhölzer"_dos;
  return "undefiniert";
}

const char* Member_2_Name(int shear_planes, int material_kind) {
  const bool plate = Is_Metal_Plate(material_kind);
  if (shear_planes == 1) return plate ? "Seitenblech 2" : "Seitenholz 2";
  if (shear_planes == 2) return plate ? "Mittenblech" : "Mittenholz";
  return "undefiniert";
}

bool Is_Bolt_Connector(int type) {
  return type == FT_PLATE_C1 || type == FT_PLATE_C5 || type == FT_PLATE_C10 || type == FT_PLATE_C2 ||
         type == FT_PLATE_C11;
}

bool Is_Pair_Type(int type) {
  return Is_Nail(type) || Is_Wood_Screw(type) || Is_Spax_Screw(type) || Is_Assy_Screw(type) || type == FT_STAPLE;
}

// The table must be initialised before its count is read. The index is checked against both the
// count and the fixed limit of 8; outside them 0.0 is returned, which callers must not take for a
// real diameter.
double Connector_Bolt_Diameter(int bolt_index) {
  Init_Dowel_Bolt_Diameters();
  if (bolt_index < 0 || bolt_index >= Dowel_Diameters.count || bolt_index >= 8) return 0.0;
  return Dowel_Diameters.d[bolt_index];
}

// Owns the column array from here to the destructor. The allocation is checked before the loop
// writes to it.
Columns::Columns(int n) {
  OliTabelleColumns(n, &c_);
  Check_Alloc(c_);
  for (int i = 0; i < n; ++i) c_[i].decimals = 0;
}

Columns::~Columns() { Mem_Free(&c_); }

// Heading and kind are copied and cut to the size of their fields, but the values are only pointed
// to. The array behind them must therefore stay alive until Write_Table has run.
void Set_Column(OLI_TABLE_COLUMN& column, const char* heading, const char* kind, int width, int decimals,
                const void* values, int mode) {
  std::snprintf(column.heading, sizeof column.heading, "%s", heading);
  std::snprintf(column.kind, sizeof column.kind, "%s", kind);
  column.width = width;
  column.decimals = decimals;
  column.values = const_cast<void*>(values);
  column.factor = 1.0;
  column.emphasis_a = mode;
}

// ncols must not exceed the number the Columns object was built with, since its array holds no
// more.
void Write_Table(FILE* file, Columns& columns, int ncols, int nrows, const int* row_marks, int emphasis) {
  OliTabelle(file, ncols, nrows, columns.data(), nullptr, row_marks, emphasis, OLI_TAB_FLAGS_AROUND | OLI_TAB_FIT_WIDTH,
             nullptr, nullptr, 0, nullptr);
}

namespace {
// Kept as UTF-8 in the order of first noting, and shared by all callers.
std::vector<std::string> refusals;
}  // namespace

// A text already in the list is not added again, so a refusal met several times is reported once.
void Note_Refusal(const QString& text) {
  const std::string utf8 = text.toStdString();
  if (std::find(refusals.begin(), refusals.end(), utf8) == refusals.end()) refusals.push_back(utf8);
}
// Decoding to the common form first lets the same message be recognised as a duplicate whichever
// overload noted it.
void Note_Refusal(const std::string& text_dos) { Note_Refusal(cp437::to_qstring(text_dos)); }
void Clear_Refusals() { refusals.clear(); }
// Gives a reference to the live list: later calls of Note_Refusal or Clear_Refusals change what
// the caller sees and can invalidate its iterators.
const std::vector<std::string>& Refusals() { return refusals; }

}  // namespace zqprint
