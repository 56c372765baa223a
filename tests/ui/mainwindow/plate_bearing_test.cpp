// The bearing of a steel plate, made in the window as a new user makes it:
// every fastener bears with the steel its own design takes, and the print
// list (preview and zq-printlist) holds every check the window's results
// show, each with the same utilisation.
//
// Mended: the fastener dialog shows no f_u,k for a nail, its hidden field
// keeps its minimum of 1 N/mm², and the plate's bearing took it: nails 4.2 x
// 100 through 5 mm S235 bore 52.5 N instead of 18.90 kN (red at thousands of
// per cent) while their own design took 600 N/mm². And with the member
// checks off (a new position's switches) the window showed the side plate's
// bearing, the list printed none and ended "Nachweis erfüllt".
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "check_fasteners.h"
#include "codepage.h"
#include "dialog_vm.h"
#include "fastener_types.h"
#include "mainwindow_bramid_2_p.h"
#include "print_list.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

// EN 1993-1-8 (2005), Table 3.4, bearing resistance of a bolt before γM2:
// F_b,Rk = k1 αb f_u d t, with
//   αb = min(αd; f_ub/f_u; 1.0), αd = e1/(3 d0) for an end bolt,
//        p1/(3 d0) - 1/4 for an inner bolt;
//   k1 = min(2.8 e2/d0 - 1.7; 1.4 p2/d0 - 1.7; 2.5) for an edge bolt,
//        min(1.4 p2/d0 - 1.7; 2.5) for an inner bolt.
struct EN_BEARING {
  double end, inner;  // F_b,Rk of an end and edge bolt and of an inner bolt (N)
};
EN_BEARING en_1993_1_8_bearing(double d, double d0, double t, double f_u, double f_ub, double e1, double e2, double p1,
                               double p2) {
  const double alpha_end = std::min({e1 / (3.0 * d0), f_ub / f_u, 1.0});
  const double alpha_inner = std::min({p1 / (3.0 * d0) - 0.25, f_ub / f_u, 1.0});
  const double k1_edge = std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5});
  const double k1_inner = std::min(1.4 * p2 / d0 - 1.7, 2.5);
  return {k1_edge * alpha_end * f_u * d * t, k1_inner * alpha_inner * f_u * d * t};
}

// The joint: a grid of 2 x 2 fasteners at 200 mm along and 150 mm across the
// members, one combination of 10 kN along the left side member, the middle
// member balancing it. The plate 600 mm wide and 500 mm long either side of
// the node: its holes lie 300 - 75 = 225 mm from its long edges and 500 -
// 100 = 400 mm from its ends, so e1 = e2 = 225 mm (the check takes the
// smallest distance of all holes for both), p1 = 200 mm, p2 = 150 mm.
constexpr double kE = 225.0, kP1 = 200.0, kP2 = 150.0;
constexpr double kS235_f_u = 360.0;  // EN 1993-1-1, Table 3.1, t <= 40 mm
constexpr int kNailRow = 8;          // 4.2 mm, lengths 100, 110, 120 mm

enum class Plate { Side, Middle };

class PlateBearing : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("preview.oli").c_str());
    Register_Print_List();
  }
  void TearDown() override {
    oli_path[0] = '\0';
    WindowTest::TearDown();
  }

  // A new position made a connection with an S235 plate of 5 mm: as the side
  // member in one shear plane on C24 of 120 mm, or as the middle member in
  // two shear planes between C24 of 60 mm. The checks as a new position has
  // them until the switches are set.
  MainWindowBramid_2* new_plate_joint(Plate plate) {
    MainWindowBramid_2* w = open();
    w->mode_combo->setCurrentIndex(2);
    if (plate == Plate::Side) {
      w->rb_1_schnittig->click();
      w->rb_holzart_stahl_sh->click();
      w->cb_holzguete_sh->setCurrentIndex(w->cb_holzguete_sh->findText(QStringLiteral("S235 (St37)")));
      w->sb_t_sh->setValue(5.0);
      w->sb_t_mh->setValue(120.0);
    } else {
      w->rb_2_schnittig->click();
      w->rb_holzart_stahl_mh->click();
      w->cb_holzguete_mh->setCurrentIndex(w->cb_holzguete_mh->findText(QStringLiteral("S235 (St37)")));
      w->sb_t_sh->setValue(60.0);
      w->sb_t_mh->setValue(5.0);
    }
    w->sb_b_sh->setValue(600.0);
    w->sb_b_mh->setValue(600.0);
    w->sb_zeilen->setValue(2);
    w->sb_spalten->setValue(2);
    w->sb_vm_dx->setValue(kP1);
    w->sb_vm_dy->setValue(kP2);
    w->pb_last_new->click();
    w->model_lasten->item(0, 0)->child(0, 2)->setText(QStringLiteral("10"));
    w->rb_sum_Last_auto_MH->click();
    return w;
  }
  // The grid's fastener dialog with the type chosen in its tree.
  Dialog_vm* grid_dialog(int type) {
    window->pb_vm_raster->click();
    Dialog_vm* d = window->vm_dialog;
    for (QTreeWidgetItemIterator it(d->tree_vm); *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == type) d->tree_vm->setCurrentItem(*it);
    EXPECT_EQ(current_fastener_type(d->tree_vm, nullptr, nullptr), type);
    return d;
  }
  // The nails 4.2 x 100 of the grid, chosen and taken with OK.
  void nails_4_2_x_100() {
    Dialog_vm* d = grid_dialog(FT_NAIL);
    d->cob_vm_d->setCurrentIndex(kNailRow);
    d->cob_vm_l->setCurrentIndex(d->cob_vm_l->findData(100.0));
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
  }
};

