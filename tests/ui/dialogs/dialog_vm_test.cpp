// The fastener dialog on the shipped catalogues and the German annex: its
// fixed contents, the type switching, the input rules, the transfer between
// widgets and record, the life cycle and the resistance it shows.
#include "dialog_vm.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "catalogue.h"
#include "codepage.h"
#include "dialogs_fixture.h"
#include "input_file.h"
#include "platform.h"
#include "startup_values.h"
#include "vm_factors.h"
#include "vm_member_rule.h"
#include "vm_subforms.h"

namespace {

// Materials: kind 0 softwood, 2 glulam (EN 14080), 12 steel plate.
constexpr int kSoftwood = 0, kGlulam = 2, kSteelPlate = 12;
constexpr int kC24 = 5, kGL24h = 2;

class DialogVm : public dialogs_test::FastenerDialogTest {
 protected:
  void SetUp() override {
    FastenerDialogTest::SetUp();
    BRAMID_2_INPUT& in = input();
    in.holzart_sh = kSoftwood;
    in.guete_sh = kC24;
    in.holzart_mh = kGlulam;
    in.guete_mh = kGL24h;
    in.t_sh = 60.0;
    in.t_mh = 100.0;
    in.schnittig = 2;
    in.alfa_sh = in.alfa_mh = 0.0;
    in.verfahren = 1;
    in.kled = 2;
    in.nkl_sh = in.nkl_mh = 1;
    std::memset(&in.vm_raster, 0, sizeof in.vm_raster);
    std::memset(&in.vm_kreis1, 0, sizeof in.vm_kreis1);
    std::memset(&in.vm_kreis2, 0, sizeof in.vm_kreis2);
    dlg_ = std::make_unique<Dialog_vm>();
    QObject::connect(dlg_.get(), qOverload<VM_DATA_MASKE*>(&Dialog_vm::valueChanged), [this](VM_DATA_MASKE* m) {
      ++signals_;
      last_signalled_ = m;
    });
  }

  void open(VM_DATA_MASKE* mask) {
    BRAMID_2_INPUT& in = input();
    dlg_->show_vm_maske(mask, in.holzart_sh, in.holzart_mh, in.t_sh, in.t_mh, in.schnittig, &in.verfahren);
  }

  // Makes the tree entry with the type's data current, as a click does.
  void choose_type(int data) {
    QTreeWidgetItemIterator it(dlg_->tree_vm);
    for (; *it; ++it) {
      if ((*it)->data(0, Qt::UserRole).toInt() == data && (*it)->parent()) {
        dlg_->tree_vm->setCurrentItem(*it);
        return;
      }
    }
    FAIL() << "no tree entry " << data;
  }

  int current_data() const { return dlg_->tree_vm->currentItem()->data(0, Qt::UserRole).toInt(); }

  // A mask of the given type with a catalogue row and length.
  static void mask_of(VM_DATA_MASKE* m, int type, int row = 0, int length = 0) {
    std::memset(m, 0, sizeof *m);
    m->vm_typ = type;
    m->vm_index = row;
    m->l_index = length;
    m->stahl_guete = 23;
    m->f_uk = 400.0;
    m->einschraubwinkel = 90.0;
    m->einschraubwinkel_frei = 90.0;
  }

  // A user-defined smooth nail 4.2 × 50 with a head of 10 mm as the grid's
  // fastener, predrilled or not.
  static void short_nail(VM_DATA_MASKE* m, int predrilled) {
    mask_of(m, 0, 2);
    m->frei = m->frei_nagel = 1;
    m->frei_nagel_d = 4.2;
    m->frei_nagel_l = 50.0;
    m->frei_nagel_dk = 10.0;
    m->vorgebohrt = predrilled;
  }

  // The number of whole newtons in a force label ("7616 N").
  static double newtons(const QLabel* label) {
    QString text = label->text();
    text.chop(2);
    return text.toDouble();
  }

  int signals_ = 0;
  VM_DATA_MASKE* last_signalled_ = nullptr;
};

// ---------------------------------------------------------------------------
// Form and fixed contents.

TEST_F(DialogVm, TreeHasFourGroupsOfUnselectableCaptionsAndTheirTypes) {
  QTreeWidget* tree = dlg_->tree_vm;
  ASSERT_EQ(tree->topLevelItemCount(), 4);
  const struct {
    const char* caption;
    int data, children;
  } groups[] = {{"Nägel", -1, 5}, {"Schrauben", -2, 8}, {"Bolzen/Stabdübel", -3, 2}, {"Ring-/Scheibendübel", -4, 7}};
  for (int i = 0; i < 4; ++i) {
    QTreeWidgetItem* g = tree->topLevelItem(i);
    EXPECT_EQ(g->text(0), QString::fromUtf8(groups[i].caption));
    EXPECT_EQ(g->data(0, Qt::UserRole).toInt(), groups[i].data);
    EXPECT_EQ(g->childCount(), groups[i].children);
    EXPECT_FALSE(g->flags() & Qt::ItemIsSelectable);
  }
  // The one wood-screw entry carries the generic name and the data 5.
  EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Holzschraube"));
  EXPECT_EQ(tree->topLevelItem(1)->child(0)->data(0, Qt::UserRole).toInt(), 5);
  EXPECT_EQ(tree->topLevelItem(3)->child(0)->text(0), QStringLiteral("Ringdübel A1"));
}

TEST_F(DialogVm, GradeAndBoltListsAndOptionCaptions) {
  ASSERT_EQ(dlg_->cob_vm_guete->count(), 10);
  EXPECT_EQ(dlg_->cob_vm_guete->itemText(6), QStringLiteral("S235 (1052)"));
  EXPECT_EQ(dlg_->cob_vm_guete->itemText(9), QStringLiteral("fuk frei"));
  EXPECT_EQ(dlg_->cob_vm_guete->itemData(9).toInt(), -99);
  ASSERT_EQ(dlg_->cob_sd_guete->count(), 3);
  EXPECT_EQ(dlg_->cob_sd_guete->itemData(2).toInt(), 31);
  QComboBox* bolts = dlg_->vm_duebel->ui.cob_bolzen;
  ASSERT_EQ(bolts->count(), 7);
  EXPECT_EQ(bolts->itemText(6), QStringLiteral("24.00 mm"));
  // A caption with a message part ends in the line feed of its last line.
  for (QCheckBox* box : {dlg_->cb_vorgebohrt_12_8_1_8, dlg_->cb_mindestdicke_t, dlg_->cb_rax_erhoehung822,
                         dlg_->cb_rax_erhoehung823, dlg_->cb_fichte_tanne_kiefer, dlg_->cb_douglasie})
    EXPECT_TRUE(box->text().endsWith(QLatin1Char('\n'))) << box->objectName().toStdString();
  EXPECT_TRUE(dlg_->cb_mindestdicke_t->text().startsWith(QStringLiteral("Mindestdicke t nach Gleichung (8.18)\n")));
  EXPECT_EQ(dlg_->cb_fasersaettigung->text(), QStringLiteral("Bauholz mit Fasersättigung (8.3.2(8))"));
  // The user screw names are limited to their field.
  EXPECT_EQ(dlg_->vm_ben_spax->ui.le_ben_name->maxLength(), 99);
}

TEST_F(DialogVm, ButtonsShowOnlyTheirIconsAndHelpOpensTheTopic) {
  for (auto kind : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help}) {
    QPushButton* b = dlg_->buttonBox->button(kind);
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_TRUE(b->isFlat());
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(b->iconSize(), QSize(30, 28));
  }
  dlg_->buttonBox->button(QDialogButtonBox::Help)->click();
  EXPECT_TRUE(platform::was_recorded("Helpview Reg_Verbindungsmittel_anschluss"));
}

TEST(DialogVmTexts, ArrangementErrorTexts) {
  const struct {
    int code, width;
    const char* text;
  } cases[] = {
      {1, 0, "zu viele Verbindungsmittelspalten"},
      {4, 1, "zu viele Verbindungsmittelzeilen"},
      {3, 60, "zu viele Verbindungsmittelspalten\n"},
      {2, 20, "zu viele\nVerbindungsmittelzeilen\n"},
      {0, 60, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Dialog_vm::arrangement_error_text(c.code, c.width), QString::fromLatin1(c.text)) << c.code;
}

// ---------------------------------------------------------------------------
// Life cycle.

TEST_F(DialogVm, OpeningCalculatesOnceAndShowsTheGroup) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 29, 3);
  bramid_2_data.results_current = 0;
  open(&m);
  EXPECT_EQ(signals_, 1);
  EXPECT_EQ(last_signalled_, &m);
  // The dialog designs one fastener: the connection's results stay out of date.
  EXPECT_EQ(bramid_2_data.results_current, 0);
  EXPECT_TRUE(dlg_->isVisible());
  EXPECT_EQ(current_data(), 29);
  EXPECT_EQ(dlg_->cob_vm_d->currentText(), QStringLiteral("12.00 mm"));
  // A dowel passes through all members: the connection's count.
  EXPECT_EQ(m.schnittig, 2);
}

