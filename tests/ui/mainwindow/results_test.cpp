// The result display: percentages, bars and colours of the connection's
// result rows, rows hidden and emptied when fewer checks run, the panes of
// one fastener by kind, and an arrangement that cannot be checked.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>

#include "build_paths.h"
#include "check_fasteners.h"
#include "mainwindow_bramid_2_p.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

TEST(ResultRows, PercentagesBarsAndColours) {
  struct Case {
    double percent;
    int bar;
    bool red;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {0.0,      0,   false, "0 %"},
      {63.1,     63,  false, "63 %"},
      {100.0,    100, false, "100 %"},
      {100.05,   100, true,  "100.05 %"},
      {100.1,    100, true,  "100.1 %"},
      {100.2,    100, true,  "100.2 %"},
      {100.49,   100, true,  "100.5 %"},
      {100.00000000000001, 100, true, "100.00000000000001 %"},
      {120.6,    120, true,  "121 %"},
      {99999.0,  120, true,  "99999 %"},
      {99999.5,  120, true,  "\u221E"},
      {1.0e102,  120, true,  "\u221E"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(utilisation_bar_value(c.percent), c.bar) << c.percent;
    EXPECT_EQ(utilisation_bar_fails(c.percent), c.red) << c.percent;
    EXPECT_EQ(utilisation_text(c.percent), QString::fromUtf8(c.text)) << c.percent;
  }
  const QColor ok(188, 255, 207), fail(255, 153, 153);
  EXPECT_TRUE(result_box_style(1.0, ok, fail)
                  .startsWith(QStringLiteral("QGroupBox { background-color: #bcffcf; color : green;")));
  EXPECT_TRUE(result_box_style(1.0001, ok, fail)
                  .startsWith(QStringLiteral("QGroupBox { background-color: #ff9999; color : red;")));
  EXPECT_TRUE(result_box_style(std::nan(""), ok, fail).contains(QStringLiteral("#ff9999")));
  // A pass with a warning beside the rows: amber, text and border #7a5a00; a
  // failure stays red with one.
  EXPECT_TRUE(result_box_style(1.0, ok, fail, true)
                  .startsWith(QStringLiteral("QGroupBox { background-color: #ffe599; color : #7a5a00;")));
  EXPECT_TRUE(result_box_style(1.0001, ok, fail, true)
                  .startsWith(QStringLiteral("QGroupBox { background-color: #ff9999; color : red;")));
  EXPECT_STREQ(result_box_outcome(1.0, false), "ok");
  EXPECT_STREQ(result_box_outcome(1.0, true), "warning");
  EXPECT_STREQ(result_box_outcome(1.0001, true), "fail");
  // A row's value: the percentage, then what governs it where the check
  // names it.
  EXPECT_EQ(utilisation_row_text(63.1, QString()), QStringLiteral("63 %"));
  EXPECT_EQ(utilisation_row_text(102.0, QStringLiteral("Bruch im Nettoquerschnitt, fu,d")),
            QStringLiteral("102 % (Bruch im Nettoquerschnitt, fu,d)"));
  // A check's row from its utilisation: the model's mark of a check it
  // cannot verify in words (what governs is then not named), never as
  // "9990 %"; a utilisation beside the mark as its percentage.
  EXPECT_EQ(check_value_text(kNotVerifiable, QString()), QStringLiteral("nicht nachweisbar"));
  EXPECT_EQ(check_value_text(kNotVerifiable, QStringLiteral("Fließen, fy,d")), QStringLiteral("nicht nachweisbar"));
  EXPECT_EQ(check_value_text(0.631, QString()), QStringLiteral("63 %"));
  EXPECT_EQ(check_value_text(1.02, QStringLiteral("Schub, fv,d")), QStringLiteral("102 % (Schub, fv,d)"));
  EXPECT_EQ(check_value_text(150.0, QString()), QStringLiteral("15000 %"));
  EXPECT_EQ(utilisation_bar_value(100.0 * kNotVerifiable), 120);
  EXPECT_TRUE(utilisation_bar_fails(100.0 * kNotVerifiable));
}

class Results : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copy_into_scratch(kDemo, "demo.inp");
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("demo.oli").c_str());
  }
  void TearDown() override {
    oli_path[0] = '\0';
    WindowTest::TearDown();
  }
  int shown_rows() const {
    int n = 0;
    for (int i = 0; i < MainWindowBramid_2::result_row_count; ++i) n += window->result_bars[i]->isHidden() ? 0 : 1;
    return n;
  }
};

