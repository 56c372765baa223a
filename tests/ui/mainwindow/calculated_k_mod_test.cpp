// The k_mod the calculation takes is one rule (Member_K_Mod): the member's
// for the combination's load-duration class and its service class (EN
// 1995-1-1, Table 3.1), the value given with the combination under the
// class "frei", a refusal for a material without k_mod. The window's load
// table shows it, the checks take it and the list prints it, so that a
// position gives the same list through the window's preview and through
// zq-printlist, whatever k_mod its file holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <cmath>
#include <string>

#include "check_shared.h"
#include "codepage.h"
#include "table_delegates.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

constexpr int kKmodColumn = 5;
const std::string kDemoDir = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo";

// A list's text as read: code page 437 to UTF-8, the escapes of the print
// list (the byte 0xCE and its code letter) taken out.
std::string readable(const std::string& list) {
  std::string bytes;
  bytes.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (static_cast<unsigned char>(list[i]) == 0xCE) {
      ++i;
      continue;
    }
    bytes += list[i];
  }
  return cp437::to_utf8(bytes);
}

// The numbers of a line of a table, from the first after `from`.
std::vector<double> numbers_after(const std::string& line, const std::string& from) {
  std::vector<double> out;
  const size_t at = line.find(from);
  if (at == std::string::npos) return out;
  const QString rest = QString::fromStdString(line.substr(at + from.size()));
  for (const QString& word : rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    bool ok = false;
    const double v = word.toDouble(&ok);
    out.push_back(ok ? v : std::nan(""));
  }
  return out;
}

// The first line of the text at or after `from` that holds `what`.
std::string line_with(const std::string& text, const std::string& what, size_t from = 0) {
  const size_t at = text.find(what, from);
  if (at == std::string::npos) return std::string();
  const size_t start = text.rfind('\n', at) + 1;
  return text.substr(start, text.find('\n', at) - start);
}

// The position's combinations by the headings of the list's load table.
const char* const kCombinations[3] = {"LK 1 ständig, KLED: ständig", "LK 2 Schnee, KLED: frei",
                                      "LK 3 Wind, KLED: kurz"};

// The k_mod of a member end's row in the load table of a combination (not a
// number where the row holds none).
double load_table_k_mod(const std::string& text, int combination, const std::string& end) {
  const size_t at = text.find(kCombinations[combination]);
  const std::string row = at == std::string::npos ? std::string() : line_with(text, end, at);
  const std::vector<double> values = numbers_after(row, end);
  return values.size() >= 5 ? values[3] : std::nan("");
}

// A member's table of results (its heading's member, the governing
// combination alone): the numbers of its row (combination, f_m,d, f_t,0,d,
// ...) and its verdict line.
struct MEMBER_TABLE {
  std::vector<double> row;
  std::string verdict;
};
MEMBER_TABLE member_table(const std::string& text, const std::string& member) {
  const size_t at = text.find(member + " mit A");
  if (at == std::string::npos) return {};
  return {numbers_after(line_with(text, "    1 ", at), ""), line_with(text, "Maximale Ausnutzung des Stabes", at)};
}

class CalculatedKmod : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Register_Print_List();
    component = component_id;
  }
  void TearDown() override {
    oli_path[0] = '\0';
    std::snprintf(component_id, sizeof component_id, "%s", component.c_str());
    WindowTest::TearDown();
  }
  std::string component;

  // The demo position (C24 side members 2 x 60 x 200 mm in service class 1,
  // a 3 x 3 grid of dowels of 12 mm, the rod's force N on the side members)
  // whose combinations hold k_mod of other classes: "LK 1 ständig" (N = 40
  // kN) 1.10, "LK 2 Schnee" under the class "frei" (45 kN) 0.75 for the
  // side members and 0.65 for the middle member, "LK 3 Wind" (kurz, 55 kN)
  // 0.50; the middle member a steel plate, or (timber) C24 100 x 200 mm in
  // service class 3 with dowels 220 mm long. Saved as "Demo_01.inp" beside
  // its description.
  void write_position(bool timber_middle) {
    ASSERT_EQ(bramid_2_data.read_input_file((kDemoDir + "/Demo_01.inp").c_str()), 1);
    QList<KNOTEN_SCHNITTGROESSEN>& lasten = bramid_2_data.lasten;
    ASSERT_EQ(lasten.size(), 3);
    lasten[0].staebe[0].N = lasten[0].staebe[3].N = 40.0;
    lasten[0].staebe[0].k_mod = lasten[0].staebe[3].k_mod = 1.10;
    lasten[1].kled = LDC_FREE;
    lasten[1].staebe[0].k_mod = 0.75;
    lasten[1].staebe[3].k_mod = 0.65;
    lasten[2].staebe[0].k_mod = lasten[2].staebe[3].k_mod = 0.50;
    if (timber_middle) {
      BRAMID_2_INPUT& in = bramid_2_data.input;
      in.holzart_mh = MAT_SOFTWOOD;
      in.guete_mh = 5;  // C24
      in.nkl_mh = 3;
      in.t_mh = 100.0;
      in.vm_raster.l = 220.0;
    }
    ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("Demo_01.inp").c_str()), 1);
    copy_into_scratch(kDemoDir + "/Demo_01.txt", "Demo_01.txt");
  }

  // The list of the position written by zq-printlist.
  std::string printlist() {
    std::string output;
    EXPECT_EQ(mainwindow_test::run_printlist(scratch.file("Demo_01.inp"), scratch.file("printlist.oli"), &output), 0)
        << output;
    return scratch.read("printlist.oli");
  }

  // The position's list through zq-printlist and through the window's
  // preview, which are to be equal: its text as read.
  std::string one_list() {
    const std::string by_program = printlist();
    const std::string by_window = preview();
    EXPECT_FALSE(by_program.empty());
    EXPECT_TRUE(by_window == by_program) << "the lists differ";
    return readable(by_program);
  }

  // The list of the position written by the window's preview, the position
  // opened as the program opens it (its title from its description).
  std::string preview() {
    std::snprintf(component_id, sizeof component_id, "Demo");
    position_caption = QStringLiteral("Position 1: Anschluss Zugstab an Stütze");
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("window.oli").c_str());
    open(scratch.file("Demo_01.inp"));
    window->actionDruckvorschau->trigger();
    EXPECT_TRUE(platform::was_recorded(std::string("Quick_OLI_View Demo ") + oli_path));
    return scratch.read("window.oli");
  }
};

