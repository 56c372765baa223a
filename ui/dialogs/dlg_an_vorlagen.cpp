#include "dlg_an_vorlagen.h"

#include <QDoubleSpinBox>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>

#include "bramid_2_data.h"
#include "dialog_window.h"
#include "reduvorore.h"

namespace {

// How a template sets the two member angles from the angle alpha between the
// members.
enum class Angles {
  kSideZero,    // sb_alfa_sh 0, sb_alfa_mh -alpha
  kMiddleZero,  // sb_alfa_mh 0, sb_alfa_sh -alpha
  kRidgeRight,  // sb_alfa_sh alpha/2 - 90, sb_alfa_mh -(90 + alpha/2)
  kRidgeLeft,   // sb_alfa_sh 90 - alpha/2, sb_alfa_mh 90 + alpha/2
  kJoint,       // both 0
};

struct Template {
  const char* button;
  const char* shear;    // radio of the shear planes
  const char* side_sh;  // connection side of the side member
  const char* side_mh;  // connection side of the middle member
  Angles angles;
};

// One row per template, by its number.
constexpr Template kTemplates[33] = {
    {"rb_ecke_ol1", "rb_1_schnittig", "rb_re_SH", "rb_re_MH", Angles::kSideZero},
    {"rb_ecke_ol2a", "rb_2_schnittig", "rb_re_SH", "rb_re_MH", Angles::kSideZero},
    {"rb_ecke_ol2b", "rb_2_schnittig", "rb_re_SH", "rb_re_MH", Angles::kMiddleZero},
    {"rb_ecke_or1", "rb_1_schnittig", "rb_li_SH", "rb_re_MH", Angles::kSideZero},
    {"rb_ecke_or2a", "rb_2_schnittig", "rb_li_SH", "rb_re_MH", Angles::kSideZero},
    {"rb_ecke_or2b", "rb_2_schnittig", "rb_re_SH", "rb_li_MH", Angles::kMiddleZero},
    {"rb_ecke_ul1", "rb_1_schnittig", "rb_re_SH", "rb_li_MH", Angles::kSideZero},
    {"rb_ecke_ul2a", "rb_2_schnittig", "rb_re_SH", "rb_li_MH", Angles::kSideZero},
    {"rb_ecke_ul2b", "rb_2_schnittig", "rb_li_SH", "rb_re_MH", Angles::kMiddleZero},
    {"rb_ecke_ur1", "rb_1_schnittig", "rb_li_SH", "rb_li_MH", Angles::kSideZero},
    {"rb_ecke_ur2a", "rb_2_schnittig", "rb_li_SH", "rb_li_MH", Angles::kSideZero},
    {"rb_ecke_ur2b", "rb_2_schnittig", "rb_li_SH", "rb_li_MH", Angles::kMiddleZero},
    {"rb_T_l1", "rb_1_schnittig", "rb_re_SH", "rb_lire_MH", Angles::kSideZero},
    {"rb_T_l2a", "rb_2_schnittig", "rb_re_SH", "rb_lire_MH", Angles::kSideZero},
    {"rb_T_l2b", "rb_2_schnittig", "rb_lire_SH", "rb_re_MH", Angles::kMiddleZero},
    {"rb_T_r1", "rb_1_schnittig", "rb_li_SH", "rb_lire_MH", Angles::kSideZero},
    {"rb_T_r2a", "rb_2_schnittig", "rb_li_SH", "rb_lire_MH", Angles::kSideZero},
    {"rb_T_r2b", "rb_2_schnittig", "rb_lire_SH", "rb_li_MH", Angles::kMiddleZero},
    {"rb_T_o1", "rb_1_schnittig", "rb_lire_SH", "rb_re_MH", Angles::kSideZero},
    {"rb_T_o2a", "rb_2_schnittig", "rb_lire_SH", "rb_re_MH", Angles::kSideZero},
    {"rb_T_o2b", "rb_2_schnittig", "rb_re_SH", "rb_lire_MH", Angles::kMiddleZero},
    {"rb_T_u1", "rb_1_schnittig", "rb_lire_SH", "rb_li_MH", Angles::kSideZero},
    {"rb_T_u2a", "rb_2_schnittig", "rb_lire_SH", "rb_li_MH", Angles::kSideZero},
    {"rb_T_u2b", "rb_2_schnittig", "rb_li_SH", "rb_lire_MH", Angles::kMiddleZero},
    {"rb_X_1", "rb_1_schnittig", "rb_lire_SH", "rb_lire_MH", Angles::kSideZero},
    {"rb_X_2a", "rb_2_schnittig", "rb_lire_SH", "rb_lire_MH", Angles::kSideZero},
    {"rb_X_2b", "rb_2_schnittig", "rb_lire_SH", "rb_lire_MH", Angles::kMiddleZero},
    {"rb_first_o1", "rb_1_schnittig", "rb_re_SH", "rb_re_MH", Angles::kRidgeRight},
    {"rb_first_o2a", "rb_2_schnittig", "rb_re_SH", "rb_re_MH", Angles::kRidgeRight},
    {"rb_first_o2b", "rb_2_schnittig", "rb_li_SH", "rb_li_MH", Angles::kRidgeLeft},
    {"rb_stoss_1", "rb_1_schnittig", "rb_li_SH", "rb_re_MH", Angles::kJoint},
    {"rb_stoss_2a", "rb_2_schnittig", "rb_li_SH", "rb_re_MH", Angles::kJoint},
    {"rb_stoss_2b", "rb_2_schnittig", "rb_re_SH", "rb_li_MH", Angles::kJoint},
};

// The order in which Ok looks for the checked picture: group by group, the
// member connections with the left and right ones first.
constexpr int kSearchOrder[33] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                  17, 21, 22, 23, 18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// Checks a radio button of the main window as the engineer would; a window
// without it is left alone.
void check_window_radio(QWidget* window, const char* name) {
  if (auto* radio = window->findChild<QRadioButton*>(QString::fromLatin1(name))) radio->setChecked(true);
}

void set_window_angle(QWidget* window, const char* name, double value) {
  if (auto* box = window->findChild<QDoubleSpinBox*>(QString::fromLatin1(name))) box->setValue(value);
}

}  // namespace

