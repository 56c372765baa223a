// Positions saved before the input file stated a plate's hole (version 103
// and before) are designed with the hole their joint was designed with: a
// dowel drilled to d, an ordinary bolt in the normal hole of EN 1090-2,
// Table 11. Two such positions, written as that program wrote them: a grid
// of 3 x 3 dowels 8 mm (S235) through a steel plate S235 of 8 mm into C24
// 100 mm, and the same with bolts M16 (4.6) through 16 mm, in one shear
// plane, with the demo connection's three load combinations. Their lists,
// written by zq-printlist of the commit before the plate's hole (3092128)
// from the same files, are in data/ (*.old.oli); the list of this program
// holds the same lines but those that name the hole (which that program did
// not state) and those that later changes added.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

// The lines of a list that a change after the commit of the old lists
// added or reworded and that hold no figure of the design: the hole of the
// fastener in the plate, with its class and clearance.
bool Line_Of_A_Later_Change(const std::string& line) {
  for (const char* part : {"Loch d╬\\0╬r =", "Lochspiel"})
    if (line.find(part) != std::string::npos) return true;
  return false;
}

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Kept_Lines(const std::string& list) {
  std::vector<std::string> kept;
  for (const std::string& line : Lines(Utf8(list)))
    if (!Line_Of_A_Later_Change(line)) kept.push_back(line);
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
    const std::vector<std::string> now = Kept_Lines(dir.read("Pos_01.oli"));
    const std::vector<std::string> then = Kept_Lines(Read_File(data + ".old.oli"));
    ASSERT_EQ(now.size(), then.size());
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], then[i]) << "line " << i + 1;
  }
}

}  // namespace
}  // namespace printtest
