// The import protocol dialog: what it shows in each state, its styles, and
// the results and signals of its buttons.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "dlg_import.h"
#include "member_import.h"
#include "message_box.h"
#include "platform.h"

namespace {

// SetUp empties the recorded lines and the queued answers, so each test sees only what its own
// dialog left behind.
class ImportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_recorded();
    platform::clear_answers();
  }
  // Runs the dialog with the queued answer; its result.
  int run(Dlg_Import& d, int answer) {
    // The answer has to be queued before the dialog runs, because it stands in for the user. It
    // numbers the buttons from 1, and 0 closes the window without a button.
    platform::queue_answer(answer);
    return platform::exec_dialog(d);
  }
  // Call this only after a run: back() on an empty list is undefined.
  static std::string last_line() { return platform::recorded().back(); }
};

TEST_F(ImportDialog, NothingReadShowsImportAbgebrochenWithTheReasonAndOk) {
  Dlg_Import d;
  d.set_refusal(QStringLiteral("Es wurde kein Bauteil ausgewählt."));
  // The answer 1 presses the only button, Ok, yet the result is 0: answer and result are different
  // numbers.
  EXPECT_EQ(run(d, 1), 0);
  EXPECT_EQ(last_line(), "Exec_Dialog Import: Import abgebrochen\nEs wurde kein Bauteil ausgewählt. [&Ok]");
  EXPECT_EQ(d.lb_fehler->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST_F(ImportDialog, ErrorsAndWarningsOfferOnlyCancelling) {
  Dlg_Import d;
  // The texts go in as protocol, errors, warnings. The recorded line joins those that are not
  // empty with '|', so the empty protocol leaves no part in it.
  d.set_texts(QString(), QStringLiteral("Mittenholz nicht aus Holz, Materialdaten nicht übernommen\n"),
              QStringLiteral("Seitenholz links und Seitenholz rechts sind nicht gerade\n"));
  // A spy counts only signals emitted after it is made, so it must exist before the run.
  QSignalSpy cancelled(&d, &Dlg_Import::abbruch);
  EXPECT_EQ(run(d, 1), 0);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_EQ(last_line(),
            "Exec_Dialog Import: Mittenholz nicht aus Holz, Materialdaten nicht übernommen\n|Seitenholz links und "
            "Seitenholz rechts sind nicht gerade\n [Import &abbrechen]");
}

TEST_F(ImportDialog, ProtocolOnlyOffersReplaceAndAppend) {
  Dlg_Import d;
  d.set_texts(QStringLiteral("Lastfallkombination LK 1 gelesen\n"), QString(), QString());
  QSignalSpy replaced(&d, &Dlg_Import::import_clear);
  EXPECT_EQ(run(d, 1), 1);
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_EQ(last_line(),
            "Exec_Dialog Import: Lastfallkombination LK 1 gelesen\n [Lastkombinationen &ersetzen|Lastkombinationen "
            "&anfügen]");
  // isVisibleTo asks whether the group would show if the dialog did. Plain isVisible would be
  // false for every child once the dialog has closed, and the check would prove nothing.
  EXPECT_FALSE(d.gb_fehler->isVisibleTo(&d));
  EXPECT_FALSE(d.gb_warnungen->isVisibleTo(&d));

  // The same dialog runs again, so it must stay usable after a button has ended it.
  QSignalSpy appended(&d, &Dlg_Import::import_add);
  EXPECT_EQ(run(d, 2), 2);
  EXPECT_EQ(appended.count(), 1);
  EXPECT_EQ(run(d, 0), 0);  // the window closed by its frame
}

TEST_F(ImportDialog, GroupsAndLabelsHaveTheirColours) {
  Dlg_Import d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Import"));
  // Style sheets are compared as text, so even the double blank before border-width counts.
  EXPECT_EQ(d.gb_protokoll->styleSheet(),
            QStringLiteral("QGroupBox { background-color: #bcffcf; color : green;  border-width: 1px; border-color: "
                           "green; border-style: solid; border-radius: 4px;}"));
  EXPECT_EQ(d.gb_warnungen->styleSheet(),
            QStringLiteral("QGroupBox { background-color: #f9ffba; color : grey;  border-width: 1px; border-color: "
                           "grey; border-style: solid; border-radius: 4px;}"));
  EXPECT_EQ(d.gb_fehler->styleSheet(),
            QStringLiteral("QGroupBox { background-color: #ff9999; color : red;  border-width: 1px; border-color: "
                           "red; border-style: solid; border-radius: 4px;}"));
  EXPECT_EQ(d.lb_protokoll->styleSheet(), QStringLiteral("QLabel { color : DarkGreen; }"));
  EXPECT_EQ(d.lb_warnungen->styleSheet(), QStringLiteral("QLabel { color : OrangeRed; }"));
  EXPECT_EQ(d.lb_fehler->styleSheet(), QStringLiteral("QLabel { color : DarkRed; }"));
  EXPECT_EQ(d.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(d.font().pointSize(), 10);
  EXPECT_EQ(d.scroll_area->widget(), d.gb_protokoll);
  EXPECT_TRUE(d.isModal());
}

TEST_F(ImportDialog, ProtocolOfAnImportGoesIntoTheLabels) {
  MEMBER_IMPORT_RESULT r;
  r.rows = 2;
  r.protocol = QStringLiteral("P\n");
  r.warnings = QStringLiteral("W\n");
  // With rows read, the refusal must not show: the recorded line below holds only P and W.
  r.refusal = QStringLiteral("ignored");
  Dlg_Import d;
  Show_Import_Protocol(d, r);
  EXPECT_EQ(d.lb_protokoll->text(), QStringLiteral("P\n"));
  EXPECT_EQ(d.lb_warnungen->text(), QStringLiteral("W\n"));
  // Warnings without errors still leave both import buttons on offer; compare the test with
  // errors, where only cancelling remains.
  EXPECT_EQ(run(d, 0), 0);
  EXPECT_EQ(last_line(), "Exec_Dialog Import: P\n|W\n [Lastkombinationen &ersetzen|Lastkombinationen &anfügen]");
}

}  // namespace
