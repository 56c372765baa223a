// The main window's form after setupUi: its widgets per class and name, the
// number fields, the pages, the toolbar, a few texts byte for byte and the
// connections the form makes itself.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLayout>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "host_window.h"

namespace {

// The form's members by class; the count is the member table's.
struct MemberRow {
  // The exact class name the meta object reports, not a base class. A VESKSpinBox therefore has a
  // row of its own although it is also a QDoubleSpinBox, and the QWidget row holds only objects
  // whose own class is QWidget.
  const char* cls;
  // Written by hand beside the names, so that a name dropped from or added to the list alone no
  // longer matches it. The same number is then held against what the window really contains.
  int count;
  std::vector<const char*> names;
};

// The rows add up to 374 named objects; with the 15 spacers that gives the 389 checked at the end
// of the member test. Adding a widget to the form means changing its name list, the row's count
// and that total together.
const std::vector<MemberRow> kMembers = {
    {"QAction",
     10,
     {"actionNationalerAnhang", "actionDruckvorschau", "actionDrucken", "actionDaten_sichern", "actionHilfe",
      "actionEnde", "actionCalculation", "actionEinstellungen", "action_cal_auto", "actionSchnittgr_import"}},
    {"QRadioButton",
     89,
     {"rb_1_schnittig",
      "rb_2_schnittig",
      "rb_kled_staendig",
      "rb_kled_lang",
      "rb_kled_mittel",
      "rb_kled_kurz",
      "rb_kled_kurz_sehr_kurz",
      "rb_kled_sehr_kurz",
      "rb_li_SH",
      "rb_re_SH",
      "rb_lire_SH",
      "rb_li_MH",
      "rb_re_MH",
      "rb_lire_MH",
      "rb_holzart_NH_sh",
      "rb_holzart_LH_sh",
      "rb_holzart_BSH_DIN_sh",
      "rb_holzart_BSH_EC_sh",
      "rb_holzart_baubuche_gl70_sh",
      "rb_holzart_baubuche_pl_sh",
      "rb_holzart_kerto_s_sh",
      "rb_holzart_kerto_q_sh",
      "rb_holzart_steico_lvl_sh",
      "rb_holzart_OSB_sh",
      "rb_holzart_gipskarton_sh",
      "rb_holzart_sperrholz_sh",
      "rb_holzart_spanplatte_sh",
      "rb_holzart_faserplatte_sh",
      "rb_holzart_fermacell_sh",
      "rb_holzart_stahl_sh",
      "rb_holzart_aluminium_sh",
      "rb_holzart_NH_mh",
      "rb_holzart_LH_mh",
      "rb_holzart_BSH_DIN_mh",
      "rb_holzart_BSH_EC_mh",
      "rb_holzart_baubuche_gl70_mh",
      "rb_holzart_baubuche_pl_mh",
      "rb_holzart_kerto_s_mh",
      "rb_holzart_kerto_q_mh",
      "rb_holzart_steico_lvl_mh",
      "rb_holzart_OSB_mh",
      "rb_holzart_gipskarton_mh",
      "rb_holzart_sperrholz_mh",
      "rb_holzart_spanplatte_mh",
      "rb_holzart_faserplatte_mh",
      "rb_holzart_fermacell_mh",
      "rb_holzart_stahl_mh",
      "rb_holzart_aluminium_mh",
      "rb_verf_vereinfacht",
      "rb_verf_genau",
      "rb_verf_bemessung",
      "rb_anordnung_raster_raute",
      "rb_anordnung_raster_ortho_SH",
      "rb_anordnung_raster_ortho_MH",
      "rb_anordnung_1kreis",
      "rb_anordnung_2kreis",
      "rb_sum_Last_SH",
      "rb_sum_Last_MH",
      "rb_sum_Last_auto_SH",
      "rb_sum_Last_auto_MH",
      "rb_zug_NA4",
      "rb_verf_bemessung_2",
      "rb_zug_NA1",
      "rb_verf_genau_2",
      "rb_verf_vereinfacht_2",
      "rb_tabs_d_l",
      "rb_tabs_d_SH",
      "rb_tabs_d_MH",
      "rb_tabs_alfa_SH",
      "rb_tabs_alfa_MH",
      "rb_tabs_alfa_sum",
      "rb_tabs_aequidistand",
      "rb_tabs_werte",
      "rb_tabz_d_l",
      "rb_tabz_d_SH",
      "rb_tabz_d_MH",
      "rb_tabz_alfa_SH",
      "rb_tabz_alfa_MH",
      "rb_tabz_alfa_sum",
      "rb_tabz_aequidistand",
      "rb_tabz_werte",
      "rb_zelle_FvRk",
      "rb_zelle_FvRd",
      "rb_zelle_FaxRk",
      "rb_zelle_FaxRd",
      "rb_zelle_fhak_SH",
      "rb_zelle_fhak_MH",
      "rb_zelle_fhad_SH",
      "rb_zelle_fhad_MH"}},
    {"QLabel",
     56,
     {"lbl_delta",
      "label_5",
      "label_10",
      "label_11",
      "lbl_l1_SH",
      "lbl_l2_SH",
      "lbl_alfa_sh",
      "label_4",
      "lbl_l2_MH",
      "lbl_l1_MH",
      "lbl_alfa_mh",
      "label_17",
      "label_2",
      "label_3",
      "label_6",
      "label_8",
      "label_9",
      "label_7",
      "lb_sl_SH_2",
      "lb_sl_MH_2",
      "lbl_vz_pic",
      "lbl_vm_d",
      "lbl_vm_l",
      "lbl_vm_guete",
      "lbl_fuk",
      "lbl_sd_guete",
      "lbl_vm_pic",
      "lb_rand_SH",
      "lb_rand_MH",
      "label_14",
      "lb_dy",
      "lb_dx",
      "lb_spalten",
      "label_13",
      "label_15",
      "lb_r1_n",
      "lb_r2_n",
      "lb_sl_SH",
      "lb_sl_MH",
      "label_16",
      "lbl_snidef",
      "lb_tabs_mind",
      "lb_tabs_dd",
      "lb_tabs_minl",
      "lb_tabs_dl",
      "lb_tabs_Anzahl",
      "lb_tabz_mind",
      "lb_tabz_dd",
      "lb_tabz_minl",
      "lb_tabz_dl",
      "lb_min_l_4",
      "lb_vm_raster_meldung",
      "lb_vm_kreis_meldung",
      "lbl_blech_loch",
      "lbl_blech_lochspiel",
      "lbl_blech_lochspiel_mm"}},
    {"QCheckBox",
     37,
     {"cb_buendig_l2_SH",
      "cb_buendig_l1_SH",
      "cb_buendig_l2_MH",
      "cb_buendig_l1_MH",
      "cb_b_SH_min",
      "cb_b_MH_min",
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
      "cb_rand_SH_o_zug",
      "cb_rand_MH_o_zug",
      "cb_rand_SH_r_zug",
      "cb_rand_MH_l_zug",
      "cb_rand_MH_r_zug",
      "cb_rand_MH_u_zug",
      "cb_rand_SH_u_zug",
      "cb_rand_SH_l_zug",
      "cb_dx_min",
      "cb_dy_min",
      "cb_r1_max",
      "cb_n_r1_max",
      "cb_r2_max",
      "cb_n_r2_max",
      "cb_show_allowd_vm_area",
      "cb_nw_verbindungsmittel",
      "cb_nw_staebe",
      "cb_Zuganschluss",
      "cb_mit_kh"}},
    {"VESKSpinBox", 30, {"sb_delta",     "sb_alfa_faser", "sb_l1_SH",     "sb_l2_SH",     "sb_alfa_sh",
                         "sb_l2_MH",     "sb_l1_MH",      "sb_alfa_mh",   "sb_t_sh",      "sb_b_sh",
                         "sb_b_mh",      "sb_t_mh",       "sb_frei_fuk",  "sb_vm_dx",     "sb_vm_dy",
                         "sb_r1",        "sb_n_r1",       "sb_r1_alfa",   "sb_r2",        "sb_n_r2",
                         "sb_r2_alfa",   "sb_tabs_mind",  "sb_tabs_dd",   "sb_tabs_minl", "sb_tabs_dl",
                         "sb_tabz_mind", "sb_tabz_dd",    "sb_tabz_minl", "sb_tabz_dl",   "sb_blech_lochspiel"}},
    {"QSpinBox", 4, {"sb_zeilen", "sb_spalten", "sb_tabs_Anzahl", "sb_tabz_Anzahl"}},
    {"QGroupBox",
     23,
     {"groupBox_3",
      "gb_kled",
      "gb_delta",
      "gb_KraftFaserWinkel",
      "gb_seitig_SH",
      "gb_seitig_MH",
      "gb_sh",
      "gb_mh",
      "groupBox",
      "gb_vz_pic",
      "gb_vm_options",
      "groupBox_2",
      "gb_randabstaende",
      "gb_anordnung",
      "gb_anordnung_raster",
      "gb_anordnung_kreis",
      "gb_nachweise_2",
      "gb_ergebnisse",
      "gb_tab_spalten_inhalt",
      "gb_tab_spalten_belegung",
      "gb_tab_zeilen_inhalt",
      "gb_tab_zeilen_belegung",
      "gb_tab_zellen"}},
    {"QWidget",
     21,
     {"centralwidget",    "tab_hoelzer",      "wd_uberstand_SH",   "wd_uberstand_MH",      "tab_verbindungsmittel",
      "layoutWidget_112", "layoutWidget_113", "layoutWidget_114",  "tab_anordnung",        "layoutWidget_115",
      "wd_Kreis1",        "wd_Kreis2",        "layoutWidget_116",  "wd_zoom_buttons",      "tab_schnittgroessen",
      "layoutWidget_117", "layoutWidget_118", "tab_tabellenmodus", "wd_tabs_aequidistand", "wd_tabz_aequidistand",
      "w_blech_loch"}},
    {"QPushButton",
     11,
     {"pb_vorlage", "pb_vm_raster", "pb_vm_kreis1", "pb_vm_kreis2", "btnImageFitAnordnung", "btnImageZoomInAnordnung",
      "btnImageZoomOutAnordnung", "pb_last_new", "pb_last_delete_all", "pb_tabs_new", "pb_tabz_new"}},
    {"QComboBox",
     9,
     {"cob_nkl_sh", "cb_holzguete_sh", "cob_nkl_mh", "cb_holzguete_mh", "cob_vm_d", "cob_vm_l", "cob_vm_guete",
      "cob_sd_guete", "cob_blech_loch"}},
    {"QSlider", 4, {"sl_SH_2", "sl_MH_2", "sl_SH", "sl_MH"}},
    {"QButtonGroup", 4, {"buttonGroup", "buttonGroup_4", "buttonGroup_2", "buttonGroup_3"}},
    {"QSplitter", 3, {"splitter_4", "splitter_3", "splitter"}},
    {"QTableView", 2, {"tv_tabs_spaltenwerte", "tv_tabz_spaltenwerte"}},
    {"QGraphicsView", 2, {"gv_plot", "gv_anordnung"}},
    {"QTreeView", 1, {"tv_lasten"}},
    {"QTreeWidget", 1, {"tree_vm"}},
    {"QToolBar", 1, {"toolBar"}},
    {"QTabWidget", 1, {"tabWidget"}},
    // The inputs of the fastener and the arrangement page scroll.
    {"QScrollArea", 3, {"sa_vm_sp1", "sa_vm_options", "sa_anordnung"}},
    {"QVBoxLayout",
     33,
     {"verticalLayout_19", "verticalLayout_3",  "verticalLayout_2",  "verticalLayout_10", "verticalLayout_22",
      "verticalLayout_4",  "verticalLayout_5",  "vl_rechts_2",       "verticalLayout_24", "verticalLayout_30",
      "verticalLayout_28", "verticalLayout_23", "vl_vm_sp1",         "verticalLayout_6",  "verticalLayout_9",
      "vl_rechts",         "verticalLayout",    "verticalLayout_29", "verticalLayout_20", "verticalLayout_14",
      "verticalLayout_8",  "verticalLayout_27", "verticalLayout_21", "verticalLayout_26", "verticalLayout_7",
      "verticalLayout_25", "verticalLayout_17", "verticalLayout_12", "verticalLayout_13", "verticalLayout_18",
      "verticalLayout_11", "verticalLayout_16", "verticalLayout_15"}},
    {"QHBoxLayout",
     16,
     {"horizontalLayout_13", "horizontalLayout_9", "horizontalLayout_5", "horizontalLayout_18", "horizontalLayout_17",
      "horizontalLayout_12", "horizontalLayout_4", "horizontalLayout_6", "horizontalLayout_14", "horizontalLayout_11",
      "horizontalLayout", "horizontalLayout_3", "horizontalLayout_10", "horizontalLayout_8", "horizontalLayout_15",
      "horizontalLayout_7"}},
    {"QGridLayout",
     10,
     {"gridLayout_9", "gridLayout_10", "gridLayout_4", "gridLayout_5", "gridLayout_8", "gridLayout_6", "gridLayout_3",
      "gridLayout", "gridLayout_2", "gl_blech_loch"}},
    {"QFormLayout", 3, {"formLayout", "formLayout_2", "formLayout_3"}},
};

// Spacers are layout items and not QObjects, so they have no object name and cannot stand in
// kMembers. They are counted through the layouts that hold them.
constexpr int kSpacers = 15;

// The objects the form named, by class; the toolkit's own inner widgets
// (named "qt_..." or not named at all, and the tab bar's scroll buttons) are
// left out.
QMap<QString, QStringList> named_objects_by_class(QObject* root) {
  // A name goes into the list once per object that bears it, so two objects sharing a name make
  // the list longer than the row's count instead of hiding behind one another.
  QMap<QString, QStringList> by_class;
  // The search goes down through all levels and does not return the root itself, so the window is
  // not counted among its own members.
  for (QObject* o : root->findChildren<QObject*>()) {
    const QString name = o->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1Char('_'))) continue;
    // Only direct children of a tab bar are dropped. They carry names without the prefixes
    // filtered above and would otherwise show up as members the table does not know.
    if (qobject_cast<QTabBar*>(o->parent())) continue;  // the tab bar's scroll buttons
    by_class[QString::fromLatin1(o->metaObject()->className())] << name;
  }
  return by_class;
}