// C24 (EN 338): f_m,k = 24, f_t,0,k = 14.5 N/mm²; γ_M = 1.3 (EN 1995-1-1,
// Table 2.3); k_h = 1 (h = 200 mm ≥ 150 mm, 3.2(3)); k_mod of Table 3.1,
// service class 1: permanent 0.60, short-term 0.90; under "frei" the value
// given, 0.75. The net section of the side members through the row of three
// 12 mm dowel holes across them, nearest the rod's end, takes the whole
// rod's force: A_n = 2 · 60 · (200 − 3 · 12) = 19,680 mm². EN 1995-1-1 (2.14)
// f_d = k_mod f_k / γ_M and (6.1) U = σ_t,0,d / f_t,0,d with σ_t,0,d = N /
// A_n:
//   LK 1 (permanent): f_m,d = 0.60 · 24 / 1.3 = 11.077, f_t,0,d = 6.6923,
//     σ = 40,000 / 19,680 = 2.0325, U = 0.30372 (the file's 1.10 gave
//     f_m,d = 20.31 and U = 0.17, and the list took LK 3's 0.50 for the
//     largest);
//   LK 2 ("frei", 0.75): f_t,0,d = 8.3654, σ = 2.2866, U = 0.27334;
//   LK 3 (short-term): f_t,0,d = 10.038, σ = 2.7947, U = 0.27840.
// The fasteners (EN 1995-1-1 (2.6), the steel plate joining with the
// timber's k_mod): 0.60, 0.75, 0.90; LK 1 governs them (40 / 0.60 > 55 /
// 0.90 > 45 / 0.75).
TEST_F(CalculatedKmod, AFileGivesOneListThroughTheWindowAndZqPrintlist) {
  write_position(false);
  const std::string text = one_list();

  // Tolerances: the hand values above to their last digit (1e-4), the
  // printed ones to half their last decimal.
  const struct {
    double k_mod, f_t_d, U;
  } hand[3] = {{0.60, 0.60 * 14.5 / 1.3, (40000.0 / 19680.0) / (0.60 * 14.5 / 1.3)},
               {0.75, 0.75 * 14.5 / 1.3, (45000.0 / 19680.0) / (0.75 * 14.5 / 1.3)},
               {0.90, 0.90 * 14.5 / 1.3, (55000.0 / 19680.0) / (0.90 * 14.5 / 1.3)}};
  EXPECT_NEAR(hand[0].U, 0.30372, 1e-4);
  EXPECT_NEAR(hand[1].U, 0.27334, 1e-4);
  EXPECT_NEAR(hand[2].U, 0.27840, 1e-4);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const MEMBER_CASE_RESULT* cr = bramid_2_data.get_member_case_result(SH_LINKS, i);
    ASSERT_NE(cr, nullptr);
    EXPECT_NEAR(cr->f_t_d, hand[i].f_t_d, 1e-9);
    EXPECT_NEAR(cr->ausnutzung, hand[i].U, 1e-9);
    EXPECT_NEAR(bramid_2_data.vm_ergebnisse[i].k_mod, hand[i].k_mod, 1e-12);
  }

  // The load table: one k_mod a combination, the one the checks took; the
  // plate's row none.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(load_table_k_mod(text, i, "Seitenhölzer links"), hand[i].k_mod, 5e-4) << kCombinations[i];
    EXPECT_TRUE(std::isnan(load_table_k_mod(text, i, "Mittenblech rechts"))) << kCombinations[i];
  }
  // The fasteners of LK 1, which governs them: the same k_mod.
  EXPECT_NE(text.find("mit kmod = 0.60 (Lastkombination, DIN EN 1995-1-1, Gl. (2.6))"), std::string::npos);
  // The side members' table: LK 1 governs, with f_m,d = 11.08, f_t,0,d =
  // 6.69 and U = 0.30.
  const MEMBER_TABLE side = member_table(text, "Seitenhölzer links");
  EXPECT_NE(side.verdict.find("Umax = 0.30 "), std::string::npos) << side.verdict;
  ASSERT_GE(side.row.size(), 3u);
  EXPECT_NEAR(side.row[1], 0.60 * 24.0 / 1.3, 0.005);
  EXPECT_NEAR(side.row[2], hand[0].f_t_d, 0.005);
}