// Every fastener type the dialog offers beside a steel side plate, chosen in
// the grid's dialog of a new position with the first diameter and length its
// lists offer (nails the 4.2 x 100 of the fault), taken with OK and checked:
// f_ub is the steel the fastener's own design takes, the mask's where the
// dialog shows f_u,k (typed or given by the grade chosen), and F_b,Rk the
// hand value of EN 1993-1-8 Table 3.4 (function above) with t = 5 mm, f_u =
// 360 N/mm² and the hole d0 = d + 1 mm of the dialog's first choice
// ("d + 1 mm (Vorgabe)"). All holes have k1 = 2.5 (e2, p2 far) and αb =
// min(f_ub/f_u, 1.0) (e1/(3 d0) and p1/(3 d0) - 1/4 above 1), so F_b,Rk =
// 2.5 min(f_ub/360, 1) 360 d 5, e.g. nails 2.5 x 1.0 x 360 x 4.2 x 5 = 18900
// N, the bolt of FK 3.6 2.5 x (300/360) x 360 x 6 x 5 = 22500 N. Tolerance
// 1e-6 N (f_ub exact).
TEST_F(PlateBearing, EveryFastenerBearsInTheSidePlateWithTheSteelOfItsOwnDesign) {
  enum Action { kFirstRow, kNail, kTyped520, kUserScrew8, kGradeFk36 };
  struct Case {
    int type;
    Action action;
    double d, d0;  // the fastener in the hole (a connector's bolt), mm
    double f_ub;   // N/mm²
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {FT_NAIL,          kNail,      4.2,  5.2,  600.0, "a nail's steel, as its design (no field)"},
      {FT_SPECIAL_NAIL_FIRST, kTyped520, 2.5, 3.5, 520.0, "the f_u,k typed into the field it shows"},
      {FT_STAPLE,        kFirstRow,  1.53, 2.53, 800.0, "the field's 800, the least of a staple's wire"},
      {FT_SIMPSON_CNA,   kFirstRow,  4.0,  5.0,  600.0, "the approved nails' 600 (no field)"},
      {FT_SIMPSON_CSA,   kFirstRow,  4.0,  5.0,  600.0, "the approved nails' 600 (no field)"},
      {5,                kFirstRow,  4.0,  5.0,  400.0, "the field of the grade FK 4.6"},
      {FT_SPAX_S_TG,     kFirstRow,  3.5,  4.5,  500.0, "the approvals' screws: 500"},
      {FT_SPAX_T_TG,     kFirstRow,  6.0,  7.0,  500.0, "the approvals' screws: 500"},
      {FT_SPAX_S_VG,     kFirstRow,  6.0,  7.0,  500.0, "the approvals' screws: 500"},
      {FT_SPAX_USER,     kUserScrew8, 8.0, 9.0,  500.0, "the approvals' screws: 500"},
      {FT_ASSY_VG_Z,     kFirstRow,  6.0,  7.0,  500.0, "the approvals' screws: 500"},
      {FT_ASSY_VG_S,     kFirstRow,  6.0,  7.0,  500.0, "the approvals' screws: 500"},
      {FT_ASSY_USER,     kUserScrew8, 8.0, 9.0,  500.0, "the approvals' screws: 500"},
      {FT_DOWEL,         kFirstRow,  6.0,  7.0,  430.0, "the grade S275 of the list (EN 1993-1-1, Table 3.1)"},
      {FT_BOLT,          kFirstRow,  6.0,  7.0,  400.0, "the grade FK 4.6 (EN 1993-1-8, Table 3.1)"},
      {FT_BOLT,          kGradeFk36, 6.0,  7.0,  300.0, "the grade FK 3.6 chosen: f_ub below f_u"},
      {FT_PLATE_C2,      kFirstRow,  10.0, 11.0, 400.0, "its bolt M10 of FK 4.6"},
      {FT_PLATE_C11,     kFirstRow,  12.0, 13.0, 400.0, "its bolt M12 of FK 4.6"},
      // The shipped catalogue of the B1 holds no row: no diameter, no design
      // of the fastener and no bearing, which is said, never designed as 0.
      {FT_PLATE_B1,      kFirstRow,  0.0,  1.0,  400.0, "its bolt of FK 4.6"},
  };
  // clang-format on
  std::vector<int> offered;
  new_plate_joint(Plate::Side);
  // The grid's group of a new position: each type is chosen in it, with the
  // hidden fields as a new user finds them (f_u,k at the field's 1).
  BRAMID_2_INPUT fresh;
  set_input_defaults(&fresh);
  const VM_DATA_MASKE new_group = fresh.vm_raster;
  {
    Dialog_vm* d = grid_dialog(FT_NAIL);
    for (QTreeWidgetItemIterator it(d->tree_vm); *it; ++it)
      if ((*it)->parent() && !(*it)->isDisabled()) offered.push_back((*it)->data(0, Qt::UserRole).toInt());
    d->buttonBox->button(QDialogButtonBox::Cancel)->click();
  }
  for (int type : offered)
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [type](const Case& c) { return c.type == type; }))
        << "offered, not in the table: " << type;

  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + ": " + c.why);
    input().vm_raster = new_group;
    if (c.action == kNail) {
      nails_4_2_x_100();
    } else {
      Dialog_vm* d = grid_dialog(c.type);
      if (c.action == kTyped520) {
        ASSERT_TRUE(d->sb_frei_fuk->isVisible());
        d->sb_frei_fuk->setValue(520.0);
      } else if (c.action == kUserScrew8) {
        auto set = [](VESKSpinBox* dd, VESKSpinBox* l) {
          dd->setValue(8.0);
          l->setValue(120.0);
        };
        if (c.type == FT_ASSY_USER)
          set(d->vm_ben_assy->ui.sb_ben_d, d->vm_ben_assy->ui.sb_ben_l);
        else
          set(d->vm_ben_spax->ui.sb_ben_d, d->vm_ben_spax->ui.sb_ben_l);
      } else if (c.action == kGradeFk36) {
        d->cob_vm_guete->setCurrentIndex(d->cob_vm_guete->findText(QStringLiteral("FK 3.6")));
        ASSERT_EQ(d->sb_frei_fuk->value(), 300.0);
      }
      // The fixed steel of the approved nails: their hidden field's 1
      // refuses nothing (the CSA was refused "f_u,k < 10 N/mm²").
      if (Is_Plate_Nail(c.type)) {
        EXPECT_TRUE(d->vm_erg_fehler->isHidden()) << d->vm_erg_fehler->ui.lb_fehler->text().toStdString();
      }
      d->buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    window->actionCalculation->trigger();
    ASSERT_FALSE(bramid_2_data.check_results.isEmpty());
    const CHECK_RESULT& row = bramid_2_data.check_results.last();
    ASSERT_EQ(row.title.toStdString(), "Lochleibung");

    const LOCHLEIBUNG_MASSGEBEND& b = bramid_2_data.lochleibung_massgebend;
    EXPECT_EQ(b.f_ub, c.f_ub);
    ASSERT_EQ(b.gruppen.size(), 1);
    EXPECT_EQ(b.gruppen[0].f_ub, c.f_ub);
    EXPECT_DOUBLE_EQ(b.f_u, kS235_f_u);
    EXPECT_DOUBLE_EQ(b.t, 5.0);
    EXPECT_NEAR(b.e1, kE, 1e-9);
    EXPECT_NEAR(b.e2, kE, 1e-9);
    EXPECT_DOUBLE_EQ(b.p1, kP1);
    EXPECT_DOUBLE_EQ(b.p2, kP2);
    EXPECT_NEAR(b.d, c.d, 1e-9);
    EXPECT_NEAR(b.d0, c.d0, 1e-9);
    if (c.d > 0.0) {
      const EN_BEARING hand = en_1993_1_8_bearing(c.d, c.d0, 5.0, kS235_f_u, c.f_ub, kE, kE, kP1, kP2);
      EXPECT_NEAR(b.F_b_rand, hand.end, 1e-6);
      EXPECT_NEAR(b.F_b_innen, hand.inner, 1e-6);
      EXPECT_LT(row.utilisation, 1.0);
    } else {
      EXPECT_EQ(row.utilisation, kNotVerifiable);
    }
  }
}

