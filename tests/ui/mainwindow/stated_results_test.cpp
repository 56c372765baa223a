// What the window states around its figures: the load table and the result
// list name the members as the print list does, a circle starts with the
// connection's fastener, a fastener that cannot be designed says why beside
// the arrangement and below the results, a bolt's washer that was never
// chosen takes its automatic size, and the page of loads and checks shows
// whole when the window opens.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cmath>
#include <cstdio>
#include <memory>

#include "codepage.h"
#include "print_list.h"
#include "vm_factors.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

class StatedResults : public WindowTest {
 protected:
  // The names of the member rows of the first combination of the load table.
  QStringList load_table_names() const {
    QStringList names;
    const QStandardItem* c = window->model_lasten->item(0, 0);
    for (int r = 0; c && r < c->rowCount() - 1; ++r) names << c->child(r, 1)->text();
    return names;
  }
  QStringList result_titles() const {
    QStringList titles;
    for (const CHECK_RESULT& r : bramid_2_data.check_results) titles << r.title;
    return titles;
  }
  // The load table of the print list as the data object stands, as UTF-8.
  static std::string printed_loads() {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    Print_Eingabedaten_Lasten(&bramid_2_data, f);
    std::fclose(f);
    const std::string text = cp437::to_utf8(std::string(buffer, size));
    std::free(buffer);
    return text;
  }
  // Steel, timber and C24 (index 5) for the members; thicknesses.
  void members(bool steel_sides, int shear_planes, double t_sh, double t_mh) {
    MainWindowBramid_2* w = window.get();
    // Clicked as the engineer does: the grade lists follow the materials
    // (the middle member first: it is the demo's steel plate).
    w->rb_holzart_NH_mh->click();
    (steel_sides ? w->rb_holzart_stahl_sh : w->rb_holzart_NH_sh)->click();
    if (!steel_sides) w->cb_holzguete_sh->setCurrentIndex(5);
    w->cb_holzguete_mh->setCurrentIndex(5);
    (shear_planes == 1 ? w->rb_1_schnittig : w->rb_2_schnittig)->setChecked(true);
    w->sb_t_sh->setValue(t_sh);
    w->sb_t_mh->setValue(t_mh);
  }
};

// The demo (timber side members on a steel middle plate, two shear planes):
// the load table, the result list and the print list say "Seitenhölzer
// links" and "Mittenblech rechts". Steel side plates are "Bleche"; in one
// shear plane the second member is "Seitenholz 2".
TEST_F(StatedResults, MembersAreNamedOnScreenAsInThePrintList) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  EXPECT_EQ(load_table_names(), QStringList({"Seitenhölzer links", "Mittenblech rechts"}));
  w->actionCalculation->trigger();
  EXPECT_TRUE(result_titles().contains(QStringLiteral("Tragfähigkeit Seitenhölzer links")));
  EXPECT_TRUE(result_titles().contains(QStringLiteral("Tragfähigkeit Mittenblech rechts")));
  EXPECT_EQ(w->result_name_labels[1]->text(), QStringLiteral("Tragfähigkeit Seitenhölzer links"));

  struct Case {
    bool steel_sides;
    int shear_planes;
    QStringList names;
  } cases[] = {
      {true, 2, {"Bleche links", "Mittenholz rechts"}},
      {false, 1, {"Seitenholz 1 links", "Seitenholz 2 rechts"}},
      {true, 1, {"Seitenblech 1 links", "Seitenholz 2 rechts"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.join(' ').toStdString());
    members(c.steel_sides, c.shear_planes, c.steel_sides ? 10.0 : 40.0, 60.0);
    EXPECT_EQ(load_table_names(), c.names);
    w->maske2data();
    const std::string printed = printed_loads();
    for (const QString& name : c.names) EXPECT_NE(printed.find(name.toStdString()), std::string::npos);
    w->actionCalculation->trigger();
    const QStringList titles = result_titles();
    for (const QString& name : c.names)
      EXPECT_TRUE(titles.contains(QStringLiteral("Tragfähigkeit ") + name)) << titles.join(" | ").toStdString();
  }
}

