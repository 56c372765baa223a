// The class of the direction of a force on a plate's lines as the plate's
// reading works it out for many forces (BEARING_DIRECTION_READER: products
// of the force's components with the lines, no root, no angle) against the
// class that the bearing reads for one force (Bearing_Direction on the
// direction in which the plate bears) and against the rule written out with
// angles (bearing_direction_rule.h, EN 1993-1-8, Table 3.4: along a line
// within less than 1°, else ahead along each line by the force's component).
// The reading must give the bearing's class for every force to the bit:
// at the thresholds, where it falls back on Bearing_Direction, as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "bearing_direction_rule.h"
#include "check_bearing.h"

namespace {

using bearing_rule::kDegree;

// The lines of a grid in the drawing frame; of unit length (as a plate's
// lines are), else the bearing reads 1° off a line as the unit vector's
// product, not as the angle (compared with the bearing alone).
struct LINES {
  double row[2], column[2];
  bool unit = true;
};

// The frame of a load distribution: the direction A at φ (c, s: its cosine
// and sine), and the side on which the plate bears (1 with the force, -1
// against it).
struct FRAME {
  double c, s;
  int sign;
};

// The direction in which the plate bears under the components F_A, F_C, as
// the bearing takes it (check_bearing.cpp, plate_direction).
void plate_direction(const FRAME& f, double F_A, double F_C, double* ux, double* uy) {
  *ux = f.sign * (f.c * F_A - f.s * F_C);
  *uy = f.sign * (f.s * F_A + f.c * F_C);
}

// The components F_A, F_C in the frame of a force of length `length` on the
// plate at the angle a (radians, drawing frame): the frame turned back.
void components_of(const FRAME& f, double a, double length, double* F_A, double* F_C) {
  const double ux = f.sign * length * std::cos(a), uy = f.sign * length * std::sin(a);
  *F_A = f.c * ux + f.s * uy;
  *F_C = -f.s * ux + f.c * uy;
}

// Counts of the comparisons with the rule by angles: made, and left out at
// a threshold (where angles and products round differently).
struct TALLY {
  long with_rule = 0, near = 0;
};

// The reading of (F_A, F_C) by a reader of the lines g in the frame f (its
// table, else its products; one force, and one of many as the plate reads
// them), and by its products alone, against the bearing's class; against
// the rule by angles away from its thresholds.
void expect_class(BEARING_DIRECTION_READER& reader, const LINES& g, const FRAME& f, double F_A, double F_C,
                  TALLY* tally) {
  double ux, uy;
  plate_direction(f, F_A, F_C, &ux, &uy);
  const double square = F_A * F_A + F_C * F_C;
  const int got = reader.class_of(F_A, F_C, square);
  const int bearing = Bearing_Direction_Class(Bearing_Direction(ux, uy, g.row, g.column));
  ASSERT_EQ(got, bearing) << "F_A " << F_A << " F_C " << F_C << " frame " << f.c << " " << f.s << " " << f.sign
                          << " row " << g.row[0] << " " << g.row[1] << " column " << g.column[0] << " " << g.column[1];
  ASSERT_EQ(reader.by_products(F_A, F_C, square), bearing) << "by the products: F_A " << F_A << " F_C " << F_C;
  // Among others (each read on its own): a force that does not count (its
  // square not above 0) has none.
  const double many_A[3] = {1.0, F_A, -2.0}, many_C[3] = {-3.0, F_C, 0.5};
  uint8_t many[3];
  reader.classes_of(many_A, many_C, 3, many);
  ASSERT_EQ(many[1], square <= 0.0 ? BEARING_DIRECTION_READER::kNoForce : bearing)
      << "among many: F_A " << F_A << " F_C " << F_C;
  if (!g.unit) return;
  if (std::isfinite(ux) && std::isfinite(uy) && (ux != 0.0 || uy != 0.0) &&
      bearing_rule::Near_A_Threshold(ux, uy, g.row, g.column)) {
    ++tally->near;
    return;
  }
  ++tally->with_rule;
  const int rule = Bearing_Direction_Class(bearing_rule::Direction_By_Angles(ux, uy, g.row, g.column));
  EXPECT_EQ(got, rule) << "F_A " << F_A << " F_C " << F_C << " frame " << f.c << " " << f.s << " " << f.sign;
}

BEARING_DIRECTION_READER reader_of(const LINES& g, const FRAME& f) {
  BEARING_DIRECTION_READER reader(g.row, g.column);
  reader.set_frame(f.c, f.s, f.sign);
  return reader;
}

std::vector<LINES> grids() {
  const double turn = 30.0 * kDegree, lean = 40.0 * kDegree, close = 1.5 * kDegree;
  return {
      {{1.0, 0.0}, {0.0, -1.0}},                                              // a square grid
      {{std::cos(turn), std::sin(turn)}, {std::sin(turn), -std::cos(turn)}},  // turned 30°
      {{1.0, 0.0}, {std::sin(lean), -std::cos(lean)}},                        // a diamond, columns leaning 40°
      {{1.0, 0.0}, {0.0, 1.0}},                                               // the next row above
      {{1.0, 0.0}, {std::cos(close), std::sin(close)}},                       // lines 1.5° apart: within 1° of both
      {{1.5, 0.0}, {0.0, -1.5}, false},                                       // lines not of unit length
  };
}

std::vector<FRAME> frames(std::mt19937_64* random) {
  std::vector<FRAME> out = {{1.0, 0.0, 1}, {1.0, 0.0, -1}, {1.0, -0.0, 1}, {0.0, 1.0, -1}, {-1.0, 0.0, 1}};
  std::uniform_real_distribution<double> angle(-M_PI, M_PI);
  for (int k = 0; k < 6; ++k) {
    const double phi = angle(*random);
    out.push_back({std::cos(phi), std::sin(phi), k % 2 == 0 ? 1 : -1});
  }
  return out;
}

// Forces of lengths from 1e-150 to 1e150 N in random directions.
TEST(BearingDirectionReader, RandomForcesReadAsTheBearingAndTheRuleReadThem) {
  std::mt19937_64 random(108);
  std::uniform_real_distribution<double> angle(-M_PI, M_PI), exponent(-150.0, 150.0);
  TALLY tally;
  for (const LINES& g : grids())
    for (const FRAME& f : frames(&random)) {
      BEARING_DIRECTION_READER reader = reader_of(g, f);
      for (int i = 0; i < 20000; ++i) {
        double F_A, F_C;
        components_of(f, angle(random), std::pow(10.0, exponent(random)), &F_A, &F_C);
        expect_class(reader, g, f, F_A, F_C, &tally);
        if (HasFatalFailure()) return;
      }
    }
  EXPECT_GT(tally.with_rule, 1000000);
}

// At the thresholds: directions exactly 1° off each line (as the angle
// rounds), and stepped from there by 1e-16 to 1e-10 rad both ways (the
// reading's margin of 1e-12 of the force lies in between), both ways along
// each line and on both sides; a force's component along a line at 1e-12 of
// the force (the bound across a line) and stepped by 1e-17 to 1e-11 of it;
// forces along a line exactly and across it exactly. The rule by angles
// where the rounding of angles cannot decide.
TEST(BearingDirectionReader, ForcesAtTheThresholdsReadAsTheBearingReadsThem) {
  std::mt19937_64 random(1081);
  TALLY tally;
  std::vector<double> steps = {0.0};
  for (double step = 1e-16; step < 2e-10; step *= 1.7) {
    steps.push_back(step);
    steps.push_back(-step);
  }
  for (const LINES& g : grids())
    for (const FRAME& f : frames(&random)) {
      BEARING_DIRECTION_READER reader = reader_of(g, f);
      const double lines[2] = {std::atan2(g.row[1], g.row[0]), std::atan2(g.column[1], g.column[0])};
      for (const double l : lines)
        for (const double way : {0.0, M_PI})
          for (const double side : {1.0, -1.0})
            for (const double step : steps)
              for (const double length : {1.0, 3.7e4, 1e-120, 1e120}) {
                double F_A, F_C;
                components_of(f, l + way + side * kDegree + step, length, &F_A, &F_C);
                expect_class(reader, g, f, F_A, F_C, &tally);
                if (HasFatalFailure()) return;
              }
      // Across each line: the component along it t of the force, at the
      // bound 1e-12 and about it, and none.
      for (const double l : lines)
        for (const double way : {M_PI / 2, -M_PI / 2})
          for (const double t : {0.0, 1e-12, 0.9e-12, 1.1e-12, 1e-13, 1e-11, 1e-9})
            for (const double k : {-20.0, -3.0, -1.0, 0.0, 1.0, 3.0, 20.0})
              for (const double dir : {1.0, -1.0}) {
                const double along = dir * (t + k * 1e-17);
                const double ax = std::cos(l + way) + along * std::cos(l), ay = std::sin(l + way) + along * std::sin(l);
                for (const double length : {1.0, 2.5e3, 1e-100, 1e100}) {
                  double F_A, F_C;
                  components_of(f, std::atan2(ay, ax), length * std::hypot(ax, ay), &F_A, &F_C);
                  expect_class(reader, g, f, F_A, F_C, &tally);
                  if (HasFatalFailure()) return;
                }
              }
    }
  // Along a line exactly (the frame along it) and across it exactly.
  for (const LINES& g : grids()) {
    for (const int sign : {1, -1}) {
      const FRAME along_rows{g.row[0], g.row[1], sign};
      BEARING_DIRECTION_READER rows = reader_of(g, along_rows);
      expect_class(rows, g, along_rows, 10.0, 0.0, &tally);
      expect_class(rows, g, along_rows, -10.0, 0.0, &tally);
      expect_class(rows, g, along_rows, 0.0, 10.0, &tally);
      expect_class(rows, g, along_rows, 0.0, -1e-300, &tally);
      const FRAME along_columns{g.column[0], g.column[1], sign};
      BEARING_DIRECTION_READER columns = reader_of(g, along_columns);
      expect_class(columns, g, along_columns, 7.0, 0.0, &tally);
      expect_class(columns, g, along_columns, -7.0, -0.0, &tally);
      expect_class(columns, g, along_columns, -0.0, 7.0, &tally);
    }
  }
  EXPECT_GT(tally.with_rule, 5000);
  EXPECT_GT(tally.near, 1000);
}

// Every step of the reader's table: directions at both ends of each of the
// 4096 steps of its measure round the circle (1e-12 inside) and midway, in
// turn through the frames of the grids (the reader keeps one table and makes
// it again where the frame changes), for forces of 1 N and of 1e80 N.
TEST(BearingDirectionReader, EveryStepOfTheTableReadsAsTheBearingReads) {
  std::mt19937_64 random(1083);
  TALLY tally;
  constexpr int kSteps = 4096;
  // The direction of the measure p = 2 + (1 - x / (|x| + |y|)) with the sign
  // of y (0 to 4 round the circle from -180°): on |x| + |y| = 1, x = 1 -
  // |p - 2|, y = (1 - |x|) with the sign of p - 2.
  const auto direction = [](double p, double* x, double* y) {
    *x = 1.0 - std::fabs(p - 2.0);
    *y = (p < 2.0 ? -1.0 : 1.0) * (1.0 - std::fabs(*x));
  };
  for (const LINES& g : grids()) {
    BEARING_DIRECTION_READER reader(g.row, g.column);
    for (const FRAME& f : frames(&random)) {
      reader.set_frame(f.c, f.s, f.sign);
      for (int b = 0; b < kSteps; ++b)
        for (const double p : {b * 4.0 / kSteps + 1e-12, (b + 0.5) * 4.0 / kSteps, (b + 1) * 4.0 / kSteps - 1e-12})
          for (const double length : {1.0, 1e80}) {
            double x, y;
            direction(p, &x, &y);
            expect_class(reader, g, f, length * x, length * y, &tally);
            if (HasFatalFailure()) return;
          }
    }
  }
  EXPECT_GT(tally.near, 0);
}

// No force, zeros of either sign, forces that are not numbers or infinite,
// the smallest and the largest numbers: each read as the bearing reads it.
TEST(BearingDirectionReader, ZerosAndForcesOfNoSafeSizeReadAsTheBearingReadsThem) {
  std::mt19937_64 random(1082);
  TALLY tally;
  const double values[] = {0.0,   -0.0,  1.0,   -1.0,   4.9e-324, -4.9e-324, 1e-160, 1e-100,
                           1e100, 1e160, 1e308, -1e308, INFINITY, -INFINITY, NAN};
  for (const LINES& g : grids())
    for (const FRAME& f : frames(&random)) {
      BEARING_DIRECTION_READER reader = reader_of(g, f);
      for (const double F_A : values)
        for (const double F_C : values) {
          expect_class(reader, g, f, F_A, F_C, &tally);
          if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
