// Material display names and the pick lists of the legacy sheets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "build_paths.h"
#include "catalogue.h"
#include "codepage.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "material_names.h"
#include "pick_lists.h"
#include "platform.h"
#include "reduvorore.h"
#include "test_support.h"

namespace {

TEST(MaterialNames, DisplayNames) {
  struct Case {
    // The code picks the material word and the grade the text after it. Solid timber joins them
    // with ", ", as in "Nadelvollholz, C24 (S10)", while panels and sheet metal use a blank.
    int code, grade;
    const char* name;
  };
  const Case cases[] = {
      {0, 5, "Nadelvollholz, C24 (S10)"},
      {1, 2, "Laubholz, D30"},
      {2, 2, "Brettschichtholz EC, GL24h"},
      {3, 3, "Brettschichtholz DIN, GL28c (BS14)"},
      {4, 1, "OSB 3"},
      {5, 1, "Gipskarton GKF"},
      {6, 3, "Sperrholz F40/30"},
      {7, 1, "Spanplatte Typ P5"},
      {8, 0, "Faserplatte Hart"},
      {9, 1, "Fermacell 12,5 mm"},
      {10, 0, "Kerto-S 21-75 mm"},
      {11, 1, "Kerto-Q 27-69 mm"},
      {12, 0, "Stahlblech S235 (St37)"},
      {12, 2, "Stahlblech S355 (St52)"},
      {12, 3, "Stahlblech S355 (St52)"},
      {14, 0, "frei "},
      {15, 3, "ohne"},
      {17, 1, "Baubuche GL75, GL75 hochkant"},
      {18, 1, "Baubuche S 60 mm"},
      {19, 1, "Steico LVL X t≤24"_dos},
      {-11, 0, "Steico GLVL R"},
      {-12, 0, "Steico Wall SW LVL,HB 45/160"},
      {-13, 17, "Steico Joist SJ LVL,HB 90/400"},
      // A grade outside the list gives the word alone.
      {0, 12, "Nadelvollholz"},
      {0, -1, "Nadelvollholz"},
      {1, 8, "Laubholz"},
      {2, 14, "Brettschichtholz EC"},
      {4, -1, "OSB"},
      {12, -1, "Stahlblech "},
      {-13, 18, "Steico Joist "},
      // Codes without a word.
      {13, 0, "nicht definiertes Material"},
      {-10, 0, "nicht definiertes Material"},
      {-999, 0, "nicht definiertes Material"},
      {20, 0, "nicht definiertes Material"},
  };
  // With an unknown grade the comma disappears together with the grade, but words that carry their
  // own trailing blank keep it: "Stahlblech " and "Steico Joist ".
  for (const Case& c : cases) EXPECT_STREQ(Material_Name(c.code, c.grade), c.name) << c.code << " " << c.grade;
  EXPECT_STREQ(Material_Name(16, 43), "Aluminiumblech 6082 T6/T651");
  EXPECT_STREQ(Material_Name(16, -1), "Aluminiumblech ");
  EXPECT_STREQ(Material_Name(16, 500), "Aluminiumblech ");
}

TEST(MaterialNames, GradeNameAlone) {
  EXPECT_STREQ(Material_Grade_Name(0, 5), "C24 (S10)");
  EXPECT_STREQ(Material_Grade_Name(12, 2), "S355 (St52)");
  EXPECT_STREQ(Material_Grade_Name(14, 0), "frei ");
  // Code 15 reads "--- " here, although Material_Name calls it "ohne".
  EXPECT_STREQ(Material_Grade_Name(15, 0), "--- ");
  EXPECT_STREQ(Material_Grade_Name(13, 0), "nicht definiertes Material");
  // A grade outside the list gives the empty text, never the previous name.
  EXPECT_STREQ(Material_Grade_Name(1, 7), "D70");
  EXPECT_STREQ(Material_Grade_Name(1, 8), "");
  EXPECT_STREQ(Material_Grade_Name(0, 3), "C20");
  EXPECT_STREQ(Material_Grade_Name(0, -1), "");
  EXPECT_STREQ(Material_Grade_Name(16, -5), "");
}

TEST(MaterialNames, UserMaterialName) {
  // The user's values are one array of doubles, and the name lies inside it as raw characters
  // starting at byte 4. Zero filling supplies the end of the text, since the memcpy below brings
  // no terminating zero.
  double user[USER_MATERIAL_DOUBLES] = {};
  std::memcpy(reinterpret_cast<char*>(user) + 4, "Eiche alt   ", 12);
  // Three things select the user's name: code -999, code 14, or grade -999 with an ordinary code.
  // The padding blanks at the end of the stored name are cut before the suffix is added.
  EXPECT_STREQ(Material_Name_User(-999, 0, user), "Eiche alt (benutzerdefiniert)");
  EXPECT_STREQ(Material_Name_User(14, 0, user), "Eiche alt (benutzerdefiniert)");
  EXPECT_STREQ(Material_Name_User(0, -999, user), "Eiche alt (benutzerdefiniert)");
  // Without user values a user code has no name, so the result is null. The ordinary code in the
  // next check does not need the array.
  EXPECT_EQ(Material_Name_User(-999, 0, nullptr), nullptr);
  EXPECT_STREQ(Material_Name_User(0, 5, nullptr), "Nadelvollholz, C24 (S10)");
  // A name that fills its whole room stops before the density field.
  std::memset(reinterpret_cast<char*>(user) + 4, 'x', USER_RHO_K * sizeof(double) - 4);
  user[USER_RHO_K] = 350.0;
  const std::string name = Material_Name_User(-999, 0, user);
  EXPECT_EQ(name, std::string(USER_RHO_K * sizeof(double) - 4, 'x').append(" (benutzerdefiniert)"));
}

TEST(PickLists, GradeLists) {
  struct Case {
    // Width and count are what the function writes through its pointers; count is the number of
    // valid entries in the returned list.
    int code, width, count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {0, 7, 12, "C14", "C50"},
      {1, 3, 8, "D18", "D70"},
      {2, 10, 14, "GL20h", "GL32c"},
      {3, 10, 8, "GL24h (BS11)", "GL36c (BS18)"},
      {4, 6, 3, "OSB 2", "OSB 4"},
      {5, 6, 3, "GKB", "GKBi"},
      {6, 6, 6, "F20/10", "F60/10"},
      {7, 7, 4, "Typ P4", "Typ P7"},
      {8, 7, 2, "Hart", "Mittelhart"},
      {9, 5, 5, "10 mm", "25 mm"},
      {10, 7, 1, "21-75 mm", "21-75 mm"},
      {11, 7, 2, "21-24 mm", "27-69 mm"},
      {12, 9, 2, "S235 (St37)", "S355 (St52)"},
      {14, 4, 1, "-----", "-----"},
      {15, 4, 1, "-----", "-----"},
      {17, 8, 2, "GL75 flachkant", "GL75 hochkant"},
      {18, 11, 3, "S 40 mm", "Q 40 mm"},
      {19, 7, 3, "R", "X t≥27"_dos},
      {-11, 7, 3, "R", "X t≥27"_dos},
      {-12, 16, 8, "SW LVL,HB 45/160", "SW LVL,HB 60/300"},
      {-13, 17, 18, "SJ LVL,HB 45/200", "SJ LVL,HB 90/400"},
      {-1, 14, 4, "Nadelholz", "Brettschicht DIN"},
      {-2, 2, 4, " 1", ""},
      {-3, 14, 9, "Nadelholz", "Faserplatte"},
      {-4, 14, 4, "Platte parallel", "Scheibe senkrecht"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // -1 is not a valid width or count, so an output left unwritten is noticed.
    int width = -1, count = -1;
    const PICK_ITEM* list = Grade_Pick_List(c.code, &width, &count, 9);
    // Both ASSERTs guard the reads below: the list is dereferenced, and its last entry is found
    // through count.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(width, c.width);
    ASSERT_EQ(count, c.count);
    EXPECT_STREQ(list[0].text, c.first);
    EXPECT_STREQ(list[count - 1].text, c.last);
  }
  int width = 0, count = 0;
  const PICK_ITEM* alu = Grade_Pick_List(16, &width, &count, 9);
  // 97 entries stand for the built-in rows 0 to 96, so position 43 shows the same grade as id 43.
  ASSERT_EQ(count, 97);
  EXPECT_EQ(width, 15);
  EXPECT_STREQ(alu[43].text, "6082 T6/T651");
  EXPECT_EQ(alu[96].value, 9);
  // Colours: the caller's, except the fixed entries.
  EXPECT_EQ(Grade_Pick_List(14, &width, &count, 9)[0].value, 0);
  const PICK_ITEM* service = Grade_Pick_List(-2, &width, &count, 9);
  EXPECT_EQ(service[2].value, 9);
  // Entry 3 of this list is the blank one and keeps 0, while the entry before it takes the
  // caller's 9.
  EXPECT_EQ(service[3].value, 0);
  const PICK_ITEM* kinds = Grade_Pick_List(-5, &width, &count, 9);
  EXPECT_EQ(kinds[1].value, 9);
  // Entry 2 has a fixed grey in list -5; its neighbour follows the caller.
  EXPECT_EQ(kinds[2].value, Nearest_RGB_Color(190, 190, 190));
  // The same position in list -1 carries the caller's colour, even right after the grey was set
  // for list -5.
  EXPECT_EQ(Grade_Pick_List(-1, &width, &count, 9)[2].value, 9);
  // No list for user values and unknown codes.
  width = count = -1;
  EXPECT_EQ(Grade_Pick_List(-999, &width, &count, 9), nullptr);
  // Width and count are written even when there is no list, so a count of 1 does not mean that an
  // entry exists. The pointer is what has to be tested.
  EXPECT_EQ(width, 4);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Grade_Pick_List(13, &width, &count, 9), nullptr);
}

TEST(PickLists, FastenerKinds) {
  // The function fills one code per entry, so the array needs room for 20 when the mask 0x3F
  // selects the full list.
  int codes[20];
  int count = -1;
  const PICK_ITEM* all = Fastener_Kind_Pick_List(0x3F, 4, &count, codes);
  ASSERT_EQ(count, 20);
  // clang-format off
  const char* const texts[] = {
      "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer", "Holzschraube", "SPAX Senkkopf Teilgewinde",
      "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde", "ASSY-plus VG Zylinderkopf",
      "ASSY-plus VG Senkfräst.kopf"_dos, "Sondernagel", "Stabdübel"_dos, "Bolzen", "Ringdübel A1/B1"_dos,
      "Scheibendübel C1/C2"_dos, "Scheibendübel C5"_dos, "Scheibendübel C10/C11"_dos, "Scheibendübel B1/A1"_dos,
      "Scheibendübel C2/C1"_dos, "Scheibendübel C11/C10"_dos};
  // clang-format on
  const int expect_codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17, 18, 19};
  // Position and code part ways after entry 10: positions 11 and 12 hold codes 15 and 16, and
  // position 13 goes back to code 11. A chosen position must therefore be translated through
  // codes.
  for (int i = 0; i < 20; ++i) {
    EXPECT_STREQ(all[i].text, texts[i]) << i;
    EXPECT_EQ(codes[i], expect_codes[i]) << i;
    EXPECT_EQ(all[i].value, 4);
  }
  // With a smaller mask the entries move up, so "Stabdübel" sits at position 0 instead of 11. The
  // codes array moves with them and its fifth entry is 19.
  const PICK_ITEM* some = Fastener_Kind_Pick_List(2 | 8, 1, &count, codes);
  ASSERT_EQ(count, 5);
  EXPECT_STREQ(some[0].text, "Stabdübel"_dos);
  EXPECT_EQ(codes[4], 19);
}