// Read from the file, the combinations carry their bars at the node before
// the window touches them: "LK 3 Wind" with M = 2 kNm, V = 10 kN at the side
// members (at δ = 0) and 55 kN through both: ΣH = 0, ΣV = 10, ΣM = 2.
TEST_F(StatedResults, AnOpenedPositionHasItsBarsAtTheNode) {
  auto data = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(data->read_input_file(kDemo.c_str()), 1);
  data->lasten[2].staebe[0].M = 2.0;
  data->lasten[2].staebe[0].V = 10.0;
  ASSERT_TRUE(data->write_input_file(scratch.file("lk3.inp").c_str()));
  open(scratch.file("lk3.inp"));
  KNOTEN_SCHNITTGROESSEN lk3 = bramid_2_data.lasten[2];
  EXPECT_EQ(lk3.staebe[0].vorhanden, 1);
  EXPECT_EQ(lk3.staebe[1].vorhanden, 0);
  EXPECT_EQ(lk3.staebe[2].vorhanden, 0);
  EXPECT_EQ(lk3.staebe[3].vorhanden, 1);
  EXPECT_DOUBLE_EQ(lk3.staebe[3].winkel, 180.0);
  lk3.cal_resultant();
  EXPECT_NEAR(lk3.resultierende[0], 0.0, 1e-9);
  EXPECT_NEAR(lk3.resultierende[1], 10.0, 1e-9);
  EXPECT_NEAR(lk3.resultierende[2], 2.0, 1e-9);
  const QStandardItem* c = window->model_lasten->item(2, 0);
  const int sums = c->rowCount() - 1;
  EXPECT_EQ(c->child(sums, 2)->text(), QStringLiteral("0.000"));
  EXPECT_EQ(c->child(sums, 3)->text(), QStringLiteral("2.000"));
  EXPECT_EQ(c->child(sums, 4)->text(), QStringLiteral("10.000"));
}

// "1 Kreis" on the demo: circle 1 takes the grid's dowel of 12 mm (it was
// never chosen), and its six places on r = 60 hold fasteners; "2 Kreise":
// circle 2 takes circle 1's. The fastener dialog of circle 1 opens on the
// dowel.
TEST_F(StatedResults, ANewCircleTakesTheConnectionsFastener) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  ASSERT_EQ(input().vm_kreis1.d, 0.0);
  w->rb_anordnung_1kreis->setChecked(true);
  EXPECT_EQ(input().vm_kreis1.vm_typ, FT_DOWEL);
  EXPECT_DOUBLE_EQ(input().vm_kreis1.d, 12.0);
  w->sb_r1->setValue(60.0);
  w->maske2data();
  EXPECT_EQ(bramid_2_data.vm_gruppe.positionen.size(), 6);
  EXPECT_TRUE(w->lb_vm_kreis_meldung->text().isEmpty());
  w->rb_anordnung_2kreis->setChecked(true);
  EXPECT_EQ(input().vm_kreis2.vm_typ, FT_DOWEL);
  EXPECT_DOUBLE_EQ(input().vm_kreis2.d, 12.0);
  w->pb_vm_kreis1->click();
  EXPECT_EQ(w->vm_dialog->tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), FT_DOWEL);
  EXPECT_EQ(w->vm_dialog->cob_vm_d->currentText(), QStringLiteral("12.00 mm"));
  w->vm_dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
}

// One shear plane, C24 24/60 mm, nails 4.2 × 100 not predrilled driven
// alternately: EN 1995-1-1 (8.19) asks t = max(14·4.2, (13·4.2 - 30)·350/200)
// = max(58.8, 43.05) = 58.8 mm of the 24 mm side member. The grid says so
// beside its button at once, the circle beside the circles; the result list
// shows the fasteners not verifiable and the reason below the rows.
TEST_F(StatedResults, AFastenerThatCannotBeDesignedSaysWhy) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  members(false, 1, 24.0, 60.0);
  w->rb_lire_MH->setChecked(true);
  VM_DATA_MASKE& k = input().vm_raster;
  k.vm_typ = FT_NAIL;
  k.d = 4.2;
  k.l = 100.0;
  k.dk = 9.0;
  k.vorgebohrt = 0;
  k.vm_seitig = 0;
  k.schnittig = 1;
  w->show_group_messages();
  const QString reason =
      QStringLiteral("Seitenholz 1 zu dünn: t = 24.0 mm < 58.8 mm nach Gl. (8.19), Spaltgefahr (nicht vorgebohrt)");
  EXPECT_FALSE(w->lb_vm_raster_meldung->isHidden());
  EXPECT_EQ(w->lb_vm_raster_meldung->text(), QStringLiteral("Verbindungsmittel nicht nachweisbar: ") + reason);
  EXPECT_TRUE(w->lb_vm_kreis_meldung->isHidden());

  w->actionCalculation->trigger();
  ASSERT_FALSE(bramid_2_data.check_results.isEmpty());
  // Said in words beside a full red bar, never as the mark's "9990 %".
  EXPECT_EQ(w->result_value_labels[0]->text(), QStringLiteral("nicht nachweisbar"));
  EXPECT_EQ(w->result_bars[0]->value(), 120);
  EXPECT_EQ(w->result_bars[0]->styleSheet(), w->bar_style_fail);
  // The note of the result pane, its lines joined again.
  EXPECT_FALSE(w->result_note_label->isHidden());
  EXPECT_EQ(w->result_note_label->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
            QStringLiteral("Verbindungsmittel nicht nachweisbar (Nr. 1-%1): ")
                    .arg(bramid_2_data.vm_gruppe.positionen.size()) +
                reason);

  // The same nail on a circle; the grid's message goes.
  w->rb_anordnung_1kreis->setChecked(true);
  EXPECT_TRUE(w->lb_vm_raster_meldung->isHidden());
  EXPECT_EQ(w->lb_vm_kreis_meldung->text(), QStringLiteral("Kreis 1 nicht nachweisbar: ") + reason);
  // A thicker side member: nothing to say.
  w->sb_t_sh->setValue(60.0);
  EXPECT_TRUE(w->lb_vm_kreis_meldung->isHidden()) << w->lb_vm_kreis_meldung->text().toStdString();
}

