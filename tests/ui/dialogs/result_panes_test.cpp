/*
 * Checks which of three result panes a design outcome brings up and what its labels then say. Most
 * tests build a fresh PaneSet, hand its panes to show_design_result together with an error code,
 * the values, a fastener type and two thread choices, and read the labels back through each pane's
 * ui member. A non-zero code leads to the error pane; with code 0 the type decides between the
 * resistance pane and the connector pane. The values are fixed samples, except in the last test,
 * which takes them from a real design run.
 */
#include "result_panes.h"

#include <gtest/gtest.h>

#include "design_records.h"
#include "vm_driver.h"
#include "vm_result_values.h"
#include "vm_subforms.h"

namespace {

// One set of the three panes in a window, as the fastener dialog holds it.
struct PaneSet {
  // Declared before the panes because their initialisers take its address and members are
  // initialised in declaration order.
  QWidget window;
  VM_ERG_WIDERSTAND* widerstand = new VM_ERG_WIDERSTAND(&window);
  VM_ERG_DUEBEL* duebel = new VM_ERG_DUEBEL(&window);
  VM_ERG_FEHLER* fehler = new VM_ERG_FEHLER(&window);
  // QWidget::isVisible() is true only when the parents are shown as well, so without this call the
  // visibility checks could not succeed.
  PaneSet() { window.show(); }
};

// The ten forces differ from one another even after rounding, so a label fed from the wrong field
// fails its comparison. Their fractions lie on both sides of one half: 1234.6 goes up to 1235,
// 1538.46 down to 1538. The note fields stay at their defaults.
VM_RESULT_VALUES sample_values() {
  VM_RESULT_VALUES v;
  v.fv_rk = 1234.6;
  v.fv_rd = 0.4;
  v.fax_rk = 2500.7;
  v.fax_rd = 1538.46;
  v.fax_druck_rk = 9876.4;
  v.fax_druck_rd = 6077.8;
  v.fv_rk_duebel = 10000;
  v.fv_rd_duebel = 6153.8;
  v.fv_rk_bolzen = 3000.2;
  v.fv_rd_bolzen = 1846.3;
  return v;
}

// Rounding goes to the nearest newton, not down, and large numbers carry no group separator:
// 123456.7 becomes "123457 N".
TEST(ResultPanes, ForcesInWholeNewtons) {
  const struct {
    double newton;
    const char* shown;
  } cases[] = {{0.4, "0 N"}, {1234.6, "1235 N"}, {1234.4, "1234 N"}, {0, "0 N"}, {123456.7, "123457 N"}};
  for (const auto& c : cases) EXPECT_EQ(force_text(c.newton), QString::fromLatin1(c.shown)) << c.newton;
}

TEST(ResultPanes, BeforeTheFirstCalculationValueLabelsAreEmptyAndPanesHidden) {
  PaneSet set;
  // Showing a window also shows the children that were not hidden explicitly, so this fails for a
  // pane that merely waits for its first result.
  EXPECT_FALSE(set.widerstand->isVisible());
  EXPECT_FALSE(set.duebel->isVisible());
  EXPECT_FALSE(set.fehler->isVisible());
  EXPECT_TRUE(set.widerstand->ui.lbw_FvRd_druck->text().isEmpty());
  EXPECT_TRUE(set.fehler->ui.lb_fehler->text().isEmpty());
}

TEST(ResultPanes, ANailShowsItsValuesAndTheCompressionRowGreyed) {
  PaneSet set;
  // The fourth argument is the error code; the three after the values are the fastener type, the
  // ASSY thread choice and the SPAX thread choice.
  show_design_result(set.widerstand, set.duebel, set.fehler, 0, sample_values(), 0, 0, 0);
  const Ui::vm_erg_widerstand& ui = set.widerstand->ui;
  EXPECT_TRUE(set.widerstand->isVisible());
  EXPECT_FALSE(set.duebel->isVisible());
  EXPECT_FALSE(set.fehler->isVisible());
  EXPECT_EQ(ui.lbw_FvRk->text(), QStringLiteral("1235 N"));
  // A real force of 0.4 N prints as "0 N", which stays distinct from the "---" of a row that does
  // not apply.
  EXPECT_EQ(ui.lbw_FvRd->text(), QStringLiteral("0 N"));
  EXPECT_EQ(ui.lbw_FaxRd->text(), QStringLiteral("1538 N"));
  for (QLabel* l : {ui.lb_druck, ui.lbw_FvRk_druck, ui.lbw_FvRd_druck}) EXPECT_FALSE(l->isEnabled());
  // The samples do hold compression forces (9876.4 and 6077.8), so the dashes come from the
  // fastener type and not from a zero value.
  EXPECT_EQ(ui.lbw_FvRk_druck->text(), QStringLiteral("---"));
  EXPECT_EQ(ui.lbw_FvRd_druck->text(), QStringLiteral("---"));
  EXPECT_FALSE(ui.lb_message->isVisible());
}

TEST(ResultPanes, FullThreadScrewsShowTheCompressionRow) {
  // A thread choice counts only for its own type. SPAX choice 2 gives type 44 a full thread but
  // leaves type 43 partial, and ASSY choice 3 does nothing for type 44. Type 13 needs neither
  // choice.
  const struct {
    int type, assy_thread, spax_thread;
    bool full_thread;
  } cases[] = {
      {13, 0, 0, true},                      // SPAX full thread from the catalogue
      {43, 1, 0, true},                      // user ASSY screw with a full thread
      {43, 0, 2, false},                     // user ASSY screw with the partial thread
      {44, 0, 2, true},                      // user SPAX screw with a full thread
      {44, 3, 0, false}, {11, 0, 0, false},  // SPAX partial thread
  };
  for (const auto& c : cases) {
    // A new set for each case keeps the enabled state and texts of the case before from passing
    // the checks.
    PaneSet set;
    show_design_result(set.widerstand, set.duebel, set.fehler, 0, sample_values(), c.type, c.assy_thread,
                       c.spax_thread);
    const Ui::vm_erg_widerstand& ui = set.widerstand->ui;
    EXPECT_EQ(ui.lb_druck->isEnabled(), c.full_thread) << c.type;
    EXPECT_EQ(ui.lbw_FvRd_druck->isEnabled(), c.full_thread) << c.type;
    EXPECT_EQ(ui.lbw_FvRk_druck->text(), c.full_thread ? QStringLiteral("9876 N") : QStringLiteral("---")) << c.type;
    EXPECT_EQ(ui.lbw_FvRd_druck->text(), c.full_thread ? QStringLiteral("6078 N") : QStringLiteral("---")) << c.type;
  }
}

TEST(ResultPanes, ConnectorUnitsUseTheConnectorPane) {
  // The run goes through 25 to 33 without a gap because the connector units do not form one block:
  // 29, 30 and 31 lie between them and use the resistance pane.
  for (const int type : {25, 26, 27, 28, 29, 30, 31, 32, 33}) {
    PaneSet set;
    show_design_result(set.widerstand, set.duebel, set.fehler, 0, sample_values(), type, 0, 0);
    const bool unit = type == 26 || type == 27 || type == 28 || type == 32 || type == 33;
    EXPECT_EQ(set.duebel->isVisible(), unit) << type;
    EXPECT_EQ(set.widerstand->isVisible(), !unit) << type;
    if (unit) {
      const Ui::vm_erg_duebel& ui = set.duebel->ui;
      EXPECT_EQ(ui.lbw_FvRk_db->text(), QStringLiteral("10000 N"));
      EXPECT_EQ(ui.lbw_FvRd_db->text(), QStringLiteral("6154 N"));
      EXPECT_EQ(ui.lbw_FvRk_bo->text(), QStringLiteral("3000 N"));
      EXPECT_EQ(ui.lbw_FvRd_bo->text(), QStringLiteral("1846 N"));
      // The _su labels take the general fv_rk and fv_rd (1234.6 and 0.4), while the _db and _bo
      // labels take the duebel and bolzen fields.
      EXPECT_EQ(ui.lbw_FvRk_su->text(), QStringLiteral("1235 N"));
      EXPECT_EQ(ui.lbw_FvRd_su->text(), QStringLiteral("0 N"));
      EXPECT_EQ(ui.lbw_FaxRd->text(), QStringLiteral("1538 N"));
    }
  }
}

TEST(ResultPanes, AFailureShowsOnlyTheErrorPaneWithItsWrappedText) {
  PaneSet set;
  // A successful result comes first, so that the failure has a visible pane to hide.
  show_design_result(set.widerstand, set.duebel, set.fehler, 0, sample_values(), 0, 0, 0);
  // Code 10: "Nägel, Schrauben oder Klammern können nur in einschnittiger
  // Verbindung mit Blechen ausgeführt werden" (101 characters).
  show_design_result(set.widerstand, set.duebel, set.fehler, 10, sample_values(), 0, 0, 0);
  EXPECT_TRUE(set.fehler->isVisible());
  EXPECT_FALSE(set.widerstand->isVisible());
  EXPECT_FALSE(set.duebel->isVisible());
  const QString text = set.fehler->ui.lb_fehler->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Nägel, Schrauben")));
  EXPECT_EQ(text.count('\n'), 2);
  // size() counts UTF-16 units, so an umlaut counts as one character towards the 60.
  for (const QString& line : text.split('\n')) EXPECT_LE(line.size(), 60);
}

TEST(ResultPanes, ANoteShowsItsLongTextBelowTheValues) {
  PaneSet set;
  VM_RESULT_VALUES v = sample_values();
  // The note code travels inside the values while the error code stays 0: a note accompanies a
  // result and does not replace it.
  v.hinweis_code = 1002;
  show_design_result(set.widerstand, set.duebel, set.fehler, 0, v, 0, 0, 0);
  const QLabel* note = set.widerstand->ui.lb_message;
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().startsWith(QStringLiteral("Bei einschnittigen Verbindungen mit Holzschrauben")));
  EXPECT_TRUE(note->text().contains(QStringLiteral("Anteil ΔRk")));
  // The same panes are used again, so the note of the previous result has to disappear when the
  // next one has none.
  v.hinweis_code = 0;
  show_design_result(set.widerstand, set.duebel, set.fehler, 0, v, 0, 0, 0);
  EXPECT_FALSE(note->isVisible());
}