TEST_F(Results, TheDemoConnectionShowsOneGreenRowPerCheck) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionCalculation->trigger();
  const QVector<CHECK_RESULT>& r = bramid_2_data.check_results;
  ASSERT_EQ(r.size(), 4);
  ASSERT_EQ(shown_rows(), 4);
  for (int i = 0; i < 4; ++i) {
    const double u = 100.0 * r[i].utilisation;
    EXPECT_EQ(w->result_name_labels[i]->text(), r[i].title);
    EXPECT_EQ(w->result_bars[i]->value(), static_cast<int>(u));
    EXPECT_EQ(w->result_bars[i]->styleSheet(), w->bar_style_ok);
    // A plate's row names the resistance that governs it beside the
    // percentage; the fasteners, a timber member and the bearing name none.
    const bool plate = r[i].title.contains(QStringLiteral("blech"));
    EXPECT_EQ(r[i].governs.isEmpty(), !plate) << r[i].title.toStdString();
    const QString named = plate ? QStringLiteral(" (") + r[i].governs + QStringLiteral(")") : QString();
    EXPECT_EQ(w->result_value_labels[i]->text(), QString::number(u, 'f', 0) + QStringLiteral(" %") + named);
    EXPECT_EQ(w->result_value_labels[i]->property("governs").toString(), r[i].governs);
  }
  EXPECT_EQ(r[0].title, QStringLiteral("Verbindungsmittel"));
  EXPECT_EQ(r[3].title, QStringLiteral("Lochleibung"));
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().contains(QStringLiteral("#bcffcf")));
  EXPECT_EQ(w->gb_ergebnisse->property("outcome").toString(), QStringLiteral("ok"));
  EXPECT_FALSE(w->actionCalculation->isEnabled());

  // Member checks off: the fastener check alone; the surplus rows are hidden
  // and emptied.
  w->cb_nw_staebe->setChecked(false);
  EXPECT_TRUE(w->actionCalculation->isEnabled());
  w->actionCalculation->trigger();
  ASSERT_EQ(bramid_2_data.check_results.size(), 1);
  EXPECT_EQ(shown_rows(), 1);
  for (int i = 1; i < MainWindowBramid_2::result_row_count; ++i) {
    EXPECT_TRUE(w->result_name_labels[i]->text().isEmpty()) << i;
    EXPECT_TRUE(w->result_value_labels[i]->text().isEmpty()) << i;
    EXPECT_EQ(w->result_bars[i]->value(), 0) << i;
  }
}

// The window states each nail group's point-side penetration beside the
// results, as the list does: the position of a smooth nail 4.2 × 50
// (predrilled) through C24 30 mm into C24 40 mm, one shear plane: t_pen =
// 50 - 30 = 20 mm = 4.76 d, counted from 4 d = 16.8 mm under the German
// annex (NA.11), below 8 d: the design's message 137. Before, no word.
TEST_F(Results, TheNoteStatesTheNailsPenetration) {
  copy_into_scratch(std::string(ZQ_TEST_DATA_DIR) + "/../../../print/data/short_nail.inp", "nail.inp");
  open(scratch.file("nail.inp"));
  window->actionCalculation->trigger();
  ASSERT_FALSE(window->result_note_label->isHidden());
  const QString note = window->result_note_label->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  for (const char* part :
       {"Raster: Eindringtiefe der Spitze t_pen = 20.0 mm = 4.76 d; Scherfuge angesetzt ab 4 d = 16.8 mm (DIN EN "
        "1995-1-1/NA, NA.11: Einschlagtiefen > 4 d)",
        "Mindesteindringtiefe 4 d = 16.8 mm (DIN EN 1995-1-1/NA, NA.11: Einschlagtiefen > 4 d): eingehalten",
        "Meldung der Bemessung: gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen"})
    EXPECT_NE(note.indexOf(QString::fromUtf8(part)), -1) << part << "\n" << note.toStdString();
}