// A bolt whose washer was never chosen (diameter 0 in the record) takes the
// automatic washer of its rule: M12, series 0 of the washer table, 44 mm
// (not the field's smallest value, 1.0 mm), in the fastener dialog and on the
// fastener page.
TEST_F(StatedResults, ANeverChosenBoltWasherTakesItsAutomaticSize) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  ASSERT_DOUBLE_EQ(Washer_Outer_Diameter(12.0, 0), 44.0);
  input().vm_raster.du_unterleg = 0.0;
  input().vm_raster.du_unterleg_auto = 0;
  w->pb_vm_raster->click();
  Dialog_vm* dialog = w->vm_dialog;
  // The iterator ends with the loop: the dialog goes with its window below.
  for (QTreeWidgetItemIterator it(dialog->tree_vm); *it; ++it)
    if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == FT_BOLT) dialog->tree_vm->setCurrentItem(*it);
  dialog->cob_vm_d->setCurrentIndex(dialog->cob_vm_d->findData(12.0));
  EXPECT_TRUE(dialog->vm_unterleg->ui.cb_du_auto->isChecked());
  EXPECT_DOUBLE_EQ(dialog->vm_unterleg->ui.sb_du->value(), 44.0);
  dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_DOUBLE_EQ(input().vm_raster.du, 44.0);
  EXPECT_EQ(input().vm_raster.du_unterleg_auto, 1);

  // The fastener page of the resistance modes, from a position whose washer
  // was never chosen.
  auto data = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(data->read_input_file(kDemo.c_str()), 1);
  data->input.vm_maske.du_unterleg = 0.0;
  data->input.vm_maske.du_unterleg_auto = 0;
  ASSERT_TRUE(data->write_input_file(scratch.file("washer.inp").c_str()));
  open(scratch.file("washer.inp"));
  w = window.get();
  w->mode_combo->setCurrentIndex(0);
  choose_type(FT_BOLT);
  w->cob_vm_d->setCurrentIndex(w->cob_vm_d->findData(12.0));
  EXPECT_TRUE(w->vm_unterleg->ui.cb_du_auto->isChecked());
  EXPECT_DOUBLE_EQ(w->vm_unterleg->ui.sb_du->value(), 44.0);
}

