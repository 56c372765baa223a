// The capacity-table chapter (calculation mode 1): the fixed data of the
// joint, then one table whose rows and columns run over two varied
// quantities (fastener size, member thicknesses or angles) and whose cells
// hold one result of the fastener design for each pair.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "alguete.h"
#include "calc_param.h"
#include "capacity_values.h"
#include "catalogue.h"
#include "fastener_types.h"
#include "material_names.h"
#include "nad_record.h"
#include "numeric.h"
#include "print_internal.h"
#include "print_list.h"
#include "veskgrft.h"
#include "vm_annex.h"
#include "vm_driver.h"
#include "vm_factors.h"
#include "vm_messages.h"
#include "vm_steel_plate.h"
#include "zoliwrt.h"

using namespace zqprint;

namespace {

// Quantity codes of the rows and columns.
enum Quantity {
  // The numbers are compared directly with tabz_art (rows) and tabs_art (columns) of the input
  // record, so they cannot be renumbered here alone. An unknown code is tolerated: set_quantity
  // changes nothing for it and the table heading shows "-".
  kSize = 0,
  kThicknessSide = 1,
  kThicknessMiddle = 2,
  kAngleSide = 3,
  kAngleMiddle = 4,
  kBothAngles = 5
};

// Longest row or column label of the table (characters); longer labels are
// not printed as numbers at all.
constexpr int kLabelMax = 40;

// Kinds 1 and 3 are read from the design result as F_Rd and F_ax_Rd, 6 and 7 are worked out with
// k_mod and gamma_m. The answer decides whether the general data state k_mod and the load
// duration.
bool design_value(int kind) { return kind == 1 || kind == 3 || kind == 6 || kind == 7; }
bool is_angle(int q) { return q == kAngleSide || q == kAngleMiddle || q == kBothAngles; }
// The name lookups are passed through here because a null pointer may go neither into a
// std::string nor to a "%s".
const char* safe(const char* text) { return text ? text : ""; }

// Rounds and bounds the value while it is still a double, so that a huge number cannot overflow
// the conversion to int. With the bounds 4 and 30, 12.4 gives 12, 2 gives 4 and 1e12 gives 30;
// infinity or not a number gives the fallback.
int whole(double v, int lo, int hi, int fallback) {
  if (!std::isfinite(v)) return fallback;
  return static_cast<int>(std::clamp(std::round(v), static_cast<double>(lo), static_cast<double>(hi)));
}

// One member of the general data; side: the side member (codes 1 and 3),
// else the middle member (codes 2 and 4); code 5 varies both angles.
void member_block(FILE* file, const BRAMID_2_INPUT& in, bool side, double rho, int R, int C) {
  // One set of locals is picked from the side or middle fields here, so the text below is written
  // once for both members. A new per-member value needs the same choice by `side`.
  const int kind = side ? in.holzart_sh : in.holzart_mh;
  const int grade = side ? in.guete_sh : in.guete_mh;
  const double t = side ? in.t_sh : in.t_mh;
  const double k_mod = side ? in.k_mod_sh : in.k_mod_mh;
  const int thickness_code = side ? kThicknessSide : kThicknessMiddle;
  const int angle_code = side ? kAngleSide : kAngleMiddle;
  const bool t_varied = R == thickness_code || C == thickness_code;
  // The code for both angles counts as varied for either member, so neither prints a fixed angle
  // that the table then changes.
  const bool angle_varied = R == angle_code || C == angle_code || R == kBothAngles || C == kBothAngles;
  const std::string material = safe(Material_Name(kind, grade));
  const int type = in.vm_maske.vm_typ;
  const bool design = design_value(in.zelle);

  if (Is_Metal_Plate(kind)) {
    if (side) {
      OliHeadingPlain(file, 2, "%s", kind == MAT_STEEL_PLATE ? "Stahlblech" : "Aluminiumblech");
      if (!t_varied)
        Print_Plate_Class_Line(file, in, in.vm_maske, 0, false);
      else
        Print_Line(file, "%s, t variabel", material.c_str());
    } else {
      // In single shear the second member is the other side plate, in double shear the middle one;
      // another value of schnittig is printed as undefined rather than guessed.
      OliHeadingPlain(file, 2, "%s",
                      in.schnittig == 1   ? "Seitenblech 2"
                      : in.schnittig == 2 ? "Mittenblech"
                                          : "undefiniert");
      if (!t_varied && Plate_Is_Classed(type, PLATE_MEMBER_2, in.schnittig))
        Print_Plate_Class_Line(file, in, in.vm_maske, 1, false);
      else if (!t_varied)
        Print_Line(file, "%s, t = %s mm, Blech gemäß NA 8.2.5"_dos, material.c_str(),
                   Stated_Decimals_Text(t, 1).c_str());
      else
        Print_Line(file, "%s, t variabel", material.c_str());
    }
    // A plate ends here: service class, density, k_mod and the angle to the grain are printed for
    // the other materials.
    return;
  }
  const char* heading = side ? (in.schnittig == 1   ? "Seitenholz 1"
                                : in.schnittig == 2 ? "Seitenhölzer"_dos
                                                    : "undefiniert")
                             : (in.schnittig == 1   ? "Seitenholz 2"
                                : in.schnittig == 2 ? "Mittenholz"
                                                    : "undefiniert");
  OliHeadingPlain(file, 2, "%s", heading);
  std::string text = Service_Class_Text(side ? in.nkl_sh : in.nkl_mh);
  text += ", " + material;
  char tail[200];
  // Four forms of the same line: a varied thickness is named as variable instead of being given a
  // number, and k_mod appears only where the cells hold design values.
  if (t_varied) {
    if (design)
      std::snprintf(tail, sizeof tail, ", ╦╬\\k╬r = %.0lf kg/m╬/3╬r, %s, t variabel"_dos, rho,
                    K_Mod_Text(k_mod).c_str());
    else
      std::snprintf(tail, sizeof tail, ", ╦╬\\k╬r = %.0lf kg/m╬/3╬r, t variabel"_dos, rho);
  } else {
    // The thickness as typed.
    const std::string t_text = Stated_Decimals_Text(t, 1);
    if (design)
      std::snprintf(tail, sizeof tail, ", ╦╬\\k╬r = %.0lf kg/m╬/3╬r, t = %s mm, %s"_dos, rho, t_text.c_str(),
                    K_Mod_Text(k_mod).c_str());
    else
      std::snprintf(tail, sizeof tail, ", ╦╬\\k╬r = %.0lf kg/m╬/3╬r, t = %s mm"_dos, rho, t_text.c_str());
  }
  text += tail;
  OliText(file, "%s", text.c_str());
  // Materials other than solid timber and glulam get no angle line.
  if (!Is_Timber_Or_Glulam(kind)) return;
  const double alpha = side ? in.alfa_sh : in.alfa_mh;
  const double crown = side ? in.alfa_klammer_sh : in.alfa_klammer_mh;
  // A fixed angle is printed in full. When the table varies it, just the staple still needs a
  // line, because the direction of its crown stays fixed and would otherwise be stated nowhere.
  if (!angle_varied) {
    Print_Angle_Line(file, type, alpha, crown, !side);
  } else if (type == FT_STAPLE) {
    Print_Line(file, "%s, ║ variabel"_dos, Staple_Crown_Text(crown, !side).c_str());
  }
}

// Describes the fastener in one of two ways: with its dimensions when the size is fixed, or with
// the size called variable and the remaining fixed values when rows or columns run over it. The
// notes on increases, inclination and steel strength follow for both, except after
// Print_Fastener_Description, which returns early.
void fastener_block(BRAMID_2_DATA* data, FILE* file, int R, int C) {
  const BRAMID_2_INPUT& in = data->input;
  const VM_DATA_MASKE& m = in.vm_maske;
  const int type = m.vm_typ;
  const std::string name = safe(Fastener_Type_Name(type, 0));
  // Predrilled as designed; a varied wood screw is from 8 mm on.
  const bool varied_size = R == kSize || C == kSize;
  // With a varied size there is no single diameter to judge by, so the flag of the mask is taken
  // as it stands; a fixed size asks Designed_Predrilled.
  const bool predrilled = varied_size ? m.vorgebohrt != 0 : Designed_Predrilled(m);
  // Each of these texts begins with a comma and a blank. The nail line below skips exactly these
  // two characters with pre + 2, so a new text has to begin the same way.
  const char* pre = predrilled                           ? ", vorgebohrt"
                    : varied_size && Is_Wood_Screw(type) ? ", nicht vorgebohrt (ab d = 8 mm vorgebohrt)"
                                                         : ", nicht vorgebohrt";
  const char* fibre = m.fasersaettigung ? ", Bauholz mit Fasersättigung"_dos : "";
  // A washer is mentioned only when it is switched on and its diameter is above 1 mm, so an empty
  // diameter field prints no washer line.
  const bool washer = m.unterleg_calc && m.du > 1.0;
  const bool spax = type == FT_SPAX_S_TG || type == FT_SPAX_T_TG || type == FT_SPAX_S_VG;
  const bool assy = type == FT_ASSY_VG_Z || type == FT_ASSY_VG_S;
  if (R != kSize && C != kSize) {
    if (Is_Nail(type)) {
      Print_Line(file, "%s, %s x %s mm %s", name.c_str(), Stated_Decimals_Text(m.d, 1).c_str(),
                 Stated_Decimals_Text(m.l, 1).c_str(), pre + 2);
    } else if (spax) {
      Print_Line(file, "%s, %.1lf x %.0lf mm, Einschraubwinkel ╗ = %s °"_dos, name.c_str(), m.d, m.l,
                 Stated_Decimals_Text(m.einschraubwinkel, 1).c_str());
    } else if (assy) {
      Print_Line(file, "%s, %s%s%s, Einschraubwinkel ╗ = %s °"_dos, name.c_str(),
                 m.stahlart ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl", pre, m.douglasie ? ", Douglasie" : "",
                 Stated_Decimals_Text(m.einschraubwinkel, 1).c_str());
      if (m.fichte_tanne_kiefer) OliText(file, "%s", "Verwendung der Holzarten: Fichte, Tanne oder Kiefer");
      if (type == FT_ASSY_VG_Z && washer)
        Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(m.du, 0).c_str());
    } else if (type == FT_STAPLE) {
      Print_Line(file, "%s, %s x %s mm, br = %s mm %s", name.c_str(), Stated_Decimals_Text(m.d, 2).c_str(),
                 Stated_Decimals_Text(m.l, 0).c_str(), Stated_Decimals_Text(m.dk, 1).c_str(),
                 m.geharzt ? ", geharzt" : "");
    } else if (Is_Wood_Screw(type)) {
      Print_Line(file,
                 "%s, %s x %s mm, d╬\\k╬r = %s mm, l╬\\ef╬r = %s mm M╬\\yk╬r im Gewindeteil auf 50%% "
                 "abgemindert%s"_dos,
                 name.c_str(), Stated_Decimals_Text(m.d, 1).c_str(), Stated_Decimals_Text(m.l, 0).c_str(),
                 Stated_Decimals_Text(m.dk, 1).c_str(), Stated_Decimals_Text(m.lef, 1).c_str(), pre);
    } else {
      Print_Fastener_Description(data, file, &m);
      return;  // the description carries its own capacity-increase lines
    }
  } else {
    // Special nails are tested before nails, so that they keep their own wording whatever Is_Nail
    // answers for them.
    if (Is_Special_Nail(type)) {
      Print_Line(file, "Sondernagel l x d variabel%s%s", pre, fibre);
    } else if (Is_Nail(type)) {
      Print_Line(file, "Nagel l x d variabel%s%s", pre, fibre);
    } else if (Is_Wood_Screw(type)) {
      Print_Line(file, "%s, l x d variabel, d╬\\k╬r = %s mm, l╬\\ef╬r = %s mm%s%s"_dos, name.c_str(),
                 Stated_Decimals_Text(m.dk, 1).c_str(), Stated_Decimals_Text(m.lef, 1).c_str(), pre, fibre);
      if (washer) Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(m.du, 0).c_str());
    } else if (spax || assy) {
      Print_Line(file, "%s, l x d variabel, d╬\\k╬r = %.1lf mm, l╬\\ef╬r = %.1lf mm, Einschraubwinkel ╗ = %s °"_dos,
                 name.c_str(), m.dk, m.lef, Stated_Decimals_Text(m.einschraubwinkel, 1).c_str());
      if (washer && type != FT_SPAX_T_TG)
        Print_Line(file, "Unterlegscheibe d = %s mm", Stated_Decimals_Text(m.du, 0).c_str());
    } else if (type == FT_STAPLE) {
      Print_Line(file, "%s, l x d variabel%s", name.c_str(), m.geharzt ? ", geharzt" : "");
    } else {
      Print_Line(file, "%s, d variabel", name.c_str());
    }
  }
  if (m.rax_erhoehung)
    OliText(file, "%s",
            in.norm_ec5 ? "F╬\\v,Rk╬r wird gemäß DIN EN 1995, 8.2.2(2) erhöht"_dos
                        : "R╬\\k╬r wird gemäß DIN 1052, 12.5.3 (9) erhöht"_dos);
  if (m.verfahren_10_6_4)
    OliText(file, "%s",
            in.norm_ec5 ? "F╬\\v,Rk╬r wird gemäß DIN EN 1995, 9.2.4.2 (5) erhöht, gilt für Platten mit allseitig "
                          "schubsteif verbundenen Plattenrändern"_dos
                        : "R╬\\k╬r wird gemäß DIN 1052, 10.6 (4) erhöht, gilt für Platten mit allseitig schubsteif "
                          "verbundenen Plattenrändern"_dos);
  // Within one degree of 90 the screw counts as perpendicular and needs no note: 89.5 prints
  // nothing, 45 prints that the shear capacity is still that of a perpendicular fastener.
  if ((Is_Spax_Screw(type) || Is_Assy_Screw(type)) && (m.einschraubwinkel < 89.0 || m.einschraubwinkel > 91.0))
    OliText(file, "%s", "Die Schertragfähigkeit wird für ein senkrecht eingebrachtes Verbindungsmittel berechnet"_dos);
  if (Is_Wood_Screw(type) && !(m.stahl_guete >= 22 && m.stahl_guete <= 27))
    Print_Line(file, "f╬\\uk╬r = %s N/mm╬/2╬r"_dos, Stated_Decimals_Text(m.f_uk, 0).c_str());
}

