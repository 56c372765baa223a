// What a checker needs to recompute a fastener of the connection: per
// fastener group once its steel and yield moment with their rule, the
// embedment strength of each timber member with its equation, the class of a
// steel or aluminium plate with the equations it takes, the rule of the rope
// share, and the labels of the failure modes (both equations and the factor
// of a value interpolated between a thin and a thick plate).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "angles.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "material_names.h"
#include "nad_record.h"
#include "print_internal.h"
#include "stguete.h"
#include "vm_axial.h"
#include "vm_embedment.h"
#include "vm_factors.h"
#include "vm_nails.h"
#include "vm_steel_plate.h"
#include "zoliwrt.h"

namespace zqprint {

namespace {

const char* safe(const char* text) { return text ? text : ""; }

// The equation of EN 1995-1-1 that a failure-mode code evaluates.
const char* mode_equation(int mode) {
  if (mode >= 1 && mode <= 6) return "8.6";
  if (mode >= 7 && mode <= 10) return "8.7";
  if (mode == 11 || mode == 12) return "8.9";
  if (mode >= 13 && mode <= 15) return "8.10";
  if (mode >= 16 && mode <= 18) return "8.11";
  if (mode == 19 || mode == 20) return "8.12";
  if (mode >= 21 && mode <= 24) return "8.13";
  if (mode >= 27 && mode <= 29) return "8.10";
  return nullptr;
}

bool interpolated(int mode) { return (mode == 23 || mode == 24) || (mode >= 27 && mode <= 29); }

// The letter of a mode's label "Gl.(m)".
char mode_letter(int mode) {
  const std::string label = Equation_Label(mode);
  return label.size() >= 5 ? label[4] : '?';
}

}  // namespace

MASK_PLATE_CLASS Mask_Plate_Class(const VM_DATA_MASKE& m, int plate_kind, double t) {
  MASK_PLATE_CLASS p;
  p.hole = Mask_Plate_Hole(m);
  p.cls = Plate_Class_Of_Hole(m.vm_typ, plate_kind, p.hole.d, t, p.hole.tolerance, &p.x, &p.by_clearance);
  return p;
}

namespace {

// Where the hole of the group's fastener in the plate comes from.
const char* hole_source(const PLATE_HOLE& hole) {
  switch (hole.source) {
    case HOLE_OF_FITTED_BOLT:
      return "Passbolzen, Loch wie d"_dos;
    case HOLE_TIGHT:
      return "Blech passgenau gebohrt, Loch wie d"_dos;
    case HOLE_NORMAL:
      return "normales Lochspiel nach DIN EN 1090-2, Tab. 11"_dos;
    case HOLE_GIVEN:
      return "Lochspiel nach Eingabe"_dos;
    default: {
      // The default of every position; the German annex raises holes in
      // steel parts by 1 mm, which is cited where the active annex does so.
      const NAD_EC5_PARAM* ec5 = Activ_NAD_EC5 != nullptr ? Activ_NAD_EC5 : Get_NAD_EC5();
      return ec5 != nullptr && ec5->na86_bolt_hole != 0 ? "d + 1 mm, Vorgabe nach DIN EN 1995-1-1/NA, 8.6 (NA.7)"_dos
                                                        : "d + 1 mm, Vorgabe des Programms"_dos;
    }
  }
}

}  // namespace

std::string Clearance_Text(double clearance) { return Stated_Decimals_Text(clearance, 1); }

namespace {

// The hole d0 with as many decimals as its clearance (at least one), so that
// the two read alike: "5.2", "4.39"; and those of d beyond them (a staple
// 1.53 in a hole of 0.2 mm: "1.73", not "1.7").
std::string hole_text(const PLATE_HOLE& hole) {
  const std::string clearance = Clearance_Text(hole.tolerance);
  const size_t point = clearance.find('.');
  const int decimals = point == std::string::npos ? 1 : std::max(1, static_cast<int>(clearance.size() - point - 1));
  return Stated_Decimals_Text(hole.d0, decimals);
}

}  // namespace

std::string Plate_Hole_Text(const PLATE_HOLE& hole) {
  char text[200];
  std::snprintf(text, sizeof text, "Loch d╬\\0╬r = %s mm für d = %s mm (%s)"_dos, hole_text(hole).c_str(),
                Stated_Decimals_Text(hole.d, 1).c_str(), hole_source(hole));
  return text;
}

namespace {

// The hole behind a plate's class in the list of materials, " (Loch d0 =
// 9.0 mm, Lochspiel 1.0 mm ≥ 0,1 d)", or the rule that classes the plate
// whatever its hole (special nails of load class 3, the approved nails).
std::string plate_class_hole_note(const VM_DATA_MASKE& m, const MASK_PLATE_CLASS& p, int plate_kind, double t) {
  const int type = m.vm_typ;
  if (Is_Plate_Nail(type)) return " (nach Zulassung des Verbindungsmittels)"_dos;
  if (Plate_Class_By_Approval(type, plate_kind, t))
    return " (Sondernagel der Tragfähigkeitsklasse 3, DIN EN 1995-1-1/NA)"_dos;
  const bool close = Clearance_Below_Tenth_Of_D(p.hole.tolerance, p.hole.d);
  char text[120];
  std::snprintf(text, sizeof text, " (Loch d╬\\0╬r = %s mm, Lochspiel %s mm %s 0,1 d)"_dos, hole_text(p.hole).c_str(),
                Clearance_Text(p.hole.tolerance).c_str(), close ? "<" : "≥"_dos);
  return text;
}

}  // namespace

void Print_Plate_Class_Line(FILE* file, const BRAMID_2_INPUT& in, const VM_DATA_MASKE& m, int member,
                            bool width_and_factor) {
  const bool side = member == 0;
  const int kind = side ? in.holzart_sh : in.holzart_mh;
  const double t = side ? in.t_sh : in.t_mh;
  const MASK_PLATE_CLASS p = Mask_Plate_Class(m, kind, t);
  std::string line = safe(Material_Name(kind, side ? in.guete_sh : in.guete_mh));
  char part[120];
  std::snprintf(part, sizeof part, ", t = %s mm", Stated_Decimals_Text(t, 1).c_str());
  line += part;
  if (width_and_factor && (p.cls != PLATE_BETWEEN || !Fastener_Chosen(m))) {
    std::snprintf(part, sizeof part, ", b = %s mm", Stated_Decimals_Text(side ? in.b_sh : in.b_mh, 0).c_str());
    line += part;
  }
  // A plate is classed by the fastener's hole: without a fastener it has no
  // class.
  if (!Fastener_Chosen(m)) {
    line += dos(QStringLiteral(", nicht eingestuft (") + No_Fastener_Text() + QStringLiteral(")"));
    OliText(file, "%s", line.c_str());
    return;
  }
  if (p.cls == PLATE_THICK) {
    line += ", dickes Blech";
  } else if (p.cls == PLATE_THIN) {
    line += ", dünnes Blech"_dos;
  } else if (in.norm_ec5) {
    line += ", Blech gemäß NA 8.2.5(NA.1)"_dos;
    if (width_and_factor && kind == MAT_ALU_PLATE) {
      // Aluminium: x from d' = 3^(1/3) d (Alu_Plate_Diameter).
      std::snprintf(part, sizeof part, ", interpoliert mit x = 2 t / d' - 1 = %.3lf (d' = %s mm)", p.x,
                    Stated_Decimals_Text(Alu_Plate_Diameter(p.hole.d), 3, 3).c_str());
      line += part;
    } else if (width_and_factor) {
      std::snprintf(part, sizeof part, ", interpoliert mit x = %.3lf", p.x);
      line += part;
    }
  } else {
    line += ", Blech gemäß DIN 1052, 12.2.3(4)"_dos;
  }
  line += plate_class_hole_note(m, p, kind, t);
  OliText(file, "%s", line.c_str());
}

namespace {

const char* group_name(const BRAMID_2_INPUT& in, const VM_DATA_MASKE* m) {
  if (m == &in.vm_kreis1) return "Kreis 1";
  if (m == &in.vm_kreis2) return "Kreis 2";
  return "Raster";
}

// Where the f_u,k the design took (e.f_u_k) comes from: the fastener's steel
// grade, its approval, the value the program sets for the type (a nail's,
// an approved plate nail's 600 N/mm²; a staple's wire at least 800 N/mm²),
// or the input (the record's f_u_k, as the fastener's form shows it).
std::string steel_source(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e) {
  const bool grade = (Is_Dowel_Or_Bolt(c.type) || Is_Connector(c.type)) && c.bolt_grade >= 0;
  if (grade) return safe(Steel_Grade_Name(c.bolt_grade));
  // The approved screws: the simplified method's reduction takes the
  // approvals' 400 N/mm²; the record holds the program's fixed value, which
  // their yield moment of the approval does not read.
  if (Is_Self_Tapping_Screw(c.type))
    return e.f_u_k != c.f_u_k ? "Zulassung"
                              : "vom Programm angesetzt, keine Eingabe; M╬\\y,Rk╬r nach der Zulassung"_dos;
  if (c.type == FT_NAIL) return "für Nägel vom Programm angesetzt, keine Eingabe"_dos;
  if (Is_Plate_Nail(c.type)) return "für den Nagel der Zulassung vom Programm angesetzt, keine Eingabe"_dos;
  const std::string typed = Stated_Decimals_Text(c.f_u_k, 0);
  if (c.type == FT_STAPLE && e.f_u_k > c.f_u_k)
    return "Klammerdraht mit mindestens 800 N/mm╬/2╬r nach DIN EN 1995-1-1, Gl. (8.29), eingegeben "_dos + typed;
  if (e.f_u_k != c.f_u_k) return "vom Programm angesetzt, eingegeben " + typed;
  return "Eingabe";
}

void yield_moment_line(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e) {
  const int type = c.type;
  const double d = Is_Connector(type) ? c.bolt_d : c.d;
  if (Is_Self_Tapping_Screw(type) || type == FT_SIMPSON_CSA) {
    Print_Line(file, "M╬\\y,Rk╬r = %.0lf Nmm (Zulassung des Verbindungsmittels)"_dos, e.M_y_Rk);
  } else if (Is_Wood_Screw(type)) {
    Print_Line(file,
               "M╬\\y,Rk╬r = 0,15 f╬\\u,k╬r d╬/2,6╬r = 0,15 ∙ %s ∙ %s╬/2,6╬r = %.0lf Nmm (Holzschraube mit dem "
               "Nenndurchmesser, DIN EN 1995-1-1/NA)"_dos,
               Stated_Decimals_Text(e.f_u_k, 0).c_str(), Stated_Decimals_Text(d, 1).c_str(), e.M_y_Rk);
    // Through a plate with a smooth shank of 4 d and more in the timber, as
    // it lies there (the design's lengths), where the design took it.
    const double shank = e.lengths.shank_point;
    if (Side_Plate_Shank_Moment(c, e.lengths))
      Print_Line(file,
                 "glatter Schaft von %s mm ≥ 4 d im Holz: M╬\\y,Rk╬r = 0,3 f╬\\u,k╬r d╬/2,6╬r = %.0lf Nmm in Gl. "
                 "(8.10 c, d) (DIN EN 1995-1-1, 8.7.1(2))"_dos,
                 Stated_Decimals_Text(shank, 1).c_str(), Yield_Moment_Round(d, e.f_u_k));
  } else if (type == FT_BOLT && c.threaded_rod) {
    Print_Line(file,
               "M╬\\y,Rk╬r = 0,3 f╬\\u,k╬r d╬\\s╬r╬/2,6╬r = 0,3 ∙ %s ∙ %s╬/2,6╬r = %.0lf Nmm (Gewindestange, "
               "Kerndurchmesser d╬\\s╬r, DIN EN 1995-1-1, Gl. (8.30))"_dos,
               Stated_Decimals_Text(e.f_u_k, 0).c_str(), Stated_Decimals_Text(Thread_Diameter(d), 2).c_str(), e.M_y_Rk);
  } else {
    const bool nail = Is_Nail(type) || type == FT_STAPLE;
    Print_Line(
        file, "M╬\\y,Rk╬r = 0,3 f╬\\u,k╬r d╬/2,6╬r = 0,3 ∙ %s ∙ %s╬/2,6╬r = %.0lf Nmm (DIN EN 1995-1-1, Gl. (%s))"_dos,
        Stated_Decimals_Text(e.f_u_k, 0).c_str(), Stated_Decimals_Text(d, 1).c_str(), e.M_y_Rk, nail ? "8.14" : "8.30");
  }
}

// The value of a member's embedment rule along the grain for a density,
// with this member on both sides (no pair rule of two members changes it).
double own_embedment(const VM_CALC_PARAM& c, int kind, int grade, double t, double rho) {
  const int type = Is_Connector(c.type) ? FT_BOLT : c.type;
  const double d = Is_Connector(c.type) ? c.bolt_d : c.d;
  JOINT_MEMBER m{kind, grade, t, rho, 0.0, nullptr};
  double f1 = 0.0, f2 = 0.0;
  // A staple is driven, as the design takes it, whatever the record holds.
  const int predrilled = c.type == FT_STAPLE ? 0 : c.predrilled;
  Embedment_Strengths(type, Fastener_Hole_Diameter(type, d, c.fitted_bolt), predrilled, m, m, &f1, &f2);
  return f1;
}

// "1,35 + 0,015 d": the design's constant of k90 of the member kind, with a
// decimal comma.
std::string k90_rule(int kind) {
  char rule[40] = "";
  std::snprintf(rule, sizeof rule, "%.2lf + 0,015 d", K90_Constant(kind));
  if (char* point = std::strchr(rule, '.')) *point = ',';
  return rule;
}

// The other member of a pair as the nail rules of two members read it.
struct PAIR_MEMBER {
  const char* name = "";
  double rho = 0.0;  // 0: no timber member beside (a plate)
};

// Kerto-S and Kerto-Q take a rule of their own for every fastener, with the
// angle as eq. (8.31) takes it.
void kerto_lines(FILE* file, const char* member, const char* name, int kind, double hole, double f_h0,
                 const char* hole_text) {
  Print_Line(file,
             "%s %s: f╬\\h,0,k╬r = 37 (1 - 0,01 d) = 37 (1 - 0,01 ∙ %s) = %.2lf N/mm╬/2╬r%s (Regel für "
             "Furnierschichtholz Kerto, nicht Gl. (8.15), (8.16), (8.32) mit ╦╬\\k╬r),"_dos,
             member, name, Stated_Decimals_Text(hole, 1).c_str(), f_h0, hole_text);
  Print_Line(file,
             "k╬\\90╬r = %s = %.3lf (Gl. (8.33)), f╬\\h,║,k╬r = f╬\\h,0,k╬r / (k╬\\90╬r sin╬/2╬r║ + "
             "cos╬/2╬r║) für jedes Verbindungsmittel (wie Gl. (8.31))"_dos,
             k90_rule(kind).c_str(), K90_Factor(hole, kind));
}

// The nail rule of two members that gave a member the pair's lower density.
void pair_rule_line(FILE* file, const char* member, const PAIR_MEMBER& other, double rho_own) {
  Print_Line(file,
             "Nagelregel zweier Bauteile: %s mit der kleineren Rohdichte des Paars ╦╬\\k╬r = %s kg/m╬/3╬r (%s) "
             "statt seiner eigenen %s kg/m╬/3╬r (DIN EN 1995-1-1, 8.3.1.1); der kleinere Wert liegt auf der "
             "sicheren Seite"_dos,
             member, Stated_Decimals_Text(other.rho, 0).c_str(), other.name, Stated_Decimals_Text(rho_own, 0).c_str());
}

// The embedment strength of one timber member with its equation, the value
// the design took for it: f_taken is its f_h,k in the design of the group's
// first fastener (0 where there is none). Where a pair rule of the nail
// class took the other member's lower density, the line takes that density
// and names the rule under it; each member's own density is EN 1995-1-1,
// 8.3.1.1.
void embedment_line(FILE* file, const char* member, const VM_CALC_PARAM& c, int kind, int grade, double t, double rho,
                    const PAIR_MEMBER& other, double f_taken) {
  if (Is_Metal_Plate(kind)) return;
  const int type = Is_Connector(c.type) ? FT_BOLT : c.type;
  const double d = Is_Connector(c.type) ? c.bolt_d : c.d;
  const double hole = Fastener_Hole_Diameter(type, d, c.fitted_bolt);
  const double f1 = own_embedment(c, kind, grade, t, rho);
  const std::string name = safe(Material_Name(kind, grade));
  const char* hole_text = hole > d ? " (Bohrloch d + 1 mm)" : "";
  if (Is_Kerto(kind)) {
    kerto_lines(file, member, name.c_str(), kind, hole, f1, hole_text);
  } else if (Embedment_Bolt_Class(type, d, c.predrilled)) {
    Print_Line(file,
               "%s %s: f╬\\h,0,k╬r = 0,082 (1 - 0,01 d) ╦╬\\k╬r = 0,082 (1 - 0,01 ∙ %s) ∙ %s = %.2lf "
               "N/mm╬/2╬r%s (Gl. (8.32)),"_dos,
               member, name.c_str(), Stated_Decimals_Text(hole, 1).c_str(), Stated_Decimals_Text(rho, 0).c_str(), f1,
               hole_text);
    Print_Line(file,
               "k╬\\90╬r = %s = %.3lf (Gl. (8.33)), f╬\\h,║,k╬r = f╬\\h,0,k╬r / (k╬\\90╬r sin╬/2╬r║ + "
               "cos╬/2╬r║) (Gl. (8.31))"_dos,
               k90_rule(kind).c_str(), K90_Factor(hole, kind));
  } else if (Is_Strength_Class_Timber(kind)) {
    // The nail rules take no angle. The design may have taken the lower
    // density of the pair (never a higher one): then the line takes it.
    const double f_other = other.rho > 0.0 && other.rho < rho ? own_embedment(c, kind, grade, t, other.rho) : 0.0;
    const bool by_pair = f_other > 0.0 && std::fabs(f_taken - f_other) < 0.005 && std::fabs(f_taken - f1) >= 0.005;
    const double rho_used = by_pair ? other.rho : rho, f_used = by_pair ? f_other : f1;
    if (Designed_Predrilled_Record(c))
      Print_Line(file,
                 "%s %s: f╬\\h,k╬r = 0,082 (1 - 0,01 d) ╦╬\\k╬r = 0,082 ∙ (1 - 0,01 ∙ %s) ∙ %s = %.2lf N/mm╬/2╬r "
                 "(Gl. (8.16), ohne Winkeleinfluss)"_dos,
                 member, name.c_str(), Stated_Decimals_Text(d, 1).c_str(), Stated_Decimals_Text(rho_used, 0).c_str(),
                 f_used);
    else
      Print_Line(file,
                 "%s %s: f╬\\h,k╬r = 0,082 ╦╬\\k╬r d╬/-0,3╬r = 0,082 ∙ %s ∙ %s╬/-0,3╬r = %.2lf N/mm╬/2╬r (Gl. "
                 "(8.15), ohne Winkeleinfluss)"_dos,
                 member, name.c_str(), Stated_Decimals_Text(rho_used, 0).c_str(), Stated_Decimals_Text(d, 1).c_str(),
                 f_used);
    if (by_pair) pair_rule_line(file, member, other, rho);
  } else {
    Print_Line(file, "%s %s: f╬\\h,k╬r = %.2lf N/mm╬/2╬r (DIN EN 1995-1-1, 8.3.1.3, 8.5.1.1)"_dos, member, name.c_str(),
               f1);
  }
}

// Both embedment strengths and β = f_h,2,k / f_h,1,k that the design of the
// group's first fastener took in the governing combination (the failure
// modes of eq. (8.6), (8.7) read both); the member lines above give each the
// value it took.
void embedment_pair_lines(FILE* file, const BRAMID_2_INPUT& in, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e,
                          bool swapped, int j, const char* combination) {
  if (Is_Metal_Plate(c.kind_1) || Is_Metal_Plate(c.kind_2) || Is_Connector(c.type)) return;
  const char* name_1 =
      swapped ? Member_2_Name(in.schnittig, in.holzart_mh) : Member_1_Name(in.schnittig, in.holzart_sh);
  const char* name_2 =
      swapped ? Member_1_Name(in.schnittig, in.holzart_sh) : Member_2_Name(in.schnittig, in.holzart_mh);
  const double beta = e.f_h1_k > 0.0 ? e.f_h2_k / e.f_h1_k : 0.0;
  Print_Line(file,
             "Nr. %d, %s: f╬\\h,1,k╬r = %.2lf N/mm╬/2╬r (%s), f╬\\h,2,k╬r = %.2lf N/mm╬/2╬r (%s), "
             "╗ = f╬\\h,2,k╬r / f╬\\h,1,k╬r = %.3lf (in den Versagensfällen, Gl. (%s))"_dos,
             j + 1, combination, e.f_h1_k, name_1, e.f_h2_k, name_2, beta, c.n_shear == 2 ? "8.7" : "8.6");
}

// The hole of the group's fastener in a plate, where it comes from and its
// clearance.
void plate_hole_line(FILE* file, const char* name, const PLATE_HOLE& hole) {
  const std::string text = Plate_Hole_Text(hole);
  Print_Line(file,
             "%s: %s, Lochspiel d╬\\0╬r - d = %s mm (dasselbe Loch wie Lochleibung, Nettoquerschnitt "
             "und Mindestabstände)"_dos,
             name, text.c_str(), Clearance_Text(hole.tolerance).c_str());
}

// The plate's hole, its class, why, and the equations it takes.
void plate_line(FILE* file, const BRAMID_2_INPUT& in, const VM_DATA_MASKE& m, int method) {
  const bool side = Is_Metal_Plate(in.holzart_sh), member_2 = Is_Metal_Plate(in.holzart_mh);
  if (!side && !member_2) return;
  const bool exact = method == 1 || method == 2;
  const bool two = in.schnittig == 2;
  // A plate as member 2 that the design does not class (a middle plate, a
  // plate that nails, staples or screws are driven into) takes eq. (8.11).
  if (!side && !Plate_Is_Classed(m.vm_typ, PLATE_MEMBER_2, Group_Shear_Planes(m, in.schnittig))) {
    const char* name = two ? "Mittenblech" : "Blech";
    plate_hole_line(file, name, Mask_Plate_Hole(m));
    // A staple's legs: eq. (8.7) with the plate as the middle member.
    Print_Line(file, "%s t = %s mm: jede Blechdicke%s"_dos, name, Stated_Decimals_Text(in.t_mh, 1).c_str(),
               !exact                  ? ", NA.8.2.5"
               : m.vm_typ == FT_STAPLE ? ", Klammern nach Gl. (8.7) mit dem Blech als Mittenholz"
                                       : ", Gl. (8.11) (DIN EN 1995-1-1, 8.2.3)");
    return;
  }
  const int kind = side ? in.holzart_sh : in.holzart_mh;
  const double t = side ? in.t_sh : in.t_mh;
  const MASK_PLATE_CLASS p = Mask_Plate_Class(m, kind, t);
  const double d = p.hole.d;
  // An aluminium plate is classed by d' = 3^(1/3) d (Alu_Plate_Diameter).
  const bool alu = kind == MAT_ALU_PLATE;
  const double dr = alu ? Alu_Plate_Diameter(d) : d;
  const char* dn = alu ? "d'" : "d";
  // The limit with the decimals in which the clearance is judged against it
  // (0.153 mm for a staple 1.53 read "0.15 mm" beside a clearance of 0.15
  // mm "<" it).
  const std::string tenth = Stated_Decimals_Text(0.1 * d, 2);
  const char* thin_eq = two ? "8.12" : "8.9";
  const char* thick_eq = two ? "8.13" : "8.10";
  const char* name = side ? (two ? "Bleche" : "Blech") : "Blech";
  // The thickness as typed (its class is decided so).
  const std::string t_text = Stated_Decimals_Text(t, 1);
  // The hole the plate is classified by, the same that its bearing, its net
  // section and its minimum spacings take.
  plate_hole_line(file, name, p.hole);
  if (alu && !(p.cls == 2 && (p.x < 0.0 || Plate_Class_By_Approval(m.vm_typ, kind, t))))
    Print_Line(
        file,
        "%s aus Aluminium: d' = 3╬/1/3╬r ∙ d = 1,4422 ∙ %s = %s mm statt d in den Grenzen 0,5 d und d "
        "(E╬\\Stahl╬r / E╬\\Alu╬r = 3; Regel des Programms, DIN EN 1995-1-1, 8.2.3(1) nennt nur Stahlbleche)"_dos,
        name, Stated_Decimals_Text(d, 1).c_str(), Stated_Decimals_Text(dr, 3, 3).c_str());
  // A staple's legs are designed by eq. (8.6) (the plate as the side member),
  // not by the plate's equations: its own line says so (Print_Staple_Lines).
  const bool plate_equations = exact && m.vm_typ != FT_STAPLE;
  char eq[120] = "";
  if (p.cls == 0 && p.by_clearance) {
    if (plate_equations) std::snprintf(eq, sizeof eq, ", Gl. (%s)", thin_eq);
    Print_Line(file,
               "%s t = %s mm: dünnes Blech, da das Lochspiel von %s mm nicht unter 0,1 d = %s mm liegt "
               "(dickes Blech nur mit Lochspiel < 0,1 d, DIN EN 1995-1-1, 8.2.3(1))%s"_dos,
               name, t_text.c_str(), Clearance_Text(p.hole.tolerance).c_str(), tenth.c_str(), eq);
  } else if (p.cls == 0) {
    if (plate_equations) std::snprintf(eq, sizeof eq, ", Gl. (%s)", thin_eq);
    const FIGURES_APART half = Typed_Figures_Apart(t, 0.5 * dr, false, 1, 2);
    Print_Line(file, "%s t = %s mm ≤ 0,5 %s = %s mm: dünnes Blech (DIN EN 1995-1-1, 8.2.3(1))%s"_dos, name,
               half.value.toLatin1().constData(), dn, half.limit.toLatin1().constData(), eq);
  } else if (p.cls == 2) {
    if (plate_equations) std::snprintf(eq, sizeof eq, ", Gl. (%s)", thick_eq);
    // The annex's rule of load class 3 holds whatever the hole; thick by the
    // standard, the plate is at least d thick and its hole close.
    if (p.x < 0.0)
      Print_Line(file, "%s t = %s mm: wie dickes Blech nach der Zulassung des Verbindungsmittels%s"_dos, name,
                 t_text.c_str(), eq);
    else if (Plate_Class_By_Approval(m.vm_typ, kind, t))
      Print_Line(file,
                 "%s t = %s mm ≥ %s mm: dickes Blech (Sondernagel der Tragfähigkeitsklasse 3, DIN EN "
                 "1995-1-1/NA, unabhängig vom Lochspiel)%s"_dos,
                 name, t_text.c_str(), kind == MAT_ALU_PLATE ? "2,88" : "2", eq);
    else {
      const FIGURES_APART at_least = Typed_Figures_Apart(t, dr, true, 1, 2);
      Print_Line(file,
                 "%s t = %s mm ≥ %s = %s mm, Lochspiel %s mm < 0,1 d = %s mm: dickes Blech (DIN EN "
                 "1995-1-1, 8.2.3(1))%s"_dos,
                 name, at_least.value.toLatin1().constData(), dn, at_least.limit.toLatin1().constData(),
                 Clearance_Text(p.hole.tolerance).c_str(), tenth.c_str(), eq);
    }
  } else {
    if (plate_equations)
      std::snprintf(eq, sizeof eq, "; dünn nach Gl. (%s), dick nach Gl. (%s)"_dos, thin_eq, thick_eq);
    Print_Line(file,
               "%s t = %s mm zwischen 0,5 %s und %s, Lochspiel %s mm < 0,1 d = %s mm: F╬\\v,Rk╬r = (1 - x) "
               "F╬\\v,Rk,dünn╬r + x F╬\\v,Rk,dick╬r mit x = 2 t / %s - 1 = %.3lf (DIN EN 1995-1-1, 8.2.3(1))%s"_dos,
               name, t_text.c_str(), dn, dn, Clearance_Text(p.hole.tolerance).c_str(), tenth.c_str(), dn, p.x, eq);
  }
}

// The rule of the rope share.
void rope_line(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e) {
  if (c.rope_effect != 1) {
    OliText(file, "%s", "Seilwirkung: nicht angesetzt"_dos);
    return;
  }
  const int type = Is_Toothed_Plate(c.type) ? FT_BOLT : c.type;
  if (!Axial_Check_Applies(c.type, c.resin_coated, c.predrilled, c.fitted_bolt, c.kind_1, c.kind_2)) {
    OliText(file, "%s", "Seilwirkung: für dieses Verbindungsmittel keine (DIN EN 1995-1-1, 8.2.2(2))"_dos);
    return;
  }
  if (c.type == FT_SIMPSON_CNA) {
    Print_Line(file, "Seilwirkung: úF╬\\v,Rk╬r = 0,6 F╬\\ax,Rk╬r mit F╬\\ax,Rk╬r = %.1lf N (Zulassung des Nagels)"_dos,
               e.F_ax_Rk);
    return;
  }
  const double p = Rope_Effect_Limit(type) * 100.0;
  const bool round = c.type == FT_NAIL || c.type == FT_STAPLE;
  const char* share = round ? "0,15 F╬\\ax,Rk╬r (NA)"_dos : "F╬\\ax,Rk╬r/4"_dos;
  if (c.method == 0)
    Print_Line(
        file,
        "Seilwirkung: úF╬\\v,Rk╬r = min(%s; %.0lf %% von F╬\\v,Rk╬r) mit F╬\\ax,Rk╬r = %.1lf N (DIN EN 1995-1-1, "
        "8.2.2(2))"_dos,
        share, p, e.F_ax_Rk);
  else {
    Print_Line(file,
               "Seilwirkung: in den Versagensfällen mit Fließgelenk úF╬\\v,Rk╬r = min(%s; %.0lf %% des Anteils nach "
               "Johansen) mit F╬\\ax,Rk╬r = %.1lf N (DIN EN 1995-1-1, 8.2.2(2));"_dos,
               share, p, e.F_ax_Rk);
    OliText(file, "%s", "maßgebend ist der kleinste Wert der Versagensfälle einschließlich úF╬\\v,Rk╬r"_dos);
  }
}

// The crown angle of a group's staple to the grain of the member its points
// reach, where that is timber, as the design took it (the group's own angle,
// typed in its fastener dialog, turned by the angle between the members).
// The member under the crown is stated with the staple's capacity.
void far_crown_line(FILE* file, const BRAMID_2_INPUT& in, const VM_CALC_PARAM& c, bool swapped) {
  const char* side = Member_1_Name(in.schnittig, in.holzart_sh);
  const char* middle = Member_2_Name(in.schnittig, in.holzart_mh);
  if (Is_Timber_Or_Glulam(swapped ? in.holzart_sh : in.holzart_mh))
    Print_Line(file, "%s: %s", swapped ? side : middle, Staple_Crown_Text(c.theta_2, true).c_str());
}

void group_values(BRAMID_2_DATA* data, FILE* file, const VM_DATA_MASKE* m, int lastfall) {
  const BRAMID_2_INPUT& in = data->input;
  const int j = Group_First_Fastener(*data, m);
  if (j < 0) return;
  Erg_Verbindungsmittel e{};
  VM_CALC_PARAM c{};
  if (data->fastener_design(lastfall, j, &e, &c) != 0) return;
  // The design's message on a penetration below 8 d, as it left it.
  const bool message_137 = Calc_Message_Written(137);
  const bool swapped = data->vm_gruppe.positionen[j].seite == 2 && in.schnittig == 1;
  OliText(file, "╬b%s: Werte für den Nachweis (Verbindungsmittel Nr. %d)╬r"_dos, group_name(in, m), j + 1);
  // A ring or shear plate carries by its connector alone (EN 1995-1-1, 8.9):
  // no steel, yield moment or embedment of a bolt enters its design.
  if (Is_Ring_Or_Shear_Plate(c.type)) {
    OliText(file, "%s",
            "Ring- oder Scheibendübel ohne Bolzenanteil: die Tragfähigkeit ist die des Dübels (DIN EN 1995-1-1, 8.9), "
            "ohne Stahl, Fließmoment und Lochleibung eines Bolzens"_dos);
    return;
  }
  Print_Line(file, "f╬\\u,k╬r = %s N/mm╬/2╬r (%s)"_dos, Stated_Decimals_Text(e.f_u_k, 0).c_str(),
             steel_source(c, e).c_str());
  yield_moment_line(file, c, e);
  const double rho_1 = swapped ? e.rho_k_2 : e.rho_k_1, rho_2 = swapped ? e.rho_k_1 : e.rho_k_2;
  const double f_1 = swapped ? e.f_h2_k : e.f_h1_k, f_2 = swapped ? e.f_h1_k : e.f_h2_k;
  const char* name_1 = Member_1_Name(in.schnittig, in.holzart_sh);
  const char* name_2 = Member_2_Name(in.schnittig, in.holzart_mh);
  const bool pair = !Is_Metal_Plate(in.holzart_sh) && !Is_Metal_Plate(in.holzart_mh);
  embedment_line(file, name_1, c, in.holzart_sh, in.guete_sh, in.t_sh, rho_1, {name_2, pair ? rho_2 : 0.0}, f_1);
  embedment_line(file, name_2, c, in.holzart_mh, in.guete_mh, in.t_mh, rho_2, {name_1, pair ? rho_1 : 0.0}, f_2);
  plate_line(file, in, *m, c.method);
  const std::string combination = dos(data->lasten[lastfall].name);
  embedment_pair_lines(file, in, c, e, swapped, j, combination.c_str());
  const std::string where = "Nr. " + std::to_string(j + 1) + ", " + combination + ": ";
  Print_Staple_Lines(file, c, e, swapped ? name_2 : name_1, where.c_str());
  if (c.type == FT_STAPLE) far_crown_line(file, in, c, swapped);
  Print_Penetration_Lines(file, c.type, c.d, e.t_pen, message_137, true);
  Print_Side_Member_Thickness_Line(file, c, e);
  rope_line(file, c, e);
  // A wood screw whose thread in the point's member does not withdraw it:
  // its F_ax,Rk of 0 and why.
  if (c.rope_effect == 1) {
    const std::string refusal = Wood_Screw_Withdrawal_Refusal_Text(c, e, swapped ? name_1 : name_2);
    if (!refusal.empty()) OliText(file, "%s", refusal.c_str());
    // The rope's F_ax,Rk = min(F_head,k; F_ax,k) with the rules of both
    // sides, and why the point side withdraws less or nothing.
    if (Axial_Check_Applies(c.type, c.resin_coated, c.predrilled, c.fitted_bolt, c.kind_1, c.kind_2)) {
      const WITHDRAWAL_TEXTS w = Withdrawal_Texts(c, e);
      if (!w.reason.empty()) OliText(file, "%s", w.reason.c_str());
      if (!w.head.empty() && !w.point.empty())
        Print_Line(file, "F╬\\ax,Rk╬r = min(F╬\\head,k╬r; F╬\\ax,k╬r) = %.1lf N mit:"_dos, e.F_ax_Rk);
      if (!w.head.empty()) OliText(file, "%s", w.head.c_str());
      if (!w.point.empty()) OliText(file, "%s", w.point.c_str());
    }
  }
  // The bearing of an aluminium plate that bounds each fastener of the group,
  // with the design's own values (the check takes 0.85 of them on two
  // circles, which the lines state).
  Erg_Verbindungsmittel own = e;
  if (Aluminium_Bound_Applies(e) &&
      (in.anordnung != 4 || data->fastener_design(lastfall, j, &own, nullptr, false) == 0))
    Print_Aluminium_Bound_Lines(file, c, own, where.c_str(), in.anordnung == 4 ? 0.85 : 1.0);
  if (Is_Toothed_Plate(c.type)) {
    OliText(file, "%s",
            "Zahnscheibendübel mit Bolzen: je Reihe n╬\\ef,Dübel╬r F╬\\c,Rd╬r + n╬\\ef,Bolzen╬r F╬\\v,Rd,Bolzen╬r, die "
            "Dübel mit n╬\\ef╬r nach Gl. (8.71), die Bolzen mit ihrem eigenen n╬\\ef╬r nach Gl. (8.34) mit dem "
            "Bolzendurchmesser (DIN EN 1995-1-1, 8.10),"_dos);
    OliText(file, "%s", "beide längs der Reihe für die Kraftkomponente längs der Reihe (8.1.2(4), (5))"_dos);
  }
}

}  // namespace

bool Designed_Predrilled_Record(const VM_CALC_PARAM& c) {
  return Designed_Predrilling(c.type, c.predrilled) != 0 || Wood_Screw_Predrilled_By_Rule(c.type, c.d);
}

std::string Failure_Mode_Label(int mode, int thin_mode) {
  if (mode < 1 || mode > 30) return "---";
  if (interpolated(mode) && thin_mode > 0) {
    char label[32];
    std::snprintf(label, sizeof label, "Gl.(%c/%c)", mode_letter(thin_mode), mode_letter(mode));
    return label;
  }
  return Equation_Label(mode);
}

std::string Failure_Mode_Text(int mode, int thin_mode, double x) {
  if (!(interpolated(mode) && thin_mode > 0)) return Failure_Mode_Label(mode, thin_mode);
  char text[200];
  std::snprintf(text, sizeof text, "Gl. (%s %c) und Gl. (%s %c), interpoliert mit x = %.3lf", mode_equation(thin_mode),
                mode_letter(thin_mode), mode_equation(mode), mode_letter(mode), x);
  return text;
}

namespace {

// The inputs of a failure mode's equation.
struct MODE_INPUTS {
  double f_h1, f_h2, t1, t2, d, M_y, c_d, c_f;
};

// The value of a failure mode as the kernels compute it (vm_johansen,
// vm_steel_plate), without the rope share, and its equation in symbols;
// 0 and no text for a code without one equation.
double mode_value(int mode, const MODE_INPUTS& v, std::string* symbols) {
  const double f1 = v.f_h1, f2 = v.f_h2, t1 = v.t1, t2 = v.t2, d = v.d, M = v.M_y;
  const double beta = f1 > 0.0 ? f2 / f1 : 0.0;
  // Side plates bear in member 2, a middle plate in member 1.
  const bool side = (mode >= 11 && mode <= 15) || (mode >= 19 && mode <= 22);
  const double f = side ? f2 : f1, t = side ? t2 : t1;
  const std::string ft = "f╬\\h,k╬r t d"_dos;
  switch (mode) {
    case 1:
    case 7:
      *symbols = "f╬\\h,1,k╬r t╬\\1╬r d"_dos;
      return f1 * t1 * d;
    case 2:
      *symbols = "f╬\\h,2,k╬r t╬\\2╬r d"_dos;
      return f2 * t2 * d;
    case 8:
      *symbols = "0,5 f╬\\h,2,k╬r t╬\\2╬r d"_dos;
      return 0.5 * f2 * t2 * d;
    case 3: {
      const double r = t1 > 0.0 ? t2 / t1 : 0.0;
      *symbols =
          "f╬\\h,1,k╬r t╬\\1╬r d / (1 + ╗) [√(╗ + 2╗╬/2╬r(1 + r + r╬/2╬r) + ╗╬/3╬rr╬/2╬r) - ╗(1 + r)], r = "
          "t╬\\2╬r / t╬\\1╬r"_dos;
      return (f1 * t1 * d / (1.0 + beta)) *
             (std::sqrt(beta + 2.0 * beta * beta * (1.0 + r + r * r) + beta * beta * beta * r * r) - beta * (1.0 + r));
    }
    case 4:
    case 9:
      *symbols =
          "c f╬\\h,1,k╬r t╬\\1╬r d / (2 + ╗) [√(2╗(1 + ╗) + 4╗(2 + ╗) M╬\\y╬r / (f╬\\h,1,k╬r d t╬\\1╬r╬/2╬r)) "
          "- ╗]"_dos;
      return v.c_d * (f1 * t1 * d / (2.0 + beta)) *
             (std::sqrt(2.0 * beta * (1.0 + beta) + 4.0 * beta * (2.0 + beta) * M / (f1 * d * t1 * t1)) - beta);
    case 5:
      *symbols =
          "c f╬\\h,1,k╬r t╬\\2╬r d / (1 + 2╗) [√(2╗╬/2╬r(1 + ╗) + 4╗(1 + 2╗) M╬\\y╬r / (f╬\\h,1,k╬r d "
          "t╬\\2╬r╬/2╬r)) - ╗]"_dos;
      return v.c_d * (f1 * t2 * d / (1.0 + 2.0 * beta)) *
             (std::sqrt(2.0 * beta * beta * (1.0 + beta) + 4.0 * beta * (1.0 + 2.0 * beta) * M / (f1 * d * t2 * t2)) -
              beta);
    case 6:
    case 10:
      *symbols = "c √(2╗ / (1 + ╗)) √(2 M╬\\y╬r f╬\\h,1,k╬r d)"_dos;
      return v.c_f * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * M * f1 * d);
    case 11:
      *symbols = "0,4 " + ft;
      return 0.4 * f * t * d;
    case 13:
    case 16:
      *symbols = ft;
      return f * t * d;
    case 19:
    case 21:
      *symbols = "0,5 " + ft;
      return 0.5 * f * t * d;
    case 12:
    case 20:
      *symbols = "c √(2 M╬\\y╬r f╬\\h,k╬r d)"_dos;
      return v.c_f * std::sqrt(2.0 * M * f * d);
    case 14:
    case 17:
      *symbols = ft + " [√(2 + 4 M╬\\y╬r / (f╬\\h,k╬r d t╬/2╬r)) - 1]"_dos;
      return f * t * d * (std::sqrt(2.0 + 4.0 * M / (f * d * t * t)) - 1.0);
    case 15:
    case 18:
    case 22:
      *symbols = "c ∙ 2 √(M╬\\y╬r f╬\\h,k╬r d)"_dos;
      return v.c_f * 2.0 * std::sqrt(M * f * d);
    default:
      return 0.0;
  }
}

}  // namespace

