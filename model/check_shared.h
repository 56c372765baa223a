// Operations that the member and bearing checks and the print list of
// results share: edge distance of the fasteners in a metal plate, fastener
// rows across a member, the hole of a fastener in a plate.
// The data object's members of the same names (bramid_2_data.h) apply them
// to the connection.
#pragma once

#include <QList>
#include <QPolygonF>

#include <functional>
#include <string>

#include "bramid_2_data.h"
#include "check_records.h"
#include "plate_strength.h"
#include "vm_steel_plate.h"

// Smallest distance from a fastener position to the outline (mm); 1e300
// when there is no position or no outline.
double Min_Distance_To_Outline(const QPolygonF& outline, const QList<VM_POSITION>& positionen);

// Rows of positions across a member: the positions rotated by angle
// (degrees); every position opens a row of itself and, in position order,
// every other position whose rotated y lies less than tolerance away. Rows
// found before from the same positions, angle and tolerance stand.
void Group_Rows(const QList<VM_POSITION>& positionen, double angle, double tolerance, VM_REIHEN* reihen);

// The hole d0 of a fastener in a steel or aluminium plate is the design
// library's Plate_Hole (vm_steel_plate.h): the one hole that the design
// classifies the plate by and that the plate's bearing, its net section and
// its minimum spacings take, the same in a side plate and a middle plate.
// Of a fastener group: the holes its mask states (blech_loch,
// blech_lochspiel), and its fastener's hole in a plate, a connector's bolt
// from the bolt list.
PLATE_HOLE_RULE Mask_Plate_Hole_Rule(const VM_DATA_MASKE& mask);
PLATE_HOLE Mask_Plate_Hole(const VM_DATA_MASKE& mask);
// The shear planes of a fastener group in the connection: its mask's, a mask
// without them (not 1 or 2) the connection's.
int Group_Shear_Planes(const VM_DATA_MASKE& mask, int connection_shear_planes);

// The name of a member end (BRAMID_2_STAB_TYP) as the print list and the
// window name it, by the connection's shear planes and the member's
// material: in one shear plane "Seitenholz 1" / "Seitenblech 1" and
// "Seitenholz 2" / "Seitenblech 2", in two "Seitenhölzer" / "Bleche" and
// "Mittenholz" / "Mittenblech", then "links" or "rechts"; empty for another
// member.
QString Member_Label(int stab_typ, int shear_planes, int material_kind);
// The same for a member group (NODE_GROUP, knoten.h), without the end:
// "Seitenholz 1", "Seitenhölzer", "Mittenblech" ...
QString Member_Group_Label(int group, int shear_planes, int material_kind);
// The member group's label by the connection's input.
QString Member_Group_Label(int group, const BRAMID_2_INPUT& in);

// The table of a plate's minimum spacings and end and edge distances (2.4
// d0, 1.2 d0): "DIN EN 1999-1-1, Tab. 8.2" for an aluminium plate, else
// "DIN EN 1993-1-8, Tab. 3.3".
QString Plate_Spacing_Table(int plate_kind);
// The kind of the connection's plate: the side member's where it is a
// plate, else the middle member's.
int Connection_Plate_Kind(const BRAMID_2_INPUT& in);

// The table of the steels a steel plate's grade names (stguete.h): the
// Eurocode table while an EN 1995 block is active, else the DIN table.
int Plate_Steel_Table();
// The strengths of the plate of member group `group` (kSideMembers,
// kMiddleMember) at its thickness (plate_strength.h: f_y and f_u by the
// steel table's thickness ranges and EN 1993-1-1, Table 3.1, f_o and f_u of
// an aluminium grade within its range); nothing designed for a member that
// is no plate.
PLATE_STRENGTH Member_Plate_Strength(const BRAMID_2_INPUT& in, int group);

// What the load-duration class "frei" (8), and a class outside the list,
// means for a member's k_mod.
enum class FREE_CLASS_K_MOD {
  // The combination's given k_mod is taken (the load table of the
  // connection, where "frei" is a k_mod typed by hand): the member has one.
  GIVEN,
  // There is none: a single design takes k_mod from its class (the
  // resistance modes), and "frei" gives none.
  NONE,
};
// Some load-duration class, permanent to instantaneous (Member_Has_K_Mod).
constexpr int kAnyLoadDuration = -1;

