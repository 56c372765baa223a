// The result display of one fastener design in a set of the three result
// panes (VM_ERG_WIDERSTAND, VM_ERG_DUEBEL, VM_ERG_FEHLER). The fastener
// dialog shows its one set, the main window writes the same into both of its
// sets.
#pragma once

#include <QString>

class VM_ERG_WIDERSTAND;
class VM_ERG_DUEBEL;
class VM_ERG_FEHLER;

// The values of one design that the panes show, forces in N.
struct VM_RESULT_VALUES {
  double fv_rk = 0.0;  // lateral resistance F_v (connector unit: connector and bolt together)
  double fv_rd = 0.0;
  double fv_rk_duebel = 0.0;  // connector part of a connector unit
  double fv_rd_duebel = 0.0;
  double fv_rk_bolzen = 0.0;  // bolt part of a connector unit
  double fv_rd_bolzen = 0.0;
  double fax_rk = 0.0;  // axial resistance in tension
  double fax_rd = 0.0;
  double fax_druck_rk = 0.0;  // axial resistance in compression (full-thread screws)
  double fax_druck_rd = 0.0;
  int hinweis_code = 0;  // long message text of a note; 0 none
  // Why the fastener has no withdrawal capacity where a rule took it away
  // and the lateral design stands (axial_note of vm_result_values.h), shown
  // as a note below the values; empty for none.
  QString axial_note;
  // That a nail, staple or screw passes through all its members and a
  // shorter one is to be chosen, as the print list says it
  // (penetration_note of vm_result_values.h), shown as a note below the
  // values before the axial one; empty for none.
  QString penetration_note;
  // Under a refusal: the field and the value that fail, where the refusal's
  // text names neither (refusal_detail of vm_result_values.h); empty for none.
  QString refusal_detail;
};

// A force as the panes show it: whole newtons, no separators ("1235 N").
QString force_text(double newton);

// Hides the three panes, then shows the one that fits:
// - code not 0: the error pane with the short text of the code (refusal: the
//   text of the design that gave it, code-page-437 bytes, where the caller
//   has it, BRAMID_2_DATA::design_refusal_text), in lines of at most 60
//   characters, then the values' refusal_detail as one line, which the
//   pane wraps;
// - a connector unit with its bolt (types 26, 27, 28, 32, 33): the connector
//   pane with its eight values;
// - any other fastener: the fastener pane; its compression row is greyed out
//   and shows "---" unless Is_Full_Thread_Screw holds for the type and the
//   thread indexes of the user-defined ASSY and SPAX forms; a note code shows
//   its long text (60 characters a line) below, else that line is hidden.
// A null pane is skipped.
void show_design_result(VM_ERG_WIDERSTAND* widerstand, VM_ERG_DUEBEL* duebel, VM_ERG_FEHLER* fehler, int code,
                        const VM_RESULT_VALUES& values, int fastener_type, int assy_thread, int spax_thread,
                        const char* refusal = nullptr);

// What a design assumed for its design values (load-duration class and
// k_mod), in one line below the values of the fastener and the connector
// pane; an empty text hides the line. A null pane is skipped.
void show_design_assumption(VM_ERG_WIDERSTAND* widerstand, VM_ERG_DUEBEL* duebel, const QString& text);

// Whether the design takes the axial resistance in tension: the fastener
// dialog's design of a group is lateral, and F_ax,Rk enters only through the
// rope effect. Not taken, the F_ax,Zug row is greyed (its values stay to be
// read), its values say why in their tooltip and a line below the values
// says so; taken, the row is as usual. A null pane is skipped.
void show_tension_use(VM_ERG_WIDERSTAND* widerstand, VM_ERG_DUEBEL* duebel, bool used);