TEST_F(DialogVm, AFreshGroupDesignsTheCatalogueRowItShows) {
  // A connection mask that was never edited: type 0 (nail), all values 0.
  VM_DATA_MASKE& m = input().vm_kreis2;
  open(&m);
  EXPECT_EQ(current_data(), 0);
  const FASTENER_ROW& row = Catalogue_ec5_nagel.rows[0];
  EXPECT_EQ(m.vm_index, 0);
  EXPECT_DOUBLE_EQ(m.d, row.d);
  EXPECT_DOUBLE_EQ(m.l, row.l[0]);
  EXPECT_DOUBLE_EQ(m.dk, row.dk);
  EXPECT_DOUBLE_EQ(dlg_->vm_ben_nagel->ui.sb_frei_nagel_d->value(), row.d);
  // A user-defined nail keeps its own values.
  mask_of(&m, 0, 3, 0);
  m.frei_nagel = 1;
  m.frei_nagel_d = 5.0;
  m.frei_nagel_l = 150.0;
  m.frei_nagel_dk = 9.0;
  open(&m);
  EXPECT_DOUBLE_EQ(m.d, 5.0);
  EXPECT_DOUBLE_EQ(m.l, 150.0);
}

TEST_F(DialogVm, CountersunkUserAssyScrewTakesTheAutomaticWasherOfItsSeries) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 43);
  m.benutzer_1.head_kind = 6;  // cylinder head
  m.benutzer_1.d = 10.0;
  m.benutzer_1.l = 200.0;
  m.benutzer_1.option_2 = 2;  // turned washer
  open(&m);
  Ui::vm_benutzer_assy& u = dlg_->vm_ben_assy->ui;
  EXPECT_TRUE(u.cb_ben_du_auto->isEnabled());
  EXPECT_FALSE(u.rb_u_gedreht->isEnabled());
  u.cob_ben_kopf->setCurrentIndex(0);  // countersunk head
  EXPECT_TRUE(u.cb_ben_du_auto->isChecked());
  EXPECT_FALSE(u.cb_ben_du_auto->isEnabled());
  EXPECT_TRUE(u.rb_u_gedreht->isEnabled());
  const double turned = Washer_Outer_Diameter(10.0, 2);
  ASSERT_GT(turned, 0.0);
  EXPECT_DOUBLE_EQ(u.sb_ben_du->value(), turned);
  EXPECT_DOUBLE_EQ(m.benutzer_1.d_washer, turned);
  u.rb_u_gepresst->setChecked(true);
  EXPECT_DOUBLE_EQ(u.sb_ben_du->value(), Washer_Outer_Diameter(10.0, 1));
  EXPECT_EQ(m.benutzer_1.option_2, 1);
}

TEST_F(DialogVm, CancelAfterEditsRestoresTheRecordByteForByte) {
  VM_DATA_MASKE& m = input().vm_kreis1;
  mask_of(&m, 30, 2);
  VM_DATA_MASKE before;
  std::memcpy(&before, &m, sizeof m);
  open(&m);
  choose_type(0);
  dlg_->cob_vm_d->setCurrentIndex(3);
  dlg_->cb_fasersaettigung->setChecked(true);
  ASSERT_NE(std::memcmp(&before, &m, sizeof m), 0);
  signals_ = 0;
  int cancelled = 0;
  QObject::connect(dlg_.get(), &Dialog_vm::abbruch, [&] { ++cancelled; });
  dlg_->buttonBox->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(std::memcmp(&before, &m, sizeof m), 0);
  EXPECT_EQ(signals_, 1);
  EXPECT_EQ(last_signalled_, &m);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(dlg_->isVisible());
}

TEST_F(DialogVm, OkKeepsTheEditsWithTheirShearPlanes) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  open(&m);
  choose_type(0);
  dlg_->cob_vm_d->setCurrentIndex(2);
  signals_ = 0;
  dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_FALSE(dlg_->isVisible());
  EXPECT_EQ(signals_, 0);
  EXPECT_EQ(m.vm_typ, 0);
  EXPECT_EQ(m.vm_index, 2);
  EXPECT_TRUE(m.schnittig == 1 || m.schnittig == 2) << m.schnittig;
}

// The hole of the group's fasteners in a plate: shown from the record,
// asked only while a member is a plate and the bolt not fitted, its
// clearance only while given; OK stores what the form shows, the clearance
// kept where another hole is chosen, and as read where the field did not
// change.
TEST_F(DialogVm, TheHoleInAPlateIsAskedBesideAPlateAndStored) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, FT_BOLT, 4);  // M16
  m.blech_loch = PLATE_HOLE_GIVEN;
  m.blech_lochspiel = 0.6;
  open(&m);
  EXPECT_FALSE(dlg_->w_blech_loch->isEnabled());  // timber members only
  EXPECT_EQ(dlg_->cob_blech_loch->currentData().toInt(), PLATE_HOLE_GIVEN);
  EXPECT_DOUBLE_EQ(dlg_->sb_blech_lochspiel->value(), 0.6);
  dlg_->buttonBox->button(QDialogButtonBox::Cancel)->click();
  input().holzart_sh = kSteelPlate;
  input().t_sh = 16;
  open(&m);
  EXPECT_TRUE(dlg_->w_blech_loch->isEnabled());
  EXPECT_TRUE(dlg_->sb_blech_lochspiel->isEnabled());
  dlg_->cob_blech_loch->setCurrentIndex(dlg_->cob_blech_loch->findData(PLATE_HOLE_NORMAL));
  EXPECT_FALSE(dlg_->sb_blech_lochspiel->isEnabled());
  dlg_->cb_passbolzen->setChecked(true);
  EXPECT_FALSE(dlg_->w_blech_loch->isEnabled());
  dlg_->cb_passbolzen->setChecked(false);
  EXPECT_TRUE(dlg_->w_blech_loch->isEnabled());
  dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(m.blech_loch, PLATE_HOLE_NORMAL);
  EXPECT_DOUBLE_EQ(m.blech_lochspiel, 0.6);
  EXPECT_EQ(m.passbolzen, 0);
  // A clearance of more decimals than the field shows comes back as read.
  m.blech_loch = PLATE_HOLE_GIVEN;
  m.blech_lochspiel = 0.36;
  open(&m);
  dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_DOUBLE_EQ(m.blech_lochspiel, 0.36);
}

TEST_F(DialogVm, EscapeAndTheTitleBarCloseCancelAsTheButtonDoes) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  VM_DATA_MASKE before;
  std::memcpy(&before, &m, sizeof m);
  int cancelled = 0;
  QObject::connect(dlg_.get(), &Dialog_vm::abbruch, [&] { ++cancelled; });
  for (const bool escape : {true, false}) {
    open(&m);
    dlg_->cob_vm_d->setCurrentIndex(4);
    ASSERT_EQ(m.vm_index, 4);
    signals_ = 0;
    cancelled = 0;
    if (escape)
      QTest::keyClick(dlg_.get(), Qt::Key_Escape);
    else
      dlg_->close();
    EXPECT_FALSE(dlg_->isVisible());
    EXPECT_EQ(std::memcmp(&before, &m, sizeof m), 0) << (escape ? "Escape" : "close");
    EXPECT_EQ(signals_, 1);
    EXPECT_EQ(cancelled, 1);
  }
  // After OK a later close changes nothing.
  open(&m);
  dlg_->cob_vm_d->setCurrentIndex(4);
  dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
  cancelled = 0;
  dlg_->close();
  EXPECT_EQ(m.vm_index, 4);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(DialogVm, CircleTwoOpenedOverCircleOneKeepsCircleOnesEdits) {
  VM_DATA_MASKE& k1 = input().vm_kreis1;
  VM_DATA_MASKE& k2 = input().vm_kreis2;
  mask_of(&k1, 30, 1);
  mask_of(&k2, 29, 0);
  VM_DATA_MASKE k2_before;
  std::memcpy(&k2_before, &k2, sizeof k2);
  open(&k1);
  dlg_->cob_vm_d->setCurrentIndex(5);
  open(&k2);
  EXPECT_EQ(k1.vm_index, 5);
  EXPECT_EQ(dlg_->vm_maske, &k2);
  dlg_->cob_vm_d->setCurrentIndex(2);
  dlg_->buttonBox->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(std::memcmp(&k2_before, &k2, sizeof k2), 0);
  EXPECT_EQ(k1.vm_index, 5);
}

