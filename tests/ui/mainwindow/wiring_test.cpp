// The main window's connections: which widgets the change rule reaches, and
// the order in which one user action runs the window's slots (a trace of
// slot entries; entries inside another slot are indented and left out of
// the top-level order).
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>

#include <set>
#include <string>

#include "dialog_vm.h"
#include "dlg_an_vorlagen.h"
#include "exit_dialog.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class Wiring : public WindowTest {
 protected:
  // Emits the notify signal of the widget's user property (without changing
  // the widget) and tells whether check_actionbuttons ran for it.
  bool reaches_change_rule(QWidget* w) {
    const QMetaProperty user = w->metaObject()->userProperty();
    if (!user.isValid() || !user.hasNotifySignal()) return false;
    const QMetaMethod notify = user.notifySignal();
    start_trace();
    const QByteArray type = notify.parameterCount() > 0 ? QByteArray(notify.parameterTypes().value(0)) : QByteArray();
    bool b = false;
    double d = 0.0;
    int i = 0;
    QString s;
    if (type == "bool")
      notify.invoke(w, Qt::DirectConnection, Q_ARG(bool, b));
    else if (type == "double")
      notify.invoke(w, Qt::DirectConnection, Q_ARG(double, d));
    else if (type == "int")
      notify.invoke(w, Qt::DirectConnection, Q_ARG(int, i));
    else if (type == "QString")
      notify.invoke(w, Qt::DirectConnection, Q_ARG(QString, s));
    else
      notify.invoke(w, Qt::DirectConnection);
    MainWindowBramid_2::set_slot_trace(nullptr);
    return top_level().contains(QStringLiteral("check_actionbuttons"));
  }

  // "owner/name" of every widget under root that reaches the change rule.
  // The toolkit's own parts of a widget (the line edit of a spin box, named
  // "qt_...") are left out: their signals reach the widget itself.
  std::set<std::string> reached_under(QWidget* root, const QString& owner) {
    std::set<std::string> out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets)
      if (!w->objectName().startsWith(QLatin1String("qt_")) && reaches_change_rule(w))
        out.insert((owner + QLatin1Char('/') + w->objectName()).toStdString());
    return out;
  }

  static std::set<std::string> names(const QString& owner, const QStringList& list) {
    std::set<std::string> out;
    for (const QString& n : list) out.insert((owner + QLatin1Char('/') + n).toStdString());
    return out;
  }
};

// The selected widgets of the fastener sub-forms (the same names in the
// window and in the fastener dialog).
QStringList sub_form_widgets(const QString& form) {
  const QStringList assy = {"gb_assy_benutzer", "cob_ben_kopf",  "cob_ben_gewinde", "cob_ben_spitze", "sb_ben_d",
                            "sb_ben_l",         "sb_ben_dk",     "cb_AssyPlus",     "sb_ben_d1",      "rb_mat_c_stahl",
                            "rb_mat_e_stahl",   "gb_gewinde",    "sb_ben_lef_k",    "sb_ben_lef_s",   "gb_unterleg",
                            "rb_u_gedreht",     "rb_u_gepresst", "cb_ben_du_auto",  "sb_ben_du",      "sb_ben_beta"};
  if (form == "vm_ben_nagel") return {"gb_frei", "sb_frei_nagel_dk", "sb_frei_nagel_l", "sb_frei_nagel_d"};
  if (form == "vm_ben_sondernagel")
    return {"gb_frei",  "sb_d",     "sb_dk",    "sb_l",     "sb_lef",   "gb_TFKL",  "rb_TFKL1", "rb_TFKL2",
            "rb_TFKL3", "rb_TFKLA", "rb_TFKLB", "rb_TFKLC", "rb_TFKLD", "rb_TFKLE", "rb_TFKLF"};
  if (form == "vm_ben_assy") return assy;
  if (form == "vm_ben_spax") {
    QStringList spax = assy;
    for (const char* n : {"cb_AssyPlus", "rb_u_gedreht", "rb_u_gepresst"}) spax.removeAll(QLatin1String(n));
    return spax;
  }
  if (form == "vm_ben_klammer") return {"gb_frei", "sb_br", "sb_d", "sb_lef", "sb_l", "sb_winkel_faser"};
  if (form == "vm_ben_schraube")
    return {"gb_frei",
            "sb_frei_schraube_d",
            "sb_frei_schraube_dk",
            "sb_frei_schraube_l",
            "sb_frei_schraube_d1",
            "sb_frei_schraube_lef",
            "gb_unterlegscheibe",
            "cb_frei_schraube_du_auto",
            "sb_frei_schraube_du"};
  if (form == "vm_spax_assy")
    return {"sb_einschraubwinkel", "rb_Kohlenstoffstahl", "rb_rostfrei",   "gb_unterlegscheibe",
            "sb_frei_du",          "cb_frei_du_auto",     "rb_u_gepresst", "rb_u_gedreht"};
  if (form == "vm_unterleg") return {"gb_unterlegscheibe", "cb_du_auto", "sb_du"};
  if (form == "vm_duebel") return {"cob_bolzen", "cob_guete_bolzen", "gb_unterlegscheibe", "sb_du", "cb_du_auto"};
  return {};
}