// Counts only the items directly in this layout. A nested layout is an item whose spacerItem() is
// null, so its own spacers are added when the caller reaches that layout by itself, and no spacer
// is counted twice.
int spacers_in(QLayout* layout) {
  int n = 0;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->spacerItem()) ++n;
  }
  return n;
}

// Compares in both directions: each name in the table must be found in the window with the exact
// class, and each named object in the window must belong to a class of the table. Only the two
// together notice a lost widget as well as an added one.
TEST(MainWindowForm, EveryMemberExistsUnderItsNameAndTheCountsPerClassAreTheTable) {
  HostWindow w;
  const QMap<QString, QStringList> found = named_objects_by_class(&w);
  int total = 0;
  for (const MemberRow& row : kMembers) {
    SCOPED_TRACE(row.cls);
    // Checks the table against itself first. A row whose count and names disagree ends the test
    // here, before the mismatch could be taken for a fault of the form.
    ASSERT_EQ(static_cast<int>(row.names.size()), row.count);
    for (const char* name : row.names) {
      // Searches by name alone, as a QObject, so that a widget that exists under another class
      // fails at the class check below with both class names shown and not as a missing object.
      QObject* o = w.findChild<QObject*>(QString::fromLatin1(name));
      ASSERT_NE(o, nullptr) << name;
      EXPECT_STREQ(o->metaObject()->className(), row.cls) << name;
    }
    // value() gives an empty list for a class that is absent from the window, so the comparison
    // then reports 0 against the row's count.
    EXPECT_EQ(found.value(QString::fromLatin1(row.cls)).size(), row.count);
    total += row.count;
  }
  // Nothing named beyond the table.
  int named = 0;
  for (auto it = found.begin(); it != found.end(); ++it) {
    named += it.value().size();
    // A class without a row would already make the two sums differ below; this search adds which
    // class it is and which names it has, so the failure can be traced.
    if (std::none_of(kMembers.begin(), kMembers.end(), [&](const MemberRow& r) { return it.key() == r.cls; }))
      ADD_FAILURE() << "not in the table: " << qPrintable(it.key()) << " " << qPrintable(it.value().join(' '));
  }
  // The table side sums the counts of the rows, the window side the lengths of the lists found.
  // Both come to 374 when nothing is missing and nothing is extra.
  EXPECT_EQ(named, total);
  int spacers = 0;
  // Applies the same name filter as named_objects_by_class, since layouts the toolkit builds
  // inside its own widgets could bring spacers of their own into the sum.
  for (QLayout* layout : w.findChildren<QLayout*>())
    if (!layout->objectName().isEmpty() && !layout->objectName().startsWith(QLatin1String("qt_")) &&
        !layout->objectName().startsWith(QLatin1Char('_')))
      spacers += spacers_in(layout);
  EXPECT_EQ(spacers, kSpacers);
  // 389 members: the table, the spacers and nothing else.
  EXPECT_EQ(total + spacers, 389);
}