TEST_F(DialogVm, MinimumThicknessIsAskedWhenTheEngineerChecksIt) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 0, 3, 2);
  m.mindestdicke_t = 1;
  open(&m);
  EXPECT_FALSE(platform::was_recorded("Exec_Box"));
  EXPECT_TRUE(dlg_->cb_mindestdicke_t->isChecked());

  dlg_->cb_mindestdicke_t->setChecked(false);
  EXPECT_FALSE(platform::was_recorded("Exec_Box"));  // unchecking asks nothing
  platform::queue_answer(0);                         // "nein"
  dlg_->cb_mindestdicke_t->setChecked(true);
  EXPECT_TRUE(platform::was_recorded("Exec_Box Nachfrage: Wenn Sie diese Option"));
  EXPECT_FALSE(dlg_->cb_mindestdicke_t->isChecked());
  EXPECT_EQ(m.mindestdicke_t, 0);
  platform::queue_answer(1);  // "ja"
  dlg_->cb_mindestdicke_t->setChecked(true);
  EXPECT_TRUE(dlg_->cb_mindestdicke_t->isChecked());
  EXPECT_EQ(m.mindestdicke_t, 1);
}

// ---------------------------------------------------------------------------
// Transfer between record and widgets.

TEST_F(DialogVm, StoredTypesOfSpecialNailsAndWoodScrews) {
  // Special nails: class row and column give the stored type.
  const struct { int row, column, type; } nails[] = {{1, 1, 20}, {2, 5, 42}, {0, 0, 16}, {0, 3, 34}};
  for (const auto& c : nails) {
    VM_DATA_MASKE& m = input().vm_raster;
    mask_of(&m, 16);
    m.tfkl_ausziehen = c.row;
    m.tfkl_kopf = c.column;
    open(&m);
    EXPECT_EQ(current_data(), 16);
    EXPECT_EQ(m.vm_typ, c.type) << c.row << " " << c.column;
  }
  // The radios TFKL2 and TFKLB give 20 whatever the record held.
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 16);
  open(&m);
  dlg_->vm_ben_sondernagel->ui.rb_TFKL3->setChecked(true);
  dlg_->vm_ben_sondernagel->ui.rb_TFKLF->setChecked(true);
  EXPECT_EQ(m.vm_typ, 42);
  // Every wood screw 2 to 10 opens on the one wood-screw entry, stored as 5.
  for (int type = 2; type <= 10; ++type) {
    mask_of(&m, type, 1, 1);
    open(&m);
    EXPECT_EQ(current_data(), 5) << type;
    EXPECT_EQ(m.vm_typ, 5) << type;
  }
}

TEST_F(DialogVm, GradeIdIsSelectedWhereTheListHasIt) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  m.stahl_guete = 31;
  open(&m);
  EXPECT_EQ(dlg_->cob_vm_guete->currentData().toInt(), 31);
  EXPECT_EQ(dlg_->cob_sd_guete->currentData().toInt(), 31);
  EXPECT_EQ(dlg_->vm_duebel->ui.cob_guete_bolzen->currentIndex(), 1);  // holds no 31
  EXPECT_EQ(m.stahl_guete, 31);
}

TEST_F(DialogVm, FreeTensileStrengthKeepsTheTypedValue) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  open(&m);
  dlg_->cob_vm_guete->setCurrentIndex(dlg_->cob_vm_guete->findData(-99));
  EXPECT_TRUE(dlg_->sb_frei_fuk->isEnabled());
  dlg_->sb_frei_fuk->setValue(455.0);
  EXPECT_EQ(m.stahl_guete, -99);
  EXPECT_DOUBLE_EQ(m.f_uk, 455.0);
  // Any other grade sets its f_u (S355: 510 N/mm²) and locks the field.
  dlg_->cob_vm_guete->setCurrentIndex(dlg_->cob_vm_guete->findData(31));
  EXPECT_FALSE(dlg_->sb_frei_fuk->isEnabled());
  EXPECT_DOUBLE_EQ(dlg_->sb_frei_fuk->value(), 510.0);
  EXPECT_DOUBLE_EQ(m.f_uk, 510.0);
}

TEST_F(DialogVm, IncreaseOptionIsStoredFromTheBoxShownForTheType) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 5, 2, 1);  // wood screw: 8.2.3 shown
  m.rax_erhoehung = 1;
  open(&m);
  EXPECT_TRUE(dlg_->cb_rax_erhoehung822->isChecked());
  EXPECT_TRUE(dlg_->cb_rax_erhoehung823->isChecked());
  dlg_->cb_rax_erhoehung822->setChecked(false);  // hidden for a wood screw
  EXPECT_EQ(m.rax_erhoehung, 1);
  dlg_->cb_rax_erhoehung823->setChecked(false);
  EXPECT_EQ(m.rax_erhoehung, 0);
}

TEST_F(DialogVm, LongUserScrewNameKeepsNinetyNineBytesAndTheNextField) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 44);
  m.benutzer_2.option_1 = 0x5a5a5a5a;  // the int after the name
  open(&m);
  const QString name = QString(150, QLatin1Char('S'));
  dlg_->vm_ben_spax->ui.le_ben_name->setText(name);
  EXPECT_EQ(dlg_->vm_ben_spax->ui.le_ben_name->text().size(), 99);
  EXPECT_EQ(std::strlen(m.benutzer_2.name), 99u);
  EXPECT_EQ(m.benutzer_2.name[99], '\0');
  EXPECT_EQ(m.benutzer_2.option_1, 0x5a5a5a5a);
  // A name with umlauts is stored in code page 437 and comes back.
  dlg_->vm_ben_spax->ui.le_ben_name->setText(QStringLiteral("Größe"));
  EXPECT_STREQ(m.benutzer_2.name,
               "Gr\x94\xE1"
               "e");
  open(&m);
  EXPECT_EQ(dlg_->vm_ben_spax->ui.le_ben_name->text(), QStringLiteral("Größe"));
}

// ---------------------------------------------------------------------------
// Damaged records and empty catalogues.

TEST_F(DialogVm, ATypeWithoutEntryOpensOnTheBolt) {
  for (int type : {-1, -2, 47, 1000}) {
    VM_DATA_MASKE& m = input().vm_raster;
    mask_of(&m, type, 1);
    open(&m);
    ASSERT_NE(dlg_->tree_vm->currentItem(), nullptr) << type;
    EXPECT_EQ(current_data(), 30) << type;
    EXPECT_EQ(m.vm_typ, 30) << type;
  }
}

TEST_F(DialogVm, IndexesOutsideTheListsLeaveTheFields) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 0, 999, -5);
  open(&m);
  EXPECT_EQ(current_data(), 0);
  EXPECT_GE(dlg_->cob_vm_d->currentIndex(), 0);
  EXPECT_GE(dlg_->cob_vm_l->currentIndex(), 0);
  mask_of(&m, 11, -3, 4000);
  open(&m);
  EXPECT_GE(dlg_->cob_vm_d->currentIndex(), 0);
  mask_of(&m, 26, 77);
  m.bolzen_index = 42;
  open(&m);
  EXPECT_GE(dlg_->cob_vm_d->currentIndex(), 0);
}

TEST_F(DialogVm, ShearPlateB1WithAnEmptyCatalogueShowsTheErrorPane) {
  ASSERT_EQ(Catalogue_ec5_schduebel_B1.count, 0);
  input().holzart_sh = kSteelPlate;
  input().guete_sh = 0;
  input().t_sh = 10.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  open(&m);
  choose_type(31);
  EXPECT_EQ(dlg_->cob_vm_d->count(), 0);
  EXPECT_TRUE(dlg_->vm_erg_fehler->isVisible());
  EXPECT_FALSE(dlg_->vm_erg_widerstand->isVisible());
  const QStringList lines = dlg_->vm_erg_fehler->ui.lb_fehler->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& line : lines) EXPECT_LE(line.size(), 60) << line.toStdString();
  // The pane names the fastener and says that its catalogue has no row.
  const QString text = lines.join(QLatin1Char(' '));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Scheibendübel B1: der Katalog enthält keine Zeile")))
      << text.toStdString();
}

