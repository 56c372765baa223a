// The one data object of the connection: the user's inputs, the load
// combinations at the node, the fastener positions, the intermediate records
// of the checks and every result. The main window, the dialogs, the print
// list and the import read and write its members in place.
#pragma once

#include <QBrush>
#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstddef>
#include <vector>

#include "arrangement_spacings.h"
#include "bramid_2_input.h"
#include "check_bearing.h"
#include "check_records.h"
#include "edge_loads.h"
#include "knoten.h"
#include "member_check.h"
#include "net_sections.h"
#include "vm_records.h"

// The fastener rows along one direction: the rows (each the ordered position
// indexes it holds), an index vector, the rotated points of each row and a
// vector of values. Beside them what the rows were found from (angle,
// tolerance, positions): the rows are searched again only when one of these
// changes.
struct VM_REIHEN {
  QList<QVector<int>> reihen;
  QVector<int> index;
  QList<QPolygonF> punkte;
  QVector<double> werte;
  bool found = false;
  double found_angle = 0.0, found_tolerance = 0.0;
  QVector<double> found_positions;  // x, y of each position
};

class BRAMID_2_DATA : public QObject {
  Q_OBJECT
 public:
  BRAMID_2_DATA();
  ~BRAMID_2_DATA() override;

  int results_current;                                   // 1 while the results belong to the current inputs
  QList<KNOTEN_SCHNITTGROESSEN> lasten;                  // load combinations at the node, table order
  int sum_last;                                          // load-sum choice of the load table, 0..3
  QSettings settings;                                    // not used by the model
  int check_count;                                       // checks run by the last connection check
  QVector<CHECK_RESULT> check_results;                   // result list of the last connection check
  QVector<double> working_values;                        // not used by the model
  double max_utilisation;                                // largest utilisation of the result list
  double vorlage_winkel;                                 // angle of the chosen connection template
  int vorlage;                                           // number of the chosen connection template
  int cal_auto;                                          // automatic calculation switched on
  int nk_sni;                                            // decimals of the load table
  int masstab_optimal;                                   // print option: drawings at the optimal scale
  int import_mat;                                        // import option: materials from the frame model
  int import_geo;                                        // import option: geometry from the frame model
  int slider_sh, slider_mh;                              // sliders of the arrangement page
  int option;                                            // set to 1, not read by the model
  int skizze_snidef;                                     // print option: sketch of the sign convention
  int sni_alle;                                          // print option: all load combinations
  int koor_vm;                                           // print option: fastener coordinates
  int nw_vm_ausfuhrlich;                                 // print option: detailed fastener check
  BRAMID_2_INPUT input;                                  // the input record
  VM_GRUPPE vm_gruppe;                                   // the fastener group
  VM_MASSGEBEND vm_massgebend;                           // governing fastener, combination, utilisation
  QVector<VM_LASTFALL_ERGEBNIS> vm_ergebnisse;           // fastener check per load combination
  QVector<VM_NICHT_NACHWEISBAR> vm_nicht_nachweisbar;    // fasteners not verifiable, once per fastener and code
  LOCHLEIBUNG_MASSGEBEND lochleibung_massgebend;         // governing record and factors of the bearing check
  QVector<LOCHLEIBUNG_LASTFALL> lochleibung_ergebnisse;  // bearing check per load combination
  MEMBER_RESULT member_results[4];                       // one per BRAMID_2_STAB_TYP
  QVector<MEMBER_CASE_RESULT> member_case_results[4];    // per member and load combination
  VM_CALC_PARAM calc_param;                              // the record of the fastener designed last
  // The arrangement's distances in an aluminium plate that the bound of each
  // fastener takes (Arrangement_Plate_Distances), set by the fastener check.
  PLATE_DISTANCES plate_distances{};
  VM_REIHEN reihen_1;  // fastener rows along member 1
  VM_REIHEN reihen_2;  // fastener rows along member 2