TEST_F(Results, AnOverloadedConnectionTurnsRed) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  // Five times the loads: the dowels are overloaded (63 % at the demo's).
  for (int c = 0; c < w->model_lasten->rowCount(); ++c)
    for (int row = 0; row < 2; ++row) w->model_lasten->item(c, 0)->child(row, 2)->setText(QStringLiteral("275"));
  w->actionCalculation->trigger();
  ASSERT_GT(bramid_2_data.max_utilisation, 1.001);
  EXPECT_EQ(w->result_bars[0]->styleSheet(), w->bar_style_fail);
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().contains(QStringLiteral("#ff9999")));
  EXPECT_EQ(w->gb_ergebnisse->property("outcome").toString(), QStringLiteral("fail"));
}

TEST_F(Results, AnArrangementWithoutFastenersShowsItsMessageAndNoResults) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionCalculation->trigger();
  ASSERT_EQ(shown_rows(), 4);
  // Side members 30 mm wide: no dowel of 12 mm keeps its edge distances.
  w->sb_b_sh->setValue(30.0);
  platform::clear_recorded();
  w->actionDruckvorschau->trigger();
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler! zu wenig Verbindungsmittel im Seitenholz"));
  // No rows, bars or colour of the earlier check beside the changed input,
  // and no print list.
  EXPECT_EQ(shown_rows(), 0);
  EXPECT_TRUE(w->result_name_labels[0]->text().isEmpty());
  EXPECT_EQ(w->result_bars[0]->value(), 0);
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().isEmpty());
  EXPECT_TRUE(w->actionCalculation->isEnabled());
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_path)));
  EXPECT_FALSE(platform::was_recorded("Quick_OLI_View"));
}

TEST_F(Results, ResistancePanesByFastenerKind) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(0);
  // A shear-plate connector C1 with its bolt: the connector pane in both sets.
  choose_type(26);
  w->actionCalculation->trigger();
  EXPECT_FALSE(w->vm_erg_duebel->isHidden());
  EXPECT_FALSE(w->vm_erg_duebel_2->isHidden());
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());
  EXPECT_TRUE(w->vm_erg_fehler->isHidden());
  EXPECT_TRUE(w->vm_erg_duebel->ui.lbw_FvRd_su->text().endsWith(QStringLiteral(" N")));
  // The ring connector A1 in a side member below 2.25 h_e (the first row,
  // h_e 15 mm: 33.75 mm; EN 1995-1-1, 8.9(2)): refused with code 25 in both
  // sets. Before, it was designed.
  choose_type(25);
  w->sb_t_sh->setValue(30.0);
  w->sb_t_mh->setValue(60.0);
  w->actionCalculation->trigger();
  for (VM_ERG_FEHLER* pane : {w->vm_erg_fehler, w->vm_erg_fehler_2}) {
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->ui.lb_fehler->text().simplified(),
              QStringLiteral("Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)"));
  }
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());
  // The ring connector A1 (side member 40 mm) and a bolt: the resistance
  // pane.
  w->sb_t_sh->setValue(40.0);
  for (int type : {25, 30}) {
    choose_type(type);
    w->actionCalculation->trigger();
    EXPECT_FALSE(w->vm_erg_widerstand->isHidden()) << type;
    EXPECT_FALSE(w->vm_erg_widerstand_2->isHidden()) << type;
    EXPECT_TRUE(w->vm_erg_duebel->isHidden()) << type;
  }
  // Automatic calculation off: an input change computes and hides nothing.
  w->sb_t_sh->setValue(w->sb_t_sh->value() + 2.0);
  EXPECT_FALSE(w->vm_erg_widerstand->isHidden());
  EXPECT_TRUE(w->actionCalculation->isEnabled());
  // Mode 1: the calculation only hides the panes; its results stay stale.
  w->mode_combo->setCurrentIndex(1);
  w->actionCalculation->trigger();
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());
  EXPECT_TRUE(w->vm_erg_fehler->isHidden());
  EXPECT_TRUE(w->actionCalculation->isEnabled());
}

