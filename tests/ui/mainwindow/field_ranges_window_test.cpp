// The window's number fields at each edge of their range, the ranges written
// out below as numbers (least, greatest, decimals) so that a wrong row of the
// model's table (input_ranges.h), which the window and the reader of the
// input file both take, fails here: a position saved with the field at the
// edge opens in the window with that value, is designed the same by the
// window and by zq-printlist, and the window's save writes it unchanged, so
// that it reopens as it was; one step beyond the edge the reader refuses it
// at its line, stating the number as written and the field's range. And the
// staple's crown
// angle of the resistance modes at its edges against the angle between the
// members at the opposite edge, which the window saves as their difference
// (up to 1080°): read back and designed as the window designed it. Before,
// the capacity table's first values and steps took up to 999 in the reader
// and 99.99 in the window, and the reader refused the crown's difference
// beyond 720° that the window had saved.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "calc_param.h"
#include "input_file.h"
#include "input_ranges.h"
#include "options_dialog.h"
#include "platform.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using W = MainWindowBramid_2;

// Where the input file keeps a value: its line (from 1) and its word on it
// (from 0).
struct Place {
  int line, word;
};

// The text with the word at the place replaced.
std::string with_word(const std::string& text, Place at, const std::string& word) {
  std::istringstream in(text);
  std::string out, line;
  int n = 0;
  while (std::getline(in, line)) {
    if (++n == at.line) {
      std::size_t start = 0;
      for (int w = 0;; ++w) {
        start = line.find_first_not_of(' ', start);
        const std::size_t end = line.find(' ', start);
        if (w == at.word) {
          EXPECT_NE(start, std::string::npos) << "line " << at.line;
          if (start != std::string::npos)
            line.replace(start, (end == std::string::npos ? line.size() : end) - start, word);
          break;
        }
        start = end;
        if (start == std::string::npos) break;
      }
    }
    out += line + '\n';
  }
  return out;
}