// Beside an aluminium plate every capacity of the table is bounded by the
// plate's hole bearing (EN 1999-1-1, Table 8.5), the design value without
// k_mod: the rule with the plate's values, d of each cell (and t where the
// table varies the plate's thickness), so that each cell can be recomputed.
void aluminium_rule_line(FILE* file, const BRAMID_2_INPUT& in, int R, int C, int kind) {
  // With aluminium on both sides the side plate is the one described; the middle one is taken only
  // when the side member is something else.
  const bool side = in.holzart_sh == MAT_ALU_PLATE;
  if (!side && in.holzart_mh != MAT_ALU_PLATE) return;
  // The rule bounds the shear capacities F_v,Rk and F_v,Rd; tables of axial capacity or embedment
  // strength go without it.
  if (kind != 0 && kind != 1) return;
  // A middle plate in double shear takes the load of two shear planes in one hole, while the table
  // is per shear plane, so its hole bearing is divided by 2.
  const int n = !side && in.schnittig == 2 ? 2 : 1;
  const int varied_t = side ? kThicknessSide : kThicknessMiddle;
  // The letter t stands in the formula when the table varies this plate's thickness, else the
  // number itself.
  const std::string t =
      R == varied_t || C == varied_t ? std::string("t") : Stated_Decimals_Text(side ? in.t_sh : in.t_mh, 1);
  const NAD_EC9_PARAM* ec9 = Vm_Ec9();
  const double f_u = Alu_Grade_fu((side ? in.guete_sh : in.guete_mh) & 0xFFFF);
  // For example f_u = 200, f_ub = 400, d = 8 and t = 5: the ratio 2 is bounded to 0.40, so F_b,Rk
  // = 1.66 x 0.40 x 200 x 8 x 5 = 5312 N, or 2656 N per shear plane for a middle plate in double
  // shear.
  Print_Line(
      file,
      "Neben dem Aluminiumblech: %s = min(%s,Holz╬r; F╬\\b,Rk╬r%s) mit F╬\\b,Rk╬r = k╬\\1╬r ║╬\\b╬r f╬\\u╬r d t = "
      "1,66 ∙ min(0,40; f╬\\ub╬r/f╬\\u╬r) ∙ %s ∙ d ∙ %s (DIN EN 1999-1-1, Tab. 8.5)"_dos,
      kind == 0 ? "F╬\\v,Rk╬r"_dos : "F╬\\v,Rd╬r"_dos, kind == 0 ? "F╬\\v,Rk"_dos : "F╬\\v,Rd"_dos,
      kind == 0 ? (n == 2 ? " / 2" : "") : (n == 2 ? " / (2 └╬\\M2╬r)"_dos : " / └╬\\M2╬r"_dos),
      Stated_Decimals_Text(f_u, 0).c_str(), t.c_str());
  // The table knows no arrangement: k1 and alpha_b at the plate's least
  // distances; a staple stands with its two legs in two holes.
  Print_Line(file,
             "k╬\\1╬r = 1,66 und ║╬\\b╬r = 0,40 mit e╬\\1╬r = e╬\\2╬r = 1,2 d╬\\0╬r, p╬\\1╬r = 2,2 d╬\\0╬r, "
             "p╬\\2╬r = 2,4 d╬\\0╬r: kleinste Abstände nach DIN EN 1999-1-1, Tab. 8.2%s"_dos,
             in.vm_maske.vm_typ == FT_STAPLE ? "; eine Klammer steht in zwei Löchern: 2 F╬\\b,Rk╬r"_dos : "");
  if (kind == 1)
    Print_Line(
        file,
        "└╬\\M2╬r = %.2lf (DIN EN 1999-1-1, Tab. 8.1), ohne k╬\\mod╬r: die Lochleibung ist ein Widerstand des Metalls"_dos,
        ec9 != nullptr ? ec9->gamma_m2 : 0.0);
}

