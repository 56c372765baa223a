#include "vm_subforms.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "dialogs_fixture.h"
#include "platform.h"
#include "vm_lists.h"

using dialogs_test::finish_edit;
using dialogs_test::type_into;

namespace {

// One host window with every sub-form, as the windows build them.
struct Host {
  QWidget window;
  VM_BEN_NAGEL* nagel = new VM_BEN_NAGEL(&window);
  VM_BEN_SONDERNAGEL* sondernagel = new VM_BEN_SONDERNAGEL(&window);
  VM_BEN_ASSY* assy = new VM_BEN_ASSY(&window);
  VM_BEN_SPAX* spax = new VM_BEN_SPAX(&window);
  VM_BEN_KLAMMER* klammer = new VM_BEN_KLAMMER(&window);
  VM_BEN_SCHRAUBE* schraube = new VM_BEN_SCHRAUBE(&window);
  VM_SPAX_ASSY* spax_assy = new VM_SPAX_ASSY(&window);
  VM_UNTERLEG* unterleg = new VM_UNTERLEG(&window);
  VM_DUEBEL* duebel = new VM_DUEBEL(&window);
  VM_ERG_WIDERSTAND* erg_widerstand = new VM_ERG_WIDERSTAND(&window);
  VM_ERG_DUEBEL* erg_duebel = new VM_ERG_DUEBEL(&window);
  VM_ERG_FEHLER* erg_fehler = new VM_ERG_FEHLER(&window);
  VM_NACHWEISE* nachweise = new VM_NACHWEISE(&window);
  VM_ERG_ABSTAND* erg_abstand = new VM_ERG_ABSTAND(&window);