// ---------------------------------------------------------------------------
// Type switching and input rules.

TEST_F(DialogVm, PicturesAreFoundWhateverTheLetterCase) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 0, 3, 1);
  open(&m);
  EXPECT_FALSE(dlg_->lbl_vm_pic->pixmap(Qt::ReturnByValue).isNull());  // "nagel.bmp" is shipped as "Nagel.bmp"
  choose_type(13);
  EXPECT_FALSE(dlg_->lbl_vm_pic->pixmap(Qt::ReturnByValue).isNull());  // "SPAX_voll.bmp" as "SPAX_Voll.bmp"
  choose_type(1);
  EXPECT_FALSE(dlg_->lbl_vm_pic->isVisible());  // a staple has no picture
  choose_type(43);
  EXPECT_FALSE(dlg_->cob_vm_d->isVisible());
}

TEST_F(DialogVm, GroupEntryChangesNothing) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  open(&m);
  signals_ = 0;
  dlg_->tree_vm->setCurrentItem(dlg_->tree_vm->topLevelItem(0));
  EXPECT_EQ(current_data(), 30);
  dlg_->cb_gewindestange->setChecked(true);
  EXPECT_EQ(m.vm_typ, 30);
}

TEST_F(DialogVm, ConnectorEntriesFollowTheMaterials) {
  auto enabled = [this](int data) {
    QTreeWidgetItemIterator it(dlg_->tree_vm);
    for (; *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == data) return !(*it)->isDisabled();
    return false;
  };
  // Steel side member, timber middle member.
  input().holzart_sh = kSteelPlate;
  input().guete_sh = 0;
  input().t_sh = 10.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 26, 0);  // C1: not with a steel plate
  open(&m);
  for (int t : {25, 26, 27, 28}) EXPECT_FALSE(enabled(t)) << t;
  for (int t : {31, 32, 33, 45, 46}) EXPECT_TRUE(enabled(t)) << t;
  // The group's own C1 stays (it showed a bolt in its place): greyed, and
  // refused with the tree's reason in the pane.
  EXPECT_EQ(current_data(), 26);
  EXPECT_TRUE(dlg_->tree_vm->currentItem()->isDisabled());
  EXPECT_EQ(m.vm_typ, 26);
  EXPECT_TRUE(dlg_->vm_erg_fehler->isVisible());
  EXPECT_EQ(dlg_->vm_erg_fehler->ui.lb_fehler->text().simplified(),
            QStringLiteral("Scheibendübel C1 verbindet nur Holz mit Holz (DIN EN 1995-1-1, 8.10): keine Bemessung "
                           "möglich, da das Seitenholz ein Stahl- oder Aluminiumblech ist."));
  // Timber on both sides.
  input().holzart_sh = kSoftwood;
  input().guete_sh = kC24;
  input().t_sh = 60.0;
  mask_of(&m, 26, 0);
  open(&m);
  for (int t : {25, 26, 27, 28}) EXPECT_TRUE(enabled(t)) << t;
  for (int t : {31, 32, 33, 45, 46}) EXPECT_FALSE(enabled(t)) << t;
  EXPECT_TRUE(!dlg_->tree_vm->topLevelItem(3)->isDisabled());
  EXPECT_EQ(current_data(), 26);
}

// Mended: the entries the members rule out were greyed without a word. Each
// greyed entry says why in its tooltip (an entry offered says nothing), as
// the rule of the members decides it.
TEST_F(DialogVm, GreyedConnectorEntriesSayWhy) {
  auto tip = [this](int data) {
    for (QTreeWidgetItemIterator it(dlg_->tree_vm); *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == data) return (*it)->toolTip(0);
    return QStringLiteral("(none)");
  };
  VM_DATA_MASKE& m = input().vm_raster;
  // A steel side plate on timber: the rings and double-sided plates made for
  // two timber members are greyed.
  input().holzart_sh = kSteelPlate;
  input().guete_sh = 0;
  input().t_sh = 10.0;
  mask_of(&m, 30, 0);
  open(&m);
  EXPECT_EQ(tip(25), QStringLiteral("Ringdübel A1 verbindet nur Holz mit Holz (DIN EN 1995-1-1, 8.9): nicht "
                                    "wählbar, da das Seitenholz ein Stahl- oder Aluminiumblech ist."));
  for (int t : {26, 27, 28})
    EXPECT_TRUE(tip(t).contains(QStringLiteral("verbindet nur Holz mit Holz (DIN EN 1995-1-1, 8.10)"))) << t;
  for (int t : {31, 32, 33, 45, 46}) EXPECT_TRUE(tip(t).isEmpty()) << t;
  // Timber on both sides: the plates made for a metal plate and the approved
  // nails are greyed.
  input().holzart_sh = kSoftwood;
  input().guete_sh = kC24;
  input().t_sh = 60.0;
  open(&m);
  for (int t : {25, 26, 27, 28}) EXPECT_TRUE(tip(t).isEmpty()) << t;
  for (int t : {31, 32, 33})
    EXPECT_TRUE(
        tip(t).endsWith(QStringLiteral("nicht wählbar, da weder das Seitenholz noch das Mittenholz ein "
                                       "Blech ist.")))
        << t;
  for (int t : {45, 46}) EXPECT_TRUE(tip(t).endsWith(QStringLiteral("das Seitenholz kein Blech ist."))) << t;
  // A panel as side member: the whole group is greyed, its entries with the
  // group's reason.
  input().holzart_sh = 4;  // OSB
  input().guete_sh = 1;
  open(&m);
  // (The group's text is the design's rule's, with its verdict, and each
  // entry names itself.)
  const QString group = QStringLiteral(
      "Ring- und Scheibendübel nur in Vollholz oder Brettschichtholz oder an einem Stahl- oder Aluminiumblech: "
      "nicht wählbar, da das Seitenholz weder Holz noch Blech ist.");
  EXPECT_TRUE(dlg_->tree_vm->topLevelItem(3)->isDisabled());
  EXPECT_EQ(dlg_->tree_vm->topLevelItem(3)->toolTip(0), group);
  for (int t : {25, 26, 27, 28})
    EXPECT_TRUE(tip(t).endsWith(QStringLiteral(
        " nur in Vollholz oder Brettschichtholz oder an einem Stahl- oder Aluminiumblech: nicht wählbar, da das "
        "Seitenholz weder Holz noch Blech ist.")))
        << t;
  EXPECT_TRUE(tip(25).startsWith(QStringLiteral("Ringdübel A1 nur in Vollholz")));
}

// Mended: a group whose fastener its members rule out (a C2 chosen beside a
// steel middle plate, the plate changed to C24 afterwards) opened on a bolt
// of 6 mm, and OK stored the bolt. The dialog opens on the group's own
// fastener, greyed with the tree's reason, and refuses it with the same
// reason; every other type the rule rules out likewise.
TEST_F(DialogVm, AFastenerTheMembersRuleOutOpensAsItselfGreyedAndRefused) {
  VM_DATA_MASKE& m = input().vm_raster;
  input().holzart_mh = kSoftwood;
  input().guete_mh = kC24;
  for (int type : {25, 26, 27, 28, 31, 32, 33, 45, 46}) {
    for (int side : {kSoftwood, 4, kSteelPlate}) {
      input().holzart_sh = side;
      input().guete_sh = side == kSoftwood ? kC24 : side == 4 ? 1 : 0;
      input().t_sh = side == kSteelPlate ? 10.0 : 60.0;
      mask_of(&m, type, 0);
      m.bolzen_index = 3;
      open(&m);
      const char* ruled_out = Fastener_Member_Text(type, side, kSoftwood, "keine Bemessung möglich"_dos);
      const QString reason = ruled_out ? QString::fromStdString(cp437::to_utf8(ruled_out)) : QString();
      SCOPED_TRACE(std::to_string(type) + " beside " + std::to_string(side));
      EXPECT_EQ(current_data(), type);
      EXPECT_EQ(m.vm_typ, type);
      if (reason.isEmpty()) {
        EXPECT_FALSE(dlg_->tree_vm->currentItem()->isDisabled());
        continue;
      }
      EXPECT_TRUE(dlg_->tree_vm->currentItem()->isDisabled());
      EXPECT_TRUE(dlg_->vm_erg_fehler->isVisible());
      EXPECT_TRUE(dlg_->vm_erg_widerstand->isHidden());
      EXPECT_TRUE(dlg_->vm_erg_duebel->isHidden());
      EXPECT_EQ(dlg_->vm_erg_fehler->ui.lb_fehler->text().simplified(), reason);
      // OK keeps the group's fastener.
      dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
      EXPECT_EQ(m.vm_typ, type);
    }
  }
}