// A member whose material has no k_mod in its service class (EN 1995-1-1,
// Table 3.1): the resistance panes say which material and class, in both
// sets; the connection is not checked and the message box says why.
TEST_F(Results, AMemberWithoutKmodIsNamedInThePanesAndRefusesTheConnection) {
  const std::string demo_02 = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_02.inp";
  ASSERT_EQ(bramid_2_data.read_input_file(demo_02.c_str()), 1);
  bramid_2_data.input.holzart_sh = MAT_OSB;
  bramid_2_data.input.guete_sh = 0;  // OSB/2: service class 1 only
  bramid_2_data.input.t_sh = 22.0;
  bramid_2_data.input.nkl_sh = 2;
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("osb.inp").c_str()), 1);
  mainwindow_test::reset_data_object_fields();
  open(scratch.file("osb.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionCalculation->trigger();
  const QString named =
      QStringLiteral("Kein kmod für OSB 2 in Nutzungsklasse 2 nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich");
  for (VM_ERG_FEHLER* pane : {w->vm_erg_fehler, w->vm_erg_fehler_2}) {
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->ui.lb_fehler->text().simplified(), named);
  }
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());
  // The connection: the calculation refuses with the member named, and no
  // result row stands.
  ASSERT_EQ(bramid_2_data.read_input_file(kDemo.c_str()), 1);
  bramid_2_data.input.holzart_sh = MAT_OSB;
  bramid_2_data.input.guete_sh = 1;  // OSB/3: service classes 1 and 2
  bramid_2_data.input.t_sh = 25.0;
  bramid_2_data.input.nkl_sh = 3;
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("osb_connection.inp").c_str()), 1);
  mainwindow_test::reset_data_object_fields();
  w = open(scratch.file("osb_connection.inp"));
  platform::clear_recorded();
  w->actionCalculation->trigger();
  EXPECT_TRUE(
      platform::was_recorded("Message_Box Fehler: Fehler! Kein kmod für den Werkstoff:\nSeitenholz: OSB 3 hat in "
                             "Nutzungsklasse 3 keinen Modifikationsbeiwert kmod (DIN EN 1995-1-1, Tab. 3.1); die "
                             "Verbindung kann nicht bemessen werden."));
  EXPECT_EQ(shown_rows(), 0);
}

// Medium fibreboard in service class 2 has a k_mod for short and
// instantaneous actions only (EN 1995-1-1, Table 3.1): the resistance panes
// name the material, the service class and the load-duration class; a
// connection with a permanent combination is not checked and the message box
// names the combination.
TEST_F(Results, ALoadDurationClassWithoutKmodIsNamedInThePanesAndRefusesTheConnection) {
  const std::string demo_02 = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_02.inp";
  ASSERT_EQ(bramid_2_data.read_input_file(demo_02.c_str()), 1);
  BRAMID_2_INPUT& in = bramid_2_data.input;
  in.holzart_sh = MAT_FIBREBOARD;
  in.guete_sh = 1;  // medium
  in.t_sh = 15.0;
  in.nkl_sh = in.nkl_mh = 2;
  in.kled = LDC_PERMANENT;
  in.t_mh = 80.0;
  VM_DATA_MASKE& m = in.vm_maske;
  m.vm_typ = FT_NAIL;
  m.vm_index = 8;  // 4.2 x 100
  m.l_index = 0;
  m.d = 4.2;
  m.dk = 6.3;
  m.l = 100.0;
  m.vorgebohrt = 0;
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("medium.inp").c_str()), 1);
  mainwindow_test::reset_data_object_fields();
  open(scratch.file("medium.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionCalculation->trigger();
  const QString named = QStringLiteral(
      "Kein kmod für Faserplatte Mittelhart in Nutzungsklasse 2 bei der Lasteinwirkungsdauer ständig nach DIN EN "
      "1995-1-1, Tab. 3.1: keine Bemessung möglich");
  for (VM_ERG_FEHLER* pane : {w->vm_erg_fehler, w->vm_erg_fehler_2}) {
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->ui.lb_fehler->text().simplified(), named);
  }
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());
  // The connection: one permanent combination refuses it.
  ASSERT_EQ(bramid_2_data.read_input_file(kDemo.c_str()), 1);
  in.holzart_sh = MAT_FIBREBOARD;
  in.guete_sh = 1;
  in.t_sh = 15.0;
  in.nkl_sh = 2;
  ASSERT_FALSE(bramid_2_data.lasten.isEmpty());
  for (KNOTEN_SCHNITTGROESSEN& last : bramid_2_data.lasten) last.kled = LDC_SHORT;
  bramid_2_data.lasten[0].kled = LDC_PERMANENT;
  const QString combination = bramid_2_data.lasten[0].name;
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("medium_connection.inp").c_str()), 1);
  mainwindow_test::reset_data_object_fields();
  w = open(scratch.file("medium_connection.inp"));
  platform::clear_recorded();
  w->actionCalculation->trigger();
  EXPECT_TRUE(platform::was_recorded(
      QStringLiteral("Message_Box Fehler: Fehler! Kein kmod für den Werkstoff:\nSeitenholz: Faserplatte Mittelhart hat "
                     "in Nutzungsklasse 2 bei der Lasteinwirkungsdauer ständig keinen Modifikationsbeiwert kmod (DIN "
                     "EN 1995-1-1, Tab. 3.1): Lastkombination \"%1\"; die Verbindung kann nicht bemessen werden.")
          .arg(combination)
          .toStdString()));
  EXPECT_EQ(shown_rows(), 0);
}