std::string Mode_Value_Text(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& design, bool design_values) {
  if (c.type == FT_STAPLE || Is_Ring_Or_Shear_Plate(c.type) || c.raise_lateral_20 || c.raise_lateral_20_b)
    return std::string();
  if (c.method != 1 && c.method != 2) return std::string();
  const Erg_Verbindungsmittel e = Aluminium_Bound_Applies(design) ? Timber_Values(design) : design;
  const int mode = design_values ? e.mode_d : e.mode_k;
  const double rope = design_values ? e.dF_rope_d : e.dF_rope;
  const double value = (design_values ? e.F_v_Rd : e.F_v_Rk) - rope;
  if (mode < 1 || mode > 22 || !(value > 0.0)) return std::string();
  const bool exact = c.method == 1 && !design_values;
  const double c_d = exact ? 1.05 : 1.0, c_f = exact ? 1.15 : 1.0;
  const double d = Is_Toothed_Plate(c.type) ? c.bolt_d : c.d;
  const double f1 = design_values ? e.f_h1_d : e.f_h1_k, f2 = design_values ? e.f_h2_d : e.f_h2_k;
  const double M = design_values ? e.M_y_d : e.M_y_Rk;
  // The thicknesses the kernels took: the members', or for a nail, staple
  // or screw the lengths in the joint (t1 of two shear planes, the point's
  // penetration).
  const double t1s[] = {c.t_1, e.t1_lateral, e.lengths.t1};
  const double t2s[] = {c.t_2, e.lengths.p, e.t_pen, std::min(c.t_2, e.t_pen)};
  for (double t1 : t1s) {
    if (!(t1 > 0.0)) continue;
    for (double t2 : t2s) {
      if (!(t2 > 0.0)) continue;
      std::string symbols;
      // Each figure with the decimals it is printed with.
      const MODE_INPUTS v{Printed(f1, 3), Printed(f2, 3), Printed(t1, 2), Printed(t2, 2), d, Printed(M, 0), c_d, c_f};
      const double worked = mode_value(mode, v, &symbols);
      if (symbols.empty() || std::fabs(worked - value) > 0.0005 * value + 0.05) continue;
      // The factor c of the equation, and in the symbols the design values'
      // subscripts.
      char factor[16];
      std::snprintf(factor, sizeof factor, "%s",
                    mode == 4 || mode == 5 || mode == 9 ? (exact ? "1,05" : "1,0") : (exact ? "1,15" : "1,0"));
      const size_t at = symbols.find("c ");
      if (at == 0) symbols = std::string(factor) + symbols.substr(1);
      if (design_values) {
        for (const char* k : {",k╬r"_dos, "y╬r"_dos}) {
          const std::string from = k;
          const std::string to = from == ",k╬r"_dos ? std::string(",d╬r"_dos) : std::string("y,d╬r"_dos);
          for (size_t p = symbols.find(from); p != std::string::npos; p = symbols.find(from, p + to.size()))
            symbols.replace(p, from.size(), to);
        }
      } else {
        const std::string from = "y╬r"_dos, to = "y,Rk╬r"_dos;
        for (size_t p = symbols.find(from); p != std::string::npos; p = symbols.find(from, p + to.size()))
          symbols.replace(p, from.size(), to);
      }
      const bool side = (mode >= 11 && mode <= 15) || (mode >= 19 && mode <= 22);
      const bool middle = mode >= 16 && mode <= 18;
      const char* sub = design_values ? "d" : "k";
      char inputs[200];
      if (side || middle)
        std::snprintf(inputs, sizeof inputs, "f╬\\h,%s╬r = %.3lf N/mm╬/2╬r, t = %.2lf mm"_dos, sub,
                      side ? v.f_h2 : v.f_h1, side ? v.t2 : v.t1);
      else
        std::snprintf(inputs, sizeof inputs,
                      "f╬\\h,1,%s╬r = %.3lf, f╬\\h,2,%s╬r = %.3lf N/mm╬/2╬r, ╗ = f╬\\h,2╬r / f╬\\h,1╬r, t╬\\1╬r = "
                      "%.2lf, t╬\\2╬r = %.2lf mm"_dos,
                      sub, v.f_h1, sub, v.f_h2, v.t1, v.t2);
      // Two lines (a paragraph holds 255 characters): the equation with its
      // value, then its figures.
      char text[400];
      std::snprintf(text, sizeof text, "F╬\\v,R%s╬r nach %s = %s = %.1lf N"_dos, sub, Equation_Label(mode),
                    symbols.c_str(), worked);
      std::string out = text;
      if (std::fabs(rope) >= 0.00001) {
        char r[80];
        std::snprintf(r, sizeof r, " + úF╬\\v,R%s╬r %.1lf N = %.1lf N"_dos, sub, rope, worked + rope);
        out += r;
      }
      std::snprintf(text, sizeof text, "\nmit %s, d = %s mm, M╬\\y,%s╬r = %.0lf Nmm%s"_dos, inputs,
                    Stated_Decimals_Text(d, 1).c_str(), design_values ? "d" : "Rk", v.M_y,
                    c.method == 2 && !design_values ? " (Beiwerte 1,0 wie im Bemessungswerte-Verfahren)" : "");
      out += text;
      return out;
    }
  }
  return std::string();
}