// The nails' position saved as the window saves it holds the hidden field's
// 1 N/mm²; read back, by the window and by zq-printlist, the plate's bearing
// takes the nails' 600 N/mm² all the same (the hand value above: 18.90 kN).
TEST_F(PlateBearing, ANailPositionSavedWithTheHiddenFieldsOneBearsWithItsOwnSteel) {
  new_plate_joint(Plate::Side);
  nails_4_2_x_100();
  window->actionCalculation->trigger();
  const std::string inp = scratch.file("Nagel_01.inp");
  ASSERT_EQ(bramid_2_data.write_input_file(inp.c_str()), 1);
  auto back = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(back->read_input_file(inp.c_str()), 1);
  ASSERT_EQ(back->input.vm_raster.vm_typ, FT_NAIL);
  EXPECT_EQ(back->input.vm_raster.f_uk, 1.0);

  const EN_BEARING hand = en_1993_1_8_bearing(4.2, 5.2, 5.0, kS235_f_u, 600.0, kE, kE, kP1, kP2);
  ASSERT_NEAR(hand.end, 18900.0, 1e-6);
  ASSERT_NEAR(hand.inner, 18900.0, 1e-6);
  open(inp);
  window->actionCalculation->trigger();
  EXPECT_EQ(bramid_2_data.lochleibung_massgebend.f_ub, 600.0);
  EXPECT_NEAR(bramid_2_data.lochleibung_massgebend.F_b_rand, hand.end, 1e-6);

  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QString::fromUtf8(ZQ_PRINTLIST_PROGRAM),
          {QString::fromStdString(inp), QString::fromStdString(scratch.file("Nagel_01.oli"))});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
  const std::string list = cp437::to_utf8(scratch.read("Nagel_01.oli"));
  for (const char* stated : {"Verbindungsmittel d = 4.2 mm, f╬\\ub╬r = 600 N/mm╬/2╬r", "F╬\\b,Rk╬r = 18.90 kN",
                             "F╬\\b,Rk,Rand╬r = 18.90 kN", "Maximale Ausnutzung der Lochleibungsskräfte"})
    EXPECT_NE(list.find(stated), std::string::npos) << stated;
}