  // Load-duration class names by index; flag chooses the text of class 5.
  QString kled_name(int index, int flag) const;
  int kled_index(const QString& name) const;
  // Points the process-wide annex pointers at the blocks of the active annex.
  void refresh_nad_pointers();
  // The crack factors k_cr of the active annex in the member record of the
  // member check (flag of annex mode set); the record, or null when the
  // annex has no national factor for the member's material (the record then
  // holds the general factor).
  MEMBER_SECTION* set_crack_factor(MEMBER_SECTION* record);
  // The crack factor of a member of the kind with the shear strength f_v_k
  // (N/mm²) under the active annex, with its rule (crack_factor.h).
  CRACK_FACTOR crack_factor(int kind, double f_v_k) const;

  // Writes the input file to the given path: 1 when it was written whole and
  // put in place of the old file, 0 otherwise (the old file is untouched).
  int write_input_file(const char* path);
  // Reads the input file of the given path (see read_data).
  int read_input_file(const char* path);
  // The values the last reading took otherwise than the file states them,
  // as its messages say them (values replaced, the bolt of an earlier
  // version's new position designed as the window designs it): each note its
  // lead sentence, then one change a line ("field: value of the file →
  // value taken"); empty after a reading that took every value as stated.
  const QList<QStringList>& reading_notes() const { return reading_notes_; }
  // The notes of reading_notes that still hold of the record and the
  // position's file, which a print list states at its head on every road:
  // none once write_data has saved the position (the file then states what
  // is designed, and its reading takes nothing otherwise); else each note
  // while the record holds what the reading took in every field the note
  // names (a field changed since is no longer the reading's), and a note of
  // the fastener groups the mode designs while the mode is the one read.
  QList<QStringList> standing_reading_notes() const;
  // What the file states of the values that every reading sets itself (the
  // design library's switch zusatz_schalter 1, bit 2 of the print options, a
  // capacity table's count below 1 as 1; a new position: the record's). The
  // writer writes the file's where the record holds what a reading makes of
  // it: a file read and saved unchanged is the file read, and a reading takes
  // either alike.
  struct STATED_BY_FILE {
    int zusatz_schalter = 1;
    int print_bit_2 = 1;
    double tabs_anzahl = 1.0, tabz_anzahl = 1.0;
  };

