// Report functions without a hook, without records or without their stream
// write nothing and return 0 (they used to read the hook's records and write to
// the stream without looking), and the report of a whole member in a print list.
#include <gtest/gtest.h>

#include <string>

#include "member_report_allowable.h"
#include "member_report_checks.h"
#include "member_report_deflection.h"
#include "member_report_fixture.h"
#include "member_report_section.h"
#include "member_report_stress.h"
#include "olve.h"

using mrtest::MemberReportTest;

namespace {

// Every report function that takes the member through the hook, for one key.
int hooked_reports(int key) {
  const double factor = 1;
  int written = Print_Member(key, 0) + Print_Member_Old(key, 1);
  for (const int code : {21, 24, 121, 122, 123, 124, 125, 221, 222, 224, 225}) {
    const MEMBER_CHECK_REQUEST r{code, 0, &factor, 0, nullptr};
    written += Print_Member_Check(key, &r, 0, 0, 0, 1);
    written += Print_Limit_State_Check(key, &r, 1, 0);
  }
  const MEMBER_CHECK_REQUEST r{21, 0, &factor, 0, nullptr};
  written += Print_Allowable_Stresses(key, &r, 0, 0, 0, 1) + Print_Allowable_Stresses_Masked(key, &r, 0, 0, 0, 1, 0);
  return written;
}

}  // namespace

TEST_F(MemberReportTest, NothingWithoutAHookOrItsRecords) {
  m.rectangle(10, 20).limit_state();
  m[MV_RESISTANCE] = m[MV_DEFLECTION_RARE] = m[MV_DEFLECTION_QP] = m[MV_FIRE] = 1;
  ASSERT_GT(hooked_reports(mrtest::kMember), 0);  // the member itself is reported
  member_text();

  EXPECT_EQ(hooked_reports(mrtest::kNoValues), 0);  // the hook delivers a member but no values
  EXPECT_EQ(hooked_reports(99), 0);                 // the hook delivers nothing
  member_hook = nullptr;
  EXPECT_EQ(hooked_reports(mrtest::kMember), 0);  // no hook
  EXPECT_EQ(member_text(), "");
}

TEST_F(MemberReportTest, NothingWithoutTheMemberStream) {
  m.rectangle(10, 20).limit_state();
  m[MV_RESISTANCE] = 1;
  member_report_file = nullptr;
  EXPECT_EQ(hooked_reports(mrtest::kMember), 0);
  EXPECT_EQ(Print_Section(0, &m.record, &m.values, 0, 0), 0);
  EXPECT_EQ(Print_Section_Notched(0, &m.record, &m.values, 0, 0), 0);
  EXPECT_EQ(Print_Fire_Stored_Case(0, 7, 1, nullptr, 1, 0, 0, 0, &m.values), 0);
  const SECTION_DIMS d{};
  EXPECT_EQ(Print_Section_Values(1, &d, 1), 0);
  EXPECT_EQ(member_text(), "");
}

TEST_F(MemberReportTest, NothingWithoutRecords) {
  m.rectangle(10, 20);
  EXPECT_EQ(Print_Section(0, nullptr, &m.values, 0, 0), 0);
  EXPECT_EQ(Print_Section(0, &m.record, nullptr, 0, 0), 0);
  EXPECT_EQ(Print_Section_Notched(0, nullptr, nullptr, 0, 0), 0);
  EXPECT_EQ(Print_Section_Values(1, nullptr, 0), 0);
  EXPECT_EQ(Print_Fire_Stored_Case(0, 7, 1, nullptr, 1, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, nullptr, 0, 0, 0, 0), 0);
  const MEMBER_CHECK_REQUEST no_factor{21, 0, nullptr, 0, nullptr};
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &no_factor, 0, 0, 0, 0), 0);
  double out[DO_COUNT];
  EXPECT_EQ(Print_Deflection_Check(0, 1, 1, 0, 0, 0, 0, nullptr, 123, 0, out, 0, 1), 0);
  int kind = 5;
  EXPECT_EQ(Print_Deflection_Check_EN(0, 1, 1, 0, 0, 0, 0, nullptr, 222, 1, 0x1000, out, &kind, 0, 1), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(Member_Stress_Check_Entry(0, 0, 0, 0, 1, 0, &m.record, nullptr, nullptr, 1.3, 0.8, out, 0, 0, 0), 0);
  EXPECT_EQ(member_text(), "");
  EXPECT_EQ(stress_text(), "");
}

