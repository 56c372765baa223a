// Fastener catalogue files: the shipped data, the file format, damaged files
// and the accessors by type code.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "build_paths.h"
#include "catalogue.h"
#include "fastener_types.h"
#include "platform.h"
#include "reduvorore.h"
#include "test_support.h"

namespace {

// Ends in a slash because the picture test appends file names to it directly.
const std::string kShipped = std::string(ZQ_DIST_DIR) + "/zq-bramid/data/";

// Every test starts with empty catalogues and a chosen data folder.
class Catalogue : public ::testing::Test {
 protected:
  // The catalogues are globals, and a reader that has succeeded once does not read again, so each
  // test needs the reset to see its own files. Clearing the recorder lets tests count messages
  // from zero. The data folder is the scratch folder, so a test that wants the shipped files must
  // call use_shipped() before its first reader.
  void SetUp() override {
    Reset_Fastener_Catalogues();
    platform::clear_recorded();
    Set_CurOb_Privat_Datapath(scratch.path().c_str());
  }
  // Runs while scratch still exists, so the global data path is moved back to the shipped folder
  // before the scratch member is destroyed.
  void TearDown() override {
    Reset_Fastener_Catalogues();
    Set_CurOb_Privat_Datapath(kShipped.c_str());
  }
  // Changes the path only. Catalogues that are already loaded keep their rows until they are
  // reset.
  void use_shipped() { Set_CurOb_Privat_Datapath(kShipped.c_str()); }
  void write(const std::string& name, const std::string& text) { scratch.write(name, text); }
  // The recorder also holds lines of other platform calls. rfind with start position 0 can match
  // only at the beginning of a line, so this keeps the lines that start with PrintMessage, in
  // their recorded order.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const std::string& line : platform::recorded())
      if (line.rfind("PrintMessage", 0) == 0) out.push_back(line);
    return out;
  }
  zqtest::ScratchDir scratch;
};

// Goes through Fastener_Row_Length instead of reading row.l, because a nail row may carry up to 60
// lengths while a wood screw row of 31 is already refused.
std::vector<double> lengths(const FASTENER_ROW& row) {
  std::vector<double> out;
  for (int j = 0; j < row.n_l; ++j) out.push_back(Fastener_Row_Length(&row, j));
  return out;
}
// Copies the first n_l entries of l_ef, so a row without lengths gives an empty vector. It is of
// no use for nails, which have no effective length.
std::vector<double> effective(const FASTENER_ROW& row) { return {row.l_ef, row.l_ef + row.n_l}; }
using V = std::vector<double>;

// ---------------------------------------------------------------------------
// Shipped files: edition, row count and one sample row each, compared with
// the values of the data README (real values of the standards and approvals,
// estimated values as chosen there).

