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
// hole is stated anew (its source and the class's note), two headings of
// the governing combination were added, the bearing's edge distance is
// worded anew, and the single plate's bearing takes the fastener's force
// once (the old list took it twice: 12.22 kN for the 6.11 kN of the
// fastener table) -- of its rows the force and the
// utilisation are left out, its resistance compared. The fastener table
// stands in two tables of the same rows now (the force's parts, then the
// resultant with the design; one table ran past the page), each
// underlining its own largest value: it is compared joined, cell by cell.
// The failure mark "!!" ends within the text area (left margin 16.6 cm, was
// 17: it stood in the page's margin). The plate's check states its
// strengths at its thickness and its net section's fracture (0.9 f_u /
// gamma_M2) beside the yield, in lines and in two columns of its table of
// their own (f_u,d, U_sigma,u): its heading and verdict are compared as
// lines, its table cell by cell without the two new columns (S235 of 8 and
// 16 mm: f_y 235, f_u 360 as before; the yield governs, 235 < 0.9 · 360 /
// 1.25 = 259.2, every figure stays); the bearing's f_u names its source.
// The bearing table states the spacings p1 and p2 each row took in two
// columns of their own, with a note, and marks no largest number of the
// whole table (it fell on the largest F_b,Rd): its rows are compared
// without them; the chapter says along which lines the holes' forces run.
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
  // The bearing's resistance is named F_b,Rd (EN 1993-1-8) with its table.
  if (old_list) {
    if (line == " F╬\\v,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r mit └╬\\M2╬r = 1.25 (DIN EN 1993-1-8, Tab. 2.1)")
      line = " F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1993-1-8, Tab. 3.4) mit └╬\\M2╬r = 1.25 (Tab. 2.1)";
    const std::string was = "╬rF╬\\v,Rd╬r";
    if (const size_t at = line.find(was); at != std::string::npos && line.find("Lage") != std::string::npos)
      line.replace(at, was.size(), "╬rF╬\\b,Rd╬r");
  }
  // The failure mark's place.
  if (old_list && line == "#LAYOUT MARGINS 1 17 0") line = "#LAYOUT MARGINS 1 16.6 0";
  // The plate's f_u in the bearing chapter without its source.
  if (const std::string unit = "N/mm╬/2╬r"; !old_list && line.rfind(" Seitenblech 1: t = ", 0) == 0)
    line.erase(line.find(unit) + unit.size());
  // The bearing's edge distance: its figure.
  if (line.rfind(" e╬\\1╬r = e╬\\2╬r = ", 0) == 0) line.erase(line.find(" mm") + 3);
  // A row of the bearing table without its force and utilisation, and
  // without the marks of its largest values; of the new list without the
  // spacings each row took (p1 and p2, its fourth and sixth cells).
  std::vector<std::string> w = Words(Without_Escapes(line));
  if (w.size() >= 7 && (w[2].rfind("innen/", 0) == 0 || w[2].rfind("Ende/", 0) == 0)) {
    if (!old_list && w.size() >= 9) {
      w.erase(w.begin() + 5);
      w.erase(w.begin() + 3);
    }
    std::string row = w[0];
    for (size_t i = 2; i + 1 < w.size(); ++i) row += " " + w[i];
    return row;
  }
  return line;
}

// The check of the timber member: from its heading with A_n to its
// utilisation.
bool Timber_Member_Check_Begins(const std::string& line) {
  return line.find(" Seitenholz 2 rechts╬r mit A╬\\n╬r = ") != std::string::npos;
}

// The check of the plate: its heading with A_n.
bool Plate_Member_Check_Begins(const std::string& line) {
  return line.find(" Seitenblech 1 links╬r mit A╬\\n╬r = ") != std::string::npos;
}

// The rows of the plate's table, each as its numbers, of the new list
// without its columns f_u,d (the third) and U_sigma,u (the thirteenth).
std::vector<std::vector<double>> Plate_Rows(const std::string& list, bool old_list) {
  std::vector<std::vector<double>> rows;
  for (const Table& t : Tables_With(list, "f╬\\y,d"))
    for (const std::string& row : t.rows) {
      std::vector<double> v = Row_Numbers(row);
      if (!old_list && v.size() == 14) {
        v.erase(v.begin() + 12);
        v.erase(v.begin() + 2);
      }
      rows.push_back(v);
    }
  return rows;
}

// Whether lines[i] begins the layout lines and the block of a fastener table
// (or of its part): "#LAYOUT FLAGS 640", "#LAYOUT MOVE 1 0.1", the block;
// *end then is the last of the two layout lines after it.
bool Fastener_Block(const std::vector<std::string>& lines, size_t i, size_t* end) {
  if (lines[i] != "#LAYOUT FLAGS 640" || i + 2 >= lines.size() || lines[i + 2] != "#SHOWTABLE") return false;
  bool fasteners = false;
  size_t k = i + 2;
  for (; k < lines.size() && lines[k] != "#END_OF_TEXT"; ++k)
    fasteners = fasteners || lines[k].find("MHi") != std::string::npos || lines[k].find("U╬\\F,v") != std::string::npos;
  *end = k + 2;
  return fasteners && *end < lines.size();
}

// The cells of the rows of the fastener tables, as both lists must hold them.
std::vector<std::vector<std::string>> Fastener_Cells(const std::string& list, bool old_list) {
  std::vector<std::vector<std::string>> cells;
  for (const Table& t : Fastener_Tables(list))
    for (const std::string& row : t.rows) cells.push_back(Words(Kept(Without_Escapes(row), old_list)));
  return cells;
}