// One row per number field: kind, decimals (-1 for an integer field),
// minimum, maximum, step.
struct NumberField {
  const char* name;
  int decimals;
  // Kept as double for the integer fields too. Their bounds are small whole numbers that a double
  // holds exactly, so comparing them with an int loses nothing.
  double minimum, maximum, step;
};

// A field is looked up by its name and its decimals decide which class is expected, so changing a
// field between whole and decimal numbers in the form needs the -1 changed here as well.
const NumberField kNumberFields[] = {
    // members page
    {"sb_delta", 1, -360, 360, 10},
    // the side member's angle as its twin sb_alfa_sh: the input file keeps ±360°
    {"sb_alfa_faser", 1, -360, 360, 10},
    {"sb_l1_SH", 1, 0, 9999, 10},
    {"sb_l2_SH", 1, 0, 9999, 10},
    {"sb_alfa_sh", 2, -360, 360, 10},
    {"sb_l2_MH", 1, 0, 9999, 10},
    {"sb_l1_MH", 1, 0, 9999, 10},
    {"sb_alfa_mh", 2, -360, 360, 10},
    {"sb_t_sh", 1, 1, 999, 10},
    {"sb_b_sh", 1, 1, 9999, 10},
    {"sb_b_mh", 1, 1, 9999, 10},
    {"sb_t_mh", 1, 1, 999, 10},
    // fastener page
    {"sb_frei_fuk", 1, 1, 9999, 10},
    // arrangement page
    {"sb_zeilen", -1, 1, 999, 1},
    {"sb_spalten", -1, 1, 999, 1},
    {"sb_vm_dx", 1, 1, 999, 5},
    {"sb_vm_dy", 1, 1, 999, 5},
    {"sb_r1", 0, 10, 9999, 10},
    {"sb_n_r1", 0, 1, 999, 1},
    // the start angles as the input file keeps them, ±360°
    {"sb_r1_alfa", 0, -360, 360, 5},
    {"sb_r2", 0, 10, 9999, 10},
    {"sb_n_r2", 0, 1, 999, 1},
    {"sb_r2_alfa", 0, -360, 360, 5},
    // capacity table page: the maximum is the toolkit's 99.99 at one decimal
    {"sb_tabs_mind", 1, 1, 100, 1},
    {"sb_tabs_dd", 1, 1, 100, 1},
    {"sb_tabs_minl", 1, 1, 100, 1},
    {"sb_tabs_dl", 1, 1, 100, 1},
    {"sb_tabz_mind", 1, 1, 100, 1},
    {"sb_tabz_dd", 1, 1, 100, 1},
    {"sb_tabz_minl", 1, 1, 100, 1},
    {"sb_tabz_dl", 1, 1, 100, 1},
    {"sb_tabs_Anzahl", -1, 0, 99, 1},
    {"sb_tabz_Anzahl", -1, 0, 99, 1},
};

