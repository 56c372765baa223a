/*
 * Checks the annex tables that are read in two steps: definitions create the tables, and a named
 * section of a second file fills them with values. Tables runs the first step on construction, its
 * read() the second, and its destructor releases the result, so each test starts from fresh
 * definitions. The tests then follow the data on through mode switching, writing, storing, reading
 * back and copying. The last test does without the helper, because it points the environment at an
 * empty directory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex_test_util.h"
#include "build_paths.h"
#include "nad_wusl.h"
#include "test_support.h"

namespace {

const std::string kData = ZQ_TEST_DATA_DIR;

struct Tables {
  NAD_WUSL_TABLES b;
  Tables() {
    // The slots start as null pointers, so a table number without a definition can be told from a
    // defined one, as Definitions does with tables[2].
    std::memset(&b, 0, sizeof b);
    FILE* f = fopen((kData + "/wusl_tabs.def").c_str(), "rb");
    count = Read_WUSL_Definitions_From(f, &b);
    fclose(f);
  }
  ~Tables() { WUSL_Free(&b); }
  // Opens the file anew on each call, so the search for the section starts at the top. Returns 1
  // when the name was found and 0 when it was not.
  int read(const char* name) {
    FILE* f = fopen((kData + "/wusl_tabs.val").c_str(), "rb");
    const int n = Read_WUSL_Values_From(f, name, &b);
    fclose(f);
    return n;
  }
  int count = 0;
};

}  // namespace

TEST(NadWusl, Definitions) {
  Tables t;
  EXPECT_EQ(t.count, 3);
  ASSERT_NE(t.b.tables[1], nullptr);
  EXPECT_EQ(t.b.tables[2], nullptr);
  EXPECT_STREQ(t.b.tables[1]->title_1, "Schneelastzonen");
  EXPECT_STREQ(t.b.tables[1]->title_2, "charakteristische Werte");
  EXPECT_STREQ(t.b.tables[1]->word, "sk");
  EXPECT_EQ(t.b.tables[1]->columns, 2);
  EXPECT_EQ(t.b.tables[1]->rows, 3);
  // The fifth and sixth numbers become sizes: 210 - 10, 120 - 20.
  EXPECT_EQ(t.b.tables[1]->geometry[4], 200);
  EXPECT_EQ(t.b.tables[1]->geometry[5], 100);
  EXPECT_EQ(t.b.tables[1]->geometry[3], 40);
  // Definitions give only titles and sizes; has_values stays 0 until a section of values is read.
  EXPECT_EQ(t.b.tables[1]->has_values, 0);
}

TEST(NadWusl, SectionsMatchTheWholeName) {
  {
    // "Test" begins "Test2", which stands first: its values must not be taken.
    Tables t;
    EXPECT_EQ(t.read("Test"), 1);
    EXPECT_EQ(t.b.number, 3);
    EXPECT_EQ(t.b.data[0], 6);
    EXPECT_EQ(t.b.data[1], 7);
    EXPECT_EQ(t.b.tables[1]->has_values, 1);
    EXPECT_STREQ(t.b.tables[1]->values_name, "Werte von Test");
    EXPECT_EQ(t.b.tables[1]->values[0], 0.65);
    // Index 5 is the last value of the table: 2 columns times 3 rows make 6.
    EXPECT_EQ(t.b.tables[1]->values[5], 1.1);
    EXPECT_EQ(t.b.tables[8]->values[1], 0.39);
    EXPECT_EQ(t.b.tables[9]->values[0], 22.5);
    const int relevant[10] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.b.relevant[i], relevant[i]) << i;
  }
  {
    Tables t;
    EXPECT_EQ(t.read("Test2"), 1);
    EXPECT_EQ(t.b.number, 7);
    EXPECT_EQ(t.b.tables[1]->values[0], 9.0);
    EXPECT_EQ(t.b.tables[8]->has_values, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.b.relevant[i], 1) << i;  // count 12: ten taken
  }
  {
    Tables t;
    // The opposite case: "Tes" begins both section names but equals neither, so nothing is read.
    EXPECT_EQ(t.read("Tes"), 0);
    EXPECT_EQ(t.b.tables[1]->has_values, 0);
  }
}

TEST(NadWusl, NationalAndEurocodeModes) {
  Tables national;
  national.read("Test");
  // Mode 1 turns number from 3 into 2, keeps table 8 and empties table 9 together with its name;
  // mode 0 below gives 1 and keeps table 9 instead.
  WUSL_Set_Mode(&national.b, 1);
  EXPECT_EQ(national.b.number, 2);
  EXPECT_EQ(national.b.tables[8]->has_values, 1);
  EXPECT_EQ(national.b.tables[9]->has_values, 0);
  EXPECT_EQ(national.b.tables[9]->values_name, nullptr);

  Tables ec;
  ec.read("Test");
  WUSL_Set_Mode(&ec.b, 0);
  EXPECT_EQ(ec.b.number, 1);
  EXPECT_EQ(ec.b.tables[8]->has_values, 0);
  EXPECT_EQ(ec.b.tables[9]->has_values, 1);
  EXPECT_EQ(WUSL_Differs(&national.b, &ec.b), 1);
}

TEST(NadWusl, WrittenStoredAndCopied) {
  Tables t;
  t.read("Test");
  WUSL_Set_Mode(&t.b, 1);
  const std::string text = annextest::written([&](FILE* f) { WUSL_Write(f, &t.b); });
  // Table 9 was emptied by mode 1 and so gets no section. The relevance flags come last, led by
  // their count of 10.
  EXPECT_EQ(text,
            "~DATA\n1 6 7\n\n"
            "~TAB1\nWerte von Test\n  0.650  0.850\n  1.100  0.650\n  0.850  1.100\n\n"
            "~TAB8\nnational\n  0.320\n  0.390\n\n"
            "~TAB99\n 10 0 1 0 1 0 1 0 1 0 1 0\n\n");

  zqtest::ScratchDir dram;
  zqtest::EnvGuard env("DRAM", dram.path().c_str());
  EXPECT_EQ(Store_WUSL_Values(0, "Mein Anhang", &t.b), 1);
  EXPECT_EQ(Store_WUSL_Values(1, "Mein Anhang 2", &t.b), 1);
  // The 21 characters cover the first section up to the start of its data, so the second store
  // must have left the first one at the head of the file.
  EXPECT_EQ(dram.read("WUSL-NADs.def").substr(0, 21), "#NAD\nMein Anhang\n2\n\n~");

  Tables back;
  EXPECT_EQ(Read_WUSL_Values(1, "Mein Anhang", &back.b), 1);
  EXPECT_EQ(back.b.number, 2);
  EXPECT_EQ(WUSL_Differs(&back.b, &t.b), 0);
  back.b.tables[1]->values[3] += 0.01;
  EXPECT_EQ(WUSL_Differs(&back.b, &t.b), 1);

  Tables copy;
  copy.read("EC-Standardparameter");
  EXPECT_EQ(copy.b.tables[9]->has_values, 1);
  // The target has values in table 9 and the source has none: copying must also empty what the
  // source lacks, not just add to it.
  WUSL_Copy(&copy.b, &t.b);
  EXPECT_EQ(copy.b.tables[1]->has_values, 1);
  EXPECT_STREQ(copy.b.tables[1]->values_name, "benutzerdefiniert, editierbar");
  EXPECT_EQ(copy.b.tables[9]->has_values, 0);
  EXPECT_EQ(WUSL_Differs(&copy.b, &t.b), 0);
}

TEST(NadWusl, MissingFilesLeaveEmptyTables) {
  zqtest::ScratchDir empty;
  zqtest::EnvGuard data("DATA", empty.path().c_str());
  zqtest::EnvGuard dram("DRAM", empty.path().c_str());
  NAD_WUSL_TABLES b;
  std::memset(&b, 0, sizeof b);
  EXPECT_EQ(Read_WUSL_Definitions(&b), 0);
  EXPECT_EQ(WUSL_Defaults(&b), 0);
  // data[0] has a value even when no file could be read.
  EXPECT_EQ(b.data[0], 2);
  EXPECT_EQ(Read_WUSL_Values(1, "Test", &b), 0);
  WUSL_Free(&b);
}
