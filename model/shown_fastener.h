// The single fastener of the modes of one fastener as the window's fastener
// page shows it, and so designs it.
//
// The page shows a fastener in the form of its type: the sizes of a nail,
// special nail, staple or wood screw in their fields, the diameter and
// length of a catalogued screw or approved nail in the catalogue's lists
// (and the row's values beside them), the screw-in angle, the washer of a
// screw, bolt or connector, the user screws' forms, the grade in the type's
// list and f_u,k in its field. What a field shows, the window designs and
// saves. A position may hold a value that the page cannot show: a size
// below its field's least value (a size never entered, 0), a length that
// the row the file names does not offer, a grade the type's list lacks, an
// automatic washer of no diameter, the sizes of a nail, special nail,
// staple or wood screw chosen from the lists that are not those of the row
// and length the file names (the lists then move to the first row that
// gives them, or, where none does, the form becomes user-defined and shows
// them in its own fields: the sizes designed stay the file's). The page
// shows the nearest it can; the
// reader of the input file takes that value in the modes of one fastener
// (Single_Fastener_As_Shown), says so at the open, and zq-printlist states
// it at the head of its list: both roads design one fastener from one file.
//
// Lengths in mm, f_u,k in N/mm², angles in degrees.
#pragma once

#include <QStringList>

#include "bramid_2_input.h"
#include "vm_data_maske.h"

// The grade lists of the fastener windows, by steel grade id (stguete.h):
// a bolt's and a wood screw's list holds the bolt classes, the steels and
// "fuk frei" (a tensile strength typed in), a dowel's the steels, a
// connector's bolt the bolt classes.
constexpr int kFreeTensileStrength = -99;
inline constexpr int kBoltClassGrades[] = {22, 23, 24, 25, 26, 27};  // FK 3.6, 4.6, 4.8, 5.6, 5.8, 8.8
inline constexpr int kDowelSteelGrades[] = {29, 30, 31};             // S235, S275, S355

// The grade that the grade list of the type shows for a stored grade: the
// grade where the list holds it, "fuk frei" for a negative grade (a strength
// of its own) where the list has that entry, else the list's second entry;
// the stored grade for a type without a list that the design takes (nails,
// staples, special nails, the SPAX and ASSY screws).
int Shown_Fastener_Grade(int type, int grade);

// A grade as its list names it, with its tensile strength ("FK 4.6, f_u,k =
// 400 N/mm²"), "fuk frei" for a strength of its own; a grade of no list by
// its number. And a line of a note on a value taken otherwise than the file
// states it: "label: value of the file → value now".
QString Shown_Grade_Text(int id);
QString Changed_Value_Line(const char* label, const QString& before, const QString& now);

// The series of Washer_Outer_Diameter (vm_factors.h): the washers of bolts
// (DIN 440 sizes, also wood screws, connectors and the ASSY cylinder head),
// the pressed and turned washers of the ASSY countersunk head, the SPAX
// washers.
enum WASHER_SERIES {
  WASHER_SERIES_BOLT = 0,
  WASHER_SERIES_PRESSED = 1,
  WASHER_SERIES_TURNED = 2,
  WASHER_SERIES_SPAX = 3
};
// The series of the automatic washer of a type: the SPAX screws' own, the
// ASSY countersunk head's turned or pressed washer (turned unless the mask
// names the pressed one, 1, as the list states it), the bolts' for every
// other type.
int Automatic_Washer_Series(int type, bool turned);

// The washer form of the mask's type as the page shows the mask: whether the
// washer is used (a bolt's and a connector's always), its diameter and the
// "automatisch" box, before the box gives the automatic size. The washer the
// design takes where the mask uses one with a diameter, "automatisch" only
// where that diameter is the automatic size (a stored diameter of another
// size is shown and designed as stored); else the form's own values, a
// washer of no diameter automatic. False for a type without a washer form.
struct SHOWN_WASHER {
  int used = 0;
  double du = 0.0;
  int automatic = 0;
};
bool Shown_Washer(const VM_DATA_MASKE& m, double d, SHOWN_WASHER* w);
// The diameter that the automatic washer of the mask's type follows: the
// list's (a bolt's, a catalogued screw's; 0 without a row chosen), the wood
// screw's field, a connector's bolt.
double Washer_Rule_Diameter(const VM_DATA_MASKE& m);
// The fields of the mask that the washer form of its type keeps: its
// diameter, its "automatisch" box and, for the screws, its group (null: the
// form's washer is always used). All null for a type without a washer form.
struct WASHER_FORM_FIELDS {
  double VM_DATA_MASKE::*du = nullptr;
  int VM_DATA_MASKE::*automatic = nullptr;
  int VM_DATA_MASKE::*used = nullptr;
};
WASHER_FORM_FIELDS Washer_Form_Fields(int type);

// Takes into the mask of the modes of one fastener the values that the page
// shows in place of the mask's where it cannot show them as they are, so
// far as the design takes them; one line a change ("Nagel d in mm: 0.5 →
// 1", the field named as the page labels it), empty when the page shows the
// mask as it is. Needs the catalogues loaded.
QStringList Single_Fastener_As_Shown(VM_DATA_MASKE* m);
// The note of the reading on the single fastener of a position in the modes
// of one fastener (Single_Fastener_As_Shown, which it applies to the input
// record's mask): its lead, then a line a change; empty where the window
// shows the file's fastener as it is, and in the connection's mode, which
// does not design that fastener.
QStringList Single_Fastener_Note(BRAMID_2_INPUT* in);