// No start value is listed in the table because it follows from the range: a field begins at 0, or
// at its minimum where 0 lies below the range.
TEST(MainWindowForm, NumberFieldsHaveTheirDecimalsRangeStepAndStartAtTheLowerBoundAboveZero) {
  HostWindow w;
  for (const NumberField& f : kNumberFields) {
    SCOPED_TRACE(f.name);
    // For sb_t_sh with the range 1 to 999 this gives 1, for sb_r1 with 10 to 9999 it gives 10. For
    // sb_delta with -360 to 360 it gives 0, not the lower bound.
    const double start = f.minimum > 0 ? f.minimum : 0.0;
    // The two branches cannot share one lookup: QSpinBox and QDoubleSpinBox are siblings, neither
    // derives from the other, and findChild with the wrong type returns null.
    if (f.decimals < 0) {
      auto* box = w.findChild<QSpinBox*>(QString::fromLatin1(f.name));
      ASSERT_NE(box, nullptr);
      // findChild also accepts subclasses, so the class name is compared to make sure that the
      // field is a plain QSpinBox.
      EXPECT_STREQ(box->metaObject()->className(), "QSpinBox");
      EXPECT_EQ(box->minimum(), f.minimum);
      EXPECT_EQ(box->maximum(), f.maximum);
      EXPECT_EQ(box->singleStep(), f.step);
      EXPECT_EQ(box->value(), start);
    } else {
      // The toolkit's base class is enough to find the field and read its range. The class name
      // below then makes sure that it is the project's own spin box.
      auto* box = w.findChild<QDoubleSpinBox*>(QString::fromLatin1(f.name));
      ASSERT_NE(box, nullptr);
      EXPECT_STREQ(box->metaObject()->className(), "VESKSpinBox");
      EXPECT_EQ(box->decimals(), f.decimals);
      EXPECT_DOUBLE_EQ(box->minimum(), f.minimum);
      EXPECT_DOUBLE_EQ(box->maximum(), f.maximum);
      EXPECT_DOUBLE_EQ(box->singleStep(), f.step);
      EXPECT_DOUBLE_EQ(box->value(), start);
    }
  }
  // 29 decimal and 4 integer fields. The member table lists 30 of class VESKSpinBox;
  // sb_blech_lochspiel is the one without a row here. The number guards against a row being
  // deleted unnoticed, so a new row has to raise it.
  EXPECT_EQ(static_cast<int>(std::size(kNumberFields)), 29 + 4);
}

// Typing passes through the field's validation key by key, which setValue() would bypass by
// clamping. That is why the range is tested here with real keystrokes and not with values set from
// code.
TEST(MainWindowForm, FieldsKeepTheirRangeWhenTyped) {
  HostWindow w;
  // 1000 rows are refused: the fourth keystroke does not enter the field
  w.sb_zeilen->selectAll();
  // The selected text is replaced by the first key. "1", "10" and "100" are accepted, "1000" would
  // exceed the maximum of 999, so the last zero is dropped and the value stays at 100 instead of
  // jumping to 999.
  QTest::keyClicks(w.sb_zeilen, QStringLiteral("1000"));
  EXPECT_EQ(w.sb_zeilen->value(), 100);
  // Without selecting again the new digits would be appended to "100"; "1009" is out of range, so
  // each 9 would be refused and the value would stay at 100.
  w.sb_zeilen->selectAll();
  QTest::keyClicks(w.sb_zeilen, QStringLiteral("999"));
  EXPECT_EQ(w.sb_zeilen->value(), 999);
  // a whole-number count shows no decimals
  w.sb_n_r1->setValue(12.0);
  // text() is what the field displays, including any prefix or suffix, so this also shows that
  // nothing is added to the number.
  EXPECT_EQ(w.sb_n_r1->text(), QStringLiteral("12"));
  w.sb_alfa_sh->setValue(-12.5);
  // Two decimals are always filled up, and the separator is a dot. The comparison depends on the
  // locale the field formats with, so a field that followed a locale with a decimal comma would
  // fail here.
  EXPECT_EQ(w.sb_alfa_sh->text(), QStringLiteral("-12.50"));
}

