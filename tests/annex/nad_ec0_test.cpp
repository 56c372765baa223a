#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sstream>

#include "annex_test_util.h"
#include "nad_ec0.h"

using annextest::stream_of;
using annextest::written;

namespace {

// A block whose every double is distinct (two decimals), so that a value in
// the wrong place shows.
NAD_EC0_PARAM numbered_block() {
  NAD_EC0_PARAM b;
  NAD_EC0_Defaults(&b);
  double* all[] = {&b.building_factors[0][0][0],
                   &b.building_psi[0][0],
                   &b.bridge_factors[0][0][0],
                   &b.road_bridge_psi[0][0],
                   &b.footbridge_psi[0][0],
                   &b.railway_bridge_psi[0][0],
                   &b.railway_a[0]};
  const int sizes[] = {56, 48, 120, 42, 21, 93, 3};
  int n = 0;
  for (int a = 0; a < 7; ++a)
    for (int i = 0; i < sizes[a]; ++i) all[a][i] = (++n) / 100.0;  // exactly what "%.2f" and reading give back
  return b;
}

std::string pairs(const double (*p)[2], int count) {
  std::ostringstream o;
  char buf[64];
  for (int i = 0; i < count; ++i) {
    snprintf(buf, sizeof buf, " %.2f %.2f\n", p[i][0], p[i][1]);
    o << buf;
  }
  return o.str();
}

// The text form of the layouts 2 to 5 built by hand: the first part, the
// layout number, the bridge factors (14 kinds without pedestrian traffic in
// layouts 2 and 3), the psi triples and, from layout 5, the twelve psi2,E.
std::string layout_text(const NAD_EC0_PARAM& b, int layout) {
  std::ostringstream o;
  char buf[64];
  for (const auto& s : b.building_factors) o << pairs(s, 7);
  for (const auto& p : b.building_psi) {
    snprintf(buf, sizeof buf, " %.2f %.2f %.2f\n", p[0], p[1], p[2]);
    o << buf;
  }
  o << " " << layout << "\n";
  for (const auto& s : b.bridge_factors) {
    if (layout >= 4) {
      o << pairs(s, 15);
    } else {
      o << pairs(s, 7) << pairs(s + 8, 7);
    }
  }
  auto triples = [&](const double(*t)[3], int count) {
    for (int i = 0; i < count; ++i) {
      snprintf(buf, sizeof buf, " %.2f %.2f %.2f\n", t[i][0], t[i][1], t[i][2]);
      o << buf;
    }
  };
  triples(b.road_bridge_psi, 14);
  triples(b.footbridge_psi, 7);
  triples(b.railway_bridge_psi, 31);
  triples(&b.railway_a, 1);
  if (layout >= 5)
    for (const auto& p : b.building_psi) {
      snprintf(buf, sizeof buf, " %.2f", p[3]);
      o << buf;
    }
  return o.str();
}

bool same_values(const NAD_EC0_PARAM& a, const NAD_EC0_PARAM& b) {
  // The doubles from the first to the last (no padding between them).
  const size_t n = sizeof a.railway_a + offsetof(NAD_EC0_PARAM, railway_a) - offsetof(NAD_EC0_PARAM, building_factors);
  return std::memcmp(a.building_factors, b.building_factors, n) == 0;
}

}  // namespace

