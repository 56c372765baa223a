/*
 * Checks the masonry parameter block through its text form: a block is written to a stream,
 * compared with the expected text and read back into a second block. Further cases feed hand-made
 * sections to the reader, to fix which values survive when the factors are not used or the text
 * ends early. The report test differs in that it works on the shared block from Get_NAD_EC6, which
 * it has to put back afterwards.
 */
#include <gtest/gtest.h>

#include "annex_test_util.h"
#include "nad_ec6.h"
#include "nad_ec9.h"
#include "nad_record.h"

using annextest::stream_of;
using annextest::written;

TEST(NadEc6, WrittenAndReadBack) {
  NAD_EC6_PARAM b;
  NAD_EC6_Defaults_National(&b);
  // Differs from the 1.0 that a read without factors leaves, so a lost fourth value would show.
  b.gamma_m_sls = 1.05;
  const std::string text = written([&](FILE* f) { EXPECT_EQ(NAD_EC6_Write(f, &b), 1); });
  EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.050000\n");
  NAD_EC6_PARAM r;
  FILE* f = stream_of(text);
  EXPECT_EQ(NAD_EC6_Read(f, &r), 1);
  fclose(f);
  EXPECT_EQ(NAD_EC6_Equal(&r, &b), 1);
  EXPECT_EQ(r.gamma_m_acc, 1.3);
  EXPECT_EQ(r.gamma_m_seismic, 1.2);
}

TEST(NadEc6, Version0KeepsTheStandardFactors) {
  // A section of version 0 carries only the national mode; the partial
  // factors of masonry stay the standard ones, never 0.
  NAD_EC6_PARAM r;
  // These defaults hold 1.3 and 1.2 for the accidental and seismic factors, so finding 1.5 below
  // proves that the read resets them.
  NAD_EC6_Defaults_National(&r);
  // The 9.0 values are bait: they would turn up in the factors if version 0 read its third line.
  FILE* f = stream_of(" 0\n 1\n 9.0 9.0 9.0 9.0\n");
  EXPECT_EQ(NAD_EC6_Read(f, &r), 1);
  fclose(f);
  EXPECT_EQ(r.national_mode, 1);
  EXPECT_EQ(r.gamma_m, 1.5);
  EXPECT_EQ(r.gamma_m_acc, 1.5);
  EXPECT_EQ(r.gamma_m_seismic, 1.5);
  EXPECT_EQ(r.gamma_m_sls, 1.0);
}

TEST(NadEc6, ShortSectionAndComparison) {
  NAD_EC6_PARAM r;
  // r is left unset on purpose; the seismic 1.5 below can only come from the read, which fills in
  // standard values before the text runs out.
  FILE* f = stream_of(" 1\n 0\n 1.7 1.4");
  EXPECT_EQ(NAD_EC6_Read(f, &r), 0);
  fclose(f);
  EXPECT_EQ(r.gamma_m, 1.7);
  EXPECT_EQ(r.gamma_m_acc, 1.4);
  EXPECT_EQ(r.gamma_m_seismic, 1.5);

  NAD_EC6_PARAM a, b;
  NAD_EC6_Defaults(&a);
  NAD_EC6_Defaults(&b);
  b.gamma_m_sls += 0.00005;
  EXPECT_EQ(NAD_EC6_Equal(&a, &b), 1);
  // The difference is now 0.00105, beyond the tolerance that accepted 0.00005.
  b.gamma_m_sls += 0.001;
  EXPECT_EQ(NAD_EC6_Equal(&a, &b), 0);
  EXPECT_EQ(NAD_EC6_Equal(&a, nullptr), 0);
  NAD_EC6_Set_Mode(&a, 3);
  NAD_EC6_Copy(&b, &a);
  EXPECT_EQ(NAD_EC6_Equal(&a, &b), 1);
  EXPECT_EQ(b.national_mode, 3);
  EXPECT_EQ(NAD_EC6_Write(nullptr, &a), 0);
}

TEST(NadEc6, Report) {
  NAD_EC6_PARAM* b = Get_NAD_EC6();
  ASSERT_NE(b, nullptr);
  const NAD_EC6_PARAM kept = *b;
  *b = NAD_EC6_PARAM{1, 1.5, 1.3, 1.2, 1.0};
  const std::string text = written([](FILE* f) { NAD_EC6_Report(f); });
  *b = kept;
  const std::string name = Get_NAD_Activ_Name();
  // Literals are split after \x81 and \xE1 because a hex escape would swallow the following "b" or
  // "e" as another digit.
  EXPECT_EQ(text,
            "#LAYOUT FLAGS 896\n#LAYOUT RESERVE 6\n#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des "
            "nationalen Anhangs\n " +
                name +
                "\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT MOVE 1 -0.5\n"
                "#SHOWTABLE\n0 0 1\n " +
                std::string(NAD_Standard_Name(22, 0, 0)) +
                "\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT MOVE 1 -0.5\n#LAYOUT MARGINS 1 0 0\n"
                "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                " Kapitel      Wert                          Bedeutung\n"
                " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
                "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n"
                "              \xC0\xCE\\M\xCEr = 1.50                     - st\x84ndige und vor\x81"
                "bergehende Bemessungssituation\n"
                "              \xC0\xCE\\M\xCEr = 1.30                     - au\xE1"
                "ergew\x94hnliche Bemessungssituation\n"
                "              \xC0\xCE\\M\xCEr = 1.20                     - Erdbeben-Bemessungssituation\n"
                " 2.4.4        \xC0\xCE\\M\xCEr = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"
                "#END_OF_TEXT\n");
}