// The verdicts of a list: "Maximale Ausnutzung <subject> U_max = <figure>
// ... Nachweis (nicht) erfüllt", in the list's order.
struct VERDICT {
  std::string subject;
  double figure;
  bool fulfilled;
};
std::vector<VERDICT> verdicts(const std::string& list) {
  std::vector<VERDICT> out;
  const std::string head = "Maximale Ausnutzung ";
  for (size_t at = list.find(head); at != std::string::npos; at = list.find(head, at + 1)) {
    const size_t end = list.find('\n', at);
    const std::string line = list.substr(at + head.size(), end == std::string::npos ? end : end - at - head.size());
    const size_t u = line.find(" U");
    const size_t eq = line.find("= ", u);
    if (u == std::string::npos || eq == std::string::npos) {
      ADD_FAILURE() << "no figure: " << line;
      continue;
    }
    out.push_back({line.substr(0, u), std::stod(line.substr(eq + 2)), line.find("nicht erfüllt") == std::string::npos});
  }
  return out;
}

// The subject of a list's verdict for a row of the window's results.
std::string subject_of(const QString& title) {
  if (title == QStringLiteral("Verbindungsmittel")) return "der Verbindungsmittel";
  if (title == QStringLiteral("Lochleibung")) return "der Lochleibungsskräfte";
  if (title.startsWith(QStringLiteral("Tragfähigkeit "))) return "des Stabes";
  return "? " + title.toStdString();
}