TEST_F(DialogVm, SingleShearSideOfDrivingAndShearPlanes) {
  input().schnittig = 1;
  input().t_sh = 40.0;
  input().t_mh = 60.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 0);
  m.frei_nagel = 1;
  m.frei_nagel_d = 4.0;
  m.frei_nagel_l = 70.0;
  m.frei_nagel_dk = 8.0;
  m.vm_seitig = 3;  // from the middle member
  open(&m);
  // p_mh = min(70 - 40, 60) = 30 >= 16, p_sh = min(70 - 60, 40) = 10 < 16.
  EXPECT_FALSE(dlg_->rb_2seitig->isEnabled());
  EXPECT_FALSE(dlg_->rb_wechselseitig->isEnabled());
  EXPECT_TRUE(dlg_->rb_1seitig1->isEnabled());
  EXPECT_FALSE(dlg_->rb_1seitig2->isEnabled());
  EXPECT_TRUE(dlg_->rb_1seitig1->isChecked());
  EXPECT_EQ(m.vm_seitig, 2);
  EXPECT_EQ(m.schnittig, 1);
}

TEST_F(DialogVm, DoubleShearSideOfDrivingAndShearPlanes) {
  input().schnittig = 2;
  input().t_sh = 30.0;
  input().t_mh = 60.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 0);
  m.frei_nagel = 1;
  m.frei_nagel_d = 4.0;
  m.frei_nagel_l = 100.0;
  m.frei_nagel_dk = 8.0;
  open(&m);
  // p_mh = 60, t_mh - p_mh = 0 < 16; p_2 = min(100 - 90, 30) = 10 < 16.
  EXPECT_FALSE(dlg_->rb_2seitig->isEnabled());
  EXPECT_FALSE(dlg_->rb_1seitig1->isEnabled());
  EXPECT_FALSE(dlg_->rb_1seitig2->isEnabled());
  EXPECT_TRUE(dlg_->rb_wechselseitig->isEnabled());
  EXPECT_EQ(m.schnittig, 1);
  // Longer: p_2 = min(130 - 90, 30) = 30 >= 16, two shear planes.
  dlg_->vm_ben_nagel->ui.sb_frei_nagel_l->setValue(130.0);
  EXPECT_EQ(m.schnittig, 2);
  EXPECT_TRUE(dlg_->rb_1seitig1->isEnabled());
  EXPECT_TRUE(dlg_->gb_anordnung->isVisible());
  // A bolt hides the side of driving and takes the connection's count.
  choose_type(30);
  EXPECT_FALSE(dlg_->gb_anordnung->isVisible());
  EXPECT_EQ(m.schnittig, 2);
}

TEST_F(DialogVm, WithoutALengthTheCountStaysAndThePaneSaysWhy) {
  // A catalogue row that offers no length (the user forms admit no length
  // below 1 mm).
  FASTENER_ROW& row = Catalogue_ec5_spax_s_tg.rows[4];
  const int lengths = row.n_l;
  row.n_l = 0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 11, 4, 0);
  m.schnittig = 0;
  open(&m);
  row.n_l = lengths;
  EXPECT_EQ(dlg_->cob_vm_l->count(), 0);
  EXPECT_EQ(m.schnittig, 0);
  ASSERT_TRUE(dlg_->vm_erg_fehler->isVisible());
  EXPECT_TRUE(dlg_->vm_erg_fehler->ui.lb_fehler->text().startsWith(QStringLiteral("Keine Länge l gewählt")));
  EXPECT_EQ(signals_, 1);
}

TEST_F(DialogVm, PredrillingClickSequences) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 16, 0, 0);
  m.vorgebohrt = 1;
  open(&m);
  QCheckBox* a = dlg_->cb_vorgebohrt;
  QCheckBox* b = dlg_->cb_vorgebohrt_12_8_1_8;
  ASSERT_TRUE(a->isChecked());
  // Checked by the dialog: the first click leaves it, the second unchecks it.
  a->click();
  EXPECT_TRUE(a->isChecked());
  a->click();
  EXPECT_FALSE(a->isChecked());
  EXPECT_EQ(m.vorgebohrt, 0);
  // The pair is exclusive; a second click on the checked one unchecks it.
  b->click();
  EXPECT_TRUE(b->isChecked());
  a->click();
  EXPECT_TRUE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
  a->click();
  EXPECT_FALSE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
  // A record without predrilling opened after one with it unchecks the box.
  mask_of(&m, 16, 0, 0);
  open(&m);
  EXPECT_FALSE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
}

TEST_F(DialogVm, WoodScrewPredrillingFollowsTheDiameter) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 5, 0, 0);
  open(&m);
  QComboBox* d = dlg_->cob_vm_d;
  QCheckBox* box = dlg_->cb_vorgebohrt;
  const int d5 = d->findData(5.0), d6 = d->findData(6.0), d8 = d->findData(8.0), d10 = d->findData(10.0);
  ASSERT_GE(d5, 0);
  ASSERT_GE(d6, 0);
  ASSERT_GE(d8, 0);
  ASSERT_GE(d10, 0);
  d->setCurrentIndex(d6);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isChecked());
  box->click();  // the engineer's choice stays, also at another diameter
  EXPECT_TRUE(box->isChecked());
  d->setCurrentIndex(d5);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(m.vorgebohrt, 1);
  box->click();  // a second click takes it back
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(m.vorgebohrt, 0);
  // From 8 mm on always predrilled, as the design takes the screw.
  for (int thick : {d8, d10}) {
    d->setCurrentIndex(d6);
    d->setCurrentIndex(thick);
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(m.vorgebohrt, 1);
  }
  d->setCurrentIndex(d6);
  EXPECT_TRUE(box->isEnabled());
  // A user-defined screw is judged by its own diameter.
  box->click();
  box->click();
  ASSERT_FALSE(box->isChecked());
  dlg_->vm_ben_schraube->ui.gb_frei->setChecked(true);
  dlg_->vm_ben_schraube->ui.sb_frei_schraube_d->setValue(12.0);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_TRUE(box->isChecked());
}

TEST_F(DialogVm, DouglasFirFromEightMillimetres) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 11, 0, 0);
  open(&m);
  QComboBox* d = dlg_->cob_vm_d;
  const int d6 = d->findData(6.0), d8 = d->findData(8.0);
  ASSERT_GE(d6, 0);
  ASSERT_GE(d8, 0);
  d->setCurrentIndex(d8);
  EXPECT_TRUE(dlg_->cb_douglasie->isEnabled());
  d->setCurrentIndex(d6);
  EXPECT_FALSE(dlg_->cb_douglasie->isEnabled());
  // Predrilled: "Fichte, Tanne, Kiefer" is set and not offered.
  dlg_->cb_vorgebohrt->setChecked(true);
  EXPECT_FALSE(dlg_->cb_fichte_tanne_kiefer->isEnabled());
  EXPECT_TRUE(dlg_->cb_fichte_tanne_kiefer->isChecked());
}

TEST_F(DialogVm, ConnectorBoltListFollowsTheConnectorRow) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 26, 0);
  m.bolzen_index = 0;  // 6 mm: below every connector's range
  open(&m);
  QComboBox* bolts = dlg_->vm_duebel->ui.cob_bolzen;
  auto* model = qobject_cast<QStandardItemModel*>(bolts->model());
  ASSERT_NE(model, nullptr);
  const double db_min = Connector_Value(26, 0, "db_min"), db_max = Connector_Value(26, 0, "db_max");
  int first = -1;
  for (int i = 0; i < bolts->count(); ++i) {
    const double db = bolts->itemData(i).toDouble();
    const bool allowed = db_min <= db && db <= db_max;
    EXPECT_EQ(model->item(i)->isEnabled(), allowed) << db;
    if (allowed && first < 0) first = i;
  }
  EXPECT_EQ(bolts->currentIndex(), first);
  EXPECT_EQ(m.bolzen_index, first);
}

