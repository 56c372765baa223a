/*
 * Lets the user edit output and import options that live in the global bramid_2_data, partly in
 * its input record and partly beside it. init_input copies the data into the widgets and storedata
 * copies it back on OK, so the two must cover the same fields. A Cancel stores nothing, and the
 * next show_options loads the stored values again. The dialog also keeps its own style sheet text
 * and passes font buttons on to the main window.
 */
#include "options_dialog_an.h"

#include <QMetaObject>
#include <QPushButton>

#include "bramid_2_data.h"
#include "dialog_window.h"
#include "input_ranges.h"
#include "numeric.h"
#include "reduvorore.h"

OptionsDialogAn::OptionsDialogAn() : QDialog(nullptr) {
  Window_Dialog_Resources_Init();
  // The order matters: setupUi creates the widgets, and the ranges must be set before init_input,
  // because a spin box clamps a value to its current range and OK would then store the clamped
  // one.
  setupUi(this);
  // The ranges of the model's table, which the reader of the input file
  // takes too (the decimals are the form's, those the file keeps).
  for (QDoubleSpinBox* size : {sb_graf_breite, sb_graf_hoehe})
    size->setRange(kDrawingSizeRange.low, kDrawingSizeRange.high);
  setMyStyleSheet(QString());
  init_input();
  Set_Dialog_Button_Icons(buttonBox);
  // After the form's accepted() -> accept(): OK hides the dialog, then stores.
  connect(buttonBox, &QDialogButtonBox::accepted, this, &OptionsDialogAn::storedata);
  connect(buttonBox, &QDialogButtonBox::helpRequested, this, &OptionsDialogAn::show_helpview);
}

// The program style comes after extra, so it wins where both set the same property with equal
// specificity. The joined text is kept for refreshMyStyleSheet.
void OptionsDialogAn::setMyStyleSheet(const QString& extra) {
  style_text = extra;
  style_text += getMyStyleSheet();
  setStyleSheet(style_text);
}

QString OptionsDialogAn::getMyStyleSheet() const { return Program_Style_Text(); }

// Applies the kept text again without asking for the program style; a changed program style is
// taken up by setMyStyleSheet.
void OptionsDialogAn::refreshMyStyleSheet() { setStyleSheet(style_text); }

void OptionsDialogAn::show_options() {
  // Without a main window the flag stays 0 and the next opening tries again. Connecting twice
  // would run a font slot twice per click.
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

void OptionsDialogAn::storedata() {
  BRAMID_2_DATA& d = bramid_2_data;
  BRAMID_2_INPUT& in = d.input;
  in.graf_breite = sb_graf_breite->value();
  in.graf_hoehe = sb_graf_hoehe->value();
  d.masstab_optimal = cb_masstab_optimal->isChecked() ? 1 : 0;
  Set_Bit(cb_ansicht->isChecked(), &in.druck_optionen, 6);
  in.ansicht_einzel = cb_Ansicht_einzel->isChecked() ? 1 : 0;
  Set_Bit(cb_skizze_randabstaende->isChecked(), &in.druck_optionen, 1);
  d.skizze_snidef = cb_skizze_snidef->isChecked() ? 1 : 0;
  d.sni_alle = rb_sni_alle->isChecked() ? 1 : 0;
  // The main window is called only when the number changed, and after it is stored, so that the
  // slot can read the new value.
  if (d.nk_sni != sb_nk_sni->value()) {
    d.nk_sni = sb_nk_sni->value();
    if (QWidget* window = Dialogs_Main_Window()) QMetaObject::invokeMethod(window, "set_tabelle_nachkomma");
  }
  Set_Bit(cb_NAD->isChecked(), &in.druck_optionen, 7);
  d.import_mat = cb_import_mat->isChecked() ? 1 : 0;
  d.import_geo = cb_import_geo->isChecked() ? 1 : 0;
  d.koor_vm = cb_koor_vm->isChecked() ? 1 : 0;
  d.nw_vm_ausfuhrlich = cb_nw_vm_ausfuhrlich->isChecked() ? 1 : 0;
}

void OptionsDialogAn::init_input() {
  const BRAMID_2_DATA& d = bramid_2_data;
  const BRAMID_2_INPUT& in = d.input;
  sb_graf_breite->setValue(in.graf_breite);
  sb_graf_hoehe->setValue(in.graf_hoehe);
  cb_masstab_optimal->setChecked(d.masstab_optimal != 0);
  cb_ansicht->setChecked(Test_Bit(in.druck_optionen, 6));
  cb_Ansicht_einzel->setChecked(in.ansicht_einzel != 0);
  cb_skizze_randabstaende->setChecked(Test_Bit(in.druck_optionen, 1));
  cb_skizze_snidef->setChecked(d.skizze_snidef != 0);
  // Both radio buttons are set, since Qt does not let setChecked(false) clear the checked button
  // of an exclusive group; checking its partner does.
  rb_sni_alle->setChecked(d.sni_alle != 0);
  rb_sni_massgebend->setChecked(d.sni_alle == 0);
  sb_nk_sni->setValue(d.nk_sni);
  cb_NAD->setChecked(Test_Bit(in.druck_optionen, 7));
  cb_import_mat->setChecked(d.import_mat != 0);
  cb_import_geo->setChecked(d.import_geo != 0);
  cb_koor_vm->setChecked(d.koor_vm != 0);
  cb_nw_vm_ausfuhrlich->setChecked(d.nw_vm_ausfuhrlich != 0);
}

void OptionsDialogAn::show_helpview() { Helpview("Optionen_anschluss"); }