// The varied quantity written into the input record.
void set_quantity(BRAMID_2_INPUT& in, int q, double value) {
  // Writes into the record itself, not into a copy, so a value stays until the next call for the
  // same quantity. The size is left to the default branch, because the table puts it into the
  // fastener mask or the calculation record.
  switch (q) {
    case kThicknessSide:
      in.t_sh = value;
      break;
    case kThicknessMiddle:
      in.t_mh = value;
      break;
    case kAngleSide:
      in.alfa_sh = value;
      break;
    case kAngleMiddle:
      in.alfa_mh = value;
      break;
    case kBothAngles:
      // The value is the sum of both angles, shared equally: 90 gives 45 for each member.
      in.alfa_sh = in.alfa_mh = value / 2.0;
      break;
    default:
      break;
  }
}

// A label printed bounded: the number in full, or "?" when it would not fit.
std::string label_text(const char* format, double a, double b, bool pair) {
  char text[512];
  // The format must hold two number fields when `pair` is set and one otherwise. snprintf returns
  // the length the full text needs even when it cuts it, so the test below also catches numbers
  // longer than the buffer.
  const int n = pair ? std::snprintf(text, sizeof text, format, a, b) : std::snprintf(text, sizeof text, format, a);
  if (n < 0 || n > kLabelMax) return "?";
  return text;
}

}  // namespace

