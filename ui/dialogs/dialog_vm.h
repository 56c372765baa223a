// The fastener dialog: the engineer chooses the fastener of one group of the
// connection (the grid, circle 1 or circle 2) and sees its resistance at once.
//
// The dialog edits one VM_DATA_MASKE of the input record in place. Life cycle:
//   hidden --show_vm_maske--> shown: the record is copied (the backup), the
//     widgets are filled from it (data2maske) and one fastener is designed;
//   shown: every change of an input writes the widgets into the record
//     (maske2data), designs one fastener and emits valueChanged(record);
//   shown --OK--> hidden: the record keeps the edits (written once more);
//   shown --Cancel, Escape or title-bar close--> hidden: the backup is
//     written back whole, then valueChanged(record) and abbruch() are
//     emitted (once per opening);
// show_vm_maske on a shown dialog switches it to the other group; the group
// edited before keeps its edits.
//
// Invariants: while data2maske fills the widgets, and while a change of the
// fastener type rebuilds them, no record is written and nothing is designed
// (one design per opening and per type change); every design leaves exactly
// one of the three result panes visible; a group taken with OK carries its
// number of shear planes (1 or 2) unless the rule cannot decide it.
//
// Units: lengths in mm, f_u,k in N/mm², angles in degrees, forces in N.
#pragma once

#include <QDialog>
#include <QString>

#include "ui_dialog_vm.h"
#include "vm_data_maske.h"
#include "vm_fastener_form.h"

class QTreeWidgetItem;
class VM_ERG_WIDERSTAND;
class VM_ERG_DUEBEL;
class VM_ERG_FEHLER;

// The sub-forms vm_ben_nagel .. vm_duebel are those of VM_FASTENER_SUBFORMS,
// the result panes vm_erg_widerstand, vm_erg_fehler, vm_erg_duebel those of
// VM_RESULT_PANES.
class Dialog_vm : public QDialog, public Ui::Dialog_vm, public VM_FASTENER_SUBFORMS, public VM_RESULT_PANES {
  Q_OBJECT
 public:
  // Built hidden and without parent; the main window sets the window flag
  // Qt::Window and the title.
  Dialog_vm();
  ~Dialog_vm() override;

  // Opens the dialog for one group: mask is the group's record inside the
  // input record, holzart_sh / holzart_mh the MATERIAL_TYPE of the side and
  // the middle member, t_sh / t_mh their thicknesses (mm), schnitte the
  // connection's number of shear planes (1 or 2) and verfahren the
  // connection's calculation method, which choosing a Simpson nail sets to 1.
  void show_vm_maske(VM_DATA_MASKE* mask, int holzart_sh, int holzart_mh, double t_sh, double t_mh, int schnitte,
                     int* verfahren);
  // Fills every widget from the record (the filling flag is set meanwhile).
  void data2maske();

  // Style sheet of the dialog from the style files "vesk.css" and
  // "bramid.css" of the program folder (nothing in the program calls these).
  QString getMyStyleSheet();
  void setMyStyleSheet(QString extraqss);
  void setMyStyleSheet();
  void refreshMyStyleSheet();

  // Text of an arrangement error: 1 or 3 "zu viele Verbindungsmittelspalten",
  // 2 or 4 "zu viele Verbindungsmittelzeilen", else empty; a width above 1
  // breaks it into lines ending in "\n". Nothing in the dialog calls it.
  static QString arrangement_error_text(int code, int width);

  // The process-wide state of the dialog (filling flag, first-grade flags of
  // wood screws, dowels and bolts, remembered predrilling clicks) as at the
  // start of the program. For tests; the program never calls it.
  static void reset_process_state();
  // True while data2maske fills the widgets.
  static bool filling();

  VM_DATA_MASKE* vm_maske = nullptr;  // the record under edit (not owned)
  VM_DATA_MASKE vm_maske_backup{};    // the record as it was at opening
  int holzart_sh = 0;
  int holzart_mh = 0;
  double t_sh = 0.0;
  double t_mh = 0.0;
  int schnitte = 1;
  int* verfahren = nullptr;
  QString style_text;

 signals:
  void valueChanged(VM_DATA_MASKE* vm_maske);
  void valueChanged();
  void abbruch();

 public slots:
  void shrink();
  void init_method_vm_maske(VM_DATA_MASKE* vm_maske);
  void maske2data();
  void set_geharzt();
  void set_fuk_guete();
  void set_auto_unterleg();
  void set_spax_benutzer();
  void set_assy_benutzer();
  void set_vm_seitig();
  void set_tree_blech_duebel();
  void set_vm_d_l_para();
  void fill_cb_vm_l(int index);
  void set_frei_l();
  void enable_duebel_bolzen();
  void switch_method();
  void show_helpview();
  void abbruch_hide();
  void ask_mindestdicke_t();
  void display_nachweise_vm();
  void uncheck_vorgebohrt();
  void uncheck_vorgebohrt_12_8_1_8();
  void check_benutzerdefiniert();
  void check_vorgebohrt();
  void update_plate_hole_inputs();
  // Escape and the title-bar close cancel as the Cancel button does.
  void reject() override;

 protected:
  // The wheel over a combo box or number field of the options that scroll,
  // while it has no focus, scrolls the options and changes no value.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Construction steps.
  void make_connections();
  void set_up_button_box();
  void connect_change_rule();

  // The fastener type of the current tree entry: its item data, 0 when that
  // is no int. *has_item is false (and the result 0) without a current entry;
  // *converted tells whether the data was an int.
  int current_type(bool* has_item = nullptr, bool* converted = nullptr) const;
  // The fastener inputs the dialog shares with the main window's fastener
  // page, and what their rules read besides the widgets.
  VM_FASTENER_FORM fastener_form() const;
  VM_FORM_STATE form_state() const;
  // A catalogued fastener whose user-defined group is unchecked is designed
  // with the values of its list row: the sub-form takes them from the row.
  void refill_catalogue_values();
  // Enables every entry of the fastener tree.
  void enable_all_tree_entries();
  // The side of driving of the checked radio into the record.
  void store_driving_side();
  // Shows a text of the dialog's own in the error pane (no design ran).
  void show_error_text(const QString& text);
  // A shown dialog grows to the height its panes need at its width (their
  // texts change after it is shown, and a word-wrapped line beyond its
  // height would be cut or dropped), as far as the free area of its screen
  // allows; beyond that the options scroll.
  void fit_height();
  // Why the group cannot be designed before the design library is asked, or
  // an empty text.
  QString reason_not_designable(int type) const;

  // Set by show_vm_maske, cleared by OK and by the cancel: the backup still
  // waits to be written back.
  bool open_edit_ = false;
  // Set while switch_method rebuilds the widgets: the calculation waits for
  // its end.
  bool switching_ = false;
  // The type entry that was current last: a group entry made current (by a
  // click or a key) gives the current place back to it.
  QTreeWidgetItem* last_type_item_ = nullptr;
};