TEST(NadEc0, StandardValuesAsTheTablesOfTheStandard) {
  NAD_EC0_PARAM b;
  std::memset(&b, 0x55, sizeof b);
  NAD_EC0_Defaults(&b);
  EXPECT_EQ(b.version, 0);
  // Buildings, persistent: gamma_G 1.35/1.00, gamma_Q 1.50/0.
  EXPECT_EQ(b.building_factors[0][0][0], 1.35);
  EXPECT_EQ(b.building_factors[0][0][1], 1.0);
  EXPECT_EQ(b.building_factors[0][1][0], 1.5);
  EXPECT_EQ(b.building_factors[0][1][1], 0.0);
  // Accidental situation: accidental actions 1/1; seismic: earthquake 1/1.
  EXPECT_EQ(b.building_factors[1][5][0], 1.0);
  EXPECT_EQ(b.building_factors[2][6][1], 1.0);
  EXPECT_EQ(b.building_factors[3][6][0], 0.0);
  // Category E: psi 1.0/0.9/0.8/0.8; snow above 1000 m 0.7/0.5/0.2/0.5.
  EXPECT_EQ(b.building_psi[2][1], 0.9);
  EXPECT_EQ(b.building_psi[7][2], 0.2);
  EXPECT_EQ(b.building_psi[7][3], 0.5);
  // Bridges: rail load groups 11-31 persistent 1.45; other situations 1/0.
  EXPECT_EQ(b.bridge_factors[0][8][0], 1.45);
  EXPECT_EQ(b.bridge_factors[2][8][0], 1.0);
  EXPECT_EQ(b.bridge_factors[2][8][1], 0.0);
  EXPECT_EQ(b.road_bridge_psi[11][2], 0.5);
  EXPECT_EQ(b.footbridge_psi[3][1], 0.2);
  EXPECT_EQ(b.railway_bridge_psi[0][1], -0.1);
  EXPECT_EQ(b.railway_bridge_psi[16][1], 0.8);  // seventh of the seven 0.8/0.8
  EXPECT_EQ(b.railway_bridge_psi[17][1], 0.7);  // first of the six 0.8/0.7
  EXPECT_EQ(b.railway_bridge_psi[26][0], 0.75);
  EXPECT_EQ(b.railway_a[2], 0.6);
}