const char* const kSubForms[] = {"vm_ben_nagel", "vm_ben_sondernagel", "vm_ben_assy",
                                 "vm_ben_spax",  "vm_ben_klammer",     "vm_ben_schraube",
                                 "vm_spax_assy", "vm_unterleg",        "vm_duebel"};

TEST_F(Wiring, TheChangeRuleReachesExactlyTheSelectedWidgets) {
  open();
  MainWindowBramid_2* w = window.get();

  // The main form by kind: 89 radio buttons, 37 check boxes, 30 number
  // fields, 4 integer spin boxes, 9 combo boxes (7 "cob", the 2 grade
  // lists), 20 "gb" group boxes. Widgets inside the sub-forms and panes are
  // counted below.
  QSet<QWidget*> in_sub_forms;
  for (QWidget* f : std::initializer_list<QWidget*>{
           w->vm_ben_nagel, w->vm_ben_sondernagel, w->vm_ben_assy, w->vm_ben_spax, w->vm_ben_klammer,
           w->vm_ben_schraube, w->vm_spax_assy, w->vm_unterleg, w->vm_duebel, w->vm_erg_widerstand, w->vm_erg_duebel,
           w->vm_erg_fehler, w->vm_erg_widerstand_2, w->vm_erg_duebel_2, w->vm_erg_fehler_2})
    for (QWidget* c : f->findChildren<QWidget*>()) in_sub_forms.insert(c);
  QMap<QString, int> kinds;
  QSet<QString> form_names;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (in_sub_forms.contains(c) || c->objectName().startsWith(QLatin1String("qt_")) || !reaches_change_rule(c))
      continue;
    form_names.insert(c->objectName());
    ++kinds[QString::fromLatin1(c->metaObject()->className())];
  }
  EXPECT_EQ(kinds.value("QRadioButton"), 89);
  EXPECT_EQ(kinds.value("QCheckBox"), 37);
  EXPECT_EQ(kinds.value("VESKSpinBox"), 30);
  EXPECT_EQ(kinds.value("QSpinBox"), 4);
  EXPECT_EQ(kinds.value("QComboBox"), 9);
  EXPECT_EQ(kinds.value("QGroupBox"), 20);
  EXPECT_EQ(form_names.size(), 189);
  for (const char* n : {"cb_holzguete_sh", "cb_holzguete_mh", "sb_tabs_Anzahl", "gb_ergebnisse"})
    EXPECT_TRUE(form_names.contains(QLatin1String(n))) << n;
  for (const char* n : {"groupBox", "groupBox_2", "groupBox_3", "sl_SH", "sl_MH_2", "tree_vm"})
    EXPECT_FALSE(form_names.contains(QLatin1String(n))) << n;
  EXPECT_FALSE(reaches_change_rule(w->mode_combo));
  EXPECT_FALSE(reaches_change_rule(w->sl_SH));

  // The sub-forms and the result panes.
  const QPair<QWidget*, const char*> forms[] = {{w->vm_ben_nagel, "vm_ben_nagel"},
                                                {w->vm_ben_sondernagel, "vm_ben_sondernagel"},
                                                {w->vm_ben_assy, "vm_ben_assy"},
                                                {w->vm_ben_spax, "vm_ben_spax"},
                                                {w->vm_ben_klammer, "vm_ben_klammer"},
                                                {w->vm_ben_schraube, "vm_ben_schraube"},
                                                {w->vm_spax_assy, "vm_spax_assy"},
                                                {w->vm_unterleg, "vm_unterleg"},
                                                {w->vm_duebel, "vm_duebel"}};
  for (const auto& f : forms)
    EXPECT_EQ(reached_under(f.first, f.second), names(f.second, sub_form_widgets(f.second))) << f.second;
  EXPECT_EQ(reached_under(w->vm_erg_widerstand, "p"), names("p", {"gb_erg_widerstand"}));
  EXPECT_EQ(reached_under(w->vm_erg_duebel_2, "p"), names("p", {"gb_erg_duebel"}));
  EXPECT_EQ(reached_under(w->vm_erg_fehler, "p"), names("p", {"gb_fehler"}));

  // The dialogs.
  EXPECT_EQ(reached_under(w->options_dialog, "o"),
            names("o", {"cb_ansicht", "cb_schnitt", "gb_plot", "sb_graf_breite", "sb_graf_hoehe", "cb_skizze_rand",
                        "gb_nef", "rb_min_a1", "rb_a1", "sb_a1", "cb_NAD", "sb_Spalte_Breite", "sb_Spalte_Nk",
                        "sb_Spalte_Zeile", "sb_Zeile_Nk", "sb_Zeile_Nk_2", "rb_kN", "rb_N"}));
  EXPECT_EQ(reached_under(w->options_dialog_an, "a"),
            names("a", {"sb_nk_sni", "cb_import_mat", "cb_import_geo", "cb_koor_vm", "gb_grafik", "cb_ansicht",
                        "cb_Ansicht_einzel", "sb_graf_breite", "sb_graf_hoehe", "cb_masstab_optimal",
                        "cb_skizze_randabstaende", "cb_skizze_snidef", "rb_sni_massgebend", "rb_sni_alle",
                        "cb_nw_vm_ausfuhrlich", "cb_NAD"}));
  const std::set<std::string> templates = reached_under(w->vorlagen_dialog, "v");
  EXPECT_EQ(templates.size(), 35u);
  for (const char* n : {"v/gb_winkel", "v/sb_alfa", "v/rb_ecke_ol1", "v/rb_first_o2b"})
    EXPECT_EQ(templates.count(n), 1u);
  std::set<std::string> dialog = names("d", {"cob_vm_d",
                                             "cob_vm_l",
                                             "cob_vm_guete",
                                             "sb_frei_fuk",
                                             "cob_sd_guete",
                                             "gb_vm_options",
                                             "cb_vorgebohrt",
                                             "cb_vorgebohrt_12_8_1_8",
                                             "cb_fasersaettigung",
                                             "cb_mindestdicke_t",
                                             "cb_geharzt",
                                             "cb_rax_erhoehung822",
                                             "cb_rax_erhoehung823",
                                             "cb_fichte_tanne_kiefer",
                                             "cb_douglasie",
                                             "cb_Verfahren_10_6_4",
                                             "cb_passbolzen",
                                             "cb_gewindestange",
                                             "cob_blech_loch",
                                             "sb_blech_lochspiel",
                                             "rb_2seitig",
                                             "rb_wechselseitig",
                                             "rb_1seitig1",
                                             "rb_1seitig2"});
  // (The dialog's "gb_anordnung" is a plain widget in its form: no user
  // property, so the rule passes it by.)
  const int dialog_own = static_cast<int>(dialog.size());
  for (const char* f : kSubForms) dialog.merge(names("d", sub_form_widgets(f)));
  // The dialog's result panes as well.
  dialog.merge(names("d", {"gb_erg_widerstand", "gb_erg_duebel", "gb_fehler"}));
  EXPECT_EQ(reached_under(w->vm_dialog, "d"), dialog);
  EXPECT_TRUE(reached_under(w->exit_dialog, "e").empty());
  // The list the window keeps of them agrees.
  int sub_form_total = 0;
  for (const char* f : kSubForms) sub_form_total += sub_form_widgets(f).size();
  // Every widget once: the window's form, its sub-forms and panes, the two
  // options dialogs, the templates, and the fastener dialog with its own
  // sub-forms and panes.
  EXPECT_EQ(w->change_rule_widgets().size(), 189 + sub_form_total + 6 + 18 + 16 + 35 + dialog_own + sub_form_total + 3);
}