TEST_F(Catalogue, ShippedFilesLoadWithoutMessage) {
  use_shipped();
  // Holds the 18 readers behind the 11 fastener and 7 connector catalogues checked below. A new
  // catalogue needs its reader here as well as an entry in one of the two tables, otherwise its
  // count is compared while it is still empty.
  int (*const readers[])() = {Read_ec5_nagel,          Read_ec5_klammer,        Read_ec5_schraube,
                              Read_ec5_assy_plus_vg_z, Read_ec5_assy_plus_vg_s, Read_ec5_spax_s_vg,
                              Read_ec5_spax_s_tg,      Read_ec5_spax_t_tg,      Read_ec5_sondernagel,
                              Read_ec5_ringduebel_a1,  Read_ec5_schduebel_c1,   Read_ec5_schduebel_c5,
                              Read_ec5_schduebel_c10,  Read_ec5_schduebel_B1,   Read_ec5_schduebel_c2,
                              Read_ec5_schduebel_c11,  Read_ec5_simpson_cna,    Read_ec5_simpson_csa};
  for (auto reader : readers) EXPECT_EQ(reader(), 1);
  // A return value of 1 alone would not show that a reader had also complained, so silence is
  // checked separately.
  EXPECT_TRUE(messages().empty());

  // The entries point at the global catalogues that the readers fill in place. The edition is
  // compared too because it can decide how a row is split, as AssyRowLayoutFollowsTheEdition
  // shows.
  struct Expect {
    const char* name;
    const FASTENER_CATALOGUE* cat;
    int edition, count;
  };
  // clang-format off
  const Expect fasteners[] = {
      {"nagel", &Catalogue_ec5_nagel, 1, 15},           {"klammer", &Catalogue_ec5_klammer, 1, 3},
      {"schraube", &Catalogue_ec5_schraube, 1, 7},      {"assy z", &Catalogue_ec5_assy_plus_vg_z, 2, 4},
      {"assy s", &Catalogue_ec5_assy_plus_vg_s, 2, 4},  {"spax s vg", &Catalogue_ec5_spax_s_vg, 1, 4},
      {"spax s tg", &Catalogue_ec5_spax_s_tg, 1, 8},    {"spax t tg", &Catalogue_ec5_spax_t_tg, 1, 3},
      {"sondernagel", &Catalogue_ec5_sondernagel, 1, 5}, {"cna", &Catalogue_ec5_simpson_cna, 1, 1},
      {"csa", &Catalogue_ec5_simpson_csa, 1, 2},
  };
  // clang-format on
  for (const Expect& e : fasteners) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.cat->edition, e.edition);
    EXPECT_EQ(e.cat->count, e.count);
    // Plausibility of every row: rising diameters and lengths, 0 <= l_ef <= l.
    for (int i = 0; i < e.cat->count; ++i) {
      const FASTENER_ROW& r = e.cat->rows[i];
      EXPECT_GT(r.d, 0.0);
      EXPECT_GE(r.dk, r.d);
      // The first row has no predecessor. The strict comparison also rules out two rows of equal
      // diameter, where Fastener_Row_By_Diameter would return the later one and never the earlier.
      if (i > 0) {
        EXPECT_GT(r.d, e.cat->rows[i - 1].d);
      }
      EXPECT_GT(r.n_l, 0);
      for (int j = 1; j < r.n_l; ++j) {
        EXPECT_GT(Fastener_Row_Length(&r, j), Fastener_Row_Length(&r, j - 1));
      }
      // Nail rows are left out because they have no effective length, so nothing may be concluded
      // from their l_ef.
      if (e.cat != &Catalogue_ec5_nagel) {
        for (int j = 0; j < r.n_l; ++j) {
          // The lower bound is strict: an effective length of 0 fails here, while one equal to the
          // full length passes.
          EXPECT_GT(r.l_ef[j], 0.0);
          EXPECT_LE(r.l_ef[j], r.l[j]);
        }
      }
    }
  }

  // Nails, DIN 1151: 3.1 x 65/70/80; head 2 d; 4.2 mm: head 1.5 d (estimate).
  const FASTENER_ROW& nail = Catalogue_ec5_nagel.rows[5];
  EXPECT_DOUBLE_EQ(nail.d, 3.1);
  EXPECT_DOUBLE_EQ(nail.dk, 6.2);
  EXPECT_EQ(lengths(nail), (V{65, 70, 80}));
  // 1.5 x 4.2 = 6.3; the factor 2 of the row above would give 8.4.
  EXPECT_DOUBLE_EQ(Catalogue_ec5_nagel.rows[8].dk, 6.3);
  // Staples 1.8 mm: crown 6 d, coated length l/2 rounded down.
  const FASTENER_ROW& staple = Catalogue_ec5_klammer.rows[1];
  EXPECT_DOUBLE_EQ(staple.d, 1.8);
  EXPECT_DOUBLE_EQ(staple.dk, 10.8);
  EXPECT_EQ(lengths(staple), (V{45, 50, 55, 60, 65, 70, 75, 80}));
  // The odd lengths show the rounding: 45 / 2 = 22.5 becomes 22 and 55 / 2 = 27.5 becomes 27.
  EXPECT_EQ(effective(staple), (V{22, 25, 27, 30, 32, 35, 37, 40}));
  // DIN 571 8 mm: d1 5.6, s 13, k 5.5, l_ef = 0.6 l.
  const FASTENER_ROW& screw = Catalogue_ec5_schraube.rows[3];
  EXPECT_DOUBLE_EQ(screw.d, 8.0);
  EXPECT_DOUBLE_EQ(screw.d1, 5.6);
  EXPECT_DOUBLE_EQ(screw.dk, 13.0);
  EXPECT_DOUBLE_EQ(screw.k, 5.5);
  EXPECT_DOUBLE_EQ(screw.fak_lef, 0.6);
  ASSERT_EQ(screw.n_l, 13);
  EXPECT_DOUBLE_EQ(screw.l[12], 200.0);
  // 0.6 x 200 = 120. The reader forms this product itself and 0.6 has no exact binary form, hence
  // the tolerance.
  EXPECT_NEAR(screw.l_ef[12], 120.0, 1e-9);
  // ASSY plus VG 8 mm cylinder head: core 5.0 (approval), 17 lengths to 580,
  // l_ef = l - 2 d.
  const FASTENER_ROW& assy = Catalogue_ec5_assy_plus_vg_z.rows[1];
  EXPECT_DOUBLE_EQ(assy.d1, 5.0);
  EXPECT_DOUBLE_EQ(assy.dk, 10.0);
  ASSERT_EQ(assy.n_l, 17);
  EXPECT_DOUBLE_EQ(assy.l[16], 580.0);
  // 580 - 2 x 8 = 564. In an edition 2 file this value stands in the row itself and is not
  // calculated by the reader.
  EXPECT_DOUBLE_EQ(assy.l_ef[16], 564.0);
  const FASTENER_ROW& assy_s = Catalogue_ec5_assy_plus_vg_s.rows[3];
  EXPECT_DOUBLE_EQ(assy_s.dk, 20.75);
  ASSERT_EQ(assy_s.n_l, 13);
  EXPECT_DOUBLE_EQ(assy_s.l_ef[12], 576.0);
  // SPAX full thread 10 mm: lengths 120 .. 800, x = 20 in every band.
  const FASTENER_ROW& spax = Catalogue_ec5_spax_s_vg.rows[2];
  ASSERT_EQ(spax.n_l, 16);
  // 120 - 20 = 100 for the shortest length, and 800 - 20 = 780 for the longest one below.
  EXPECT_DOUBLE_EQ(spax.l_ef[0], 100.0);
  EXPECT_DOUBLE_EQ(spax.l[15], 800.0);
  EXPECT_DOUBLE_EQ(spax.l_ef[15], 780.0);
  // SPAX partial thread placeholder rows.
  EXPECT_EQ(lengths(Catalogue_ec5_spax_s_tg.rows[0]), (V{40, 45, 50}));
  // The lengths 45 and 50 share the value 24. Effective lengths need not rise, which is why the
  // loop above demands rising values of the full lengths only.
  EXPECT_EQ(effective(Catalogue_ec5_spax_s_tg.rows[0]), (V{18, 24, 24}));
  const FASTENER_ROW& washer = Catalogue_ec5_spax_t_tg.rows[2];
  EXPECT_DOUBLE_EQ(washer.dk, 25.0);
  ASSERT_EQ(washer.n_l, 19);
  EXPECT_DOUBLE_EQ(washer.l[18], 520.0);
  EXPECT_DOUBLE_EQ(washer.l_ef[18], 120.0);
  // Anchor nail 4.0: profiled length 0.6 l.
  const FASTENER_ROW& special = Catalogue_ec5_sondernagel.rows[3];
  EXPECT_DOUBLE_EQ(special.dk, 8.0);
  EXPECT_EQ(lengths(special), (V{40, 50, 60, 75, 100}));
  EXPECT_EQ(effective(special), (V{24, 30, 36, 45, 60}));
  // CNA 4.0 x 35 .. 60, CSA 5.0 with threaded length l - 6.
  EXPECT_EQ(lengths(Catalogue_ec5_simpson_cna.rows[0]), (V{35, 40, 50, 60}));
  const FASTENER_ROW& csa = Catalogue_ec5_simpson_csa.rows[1];
  EXPECT_DOUBLE_EQ(csa.d1, 3.15);
  EXPECT_DOUBLE_EQ(csa.dk, 8.3);
  EXPECT_EQ(lengths(csa), (V{25, 35, 40, 50, 80}));
  // Each value is l - 6, from 25 - 6 = 19 up to 80 - 6 = 74.
  EXPECT_EQ(effective(csa), (V{19, 29, 34, 44, 74}));

  // The connector counterpart of Expect. The B1 file is shipped with no rows, so the loop over
  // rows does nothing for it and only its edition and count are checked.
  struct ExpectC {
    const char* name;
    const CONNECTOR_CATALOGUE* cat;
    int count;
  };
  // clang-format off
  const ExpectC connectors[] = {
      {"a1", &Catalogue_ec5_ringduebel_a1, 7}, {"c1", &Catalogue_ec5_schduebel_c1, 7},
      {"c5", &Catalogue_ec5_schduebel_c5, 2},  {"c10", &Catalogue_ec5_schduebel_c10, 5},
      {"b1", &Catalogue_ec5_schduebel_B1, 0},  {"c2", &Catalogue_ec5_schduebel_c2, 5},
      {"c11", &Catalogue_ec5_schduebel_c11, 4},
  };
  // clang-format on
  for (const ExpectC& e : connectors) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.cat->edition, 1);
    EXPECT_EQ(e.cat->count, e.count);
    for (int i = 0; i < e.cat->count; ++i) {
      const CONNECTOR_ROW& r = e.cat->rows[i];
      EXPECT_GT(r.he, 0.0);
      // Would fail for a row whose he and hc had been exchanged, an easy slip because the B1 file
      // has he first and the c1 file has hc first.
      EXPECT_LT(r.he, r.hc);
      EXPECT_LE(r.db_min, r.db_max);
      // Rounding to a whole number moves F by at most 0.5; the extra 0.01 leaves room for
      // floating-point error. An exact case is 65 x 12 = 780 in the c11 file.
      EXPECT_NEAR(r.F, r.dc * r.he, 0.51);  // F = dc he, rounded in the file
      bool listed = false;
      // Collects whether any listed bolt has this diameter, so the largest bolt a connector names
      // must be one that the bolt list offers. A db_max of 16, for example, matches entry 4.
      for (int b = 0; b < Bolt_Diameters.count; ++b) listed |= std::fabs(Bolt_Diameters.d[b] - r.db_max) < 1e-9;
      EXPECT_TRUE(listed) << r.db_max;
    }
  }
  const CONNECTOR_ROW& a1 = Catalogue_ec5_ringduebel_a1.rows[4];
  EXPECT_DOUBLE_EQ(a1.dc, 128);
  EXPECT_DOUBLE_EQ(a1.hc, 45);
  EXPECT_DOUBLE_EQ(a1.he, 22.5);
  EXPECT_DOUBLE_EQ(a1.t, 8);
  EXPECT_DOUBLE_EQ(a1.r, 60);
  // 128 x 22.5 = 2880, so this row needs no rounding.
  EXPECT_DOUBLE_EQ(a1.F, 2880);
  const CONNECTOR_ROW& c1 = Catalogue_ec5_schduebel_c1.rows[1];
  EXPECT_DOUBLE_EQ(c1.d1, 21);
  EXPECT_DOUBLE_EQ(c1.db_max, 20);
  EXPECT_DOUBLE_EQ(c1.F, 458.8);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_schduebel_c5.rows[1].d1, 52);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_schduebel_c10.rows[2].d1, 49.5);
  const CONNECTOR_ROW& c2 = Catalogue_ec5_schduebel_c2.rows[4];
  EXPECT_DOUBLE_EQ(c2.dc, 117);
  EXPECT_DOUBLE_EQ(c2.he, 14.5);
  EXPECT_DOUBLE_EQ(c2.db_min, 16);
  EXPECT_DOUBLE_EQ(c2.F, 1696.5);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_schduebel_c11.rows[3].d1, 24.5);
}

