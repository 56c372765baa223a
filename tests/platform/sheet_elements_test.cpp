// The elements of the stand-in's sheets that the form sheets and the rebar
// sheet use (number fields with steps, option buttons, registers, the
// displacement kept for the owner), the key that ended an in-place edit, the
// call-always function, the clipboard, the special characters and the
// installed tools.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QColor>
#include <QImage>

#include <cstring>
#include <string>

#include "host_editors.h"
#include "host_events.h"
#include "host_script.h"
#include "platform.h"
#include "prop_sheet.h"
#include "reduvorore.h"
#include "sheet_loop.h"
#include "test_support.h"

namespace {

class SheetElements : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_script();
    platform::clear_recorded();
    platform::clear_answers();
    Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Elemente", 10, 0);
    Add_Single_Button_to_PS(110, 260, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    while (platform::sheet_count() > 0) Undefine_Prop_Sheet();
    platform::clear_script();
    platform::clear_answers();
  }
};

TEST_F(SheetElements, ANumberFieldIsEditedOnTheReleaseAndEndsTheLoopWithItsCode) {
  double v = 2.0;
  Add_Float_to_PS(150, 120, 4, "%4.1f", 1, 7, &v);
  platform::script_click(55, 25);  // sheet pixels
  platform::script_number(3.5, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_DOUBLE_EQ(v, 3.5);
  // An inactive field takes no click: the script runs out, cancelled.
  double w = 1.0;
  Add_Float_to_PS(250, 120, 4, "%4.1f", -1, 8, &w);
  platform::script_click(155, 25);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_DOUBLE_EQ(w, 1.0);
}

TEST_F(SheetElements, StepArrowsStepWithinTheLimits) {
  double n = 98.0;
  const int f = Add_Float_to_PS(150, 120, 2, "%2.0f", 1, 9, &n);
  Add_SingleStep_to_Float(f, 1.0, 0.0, 99.0);
  // The field is 2 x 8 + 8 = 24 wide: the arrows start at x 150 + 24 + 1.
  for (int i = 0; i < 3; ++i) platform::script_click(80, 24);
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_DOUBLE_EQ(n, 99.0);
  platform::script_click(80, 35);  // down
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_DOUBLE_EQ(n, 98.0);
  platform::script_click(60, 30);
  platform::script_number(250.0, 0);  // typed beyond the limit
  Edit_Prop_Sheet();
  EXPECT_DOUBLE_EQ(n, 99.0);
}

TEST_F(SheetElements, OptionButtonsShareTheirChoiceAndTheirCaptionsClickThem) {
  int choice = 1;
  const int a = Add_Alternativ_Button_to_PS(150, 150, 1, 3, 1, 1, 0, RADIO_BUTTON_LAYOUT, &choice);
  const int b = Add_Alternativ_Button_to_PS(150, 170, 2, 3, 1, 1, 0, RADIO_BUTTON_LAYOUT, &choice);
  Add_Aligned_Connected_Text_to_Button_of_PS(a, 168, 161, "eins", 4096, 0, 0, 0, 0);
  Add_Aligned_Connected_Text_to_Button_of_PS(b, 168, 181, "zwei", 4096, 0, 0, 0, 0);
  platform::script_click(75, 77);  // on "zwei"
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(choice, 2);
  platform::script_click(55, 55);  // on the first button
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(choice, 1);
}

TEST_F(SheetElements, ARegisterSelectsItsActiveTabs) {
  const int reg = Add_Register_to_PS(110, 110, 390, 250, 140);
  Add_Member_to_Register_PS(reg, 110, 180, 1, 1000);
  const int second = Add_Member_to_Register_PS(reg, 181, 250, -1, 1001);
  Add_Member_to_Register_PS(reg, 251, 390, 1, 1002);
  Select_Register_Member_PS(reg, 1);
  platform::script_click(100, 25);  // the inactive second tab: nothing
  platform::script_click(200, 25);
  EXPECT_EQ(Edit_Prop_Sheet(), 1002);
  EXPECT_EQ(Selected_Register_Member_PS(reg), 3);
  Change_Activity_PS(second, 1);
  platform::script_click(100, 25);
  EXPECT_EQ(Edit_Prop_Sheet(), 1001);
  EXPECT_EQ(ActivState_of_Button_PS(second), 1);
  EXPECT_EQ(ActivState_of_Button_PS(99999), 0);
}

TEST_F(SheetElements, AnEscapeAreaReportsMovesOnceAskedTo) {
  const int e = Add_Escape_Area_to_PS(150, 150, 250, 200, 1, 55);
  platform::script_move(80, 80);
  platform::script_click(10, 10);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);  // the move does not end the loop
  platform::clear_script();
  Set_Escape_Area_to_MouseMoveEvent(e);
  platform::script_move(80, 80);
  EXPECT_EQ(Edit_Prop_Sheet(), 55);
}

