// The number field of every form: a double spin box that takes "." and "," as
// decimal separator and always shows ".".
//
// The line edit refuses every keystroke that would leave the pattern
// "-?[0-9]*[.,]?[0-9]{,9}" (an optional leading minus, integer digits, one
// separator, at most nine decimals) or type more decimals than the field
// shows, so that no typed digit is rounded away. A text inside the range is
// taken as the value at once while the user types ("" and "-" read as 0,
// "12," as 12, ",5" as 0.5); a text outside the range is not: the value stays
// as it was. When the edit ends (Return, Enter, the focus leaves, or
// finish_typed_edit) a number outside the range is refused: the field goes
// back to its value before the edit and a message names the limit. Nothing is
// ever clamped silently. When the edit ends the text is written anew from the
// value with the box's decimals and ".". No group separators are shown. The
// box never touches the C library's locale.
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

  // Invalid: outside the pattern or more decimals than the field shows;
  // Intermediate: a number outside the range (or no number where 0 is
  // outside it); Acceptable: a number inside the range.
  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  QString textFromValue(double value) const override;
  // Wide enough for the texts of the range, and where decimals beyond those
  // always shown are kept (set_least_shown_decimals), for all of them.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Ends an edit in progress. A typed number outside the range is refused:
  // the field takes its value of before the edit again and a message (shown
  // once the current event is done) names the limit. A text without a number
  // outside the range goes back the same way, without a message. Returns false
  // when the text was refused.
  bool finish_typed_edit();
  // Refuses, as finish_typed_edit does, a number outside the range typed into
  // the field that has the keyboard focus, when it lies inside `within`
  // (anywhere when null); a text inside the range stays and its edit goes on.
  // The windows call it before they take their fields into the data, since a
  // tool-bar button does not take the focus from the field.
  static void finish_focused_edit(const QWidget* within);
  // Why the range ends where it ends (a rule that set it): added to the
  // message of a refused number below the minimum or above the maximum;
  // empty for none.
  void set_limit_reasons(const QString& below_minimum, const QString& above_maximum);
  // A value read from a record, which the field shows rounded to its
  // decimals: the field keeps it whole until its value changes (an edit, a
  // step, another value set); kept_value() gives it back as read, after a
  // change the value the field shows.
  void set_kept_value(double value);
  double kept_value() const;
  // A field whose typed text is kept as typed (the load table's cells): a
  // text outside the pattern ("1e-7") or with more decimals than the field
  // keeps is not dropped keystroke by keystroke but refused when the edit
  // ends, the field going back to its value of before, with a message that
  // says what the field takes.
  void set_refuse_malformed(bool refuse);
  // The value shown with at least `least` decimals and those beyond them
  // that are not trailing zeros (the field keeps decimals()); -1, the
  // default: always decimals().
  void set_least_shown_decimals(int least);
  // The decimals always shown (decimals() where the field shows them all).
  int least_shown_decimals() const;
  // A field that takes what the input file keeps of its value: up to `kept`
  // decimals as typed (set_refuse_malformed: more are refused with a message
  // when the edit ends, the field keeping its value), shown with at least
  // `least_shown` (set_least_shown_decimals). The number fields of the
  // windows and sub-forms that hold a value of the input file (input_file.h
  // names the decimals it keeps), the load table's cells.
  void keep_typed_decimals(int kept, int least_shown);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void stepBy(int steps) override;

 private:
  // The refusal of finish_typed_edit; the edit of a text inside the range
  // goes on.
  bool refuse_text_out_of_range();
  // The message of a refused number, "" when the number is inside the range.
  QString refusal_text(double typed) const;
  // The message of a text that is no number the field takes.
  QString malformed_text(const QString& typed) const;
  // The text is a number in the field's pattern with no more decimals than
  // the field keeps.
  bool well_formed(const QString& text) const;
  // The width of the decimals kept beyond those always shown.
  int unshown_decimals_width() const;

  // The decimal separator admitted besides ".".
  QString second_separator_;
  // Set by the first keystroke of an edit, cleared when the edit ends.
  bool editing_ = false;
  // The value when the edit began: a refused text brings it back.
  double value_before_edit_ = 0.0;
  // The reasons of the limits (set_limit_reasons).
  QString minimum_reason_;
  QString maximum_reason_;
  // The value of set_kept_value while the field's value has not changed.
  double kept_ = 0.0;
  bool kept_whole_ = false;
  bool refuse_malformed_ = false;
  int least_shown_decimals_ = -1;
};
