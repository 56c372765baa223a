// Fastener type codes: names, approval texts, variant tables, pictures and
// the older selection list.
#include <gtest/gtest.h>

#include <string>

#include "codepage.h"
#include "fastener_types.h"
#include "platform.h"

namespace {

// The second argument picks the wording: for code 25, 0 gives "Ringdübel A1" and 1 gives the pair
// text "Ringdübel A1/B1". Valid codes run from -2 to 46.
TEST(FastenerTypes, NamesInBothWordings) {
  // 47 and -3 are the first codes past either end of the range. They must give the placeholder
  // text, so a caller can print the result without testing for null.
  for (int type : {47, -3, 100}) {
    EXPECT_STREQ(Fastener_Type_Name(type, 0), "nicht definiert");
    EXPECT_STREQ(Fastener_Type_Name(type, 1), "nicht definiert");
  }
  struct Case {
    int type;
    int family;
    const char* name;
  };
  const Case cases[] = {
      {-2, 0, "ohne Verbund"},
      {-1, 1, "Klebeverbindung"},
      {0, 0, "Nagel"},
      {1, 1, "Klammer"},
      {2, 0, "Schraube 1A"},
      {5, 0, "Schraube 2A"},
      {10, 0, "Schraube 3C"},
      {7, 1, "Holzschraube"},
      {15, 0, "ASSY-plus VG Senkfräst.kopf"_dos},
      {16, 0, "Sondernagel 1A"},
      {24, 0, "Sondernagel 3C"},
      {34, 0, "Sondernagel 1D"},
      {38, 0, "Sondernagel 2E"},
      {42, 0, "Sondernagel 3F"},
      {40, 1, "Sondernagel"},
      {25, 0, "Ringdübel A1"_dos},
      {25, 1, "Ringdübel A1/B1"_dos},
      {27, 1, "Scheibendübel C5"_dos},
      {28, 1, "Scheibendübel C10/C11"_dos},
      {31, 1, "Scheibendübel B1/A1"_dos},
      {33, 0, "Scheibendübel C11"_dos},
      {33, 1, "Scheibendübel C11/C10"_dos},
      {29, 1, "Stabdübel"_dos},
      {30, 0, "Bolzen"},
      {43, 0, "ASSY benutzerdefiniert"},
      {44, 1, "SPAX benutzerdefiniert"},
      {45, 0, "Simpson CNA"},
      {46, 1, "Simpson CSA"},
  };
  for (const Case& c : cases) EXPECT_STREQ(Fastener_Type_Name(c.type, c.family), c.name) << c.type;
  // Code page 437 bytes: ü = 0x81, ä = 0x84; the Latin-1 variant 0xFC and 0xE4.
  EXPECT_STREQ(Fastener_Type_Name(25, 0),
               "Ringd\x81"
               "bel A1");
  // This literal needs no split, because the "s" after \x84 is not a hex digit and ends the
  // escape.
  EXPECT_STREQ(Fastener_Type_Name(15, 0), "ASSY-plus VG Senkfr\x84st.kopf");
  // A hex escape takes in as many hex digits as follow it, so "\xFCbel" would read "b" and "e" as
  // part of the number. Splitting the literal ends the escape after FC.
  EXPECT_STREQ(Fastener_Type_Name_Latin1(25, 1),
               "Ringd\xFC"
               "bel A1/B1");
  EXPECT_STREQ(Fastener_Type_Name_Latin1(15, 0), "ASSY-plus VG Senkfr\xE4st.kopf");
  for (int type = -2; type <= 46; ++type)
    for (int family = 0; family <= 1; ++family) {
      // The copy keeps the Latin-1 text apart from whatever the second name function returns
      // below.
      const std::string latin1 = Fastener_Type_Name_Latin1(type, family);
      EXPECT_EQ(latin1.find('\x81'), std::string::npos);
      EXPECT_EQ(latin1.find('\x84'), std::string::npos);
      // Both code pages store an umlaut in one byte, so the conversion must keep the length. UTF-8
      // would add one byte per umlaut.
      EXPECT_EQ(latin1.size(), std::string(Fastener_Type_Name(type, family)).size());
    }
}

// The suffix brings its own ", " so that it can be appended straight to a name. Codes without an
// approval, such as 0 and 44, give an empty text and not null.
TEST(FastenerTypes, ApprovalSuffix) {
  EXPECT_STREQ(Fastener_Approval_Suffix(0), "");
  EXPECT_STREQ(Fastener_Approval_Suffix(11), ", ABZ-9.1-449");
  EXPECT_STREQ(Fastener_Approval_Suffix(12), ", ABZ-9.1-449");
  EXPECT_STREQ(Fastener_Approval_Suffix(13), ", ETA-12/0114");
  EXPECT_STREQ(Fastener_Approval_Suffix(15), ", ETA-11/0190");
  EXPECT_STREQ(Fastener_Approval_Suffix(46), ", ETA-04/0013");
  EXPECT_STREQ(Fastener_Approval_Suffix(44), "");
}

TEST(FastenerTypes, VariantTablesAndPickLists) {
  // Unlike the type names, these tables answer an index outside their range with null, so the
  // caller has to test the result. Index 2 is the last thread ("Vollgewinde") and index 10 the
  // last ASSY head.
  EXPECT_EQ(Spax_Thread_Name(3), nullptr);
  EXPECT_EQ(Assy_Head_Name(11), nullptr);
  EXPECT_EQ(Assy_Head_Name(-1), nullptr);
  EXPECT_STREQ(Assy_Head_Name(10), "Top Head Kopf");
  EXPECT_STREQ(Assy_Head_Name(1), "Senkfr\x84staschenkopf");
  EXPECT_STREQ(Spax_Head_Name(5),
               "R\x81"
               "ckwandkopf");
  EXPECT_STREQ(Assy_Tip_Name(3), "Plus Bohrspitze Spitzenform");
  EXPECT_STREQ(Spax_Tip_Name(2), "4CUT-Spitze");
  EXPECT_EQ(Spax_Tip_Name(3), nullptr);

  const PICK_ITEM* heads = Assy_Head_Pick_List();
  // List position and head index must agree, because the position chosen on the sheet is then
  // usable as the index for Assy_Head_Name.
  for (int i = 0; i < ASSY_HEAD_COUNT; ++i) {
    EXPECT_STREQ(heads[i].text, Assy_Head_Name(i));
    EXPECT_EQ(heads[i].value, 0);
  }
  EXPECT_STREQ(Assy_Diameter_Pick_List()[9].text, "12.0");
  EXPECT_EQ(Assy_Diameter_Pick_List()[9].value, BLACK_CI);
  EXPECT_STREQ(Spax_Diameter_Pick_List()[0].text, "2.0");
  EXPECT_STREQ(Spax_Diameter_Pick_List()[11].text, "12.0");
  EXPECT_STREQ(Spax_Thread_Pick_List()[2].text, "Vollgewinde");
  EXPECT_EQ(Assy_Head_Pick_List(), heads);  // built once, kept
}

// Negative results are signals, not head values, and have to be tested before use. Head 11, one
// past the last, gives -10; head 0 with diameter 3.1 or 4.0 gives -20; head 5 with 3.5 gives -1.
TEST(FastenerTypes, SmallAssyScrewHeadValue) {
  EXPECT_DOUBLE_EQ(Assy_Small_Screw_Head_Value(4, 3.55), 7.8);
  EXPECT_DOUBLE_EQ(Assy_Small_Screw_Head_Value(11, 3.0), -10.0);
  EXPECT_DOUBLE_EQ(Assy_Small_Screw_Head_Value(0, 4.0), -20.0);
  EXPECT_DOUBLE_EQ(Assy_Small_Screw_Head_Value(10, 2.95), 5.25);
  EXPECT_DOUBLE_EQ(Assy_Small_Screw_Head_Value(5, 3.5), -1.0);
  EXPECT_DOUBLE_EQ(Assy_Small_Screw_Head_Value(0, 3.1), -20.0);
}

TEST(FastenerTypes, PictureOnLegacySheet) {
  // The record of platform calls is shared between tests, so it is emptied before checking that
  // nothing was drawn.
  platform::clear_recorded();
  EXPECT_EQ(Add_Fastener_Picture(1, 2, 10, 20, 0), 0);  // staples have no picture
  EXPECT_EQ(Add_Fastener_Picture(43, 2, 10, 20, 0), 0);
  EXPECT_TRUE(platform::recorded().empty());
  Add_Fastener_Picture(7, 3, 10, 20, 5);
  // View area 3, position 10 20 and the final 5 come from the arguments; the size 163 x 120 is
  // added by the function.
  EXPECT_TRUE(platform::was_recorded("Add_Bitmap_to_View_Area 3 Schraube.bmp 10 20 163 120 5"));
  EXPECT_STREQ(Fastener_Picture_File(14), "SPAX_Voll.bmp");
  EXPECT_STREQ(Fastener_Picture_File(40), "SonderNagel.bmp");
  EXPECT_STREQ(Fastener_Picture_File(46), "SonderNagel.bmp");
  EXPECT_STREQ(Fastener_Picture_File(29), "Stabduebel_G10.bmp");
  // Code -2 has a name ("ohne Verbund") but no picture, so a valid code can still give null here.
  EXPECT_EQ(Fastener_Picture_File(-2), nullptr);
}

TEST(FastenerTypes, OlderSelectionListRoundTrip) {
  // -7 is a marker that no valid result uses; it shows whether the function wrote to a and b.
  int a = -7, b = -7;
  EXPECT_EQ(Fastener_Type_To_Selection(40, &a, &b), 10);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  int entries[20];
  // With entries[i] == i, list position and entry number are the same, which lets the round trip
  // below pass the entry straight back.
  for (int i = 0; i < 20; ++i) entries[i] = i;
  EXPECT_EQ(Fastener_Type_From_Selection(10, 3, 3, entries), 40);
  EXPECT_EQ(Fastener_Type_From_Selection(4, 3, 0, entries), -1);
  EXPECT_EQ(Fastener_Type_From_Selection(10, 0, 3, entries), -1);
  EXPECT_EQ(Fastener_Type_From_Selection(20 - 1, 0, 0, entries), 33);
  EXPECT_EQ(Fastener_Type_From_Selection(0, 0, 0, nullptr), -1);
  // Every code with an entry comes back unchanged; user screws and Simpson
  // fasteners have none and leave a and b alone.
  for (int type = -2; type <= 42; ++type) {
    // Both start at 0 so that the way back gets defined values even for a type that has no use for
    // them.
    int ca = 0, cb = 0;
    const int entry = Fastener_Type_To_Selection(type, &ca, &cb);
    // An ASSERT, because a negative entry must not be passed on as a list position.
    ASSERT_GE(entry, 0) << type;
    EXPECT_EQ(Fastener_Type_From_Selection(entry, ca, cb, entries), type);
  }
  for (int type : {43, 44, 45, 46, 47, -3}) {
    a = b = -7;
    EXPECT_EQ(Fastener_Type_To_Selection(type, &a, &b), -1);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, -7);
  }
}

// A code without a partner, such as 27, and a code already on the wanted side, such as 25 in the
// last check, come back unchanged. Callers can therefore convert without first asking whether the
// code belongs to a pair.
TEST(FastenerTypes, ConnectorPairs) {
  EXPECT_EQ(Connector_Second_Of_Pair(25), 31);
  EXPECT_EQ(Connector_Second_Of_Pair(26), 32);
  EXPECT_EQ(Connector_Second_Of_Pair(28), 33);
  EXPECT_EQ(Connector_Second_Of_Pair(27), 27);
  EXPECT_EQ(Connector_First_Of_Pair(31), 25);
  EXPECT_EQ(Connector_First_Of_Pair(32), 26);
  EXPECT_EQ(Connector_First_Of_Pair(33), 28);
  EXPECT_EQ(Connector_First_Of_Pair(25), 25);
}

}  // namespace
