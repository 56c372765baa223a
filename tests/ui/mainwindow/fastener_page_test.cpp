// The fastener page (tree, type switch, lists) and the capacity-table page
// (value lists and the labels of the equidistant definition).
#include <gtest/gtest.h>

#include <QLocale>
#include <QStandardItemModel>
#include <QTest>

#include "table_delegates.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class FastenerPage : public WindowTest {
 protected:
  QTreeWidgetItem* item_of(int type) const {
    QTreeWidgetItemIterator it(window->tree_vm);
    for (; *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == type) return *it;
    return nullptr;
  }
  bool enabled(int type) const { return !item_of(type)->isDisabled(); }
};

TEST_F(FastenerPage, ConnectorsTheMembersAllow) {
  open();
  MainWindowBramid_2* w = window.get();
  // Both members solid timber: the four timber connectors, not the others.
  for (int t : {25, 26, 27, 28}) EXPECT_TRUE(enabled(t)) << t;
  for (int t : {31, 32, 33, 45, 46}) EXPECT_FALSE(enabled(t)) << t;
  // Steel side plate, softwood middle member.
  w->rb_holzart_stahl_sh->click();
  for (int t : {25, 26, 27, 28}) EXPECT_FALSE(enabled(t)) << t;
  for (int t : {31, 32, 33, 45, 46}) EXPECT_TRUE(enabled(t)) << t;
  // A panel: no connector at all; a chosen one gives way to the bolt.
  choose_type(32);
  w->rb_holzart_OSB_mh->click();
  for (int t : {25, 26, 27, 28, 31, 32, 33}) EXPECT_FALSE(enabled(t)) << t;
  EXPECT_EQ(w->tree_vm->currentItem()->text(0), QStringLiteral("Bolzen"));
  EXPECT_TRUE(w->vm_unterleg->isVisibleTo(w->tab_verbindungsmittel));
  EXPECT_FALSE(w->vm_duebel->isVisibleTo(w->tab_verbindungsmittel));
}

// Mended: a stored connector that the members rule out opened as a bolt,
// and the next save stored the bolt. It opens as itself, greyed with the
// tree's reason, and stays what the file holds; the design refuses it.
TEST_F(FastenerPage, AStoredConnectorTheMembersNoLongerAllowOpensAsItselfGreyed) {
  open();
  input().holzart_sh = 12;  // steel side plate
  input().guete_sh = 5;
  input().vm_maske.vm_typ = 26;  // C1, for timber only
  bramid_2_data.write_input_file(scratch.file("c1.inp").c_str());
  open(scratch.file("c1.inp"));
  EXPECT_EQ(window->tree_vm->currentItem()->text(0), QStringLiteral("Scheibendübel C1"));
  EXPECT_TRUE(window->tree_vm->currentItem()->isDisabled());
  EXPECT_EQ(window->tree_vm->currentItem()->toolTip(0),
            QStringLiteral("Scheibendübel C1 verbindet nur Holz mit Holz (DIN EN 1995-1-1, 8.10): nicht wählbar, da "
                           "das Seitenholz ein Stahl- oder Aluminiumblech ist."));
  // The page is the connector's: its bolt list, no washer of a bolt.
  EXPECT_TRUE(window->vm_duebel->isVisibleTo(window->tab_verbindungsmittel));
  EXPECT_FALSE(window->vm_unterleg->isVisibleTo(window->tab_verbindungsmittel));
  window->maske2data();
  EXPECT_EQ(input().vm_maske.vm_typ, 26);
}

