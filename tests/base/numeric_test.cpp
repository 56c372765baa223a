/*
 * Checks small numeric helpers against fixed expected values: angles, bits, extremes,
 * interpolation and load ordinates. It also covers three pieces of process-wide state: the
 * stopwatch switch, the stack of callback functions and the remembered answer about a sibling
 * program. Those tests put their state back at the end, since later tests share it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "numeric.h"
#include "sheet_loop.h"
#include "test_support.h"

TEST(Numeric, AnglesAndBits) {
  // One range is 0 up to but not including 360, the other -180 up to but not including 180, so 180
  // becomes -180. Example: -540 + 720 = 180 in the first, which is -180 in the second.
  struct {
    double angle, n360, n180;
  } cases[] = {{-30, 330, -30}, {190, 190, -170}, {180, 180, -180}, {720, 0, 0}, {-540, 180, -180}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Norm_Angle_360(c.angle), c.n360) << c.angle;
    EXPECT_DOUBLE_EQ(Norm_Angle_180(c.angle), c.n180) << c.angle;
  }
  int flags = 0;
  EXPECT_EQ(Bit_On(&flags, 3), 1);
  EXPECT_EQ(flags, 8);
  EXPECT_EQ(Test_Bit(flags, 3), 1);
  EXPECT_EQ(Test_Bit(flags, 35), 1);  // n modulo 32
  EXPECT_EQ(Set_Bit(1, &flags, 31), static_cast<int>(0x80000008u));
  EXPECT_EQ(Set_Bit(0, &flags, 3), static_cast<int>(0x80000000u));
  Bit_Off(&flags, 31);
  EXPECT_EQ(flags, 0);
}

TEST(Numeric, ExtremeValues) {
  const double v[] = {3, 1, 1, 5};
  int lo = -1, hi = -1;
  Min_Max_Index(4, v, &lo, &hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 3);
  Min_Max_Index(0, v, &lo, &hi);  // nothing written
  EXPECT_EQ(lo, 1);
  int at = -1;
  EXPECT_EQ(Min_Value(v, 4, &at), 1);
  EXPECT_EQ(at, 1);
  EXPECT_EQ(Max_Value(v, 4, &at), 5);
  EXPECT_EQ(at, 3);
  EXPECT_EQ(Min_Value(v, 0, &at), 1e31);
  // Unlike Min_Max_Index, an empty range does write the index here, as 0, next to the result 1e31.
  EXPECT_EQ(at, 0);
  EXPECT_EQ(Max_Value(v, 0, &at), -1e31);
  double a = 1, b = 2;
  Swap_Double(&a, &b);
  EXPECT_EQ(a, 2);
  double pairs[][2] = {{0, 3}, {0, 1}, {0, 2}};
  std::qsort(pairs, 3, sizeof pairs[0], Compare_Second_Desc);
  EXPECT_EQ(pairs[0][1], 3);
  EXPECT_EQ(pairs[2][1], 1);
}

TEST(Numeric, TrapezoidOrdinates) {
  // q_a + q_b = 2R/L and the moment about the start R e = L^2 (q_a + 2 q_b)/6,
  // solved by hand: R 10 at e 5 over L 10 gives 1 and 1; at e 20/3 all load
  // lies at the end: 0 and 2.
  struct {
    double R, e, L, start, end;
  } cases[] = {{10, 5, 10, 1, 1}, {10, 20.0 / 3, 10, 0, 2}, {6, 2, 6, 2, 0}, {10, 5, 0.000001, 0, 0}};
  // The last case has a length too small to divide by: both ordinates come back as 0.
  for (const auto& c : cases) {
    double s = -1, e = -1;
    Trapezoid_Ordinates(&s, &e, c.R, c.e, c.L);
    EXPECT_NEAR(s, c.start, 1e-12);
    EXPECT_NEAR(e, c.end, 1e-12);
  }
}

TEST(Numeric, InterpolateUnsortedTable) {
  const double xs[] = {2, 0}, ys[] = {20, 0};
  struct {
    double x, y;
  } cases[] = {{1, 10}, {3, 30}, {-1, -10}, {0, 0}, {2, 20}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Interpolate_Table(2, xs, ys, c.x), c.y) << c.x;
  EXPECT_EQ(Interpolate_Table(0, xs, ys, 1), 0.0);
  EXPECT_EQ(Interpolate_Table(1, xs, ys, 7), 20.0);
  // Three points, the middle one listed last.
  const double x3[] = {0, 10, 5}, y3[] = {0, 30, 5};
  // The points have to be taken in order of x: 7.5 lies between (5, 5) and (10, 30), giving 5 +
  // 2.5 * 25 / 5 = 17.5.
  EXPECT_DOUBLE_EQ(Interpolate_Table(3, x3, y3, 7.5), 17.5);
  // Equal abscissas keep the table's order: the step from 1 to 5 at x 2.
  const double xv[] = {2, 2}, yv[] = {1, 5};
  // A vertical step has no finite slope, so beyond it the result is plus or minus 1e100; with
  // equal ordinates, as below, there is no step and their common value 7 is returned.
  EXPECT_EQ(Interpolate_Table(2, xv, yv, 3), 1e100);
  EXPECT_EQ(Interpolate_Table(2, xv, yv, -3), -1e100);
  const double xe[] = {4, 4}, ye[] = {7, 7};
  EXPECT_EQ(Interpolate_Table(2, xe, ye, 1), 7.0);
}

TEST(Numeric, Stopwatch) {
  testing::internal::CaptureStdout();
  Timer_Stop(3, "aus");  // stopwatch off: nothing
  Set_Timing(1);
  Timer_Start(3);
  Timer_Stop(3, "Nachweis");
  Timer_Stop(3, nullptr);
  Set_Timing(0);
  // The second call changes nothing and must not print the message again.
  Set_Timing(0);
  const std::string out = testing::internal::GetCapturedStdout();
  // The texts hold only while the measured times round to 0.00, so nothing slow may go between
  // start and stop.
  EXPECT_EQ(out,
            "\n>> Rechenzeitmessung aktiviert\n"
            ">> Rechenzeit  3:       0.00 sec (Nachweis)\n"
            ">> Rechenzeit  3:       0.00 sec\n"
            "\n>> Rechenzeitmessung deaktiviert\n");
}

namespace {
void first() {}
void second() {}
}  // namespace

TEST(Numeric, CallSometimesStack) {
  Clear_Call_Sometimes();
  for (int i = 0; i < 12; ++i) Push_Call_Sometimes(first);  // grows past ten entries
  Push_Call_Sometimes(second);
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), second);
  Suspend_Call_Sometimes();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
  Resume_Call_Sometimes();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), second);
  Pop_Call_Sometimes();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), first);
  Clear_Call_Sometimes();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
  Pop_Call_Sometimes();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

TEST(Numeric, SiblingProgramLookedForOnce) {
  zqtest::ScratchDir dir;
  zqtest::EnvGuard exec("EXEC", dir.path().c_str());
  Set_Sibling_Program("tool/tool.exe");
  EXPECT_EQ(Sibling_Program_Installed(), 0);
  std::filesystem::create_directories(dir.file("tool"));
  dir.write("tool/tool.exe", "x");
  EXPECT_EQ(Sibling_Program_Installed(), 0);  // the first answer stays
  // Setting the path again, even the same one, discards the remembered answer and makes the next
  // query look afresh.
  Set_Sibling_Program("tool/tool.exe");
  EXPECT_EQ(Sibling_Program_Installed(), 1);
  Set_Sibling_Program(nullptr);
}