  // Connection checks: shared operations (check_shared.cpp).
  // The smallest distance of a fastener to the outline of the metal plate
  // (-1 without a plate); the fastener (from 0) and the end or edge of the
  // plate it lies nearest to (END_LEFT ... EDGE_LOWER) when asked.
  double min_edge_distance(int* fastener = nullptr, int* towards = nullptr);
  // The outline of member 0 (side) or 1 (middle) as the arrangement's
  // distances take it (Arrangement_Edge_Distances).
  MEMBER_STRIP_OUTLINE member_strip_outline(int member) const;
  void group_fastener_rows(double angle, double tolerance);
  void group_fastener_rows_mh(double angle, double tolerance);
  // Of each member the net section with the smallest area (the most holes):
  // the one the shear check takes; the rows across both members grouped
  // (group_member_rows). A member whose values are not asked for is not
  // worked out.
  void net_section(double* A_n_sh, double* I_n_sh, double* W_n_sh, double* A_n_mh, double* I_n_mh, double* W_n_mh);
  // The rows across both members (reihen_1, reihen_2), each with the first
  // fastener's hole as its tolerance.
  void group_member_rows();
  // The hole of a fastener of the mask in member 0 (the side members, both
  // together) or 1 (the middle member): what its net section loses, over
  // which width; a plate's hole is Mask_Plate_Hole. Without a mask the
  // record of the fastener designed last.
  MEMBER_HOLE member_hole(const VM_DATA_MASKE* mask, int member) const;
  // The net sections of member 0 or 1 through the fastener group, each
  // fastener with the hole of its own group; worked out once for the same
  // positions, holes and member (both halves of a member in one check, the
  // print list after it) and kept with them.
  std::shared_ptr<const MEMBER_SECTIONS> kept_member_sections(int member) const;
  MEMBER_SECTIONS member_sections(int member) const;
  // Drops the kept sections: the next asks work them out anew.
  void forget_member_sections();
  MEMBER_RESULT* get_member_result(int stab_typ);
  MEMBER_CASE_RESULT* get_member_case_result(int stab_typ, int index);
  int count_member_case_results(int stab_typ) const;
  QString member_name(int stab_typ, int variant) const;
  int member_nkl(int stab_typ) const;
  int copy_check_switches();
  // Member check engine record of one member (check_members.cpp).
  int fill_member_record(int stab_typ, MEMBER_SECTION* record, double k_mod, SECTION_DIMS* dims, double* section_values,
                         int* n_values, int* value_mask);
  // The same with the member's net sections worked out before (the member
  // check builds them once).
  int fill_member_record(int stab_typ, const MEMBER_SECTIONS& sections, MEMBER_SECTION* record, double k_mod,
                         SECTION_DIMS* dims, double* section_values, int* n_values, int* value_mask);
  // The connection check of mode 2 (connection_check.cpp): the fastener group,
  // the load distribution and the checks of the fasteners, the members and
  // the bearing; cal_nachweise calls it in the connection mode.
  int cal_nachweise_anschluss(int nachweis_cal);
  // check_nachweise after the fastener coordinates are computed: group,
  // load distribution, or the message on an empty arrangement.
  int check_nachweise_prepared(int show_message);
  // Notes on what a connection check leaves out (layout_notes.cpp). The
  // fasteners that the layout left out of the grid or the circles ("Nur 3 von
  // 9 ..."), empty when it placed all or none.
  QString omitted_fasteners_note() const;
  // No fastener placed: what bounds the area, per member its width against
  // the edge distances and its overhangs against the end distances of the
  // arrangement's fastener (each group of two circles); limiting_only: only
  // the lines of the relations that leave no room.
  QString layout_limits_text(bool limiting_only = false);
  // The message of an arrangement without a fastener: the check's first line
  // and the limits.
  QString no_fastener_text(bool limiting_only = false);
  // In place of the checks of a position without load combinations, or
  // whose combinations carry no force and no moment.
  static QString no_loads_note();
  // A load combination whose node is not in equilibrium (Node_In_Equilibrium,
  // knoten.h): its sums, that the connection is designed for the loads of
  // both member groups, and, after a fastener check, the group whose load
  // governed with both groups' utilisations. Empty for a node in equilibrium.
  // brief: without the sums, for the window (its load table shows them).
  QString equilibrium_note(int lastfall, bool brief = false) const;
  // The arrangement against the minimum spacings and distances of the
  // members (arrangement_check.cpp). The rule of a group's fastener in the
  // side member (member 0) or the middle member (1): its own material's, the
  // spacings the largest over every direction of the force (the envelope of
  // cal_vm_abstaende_max), the grain along the member's axis; *source says
  // where it comes from.
  PAIR_RULE spacing_rule(VM_DATA_MASKE* mask, int member, QString* source = nullptr);
  // The member (0 side, 1 middle) as the print list names it, without its
  // end ("Mittenholz", "Bleche", "Seitenholz 2").
  QString spacing_member_name(int member) const;
  // A timber member beside a metal plate takes the reduced nail spacings of
  // steel-to-timber joints with this group's fastener (EN 1995-1-1,
  // 8.3.1.4(2)).
  bool spacing_reduced_beside_plate(VM_DATA_MASKE* mask, int member);
  // The spacings and distances of the arrangement laid out, per group and
  // member, against the members' minimums.
  QVector<SPACING_LINE> arrangement_spacing_lines();
  // Each circle's spacing along the circle against its minimum.
  QVector<CIRCLE_SPACING> circle_spacings();
  // Each circle's line spacing p2 in each steel or aluminium plate against
  // EN 1993-1-8, Table 3.3 (staggered lines: 1.2 d0).
  QVector<CIRCLE_PLATE_SPACING> circle_plate_spacings();
  // A grid's line spacings p2 in each steel or aluminium plate, across its
  // rows and across its columns where it has two of them, against
  // EN 1993-1-8, Table 3.3 (staggered lines: 1.2 d0).
  QVector<GRID_PLATE_SPACING> grid_plate_spacings();
  // Why holes of the arrangement in a metal plate bear nothing although the
  // arrangement keeps its spacings (EN 1993-1-8, Table 3.4: k1 = 1.4 p2/d0 -
  // 1.7 <= 0 for 1.2 d0 <= p2 <= 1.7/1.4 d0, or no αb): one line a spacing,
  // empty where every hole bears.
  QStringList bearing_void_reasons();
  // The direction classes of the forces of the load distribution on the
  // holes of the plate m reads (Plate_Hole_Forces), worked out once for the
  // distribution and the plate's reading (or gathered by the bearing check
  // on its way through the forces).
  const PLATE_HOLE_FORCES& plate_hole_forces(const LOCHLEIBUNG_MASSGEBEND& m);
  // Where those forces first read each family of the plate's lines at each
  // hole (Plate_Line_Loads): from the classes where they are kept, else
  // from the distribution, read only until every hole has read both.
  PLATE_LINE_LOADS plate_line_loads(const LOCHLEIBUNG_MASSGEBEND& m);
  // The least distance r1 - r2 of two circles: the larger spacing of both
  // circles' fasteners in either member (that member's name in *member).
  double circles_distance_min(QString* member = nullptr);
  // Why the arrangement laid out cannot be checked: a circle's radius not
  // above 0, two circles closer than circles_distance_min, two fasteners on
  // one point, two fasteners closer than a member's rule allows (the member,
  // its rule, the spacings and the fasteners named). Empty when it can.
  // with_remedy: a grid's line spacing in a plate below its minimum with
  // what designs it (grid_plate_remedy), which tries the position again at
  // other values; without it, the refusal's other text alone (whether it
  // refuses is the same).
  QString arrangement_refusal(bool with_remedy = true);
  // What designs a grid whose line spacing g in a plate lies below its
  // minimum (plate_remedy.cpp): the least a1 (across the columns) or a2
  // (across the rows) and, in a diamond, the least angle δ between its rows
  // and columns, each in tenths above the value typed, at which a copy of
  // the position with that value typed in is not refused, every hole of the
  // plate bears under the forces of its own combinations (EN 1993-1-8, Table
  // 3.4; EN 1999-1-1, Table 8.5) and the bearing check is fulfilled
  // ("Lochleibung erfüllt ab a1 = 124.3 mm oder ab δ = 16.8°", with the
  // side members' angle to type where it is another figure than δ); where
  // none is found, the least at which every hole
  // bears ("alle Löcher tragen ab ...; bis ... kein Wert gefunden, bei dem
  // die Lochleibung erfüllt ist"), or that none was found up to the values
  // tried. Empty for a g without a minimum.
  QString grid_plate_remedy(const GRID_PLATE_SPACING& g) const;
  // Members whose material has no k_mod in their service class (EN 1995-1-1,
  // Table 3.1; the Steico products and the laminated beech panel in service
  // class 3 by their approvals), or none for the load-duration class of a
  // combination (Member_K_Mod: medium fibreboard in service class 2
  // under permanent to medium actions): the connection cannot be designed.
  // One line a member (and class), naming the member, its material, the
  // service class and the load-duration class with its combinations (the
  // first three by name); empty when every member has a k_mod for every
  // combination (metal plates always).
  QString material_refusal() const;
  // The fastener groups of the arrangement (the grid, or circle 1 and 2)
  // whose fastener the members' materials rule out (Fastener_Member_Text,
  // the rule by which the fastener tree greys it): one line a group, "Raster:
  // Scheibendübel C2 verbindet ein Stahl- oder Aluminiumblech mit Holz: keine
  // Bemessung möglich, da ..."; empty when the members allow every group's
  // fastener. The connection is then not designed, whatever its arrangement.
  QString fastener_member_refusal() const;
  // The nail groups of the arrangement driven into the middle member from
  // both faces of a double-shear connection (the fasteners laid out from
  // both side members) whose nails overlap there closer to the far faces
  // than EN 1995-1-1, 8.3.1.1(7) allows (t - t2 not above 4 d;
  // Nail_Overlap_From_Both_Faces, shear_planes.h): one line a group, "Raster:
  // Nägel von beiden Seiten übergreifen sich im Mittenholz: t - t2 = 60.0 -
  // 50.0 = 10.0 mm ≤ 4 d = 16.8 mm ...", then a line of what mends it ("Die
  // Verbindung kann nicht bemessen werden => kürzere Nägel oder ein
  // dickeres Mittenholz wählen!"); empty where no group's nails overlap so.
  // The connection is then not designed. *fasteners (may be null): what
  // overlaps, "Nägel", "Klammern" or "Nägel und Klammern" (staples take the
  // nails' rule, 8.4(1)); empty with the refusal.
  QString nail_overlap_refusal(QString* fasteners = nullptr) const;
  // The steel and aluminium plates of the connection that their grade gives
  // no strengths for at their thickness (plate_strength.h: a steel plate
  // thicker than its table's ranges, a sheet steel of EN 10346 outside
  // EN 1993-1-3's 0.45 .. 15 mm, an aluminium plate outside its alloy's
  // range, EN 1999-1-1, Table 3.2): one line a plate, "Mittenblech:
  // Stahlblech S355 (St52): t = 90 mm > 80 mm; die Stahltabelle und DIN EN
  // 1993-1-1, Tab. 3.1 geben fy und fu der Güte nur bis t = 80 mm; die
  // Verbindung kann nicht bemessen werden."; empty where every plate has
  // them. The connection is then not designed: no check of it would take a
  // value its grade does not give.
  QString plate_refusal() const;
  // The message of an arrangement that cannot be checked: a member without
  // k_mod (material_refusal), a fastener the members rule out
  // (fastener_member_refusal), nails overlapping in the middle member
  // (nail_overlap_refusal), a plate without strengths at its thickness
  // (plate_refusal), no fastener placed (no_fastener_text), else
  // arrangement_refusal.
  QString arrangement_message(bool limiting_only = false);
  // The whole design record of fastener vm in load combination lastfall of
  // the last fastener check (the check keeps only each combination's
  // governing values), computed again as the check computed it,
  // with the 0.85 of two circles of fasteners; the calculation record too
  // when asked. The data object's record and the check's results stay as
  // they are. Returns the design's message code, -1 for a pair the check
  // did not design.
  // With `circles` false the design's own values, without the 0.85.
  int fastener_design(int lastfall, int vm, Erg_Verbindungsmittel* erg, VM_CALC_PARAM* record = nullptr,
                      bool circles = true);
  // The results of every fastener (position order) in load combination
  // lastfall of the last fastener check, worked out again as the check
  // worked them out (it keeps only each combination's governing values);
  // empty for a combination the check did not design and where they do not
  // give the values it kept (an input changed since). The data object's
  // record and the design library's messages stay as the check left them.
  std::vector<VM_ERGEBNIS> fastener_results(int lastfall);
  // Why fasteners of the last fastener check could not be designed: one
  // reason a line, with the numbers (from 1) of the fasteners it concerns,
  // in the order found; of the combination lastfall, or of all (-1). The
  // results and the check's record stay. With the combination's results
  // when they are at hand (fastener_results).
  QVector<FASTENER_FAILURE> fastener_failures(int lastfall);
  QVector<FASTENER_FAILURE> fastener_failures(int lastfall, const std::vector<VM_ERGEBNIS>& results);
  // The reason of a failed design in the connection's words: a member too
  // thin for nails that are not predrilled is named as the connection names
  // it, with its thickness and the thickness the design asked for (EN
  // 1995-1-1 (8.18) or (8.19)); any other code its message text. swapped:
  // the record's members changed places (driven from the middle member).
  // mask: the group's (null: none); where its side of driving is the cause
  // of the refusal, the text begins with it (driving_side_text).
  QString design_failure_text(int code, const VM_CALC_PARAM& record, bool swapped, const VM_DATA_MASKE* mask = nullptr);
  // The side of driving as the cause of a refused design of a nail, staple
  // or screw in one shear plane driven from the middle member (the group
  // driven alternately or from the middle member) where the same fastener
  // driven from the side member is designed: "Eintreibseite wechselseitig,
  // vom Seitenholz 2 aus eingetrieben: ", "Eintreibseite einseitig von
  // hinten, vom Seitenholz 2 aus eingetrieben: "; empty otherwise (the
  // reason then lies in the fastener or the members, whichever side it is
  // driven from). The data object's record and the design library's
  // messages stay.
  QString driving_side_text(const VM_DATA_MASKE& mask, bool swapped);
  // design_failure_text without the side of driving.
  QString member_failure_text(int code, const VM_CALC_PARAM& record, bool swapped) const;
  // The calculation record of one fastener of a mask as its dialog designs
  // it (cal_nachweise_vm_maske): in the connection mode with the class and
  // k_mod of the combination design_combination names; a member without
  // k_mod for that class leaves the k_mod to the design, which refuses it.
  // 0 without a record or mask.
  int dialog_record(VM_CALC_PARAM* record, VM_DATA_MASKE* mask, int switch_holz, int schnittig);
  // The short text of the code a single design of the mask returned (as
  // cal_nachweise and cal_nachweise_vm_maske assemble its record), naming the
  // material, service class and load-duration class of a member without
  // k_mod (Calc_Message_Text_Of); code-page-437 bytes in the design
  // library's static buffer, null for code 0.
  const char* design_refusal_text(int code, VM_DATA_MASKE* vm_maske, int switch_holz, int schnittig);
  // One fastener of a group's mask designed as its dialog designs it, from
  // every side its fasteners are driven from: 0 when it can be designed,
  // else the first message code, its reason in *text. Neither the results
  // nor results_current change.
  int group_design_message(const VM_DATA_MASKE& mask, QString* text);
  // The load combination whose class and k_mod cal_nachweise_vm_maske takes
  // in the connection mode: the one that governed the last fastener check of
  // the present combinations, else the first; -1 in the other modes and
  // without combinations (the input's class then).
  int design_combination() const;
  // The bearing line of fastener vm in load combination lastfall of the last
  // bearing check (check_bearing.cpp); a line of zeros (rand -1) outside it.
  LOCHLEIBUNG_ZEILE bearing_line(int lastfall, int vm) const;