  QList<QWidget*> all() const {
    return {nagel,    sondernagel, assy,           spax,       klammer,    schraube,  spax_assy,
            unterleg, duebel,      erg_widerstand, erg_duebel, erg_fehler, nachweise, erg_abstand};
  }
};

TEST(SubForms, EveryOneStartsHiddenAndShowsOnlyWhenItsWindowShowsIt) {
  Host host;
  host.window.show();
  for (QWidget* w : host.all()) {
    EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
    EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    EXPECT_EQ(w->parentWidget(), &host.window);
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
  }
  host.unterleg->show();
  EXPECT_TRUE(host.unterleg->isVisible());
}

struct RangeCase {
  const char* form;
  const char* field;
  double minimum, maximum, step;
  int decimals;
  double fresh;  // the value of a freshly built form
};

// Ranges of the number fields as the forms give them.
const RangeCase kRanges[] = {
    {"vm_benutzer_nagel", "sb_frei_nagel_d", 1, 999, 1, 1, 1},
    {"vm_benutzer_nagel", "sb_frei_nagel_l", 1, 999, 10, 1, 1},
    {"vm_benutzer_sondernagel", "sb_lef", 1, 999, 1, 1, 1},
    {"vm_benutzer_klammer", "sb_d", 1, 999, 1, 2, 1},
    // The crown angle as the input file keeps it (the design takes the
    // acute angle between the lines).
    {"vm_benutzer_klammer", "sb_winkel_faser", -720, 720, 5, 1, 0},
    {"vm_benutzer_schraube", "sb_frei_schraube_l", 1, 999, 10, 1, 1},
    {"vm_benutzer_schraube", "sb_frei_schraube_du", 1, 999, 1, 1, 1},
    {"vm_unterleg", "sb_du", 1, 999, 10, 1, 1},
    {"vm_duebel", "sb_du", 1, 999, 10, 1, 1},
    {"vm_spax_assy", "sb_einschraubwinkel", 30, 90, 5, 1, 90},
    {"vm_spax_assy", "sb_frei_du", 1, 999, 10, 1, 1},
    {"vm_benutzer_assy", "sb_ben_beta", 30, 90, 1, 1, 90},
    {"vm_benutzer_assy", "sb_ben_l", 1, 999, 10, 1, 1},
    {"vm_benutzer_assy", "sb_ben_lef_s", 1, 999, 1, 1, 1},
    {"vm_benutzer_spax", "sb_ben_beta", 30, 90, 1, 1, 90},
    {"vm_benutzer_spax", "sb_ben_d1", 1, 999, 1, 1, 1},
};

// The sub-form built from the named form (its object name).
QWidget* form_named(const Host& host, const char* form) {
  for (QWidget* w : host.all())
    if (w->objectName() == QLatin1String(form)) return w;
  return nullptr;
}

VESKSpinBox* field(const Host& host, const char* form, const char* name) {
  QWidget* w = form_named(host, form);
  return w ? w->findChild<VESKSpinBox*>(name) : nullptr;
}

TEST(SubForms, RangesStepsAndFreshValues) {
  Host host;
  host.window.show();
  for (const RangeCase& c : kRanges) {
    VESKSpinBox* box = field(host, c.form, c.field);
    ASSERT_NE(box, nullptr) << c.form << "." << c.field;
    EXPECT_EQ(box->minimum(), c.minimum) << c.field;
    EXPECT_EQ(box->maximum(), c.maximum) << c.field;
    EXPECT_EQ(box->singleStep(), c.step) << c.field;
    EXPECT_EQ(box->decimals(), c.decimals) << c.field;
    EXPECT_EQ(box->value(), c.fresh) << c.form << "." << c.field;
  }
  // Every other number field of the input forms: 1 to 999, one decimal
  // (the staple's d two), fresh at 1; the screw-in angles fresh at 90.
  for (QWidget* form :
       {static_cast<QWidget*>(host.nagel), static_cast<QWidget*>(host.sondernagel), static_cast<QWidget*>(host.klammer),
        static_cast<QWidget*>(host.schraube), static_cast<QWidget*>(host.assy), static_cast<QWidget*>(host.spax),
        static_cast<QWidget*>(host.spax_assy), static_cast<QWidget*>(host.unterleg),
        static_cast<QWidget*>(host.duebel)}) {
    for (const VESKSpinBox* box : form->findChildren<VESKSpinBox*>()) {
      const QString name = box->objectName();
      if (name == "sb_winkel_faser") continue;
      const bool angle = name == "sb_einschraubwinkel" || name == "sb_ben_beta";
      EXPECT_EQ(box->minimum(), angle ? 30 : 1) << name.toStdString();
      EXPECT_EQ(box->maximum(), angle ? 90 : 999) << name.toStdString();
      EXPECT_EQ(box->value(), angle ? 90 : 1) << name.toStdString();
    }
  }
  // Steps from the bottom of the range: the washer goes from 1 to 11, the
  // staple angle from 0 to 5 and past 90 to 95 (160 is 20 between the
  // lines); the top of the range holds.
  VESKSpinBox* washer = host.unterleg->ui.sb_du;
  washer->stepUp();
  EXPECT_EQ(washer->value(), 11);
  VESKSpinBox* angle = host.klammer->ui.sb_winkel_faser;
  angle->stepUp();
  EXPECT_EQ(angle->value(), 5);
  angle->setValue(90);
  angle->stepUp();
  EXPECT_EQ(angle->value(), 95);
  angle->setValue(720);
  angle->stepUp();
  EXPECT_EQ(angle->value(), 720);
  VESKSpinBox* screw_in = host.spax_assy->ui.sb_einschraubwinkel;
  screw_in->stepDown();
  EXPECT_EQ(screw_in->value(), 85);
}

TEST(SubForms, ADimensionTypedOutsideTheRangeIsRefusedWithItsLimit) {
  Host host;
  host.window.show();
  host.nagel->show();
  host.nagel->ui.gb_frei->setChecked(true);
  VESKSpinBox* d = host.nagel->ui.sb_frei_nagel_d;
  type_into(d, QStringLiteral("4,2"));
  finish_edit(d);
  ASSERT_EQ(d->value(), 4.2);
  // The nail's diameter field runs from 1.0 to 999.0 mm; the field keeps
  // 4.2 and the message names the limit that the typed number crosses.
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"0",
       "Die Eingabe 0 liegt unter dem kleinsten zulässigen Wert 1.0 dieses Feldes und wird nicht übernommen; "
       "es gilt weiter 4.2."},
      {"-5", "Die Eingabe -5 liegt unter dem kleinsten zulässigen Wert 1.0"},
      {"1000", "Die Eingabe 1000 liegt über dem größten zulässigen Wert 999.0"},
  };
  for (const auto& c : cases) {
    platform::clear_recorded();
    type_into(d, QString::fromLatin1(c.keys));
    finish_edit(d);
    EXPECT_EQ(d->value(), 4.2) << c.keys;
    EXPECT_EQ(d->text(), QStringLiteral("4.2")) << c.keys;
    EXPECT_TRUE(platform::was_recorded(std::string("Exec_Box Hinweis: ") + c.message)) << c.keys;
  }
}