void Print_Mode_Value_Lines(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, bool design,
                            const char* where) {
  const std::string text = Mode_Value_Text(c, e, design);
  if (text.empty()) return;
  const size_t cut = text.find('\n');
  Print_Line(file, "%s%s", where, text.substr(0, cut).c_str());
  if (cut != std::string::npos) OliText(file, "%s", text.substr(cut + 1).c_str());
}

namespace {

// "maßgebend Gl. (8.6 f) mit 423.6 N je Schenkel => F_v,Rk = 0,7 ∙ 2 ∙ 423.6
// N": the failure mode of one leg of a staple and its capacity per shear
// plane, the staple's F_v,Rk without the crown's factor and halved (both
// legs, EN 1995-1-1, 8.4(5)); empty where no mode governs.
std::string staple_leg_text(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, double crown_factor,
                            const char* factor) {
  const int mode = c.method == 2 && e.mode_d != 0 ? e.mode_d : e.mode_k;
  const char* equation = mode_equation(mode);
  if (!equation || !(crown_factor > 0.0)) return std::string();
  const double leg = e.F_v_Rk / (2.0 * crown_factor);
  // The leg with the decimals that give the staple's F_v,Rk as printed.
  const int decimals = Factor_Decimals(
      leg, 1, [crown_factor](double l) { return crown_factor * 2.0 * l; }, Printed(e.F_v_Rk, 1), 1);
  char text[160];
  std::snprintf(text, sizeof text, "maßgebend Gl. (%s %c) mit %.*lf N je Schenkel => F╬\\v,Rk╬r = %s ∙ 2 ∙ %.*lf N"_dos,
                equation, mode_letter(mode), decimals, leg, factor, decimals, leg);
  return text;
}

// The rule of one leg's value in the simplified method, with the values the
// design took, where they give the leg's value back (the design's kernel by
// the members): "k c_s √(2 M_y,Rk f_h,k d) = 1.000 ∙ 1.00 ∙ √(2 ∙ 1106 ∙ 24.06
// ∙ 1.80) (NA.8.2.5)"; empty where they do not.
std::string staple_leg_rule(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, double leg) {
  if (c.method != 0 || !(leg > 0.0)) return std::string();
  const double d = c.d, M_y = e.M_y_Rk, k = e.red_factor;
  const std::string d_text = Stated_Decimals_Text(d, 2);
  char text[260] = "";
  // Each figure as the line prints it, so that the product of the printed
  // figures gives the leg's value as printed.
  const auto fits = [leg](double value) { return std::fabs(value - leg) <= 0.0005 * leg + 0.05; };
  if (Is_Metal_Plate(c.kind_1)) {
    const double f_h = e.f_h2_k, c_s = e.plate_factor;
    if (fits(k * c_s * std::sqrt(2.0 * M_y * f_h * d)))
      std::snprintf(text, sizeof text,
                    "k c╬\\s╬r √(2 M╬\\y,Rk╬r f╬\\h,k╬r d) = %.3lf ∙ %.2lf ∙ √(2 ∙ %.0lf ∙ %.2lf ∙ %s) (NA.8.2.5, "
                    "Blech außen)"_dos,
                    k, c_s, M_y, f_h, d_text.c_str());
  } else if (Is_Metal_Plate(c.kind_2)) {
    const double f_h = e.f_h1_k;
    if (fits(k * 2.0 * std::sqrt(M_y * f_h * d)))
      std::snprintf(text, sizeof text,
                    "k ∙ 2 √(M╬\\y,Rk╬r f╬\\h,k╬r d) = %.3lf ∙ 2 √(%.0lf ∙ %.2lf ∙ %s) (NA.8.2.5, Blech innen)"_dos, k,
                    M_y, f_h, d_text.c_str());
  } else if (Is_Timber_Or_Glulam(c.kind_1)) {
    const double f_h = e.f_h1_k, beta = f_h > 0.0 ? e.f_h2_k / f_h : 0.0;
    if (c.kind_1 == MAT_SOFTWOOD && c.kind_2 == MAT_SOFTWOOD) {
      if (fits(k * std::sqrt(2.0 * M_y * f_h * d)))
        std::snprintf(text, sizeof text,
                      "k √(2 M╬\\y,Rk╬r f╬\\h,1,k╬r d) = %.3lf ∙ √(2 ∙ %.0lf ∙ %.2lf ∙ %s) (NA.8.2.4)"_dos, k, M_y, f_h,
                      d_text.c_str());
    } else if (fits(k * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * M_y * f_h * d))) {
      std::snprintf(text, sizeof text,
                    "k √(2 ╗/(1 + ╗)) √(2 M╬\\y,Rk╬r f╬\\h,1,k╬r d) = %.3lf ∙ √(2 ∙ %.3lf / (1 + %.3lf)) ∙ √(2 ∙ %.0lf "
                    "∙ %.2lf ∙ %s) (NA.8.2.4)"_dos,
                    k, beta, beta, M_y, f_h, d_text.c_str());
    }
  }
  return text;
}