// The whole report of one beam as an embedding program writes it: a text block of the
// print list ("#SHOWTABLE", no titles, a body of running text), the member and check
// texts, the stress and deflection texts on the same stream.
TEST_F(MemberReportTest, ReportOfAMemberInAPrintList) {
  m.rectangle(12, 24).limit_state();
  m[MV_NOTCH_SIDE] = 3;
  m[MV_NOTCH_DEPTH] = 2;
  m[MV_GRADE] = m[89] = 4005;
  m[MV_EN_RESISTANCE] = 1;
  m[86] = 1;
  m[106] = 0.9f, m[107] = 1;
  m[91] = 0.7f;
  m[97] = m[98] = m[99] = 1;
  m[100] = m[101] = 0.67f;
  m[102] = 1.3f;
  m[92] = m[93] = 24, m[94] = 14, m[95] = 21, m[96] = 4;
  m[MV_EN_DEFLECTION] = 1;
  m[108] = 1.3f;
  m[109] = m[113] = 4.5f;
  m[116] = 200;

  std::FILE* list = std::tmpfile();
  member_report_file = stress_report_file = list;
  Print_To_File(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  Print_Member(mrtest::kMember, 0);
  const MEMBER_CHECK_REQUEST r221{221, 0, nullptr, 0, nullptr};
  Print_Member_Check(mrtest::kMember, &r221, 0, 0, 0, 0);
  double s[SO_COUNT];
  Member_Stress_Check_Entry(-20, 0, 8, 0, 6, 0, &m.record, nullptr, &m.values, 1.3, 0.8, s, 0, 0, STRESS_EN_1995);
  const MEMBER_CHECK_REQUEST r222{222, 0, nullptr, 0, nullptr};
  Print_Member_Check(mrtest::kMember, &r222, 0, 0, 0, 0);
  double d[DO_COUNT];
  Print_Deflection_Check_EN(0, 0, 14, 0, 0, 0, 0, &m.values, 222, 3, 0x4000, d, nullptr, 0, 0);
  Print_To_File(list, "#END_OF_TEXT\n");
  std::fflush(list);
  std::rewind(list);
  std::string text;
  for (int c; (c = std::fgetc(list)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(list);

  // Every body line starts with a blank; the block has one end; nothing is cut.
  const size_t body = text.find(" 0 0 -1 -1\n") + 11;
  const size_t end = text.find("#END_OF_TEXT\n");
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(end + 13, text.size());
  int lines = 0;
  for (size_t at = body; at < end; at = text.find('\n', at) + 1, ++lines) EXPECT_EQ(text[at], ' ') << at;
  EXPECT_GT(lines, 15);
  // Residual 12 × 22 cm: σ_N = −20/264 = −0.0758 kN/cm² = −0.76 N/mm²; the notch at the
  // bottom puts the force 1 cm above the centre: M = 6 − 20·0.01 = 5.8 kNm (EN 1995-1-1, 6.2.4).
  EXPECT_NE(text.find(mrtest::oli("   Rechteck:  b = 12.0 cm,  d = 22.0 cm\n")), std::string::npos);
  EXPECT_NE(text.find(mrtest::oli("σÎ\\0,dÎr = -0.76")), std::string::npos);
  EXPECT_NE(text.find(mrtest::oli("-5.99 ≤ σÎ\\m,{y},dÎr ≤ 5.99")), std::string::npos);  // 5800/968 = 5.99
}