// Mended: a connector's "automatisch" washer stayed the washer of the bolt
// it was first given: C2 d_c 50 with its bolt changed from M10 to M12 kept
// 34 mm, and the dialog and the list then blamed the engineer ("dU = 34 mm <
// 3 d = 36 mm"). It is the washer of the bolt now chosen (DIN 440, the
// washer series of the catalogue: M10 34 mm, M12 44 mm, M16 56 mm), in the
// fastener dialog and on the fastener page, as a plain bolt's is.
TEST_F(StatedResults, AConnectorsAutomaticWasherIsTheOneOfItsBolt) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  struct Bolt {
    double d, washer;
  };
  const Bolt bolts[] = {{10.0, 34.0}, {12.0, 44.0}, {16.0, 56.0}, {10.0, 34.0}};
  const auto follows = [&](VM_DUEBEL* connector) {
    connector->ui.cb_du_auto->setChecked(true);
    for (const Bolt& b : bolts) {
      const int item = connector->ui.cob_bolzen->findData(b.d);
      ASSERT_GE(item, 0) << b.d;
      connector->ui.cob_bolzen->setCurrentIndex(item);
      EXPECT_EQ(connector->ui.sb_du->value(), b.washer) << b.d;
      EXPECT_TRUE(connector->ui.lb_du_regel->isHidden()) << connector->ui.lb_du_regel->text().toStdString();
    }
  };
  // The grid's dialog: C2 beside the demo's steel plate, d_c 50 (bolts M10
  // to M20).
  w->pb_vm_raster->click();
  Dialog_vm* dialog = w->vm_dialog;
  for (QTreeWidgetItemIterator it(dialog->tree_vm); *it; ++it)
    if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == FT_PLATE_C2) dialog->tree_vm->setCurrentItem(*it);
  dialog->cob_vm_d->setCurrentIndex(dialog->cob_vm_d->findData(50.0));
  ASSERT_EQ(dialog->cob_vm_d->currentData().toDouble(), 50.0);
  follows(dialog->vm_duebel);
  dialog->vm_duebel->ui.cob_bolzen->setCurrentIndex(dialog->vm_duebel->ui.cob_bolzen->findData(12.0));
  dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(input().vm_raster.du, 44.0);
  EXPECT_EQ(input().vm_raster.du_duebel_auto, 1);

  // The fastener page of the resistance mode.
  w->mode_combo->setCurrentIndex(0);
  choose_type(FT_PLATE_C2);
  w->cob_vm_d->setCurrentIndex(w->cob_vm_d->findData(50.0));
  follows(w->vm_duebel);
}

// The window opens at the size at which every page shows whole, the page
// of loads and checks with the longest result list (six rows, two lines of
// reasons), bounded by a smaller screen, never below the other pages'
// smallest size. At that whole size the page needs no scrolling after the
// calculation: "Alle Lasten löschen" and the last result row lie inside it;
// at the smallest size the column of checks and results scrolls instead of
// cutting its bottom, and the load table's buttons beside it stay in view.
TEST_F(StatedResults, EveryPageShowsWhole) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  const QSize whole = w->whole_pages_size();
  const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(0, 40);
  EXPECT_EQ(w->size(), whole.boundedTo(available).expandedTo(w->minimumSizeHint()));
  // Resized once shown (framed, the window is moved inside the screen, here
  // smaller than the window).
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  w->resize(whole);
  w->tabWidget->setCurrentWidget(w->tab_schnittgroessen);
  w->actionCalculation->trigger();
  QCoreApplication::processEvents();
  QScrollArea* area = w->checks_area;
  EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
  const int rows = bramid_2_data.check_results.size();
  ASSERT_GT(rows, 0);
  const auto inside = [area](QWidget* widget) {
    const QRect r(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(r);
  };
  // The load table's buttons whole on their page (beside the column that
  // scrolls), not cut.
  const auto on_page = [w](QWidget* widget) {
    const QRect r(widget->mapTo(w->tab_schnittgroessen, QPoint(0, 0)), widget->size());
    return w->tab_schnittgroessen->rect().contains(r) && widget->visibleRegion().boundingRect() == widget->rect();
  };
  EXPECT_TRUE(on_page(w->pb_last_delete_all));
  EXPECT_TRUE(inside(w->result_bars[rows - 1]));
  for (int i = 0; i < w->tabWidget->count(); ++i) {
    w->tabWidget->setCurrentIndex(i);
    QCoreApplication::processEvents();
    QWidget* page = w->tabWidget->widget(i);
    EXPECT_GE(page->height(), page->minimumSizeHint().height()) << i;
    EXPECT_GE(page->width(), page->minimumSizeHint().width()) << i;
  }
  // The smallest window: the page scrolls, and scrolled to its end (down
  // and, where the window is narrower than the page, to the right) the last
  // result row shows.
  w->tabWidget->setCurrentWidget(w->tab_schnittgroessen);
  w->resize(w->minimumSizeHint());
  QCoreApplication::processEvents();
  for (QWidget* button : std::initializer_list<QWidget*>{w->pb_last_new, w->pb_last_delete_all})
    EXPECT_TRUE(on_page(button)) << button->objectName().toStdString();
  if (area->viewport()->height() < area->widget()->minimumSizeHint().height()) {
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(inside(w->result_bars[rows - 1]));
  }
}

}  // namespace