// A staple's F_v,Rk worked through from one leg's value without a share of
// the rope effect, where the design took the staple as two legs, then the
// raise (1,2) and the rope share ΔF_v,Rk, and the crown's factor on all of
// it (EN 1995-1-1, 8.4(5)): F_v,Rk = f_crown (f_raise 2 F_v,Rk,Schenkel +
// ΔF_v,Rk). Two lines: the leg with its rule where its figures give it back
// ("F_v,Rk,Schenkel = k c_s √(...) = ... = 234.5 N je Schenkel"), and the
// sum ("F_v,Rk = 0,7 ∙ 2 ∙ 234.5 N = 328.3 N"); none without a value.
struct STAPLE_SUM {
  std::string leg, sum;
};
STAPLE_SUM staple_leg_sum(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, double crown_factor,
                          const char* factor) {
  if (!(crown_factor > 0.0) || !(e.F_v_Rk > 0.0)) return {};
  const bool raised = c.raise_lateral_20 || c.raise_lateral_20_b;
  const double raise = raised && c.kind_1 != MAT_GYPSUM_FIBREBOARD ? 1.2 : 1.0;
  const double rope = e.dF_rope / crown_factor;
  const double leg = (e.F_v_Rk / crown_factor - rope) / (raise * 2.0);
  const bool with_rope = std::fabs(rope) >= 0.00001;
  // The leg with the decimals that give the staple's F_v,Rk as printed.
  const int decimals = Factor_Decimals(
      leg, 1, [=](double l) { return crown_factor * (raise * 2.0 * l + Printed(rope, 1)); }, Printed(e.F_v_Rk, 1), 1);
  const std::string rule = staple_leg_rule(c, e, leg);
  STAPLE_SUM out;
  char text[300];
  std::snprintf(text, sizeof text, "F╬\\v,Rk,Schenkel╬r = %s%s%.*lf N je Schenkel"_dos, rule.c_str(),
                rule.empty() ? "" : " = ", decimals, leg);
  out.leg = text;
  const std::string raise_text = raise > 1.0 ? "1,2 ∙ "_dos : std::string();
  if (with_rope)
    std::snprintf(text, sizeof text, "F╬\\v,Rk╬r = %s ∙ (%s2 ∙ %.*lf N + úF╬\\v,Rk╬r %.1lf N)"_dos, factor,
                  raise_text.c_str(), decimals, leg, rope);
  else
    std::snprintf(text, sizeof text, "F╬\\v,Rk╬r = %s ∙ %s2 ∙ %.*lf N"_dos, factor, raise_text.c_str(), decimals, leg);
  out.sum = text;
  return out;
}

