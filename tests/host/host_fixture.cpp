#include "host_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "beamcut.h"
#include "build_paths.h"
#include "legacy_beamcut.h"
#include "platform.h"

namespace hostfix {

// Turns only the three axes of its copy; control point and section rotation stay. With 60 degrees
// the x axis (1, 0, 0) becomes (0.5, 0.866, 0), and z is unchanged.
Member turned_about_z(Member m, double degrees) {
  const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  for (double* v : {m.x, m.y, m.z}) {
    // Both old components are kept first, since the second assignment still needs the x that the
    // first overwrites.
    const double x = v[0], y = v[1];
    v[0] = c * x - s * y;
    v[1] = s * x + c * y;
  }
  return m;
}

Member example_side_member() { return Member{}; }

Member example_middle_member() {
  Member b = turned_about_z(Member{}, 60.0);
  b.position = 0.0;
  b.grade_code = 2003;
  b.d0 = 8.0;
  b.d1 = 16.0;
  return b;
}

YRDExportObject* member_object(const Member& m, int id) {
  YRDExportObject* o = new_yrd_export_object(YRD_OBJECT_MEMBER, 1, id, "Stab", YRD_PAYLOAD_SECTION, nullptr);
  // Entry 0 stays zero; the point fills 1 to 3, the matrix 4 to 12 and the scalars 13 to 15.
  double d[16] = {};
  for (int i = 0; i < 3; ++i) d[1 + i] = m.point[i];
  // The matrix row by row; its columns are the axes.
  for (int i = 0; i < 3; ++i) {
    d[4 + 3 * i + 0] = m.x[i];
    d[4 + 3 * i + 1] = m.y[i];
    d[4 + 3 * i + 2] = m.z[i];
  }
  d[13] = m.rotation;
  d[14] = m.position;
  d[15] = m.length;
  const int ints[3] = {0, 0, id};
  Set_Param_Values(&o->values, ints, nullptr, 3, nullptr, d, nullptr, 16, nullptr, nullptr, nullptr, 0, nullptr);
  YRD_SECTION section{};
  section.ints[0] = m.material_class;
  section.ints[3] = m.grade_code;
  section.doubles[0] = m.d0;
  section.doubles[1] = m.d1;
  section.name = "Rechteck";
  set_member_section(o, &section);
  return o;
}

std::string object_text(const YRDExportObject* object) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  write_yrd_export_object(f, object);
  // Buffer and size are valid only after the stream is flushed or closed, so fclose comes before
  // the read. The buffer then belongs to the caller and is freed here.
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

std::string enclosed(const std::string& text) { return "\xAE" + text + "\xAF"; }

std::string multicut_file(const std::vector<Member>& members, const std::vector<Row>& rows) {
  std::ostringstream out;
  out << "MULTICUT\n" << members.size() << "\n";
  int id = 1;
  for (const Member& m : members) {
    YRDExportObject* o = member_object(m, id++);
    out << object_text(o);
    free_yrd_export_object(o);
  }
  out << "\nRESULTS\n" << rows.size();
  // The first count is that of the rows, and each further member adds a 0: two members and three
  // rows give "3 0".
  for (size_t i = 1; i < members.size(); ++i) out << " 0";
  out << "\n";
  for (const Row& r : rows) {
    // The stream's default six significant digits write 0.9f as 0.9, not as 0.899999976. The
    // number of values is not checked against the members.
    for (float v : r.values) out << v << " ";
    out << r.code << " " << r.value << " " << enclosed(r.text1) << " " << enclosed(r.text2) << "\n";
  }
  return out.str();
}

std::string brelvon_answer(const std::string& name, const std::string& exchange_path, int archive_flag,
                           const std::string& archive_path) {
  std::string s = "1 2\n" + enclosed(name) + " " + enclosed("zwei") + " " + enclosed("drei") + "\n" +
                  enclosed(exchange_path) + "\n" + enclosed("fuenf") + " " + enclosed("sechs") + "\n" +
                  std::to_string(archive_flag) + "\n";
  // The archive path is written only with a flag other than 0; otherwise it is ignored.
  if (archive_flag) s += enclosed(archive_path) + "\n";
  return s;
}

void ToolTest::SetUp() {
  env_.push_back(std::make_unique<zqtest::EnvGuard>("TEMP", scratch_.path().c_str()));
  env_.push_back(std::make_unique<zqtest::EnvGuard>("EXEC", ZQ_STANDIN_EXEC));
  env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_WINDOW_REGISTRY", scratch_.file("windows").c_str()));
  // Without an answer the tool counts as cancelled, so a test must supply one to get a result.
  env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_BRELVON_ANSWER", nullptr));
  env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_QUARNIX_ANSWER", nullptr));
  env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_BRELVON_HOLD_MS", "150"));
  env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_QUARNIX_HOLD_MS", "10"));
  platform::clear_recorded();
  platform::clear_answers();
  BeamCut_Clear();
  legacy_beamcut_clear();
}

void ToolTest::TearDown() {
  BeamCut_Clear();
  legacy_beamcut_clear();
  platform::clear_answers();
  env_.clear();
}

void ToolTest::brelvon_answers(const std::string& answer) {
  if (answer.empty()) {
    ::unsetenv("ZQ_BRELVON_ANSWER");
    return;
  }
  // The file is written before the variable names it, and a later call replaces the earlier
  // answer.
  scratch_.write("brelvon.fixture", answer);
  ::setenv("ZQ_BRELVON_ANSWER", scratch_.file("brelvon.fixture").c_str(), 1);
}

void ToolTest::quarnix_answers(const std::string& result) {
  if (result.empty()) {
    ::unsetenv("ZQ_QUARNIX_ANSWER");
    return;
  }
  scratch_.write("quarnix.fixture", result);
  ::setenv("ZQ_QUARNIX_ANSWER", scratch_.file("quarnix.fixture").c_str(), 1);
}

// An empty list shows that the tool was not started; an empty argument stays as an empty entry.
std::vector<std::string> ToolTest::tool_arguments(const std::string& tool) const {
  std::vector<std::string> args;
  std::istringstream in(scratch_.read(tool + ".args"));
  for (std::string line; std::getline(in, line);) args.push_back(line);
  return args;
}

}  // namespace hostfix