TEST(SubForms, LoadBearingClassesOfTwoIndependentSets) {
  Host host;
  Ui::vm_benutzer_sondernagel& ui = host.sondernagel->ui;
  for (QRadioButton* b : {ui.rb_TFKL1, ui.rb_TFKL2, ui.rb_TFKL3, ui.rb_TFKLA, ui.rb_TFKLB, ui.rb_TFKLC, ui.rb_TFKLD,
                          ui.rb_TFKLE, ui.rb_TFKLF})
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
  EXPECT_EQ(ui.buttonGroup->buttons().size(), 6);
  EXPECT_TRUE(ui.buttonGroup->exclusive());
  ui.rb_TFKLA->click();
  ui.rb_TFKL2->click();
  ui.rb_TFKLB->click();
  EXPECT_FALSE(ui.rb_TFKLA->isChecked());
  EXPECT_TRUE(ui.rb_TFKL2->isChecked());
  ui.rb_TFKL3->click();
  EXPECT_FALSE(ui.rb_TFKL2->isChecked());
  EXPECT_TRUE(ui.rb_TFKLB->isChecked());
}

struct WasherAuto {
  const char* form;
  const char* check;
  const char* field;
};

const WasherAuto kWasherAuto[] = {
    {"vm_benutzer_schraube", "cb_frei_schraube_du_auto", "sb_frei_schraube_du"},
    {"vm_unterleg", "cb_du_auto", "sb_du"},
    {"vm_duebel", "cb_du_auto", "sb_du"},
    {"vm_spax_assy", "cb_frei_du_auto", "sb_frei_du"},
    {"vm_benutzer_assy", "cb_ben_du_auto", "sb_ben_du"},
    {"vm_benutzer_spax", "cb_ben_du_auto", "sb_ben_du"},
};

TEST(SubForms, AutomatischDisablesTheWasherAtOnceAndUncheckingGivesItsValueBack) {
  Host host;
  for (const WasherAuto& c : kWasherAuto) {
    QWidget* form = form_named(host, c.form);
    ASSERT_NE(form, nullptr) << c.form;
    auto* check = form->findChild<QCheckBox*>(c.check);
    auto* box = form->findChild<VESKSpinBox*>(c.field);
    ASSERT_TRUE(check && box) << c.form;
    EXPECT_FALSE(check->isChecked());
    box->setValue(37.5);
    check->click();
    EXPECT_FALSE(box->isEnabled()) << c.form;
    box->setValue(48);  // the window writes the derived diameter
    check->click();
    EXPECT_TRUE(box->isEnabled()) << c.form;
    EXPECT_EQ(box->value(), 48) << c.form;
  }
}

