// The drawings of the print list: the cross-section of the resistance mode,
// the connector symbols, the spacing sketch, the view sketch with its angles,
// the views of the connection; and the effective-number tables.
#include <cmath>

#include "build_paths.h"
#include "numeric.h"
#include "print_fixture.h"
#include "print_list.h"
#include "zoliplot.h"

namespace printtest {
namespace {

using Drawings = PrintTest;

// The section of the worked example below (tS = 40 mm, tM = 100 mm, one
// shear plane, a nail d = 4, l = 100) with the drawing options given.
std::string worked_example_section(double width, double height) {
  BRAMID_2_INPUT& in = bramid_2_data.input;
  in.graf_breite = width;
  in.graf_hoehe = height;
  in.t_sh = 40.0;
  in.t_mh = 100.0;
  in.schnittig = 1;
  in.vm_maske.vm_typ = 0;
  in.vm_maske.d = 4.0;
  in.vm_maske.l = 100.0;
  return Capture([](FILE* f) { Print_Cross_Section(&bramid_2_data, f); });
}

std::vector<std::string> lines_with(const std::vector<std::string>& block, const std::string& start) {
  std::vector<std::string> out;
  for (const std::string& l : block)
    if (l.rfind(start, 0) == 0) out.push_back(l);
  return out;
}

bool has_number_line(const std::vector<std::string>& block, const std::string& start,
                     const std::vector<double>& expected, double tol = 1e-4) {
  for (const std::string& l : lines_with(block, start)) {
    const std::vector<double> v = Numbers(l);
    if (v.size() != expected.size() + 1) continue;
    bool same = true;
    for (std::size_t i = 0; i < expected.size(); ++i) same = same && std::fabs(v[i + 1] - expected[i]) < tol;
    if (same) return true;
  }
  return false;
}

// The worked example: plot 10 cm x 8 cm, tS = 40 mm, tM = 100 mm, one shear
// plane, a nail d = 4, l = 100:
//   R = 0.55 tM = 55, L = 1.1 (-tM/2 - tS) = -99, T = 2 (tM + tS) = 280;
//   f = min(10 / 154, 6.8 / (140 + 198)) = 0.0201 cm/mm, s = 50 (1/50 = 0.02).
// The members reach y = ±T/2 = ±140, above the 2R = 110 of the rule: the
// window's top is 140 (mended; the rule gave 110, and the drawing stood 0.6 cm
// above its block over the heading). Window (-99, -258) to (55, 140), reserve
// (140 + 258) / 50 + 1 = 8.96 cm (before: 8.36). Chains at -140 - 0.6·50 =
// -170 and -140 - 60 = -200; shaft x from -90 to 10, head from -93 to -90
// over y ±8; all in cm at 1:50.
TEST_F(Drawings, CrossSectionWorkedExample) {
  const std::string dos = worked_example_section(10.0, 8.0);
  EXPECT_NE(Utf8(dos).find("Schnitt Maßstab 1:50"), std::string::npos);
  EXPECT_NE(dos.find("#LAYOUT RESERVE 8.96\n"), std::string::npos);
  const std::vector<std::vector<std::string>> g = Graphics(dos);
  ASSERT_EQ(g.size(), 1u);
  const std::vector<std::string>& b = g[0];
  // the window line: -99/50, 55/50, -258/50, 140/50
  EXPECT_NE(std::find(b.begin(), b.end(), "-1.980000 1.100000 -5.160000 2.800000"), b.end());
  // middle member x ±50, side member -90..-50, both over y ±140
  EXPECT_TRUE(has_number_line(b, " 24 ", {-1.0, 2.8, 1.0, -2.8}));
  EXPECT_TRUE(has_number_line(b, " 24 ", {-1.8, 2.8, -1.0, -2.8}));
  // nail shaft and head
  EXPECT_TRUE(has_number_line(b, " 24 ", {-1.8, 0.04, 0.2, -0.04}));
  EXPECT_TRUE(has_number_line(b, " 24 ", {-1.86, 0.16, -1.8, -0.16}));
  // the dimension lines of the two chains run at y = -3.4 and -4.0 cm
  int at_170 = 0, at_200 = 0;
  for (const std::string& l : lines_with(b, " 1 ")) {
    const std::vector<double> v = Numbers(l);
    if (v.size() == 5 && std::fabs(v[2] - v[4]) < 1e-9 && std::fabs(v[1] - v[3]) > 0.1) {
      at_170 += std::fabs(v[2] + 3.4) < 1e-6;
      at_200 += std::fabs(v[2] + 4.0) < 1e-6;
    }
  }
  EXPECT_EQ(at_170, 2);  // 40 and 100
  EXPECT_EQ(at_200, 1);  // 140
}

// Drawings asked larger than the page keep to its text area: 17 cm wide and
// 23 cm high (of its 25.4 cm, beside the drawing's heading and spacing). The
// worked example above asked 40 x 40 cm: f = min(17 / 154, (23 - 1.2) / 338)
// = min(0.1104, 0.0645) = 0.0645 cm/mm, s = 20 (1/20 = 0.05; 1/15 = 0.0667
// does not fit): the window (-99, -198 - 24) to (55, 140) is 154 / 20 = 7.7
// cm wide and 362 / 20 = 18.1 cm high. The 40 cm asked gave s = 10 and 35
// cm, off the paper. Every drawing of the lists of the demo connection (its
// views) and of the resistance mode (view sketch, section, spacing sketch),
// asked so large, stands within 17 x 23 cm (the window lines in page cm).
TEST_F(Drawings, DrawingsAskedLargerThanThePageStayWithinItsTextArea) {
  const std::string section = worked_example_section(40.0, 40.0);
  EXPECT_NE(Utf8(section).find("Schnitt Maßstab 1:20"), std::string::npos) << Utf8(section);
  ASSERT_EQ(Graphics(section).size(), 1u);
  const std::vector<double> w = Numbers(Graphics(section)[0][4]);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_NEAR(w[1] - w[0], 7.7, 1e-6);
  EXPECT_NEAR(w[3] - w[2], 18.1, 1e-6);

  for (const char* demo : {"Demo_01.inp", "Demo_02.inp"}) {
    SCOPED_TRACE(demo);
    Read(std::string(ZQ_DEMO_DIR) + "/" + demo);
    in().graf_breite = in().graf_hoehe = 40.0;
    in().druck_optionen |= (1 << 0) | (1 << 1) | (1 << 6);  // section, spacing sketch, views
    in().ansicht_einzel = 1;
    std::string message;
    ASSERT_EQ(Print_List_Calculate_And_Write(&data(), &message), 0) << message;
    const std::vector<std::vector<std::string>> g = Graphics(dir.read("Test_01.oli"));
    EXPECT_GE(g.size(), 3u);
    for (const std::vector<std::string>& block : g) {
      ASSERT_GT(block.size(), 4u);
      const std::vector<double> v = Numbers(block[4]);
      ASSERT_EQ(v.size(), 4u) << block[4];
      EXPECT_LE(std::fabs(v[1] - v[0]), 17.0 + 1e-9) << block[4];
      EXPECT_LE(std::fabs(v[3] - v[2]), 23.0 + 1e-9) << block[4];
    }
  }
}

TEST_F(Drawings, NoScaleFitsLeavesTheDrawingOutWithOneLine) {
  in().graf_breite = 0.001;
  in().graf_hoehe = 8.0;
  in().vm_maske.vm_typ = 29;
  std::string dos = Capture([](FILE* f) { Print_Cross_Section(&bramid_2_data, f); });
  EXPECT_TRUE(Graphics(dos).empty());
  EXPECT_NE(Utf8(dos).find("Schnitt: kein Maßstab bis 1:10000 passt"), std::string::npos);
  // a view whose plot size lies below its margins
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  data().check_nachweise(0);
  in().graf_breite = 2.4;
  dos = Capture([](FILE* f) { Print_View_Connection(&bramid_2_data, f); });
  EXPECT_TRUE(Graphics(dos).empty());
  EXPECT_EQ(Count(Utf8(dos), "kein Maßstab"), 1);
}

// The size-coded connector symbol: a white disc, then black sectors (a
// filled polygon each): d = 65 one sector (-90°, -180°), d = 120 none, a
// bolt nothing at all.
TEST_F(Drawings, ConnectorSymbols) {
  auto symbol = [](int type, double d) {
    return Capture([&](FILE* f) {
      OliPlotBeginUniform(f, -100, -100, 100, 100, 0.01, 0.0, nullptr);
      Plot_Connector_Symbol(0.0, 0.0, type, d);
    });
  };
  auto fills = [](const std::string& s) { return Count(s, "\n 18 "); };
  const std::string header = symbol(30, 65);
  const int base = fills(header);
  EXPECT_EQ(header.find("\n 1 "), std::string::npos);  // the bolt draws nothing
  EXPECT_EQ(fills(symbol(25, 65)) - base, 2);          // disc and one sector
  EXPECT_EQ(fills(symbol(25, 50)) - base, 2);
  EXPECT_EQ(fills(symbol(25, 80)) - base, 3);
  EXPECT_EQ(fills(symbol(25, 120)) - base, 1);  // the disc only
  EXPECT_EQ(fills(symbol(27, 60)) - base, 2);   // square: black, white quarter
}

std::string spacing_sketch(const std::string& list) {
  for (const std::vector<std::string>& g : Graphics(list)) {
    std::string s;
    for (const std::string& l : g) s += l + "\n";
    if (s.find("Bild 8.7") != std::string::npos) return s;
  }
  return std::string();
}

// The spacing sketch does not depend on the input: two lists with different
// fasteners carry the same block.
TEST_F(Drawings, SpacingSketchIsTheSameInEveryList) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
  const std::string dowel = spacing_sketch(Write_List());
  in().vm_maske.vm_typ = 30;  // a bolt of 16 mm
  in().vm_maske.d = 16.0;
  const std::string bolt = spacing_sketch(Write_List());
  ASSERT_FALSE(dowel.empty());
  EXPECT_TRUE(dowel == bolt);
}

// α1 = α2 = 0: no arc and no angle label; the force arrow lies on the x axis
// with its tip on the +x side. With α2 = 30 the angle labels appear.
TEST_F(Drawings, ViewSketchAngles) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
  std::string dos = Capture([](FILE* f) { Print_View_Sketch(&bramid_2_data, f); });
  std::vector<std::vector<std::string>> g = Graphics(dos);
  ASSERT_EQ(g.size(), 1u);
  std::string block;
  for (const std::string& l : g[0]) block += l + "\n";
  EXPECT_EQ(block.find("\xF8"), std::string::npos);  // no "°" label
  EXPECT_NE(block.find("Fv,d"), std::string::npos);
  // the arrow head: a filled triangle whose tip lies on y = 0 at x > 0
  bool tip = false;
  for (const std::string& l : lines_with(g[0], " 18 3 ")) {
    const std::vector<double> v = Numbers(l);
    tip = tip || (v.size() == 8 && v[2] > 0 && std::fabs(v[3]) < 1e-9);
  }
  EXPECT_TRUE(tip);
  in().alfa_mh = 30.0;
  dos = Capture([](FILE* f) { Print_View_Sketch(&bramid_2_data, f); });
  // Δ = α2 - α1 = 30° between the members and α2 = 30° to the force; α1 = 0
  // has no arc
  EXPECT_EQ(Count(dos,
                  "\xAE"
                  "30\xF8\xAF"),
            2);
}

