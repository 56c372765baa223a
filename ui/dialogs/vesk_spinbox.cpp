#include "vesk_spinbox.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegExp>
#include <QTimer>
#include <QValidator>

#include "qimsg.h"

namespace {

// The line edit asks the box, as Qt's own spin-box validator does; the box's
// answer refuses keystrokes outside the pattern and admits a number outside
// the range as unfinished.
class NumberFieldValidator : public QValidator {
 public:
  explicit NumberFieldValidator(VESKSpinBox* box) : QValidator(box), box_(box) {}
  State validate(QString& text, int& pos) const override { return box_->validate(text, pos); }

 private:
  VESKSpinBox* box_;
};

// The pattern of a typed number; QRegExp, not QRegularExpression: "{,9}"
// means "at most nine" only there.
QRegExp number_pattern(const QString& second_separator, const QString& suffix) {
  QString pattern = QStringLiteral("-?[0-9]*[.");
  if (second_separator != QLatin1String(".")) pattern += second_separator;
  pattern += QStringLiteral("]?[0-9]{,9}");
  pattern += suffix;
  return QRegExp(pattern);
}

// Digits typed after the decimal separator.
int typed_decimals(const QString& text) {
  const int separator = text.indexOf(QRegExp(QStringLiteral("[.,]")));
  if (separator < 0) return 0;
  int n = 0;
  for (int i = separator + 1; i < text.size() && text.at(i).isDigit(); ++i) ++n;
  return n;
}

bool has_digit(const QString& text) {
  for (const QChar c : text)
    if (c.isDigit()) return true;
  return false;
}

// The message box runs once the event that ended the edit is done (a modal
// box inside a change of focus would take part in it).
void show_refusal_later(const QString& text) {
  QTimer::singleShot(0, qApp, [text] {
    auto* box = new QIMsg;
    box->add_text(text.toLatin1().constData());
    box->set_type(3);
    box->run();
    delete box;
  });
}

}  // namespace

VESKSpinBox::VESKSpinBox(QWidget* parent) : QDoubleSpinBox(parent), second_separator_(QStringLiteral(",")) {
  lineEdit()->setValidator(new NumberFieldValidator(this));
  setAlignment(Qt::AlignRight);
  connect(this, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] { kept_whole_ = false; });
}

void VESKSpinBox::set_kept_value(double value) {
  setValue(value);
  kept_ = value;
  kept_whole_ = true;
}

double VESKSpinBox::kept_value() const { return kept_whole_ ? kept_ : value(); }

void VESKSpinBox::set_refuse_malformed(bool refuse) { refuse_malformed_ = refuse; }

void VESKSpinBox::set_least_shown_decimals(int least) {
  least_shown_decimals_ = least;
  lineEdit()->setText(textFromValue(value()));
  updateGeometry();
}

int VESKSpinBox::least_shown_decimals() const {
  return least_shown_decimals_ < 0 ? decimals() : std::min(least_shown_decimals_, decimals());
}

void VESKSpinBox::keep_typed_decimals(int kept, int least_shown) {
  // Qt rounds the range anew from the values set, to the new decimals.
  setDecimals(kept);
  set_refuse_malformed(true);
  set_least_shown_decimals(least_shown);
}

bool VESKSpinBox::well_formed(const QString& text) const {
  return number_pattern(second_separator_, suffix()).exactMatch(text) && typed_decimals(text) <= decimals();
}

