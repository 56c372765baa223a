// The legacy sheets of the stand-in: sheet windows, buttons, escape areas,
// scrollable areas with scroll bars, the event functions and the scripted
// user of the recording back-end, in-place editors, menus, user settings
// and tree pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <string>
#include <vector>

#include "host_colour.h"
#include "host_editors.h"
#include "host_events.h"
#include "host_script.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "test_support.h"
#include "veskgrft.h"

namespace {

class SheetStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_script();
    platform::clear_recorded();
    platform::set_px_recording(false);
  }
  void TearDown() override {
    while (platform::sheet_count() > 0) Undefine_Prop_Sheet();
    platform::clear_script();
  }
  // A sheet at (100, 100) - (300, 250) with a cancel and an OK button.
  static void define_sheet() {
    Define_Prop_Sheet(100, 100, 300, 250, 0, 0, "Probe", 3, 0);
    Add_Single_Button_to_PS(110, 210, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(260, 210, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
  }
};

TEST_F(SheetStandIn, ASheetIsAWindowThatShowsItsImage) {
  define_sheet();
  QWidget* w = platform::sheet_window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(201, 151));
  // px calls in screen pixels land in the sheet's image and in the window.
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxRect(150, 150, 160, 160);
  const QImage shot = w->grab().toImage();
  EXPECT_EQ(shot.pixel(50, 50) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(platform::sheet_image().pixel(60, 60) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(shot.pixel(50, 70) & 0xFFFFFF, qRgb(212, 208, 200) & 0xFFFFFF);  // the sheet's colour
  Undefine_Prop_Sheet();
  EXPECT_EQ(platform::sheet_window(), nullptr);
}

TEST_F(SheetStandIn, ButtonsEndTheLoopOnTheirRelease) {
  define_sheet();
  // Sheet pixels: the OK button at (160, 110) of the sheet.
  platform::script_press(165, 115);
  platform::script_release(40, 40);  // released elsewhere: nothing
  platform::script_click(165, 115);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  platform::script_key(27);
  EXPECT_EQ(Edit_Prop_Sheet(), 3);  // Esc: the cancel button's code
  platform::script_key(13);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);  // Enter: the OK button's code
  platform::script_close();
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
}

TEST_F(SheetStandIn, AnEmptyScriptEndsTheSheetAsCancelledAndSaysSo) {
  define_sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_TRUE(platform::script_ran_out());
  EXPECT_TRUE(platform::was_recorded("Edit_Prop_Sheet Probe: Skript zu Ende, abgebrochen mit 3"));
}

TEST_F(SheetStandIn, EscapeAreasAndClicksOutside) {
  Define_Prop_Sheet(100, 100, 300, 250, 0, 0, "", 3, 0);
  Add_Escape_Area_to_PS(110, 110, 150, 150, 1, 7);  // clicks only
  Add_Escape_Area_to_PS(160, 110, 200, 150, 3, 8);  // also mouse moves
  const int b = Add_Single_Button_to_PS(120, 120, 1, 5, 0, nullptr, 0);
  Change_Action_State_PS(b, 0);  // acts on the press
  Set_ClickOutsideEvent_to_PS(99);
  Activate_Prop_Sheet();
  platform::script_move(15, 15);  // over the first area: a move does nothing
  platform::script_move(65, 15);
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
  EXPECT_EQ(M_XPOS, 165);
  platform::clear_script();
  platform::script_press(12, 12);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(M_LEFT, 1);  // the press stays for the area's own handling
  platform::clear_script();
  platform::script_press(25, 25);  // the button lies over the escape area
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  platform::clear_script();
  platform::script_click_screen(20, 20);
  EXPECT_EQ(Edit_Prop_Sheet(), 99);
}

TEST_F(SheetStandIn, TheSheetsOwnOkButtonSitsInTheCaption) {
  Define_Prop_Sheet(100, 100, 360, 324, 0, 0, "Warnung", 1, 0);
  Set_Windows_OK_Button(2);
  Activate_Prop_Sheet();
  platform::script_click(240, 12);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);  // closing the window (or an empty script) is the OK as well
}

struct Painted {
  int calls = 0;
  int sx = -1, sy = -1, left = 0, top = 0;
};

void paint(int, int sx, int sy, int l, int t, int r, int b, void* data) {
  auto* p = static_cast<Painted*>(data);
  ++p->calls;
  p->sx = sx, p->sy = sy, p->left = l, p->top = t;
  pxFgc(Nearest_RGB_Color(0, 0, 200));
  pxRect(l, t, r, b);
}

