/*
 * Builds the import dialog once in the constructor and decides at each showing, from the three
 * label texts, which boxes and buttons appear. Texts and refusal reason therefore have to be set
 * before the dialog is shown. Each button slot emits its signal and then closes the dialog with
 * the matching result, so a caller can use either the signals or the return value.
 */
#include "dlg_import.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

#include "dialog_window.h"

namespace {

// Opens the QGroupBox rule and writes the colour as hex, so QColor(188, 255, 207) gives "#bcffcf".
// The rest must begin with a semicolon and bring the closing brace.
QString group_style(const QColor& colour, const char* rest) {
  return QStringLiteral("QGroupBox { background-color: ") + colour.name() + QLatin1String(rest);
}

}  // namespace

Dlg_Import::Dlg_Import() : QDialog(nullptr) {
  setModal(true);
  const QFont font(QStringLiteral("Arial"), 10);
  setMyStyleSheet(QString());
  setFont(font);

  // The widgets are created without a parent; the layouts and the scroll area below take them
  // over, so they are deleted together with the dialog.
  lb_protokoll = new QLabel;
  lb_warnungen = new QLabel;
  lb_fehler = new QLabel;
  pb_abbruch = new QPushButton(QStringLiteral("Import &abbrechen"));
  pb_ersetzen = new QPushButton(QStringLiteral("Lastkombinationen &ersetzen"));
  pb_anfuegen = new QPushButton(QStringLiteral("Lastkombinationen &anfügen"));
  gb_protokoll = new QGroupBox(QStringLiteral("Protokoll"));
  gb_warnungen = new QGroupBox(QStringLiteral("Warnungen"));
  gb_fehler = new QGroupBox(QStringLiteral("Fehler"));
  scroll_area = new QScrollArea;
  // Object names let style sheet rules and findChild address single widgets.
  lb_protokoll->setObjectName(QStringLiteral("lb_protokoll"));
  lb_warnungen->setObjectName(QStringLiteral("lb_warnungen"));
  lb_fehler->setObjectName(QStringLiteral("lb_fehler"));
  pb_abbruch->setObjectName(QStringLiteral("pb_abbruch"));
  pb_ersetzen->setObjectName(QStringLiteral("pb_ersetzen"));
  pb_anfuegen->setObjectName(QStringLiteral("pb_anfuegen"));
  gb_protokoll->setObjectName(QStringLiteral("gb_protokoll"));
  gb_warnungen->setObjectName(QStringLiteral("gb_warnungen"));
  gb_fehler->setObjectName(QStringLiteral("gb_fehler"));
  scroll_area->setObjectName(QStringLiteral("scroll_area"));

  gb_protokoll->setStyleSheet(group_style(
      QColor(188, 255, 207),
      "; color : green;  border-width: 1px; border-color: green; border-style: solid; border-radius: 4px;}"));
  gb_warnungen->setStyleSheet(
      group_style(QColor(249, 255, 186),
                  "; color : grey;  border-width: 1px; border-color: grey; border-style: solid; border-radius: 4px;}"));
  gb_fehler->setStyleSheet(
      group_style(QColor(255, 153, 153),
                  "; color : red;  border-width: 1px; border-color: red; border-style: solid; border-radius: 4px;}"));

  for (QWidget* w : std::initializer_list<QWidget*>{lb_protokoll, lb_warnungen, lb_fehler, gb_protokoll, gb_warnungen,
                                                    gb_fehler, pb_abbruch, pb_ersetzen, pb_anfuegen})
    w->setFont(font);
  lb_protokoll->setStyleSheet(QStringLiteral("QLabel { color : DarkGreen; }"));
  lb_warnungen->setStyleSheet(QStringLiteral("QLabel { color : OrangeRed; }"));
  lb_fehler->setStyleSheet(QStringLiteral("QLabel { color : DarkRed; }"));

  // The group styles draw the title inside the frame: the labels begin below
  // it.
  const int title_height = QFontMetrics(font).height() + 2;
  // Pairs each box with its label, so that all three get the same margins and the label becomes a
  // child of its box.
  for (auto [box, label] : {std::pair<QGroupBox*, QLabel*>{gb_protokoll, lb_protokoll},
                            {gb_warnungen, lb_warnungen},
                            {gb_fehler, lb_fehler}}) {
    auto* box_layout = new QVBoxLayout(box);
    box_layout->setContentsMargins(9, title_height, 9, 6);
    box_layout->addWidget(label);
  }
  // The scroll area owns the protocol box from here on. Being resizable, the box follows the width
  // of the area, and scroll bars appear when the protocol needs more room.
  scroll_area->setWidget(gb_protokoll);
  scroll_area->setWidgetResizable(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pb_abbruch);
  buttons->addWidget(pb_ersetzen);
  buttons->addWidget(pb_anfuegen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll_area);
  layout->addWidget(gb_warnungen);
  layout->addWidget(gb_fehler);
  layout->addLayout(buttons);

  setWindowTitle(tr("Import"));
  // The cancel button starts hidden and is brought out by showEvent when there are errors or
  // nothing was read. Without it, closing the window is the way to cancel.
  pb_abbruch->hide();

  connect(pb_abbruch, &QPushButton::clicked, this, &Dlg_Import::abbruch_clicked);
  connect(pb_ersetzen, &QPushButton::clicked, this, &Dlg_Import::import_clear_clicked);
  connect(pb_anfuegen, &QPushButton::clicked, this, &Dlg_Import::import_add_clicked);
}