// An empty position list draws the members and the axis symbol only; the
// member views are named after the members.
TEST_F(Drawings, ViewsOfTheConnection) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  data().check_nachweise(0);
  std::string dos = Capture([](FILE* f) { Print_View_Connection(&bramid_2_data, f); });
  EXPECT_EQ(Count(dos, "51 109 158 237"), 9);  // nine dowels
  {
    // The 10 mm of the steel plate is too short for its label: the label
    // stands after the dimension's second point, clear of the plate's edges,
    // not across them in its middle.
    std::vector<std::string> lines;
    for (std::size_t a = 0, b; a < dos.size(); a = b + 1) {
      b = dos.find('\n', a);
      if (b == std::string::npos) b = dos.size();
      lines.push_back(dos.substr(a, b - a));
    }
    int label = -1;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(" 10 ", 0) == 0 && lines[i].find("\xAE"
                                                          "10\xAF") != std::string::npos)
        label = int(i);
    ASSERT_GE(label, 0);
    double dimension_right = -1e9;
    for (int i = label - 1; i >= 0 && lines[i].rfind(" 10 ", 0) != 0; --i)
      if (lines[i].rfind(" 1 ", 0) == 0) {
        const std::vector<double> v = Numbers(lines[i]);
        if (v.size() == 5) dimension_right = std::max({dimension_right, v[1], v[3]});
      }
    EXPECT_GT(Numbers(lines[label])[1], dimension_right);
  }
  data().vm_gruppe.positionen.clear();
  dos = Capture([](FILE* f) { Print_View_Connection(&bramid_2_data, f); });
  EXPECT_EQ(Count(dos, "51 109 158 237"), 0);
  EXPECT_NE(dos.find("\xAEx\xAF"), std::string::npos);
  EXPECT_NE(dos.find("\xAEy\xAF"), std::string::npos);
  EXPECT_NE(dos.find("51 205 133 63"), std::string::npos);   // side members
  EXPECT_NE(dos.find("51 100 201 255"), std::string::npos);  // steel plate

  in().schnittig = 1;
  in().holzart_mh = 0;
  EXPECT_NE(Utf8(Capture([](FILE* f) { Print_View_Side_Members(&bramid_2_data, f); })).find("Ansicht Seitenholz 1"),
            std::string::npos);
  EXPECT_NE(Utf8(Capture([](FILE* f) { Print_View_Middle_Member(&bramid_2_data, f); })).find("Ansicht Seitenholz 2"),
            std::string::npos);
}