// The middle member C24 in service class 3 (100 x 200 mm): its k_mod differs
// from the side members' (EN 1995-1-1, Table 3.1, service class 3:
// permanent 0.50, short-term 0.70; under "frei" its row's 0.65). Each member
// check takes its own; the fasteners the root of both, (2.6): LK 1 √(0.60 ·
// 0.50) = 0.5477, LK 3 √(0.90 · 0.70) = 0.7937, under "frei" the load
// table's value of the first member end, 0.75. The middle member's net
// section A_n = 100 · (200 − 3 · 12) = 16,400 mm²: LK 1 f_t,0,d = 0.50 · 14.5
// / 1.3 = 5.5769, σ = 40,000 / 16,400 = 2.4390, U = 0.43734; LK 2 f_t,0,d =
// 7.25, σ = 2.7439, U = 0.37847; LK 3 f_t,0,d = 7.8077, σ = 3.3537, U =
// 0.42953.
TEST_F(CalculatedKmod, EachMemberTakesItsOwnAndTheFastenersTheRootOfBoth) {
  write_position(true);
  const std::string text = one_list();

  const double k_sh[3] = {0.60, 0.75, 0.90}, k_mh[3] = {0.50, 0.65, 0.70};
  const double joint[3] = {std::sqrt(0.60 * 0.50), 0.75, std::sqrt(0.90 * 0.70)};
  const double N[3] = {40000.0, 45000.0, 55000.0};
  const double U_mh[3] = {0.43734, 0.37847, 0.42953};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const MEMBER_CASE_RESULT* side = bramid_2_data.get_member_case_result(SH_LINKS, i);
    const MEMBER_CASE_RESULT* middle = bramid_2_data.get_member_case_result(MH_RECHTS, i);
    ASSERT_NE(side, nullptr);
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(side->f_t_d, k_sh[i] * 14.5 / 1.3, 1e-9);
    EXPECT_NEAR(middle->f_t_d, k_mh[i] * 14.5 / 1.3, 1e-9);
    EXPECT_NEAR(middle->ausnutzung, (N[i] / 16400.0) / (k_mh[i] * 14.5 / 1.3), 1e-9);
    EXPECT_NEAR(middle->ausnutzung, U_mh[i], 1e-4);
    EXPECT_NEAR(bramid_2_data.vm_ergebnisse[i].k_mod, joint[i], 1e-12);
  }

  // The load table: each member's own k_mod in every combination.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(load_table_k_mod(text, i, "Seitenhölzer links"), k_sh[i], 5e-4) << kCombinations[i];
    EXPECT_NEAR(load_table_k_mod(text, i, "Mittenholz rechts"), k_mh[i], 5e-4) << kCombinations[i];
  }
  // LK 1 governs the fasteners (40 / 0.5477 > 55 / 0.7937 > 45 / 0.75).
  EXPECT_NE(text.find("mit kmod = 0.55 (Lastkombination, DIN EN 1995-1-1, Gl. (2.6))"), std::string::npos);
  // The middle member's table: LK 1 governs, f_m,d = 0.50 · 24 / 1.3 =
  // 9.23, U = 0.44.
  const MEMBER_TABLE middle = member_table(text, "Mittenholz rechts");
  EXPECT_NE(middle.verdict.find("Umax = 0.44 "), std::string::npos) << middle.verdict;
  ASSERT_GE(middle.row.size(), 3u);
  EXPECT_NEAR(middle.row[1], 0.50 * 24.0 / 1.3, 0.005);
}