 public slots:
  int cal_nw_verbindungsmittel();
  int cal_nw_holz(BRAMID_2_STAB_TYP stab_typ);
  int cal_nw_lochleibung();

 public slots:
  void write_data();
  int read_data();

  // Spacings and the fastener layout.
  void cal_vm_abstaende(VM_DATA_MASKE* vm_maske, Erg_Verbindungsmittel* ret, double alfa_SH, double alfa_MH);
  void cal_vm_abstaende_max(VM_DATA_MASKE* vm_maske, Erg_Verbindungsmittel* ret);
  void cal_Koordinaten_vm();
  // Member outlines in the view, their cross-sections and the connection area.
  QPolygonF makePolySH(BERECHNUNG_MODI modus = BERECHNUNG_ANSCHLUSS, QBrush* brush = nullptr, double* l1 = nullptr,
                       double* l2 = nullptr, int rotate = 1);
  QPolygonF makePolyMH(BERECHNUNG_MODI modus = BERECHNUNG_ANSCHLUSS, QBrush* brush = nullptr, int rotate = 0);
  QPolygonF makePoly_Quer_MH(BERECHNUNG_MODI modus = BERECHNUNG_ANSCHLUSS, double delta = 0);
  QPolygonF makePoly_Quer1_SH(BERECHNUNG_MODI modus = BERECHNUNG_ANSCHLUSS, double delta = 0);
  QPolygonF makePoly_Quer2_SH(BERECHNUNG_MODI modus = BERECHNUNG_ANSCHLUSS, double delta = 0);
  QPolygonF makePolyAnschluss_vm(Erg_Verbindungsmittel& ret);
  // Calculation driver.
  int check_nachweise(int show_message);
  int cal_nachweise(Erg_Verbindungsmittel* ret, VM_DATA_MASKE* vm_maske = nullptr, int nachweis_cal = 0);
  // One fastener of a group's mask (the fastener dialog); results_current
  // stays: the design of one fastener makes no check of the connection current.
  int cal_nachweise_vm_maske(Erg_Verbindungsmittel* vm_erg, VM_DATA_MASKE* vm_maske, int switch_holz, int schnittig);
  // Print list of results (print_slots.cpp): the work is the print library's,
  // joined at start through Set_Print_List_Hooks (print_hooks.h).
  int Calculate_Print_Results();
  void Print_OliView();
  void Print_OliPrint();

