// The grade of a steel or aluminium plate is shown, designed and saved by the
// window as the reader of the input file (zq-printlist) takes it.
//
// Mended: the steel list of the window offers S235 (steel 5) and S355 (steel
// 7); the material table names the grades 0 to 3 of a steel plate as that
// list's two entries (grade 0 S235, 1 to 3 S355) and every higher grade by the
// steel number it is. A position of grade 1 (the fixture input_v104.inp) was
// listed by zq-printlist as "Stahlblech S355 (St52)", opened by the window
// with no entry chosen, designed as S235 and saved as grade 0 without a word;
// aluminium grades 51 to 96, which the table names and the list does not
// offer, likewise became grade 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "alguete.h"
#include "codepage.h"
#include "dos_text.h"
#include "holzgueten.h"
#include "material_names.h"
#include "print_list.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

std::string demo_path() { return std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp"; }

// Demo_01 (written by the program): a steel middle plate of 10 mm (line 2:
// two shear planes, middle member steel of grade 5, side members C24) between
// C24 side members of 60 mm, 3 x 3 dowels 12 mm, three combinations, every
// check on. The middle member made of the material and grade given, of the
// thickness given (line 3: t_sh, t_mh; the demo's 10 mm where none is).
std::string demo_with_plate(int kind, int grade, const char* thickness = nullptr) {
  std::string text = zqtest::read_file(demo_path());
  const std::string line_2 = "\n 2 12 0 5 5 1 1 2\n";
  const std::size_t at = text.find(line_2);
  EXPECT_NE(at, std::string::npos);
  text.replace(at, line_2.size(), "\n 2 " + std::to_string(kind) + " 0 5 " + std::to_string(grade) + " 1 1 2\n");
  if (thickness != nullptr) {
    const std::string line_3 = "\n 60.00 10.00 ";
    const std::size_t t = text.find(line_3);
    EXPECT_NE(t, std::string::npos);
    text.replace(t, line_3.size(), "\n 60.00 " + std::string(thickness) + " ");
  }
  return text;
}

class PlateGrades : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("position.oli").c_str());
    Register_Print_List();
  }
  void TearDown() override {
    oli_path[0] = '\0';
    WindowTest::TearDown();
  }

  // The plate of every grade given: the window shows the name the material
  // table gives it, designs every check as the model designs the file read
  // (what zq-printlist runs: check_nachweise, cal_nachweise), to the bit, and
  // saves the grade as read.
  void expect_grades_as_read(int kind, const std::vector<int>& grades) {
    for (int grade : grades) {
      SCOPED_TRACE("material " + std::to_string(kind) + ", grade " + std::to_string(grade));
      const std::string name = cp437::to_utf8(Material_Grade_Name(kind, grade));
      ASSERT_FALSE(name.empty());
      // An aluminium grade that ends below the demo's 10 mm (3004 H14: 0 ..
      // 6 mm) is taken at its thickest: outside its range the connection is
      // refused (EN 1999-1-1, Table 3.2).
      char thickness[16] = "";
      if (kind == MAT_ALU_PLATE && Alu_Grade_t_max(grade) < 10.0)
        std::snprintf(thickness, sizeof thickness, "%.2f", Alu_Grade_t_max(grade));
      scratch.write("plate.inp", demo_with_plate(kind, grade, thickness[0] != '\0' ? thickness : nullptr));
      const std::string path = scratch.file("plate.inp");

      auto reader = std::make_unique<BRAMID_2_DATA>();
      ASSERT_EQ(reader->read_input_file(path.c_str()), 1);
      ASSERT_EQ(reader->input.guete_mh, grade);
      ASSERT_EQ(reader->check_nachweise(1), 0);
      reader->cal_nachweise(nullptr, nullptr, 1);
      ASSERT_FALSE(reader->check_results.isEmpty());

      open(path);
      EXPECT_EQ(window->cb_holzguete_mh->currentText().toStdString(), name);
      EXPECT_EQ(window->cb_holzguete_mh->currentData().toInt(), grade);
      EXPECT_EQ(window->member_grade_index(MH_LINKS), grade);
      window->actionCalculation->trigger();
      const QVector<CHECK_RESULT>& rows = bramid_2_data.check_results;
      ASSERT_EQ(rows.size(), reader->check_results.size());
      for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].title, reader->check_results[i].title);
        EXPECT_EQ(rows[i].utilisation, reader->check_results[i].utilisation) << rows[i].title.toStdString();
      }
      window->actionDaten_sichern->trigger();
      auto back = std::make_unique<BRAMID_2_DATA>();
      ASSERT_EQ(back->read_input_file(path.c_str()), 1);
      EXPECT_EQ(back->input.holzart_mh, kind);
      EXPECT_EQ(back->input.guete_mh, grade);
    }
  }
};