Dlg_an_vorlagen::Dlg_an_vorlagen() : QDialog(nullptr) {
  Window_Dialog_Resources_Init();
  setupUi(this);
  setMyStyleSheet(QString());
  data2maske();
  Set_Dialog_Button_Icons(buttonBox);
  // After the form's accepted() -> accept(): Ok hides the dialog, then applies.
  connect(buttonBox, &QDialogButtonBox::accepted, this, &Dlg_an_vorlagen::maske2data);
  connect(buttonBox, &QDialogButtonBox::helpRequested, this, &Dlg_an_vorlagen::show_helpview);
  for (int i = 0; i < 33; ++i) connect(template_button(i), &QRadioButton::toggled, this, &Dlg_an_vorlagen::set_winkel);
}

QRadioButton* Dlg_an_vorlagen::template_button(int number) const {
  if (number < 0 || number >= 33) return nullptr;
  return findChild<QRadioButton*>(QString::fromLatin1(kTemplates[number].button));
}

void Dlg_an_vorlagen::setMyStyleSheet(const QString& extraqss) {
  style_text_ = extraqss;
  style_text_ += getMyStyleSheet();
  setStyleSheet(style_text_);
}

QString Dlg_an_vorlagen::getMyStyleSheet() const { return Program_Style_Text(); }

void Dlg_an_vorlagen::refreshMyStyleSheet() { setStyleSheet(style_text_); }

void Dlg_an_vorlagen::set_winkel() {
  const bool joint = rb_stoss_1->isChecked() || rb_stoss_2a->isChecked() || rb_stoss_2b->isChecked();
  gb_winkel->setEnabled(!joint);
}

void Dlg_an_vorlagen::show_dialog() {
  data2maske();
  show();
}

void Dlg_an_vorlagen::data2maske() {
  const int number = bramid_2_data.vorlage;
  template_button(number >= 0 && number < 33 ? number : 0)->setChecked(true);
  sb_alfa->setValue(bramid_2_data.vorlage_winkel);
  // The angle group follows the stored template (a stored joint disables it)
  // also when checking the button toggled nothing.
  set_winkel();
}

void Dlg_an_vorlagen::maske2data() {
  int number = -1;
  for (int i : kSearchOrder)
    if (template_button(i)->isChecked()) {
      number = i;
      break;
    }
  if (number < 0) return;
  const Template& t = kTemplates[number];
  bramid_2_data.vorlage = number;
  if (QWidget* window = Dialogs_Main_Window()) {
    check_window_radio(window, t.shear);
    check_window_radio(window, t.side_sh);
    check_window_radio(window, t.side_mh);
    const double alpha = sb_alfa->value();
    // 0.0 - alpha, so that alpha 0 gives 0 and not -0.
    const double minus_alpha = 0.0 - alpha;
    switch (t.angles) {
      case Angles::kSideZero:
        set_window_angle(window, "sb_alfa_sh", 0.0);
        set_window_angle(window, "sb_alfa_mh", minus_alpha);
        break;
      case Angles::kMiddleZero:
        set_window_angle(window, "sb_alfa_mh", 0.0);
        set_window_angle(window, "sb_alfa_sh", minus_alpha);
        break;
      case Angles::kRidgeRight: {
        const double half = alpha * 0.5;
        set_window_angle(window, "sb_alfa_sh", half - 90.0);
        set_window_angle(window, "sb_alfa_mh", -(90.0 + half));
        break;
      }
      case Angles::kRidgeLeft: {
        const double half = alpha * 0.5;
        set_window_angle(window, "sb_alfa_sh", 90.0 - half);
        set_window_angle(window, "sb_alfa_mh", 90.0 + half);
        break;
      }
      case Angles::kJoint:
        set_window_angle(window, "sb_alfa_sh", 0.0);
        set_window_angle(window, "sb_alfa_mh", 0.0);
        break;
    }
    QMetaObject::invokeMethod(window, "set_ueberstand", Q_ARG(int, 1));
  }
  bramid_2_data.vorlage_winkel = sb_alfa->value();
}

void Dlg_an_vorlagen::show_helpview() { Helpview("vorlagen"); }