TEST_F(Catalogue, ShippedPicturesExistForEveryPictureName) {
  for (int type = -2; type <= 46; ++type) {
    const char* file = Fastener_Picture_File(type);
    // A null name means that the code has no picture. The test therefore proves that named files
    // exist, not that a particular code has a name.
    if (!file) continue;
    FILE* f = std::fopen((kShipped + file).c_str(), "rb");
    EXPECT_NE(f, nullptr) << file;
    if (f) {
      char magic[2] = {};
      EXPECT_EQ(std::fread(magic, 1, 2, f), 2u);
      // BM is the signature at the start of a Windows bitmap. The array has no terminating zero,
      // so the length 2 must be passed along.
      EXPECT_EQ(std::string(magic, 2), "BM") << file;
      std::fclose(f);
    }
  }
}

// ---------------------------------------------------------------------------
// The row layouts of the file format.

TEST_F(Catalogue, NailFileWithCommentAndRows) {
  // After the comment line come the edition 3 and the row count 2, each on its own line. A nail
  // row is d, dk and then as many lengths as the line holds, so rows may differ in n_l.
  write("ec5_nagel.dat", "# c\n3\n2\n2.5 6 40 50 60\n3.1 7 70\n");
  ASSERT_EQ(Read_ec5_nagel(), 1);
  EXPECT_EQ(Catalogue_ec5_nagel.edition, 3);
  ASSERT_EQ(Catalogue_ec5_nagel.count, 2);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_nagel.rows[0].d, 2.5);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_nagel.rows[0].dk, 6);
  EXPECT_EQ(lengths(Catalogue_ec5_nagel.rows[0]), (V{40, 50, 60}));
  EXPECT_DOUBLE_EQ(Catalogue_ec5_nagel.rows[1].dk, 7);
  EXPECT_EQ(lengths(Catalogue_ec5_nagel.rows[1]), (V{70}));
}

