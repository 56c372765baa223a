// Input data chapter: the kind of connection and the verification method, the
// angle between the members, both members with their materials, the
// fasteners of every fastener group and, on request, their coordinates.
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc_param.h"
#include "catalogue.h"
#include "check_shared.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "material_names.h"
#include "member_formulas.h"
#include "oliescape.h"
#include "olitabelle.h"
#include "print_internal.h"
#include "print_list.h"
#include "stguete.h"
#include "ttool.h"
#include "vm_angles.h"
#include "vm_checks.h"
#include "vm_embedment.h"
#include "vm_factors.h"
#include "vm_messages.h"
#include "vm_steel_plate.h"
#include "zoliwrt.h"

using namespace zqprint;

namespace {

// Prints one connection's input data as headings, text lines and tables into the FILE the caller
// hands over. Print_General_Data runs the sequence: it has Prepare_Member_Values fill in densities
// and k_mod, picks the fastener mask that belongs to the calculation mode, then prints the
// connection, both members and the fasteners. A VM_DATA_MASKE describes one fastener group;
// Print_Fastener_Description turns it into text by fastener type, and Print_Fastener_Coordinates
// finds the group's fasteners by the address of that mask. Formatted lines pass through
// Print_Line, which expands them completely before handing them to OliText. The input is not left
// untouched: the k_mod values are written back into it before the first line is printed.
const char* predrilled_text(int on) { return on ? "vorgebohrt" : "nicht vorgebohrt"; }
const char* predrilled_comma(int on) { return on ? ", vorgebohrt" : ", nicht vorgebohrt"; }
const char* steel_text(int stainless) { return stainless ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl"; }
const char* safe(const char* text) { return text ? text : ""; }

// The name of a user-defined screw as the list prints it: at most its 100
// bytes, every run of white space one blank, no blank at the end, every
// character as typed (OliAsTyped).
std::string user_screw_name(const USER_SCREW& screw) {
  // The length is bounded by the array because a name that fills it completely has no terminating
  // zero.
  const std::string raw(screw.name, strnlen(screw.name, sizeof screw.name));
  // The result is a heap string that this function has to free. It is copied into s first, and a
  // null result becomes an empty name.
  char* collapsed = Collapse_Whitespace(raw.c_str());
  std::string s = collapsed ? collapsed : "";
  std::free(collapsed);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return OliAsTyped(s);
}

}  // namespace

namespace zqprint {

// Formats in two passes: the first vsnprintf only measures, the second writes into a buffer of
// exactly that size, so no length limit is added here. A result of 0 or a formatting error prints
// an empty text.
void Print_Line(FILE* file, const char* format, ...) {
  // Formatted whole: OliText keeps its 255 characters, a name's literal
  // escapes counting as its characters.
  va_list args, size_args;
  va_start(args, format);
  // The measuring pass uses up its argument list, so it works on a copy and args stays fresh for
  // the second pass.
  va_copy(size_args, args);
  const int n = std::vsnprintf(nullptr, 0, format, size_args);
  va_end(size_args);
  // One byte more than the measured length, for the terminating zero: a text of 5 characters needs
  // 6. Without it vsnprintf would cut off the last character.
  std::string text(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  // The finished text goes out as an argument of "%s" and not as a format, so a percent sign in a
  // screw name or in the 50% note is printed and not read as a conversion.
  OliText(file, "%s", text.c_str());
}

// Returns a string literal, so the caller need not copy or free it. A number outside 1 to 3 gives
// "undefiniert" and never null.
const char* Service_Class_Text(int nkl) {
  switch (nkl) {
    case 1:
      return "NKL 1";
    case 2:
      return "NKL 2";
    case 3:
      return "NKL 3";
    default:
      return "undefiniert";
  }
}

// Works in a fixed order: densities, k_mod of the timber members, NaN where the class has no
// value, and last the plate's k_mod taken from the other member. Both k_mod fields of the input
// are changed in place, while the densities go only to the two output pointers, which must not be
// null.
void Prepare_Member_Values(BRAMID_2_INPUT& in, double* rho_sh, double* rho_mh) {
  *rho_sh = *rho_mh = 0.0;
  // For a metal side member the lookup is skipped, so its density stays at the 0 set above.
  if (!Is_Metal_Plate(in.holzart_sh)) Material_rho_k(in.holzart_sh, in.guete_sh, in.t_sh, rho_sh, nullptr);
  Material_rho_k(in.holzart_mh, in.guete_mh, in.t_mh, rho_mh, nullptr);
  if (!Is_Metal_Plate(in.holzart_mh))
    Material_k_mod(in.holzart_mh, in.guete_mh, in.nkl_mh, in.kled, &in.k_mod_mh, nullptr);
  if (!Is_Metal_Plate(in.holzart_sh))
    Material_k_mod(in.holzart_sh, in.guete_sh, in.nkl_sh, in.kled, &in.k_mod_sh, nullptr);
  // A material without k_mod in its service class for the load-duration
  // class has no value (the value stored with the position is not its own):
  // K_Mod_Text says so.
  // (A single design takes k_mod from its class: the class "frei" gives
  // none.)
  if (!Member_Has_K_Mod(in.holzart_mh, in.guete_mh, in.nkl_mh, in.kled, FREE_CLASS_K_MOD::NONE))
    in.k_mod_mh = std::nan("");
  if (!Member_Has_K_Mod(in.holzart_sh, in.guete_sh, in.nkl_sh, in.kled, FREE_CLASS_K_MOD::NONE))
    in.k_mod_sh = std::nan("");
  // A plate has no k_mod of its own and takes the other member's: a steel side plate on timber
  // with 0.80 also gets 0.80. This has to follow the NaN step, so that a missing value of the
  // timber reaches the plate too. With two plates both end up with the middle member's value.
  if (Is_Metal_Plate(in.holzart_sh)) in.k_mod_sh = in.k_mod_mh;
  if (Is_Metal_Plate(in.holzart_mh)) in.k_mod_mh = in.k_mod_sh;
}

// The NaN set by Prepare_Member_Values is the signal for the second text. Testing for a finite
// value keeps "nan" out of the printed list.
std::string K_Mod_Text(double k_mod) {
  char text[120];
  if (std::isfinite(k_mod))
    std::snprintf(text, sizeof text, "k╬\\mod╬r = %.2lf"_dos, k_mod);
  else
    std::snprintf(
        text, sizeof text, "%s",
        "k╬\\mod╬r: kein Wert in dieser Nutzungsklasse bei dieser Lasteinwirkungsdauer (DIN EN 1995-1-1, Tab. 3.1)"_dos);
  return text;
}

// Returns the continuation of the sentence that names the connection, hence the leading comma. It
// depends on the method number, on the standard (norm_ec5) and on whether a member is a metal
// plate. An unknown method number gives an empty string, so the caller can append the result
// unconditionally.
std::string Method_Text(const BRAMID_2_INPUT& in, int type) {
  const char* suffix = safe(Fastener_Approval_Suffix(type));
  const char* format = nullptr;
  const bool en = in.norm_ec5 != 0;
  switch (in.verfahren) {
    case 1:
      // A joint with a steel or aluminium plate: EN 1995-1-1, 8.2.3.
      if (en)
        format = Is_Metal_Plate(in.holzart_sh) || Is_Metal_Plate(in.holzart_mh)
                     ? ", genauer Nachweis nach DIN EN 1995, 8.2.3%s"
                     : ", genauer Nachweis nach DIN EN 1995, 8.2.2%s";
      else
        format = ", genauer Nachweis nach DIN 1052:2008, Anhang G.2%s";
      break;
    case 0:
      if (Is_Metal_Plate(in.holzart_sh))
        format = en ? ", vereinfachter Nachweis nach NA.8.2.5%s"
                    : ", vereinfachter Nachweis nach DIN 1052:2008, 12.5.4(2)%s";
      else
        format =
            en ? ", vereinfachter Nachweis nach NA.8.2.4%s" : ", vereinfachter Nachweis nach DIN 1052:2008, 12.2(2)%s";
      break;
    case 2:
      format = ", Bemessungswerte-Verfahren%s";
      break;
    default:
      return std::string();
  }
  char text[256];
  // The format is a variable, but each string assigned above holds exactly one %s, for the suffix.
  // A new case must keep to that, and the default case returns early so that a null format never
  // gets here.
  std::snprintf(text, sizeof text, format, suffix);
  return text;
}

// Null for a number outside the known classes. Print_General_Data relies on this and leaves out
// the whole line with angle and load duration.
const char* Load_Duration_Word(int kled) {
  return kled >= 0 && kled <= LDC_SHORT_VERY_SHORT ? Load_Duration_Name(kled) : nullptr;
}

// Either source is enough: the user's flag or the rule for wood screws by type and diameter. The
// printed text therefore follows the design even where the flag is not set.
bool Designed_Predrilled(const VM_DATA_MASKE& m) {
  return m.vorgebohrt != 0 || Wood_Screw_Predrilled_By_Rule(m.vm_typ, m.d);
}

std::string Staple_Crown_Text(double crown, bool middle) {
  // The angle between the crown and the grain as the lines cross (160° is
  // 20°); the lateral factor 0.7 of EN 1995-1-1, 8.4(5) follows the timber
  // under the crown, member 1, at 30° or less; the withdrawal and head parts
  // take 0.7 where either member lies below 30° (as Staple_Crown_Factor and
  // the staple's axial rule do).
  const double acute = Staple_Crown_Acute_Deg(crown);
  char angle[80];
  const std::string typed = Stated_Decimals_Text(crown, 1);
  // The second angle appears only if folding changed the value: 160° prints as 160 with 20 between
  // the lines, 20° prints alone. The tolerance keeps rounding noise from producing a second, equal
  // figure.
  if (std::fabs(acute - crown) > 1e-9)
    std::snprintf(angle, sizeof angle, "%s ° (zwischen den Linien %s °)"_dos, typed.c_str(),
                  Stated_Decimals_Text(acute, 1).c_str());
  else
    std::snprintf(angle, sizeof angle, "%s °"_dos, typed.c_str());
  std::string text = std::string("Klammerrücken-Faserwinkel ╗ = "_dos) + angle;
  // The two members differ at exactly 30°: for the side member 30° still counts as reduced (<=),
  // for the middle member it does not (<). The comparison signs in the texts match these tests and
  // must be changed together with them.
  if (!middle)
    text +=
        acute <= 30.0 ? " ≤ 30° => Abminderung gem. 8.4(5) mit 0,7"_dos : " > 30° => keine Abminderung gem. 8.4(5)"_dos;
  else
    text +=
        acute < 30.0
            ? " < 30° => Auszieh- und Kopfanteil mit 0,7; F╬\\v,Rk╬r nach 8.4(5) nur vom Holz unter dem Klammerrücken"_dos
            : " ≥ 30° => keine Abminderung (8.4(5): Holz unter dem Klammerrücken)"_dos;
  return text;
}

// The crown angle and the middle flag matter for staples only; for other types the caller may pass
// whatever the input holds.
void Print_Angle_Line(FILE* file, int type, double alpha, double crown, bool middle) {
  const std::string angle = Stated_Decimals_Text(alpha, 1);
  if (type == FT_STAPLE)
    Print_Line(file, "Kraft-Faserwinkel ║ = %s °, %s"_dos, angle.c_str(), Staple_Crown_Text(crown, middle).c_str());
  else
    Print_Line(file, "Kraft-Faserwinkel ║ = %s °"_dos, angle.c_str());
}

}  // namespace zqprint

namespace {

// A member that ends at the node is described by its overhang on the opposite side: with 1 it runs
// to the left and l2 on the right is printed, with 2 it runs to the right and l1 on the left is
// printed. Other values outside 0 to 2 print nothing.
void overhang_lines(FILE* file, int seitig, double l1, double l2) {
  switch (seitig) {
    case 0:
      OliText(file, "%s", "Stab durchgehend nach links und rechts");
      break;
    case 1:
      Print_Line(file, "Stab einseitig links mit Überstand ü╬\\rechts╬r = %smm (vom Knotenpunkt aus gemessen)"_dos,
                 Stated_Decimals_Text(l2, 1).c_str());
      break;
    case 2:
      Print_Line(file, "Stab einseitig rechts mit Überstand ü╬\\links╬r = %smm (vom Knotenpunkt aus gemessen)"_dos,
                 Stated_Decimals_Text(l1, 1).c_str());
      break;
    default:
      break;
  }
}

// Needs all three conditions: an ASSY type, the flag in the mask, and timber or glulam as the
// member's material. It is called once per member, so the sentence can appear under one member and
// not under the other.
void softwood_line(FILE* file, int type, const VM_DATA_MASKE& m, int kind) {
  if (Is_Assy_Screw(type) && m.fichte_tanne_kiefer && Is_Timber_Or_Glulam(kind))
    OliText(file, "%s", "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
}

// The timber paragraph of a member: service class, material, density,
// thickness and width, k_mod in mode 0.
void timber_paragraph(FILE* file, int mode, int nkl, int kind, int grade, double rho, double t, double b,
                      double k_mod) {
  // The paragraph is collected in one string and written by a single call, so it reaches OliText
  // as one text.
  std::string text = Service_Class_Text(nkl);
  text += ", ";
  text += safe(Material_Name(kind, grade));
  char tail[200];
  // Thickness and width as typed.
  const std::string t_text = Stated_Decimals_Text(t, 1), b_text = Stated_Decimals_Text(b, 1);
  // Only mode 0 appends k_mod. A NaN there becomes the sentence from K_Mod_Text, which is the
  // longest part the tail buffer has to hold; snprintf would cut anything beyond its 200 bytes.
  if (mode == 0)
    std::snprintf(tail, sizeof tail, ", ╦╬\\k╬r = %s kg/m╬/3╬r, t/b = %s/%s mm, %s"_dos,
                  Stated_Decimals_Text(rho, 0).c_str(), t_text.c_str(), b_text.c_str(), K_Mod_Text(k_mod).c_str());
  else
    std::snprintf(tail, sizeof tail, ", ╦╬\\k╬r = %s kg/m╬/3╬r, t/b = %s/%s mm"_dos,
                  Stated_Decimals_Text(rho, 0).c_str(), t_text.c_str(), b_text.c_str());
  text += tail;
  OliText(file, "%s", text.c_str());
}

// The washer lines of a user-defined screw.
void user_washer_lines(FILE* file, int type, const USER_SCREW& s) {
  // Both the flag and a diameter above 1 mm are needed. Written as a negated comparison, the test
  // also rejects a NaN diameter.
  if (!s.washer || !(s.d_washer > 1.0)) return;
  // Only countersunk heads distinguish pressed from turned washers; option_2 equal to 1 means
  // pressed, any other value turned.
  if (Is_Countersunk_Screw(type, s.head_kind))
    Print_Line(file, "%s Unterlegscheibe d = %s mm", s.option_2 == 1 ? "gepresste" : "gedrehte",
               Stated_Decimals_Text(s.d_washer, 0).c_str());
  else
    Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(s.d_washer, 0).c_str());
}

// Expects one of the two user-defined types. The type decides which of the mask's two screw
// records is read and which name tables turn its head, thread and tip numbers into text.
void user_screw_block(FILE* file, int type, const VM_DATA_MASKE& m, const char* name) {
  const bool assy = type == FT_ASSY_USER;
  const USER_SCREW& s = assy ? m.benutzer_1 : m.benutzer_2;
  const std::string user = user_screw_name(s);
  Print_Line(file, "%s(%s)", user.c_str(), name);
  const char* head = assy ? Assy_Head_Name(s.head_kind) : Spax_Head_Name(s.head_kind);
  const char* thread = assy ? Assy_Thread_Name(s.thread_kind) : Spax_Thread_Name(s.thread_kind);
  const char* tip = assy ? Assy_Tip_Name(s.tip_kind) : Spax_Tip_Name(s.tip_kind);
  // Copied at once: the next name call would overwrite the static texts.
  const std::string head_s = safe(head), thread_s = safe(thread), tip_s = safe(tip);
  Print_Line(file, "%s %s mm, %s, %s, %s x %s mm, d╬\\1╬r = %s mm"_dos, head_s.c_str(),
             Stated_Decimals_Text(s.d_head, 1).c_str(), thread_s.c_str(), tip_s.c_str(),
             Stated_Decimals_Text(s.d, 0).c_str(), Stated_Decimals_Text(s.l, 0).c_str(),
             Stated_Decimals_Text(s.d1, 1).c_str());
  Print_Line(file, "%s, %s%s", steel_text(s.stainless), predrilled_text(m.vorgebohrt),
             m.douglasie ? ", Douglasie" : "");
  // The thread kind decides which effective lengths are printed: 0 gives one length, 1 gives head
  // and tip lengths, and 3 does so for ASSY only. With kind 3 an ASSY screw shows both lengths,
  // while a SPAX screw shows just the insertion angle. In the two-length case l_ef is the length
  // at the tip.
  const int k = s.thread_kind;
  const bool lef_only = k == 0;
  const bool head_and_tip = assy ? (k == 1 || k == 3) : k == 1;
  const std::string angle = Stated_Decimals_Text(s.insertion_angle, 1);
  if (lef_only)
    Print_Line(file, "l╬\\ef╬r = %s mm, Einschraubwinkel ╗ = %s °"_dos, Stated_Decimals_Text(s.l_ef, 1).c_str(),
               angle.c_str());
  else if (head_and_tip)
    Print_Line(file, "l╬\\ef,Kopf╬r = %s mm, l╬\\ef,Spitze╬r = %s mm, Einschraubwinkel ╗ = %s °"_dos,
               Stated_Decimals_Text(s.l_ef_head, 1).c_str(), Stated_Decimals_Text(s.l_ef, 1).c_str(), angle.c_str());
  else
    Print_Line(file, "Einschraubwinkel ╗ = %s °"_dos, angle.c_str());
  if (m.fichte_tanne_kiefer) OliText(file, "%s", "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
  user_washer_lines(file, type, s);
}

// Flag and diameter together decide; with a diameter of 1 mm or less the washer counts as absent
// even if the flag is set.
bool washer_used(const VM_DATA_MASKE& m) { return m.unterleg_calc && m.du > 1.0; }

// The washer of a bolt (of diameter d) and, marked, a washer below the 3 d
// of EN 1995-1-1, 10.4.3.
void bolt_washer_lines(FILE* file, const VM_DATA_MASKE& m, double d) {
  if (!washer_used(m)) return;
  Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(m.du, 0).c_str());
  // The small tolerance lets a washer of exactly 3 d pass despite rounding: for a 16 mm bolt, 48
  // mm prints no mark and 47.99 mm does.
  if (m.du < Bolt_Washer_Minimum(d) - 1e-9) {
    // As typed against 3 d with the decimals that show it below (47.99 mm:
    // "47.99 mm < 3 d = 48.00 mm").
    const FIGURES_APART f = Typed_Figures_Apart(m.du, Bolt_Washer_Minimum(d), false, 0);
    char text[200];
    // The byte arrays from toLatin1 are temporaries that live until the end of this statement.
    // Using their pointers directly in the call is valid; keeping them for a later line would not
    // be.
    std::snprintf(text, sizeof text,
                  "Unterlegscheibe d = %s mm < 3 d = %s mm: DIN EN 1995-1-1, 10.4.3 verlangt mindestens 3 d",
                  f.value.toLatin1().constData(), f.limit.toLatin1().constData());
    OliTextMarked(file, text, 0);
  }
}

}  // namespace

// Prints the group's type-specific lines first, then the arrangement and the notes on increased
// resistance, which are common to several types. The type branches form one chain in which the
// first match wins, so a special type must stand before a more general test. A null data or mask
// prints nothing.
void Print_Fastener_Description(BRAMID_2_DATA* data, FILE* file, const VM_DATA_MASKE* mask) {
  if (!data || !mask) return;
  const BRAMID_2_INPUT& in = data->input;
  // A group without a fastener (a new position's connection): what is
  // missing, in the window's words, and nothing of a fastener.
  if (!Fastener_Chosen(*mask)) {
    OliTextMarked(file, dos(Group_Not_Designable_Text(in, mask, No_Fastener_Text())).c_str(), 0);
    return;
  }
  const VM_DATA_MASKE& m = *mask;
  const int type = m.vm_typ;
  // Kept as a string of its own because further name functions are called before it is printed.
  const std::string name = safe(Fastener_Type_Name(type, 0));
  const char* fibre = m.fasersaettigung ? ", Bauholz mit Fasersättigung"_dos : "";
  const std::string grade = safe(Steel_Grade_Name(m.stahl_guete));
  const char* rod = m.gewindestange ? "Gewindestange" : "Bolzen";
  const char* fitted = m.passbolzen ? " als Passbolzen" : "";

  if (Is_Special_Nail(type)) {
    Print_Line(file, "%s, %s x %s mm, d╬\\k╬r = %s mm, l╬\\ef╬r = %s mm%s"_dos, name.c_str(),
               Stated_Decimals_Text(m.d, 1).c_str(), Stated_Decimals_Text(m.l, 1).c_str(),
               Stated_Decimals_Text(m.dk, 1).c_str(), Stated_Decimals_Text(m.lef, 1).c_str(),
               predrilled_comma(m.vorgebohrt));
    if (m.vorgebohrt_12_8_1_8) OliText(file, "%s", "Vorgebohrt mit Bohrlochdurchmesser ≤ Kerndurchmesser"_dos);
  } else if (type == FT_NAIL) {
    // The head the design takes: without one the shank's diameter.
    const double head = Mask_Head_Diameter(m);
    if (head > 0.0)
      Print_Line(file, "%s, %s x %s mm, d╬\\k╬r = %s mm%s%s"_dos, name.c_str(), Stated_Decimals_Text(m.d, 1).c_str(),
                 Stated_Decimals_Text(m.l, 1).c_str(), Stated_Decimals_Text(head, 1).c_str(),
                 predrilled_comma(m.vorgebohrt), fibre);
    else
      Print_Line(file, "%s, %s x %s mm, d╬\\k╬r = d = %s mm (kein Kopfdurchmesser angegeben)%s%s"_dos, name.c_str(),
                 Stated_Decimals_Text(m.d, 1).c_str(), Stated_Decimals_Text(m.l, 1).c_str(),
                 Stated_Decimals_Text(m.d, 1).c_str(), predrilled_comma(m.vorgebohrt), fibre);
  } else if (type == FT_SPAX_S_TG || type == FT_SPAX_T_TG || type == FT_SPAX_S_VG) {
    // The S_VG type differs from its two neighbours by one more figure, the diameter d1. The lines
    // after it are shared by all three.
    if (type == FT_SPAX_S_VG)
      Print_Line(
          file,
          "%s, %.1lf x %.1lf mm, d╬\\1╬r = %.1lf mm, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf mm, Einschr.w. ╗ = %s °"_dos,
          name.c_str(), m.d, m.l, m.d1, m.dk, m.lef, Stated_Decimals_Text(m.einschraubwinkel, 1).c_str());
    else
      Print_Line(file, "%s, %.1lf x %.1lf mm, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf mm, Einschr.w. ╗ = %s °"_dos,
                 name.c_str(), m.d, m.l, m.dk, m.lef, Stated_Decimals_Text(m.einschraubwinkel, 1).c_str());
    Print_Line(file, "%s, %s", steel_text(m.stahlart), predrilled_text(m.vorgebohrt));
    if (m.fichte_tanne_kiefer) OliText(file, "%s", "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
    // The T_TG type never gets a washer line, even if its mask carries a washer.
    if (washer_used(m) && type != FT_SPAX_T_TG)
      Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(m.du, 0).c_str());
  } else if (type == FT_SPAX_USER || type == FT_ASSY_USER) {
    user_screw_block(file, type, m, name.c_str());
  } else if (type == FT_ASSY_VG_Z || type == FT_ASSY_VG_S) {
    Print_Line(file, "%s, %.0lf x %.0lf mm, l╬\\ef╬r = %.1lf mm, d╬\\1╬r = %.1lf mm, d╬\\k╬r = %.1lf mm%s"_dos,
               name.c_str(), m.d, m.l, m.lef, m.d1, m.dk, m.douglasie ? ", Douglasie" : "");
    Print_Line(file, "%s, %s", steel_text(m.stahlart), predrilled_text(m.vorgebohrt));
    Print_Line(file, "Einschraubwinkel ╗ = %s °"_dos, Stated_Decimals_Text(m.einschraubwinkel, 1).c_str());
    if (m.fichte_tanne_kiefer) OliText(file, "%s", "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
    if (washer_used(m)) {
      // The Z type has one kind of washer, whereas the S type also states whether it is pressed or
      // turned, by u_art.
      if (type == FT_ASSY_VG_Z)
        Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(m.du, 0).c_str());
      else
        Print_Line(file, "%s Unterlegscheibe d = %s mm", m.u_art == 1 ? "gepresste" : "gedrehte",
                   Stated_Decimals_Text(m.du, 0).c_str());
    }
  } else if (type == FT_STAPLE) {
    // For staples the field dk, a head diameter in the other branches, is printed as the width br.
    // The wire diameter gets two decimals here instead of one.
    Print_Line(file, "%s, %s x %s mm, br = %s mm %s%s", name.c_str(), Stated_Decimals_Text(m.d, 2).c_str(),
               Stated_Decimals_Text(m.l, 0).c_str(), Stated_Decimals_Text(m.dk, 1).c_str(),
               m.geharzt ? ", geharzt" : "", fibre);
  } else if (Is_Wood_Screw(type)) {
    // Predrilled as designed: from 8 mm on whatever the mask says.
    const bool predrilled = Designed_Predrilled(m);
    // The doubled percent sign becomes a single one in Print_Line and survives from there on.
    Print_Line(file, "%s, %s x %s mm, d╬\\k╬r = %s mm, l╬\\ef╬r = %s%s, M╬\\yk╬r im Gewindeteil auf 50%% abgem."_dos,
               name.c_str(), Stated_Decimals_Text(m.d, 1).c_str(), Stated_Decimals_Text(m.l, 0).c_str(),
               Stated_Decimals_Text(m.dk, 1).c_str(), Stated_Decimals_Text(m.lef, 1).c_str(),
               predrilled_comma(predrilled));
    // Uses the predrilling as designed and not the mask's flag. As screws from 8 mm on count as
    // predrilled by rule, the mark concerns those above 6 and below 8 mm: an undrilled 7 mm screw
    // is marked, a 6 mm one is not.
    if (!predrilled && m.d > 6.0)
      OliTextMarked(file, "Nicht vorgebohrt: DIN EN 1995-1-1, 10.4.5 verlangt Vorbohren von Schrauben mit d > 6 mm"_dos,
                    0);
    if (washer_used(m)) Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(m.du, 0).c_str());
    // Within this range of grade numbers the grade's name is printed, otherwise the tensile
    // strength from the mask.
    if (m.stahl_guete >= 22 && m.stahl_guete <= 27)
      OliText(file, "%s", grade.c_str());
    else
      Print_Line(file, "f╬\\u,k╬r = %s N/mm╬/2╬r"_dos, Stated_Decimals_Text(m.f_uk, 1).c_str());
  } else if (type == FT_DOWEL) {
    Print_Line(file, "Stabdübel %.0lf mm, %s"_dos, m.d, grade.c_str());
  } else if (type == FT_BOLT) {
    // A negative grade number means that no named grade applies, so the strength f_uk is printed
    // in its place.
    if (m.stahl_guete < 0)
      Print_Line(file, "%s %.0lf mm, f╬\\u,k╬r = %s N/mm╬/2╬r, %s╬r"_dos, rod, m.d,
                 Stated_Decimals_Text(m.f_uk, 1).c_str(), fitted);
    else
      Print_Line(file, "%s %.0lf mm, %s %s╬r"_dos, rod, m.d, grade.c_str(), fitted);
    bolt_washer_lines(file, m, m.d);
  } else if (type == FT_RING_A1) {
    // The ring has its own branch ahead of the general connector test and prints its diameter as
    // dc. Its bolt stands on a second line, with a diameter found through bolzen_index, since m.d
    // is the ring's.
    Print_Line(file, "Ringdübel Typ A1 dc %.0lf"_dos, m.d);
    Print_Line(file, "%s M %.0lf, %s%s╬r"_dos, rod, Connector_Bolt_Diameter(m.bolzen_index), grade.c_str(), fitted);
  } else if (Is_Connector(type)) {
    Print_Line(file, "%s d╬\\c╬r = %.0lf mm, %s╬r"_dos, name.c_str(), m.d, grade.c_str());
    Print_Line(file, "%s M %.0lf, %s%s╬r"_dos, rod, Connector_Bolt_Diameter(m.bolzen_index), grade.c_str(), fitted);
    // The minimum is measured on the bolt and not on the connector: for a 75 mm connector on a 16
    // mm bolt the washer is compared with 48 mm, not with 225 mm.
    bolt_washer_lines(file, m, Connector_Bolt_Diameter(m.bolzen_index));
  }