// A switch of the type changes only what the new type shows: a bolt's
// grade "fuk frei" with 600 N/mm² comes back with the bolt after a look at
// the dowel (whose own grade list is S235 ...), and a wood screw takes the
// grade the list shows; the record follows what is shown.
TEST_F(DialogVm, ATypeSwitchKeepsTheChosenGradeAndStrength) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  m.stahl_guete = 26;
  open(&m);
  EXPECT_EQ(dlg_->cob_vm_guete->currentData().toInt(), 26);
  dlg_->cob_vm_guete->setCurrentIndex(dlg_->cob_vm_guete->findData(-99));
  dlg_->sb_frei_fuk->setValue(600.0);
  choose_type(29);
  EXPECT_EQ(m.stahl_guete, dlg_->cob_sd_guete->currentData().toInt());
  choose_type(30);
  EXPECT_EQ(dlg_->cob_vm_guete->currentData().toInt(), -99);
  EXPECT_TRUE(dlg_->sb_frei_fuk->isEnabled());
  EXPECT_DOUBLE_EQ(dlg_->sb_frei_fuk->value(), 600.0);
  EXPECT_EQ(m.stahl_guete, -99);
  EXPECT_DOUBLE_EQ(m.f_uk, 600.0);
  choose_type(5);
  EXPECT_EQ(dlg_->cob_vm_guete->currentData().toInt(), -99);
  choose_type(0);
  choose_type(30);
  dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(m.vm_typ, 30);
  EXPECT_EQ(m.stahl_guete, -99);
  EXPECT_DOUBLE_EQ(m.f_uk, 600.0);
}

// A group's free tensile strength above 999 N/mm² (a bolt of class 10.9
// typed as 1000, or 1200 read from a file, which keeps up to 9999) opens as
// it is and is kept by OK; the dialog's field took no more than 999.
TEST_F(DialogVm, AFreeTensileStrengthAbove999IsShownAndKept) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 2);
  m.stahl_guete = -99;
  m.f_uk = 1200.0;
  open(&m);
  EXPECT_EQ(dlg_->cob_vm_guete->currentData().toInt(), -99);
  EXPECT_DOUBLE_EQ(dlg_->sb_frei_fuk->value(), 1200.0);
  dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_DOUBLE_EQ(m.f_uk, 1200.0);
  open(&m);
  dlg_->sb_frei_fuk->setValue(1000.0);
  dlg_->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_DOUBLE_EQ(m.f_uk, 1000.0);
}

TEST_F(DialogVm, SimpsonNailsSetTheExactMethod) {
  input().holzart_sh = kSteelPlate;
  input().guete_sh = 0;
  input().t_sh = 3.0;
  input().verfahren = 0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 16);
  m.frei_sondernagel = 1;
  open(&m);
  choose_type(45);
  EXPECT_EQ(input().verfahren, 1);
  EXPECT_FALSE(dlg_->vm_ben_sondernagel->ui.gb_frei->isChecked());
  EXPECT_FALSE(dlg_->vm_ben_sondernagel->ui.gb_frei->isVisible());
  EXPECT_FALSE(dlg_->sb_frei_fuk->isVisible());
  EXPECT_EQ(m.vm_typ, 45);
}

// ---------------------------------------------------------------------------
// Results.

// Dowel d = 12 mm, S235 (f_u,k = 360 N/mm²), double shear, side members C24
// (rho_k = 350 kg/m³) t1 = 60 mm, middle member GL24h (rho_k = 385) t2 =
// 100 mm, force along the grain, "Genauer Nachweis", service class 1, load
// duration "mittel".
// EN 1995-1-1 (8.30): M_y,Rk = 0.3 f_u,k d^2.6 = 69070.9 Nmm.
// (8.32): f_h,k = 0.082 (1 - 0.01 d) rho_k: f_h,1 = 25.256, f_h,2 = 27.7816 N/mm²,
// beta = 1.1.
// (8.7): (g) f_h,1 t1 d = 18184.3; (h) 0.5 f_h,2 t2 d = 16669.0;
// (j) 1.05 f_h,1 t1 d/(2+b) [sqrt(2b(1+b) + 4b(2+b) M_y/(f_h,1 d t1²)) - b]
//     = 7647.8; (k) 1.15 sqrt(2b/(1+b)) sqrt(2 M_y f_h,1 d) = 7616.1 N
// (no rope effect for dowels): F_v,Rk = 7616.1 N per shear plane.
// German annex: gamma_M = 1.3, k_mod = 0.8 (service class 1, medium term, both
// members): F_v,Rd = 0.8 · 7616.1 / 1.3 = 4686.9 N. Tolerance 1 N (the pane
// shows whole newtons).
TEST_F(DialogVm, DowelResistanceEqualsTheEuropeanYieldModelByHand) {
  const double d = 12.0, f_uk = 360.0, t1 = 60.0, t2 = 100.0;
  const double M_y = 0.3 * f_uk * std::pow(d, 2.6);
  const double f_h1 = 0.082 * (1 - 0.01 * d) * 350.0, f_h2 = 0.082 * (1 - 0.01 * d) * 385.0;
  const double b = f_h2 / f_h1;
  const double g = f_h1 * t1 * d, h = 0.5 * f_h2 * t2 * d;
  const double j =
      1.05 * f_h1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M_y / (f_h1 * d * t1 * t1)) - b);
  const double k = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M_y * f_h1 * d);
  const double F_v_Rk = std::min({g, h, j, k});
  const double F_v_Rd = 0.8 * F_v_Rk / 1.3;
  ASSERT_NEAR(F_v_Rk, 7616.1, 0.1);

  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 29, 3);
  m.stahl_guete = 29;  // S235
  open(&m);
  ASSERT_TRUE(dlg_->vm_erg_widerstand->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  EXPECT_NEAR(newtons(dlg_->vm_erg_widerstand->ui.lbw_FvRk), F_v_Rk, 1.0);
  EXPECT_NEAR(newtons(dlg_->vm_erg_widerstand->ui.lbw_FvRd), F_v_Rd, 1.0);
  EXPECT_EQ(dlg_->vm_erg_widerstand->ui.lbw_FvRk_druck->text(), QStringLiteral("---"));
}

TEST_F(DialogVm, ConnectorUnitShowsTheConnectorPane) {
  input().t_sh = 80.0;
  input().t_mh = 140.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 26, 0);
  open(&m);
  ASSERT_TRUE(dlg_->vm_erg_duebel->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  EXPECT_FALSE(dlg_->vm_erg_widerstand->isVisible());
  EXPECT_TRUE(dlg_->vm_erg_duebel->ui.lbw_FvRk_su->text().endsWith(QStringLiteral(" N")));
  // The ring connector A1 uses the pane of one fastener.
  choose_type(25);
  EXPECT_TRUE(dlg_->vm_erg_widerstand->isVisible() || dlg_->vm_erg_fehler->isVisible());
  EXPECT_FALSE(dlg_->vm_erg_duebel->isVisible());
}

// A ring A1 (d_c 65, h_e 15) beside side members below 2.25 h_e = 33.75 mm
// (EN 1995-1-1, 8.9(2)) is refused with code 25's text; at 33.75 mm it is
// designed: k1 = 33.75 / (3 h_e) = 0.75 (eq. (8.62)), F_v,0,Rk = 0.75 ·
// min{35 · 65^1.5; 31.5 · 65 · 15} = 0.75 · 18341.64 = 13756.2 N per shear
// plane (eq. (8.61); C24 beside GL24h: k3 = 350 / 350 = 1). Before, the ring
// was designed below it. Tolerance: the whole newtons shown (1 N).
TEST_F(DialogVm, ARingBelowItsLeastThicknessIsRefusedAndAtItDesigned) {
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 25, 0);
  m.bolzen_index = 3;
  input().t_sh = 33.74;
  open(&m);
  ASSERT_TRUE(dlg_->vm_erg_fehler->isVisible());
  EXPECT_EQ(dlg_->vm_erg_fehler->ui.lb_fehler->text().simplified(),
            QStringLiteral("Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)"));
  EXPECT_FALSE(dlg_->vm_erg_widerstand->isVisible());
  input().t_sh = 33.75;
  open(&m);
  ASSERT_TRUE(dlg_->vm_erg_widerstand->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  EXPECT_NEAR(newtons(dlg_->vm_erg_widerstand->ui.lbw_FvRk), 13756.2, 1.0);
  // F_v,Rd = k_mod F_v,Rk / gamma_M = 0.8 · 13756.2 / 1.3 = 8465.4 N.
  EXPECT_NEAR(newtons(dlg_->vm_erg_widerstand->ui.lbw_FvRd), 8465.4, 1.0);
}