TEST(MainWindowForm, FivePagesInOrderWithTheirTitlesThePageOfTheMembersFirst) {
  HostWindow w;
  // Object name and title of each page in tab order. The titles are compared exactly as they are
  // spelled in the form, so a change of wording there has to be repeated here.
  const char* pages[][2] = {
      {"tab_hoelzer", "Hölzer"},
      {"tab_verbindungsmittel", "Verbindungsmittel"},
      {"tab_anordnung", "Verbindungsmittel/Anordnung/"},
      {"tab_schnittgroessen", "Schnittgrößen\\Nachweise"},
      {"tab_tabellenmodus", "Tabellendefiniton"},
  };
  // An assertion that ends the test, because widget(i) returns null for a missing page and the
  // loop below would then call through that null pointer.
  ASSERT_EQ(w.tabWidget->count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.tabWidget->widget(i)->objectName(), QString::fromLatin1(pages[i][0]));
    // The titles contain umlauts stored as UTF-8 and must be decoded as such; read as Latin-1, the
    // ö of "Hölzer" would become two characters. The object names are plain ASCII, so Latin-1 is
    // enough for them.
    EXPECT_EQ(w.tabWidget->tabText(i), QString::fromUtf8(pages[i][1]));
  }
  EXPECT_EQ(w.tabWidget->currentIndex(), 0);
  EXPECT_EQ(w.tabWidget->iconSize(), QSize(46, 39));
  EXPECT_EQ(w.tabWidget->elideMode(), Qt::ElideMiddle);
  // The window is not shown in this test, so this is the size set on the form, before a window
  // manager or a small screen could alter it.
  EXPECT_EQ(w.size(), QSize(1178, 1111));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("ZQ-DORV Holz Verbindungsmittel"));
}

