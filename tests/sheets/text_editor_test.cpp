// The text editor item with a scripted user: cursor stops, select-all,
// wrapping, the clipboard, dragging, page keys, the wheel and the
// special-character menu. The editor runs in font 0, in which n characters
// are 8 n - 3 px wide while it edits.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host_colour.h"
#include "reduvorore.h"
#include "sheet_fixture.h"
#include "text_editor.h"

namespace {

using sheettest::SheetTest;

// An editor at content (10, 10) - (210, 110) of an area at (100, 100): on the
// screen (110, 110) - (310, 210), sheet pixels (60, 60) - (260, 160); five
// lines after the first visible, lines up to 180 px (22 characters).
class TextEditor : public SheetTest {
 protected:
  void open(const std::string& text, int max_length = 200) {
    platform::clear_script();  // the button released from a run before
    std::memset(buffer, 0, sizeof buffer);
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    a = Create_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    Add_Text_Editor_to_View_Area(a, 10, 10, 210, 110, buffer, max_length, BLACK_CI, Nearest_RGB_Color(255, 255, 255), 1,
                                 &on);
    Set_Text_Editor_Font(a, 0);
    Show_View_Area(a);
    state = static_cast<View_Area_Editor_State*>(View_Areas[a].last->data2);
  }
  // Clicks the editor at character column c of display line l (sheet pixels).
  static void click_text(int column, int line) { platform::script_click(60 + 7 + 8 * column + 1, 60 + 10 + 14 * line); }
  void run() { Edit_View_Area(a); }
  int cursor() const { return static_cast<int>(state->cursor - buffer); }
  std::string selected() const {
    if (!state->selection_start || state->selection_start == state->selection_end) return "";
    return std::string(state->selection_start, state->selection_end);
  }
  void probe(const std::function<void()>& f) { platform::script_probe(f); }
  char buffer[512];
  int a = -1, on = 1;
  View_Area_Editor_State* state = nullptr;
};

TEST_F(TextEditor, TheCursorStaysBeforeTheLastCharacterAndSelectAllLeavesItOut) {
  open("abc\n");
  click_text(0, 0);
  std::vector<int> stops;
  for (int i = 0; i < 5; ++i) {
    probe([&] { stops.push_back(cursor()); });
    platform::script_key(333);  // right
  }
  std::string all;
  platform::script_key(1);  // Ctrl+A
  probe([&] { all = selected(); });
  platform::script_key(373);  // Ctrl+End
  platform::script_key(339);  // Delete at the line feed
  run();
  EXPECT_EQ(stops, (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_EQ(all, "abc");
  EXPECT_STREQ(buffer, "abc\n");
  EXPECT_EQ(state->selection_start, state->selection_end);  // dropped when the run ended
}

TEST_F(TextEditor, ALongParagraphBreaksAfterItsLastSpaceAndALongWordInsideIt) {
  open("aaaaaaaaaa bbbbbbbbbb cccccccccc\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n");
  click_text(0, 0);
  std::vector<int> starts;
  probe([&] {
    for (int i = 0; i < state->count; ++i) starts.push_back(static_cast<int>(state->lines[i] - buffer));
  });
  run();
  // 23 characters (181 px) overflow 180 px: the break after the space at 21;
  // the word of 30 characters breaks after 23.
  EXPECT_EQ(starts, (std::vector<int>{0, 22, 33, 56, 64}));
}

TEST_F(TextEditor, PastedLineEndsBecomeTwoLineFeedsAndAFullBufferTakesTheFirstCharacter) {
  open("abc\n");
  YRDSetClipboardText("x\r\ny");
  click_text(3, 0);
  platform::script_key(22);  // Ctrl+V
  run();
  EXPECT_STREQ(buffer, "abcx\n\ny\n");
  YRDSetClipboardText("xy");
  open("abc\n", 5);
  click_text(0, 0);
  platform::script_key(22);
  run();
  EXPECT_STREQ(buffer, "xabc\n");
}

TEST_F(TextEditor, CopyAndCutPutTheSelectionOnTheClipboard) {
  open("Balken\n");
  click_text(0, 0);
  platform::script_key(1);
  platform::script_key(24);  // Ctrl+X
  run();
  char clip[64] = {};
  YRDGetClipboardText(clip, sizeof clip);
  EXPECT_STREQ(clip, "Balken");
  EXPECT_STREQ(buffer, "\n");
}

TEST_F(TextEditor, DraggingLessThanSixPixelsSelectsNothing) {
  open("abcdefgh\n");
  platform::script_click(60 + 8, 70);  // starts the run
  platform::script_press(60 + 8, 70);
  platform::script_move(60 + 8 + 5, 70);
  platform::script_release(60 + 8 + 5, 70);
  std::string small;
  probe([&] { small = selected(); });
  platform::script_press(60 + 8, 70);
  platform::script_move(60 + 7 + 8 * 4 + 1, 70);
  std::string wide;
  probe([&] { wide = selected(); });
  platform::script_release(60 + 7 + 8 * 4 + 1, 70);
  run();
  EXPECT_EQ(small, "");
  EXPECT_EQ(wide, "abcd");
}

TEST_F(TextEditor, PageDownMovesTheCursorBySpanLinesAndScrollsAsFar) {
  open("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n");
  click_text(0, 5);  // the last visible line (span 5)
  int line = -1, first = -1;
  platform::script_key(337);
  probe([&] {
    first = state->first;
    line = static_cast<int>(std::strchr(buffer, '\0') - buffer);
    for (int i = 0; i < state->count; ++i)
      if (state->lines[i] <= state->cursor) line = i;
  });
  run();
  EXPECT_EQ(line, 10);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(state->first, 0);  // back on top when the run ended
}

TEST_F(TextEditor, TheWheelStopsAtTheFirstLineAndOnTheLastPage) {
  open("1\n2\n3\n4\n5\n6\n7\n8\n");  // nine entries: lines 0 .. 7 and the end
  click_text(0, 0);
  int first_up = -1, first_down = -1, first_last = -1;
  platform::script_wheel(100, 100, 1);
  probe([&] { first_up = state->first; });
  platform::script_wheel(100, 100, -1);
  probe([&] { first_down = state->first; });
  platform::script_wheel(100, 100, -1);
  platform::script_wheel(100, 100, -1);
  probe([&] { first_last = state->first; });
  run();
  EXPECT_EQ(first_up, 0);
  EXPECT_EQ(first_down, 1);
  EXPECT_EQ(first_last, 2);  // first + span reaches count - 2: the last page
}

TEST_F(TextEditor, TheRightClickMenuInsertsASpecialCharacter) {
  open("Ma\n");
  click_text(2, 0);
  platform::script_right_click(100, 70);
  platform::script_menu({0});    // "Sonderzeichen"
  platform::queue_answer(0xE1);  // sharp s
  platform::script_key('e');
  run();
  EXPECT_STREQ(buffer,
               "Ma\xE1"
               "e\n");
}

TEST_F(TextEditor, TypingEnterAndBackspaceEditTheText) {
  open("ab\n");
  click_text(1, 0);
  platform::script_key('x');
  platform::script_key(13);
  platform::script_key(8);
  platform::script_key(8);
  platform::script_key('y');
  run();
  EXPECT_STREQ(buffer, "ayb\n");
  EXPECT_EQ(state->length, 4);
}

TEST_F(TextEditor, AnIdleEditorIsDrawnWithItsTextAndNoCursor) {
  open("Text\n");
  const QImage img = platform::sheet_image();
  // Some dark pixels of the text in the first line (screen y 116 .. 130,
  // sheet y 66 .. 80) and none of the blue cursor.
  int dark = 0, blue = 0;
  for (int y = 60; y < 160; ++y)
    for (int x = 60; x < 260; ++x) {
      const QColor c(img.pixel(x, y));
      if (c.red() < 60 && c.green() < 60 && c.blue() < 60 && y >= 66 && y <= 80) ++dark;
      if (c == QColor(0, 0, 255)) ++blue;
    }
  EXPECT_GT(dark, 10);
  EXPECT_EQ(blue, 0);
}

}  // namespace