// The cell of a member end whose material has no k_mod shows the refusal the
// check makes, not a factor: particleboard P4 (EN 312; EN 1995-1-1, Table
// 3.1: service class 1 only) as the middle member in service class 3, in
// every class and under "frei" (refusal 171); medium fibreboard in service
// class 2 under a permanent action (175), while short-term it has 0.45.
TEST_F(CalculatedKmod, TheLoadTableShowsTheRefusalOfAMemberWithoutKmod) {
  open();
  window->mode_combo->setCurrentIndex(2);
  window->rb_li_SH->click();
  window->rb_re_MH->click();
  window->pb_last_new->click();
  ASSERT_NE(window->model_lasten->item(0, 0), nullptr);
  // The cells as the table holds them now (a calculation may make the rows
  // anew).
  const auto combination = [&] { return window->model_lasten->item(0, 0); };
  const auto side = [&] { return combination()->child(0, kKmodColumn); };
  const auto middle = [&] { return combination()->child(1, kKmodColumn); };
  const auto delegate = [&] {
    return qobject_cast<SpinBoxDelegate*>(window->tv_lasten->itemDelegateForColumn(kKmodColumn));
  };
  ASSERT_NE(delegate(), nullptr);
  const auto shown = [&](QStandardItem* cell) {
    QStyleOptionViewItem option;
    delegate()->initStyleOption(&option, cell->index());
    return option.text;
  };
  const auto class_of = [&](int kled) {
    // The class chosen in the combination's list, as the engineer does.
    const QModelIndex index = combination()->child(0, 0)->index();
    window->last_click(index);
    auto* combo = qobject_cast<QComboBox*>(window->tv_lasten->indexWidget(index));
    ASSERT_NE(combo, nullptr);
    combo->hidePopup();
    combo->setCurrentIndex(kled);
  };
  const QString p4 = QStringLiteral(
      "Kein kmod für Spanplatte Typ P4 in Nutzungsklasse 3 nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich");

  window->rb_holzart_spanplatte_mh->click();
  window->cb_holzguete_mh->setCurrentIndex(0);  // P4
  window->cob_nkl_mh->setCurrentIndex(2);       // service class 3
  EXPECT_EQ(shown(middle()), QStringLiteral("kein"));
  EXPECT_EQ(middle()->toolTip(), p4);
  EXPECT_FALSE(middle()->isEditable());
  EXPECT_EQ(delegate()->createEditor(window->tv_lasten, QStyleOptionViewItem(), middle()->index()), nullptr);
  // The C24 side member beside it: short-term 0.90.
  EXPECT_EQ(shown(side()), QStringLiteral("0.900"));
  EXPECT_TRUE(side()->toolTip().isEmpty());
  for (int kled : {LDC_PERMANENT, LDC_FREE, LDC_SHORT}) {
    class_of(kled);
    EXPECT_EQ(shown(middle()), QStringLiteral("kein")) << kled;
    EXPECT_EQ(middle()->toolTip(), p4) << kled;
  }
  // The check refuses it with the same words (asked first whether the
  // moments of the one fastener go to zero).
  platform::clear_recorded();
  platform::queue_answer(1);
  window->actionCalculation->trigger();
  EXPECT_TRUE(platform::was_recorded("Spanplatte Typ P4 hat in Nutzungsklasse 3 keinen Modifikationsbeiwert kmod"));

  // In service class 1 P4 has 0.85 for a short-term action.
  window->cob_nkl_mh->setCurrentIndex(0);
  EXPECT_EQ(shown(middle()), QStringLiteral("0.850"));
  EXPECT_TRUE(middle()->toolTip().isEmpty());
  EXPECT_TRUE(middle()->isEditable());

  // Medium fibreboard in service class 2: permanent refused (175), short-term
  // 0.45.
  window->rb_holzart_faserplatte_mh->click();
  window->cb_holzguete_mh->setCurrentIndex(1);
  window->cob_nkl_mh->setCurrentIndex(1);
  EXPECT_EQ(shown(middle()), QStringLiteral("0.450"));
  class_of(LDC_PERMANENT);
  EXPECT_EQ(shown(middle()), QStringLiteral("kein"));
  EXPECT_EQ(middle()->toolTip(), QStringLiteral("Kein kmod für Faserplatte Mittelhart in Nutzungsklasse 2 bei der "
                                                "Lasteinwirkungsdauer ständig nach DIN EN 1995-1-1, Tab. 3.1: keine "
                                                "Bemessung möglich"));
  // Saved and opened again, the position shows it from the start.
  window->maske2data();
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("refused.inp").c_str()), 1);
  open(scratch.file("refused.inp"));
  ASSERT_NE(combination(), nullptr);
  EXPECT_EQ(shown(middle()), QStringLiteral("kein"));
  EXPECT_TRUE(middle()->toolTip().startsWith(QStringLiteral("Kein kmod für Faserplatte Mittelhart")));
}

}  // namespace