// Whether a member's material has a k_mod in its service class (EN
// 1995-1-1, Table 3.1; the design library's rule on the member alone): for
// some load-duration class where load_duration is kAnyLoadDuration
// (Member_Without_K_Mod, the design's refusal 171), else for that class,
// permanent to earthquake (Member_Without_Load_Duration_K_Mod, refusal
// 175); the free class and a class outside the list as free_class says. A
// steel or aluminium plate, user values and no member always have one.
bool Member_Has_K_Mod(int kind, int grade, int service_class, int load_duration, FREE_CLASS_K_MOD free_class);

// Where the k_mod that the checks take for a member in a load combination
// comes from (Member_K_Mod).
enum class K_MOD_SOURCE {
  // The member's material, for the combination's load-duration class and
  // the member's service class (EN 1995-1-1, Table 3.1, with the annex).
  MEMBER,
  // The combination's given value: under the class "frei" (and a class
  // outside the list, or a material whose table has no value where the
  // rules refuse none: no member).
  GIVEN,
  // None of its own: a steel or aluminium plate joins with the k_mod of
  // the timber (its own check takes none).
  PLATE,
  // None: the material has no k_mod in its service class (171) or none for
  // the class (175); the connection cannot be designed (material_refusal).
  REFUSED,
};

struct MEMBER_K_MOD {
  K_MOD_SOURCE source = K_MOD_SOURCE::GIVEN;
  double factor = 0.0;  // the material's k_mod (source MEMBER)
  int refusal = 0;      // REFUSED: the design library's code, 171 or 175
  // The k_mod a check takes with the combination's given value: the
  // material's, or the given one; none (not a number) for a plate and a
  // refused member.
  double taken(double given) const;
};

// The one rule of the k_mod that the calculation takes for a member in a
// load combination of the load-duration class kled: the member's for the
// class and its service class; under the class "frei" the combination's
// given value; a material without k_mod in its service class, or without
// one for the class, refused. The window's load table, the fastener and
// member checks and the print list's load table read it, so that a k_mod
// stored with a combination under another class (an older file, an annex
// or a material changed since) is never taken.
MEMBER_K_MOD Member_K_Mod(int kind, int grade, int service_class, int kled);
// The same for the member of member end `end` (BRAMID_2_STAB_TYP) of the
// connection's input.
MEMBER_K_MOD Member_K_Mod(const BRAMID_2_INPUT& in, int end, int kled);
// The check's message of a member that Member_K_Mod refuses: the design
// library's text of 171 or 175, naming the material, its service class and
// the load-duration class ("Kein kmod für Spanplatte P4 in Nutzungsklasse 3
// nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich"); empty where it
// is not refused.
QString K_Mod_Refusal_Text(int kind, int grade, int service_class, int kled);

// Whether a utilisation is fulfilled: at most 1, compared unrounded (a
// value that is not a number is not fulfilled).
bool Utilisation_Fulfilled(double u);

// A value beyond its limit and the limit as a text compares them: both with
// the given decimals, or with as many more (up to `most`) as it takes for
// the value to print on the side of the limit where it lies, above it where
// `above`, else below it ("79.96" against "80.00", never "80.0" < "80.0");
// a value not beyond its limit keeps the given decimals.
struct FIGURES_APART {
  QString value, limit;
};
FIGURES_APART Figures_Apart(double value, double limit, bool above, int decimals, int most);

// A value that a verdict compares with its limit, printed with the given
// decimals, or with as many more as it takes (at most 17 significant
// digits, which read back as the value) for a value above the limit to
// print above it: 1.0049 against 1 with two decimals is "1.005", 100.16 %
// against 100 % with none "100.2", 1.0000000000000002 "1.0000000000000002".
QString Verdict_Figure(double value, int decimals, double limit);

// A value as the position states it: the decimals it was given with, up to
// `most` (the six the input file keeps of a length), trailing zeros
// trimmed, at least `least` ("1.0", "0.39" with one; 0.1 d "0.42", "0.153"
// with two; a side member of 33.75 mm "33.75", not "33.8"). A value that
// sums, differences and halves of typed values give (t/2, l - t) reads as
// exactly; `most` bounds what a value computed otherwise shows (the angle of
// a force with three decimals). A whole number shown without decimals keeps
// no point ("44", not "44.").
std::string Stated_Decimals_Text(double value, int least, int most = kPlateHoleClearanceDecimals);
// A length so, with its unit: "40.25 mm" of a radius typed so.
QString Stated_Length_Text(double mm);
// The decimals Stated_Decimals_Text shows.
int Stated_Decimals(double value, int least, int most = kPlateHoleClearanceDecimals);