TEST_F(Catalogue, RowLayoutsOfTheFiles) {
  // A nail row of two values has no lengths; CRLF line ends are read alike.
  write("ec5_nagel.dat", "1\r\n1\r\n2.5 6\r\n");
  ASSERT_EQ(Read_ec5_nagel(), 1);
  // Such a row still counts as complete: the read succeeds and the row is kept with n_l = 0.
  EXPECT_EQ(Catalogue_ec5_nagel.rows[0].n_l, 0);

  // SPAX full thread: l < 100 takes xLE100, 100 and 150 xLE200, 200 and more xGT200.
  write("ec5_spax_s_vg.dat", "1\n1\n8 5 14 0.7 10 20 30 80 100 150 200 250\n");
  ASSERT_EQ(Read_ec5_spax_s_vg(), 1);
  EXPECT_EQ(lengths(Catalogue_ec5_spax_s_vg.rows[0]), (V{80, 100, 150, 200, 250}));
  // The three values before the lengths are the deductions 10, 20 and 30: 80 - 10 = 70, 100 - 20 =
  // 80, 150 - 20 = 130, 200 - 30 = 170 and 250 - 30 = 220. The lengths 100 and 200 sit on the band
  // limits and fix to which side each belongs.
  EXPECT_EQ(effective(Catalogue_ec5_spax_s_vg.rows[0]), (V{70, 80, 130, 170, 220}));

  // Wood screw: l_ef = fak_lef l.
  write("ec5_schraube.dat", "1\n1\n8 5 14 0.7 0.5 20 30 80\n");
  ASSERT_EQ(Read_ec5_schraube(), 1);
  const FASTENER_ROW& s = Catalogue_ec5_schraube.rows[0];
  EXPECT_DOUBLE_EQ(s.k, 0.7);
  EXPECT_DOUBLE_EQ(s.fak_lef, 0.5);
  EXPECT_EQ(lengths(s), (V{20, 30, 80}));
  // The fifth value, 0.5, is the factor: 0.5 x 20 = 10, 0.5 x 30 = 15 and 0.5 x 80 = 40.
  EXPECT_EQ(effective(s), (V{10, 15, 40}));

  // Partial-thread SPAX: pairs, the odd last value ignored.
  write("ec5_spax_s_tg.dat", "1\n1\n8 5 6 14 0.5 100 60 120 70 140\n");
  ASSERT_EQ(Read_ec5_spax_s_tg(), 1);
  const FASTENER_ROW& tg = Catalogue_ec5_spax_s_tg.rows[0];
  EXPECT_DOUBLE_EQ(tg.ds, 6);
  EXPECT_DOUBLE_EQ(tg.dk, 14);
  EXPECT_DOUBLE_EQ(tg.k, 0.5);
  // After five fixed values the row reads (100, 60), (120, 70), and the final 140 has no partner.
  // It is dropped without making the row damaged.
  EXPECT_EQ(lengths(tg), (V{100, 120}));
  EXPECT_EQ(effective(tg), (V{60, 70}));

  // Staples: second line with one l_ef per length; comments may stand between.
  write("ec5_klammer.dat", "1\n1\n1.8 11 45 50\n# coated\n30 33 99\n");
  ASSERT_EQ(Read_ec5_klammer(), 1);
  // Two lengths take two values from the second line, so the surplus 99 is ignored. Too few values
  // are an error, as DamagedStapleAndConnectorFiles shows.
  EXPECT_EQ(effective(Catalogue_ec5_klammer.rows[0]), (V{30, 33}));

  // B1: he before hc.
  write("ec5_schduebel_B1.dat", "1\n1\n65 15 30 5 6 14 0 12 0 0 0 0 0 12 12 975\n");
  ASSERT_EQ(Read_ec5_schduebel_B1(), 1);
  // F confirms the order of the columns: 65 x 15 = 975, whereas 65 x 30 would be 1950.
  EXPECT_DOUBLE_EQ(Catalogue_ec5_schduebel_B1.rows[0].he, 15);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_schduebel_B1.rows[0].hc, 30);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_schduebel_B1.rows[0].d3, 12);
  EXPECT_DOUBLE_EQ(Catalogue_ec5_schduebel_B1.rows[0].F, 975);

  // A connector line may carry more values than its columns.
  write("ec5_schduebel_c1.dat", "1\n1\n50 13 6 1 17 3 4 0 12 16 300 extra\n");
  // Reading stops after F, so even a word that is no number does no harm there. Within the length
  // list of a nail row such a word makes the row damaged.
  ASSERT_EQ(Read_ec5_schduebel_c1(), 1);
  EXPECT_EQ(Catalogue_ec5_schduebel_c1.rows[0].int1, 3);
  EXPECT_EQ(Catalogue_ec5_schduebel_c1.rows[0].int2, 4);
}

