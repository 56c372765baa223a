// Shared pieces of the print list of results: code-page texts, the scale list
// of the drawings, the plot lines that the print list writes itself, member
// colours and names, and the verdict lines of the check blocks.
//
// Drawings: lengths in mm in the frame of the joint (origin at the node, x to
// the right, y up), scaled by 1/s into cm of the page; angles in degrees
// unless a name says radians.
#pragma once

#include <QString>

#include <cstdio>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "check_shared.h"
#include "codepage.h"
#include "olitabelle.h"
#include "vm_steel_plate.h"

namespace zqprint {

// A text of the data object as the list writes it: code page 437, every
// character printing as itself (OliAsTyped), the lines of a message kept
// apart by line feeds.
std::string dos(const QString& text);
// A text of the print list's own that carries the list's escapes as their
// characters (Penetration_Text with "t╬\\pen╬r"): as it stands, in code
// page 437; never a text with a name in it.
std::string Markup_Dos(const QString& text);

// The value as it is printed with the decimals: a value that rounds to zero
// is 0, so that no "-0.000" appears.
double Printed(double value, int decimals);

// The scale denominators s of the drawings, 1 to 10000.
constexpr int kScaleCount = 28;
extern const double kScales[kScaleCount];

// The first s of the list with 1/s ≤ f (f: page cm per mm that fits); 0 when
// none does (f not above 1/10000, or not a number): the drawing is left out.
double Choose_Scale(double f);

// The one line that stands in place of a drawing that no scale fits.
void Print_No_Scale(FILE* file, const char* what);

// The width of the text area right of the left margin, cm.
double Text_Area_Width();

// The page space of a drawing in cm: the drawing options' width and height,
// at most the text area (its width right of the left margin, and 23 cm of
// its 25.4 cm height, which leaves room for the drawing's heading and the
// blank space around it).
double Drawing_Width(const BRAMID_2_INPUT& in);
double Drawing_Height(const BRAMID_2_INPUT& in);

// Plot lines that the print list writes itself into the open graphic.
void Plot_Line_Width(double cm);              // " 6 %lf"
void Plot_Pattern(const char* dash_and_gap);  // " 38 2 <dash gap> 0"
void Plot_Text_Height(double cm);             // " 13 %lf"
void Plot_Select_7(int n);                    // " 7 %d": font of angle labels
void Plot_Select_8(int n);                    // " 8 %d"
void Plot_End();                              // " -1": end of the graphic

// Member colours: a steel or aluminium plate in (0,0,50) on (100,201,255),
// timber in (100,62,15) on the fill of its place (middle member
// (218,165,32), side members (205,133,63)); the colour index of the place.
enum class MemberPlace { Middle, Side };
void Plot_Member_Colours(int material_kind, MemberPlace place);
// Colour index of a place: 32 middle member, 42 side members.
int Member_Colour_Index(MemberPlace place);

// The verdict of a check block: "Maximale Ausnutzung <subject> U_max = ...".
// A utilisation above 1, compared unrounded (or one that is not a number),
// is not fulfilled and gets the mark "!!"; its figure has as many decimals
// as show it above 1 ("1.005 > 1"). From 2e100 on (not_determinable set)
// the utilisation could not be determined.
void Print_Verdict(FILE* file, const char* subject_dos, double u_max, bool not_determinable_text);

// The point-side penetration of a nail, staple or screw (type, d and the
// design's t_pen in mm) as Penetration_Text (model) states it: its line
// with the ratio to d and the rule taken where with_penetration, the least
// penetration of the rules in force, marked where it is not reached, and
// the design's message 137 where it stands (message_137). Nothing for
// other fasteners.
void Print_Penetration_Lines(FILE* file, int type, double d, double t_pen, bool message_137, bool with_penetration);

// The side members' thickness t1 with which the design took a nail, staple
// or screw in two shear planes (the smaller of the side member and the
// point's penetration into the second side member, e.t1_lateral), and the
// rule it enters. Nothing where the design did not write it.
void Print_Side_Member_Thickness_Line(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e);

// The member whose timber withdraws the point of a nail, staple or screw as
// the design took it: "Seitenholz 2" where in two shear planes the point lies
// in the second side member, else member_2, the list's name of member 2.
const char* Point_Member_Name(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, const char* member_2);

// Where a wood screw has no withdrawal capacity in its joint (EN 1995-1-1
// 8.7.2(3): less than 6 d of thread inside the point's member, or a
// penetration below 6 d, as the design decides it), the text that says so
// with the values ("Gewinde im Bauteil der Spitze (Seitenholz 2): l_ef =
// 40.0 mm < 6 d = 48.0 mm => kein Ausziehwiderstand und keine Seilwirkung
// ..."); else an empty text.
std::string Wood_Screw_Withdrawal_Refusal_Text(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e,
                                               const char* member_2);

// Where the withdrawal of a special nail, wood screw, partly threaded SPAX
// screw or approved plate nail took less than the fastener's thread (its point's
// member holds less of it: the point stands out of the member, or the thread
// reaches back beyond the member's inner face), the line that says how much
// lies in that member. Nothing else.
void Print_Thread_In_Point_Member_Line(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e,
                                       const char* member_2);

// The withdrawal of a nail, special nail, staple or wood screw worked
// through with the rule and the values the design took (EN 1995-1-1, 8.3.2,
// 8.4, 8.7.2), each text only where its printed figures give the design's
// value back:
// - point: "F_ax,k = f_ax,k d l_ef = 2.9 ∙ 2.8 ∙ 49.6 = 401.1 N", with the
//   factor of a short penetration where it applies (smooth nails (t_pen /
//   (4 d) - 2) from 8 d to 12 d, special nails (l_ef / (2 d) - 3) from 6 d
//   to 8 d, 8.3.2(7));
// - head: "F_head,k = f_head,k d_k² = ...", or the rule that gave F_head,k
//   without f_head,k (a washer's bearing 3 f_c,90,k A, a head in a metal
//   plate); head_parameter whether f_head,k enters it;
// - reason: why the point side withdraws nothing (a special nail's profiled
//   length of 6 d or less, the design's refusal of the axial part with its
//   message), or the short penetration's factor.
struct WITHDRAWAL_TEXTS {
  std::string point, head, reason;
  bool head_parameter = true;
};
WITHDRAWAL_TEXTS Withdrawal_Texts(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e);

// A bolt's withdrawal between timber members with its rule and values
// (EN 1995-1-1, 8.5.2(2); EN 1993-1-8, Table 3.4): "F_ax,Rk = min(3 f_c,90,k
// A; 0,9 f_ub A_s) = ..." with the washer's area and the tensile stress area
// of the thread, where the printed figures give the design's value back;
// empty otherwise (a metal plate under head or nut, no washer).
std::string Bolt_Withdrawal_Text(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e);

// Names of the members in the print list (code page 437).
// Member 1 (the side member, both side members in double shear).
const char* Member_1_Name(int shear_planes, int material_kind);
// Member 2 (the middle member, the second side member in single shear).
const char* Member_2_Name(int shear_planes, int material_kind);

// Fastener type families of the print list.
bool Is_Bolt_Connector(int type);  // shear plates with a bolt: 26, 27, 28, 32, 33
bool Is_Pair_Type(int type);       // nails, wood, SPAX and ASSY screws, staples: d and l

// The bolt diameter of a ring or shear-plate connector: the dowel list at
// the mask's bolt index (0 outside the list).
double Connector_Bolt_Diameter(int bolt_index);

// Values of the members for the general data: rho_k of both members (the
// side member's only when it is not a plate), k_mod of the timber members
// into the input record, a plate taking the other member's k_mod.
void Prepare_Member_Values(BRAMID_2_INPUT& input, double* rho_sh, double* rho_mh);
// "k_mod = 0.80" as the member lines print it; a k_mod that is not a number
// (a material without k_mod in its service class for the load-duration
// class, Prepare_Member_Values) "k_mod: kein Wert in dieser Nutzungsklasse
// bei dieser Lasteinwirkungsdauer (DIN EN 1995-1-1, Tab. 3.1)".
std::string K_Mod_Text(double k_mod);
// ", genauer Nachweis nach DIN EN 1995, 8.2.2" and the other method texts
// with the approval suffix of the type; empty for a method outside 0 to 2.
std::string Method_Text(const BRAMID_2_INPUT& input, int type);
// "NKL 1" to "NKL 3", else "undefiniert".
const char* Service_Class_Text(int nkl);
// The load-duration class word of classes 0 to 5 (null for others).
const char* Load_Duration_Word(int kled);
// Whether the fastener of the mask is designed as predrilled: as the mask
// says, a wood screw from 8 mm on always (Wood_Screw_Predrilled_By_Rule).
bool Designed_Predrilled(const VM_DATA_MASKE& mask);
// The same of a calculation record.
bool Designed_Predrilled_Record(const VM_CALC_PARAM& record);
// The plate of the mask's fastener as the design takes it: the one hole d0
// of the fastener in a plate (Mask_Plate_Hole) and the class by the
// thickness t and that hole (Plate_Class_Of_Hole), with its factor x and
// whether the hole made the plate thin. Whether the design classes the plate
// at all is Plate_Is_Classed (vm_steel_plate.h).
struct MASK_PLATE_CLASS {
  PLATE_HOLE hole{};
  int cls = 0;
  double x = 0.0;
  int by_clearance = 0;
};
MASK_PLATE_CLASS Mask_Plate_Class(const VM_DATA_MASKE& m, int plate_kind, double t);
// A hole's clearance as the position states it (Stated_Decimals_Text,
// check_shared.h), at least one decimal.
std::string Clearance_Text(double clearance);
// "Loch d0 = 18.0 mm für d = 16.0 mm (normales Lochspiel nach DIN EN 1090-2,
// Tab. 11)": the hole (with the decimals of its clearance) and where it
// comes from (its source: the group's statement of its holes or the
// fastener; code page 437).
std::string Plate_Hole_Text(const PLATE_HOLE& hole);
// The material line of a metal plate that the design classes (member 0, or
// member 1 where Plate_Is_Classed) with the class the design takes and the
// hole behind it, "S235, t = 5.0 mm, b = 200 mm, dünnes Blech (Loch d0 = 5.2
// mm, Lochspiel 1.0 mm ≥ 0,1 d)", or the rule that classes the plate
// whatever its hole (special nails of load class 3, the approved nails);
// width_and_factor: with the width b of a thin or thick plate and the factor
// x of a plate between (the capacity table states neither).
void Print_Plate_Class_Line(FILE* file, const BRAMID_2_INPUT& in, const VM_DATA_MASKE& m, int member,
                            bool width_and_factor);
// The fastener values of the connection's list, per fastener group once:
// f_u,k, M_y,Rk with its rule, the embedment strengths with their
// equations, the plate's class with why and the equations it takes, the rule
// of the rope share (and of a toothed plate's two effective numbers).
void Print_Fastener_Values(BRAMID_2_DATA* data, FILE* file);
// The label of a failure mode, "Gl.(m)"; a value interpolated between a thin
// and a thick plate names both modes, "Gl.(k/m)" (thin_mode its thin part).
std::string Failure_Mode_Label(int mode, int thin_mode);
// The equations of a failure mode: its label "Gl.(m)", for a value
// interpolated between a thin and a thick plate "Gl. (8.12 k) und Gl. (8.13
// m), interpoliert mit x = 0.333".
std::string Failure_Mode_Text(int mode, int thin_mode, double x);
// The governing failure mode's value worked through with the figures the
// design took ("Gl.(f): F_v,Rk = 1,15 √(2 ╗/(1 + ╗)) √(2 M_y,Rk f_h,1,k d)
// mit M_y,Rk = 69071 Nmm, f_h,1,k = 25.256 N/mm², ╗ = 1.000, d = 12.0 mm =
// 7441.0 N"): of the characteristic value (mode_k; the factors 1.05 and 1.15
// of EN 1995-1-1, eq. (8.6) to (8.13), in the design-value method 1,0 as
// its kernels take them) or of the design value (mode_d, with f_h,d and
// M_y,d, factors 1,0). A rope share stands beside it. Empty where the
// figures do not give the design's value back (an interpolated plate, a
// staple, a raised capacity, a wood screw's shank limit).
// Two lines, parted by "\n": the equation with its value, then its figures.
std::string Mode_Value_Text(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, bool design);
// Mode_Value_Text as paragraphs, the first after `where` ("Nr. 1, LK 1: ").
void Print_Mode_Value_Lines(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, bool design,
                            const char* where);
// How a staple's F_v,Rk per shear plane follows (EN 1995-1-1, 8.4(5)): the
// crown's angle to the grain of the timber under it (under_crown, member 1
// of the design; no line where null, as where the materials state it) with
// the factor 0.7 or none, and two legs, each a nail of
// the staple's diameter; in the failure-mode methods the mode of a leg and
// its value, after where ("Nr. 1, LK 1: "). Nothing for other types.
void Print_Staple_Lines(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, const char* under_crown,
                        const char* where);
// Whether the design of a fastener was bounded by the hole bearing of an
// aluminium plate (a member is one: F_b_Rk and its shear planes stated).
bool Aluminium_Bound_Applies(const Erg_Verbindungsmittel& e);
// The design's values of the timber's rules before that bound (F_v,Rk,
// F_v,Rd, the rope share, gamma_M, the modes), the rest as designed.
Erg_Verbindungsmittel Timber_Values(const Erg_Verbindungsmittel& e);
// The lines of that bound (EN 1999-1-1, Table 8.5): F_b,Rk = k1 alpha_b f_u
// d t with its factors and their rule at the plate's least distances, the
// share of a shear plane, F_v,Rk = min(F_v,Rk,Holz; F_b,Rk / n) and F_v,Rd =
// min(k_mod F_v,Rk,Holz / gamma_M; F_b,Rk / (n gamma_M2)) (the design-value
// method: min(F_v,Rd,Holz; ...)) with their figures; where ("Nr. 1, LK 1: ")
// before the fastener's values, factor the one the capacities of the record
// hold (0.85 of two circles). Nothing without an aluminium plate.
void Print_Aluminium_Bound_Lines(FILE* file, const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& e, const char* where,
                                 double factor);
// The force-to-grain angle line of a member, for staples with the crown.
// The staple's crown angle and the reductions it brings on member 1 (the
// timber under the crown) or the middle member.
std::string Staple_Crown_Text(double crown, bool middle);
void Print_Angle_Line(FILE* file, int type, double alpha, double crown, bool middle);
// A paragraph formatted with printf and written as text, never as a format.
void Print_Line(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The national annex in force, as the headings name it (its name as it was
// given, OliAsTyped), and, marked, each sentence that says how it departs
// from the annex the position asks for (not installed, its file unusable,
// values of it replaced).
std::string Annex_In_Force_Name();
void Print_Annex_Notes(FILE* file);
// Under the forces of a combination of the fastener check (its fasteners'
// results given): k_mod and γM with which F_v,Rd = k_mod F_v,Rk / γM was
// designed, and one fastener worked through.
void Print_Fastener_Factors(BRAMID_2_DATA* data, FILE* file, int combination, const std::vector<VM_ERGEBNIS>& results);
// How the design took the connector part of a ring, shear-plate or
// toothed-plate connector (EN 1995-1-1, 8.9, 8.10): its equations with d_c
// and h_e, its factors and their values, one paragraph each (empty for
// other fasteners). factor: the one the capacities of the record hold
// beyond the design (0.85 of two circles), taken out of the stated values.
std::vector<std::string> Connector_Part_Lines(const VM_CALC_PARAM& record, const Erg_Verbindungsmittel& erg,
                                              double factor);
// The loaded end distance of a toothed plate that may be reduced with k2
// (eq. (8.74)/(8.75), C10 and C11 (8.76)/(8.77)); empty for other types.
std::string Toothed_Plate_End_Line(const VM_CALC_PARAM& record, const Erg_Verbindungsmittel& erg);
// Where the partial factor of the connector part comes from: γM of
// connections (EN 1995-1-1, Table 2.3), for rings, shear plates and toothed
// plates as for every fastener.
const char* Connector_Gamma_Source();
// Under a member's heading: the partial factor of its check in the printed
// combinations (rows: their indexes); a plate's strengths at its thickness
// with their source and its factors γM0 (aluminium γM1) and γM2.
void Print_Member_Factors(BRAMID_2_DATA* data, FILE* file, int member, const std::vector<int>& rows);
// Whether a printed combination (rows: their indexes) pulls the plate of
// `member` (N_d > 0): only then does its chapter name the fracture of its
// net section (EN 1993-1-1 and EN 1999-1-1, 6.2.3, bound a net section in
// tension).
bool Plate_Pulled(const BRAMID_2_DATA* data, int member, const std::vector<int>& rows);
// Where the f_u of the plate of member group `group` (kSideMembers,
// kMiddleMember) comes from, for the thickness range that holds its t: the
// source or sources whose value it is, the other's value beside where that
// is higher, each with a range it gives: "(40 mm < t ≤ 80 mm, DIN EN
// 1993-1-1, Tab. 3.1; Stahltabelle 490)", "(t ≤ 40 mm, Stahltabelle; DIN EN
// 1993-1-1, Tab. 3.1: 510)", "(40 mm < t ≤ 80 mm, Stahltabelle und DIN EN
// 1993-1-1, Tab. 3.1)" (S235 of 50 mm), "(40 mm < t ≤ 100 mm,
// Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 reicht nur bis 80 mm)", "(0.45 ≤
// t ≤ 15 mm nach DIN EN 1993-1-3, 3.2.4(1); Stahltabelle)" (a sheet steel),
// "(0 ≤ t ≤ 6 mm, DIN EN 1999-1-1, Tab. 3.2)" (code page 437). A steel
// plate's f_y takes its source the same way (Print_Member_Factors).
std::string Plate_f_u_Source(const BRAMID_2_INPUT& in, int group);
// Under a combination of the bearing check: γM2 of its F_b,Rd, with the rule
// of the plate's material (Bearing_Rule).
void Print_Bearing_Factor(FILE* file, double gamma_m2, const BRAMID_2_INPUT& in);
// The rule of the bearing of the connection's plate: "DIN EN 1999-1-1, Tab.
// 8.5" for aluminium, else "DIN EN 1993-1-8, Tab. 3.4".
const char* Bearing_Rule(const BRAMID_2_INPUT& in);
// The partial factor in the load table beside a member end: the one its own
// check takes in a combination of the class (a plate's γM0).
double Load_Table_Gamma(const BRAMID_2_INPUT& input, int end, int kled);

// The column records of one table, freed with the object. Every record starts
// as the running number "Nr" counted from 1.
class Columns {
 public:
  explicit Columns(int n);
  ~Columns();
  Columns(const Columns&) = delete;
  Columns& operator=(const Columns&) = delete;
  OLI_TABLE_COLUMN& operator[](int i) { return c_[i]; }
  OLI_TABLE_COLUMN* data() { return c_; }

 private:
  OLI_TABLE_COLUMN* c_ = nullptr;
};

// Fills one column: heading and kind (code page 437), width, decimals, values
// (doubles, or text cells of a "TXT" column) and the column mode (0 plain,
// 1 utilisation: the largest value underlined, 2 stress: the largest
// absolute value underlined). Cells without a value ("---") are never
// marked. A column's `underline_rows` marks the cells of rows a caller names.
void Set_Column(OLI_TABLE_COLUMN& column, const char* heading, const char* kind, int width, int decimals,
                const void* values, int mode = 0);

// The table writer with the flags of the print list (64), no row mask, no
// titles or footnotes, within the text area (OLI_TAB_FIT_WIDTH: a table wider
// than the page is written in parts that each begin with its first column).
void Write_Table(FILE* file, Columns& columns, int ncols, int nrows, const int* row_marks = nullptr, int emphasis = 0);

// The refusals of the list being written: a design that the library refused
// (or that gave no capacity), whose message stands in the list in place of
// its result. Each text once, kept in UTF-8 (given in code page 437, or as
// the model's text); the driver empties the list before it writes and
// Print_List_Refusals reads it.
void Note_Refusal(const std::string& text_dos);
void Note_Refusal(const QString& text);
void Clear_Refusals();
const std::vector<std::string>& Refusals();

}  // namespace zqprint