TEST(NadEc0, WrittenAndReadBackInLayout5) {
  const NAD_EC0_PARAM b = numbered_block();
  const std::string text = written([&](FILE* f) { EXPECT_EQ(NAD_EC0_Write(f, &b), 1); });
  // 28 + 12 lines, the layout line, 60 + 52 + 1 lines, psi2,E without a line feed.
  EXPECT_EQ(text.substr(0, 12), " 0.01 0.02\n ");
  EXPECT_NE(text.find("\n 5\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 28 + 12 + 1 + 60 + 52 + 1);
  EXPECT_EQ(text, layout_text(b, 5));

  NAD_EC0_PARAM r;
  NAD_EC0_Defaults(&r);
  FILE* f = stream_of(text);
  EXPECT_EQ(NAD_EC0_Read(f, &r), 1);
  fclose(f);
  EXPECT_EQ(r.version, 5);
  EXPECT_TRUE(same_values(r, b));
  EXPECT_EQ(written([&](FILE* g) { NAD_EC0_Write(g, &r); }), text);
}

TEST(NadEc0, OlderLayouts) {
  const NAD_EC0_PARAM b = numbered_block();
  for (int layout : {2, 3, 4, 5}) {
    SCOPED_TRACE(layout);
    NAD_EC0_PARAM r;
    NAD_EC0_Defaults(&r);
    FILE* f = stream_of(layout_text(b, layout));
    EXPECT_EQ(NAD_EC0_Read(f, &r), 1);
    fclose(f);
    EXPECT_EQ(r.version, layout);
    EXPECT_EQ(std::memcmp(r.building_factors, b.building_factors, sizeof b.building_factors), 0);
    EXPECT_EQ(std::memcmp(r.road_bridge_psi, b.road_bridge_psi, sizeof b.road_bridge_psi), 0);
    EXPECT_EQ(std::memcmp(r.railway_a, b.railway_a, sizeof b.railway_a), 0);
    for (int s = 0; s < 4; ++s)
      for (int k = 0; k < 15; ++k) {
        // Layouts 2 and 3 give pedestrian traffic (kind 8) the factors of
        // road traffic (kind 7).
        const int from = layout <= 3 && k == 7 ? 6 : k;
        EXPECT_EQ(r.bridge_factors[s][k][0], b.bridge_factors[s][from][0]) << s << " " << k;
        EXPECT_EQ(r.bridge_factors[s][k][1], b.bridge_factors[s][from][1]) << s << " " << k;
      }
    NAD_EC0_PARAM standard;
    NAD_EC0_Defaults(&standard);
    for (int c = 0; c < 12; ++c) {
      for (int j = 0; j < 3; ++j) EXPECT_EQ(r.building_psi[c][j], b.building_psi[c][j]);
      // psi2,E first came with layout 5; before, it keeps the block's value.
      EXPECT_EQ(r.building_psi[c][3], layout >= 5 ? b.building_psi[c][3] : standard.building_psi[c][3]);
    }
  }
}

TEST(NadEc0, SectionEndingAfterTheTriplesKeepsTheBridgePart) {
  const NAD_EC0_PARAM b = numbered_block();
  std::string text = layout_text(b, 5);
  text = text.substr(0, text.find("\n 5\n") + 1);  // the first part only
  NAD_EC0_PARAM r;
  NAD_EC0_Defaults(&r);
  FILE* f = stream_of(text);
  EXPECT_EQ(NAD_EC0_Read(f, &r), 0);
  fclose(f);
  NAD_EC0_PARAM standard;
  NAD_EC0_Defaults(&standard);
  EXPECT_EQ(r.version, 2);  // set before the layout number, which is missing
  EXPECT_EQ(std::memcmp(r.building_factors, b.building_factors, sizeof b.building_factors), 0);
  EXPECT_EQ(std::memcmp(r.bridge_factors, standard.bridge_factors, sizeof standard.bridge_factors), 0);
  EXPECT_EQ(std::memcmp(r.railway_bridge_psi, standard.railway_bridge_psi, sizeof standard.railway_bridge_psi), 0);
  EXPECT_EQ(r.building_psi[0][3], standard.building_psi[0][3]);
}

TEST(NadEc0, DamagedValueEndsTheRead) {
  const NAD_EC0_PARAM b = numbered_block();
  std::string text = layout_text(b, 5);
  text.replace(text.find(" 0.03 0.04"), 5, " x.03");  // third value damaged
  NAD_EC0_PARAM r;
  NAD_EC0_Defaults(&r);
  FILE* f = stream_of(text);
  EXPECT_EQ(NAD_EC0_Read(f, &r), 0);
  fclose(f);
  EXPECT_EQ(r.building_factors[0][0][1], 0.02);
  EXPECT_EQ(r.building_factors[0][1][0], 1.5);  // standard value kept
  EXPECT_EQ(r.building_factors[0][2][0], 1.35);
}

TEST(NadEc0, OlderLayoutBehindTheKeyLine) {
  // Version 0 of the first part: the persistent situation only, then the
  // twelve psi triples; the next "#NAD" stays for the next annex.
  std::string text = "#NAD\n 18 x\n Lastfaktoren 0\n";
  for (int k = 0; k < 7; ++k) text += " 1.11 0.22\n";
  for (int c = 0; c < 12; ++c) text += " 0.33 0.44 0.55\n";
  text += "#NAD\n";
  FILE* f = stream_of(text);
  char line[64];
  fgets(line, sizeof line, f);
  NAD_EC0_PARAM r;
  NAD_EC0_Defaults(&r);
  EXPECT_EQ(NAD_EC0_Read(f, &r, 0), 0);  // the older layout has no second part
  EXPECT_EQ(r.building_factors[0][6][0], 1.11);
  EXPECT_EQ(r.building_factors[1][0][0], 1.0);  // accidental: standard kept
  EXPECT_EQ(r.building_psi[11][2], 0.55);
  EXPECT_EQ(r.building_psi[11][3], 0.5);
  EXPECT_EQ(r.version, 2);
  while (fgets(line, sizeof line, f) && line[0] == '\n') {
  }
  EXPECT_STREQ(line, "#NAD\n");
  fclose(f);

  // Without the key nothing is read.
  f = stream_of("#NAD\n 4 y\n EC5 Parameter\n#NAD\n Lastfaktoren 1\n 9 9\n");
  fgets(line, sizeof line, f);
  NAD_EC0_Defaults(&r);
  EXPECT_EQ(NAD_EC0_Read(f, &r, 0), 0);
  EXPECT_EQ(r.building_factors[0][0][0], 1.35);
  EXPECT_EQ(r.version, 0);
  fclose(f);
}
