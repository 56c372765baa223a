// Annex list, active annex, the block pointers and the input-file key.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "annex_fixture.h"
#include "codepage.h"
#include "olve.h"
#include "platform.h"

using annextest::AnnexTest;
using annextest::sheet_log;
using annextest::stream_of;
using annextest::written;

namespace {

// A user annex whose EN 1995 section (version 17) differs from the German
// one in gamma_M of connections (1.4) and k_mod permanent/service class 1 (0.55).
const std::string kUserSections =
    "\n\n#EC5\n 17\n 1\n 1\n 0 0.670000 0.670000 1.000000\n 1\n"
    " 1.300000 1.300000 1.300000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.400000 1.250000 1.000000\n 1.300000 1.300000\n 1\n 1\n 1\n 1 1\n"
    " 1 1.30 1.30 1.00\n 0.55 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n"
    " 0.50 0.55 0.65 0.70 0.90\n 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 2 0.67 1.00 2 1 1.00\n 1  \n 1  \n 1  \n 1  \n"
    " 0.050000 1.300000 1.400000\n 1.300000 \n"
    "\n\n#EC3\n EC3-1 Parameter\n 4 1.000000 1.200000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    "\n\n#EC9\n 4\n 1\n 1.150000 1.200000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n"
    " 1.200000\n";

}  // namespace

TEST_F(AnnexTest, WithoutUserFilesTheListHoldsTheTwoBuiltInAnnexes) {
  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 2);
  EXPECT_STREQ(NAD_List.names[0], "EC-Standardparameter");
  EXPECT_EQ(NAD_List.kinds[0], 19);
  EXPECT_STREQ(NAD_List.names[1], "Deutschland");
  EXPECT_EQ(NAD_List.kinds[1], 18);
  EXPECT_EQ(NAD_List.file_numbers[1], 0);
}

TEST_F(AnnexTest, GermanyIsActivatedFromItsShippedFileWithTheGermanValues) {
  Set_NAD_Activ(nullptr);
  Activ_NAD_EC5 = Get_NAD_EC5();
  Activ_NAD_EC3 = Get_NAD_EC3();
  Activ_NAD_EC9 = Get_NAD_EC9();
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
  EXPECT_EQ(Get_NAD_Activ_Kind(), 18);
  EXPECT_EQ(Activ_NAD.kind, 18);
  EXPECT_EQ(Activ_NAD.is_user, 0);
  EXPECT_EQ(Get_NAD_Mode(), 1);
  EXPECT_STREQ(Activ_NAD.name, "Deutschland");

  // DIN EN 1995-1-1/NA, table NA.2: gamma_M = 1.3 for solid timber, glulam,
  // wood-based materials (LVL, plywood, OSB too) and connections.
  const NAD_EC5_PARAM* ec5 = Activ_NAD_EC5;
  EXPECT_EQ(ec5->national_mode, 1);
  EXPECT_DOUBLE_EQ(ec5->gamma_m_solid_timber, 1.3);
  EXPECT_DOUBLE_EQ(ec5->gamma_m_glulam, 1.3);
  EXPECT_DOUBLE_EQ(ec5->gamma_m_lvl_plywood_osb, 1.3);
  EXPECT_DOUBLE_EQ(ec5->gamma_m_connections, 1.3);
  EXPECT_DOUBLE_EQ(ec5->gamma_m_accidental, 1.0);
  // k_mod of EN 1995-1-1 table 3.1, unchanged by the German annex, and the
  // mean of short and very short for the class "kurz/sehr kurz" (table NA.1 (b)).
  const double k_mod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  for (int kled = 0; kled < 5; ++kled)
    for (int sc = 0; sc < 3; ++sc) EXPECT_DOUBLE_EQ(ec5->k_mod[kled][sc], k_mod[kled][sc]);
  EXPECT_EQ(ec5->kled_short_mean, 1);
  EXPECT_EQ(ec5->k_cr_variant, 2);
  // DIN EN 1993-1-1/NA: gamma_M1 = 1.1.
  EXPECT_DOUBLE_EQ(Activ_NAD_EC3->ec3_1.gamma_m1, 1.1);
  EXPECT_EQ(Activ_NAD_EC3->na_mode, 1);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC9->gamma_m0, 1.1);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC9->gamma_m1, 1.1);
  EXPECT_EQ(Activ_NAD_EC9->national_mode, 1);
}

