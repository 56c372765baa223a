// Fixtures of the host-tool tests: a scratch TEMP folder and window registry,
// EXEC naming the stand-in tools, and writers of the files the tools leave
// (the component selection's answer, the internal-forces tool's result with
// its member objects).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_support.h"
#include "yrdexport.h"

namespace hostfix {

// A member object as the environment writes it.
struct Member {
  double point[3] = {0, 0, 0};  // control point
  double x[3] = {1, 0, 0};      // local axes in global coordinates
  double y[3] = {0, 1, 0};
  double z[3] = {0, 0, 1};
  double rotation = 0.0;  // of the section about x, rad
  double position = 1.0;  // of the control point along the member
  double length = 2.0;
  int material_class = 1;  // 1 timber
  int grade_code = 1005;
  double d0 = 10.0, d1 = 20.0;  // section dimensions, cm
};

// The member turned about the global z axis by the angle (degrees).
Member turned_about_z(Member m, double degrees);

// The joint of the worked example: side member left A (control point 0,
// axes x, y, z, control point at its end, length 2, section 10 x 20 cm,
// grade code 1005: softwood, grade 5) and middle member left B (axes turned
// 60 degrees about z, control point at its start, section 8 x 16 cm, grade
// code 2003: hardwood, grade 5).
Member example_side_member();
Member example_middle_member();

// A new member exchange object (free it with free_yrd_export_object).
YRDExportObject* member_object(const Member& m, int id);
// The text form of an object (as write_yrd_export_object writes it).
std::string object_text(const YRDExportObject* object);

struct Row {
  std::vector<float> values;  // six per cut
  int code = 0;
  float value = 0.9f;
  std::string text1 = "LK";
  std::string text2;  // code page 437; empty: written as the two bytes 0xAE 0xAF
};

// The multi-cut result file of the internal-forces tool.
std::string multicut_file(const std::vector<Member>& members, const std::vector<Row>& rows);
// The component selection's answer file (strings in 0xAE ... 0xAF).
std::string brelvon_answer(const std::string& name, const std::string& exchange_path, int archive_flag = 0,
                           const std::string& archive_path = std::string());
std::string enclosed(const std::string& text);

// Scratch TEMP, a window registry of its own, EXEC = the stand-in tools, the
// recording back-end emptied; the beam-cut store is cleared before and after.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The stand-ins answer with these files (written into the scratch folder);
  // an empty text: the tool is cancelled (writes nothing).
  void brelvon_answers(const std::string& answer);
  void quarnix_answers(const std::string& result);
  // The arguments a stand-in got ("Brelvon" or "Quarnix"), one per entry.
  std::vector<std::string> tool_arguments(const std::string& tool) const;
  const std::string& temp() const { return scratch_.path(); }

  zqtest::ScratchDir scratch_;
  std::vector<std::unique_ptr<zqtest::EnvGuard>> env_;
};

}  // namespace hostfix