std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int g = first; g <= last; ++g) out.push_back(g);
  return out;
}

// Every grade the material table names for a steel plate: 0 to 3 (the
// pick list's two entries) and the steel numbers 4 to 43.
TEST_F(PlateGrades, EverySteelGradeIsShownDesignedAndSavedAsRead) {
  expect_grades_as_read(MAT_STEEL_PLATE, range(0, 21));
}
TEST_F(PlateGrades, EverySteelGradeIsShownDesignedAndSavedAsReadToo) {
  expect_grades_as_read(MAT_STEEL_PLATE, range(22, 43));
}

// Aluminium: the list's 0 to 50 and the table's 51 to 96, which the list
// does not offer.
TEST_F(PlateGrades, AluminiumGradesOfTheListAndBeyondItAreShownDesignedAndSavedAsRead) {
  expect_grades_as_read(MAT_ALU_PLATE, {0, 42, 50, 51, 70, 96});
}

// The list's entries: a steel grade 0 to 3 is the entry of its steel, which
// takes the grade; the window offers no entry twice. Another grade of the
// table stands as an entry of its own; choosing a list entry then stores
// the list's identifier.
TEST_F(PlateGrades, TheListShowsEachSteelOnce) {
  const struct {
    int grade;
    std::vector<std::string> entries;
    int current;
  } cases[] = {
      {0, {"S235 (St37)", "S355 (St52)"}, 0},
      {1, {"S235 (St37)", "S355 (St52)"}, 1},
      {3, {"S235 (St37)", "S355 (St52)"}, 1},
      {5, {"S235 (St37)", "S355 (St52)"}, 0},
      {7, {"S235 (St37)", "S355 (St52)"}, 1},
      {6, {"S235 (St37)", "S355 (St52)", "S275 (St44)"}, 2},
      {27, {"S235 (St37)", "S355 (St52)", "FK 8.8"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    scratch.write("plate.inp", demo_with_plate(MAT_STEEL_PLATE, c.grade));
    open(scratch.file("plate.inp"));
    QComboBox* box = window->cb_holzguete_mh;
    ASSERT_EQ(box->count(), static_cast<int>(c.entries.size()));
    for (int i = 0; i < box->count(); ++i) EXPECT_EQ(box->itemText(i).toStdString(), c.entries[i]);
    EXPECT_EQ(box->currentIndex(), c.current);
    EXPECT_EQ(box->currentData().toInt(), c.grade);
    box->setCurrentIndex(0);
    window->maske2data();
    EXPECT_EQ(input().guete_mh, c.grade == 0 ? 0 : 5);
  }
}

// Grade 1, as the fixture holds it, is S355: in the window and in the list
// of zq-printlist the plate's check takes f_y,d = f_y / gamma_M0 = 355 / 1.0 =
// 355 N/mm² (the steel table's S355, t = 10 mm <= 40 mm; gamma_M0 = 1.0 of
// the German annex to EN 1993-1-1, 6.1) and its bearing f_u = 490 N/mm² (EN
// 1993-1-8, Table 3.4); before, 235 and 360 of steel number 1 (S235JRG1)
// beside the name "S355 (St52)". Exact: the values are the table's.
TEST_F(PlateGrades, GradeOneIsDesignedAsTheS355ItsListNames) {
  scratch.write("plate.inp", demo_with_plate(MAT_STEEL_PLATE, 1));
  open(scratch.file("plate.inp"));
  window->actionCalculation->trigger();
  ASSERT_FALSE(bramid_2_data.member_case_results[MH_RECHTS].isEmpty());
  EXPECT_EQ(bramid_2_data.member_case_results[MH_RECHTS][0].f_y_d, 355.0);
  EXPECT_EQ(bramid_2_data.lochleibung_massgebend.f_u, 490.0);

  std::string output;
  EXPECT_EQ(mainwindow_test::run_printlist(scratch.file("plate.inp"), scratch.file("list.oli"), &output), 0) << output;
  const std::string list = cp437::to_utf8(scratch.read("list.oli"));
  for (const char* stated :
       {"Stahlblech S355 (St52), t = 10.0 mm", "Mittenblech: t = 10.0 mm, f╬\\u╬r = 490 N/mm╬/2╬r"})
    EXPECT_NE(list.find(stated), std::string::npos) << stated;
  EXPECT_NE(list.find("355.00"), std::string::npos);
  EXPECT_EQ(list.find("235.00"), std::string::npos);
}

}  // namespace