TEST_F(AnnexTest, StandardAnnexLoadsTheEcRecommendedValues) {
  Set_NAD_Activ("EC-Standardparameter");
  EXPECT_TRUE(sheet_log().warnings.empty());
  EXPECT_STREQ(Get_NAD_Activ_Name(), "EC-Standardparameter");
  EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
  EXPECT_EQ(Get_NAD_Activ_Kind(), 19);
  EXPECT_EQ(Get_NAD_Mode(), 0);
  const NAD_EC5_PARAM* ec5 = Get_NAD_EC5();
  EXPECT_DOUBLE_EQ(ec5->gamma_m_lvl_plywood_osb, 1.2);  // EN 1995-1-1 table 2.3
  EXPECT_EQ(ec5->kled_short_mean, 0);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_m1, 1.0);  // EN 1993-1-1, 6.1(1)
  // The shipped file writes back what the standard values give.
  NAD_EC5_PARAM standard;
  NAD_EC5_Defaults(&standard);
  EXPECT_EQ(NAD_EC5_Differs(ec5, &standard), 0);
}

TEST_F(AnnexTest, BlockPointersFollowEveryActivation) {
  Set_NAD_Activ("Deutschland");
  Activ_NAD_EC5 = Get_NAD_EC5();
  Activ_NAD_EC3 = Get_NAD_EC3();
  Activ_NAD_EC9 = Get_NAD_EC9();
  NAD_EC5_PARAM* const ec5 = Activ_NAD_EC5;
  NAD_EC3_PARAM* const ec3 = Activ_NAD_EC3;
  NAD_EC9_PARAM* const ec9 = Activ_NAD_EC9;
  EXPECT_DOUBLE_EQ(Activ_NAD_EC5->gamma_m_lvl_plywood_osb, 1.3);

  write_user_file(1, 7, "Test", 1, kUserSections);
  Set_NAD_Activ("Test");
  EXPECT_EQ(Get_NAD_EC5(), ec5);
  EXPECT_EQ(Get_NAD_EC3(), ec3);
  EXPECT_EQ(Get_NAD_EC9(), ec9);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC5->gamma_m_connections, 1.4);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC5->k_mod[0][0], 0.55);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC3->ec3_1.gamma_m1, 1.2);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC9->gamma_m0, 1.15);

  Set_NAD_Activ("EC-Standardparameter");
  EXPECT_DOUBLE_EQ(Activ_NAD_EC5->gamma_m_connections, 1.3);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC5->gamma_m_lvl_plywood_osb, 1.2);
  EXPECT_DOUBLE_EQ(Activ_NAD_EC3->ec3_1.gamma_m1, 1.0);
  EXPECT_EQ(Activ_NAD_EC5->national_mode, 0);
}

TEST_F(AnnexTest, UserAnnexFilesAreListedUpToTheFirstGapAndActivated) {
  write_user_file(1, 7, "Test", 1, kUserSections);
  write_user_file(2, 5, "Zweiter", 0);
  write_user_file(4, 5, "Vierter", 0);
  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 4);
  EXPECT_STREQ(NAD_List.names[2], "Test");
  EXPECT_EQ(NAD_List.kinds[2], 7);
  EXPECT_EQ(NAD_List.file_numbers[2], 1);
  EXPECT_STREQ(NAD_List.names[3], "Zweiter");
  EXPECT_EQ(NAD_List.file_numbers[3], 2);

  Set_NAD_Activ("Test");
  EXPECT_TRUE(sheet_log().warnings.empty());
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Test");
  EXPECT_STREQ(Get_NAD_Display_Name(), "Test (benutzerdefiniert)");
  EXPECT_EQ(Get_NAD_Activ_Kind(), 7);
  EXPECT_EQ(Activ_NAD.is_user, 1);
  EXPECT_EQ(Activ_NAD.na_mode, 1);
  EXPECT_EQ(Get_NAD_EC5()->national_mode, 1);
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_connections, 1.4);

  // A user annex without sections has the standard values with its header.
  Set_NAD_Activ("Zweiter");
  EXPECT_EQ(Activ_NAD.kind, 5);
  EXPECT_EQ(Activ_NAD.is_user, 1);
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_lvl_plywood_osb, 1.2);

  // Deleting file 2 ends the list at 1.NAD.
  Store_NAD_File(2, nullptr);
  Read_NAD_List();
  EXPECT_EQ(NAD_List.count, 3);
  EXPECT_TRUE(dram_.read("NADS/1.NAD").size() > 0);
  EXPECT_TRUE(dram_.read("NADS/4.NAD").size() > 0);
}

