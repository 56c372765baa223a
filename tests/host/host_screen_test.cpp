// Screen routines of the host-tool library: busy animation, progress bars,
// zoom, hit test and the starts of the environment's further tools.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"
#include "host_screen.h"
#include "message_output.h"
#include "pixel_surface.h"
#include "platform.h"
#include "window_titles.h"

namespace {

// A line shorter than the prefix compares unequal, so it is not counted.
int count_lines(const std::string& prefix) {
  int n = 0;
  for (const std::string& line : platform::recorded()) n += line.compare(0, prefix.size(), prefix) == 0;
  return n;
}

class ScreenRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected coordinates are derived from this size, so it must be fixed: the centre is
    // (512, 384).
    platform::set_screen_size(1024, 768);
    platform::set_px_recording(true);
    platform::clear_recorded();
  }
  void TearDown() override { platform::set_px_recording(false); }
};

TEST_F(ScreenRoutines, BusyAnimationStepsOnTheUserInterfaceThreadBehindTheBaseEntry) {
  // The base entry reaches the animation only through these hooks, so they are set before the
  // start and taken out again at the end of the test.
  Set_Busy_Animation_Hooks(host_start_busy_animation, host_stop_busy_animation);
  // x = -1: the screen centre less 41 pixels, (512 - 41, 384 - 41).
  start_busy_animation(-1, 0);
  EXPECT_EQ(host_busy_animation_running(), 1);
  // The rectangle spans 83 pixels each way: 471 + 83 = 554 and 343 + 83 = 426.
  EXPECT_TRUE(platform::was_recorded("Save_Screen_Rectangle 471 343 554 426"));
  EXPECT_TRUE(platform::was_recorded("pxDrawPartialTransparentDIB Anima2.bmp 1 1 84 84 471 343 554 426 0 0 255 255 0"));
  // The frames step while the event loop runs.
  QElapsedTimer clock;
  clock.start();
  // The frames need a running event loop. The limit of 5 seconds lets a stuck animation fail the
  // test instead of hanging it.
  while (count_lines("pxDrawPartialTransparentDIB Anima2.bmp") < 3 && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  // The second frame lies 85 pixels further right in the bitmap: 1 to 84 becomes 86 to 169.
  EXPECT_TRUE(platform::was_recorded("pxDrawPartialTransparentDIB Anima2.bmp 86 1 169 84"));
  stop_busy_animation();
  EXPECT_EQ(host_busy_animation_running(), 0);
  EXPECT_TRUE(platform::was_recorded("Restore_Screen_Rectangle 471 343 554 426"));
  // Counted after the stop; the event loop then gets up to 250 ms in which a timer still running
  // would draw another frame.
  const int frames = count_lines("pxDrawPartialTransparentDIB Anima2.bmp");
  QCoreApplication::processEvents(QEventLoop::AllEvents, 250);
  EXPECT_EQ(count_lines("pxDrawPartialTransparentDIB Anima2.bmp"), frames);  // stopped
  Set_Busy_Animation_Hooks(nullptr, nullptr);
}

TEST_F(ScreenRoutines, ProgressBarsFillWithinTheirWidthAndSixSlotsAtMost) {
  int bars[6];
  // The six bars take the slots 0 to 5, so the seventh request gets -1.
  for (int& s : bars) s = create_progress_bar(100, 100, 200, 0);
  EXPECT_EQ(bars[5], 5);
  EXPECT_EQ(create_progress_bar(100, 100, 200, 0), -1);
  platform::clear_recorded();
  // 1.5 is held to 1, which puts the right edge at 100 + 200 = 300; unclamped it would lie at 400.
  set_progress(bars[0], 1.5);  // filled to the full width
  EXPECT_TRUE(platform::was_recorded("pxLine 100 100 300 100"));
  EXPECT_TRUE(platform::was_recorded("pxLine 300 100 300 107"));
  set_progress(bars[0], -0.2);  // emptied
  EXPECT_TRUE(platform::was_recorded("pxRect 100 100 300 107"));
  // Freed slots are used again from 0, as the next bar shows.
  for (int s : bars) remove_progress_bar(s);
  EXPECT_EQ(create_progress_bar(10, 10, 50, 1), 0);
  remove_progress_bar(0);
}

TEST_F(ScreenRoutines, ZoomWithANegativeStepCountTakesTenStepsOf15Milliseconds) {
  set_zoom_animation(-1, 99);
  zoom_rectangle(0, 0, 10, 10, 100, 100, 200, 200);
  // Eleven rectangles, each drawn and drawn again: 88 lines.
  EXPECT_EQ(count_lines("pxLine "), 88);
  EXPECT_TRUE(platform::was_recorded("pxSBop 3"));
}

TEST(HitTest, PointWithinThePickToleranceOfASegment) {
  set_pick_tolerance(3);
  // The tolerance is inclusive: a distance of 3 hits and 4 misses. It also holds past the ends,
  // where x = 14 lies 4 beyond the end at 10.
  EXPECT_EQ(point_on_line(0, 0, 10, 0, 5, 3), 1);
  EXPECT_EQ(point_on_line(0, 0, 10, 0, 5, 4), 0);
  EXPECT_EQ(point_on_line(0, 0, 0, 0, 0, 0), 0);  // a segment of length 0
  EXPECT_EQ(point_on_line(0, 0, 10, 0, 14, 0), 0);
  // Zero counts as positive.
  EXPECT_EQ(sign_of(0.0), 1);
  EXPECT_EQ(sign_of(-2.0), -1);
}

class ToolStarts : public hostfix::ToolTest {};

TEST_F(ToolStarts, MissingPlanEditorAndPhotoViewerAreReported) {
  EXPECT_EQ(run_plan_editor("plan", nullptr), 0);
  EXPECT_TRUE(
      platform::was_recorded("Draw_Message Installationsproblem: Das YRD-Werkzeug | - Vistrome - | ist nicht "
                             "installiert!"));
  start_photo_viewer("bild.jpg");
  EXPECT_TRUE(
      platform::was_recorded("Draw_Message Installationsproblem: Das YRD-Werkzeug | - Fotobetrachter - | ist "
                             "nicht installiert!"));
  // The editor is still not installed, yet the message is now that of an open window, so the
  // window must be looked for first.
  const int window = platform::register_window_title("YRD - Planbearbeitung");
  EXPECT_EQ(run_plan_editor("plan", nullptr), 0);
  platform::unregister_window_title(window);
  // The literal is split after \xE1 because the following "e" is a hex digit and would be read
  // into the escape.
  EXPECT_TRUE(
      platform::was_recorded("Draw_Message Das YRD-Werkzeug zur Planbearbeitung | ist bereits aktiv. Bitte "
                             "schlie\xE1"
                             "en Sie | das Fenster und versuchen es erneut."));
}

}  // namespace