// The settings are stored as doubles and may hold anything, so each is brought into a usable
// range: width 4 to 30 (10 when not finite), decimals 0 to 6 (2 when not finite). Since the
// decimals become part of printf formats, this also keeps those formats short and valid.
CAPACITY_LAYOUT Capacity_Layout(const BRAMID_2_INPUT& in) {
  CAPACITY_LAYOUT l;
  l.width = whole(in.tabelle_alt[1], 4, 30, 10);
  l.decimals = whole(in.tabelle_alt[2], 0, 6, 2);
  l.column_label_decimals = whole(in.tabelle_alt[0], 0, 6, 2);
  l.row_label_decimals = whole(in.tabelle_alt[4], 0, 6, 2);
  return l;
}

// A fraction counts as one more value: 2.1 gives 3. The upper bound is tested before the
// conversion, so a huge count cannot overflow the int, and it limits the index into the value
// lists of rows and columns.
int Capacity_Count(double count) {
  if (!(count > 0.0)) return 0;  // negative, zero or not a number
  if (count >= kTabWerte) return kTabWerte;
  return static_cast<int>(std::ceil(count));
}

void Print_Capacity_General(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return;
  BRAMID_2_INPUT& in = data->input;
  double rho_sh = 0.0, rho_mh = 0.0;
  // Has to come first: the two densities it returns are printed in the member blocks further down.
  Prepare_Member_Values(in, &rho_sh, &rho_mh);
  const int type = in.vm_maske.vm_typ;
  const int R = in.tabz_art, C = in.tabs_art;

  OliHeadingPlain(file, 1, "%s", "Allgemeine Angaben");
  OLI_setBookmark(file, 1, "Allgemeine Angaben");
  OliText(file, "Ergebnisse nach DIN EN 1995:2010, %s, └╬\\1╬r = %.2lf, └╬\\2╬r = %.2lf"_dos,
          Annex_In_Force_Name().c_str(), in.gamma_m_sh, in.gamma_m_mh);
  Print_Annex_Notes(file);
  {
    std::string text = in.schnittig == 1 ? "Einschnittige Verbindung" : "Zweischnittige Verbindung";
    // Ring A1 and plate B1 connectors get neither the method name here nor the sentence on the
    // calculation method below.
    if (type != FT_RING_A1 && type != FT_PLATE_B1) text += Method_Text(in, type);
    OliText(file, "%s", text.c_str());
  }
  if (type != FT_RING_A1 && type != FT_PLATE_B1) {
    const char* suffix = safe(Fastener_Approval_Suffix(type));
    const char* gamma = "└"_dos;
    // Both standards use the same codes: 1 is the exact method, 0 the simplified one, 2 the one
    // with design values. Another code prints no sentence.
    if (in.norm_ec5) {
      if (in.verfahren == 1)
        Print_Line(file, "F╬\\v,Rd╬r wird mit %s - dem genauen Nachweis nach DIN EN 1995, 8.2.2 berechnet%s"_dos, gamma,
                   suffix);
      else if (in.verfahren == 0)
        Print_Line(file, "F╬\\v,Rd╬r wird mit dem vereinfachten Nachweis nach NA.8.2.4 berechnet%s"_dos, suffix);
      else if (in.verfahren == 2)
        Print_Line(file,
                   "F╬\\v,Rd╬r wird mit f╬\\hd╬r und M╬\\yd╬r berechnet (Bemessungswerte-Verfahren: siehe DIN 1052 "
                   "E12.2.1 (2))%s"_dos,
                   suffix);
    } else {
      if (in.verfahren == 1)
        Print_Line(file, "R╬\\d╬r wird mit %s - Werten nach DIN 1052:2008, Anhang G.2 berechnet%s"_dos, gamma, suffix);
      else if (in.verfahren == 0)
        Print_Line(file, "R╬\\d╬r wird mit dem vereinfachten Nachweis nach DIN 1052:2008, 12.2(2) berechnet%s"_dos,
                   suffix);
      else if (in.verfahren == 2)
        Print_Line(file,
                   "R╬\\d╬r wird mit f╬\\hd╬r und M╬\\yd╬r berechnet (Bemessungswerte-Verfahren: siehe DIN 1052 "
                   "E12.2.1 (2))%s"_dos,
                   suffix);
    }
  }
  // The load duration matters to the reader only through k_mod, so it is left out for
  // characteristic values; a code without a word prints no line either.
  if (design_value(in.zelle))
    if (const char* word = Load_Duration_Word(in.kled)) Print_Line(file, "Lasteinwirkungsdauer: %s", word);

  OLI_setYPositionCM(file, 1, 0.4f);
  member_block(file, in, true, rho_sh, R, C);
  OLI_setYPositionCM(file, 1, 0.4f);
  member_block(file, in, false, rho_mh, R, C);
  OLI_setYPositionCM(file, 1, 0.4f);
  OliHeadingPlain(file, 1, "%s", "Verbindungsmittel");
  fastener_block(data, file, R, C);
}