TEST_F(AnnexTest, AUserFileThatCannotBeReadIsListedByItsFileNameAndHoldsNothingUp) {
  // A FIFO at 1.NAD: before, the list waited for a writer forever (the
  // program's start, the annex dialog, the print list without a window); a
  // file whose header cannot be read was a row with an empty name.
  ASSERT_EQ(::mkfifo(dram_.file("NADS/1.NAD").c_str(), 0666), 0);
  write_user_file(2, 7, "Zweiter", 0);
  dram_.write("NADS/3.NAD", "");
  dram_.write("NADS/4.NAD", "NAD/Version 1\n\n 5 \xAE\xAF 0\n");
  write_user_file(5, 5, "F\x81nfter", 0);
  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 7);
  const char* const names[] = {"1.NAD (nicht lesbar)", "Zweiter", "3.NAD (nicht lesbar)", "4.NAD (nicht lesbar)",
                               "F\x81nfter"};
  const int kinds[] = {kNadKindUnreadable, 7, kNadKindUnreadable, kNadKindUnreadable, 5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(NAD_List.names[2 + i], names[i]);
    EXPECT_EQ(NAD_List.kinds[2 + i], kinds[i]) << names[i];
    EXPECT_EQ(NAD_List.file_numbers[2 + i], i + 1);
  }
  // Chosen, it is not read either: the EC standard values stand.
  Set_NAD_Activ("1.NAD (nicht lesbar)");
  EXPECT_STREQ(Get_NAD_Activ_Name(), "1.NAD (nicht lesbar)");
  EXPECT_EQ(Activ_NAD.kind, kNadKindStandard);
  EXPECT_STREQ(Activ_NAD.name, "EC-Standard");
  Set_NAD_Activ("Zweiter");
  EXPECT_EQ(Activ_NAD.kind, 7);
}

TEST_F(AnnexTest, AnUnknownNameFallsBackToGermanyWithTheWarningSheet) {
  Set_NAD_Activ("Frankreich");
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_EQ(Get_NAD_Mode(), 1);
  ASSERT_EQ(sheet_log().warnings.size(), 1u);
  EXPECT_EQ(sheet_log().warnings[0], "Frankreich -> Deutschland");
  EXPECT_EQ(sheet_log().selects, 0);

  // When the user asks there for another annex, the selection sheet follows.
  sheet_log().answer = 1;
  Set_NAD_Activ("Schweden");
  EXPECT_EQ(sheet_log().selects, 1);

  // "lokale Definitionen" stands for Germany and shows no sheet.
  sheet_log() = annextest::SheetLog{};
  Set_NAD_Activ("lokale Definitionen");
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_TRUE(sheet_log().warnings.empty());
}

TEST_F(AnnexTest, ActivatingByTheActiveNameOrAListRowReadsNoFreedMemory) {
  write_user_file(1, 7, "Test", 1, kUserSections);
  Read_NAD_List();
  // Both texts are freed by the activation itself; the name must be copied first.
  Set_NAD_Activ(NAD_List.names[2]);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Test");
  Set_NAD_Activ(Activ_NAD_Name);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Test");
  EXPECT_TRUE(sheet_log().warnings.empty());
  EXPECT_EQ(Activ_NAD.is_user, 1);
}

TEST_F(AnnexTest, LongNamesAreCutToTheRecordSize) {
  const std::string long_name(100, 'N');
  write_user_file(1, 3, long_name, 0);
  Set_NAD_Activ(long_name.c_str());
  EXPECT_EQ(std::string(Get_NAD_Activ_Name()), long_name);
  EXPECT_EQ(std::string(Activ_NAD.name), std::string(27, 'N'));
  EXPECT_EQ(std::string(Get_NAD_Display_Name()), long_name + " (benutzerdefiniert)");
  EXPECT_TRUE(sheet_log().warnings.empty());
}

TEST_F(AnnexTest, AListedFileThatCannotBeLoadedKeepsTheStandardValues) {
  write_user_file(1, 7, "Kaputt", 1);
  Read_NAD_List();
  dram_.write("NADS/1.NAD", "kein Anhang\n");  // replaced after listing
  Mem_Free(&Activ_NAD_Name);
  Activ_NAD_Name = Mem_Strdup("Kaputt");
  EXPECT_EQ(Activate_NAD(), 0);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Kaputt");
  EXPECT_EQ(Activ_NAD.kind, 19);
  EXPECT_EQ(Activ_NAD.na_mode, 0);
  EXPECT_STREQ(Activ_NAD.name, "EC-Standard");
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_lvl_plywood_osb, 1.2);
  // The headings name the values in force, and the store says why.
  EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
  EXPECT_TRUE(NAD_Last_Activation().standard_values);
  EXPECT_NE(NAD_Last_Activation().problem.find("ist in Zeile 1 besch\x84"
                                               "digt"),
            std::string::npos)
      << NAD_Last_Activation().problem;
}