// A staple through a metal plate in the failure-mode methods: each leg is
// designed as a nail between two timber members by eq. (8.6) (one shear
// plane) or (8.7) (two), the plate a member of its thickness with the
// timber's embedment strength, not by the plate's equations (8.9) to (8.13):
// on the safe side where the plate is not thicker than 0.4 times the timber
// member (eq. (8.9 a) takes 0.4 f_h t2 d, eq. (8.6 a) f_h t_plate d; the
// modes with hinges give no more than (8.9 b), (8.10 c, d)). Its line states
// that, and mode (a) with its figures where it governs.
void staple_plate_line(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, const char* where) {
  const bool plate_1 = Is_Metal_Plate(c.kind_1), plate_2 = Is_Metal_Plate(c.kind_2);
  if (c.method == 0 || (!plate_1 && !plate_2)) return;
  const double t_plate = plate_1 ? c.t_1 : c.t_2;
  const double f_h = plate_1 ? e.f_h2_k : e.f_h1_k;
  const bool two = c.n_shear == 2;
  Print_Line(file,
             "Klammer durch das Blech: jeder Schenkel nach Gl. (%s) (DIN EN 1995-1-1, 8.2.2) wie zwischen zwei "
             "Hölzern, das Blech mit t = %s mm und f╬\\h,k╬r = %s N/mm╬/2╬r des Holzes, nicht nach Gl. (8.9) bis "
             "(8.13) des Blechs (auf der sicheren Seite)"_dos,
             two ? "8.7" : "8.6", Stated_Decimals_Text(t_plate, 1).c_str(), Stated_Decimals_Text(f_h, 2, 2).c_str());
  const int mode = c.method == 2 && e.mode_d != 0 ? e.mode_d : e.mode_k;
  if (mode == 1 && plate_1 && !two) {
    const double leg = f_h * t_plate * c.d;
    Print_Line(file,
               "%sGl. (8.6 a) f╬\\h,1,k╬r t╬\\1╬r d = %s ∙ %s ∙ %s = %.1lf N je Schenkel, t╬\\1╬r die Blechdicke"_dos,
               where, Stated_Decimals_Text(f_h, 2, 2).c_str(), Stated_Decimals_Text(t_plate, 1).c_str(),
               Stated_Decimals_Text(c.d, 2).c_str(), leg);
  }
}

}  // namespace