// A wood screw d 8 with 40 mm of thread (5 d) at its point, l 100 through
// C24 40 mm into 60 mm, the exact method with the rope effect: the design
// gives it no withdrawal capacity (EN 1995-1-1 8.7.2(3): 40 < 6 · 8 = 48 mm
// of thread in the member of the point) and no rope share; the pane shows
// F_ax,Rk 0 N and says why with the values. With 48 mm of thread it
// withdraws and no note stands.
TEST(ResultPanes, AWoodScrewWithoutWithdrawalCapacitySaysWhy) {
  // The mask feeds only axial_note, whereas the design reads the record c. Diameter and thread
  // length therefore stand in both and must agree.
  VM_DATA_MASKE mask{};
  mask.vm_typ = 2;
  mask.d = 8.0;
  mask.lef = 40.0;
  VM_CALC_PARAM c = driver_record(2, 8.0, 100.0, 1);
  c.d1 = 5.0;
  c.d_head = 16.0;
  c.l_ef = 40.0;
  c.f_u_k = 400.0;
  c.rope_effect = 1;
  // 40 + 60 = 100 mm is the screw's length, so the 40 mm of thread at the point lie wholly in the
  // second member.
  c.t_1 = 40.0;
  c.t_2 = 60.0;
  c.insertion_angle = 90;
  Erg_Verbindungsmittel erg{};
  ASSERT_EQ(Design_Fastener(c, &erg), 0);
  EXPECT_EQ(erg.F_ax_Rk, 0.0);
  EXPECT_EQ(erg.dF_rope, 0.0);
  VM_RESULT_VALUES v = result_values_of(erg);
  // result_values_of sees only the design result, so the note, which also needs the mask, is added
  // afterwards.
  v.axial_note = axial_note(mask, erg);
  PaneSet set;
  show_design_result(set.widerstand, set.duebel, set.fehler, 0, v, 2, 0, 0);
  const QLabel* note = set.widerstand->ui.lb_message;
  EXPECT_TRUE(note->isVisible());
  // simplified() turns the line breaks into single blanks, so the wording is compared wherever the
  // wrapping falls; the loop below checks the line lengths.
  EXPECT_EQ(note->text().simplified(),
            QStringLiteral("Kein Ausziehwiderstand und keine Seilwirkung: Gewinde im Bauteil der Spitze lef = 40.0 mm "
                           "< 6 d = 48.0 mm (DIN EN 1995-1-1, 8.7.2(3))"));
  for (const QString& line : note->text().split('\n')) EXPECT_LE(line.size(), 60);
  EXPECT_EQ(set.widerstand->ui.lbw_FaxRk->text(), QStringLiteral("0 N"));
  // Both copies of the thread length change together. 48 mm is exactly 6 · 8, and the limit itself
  // already counts as enough.
  c.l_ef = mask.lef = 48.0;
  ASSERT_EQ(Design_Fastener(c, &erg), 0);
  EXPECT_GT(erg.F_ax_Rk, 0.0);
  EXPECT_TRUE(axial_note(mask, erg).isEmpty());
}

}  // namespace
