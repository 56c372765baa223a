// The connection templates: what each template sets in the main window, the
// template cases of the engineer (corners, ridges, joints), the stored choice
// and the pictures.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QRadioButton>

#include "dialog_fixture.h"
#include "dlg_an_vorlagen.h"

namespace {

using mainwindow_test::DialogTest;

class TemplatesTest : public DialogTest {
 protected:
  // Picks template `number` with the angle alpha and presses Ok.
  void apply(Dlg_an_vorlagen& d, int number, double alpha) {
    d.show_dialog();
    d.template_button(number)->setChecked(true);
    d.sb_alfa->setValue(alpha);
    d.buttonBox->button(QDialogButtonBox::Ok)->click();
  }
  QRadioButton* host_radio(const char* name) { return host.findChild<QRadioButton*>(QString::fromLatin1(name)); }
};

// The template table with alpha = 60: shear planes, connection side of the
// side member and of the middle member, sb_alfa_sh, sb_alfa_mh.
struct Row {
  const char* button;
  const char* shear;
  const char* sh;
  const char* mh;
  double alfa_sh, alfa_mh;
};

const Row kTable[33] = {
    {"rb_ecke_ol1", "rb_1_schnittig", "rb_re_SH", "rb_re_MH", 0, -60},
    {"rb_ecke_ol2a", "rb_2_schnittig", "rb_re_SH", "rb_re_MH", 0, -60},
    {"rb_ecke_ol2b", "rb_2_schnittig", "rb_re_SH", "rb_re_MH", -60, 0},
    {"rb_ecke_or1", "rb_1_schnittig", "rb_li_SH", "rb_re_MH", 0, -60},
    {"rb_ecke_or2a", "rb_2_schnittig", "rb_li_SH", "rb_re_MH", 0, -60},
    {"rb_ecke_or2b", "rb_2_schnittig", "rb_re_SH", "rb_li_MH", -60, 0},
    {"rb_ecke_ul1", "rb_1_schnittig", "rb_re_SH", "rb_li_MH", 0, -60},
    {"rb_ecke_ul2a", "rb_2_schnittig", "rb_re_SH", "rb_li_MH", 0, -60},
    {"rb_ecke_ul2b", "rb_2_schnittig", "rb_li_SH", "rb_re_MH", -60, 0},
    {"rb_ecke_ur1", "rb_1_schnittig", "rb_li_SH", "rb_li_MH", 0, -60},
    {"rb_ecke_ur2a", "rb_2_schnittig", "rb_li_SH", "rb_li_MH", 0, -60},
    {"rb_ecke_ur2b", "rb_2_schnittig", "rb_li_SH", "rb_li_MH", -60, 0},
    {"rb_T_l1", "rb_1_schnittig", "rb_re_SH", "rb_lire_MH", 0, -60},
    {"rb_T_l2a", "rb_2_schnittig", "rb_re_SH", "rb_lire_MH", 0, -60},
    {"rb_T_l2b", "rb_2_schnittig", "rb_lire_SH", "rb_re_MH", -60, 0},
    {"rb_T_r1", "rb_1_schnittig", "rb_li_SH", "rb_lire_MH", 0, -60},
    {"rb_T_r2a", "rb_2_schnittig", "rb_li_SH", "rb_lire_MH", 0, -60},
    {"rb_T_r2b", "rb_2_schnittig", "rb_lire_SH", "rb_li_MH", -60, 0},
    {"rb_T_o1", "rb_1_schnittig", "rb_lire_SH", "rb_re_MH", 0, -60},
    {"rb_T_o2a", "rb_2_schnittig", "rb_lire_SH", "rb_re_MH", 0, -60},
    {"rb_T_o2b", "rb_2_schnittig", "rb_re_SH", "rb_lire_MH", -60, 0},
    {"rb_T_u1", "rb_1_schnittig", "rb_lire_SH", "rb_li_MH", 0, -60},
    {"rb_T_u2a", "rb_2_schnittig", "rb_lire_SH", "rb_li_MH", 0, -60},
    {"rb_T_u2b", "rb_2_schnittig", "rb_li_SH", "rb_lire_MH", -60, 0},
    {"rb_X_1", "rb_1_schnittig", "rb_lire_SH", "rb_lire_MH", 0, -60},
    {"rb_X_2a", "rb_2_schnittig", "rb_lire_SH", "rb_lire_MH", 0, -60},
    {"rb_X_2b", "rb_2_schnittig", "rb_lire_SH", "rb_lire_MH", -60, 0},
    // ridge points: alpha/2 - 90 and -(90 + alpha/2), or their negatives
    {"rb_first_o1", "rb_1_schnittig", "rb_re_SH", "rb_re_MH", -60, -120},
    {"rb_first_o2a", "rb_2_schnittig", "rb_re_SH", "rb_re_MH", -60, -120},
    {"rb_first_o2b", "rb_2_schnittig", "rb_li_SH", "rb_li_MH", 60, 120},
    {"rb_stoss_1", "rb_1_schnittig", "rb_li_SH", "rb_re_MH", 0, 0},
    {"rb_stoss_2a", "rb_2_schnittig", "rb_li_SH", "rb_re_MH", 0, 0},
    {"rb_stoss_2b", "rb_2_schnittig", "rb_re_SH", "rb_li_MH", 0, 0},
};

TEST_F(TemplatesTest, EveryTemplateSetsItsShearSidesAndAngles) {
  Dlg_an_vorlagen d;
  for (int n = 0; n < 33; ++n) {
    const Row& row = kTable[n];
    SCOPED_TRACE(row.button);
    ASSERT_EQ(d.template_button(n)->objectName(), QString::fromLatin1(row.button));
    // start from the opposite choices, so that every widget has to change
    host_radio(std::string(row.shear) == "rb_1_schnittig" ? "rb_2_schnittig" : "rb_1_schnittig")->setChecked(true);
    host.rb_li_SH->setChecked(true);
    host.rb_li_MH->setChecked(true);
    host.rb_lire_SH->setChecked(std::string(row.sh) != "rb_lire_SH");
    host.rb_lire_MH->setChecked(std::string(row.mh) != "rb_lire_MH");
    host.sb_alfa_sh->setValue(333);
    host.sb_alfa_mh->setValue(333);
    host.ueberstand_calls.clear();
    apply(d, n, 60);
    EXPECT_TRUE(host_radio(row.shear)->isChecked());
    EXPECT_TRUE(host_radio(row.sh)->isChecked());
    EXPECT_TRUE(host_radio(row.mh)->isChecked());
    EXPECT_DOUBLE_EQ(host.sb_alfa_sh->value(), row.alfa_sh);
    EXPECT_DOUBLE_EQ(host.sb_alfa_mh->value(), row.alfa_mh);
    EXPECT_EQ(host.ueberstand_calls, QList<int>{1});
    EXPECT_EQ(bramid_2_data.vorlage, n);
    EXPECT_DOUBLE_EQ(bramid_2_data.vorlage_winkel, 60.0);
    EXPECT_FALSE(d.isVisible());
  }
}

TEST_F(TemplatesTest, TheEngineersCases) {
  struct Case {
    int number;
    double alpha, alfa_sh, alfa_mh;
  } cases[] = {
      {0, 90, 0, -90},       // frame corner: the side member keeps 0
      {2, 90, -90, 0},       // the other member of a pair
      {27, 120, -30, -150},  // ridge: 120/2 - 90 and -(90 + 120/2)
      {29, 120, 30, 150},    // the mirrored ridge
      {29, 0, 90, 90},       // a ridge with no angle stands upright
      {31, 75, 0, 0},        // a joint keeps both members horizontal
  };
  Dlg_an_vorlagen d;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    apply(d, c.number, c.alpha);
    EXPECT_DOUBLE_EQ(host.sb_alfa_sh->value(), c.alfa_sh);
    EXPECT_DOUBLE_EQ(host.sb_alfa_mh->value(), c.alfa_mh);
    EXPECT_DOUBLE_EQ(bramid_2_data.vorlage_winkel, c.alpha);  // kept also for a joint
  }
}