TEST_F(Wiring, ChangingTheSideOfAMemberRunsBothRadiosChains) {
  open();
  window->rb_li_SH->click();
  start_trace();
  window->rb_re_SH->click();
  // rb_li_SH loses its selection first: its chain with set_ueberstand(0),
  // then the chain of rb_re_SH with set_ueberstand(1).
  EXPECT_EQ(top_level(), QStringList({"check_actionbuttons", "plot_ansicht", "update_last_tview", "set_ueberstand:0",
                                      "check_actionbuttons", "plot_ansicht", "update_last_tview", "set_ueberstand:1"}));
}

TEST_F(Wiring, AModeChangeRunsTheModeSwitchAndTheDrawingOnly) {
  open();
  start_trace();
  window->mode_combo->setCurrentIndex(2);
  EXPECT_EQ(top_level(), QStringList({"set_berechnungsmodus:2", "plot_ansicht"}));
}

TEST_F(Wiring, ANewDiameterRunsItsRulesThenTheChangeRule) {
  open();  // a bolt: the bolt diameters
  start_trace();
  window->cob_vm_d->setCurrentIndex(3);
  EXPECT_EQ(top_level(), QStringList({"fill_cb_vm_l:3", "set_t_mh", "set_t_sh", "set_auto_unterleg",
                                      "update_species_options", "plot_ansicht", "check_actionbuttons"}));
}