 signals:
  void data_saved();

 private:
  // Set when the last read stopped at an error: the file on disk then holds
  // more than the record, and is kept beside it before it is overwritten.
  int read_failed_ = 0;
  QList<QStringList> reading_notes_;
  // Of each note of reading_notes_, the words of 8 bytes of the record that
  // it names: those in which the reading changed the record (a whole
  // double, an int with its neighbour), and for a note of the groups the
  // mode designs the word of the mode (standing_reading_notes).
  QList<std::vector<std::size_t>> reading_note_words_;
  // The record as the last reading left it, and whether the position's file
  // is still the one read (no save since).
  BRAMID_2_INPUT record_read_{};
  bool file_as_read_ = false;
  STATED_BY_FILE stated_;
  // The ends and edges the fasteners' forces load, kept from one
  // arrangement check to the next (arrangement_check.cpp).
  EDGE_LOAD_MEMO edge_loads_;
  // The classes of the forces on a plate's holes, kept likewise
  // (check_bearing.cpp).
  PLATE_FORCE_MEMO plate_forces_;
  // The net sections of member 0 and 1 with what they were worked out from.
  mutable MEMBER_SECTIONS_KEPT kept_sections_[2];
};

// Why an end or edge distance of a spacing line is the loaded or the
// unloaded one, for the list and the refusal (side: END_LEFT ... EDGE_LOWER):
// "Nr. 3, Last 2: Kraft zum Rand, α = 90.0°" (the fastener's number only
// with_fastener), ""oben Zug (a4t)" gewählt", "keine Kraft zum Rand"; empty
// for a plate.
QString Edge_Reason_Text(int side, const EDGE_REASON& reason, bool with_fastener = true);

// Where the minimum spacings of a timber member come from, by the spacing
// rule code of its design (Min_Spacings): the table of EN 1995-1-1
// ("DIN EN 1995-1-1, Tab. 8.2"), the rule of Kerto-S or Kerto-Q that the
// design takes in its place for the fastener (Lvl_Spacing_Set), or the
// fastener's approval where no table applies.
QString Timber_Spacing_Source(int spacing_code, int type, int kind, double d);

// Exists from static initialisation to the end of the process.
extern BRAMID_2_DATA bramid_2_data;