void Print_Staple_Lines(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& design,
                        const char* under_crown, const char* where) {
  if (c.type != FT_STAPLE) return;
  // Beside an aluminium plate the timber's value, which the plate's bearing
  // bounds in the lines of the bound.
  const bool alu = Aluminium_Bound_Applies(design);
  const Erg_Verbindungsmittel e = alu ? Timber_Values(design) : design;
  staple_plate_line(file, c, e, where);
  // The crown's angle to the grain of the timber under it (member 1 of the
  // design) and the factor of 8.4(5) the design takes from it.
  if (under_crown)
    Print_Line(file, "Klammer: %s (%s, Holz unter dem Klammerrücken)"_dos, Staple_Crown_Text(c.theta_1, false).c_str(),
               under_crown);
  const double k = Staple_Crown_Factor(c);
  const char* factor = k < 1.0 ? "0,7" : "1,0";
  // The failure modes take each leg as a nail of the staple's diameter,
  // their complete value with its share of the rope effect; the simplified
  // method and a raised capacity are worked through from the leg's value
  // without it.
  const bool raised = c.raise_lateral_20 || c.raise_lateral_20_b;
  const char* holz = alu ? ",Holz" : "";
  if (c.method != 0 && !raised) {
    std::string leg = staple_leg_text(c, e, k, factor);
    leg = leg.empty() ? std::string(": F╬\\v,Rk╬r"_dos) : std::string("; ") + where + leg;
    Print_Line(file,
               "F╬\\v,Rk%s╬r = %s ∙ 2 ∙ F╬\\v,Rk,Schenkel╬r: zwei Schenkel, jeder ein Nagel mit d = %s mm (DIN EN "
               "1995-1-1, 8.4(5))%s = %.1lf N je Klammer und Scherfuge"_dos,
               holz, factor, Stated_Decimals_Text(c.d, 2).c_str(), leg.c_str(), e.F_v_Rk);
    return;
  }
  const char* raise = raised && c.kind_1 != MAT_GYPSUM_FIBREBOARD ? "1,2 ∙ "_dos : "";
  const bool rope = std::fabs(e.dF_rope) >= 0.00001;
  Print_Line(file,
             "F╬\\v,Rk%s╬r = %s ∙ %s%s2 ∙ F╬\\v,Rk,Schenkel╬r%s: zwei Schenkel, jeder ein Nagel mit d = %s mm (DIN EN "
             "1995-1-1, 8.4(5))"_dos,
             holz, factor, rope ? "(" : "", raise, rope ? " + úF╬\\v,Rk╬r)"_dos : "",
             Stated_Decimals_Text(c.d, 2).c_str());
  const STAPLE_SUM sum = staple_leg_sum(c, e, k, factor);
  if (sum.leg.empty()) return;
  Print_Line(file, "%s%s", where, sum.leg.c_str());
  Print_Line(file, "%s%s = %.1lf N je Klammer und Scherfuge"_dos, where, sum.sum.c_str(), e.F_v_Rk);
}

