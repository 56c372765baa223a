// The words of the connection's result rows where a number would mislead: a
// check that cannot be verified (holes that bear nothing under a force) says
// so beside its full red bar, where it read "Lochleibung 9990 %" (the mark
// of the model shown as a percentage); a plate in compression whose
// utilisation the program's own rule against f_u,d governs is named as the
// print list names that rule, where it read "Nettoquerschnitt gegen fu,d
// (Druck)", as if the net section broke under compression.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include <memory>

#include "check_fasteners.h"
#include "fastener_types.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

class ResultRowWords : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("demo.oli").c_str());
  }
  void TearDown() override {
    oli_path[0] = '\0';
    WindowTest::TearDown();
  }

  // The demo (C24 60 mm either side of a 10 mm steel middle plate, two shear
  // planes, three combinations along the side members) as changed, saved
  // and opened; the connection checked.
  MainWindowBramid_2* checked(void (*change)(BRAMID_2_INPUT*, QList<KNOTEN_SCHNITTGROESSEN>*)) {
    auto data = std::make_unique<BRAMID_2_DATA>();
    EXPECT_EQ(data->read_input_file(kDemo.c_str()), 1);
    change(&data->input, &data->lasten);
    EXPECT_TRUE(data->write_input_file(scratch.file("changed.inp").c_str()));
    MainWindowBramid_2* w = open(scratch.file("changed.inp"));
    w->actionCalculation->trigger();
    return w;
  }

  // The shown row of the check titled so; -1 where none is.
  int row_of(const QString& title) const {
    const QVector<CHECK_RESULT>& r = bramid_2_data.check_results;
    for (int i = 0; i < r.size() && i < MainWindowBramid_2::result_row_count; ++i)
      if (r[i].title == title && !window->result_bars[i]->isHidden()) return i;
    return -1;
  }
};

// The diamond of 4 x 4 dowels 8 (holes d0 = 9 mm) at a1 = 50, a2 = 36 mm,
// the side members at 12.5° to the plate: across its columns p2 = 50 sin
// 12.5° = 10.822 mm, within Table 3.3 of EN 1993-1-8 (>= 1.2 d0 = 10.8 mm,
// staggered) but k1 = 1.4 p2/d0 - 1.7 = 1.4 · 10.822 / 9 - 1.7 = -0.017 <= 0
// (Table 3.4): a hole with a line beside it across the force bears nothing,
// F_b,Rd = 0 under the demo's forces. The bearing row says "nicht
// nachweisbar" beside a full red bar, the box is red, the reason below.
TEST_F(ResultRowWords, HolesThatBearNothingAreSaidInWords) {
  MainWindowBramid_2* w = checked([](BRAMID_2_INPUT* in, QList<KNOTEN_SCHNITTGROESSEN>*) {
    in->b_sh = in->b_mh = 2000;
    in->l1_sh = in->l2_sh = in->l1_mh = in->l2_mh = 3000;
    in->alfa_sh = 12.5;
    in->alfa_mh = 0;
    in->anordnung = 2;
    in->zeilen = in->spalten = 4;
    in->vm_dx = 50;
    in->vm_dy = 36;
    VM_DATA_MASKE& k = in->vm_raster;
    k.vm_typ = FT_DOWEL;
    k.d = 8;
    k.l = 130;
    k.blech_loch = PLATE_HOLE_D_PLUS_1;
  });
  ASSERT_EQ(bramid_2_data.lochleibung_massgebend.ausnutzung, kNotVerifiable);
  const int row = row_of(QStringLiteral("Lochleibung"));
  ASSERT_GE(row, 0);
  EXPECT_EQ(w->result_value_labels[row]->text(), QStringLiteral("nicht nachweisbar"));
  EXPECT_EQ(w->result_bars[row]->value(), 120);
  EXPECT_EQ(w->result_bars[row]->styleSheet(), w->bar_style_fail);
  EXPECT_EQ(w->gb_ergebnisse->property("outcome").toString(), QStringLiteral("fail"));
  // The reason below, as the list gives it: the combinations whose forces
  // give the holes no bearing, and the spacing across the force.
  // (The note breaks its lines to the pane's width.)
  const QString note = w->result_note_label->text().simplified();
  EXPECT_TRUE(note.contains(QStringLiteral("Lochleibung nicht nachweisbar: Mittenblech, Last 1")) &&
              note.contains(QStringLiteral("Reihenabstand quer zu den Spalten p2 = a1 |sin δ| (δ = 12.5° zwischen "
                                           "Zeilen und Spalten) = 10.82 mm")))
      << note.toStdString();
  EXPECT_EQ(note.count(QStringLiteral("Lochleibung nicht nachweisbar: ")), bramid_2_data.bearing_void_reasons().size());
  // No row shows a number of the mark.
  for (int i = 0; i < MainWindowBramid_2::result_row_count; ++i)
    EXPECT_FALSE(w->result_value_labels[i]->text().contains(QStringLiteral("9990"))) << i;
}

// The demo's plate as S355 (EN 1993-1-1, Table 3.1, t <= 40 mm: f_y = 355,
// f_u = 490 N/mm²; γM0 = 1.0, γM2 = 1.25): f_u,d = 0.9 · 490 / 1.25 = 352.8
// < f_y,d = 355 N/mm², so |σ| against f_u,d governs the plate with holes
// whenever its shear is small (the demo's V = 0). Pulled, that is the net
// section's fracture; pushed (every N of the demo turned), the program's
// own rule, named as the list names it.
TEST_F(ResultRowWords, APushedPlateNamesTheProgramsRuleNotAFracture) {
  const QString plate = QStringLiteral("Tragfähigkeit Mittenblech rechts");
  const auto s355 = [](BRAMID_2_INPUT* in, QList<KNOTEN_SCHNITTGROESSEN>*) { in->guete_mh = 1; };
  MainWindowBramid_2* w = checked(s355);
  int row = row_of(plate);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(w->result_value_labels[row]->text().endsWith(QStringLiteral(" % (Bruch im Nettoquerschnitt, fu,d)")))
      << w->result_value_labels[row]->text().toStdString();

  w = checked([](BRAMID_2_INPUT* in, QList<KNOTEN_SCHNITTGROESSEN>* cases) {
    in->guete_mh = 1;
    for (KNOTEN_SCHNITTGROESSEN& k : *cases)
      for (NODE_BAR& bar : k.staebe) bar.N = -bar.N;
  });
  row = row_of(plate);
  ASSERT_GE(row, 0);
  const QString text = w->result_value_labels[row]->text();
  EXPECT_TRUE(text.endsWith(QStringLiteral(" % (Regel des Programms bei Nd ≤ 0, fu,d)"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Bruch"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Nettoquerschnitt"))) << text.toStdString();
}

}  // namespace