// Changes the labels alone; which boxes are visible is worked out at the next showing, not here.
void Dlg_Import::set_texts(const QString& protocol, const QString& warnings, const QString& errors) {
  lb_protokoll->setText(protocol);
  lb_warnungen->setText(warnings);
  lb_fehler->setText(errors);
}

// The reason is used only when all three texts are empty; otherwise showEvent ignores it.
void Dlg_Import::set_refusal(const QString& reason) { refusal_ = reason; }

QString Dlg_Import::getMyStyleSheet() const { return Program_Style_Text(); }

// The extra rules come before the program's style, so on equal specificity the program's rules
// win. The joined text is kept for refreshMyStyleSheet.
void Dlg_Import::setMyStyleSheet(const QString& extra) {
  my_style_sheet_ = extra + getMyStyleSheet();
  setStyleSheet(my_style_sheet_);
}

void Dlg_Import::setMyStyleSheet() { setMyStyleSheet(QString()); }

// Applies the stored text again without fetching the program style anew; for that, setMyStyleSheet
// has to be called.
void Dlg_Import::refreshMyStyleSheet() { setStyleSheet(my_style_sheet_); }

// The signal goes out before done, so directly connected slots run while the dialog is still open
// and its texts can be read.
void Dlg_Import::import_clear_clicked() {
  emit import_clear();
  done(1);
}

void Dlg_Import::import_add_clicked() {
  emit import_add();
  done(2);
}

// The result is set to 0 before the signal, so that a slot asking for result() already sees the
// cancellation.
void Dlg_Import::abbruch_clicked() {
  setResult(0);
  emit abbruch();
  done(0);
}

void Dlg_Import::showEvent(QShowEvent* event) {
  // Back to the normal alignment for an error list; only the short notice in the first branch is
  // centred.
  lb_fehler->setAlignment(Qt::AlignLeft);
  // The order of the branches matters: the notice is written into the error label, so the test for
  // errors must be the alternative and not a second check after it.
  if (lb_fehler->text().isEmpty() && lb_warnungen->text().isEmpty() && lb_protokoll->text().isEmpty()) {
    QString text = QStringLiteral("Import abgebrochen");
    if (!refusal_.isEmpty()) text += QLatin1Char('\n') + refusal_;
    lb_fehler->setText(text);
    lb_fehler->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pb_anfuegen->hide();
    pb_ersetzen->hide();
    pb_abbruch->setText(QStringLiteral("&Ok"));
    pb_abbruch->show();
  } else if (!lb_fehler->text().isEmpty()) {
    pb_anfuegen->hide();
    pb_ersetzen->hide();
    pb_abbruch->setText(QStringLiteral("Import &abbrechen"));
    pb_abbruch->show();
  } else {
    gb_fehler->hide();
    pb_ersetzen->show();
    pb_anfuegen->show();
  }
  // Warnings are independent of the branch taken above: they can stand beside errors as well as
  // beside the replace and append buttons.
  gb_warnungen->setVisible(!lb_warnungen->text().isEmpty());
  // The protocol box is the scroll area's widget: without a protocol the
  // empty scroll area goes too.
  const bool protocol = !lb_protokoll->text().isEmpty();
  gb_protokoll->setVisible(protocol);
  scroll_area->setVisible(protocol);
  // The size of what is shown now (the layout learns of the hidden boxes
  // first).
  ensurePolished();
  // adjustSize relies on the layout's size hint, which has to be recalculated first, or the window
  // would keep room for hidden boxes.
  layout()->activate();
  adjustSize();
  // Centres the dialog over the active window, since it has no parent to be placed by. A window at
  // x 100 that is 800 wide puts a dialog 400 wide at 100 + (800 - 400) / 2 = 300.
  if (const QWidget* active = QApplication::activeWindow(); active && active != this) {
    move(active->x() + (active->width() - width()) / 2, active->y() + (active->height() - height()) / 2);
  }
  QDialog::showEvent(event);
}