bool Aluminium_Bound_Applies(const Erg_Verbindungsmittel& e) { return e.alu_planes >= 1 && e.F_b_Rk > 0.0; }

Erg_Verbindungsmittel Timber_Values(const Erg_Verbindungsmittel& e) {
  Erg_Verbindungsmittel t = e;
  t.F_v_Rk = e.F_v_Rk_timber;
  t.F_v_Rd = e.F_v_Rd_timber;
  t.dF_rope = e.dF_rope_timber;
  t.gamma_M = e.gamma_M_timber;
  t.mode_k = e.mode_k_timber;
  t.mode_d = e.mode_d_timber;
  return t;
}

namespace {

// A distance of the arrangement as its term prints it, at most two decimals
// (a paragraph holds 255 characters): "-" for a spacing without a neighbour
// (infinite, it bounds nothing).
std::string distance_text(double a) { return std::isfinite(a) ? Stated_Decimals_Text(a, 1, 2) : std::string("-"); }
// The same with its unit where it has a value ("40 mm", "-").
std::string distance_mm(double a) { return std::isfinite(a) ? distance_text(a) + " mm" : std::string("-"); }

// k1 and alpha_b as the design took them (e.alu_k1, e.alu_alpha_b), with the
// distances they took: the least of the plate (EN 1999-1-1, Table 8.2; the
// hole's d0 cancels), or the connection's arrangement with the hole d0.
void bearing_factor_lines(FILE* file, const Erg_Verbindungsmittel& e) {
  const std::string f_ub = Stated_Decimals_Text(e.alu_f_ub, 0), f_u = Stated_Decimals_Text(e.alu_f_u, 0);
  const std::string k1 = Stated_Decimals_Text(e.alu_k1, 2), alpha_b = Stated_Decimals_Text(e.alu_alpha_b, 2);
  if (!e.alu_distances.known) {
    Print_Line(file,
               "k╬\\1╬r = min(2,8 e╬\\2╬r/d╬\\0╬r - 1,7; 1,4 p╬\\2╬r/d╬\\0╬r - 1,7; 2,5) = min(2,8 ∙ 1,2 - 1,7; 1,4 "
               "∙ 2,4 - 1,7; 2,5) = %s mit e╬\\2╬r = 1,2 d╬\\0╬r, p╬\\2╬r = 2,4 d╬\\0╬r, kleinste Abstände nach DIN "
               "EN 1999-1-1, Tab. 8.2"_dos,
               k1.c_str());
    Print_Line(file,
               "║╬\\b╬r = min(e╬\\1╬r/(3 d╬\\0╬r); p╬\\1╬r/(3 d╬\\0╬r) - 0,25; f╬\\ub╬r/f╬\\u╬r; 1,0) = min(1,2 / 3; "
               "2,2 / 3 - 0,25; %s / %s; 1,0) = %s mit e╬\\1╬r = 1,2 d╬\\0╬r, p╬\\1╬r = 2,2 d╬\\0╬r"_dos,
               f_ub.c_str(), f_u.c_str(), alpha_b.c_str());
    return;
  }
  const PLATE_DISTANCES& a = e.alu_distances;
  const std::string d0 = Stated_Decimals_Text(e.alu_d0, 1);
  const auto term = [&d0](const char* c, double x, const char* rest) {
    return std::isfinite(x) ? std::string(c) + " ∙ "_dos + distance_text(x) + " / " + d0 + rest : std::string("-");
  };
  Print_Line(file,
             "k╬\\1╬r = min(2,8 e╬\\2╬r/d╬\\0╬r - 1,7; 1,4 p╬\\2╬r/d╬\\0╬r - 1,7; 2,5) = min(%s; %s; 2,5) = %s mit "
             "e╬\\2╬r = %s, p╬\\2╬r = %s, d╬\\0╬r = %s mm"_dos,
             term("2,8", a.e2, " - 1,7").c_str(), term("1,4", a.p2, " - 1,7").c_str(), k1.c_str(),
             distance_mm(a.e2).c_str(), distance_mm(a.p2).c_str(), d0.c_str());
  const auto ratio = [&d0](double x, const char* rest) {
    return std::isfinite(x) ? distance_text(x) + " / (3 ∙ "_dos + d0 + ")" + rest : std::string("-");
  };
  Print_Line(file,
             "║╬\\b╬r = min(e╬\\1╬r/(3 d╬\\0╬r); p╬\\1╬r/(3 d╬\\0╬r) - 0,25; f╬\\ub╬r/f╬\\u╬r; 1,0) = min(%s; %s; %s / "
             "%s; 1,0) = %s mit e╬\\1╬r = %s, p╬\\1╬r = %s"_dos,
             ratio(a.e1, "").c_str(), ratio(a.p1, " - 0,25").c_str(), f_ub.c_str(), f_u.c_str(), alpha_b.c_str(),
             distance_mm(a.e1).c_str(), distance_mm(a.p1).c_str());
  OliText(file, "%s",
          "Abstände der Anordnung wie in der Lochleibung des Blechs: die kleinste Lage der Löcher unter den Kräften "
          "aller Lastkombinationen (auf der sicheren Seite);"_dos);
  // (A line of the list holds at most 255 characters.)
  OliText(file, "%s",
          "e╬\\1╬r = e╬\\2╬r der kleinste Abstand eines Lochs zum Blechrand (- wo keine Lage ihn nimmt), "
          "p╬\\1╬r, p╬\\2╬r die kleinsten, die eine Lage nimmt"_dos);
}

}  // namespace