TEST_F(SheetStandIn, AScrollableAreaHasRealScrollBarsAndIsPaintedByItsCallback) {
  define_sheet();
  Painted painted;
  const int area = Add_Scrollable_Area_to_PS(110, 130, 270, 190, 1, 0, 10, 10, paint, &painted, 1);
  const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_VSlider_Speed(slider, 0.1, 0.0);
  Resize_Origin_of_Scrollable_Area_PS(area, 100, 400);
  Set_Scrollable_Area_PS(area, 0, 1000);  // kept within the content
  int x = -1, y = -1;
  Inquire_Scrollable_Area_PS(area, &x, &y);
  EXPECT_EQ(y, 400 - 60);
  Change_Activity_PS(area, 1);
  const QImage image = platform::sheet_image();  // the pending paint runs
  EXPECT_EQ(painted.calls, 1);
  EXPECT_EQ(painted.sy, 340);
  EXPECT_EQ(painted.left, 110);
  EXPECT_EQ(image.pixel(20, 40) & 0xFFFFFF, qRgb(0, 0, 200) & 0xFFFFFF);
  QScrollBar* bar = platform::sheet_window()->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum(), 340);
  EXPECT_EQ(bar->geometry(), QRect(171, 30, 17, 61));
  // The user moves the scroll bar: the host paints the new part.
  bar->setValue(100);
  platform::sheet_image();
  EXPECT_EQ(painted.calls, 2);
  EXPECT_EQ(painted.sy, 100);
  // A wheel notch towards the user over the area scrolls it down.
  platform::script_wheel(50, 50, -1);
  EXPECT_EQ(Edit_Prop_Sheet(), 3);  // then the script is empty
  Inquire_Scrollable_Area_PS(area, &x, &y);
  EXPECT_EQ(y, 100 + 3 * 6);  // three steps of 0.1 of the visible 60 pixels
  EXPECT_EQ(M_SCROLL, 0);
  Change_Activity_PS(slider, -1);
  EXPECT_FALSE(bar->isEnabled());
}

TEST_F(SheetStandIn, EventMasksKeysAndTheMadeUpClickOfAnEmptyScript) {
  define_sheet();
  platform::script_move(10, 10);
  platform::script_key(328);
  platform::script_press(20, 20);
  YRD_MESSAGE m;
  InitYRDMessage(&m);
  // A move is skipped by a mask without moves; the key stays pending.
  EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN, &m), YRD_LEFT_DOWN);
  EXPECT_EQ(m.x, 120);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(hitkey(), 328);
  EXPECT_EQ(getkey(), 328);
  EXPECT_EQ(hitkey(), -1);
  // The script is empty: a release far outside, then a press.
  EXPECT_EQ(Get_Mouse_Event(), YRD_LEFT_UP);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_LT(M_XPOS, 0);
  EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN, nullptr), YRD_LEFT_DOWN);
  platform::script_keymask(1);
  platform::script_move(1, 1);
  Get_Mouse_Event();
  EXPECT_EQ(getkeymask(), 1);
}

TEST_F(SheetStandIn, TheMouseCanBeKeptInsideARectangle) {
  define_sheet();
  Pop_Mouse_Move_Restriction(150, 150, 160, 160);
  platform::script_move_screen(300, 100);
  Get_Mouse_Event();
  EXPECT_EQ(M_XPOS, 160);
  EXPECT_EQ(M_YPOS, 150);
  Push_Mouse_Move_Restriction();
  Save_Mouse_Position();
  msStCu(5, 6);
  Restore_Mouse_Position();
  EXPECT_EQ(M_XPOS, 160);
  EXPECT_TRUE(platform::was_recorded("msStCu 5 6"));
}

TEST_F(SheetStandIn, InPlaceEditorsTakeTheScriptsAnswers) {
  define_sheet();
  char text[8] = "abc";
  platform::script_text("langer Text", 1);
  EXPECT_EQ(Short_Edit_Text(120, 120, text, 5, 0), 1);
  EXPECT_STREQ(text, "lange");  // kept within the characters shown
  Set_Short_Edit_Text_Scrollmode(7);
  platform::script_text("langer Text", 0);
  EXPECT_EQ(Short_Edit_Text(120, 120, text, 5, 0), 0);
  EXPECT_STREQ(text, "langer ");
  EXPECT_EQ(Short_Edit_Text(120, 120, text, 5, 0), 0);  // no answer: unchanged
  EXPECT_STREQ(text, "langer ");
  double v = 1.5;
  platform::script_number(2.25, 1);
  EXPECT_EQ(Short_Edit_Float(120, 120, "%6.2f", &v), 1);
  EXPECT_DOUBLE_EQ(v, 2.25);
}

