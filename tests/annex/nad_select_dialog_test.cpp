// The annex selection dialog: its rows with their flags, choosing another
// annex, and the environment's annex editor (a stand-in in a temporary EXEC
// folder that writes one user annex file).
#include <sys/stat.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "annex_fixture.h"
#include "nad_select_dialog.h"
#include "platform.h"

namespace {

using annextest::AnnexTest;

class SelectDialogTest : public AnnexTest {
 protected:
  void SetUp() override {
    AnnexTest::SetUp();
    Set_NAD_Activ("Deutschland");
    Activ_NAD_EC5 = Get_NAD_EC5();
    platform::clear_recorded();
  }

  // The editor stand-in: notes its arguments and writes user annex file 1.
  void install_editor() {
    exec_.write("Pelmora",
                "#!/bin/sh\n"
                "printf '%s|' \"$@\" > \"$DRAM/pelmora_args\"\n"
                "printf 'NAD/Version 1\\n\\n 7 \\256Schweiz\\257 1\\n' > \"$DRAM/NADS/1.NAD\"\n");
    ::chmod(exec_.file("Pelmora").c_str(), 0755);
  }

  static QStringList row_texts(const NA_SelectDialog& d) {
    QStringList texts;
    for (QRadioButton* r : d.row_buttons()) texts << r->text();
    return texts;
  }

  zqtest::ScratchDir exec_;
  zqtest::EnvGuard exec_env_{"EXEC", exec_.path().c_str()};
};

QImage flag(const char* file) { return QPixmap(QString::fromLatin1(":/Flags/images/") + file).toImage(); }

TEST_F(SelectDialogTest, TheTwoBuiltInAnnexesWithTheirFlagsTheActiveOneChecked) {
  NA_SelectDialog d;
  d.show();
  ASSERT_EQ(row_texts(d), (QStringList{"EC-Standardparameter", "Deutschland"}));
  ASSERT_FALSE(flag("ef20.ico").isNull());
  ASSERT_FALSE(flag("ef19.ico").isNull());
  EXPECT_NE(flag("ef20.ico"), flag("ef19.ico"));
  EXPECT_EQ(d.row_flags()[0]->pixmap(Qt::ReturnByValue).toImage(), flag("ef20.ico"));
  EXPECT_EQ(d.row_flags()[1]->pixmap(Qt::ReturnByValue).toImage(), flag("ef19.ico"));
  EXPECT_EQ(d.row_flags()[0]->size(), QSize(26, 19));
  EXPECT_FALSE(d.row_buttons()[0]->isChecked());
  EXPECT_TRUE(d.row_buttons()[1]->isChecked());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nationaler Anhang"));
  EXPECT_FALSE(d.pb_tool->icon().isNull());

  // opening again lists the annexes anew, without doubling them
  d.hide();
  d.show();
  EXPECT_EQ(row_texts(d).size(), 2);
  EXPECT_EQ(d.gridLayout_na->count(), 4);
}

TEST_F(SelectDialogTest, OkActivatesTheChosenAnnexBeforeTellingTheWindow) {
  NA_SelectDialog d;
  d.show();
  std::string name_seen;
  double gamma_seen = 0;
  QObject::connect(&d, &NA_SelectDialog::naChanged, [&] {
    name_seen = Get_NAD_Activ_Name();
    gamma_seen = Activ_NAD_EC5->gamma_m_lvl_plywood_osb;
  });
  // DIN EN 1995-1-1/NA, table NA.2: gamma_M = 1.3 for plywood, OSB and LVL
  EXPECT_DOUBLE_EQ(Activ_NAD_EC5->gamma_m_lvl_plywood_osb, 1.3);
  d.row_buttons()[0]->setChecked(true);
  d.buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(name_seen, "EC-Standardparameter");
  // EN 1995-1-1, table 2.3: gamma_M = 1.2 for plywood, OSB and LVL
  EXPECT_DOUBLE_EQ(gamma_seen, 1.2);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(SelectDialogTest, AbortChangesNothing) {
  NA_SelectDialog d;
  d.show();
  int changed = 0;
  QObject::connect(&d, &NA_SelectDialog::naChanged, [&] { ++changed; });
  d.row_buttons()[0]->setChecked(true);
  d.buttonBox->button(QDialogButtonBox::Abort)->click();
  EXPECT_EQ(changed, 0);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
}

TEST_F(SelectDialogTest, TheEditorsNewAnnexShowsAsAFurtherRow) {
  install_editor();
  NA_SelectDialog d;
  d.show();
  d.pb_tool->click();
  EXPECT_EQ(row_texts(d), (QStringList{"EC-Standardparameter", "Deutschland", "Schweiz"}));
  EXPECT_EQ(d.row_flags().size(), 3);
  EXPECT_TRUE(d.row_buttons()[1]->isChecked());
  // started without a shell, with the active annex's name as its argument
  EXPECT_EQ(dram_.read("pelmora_args"), "Deutschland|");
  EXPECT_TRUE(platform::was_recorded("YRDSpawnv 0 " + exec_.file("Pelmora") + " Deutschland"));
}

TEST_F(SelectDialogTest, AMissingEditorIsReportedAndTheRowsStay) {
  NA_SelectDialog d;
  d.show();
  d.pb_tool->click();
  EXPECT_TRUE(platform::was_recorded("Message_Box Hinweis: Der Editor der nationalen Anhänge"));
  EXPECT_EQ(row_texts(d), (QStringList{"EC-Standardparameter", "Deutschland"}));
  EXPECT_TRUE(d.row_buttons()[1]->isChecked());
}

}  // namespace