TEST_F(TemplatesTest, ANewPositionShowsTheFirstCornerAndOkWritesZerosWithoutASign) {
  Dlg_an_vorlagen d;
  d.show_dialog();
  EXPECT_TRUE(d.rb_ecke_ol1->isChecked());
  EXPECT_EQ(d.sb_alfa->text(), QStringLiteral("0.00"));
  EXPECT_TRUE(d.gb_winkel->isEnabled());
  d.buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_TRUE(host.rb_1_schnittig->isChecked());
  EXPECT_TRUE(host.rb_re_SH->isChecked());
  EXPECT_TRUE(host.rb_re_MH->isChecked());
  EXPECT_EQ(host.sb_alfa_sh->text(), QStringLiteral("0.00"));
  EXPECT_EQ(host.sb_alfa_mh->text(), QStringLiteral("0.00"));  // -0 would show "-0.00"
  EXPECT_EQ(bramid_2_data.vorlage, 0);
  EXPECT_DOUBLE_EQ(bramid_2_data.vorlage_winkel, 0.0);
}

TEST_F(TemplatesTest, StoredChoiceOutsideTheTableAndBeyondTheAngle) {
  for (int stored : {33, -1}) {
    bramid_2_data.vorlage = stored;
    Dlg_an_vorlagen d;
    EXPECT_TRUE(d.rb_ecke_ol1->isChecked()) << stored;
  }
  bramid_2_data.vorlage = 5;
  bramid_2_data.vorlage_winkel = 200;
  Dlg_an_vorlagen d;
  d.show_dialog();
  EXPECT_TRUE(d.rb_ecke_or2b->isChecked());
  EXPECT_EQ(d.sb_alfa->text(), QStringLiteral("180.00"));
  d.buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_DOUBLE_EQ(bramid_2_data.vorlage_winkel, 180.0);
  EXPECT_DOUBLE_EQ(host.sb_alfa_sh->value(), -180.0);
}