int chosen_entry = 0;
void choose_ascending() { chosen_entry = 1; }
void choose_descending() { chosen_entry = 2; }
void choose_fill() { chosen_entry = 3; }

TEST_F(SheetStandIn, PopupMenusRunTheChosenEntrysHandler) {
  YRD_MENU_ENTRY sort_entries[] = {{"aufsteigend", 1, nullptr, " ", 0, choose_ascending},
                                   {"absteigend", 1, nullptr, " ", 0, choose_descending}};
  YRD_MENU sort = {2, 11, 1, 0, 1, sort_entries};
  YRD_MENU_ENTRY entries[] = {{"Spalte sortieren", 1, &sort, " ", 0, nullptr},
                              {"Spalte belegen", 0, nullptr, " ", 0, choose_fill}};
  YRD_MENU menu = {2, 16, 1, 0, 1, entries};
  platform::script_menu({0, 1});
  EXPECT_EQ(Menue_Manager(&menu), 1);
  EXPECT_EQ(chosen_entry, 2);
  platform::script_menu({1});  // an inactive entry cannot be chosen
  EXPECT_EQ(Menue_Manager(&menu), 0);
  EXPECT_EQ(chosen_entry, 2);
  EXPECT_EQ(Menue_Manager(&menu), 0);  // no answer in the script
}

TEST_F(SheetStandIn, UserSettingsComeFromTheHostsSettingsFile) {
  zqtest::ScratchDir dir;
  platform::set_user_settings_file(dir.file("yrd.ini").c_str());
  platform::set_user_string("UseSheetOkShortKey", "13");
  char buffer[21] = "";
  EXPECT_EQ(YRDGetUserString("UseSheetOkShortKey", buffer, 21), 1);
  EXPECT_STREQ(buffer, "13");
  EXPECT_EQ(YRDGetUserString("UseSheetJumpShortKey", buffer, 21), 0);
  platform::set_user_string("UseSheetOkShortKey", "123456789");
  EXPECT_EQ(YRDGetUserString("UseSheetOkShortKey", buffer, 5), 1);
  EXPECT_STREQ(buffer, "1234");  // cut to the buffer
  platform::set_user_settings_file("");
}

TEST_F(SheetStandIn, TreePicturesAreCentredOnTheirPoint) {
  // A 3 x 3 picture: a red frame, a centre in the value's colour.
  static const unsigned char frame[3] = {0xE0, 0xA0, 0xE0}, centre[3] = {0x00, 0x40, 0x00};
  static const TREE_VIEW_MASK masks[2] = {{3, 3, 1, frame}, {3, 3, 1, centre}};
  static const int palette[2] = {Nearest_RGB_Color(255, 0, 0), TREE_VIEW_VALUE_COLOUR};
  const TREE_VIEW_IMAGE picture = {2, palette, masks};
  Draw_TreeViewImage(&picture, 300, 300, Nearest_RGB_Color(0, 0, 255));
  const QImage& s = platform::stand_in_screen();
  EXPECT_EQ(s.pixel(299, 299) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(s.pixel(301, 301) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(s.pixel(300, 300) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
}

TEST_F(SheetStandIn, ARectangleSavedBeyondTheSheetOpensAScreenPatchThere) {
  define_sheet();
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  Save_Screen_Rectangle(280, 240, 340, 280);  // reaches beyond the sheet's corner
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(280, 240, 340, 280);
  // The part over the sheet is drawn there, the rest in the patch window.
  EXPECT_EQ(platform::sheet_image().pixel(190, 145) & 0xFFFFFF, 0xFFFFFFu);
  int patches = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->geometry() == QRect(280, 240, 61, 41)) ++patches;
  EXPECT_EQ(patches, 1);
  Restore_Screen_Rectangle(280, 240, 340, 280);
  EXPECT_NE(platform::sheet_image().pixel(190, 145) & 0xFFFFFF, 0xFFFFFFu);
  patches = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->geometry() == QRect(280, 240, 61, 41)) ++patches;
  EXPECT_EQ(patches, 0);
}

}  // namespace
