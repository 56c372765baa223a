/*
 * Puts the annex library into a known state before each report test and clears it afterwards. The
 * layout calls are replaced by functions that print markers into the report's own stream, so a
 * test can check layout and text in one string.
 */
#include "nad_report_fixture.h"

#include <sys/stat.h>

#include "nad_ec2_relevance.h"
#include "nad_ec5.h"
#include "nad_ec6.h"
#include "nad_file.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_registry.h"

namespace nadtest {

namespace {

void set_flags(FILE* s, unsigned flags) { std::fprintf(s, "<flags %u>", flags); }
void set_margins(FILE* s, int mode, float left, float right) {
  std::fprintf(s, "<margins %d %.1f %.1f>", mode, left, right);
}
void reserve(FILE* s, float cm) { std::fprintf(s, "<reserve %.1f>", cm); }
void y_position(FILE* s, int mode, float cm) { std::fprintf(s, "<y %d %.1f>", mode, cm); }
void store(FILE* s, int slot) { std::fprintf(s, "<store %d>", slot); }
void restore(FILE* s, int slot) { std::fprintf(s, "<restore %d>", slot); }
void reset_max_margin(FILE* s) { std::fprintf(s, "<reset max margin>"); }

}  // namespace

std::string pad(const std::string& text, std::size_t n) {
  // Longer text comes back uncut; the test also keeps the unsigned subtraction from wrapping
  // round.
  return text.size() >= n ? text : text + std::string(n - text.size(), ' ');
}

void NadReportTest::SetUp() {
  // Static because the library is given its address and the reports use it after SetUp has
  // returned.
  static const NAD_LAYOUT_CALLS calls{set_flags, set_margins, reserve, y_position, store, restore, reset_max_margin};
  Set_NAD_Layout_Calls(&calls);
  NAD_Registry_Reset();
  NAD_Conversion_Restart();
  NAD_EC5_Set_App_Groups(nullptr, nullptr);
  NAD_EC6_Set_App_Numbers(nullptr);
  NAD_EC2_Set_App_Presets(nullptr, 0);
  ::mkdir((dram_.path() + "/NADS").c_str(), 0777);
}

void NadReportTest::TearDown() {
  Set_NAD_Layout_Calls(nullptr);
  Set_NAD_Editor_Reports(nullptr);
  NAD_Registry_Reset();
}

void NadReportTest::register_application(const std::string& words) {
  ::mkdir((exec_.path() + "/statik").c_str(), 0777);
  exec_.write("statik/APP0042.DEF", words.empty() ? "#NADS 623\n" : "#NADS -1 " + words + "\n");
  // The file must be complete before this: the old registry is dropped, the new one read, and then
  // the application chosen.
  NAD_Registry_Reset();
  Read_App_Registry();
  NAD_Choose_App(0);
}

void NadReportTest::write_user_annex(const std::string& name) {
  static NAD_RECORD record;
  NAD_Record_Defaults(&record);
  NAD_Record_Set_Name(&record, name.c_str());
  record.kind = 17;
  // A failed assertion leaves only this helper, so the calling test runs on.
  ASSERT_EQ(Store_NAD_File(1, &record), 1);
  Read_NAD_List();
}

}  // namespace nadtest