TEST(SubForms, AnUncheckedGroupDisablesItsFieldsAndKeepsTheirValues) {
  Host host;
  Ui::vm_benutzer_nagel& ui = host.nagel->ui;
  EXPECT_TRUE(ui.gb_frei->isCheckable());
  EXPECT_FALSE(ui.gb_frei->isChecked());
  EXPECT_FALSE(ui.sb_frei_nagel_d->isEnabled());
  ui.gb_frei->setChecked(true);
  ui.sb_frei_nagel_d->setValue(4.2);
  ui.sb_frei_nagel_l->setValue(100);
  ui.gb_frei->setChecked(false);
  EXPECT_FALSE(ui.sb_frei_nagel_l->isEnabled());
  ui.gb_frei->setChecked(true);
  EXPECT_TRUE(ui.sb_frei_nagel_l->isEnabled());
  EXPECT_EQ(ui.sb_frei_nagel_d->value(), 4.2);
  EXPECT_EQ(ui.sb_frei_nagel_l->value(), 100);

  // The wood screw's washer: checked from the start; unchecking disables the
  // whole row, the check box included; an "automatisch" washer stays disabled
  // when the group comes back.
  Ui::vm_benutzer_schraube& s = host.schraube->ui;
  EXPECT_TRUE(s.gb_unterlegscheibe->isChecked());
  s.cb_frei_schraube_du_auto->setChecked(true);
  s.gb_unterlegscheibe->setChecked(false);
  EXPECT_FALSE(s.cb_frei_schraube_du_auto->isEnabled());
  s.gb_unterlegscheibe->setChecked(true);
  EXPECT_TRUE(s.cb_frei_schraube_du_auto->isEnabled());
  EXPECT_FALSE(s.sb_frei_schraube_du->isEnabled());

  // The SPAX/ASSY options: the washer group starts ticked; unticked it
  // disables every widget inside.
  Ui::vm_spax_assy& o = host.spax_assy->ui;
  EXPECT_TRUE(o.gb_unterlegscheibe->isChecked());
  o.gb_unterlegscheibe->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{o.sb_frei_du, o.cb_frei_du_auto, o.rb_u_gepresst, o.rb_u_gedreht})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST(SubForms, SteelAndWasherRadioPairsAreExclusiveEachAmongThemselves) {
  Host host;
  Ui::vm_benutzer_assy& a = host.assy->ui;
  a.rb_mat_c_stahl->click();
  a.rb_u_gepresst->click();
  a.rb_mat_e_stahl->click();
  EXPECT_FALSE(a.rb_mat_c_stahl->isChecked());
  EXPECT_TRUE(a.rb_u_gepresst->isChecked());
  a.rb_u_gedreht->click();
  EXPECT_FALSE(a.rb_u_gepresst->isChecked());
  EXPECT_TRUE(a.rb_mat_e_stahl->isChecked());
}

TEST(SubForms, BoltListsOfTheConnector) {
  Host host;
  fill_bolzen_lists(host.duebel);
  QComboBox* bolts = host.duebel->ui.cob_bolzen;
  ASSERT_EQ(bolts->count(), 7);  // no 30 mm bolt
  EXPECT_EQ(bolts->itemText(0), QStringLiteral("6.00 mm"));
  EXPECT_EQ(bolts->itemText(6), QStringLiteral("24.00 mm"));
  EXPECT_EQ(bolts->itemData(6).userType(), QMetaType::Double);
  EXPECT_EQ(bolts->itemData(6).toDouble(), 24.0);
  EXPECT_EQ(bolts->currentIndex(), 0);
  QComboBox* grades = host.duebel->ui.cob_guete_bolzen;
  ASSERT_EQ(grades->count(), 6);
  EXPECT_EQ(grades->itemText(0), QStringLiteral("FK 3.6"));
  EXPECT_EQ(grades->itemData(0).toInt(), 22);
  EXPECT_EQ(grades->itemText(5), QStringLiteral("FK 8.8"));
  EXPECT_EQ(grades->itemData(5).userType(), QMetaType::Int);
  EXPECT_EQ(grades->itemData(5).toInt(), 27);
  fill_bolzen_lists(host.duebel);  // a second filling does not double the lists
  EXPECT_EQ(bolts->count(), 7);
}

TEST(SubForms, ScrewShapeListsOfTheUserDefinedScrews) {
  Host host;
  fill_screw_shape_lists(host.assy, host.spax);
  EXPECT_EQ(host.assy->ui.cob_ben_kopf->count(), 11);
  EXPECT_EQ(host.assy->ui.cob_ben_kopf->itemText(0), QStringLiteral("Senkkopf"));
  EXPECT_EQ(host.assy->ui.cob_ben_kopf->itemText(1), QStringLiteral("Senkfrästaschenkopf"));
  EXPECT_EQ(host.assy->ui.cob_ben_gewinde->count(), 4);
  EXPECT_EQ(host.assy->ui.cob_ben_spitze->count(), 4);
  EXPECT_EQ(host.spax->ui.cob_ben_kopf->count(), 7);
  EXPECT_EQ(host.spax->ui.cob_ben_gewinde->count(), 3);
  EXPECT_EQ(host.spax->ui.cob_ben_spitze->count(), 3);
  EXPECT_FALSE(host.spax->ui.cob_ben_kopf->itemData(0).isValid());
}

