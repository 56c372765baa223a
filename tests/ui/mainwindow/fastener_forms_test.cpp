// The fastener page of the main window and the fastener dialog offer the
// same: for every fastener kind the same widgets shown and enabled, the same
// lists, grades and f_u,k, the same catalogue values in the sub-forms and the
// same design values, also after another diameter is chosen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "dialog_vm.h"
#include "vm_fastener_form.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

QString list_text(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i)
    items << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString() +
                 ((box->model()->flags(box->model()->index(i, 0)) & Qt::ItemIsEnabled) ? QString()
                                                                                       : QStringLiteral(" off"));
  return items.join(QLatin1Char(',')) + QStringLiteral(" @%1").arg(box->currentIndex());
}

// What a window's fastener inputs show, one line a widget (visibility within
// the window's page or the dialog, enabled and checked states, lists and
// values), and the design values its widgets give a record of the type.
QStringList snapshot(const VM_FASTENER_FORM& f, const QWidget* page, int type) {
  QStringList lines;
  auto state = [&](const char* name, const QWidget* w) {
    lines << QStringLiteral("%1 shown %2 enabled %3")
                 .arg(QLatin1String(name))
                 .arg(w->isVisibleTo(page))
                 .arg(w->isEnabled());
  };
  auto box = [&](const char* name, const QCheckBox* b) {
    state(name, b);
    lines << QStringLiteral("%1 checked %2").arg(QLatin1String(name)).arg(b->isChecked());
  };
  state("lbl_vm_pic", f.lbl_vm_pic);
  lines << QStringLiteral("picture %1").arg(!f.lbl_vm_pic->pixmap(Qt::ReturnByValue).isNull());
  state("cob_vm_d", f.cob_vm_d);
  lines << QStringLiteral("diameters ") + list_text(f.cob_vm_d);
  state("cob_vm_l", f.cob_vm_l);
  lines << QStringLiteral("lengths ") + list_text(f.cob_vm_l);
  state("cob_vm_guete", f.cob_vm_guete);
  lines << QStringLiteral("grade %1").arg(f.cob_vm_guete->currentData().toInt());
  state("cob_sd_guete", f.cob_sd_guete);
  lines << QStringLiteral("dowel grade %1").arg(f.cob_sd_guete->currentData().toInt());
  state("sb_frei_fuk", f.sb_frei_fuk);
  lines << QStringLiteral("fuk %1").arg(f.sb_frei_fuk->value());
  box("cb_vorgebohrt", f.cb_vorgebohrt);
  box("cb_vorgebohrt_12_8_1_8", f.cb_vorgebohrt_12_8_1_8);
  box("cb_fasersaettigung", f.cb_fasersaettigung);
  box("cb_mindestdicke_t", f.cb_mindestdicke_t);
  box("cb_geharzt", f.cb_geharzt);
  box("cb_rax_erhoehung822", f.cb_rax_erhoehung822);
  box("cb_rax_erhoehung823", f.cb_rax_erhoehung823);
  box("cb_fichte_tanne_kiefer", f.cb_fichte_tanne_kiefer);
  box("cb_douglasie", f.cb_douglasie);
  box("cb_Verfahren_10_6_4", f.cb_Verfahren_10_6_4);
  box("cb_passbolzen", f.cb_passbolzen);
  box("cb_gewindestange", f.cb_gewindestange);
  state("vm_ben_nagel", f.vm_ben_nagel);
  state("vm_ben_sondernagel", f.vm_ben_sondernagel);
  state("gb_TFKL", f.vm_ben_sondernagel->ui.gb_TFKL);
  state("vm_ben_assy", f.vm_ben_assy);
  state("vm_ben_spax", f.vm_ben_spax);
  state("vm_ben_klammer", f.vm_ben_klammer);
  state("vm_ben_schraube", f.vm_ben_schraube);
  state("vm_spax_assy", f.vm_spax_assy);
  state("gb_unterlegscheibe", f.vm_spax_assy->ui.gb_unterlegscheibe);
  state("rb_u_gedreht", f.vm_spax_assy->ui.rb_u_gedreht);
  state("vm_unterleg", f.vm_unterleg);
  state("vm_duebel", f.vm_duebel);
  lines << QStringLiteral("washers %1 %2 %3")
               .arg(f.vm_unterleg->ui.sb_du->value())
               .arg(f.vm_duebel->ui.sb_du->value())
               .arg(f.vm_spax_assy->ui.sb_frei_du->value());
  lines << QStringLiteral("bolts ") + list_text(f.vm_duebel->ui.cob_bolzen);
  VM_DATA_MASKE m{};
  m.vm_typ = type;
  m.vm_index = f.cob_vm_d->currentIndex();
  fastener_design_values(f, &m);
  lines << QStringLiteral("design d %1 l %2 lef %3 d1 %4 dk %5 du %6 grade %7")
               .arg(m.d)
               .arg(m.l)
               .arg(m.lef)
               .arg(m.d1)
               .arg(m.dk)
               .arg(m.du)
               .arg(m.stahl_guete);
  return lines;
}

