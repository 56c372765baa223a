// What the main window shows is what the calculation takes: a steel plate's
// row of the load table holds no k_mod (its check takes none), the
// capacity-table mode's fastener page shows the f_u,k of the bolt's grade,
// and the rope-effect switch is explained by the rule of the type shown.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <string>

#include "check_fasteners.h"
#include "input_file.h"
#include "table_delegates.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;
using StatedFactors = WindowTest;

constexpr int kKmodColumn = 5;
const std::string kDemoDir = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo";

// Demo_01: the side members (C24) meet a steel plate; "LK 3 Wind" is
// short-term, service class 1: k_mod 0.90 (EN 1995-1-1, Table 3.1) for the
// timber, none for the plate.
TEST_F(StatedFactors, ThePlateRowOfTheLoadTableShowsNoKmod) {
  copy_into_scratch(kDemoDir + "/Demo_01.inp", "Demo_01.inp");
  open(scratch.file("Demo_01.inp"));
  QStandardItem* combination = window->model_lasten->item(2, 0);
  ASSERT_NE(combination, nullptr);
  QStandardItem *timber = nullptr, *plate = nullptr;
  for (int r = 0; r + 1 < combination->rowCount(); ++r) {
    const QString name = combination->child(r, 1)->text();
    if (name.startsWith(QStringLiteral("Seitenhölzer"))) timber = combination->child(r, kKmodColumn);
    if (name.startsWith(QStringLiteral("Mittenblech"))) plate = combination->child(r, kKmodColumn);
  }
  ASSERT_NE(timber, nullptr);
  ASSERT_NE(plate, nullptr);
  auto* delegate = qobject_cast<SpinBoxDelegate*>(window->tv_lasten->itemDelegateForColumn(kKmodColumn));
  ASSERT_NE(delegate, nullptr);
  const auto shown = [&](QStandardItem* cell) {
    QStyleOptionViewItem option;
    delegate->initStyleOption(&option, cell->index());
    return option.text;
  };
  EXPECT_EQ(shown(timber), QStringLiteral("0.900"));
  EXPECT_EQ(shown(plate), QString());
  EXPECT_FALSE(plate->isEditable());
  EXPECT_EQ(delegate->createEditor(window->tv_lasten, QStyleOptionViewItem(), plate->index()), nullptr);

  // Under the class "frei" the fastener check takes the timber's k_mod of
  // the table, never the plate's.
  window->maske2Last();
  KNOTEN_SCHNITTGROESSEN last = bramid_2_data.lasten[2];
  last.staebe[0].k_mod = 0.7;
  last.staebe[3].k_mod = 0.0;
  EXPECT_DOUBLE_EQ(Load_Table_K_Mod(bramid_2_data.input, last), 0.7);
}

// Demo_03 with a bolt M16 of the grade FK 4.6 whose record holds no f_u,k:
// the page shows the 400 N/mm² of the grade (EN ISO 898-1), as designed.
TEST_F(StatedFactors, TheCapacityTablesBoltShowsTheTensileStrengthOfItsGrade) {
  ASSERT_EQ(bramid_2_data.read_input_file((kDemoDir + "/Demo_03.inp").c_str()), 1);
  VM_DATA_MASKE& m = bramid_2_data.input.vm_maske;
  m.vm_typ = 30;
  m.vm_index = 4;  // 16 mm
  m.d = 16.0;
  m.stahl_guete = 23;  // FK 4.6
  m.f_uk = 0.0;
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("bolt.inp").c_str()), 1);
  open(scratch.file("bolt.inp"));
  ASSERT_EQ(window->mode_combo->currentIndex(), 1);
  EXPECT_DOUBLE_EQ(window->sb_frei_fuk->value(), 400.0);
  EXPECT_FALSE(window->sb_frei_fuk->isEnabled());
  // The switch of the rope effect of a bolt: 25 % (EN 1995-1-1, 8.2.2(2)).
  EXPECT_TRUE(window->cb_rax_erhoehung822->text().contains(QStringLiteral("25 %")));
  choose_type(5);
  EXPECT_TRUE(window->cb_rax_erhoehung823->text().startsWith(QStringLiteral("Fv,Rk gemäß 8.2.2(2) erhöhen\n")));
  EXPECT_TRUE(window->cb_rax_erhoehung823->text().contains(QStringLiteral("100 %")));
}

}  // namespace