// The same row text is read under three editions. After five fixed values, edition 2 splits the
// remaining six into three lengths followed by their three effective lengths. Edition 1 takes all
// six as lengths and multiplies each by the fifth value, so 100 x 0.5 = 50. Edition 3 still loads,
// but the row ends up with no lengths.
TEST_F(Catalogue, AssyRowLayoutFollowsTheEdition) {
  const std::string row = "8 5 14 0.7 0.5 100 120 140 60 70 80\n";
  write("ec5_assy_plus_vg_s.dat", "2\n1\n" + row);
  ASSERT_EQ(Read_ec5_assy_plus_vg_s(), 1);
  EXPECT_EQ(lengths(Catalogue_ec5_assy_plus_vg_s.rows[0]), (V{100, 120, 140}));
  EXPECT_EQ(effective(Catalogue_ec5_assy_plus_vg_s.rows[0]), (V{60, 70, 80}));

  // Without the reset the reader would return 1 at once and leave the rows of edition 2 in place.
  Reset_Fastener_Catalogues();
  write("ec5_assy_plus_vg_s.dat", "1\n1\n" + row);
  ASSERT_EQ(Read_ec5_assy_plus_vg_s(), 1);
  EXPECT_EQ(lengths(Catalogue_ec5_assy_plus_vg_s.rows[0]), (V{100, 120, 140, 60, 70, 80}));
  EXPECT_EQ(effective(Catalogue_ec5_assy_plus_vg_s.rows[0]), (V{50, 60, 70, 30, 35, 40}));

  Reset_Fastener_Catalogues();
  write("ec5_assy_plus_vg_s.dat", "3\n1\n" + row);
  ASSERT_EQ(Read_ec5_assy_plus_vg_s(), 1);
  EXPECT_EQ(Catalogue_ec5_assy_plus_vg_s.rows[0].n_l, 0);
}

