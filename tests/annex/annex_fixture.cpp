/*
 * Gives annex tests a clean start and records what the annex code asks of its sheets and layout.
 * SetUp empties the shared log and installs callbacks: the sheet ones log their calls, the layout
 * ones print markers into the stream being written. A test sets the log's answer beforehand to
 * choose what the warning sheet returns. TearDown unhooks both sets of callbacks.
 */
#include "annex_fixture.h"

#include <sys/stat.h>

namespace annextest {

SheetLog& sheet_log() {
  static SheetLog log;
  return log;
}

namespace {

int warning_sheet(const char* given, const char* active) {
  sheet_log().warnings.push_back(std::string(given) + " -> " + active);
  return sheet_log().answer;
}

void select_sheet() { ++sheet_log().selects; }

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

void install_layout_recorder() {
  // Static, so the pointer handed over stays valid after this function returns.
  static const NAD_LAYOUT_CALLS calls{set_flags, set_margins, reserve, y_position, store, restore, reset_max_margin};
  Set_NAD_Layout_Calls(&calls);
}

void AnnexTest::SetUp() {
  sheet_log() = SheetLog{};
  Set_NAD_Sheets(warning_sheet, select_sheet);
  install_layout_recorder();
  NAD_Registry_Reset();
  NAD_Conversion_Restart();
  NAD_EC5_Set_App_Groups(nullptr, nullptr);
  ::mkdir((dram_.path() + "/NADS").c_str(), 0777);
}

void AnnexTest::TearDown() {
  Set_NAD_Sheets(nullptr, nullptr);
  Set_NAD_Layout_Calls(nullptr);
  NAD_Registry_Reset();
}

std::string with_all_sections(const std::string& sections) {
  // Static, so the lambda below can use it without a capture.
  static NAD_RECORD standard;
  NAD_Record_Defaults(&standard);
  const std::string full = written([](FILE* s) { Write_NAD_File(s, &standard); });
  std::string out = sections;
  for (const char* tag : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"}) {
    const std::string head = std::string("\n\n") + tag + "\n";
    // A section counts as present only if its tag fills a whole line; it then stays where the
    // caller put it.
    if (sections.find(std::string("\n") + tag + "\n") != std::string::npos) continue;
    const std::size_t start = full.find(head);
    // The search starts behind this section's own head, which would match as well. The last
    // section has no successor and runs to the end of the text.
    const std::size_t end = full.find("\n\n#EC", start + head.size());
    out += full.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return out;
}

void AnnexTest::write_user_file(int n, int kind, const std::string& name, int na_mode, const std::string& sections) {
  dram_.write("NADS/" + std::to_string(n) + ".NAD", "NAD/Version 1\n\n " + std::to_string(kind) + " \xAE" + name +
                                                        "\xAF " + std::to_string(na_mode) + "\n" +
                                                        with_all_sections(sections));
}

}  // namespace annextest