QValidator::State VESKSpinBox::validate(QString& text, int&) const {
  // A malformed text: dropped at once, or kept to be refused when the edit
  // ends.
  if (!well_formed(text)) return refuse_malformed_ ? QValidator::Intermediate : QValidator::Invalid;
  const double typed = valueFromText(text);
  if (typed < minimum() || typed > maximum()) return QValidator::Intermediate;
  return QValidator::Acceptable;
}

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
  // Trailing zeros beyond the decimals always shown go.
  const int point = t.indexOf(QLatin1Char('.'));
  if (least_shown_decimals_ >= 0 && point >= 0) {
    const int keep = point + 1 + least_shown_decimals_;
    while (t.size() > keep && t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  return t;
}

QSize VESKSpinBox::sizeHint() const { return QDoubleSpinBox::sizeHint() + QSize(unshown_decimals_width(), 0); }

QSize VESKSpinBox::minimumSizeHint() const {
  return QDoubleSpinBox::minimumSizeHint() + QSize(unshown_decimals_width(), 0);
}

int VESKSpinBox::unshown_decimals_width() const {
  // The base takes its width from the texts of the range, which show the
  // decimals always shown: "10.0" of a clearance that keeps "9.999999".
  if (least_shown_decimals_ < 0 || decimals() <= least_shown_decimals_) return 0;
  // A field that always shows none ("120" of a radius) needs the point too.
  const QString unshown = QString(least_shown_decimals_ == 0 ? 1 : 0, QLatin1Char('.')) +
                          QString(decimals() - least_shown_decimals_, QLatin1Char('9'));
  return fontMetrics().horizontalAdvance(unshown);
}

void VESKSpinBox::set_limit_reasons(const QString& below_minimum, const QString& above_maximum) {
  minimum_reason_ = below_minimum;
  maximum_reason_ = above_maximum;
}

QString VESKSpinBox::refusal_text(double typed) const {
  const auto with = [](QString text, const QString& reason) {
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
  };
  if (typed < minimum())
    return with(QStringLiteral("Die Eingabe %1 liegt unter dem kleinsten zulässigen Wert %2 dieses Feldes und wird "
                               "nicht übernommen; es gilt weiter %3.")
                    .arg(QString::number(typed, 'g', 12), textFromValue(minimum()), textFromValue(value_before_edit_)),
                minimum_reason_);
  if (typed > maximum())
    return with(QStringLiteral("Die Eingabe %1 liegt über dem größten zulässigen Wert %2 dieses Feldes und wird "
                               "nicht übernommen; es gilt weiter %3.")
                    .arg(QString::number(typed, 'g', 12), textFromValue(maximum()), textFromValue(value_before_edit_)),
                maximum_reason_);
  return QString();
}

QString VESKSpinBox::malformed_text(const QString& typed) const {
  // The message box reads Latin-1: plain quotes.
  if (decimals() == 0)
    return QStringLiteral(
               "Die Eingabe \"%1\" ist keine Zahl, die dieses Feld nimmt (eine ganze Zahl, ohne "
               "Nachkommastellen und ohne Exponent), und wird nicht übernommen; es gilt weiter %2.")
        .arg(typed, textFromValue(value_before_edit_));
  return QStringLiteral(
             "Die Eingabe \"%1\" ist keine Zahl, die dieses Feld nimmt (Ziffern mit \".\" oder \",\" und "
             "höchstens %2 Nachkommastellen, ohne Exponent), und wird nicht übernommen; es gilt weiter %3.")
      .arg(typed)
      .arg(decimals())
      .arg(textFromValue(value_before_edit_));
}

bool VESKSpinBox::finish_typed_edit() {
  const bool taken = refuse_text_out_of_range();
  editing_ = false;
  return taken;
}

bool VESKSpinBox::refuse_text_out_of_range() {
  QString text = lineEdit()->text();
  int pos = lineEdit()->cursorPosition();
  if (validate(text, pos) != QValidator::Intermediate) return true;
  if (!editing_) value_before_edit_ = value();
  editing_ = false;
  if (!well_formed(text))
    show_refusal_later(malformed_text(text));
  else if (has_digit(text))
    show_refusal_later(refusal_text(valueFromText(text)));
  // The text of the refused number goes; the value of before the edit is
  // shown (and taken, where a keystroke of the edit had changed it).
  setValue(value_before_edit_);
  lineEdit()->setText(textFromValue(value()));
  return false;
}

void VESKSpinBox::finish_focused_edit(const QWidget* within) {
  QWidget* focus = QApplication::focusWidget();
  auto* box = qobject_cast<VESKSpinBox*>(focus);
  if (!box && focus) box = qobject_cast<VESKSpinBox*>(focus->parentWidget());
  if (!box || (within && !within->isAncestorOf(box))) return;
  // The edit may go on: a text inside the range stays as typed.
  box->refuse_text_out_of_range();
}

void VESKSpinBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      finish_typed_edit();
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      break;  // a step ends the edit (stepBy)
    default:
      if (!editing_) {
        editing_ = true;
        value_before_edit_ = value();
      }
  }
  QDoubleSpinBox::keyPressEvent(event);
}

void VESKSpinBox::focusOutEvent(QFocusEvent* event) {
  finish_typed_edit();
  QDoubleSpinBox::focusOutEvent(event);
}

void VESKSpinBox::stepBy(int steps) {
  // A step starts from the value in force; a typed text outside the range
  // is dropped by it, as the arrows show the value they set.
  editing_ = false;
  QDoubleSpinBox::stepBy(steps);
}