std::vector<std::string> Kept_Lines(const std::string& list, bool old_list) {
  std::vector<std::string> kept;
  const std::vector<std::string> lines = Lines(Utf8(list));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (size_t end = 0; Fastener_Block(lines, i, &end)) {
      i = end;
      continue;
    }
    // The timber member loses its holes over its whole thickness now (the
    // old lists took half of it): its check is compared by hand below.
    if (Plate_Member_Check_Begins(lines[i])) {
      kept.push_back(Kept(lines[i], old_list));
      while (i < lines.size() && lines[i].rfind(" Maximale Ausnutzung des Stabes", 0) != 0) ++i;
      if (i < lines.size()) kept.push_back(lines[i]);
      continue;
    }
    if (Timber_Member_Check_Begins(lines[i])) {
      while (i < lines.size() && lines[i].rfind(" Maximale Ausnutzung des Stabes", 0) != 0) ++i;
      continue;
    }
    // The headings of the governing combination, each a paragraph of 9 lines.
    if (!old_list && lines[i].rfind(" Maßgebende Lastkombination der ", 0) == 0) {
      i += 8;
      continue;
    }
    // What each hole takes off the net section, a paragraph stated anew:
    // its text and the four lines around it.
    if (!old_list && lines[i].rfind(" Abzug je Loch im Nettoquerschnitt: ", 0) == 0) {
      kept.resize(kept.size() - 5);
      i += 3;
      continue;
    }
    // The governing failure mode of a fastener worked through, two
    // paragraphs stated anew: its equation and value, and its figures.
    if (!old_list && ((lines[i].rfind(" Nr. ", 0) == 0 && lines[i].find(" nach Gl.(") != std::string::npos) ||
                      lines[i].rfind(" mit f╬\\h,", 0) == 0)) {
      kept.resize(kept.size() - 5);
      i += 3;
      continue;
    }
    // The utilisation of the bearing, from the force it took.
    if (lines[i].rfind(" Maximale Ausnutzung der Lochleibungsskräfte", 0) == 0) continue;
    // The bearing table's columns and headings: the new list states the
    // spacings each row took in two columns of their own, and the note
    // that says what they are.
    if (lines[i] == "#SHOWTABLE" && i + 4 < lines.size() && lines[i + 4].find("╬rLage") != std::string::npos) {
      kept.push_back(lines[i]);
      kept.push_back(lines[i + 1]);
      i += 5;
      continue;
    }
    if (!old_list && (lines[i].rfind(" p╬\\1╬r, p╬\\2╬r der Tabelle: ", 0) == 0 ||
                      lines[i].rfind(" Die Kräfte der Löcher verlaufen ", 0) == 0)) {
      kept.resize(kept.size() - 5);
      i += 3;
      continue;
    }
    kept.push_back(Kept(lines[i], old_list));
  }
  return kept;
}

// The timber member C24 100 x 200 mm beside the single plate, one shear
// plane: each hole is taken off over the whole thickness, 100 mm (the old
// lists, and this program until now, took t/2 = 50 mm as if the fastener
// ended in the middle of the member). Dowels 8 mm, three in a section: A_n =
// 100 * 200 - 3 * 8 * 100 = 17600 mm² (was 18800); bolts M16 in holes of 17
// mm, two in a section: 20000 - 2 * 17 * 100 = 16600 mm² (was 18300).
// Exact products: tolerance 0.5 mm² of the printed whole number.
TEST(EarlierPlateHoles, APositionOfVersion103KeepsTheFiguresItWasDesignedWith) {
  for (auto [name, A_n] : {std::pair{"plate_hole_v103_dowel", 17600.0}, {"plate_hole_v103_bolt", 16600.0}}) {
    SCOPED_TRACE(name);
    zqtest::ScratchDir dir;
    const std::string data = std::string(ZQ_TEST_DATA_DIR) + "/" + name;
    const std::string inp = dir.file("Pos_01.inp"), oli = dir.file("Pos_01.oli");
    dir.write("Pos_01.inp", Read_File(data + ".inp"));
    dir.write("Pos_01.txt", Read_File(data + ".txt"));
    std::string output;
    ASSERT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {inp, oli}, &output), 0) << output;
    const std::string list = Utf8(dir.read("Pos_01.oli"));
    EXPECT_NEAR(Number_After(list, " Seitenholz 2 rechts╬r mit A╬\\n╬r = "), A_n, 0.5);
    const std::vector<std::string> now = Kept_Lines(dir.read("Pos_01.oli"), false);
    const std::vector<std::string> then = Kept_Lines(Read_File(data + ".old.oli"), true);
    ASSERT_EQ(now.size(), then.size());
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], then[i]) << "line " << i + 1;
    const std::vector<std::vector<std::string>> cells_now = Fastener_Cells(dir.read("Pos_01.oli"), false);
    const std::vector<std::vector<std::string>> cells_then = Fastener_Cells(Read_File(data + ".old.oli"), true);
    ASSERT_FALSE(cells_now.empty());
    EXPECT_EQ(cells_now, cells_then);
    const std::vector<std::vector<double>> plate_now = Plate_Rows(dir.read("Pos_01.oli"), false);
    ASSERT_FALSE(plate_now.empty());
    EXPECT_EQ(plate_now, Plate_Rows(Read_File(data + ".old.oli"), true));
  }
}

}  // namespace
}  // namespace printtest