// A value as typed and the limit it is decided against, as a comparison
// states them: the value as typed (at least `decimals`), the limit with as
// many decimals (at least `limit_decimals`), and both with as many more as
// it takes (up to twelve, the exact product of two values in millionths,
// Typed_Below_Product) for the value to print on the side of the limit
// where it lies, above it where `above`, else below it: a side member of
// 76.99 mm against (8.19)'s 77 mm reads "76.99" and "77.00", never "77.0 <
// 77.0". With at least the value's decimals the limit never prints on the
// wrong side of a value at or beyond it.
FIGURES_APART Typed_Figures_Apart(double value, double limit, bool above, int decimals, int limit_decimals = 0);

// The decimals of a computed factor of a product line: `decimals`, or as
// many more (up to nine) as it takes for the product that `result_of` forms
// of the factor as printed to give `printed_result` (the result as the line
// prints it, with `result_decimals`) within half a unit of its last digit;
// a checker who multiplies out the line gets its result (n^kef with k_ef =
// 0.852 gave 3.258 beside a printed 3.259; with 0.8522 it gives 3.2589).
int Factor_Decimals(double factor, int decimals, const std::function<double(double)>& result_of, double printed_result,
                    int result_decimals);

// The point-side penetration of a nail, staple or screw (fastener type,
// diameter d, the usable penetration t_pen of the design, mm) and the rule
// the design took, as the print list and the fastener dialog state them:
// - penetration: "Eindringtiefe der Spitze t_pen = 20.0 mm = 4.76 d" and
//   from what depth a shear plane counts (Penetration_Check: 4 d under the
//   national rules of the annex, DIN EN 1995-1-1/NA, NA.11, else d);
// - minimum (nails only): the least penetration of the rules in force, with
//   the national rules NA.11's 4 d, else EN 1995-1-1, 8.3.1.2(1) 8 d for
//   smooth nails and 8.3.1.2(2) 6 d for the other (classed special) nails;
//   minimum_kept whether t_pen reaches it as the design decides it
//   (Penetration_Below: 13.599999999999994 mm reaches 4 d = 13.6 mm; a
//   minimum_kept false is a rule broken that the design did not refuse);
// - message: the design's message 137 ("gemäß 8.3.1.2(1) sollte die
//   Eindringtiefe mindestens 8d betragen") where it stands (message_137)
//   for a smooth nail, the nail that 8.3.1.2(1) is about.
// t_pen_symbol is how the text writes t_pen (the list's subscript escape,
// the dialog's markup). Empty texts for other fasteners.
struct PENETRATION_TEXT {
  QString penetration;
  QString minimum;
  bool minimum_kept = true;
  QString message;
};
PENETRATION_TEXT Penetration_Text(int type, double d, double t_pen, bool message_137, const QString& t_pen_symbol);

// Whether a fastener group has a fastener: a diameter above 0 (the groups
// of a new position's connection have none). Of a group without one the
// window and the list say "kein Verbindungsmittel gewählt"
// (No_Fastener_Text) and state nothing of a fastener.
bool Fastener_Chosen(const VM_DATA_MASKE& mask);
QString No_Fastener_Text();
// Why a fastener group cannot be designed, as the window's arrangement page
// and the list say it: "Verbindungsmittel nicht nachweisbar: <why>" of the
// grid (and of the mask of the single-fastener modes), "Kreis 1 (2) nicht
// nachweisbar: <why>" of a circle.
QString Group_Not_Designable_Text(const BRAMID_2_INPUT& in, const VM_DATA_MASKE* mask, const QString& why);

// What the list and the window say of a nail, staple or screw that passes
// through all its members (penetration state 4 of Penetration_Check): "Schraube
// ist zu lang => kürzere Schraube wählen!", "Nagel ist zu lang => kürzeren
// Nagel wählen!", "Klammer ist zu lang => kürzere Klammer wählen!"; empty for
// any other state or fastener.
QString Too_Long_Text(int type, int penetration_state);

// Whether the design library's message list holds the code (after a design).
bool Calc_Message_Written(int code);

// The fastener of a group (a mask of the grid or a circle) whose design the
// list and the window state: its first one driven from the side member
// where there is one, else its first; -1 without any.
int Group_First_Fastener(const BRAMID_2_DATA& data, const VM_DATA_MASKE* mask);

// The penetration statement (Penetration_Text) of a group: its first
// fastener's design in the governing combination of the fastener check;
// empty texts without a design, and for fasteners other than nails, staples
// and screws.
PENETRATION_TEXT Group_Penetration_Text(BRAMID_2_DATA* data, const VM_DATA_MASKE* mask, const QString& t_pen_symbol);