// The number as the program's writer writes it with so many decimals (none:
// a whole number).
std::string written(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// A limit as a message states it ("1", "99.99", "-360").
std::string shown(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

double shown_value(QWidget* field) {
  if (auto* box = qobject_cast<VESKSpinBox*>(field)) return box->kept_value();
  if (auto* box = qobject_cast<QSpinBox*>(field)) return box->value();
  if (auto* slider = qobject_cast<QSlider*>(field)) return slider->value();
  ADD_FAILURE() << "no number field";
  return std::nan("");
}

std::pair<double, double> range_of(QWidget* field) {
  if (auto* box = qobject_cast<QDoubleSpinBox*>(field)) return {box->minimum(), box->maximum()};
  if (auto* box = qobject_cast<QSpinBox*>(field)) return {box->minimum(), box->maximum()};
  if (auto* slider = qobject_cast<QSlider*>(field)) return {slider->minimum(), slider->maximum()};
  ADD_FAILURE() << "no number field";
  return {0.0, 0.0};
}

// One number field of the window: its widget, its range (least, greatest,
// decimals the file keeps: the numbers of its row of input_ranges.h, written
// out), the mode the position is designed in and where the file keeps the
// value.
struct FieldCase {
  const char* name;
  std::function<QWidget*(W*)> field;
  INPUT_FIELD_RANGE range;
  int mode;
  Place at;
  bool whole = false;  // the file keeps a whole number
  // A second place of the same value: the middle member's angle beside the
  // side member's, so that the angle between them stays 0.
  Place also{0, 0};
};

// The demo position (Demo_01: a connection of C24 side members on a steel
// plate S235 of 10 mm with a grid of 3 x 3 dowels of 12 mm, the same dowel
// as its single fastener): the single fastener's mode for the members and
// the fastener's forms, the capacity table's for its definition, the
// connection's for the arrangement and the members' sizes (whose smallest
// width the window sets in the single fastener's mode).
// clang-format off
const FieldCase kCases[] = {
    {"t_sh", [](W* w) -> QWidget* { return w->sb_t_sh; }, {1.0, 999.0, 2}, BERECHNUNG_EINZEL_VM, {3, 0}},
    {"t_mh", [](W* w) -> QWidget* { return w->sb_t_mh; }, {1.0, 999.0, 2}, BERECHNUNG_EINZEL_VM, {3, 1}},
    {"alfa_sh", [](W* w) -> QWidget* { return w->sb_alfa_faser; }, {-360.0, 360.0, 3}, BERECHNUNG_EINZEL_VM, {3, 2}, false, {3, 3}},
    {"b_sh", [](W* w) -> QWidget* { return w->sb_b_sh; }, {1.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {97, 3}},
    {"b_mh", [](W* w) -> QWidget* { return w->sb_b_mh; }, {1.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {97, 4}},
    {"l1_sh", [](W* w) -> QWidget* { return w->sb_l1_SH; }, {0.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {99, 0}},
    {"l2_sh", [](W* w) -> QWidget* { return w->sb_l2_SH; }, {0.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {99, 1}},
    {"l1_mh", [](W* w) -> QWidget* { return w->sb_l1_MH; }, {0.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {99, 2}},
    {"l2_mh", [](W* w) -> QWidget* { return w->sb_l2_MH; }, {0.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {99, 3}},
    {"vm_dx", [](W* w) -> QWidget* { return w->sb_vm_dx; }, {1.0, 999.0, 6}, BERECHNUNG_ANSCHLUSS, {89, 2}},
    {"vm_dy", [](W* w) -> QWidget* { return w->sb_vm_dy; }, {1.0, 999.0, 6}, BERECHNUNG_ANSCHLUSS, {178, 0}},
    {"zeilen", [](W* w) -> QWidget* { return w->sb_zeilen; }, {1.0, 999.0, 0}, BERECHNUNG_ANSCHLUSS, {101, 2}, true},
    {"spalten", [](W* w) -> QWidget* { return w->sb_spalten; }, {1.0, 999.0, 0}, BERECHNUNG_ANSCHLUSS, {101, 3}, true},
    {"r1", [](W* w) -> QWidget* { return w->sb_r1; }, {10.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {103, 0}},
    {"r2", [](W* w) -> QWidget* { return w->sb_r2; }, {10.0, 9999.0, 6}, BERECHNUNG_ANSCHLUSS, {103, 1}},
    {"n_r1", [](W* w) -> QWidget* { return w->sb_n_r1; }, {1.0, 999.0, 0}, BERECHNUNG_ANSCHLUSS, {105, 0}, true},
    {"n_r2", [](W* w) -> QWidget* { return w->sb_n_r2; }, {1.0, 999.0, 0}, BERECHNUNG_ANSCHLUSS, {105, 1}, true},
    {"r1_alfa", [](W* w) -> QWidget* { return w->sb_r1_alfa; }, {-360.0, 360.0, 6}, BERECHNUNG_ANSCHLUSS, {178, 1}},
    {"r2_alfa", [](W* w) -> QWidget* { return w->sb_r2_alfa; }, {-360.0, 360.0, 6}, BERECHNUNG_ANSCHLUSS, {178, 2}},
    {"slider_sh", [](W* w) -> QWidget* { return w->sl_SH; }, {0.0, 100.0, 0}, BERECHNUNG_ANSCHLUSS, {102, 0}, true},
    {"slider_mh", [](W* w) -> QWidget* { return w->sl_MH; }, {0.0, 100.0, 0}, BERECHNUNG_ANSCHLUSS, {102, 1}, true},
    {"tabs_min", [](W* w) -> QWidget* { return w->sb_tabs_mind; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {11, 0}},
    {"tabs_delta", [](W* w) -> QWidget* { return w->sb_tabs_dd; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {11, 1}},
    {"tabz_min", [](W* w) -> QWidget* { return w->sb_tabz_mind; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {11, 3}},
    {"tabz_delta", [](W* w) -> QWidget* { return w->sb_tabz_dd; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {11, 4}},
    {"tabs_min_l", [](W* w) -> QWidget* { return w->sb_tabs_minl; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {47, 0}},
    {"tabs_delta_l", [](W* w) -> QWidget* { return w->sb_tabs_dl; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {47, 1}},
    {"tabz_min_l", [](W* w) -> QWidget* { return w->sb_tabz_minl; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {47, 2}},
    {"tabz_delta_l", [](W* w) -> QWidget* { return w->sb_tabz_dl; }, {1.0, 100.0, 2}, BERECHNUNG_TABELLE, {47, 3}},
    {"f_uk", [](W* w) -> QWidget* { return w->sb_frei_fuk; }, {1.0, 9999.0, 6}, BERECHNUNG_EINZEL_VM, {46, 4}},
    {"frei_nagel_d", [](W* w) -> QWidget* { return w->vm_ben_nagel->ui.sb_frei_nagel_d; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {90, 1}},
    {"frei_nagel_l", [](W* w) -> QWidget* { return w->vm_ben_nagel->ui.sb_frei_nagel_l; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {90, 2}},
    {"frei_nagel_dk", [](W* w) -> QWidget* { return w->vm_ben_nagel->ui.sb_frei_nagel_dk; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {90, 3}},
    {"frei_sondernagel_d", [](W* w) -> QWidget* { return w->vm_ben_sondernagel->ui.sb_d; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {91, 1}},
    {"frei_sondernagel_l", [](W* w) -> QWidget* { return w->vm_ben_sondernagel->ui.sb_l; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {91, 2}},
    {"frei_sondernagel_lef", [](W* w) -> QWidget* { return w->vm_ben_sondernagel->ui.sb_lef; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {91, 3}},
    {"frei_sondernagel_dk", [](W* w) -> QWidget* { return w->vm_ben_sondernagel->ui.sb_dk; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {91, 4}},
    {"frei_klammer_d", [](W* w) -> QWidget* { return w->vm_ben_klammer->ui.sb_d; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {92, 1}},
    {"frei_klammer_l", [](W* w) -> QWidget* { return w->vm_ben_klammer->ui.sb_l; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {92, 2}},
    {"frei_klammer_lef", [](W* w) -> QWidget* { return w->vm_ben_klammer->ui.sb_lef; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {92, 3}},
    {"frei_klammer_br", [](W* w) -> QWidget* { return w->vm_ben_klammer->ui.sb_br; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {92, 4}},
    {"frei_schraube_d", [](W* w) -> QWidget* { return w->vm_ben_schraube->ui.sb_frei_schraube_d; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {93, 3}},
    {"frei_schraube_d1", [](W* w) -> QWidget* { return w->vm_ben_schraube->ui.sb_frei_schraube_d1; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {93, 4}},
    {"frei_schraube_l", [](W* w) -> QWidget* { return w->vm_ben_schraube->ui.sb_frei_schraube_l; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {93, 5}},
    {"frei_schraube_lef", [](W* w) -> QWidget* { return w->vm_ben_schraube->ui.sb_frei_schraube_lef; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {93, 6}},
    {"frei_schraube_dk", [](W* w) -> QWidget* { return w->vm_ben_schraube->ui.sb_frei_schraube_dk; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {93, 7}},
    {"frei_schraube_du", [](W* w) -> QWidget* { return w->vm_ben_schraube->ui.sb_frei_schraube_du; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {93, 8}},
    {"du_frei", [](W* w) -> QWidget* { return w->vm_spax_assy->ui.sb_frei_du; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {95, 0}},
    {"einschraubwinkel_frei", [](W* w) -> QWidget* { return w->vm_spax_assy->ui.sb_einschraubwinkel; }, {30.0, 90.0, 6}, BERECHNUNG_EINZEL_VM, {95, 1}},
    {"du_unterleg", [](W* w) -> QWidget* { return w->vm_unterleg->ui.sb_du; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {95, 2}},
    {"du_duebel", [](W* w) -> QWidget* { return w->vm_duebel->ui.sb_du; }, {1.0, 999.0, 6}, BERECHNUNG_EINZEL_VM, {95, 3}},
    {"assy_d", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_d; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {53, 0}},
    {"assy_d1", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_d1; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {53, 1}},
    {"assy_dk", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_dk; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {53, 2}},
    {"assy_l", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_l; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {53, 3}},
    {"assy_lef_k", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_lef_k; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {53, 4}},
    {"assy_lef_s", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_lef_s; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {53, 5}},
    {"assy_du", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_du; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {53, 6}},
    {"assy_beta", [](W* w) -> QWidget* { return w->vm_ben_assy->ui.sb_ben_beta; }, {30.0, 90.0, 3}, BERECHNUNG_EINZEL_VM, {53, 7}},
    {"spax_d", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_d; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {56, 0}},
    {"spax_d1", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_d1; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {56, 1}},
    {"spax_dk", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_dk; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {56, 2}},
    {"spax_l", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_l; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {56, 3}},
    {"spax_lef_k", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_lef_k; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {56, 4}},
    {"spax_lef_s", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_lef_s; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {56, 5}},
    {"spax_du", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_du; }, {1.0, 999.0, 3}, BERECHNUNG_EINZEL_VM, {56, 6}},
    {"spax_beta", [](W* w) -> QWidget* { return w->vm_ben_spax->ui.sb_ben_beta; }, {30.0, 90.0, 3}, BERECHNUNG_EINZEL_VM, {56, 7}},
    {"blech_lochspiel", [](W* w) -> QWidget* { return w->sb_blech_lochspiel; }, {0.0, 10.0, 6}, BERECHNUNG_EINZEL_VM, {178, 3}},
    {"graf_breite", [](W* w) -> QWidget* { return w->options_dialog->sb_graf_breite; }, {0.0, 99.99, 2}, BERECHNUNG_EINZEL_VM, {8, 0}},
    {"graf_hoehe", [](W* w) -> QWidget* { return w->options_dialog->sb_graf_hoehe; }, {0.0, 99.99, 2}, BERECHNUNG_EINZEL_VM, {8, 1}},
    {"a1_wert", [](W* w) -> QWidget* { return w->options_dialog->sb_a1; }, {0.0, 999.0, 2}, BERECHNUNG_EINZEL_VM, {9, 1}},
};
// clang-format on
constexpr int kCaseCount = static_cast<int>(std::size(kCases));

class FieldRanges : public mainwindow_test::DemoProgramTest {
 protected:
  // The demo in the mode given.
  std::string demo_in_mode(int mode) { return with_word(scratch.read("demo.inp"), {57, 0}, std::to_string(mode)); }
  // The position's text as the window opens it, designs it and saves it;
  // what the window wrote of it in *saved. The print list of the window is
  // that of zq-printlist whenever the window writes one (a connection whose
  // arrangement the check refuses has none in the window).
  void open_design_save(const std::string& text, std::string* saved) {
    scratch.write("Demo_01.inp", text);
    std::remove(scratch.file("printlist.oli").c_str());
    std::remove(scratch.file("window.oli").c_str());
    std::string said;
    const int code = printlist(&said);
    EXPECT_NE(code, 2) << said;
    platform::clear_recorded();
    open(scratch.file("Demo_01.inp"));
    EXPECT_FALSE(platform::was_recorded("Fehler beim Lesen der Eingabedatei"));
    window->actionDruckvorschau->trigger();
    if (QFileInfo::exists(QString::fromStdString(scratch.file("window.oli"))))
      EXPECT_TRUE(scratch.read("window.oli") == scratch.read("printlist.oli")) << "the lists differ";
    else
      EXPECT_EQ(code, 5) << said;
    window->actionDaten_sichern->setEnabled(true);
    window->actionDaten_sichern->trigger();
    *saved = scratch.read("Demo_01.inp");
  }
};

class FieldRangeEdges : public FieldRanges, public ::testing::WithParamInterface<int> {};

// The field at the low (even parameter) or high edge of its range.
TEST_P(FieldRangeEdges, APositionWithTheFieldAtTheEdgeOfItsRangeReopensAndDesignsTheSame) {
  const FieldCase& c = kCases[GetParam() / 2];
  const bool high = GetParam() % 2 == 1;
  const double edge = high ? c.range.high : c.range.low;
  SCOPED_TRACE(std::string(c.name) + (high ? " high " : " low ") + written(edge, c.whole ? 0 : c.range.decimals));
  as_the_program();
  const std::string value = written(edge, c.whole ? 0 : c.range.decimals);
  std::string text = with_word(demo_in_mode(c.mode), c.at, value);
  if (c.also.line) text = with_word(text, c.also, value);
  std::string saved;
  open_design_save(text, &saved);
  window->options_dialog->init_input();  // the print options as the dialog opens with them
  QWidget* field = c.field(window.get());
  // The field holds the edge; its range is the table's (where no rule of
  // the page narrows it at the demo's values).
  EXPECT_EQ(shown_value(field), edge);
  const auto range = range_of(field);
  EXPECT_LE(range.first, edge);
  EXPECT_GE(range.second, edge);
  // Saved as it was read: the same file, which reopens with the edge.
  EXPECT_TRUE(saved == text) << "the window saved another file";
  platform::clear_recorded();
  open(scratch.file("Demo_01.inp"));
  EXPECT_FALSE(platform::was_recorded("Fehler beim Lesen der Eingabedatei"));
  window->options_dialog->init_input();
  EXPECT_EQ(shown_value(c.field(window.get())), edge);

  // One step of the field beyond the edge (a whole field that may hold 0
  // for "not set" one below 0): refused at its line by the reader that both
  // roads read through, the number as written, the range as above.
  const int decimals = c.whole ? 0 : c.range.decimals;
  const double step = std::pow(10.0, -decimals);
  double beyond = high ? c.range.high + step : c.range.low - step;
  if (beyond == 0.0) beyond = -step;
  const std::string word = written(beyond, decimals);
  std::string refused = with_word(demo_in_mode(c.mode), c.at, word);
  if (c.also.line) refused = with_word(refused, c.also, word);
  scratch.write("Demo_01.inp", refused);
  platform::clear_recorded();
  EXPECT_EQ(std::make_unique<BRAMID_2_DATA>()->read_input_file(scratch.file("Demo_01.inp").c_str()), 0);
  std::string said;
  for (const std::string& line : platform::recorded()) said += line + "\n";
  const std::string at_line = "Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(c.at.line) + ": ";
  EXPECT_NE(said.find(at_line), std::string::npos) << said;
  const std::string limits = shown(c.range.low) + " bis " + shown(c.range.high);
  const bool outside = said.find(" = " + word + " liegt nicht in " + limits) != std::string::npos;
  const bool below = said.find(" = " + word + " liegt unter " + shown(c.range.low) +
                               ", dem kleinsten Wert des Eingabefeldes") != std::string::npos;
  EXPECT_TRUE(outside || (!high && below)) << word << " in " << limits << ": " << said;
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldRangeEdges, ::testing::Range(0, 2 * kCaseCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kCases[info.param / 2].name) + (info.param % 2 ? "_high" : "_low");
                         });

// Each field of the table takes exactly its row's range in a new position's
// window: the same limits the reader refuses a value beyond (the fields whose
// page narrows them by a rule of the joint, the members' widths and the
// arrangement's spacings and counts, at least as wide).
TEST_F(FieldRanges, EachFieldTakesTheRangeOfItsRowOfTheTable) {
  open();
  window->options_dialog->init_input();
  const char* narrowed[] = {"b_sh", "b_mh", "vm_dx", "vm_dy", "r2", "n_r1", "n_r2"};
  for (const FieldCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto range = range_of(c.field(window.get()));
    const bool by_rule = std::find_if(std::begin(narrowed), std::end(narrowed),
                                      [&](const char* n) { return std::string(n) == c.name; }) != std::end(narrowed);
    if (by_rule) {
      EXPECT_LE(range.first, c.range.high);
      EXPECT_LE(range.second, c.range.high);
      continue;
    }
    EXPECT_EQ(range.first, c.range.low);
    EXPECT_EQ(range.second, c.range.high);
    auto* box = qobject_cast<VESKSpinBox*>(c.field(window.get()));
    if (box && !c.whole) {
      EXPECT_EQ(box->decimals(), c.range.decimals);
    }
  }
}

// The staple's crown angle of the resistance modes at its edges, ±720°,
// typed against the angle between the members at the opposite edge, ∓360°:
// the window designs and saves the crown to the middle member as their
// difference, ±1080° (asked: the crown less the angle between the members;
// the reader refused beyond ±720°). For the demo's single dowel, which has
// no crown, and for the case of Demo_02 (500° against -300°, saved
// as 800.00): the saved position reopens in the window without a message,
// and zq-printlist designs it as the window did, the same list.
TEST_F(FieldRanges, TheStaplesCrownAtItsEdgesAgainstTheAngleBetweenTheMembersReadsBack) {
  as_the_program();
  const struct {
    double crown, between;
    const char* saved;  // line 3 as the window saves it
  } cases[] = {
      {720.0, -360.0, " 60.00 10.00 0.000 -360.000 720.00 1080.00 "},
      {-720.0, 360.0, " 60.00 10.00 0.000 360.000 -720.00 -1080.00 "},
      {500.0, -300.0, " 60.00 10.00 0.000 -300.000 500.00 800.00 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    scratch.write("Demo_01.inp", demo_in_mode(BERECHNUNG_EINZEL_VM));
    W* w = open(scratch.file("Demo_01.inp"));
    w->vm_ben_klammer->ui.sb_winkel_faser->setValue(c.crown);
    w->sb_alfa_faser->setValue(0.0);
    w->sb_delta->setValue(c.between);
    ASSERT_EQ(w->vm_ben_klammer->ui.sb_winkel_faser->value(), c.crown);
    ASSERT_EQ(w->sb_delta->value(), c.between);
    w->actionCalculation->trigger();
    // The crown to the middle member: 720 - (-360) = 1080, -720 - 360 =
    // -1080, 500 - (-300) = 800 (exact in binary, no rounding involved).
    EXPECT_EQ(input().alfa_klammer_mh, c.crown - c.between);
    w->actionDruckvorschau->trigger();
    const std::string by_window = scratch.read("window.oli");
    w->actionDaten_sichern->setEnabled(true);
    w->actionDaten_sichern->trigger();
    const std::string saved = scratch.read("Demo_01.inp");
    EXPECT_NE(saved.find(std::string("\n") + c.saved), std::string::npos) << saved.substr(0, 80);

    std::string said;
    ASSERT_EQ(printlist(&said), 0) << said;
    EXPECT_TRUE(scratch.read("printlist.oli") == by_window) << "the lists differ";
    platform::clear_recorded();
    open(scratch.file("Demo_01.inp"));
    EXPECT_FALSE(platform::was_recorded("Fehler beim Lesen der Eingabedatei"));
    EXPECT_EQ(window->vm_ben_klammer->ui.sb_winkel_faser->kept_value(), c.crown);
    EXPECT_EQ(window->sb_delta->kept_value(), c.between);
    EXPECT_EQ(input().alfa_klammer_mh, c.crown - c.between);
  }
}

}  // namespace
