#include "nad_select_dialog.h"

#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QShowEvent>

#include <cstring>
#include <string>

#include "codepage.h"
#include "message_box.h"
#include "nad_file.h"
#include "nad_record.h"
#include "nad_sheets.h"
#include "platform.h"
#include "reduvorore.h"

// A resource file in a static library is linked only when something refers
// to it: this function does.
static void register_annex_pictures() { Q_INIT_RESOURCE(annex_pictures); }

NA_SelectDialog::NA_SelectDialog() : QDialog(nullptr) {
  static const bool registered = [] {
    register_annex_pictures();
    return true;
  }();
  (void)registered;
  setupUi(this);
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox, &QDialogButtonBox::accepted, this, &NA_SelectDialog::storedata);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(pb_tool, &QPushButton::clicked, this, &NA_SelectDialog::start_tool);
}

NA_SelectDialog::~NA_SelectDialog() {
  rows_.clear();
  flags_.clear();
}

void NA_SelectDialog::showEvent(QShowEvent* event) {
  (void)event;
  rebuild_rows();
}

void NA_SelectDialog::rebuild_rows() {
  Safeguard_Proper_Version();
  Read_NAD_List();

  rows_.clear();
  flags_.clear();
  names_.clear();
  while (QLayoutItem* item = gridLayout_na->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // A longer list shown before leaves its stretch on a row that is now empty.
  for (int r = 0; r < gridLayout_na->rowCount(); ++r) gridLayout_na->setRowStretch(r, 0);

  const char* active = Get_NAD_Activ_Name();
  for (int i = 0; i < NAD_List.count; ++i) {
    const char* name = NAD_List.names[i] ? NAD_List.names[i] : "";
    auto* radio = new QRadioButton(this);
    auto* flag = new QLabel();
    flag->setContentsMargins(0, 0, 0, 0);
    flag->setFixedHeight(19);
    flag->setFixedWidth(26);
    // kind 18 (Germany) shows ef19.ico, kind 19 (EC standard values) ef20.ico;
    // a flag that is not compiled in leaves the label empty
    flag->setPixmap(
        QPixmap(QStringLiteral(":/Flags/images/ef%1.ico").arg(NAD_List.kinds[i] + 1, 2, 10, QLatin1Char('0'))));
    radio->setText(cp437::to_qstring(name));
    radio->setChecked(active && std::strcmp(name, active) == 0);
    gridLayout_na->addWidget(radio, i, 0);
    gridLayout_na->addWidget(flag, i, 1);
    rows_.append(radio);
    flags_.append(flag);
    names_.append(QByteArray(name));
  }
  gridLayout_na->setRowStretch(NAD_List.count, 2);
}

void NA_SelectDialog::storedata() {
  const char* active = Get_NAD_Activ_Name();
  QByteArray chosen(active ? active : "");
  for (int i = 0; i < rows_.size(); ++i)
    if (rows_[i]->isChecked()) chosen = names_[i];
  Set_NAD_Activ(chosen.constData());
  emit naChanged();
}

bool NA_SelectDialog::run_nad_editor() {
  std::string tool;
  if (Start_NAD_Editor_Tool(&tool)) return true;
  platform::message_box(platform::BoxIcon::Warning, QStringLiteral("Hinweis"),
                        QStringLiteral("Der Editor der nationalen Anhänge \"%1\" konnte nicht gestartet werden.")
                            .arg(QString::fromLocal8Bit(tool.c_str())));
  return false;
}

void NA_SelectDialog::start_tool() {
  const bool ran = run_nad_editor();
  // Whatever the tool did, the list is read again from the files.
  rebuild_rows();
  if (!ran) return;
  // The tool may have changed or deleted the active annex: the design takes
  // its values anew from the file now, not after the next choice, and the
  // window marks its results as out of date.
  const char* active = Get_NAD_Activ_Name();
  const QByteArray name(active ? active : "");
  Set_NAD_Activ(name.constData());
  rebuild_rows();
  emit naChanged();
}