// A file without any data lines is a success with count 0 and no message, unlike a missing file,
// which returns 0 and reports its name.
TEST_F(Catalogue, EmptyAndCommentOnlyFilesLoadWithoutRows) {
  write("ec5_schduebel_c2.dat", "# nothing yet\n# still nothing\n");
  EXPECT_EQ(Read_ec5_schduebel_c2(), 1);
  EXPECT_EQ(Catalogue_ec5_schduebel_c2.count, 0);
  write("ec5_schduebel_c5.dat", "");
  EXPECT_EQ(Read_ec5_schduebel_c5(), 1);
  EXPECT_EQ(Catalogue_ec5_schduebel_c5.count, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Catalogue, SixtyLengthsOnlyForNails) {
  std::string sixty = "4 8";
  // Lengths 10, 20 .. 600, so index j holds 10 (j + 1) and a value read from the wrong place shows
  // at once.
  for (int j = 1; j <= 60; ++j) sixty += " " + std::to_string(10 * j);
  write("ec5_nagel.dat", "1\n1\n" + sixty + "\n");
  ASSERT_EQ(Read_ec5_nagel(), 1);
  const FASTENER_ROW& nail = Catalogue_ec5_nagel.rows[0];
  ASSERT_EQ(nail.n_l, 60);
  // Indices 29 and 30 lie on either side of 30 lengths, the point from which a nail row goes
  // beyond the screw rows. Index 59 is the last entry and index 60 is past n_l, which gives 0.
  EXPECT_DOUBLE_EQ(Fastener_Length(FT_NAIL, 0, 29), 300.0);
  EXPECT_DOUBLE_EQ(Fastener_Length(FT_NAIL, 0, 30), 310.0);
  EXPECT_DOUBLE_EQ(Fastener_Length(FT_NAIL, 0, 59), 600.0);
  EXPECT_DOUBLE_EQ(Fastener_Length(FT_NAIL, 0, 60), 0.0);
  EXPECT_EQ(Fastener_Length_Index(FT_NAIL, 0, 600.0), 59);
  // A nail has no effective length, whatever its room holds.
  EXPECT_DOUBLE_EQ(Fastener_Length_Ef(FT_NAIL, 0, 0), 0.0);

  std::string sixty_one = sixty + " 610";
  write("ec5_nagel.dat", "1\n1\n" + sixty_one + "\n");
  // Needed because the 60-length file was loaded successfully; otherwise the reader would not look
  // at the new file.
  Reset_Fastener_Catalogues();
  EXPECT_EQ(Read_ec5_nagel(), 0);
  EXPECT_EQ(Catalogue_ec5_nagel.count, 0);

  // Five fixed values and then 31 lengths. The wood screw reader refuses this row, although 31 is
  // well within what a nail row may hold.
  std::string thirty_one = "4 2.8 8 2.8 0.6";
  for (int j = 1; j <= 31; ++j) thirty_one += " " + std::to_string(10 * j);
  write("ec5_schraube.dat", "1\n1\n" + thirty_one + "\n");
  EXPECT_EQ(Read_ec5_schraube(), 0);
  EXPECT_EQ(Catalogue_ec5_schraube.count, 0);
}

TEST_F(Catalogue, SecondCallAfterSuccessDoesNotReadAgain) {
  write("ec5_simpson_csa.dat", "1\n1\n4.0 2.5 0 7.3 30 24\n");
  ASSERT_EQ(Read_ec5_simpson_csa(), 1);
  // With the file gone, a second attempt to read it would return 0. The 1 below therefore comes
  // from the loaded state, and the count shows that no row was added twice.
  std::remove(scratch.file("ec5_simpson_csa.dat").c_str());
  EXPECT_EQ(Read_ec5_simpson_csa(), 1);
  EXPECT_EQ(Catalogue_ec5_simpson_csa.count, 1);
}

// ---------------------------------------------------------------------------
// Damaged files keep only the rows read completely and name file and line.

TEST_F(Catalogue, DamagedFilesKeepOnlyCompleteRowsWithOneMessage) {
  // One damaged nail file with the result expected of it. The line is counted from 1 over all
  // lines of the file, comments and blank ones included.
  struct Case {
    const char* what;
    const char* text;
    int complete;      // rows kept
    const char* line;  // ", Zeile N:" of the message
  };
  const Case cases[] = {
      {"truncated", "# three announced\n1\n3\n2.5 6 40 50 60\n", 1, "Zeile 5:"},
      {"non-number length", "1\n3\n2.5 6 40 50\n3.1 7 70 x80\n4 8 90\n", 1, "Zeile 4:"},
      {"non-number fixed value", "1\n2\n2,5 6 40\n3.1 7 70\n", 0, "Zeile 3:"},
      {"too few values", "1\n2\n2.5 6 40\n3.1\n", 1, "Zeile 4:"},
      {"blank row line", "1\n2\n2.5 6 40\n\n3.1 7 70\n", 1, "Zeile 4:"},
      {"zero diameter", "1\n1\n0 6 40\n", 0, "Zeile 3:"},
      {"count 31", "1\n31\n2.5 6 40\n", 0, "Zeile 2:"},
      {"negative count", "1\n-1\n", 0, "Zeile 2:"},
      {"header without number", "Ausgabe 1\n1\n2.5 6 40\n", 0, "Zeile 1:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Fastener_Catalogues();
    // Messages pile up in the recorder, so without this the check for exactly one message would
    // fail from the second case on.
    platform::clear_recorded();
    write("ec5_nagel.dat", c.text);
    EXPECT_EQ(Read_ec5_nagel(), 0);
    EXPECT_EQ(Catalogue_ec5_nagel.count, c.complete);
    // Nothing is offered past the rows read completely.
    EXPECT_EQ(Fastener_Catalogue_Count(FT_NAIL), c.complete);
    // c.complete is the index of the first row that was not finished, so the accessors must answer
    // it with 0.
    EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_NAIL, c.complete), 0.0);
    EXPECT_EQ(Fastener_Length_Count(FT_NAIL, c.complete), 0);
    // Looks past the accessors at the stored row. In the case with x80 the diameter 3.1 stood
    // before the bad value, yet it must not remain in the row.
    EXPECT_DOUBLE_EQ(Catalogue_ec5_nagel.rows[c.complete].d, 0.0);
    const std::vector<std::string> m = messages();
    // Must be an ASSERT, because m[0] is read next and would not exist in an empty list.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("ec5_nagel.dat"), std::string::npos) << m[0];
    EXPECT_NE(m[0].find(c.line), std::string::npos) << m[0];
  }
  // The complete row of the truncated case is kept as read.
  Reset_Fastener_Catalogues();
  write("ec5_nagel.dat", "1\n3\n2.5 6 40 50 60\n");
  EXPECT_EQ(Read_ec5_nagel(), 0);
  EXPECT_EQ(lengths(Catalogue_ec5_nagel.rows[0]), (V{40, 50, 60}));
}

TEST_F(Catalogue, DamagedStapleAndConnectorFiles) {
  // The second line of the last staple row is missing.
  write("ec5_klammer.dat", "1\n2\n1.8 11 45 50\n30 33\n2 12 50\n");
  EXPECT_EQ(Read_ec5_klammer(), 0);
  EXPECT_EQ(Catalogue_ec5_klammer.count, 1);
  // Too few effective lengths.
  write("ec5_klammer.dat", "1\n1\n1.8 11 45 50\n30\n");
  // No reset is needed after the failed read above, since a reader tries again until it succeeds.
  // The count drops from 1 to 0, so rows kept by the earlier attempt are not carried over.
  EXPECT_EQ(Read_ec5_klammer(), 0);
  EXPECT_EQ(Catalogue_ec5_klammer.count, 0);
  // "0.0" in an integer column would shift every later value: refused.
  write("ec5_schduebel_c2.dat", "1\n2\n50 6.6 5.6 1 0 0 0 0 10 20 280\n62 8.7 7.5 1.2 0 0 0.0 0 12 20 465\n");
  // Drops the messages of the two staple failures, so the single message expected below belongs to
  // the connector file.
  platform::clear_recorded();
  EXPECT_EQ(Read_ec5_schduebel_c2(), 0);
  EXPECT_EQ(Catalogue_ec5_schduebel_c2.count, 1);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C2, 0, "F"), 280);
  // The second row is incomplete, so its F reads as 0 although 465 stands in the file.
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C2, 1, "F"), 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("Zeile 4:"), std::string::npos);
}