TEST_F(AnnexTest, InputFileKeyNamesTheActiveAnnex) {
  write_user_file(1, 7, "Test", 1, kUserSections);
  Set_NAD_Activ("Test");
  const std::string text = written([](FILE* s) { Write_NAD_ActivName(s); });
  EXPECT_EQ(text, "\n\nACTIV_NADNAME\n\xAETest\xAF\n");

  Set_NAD_Activ("Deutschland");
  FILE* in = stream_of("VERSION 23\nirgendwas\n" + text);
  Read_NAD_ActivName(in);
  std::fclose(in);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Test");
  EXPECT_TRUE(sheet_log().warnings.empty());

  // A name that is not installed: Germany and the warning sheet.
  in = stream_of(
      "\n\nACTIV_NADNAME\n\xAE"
      "Polen\xAF\n");
  Read_NAD_ActivName(in);
  std::fclose(in);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_EQ(sheet_log().warnings.size(), 1u);

  // Without the key, or with an empty name: Germany without a sheet.
  Set_NAD_Activ("Test");
  for (const char* file : {"VERSION 23\n", "ACTIV_NADNAME\n\xAE\xAF\n"}) {
    in = stream_of(file);
    Read_NAD_ActivName(in);
    std::fclose(in);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  }
  EXPECT_EQ(sheet_log().warnings.size(), 1u);
}

TEST_F(AnnexTest, ExportWritesTheActiveAnnexInTheAnnexFileFormat) {
  Set_NAD_Activ("Deutschland");
  const std::string stem = dram_.file("export");
  EXPECT_EQ(Write_NAD_Export_File(stem.c_str()), 1);
  const std::string text = dram_.read("export_EC2.NAD");
  EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 \xAE"
                       "Deutschland\xAF 1\n",
                       0),
            0u);
  EXPECT_NE(text.find("\n\n#EC5\n 17\n 1\n"), std::string::npos);
  EXPECT_EQ(Write_NAD_Export_File(dram_.file("kein/ordner").c_str()), 0);
}

TEST_F(AnnexTest, ImpossibleFactorsOfAUserFileAreRefusedWithAWarning) {
  // gamma_M of connections 0 would make R_d = k_mod R_k / gamma_M infinite;
  // a k_mod that is no number, and gamma_M1 of steel below 1.0, are refused too.
  std::string sections = kUserSections;
  sections.replace(sections.find(" 1.300000 1.300000 1.400000 1.250000"), 36, " 1.300000 1.300000 0.000000 1.250000");
  sections.replace(sections.find(" 0.55 0.70"), 10, " nan 0.70");
  sections.replace(sections.find(" 4 1.000000 1.200000"), 20, " 4 1.000000 0.900000");
  write_user_file(1, 7, "Test", 1, sections);
  platform::clear_recorded();
  Set_NAD_Activ("Test");
  const NAD_EC5_PARAM* ec5 = Get_NAD_EC5();
  EXPECT_DOUBLE_EQ(ec5->gamma_m_connections, 1.3);  // the standard value
  EXPECT_DOUBLE_EQ(ec5->k_mod[0][0], 0.6);
  EXPECT_DOUBLE_EQ(ec5->k_mod[1][0], 0.7);  // read as it stands
  EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_m1, 1.0);
  EXPECT_TRUE(
      platform::was_recorded("unzulässiger Wert Teilsicherheitsbeiwert Verbindungen (EC 5) = 0, es gilt 1.3"_dos));
  // A k_mod is named by its load-duration class and service class.
  EXPECT_TRUE(platform::was_recorded("k_mod (EC 5), st\x84ndig, NKL 1 = nan, es gilt 0.6"));
  EXPECT_TRUE(platform::was_recorded("Teilsicherheitsbeiwert M1 (EC 3) = 0.9, es gilt 1"));
  // The shipped annexes hold no such value.
  platform::clear_recorded();
  Set_NAD_Activ("Deutschland");
  Set_NAD_Activ("EC-Standardparameter");
  EXPECT_FALSE(platform::was_recorded("unzulässiger"_dos));
}