// The design of a group is lateral: F_ax,Rk enters only through the rope
// effect. Unticked, the toothed plate C10's tension row (its bolt's
// withdrawal) is greyed, its values stay to be read, and the pane says that
// they are not used; ticked, the row is as usual. A bolt without the rope
// effect likewise.
TEST_F(DialogVm, TensionNotUsedWithoutTheRopeEffectIsGreyedAndSaid) {
  input().t_sh = 80.0;
  input().t_mh = 140.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 28, 0);
  open(&m);
  ASSERT_TRUE(dlg_->vm_erg_duebel->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  ASSERT_FALSE(dlg_->cb_rax_erhoehung822->isChecked());
  const Ui::vm_erg_duebel& pane = dlg_->vm_erg_duebel->ui;
  EXPECT_TRUE(pane.lbw_FaxRk->text().endsWith(QStringLiteral(" N")));
  for (const QLabel* l : {pane.label_5, pane.lbw_FaxRk, pane.lbw_FaxRd}) {
    EXPECT_FALSE(l->isEnabled());
    EXPECT_TRUE(l->toolTip().contains(QStringLiteral("nicht angesetzt"), Qt::CaseInsensitive));
    // A grey that reads on the pane's green.
    EXPECT_LE(l->palette().color(QPalette::Disabled, QPalette::WindowText).lightness(), 110);
  }
  EXPECT_TRUE(pane.lb_fax_note->isVisible());
  EXPECT_TRUE(pane.lb_fax_note->text().contains(QStringLiteral("nicht angesetzt")));
  ASSERT_TRUE(dlg_->cb_rax_erhoehung822->isEnabled());
  dlg_->cb_rax_erhoehung822->setChecked(true);
  for (const QLabel* l : {pane.label_5, pane.lbw_FaxRk, pane.lbw_FaxRd}) EXPECT_TRUE(l->isEnabled());
  EXPECT_FALSE(pane.lb_fax_note->isVisible());
  choose_type(30);
  dlg_->cb_rax_erhoehung822->setChecked(false);
  ASSERT_TRUE(dlg_->vm_erg_widerstand->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  EXPECT_FALSE(dlg_->vm_erg_widerstand->ui.lbw_FaxRd->isEnabled());
  EXPECT_TRUE(dlg_->vm_erg_widerstand->ui.lb_fax_note->isVisible());
}

TEST_F(DialogVm, CompressionRowOnlyForFullThreadScrews) {
  input().schnittig = 1;
  input().holzart_mh = kSoftwood;
  input().guete_mh = kC24;
  input().t_sh = 40.0;
  input().t_mh = 200.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 13, 0, 2);  // SPAX full thread d 6, l 160
  open(&m);
  const Ui::vm_erg_widerstand& r = dlg_->vm_erg_widerstand->ui;
  ASSERT_TRUE(dlg_->vm_erg_widerstand->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  EXPECT_TRUE(r.lbw_FvRk_druck->isEnabled());
  EXPECT_NE(r.lbw_FvRk_druck->text(), QStringLiteral("---"));
  choose_type(11);  // partial thread, d 6, l 100
  dlg_->cob_vm_d->setCurrentIndex(dlg_->cob_vm_d->findData(6.0));
  dlg_->cob_vm_l->setCurrentIndex(dlg_->cob_vm_l->findData(100.0));
  ASSERT_TRUE(dlg_->vm_erg_widerstand->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  EXPECT_FALSE(r.lbw_FvRk_druck->isEnabled());
  EXPECT_EQ(r.lbw_FvRk_druck->text(), QStringLiteral("---"));
}

// A nail 7.0 × 210 mm not predrilled in a C24 side member of 60 mm (ρk
// 350 kg/m³; the glulam middle member takes no splitting rule): EN 1995-1-1
// eq. (8.19) asks t ≥ max(14 · 7; (13 · 7 - 30) · 350 / 200) = 106.75 mm,
// and the check refuses the nail by that equation. The dialog's red pane and
// the reason of the arrangement page name (8.19); with "Mindestdicke t nach
// Gleichung (8.18)" (raised edge distances) a side member of 50 mm, below
// max(7 · 7; (13 · 7 - 30) · 350 / 400) = 53.375 mm, names (8.18) in both.
// The pane said "(8.18)" where the check took (8.19), and the reverse.
TEST_F(DialogVm, TheSplittingRefusalNamesTheEquationTheCheckTook) {
  const struct {
    double t_sh;
    int eq_8_18;
    const char* equation;
    double required;
  } cases[] = {
      {60.0, 0, "8.19", std::max(14 * 7.0, (13 * 7.0 - 30) * 350 / 200)},
      {50.0, 1, "8.18", std::max(7 * 7.0, (13 * 7.0 - 30) * 350 / 400)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equation);
    input().t_sh = c.t_sh;
    VM_DATA_MASKE& m = input().vm_raster;
    mask_of(&m, 0, 12, 0);  // nail 7.0 × 210
    m.mindestdicke_t = c.eq_8_18;
    open(&m);
    ASSERT_TRUE(dlg_->vm_erg_fehler->isVisible());
    const QString pane = dlg_->vm_erg_fehler->ui.lb_fehler->text().split(QLatin1Char('\n')).join(QLatin1Char(' '));
    EXPECT_TRUE(pane.contains(QStringLiteral("Seitenholz zu dünn, Spaltgefahr gem. Gl. (%1)").arg(c.equation)))
        << pane.toStdString();
    // The reason the arrangement page gives for the group, with the
    // thickness the equation asks (106.75 and 53.375 mm, one decimal).
    QString reason;
    EXPECT_NE(bramid_2_data.group_design_message(m, &reason), 0);
    const QString expected = QStringLiteral("Seitenholz zu dünn: t = %1 mm < %2 mm nach Gl. (%3)")
                                 .arg(c.t_sh, 0, 'f', 1)
                                 .arg(c.required, 0, 'f', 1)
                                 .arg(c.equation);
    EXPECT_TRUE(reason.startsWith(expected)) << reason.toStdString() << " / " << expected.toStdString();
  }
}

TEST_F(DialogVm, ADesignMessageShowsTheRedPaneWrappedAtSixty) {
  // A nail of 2 mm from a 100 mm side member into 10 mm: too short.
  input().schnittig = 1;
  input().t_sh = 100.0;
  input().t_mh = 100.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 0, 0, 0);
  open(&m);
  ASSERT_TRUE(dlg_->vm_erg_fehler->isVisible());
  EXPECT_FALSE(dlg_->vm_erg_widerstand->isVisible());
  EXPECT_FALSE(dlg_->vm_erg_duebel->isVisible());
  const QString text = dlg_->vm_erg_fehler->ui.lb_fehler->text();
  EXPECT_FALSE(text.trimmed().isEmpty());
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) EXPECT_LE(line.size(), 60);
  EXPECT_EQ(signals_, 1);  // the drawing still follows
}

}  // namespace

