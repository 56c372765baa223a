#include "options_dialog.h"

#include <QPushButton>

#include "bramid_2_data.h"
#include "dialog_window.h"
#include "input_ranges.h"
#include "numeric.h"
#include "reduvorore.h"

OptionsDialog::OptionsDialog() : QDialog(nullptr) {
  Window_Dialog_Resources_Init();
  setupUi(this);
  // The ranges of the model's table, which the reader of the input file
  // takes too (the decimals are the form's, those the file keeps).
  for (QDoubleSpinBox* size : {sb_graf_breite, sb_graf_hoehe})
    size->setRange(kDrawingSizeRange.low, kDrawingSizeRange.high);
  sb_a1->setRange(kGivenSpacingRange.low, kGivenSpacingRange.high);
  init_input();
  Set_Dialog_Button_Icons(buttonBox);
  // After the form's accepted() -> accept(): OK hides the dialog, then stores.
  connect(buttonBox, &QDialogButtonBox::accepted, this, &OptionsDialog::storedata);
  connect(buttonBox, &QDialogButtonBox::helpRequested, this, &OptionsDialog::show_helpview);
}

void OptionsDialog::show_options() {
  if (!fonts_connected_) {
    if (QWidget* window = Dialogs_Main_Window()) {
      connect(pb_bildschirmfont, SIGNAL(clicked()), window, SLOT(set_application_font()));
      connect(pb_font_default, SIGNAL(clicked()), window, SLOT(set_application_default_font()));
      connect(pb_tabellenfont, SIGNAL(clicked()), window, SLOT(set_tabellen_font()));
      fonts_connected_ = 1;
    }
  }
  // What a Cancel left in the widgets is not shown again: every opening
  // shows the stored options, so that OK stores only what is seen.
  init_input();
  show();
}

void OptionsDialog::storedata() {
  BRAMID_2_INPUT& in = bramid_2_data.input;
  in.graf_breite = sb_graf_breite->value();
  in.graf_hoehe = sb_graf_hoehe->value();
  in.a1_wert = sb_a1->value();
  Set_Bit(cb_ansicht->isChecked(), &in.druck_optionen, 6);
  Set_Bit(cb_schnitt->isChecked(), &in.druck_optionen, 0);
  Set_Bit(cb_skizze_rand->isChecked(), &in.druck_optionen, 1);
  Set_Bit(gb_nef->isChecked(), &in.druck_optionen, 4);
  Set_Bit(rb_min_a1->isChecked(), &in.druck_optionen, 5);
  Set_Bit(cb_NAD->isChecked(), &in.druck_optionen, 7);
  Set_Bit(rb_kN->isChecked(), &in.druck_optionen, 3);
}

void OptionsDialog::init_input() {
  const BRAMID_2_INPUT& in = bramid_2_data.input;
  sb_graf_breite->setValue(in.graf_breite);
  sb_graf_hoehe->setValue(in.graf_hoehe);
  cb_ansicht->setChecked(Test_Bit(in.druck_optionen, 6));
  cb_schnitt->setChecked(Test_Bit(in.druck_optionen, 0));
  cb_skizze_rand->setChecked(Test_Bit(in.druck_optionen, 1));
  gb_nef->setChecked(Test_Bit(in.druck_optionen, 4));
  rb_min_a1->setChecked(Test_Bit(in.druck_optionen, 5));
  rb_a1->setChecked(!Test_Bit(in.druck_optionen, 5));
  cb_NAD->setChecked(Test_Bit(in.druck_optionen, 7));
  rb_kN->setChecked(Test_Bit(in.druck_optionen, 3));
  rb_N->setChecked(!Test_Bit(in.druck_optionen, 3));
  sb_a1->setValue(in.a1_wert);
}

void OptionsDialog::show_helpview() { Helpview("optionen"); }
