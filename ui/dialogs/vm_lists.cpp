/*
 * Fills the bolt, bolt grade and screw shape lists of the fastener subforms and limits the length
 * of user screw names. A null form is skipped, so callers may pass just one of the two screw
 * forms. Bolt and grade items carry their diameter or grade id as data, whereas shape items are
 * identified by position alone.
 */
#include "vm_lists.h"

#include <algorithm>

#include "catalogue.h"
#include "dos_text.h"
#include "fastener_types.h"
#include "name_field.h"
#include "shown_fastener.h"
#include "stguete.h"
#include "vm_fastener_form.h"
#include "vm_subforms.h"

namespace {

// Items get no data, so index i is the sole link back to name(i); sorting or filtering the list
// would break it.
void fill_names(QComboBox* box, const char* (*name)(int), int count) {
  box->clear();
  for (int i = 0; i < count; ++i) box->addItem(qstring_from_dos(name(i)));
}

}  // namespace

void fill_bolzen_lists(VM_DUEBEL* duebel) {
  if (!duebel) return;
  QComboBox* bolts = duebel->ui.cob_bolzen;
  bolts->clear();
  // The connectors take the bolts of the dowel diameters (6 to 24 mm), never
  // the 30 mm bolt at the end of the bolt list.
  const int max_count = static_cast<int>(sizeof Bolt_Diameters.d / sizeof Bolt_Diameters.d[0]);
  // The dowel count sets how many bolts are taken: with 8 dowel and 9 bolt diameters, n is 8 and
  // the last bolt is left out.
  const int n = std::clamp(std::min(Dowel_Diameters.count, Bolt_Diameters.count), 0, max_count);
  for (int i = 0; i < n; ++i) {
    const double d = Bolt_Diameters.d[i];
    bolts->addItem(QString::number(d, 'f', 2) + QStringLiteral(" mm"), d);
  }
  // Needed before the append, which does not clear the list itself.
  duebel->ui.cob_guete_bolzen->clear();
  append_bolt_grade_items(duebel->ui.cob_guete_bolzen);
}

void append_bolt_grade_items(QComboBox* grades) {
  for (int id : kBoltClassGrades) grades->addItem(qstring_from_dos(Steel_Grade_Name(id)), id);
}

void fill_screw_shape_lists(VM_BEN_ASSY* assy, VM_BEN_SPAX* spax) {
  if (assy) {
    fill_names(assy->ui.cob_ben_kopf, Assy_Head_Name, ASSY_HEAD_COUNT);
    fill_names(assy->ui.cob_ben_gewinde, Assy_Thread_Name, ASSY_THREAD_COUNT);
    fill_names(assy->ui.cob_ben_spitze, Assy_Tip_Name, ASSY_TIP_COUNT);
  }
  if (spax) {
    fill_names(spax->ui.cob_ben_kopf, Spax_Head_Name, SPAX_HEAD_COUNT);
    fill_names(spax->ui.cob_ben_gewinde, Spax_Thread_Name, SPAX_THREAD_COUNT);
    fill_names(spax->ui.cob_ben_spitze, Spax_Tip_Name, SPAX_TIP_COUNT);
  }
}

void limit_user_screw_names(VM_BEN_ASSY* assy, VM_BEN_SPAX* spax) {
  for (QLineEdit* name : {assy ? assy->ui.le_ben_name : nullptr, spax ? spax->ui.le_ben_name : nullptr}) {
    if (!name) continue;
    // Qt cuts text already in the field down to this limit.
    name->setMaxLength(kUserScrewNameBytes);
    Guard_Name_Field(name);
  }
}