// A failure does not mark the catalogue as loaded: once the file is there, the same reader
// succeeds without a reset.
TEST_F(Catalogue, MissingFileFailsWithMessageAndReaderTriesAgain) {
  EXPECT_EQ(Read_ec5_simpson_cna(), 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("ec5_simpson_cna.dat"), std::string::npos);
  write("ec5_simpson_cna.dat", "1\n1\n4.0 8 35 21\n");
  EXPECT_EQ(Read_ec5_simpson_cna(), 1);
  EXPECT_EQ(Catalogue_ec5_simpson_cna.count, 1);
}

TEST_F(Catalogue, AFileThatIsAFifoIsNamedAndNotWaitedFor) {
  // Before, the reader waited for the FIFO's writer, and the program's start
  // with it.
  ASSERT_EQ(::mkfifo(scratch.file("ec5_nagel.dat").c_str(), 0644), 0);
  // Opening a FIFO for reading normally blocks until a writer opens it. None ever does here, so a
  // reader that did not notice the file type would hang the test instead of failing it.
  EXPECT_EQ(Read_ec5_nagel(), 0);
  ASSERT_EQ(messages().size(), 1u);
  // \x94 is the letter ö in the DOS code page of the message text. The escape may be followed
  // directly by the h because that is no hexadecimal digit.
  EXPECT_NE(messages()[0].find("ec5_nagel.dat ist keine gew\x94hnliche Datei"), std::string::npos) << messages()[0];
  EXPECT_EQ(Catalogue_ec5_nagel.count, 0);
}

// The reader asks for ec5_schduebel_B1.dat but must find the name in capitals. The file has no
// rows, so edition 4 is the proof that it was read.
TEST_F(Catalogue, FileNameLetterCaseIsFound) {
  write("EC5_SCHDUEBEL_B1.DAT", "4\n0\n");
  EXPECT_EQ(Read_ec5_schduebel_B1(), 1);
  EXPECT_EQ(Catalogue_ec5_schduebel_B1.edition, 4);
}

// ---------------------------------------------------------------------------
// Accessors by type code.

