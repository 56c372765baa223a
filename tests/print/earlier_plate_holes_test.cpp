// Positions saved before the input file stated a plate's hole (version 103
// and before) are designed with the hole their joint was designed with: a
// dowel drilled to d, an ordinary bolt in the normal hole of EN 1090-2,
// Table 11. Two such positions, written as that program wrote them (the
// demo connection's file with its plate turned into one side plate, version
// 103, the hole's reserves 96): a grid of 3 x 3 dowels 8 mm (S235) through a
// steel plate S235 of 8 mm into C24 100 mm, and a grid of 2 x 3 bolts M16
// (4.6) through 16 mm, in one shear plane, with the demo's three load
// combinations. Their lists data/plate_hole_v103_*.old.oli were written by
// zq-printlist of commit 3092128 (the last before the plate's hole, c2a7e98)
// from the same files. Read with the default hole of d + 1 mm the dowel's
// plate turned thin (F_v,Rk 5.186 -> 3.667 kN) and the bolt's thick (12.785
// -> 18.033 kN), with the spacings, net sections and bearing of the other
// hole.
//
// The list of this program holds every figure of the old one. It compares
// line by line but for what changed since on purpose, each named below: the
// hole is stated anew (its source and the class's note), the thick plate's
// modes carry EN's letters (code 15, 2.3 sqrt(M_y f_h d), was "Gl.(d)", is
// "Gl.(e)"), two headings of the governing combination were added, the
// bearing's edge distance is worded anew, and the single plate's bearing
// takes the fastener's force once (the old list took it twice: 12.22 kN
// for the 6.11 kN of the fastener table) -- of its rows the force and the
// utilisation are left out, its resistance compared.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A line as both lists must hold it.
std::string Kept(std::string line, bool old_list) {
  // The class of a plate without the note of its hole.
  const size_t note = line.find(" (Loch d╬\\0╬r = ");
  if (note != std::string::npos && line.find(" Blech") < note) line.erase(note);
  // The hole's source.
  const size_t open = line.find(" mm (", line.find(" Blech: Loch d╬\\0╬r = "));
  const size_t close = line.find("), Lochspiel");
  if (line.rfind(" Blech: Loch", 0) == 0 && open != std::string::npos && close != std::string::npos)
    line.replace(open + 5, close - open - 5, "...");
  // EN's letters of the thick plate's modes 13, 14, 15: c, d, e (were e, c, d).
  if (old_list) {
    for (auto [was, is] : {std::pair{"Gl.(e)", "Gl.(C)"}, {"Gl.(c)", "Gl.(D)"}, {"Gl.(d)", "Gl.(E)"}})
      for (size_t at; (at = line.find(was)) != std::string::npos;) line.replace(at, 6, is);
    for (auto [was, is] : {std::pair{"Gl.(C)", "Gl.(c)"}, {"Gl.(D)", "Gl.(d)"}, {"Gl.(E)", "Gl.(e)"}})
      for (size_t at; (at = line.find(was)) != std::string::npos;) line.replace(at, 6, is);
  }
  // The bearing's edge distance: its figure.
  if (line.rfind(" e╬\\1╬r = e╬\\2╬r = ", 0) == 0) line.erase(line.find(" mm") + 3);
  // A row of the bearing table without its force and utilisation.
  const std::vector<std::string> w = Words(line);
  if (w.size() >= 7 && (w[2].rfind("innen/", 0) == 0 || w[2].rfind("Ende/", 0) == 0)) {
    std::string row = w[0];
    const size_t end = w.size() - (w[w.size() - 2] == "╬u" ? 2 : 1);
    for (size_t i = 2; i < end; ++i) row += " " + w[i];
    return row;
  }
  return line;
}

std::vector<std::string> Kept_Lines(const std::string& list, bool old_list) {
  std::vector<std::string> kept;
  const std::vector<std::string> lines = Lines(Utf8(list));
  for (size_t i = 0; i < lines.size(); ++i) {
    // The headings of the governing combination, each a paragraph of 9 lines.
    if (!old_list && lines[i].rfind(" Maßgebende Lastkombination der ", 0) == 0) {
      i += 8;
      continue;
    }
    // The utilisation of the bearing, from the force it took.
    if (lines[i].rfind(" Maximale Ausnutzung der Lochleibungsskräfte", 0) == 0) continue;
    kept.push_back(Kept(lines[i], old_list));
  }
  return kept;
}

TEST(EarlierPlateHoles, APositionOfVersion103KeepsTheFiguresItWasDesignedWith) {
  for (const char* name : {"plate_hole_v103_dowel", "plate_hole_v103_bolt"}) {
    SCOPED_TRACE(name);
    zqtest::ScratchDir dir;
    const std::string data = std::string(ZQ_TEST_DATA_DIR) + "/" + name;
    const std::string inp = dir.file("Pos_01.inp"), oli = dir.file("Pos_01.oli");
    dir.write("Pos_01.inp", Read_File(data + ".inp"));
    dir.write("Pos_01.txt", Read_File(data + ".txt"));
    std::string output;
    ASSERT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {inp, oli}, &output), 0) << output;
    const std::vector<std::string> now = Kept_Lines(dir.read("Pos_01.oli"), false);
    const std::vector<std::string> then = Kept_Lines(Read_File(data + ".old.oli"), true);
    ASSERT_EQ(now.size(), then.size());
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], then[i]) << "line " << i + 1;
  }
}

}  // namespace
}  // namespace printtest
