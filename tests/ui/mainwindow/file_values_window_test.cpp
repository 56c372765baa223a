// One file, one design through the window: a value its field cannot hold is
// refused when the window opens the position, with the reader's message,
// and the file is kept as it was; a value its field holds is designed and
// saved as read; a staple's crown angle to the middle member is the one
// value zq-printlist designs from the saved position.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc_param.h"
#include "codepage.h"
#include "input_file.h"
#include "print_list.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

using FileValuesWindow = mainwindow_test::DemoProgramTest;

// The dowel of the demo's single check typed into its file as 12.37 mm, a
// diameter its list does not have, the position in the mode of that single
// fastener (zq-printlist designed it, F_v,Rk 7731.8 N, and stated "d = 12.4
// mm"; the window showed 12 mm, designed 7441.0 N and its save wrote 12.00).
// Now zq-printlist ends with 2, the window says so through the platform
// layer when it opens the position, and the file stays as it is: the save
// the engineer may still make keeps it beside the new one, byte for byte.
TEST_F(FileValuesWindow, AValueTheWindowCannotHoldIsRefusedByBothAndTheFileKept) {
  as_the_program();
  const std::string single = replaced(scratch.read("demo.inp"), "\n 2 0 0 0 0 0\n3\n", "\n 0 0 0 0 0 0\n3\n");
  const std::string text = replaced(single, "\n 12.00 0.00 0.00 130.000", "\n 12.37 0.00 0.00 130.000");
  scratch.write("Demo_01.inp", text);
  const std::string message =
      "Fehler beim Lesen der Eingabedatei in Zeile 6: Durchmesser d in mm (Einzelnachweis) = 12.37 ist nicht der "
      "Durchmesser der gewählten Zeile der Liste (Katalogzeile 3: 12 mm; die Liste hält 6, 8, 10, 12, 16, 20, 24 mm)";

  std::string output;
  EXPECT_EQ(printlist(&output), 2) << output;
  EXPECT_NE(output.find("Eingabedatei kann nicht gelesen werden"), std::string::npos) << output;

  open(scratch.file("Demo_01.inp"));
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: " + message));
  EXPECT_EQ(scratch.read("Demo_01.inp"), text);
  window->actionDaten_sichern->setEnabled(true);
  window->actionDaten_sichern->trigger();
  EXPECT_EQ(scratch.read("Demo_01.inp.bak"), text);
}

// The values the fields hold at their limits, with every decimal the file
// keeps, are designed and saved as read: zq-printlist's list of the file is
// the window's, and the window's save writes the file it opened (but the
// staple crown's angle to the middle member, which the window derives from
// the angles for every fastener, here 0 - 360 = -360°).
TEST_F(FileValuesWindow, ValuesAtTheLimitsOfTheFieldsAreDesignedAndSavedAsRead) {
  as_the_program();
  std::string text = scratch.read("demo.inp");
  const struct {
    const char* from;
    const char* to;
  } changes[] = {
      // the side member's angle at -270.125° (the field took ±180°), the
      // angle between the members at the field's 360°
      {"\n 60.00 10.00 0.000 0.000 ", "\n 60.00 10.00 -270.125 89.875 "},
      // widths with all six decimals kept, one at the field's limit
      {" 200.000000 200.000000 0 0\n", " 9999.000000 200.000001 0 0\n"},
      // the circles' start angles at -359.999999° (the field took 0 to 360°)
      {"\n 48.000000 0.000000 0.000000", "\n 48.000000 -359.999999 -0.000001"},
      // the resistance of one fastener, the demo's dowel
      {"\n 2 0 0 0 0 0\n", "\n 0 0 0 0 0 0\n"},
  };
  for (const auto& c : changes) text = replaced(text, c.from, c.to);
  scratch.write("Demo_01.inp", text);
  ASSERT_EQ(printlist(), 0);
  const std::string by_program = scratch.read("printlist.oli");

  open(scratch.file("Demo_01.inp"));
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  window->actionDruckvorschau->trigger();
  EXPECT_EQ(input().alfa_sh, -270.125);
  EXPECT_EQ(input().alfa_mh, 89.875);
  EXPECT_EQ(input().b_sh, 9999.0);
  EXPECT_EQ(input().b_mh, 200.000001);
  EXPECT_EQ(input().r1_alfa, -359.999999);
  EXPECT_EQ(input().r2_alfa, -0.000001);
  EXPECT_TRUE(scratch.read("window.oli") == by_program) << "the lists differ";
  window->actionDaten_sichern->setEnabled(true);
  window->actionDaten_sichern->trigger();
  EXPECT_TRUE(scratch.read("Demo_01.inp") == replaced(text, " 89.875 0.00 0.00 ", " 89.875 0.00 -360.00 "))
      << "the file was saved changed";
}