TEST_F(FastenerPage, TheTypeSwitchKeepsWhatFitsTheNewLists) {
  open();
  MainWindowBramid_2* w = window.get();
  choose_type(29);  // dowels: 7 diameters
  ASSERT_EQ(w->cob_vm_d->count(), 7);
  EXPECT_EQ(w->cob_vm_d->itemText(0), QStringLiteral("6.00 mm"));
  w->cob_vm_d->setCurrentIndex(6);
  choose_type(30);  // bolts: 8 diameters; the 7th stays
  EXPECT_EQ(w->cob_vm_d->currentIndex(), 6);
  EXPECT_TRUE(w->cob_vm_l->isHidden());
  w->cob_vm_d->setCurrentIndex(7);  // 30 mm
  choose_type(29);
  EXPECT_EQ(w->cob_vm_d->currentIndex(), 0);
  // Lengths shown as whole millimetres.
  choose_type(0);
  ASSERT_GT(w->cob_vm_l->count(), 0);
  EXPECT_TRUE(w->cob_vm_l->itemText(0).endsWith(QStringLiteral(" mm")));
  EXPECT_FALSE(w->cob_vm_l->itemText(0).contains(QLatin1Char('.')));
  // The user-defined ASSY screw has no lists.
  choose_type(43);
  EXPECT_TRUE(w->cob_vm_d->isHidden());
  EXPECT_TRUE(w->lbl_vm_l->isHidden());
  EXPECT_TRUE(w->vm_ben_assy->isVisibleTo(w->tab_verbindungsmittel));
}

TEST_F(FastenerPage, SimpsonNailsUseTheirCatalogueAndTheExactMethod) {
  open();
  MainWindowBramid_2* w = window.get();
  w->rb_holzart_stahl_sh->click();
  w->vm_ben_sondernagel->ui.gb_frei->setChecked(true);
  w->rb_verf_vereinfacht->setChecked(true);
  choose_type(45);
  EXPECT_FALSE(w->vm_ben_sondernagel->ui.gb_frei->isChecked());
  EXPECT_TRUE(w->rb_verf_genau->isChecked());
  EXPECT_TRUE(w->rb_verf_genau_2->isChecked());
  EXPECT_TRUE(w->vm_ben_sondernagel->ui.gb_TFKL->isHidden());
  EXPECT_TRUE(w->sb_frei_fuk->isHidden());
  // The shipped CNA catalogue: d 4.0, head 8, first length 35 with l_ef 21.
  ASSERT_EQ(w->cob_vm_d->count(), 1);
  EXPECT_EQ(w->cob_vm_d->itemText(0), QStringLiteral("4.00 mm"));
  EXPECT_DOUBLE_EQ(w->vm_ben_sondernagel->ui.sb_dk->value(), 8.0);
  EXPECT_DOUBLE_EQ(w->vm_ben_sondernagel->ui.sb_lef->value(), 21.0);
  w->maske2data();
  EXPECT_EQ(input().vm_maske.vm_typ, 45);
  EXPECT_DOUBLE_EQ(input().vm_maske.d, 4.0);
  EXPECT_DOUBLE_EQ(input().vm_maske.l, 35.0);
  EXPECT_DOUBLE_EQ(input().vm_maske.lef, 21.0);
}