TEST(PickLists, ChoiceListsAndChoose) {
  int width = 0, count = 0;
  const PICK_CHOICE* panels = Panel_Kind_Choice_List(&width, &count, 2);
  EXPECT_EQ(width, 11);
  ASSERT_EQ(count, 7);
  EXPECT_STREQ(panels[5].text, "Fermacell");
  // A choice entry carries its material code along with the text, because position 6 here means
  // code 19.
  EXPECT_EQ(panels[6].code, 19);
  const PICK_CHOICE* kinds = Material_Kind_Choice_List(&width, &count, 2);
  ASSERT_EQ(count, 10);
  EXPECT_STREQ(kinds[7].text, "Kerto-Q");
  EXPECT_EQ(kinds[7].code, 11);
  EXPECT_EQ(kinds[9].code, 15);
  Material_Kind_Choice_List(&width, &count, 2);  // copies renewed, old ones freed
  // kinds is still the pointer from the first call: the array stays in place while its texts are
  // replaced. A text pointer saved before the second call would be dangling.
  EXPECT_STREQ(kinds[0].text, "OSB");

  PICK_ITEM items[100];
  int position = 2, changed = 0;
  platform::clear_recorded();
  // The result is the material code of the chosen entry, not its position: entry 2 is "Sperrholz"
  // with code 6. The text and colour of the choices are copied into items on the way.
  EXPECT_EQ(Pick_List_Choose({1, 0, 0, 0, 0}, kinds, items, 10, &position, &changed), 6);
  EXPECT_STREQ(items[2].text, "Sperrholz");
  EXPECT_EQ(items[2].value, 2);
  EXPECT_TRUE(platform::was_recorded("Add_Choice_Field_to_View_Area 1 10 2"));
  // 10 is one past the last entry and is refused, as is a missing position in the check after it.
  position = 10;
  EXPECT_EQ(Pick_List_Choose({1, 0, 0, 0, 0}, kinds, items, 10, &position, &changed), -1);
  EXPECT_EQ(Pick_List_Choose({1, 0, 0, 0, 0}, kinds, items, 10, nullptr, &changed), -1);
  PICK_CHOICE hundred[100] = {};
  position = 0;
  platform::clear_recorded();
  // Position 0 would be valid, so it is the length of 100 that is refused. That happens before
  // anything reaches the sheet, as the empty record shows.
  EXPECT_EQ(Pick_List_Choose({1, 0, 0, 0, 0}, hundred, items, 100, &position, &changed), -1);
  EXPECT_TRUE(platform::recorded().empty());
}

