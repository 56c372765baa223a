// Scrollable view areas: the table, content sizes, scrolling, painting and
// the user's clicks, with a scripted user on the stand-in's sheets.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

#include "host_colour.h"
#include "host_events.h"
#include "host_script.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "view_area.h"

namespace {

// A sheet from (50, 50) to (650, 550); its areas lie at sheet pixels, which
// are the screen pixels here (the sheet is not moved).
class ViewArea : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_script();
    platform::clear_recorded();
    platform::set_px_recording(false);
    platform::set_screen_size(1024, 768);
    Define_Prop_Sheet(50, 50, 650, 550, 0, 0, "Probe", 1, 0);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Release_All_View_Areas();
    while (platform::sheet_count() > 0) Undefine_Prop_Sheet();
    platform::clear_script();
    platform::set_px_recording(false);
    platform::set_screen_size(1024, 768);
  }
  // An area at (100, 100) - (400, 300) with a vertical slider: visible
  // (100, 100) - (383, 300).
  static int area() { return Create_Scrollable_View_Area(100, 100, 400, 300, 0, 1); }
  static std::vector<std::string> recorded_with(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : platform::recorded())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(ViewArea, TwentyAreasAtMostAndTheLowestFreeSlotIsTakenAgain) {
  for (int i = 0; i < 20; ++i) EXPECT_EQ(area(), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(area(), -1);
  EXPECT_EQ(Reserve_Scrollable_View_Area(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl Scrollable_View_Areas erreicht\nmaximale Anzahl Scrollable_View_Areas erreicht\n");
  Release_View_Area(7);
  EXPECT_EQ(Inquire_View_Area_Background(7), -1);  // a free slot
  EXPECT_EQ(area(), 7);
  EXPECT_EQ(Inquire_View_Area_Background(20), -1);
  EXPECT_EQ(Inquire_View_Area_Background(7), Nearest_Color_Index(255, 251, 240));
}

TEST_F(ViewArea, SlidersTakeSeventeenPixelsOfTheVisiblePart) {
  const int a = Create_Scrollable_View_Area(10, 20, 210, 120, 1, 1);
  int w = 0, h = 0;
  Inquire_View_Area_Size(a, &w, &h);
  EXPECT_EQ(w, 200 - 17);
  EXPECT_EQ(h, 100 - 17);
  const int r = Reserve_Scrollable_View_Area();
  Open_Reserved_View_Area(r, 10, 20, 210, 120, 0, 1);
  Inquire_View_Area_Size(r, &w, &h);
  EXPECT_EQ(w, 183);
  EXPECT_EQ(h, 100);
}

TEST_F(ViewArea, ContentGrowsWithTheItemsAddedToIt) {
  const int a = area();
  int w = 0, h = 0;
  // The point rule: a text at y = 100 raises the height to 110, one at 95 not.
  Add_Text_to_View_Area(a, 10, 100, "x", 4096, BLACK_CI, 0);
  Add_Text_to_View_Area(a, 10, 95, "x", 4096, BLACK_CI, 0);
  Inquire_View_Area_Content_Size(a, &w, &h);
  EXPECT_EQ(h, 110);
  // Right-aligned at x = 200, ten characters of the secondary font (50 px):
  // stored at 200 - 50 = 150, the width 150 + 50 + 10 = 210.
  const int b = area();
  Add_Text_to_View_Area(b, 200, 20, "abcdefghij", 4098, BLACK_CI, 1);
  EXPECT_EQ(View_Areas[b].last->x, 150);
  Inquire_View_Area_Content_Size(b, &w, &h);
  EXPECT_EQ(w, 210);
  // A filled rectangle grows the content to its far corner, without margin.
  const int c = area();
  Add_Rect_to_View_Area(c, 0, 0, 300, 40, BLACK_CI);
  Inquire_View_Area_Content_Size(c, &w, &h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 40);
}

TEST_F(ViewArea, AListClearedRefilledAndShownAgainKeepsItsPlace) {
  const int a = area();
  for (int y = 10; y < 600; y += 25) Add_Text_to_View_Area(a, 5, y, "Zeile", 4096, BLACK_CI, 0);
  Show_View_Area(a);
  Set_Scrollable_Area_PS(View_Areas[a].host_handle, 0, 120);  // the user scrolled to 120
  Clear_View_Area(a);
  for (int y = 10; y < 600; y += 25) Add_Text_to_View_Area(a, 5, y, "Zeile", 4096, BLACK_CI, 0);
  Show_View_Area(a);
  int x = -1, y = -1;
  Inquire_View_Area_Scroll(a, &x, &y);
  EXPECT_EQ(y, 120);
  // Refilled shorter, the host corrects a position beyond the new content.
  Clear_View_Area(a);
  Add_Text_to_View_Area(a, 5, 250, "Zeile", 4096, BLACK_CI, 0);
  Show_View_Area(a);
  Inquire_View_Area_Scroll(a, &x, &y);
  EXPECT_EQ(y, 260 - 200);
}

TEST_F(ViewArea, ASliderIsActiveOnlyWhileTheContentExceedsTheArea) {
  const int a = area();
  Add_Text_to_View_Area(a, 5, 100, "kurz", 4096, BLACK_CI, 0);
  Show_View_Area(a);
  QScrollBar* bar = platform::sheet_window()->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isEnabled());
  Add_Text_to_View_Area(a, 5, 400, "lang", 4096, BLACK_CI, 0);
  Show_View_Area(a);
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_EQ(bar->maximum(), 410 - 200);
}

TEST_F(ViewArea, ScrollingToARectangleThatIsVisibleDoesNothing) {
  const int a = area();
  Add_Rect_to_View_Area(a, 0, 0, 100, 1000, BLACK_CI);
  Show_View_Area(a);
  platform::clear_recorded();
  Scroll_View_Area_to_Rect(a, 0, 50, 50, 120);
  EXPECT_TRUE(recorded_with("YRDSleep").empty());
  // Below the view: ten steps of 30 ms to ty = b - H = 600 - 200 = 400.
  Scroll_View_Area_to_Rect(a, 0, 550, 50, 600);
  EXPECT_EQ(recorded_with("YRDSleep 30").size(), 10u);
  int x, y;
  Inquire_View_Area_Scroll(a, &x, &y);
  EXPECT_EQ(y, 400);
}

TEST_F(ViewArea, ReleasingFromAMarkAndModifiersOfTheWrongKind) {
  const int a = area();
  Add_Mark_to_View_Area(a, 1);
  Add_Text_to_View_Area(a, 5, 20, "eins", 4096, BLACK_CI, 0);
  Add_Mark_to_View_Area(a, 2);
  Add_Text_to_View_Area(a, 5, 40, "zwei", 4096, BLACK_CI, 0);
  Release_View_Area_from_Mark(a, 9);  // no such mark: unchanged
  int n = 0;
  for (View_Area_Item* it = View_Areas[a].first; it; it = it->next) ++n;
  EXPECT_EQ(n, 4);
  Release_View_Area_from_Mark(a, 2);
  EXPECT_EQ(View_Areas[a].last->kind, VA_TEXT);
  EXPECT_STREQ(View_Areas[a].last->text, "eins");
  Set_Select_Area_Tooltip(a, "Tipp", 4096, BLACK_CI, 0);  // after a text: nothing
  Set_Inplace_Text_Length(a, 3);
  EXPECT_STREQ(View_Areas[a].last->text, "eins");
  Release_View_Area_from_Mark(a, 1);  // the first item's key: empty
  EXPECT_EQ(View_Areas[a].first, nullptr);
  EXPECT_EQ(View_Areas[a].last, nullptr);
}

// --- clicks -------------------------------------------------------------------------

TEST_F(ViewArea, CheckBoxesAreHitOnTheirBoxAndCaption) {
  const int a = area();
  int with = 0, without = 0, on = 1;
  Add_Checkbox_to_View_Area(a, 50, 30, "Spalte", 4096, BLACK_CI, &with, &on);
  Add_Checkbox_to_View_Area(a, 50, 80, nullptr, 4096, BLACK_CI, &without, &on);
  Show_View_Area(a);
  // Item (50, 30) lies on the screen at (150, 130); the caption is 48 px.
  platform::script_click_screen(190, 128);
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_EQ(with, 1);
  // Without a caption the box is hit from X - 20 to X - 9 only.
  platform::script_click_screen(150, 180);
  EXPECT_EQ(Edit_View_Area(a), 0);
  EXPECT_EQ(without, 0);
  platform::script_click_screen(141, 180);
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_EQ(without, 1);
}

TEST_F(ViewArea, AClickBesideSelectedTextsClearsTheSelection) {
  const int a = area();
  int selection = 0;
  Add_Selectable_Text_to_View_Area(a, 20, 20, "eins", 4096, BLACK_CI, 0, Nearest_RGB_Color(0, 0, 255), 1, &selection);
  Add_Selectable_Text_to_View_Area(a, 20, 40, "zwei", 4096, BLACK_CI, 0, Nearest_RGB_Color(0, 0, 255), 2, &selection);
  Show_View_Area(a);
  platform::script_click_screen(125, 138);
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_EQ(selection, 2);
  platform::script_click_screen(300, 250);  // empty space
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_EQ(selection, 0);
  platform::script_click_screen(300, 250);  // nothing selected, nothing hit
  EXPECT_EQ(Edit_View_Area(a), 0);
}

TEST_F(ViewArea, ABitmapButtonWritesItsValueOnlyAfterTheRelease) {
  const int a = area();
  int clicked = 0, on = 1, while_held = -1;
  Add_Bitmap_Button_to_View_Area(a, 30, 30, 40, 41, "NAD\\Buttons.bmp", 598, Nearest_RGB_Color(255, 0, 255), 1, nullptr,
                                 7, &clicked, &on);
  Show_View_Area(a);
  platform::set_px_recording(true);
  // The press, a look while it is held, the release (sheet pixels: the
  // button lies on the screen at (130, 130) - (170, 171)).
  platform::script_move_screen(140, 140);
  platform::script_press(140 - 50, 140 - 50);
  platform::script_probe([&] { while_held = clicked; });
  platform::script_release(140 - 50, 140 - 50);
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_EQ(while_held, 0);
  EXPECT_EQ(clicked, 7);
  // The pressed picture (columns 3w .. 4w - 1) while held, then the active one.
  const auto parts = recorded_with("pxDrawPartialTransparentDIB NAD\\Buttons.bmp 120 598 159 638");
  EXPECT_EQ(parts.size(), 1u);
  EXPECT_FALSE(recorded_with("pxDrawPartialTransparentDIB NAD\\Buttons.bmp 40 598 79 638").empty());
}

TEST_F(ViewArea, AFieldEditGoesOnToTheNextFieldScrolledIntoView) {
  const int a = area();
  double first = 1.0, second = 2.0;
  int on = 1;
  Add_Float_to_View_Area(a, 30, 30, &first, "%8.3f", 0, BLACK_CI, &on);
  Add_Float_to_View_Area(a, 30, 500, &second, "%8.3f", 0, BLACK_CI, &on);
  Show_View_Area(a);
  platform::script_click_screen(140, 128);
  platform::script_number(1.5, 1);  // Enter: go on
  platform::script_number(2.5, 0);  // the second field, then the end
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_DOUBLE_EQ(first, 1.5);
  EXPECT_DOUBLE_EQ(second, 2.5);
  // Scrolled so that the field lies 13 px from the bottom edge:
  // sy = y + T + 5 - B = 500 + 100 + 5 - 300 = 305.
  int x, y;
  Inquire_View_Area_Scroll(a, &x, &y);
  EXPECT_EQ(y, 305);
}

TEST_F(ViewArea, InPlaceTextsLongerThanTheWorkBufferStayInsideIt) {
  // A text of 600 characters: at most 511 go into the 512-byte work buffer;
  // what lies beyond is kept behind the edited part.
  const int a = area();
  std::string text(600, 'a');
  for (int i = 511; i < 600; ++i) text[i] = 'z';
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  int on = 1;
  Add_Inplace_Text_to_View_Area(a, 30, 30, buffer.data(), 4096, BLACK_CI, &on);
  Set_Inplace_Text_Length(a, 10);
  Show_View_Area(a);
  platform::script_click_screen(135, 128);
  platform::script_text("neu", 0);
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_EQ(std::string(buffer.data()), "neu" + std::string(89, 'z'));
}

TEST_F(ViewArea, ChoiceListsOpenWhereTheScreenHasRoom) {
  // On a screen 800 pixels high, a field at y = 700: 40 entries (13 * 40 + 6
  // = 526 high) open above it, top 700 - 526 - 13 = 161; 60 entries (786)
  // fit nowhere: (700 - 48) / 13 = 50 rows, 656 high, top 700 - 656 - 13 = 31.
  platform::set_screen_size(1024, 800);
  const int a = area();
  std::vector<PICK_ITEM> entries(60, PICK_ITEM{BLACK_CI, "Eintrag"});
  int index = 5, on = 1;
  for (int n : {40, 60}) {
    Clear_View_Area(a);
    Add_Choice_Field_to_View_Area(a, 20, 20, entries.data(), 4096, 10, n, &index, &on);
    View_Area_Item* field = View_Areas[a].last;
    ASSERT_EQ(field->kind, VA_CHOICE);
    platform::clear_recorded();
    platform::set_px_recording(true);
    EXPECT_EQ(Pick_Choice_Entry(200, 700, field), 0);  // the script's click far outside
    platform::set_px_recording(false);
    const int w = 10 * 8;  // ten characters of font 0
    const int top = n == 40 ? 161 : 31, height = n == 40 ? 526 : 656;
    const std::string saved = "Save_Screen_Rectangle " + std::to_string(193) + " " + std::to_string(top) + " " +
                              std::to_string(193 + w + 32) + " " + std::to_string(top + height);
    EXPECT_EQ(recorded_with("Save_Screen_Rectangle"), std::vector<std::string>{saved}) << n;
    EXPECT_EQ(index, 5);  // a click outside stores nothing
  }
}

TEST_F(ViewArea, EnterInADropDownListStoresTheHighlightedEntry) {
  const int a = area();
  PICK_ITEM entries[3] = {{BLACK_CI, "eins"}, {BLACK_CI, "zwei"}, {BLACK_CI, "drei"}};
  int index = 0, on = 1;
  Add_Choice_Field_to_View_Area(a, 20, 20, entries, 4096, 6, 3, &index, &on);
  int changes = 0;
  static int* counter;
  counter = &changes;
  Set_Change_Callback_of_View_Item(a,
                                   reinterpret_cast<VIEW_AREA_CHANGE_FN>(+[](int v) { return *counter += 10 + v, 0; }));
  Show_View_Area(a);
  // The field's text lies at (120, 120); a click opens its list.
  platform::script_click_screen(125, 118);
  platform::script_key(336);  // down
  platform::script_key(13);   // Enter: stored, and on to the next field (none)
  EXPECT_EQ(Edit_View_Area(a), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(changes, 11);
}

TEST_F(ViewArea, ATooltipStaysWhileTheMouseRestsAndItsPixelsComeBack) {
  const int a = area();
  int clicked = 0, on = 1;
  Add_Bitmap_Button_to_View_Area(a, 30, 30, 40, 41, "NAD\\Buttons.bmp", 598, Nearest_RGB_Color(255, 0, 255), 1,
                                 "Zeile eins\nZeile zwei", 7, &clicked, &on);
  Show_View_Area(a);
  const QImage before = platform::sheet_image();
  bool shown_while_resting = false;
  platform::script_move_screen(140, 140);
  platform::script_move_screen(141, 141);  // still on the button
  platform::script_probe([&] {
    // The tooltip's box lies at the mouse + 20 below, from (140, 160): its
    // black left edge and its white inside.
    const QImage now = platform::sheet_image();
    shown_while_resting =
        (now.pixel(140 - 50, 170 - 50) & 0xFFFFFF) == 0 && (now.pixel(150 - 50, 170 - 50) & 0xFFFFFF) == 0xFFFFFF;
  });
  platform::script_move_screen(500, 400);  // off the area: the wait ends
  EXPECT_EQ(Edit_View_Area(a), 0);
  EXPECT_TRUE(shown_while_resting);
  EXPECT_TRUE(platform::was_recorded("setMouseCursor 1"));
  EXPECT_TRUE(platform::was_recorded("setMouseCursor 0"));
  const QImage after = platform::sheet_image();
  EXPECT_EQ(after.copy(80, 100, 200, 60), before.copy(80, 100, 200, 60));
}

// --- painting -------------------------------------------------------------------------

TEST_F(ViewArea, AStyleThreeTextHasAShadowMixedFromTheBackground) {
  // Black text on (255, 251, 240): each component 0.9 x background,
  // truncated: (229, 225, 216).
  const int a = area();
  Add_Text_to_View_Area(a, 10, 20, "IIIIII", 4096 | 0x40000, BLACK_CI, 0);
  Show_View_Area(a);
  const QImage shot = platform::sheet_window()->grab().toImage();
  int shadow = 0, ink = 0;
  for (int y = 100 - 50; y < 125 - 50; ++y)
    for (int x = 105 - 50; x < 170 - 50; ++x) {
      const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
      shadow += c == (qRgb(229, 225, 216) & 0xFFFFFF);
      ink += c == 0;
    }
  EXPECT_GT(shadow, 6);
  EXPECT_GT(ink, 6);
}

TEST_F(ViewArea, TheHostsCallbackPaintsOnlyActiveAreas) {
  const int a = area();
  Add_Rect_to_View_Area(a, 0, 0, 50, 50, Nearest_RGB_Color(255, 0, 0));
  Show_View_Area(a);
  Change_Activity_of_View_Area(a, -1);
  platform::set_px_recording(true);
  Paint_View_Area_Callback(0, 0, 0, 100, 100, 383, 300, &View_Areas[a]);
  EXPECT_TRUE(recorded_with("pxRect").empty());
  Paint_View_Area(0, 0, 100, 100, 383, 300, &View_Areas[a]);
  EXPECT_EQ(recorded_with("pxRect").size(), 2u);  // the background and the item
}

TEST_F(ViewArea, PaintingItemsByKind) {
  const int a = area();
  double value = 12.5;
  int off = 0, state = 1;
  static const unsigned char dot[1] = {0x80};
  static const TREE_VIEW_MASK mask = {1, 1, 1, dot};
  static const int palette[1] = {TREE_VIEW_VALUE_COLOUR};
  static const TREE_VIEW_IMAGE picture = {1, palette, &mask};
  Add_Text_to_View_Area(a, 10, 15, "oben", 4096, BLACK_CI, 0);  // baseline above the view once scrolled by 20
  Add_Float_to_View_Area(a, 40, 60, &value, "%6.1f", 4096, BLACK_CI, &off);
  Set_Inactive_Text_of_View_Item(a, "--");
  Add_Checkbox_to_View_Area(a, 60, 100, "mit Bild", 4096, Nearest_RGB_Color(0, 0, 200), &state, &off);
  Set_Pictures_of_View_Item(a, &picture, nullptr);
  Add_Bitmap_to_View_Area(a, "fest.bmp", 5, 5, 25, 25, BLACK_CI);
  Fix_Last_Bitmap_of_View_Area(a);
  platform::set_px_recording(true);
  Paint_View_Area(0, 20, 100, 100, 383, 300, &View_Areas[a]);
  // The text's baseline lies at 100 + 15 - 20 = 95, above the top: not drawn.
  EXPECT_FALSE(platform::was_recorded("pxText 110 95 oben"));
  // The inactive float shows its inactive text, framed as wide as " 12.5"
  // (6 characters, 48 px): (X - 7, Y - 13) - (X + 48 + 7, Y + 5), X = 140, Y = 140.
  EXPECT_TRUE(platform::was_recorded("pxText 140 140 --"));
  EXPECT_TRUE(platform::was_recorded("pxLine 133 127 195 127"));
  // The check box draws its picture at (X - 13, Y - 3) and its caption in grey.
  EXPECT_TRUE(platform::was_recorded("Draw_TreeViewImage 147 177 " + std::to_string(Nearest_RGB_Color(0, 0, 200))));
  const auto fgc = recorded_with("pxFgc " + std::to_string(Nearest_Color_Index(190, 190, 190)));
  EXPECT_FALSE(fgc.empty());
  // The fixed bitmap stays where it is whatever the scroll position.
  EXPECT_TRUE(platform::was_recorded("pxDrawTransparentDIB fest.bmp 105 105 125 125"));
  platform::clear_recorded();
  Paint_View_Area(0, 80, 100, 100, 383, 300, &View_Areas[a]);
  EXPECT_TRUE(platform::was_recorded("pxDrawTransparentDIB fest.bmp 105 105 125 125"));
}

}  // namespace