void choose(QTreeWidget* tree, int type) {
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it) {
    if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == type) {
      tree->setCurrentItem(*it);
      return;
    }
  }
  FAIL() << "no tree entry " << type;
}

class FastenerForms : public WindowTest {
 protected:
  // The window on a new position and the dialog opened on the grid's group
  // with the fastener of the fastener page and the members of the window.
  void open_both() {
    open();
    window->maske2data();
    input().vm_raster = input().vm_maske;
    dialog = window->vm_dialog;
    open_dialog();
  }
  void open_dialog() {
    BRAMID_2_INPUT& in = input();
    dialog->show_vm_maske(&in.vm_raster, window->material_type_sh(), window->material_type_mh(), in.t_sh, in.t_mh,
                          in.schnittig, &in.verfahren);
  }
  // Both windows switched to the type, then (where the list has two) to
  // the second diameter: the same each time.
  void expect_the_same(int type) {
    SCOPED_TRACE(type);
    const VM_FASTENER_FORM page = fastener_form_of(window.get(), 40);
    const VM_FASTENER_FORM dlg = fastener_form_of(dialog, 50);
    choose(window->tree_vm, type);
    choose(dialog->tree_vm, type);
    EXPECT_EQ(snapshot(page, window->tab_verbindungsmittel, type), snapshot(dlg, dialog, type));
    if (window->cob_vm_d->count() < 2) return;
    window->cob_vm_d->setCurrentIndex(1);
    dialog->cob_vm_d->setCurrentIndex(1);
    EXPECT_EQ(snapshot(page, window->tab_verbindungsmittel, type), snapshot(dlg, dialog, type));
  }

  Dialog_vm* dialog = nullptr;
};

TEST_F(FastenerForms, BothWindowsOfferTheSameForEveryKind) {
  open_both();
  // Timber on both sides: the nails, screws, dowels, bolts and the timber
  // connectors; every kind from the one before.
  for (int type : {0, 16, 1, 5, 11, 12, 13, 14, 15, 43, 44, 29, 30, 25, 26, 27, 28, 0, 30, 5}) expect_the_same(type);
  // A steel side plate: the approved nails and the connectors with a plate.
  window->rb_holzart_stahl_sh->click();
  open_dialog();
  for (int type : {45, 46, 32, 33, 30, 45}) expect_the_same(type);
}

// The grade tables, the tree and the option captions' first lines are one.
TEST_F(FastenerForms, TreeAndGradeTablesAreTheSame) {
  open_both();
  auto tree_text = [](const QTreeWidget* tree) {
    QStringList lines;
    QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree));
    for (; *it; ++it)
      lines << (*it)->text(0) + QLatin1Char(' ') + (*it)->data(0, Qt::UserRole).toString() + QLatin1Char(' ') +
                   QString::number((*it)->flags());
    return lines;
  };
  EXPECT_EQ(tree_text(window->tree_vm), tree_text(dialog->tree_vm));
  EXPECT_EQ(list_text(window->cob_vm_guete).section(QLatin1Char('@'), 0, 0),
            list_text(dialog->cob_vm_guete).section(QLatin1Char('@'), 0, 0));
  EXPECT_EQ(list_text(window->cob_sd_guete).section(QLatin1Char('@'), 0, 0),
            list_text(dialog->cob_sd_guete).section(QLatin1Char('@'), 0, 0));
  EXPECT_EQ(window->cb_mindestdicke_t->text().section(QLatin1Char('\n'), 0, 0),
            dialog->cb_mindestdicke_t->text().section(QLatin1Char('\n'), 0, 0));
}

}  // namespace