// Works out all cells first, column by column, and then writes caption, table and notes. The
// varied values are written into the caller's record, which is left with those of the last cell,
// so whoever calls this must restore it before using the input again. Null data prints nothing.
void Print_Capacity_Table(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return;
  BRAMID_2_INPUT& in = data->input;
  // An axis given as equidistant runs over the values of its definition (the
  // driver restores the record afterwards).
  Fill_Equidistant_Capacity_Values(&in);
  // A reference into the record, not a copy: each assignment to m below changes the input that
  // `data` carries. The type and the washer flag are therefore read once, before the loops start
  // changing the mask.
  VM_DATA_MASKE& m = in.vm_maske;
  const int R = in.tabz_art, C = in.tabs_art, T = m.vm_typ;
  const bool W = m.unterleg_calc != 0;
  const bool connector = Is_Connector(T);
  const bool bolt_connector = Is_Bolt_Connector(T);
  const bool pair = Is_Pair_Type(T);
  const bool bolt_washer = T == 30 && W;
  const CAPACITY_LAYOUT layout = Capacity_Layout(in);
  const int n_rows = Capacity_Count(in.tabz_anzahl);
  const int n_cols = Capacity_Count(in.tabs_anzahl);
  const bool kN = Test_Bit(in.druck_optionen, 3);
  const int kind = in.zelle;

  // Row labels, each as wide as it needs: never cut into another number.
  const int n = layout.row_label_decimals;
  // The format is itself built by printf. With two decimals a size of 8 by 120 gets
  // "%3.2lfx%3.2lf" and prints "8.00x120.00"; an angle of 45 prints "45.00" and the degree sign.
  char format[64];
  bool pair_label = false;
  if (R == kSize && bolt_washer) {
    std::snprintf(format, sizeof format, "%%3.%dlf/%%3.%dlf", n, n);
    pair_label = true;
  } else if (R == kSize && pair) {
    std::snprintf(format, sizeof format, "%%3.%dlfx%%3.%dlf", n, n);
    pair_label = true;
  } else if (is_angle(R)) {
    std::snprintf(format, sizeof format, "%%5.%dlf%s", n, "°"_dos);
  } else {
    std::snprintf(format, sizeof format, "%%5.%dlf", n);
  }
  std::vector<std::string> labels(n_rows);
  size_t label_width = 8;
  for (int r = 0; r < n_rows; ++r) {
    labels[r] = label_text(format, in.tabz_werte_1[r], in.tabz_werte_2[r], pair_label);
    // One more than the longest label leaves room for its closing zero: "8.00x120.00" has 11
    // characters and makes the column 12 wide. Shorter labels keep the minimum of 8.
    label_width = std::max(label_width, labels[r].size() + 1);
  }
  // All labels lie in one block at a fixed spacing, row r beginning at r * label_width. The block
  // is filled with zeros, so each copied label is terminated; at least one row is reserved so that
  // the block is never empty.
  std::vector<char> label_cells(label_width * std::max(n_rows, 1) + 1, '\0');
  for (int r = 0; r < n_rows; ++r) std::memcpy(&label_cells[r * label_width], labels[r].data(), labels[r].size());

  // The label column: quantities and units of rows and columns.
  const char* dia = "\x8C";
  std::string row_part, row_unit, col_part, col_unit;
  // Builds one half of the corner heading; the column half brings its own slash. Thickness in the
  // rows and an angle in the columns join to "t/" and the angle sign, with the units "mm/°" below.
  auto parts = [&](int q, std::string* part, std::string* unit, bool column) {
    const std::string slash = column ? "/" : "";
    if (q == kSize) {
      if (bolt_washer)
        *part = slash + dia + "," + dia + "╬\\u╬r"_dos;
      else if (bolt_connector)
        *part = slash + dia + "," + dia + "╬\\B╬r"_dos;
      else if (Is_Nail(T) || Is_Wood_Screw(T) || T == 1)
        *part = slash + dia + (column ? ",l" : "");
      else
        *part = slash + dia;
      *unit = slash + "mm";
    } else if (q == kThicknessSide || q == kThicknessMiddle) {
      *part = slash + "t";
      *unit = slash + "mm";
    } else if (q == kAngleSide || q == kAngleMiddle) {
      *part = slash + "\xBA";
      *unit = slash + "°"_dos;
    } else if (q == kBothAngles) {
      *part = slash + "\xB2\xBA";
      *unit = slash + "°"_dos;
    } else {
      *part = slash + "-";
      *unit = slash + "-";
    }
  };
  parts(R, &row_part, &row_unit, false);
  parts(C, &col_part, &col_unit, true);
  std::string explanation;
  // The second diameter in the heading needs a legend, so one is kept for the line under the
  // table, but only when a size is varied for a type that shows such a diameter.
  if ((R == kSize || C == kSize) && bolt_washer)
    explanation = std::string(dia) + "╬\\u╬r = Durchmesser der Unterlegscheibe"_dos;
  else if ((R == kSize || C == kSize) && bolt_connector)
    explanation = std::string(dia) + "╬\\B╬r = Durchmesser des Bolzen"_dos;

  Columns c(n_cols + 2);
  // Column 0 carries the row labels, so the results of column `col` go into c[1 + col].
  Set_Column(c[0], (row_part + col_part).c_str(), ("TXT " + row_unit + col_unit).c_str(), static_cast<int>(label_width),
             0, label_cells.data());
  // Allocated in full before the loop and not resized later: each column is given the address of
  // its numbers before they are calculated, and the table is written from there. At least one
  // number per column keeps that address usable when there are no rows.
  std::vector<std::vector<double>> cells(n_cols, std::vector<double>(std::max(n_rows, 1), 0.0));
  bool failed = false;
  // The refusals of the failed cells, each once, in the order met.
  std::vector<std::string> refusals;
  // The mask as entered. Each column starts from it, so that a diameter, length or washer set for
  // one column does not carry over into the next.
  const VM_DATA_MASKE mask_before = m;
  for (int col = 0; col < n_cols; ++col) {
    OLI_TABLE_COLUMN& column = c[1 + col];
    const double value = in.tabs_werte_1[col];
    double second = in.tabs_werte_2[col];
    char heading[64];
    const std::string hf = std::string("%.") + std::to_string(layout.column_label_decimals) + "lf" +
                           (is_angle(C) ? std::string("°"_dos) : std::string());
    // The returned length is that of the uncut text, so a heading that is too long is replaced by
    // "?" instead of standing there as a shorter, wrong number.
    if (std::snprintf(heading, sizeof heading, hf.c_str(), value) > kLabelMax)
      std::snprintf(heading, sizeof heading, "?");
    std::string kind_text = "-";
    // The second heading line shows the other dimension of a varied size, such as the length or
    // the washer, without decimals. For a thickness or an angle it stays "-".
    if (C == kSize) {
      if (bolt_washer) {
        // The washer belonging to the column's diameter is looked up and replaces the listed value
        // in the record too; the same number then goes into the mask as du.
        second = Washer_Outer_Diameter(value, 0);
        in.tabs_werte_2[col] = second;
      }
      if (!(T == 29 || (T == 30 && !W))) {
        char number[64];
        std::snprintf(number, sizeof number, "%.0lf", second);
        kind_text = std::strlen(number) < 40 ? number : "?";
      }
    }
    Set_Column(column, heading, kind_text.c_str(), layout.width, layout.decimals, cells[col].data());

    double bolt_diameter = -1.0;  // -1: the connector's bolt as the mask gives it
    m = mask_before;
    if (C == kSize) {
      // A connector is chosen by its position: column `col` uses entry `col` of the type and that
      // entry's diameter. The heading still prints the listed value, so the list has to follow the
      // order of the entries.
      if (connector) {
        m.vm_index = col;
        m.d = Fastener_Diameter(T, col);
        if (bolt_connector) bolt_diameter = second;
      } else {
        m.d = value;
        if (bolt_washer) m.du = second;
        if (pair) m.l = second;
        if (T == 14) m.unterleg_calc = 0;
      }
    } else {
      // Written once and valid for the whole column, as long as the rows vary another quantity; a
      // row value for the same field would overwrite it.
      set_quantity(in, C, value);
    }
    // The mask with this column's values. Each row starts from it, so what one row sets does not
    // reach the next while the column's own values are kept.
    const VM_DATA_MASKE mask_of_column = m;
    for (int r = 0; r < n_rows; ++r) {
      m = mask_of_column;
      const double row_value = in.tabz_werte_1[r];
      // The bolt of the column applies unless the rows vary the size of a bolt connector and bring
      // their own.
      double row_bolt = bolt_diameter;
      if (R == kSize) {
        if (connector) {
          m.vm_index = r;
          m.d = Fastener_Diameter(T, r);
          if (bolt_connector) row_bolt = in.tabz_werte_2[r];
        }
        if (bolt_washer) m.du = in.tabz_werte_2[r];
        if (pair) m.l = in.tabz_werte_2[r];
      } else {
        set_quantity(in, R, row_value);
      }
      VM_CALC_PARAM record;
      fill_calc_param_inline(&record, data, &m, 0, in.schnittig);
      // A diameter from the rows goes straight into the calculation record, unlike one from the
      // columns, which went through the mask. It must come after fill_calc_param_inline, which
      // fills that record from the mask.
      if (R == kSize) record.d = row_value;
      // Both bolt fields are set together. When row_bolt is still -1 they keep what was filled in
      // before.
      if (row_bolt > 0.0) record.d_b = record.bolt_d = row_bolt;
      Erg_Verbindungsmittel erg{};
      const int code = Design_Fastener(record, &erg);
      // Stands for a failed cell: it stays -1 when the design returns a code, which the note under
      // the table explains to the reader.
      double cell = -1.0;
      if (code != 0) {
        failed = true;
        const char* text = Calc_Message_Text_Of(code, record);
        const std::string refusal = text != nullptr ? text : "";
        // Many cells often fail for the same reason, so a text already kept is not added again;
        // the linear search preserves the order in which they were met.
        if (std::find(refusals.begin(), refusals.end(), refusal) == refusals.end()) refusals.push_back(refusal);
      } else {
        switch (kind) {
          case 0:
            cell = erg.F_Rk;
            break;
          case 1:
            cell = erg.F_Rd;
            break;
          case 2:
            cell = erg.F_ax_Rk;
            break;
          case 3:
            cell = erg.F_ax_Rd;
            break;
          case 4:
            cell = erg.f_h1_k;
            break;
          case 5:
            cell = erg.f_h2_k;
            break;
          case 6:
            // For example k_mod 0.8, f_h1_k 25 and gamma_m 1.3 give 0.8 x 25 / 1.3 = 15.38 N/mm².
            // A factor of zero or less gives 0 instead of a division by zero.
            cell = in.gamma_m_sh > 0.0 ? in.k_mod_sh * erg.f_h1_k / in.gamma_m_sh : 0.0;
            break;
          case 7:
            cell = in.gamma_m_mh > 0.0 ? in.k_mod_mh * erg.f_h2_k / in.gamma_m_mh : 0.0;
            break;
          default:
            cell = 0.0;
            break;
        }
        // Kinds 0 to 3 are forces in N, so 3500 becomes 3.5; embedment strengths keep N/mm².
        // Standing in the success branch, this leaves the -1 of a failed cell unscaled.
        if (kN && kind >= 0 && kind <= 3) cell *= 0.001;
      }
      cells[col][r] = cell;
    }
  }

  OLI_setYPositionCM(file, 1, 0.4f);
  const char* unit = kN ? "[kN]" : "[N]";
  const bool two = in.schnittig == 2, one = in.schnittig == 1;
  // Names the member an embedment table belongs to: `first` is the side member (kinds 4 and 6,
  // from f_h1_k), otherwise the second or middle one (kinds 5 and 7, from f_h2_k). The words match
  // the headings of member_block, so that the reader finds the same member there.
  auto member = [&](bool first) -> std::string {
    const bool plate = Is_Metal_Plate(first ? in.holzart_sh : in.holzart_mh);
    if (first)
      return one   ? (plate ? "Seitenblech 1" : "Seitenholz 1")
             : two ? (plate ? "Seitenbleche" : "Seitenhölzer"_dos)
                   : "undefiniert";
    return one   ? (plate ? "Seitenblech 2" : "Seitenholz 2")
           : two ? (plate ? "Mittenblech" : "Mittenholz")
                 : "undefiniert";
  };
  // The caption must agree with the choice of the cell value above: a new kind needs a case in
  // both switches, else its table prints zeros without a caption.
  switch (kind) {
    case 0:
      OliCaption(file, "F╬\\╬bv,Rk╬r %s"_dos, unit);
      break;
    case 1:
      OliCaption(file, "F╬\\╬bv,Rd╬r %s"_dos, unit);
      break;
    case 2:
      OliCaption(file, "F╬\\╬bax,k╬r %s"_dos, unit);
      break;
    case 3:
      OliCaption(file, "F╬\\╬bax,d╬r %s"_dos, unit);
      break;
    case 4:
    case 5:
      OliCaption(file, "%s: f╬\\h║,k╬r [N/mm╬/2╬r]"_dos, member(kind == 4).c_str());
      break;
    case 6:
    case 7:
      OliCaption(file, "%s: f╬\\h║,d╬r [N/mm╬/2╬r]"_dos, member(kind == 6).c_str());
      break;
    default:
      break;
  }
  OLI_setBookmark(file, 1, "Ergebnistabelle");
  // Many or wide columns are written in parts, each with the row labels.
  OliTabelle(file, n_cols + 1, n_rows, c.data(), nullptr, nullptr, 0, OLI_TAB_FIT_WIDTH, nullptr, nullptr, 0, nullptr);
  // States what one value refers to: the whole staple for type 1, one shear plane for the others.
  Print_Line(file, "Alle Werte pro %s╬r"_dos, T == 1 ? "Klammer" : "Scherfläche"_dos);
  aluminium_rule_line(file, in, R, C, kind);
  if (!explanation.empty()) OliText(file, "%s", explanation.c_str());
  if (failed) {
    OliText(file, "%s", "Negative Ergebniswerte bedeuten einen Fehler bei der Berechnung");
    // The cells show no reason for a failure, so each distinct message is printed below the table
    // and also handed to Note_Refusal.
    for (const std::string& refusal : refusals) {
      OliTextMarked(file, refusal.c_str(), 0);
      Note_Refusal(refusal);
    }
  }
}