// The window's rows and a list's verdicts are the same checks in the same
// order, each with its utilisation to the list's last digit (the list
// states two decimals: 0.005) and the same verdict as the row's colour.
void expect_same_checks(const QVector<CHECK_RESULT>& rows, const std::vector<VERDICT>& list, const char* road) {
  SCOPED_TRACE(road);
  ASSERT_EQ(list.size(), static_cast<size_t>(rows.size()));
  for (int i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].title.toStdString());
    EXPECT_EQ(list[i].subject, subject_of(rows[i].title));
    EXPECT_NEAR(list[i].figure, rows[i].utilisation, 0.005);
    EXPECT_EQ(list[i].fulfilled, !utilisation_bar_fails(100.0 * rows[i].utilisation));
  }
}

// A steel plate as side member and as middle member, for every state of the
// member-check switch and of the fastener-check switch: the rows of the
// window's results are the checks of the list, by the preview and by
// zq-printlist of the saved position, each with the same utilisation. The
// plate's bearing is a row, and a chapter of the list, for a side plate
// always and for a middle plate with the member checks (a middle plate's
// bearing is checked with the members).
TEST_F(PlateBearing, TheListHoldsEveryCheckTheWindowShowsWhateverTheSwitches) {
  struct Case {
    Plate plate;
    bool members, fasteners;
    bool bearing;  // a "Lochleibung" row
  };
  const Case cases[] = {
      {Plate::Side, false, false, true},  {Plate::Side, false, true, true},     {Plate::Side, true, false, true},
      {Plate::Side, true, true, true},    {Plate::Middle, false, false, false}, {Plate::Middle, false, true, false},
      {Plate::Middle, true, false, true}, {Plate::Middle, true, true, true},
  };
  struct Written {
    std::string name;
    QVector<CHECK_RESULT> rows;
    std::unique_ptr<QProcess> program;
  };
  std::vector<Written> written;
  int k = 0;
  MainWindowBramid_2* w = nullptr;
  for (const Case& c : cases) {
    const std::string name = "Fall_" + std::to_string(++k);
    SCOPED_TRACE(name);
    if (k == 1 || c.plate != cases[k - 2].plate) {
      w = new_plate_joint(c.plate);
      nails_4_2_x_100();
    }
    w->cb_nw_staebe->setChecked(c.members);
    w->cb_nw_verbindungsmittel->setChecked(c.fasteners);
    w->actionCalculation->trigger();
    const QVector<CHECK_RESULT> rows = bramid_2_data.check_results;
    const int members = c.members ? 4 : 0;  // both ends of both members
    ASSERT_EQ(rows.size(), (c.fasteners ? 1 : 0) + members + (c.bearing ? 1 : 0));
    EXPECT_EQ(!rows.isEmpty() && rows.last().title == QStringLiteral("Lochleibung"), c.bearing);

    // The preview's list.
    w->actionDruckvorschau->trigger();
    if (!rows.isEmpty()) expect_same_checks(rows, verdicts(cp437::to_utf8(scratch.read("preview.oli"))), "preview");

    // The saved position's list by zq-printlist, all started at once.
    const std::string inp = scratch.file(name + ".inp");
    ASSERT_EQ(bramid_2_data.write_input_file(inp.c_str()), 1);
    Written out{name, rows, std::make_unique<QProcess>()};
    out.program->setProcessChannelMode(QProcess::MergedChannels);
    out.program->start(QString::fromUtf8(ZQ_PRINTLIST_PROGRAM),
                       {QString::fromStdString(inp), QString::fromStdString(scratch.file(name + ".oli"))});
    written.push_back(std::move(out));
  }
  for (Written& out : written) {
    SCOPED_TRACE(out.name);
    ASSERT_TRUE(out.program->waitForFinished(120000));
    // A list without any check (no switch on, no bearing) says so: exit 5.
    EXPECT_EQ(out.program->exitCode(), out.rows.isEmpty() ? 5 : 0) << out.program->readAll().toStdString();
    const std::vector<VERDICT> list = verdicts(cp437::to_utf8(scratch.read(out.name + ".oli")));
    if (out.rows.isEmpty())
      EXPECT_TRUE(list.empty());
    else
      expect_same_checks(out.rows, list, "zq-printlist");
  }
}

}  // namespace
