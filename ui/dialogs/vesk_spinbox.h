// The number field of every form: a double spin box that takes "." and "," as
// decimal separator and always shows ".".
//
// The line edit refuses every keystroke that would leave the pattern
// "-?[0-9]*[.,]?[0-9]{,9}" (an optional leading minus, integer digits, one
// separator, at most nine decimals). Every text the pattern admits is taken as
// the value at once while the user types ("" and "-" read as 0, "12," as 12,
// ",5" as 0.5), clamped into the range; when the edit ends the text is written
// anew from the value with the box's decimals and ".". No group separators are
// shown. The box never touches the C library's locale.
//
// Usable in Designer forms of any folder as a custom widget:
//   <customwidget><class>VESKSpinBox</class><extends>QDoubleSpinBox</extends>
//   <header>vesk_spinbox.h</header></customwidget>
// Set decimals before the range, so that the range is not rounded to the
// default two decimals.
#pragma once

#include <QDoubleSpinBox>
#include <QString>

class VESKSpinBox : public QDoubleSpinBox {
  Q_OBJECT
 public:
  explicit VESKSpinBox(QWidget* parent = nullptr);

  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  QString textFromValue(double value) const override;

 private:
  // The decimal separator admitted besides ".".
  QString second_separator_;
};
