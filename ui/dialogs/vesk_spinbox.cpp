#include "vesk_spinbox.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegExp>
#include <QRegExpValidator>

VESKSpinBox::VESKSpinBox(QWidget* parent) : QDoubleSpinBox(parent), second_separator_(QStringLiteral(",")) {
  // QRegExp, not QRegularExpression: "{,9}" means "at most nine" only there.
  QString pattern = QStringLiteral("-?[0-9]*[.");
  if (second_separator_ != QLatin1String(".")) pattern += second_separator_;
  pattern += QStringLiteral("]?[0-9]{,9}");
  pattern += suffix();
  lineEdit()->setValidator(new QRegExpValidator(QRegExp(pattern), this));
  setAlignment(Qt::AlignRight);
}

// The line edit's pattern refuses ill-formed keystrokes; every text it admits
// is taken as it stands.
QValidator::State VESKSpinBox::validate(QString& text, int& pos) const { return QValidator::Acceptable; }

double VESKSpinBox::valueFromText(const QString& text) const {
  QString t = text;
  t.replace(QRegExp(QStringLiteral(",")), QStringLiteral("."));
  if (!suffix().isEmpty()) t.remove(suffix(), Qt::CaseSensitive);
  return t.toDouble();  // C locale; not a number gives 0
}

QString VESKSpinBox::textFromValue(double value) const {
  QString t = QDoubleSpinBox::textFromValue(value);
  // The base text uses the box's locale; the table editor sets German on its
  // box whatever the default locale is, so both decimal points become ".".
  t.replace(locale().decimalPoint(), QLatin1Char('.'));
  t.replace(QLocale().decimalPoint(), QLatin1Char('.'));
  return t;
}