namespace {

// The dialog says what it designs: the rule of the rope-effect switch of the
// type shown (EN 1995-1-1, 8.2.2(2): F_ax,Rk/4 up to 15 % of the lateral part
// for round nails, 25 % for bolts, 100 % for screws), the force-to-grain
// angles of the one fastener it designs, a bolt washer below 3 d (10.4.3:
// 3 · 16 = 48 mm > 44 mm), and the f_u,k of the bolt's grade (FK 4.6:
// 400 N/mm², EN ISO 898-1) however the record held it.
TEST_F(DialogVm, TheDialogSaysWhatItDesigns) {
  input().alfa_sh = 45.0;
  input().alfa_mh = 0.0;
  VM_DATA_MASKE& m = input().vm_raster;
  mask_of(&m, 30, 4);  // bolt M16
  m.stahl_guete = 23;  // FK 4.6
  m.f_uk = 0.0;        // an older record held none
  m.du_unterleg = 44.0;
  m.du_unterleg_auto = 0;
  open(&m);
  EXPECT_DOUBLE_EQ(dlg_->sb_frei_fuk->value(), 400.0);
  EXPECT_FALSE(dlg_->sb_frei_fuk->isEnabled());

  const QString bolt_rope = dlg_->cb_rax_erhoehung822->text();
  EXPECT_TRUE(bolt_rope.startsWith(QStringLiteral("Fv,Rk gemäß 8.2.2(2) erhöhen\n"))) << bolt_rope.toStdString();
  EXPECT_TRUE(bolt_rope.contains(QStringLiteral("25 %"))) << bolt_rope.toStdString();
  EXPECT_FALSE(bolt_rope.contains(QStringLiteral("Sondernägel")));

  const QString assumed = dlg_->vm_erg_widerstand->ui.lb_kmod->text();
  EXPECT_TRUE(assumed.contains(QStringLiteral("Kraft in Richtung des Mittenholzes"))) << assumed.toStdString();
  EXPECT_TRUE(assumed.contains(QStringLiteral("α<sub>1</sub> = 45.0° (Seitenholz)"))) << assumed.toStdString();
  EXPECT_TRUE(assumed.contains(QStringLiteral("α<sub>2</sub> = 0.0° (Mittenholz)"))) << assumed.toStdString();

  QLabel* washer = dlg_->vm_unterleg->ui.lb_du_regel;
  EXPECT_FALSE(washer->isHidden());
  EXPECT_TRUE(washer->text().startsWith(QStringLiteral("dU = 44 mm < 3 d = 48 mm"))) << washer->text().toStdString();
  dlg_->vm_unterleg->ui.sb_du->setValue(48.0);
  EXPECT_TRUE(washer->isHidden());
  dlg_->cob_vm_d->setCurrentIndex(dlg_->cob_vm_d->findData(20.0));  // 60 mm now
  EXPECT_FALSE(washer->isHidden());

  choose_type(5);  // wood screw: its own rule, no longer "8.2.3"
  const QString screw_rope = dlg_->cb_rax_erhoehung823->text();
  EXPECT_TRUE(screw_rope.startsWith(QStringLiteral("Fv,Rk gemäß 8.2.2(2) erhöhen\n"))) << screw_rope.toStdString();
  EXPECT_TRUE(screw_rope.contains(QStringLiteral("100 %"))) << screw_rope.toStdString();
  choose_type(0);
  EXPECT_TRUE(dlg_->cb_rax_erhoehung822->text().contains(QStringLiteral("15 %")));
}

}  // namespace

namespace {

// The box states the point-side penetration of the nail with its ratio to
// d, the rule taken and the design's message 137: a smooth nail 4.2 × 50
// through C24 30 mm reaches 20 mm = 4.76 d into the middle member; under the
// German annex a shear plane counts from 4 d = 16.8 mm (NA.11), and 8 d is
// not reached (8.3.1.2(1)). Before, no word. Through 33.2 mm it reaches 50 -
// 33.2 = 16.799999999999997 mm, 4 d as the design decides it: kept, not red
// (it read "nicht eingehalten").
TEST_F(DialogVm, TheBoxStatesTheNailsPenetration) {
  const struct {
    double t_sh;
    const char* penetration;
  } cases[] = {{30.0, "= 20.0 mm = 4.76&nbsp;d;"}, {33.2, "= 16.8 mm = 4.00&nbsp;d;"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t_sh);
    input().schnittig = 1;
    input().t_sh = c.t_sh;
    input().t_mh = 40.0;
    VM_DATA_MASKE& m = input().vm_raster;
    short_nail(&m, 1);
    open(&m);
    const QString text = dlg_->vm_erg_widerstand->ui.lb_kmod->text();
    for (const char* part : {"Eindringtiefe der Spitze t<sub>pen</sub> ", c.penetration,
                             "Scherfuge angesetzt ab 4&nbsp;d = 16.8 mm (DIN EN 1995-1-1/NA, NA.11",
                             "Mindesteindringtiefe 4&nbsp;d = 16.8 mm", "): eingehalten",
                             "Meldung der Bemessung: gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("#b00000"))) << text.toStdString();
  }
}

// The result box shows every line at the dialog's size: the nail's box at
// 689 × 678 (a user-defined smooth nail 4.2 × 50, predrilled, through C24 30
// mm into C24 40 mm, one shear plane) cut the line of the force-to-grain
// angles and dropped the last line; the box of a dowel, and an error text
// longer than the pane's width, which it cut at the right ("Spaltgefahr
// gem. (" of the nail not predrilled). Each label of the pane shown is as
// high as its text needs at its width and lies whole inside every widget
// around it, up to the options that scroll, as the dialog opens and at 689 ×
// 678; scrolled to, it is seen whole. The dialog grows no further than the
// free area of its screen (the offscreen screen of 800 × 600 is lower than
// the nail's box needs) and stays inside it, so that its buttons remain in
// reach; where the options still scroll, it has grown as far as it can.
TEST_F(DialogVm, TheResultBoxShowsEveryLineAtTheDialogsSize) {
  input().schnittig = 1;
  struct Case {
    const char* name;
    int type;
    double t_sh, t_mh;
    int predrilled;
  } cases[] = {
      {"nail", 0, 30.0, 40.0, 1},
      {"dowel", 29, 60.0, 100.0, 0},
      {"nail too thin against splitting", 0, 30.0, 40.0, 0},
  };
  const auto expect_whole = [this] {
    QApplication::processEvents();
    QWidget* pane = nullptr;
    for (QWidget* p :
         std::initializer_list<QWidget*>{dlg_->vm_erg_widerstand, dlg_->vm_erg_duebel, dlg_->vm_erg_fehler})
      if (p->isVisible()) pane = p;
    ASSERT_NE(pane, nullptr);
    int labels = 0;
    for (QLabel* label : pane->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      ++labels;
      const std::string name = label->objectName().toStdString();
      const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
      EXPECT_GE(label->height(), needed) << name << ": " << label->text().toStdString();
      if (!label->wordWrap()) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
      }
      // Inside every widget around it, up to the options that scroll: none
      // clips it.
      QWidget* options = dlg_->sa_vm_options->widget();
      for (QWidget* w = label->parentWidget(); w && w != options->parentWidget(); w = w->parentWidget()) {
        const QRect r(label->mapTo(w, QPoint(0, 0)), label->size());
        EXPECT_TRUE(w->rect().contains(r)) << name << " in " << w->objectName().toStdString();
      }
      // Scrolled to, the whole label is in view.
      dlg_->sa_vm_options->ensureWidgetVisible(label, 0, 0);
      QWidget* view = dlg_->sa_vm_options->viewport();
      EXPECT_TRUE(view->rect().contains(QRect(label->mapTo(view, QPoint(0, 0)), label->size()))) << name;
    }
    EXPECT_GT(labels, 0);
    const QRect free = dlg_->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(dlg_->frameGeometry()))
        << dlg_->frameGeometry().x() << "," << dlg_->frameGeometry().y() << " " << dlg_->frameGeometry().width() << "x"
        << dlg_->frameGeometry().height() << " in " << free.width() << "x" << free.height();
    if (dlg_->sa_vm_options->verticalScrollBar()->maximum() > 0) {
      EXPECT_EQ(dlg_->frameGeometry().height(), free.height());
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input().t_sh = c.t_sh;
    input().t_mh = c.t_mh;
    VM_DATA_MASKE& m = input().vm_raster;
    short_nail(&m, c.predrilled);
    m.vm_typ = c.type;
    dlg_->resize(10, 10);
    open(&m);
    expect_whole();
    dlg_->resize(689, 678);
    dlg_->display_nachweise_vm();
    expect_whole();
    dlg_->hide();
  }
}

// The options scroll where the dialog cannot grow: the wheel over the
// plate's hole, which has no focus, scrolls them and leaves the hole as it
// was (a combo box takes the wheel without focus and would change it).
TEST_F(DialogVm, TheWheelScrollsTheOptionsAndChangesNoValueOnItsWay) {
  input().schnittig = 1;
  input().holzart_sh = MAT_STEEL_PLATE;
  input().t_sh = 5.0;
  input().t_mh = 40.0;
  VM_DATA_MASKE& m = input().vm_raster;
  short_nail(&m, 1);
  m.blech_loch = PLATE_HOLE_D_PLUS_1;
  open(&m);
  QApplication::processEvents();
  QComboBox* hole = dlg_->cob_blech_loch;
  ASSERT_TRUE(hole->isVisible());
  ASSERT_TRUE(hole->isEnabled());
  QScrollBar* bar = dlg_->sa_vm_options->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);  // the nail's box needs more than the offscreen screen's 600
  const int index = hole->currentIndex(), before = bar->value();
  const QPoint at = hole->rect().center();
  QWheelEvent wheel(at, hole->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(hole, &wheel);
  EXPECT_EQ(hole->currentIndex(), index);
  EXPECT_GT(bar->value(), before);
  EXPECT_EQ(m.blech_loch, PLATE_HOLE_D_PLUS_1);
  dlg_->hide();
}

}  // namespace
