// The fastener dialog's refusals that compare a value with its limit, made
// at the limit less a hundredth, read true as printed: the value as typed,
// below the printed limit ("dU = 47.99 mm < 3 d = 48.00 mm", where "48 mm <
// 48 mm" stood).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <functional>

#include "vm_result_values.h"
#include "vm_subforms.h"

namespace {

// The printed number after a marker (its decimals kept), "" where none
// follows.
QString printed_after(const QString& text, const QString& marker) {
  const int at = text.indexOf(marker);
  if (at < 0) return QString();
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^-?[0-9.]+")).match(text.mid(at + marker.size()));
  return m.hasMatch() ? m.captured(0) : QString();
}

// Each refusal at its limit less a hundredth, the limits by hand:
// - a bolt washer below 3 d of EN 1995-1-1, 10.4.3: 3 · 16 = 48 mm;
// - the design's least tensile strength of a wood screw, staple or special
//   nail (its message 82): 10 N/mm²;
// - a nail's penetration below 4 d (DIN EN 1995-1-1/NA, NA.11): 4 · 4.2 =
//   16.8 mm.
// The value stands as typed, below the limit as printed; the printed limit
// is the hand limit within half a unit of its last digit.
TEST(StatedRefusals, EachRefusalAtItsLimitLessAHundredthReadsTrue) {
  VM_DATA_MASKE mask{};
  Erg_Verbindungsmittel erg{};
  const struct {
    const char* name;
    std::function<QString()> text;
    const char* value_marker;
    const char* limit_marker;
    double typed, limit;
  } cases[] = {
      {"washer", [] { return washer_rule_text(16.0, 47.99); }, "dU = ", "< 3 d = ", 47.99, 48.0},
      {"tensile strength",
       [&] {
         mask.f_uk = 9.99;
         return refusal_detail(82, mask, erg);
       },
       "fu,k = ", "kleiner als ", 9.99, 10.0},
      {"penetration",
       [&] {
         mask.d = 4.2;
         mask.l = 56.79;
         erg.t_pen = 16.79;
         return refusal_detail(8, mask, erg);
       },
       "tpen = ", "< 4 d = ", 16.79, 16.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = c.text();
    const QString value = printed_after(text, QString::fromUtf8(c.value_marker));
    const QString limit = printed_after(text, QString::fromUtf8(c.limit_marker));
    ASSERT_FALSE(value.isEmpty()) << text.toStdString();
    ASSERT_FALSE(limit.isEmpty()) << text.toStdString();
    EXPECT_EQ(value.toDouble(), c.typed) << value.toStdString();
    EXPECT_LT(value.toDouble(), limit.toDouble()) << text.toStdString();
    const int point = limit.indexOf(QLatin1Char('.'));
    const double unit = point < 0 ? 1.0 : std::pow(10.0, -(limit.size() - point - 1));
    EXPECT_NEAR(limit.toDouble(), c.limit, 0.5 * unit + 1e-9) << limit.toStdString();
  }
}

}  // namespace