// The staple of the catalogue's first row, 1.53 x 35 mm, single shear,
// OSB/3 12 mm (head side) on C24 60 mm, driven 35 - 12 = 23 mm into the C24;
// its crown at 30.00° to the side member's grain, the middle member turned
// by 0.004°, -0.004° and -0.005°: the crown makes 29.996°, 30.004° and
// 30.005° with the middle member's grain. The withdrawal of the annex takes
// 0.7 of a staple whose crown lies below 30° to either member's grain:
//   f_ax,k = 20e-6 rho_k^2 = 20e-6 * 350^2 = 2.45 N/mm² (EN 1995-1-1, (8.25)),
//   l = min(t_pen, 20 d) = min(23, 30.6) = 23 mm,
//   two legs: F_point = 2 f_ax,k d l = 2 * 2.45 * 1.53 * 23 = 172.431 N,
//   at 29.996°: 0.7 * 172.431 = 120.702 N; at 30.004° and 30.005°: 172.431 N
// (tolerance 0.001 N). Before, the window designed 29.996° (0.7) and its save
// wrote "30.00", which zq-printlist designed without the factor. The list of
// zq-printlist of the saved position is now the window's.
TEST_F(FileValuesWindow, AStaplesCrownToTheMiddleMemberIsOneValueInTheWindowAndTheSavedPosition) {
  as_the_program();
  copy_into_scratch(scratch.file("demo.inp"), "Demo_01.inp");
  const double f_point = 2.0 * 20e-6 * 350.0 * 350.0 * 1.53 * 23.0;
  ASSERT_NEAR(f_point, 172.431, 0.0005);
  const struct {
    double delta, crown, point;
  } cases[] = {{0.004, 29.996, 0.7 * f_point}, {-0.004, 30.004, f_point}, {-0.005, 30.005, f_point}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crown);
    MainWindowBramid_2* w = open(scratch.file("Demo_01.inp"));
    w->mode_combo->setCurrentIndex(w->mode_combo->findData(BERECHNUNG_EINZEL_VM));
    staple_members(w);
    choose_type(FT_STAPLE);
    w->vm_ben_klammer->ui.sb_winkel_faser->setValue(30.0);
    w->sb_alfa_faser->setValue(0.0);
    w->sb_delta->setValue(c.delta);
    w->actionCalculation->trigger();
    EXPECT_EQ(input().alfa_klammer_mh, c.crown);
    Erg_Verbindungsmittel erg{};
    ASSERT_EQ(bramid_2_data.cal_nachweise(&erg, &input().vm_maske, 0), 0);
    EXPECT_NEAR(erg.F_ax_point, c.point, 0.001);
    w->actionDruckvorschau->trigger();
    const std::string by_window = scratch.read("window.oli");
    w->actionDaten_sichern->setEnabled(true);
    w->actionDaten_sichern->trigger();

    ASSERT_EQ(printlist(), 0);
    EXPECT_TRUE(scratch.read("printlist.oli") == by_window) << "the lists differ";
    auto saved = std::make_unique<BRAMID_2_DATA>();
    ASSERT_EQ(saved->read_input_file(scratch.file("Demo_01.inp").c_str()), 1);
    EXPECT_EQ(saved->input.alfa_klammer_mh, c.crown);
  }
}

}  // namespace