// n_ef of dowels, EN 1995-1-1 eq. (8.34): min(n, n^0.9 (a1 / 13 d)^0.25); at
// 90° n (8.35, linear between). d = 12, a1 = 84, n = 4:
// 4^0.9 = 3.48220, (84 / 156)^0.25 = 0.85662, n_ef = 2.98291 (0.01 %).
TEST_F(Drawings, EffectiveNumberTables) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
  const std::string dos = Capture([](FILE* f) { Print_Effective_Number_Section(&bramid_2_data, f, 84.0); });
  const std::vector<Table> t = Tables(dos);
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(t[0].rows.size(), 19u);
  const std::vector<double> n4 = Numbers(t[0].rows[2]);
  ASSERT_EQ(n4.size(), 8u);
  EXPECT_EQ(n4[0], 4.0);
  EXPECT_NEAR(n4[1], std::pow(4.0, 0.9) * std::pow(84.0 / 156.0, 0.25), 0.00005);
  EXPECT_NEAR(n4[1], 2.9829, 0.00005);
  EXPECT_NEAR(n4[7], 4.0, 1e-9);
  EXPECT_NE(Utf8(dos).find("Tabelle für Stabdübel und Bolzen mit ╬bd = 12.0 mm, a╬\\1╬r╬b = 84.0 mm"),
            std::string::npos);

  // Bit 5: the larger minimum a1 of the results (5 d = 60 mm) instead of 84.
  Set_Bit(1, &in().druck_optionen, 5);
  const std::string list = Utf8(Write_List());
  EXPECT_NE(list.find("a╬\\1╬r╬b = 60.0 mm╬r nach DIN EN 1995-1-1, Gl. (8.34)"), std::string::npos);

  // Wood screws: d = 8 the dowel table, d = 5 the nail table "Schrauben".
  in().vm_maske.vm_typ = 5;
  in().vm_maske.d = 8.0;
  EXPECT_NE(Utf8(Capture([](FILE* f) {
              Print_Effective_Number_Section(&bramid_2_data, f, 60.0);
            })).find("Stabdübel und Bolzen"),
            std::string::npos);
  in().vm_maske.d = 5.0;
  EXPECT_NE(Utf8(Capture([](FILE* f) {
              Print_Effective_Number_Section(&bramid_2_data, f, 60.0);
            })).find("Tabelle für Schrauben nicht vorgebohrt"),
            std::string::npos);
  // An LVL member takes precedence over the fastener type.
  in().holzart_mh = 10;
  EXPECT_NE(Utf8(Capture([](FILE* f) {
              Print_Effective_Number_Section(&bramid_2_data, f, 60.0);
            })).find("nach Zulassung Z--.1-847"),
            std::string::npos);
}

}  // namespace
}  // namespace printtest