TEST_F(SheetElements, TheKeyThatEndedAnEditIsKept) {
  char text[16] = "abc";
  LAST_SHEET_EDIT_KEY = -5;
  platform::script_text("xyz", 0, 336);
  EXPECT_EQ(Short_Edit_Text(0, 0, text, 5, 0), 0);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 336);
  double v = 0.0;
  platform::script_number(4.0, 1);
  Short_Edit_Float(0, 0, "%g", &v);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);
  platform::script_number(5.0, 0);
  Short_Edit_Float(0, 0, "%g", &v);
  EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
}

int calls = 0;
void count_call() { ++calls; }

TEST_F(SheetElements, TheCallAlwaysFunctionRunsOnEveryEventWhileSwitchedOn) {
  calls = 0;
  Define_Call_Allways_Function(count_call);
  Activate_Call_Allways_Function(1);
  platform::script_move(10, 10);
  platform::script_move(20, 10);
  GetYRDMessage(YRD_MOUSE_MOVE, nullptr);
  GetYRDMessage(YRD_MOUSE_MOVE, nullptr);
  EXPECT_EQ(calls, 2);
  Activate_Call_Allways_Function(0);
  platform::script_move(30, 10);
  GetYRDMessage(YRD_MOUSE_MOVE, nullptr);
  EXPECT_EQ(calls, 2);
  Define_Call_Allways_Function(nullptr);
}

TEST_F(SheetElements, TheOwnersDisplacementIntsFollowTheSheet) {
  int dx = -1, dy = -1;
  Prop_Sheet_Displacement(&dx, &dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}

TEST(HostServices, TheClipboardCarriesCodePageText) {
  EXPECT_EQ(YRDSetClipboardText("Gr\x94\xE1"
                                "e"),
            1);
  char buffer[8] = {};
  EXPECT_EQ(YRDGetClipboardText(buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer,
               "Gr\x94\xE1"
               "e");
  char small[3] = {};
  EXPECT_EQ(YRDGetClipboardText(small, sizeof small), 2);
  EXPECT_STREQ(small, "Gr");
}

TEST(HostServices, TheSpecialCharacterPickerAnswersFromTheQueue) {
  platform::clear_answers();
  platform::queue_answer(0x84);
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0x84);
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);  // closed without a choice
}

TEST(HostServices, TheInternalForcesToolIsInstalledWhenItCanBeRun) {
  zqtest::ScratchDir exec;
  zqtest::EnvGuard guard("EXEC", exec.path().c_str());
  EXPECT_EQ(quarnix_installed(), 0);
  exec.write("Quarnix.exe", "#!/bin/sh\n");
  EXPECT_EQ(quarnix_installed(), 0);  // not executable
  ASSERT_EQ(chmod(exec.file("Quarnix.exe").c_str(), 0755), 0);
  EXPECT_EQ(quarnix_installed(), 1);
}

}  // namespace