TEST_F(FastenerPage, HeadingsPicturesAndGrades) {
  open();  // the bolt
  MainWindowBramid_2* w = window.get();
  EXPECT_EQ(w->model_tabs->headerData(1, Qt::Horizontal).toString(), QStringLiteral("dU [mm]"));
  EXPECT_TRUE(w->lbl_vm_pic->isVisibleTo(w->tab_verbindungsmittel));
  EXPECT_FALSE(w->lbl_vm_pic->pixmap(Qt::ReturnByValue).isNull());  // "bolzen.bmp" finds "Bolzen.bmp"
  choose_type(29);
  EXPECT_EQ(w->model_tabz->headerData(1, Qt::Horizontal).toString(), QStringLiteral("l [mm]"));
  // A switch of the type keeps the grade and f_u,k the list and the field
  // show: a bolt "fuk frei" with 600 N/mm², turned into a dowel and back,
  // and into a wood screw, whatever the record held before.
  choose_type(30);
  w->cob_vm_guete->setCurrentIndex(w->cob_vm_guete->findData(-99));
  w->sb_frei_fuk->setValue(600.0);
  input().vm_maske.stahl_guete = 25;  // FK 5.6
  input().vm_maske.f_uk = 500.0;
  for (int type : {29, 30, 5, 30}) {
    choose_type(type);
    EXPECT_EQ(w->cob_vm_guete->currentData().toInt(), -99) << type;
    EXPECT_DOUBLE_EQ(w->sb_frei_fuk->value(), 600.0) << type;
  }
  w->maske2data();
  EXPECT_EQ(input().vm_maske.stahl_guete, -99);
  EXPECT_DOUBLE_EQ(input().vm_maske.f_uk, 600.0);
  // A connector's bolt grade that the list lacks selects its second item.
  input().vm_maske.stahl_guete = 99;
  choose_type(26);
  EXPECT_EQ(w->vm_duebel->ui.cob_guete_bolzen->currentIndex(), 1);
  // A missing picture leaves the label empty.
  program_data_dir = scratch.file("none/").c_str();
  choose_type(27);
  EXPECT_TRUE(w->lbl_vm_pic->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(FastenerPage, AGroupItemLeavesThePageAndTheFastener) {
  open();
  MainWindowBramid_2* w = window.get();
  choose_type(29);
  w->actionDaten_sichern->setEnabled(false);
  w->tree_vm->setCurrentItem(w->tree_vm->topLevelItem(0));  // "Nägel", by keyboard
  EXPECT_EQ(w->tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), 29);
  EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
  w->maske2data();
  EXPECT_EQ(input().vm_maske.vm_typ, 29);
}

// The type switch applies the rules of the type it shows to the diameter it
// keeps, as the fastener dialog does: a wood screw of 10 mm is predrilled
// (from 8 mm on); "Douglasie" of a SPAX screw is offered from 8 mm with a
// softwood member; the lists stay closed while the user-defined screw is
// chosen (its values are designed, not the list's).
TEST_F(FastenerPage, TheTypeSwitchJudgesItsRulesOnTheDiameterItKeeps) {
  open();
  MainWindowBramid_2* w = window.get();
  choose_type(5);
  w->cob_vm_d->setCurrentIndex(w->cob_vm_d->findData(10.0));
  ASSERT_GE(w->cob_vm_d->currentIndex(), 0);
  w->cb_vorgebohrt->setChecked(false);
  choose_type(0);
  w->cb_vorgebohrt->setChecked(false);
  choose_type(5);
  ASSERT_DOUBLE_EQ(w->cob_vm_d->currentData().toDouble(), 10.0);
  EXPECT_TRUE(w->cb_vorgebohrt->isChecked());
  EXPECT_FALSE(w->cb_vorgebohrt->isEnabled());

  choose_type(11);
  w->cob_vm_d->setCurrentIndex(w->cob_vm_d->findData(8.0));
  ASSERT_GE(w->cob_vm_d->currentIndex(), 0);
  const int eight = w->cob_vm_d->currentIndex();
  choose_type(0);
  choose_type(11);
  ASSERT_EQ(w->cob_vm_d->currentIndex(), eight);
  EXPECT_TRUE(w->cb_douglasie->isEnabled());

  choose_type(5);
  w->vm_ben_schraube->ui.gb_frei->setChecked(true);
  choose_type(0);
  w->vm_ben_nagel->ui.gb_frei->setChecked(false);
  choose_type(5);
  EXPECT_FALSE(w->cob_vm_d->isEnabled());
  EXPECT_FALSE(w->cob_vm_l->isEnabled());
}

TEST(FastenerTypeCode, SpecialNailsTakeTheCodeOfTheirClasses) {
  EXPECT_EQ(MainWindowBramid_2::fastener_type_code(16, 1, 1), 20);
  EXPECT_EQ(MainWindowBramid_2::fastener_type_code(16, 2, 5), 42);
  EXPECT_EQ(MainWindowBramid_2::fastener_type_code(16, 0, 3), 34);
  EXPECT_EQ(MainWindowBramid_2::fastener_type_code(30, 0, 0), 30);
  EXPECT_EQ(MainWindowBramid_2::fastener_type_code(16, 3, 0), -1);
}

// ---------------------------------------------------------------------------
// Capacity table.

TEST_F(FastenerPage, ValueListsHoldThirtyRowsAndDeleteOnClick) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(1);  // the page of the capacity table is open in mode 1 only
  w->rb_tabs_werte->setChecked(true);
  // The new position's one row of each list deleted: empty lists.
  ASSERT_EQ(w->model_tabs->rowCount(), 1);
  w->tabs_click(w->model_tabs->index(0, 2));
  ASSERT_EQ(w->model_tabz->rowCount(), 1);
  w->tabz_click(w->model_tabz->index(0, 2));
  for (int i = 0; i < 31; ++i) w->pb_tabs_new->click();
  ASSERT_EQ(w->model_tabs->rowCount(), 30);
  EXPECT_EQ(w->model_tabs->rowCount(), 30);
  EXPECT_EQ(w->model_tabs->item(0, 0)->data(Qt::EditRole).toDouble(), 6.0);
  EXPECT_EQ(w->model_tabs->item(0, 1)->data(Qt::EditRole).toDouble(), 200.0);
  // The third row goes at once; the rows below move up.
  w->model_tabs->item(3, 0)->setText(QStringLiteral("8.5"));
  w->tabs_click(w->model_tabs->index(2, 2));
  w->tabs_click(w->model_tabs->index(2, 1));  // a value cell: nothing
  EXPECT_EQ(w->model_tabs->rowCount(), 29);
  w->sb_tabs_Anzahl->setValue(3);  // shows a count only
  w->maske2data();
  EXPECT_DOUBLE_EQ(input().tabs_anzahl, 29.0);
  EXPECT_DOUBLE_EQ(input().tabs_werte_1[2], 8.5);
  // An empty list stores 0.
  EXPECT_DOUBLE_EQ(input().tabz_anzahl, 0.0);
}