// Pins the neutral state in which the form leaves its widgets, before anything is chosen or filled
// in. Tests further down rely on it when they check a radio button and expect its first toggle to
// take effect.
TEST(MainWindowForm, AfterSetupNothingIsCheckedAndTheListsAreEmpty) {
  HostWindow w;
  // The base class covers radio buttons, check boxes, push buttons and the tool buttons of the
  // toolbar in one pass, including buttons the toolkit creates inside its own widgets.
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
    EXPECT_FALSE(b->isChecked()) << qPrintable(b->objectName());
  for (QComboBox* c : w.findChildren<QComboBox*>()) EXPECT_EQ(c->count(), 0) << qPrintable(c->objectName());
  EXPECT_EQ(w.tree_vm->topLevelItemCount(), 0);
  // All sliders start at their upper end, the members page and the arrangement page alike. The
  // pairs therefore agree from the beginning, before any movement is passed on.
  for (QSlider* s : w.findChildren<QSlider*>()) {
    EXPECT_EQ(s->value(), 100) << qPrintable(s->objectName());
    EXPECT_EQ(s->maximum(), 100);
  }
  // Checkable is tested separately, because an action that cannot be checked also reports false
  // for isChecked() and the next line alone would pass.
  EXPECT_TRUE(w.action_cal_auto->isCheckable());
  EXPECT_FALSE(w.action_cal_auto->isChecked());
  EXPECT_TRUE(w.actionCalculation->isEnabled());
  // A combo box at its maximum count ignores further insertions, so a list of grades longer than
  // 99 entries would be cut off without an error.
  EXPECT_EQ(w.cb_holzguete_sh->maxCount(), 99);
  EXPECT_EQ(w.tv_lasten->model(), nullptr);
  EXPECT_EQ(w.tv_lasten->editTriggers(), QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  EXPECT_EQ(w.tv_lasten->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(w.tv_lasten->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(w.tv_lasten->minimumWidth(), 460);
  EXPECT_TRUE(w.tree_vm->isHeaderHidden());
  EXPECT_EQ(w.tree_vm->editTriggers(), QAbstractItemView::DoubleClicked);
  EXPECT_EQ(w.tree_vm->maximumSize(), QSize(999, 400));
  EXPECT_EQ(w.gv_plot->scene(), nullptr);
  // A widget takes one layout and refuses a second. Code that wants to give this box a layout at
  // run time can do so only because the form sets none.
  EXPECT_EQ(w.gb_ergebnisse->layout(), nullptr);
}

// Checks the order twice: first as the list of actions, which does not depend on any geometry,
// then by the positions of the buttons in the shown window. The second part is what proves that
// the first action of the list really ends up on the right.
TEST(MainWindowForm, ToolbarHoldsTheActionsRightToLeftWithEndAtTheRight) {
  HostWindow w;
  // The order is that in which the toolbar holds its actions, so with the right-to-left direction
  // the first entry stands furthest right. 13 entries are the ten actions of the member table and
  // three separators.
  const char* order[] = {"actionEnde",
                         "actionHilfe",
                         "actionDaten_sichern",
                         "actionDrucken",
                         "actionDruckvorschau",
                         "actionSchnittgr_import",
                         "actionEinstellungen",
                         "",
                         "actionNationalerAnhang",
                         "actionCalculation",
                         "",
                         "action_cal_auto",
                         ""};
  const QList<QAction*> actions = w.toolBar->actions();
  // The loop indexes both lists up to 13, so a different number of actions has to end the test
  // before it reads past an end.
  ASSERT_EQ(actions.size(), 13);
  for (int i = 0; i < 13; ++i) {
    if (*order[i]) {
      EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(order[i]));
    } else {
      EXPECT_TRUE(actions[i]->isSeparator()) << i;
    }
  }
  EXPECT_EQ(w.toolBar->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(w.toolBar->iconSize(), QSize(45, 37));
  EXPECT_EQ(w.toolBarArea(w.toolBar), Qt::TopToolBarArea);

  // The buttons get their final places only when the toolbar is laid out, so the window must be
  // shown and exposed before their geometry is read.
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // actionEnde stands at the right end, action_cal_auto is the action
  // furthest to the left
  int right_most = -1, left_most = 1 << 30;
  QString right_name, left_name;
  for (QAction* a : actions) {
    // The list ends with a separator after action_cal_auto, which in this direction lies still
    // further left. Counting separators would make that nameless one the leftmost item.
    if (a->isSeparator()) continue;
    QWidget* button = w.toolBar->widgetForAction(a);
    ASSERT_NE(button, nullptr);
    // Both ends are found in one pass. right_most starts below and left_most above any position in
    // the toolbar, so the first button sets both and later ones replace them only when they lie
    // further out.
    if (button->geometry().right() > right_most) {
      right_most = button->geometry().right();
      right_name = a->objectName();
    }
    if (button->geometry().left() < left_most) {
      left_most = button->geometry().left();
      left_name = a->objectName();
    }
  }
  EXPECT_EQ(right_name, QStringLiteral("actionEnde"));
  EXPECT_EQ(left_name, QStringLiteral("action_cal_auto"));
}

TEST(MainWindowForm, ToolbarAndZoomIconsAreDrawnAndDistinct) {
  HostWindow w;
  QList<QImage> seen;
  // An ASSERT inside the lambda returns from the lambda only, so one missing icon is reported and
  // the remaining icons are still checked. It also requires the lambda to return nothing.
  auto check = [&](const QIcon& icon, const QSize& size, const QString& who) {
    // Without further arguments pixmap() renders the icon's normal, off state. To check the on
    // state too, the call below hands in an icon made from that one pixmap.
    const QImage img = icon.pixmap(size).toImage();
    ASSERT_FALSE(img.isNull()) << qPrintable(who);
    // Each picture is compared with all that came before it, so every pair is compared once. Two
    // actions given the same image by mistake fail here, with the name of the later one.
    for (const QImage& other : seen) EXPECT_NE(img, other) << qPrintable(who);
    seen << img;
  };
  for (QAction* a : w.toolBar->actions())
    if (!a->isSeparator()) check(a->icon(), QSize(45, 37), a->objectName());
  // the switch of automatic calculation shows its state
  check(w.action_cal_auto->icon().pixmap(QSize(45, 37), QIcon::Normal, QIcon::On), QSize(45, 37),
        QStringLiteral("action_cal_auto on"));
  for (QPushButton* b : {w.btnImageFitAnordnung, w.btnImageZoomInAnordnung, w.btnImageZoomOutAnordnung})
    check(b->icon(), QSize(45, 43), b->objectName());
  // Only has to exist. This icon is not passed to check(), so it is not compared with the others.
  EXPECT_FALSE(w.pb_last_delete_all->icon().isNull());
  // the two sign conventions at their sizes
  EXPECT_EQ(w.lbl_vz_pic->pixmap(Qt::ReturnByValue).size(), QSize(238, 226));
  EXPECT_EQ(w.lbl_snidef->pixmap(Qt::ReturnByValue).size(), QSize(510, 354));
}

TEST(MainWindowForm, TextsAndStyleSheetsByteForByte) {
  HostWindow w;
  // Repeated character by character with its double spaces, the blanks before line ends and the
  // punctuation as it stands. Tidying this string without changing the form in the same way makes
  // the comparison fail.
  const char* tv_style =
      "QTableView     {selection-background-color: rgb(50, 100,255 0);}\n"
      "QTableWidget {selection-background-color: rgb(50, 100,255 0);}\n"
      "QTableCornerButton::section {  \n"
      "background: #FFFFFF;  \n"
      "border: 2px solid #A3A297; \n"
      "border-right-color: :#FFFFFF;\n"
      "border-right:0px;\n"
      "border-bottom-color : qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0  #A3A297, stop: 1 #52514B); \n"
      "border-top-color: white; \n"
      "border-left-color: white;}\n"
      "QHeaderView::section { background-color:#FFFFFF }";
  // Object name, property name and expected text. The texts are picked to cover umlauts, rich
  // text, HTML entities, style sheets and an ampersand mnemonic, where a change of encoding or
  // escaping would show.
  const char* texts[][3] = {
      {"actionNationalerAnhang", "text", "Nationaler Anhang"},
      {"actionNationalerAnhang", "toolTip", "nationaler Anhang zum EC"},
      {"actionDaten_sichern", "toolTip", "Daten sichern"},
      {"actionCalculation", "text", "Berechnung durchführen"},
      {"actionSchnittgr_import", "text", "Schnittgrößen importieren"},
      {"action_cal_auto", "text", "automatisch rechnen"},
      {"toolBar", "windowTitle", "toolBar"},
      {"pb_vorlage", "text", "Anschlusstyp aus Vorlage wählen"},
      {"rb_holzart_baubuche_gl70_sh", "text", "Baubuche GL75"},
      {"rb_holzart_NH_mh", "styleSheet", "QRadioButton { color: #000000 }"},
      {"rb_holzart_kerto_q_sh", "styleSheet", "QRadioButton { color: #4f2b07 }"},
      {"rb_holzart_fermacell_mh", "styleSheet", "QRadioButton { color: #0c4c25 }"},
      {"rb_holzart_aluminium_sh", "styleSheet", "QRadioButton:enabled{ color:#24248c }"},
      {"lbl_l1_SH", "text",
       "<html><head/><body><p>Überstand ü<span style=\" font-size:12pt; vertical-align:sub;\">links</span></p></body>"
       "</html>"},
      {"lbl_delta", "text",
       "<html><head/><body><p>&delta;<span style=\" font-size:12pt; vertical-align:sub;\"></span></p></body></html>"},
      {"cb_fasersaettigung", "text", "Fasersätigung"},
      {"rb_verf_genau_2", "styleSheet",
       "QRadioButton::indicator {width: 15;height: 18px;subcontrol-origin: content; subcontrol-position: left top;}\n"},
      {"lb_dx", "text",
       "<html><head/><body><p>Abstand a<span style=\" vertical-align:sub;\">1 </span>parallel zur Faser</p></body>"
       "</html>"},
      {"label_15", "text", "Startwinkel [°]"},
      {"btnImageZoomInAnordnung", "toolTip", "Bild vergrößern"},
      {"pb_last_new", "text", "&neue Schnittgrößenkombination, Kräfte in kN, Winkel in °"},
      {"rb_zug_NA4", "toolTip",
       "<html><head/><body><p>Gemäß DIN EN 1995-1-1/NA:2013-08, NCI NA.8.1.6 (NA.4) darf bei Verwendung anderer "
       "Verbindungsmittel zur Verhinderung  der Verkrümmung  der Nachweis  entsprechend  Absatz (NA.1)  durch  eine  "
       "Verminderung  des Bemessungswertes der Zugtragfähigkeit um 60 % geführt werden.</p></body></html>"},
      {"label_16", "text",
       "<html><head/><body><p>Falls ΣH, ΣM oder ΣV ≠ 0: resultierende Kraft oder Auflager ansetzen an:</p></body>"
       "</html>"},
      {"rb_tabs_alfa_SH", "text", "Kraft-Faser-Winkel  Seitenholz 1"},
      {"rb_tabz_werte", "text", "Spaltenwerte eingeben"},
      {"lb_tabs_dd", "text", "<html><head/><body><p>&Delta; - ∅</p></body></html>"},
      {"tv_lasten", "styleSheet", tv_style},
  };
  for (const auto& t : texts) {
    QObject* o = w.findChild<QObject*>(QString::fromLatin1(t[0]));
    ASSERT_NE(o, nullptr) << t[0];
    // Reading by property name lets actions, labels, buttons and the toolbar share one table. An
    // unknown property yields an invalid value that converts to an empty string; as each row
    // expects some text, a misspelled property fails and does not slip through.
    EXPECT_EQ(o->property(t[1]).toString(), QString::fromUtf8(t[2])) << t[0] << "." << t[1];
  }
  // A label shows either a text or a picture, and setting one discards the other. This label
  // carries the picture whose size is checked in the icon test.
  EXPECT_TRUE(w.lbl_vz_pic->text().isEmpty());
  // pointSize() is -1 for a font set in pixels, so this also fixes that the size is given in
  // points.
  EXPECT_EQ(w.pb_vm_raster->font().pointSize(), 12);
  // family() returns the family that was requested, not the one the system substitutes, so the
  // check also holds on a machine without Arial.
  EXPECT_EQ(w.rb_sum_Last_SH->font().family(), QStringLiteral("Arial"));
}

TEST(MainWindowForm, ButtonGroupsAndBuddies) {
  HostWindow w;
  // buttons() keeps the order in which they were added, and the string lists are compared in
  // order, so adding the same buttons in another sequence fails as well.
  auto names = [](QButtonGroup* g) {
    QStringList n;
    for (QAbstractButton* b : g->buttons()) n << b->objectName();
    return n;
  };
  EXPECT_EQ(names(w.buttonGroup_2), (QStringList{"rb_1_schnittig", "rb_2_schnittig"}));
  // Check boxes are not exclusive by themselves. Their membership in this group is what makes the
  // two exclude each other in ExclusiveChoicesOfEachGroup.
  EXPECT_EQ(names(w.buttonGroup), (QStringList{"cb_vorgebohrt", "cb_vorgebohrt_12_8_1_8"}));
  EXPECT_EQ(names(w.buttonGroup_3), (QStringList{"rb_verf_vereinfacht", "rb_verf_genau", "rb_verf_bemessung"}));
  EXPECT_EQ(names(w.buttonGroup_4), (QStringList{"rb_zug_NA4", "rb_zug_NA1"}));
  // The buddy receives the focus when the label's mnemonic is pressed. The lambda-free pairs here
  // compare widget pointers, so a label linked to the neighbouring field is noticed.
  const std::pair<QLabel*, QWidget*> buddies[] = {{w.label_14, w.sb_zeilen}, {w.lb_dy, w.sb_vm_dy},
                                                  {w.lb_dx, w.sb_vm_dx},     {w.lb_spalten, w.sb_spalten},
                                                  {w.lb_r1_n, w.sb_n_r1},    {w.lb_r2_n, w.sb_n_r2}};
  for (const auto& [label, field] : buddies) EXPECT_EQ(label->buddy(), field) << qPrintable(label->objectName());
}

// Both reactions come from connections of the form: the calculate action follows the inverse of
// the automatic switch in both directions, while the save action switches itself off when
// triggered. The test does not expect it to come back on its own.
TEST(MainWindowForm, AutomaticCalculationDisablesTheCalculateActionAndSavingDisablesItself) {
  HostWindow w;
  w.action_cal_auto->setChecked(true);
  EXPECT_FALSE(w.actionCalculation->isEnabled());
  w.action_cal_auto->setChecked(false);
  EXPECT_TRUE(w.actionCalculation->isEnabled());
  w.actionDaten_sichern->trigger();
  EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
}

TEST(MainWindowForm, SingleShearDisablesTheMetalPlatesOfTheMiddleMember) {
  HostWindow w;
  w.rb_1_schnittig->setChecked(true);
  EXPECT_FALSE(w.rb_holzart_stahl_mh->isEnabled());
  EXPECT_FALSE(w.rb_holzart_aluminium_mh->isEnabled());
  // The counterpart on the side member must stay available, which shows that the restriction
  // applies to the middle member only and not to the material in general.
  EXPECT_TRUE(w.rb_holzart_stahl_sh->isEnabled());
  // Checking the second radio unchecks the first through buttonGroup_2. That one step has to
  // restore both metal choices, with no separate call to enable them.
  w.rb_2_schnittig->setChecked(true);
  EXPECT_FALSE(w.rb_1_schnittig->isChecked());
  EXPECT_TRUE(w.rb_holzart_stahl_mh->isEnabled());
  EXPECT_TRUE(w.rb_holzart_aluminium_mh->isEnabled());
}

TEST(MainWindowForm, PanelsOfFixedThicknessDisableTheThicknessField) {
  HostWindow w;
  // Goes from one panel of fixed thickness to another and then to solid wood, because switching
  // directly between two such panels is the case in which the order of the signals matters.
  w.rb_holzart_fermacell_sh->setChecked(true);
  EXPECT_FALSE(w.sb_t_sh->isEnabled());
  // the old radio reports its unchecking before the new one its checking
  w.rb_holzart_baubuche_pl_sh->setChecked(true);
  // If each of the two radios sets the field by its own state, the old one enables it and the new
  // one then disables it again. With the signals the other way round the field would end up
  // enabled here.
  EXPECT_FALSE(w.sb_t_sh->isEnabled());
  w.rb_holzart_NH_sh->setChecked(true);
  EXPECT_TRUE(w.sb_t_sh->isEnabled());
  // the members are independent
  w.rb_holzart_baubuche_pl_mh->setChecked(true);
  EXPECT_FALSE(w.sb_t_mh->isEnabled());
  EXPECT_TRUE(w.sb_t_sh->isEnabled());
  EXPECT_TRUE(w.rb_holzart_NH_sh->isChecked());
  // Side and middle member carry separate exclusive sets of materials: a new choice for the side
  // member clears NH there and leaves the panel chosen for the middle member checked.
  w.rb_holzart_stahl_sh->setChecked(true);
  EXPECT_FALSE(w.rb_holzart_NH_sh->isChecked());
  EXPECT_TRUE(w.rb_holzart_baubuche_pl_mh->isChecked());
}

// For each set of choices, checks that a new selection clears the old one, and that sets lying
// close together do not clear each other.
TEST(MainWindowForm, ExclusiveChoicesOfEachGroup) {
  HostWindow w;
  w.cb_vorgebohrt_12_8_1_8->setChecked(true);
  w.cb_vorgebohrt->setChecked(true);
  EXPECT_FALSE(w.cb_vorgebohrt_12_8_1_8->isChecked());
  w.cb_vorgebohrt_12_8_1_8->setChecked(true);
  EXPECT_FALSE(w.cb_vorgebohrt->isChecked());
  // clicking the checked box alone leaves it checked
  w.cb_vorgebohrt_12_8_1_8->click();
  EXPECT_TRUE(w.cb_vorgebohrt_12_8_1_8->isChecked());

  // These radios belong to two sets whose names are easily mixed up. NA4 has to clear NA1 but
  // leave the procedure rb_verf_genau_2 checked, and afterwards changing the procedure must leave
  // NA4 alone.
  w.rb_verf_genau_2->setChecked(true);
  w.rb_zug_NA1->setChecked(true);
  w.rb_zug_NA4->setChecked(true);
  EXPECT_FALSE(w.rb_zug_NA1->isChecked());
  EXPECT_TRUE(w.rb_verf_genau_2->isChecked());
  w.rb_verf_bemessung_2->setChecked(true);
  EXPECT_FALSE(w.rb_verf_genau_2->isChecked());
  EXPECT_TRUE(w.rb_zug_NA4->isChecked());

  // The choice by hand and the automatic one form a single set across both members, so the
  // automatic choice for SH clears the manual choice for MH.
  w.rb_sum_Last_MH->setChecked(true);
  w.rb_sum_Last_auto_SH->setChecked(true);
  EXPECT_FALSE(w.rb_sum_Last_MH->isChecked());
  w.rb_anordnung_raster_raute->setChecked(true);
  w.rb_anordnung_1kreis->setChecked(true);
  EXPECT_FALSE(w.rb_anordnung_raster_raute->isChecked());
  // The edge boxes are in no exclusive group, so several edges can be marked at once and the first
  // stays checked when the second is added.
  w.cb_rand_SH_o_zug->setChecked(true);
  w.cb_rand_MH_u_zug->setChecked(true);
  EXPECT_TRUE(w.cb_rand_SH_o_zug->isChecked());
  w.rb_zelle_FvRk->setChecked(true);
  w.rb_zelle_FaxRd->setChecked(true);
  EXPECT_FALSE(w.rb_zelle_FvRk->isChecked());
  // Chosen before the table cell radios and still checked after them, so the choices of one page
  // do not reach into another.
  EXPECT_TRUE(w.rb_anordnung_1kreis->isChecked());
}

TEST(MainWindowForm, MembersPageSlidersDriveTheArrangementSlidersOneWay) {
  HostWindow w;
  w.sl_SH_2->setValue(40);
  EXPECT_EQ(w.sl_SH->value(), 40);
  w.sl_SH->setValue(70);
  // 70 against 40 shows that moving the arrangement slider is not reported back. With a connection
  // in both directions the members page slider would have followed to 70.
  EXPECT_EQ(w.sl_SH_2->value(), 40);
  w.sl_MH_2->setValue(25);
  EXPECT_EQ(w.sl_MH->value(), 25);
  // Moving the MH slider must leave the SH slider at its 70. Code that copied both members page
  // sliders on any movement would have set it back to 40.
  EXPECT_EQ(w.sl_SH->value(), 70);
}

TEST(MainWindowForm, CapacityTableValueChoiceEnablesItsInputs) {
  HostWindow w;
  // before either radio was on, everything is enabled
  EXPECT_TRUE(w.wd_tabs_aequidistand->isEnabled());
  EXPECT_TRUE(w.tv_tabs_spaltenwerte->isEnabled());
  // Checked first so that the next line is a real change from one radio to the other and both
  // report a toggle, as when a user switches between them.
  w.rb_tabs_aequidistand->setChecked(true);
  w.rb_tabs_werte->setChecked(true);
  EXPECT_TRUE(w.tv_tabs_spaltenwerte->isEnabled());
  EXPECT_TRUE(w.pb_tabs_new->isEnabled());
  EXPECT_FALSE(w.wd_tabs_aequidistand->isEnabled());
  // The field was not disabled directly: isEnabled() is also false for a widget inside a disabled
  // parent, so switching off the one container is enough for its inputs.
  EXPECT_FALSE(w.sb_tabs_mind->isEnabled());
  w.rb_tabs_aequidistand->setChecked(true);
  EXPECT_TRUE(w.wd_tabs_aequidistand->isEnabled());
  EXPECT_FALSE(w.tv_tabs_spaltenwerte->isEnabled());
  EXPECT_FALSE(w.pb_tabs_new->isEnabled());
  // the rows are their own
  EXPECT_TRUE(w.tv_tabz_spaltenwerte->isEnabled());
  // Runs the two radios in the opposite order to the columns above, so both tables are seen in the
  // state where the evenly spaced values apply and the button for new values is off.
  w.rb_tabz_werte->setChecked(true);
  w.rb_tabz_aequidistand->setChecked(true);
  EXPECT_FALSE(w.pb_tabz_new->isEnabled());
  EXPECT_TRUE(w.sb_tabz_Anzahl->isEnabled());
  EXPECT_EQ(w.tv_tabs_spaltenwerte->maximumWidth(), 215);
}

// Follows the whole path of the shortcut: the key reaches the window, the mnemonic from the
// "&neue" in the button's text finds the button, and the button emits clicked.
TEST(MainWindowForm, AltNTriggersTheNewLoadButtonOnItsPage) {
  HostWindow w;
  // Index 3 is tab_schnittgroessen, the page with the button. A mnemonic works only while its
  // widget is visible, so the page has to be chosen before the key is sent.
  w.tabWidget->setCurrentIndex(3);
  w.show();
  w.activateWindow();
  // Shortcuts are matched only in the active window, so a window that is merely shown is not
  // enough. If it never becomes active the test ends here and not with a misleading click count.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // The spy must exist before the key is sent, since a click emitted earlier would not be
  // recorded.
  QSignalSpy clicked(w.pb_last_new, &QPushButton::clicked);
  QTest::keyClick(w.windowHandle(), Qt::Key_N, Qt::AltModifier);
  // a mnemonic clicks the button with its short press animation
  if (clicked.isEmpty()) clicked.wait(2000);
  // Exactly one click is required, so a key handled both as a mnemonic and in some other way would
  // fail too.
  EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
