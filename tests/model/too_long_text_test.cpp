// What the list and the window say of a nail, staple or screw that passes
// through all its members: the adjective agrees with the noun ("der Nagel":
// "kürzeren Nagel"; "die Klammer", "die Schraube": "kürzere Klammer",
// "kürzere Schraube"; "kürzeren Klammer" stood before).
#include <gtest/gtest.h>

#include "check_shared.h"
#include "fastener_types.h"

namespace {

TEST(TooLongText, TheAdjectiveAgreesWithTheFastener) {
  const struct {
    int type, state;
    const char* text;
  } cases[] = {
      {FT_NAIL, 4, "Nagel ist zu lang => kürzeren Nagel wählen!"},
      {FT_STAPLE, 4, "Klammer ist zu lang => kürzere Klammer wählen!"},
      {FT_SCREW_FIRST, 4, "Schraube ist zu lang => kürzere Schraube wählen!"},
      // Any other penetration state, or a fastener that is not driven.
      {FT_STAPLE, 3, ""},
      {FT_NAIL, 0, ""},
      {FT_BOLT, 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Too_Long_Text(c.type, c.state).toStdString(), c.text);
  }
}

}  // namespace