// Indexes 0 and 1 stay as they are and 2 becomes 3. The new value is both returned and written
// back through the pointer.
TEST(PickLists, UpgradeOldIndexAndSuffixes) {
  for (int i : {0, 1}) {
    int v = i;
    EXPECT_EQ(Upgrade_Old_Index(&v), i);
    EXPECT_EQ(v, i);
  }
  int v = 2;
  EXPECT_EQ(Upgrade_Old_Index(&v), 3);
  EXPECT_EQ(v, 3);
  EXPECT_STREQ(Fastener_Approval_Suffix_A(13), ", ETA-12/0114");
  EXPECT_STREQ(Fastener_Approval_Suffix_B(45), ", ETA-04/0013");
}

TEST(PickLists, LengthListOfANailRowWithSixtyLengths) {
  zqtest::ScratchDir dir;
  std::string line = "4 8";
  // The lengths run 5.4, 10.4 and so on up to 300.4. The fraction makes the rounding in the
  // displayed text visible.
  for (int j = 1; j <= 60; ++j) line += " " + std::to_string(5 * j) + ".4";
  dir.write("ec5_nagel.dat", "1\n1\n" + line + "\n");
  // The catalogues are shared and may still hold rows from another test, so they are dropped
  // before the data path points to the scratch folder and the nail file is read.
  Reset_Fastener_Catalogues();
  Set_CurOb_Privat_Datapath(dir.path().c_str());
  ASSERT_EQ(Read_ec5_nagel(), 1);
  int count = -1;
  const PICK_ITEM* list = Fastener_Length_Pick_List(FT_NAIL, 0, 6, &count);
  ASSERT_EQ(count, 60);
  EXPECT_STREQ(list[0].text, "  5 mm");  // 5.4 shown without decimals
  // Position 49 is the 50th length, 250.4, shown as "250 mm". Shorter numbers are padded to three
  // places.
  EXPECT_STREQ(list[49].text, "250 mm");
  EXPECT_STREQ(list[59].text, "300 mm");
  EXPECT_EQ(list[59].value, 6);
  // Rows and types without lengths.
  Fastener_Length_Pick_List(FT_NAIL, 1, 6, &count);
  // count still holds 60 from the call above, so the 0 must have been written for the missing row.
  EXPECT_EQ(count, 0);
  Fastener_Length_Pick_List(FT_BOLT, 0, 6, &count);
  EXPECT_EQ(count, 0);
  Fastener_Length_Pick_List(FT_SIMPSON_CNA, 0, 6, &count);
  EXPECT_EQ(count, 0);
  Reset_Fastener_Catalogues();
  // The path is process-wide; set back to the supplied data, it lets later tests read the regular
  // catalogue again instead of this one nail row.
  Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
}

}  // namespace
