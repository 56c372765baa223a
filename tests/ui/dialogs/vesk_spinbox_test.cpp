#include "vesk_spinbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <ostream>
#include <string>

#include "dialogs_fixture.h"
#include "platform.h"

using dialogs_test::finish_edit;
using dialogs_test::type_into;

namespace {

// The program's start-up on a German desk: the C library's locale from the
// environment except the numbers (as the entry sets it), and German (Germany)
// as Qt's default locale.
class GermanDesk : public ::testing::Environment {
 public:
  void SetUp() override {
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
};
::testing::Environment* const german_desk = ::testing::AddGlobalTestEnvironment(new GermanDesk);

struct TypedCase {
  const char* keys;
  double minimum;
  double value_while_typing;  // the value while the text is still being typed
  double value;               // after the edit
  const char* shown;          // the text after the edit
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class NumberField : public ::testing::TestWithParam<TypedCase> {};

// Two decimals, as most fields of the forms; a range around 0 unless the case
// names a minimum.
TEST_P(NumberField, TypedTextGivesTheValueAndIsShownWithAPoint) {
  const TypedCase& c = GetParam();
  VESKSpinBox box;
  box.setDecimals(2);
  box.setRange(c.minimum, 999);
  box.show();
  type_into(&box, QString::fromUtf8(c.keys));
  EXPECT_DOUBLE_EQ(box.value(), c.value_while_typing) << c.keys;
  finish_edit(&box);
  EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
  EXPECT_EQ(box.text().toStdString(), c.shown) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, NumberField,
    ::testing::Values(TypedCase{"1,5", -999, 1.5, 1.5, "1.50"}, TypedCase{"1.5", -999, 1.5, 1.5, "1.50"},
                      TypedCase{"12,", -999, 12, 12, "12.00"}, TypedCase{"12.", -999, 12, 12, "12.00"},
                      TypedCase{",5", -999, 0.5, 0.5, "0.50"}, TypedCase{"", -999, 0, 0, "0.00"},
                      TypedCase{"-", -999, 0, 0, "0.00"},
                      // 0 is below the range: the box takes its minimum.
                      TypedCase{"", 1, 1, 1, "1.00"}, TypedCase{"-", 1, 1, 1, "1.00"},
                      TypedCase{"-2,25", -999, -2.25, -2.25, "-2.25"},
                      // Refused keystrokes: a second separator, a letter, a blank, an inner minus.
                      TypedCase{"1.5.", -999, 1.5, 1.5, "1.50"}, TypedCase{"1,5,", -999, 1.5, 1.5, "1.50"},
                      TypedCase{"1,5.", -999, 1.5, 1.5, "1.50"}, TypedCase{"3a", -999, 3, 3, "3.00"},
                      TypedCase{"3 4", -999, 34, 34, "34.00"}, TypedCase{"3-4", -999, 34, 34, "34.00"},
                      // A third decimal in a field of two cannot be typed (no rounding).
                      TypedCase{"1,239", -999, 1.23, 1.23, "1.23"},
                      // Above the range: the value stays at the last number inside it while
                      // typing; the edit is refused and the value of before it returns.
                      TypedCase{"1000", -999, 100, 0, "0.00"}));

// A number outside the range never becomes the value: the field keeps what it
// had before the edit and says which limit the number crosses.
TEST(NumberFieldRange, ANumberOutsideTheRangeIsRefusedWithTheLimitNamed) {
  VESKSpinBox box;
  box.setDecimals(1);
  box.setRange(1, 999);
  box.setValue(60);
  box.show();
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"0",
       "Die Eingabe 0 liegt unter dem kleinsten zulässigen Wert 1.0 dieses Feldes und wird nicht übernommen; "
       "es gilt weiter 60.0."},
      {"-5", "Die Eingabe -5 liegt unter dem kleinsten zulässigen Wert 1.0"},
      {"0,5", "Die Eingabe 0.5 liegt unter dem kleinsten zulässigen Wert 1.0"},
      {"12345", "Die Eingabe 12345 liegt über dem größten zulässigen Wert 999.0 dieses Feldes"},
  };
  for (const auto& c : cases) {
    platform::clear_recorded();
    type_into(&box, QString::fromUtf8(c.keys));
    finish_edit(&box);
    EXPECT_DOUBLE_EQ(box.value(), 60.0) << c.keys;
    EXPECT_EQ(box.text(), QStringLiteral("60.0")) << c.keys;
    EXPECT_TRUE(platform::was_recorded(std::string("Exec_Box Hinweis: ") + c.message)) << c.keys;
  }
  // While the number is out of range the value does not follow it.
  int changes = 0;
  QObject::connect(&box, qOverload<double>(&QDoubleSpinBox::valueChanged), [&] { ++changes; });
  type_into(&box, QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(box.value(), 60.0);
  EXPECT_EQ(changes, 0);
  // Leaving the field ends the edit as Return does.
  platform::clear_recorded();
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&box, &out);
  QCoreApplication::processEvents();
  EXPECT_EQ(box.text(), QStringLiteral("60.0"));
  EXPECT_TRUE(platform::was_recorded("Die Eingabe 0 liegt unter dem kleinsten zulässigen Wert 1.0"));
  // A cleared field holds no number: it goes back without a message.
  platform::clear_recorded();
  type_into(&box, QString());
  finish_edit(&box);
  EXPECT_EQ(box.text(), QStringLiteral("60.0"));
  EXPECT_TRUE(platform::recorded().empty());
}

// The windows settle a field that still has the focus before they take it.
TEST(NumberFieldRange, TheFocusedFieldIsSettledOnlyWhenOutOfRange) {
  QWidget window;
  auto* box = new VESKSpinBox(&window);
  box->setDecimals(1);
  box->setRange(1, 999);
  box->setValue(60);
  window.show();
  QApplication::setActiveWindow(&window);
  box->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  type_into(box, QStringLiteral("8"));
  VESKSpinBox::finish_focused_edit(&window);
  EXPECT_DOUBLE_EQ(box->value(), 8.0);  // inside the range: the edit goes on
  QTest::keyClicks(box, QStringLiteral("000"));
  platform::clear_recorded();
  VESKSpinBox::finish_focused_edit(&window);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(box->value(), 60.0);  // the value of before the edit, not the 800 typed on the way
  EXPECT_TRUE(platform::was_recorded("Die Eingabe 8000 liegt über dem größten zulässigen Wert 999.0"));
}

TEST(NumberFieldPattern, NineDecimalsCanBeTypedButNotATenth) {
  VESKSpinBox box;
  box.setDecimals(9);
  box.setRange(-10, 10);
  box.show();
  type_into(&box, QStringLiteral("0,1234567891"));
  EXPECT_EQ(box.text(), QStringLiteral("0,123456789"));
  EXPECT_DOUBLE_EQ(box.value(), 0.123456789);
}

TEST(NumberFieldPattern, TheCommaStaysWhileTypingAndBecomesAPointAfterTheEdit) {
  VESKSpinBox box;
  box.setDecimals(1);
  box.setRange(0, 100);
  box.show();
  type_into(&box, QStringLiteral("7,5"));
  EXPECT_EQ(box.text(), QStringLiteral("7,5"));
  EXPECT_DOUBLE_EQ(box.value(), 7.5);
  finish_edit(&box);
  EXPECT_EQ(box.text(), QStringLiteral("7.5"));
}

// A field that takes what the input file keeps (the hole's clearance: six
// decimals, one at least shown): every decimal typed up to the sixth is the
// value as typed and is shown so; a seventh is not dropped but refused when
// the edit ends, the field keeping its value.
TEST(NumberFieldKeptDecimals, EveryDecimalTheFileKeepsIsTakenAsTyped) {
  VESKSpinBox box;
  box.setDecimals(1);
  box.setRange(0, 10);
  box.keep_typed_decimals(6, 1);
  box.show();
  const struct {
    const char* keys;
    double value;
    const char* shown;
  } taken[] = {{"0.45", 0.45, "0.45"},
               {"0,42", 0.42, "0.42"},
               {"0.415", 0.415, "0.415"},
               {"0.4567", 0.4567, "0.4567"},
               {"0.000001", 1e-6, "0.000001"},
               {"1", 1.0, "1.0"},
               {"0.419999", 0.419999, "0.419999"},
               {"10", 10.0, "10.0"},
               {"0", 0.0, "0.0"}};
  for (const auto& c : taken) {
    platform::clear_recorded();
    type_into(&box, QString::fromLatin1(c.keys));
    // The value follows the keys as typed, not rounded to a decimal shown.
    EXPECT_EQ(box.value(), c.value) << c.keys;
    finish_edit(&box);
    EXPECT_EQ(box.value(), c.value) << c.keys;
    EXPECT_EQ(box.text().toStdString(), c.shown) << c.keys;
    EXPECT_TRUE(platform::recorded().empty()) << c.keys;
  }
  box.setValue(0.415);
  for (const char* keys : {"0.4567891", "0,4150001", "1e-7"}) {
    platform::clear_recorded();
    type_into(&box, QString::fromLatin1(keys));
    finish_edit(&box);
    EXPECT_EQ(box.value(), 0.415) << keys;
    EXPECT_EQ(box.text(), QStringLiteral("0.415")) << keys;
    EXPECT_TRUE(platform::was_recorded(std::string("Die Eingabe \"") + keys +
                                       "\" ist keine Zahl, die dieses Feld nimmt (Ziffern mit \".\" oder \",\" und "
                                       "höchstens 6 Nachkommastellen, ohne Exponent), und wird nicht übernommen; es "
                                       "gilt weiter 0.415."))
        << keys;
  }
  // At its size the field shows the longest value it keeps whole (its width
  // came from the texts of its limits, "0.0" and "10.0", which cut it).
  const QLineEdit* edit = box.findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  box.setValue(9.999999);
  EXPECT_EQ(box.text(), QStringLiteral("9.999999"));
  for (const QSize size : {box.sizeHint(), box.minimumSizeHint()}) {
    box.resize(size);
    // The line edit keeps 2 px free on either side of its text.
    EXPECT_GE(edit->width() - 4, edit->fontMetrics().horizontalAdvance(box.text())) << size.width();
  }
}

TEST(NumberFieldDisplay, NoGroupSeparatorAndAPointWhateverTheLocale) {
  VESKSpinBox box;
  box.setDecimals(2);
  box.setRange(-99999, 99999);
  box.setValue(1234.5);
  EXPECT_EQ(box.text(), QStringLiteral("1234.50"));
  box.setDecimals(3);
  box.setValue(-0.25);
  EXPECT_EQ(box.text(), QStringLiteral("-0.250"));
  // A box whose own locale differs from the default (the table editor is German).
  box.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  box.setValue(4321.125);
  EXPECT_EQ(box.text(), QStringLiteral("4321.125"));
  box.setLocale(QLocale(QLocale::German));
  box.setValue(2.5);
  EXPECT_EQ(box.text(), QStringLiteral("2.500"));
}

TEST(NumberFieldDisplay, RightAlignedFromTheStart) {
  VESKSpinBox box;
  EXPECT_EQ(box.alignment(), Qt::AlignRight);
}

TEST(NumberFieldLocale, TheCLibraryKeepsThePointAfterTheBoxesWorked) {
  {
    VESKSpinBox box;
    box.setDecimals(2);
    box.show();
    type_into(&box, QStringLiteral("1,5"));
    finish_edit(&box);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  EXPECT_STREQ(text, "1.50");
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