const QString kGreen = QStringLiteral(
    "QGroupBox {\n"
    "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                      stop: 0 #DEFFDE, stop: 1 #BFFFBF);\n"
    "    border: 1px solid green;\n"
    "    border-radius: 5px;\n"
    "    margin-top: 1ex; /* leave space at the top for the title */\n"
    "}");
const QString kRed = QStringLiteral(
    "QGroupBox {\n"
    "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                      stop: 0 #FFDEDE, stop: 1 #FFBFBF);\n"
    "    border: 1px solid red;\n"
    "    border-radius: 5px;\n"
    "    margin-top: 1ex; /* leave space at the top for the title */\n"
    "}");

TEST(ResultPanes, StyleSheetsByteForByte) {
  Host host;
  EXPECT_EQ(host.erg_widerstand->ui.gb_erg_widerstand->styleSheet(), kGreen);
  EXPECT_EQ(host.erg_duebel->ui.gb_erg_duebel->styleSheet(), kGreen);
  EXPECT_EQ(host.nachweise->ui.gb_ergebnisse->styleSheet(), kGreen);
  EXPECT_EQ(host.erg_abstand->ui.gb_erg_abstand->styleSheet(), kGreen);
  EXPECT_EQ(host.erg_fehler->ui.gb_fehler->styleSheet(), kRed);
  EXPECT_EQ(host.erg_fehler->ui.lb_fehler->styleSheet(), QStringLiteral("QLabel {  color : red; }"));
}

TEST(SubForms, RichTextLabelsInTheirMarkup) {
  Host host;
  const struct {
    QLabel* label;
    const char* text;
  } cases[] = {
      {host.nagel->ui.lbl_br_dk_2,
       R"(<html><head/><body><p>d<span style=" font-size:12pt; vertical-align:sub;">Kopf</span></p></body></html>)"},
      {host.klammer->ui.lbl_br_dk,
       R"(<html><head/><body><p>b<span style=" font-size:12pt; vertical-align:sub;">Rücken</span></p></body></html>)"},
      {host.assy->ui.lbl_lefk,
       R"(<html><head/><body><p>l<span style=" font-size:12pt; vertical-align:sub;">ef,K</span></p></body></html>)"},
      {host.erg_duebel->ui.label_3,
       R"(<html><head/><body><p>F<span style=" font-size:11pt; vertical-align:sub;">v</span> Dübel</p></body></html>)"},
      {host.erg_duebel->ui.lb_druck,
       R"(<html><head/><body><p>Σ F<span style=" font-size:11pt; vertical-align:sub;">v</span></p></body></html>)"},
      {host.erg_widerstand->ui.lbw_FvRk, "<html><head/><body><p><br/></p></body></html>"},
      {host.erg_abstand->ui.label_3,
       R"(<html><head/><body><p>a<span style=" vertical-align:sub;">3,t</span></p></body></html>)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text)) << c.text;
  EXPECT_EQ(host.sondernagel->ui.gb_TFKL->title(), QStringLiteral("Tragfähigkeitsklasse gemäß Tab NA.16"));
  EXPECT_EQ(host.spax->ui.gb_assy_benutzer->title(), QStringLiteral("Benutzerdefiniert, alle Angaben in [mm],[°]"));
  EXPECT_EQ(host.nagel->windowTitle(), QStringLiteral("Form"));
}

TEST(SubForms, TwoInstancesOfOneClassKeepTheirOwnValues) {
  Host dialog, main_window;
  dialog.schraube->ui.sb_frei_schraube_d->setValue(8);
  main_window.schraube->ui.sb_frei_schraube_d->setValue(6);
  dialog.sondernagel->ui.rb_TFKLC->click();
  EXPECT_EQ(dialog.schraube->ui.sb_frei_schraube_d->value(), 8);
  EXPECT_EQ(main_window.schraube->ui.sb_frei_schraube_d->value(), 6);
  EXPECT_FALSE(main_window.sondernagel->ui.rb_TFKLC->isChecked());
}

}  // namespace