  if (in.berechnungsmodus == BERECHNUNG_ANSCHLUSS && Is_Small_Fastener(type)) {
    static const char* const sides[4] = {"Anordnung wechselseitig", "Anordnung beidseitig",
                                         "Anordnung einseitig von vorn", "Anordnung einseitig von hinten"};
    // The range check protects the access to the four texts; any other value prints no arrangement
    // line.
    if (m.vm_seitig >= 0 && m.vm_seitig <= 3) OliText(file, "%s", sides[m.vm_seitig]);
  }
  if (m.rax_erhoehung) {
    // For these types the note also states the washer diameter. The remaining types get a clause
    // number instead, chosen by whether the side member is a metal plate.
    const bool washer_types = type == FT_PLATE_C1 || type == FT_PLATE_C5 || type == FT_PLATE_C10 || type == FT_BOLT ||
                              type == FT_PLATE_C2 || type == FT_PLATE_C11;
    if (in.norm_ec5) {
      if (washer_types)
        Print_Line(file, "F╬\\v,Rk╬r wird gemäß DIN EN 1995, 8.2.2(2) erhöht mit Unterlegscheibe d = %s mm"_dos,
                   Stated_Decimals_Text(m.du, 0).c_str());
      else
        Print_Line(file, "F╬\\v,Rk╬r wird gemäß DIN EN 1995, %s erhöht"_dos,
                   Is_Metal_Plate(in.holzart_sh) ? "8.2.3(4)" : "8.2.2(2)");
    } else {
      if (washer_types)
        Print_Line(file, "R╬\\k╬r wird gemäß DIN 1052, 12.3 (8) erhöht mit Unterlegscheibe d = %s mm"_dos,
                   Stated_Decimals_Text(m.du, 0).c_str());
      else
        Print_Line(file, "R╬\\k╬r wird gemäß DIN 1052, %s erhöht"_dos,
                   Is_Metal_Plate(in.holzart_sh) ? "12.5.4 (3)" : "12.5.3 (9)");
    }
    // Nested inside the first increase: without rax_erhoehung this flag alone prints nothing.
    if (m.verfahren_10_6_4)
      OliText(file, "%s",
              in.norm_ec5 ? "R╬\\k╬r wird gemäß DIN EN 1995, 9.2.4.2 (5) erhöht, gilt für Platten mit allseitig "
                            "schubsteif verbundenen Plattenrändern"_dos
                          : "R╬\\k╬r wird gemäß DIN 1052, 10.6 (4) erhöht, gilt für Platten mit allseitig schubsteif "
                            "verbundenen Plattenrändern"_dos);
  }
}

// Prints the positions of one group as a table, in the order in which they are stored. A group
// without positions still gets the heading sentence and a table of zero rows.
void Print_Fastener_Coordinates(BRAMID_2_DATA* data, FILE* file, const VM_DATA_MASKE* mask) {
  if (!data || !mask) return;
  OliText(file, "%s", "Koordinaten der Verbindungsmittel (Ursprung im Knotenpunkt, x nach rechts, y nach oben)");
  std::vector<double> xs, ys;
  for (const VM_POSITION& p : data->vm_gruppe.positionen) {
    // Membership is tested by address and not by content. The caller must pass the mask inside
    // data->input that the positions point to; a copy with equal values would match none.
    if (p.maske != mask) continue;
    xs.push_back(p.pos[0]);
    ys.push_back(p.pos[1]);
  }
  Columns c(3);
  c[0].width = 3;
  // The columns are given raw pointers into the vectors, so both must be completely filled before
  // this and must stay unchanged until the table is written.
  Set_Column(c[1], "x╬\\k╬r"_dos, "mm", 7, 1, xs.data());
  Set_Column(c[2], "y╬\\k╬r"_dos, "mm", 7, 1, ys.data());
  Write_Table(file, c, 3, static_cast<int>(xs.size()));
}

// Prints the whole chapter from top to bottom. In the connection mode the fastener masks are those
// of the grid or the circles, in the other modes it is vm_maske.
void Print_General_Data(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return;
  BRAMID_2_INPUT& in = data->input;
  const int mode = in.berechnungsmodus;
  const VM_DATA_MASKE* mask = &in.vm_maske;
  // Arrangements 0 to 2 use the grid's mask, the others the first circle's. With two circles the
  // method text, softwood note and plate class above the fastener section thus follow circle 1.
  if (mode == BERECHNUNG_ANSCHLUSS) mask = in.anordnung >= 0 && in.anordnung <= 2 ? &in.vm_raster : &in.vm_kreis1;
  const int type = mask->vm_typ;

  struct {
    double rho_sh, rho_mh;
  } v;
  // Has to run before the timber paragraphs, which print the densities and k_mod values it sets.
  Prepare_Member_Values(in, &v.rho_sh, &v.rho_mh);

  OliHeadingPlain(file, 1, "%s", "Allgemeine Angaben");
  {
    std::string text = in.schnittig == 1 ? "Einschnittige Verbindung" : "Zweischnittige Verbindung";
    // These two connector types get no method text; their line ends after the number of shear
    // planes.
    if (type != FT_RING_A1 && type != FT_PLATE_B1) text += Method_Text(in, type);
    OliText(file, "%s", text.c_str());
  }
  if (mode == BERECHNUNG_ANSCHLUSS) {
    double delta = std::fabs(in.alfa_mh - in.alfa_sh);
    // If one member runs only to the left and the other only to the right, the angle between them
    // is the supplement: directions that differ by 30° then cross at 150°.
    if ((in.seitig_sh == 1 && in.seitig_mh == 2) || (in.seitig_sh == 2 && in.seitig_mh == 1)) delta = 180.0 - delta;
    Print_Line(file, "Kreuzungswinkel ╜ = %s °"_dos, Stated_Decimals_Text(delta, 1).c_str());
  } else if (const char* word = Load_Duration_Word(in.kled)) {
    // The crossing angle as the window takes it: the middle member's angle
    // less the side member's.
    Print_Line(file, "Winkel der Hölzer(Bleche) zueinander: %s°, Lasteinwirkungsdauer: %s"_dos,
               Stated_Decimals_Text(in.alfa_mh - in.alfa_sh, 2).c_str(), word);
  }

  OliHeadingPlain(file, 1, "%s", "Materialien");
  // The shear planes the design takes: the group's in the connection, the
  // connection's in the other modes.
  const int n_shear = mode == BERECHNUNG_ANSCHLUSS ? Group_Shear_Planes(*mask, in.schnittig) : in.schnittig;
  // Side member.
  if (Is_Metal_Plate(in.holzart_sh)) {
    // The class the design takes: by the thickness and by the hole (a plate
    // is thick only with a hole tolerance below 0.1 d), with the hole it took.
    OliHeadingPlain(file, 2, "%s", in.holzart_sh == MAT_STEEL_PLATE ? "Stahlblech" : "Aluminiumblech");
    Print_Plate_Class_Line(file, in, *mask, 0, true);
  } else {
    OliHeadingPlain(file, 2, "%s",
                    in.schnittig == 1   ? "Seitenholz 1"
                    : in.schnittig == 2 ? "Seitenhölzer"_dos
                                        : "undefiniert");
    timber_paragraph(file, mode, in.nkl_sh, in.holzart_sh, in.guete_sh, v.rho_sh, in.t_sh, in.b_sh, in.k_mod_sh);
    softwood_line(file, type, *mask, in.holzart_sh);
    // In the connection mode the member's angle is its direction in the
    // drawing, not an angle between force and grain: no such line there.
    if (mode != BERECHNUNG_ANSCHLUSS) Print_Angle_Line(file, type, in.alfa_sh, in.alfa_klammer_sh, false);
  }
  if (mode == BERECHNUNG_ANSCHLUSS) overhang_lines(file, in.seitig_sh, in.l1_sh, in.l2_sh);

  // Middle member.
  {
    const bool plate = Is_Metal_Plate(in.holzart_mh);
    // In single shear the second member is also a side member, so the heading changes with the
    // number of shear planes as well as with the material.
    const char* heading = in.schnittig == 1   ? (plate ? "Seitenblech 2" : "Seitenholz 2")
                          : in.schnittig == 2 ? (plate ? "Mittenblech" : "Mittenholz")
                                              : "undefiniert";
    OliHeadingPlain(file, 2, "%s", heading);
    const std::string material = safe(Material_Name(in.holzart_mh, in.guete_mh));
    // Whether the plate gets a class line depends on the fastener type and on the shear planes
    // determined above; a plate that is not classed falls through to the plain description.
    if (plate && Plate_Is_Classed(type, PLATE_MEMBER_2, n_shear)) {
      // A side plate in one shear plane: its class as the side member's.
      Print_Plate_Class_Line(file, in, *mask, 1, true);
    } else if (plate) {
      if (in.norm_ec5)
        Print_Line(file, "%s, t = %s mm, Blech gemäß NA 8.2.5"_dos, material.c_str(),
                   Stated_Decimals_Text(in.t_mh, 1).c_str());
      else
        Print_Line(file, "%s, t = %s mm, b = %s mm, Blech gemäß DIN 1052, 12.2.3"_dos, material.c_str(),
                   Stated_Decimals_Text(in.t_mh, 1).c_str(), Stated_Decimals_Text(in.b_mh, 0).c_str());
    } else {
      timber_paragraph(file, mode, in.nkl_mh, in.holzart_mh, in.guete_mh, v.rho_mh, in.t_mh, in.b_mh, in.k_mod_mh);
    }
    if (mode == BERECHNUNG_ANSCHLUSS) overhang_lines(file, in.seitig_mh, in.l1_mh, in.l2_mh);
    softwood_line(file, type, *mask, in.holzart_mh);
    // Narrower than for the side member: the angle line needs the single-fastener mode and timber
    // or glulam, whereas the side member prints it in every mode but the connection and for any
    // non-metal material.
    if (mode == BERECHNUNG_EINZEL_VM && Is_Timber_Or_Glulam(in.holzart_mh))
      Print_Angle_Line(file, type, in.alfa_mh, in.alfa_klammer_mh, true);
  }

  // Fasteners.
  if (mode != BERECHNUNG_ANSCHLUSS) {
    OliHeadingPlain(file, 1, "%s", "Verbindungsmittel");
    Print_Fastener_Description(data, file, &in.vm_maske);
    // Outside the connection mode there is one mask and no positions to list, so the chapter ends
    // here and the line on interacting fasteners is not reached.
    return;
  }
  if (in.anordnung >= 0 && in.anordnung <= 2) {
    OliHeadingPlain(file, 1, "%s", "Verbindungsmittel");
    Print_Fastener_Description(data, file, &in.vm_raster);
    // The coordinates are optional and follow directly on the description of their own group.
    if (data->koor_vm) Print_Fastener_Coordinates(data, file, &in.vm_raster);
  } else if (in.anordnung == 3 || in.anordnung == 4) {
    OliHeadingPlain(file, 1, "%s", "Verbindungsmittel Kreis 1");
    Print_Fastener_Description(data, file, &in.vm_kreis1);
    if (data->koor_vm) Print_Fastener_Coordinates(data, file, &in.vm_kreis1);
    // Arrangement 4 is arrangement 3 plus a second circle with a mask of its own, so its fasteners
    // may differ from those of circle 1.
    if (in.anordnung == 4) {
      OliHeadingPlain(file, 1, "%s", "Verbindungsmittel Kreis 2");
      Print_Fastener_Description(data, file, &in.vm_kreis2);
      if (data->koor_vm) Print_Fastener_Coordinates(data, file, &in.vm_kreis2);
    }
  }
  // One factor is widened before the multiplication, so that the product cannot overflow int. With
  // 2 and 3 the line reports 6 fasteners; a product of 1 or less prints nothing, as there is no
  // group effect to state.
  const long long unit = static_cast<long long>(in.einheit_n1) * in.einheit_n2;
  if (unit > 1)
    Print_Line(file, "Es wirken %lld Verbindungsmittel mit a╬\\1╬r = %s mm in einer Einheit zusammen"_dos, unit,
               Stated_Decimals_Text(in.vm_dx, 1).c_str());
}