// The values of a list come back as the file keeps them (two decimals). The
// lengths were rounded to whole millimetres on the way into the list, so
// that a length of 150.4 read from the file was saved back as 150.
TEST_F(FastenerPage, StoredListValuesComeBackAsRead) {
  open();
  input().tabs_verteilung = 1;  // the list chosen, as typing it needs
  input().tabs_anzahl = 2;
  input().tabs_werte_1[0] = 6.25;
  input().tabs_werte_2[0] = 150.4;
  input().tabs_werte_1[1] = 8.0;
  input().tabs_werte_2[1] = 200.0;
  bramid_2_data.write_input_file(scratch.file("table.inp").c_str());
  open(scratch.file("table.inp"));
  EXPECT_EQ(window->model_tabs->item(0, 0)->data(Qt::EditRole).toDouble(), 6.25);
  EXPECT_EQ(window->model_tabs->item(0, 1)->data(Qt::EditRole).toDouble(), 150.4);
  // The cells show them with the table's decimals.
  EXPECT_EQ(window->delegate_tabs_l->displayText(150.4, QLocale()), QStringLiteral("150.400"));
  window->maske2data();
  EXPECT_DOUBLE_EQ(input().tabs_werte_1[0], 6.25);
  EXPECT_DOUBLE_EQ(input().tabs_werte_2[0], 150.4);
}

TEST_F(FastenerPage, EquidistantLabelsFollowTheContentAndTheFastener) {
  open();
  MainWindowBramid_2* w = window.get();
  w->rb_tabs_d_l->setChecked(true);
  choose_type(29);  // a dowel has no length
  EXPECT_EQ(w->lb_tabs_mind->text(), QStringLiteral("<html><head/><body><p>min - Wert</p></body></html>"));
  EXPECT_TRUE(w->sb_tabs_minl->isHidden());
  choose_type(5);
  EXPECT_EQ(w->lb_tabs_mind->text(), QStringLiteral("<html><head/><body><p>min - ∅</p></body></html>"));
  EXPECT_EQ(w->lb_tabs_dd->text(), QStringLiteral("<html><head/><body><p>&Delta; - ∅</p></body></html>"));
  EXPECT_FALSE(w->sb_tabs_minl->isHidden());
  // Rows with another content: the value labels.
  w->rb_tabz_alfa_SH->setChecked(true);
  w->set_tab_aequidistand();
  EXPECT_TRUE(w->sb_tabz_dl->isHidden());
}

}  // namespace
