// The internal-forces import without its window: everything the main
// window's import does before it writes its widgets and shows the protocol
// dialog.
//
// Import_Members_And_Forces
//   1. gives every member that takes part (the presence flags of the load
//      record that fill_load_members prepared: 0 side member left, 1 side
//      member right, 2 middle member left, 3 middle member right) the next
//      slot and the tool name "Seitenholz links", "Seitenholz rechts",
//      "Mittenholz links" or "Mittenholz rechts";
//   2. runs Import_BeamCutMultiResults(1000, 45119, 0, 1, n, names)
//      (beamcut.h: component selection, archive extraction, internal-forces
//      tool, result file);
//   3. checks that the members meet in one node (the sum of the distances of
//      the control points from the first one at most 0.05), lie in one plane
//      (deviation at most 0.2) and that opposite members form a straight line
//      (within 1 degree);
//   4. decides the materials, angles, member sides and cross-sections to
//      write (as import_mat and import_geo allow) and turns every result row
//      into one load combination: per member N = force 1, V = force 3,
//      M = moment 2 of its cut in its own frame in the plane, k_mod the row's
//      value, the load-duration class 6 ("außergewöhnlich") for a row code
//      other than 0, else 8 ("frei");
//   5. writes the protocol, warnings and errors texts and empties the store.
// Nothing of the main window is touched: the caller writes what the result
// says, sets the dialog's texts (Show_Import_Protocol) and, as the dialog's
// answer says, replaces or extends the load table.
//
// A pair whose two members have different materials takes the left
// member's when it is timber, else the right one's. A grade code without a
// grade of the program (0, or a grade beyond the kind's list) keeps the
// grade shown and is warned about.
#pragma once

#include <QList>
#include <QString>

#include "knoten.h"
#include "member_geometry.h"

class Dlg_Import;

struct MEMBER_IMPORT_REQUEST {
  KNOTEN_SCHNITTGROESSEN load;  // after fill_load_members: presence flags, angles
  int import_mat = 0;           // take the timber materials over
  int import_geo = 0;           // take the angles and cross-sections over
};

// What the import writes for the side members (pair 0) or the middle members
// (pair 1).
struct MEMBER_IMPORT_PAIR {
  // Material (import_mat, written also when an error stops the import):
  // set_material_type_..(kind), fill_cb_Holzguete_..(true), and the grade
  // into cb_holzguete_.. unless it is -1 (keep the grade shown).
  bool material_set = false;
  int kind = 0;
  int grade = -1;
  // Geometry (only when MEMBER_IMPORT_RESULT::geometry): the angle in
  // degrees for sb_alfa_.., the member sides (1 left: rb_li_.., 2 right:
  // rb_re_.., 3 both: rb_lire_.., 0 none: the radios stay) and, when
  // section_set, thickness and width in mm for sb_t_.. and sb_b_...
  double angle = 0.0;
  int sides = 0;
  bool section_set = false;
  int thickness = 0;
  int width = 0;
};

struct MEMBER_IMPORT_RESULT {
  int rows = 0;     // result rows read; 0: nothing was read
  QString refusal;  // why nothing was read (rows 0), one line
  QString protocol;
  QString warnings;
  QString errors;
  MEMBER_IMPORT_PAIR pairs[2];
  bool geometry = false;                       // angles, sides and sections are to be written
  QList<KNOTEN_SCHNITTGROESSEN> combinations;  // one per row, file order; empty after an error

  // What the checks found, per member (BRAMID_2_STAB_TYP).
  bool present[4] = {};
  double angle[4] = {0.0, 180.0, 0.0, 180.0};  // degrees, in the plane
  double node_distance = 0.0;                  // sum of the control points' distances
  double plane_deviation = 0.0;
  YRD_FRAME plane{};
};

MEMBER_IMPORT_RESULT Import_Members_And_Forces(const MEMBER_IMPORT_REQUEST& request);

// The protocol, warnings, errors and the refusal reason into the dialog.
void Show_Import_Protocol(Dlg_Import& dialog, const MEMBER_IMPORT_RESULT& result);