TEST_F(Wiring, SavingDisablesTheActionThenStoresThenWrites) {
  open();
  set_input_path(scratch.file("saved.inp"));
  window->sb_t_sh->setValue(44.0);
  start_trace();
  window->actionDaten_sichern->trigger();
  EXPECT_EQ(top_level(), QStringList({"saveSettings", "saveSettings_fonts_colors", "maske2data"}));
  EXPECT_FALSE(window->actionDaten_sichern->isEnabled());
  // The file holds the thickness taken over by maske2data before writing.
  EXPECT_NE(scratch.read("saved.inp").find(" 44.00 60.00 "), std::string::npos);
}

TEST_F(Wiring, EndPrintAndDrawingActions) {
  open();
  start_trace();
  window->actionEnde->trigger();
  EXPECT_EQ(top_level(), QStringList({"saveSettings", "maske2data"}));
  EXPECT_TRUE(window->exit_dialog->isVisible());
  window->exit_dialog->hide();
  start_trace();
  window->actionDruckvorschau->trigger();
  EXPECT_EQ(top_level(), QStringList({"maske2data", "display_nachweise_main"}));
  // A slider redraws and leaves results and actions alone.
  window->actionDaten_sichern->setEnabled(false);
  start_trace();
  window->sl_SH->setValue(40);
  EXPECT_EQ(top_level(), QStringList({"plot_ansicht"}));
  EXPECT_FALSE(window->actionDaten_sichern->isEnabled());
}

TEST_F(Wiring, MinimumThicknessRunsTheMiddleMemberFirst) {
  open();
  start_trace();
  window->cb_mindestdicke_t->setChecked(true);
  EXPECT_EQ(only({"set_min_b_MH", "set_min_b_SH"}), QStringList({"set_min_b_MH", "set_min_b_SH"}));
}

TEST_F(Wiring, AMaterialSetByTheProgramRunsOnlyItsToggledSlots) {
  open();
  start_trace();
  window->rb_holzart_LH_sh->setChecked(true);
  EXPECT_TRUE(only({"fill_cb_Holzguete_sh", "fill_cb_Holzguete_mh"}).isEmpty());
  EXPECT_EQ(only({"set_tree_blech_duebel", "update_last_tview"}).size(), 4);  // both radios of the pair
  start_trace();
  window->rb_holzart_baubuche_gl70_sh->setChecked(true);
  // Only the radio that loses its selection has the toggled slot.
  EXPECT_EQ(only({"set_tree_blech_duebel"}).size(), 1);
  start_trace();
  window->rb_holzart_baubuche_gl70_mh->click();
  EXPECT_EQ(only({"fill_cb_Holzguete_mh", "set_tree_blech_duebel"}),
            QStringList({"set_tree_blech_duebel", "fill_cb_Holzguete_mh:1", "set_tree_blech_duebel"}));
}

}  // namespace
