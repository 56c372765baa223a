// The import of members and internal forces from the frame models of the
// environment: the tools, the checks and the decisions are the host library's
// (Import_Members_And_Forces); the window writes what they decided into its
// widgets, shows the protocol and, as the engineer chooses, replaces or
// extends the load table.
#include <QComboBox>
#include <QRadioButton>

#include "beamcut.h"
#include "bramid_2_data.h"
#include "dlg_import.h"
#include "mainwindow_bramid_2.h"
#include "member_import.h"
#include "message_box.h"

namespace {

// The member-side radios of one pair: 1 left, 2 right, 3 both; 0 leaves them.
void check_sides(int sides, QRadioButton* left, QRadioButton* right, QRadioButton* both) {
  if (sides == 1) left->setChecked(true);
  if (sides == 2) right->setChecked(true);
  if (sides == 3) both->setChecked(true);
}

}  // namespace

int MainWindowBramid_2::import_members_and_forces() {
  // The dialog exists before the tools run, as the protocol's window.
  Dlg_Import dialog;
  dialog.setModal(true);

  MEMBER_IMPORT_REQUEST request;
  fill_load_members(&request.load);
  request.import_mat = bramid_2_data.import_mat;
  request.import_geo = bramid_2_data.import_geo;
  const MEMBER_IMPORT_RESULT r = Import_Members_And_Forces(request);

  // Materials stand also when a check stopped the import.
  const MEMBER_IMPORT_PAIR& sh = r.pairs[0];
  const MEMBER_IMPORT_PAIR& mh = r.pairs[1];
  if (sh.material_set) {
    set_material_type_sh(sh.kind);
    fill_cb_Holzguete_sh(true);
    if (sh.grade >= 0) cb_holzguete_sh->setCurrentIndex(sh.grade);
  }
  if (mh.material_set) {
    set_material_type_mh(mh.kind);
    fill_cb_Holzguete_mh(true);
    if (mh.grade >= 0) cb_holzguete_mh->setCurrentIndex(mh.grade);
  }

  if (r.geometry) {
    sb_alfa_sh->setValue(sh.angle);
    sb_alfa_mh->setValue(mh.angle);
    check_sides(sh.sides, rb_li_SH, rb_re_SH, rb_lire_SH);
    check_sides(mh.sides, rb_li_MH, rb_re_MH, rb_lire_MH);
    if (sh.section_set) {
      sb_t_sh->setValue(sh.thickness);
      sb_b_sh->setValue(sh.width);
    }
    if (mh.section_set) {
      sb_t_mh->setValue(mh.thickness);
      sb_b_mh->setValue(mh.width);
    }
  }

  Show_Import_Protocol(dialog, r);
  switch (platform::exec_dialog(dialog)) {
    case 1:  // replace: the question decides whether the old rows go
      deleteLasten_click();
      [[fallthrough]];
    case 2:  // append
      append_load_combinations(r.combinations);
      break;
    default:
      break;
  }
  BeamCut_Clear();
  return r.rows;
}