TEST_F(Catalogue, CountsAndDiametersByCode) {
  // Dowel and bolt diameters are fixed lists filled by this call, not read from a catalogue file.
  Init_Dowel_Bolt_Diameters();
  use_shipped();
  Read_ec5_simpson_cna();
  Read_ec5_simpson_csa();
  Read_ec5_schduebel_c1();
  EXPECT_EQ(Fastener_Catalogue_Count(FT_DOWEL), 7);
  EXPECT_EQ(Fastener_Catalogue_Count(FT_BOLT), 8);
  EXPECT_EQ(Fastener_Catalogue_Count(FT_SIMPSON_CNA), 0);  // loaded, yet not answered by code
  EXPECT_EQ(Fastener_Catalogue_Count(FT_SIMPSON_CSA), 0);
  EXPECT_EQ(Fastener_Catalogue_Count(-1), 0);
  EXPECT_EQ(Fastener_Catalogue_Count(FT_PLATE_C1), 7);
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_BOLT, 7), 30.0);
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_DOWEL, 6), 24.0);
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_DOWEL, 7), 0.0);
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_BOLT, -1), 0.0);
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_PLATE_C1, 2), 75.0);
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_SIMPSON_CSA, 0), 0.0);
  // For these codes the accessors answer 0 throughout, even for the two Simpson catalogues that
  // were loaded above.
  for (int type = 43; type <= 46; ++type) {
    EXPECT_EQ(Fastener_Length_Count(type, 0), 0);
    EXPECT_DOUBLE_EQ(Fastener_Length(type, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(Fastener_Value(type, 0, "d"), 0.0);
    EXPECT_EQ(Fastener_Row_By_Diameter(type, 4.0), 0);
  }
  const double dowels[] = {6, 8, 10, 12, 16, 20, 24};
  const double bolts[] = {6, 8, 10, 12, 16, 20, 24, 30};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(Dowel_Diameters.d[i], dowels[i]);
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(Bolt_Diameters.d[i], bolts[i]);
  EXPECT_EQ(Fastener_Row_By_Diameter(FT_BOLT, 16.0), 4);
  // 0 means "no match" as well as "first row". The 30 mm size exists for bolts but not for dowels,
  // so a caller who must tell the two apart has to compare the diameter of row 0 itself.
  EXPECT_EQ(Fastener_Row_By_Diameter(FT_DOWEL, 30.0), 0);
}

// Rows 0 and 2 share the diameter 4.0 and the search returns 2. The codes 16, 20, 38 and 40 used
// here all answer from this one catalogue.
TEST_F(Catalogue, RowByDiameterTakesTheLastMatch) {
  write("ec5_sondernagel.dat", "1\n3\n4.0 8 40 30\n5.0 10 50 40\n4.0 9 60 50 70 60\n");
  ASSERT_EQ(Read_ec5_sondernagel(), 1);
  EXPECT_EQ(Fastener_Row_By_Diameter(20, 4.0005), 2);
  EXPECT_EQ(Fastener_Row_By_Diameter(38, 5.0), 1);
  EXPECT_EQ(Fastener_Row_By_Diameter(20, 4.1), 0);
  EXPECT_EQ(Fastener_Row_By_Diameter(FT_RING_A1, 4.0), 0);
  // Row 2 holds the pairs (60, 50) and (70, 60). A difference of 0.005 still matches the 70 at
  // index 1, while 0.02 does not and gives 0.
  EXPECT_EQ(Fastener_Length_Index(20, 2, 70.005), 1);
  EXPECT_EQ(Fastener_Length_Index(20, 2, 70.02), 0);
  EXPECT_EQ(Fastener_Length_Index(20, 3, 70.0), 0);  // row past the count
  EXPECT_DOUBLE_EQ(Fastener_Length_Ef(40, 2, 1), 60.0);
  EXPECT_DOUBLE_EQ(Fastener_Length_Ef(40, 2, 2), 0.0);  // length index past n_l
  EXPECT_DOUBLE_EQ(Fastener_Length(40, 2, -1), 0.0);
  EXPECT_DOUBLE_EQ(Fastener_Value(16, 2, "n_l"), 2.0);
  EXPECT_DOUBLE_EQ(Fastener_Value(16, 2, "dk"), 9.0);
  // Keys are compared exactly: capitals and a trailing blank count as different, and an unknown or
  // null key gives 0 rather than an error.
  EXPECT_DOUBLE_EQ(Fastener_Value(16, 2, "D"), 0.0);
  EXPECT_DOUBLE_EQ(Fastener_Value(16, 2, "d "), 0.0);
  EXPECT_DOUBLE_EQ(Fastener_Value(16, 2, nullptr), 0.0);
  EXPECT_DOUBLE_EQ(Fastener_Value(16, 3, "d"), 0.0);
  EXPECT_DOUBLE_EQ(Fastener_Value(FT_DOWEL, 0, "d"), 0.0);
}

TEST_F(Catalogue, ConnectorValueByKey) {
  use_shipped();
  ASSERT_EQ(Read_ec5_schduebel_c11(), 1);
  ASSERT_EQ(Read_ec5_ringduebel_a1(), 1);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "dc"), 65);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "d1"), 16.5);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "db_min"), 16);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "db_max"), 16);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "he"), 12);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "F"), 780);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "f"), 0.0);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "DC"), 0.0);
  // The row does have a field int1, but it cannot be reached by key.
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 1, "int1"), 0.0);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_PLATE_C11, 4, "dc"), 0.0);  // row past the count
  EXPECT_DOUBLE_EQ(Connector_Value(FT_DOWEL, 0, "dc"), 0.0);
  EXPECT_DOUBLE_EQ(Connector_Value(FT_RING_A1, 6, "r"), 60);
  // For connectors the diameter returned is dc.
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FT_RING_A1, 6), 190);
}

// An index outside a list gives thickness 0, on either side for the gypsum boards.
TEST_F(Catalogue, FixedThicknessLists) {
  EXPECT_DOUBLE_EQ(Gypsum_Board_Thickness(1), 12.5);
  EXPECT_DOUBLE_EQ(Gypsum_Board_Thickness(4), 25.0);
  EXPECT_DOUBLE_EQ(Gypsum_Board_Thickness(5), 0.0);
  EXPECT_DOUBLE_EQ(Gypsum_Board_Thickness(-1), 0.0);
  EXPECT_DOUBLE_EQ(Board_Default_Thickness(1), 60.0);
  EXPECT_DOUBLE_EQ(Board_Default_Thickness(2), 40.0);
  EXPECT_DOUBLE_EQ(Board_Default_Thickness(3), 0.0);
}

// The second argument is stored as the value of the entries: entry 6 holds 7, and so does entry 0
// at the end of the test. The texts have a fixed width of six characters before the unit, which
// keeps the numbers aligned.
TEST_F(Catalogue, DiameterPickLists) {
  use_shipped();
  ASSERT_EQ(Read_ec5_schraube(), 1);
  int count = -1;
  PICK_ITEM* list = Diameter_Pick_List_1(FT_SCREW_FIRST + 4, 7, &count);
  ASSERT_EQ(count, 7);
  EXPECT_STREQ(list[0].text, "  4.00 mm");
  EXPECT_STREQ(list[6].text, " 16.00 mm");
  EXPECT_EQ(list[6].value, 7);
  PICK_ITEM* bolts = Diameter_Pick_List_2(FT_BOLT, 3, &count);
  ASSERT_EQ(count, 8);
  EXPECT_STREQ(bolts[7].text, " 30.00 mm");
  EXPECT_STREQ(list[0].text, "  4.00 mm");  // the lists are separate
  // An empty catalogue: count 0, the entries stay as they were.
  PICK_ITEM* again = Diameter_Pick_List_1(FT_PLATE_B1, 9, &count);
  EXPECT_EQ(count, 0);
  // Calls of the same function share one array, so a later call can overwrite a list still in use.
  // After an empty result the old texts and the value 7 are still there instead of 9, so a caller
  // must go by count and not by the entries.
  EXPECT_EQ(again, list);
  EXPECT_STREQ(again[0].text, "  4.00 mm");
  EXPECT_EQ(again[0].value, 7);
}

}  // namespace