// An aluminium plate outside its alloy's thickness range (3004 H14: 0 .. 6
// mm; EN 1999-1-1, Table 3.2): the resistance panes name the plate, its
// thickness and the range; the connection (and a steel plate thicker than
// its table's ranges) is not checked, the message box and the result pane
// say why, and no result row stands (never a utilisation of 0).
TEST_F(Results, APlateWithoutStrengthsAtItsThicknessIsNamedAndRefused) {
  const std::string demo_02 = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_02.inp";
  ASSERT_EQ(bramid_2_data.read_input_file(demo_02.c_str()), 1);
  bramid_2_data.input.holzart_mh = MAT_ALU_PLATE;
  bramid_2_data.input.guete_mh = 0;
  bramid_2_data.input.t_mh = 8.0;
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("alu.inp").c_str()), 1);
  mainwindow_test::reset_data_object_fields();
  open(scratch.file("alu.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionCalculation->trigger();
  const QString named = QStringLiteral(
      "Aluminiumblech 3004 H14: t = 8 mm liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der Legierung nach DIN "
      "EN 1999-1-1, Tab. 3.2: keine Bemessung möglich");
  for (VM_ERG_FEHLER* pane : {w->vm_erg_fehler, w->vm_erg_fehler_2}) {
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->ui.lb_fehler->text().simplified(), named);
  }
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());
  const struct {
    int kind, grade;
    double t;
    const char* line;
  } plates[] = {
      {MAT_ALU_PLATE, 0, 8.0,
       "Mittenblech: Aluminiumblech 3004 H14: t = 8 mm liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der "
       "Legierung nach DIN EN 1999-1-1, Tab. 3.2; die Verbindung kann nicht bemessen werden."},
      {MAT_STEEL_PLATE, 0, 100.5,
       "Mittenblech: Stahlblech S235 (St37): t = 100.5 mm > 100 mm; die Stahltabelle gibt fy und fu der Güte nur bis "
       "t = 100 mm; die Verbindung kann nicht bemessen werden."},
  };
  for (const auto& p : plates) {
    SCOPED_TRACE(p.t);
    ASSERT_EQ(bramid_2_data.read_input_file(kDemo.c_str()), 1);
    bramid_2_data.input.holzart_mh = p.kind;
    bramid_2_data.input.guete_mh = p.grade;
    bramid_2_data.input.t_mh = p.t;
    ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("plate_connection.inp").c_str()), 1);
    mainwindow_test::reset_data_object_fields();
    w = open(scratch.file("plate_connection.inp"));
    platform::clear_recorded();
    w->actionCalculation->trigger();
    EXPECT_TRUE(platform::was_recorded(
        (QStringLiteral("Message_Box Fehler: Fehler! Keine Festigkeiten des Blechs bei seiner Dicke:\n") +
         QString::fromUtf8(p.line))
            .toStdString()));
    EXPECT_EQ(shown_rows(), 0);
    ASSERT_FALSE(w->result_note_label->isHidden());
    EXPECT_TRUE(w->result_note_label->text().simplified().contains(QString::fromUtf8(p.line).simplified()))
        << w->result_note_label->text().toStdString();
  }
}

}  // namespace