void Print_Aluminium_Bound_Lines(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, const char* where,
                                 double factor) {
  if (!Aluminium_Bound_Applies(e)) return;
  const int n = e.alu_planes;
  const bool staple = e.alu_holes == 2;
  // The plate's bearing with its factors (EN 1999-1-1, Table 8.5), as the
  // design worked it out.
  std::string line = "Lochleibung des Aluminiumblechs: F╬\\b,Rk╬r = k╬\\1╬r ║╬\\b╬r f╬\\u╬r d t = "_dos;
  line += Stated_Decimals_Text(e.alu_k1, 2) + " ∙ "_dos + Stated_Decimals_Text(e.alu_alpha_b, 2) + " ∙ "_dos +
          Stated_Decimals_Text(e.alu_f_u, 0) + " ∙ "_dos + Stated_Decimals_Text(e.alu_d, 1) + " ∙ "_dos +
          Stated_Decimals_Text(e.alu_t, 1);
  char part[260];
  std::snprintf(part, sizeof part, " = %.1lf N (DIN EN 1999-1-1, Tab. 8.5)", e.F_b_Rk);
  line += part;
  if (n == 2 && !staple) {
    std::snprintf(part, sizeof part,
                  "; das Loch des Mittenblechs trägt beide Scherfugen: F╬\\b,Rk╬r / 2 = %.1lf N je Scherfläche"_dos,
                  e.F_b_Rk_share);
    line += part;
  }
  OliText(file, "%s", line.c_str());
  // A staple's two legs in two holes (EN 1995-1-1, 8.4(5): two nails of the
  // leg's diameter).
  if (staple)
    Print_Line(file,
               "Klammer: zwei Schenkel in zwei Löchern des Blechs (DIN EN 1995-1-1, 8.4(5))%s: 2 F╬\\b,Rk╬r%s = %.1lf "
               "N je Klammer und Scherfläche"_dos,
               n == 2 ? ", das Mittenblech trägt beide Scherfugen"_dos : "", n == 2 ? " / 2" : "", e.F_b_Rk_share);
  bearing_factor_lines(file, e);
  // The bound, the timber's values beside the plate's share of a shear
  // plane; the plate's design value without k_mod.
  const char* holes = staple ? "2 " : "";
  const char* share = n == 2 ? " / 2" : "";
  const auto circles = [&](double v) {
    if (factor == 1.0) return std::string();
    char text[80];
    std::snprintf(text, sizeof text, " ∙ 0,85 (zwei Kreise) = %.1lf N"_dos, factor * v);
    return std::string(text);
  };
  const char* per = staple ? "Klammer" : "Scherfläche"_dos;
  Print_Line(file, "%sF╬\\v,Rk╬r = min(F╬\\v,Rk,Holz╬r; %sF╬\\b,Rk╬r%s) = min(%.1lf; %.1lf) = %.1lf N%s je %s"_dos,
             where, holes, share, e.F_v_Rk_timber, e.F_b_Rk_share, e.F_v_Rk, circles(e.F_v_Rk).c_str(), per);
  char plate_text[80];
  const char* times = staple ? "2 ∙ "_dos : "";
  if (n == 2)
    std::snprintf(plate_text, sizeof plate_text, "%s%.1lf / (2 ∙ %.2lf)"_dos, times, e.F_b_Rk, e.gamma_M_alu);
  else
    std::snprintf(plate_text, sizeof plate_text, "%s%.1lf / %.2lf", times, e.F_b_Rk, e.gamma_M_alu);
  const std::string plate_rule =
      std::string(holes) + (n == 2 ? "F╬\\b,Rk╬r / (2 └╬\\M2╬r)"_dos : "F╬\\b,Rk╬r / └╬\\M2╬r"_dos);
  if (c.method == 2) {
    Print_Line(file, "%sF╬\\v,Rd╬r = min(F╬\\v,Rd,Holz╬r; %s) = min(%.1lf; %s) = %.1lf N%s je %s"_dos, where,
               plate_rule.c_str(), e.F_v_Rd_timber, plate_text, e.F_v_Rd, circles(e.F_v_Rd).c_str(), per);
  } else {
    Print_Line(file,
               "%sF╬\\v,Rd╬r = min(k╬\\mod╬r F╬\\v,Rk,Holz╬r / └╬\\M╬r; %s) = min(%.2lf ∙ %.1lf / %.2lf; %s) = "
               "min(%.1lf; %.1lf) = %.1lf N%s je %s"_dos,
               where, plate_rule.c_str(), e.k_mod, e.F_v_Rk_timber, e.gamma_M_timber, plate_text, e.F_v_Rd_timber,
               e.F_b_Rd_share, e.F_v_Rd, circles(e.F_v_Rd).c_str(), per);
  }
  Print_Line(file,
             "└╬\\M2╬r = %.2lf (DIN EN 1999-1-1, Tab. 8.1): die Lochleibung ist ein Widerstand des Metalls und "
             "nimmt kein k╬\\mod╬r; sie begrenzt den ganzen Wert des Verbindungsmittels mit Seilwirkung"_dos,
             e.gamma_M_alu);
}

void Print_Fastener_Values(BRAMID_2_DATA* data, FILE* file) {
  if (!data || !file) return;
  const BRAMID_2_INPUT& in = data->input;
  const int a = data->vm_massgebend.lastfall >= 0 ? data->vm_massgebend.lastfall : 0;
  if (a >= data->vm_ergebnisse.size()) return;
  if (in.anordnung >= 0 && in.anordnung <= 2) {
    group_values(data, file, &in.vm_raster, a);
  } else {
    group_values(data, file, &in.vm_kreis1, a);
    if (in.anordnung == 4) group_values(data, file, &in.vm_kreis2, a);
  }
}

}  // namespace zqprint