TEST_F(TemplatesTest, JointsDisableTheAngleAlsoWhenStored) {
  Dlg_an_vorlagen d;
  d.show_dialog();
  d.rb_stoss_2a->setChecked(true);
  EXPECT_FALSE(d.gb_winkel->isEnabled());
  d.rb_T_o1->setChecked(true);
  EXPECT_TRUE(d.gb_winkel->isEnabled());
  // Mended: a stored joint disables the angle group when the dialog is built
  // and when it is shown, though checking the stored button toggles nothing.
  bramid_2_data.vorlage = 31;
  Dlg_an_vorlagen built;
  EXPECT_FALSE(built.gb_winkel->isEnabled());
  d.rb_stoss_2a->setChecked(true);
  d.show_dialog();
  EXPECT_FALSE(d.gb_winkel->isEnabled());
}

TEST_F(TemplatesTest, CancelChangesNothingAndTheNextOpeningShowsTheStoredPicture) {
  bramid_2_data.vorlage = 12;
  bramid_2_data.vorlage_winkel = 45;
  host.rb_2_schnittig->setChecked(true);
  host.sb_alfa_sh->setValue(11);
  Dlg_an_vorlagen d;
  d.show_dialog();
  d.rb_first_o1->setChecked(true);
  d.sb_alfa->setValue(100);
  d.buttonBox->button(QDialogButtonBox::Cancel)->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(bramid_2_data.vorlage, 12);
  EXPECT_DOUBLE_EQ(bramid_2_data.vorlage_winkel, 45.0);
  EXPECT_TRUE(host.rb_2_schnittig->isChecked());
  EXPECT_DOUBLE_EQ(host.sb_alfa_sh->value(), 11.0);
  EXPECT_TRUE(host.ueberstand_calls.isEmpty());
  d.show_dialog();
  EXPECT_TRUE(d.rb_T_l1->isChecked());
  EXPECT_EQ(d.sb_alfa->text(), QStringLiteral("45.00"));
}

TEST_F(TemplatesTest, ThirtyThreePicturesInOneExclusiveGroupWithHelp) {
  Dlg_an_vorlagen d;
  ASSERT_EQ(d.buttonGroup->buttons().size(), 33);
  EXPECT_TRUE(d.buttonGroup->exclusive());
  QList<QImage> pictures;
  for (int n = 0; n < 33; ++n) {
    QRadioButton* b = d.template_button(n);
    SCOPED_TRACE(qPrintable(b->objectName()));
    EXPECT_TRUE(d.buttonGroup->buttons().contains(b));
    // the picture named in the style sheet is compiled in, 80 x 69, and no
    // two templates look alike
    const QString style = b->styleSheet();
    const int at = style.indexOf(QLatin1String("url(")) + 4;
    const QString path = style.mid(at, style.indexOf(QLatin1Char(')'), at) - at);
    const QPixmap picture(path);
    ASSERT_FALSE(picture.isNull()) << qPrintable(path);
    EXPECT_EQ(picture.size(), QSize(80, 69));
    for (const QImage& other : pictures) EXPECT_NE(picture.toImage(), other);
    pictures << picture.toImage();
    EXPECT_TRUE(b->text().isEmpty());
  }
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Vorlagen"));
  d.buttonBox->button(QDialogButtonBox::Help)->click();
  EXPECT_TRUE(platform::was_recorded("Helpview vorlagen"));
}

}  // namespace
