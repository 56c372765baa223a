// Where a timber member's minimum spacings come from, as the list, the
// arrangement page and the refusals cite it: the rule the design takes
// gives the figures the citation names. Kerto-S and Kerto-Q take sets of
// their own for nails (and screws of the nail rules), bolts (and larger
// screws) and dowels; staples keep Table 8.3, the other kinds the tables of
// EN 1995-1-1. Each a1 along the grain (α = 0) by hand from the set cited.
#include <gtest/gtest.h>

#include <string>

#include "bramid_2_data.h"
#include "vm_spacing.h"

namespace {

TEST(SpacingSource, TheRuleCitedGivesTheFigures) {
  const struct {
    int type, kind;
    double d, rho;
    const char* source;  // the start of the citation
    double a1;           // mm, α = 0, by hand from the rule cited
  } cases[] = {
      // Kerto-S, nails: Table 8.2 up to 420 kg/m³ whatever its 480, (5 + 5) d
      // for d < 5 mm, (5 + 7) d from 5 mm.
      {FT_NAIL, MAT_KERTO_S, 4.0, 480, "Regel für Furnierschichtholz Kerto-S (Nägel wie DIN EN 1995-1-1, Tab. 8.2",
       10 * 4.0},
      {FT_NAIL, MAT_KERTO_S, 5.5, 480, "Regel für Furnierschichtholz Kerto-S (Nägel wie", 12 * 5.5},
      // Wood screws of up to 6.01 mm and the self-tapping screws of up to
      // 6.1 mm take the nails' set, larger ones the bolts' (4 + 3) d.
      {2, MAT_KERTO_S, 6.0, 480, "Regel für Furnierschichtholz Kerto-S (Nägel", 12 * 6.0},
      {2, MAT_KERTO_S, 6.02, 480, "Regel für Furnierschichtholz Kerto-S (Bolzen, nicht DIN EN 1995-1-1, Tab. 8.4)",
       7 * 6.02},
      {11, MAT_KERTO_Q, 6.1, 480, "Regel für Furnierschichtholz Kerto-Q (Nägel, nicht DIN EN 1995-1-1, Tab. 8.2)",
       (5 + 2) * 6.1},
      {11, MAT_KERTO_Q, 6.11, 480, "Regel für Furnierschichtholz Kerto-Q (Bolzen", 4 * 6.11},
      // Bolts and dowels: Kerto-S (4 + 3) d, Kerto-Q 4 d and (3 + 1) d.
      {FT_BOLT, MAT_KERTO_S, 12, 480, "Regel für Furnierschichtholz Kerto-S (Bolzen", 7 * 12.0},
      {FT_BOLT, MAT_KERTO_Q, 12, 480, "Regel für Furnierschichtholz Kerto-Q (Bolzen", 4 * 12.0},
      {FT_DOWEL, MAT_KERTO_S, 12, 480,
       "Regel für Furnierschichtholz Kerto-S (Stabdübel, nicht DIN EN 1995-1-1, Tab. 8.5)", 7 * 12.0},
      {FT_DOWEL, MAT_KERTO_Q, 12, 480, "Regel für Furnierschichtholz Kerto-Q (Stabdübel", 4 * 12.0},
      // Staples in Kerto keep Table 8.3 with 0.85 (crown at 90°): (10 + 5)
      // d 0.85.
      {FT_STAPLE, MAT_KERTO_S, 2.0, 480, "DIN EN 1995-1-1, Tab. 8.3", 15 * 2.0 * 0.85},
      // Softwood: Table 8.2 for ρk 350 (5 + 5) d, a bolt Table 8.4 (4 + 1) d.
      {FT_NAIL, MAT_SOFTWOOD, 4.0, 350, "DIN EN 1995-1-1, Tab. 8.2", 10 * 4.0},
      {FT_BOLT, MAT_SOFTWOOD, 12, 350, "DIN EN 1995-1-1, Tab. 8.4", 5 * 12.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " in " + std::to_string(c.kind) + ", d " + std::to_string(c.d));
    double a[6] = {};
    const int code = Min_Spacings({c.type, 0, 0, 0, c.kind, c.rho, c.d, c.d, 0.0, 90.0, 0}, a);
    EXPECT_NEAR(a[0], c.a1, 1e-9);
    const QString source = Timber_Spacing_Source(code, c.type, c.kind, c.d);
    EXPECT_TRUE(source.startsWith(QString::fromUtf8(c.source))) << source.toStdString();
  }
}

}  // namespace
