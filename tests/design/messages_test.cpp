// Message texts: every code of the library's vocabulary has its short text
// and, where one exists, its long text, byte for byte in code page 437.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "annex_guard.h"
#include "codepage.h"
#include "vm_messages.h"

namespace {

// The codes with a text of their own, and those whose long text exists.
// clang-format off
const std::set<int> kCodes = {
    1,   2,   3,   4,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,
    25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,
    47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,
    69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  89,  90,  91,  92,  93,  94,  95,
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117,
    118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 134, 135, 136, 137, 138, 139, 140,
    141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 170, 171,
    172, 173, 174, 175, 176, 177, 178, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019};
// clang-format on
const std::set<int> kLongOnly = {1020, 1021, 1022};
const std::set<int> kDifferentLong = {6, 11, 14, 15, 16, 23, 119, 160, 170, 171, 172, 173, 174, 175, 176, 177, 178, 1006};
const std::set<int> kNoLong = {1,  2,  3,   4,   7,   8,   9,   10,  12,  13,  17,  18,  19,  20,  21,  22,  25,  26,
                               27, 28, 29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  46,
                               47, 48, 49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,
                               65, 66, 67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,
                               83, 89, 110, 111, 112, 113, 114, 115, 122, 123, 125, 126, 127, 128, 129, 130, 131, 132};

std::string shorts(int code) {
  const char* t = Calc_Message_Text(code);
  return t ? std::string(t) : std::string("<null>");
}
std::string longs(int code) {
  const char* t = Calc_Message_Text_Long(code);
  return t ? std::string(t) : std::string("<null>");
}

}  // namespace

TEST(MessageTexts, EveryCodeHasItsTexts) {
  AnnexGuard annex(1);
  for (int code = 1; code <= 1100; ++code) {
    const std::string s = shorts(code), l = longs(code);
    if (kCodes.count(code)) {
      EXPECT_NE(s, " ") << code;
      EXPECT_GT(s.size(), 3u) << code;
      if (kNoLong.count(code)) {
        EXPECT_EQ(l, " ") << code;
      } else if (kDifferentLong.count(code)) {
        EXPECT_NE(l, s) << code;
      } else {
        EXPECT_EQ(l, s) << code;
      }
      if (!kNoLong.count(code)) {
        EXPECT_GT(l.size(), 3u) << code;
      }
    } else if (kLongOnly.count(code)) {
      EXPECT_EQ(s, " ") << code;
      EXPECT_GT(l.size(), 3u) << code;
    } else {
      EXPECT_EQ(s, " ") << code;
      EXPECT_EQ(l, " ") << code;
    }
  }
  EXPECT_EQ(Calc_Message_Text(0), nullptr);
  EXPECT_STREQ(Calc_Message_Text(9999), " ");
  EXPECT_STREQ(Calc_Message_Text(-3), " ");
}

TEST(MessageTexts, BytesAsStored) {
  AnnexGuard annex(1);
  EXPECT_EQ(shorts(6), "Verbindungsmittel ist zu kurz ");
  EXPECT_EQ(shorts(14), "Seitenholz zu d\x81nn, Spaltgefahr gem. Gl. (8.19)");
  EXPECT_EQ(longs(14),
            "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von "
            "Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten ");
  EXPECT_EQ(shorts(17), "Hholz zu d\x81nn, Spaltgefahr gem. Gl. (8.18)");
  EXPECT_EQ(shorts(57),
            "gem\x84\xE1 ETA-11/0190, 4.2 d\x81rfen Schrauben \x8C \xF2 8 mm nur in die Holzarten Fichte, "
            "Tanne oder Kiefer eingeschraubt werden");
  EXPECT_EQ(shorts(60),
            "Schrauben mit d\xF3"
            "4 d\x81rfen nur in NKL 1 verwendet werden (ETA-11/0190, 1.2)");
  EXPECT_EQ(shorts(128), "Der charaktistische Wert des Ausziehparameters fax,k muss >= 50E-6 \xCB\xCB sein ");
  EXPECT_EQ(longs(119),
            "Bitte mindestens eine  g\x81ltige Schnittgr\x94\xE1"
            "enkombination eingeben");
  EXPECT_EQ(shorts(1002),
            "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der "
            "Tragf\x84higkeit Fv,Rk infolge der Seilwirkung um einen Anteil \xA3Rk erh\x94ht werden ");
  EXPECT_EQ(longs(1020),
            "gem\x84\xE1 ETA-12/0114, 4.2.2 d\x81rfen Schrauben mit \x8C \xF2 8 mm ohne Vorbohren nur in "
            "die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ");
  EXPECT_EQ(longs(12), " ");
  EXPECT_EQ(shorts(12), "Stahl-Stahl-Verbindungen k\x94nnen nicht nachgewiesen werden");
}

TEST(MessageTexts, AnnexDependentNotes) {
  {
    AnnexGuard annex(1);
    EXPECT_NE(shorts(1000), " ");
    EXPECT_NE(longs(1001), " ");
  }
  AnnexGuard annex(0);
  EXPECT_EQ(shorts(1000), " ");
  EXPECT_EQ(longs(1000), " ");
  EXPECT_EQ(shorts(1001), " ");
  EXPECT_EQ(longs(1001), " ");
  EXPECT_NE(shorts(1002), " ");
}

TEST(MessageTexts, StaticBufferIsReused) {
  AnnexGuard annex(1);
  const char* first = Calc_Message_Text(4);
  const std::string copy = first;
  const char* second = Calc_Message_Text(12);
  EXPECT_EQ(first, second);
  EXPECT_NE(copy, std::string(first));
}
