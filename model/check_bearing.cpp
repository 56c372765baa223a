#include "check_bearing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "alguete.h"
#include "angles.h"
#include "bramid_2_data.h"
#include "calc_param.h"
#include "catalogue.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "layout.h"
#include "material_names.h"
#include "nad_ec3.h"
#include "nad_record.h"
#include "stguete.h"
#include "vm_hole_bearing.h"
#include "vm_spacing.h"

void Bearing_Resistances(const BEARING_CASE& b, BEARING_FACTORS* out) {
  if (out == nullptr) return;
  const double d = b.d, d0 = b.d0, t = b.t, f_u = b.f_u, f_ub = b.f_ub, e1 = b.e1, e2 = b.e2, p1 = b.p1, p2 = b.p2;
  const int steel = b.steel;
  *out = BEARING_FACTORS{};
  if (!(d0 > 0.0) || !(f_u > 0.0)) return;
  const double r = f_ub / f_u;
  // The factors of the tables (vm_hole_bearing.h), which the fastener's
  // bound beside an aluminium plate takes as well.
  out->alpha_end = Bearing_alpha_end(e1, d0, r);
  out->alpha_inner = Bearing_alpha_inner(p1, d0, r);
  const double k1_edge = Bearing_k1_edge(e2, d0);
  out->k1_inner = Bearing_k1_inner(p2, d0);
  out->k1_end = steel ? std::min(k1_edge, 1.4 * p2 / d0 - 1.7) : k1_edge;
  out->F_end = Bearing_Resistance(out->k1_end, out->alpha_end, d, f_u, t);
  out->F_inner = Bearing_Resistance(out->k1_inner, out->alpha_inner, d, f_u, t);
}

CIRCLE_SPACINGS Circle_Bearing_Spacings(int n1, double r1, int n2, double r2) {
  CIRCLE_SPACINGS s{HUGE_VAL, HUGE_VAL};
  const auto circle = [&s](int n, double r) {
    if (n < 2 || !(r > 0.0)) return;
    const double a = std::numbers::pi / n;
    s.p1 = std::min(s.p1, 2.0 * r * std::sin(a));
    if (n >= 3) s.p2 = std::min(s.p2, r * (std::cos(a) - std::cos(3.0 * a)));
  };
  circle(n1, r1);
  circle(n2, r2);
  if (n1 >= 1 && n2 >= 1 && r1 > 0.0 && r2 > 0.0 && r1 != r2) s.p2 = std::min(s.p2, std::fabs(r1 - r2));
  return s;
}

void Bearing_Grid_Neighbours(const int* column, const int* row, int n, int* bits) {
  if (column == nullptr || row == nullptr || bits == nullptr || n <= 0) return;
  std::map<int, std::pair<int, int>> columns_of_row, rows_of_column;  // first and last
  const auto widen = [](std::map<int, std::pair<int, int>>& m, int key, int value) {
    auto it = m.find(key);
    if (it == m.end())
      m[key] = {value, value};
    else
      it->second = {std::min(it->second.first, value), std::max(it->second.second, value)};
  };
  for (int j = 0; j < n; ++j) {
    widen(columns_of_row, row[j], column[j]);
    widen(rows_of_column, column[j], row[j]);
  }
  for (int j = 0; j < n; ++j) {
    const auto& in_row = columns_of_row[row[j]];
    const auto& in_column = rows_of_column[column[j]];
    bits[j] = (column[j] < in_row.second ? BEARING_ROW_PLUS : 0) | (column[j] > in_row.first ? BEARING_ROW_MINUS : 0) |
              (row[j] < in_column.second ? BEARING_COLUMN_PLUS : 0) |
              (row[j] > in_column.first ? BEARING_COLUMN_MINUS : 0);
  }
}

namespace {

// The direction classes of Bearing_Direction, numbered: 0 no place known,
// 1 to 4 along a line (the rows ahead, behind; the columns ahead, behind),
// 5 to 8 along neither (the quadrant of the neighbours ahead).
constexpr int kDirectionClasses = 9;
int direction_class(const BEARING_DIRECTION& d) {
  switch (d.ahead) {
    case 0:
      return 0;
    case BEARING_ROW_PLUS:
      return 1;
    case BEARING_ROW_MINUS:
      return 2;
    case BEARING_COLUMN_PLUS:
      return 3;
    case BEARING_COLUMN_MINUS:
      return 4;
    case BEARING_ROW_PLUS | BEARING_COLUMN_PLUS:
      return 5;
    case BEARING_ROW_PLUS | BEARING_COLUMN_MINUS:
      return 6;
    case BEARING_ROW_MINUS | BEARING_COLUMN_PLUS:
      return 7;
    default:
      return 8;
  }
}
BEARING_DIRECTION direction_of_class(int k) {
  static const BEARING_DIRECTION directions[kDirectionClasses] = {{-1, 0},
                                                                  {0, BEARING_ROW_PLUS},
                                                                  {0, BEARING_ROW_MINUS},
                                                                  {1, BEARING_COLUMN_PLUS},
                                                                  {1, BEARING_COLUMN_MINUS},
                                                                  {-1, BEARING_ROW_PLUS | BEARING_COLUMN_PLUS},
                                                                  {-1, BEARING_ROW_PLUS | BEARING_COLUMN_MINUS},
                                                                  {-1, BEARING_ROW_MINUS | BEARING_COLUMN_PLUS},
                                                                  {-1, BEARING_ROW_MINUS | BEARING_COLUMN_MINUS}};
  return directions[k];
}

}  // namespace

// The class of the direction (ux, uy) as the unit vector along it gives it.
BEARING_DIRECTION Bearing_Direction(double ux, double uy, const double row[2], const double column[2]) {
  BEARING_DIRECTION d;
  const double length = std::hypot(ux, uy);
  if (!(length > 0.0) || !std::isfinite(length)) return d;
  ux /= length;
  uy /= length;
  const double* lines[2] = {row, column};
  for (int line = 0; line < 2; ++line) {
    const double along = ux * lines[line][0] + uy * lines[line][1];
    const double off = ux * lines[line][1] - uy * lines[line][0];
    if (!(std::fabs(off) < kBearingOffLine) || along == 0.0) continue;
    d.line = line;
    d.ahead = line == 0 ? (along > 0.0 ? BEARING_ROW_PLUS : BEARING_ROW_MINUS)
                        : (along > 0.0 ? BEARING_COLUMN_PLUS : BEARING_COLUMN_MINUS);
    return d;
  }
  // Along no line: the fasteners ahead of it along both lines (u = α·row +
  // β·column, the signs of α and β).
  const double det = row[0] * column[1] - row[1] * column[0];
  if (!(std::fabs(det) > 1e-9)) return d;
  const double a = (ux * column[1] - uy * column[0]) / det, b = (row[0] * uy - row[1] * ux) / det;
  d.ahead = (a > 0.0 ? BEARING_ROW_PLUS : BEARING_ROW_MINUS) | (b > 0.0 ? BEARING_COLUMN_PLUS : BEARING_COLUMN_MINUS);
  return d;
}

BEARING_PLACE Bearing_Place_Of(const BEARING_DIRECTION& d, int bits) {
  BEARING_PLACE p;
  if (d.ahead == 0) return p;
  const int all = BEARING_ROW_PLUS | BEARING_ROW_MINUS | BEARING_COLUMN_PLUS | BEARING_COLUMN_MINUS;
  if (d.line == 0 || d.line == 1) {
    const int sides = d.line == 0 ? BEARING_COLUMN_PLUS | BEARING_COLUMN_MINUS : BEARING_ROW_PLUS | BEARING_ROW_MINUS;
    p.line = d.line;
    p.along = (bits & d.ahead) != 0 ? BEARING_INNER : BEARING_END;
    p.across = (bits & sides) == sides ? BEARING_INNER : BEARING_END;
    return p;
  }
  // Along no line: an inner fastener along the force where fasteners lie
  // ahead of it along both lines, across it where fasteners lie on all four
  // sides; else the smaller.
  if ((bits & d.ahead) == d.ahead) p.along = BEARING_INNER;
  if ((bits & all) == all) p.across = BEARING_INNER;
  return p;
}

BEARING_PLACE Bearing_Place(double ux, double uy, const double row[2], const double column[2], int bits) {
  return Bearing_Place_Of(Bearing_Direction(ux, uy, row, column), bits);
}

namespace {

// One factor at a place: at an end or edge place the end value, at an inner
// place the inner one of the line the force runs along (along neither line
// the smaller of both lines), at a place not known the smallest of all.
double place_factor(int place, int line, const BEARING_FACTORS& rows, const BEARING_FACTORS& columns,
                    double BEARING_FACTORS::*end, double BEARING_FACTORS::*inner) {
  const BEARING_FACTORS& f = line == 1 ? columns : rows;
  const bool on_line = line == 0 || line == 1;
  if (on_line && place == BEARING_END) return f.*end;
  if (on_line && place == BEARING_INNER) return f.*inner;
  if (place == BEARING_INNER) return std::min(rows.*inner, columns.*inner);
  return std::min({rows.*end, rows.*inner, columns.*end, columns.*inner});
}

}  // namespace

void Bearing_Place_Factors(const BEARING_PLACE& place, const BEARING_FACTORS& rows, const BEARING_FACTORS& columns,
                           double* alpha_b, double* k1) {
  if (alpha_b != nullptr)
    *alpha_b = place_factor(place.along, place.line, rows, columns, &BEARING_FACTORS::alpha_end,
                            &BEARING_FACTORS::alpha_inner);
  if (k1 != nullptr)
    *k1 = place_factor(place.across, place.line, rows, columns, &BEARING_FACTORS::k1_end, &BEARING_FACTORS::k1_inner);
}

namespace {

// The factors of a force along the rows (line 0, on circles every force) or
// along the columns (line 1) as the check keeps them for a fastener group.
BEARING_FACTORS factors_of(const LOCHLEIBUNG_MASSGEBEND::GRUPPE& g, int line) {
  BEARING_FACTORS f;
  f.alpha_end = g.alpha_b_rand;
  f.alpha_inner = line == 1 ? g.alpha_b_innen_2 : g.alpha_b_innen;
  f.k1_end = line == 1 ? g.k1_rand_2 : g.k1_rand;
  f.k1_inner = line == 1 ? g.k1_innen_2 : g.k1_innen;
  return f;
}

// The group of fastener j (its d and hole), -1 when it has none.
int bearing_group(int j, const LOCHLEIBUNG_MASSGEBEND& m) {
  const int g = j >= 0 && j < m.gruppe_von.size() ? m.gruppe_von[j] : 0;
  return g >= 0 && g < m.gruppen.size() ? g : -1;
}

// The direction of the force of a fastener on the plate (F_A, F_C along the
// directions A and C of the combination; c, s: cos and sin of the angle of
// A in the drawing frame): a fastener bears on a side plate in the
// direction of the distribution's force, on a middle plate against it.
void plate_direction(double F_A, double F_C, double c, double s, const LOCHLEIBUNG_MASSGEBEND& m, double* ux,
                     double* uy) {
  *ux = m.richtung * (c * F_A - s * F_C);
  *uy = m.richtung * (s * F_A + c * F_C);
}

// Whether fastener j lies on lines of a grid (else its place is not known).
bool on_lines(int j, const LOCHLEIBUNG_MASSGEBEND& m) { return m.linien && j >= 0 && j < m.nachbarn.size(); }

// The direction class of the force of fastener j on the plate.
BEARING_DIRECTION bearing_direction(double F_A, double F_C, double c, double s, int j,
                                    const LOCHLEIBUNG_MASSGEBEND& m) {
  if (!on_lines(j, m)) return BEARING_DIRECTION{};
  double ux, uy;
  plate_direction(F_A, F_C, c, s, m, &ux, &uy);
  return Bearing_Direction(ux, uy, m.zeile, m.spalte);
}

// The place of fastener j for a force of the class.
BEARING_PLACE bearing_place(const BEARING_DIRECTION& d, int j, const LOCHLEIBUNG_MASSGEBEND& m) {
  return Bearing_Place_Of(d, j >= 0 && j < m.nachbarn.size() ? m.nachbarn[j] : 0);
}

// F_b of a group's fastener at a place, before the partial factor, with αb
// and k1 of the place.
double place_resistance(const BEARING_PLACE& place, const LOCHLEIBUNG_MASSGEBEND& m, int g, double* alpha_b,
                        double* k1) {
  const LOCHLEIBUNG_MASSGEBEND::GRUPPE& gruppe = m.gruppen[g];
  Bearing_Place_Factors(place, factors_of(gruppe, 0), factors_of(gruppe, 1), alpha_b, k1);
  return Bearing_Resistance(*k1, *alpha_b, gruppe.d, m.f_u, m.t);
}

// The force on the plate from the fastener force F (N): the whole force
// through a plate in one shear plane and through a middle plate, half of it
// through each of two side plates.
double plate_force(double F, const LOCHLEIBUNG_MASSGEBEND& m) {
  double f = std::fabs(F);
  if (m.halbe_kraft) f *= 0.5;
  return f;
}

double design_resistance(double F_b, double gamma_m2) { return gamma_m2 > 0.0 ? F_b / gamma_m2 : 0.0; }

// A line counts for the combination where its force is above zero (or not a
// number).
bool line_counts(double F) { return F > 0.0 || !(F <= 0.0); }

double line_utilisation(double F, double F_b_Rd) {
  if (!line_counts(F)) return 0.0;
  const double u = F / F_b_Rd;
  // A plate that offers no bearing resistance cannot be verified.
  return !(F_b_Rd > 0.0) || !std::isfinite(u) ? kNotVerifiable : u;
}

// One bearing line from the fastener's force of the load distribution: its
// magnitude F (N), its components F_A, F_C; the fastener's own group (its d
// and hole).
LOCHLEIBUNG_ZEILE bearing_line_of(const VM_KRAFT& kraft, double c, double s, int j, const LOCHLEIBUNG_MASSGEBEND& m,
                                  double gamma_m2) {
  LOCHLEIBUNG_ZEILE z;
  const int g = bearing_group(j, m);
  if (g < 0) return z;
  const BEARING_PLACE place = bearing_place(bearing_direction(kraft.F_A, kraft.F_C, c, s, j, m), j, m);
  z.rand = place.along;
  z.quer = place.across;
  const double F_b = place_resistance(place, m, g, &z.alpha_b, &z.k1);
  z.F = plate_force(kraft.F, m);
  z.F_b_Rd = design_resistance(F_b, gamma_m2);
  z.ausnutzung = line_utilisation(z.F, z.F_b_Rd);
  return z;
}

// The largest utilisation of the lines that count in one combination and
// the last fastener that reaches it (none: no line counts).
struct BEARING_MAXIMUM {
  double ausnutzung = 0.0;
  int vm = -1;
};

// The bearing lines of the check: a fastener's place depends on its
// neighbours and the class of its force's direction alone, so F_b of every
// group, neighbour bits and class is worked out once per check, and a line
// takes the force's magnitude and class (as bearing_line_of does).
class BearingLines {
 public:
  BearingLines(const LOCHLEIBUNG_MASSGEBEND& m, int n) : m_(m) {
    const int groups = static_cast<int>(m.gruppen.size());
    F_b_.resize(static_cast<size_t>(groups) * 16 * kDirectionClasses);
    for (int g = 0; g < groups; ++g)
      for (int bits = 0; bits < 16; ++bits)
        for (int k = 0; k < kDirectionClasses; ++k) {
          double alpha_b, k1;
          F_b_[index(g, bits, k)] =
              place_resistance(Bearing_Place_Of(direction_of_class(k), bits), m, g, &alpha_b, &k1);
        }
    F_b_Rd_.resize(F_b_.size());
    least_F_b_Rd_.resize(F_b_.size() / kDirectionClasses);
    const double k = plate_force(1.0, m);
    plate_factor2_ = k * k;
    // Each fastener's row of the table (its group and neighbour bits), -1
    // without a group, and whether it lies on lines.
    first_.resize(static_cast<size_t>(std::max(n, 0)));
    on_lines_.resize(first_.size());
    for (int j = 0; j < n; ++j) {
      const int g = bearing_group(j, m);
      const int bits = j < m.nachbarn.size() ? m.nachbarn[j] & 15 : 0;
      first_[static_cast<size_t>(j)] = g < 0 ? -1 : static_cast<int>(index(g, bits, 0));
      on_lines_[static_cast<size_t>(j)] = on_lines(j, m);
    }
  }
  // The partial factor of the combination (the design resistances follow it).
  void set_gamma(double gamma_m2) {
    if (have_gamma_ && gamma_m2 == gamma_m2_) return;
    for (size_t k = 0; k < F_b_.size(); ++k) F_b_Rd_[k] = design_resistance(F_b_[k], gamma_m2);
    for (size_t row = 0; row < least_F_b_Rd_.size(); ++row)
      least_F_b_Rd_[row] =
          *std::min_element(F_b_Rd_.begin() + row * kDirectionClasses, F_b_Rd_.begin() + (row + 1) * kDirectionClasses);
    gamma_m2_ = gamma_m2;
    have_gamma_ = true;
  }
  // The lines of the fasteners 0 .. n - 1 with the force components F_A,
  // F_C along the directions A and C (c, s: cos and sin of the angle of A):
  // the combination's record (its number of lines, the largest utilisation
  // and the first fastener above zero that reaches it) and the largest of
  // the lines that count, with the last fastener that reaches it.
  BEARING_MAXIMUM combination(const double* F_A, const double* F_C, int n, double c, double s,
                              LOCHLEIBUNG_LASTFALL* lf) const {
    BEARING_MAXIMUM most;
    double max_ausnutzung = lf->max_ausnutzung;
    int massgebend = lf->massgebend;
    for (int j = 0; j < n; ++j) {
      if (most.vm >= 0 && below(j, F_A[j], F_C[j], most.ausnutzung)) continue;
      bool counts = false;
      const double u = utilisation(j, F_A[j], F_C[j], c, s, &counts);
      if (!counts) continue;
      if (u > max_ausnutzung) {
        max_ausnutzung = u;
        massgebend = j;
      }
      if (most.vm < 0 || u >= most.ausnutzung) most = {u, j};
    }
    lf->n_zeilen = n;
    lf->max_ausnutzung = max_ausnutzung;
    lf->massgebend = massgebend;
    return most;
  }

 private:
  static size_t index(int g, int bits, int k) { return (static_cast<size_t>(g) * 16 + bits) * kDirectionClasses + k; }
  // Whether line j under the force with the components F_A, F_C lies below
  // the utilisation u at every place (whatever the class of its direction):
  // where the square of its force on the plate, F_A² + F_C² times the
  // square of plate_force's factor, is below (u·F_b,Rd)² of its smallest
  // F_b,Rd less a margin of 1e-9, far above the rounding of either side,
  // its utilisation F / F_b,Rd cannot reach u, and the line changes neither
  // the combination's largest utilisation nor the check's. False where it
  // may (and for utilisations or resistances not of a safe size, or a force
  // that is not a number).
  bool below(int j, double F_A, double F_C, double u) const {
    const int first = first_[static_cast<size_t>(j)];
    if (first < 0 || !(u > 1e-200)) return false;
    const double least = least_F_b_Rd_[static_cast<size_t>(first / kDirectionClasses)];
    const double bound = u * least;
    const double bound2 = bound * bound * (1.0 - 1e-9);
    return least > 0.0 && bound2 > 1e-250 && (F_A * F_A + F_C * F_C) * plate_factor2_ < bound2;
  }
  // Line j under the force with the components F_A, F_C: whether it counts
  // and its utilisation.
  double utilisation(int j, double F_A, double F_C, double c, double s, bool* counts) const {
    const int first = first_[static_cast<size_t>(j)];
    if (first < 0) {
      *counts = false;
      return 0.0;
    }
    // The magnitude as the distribution's force has it.
    VM_KRAFT kraft;
    kraft.F_A = F_A;
    kraft.F_C = F_C;
    Fastener_Resultant(&kraft, 0);
    int k = 0;
    if (on_lines_[static_cast<size_t>(j)]) {
      double ux, uy;
      plate_direction(F_A, F_C, c, s, m_, &ux, &uy);
      k = direction_class(Bearing_Direction(ux, uy, m_.zeile, m_.spalte));
    }
    const double f = plate_force(kraft.F, m_);
    *counts = line_counts(f);
    return line_utilisation(f, F_b_Rd_[static_cast<size_t>(first + k)]);
  }
  const LOCHLEIBUNG_MASSGEBEND& m_;
  std::vector<double> F_b_, F_b_Rd_;
  std::vector<double> least_F_b_Rd_;  // of each row of the table
  double plate_factor2_ = 0.0;        // the square of plate_force's factor
  std::vector<int> first_;
  std::vector<char> on_lines_;
  double gamma_m2_ = 0.0;
  bool have_gamma_ = false;
};

}  // namespace

void Bearing_Arrangement_Distances(BRAMID_2_DATA* data, LOCHLEIBUNG_MASSGEBEND* m) {
  if (data == nullptr || m == nullptr) return;
  const BRAMID_2_INPUT& in = data->input;
  const QList<VM_POSITION>& pos = data->vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());
  m->linien = 0;
  m->nachbarn.clear();
  // e1 = e2: the smallest distance of a hole to the plate's outline.
  int nearest = -1, towards = -1;
  const double e = data->min_edge_distance(&nearest, &towards);
  m->rand_vm = nearest;
  m->rand_seite = towards;
  m->e1 = m->e2 = e;
  // The spacings of the arrangement, along and across a
  // force along the rows (p1, p2) and along the columns (p1_2, p2_2): the
  // grid's, or the circles' own (the grid's fields are not theirs). A
  // spacing without neighbours is infinite and bounds nothing.
  double p1 = in.vm_dx, p2 = in.vm_dy, p1_2 = in.vm_dy, p2_2 = in.vm_dx;
  if (in.anordnung == 3 || in.anordnung == 4) {
    const CIRCLE_SPACINGS c = Circle_Bearing_Spacings(in.n_r1, in.r1, in.anordnung == 4 ? in.n_r2 : 0, in.r2);
    p1 = p1_2 = c.p1;
    p2 = p2_2 = c.p2;
  } else if (n > 0) {
    // The grid's lines: the rows along X of the grid's frame, the columns
    // from one row to the next, (s, -dy) with the shear s of a diamond grid;
    // across them the distance of the next line.
    const QMatrix& g = data->vm_gruppe.matrix;
    const double s = Diamond_Shear(in.anordnung, in.zeilen, in.vm_dy, in.alfa_sh, in.alfa_mh);
    const double b = std::hypot(s, in.vm_dy);
    p1_2 = b;
    p2_2 = b > 0.0 ? in.vm_dx * in.vm_dy / b : in.vm_dx;
    const double det = g.m11() * g.m22() - g.m12() * g.m21();
    // Column and row of each position in the frame of the grid (without a
    // spacing, a grid of one column or one row has them all in one).
    const double x0 = in.vm_dx * (1 - in.spalten) / 2.0;
    std::vector<int> column(n), row(n);
    bool ok = std::fabs(det) > 1e-12 && (in.spalten <= 1 || in.vm_dx > 0.0) && (in.zeilen <= 1 || in.vm_dy > 0.0);
    for (int j = 0; j < n && ok; ++j) {
      const double u = pos[j].pos[0] - g.dx(), v = pos[j].pos[1] - g.dy();
      const double X = (g.m22() * u - g.m21() * v) / det;
      const double Y = (-g.m12() * u + g.m11() * v) / det;
      const double r = in.vm_dy > 0.0 ? std::round(((in.zeilen - 1) * in.vm_dy / 2.0 - Y) / in.vm_dy) : 0.0;
      const double c = in.vm_dx > 0.0 ? std::round((X - r * s + (in.zeilen - 1) * s / 2.0 - x0) / in.vm_dx) : 0.0;
      ok = std::isfinite(r) && std::isfinite(c);
      row[j] = ok ? static_cast<int>(r) : 0;
      column[j] = ok ? static_cast<int>(c) : 0;
    }
    // Positions that cannot be placed in the grid run along no line.
    if (ok) {
      std::vector<int> bits(n);
      Bearing_Grid_Neighbours(column.data(), row.data(), n, bits.data());
      int along_rows = 0, along_columns = 0;
      for (int v : bits) {
        along_rows |= v & (BEARING_ROW_PLUS | BEARING_ROW_MINUS);
        along_columns |= v & (BEARING_COLUMN_PLUS | BEARING_COLUMN_MINUS);
      }
      const auto several = [n](const std::vector<int>& lines) {
        return std::any_of(lines.begin(), lines.begin() + n, [&lines](int v) { return v != lines[0]; });
      };
      if (!along_rows) p1 = HUGE_VAL;
      if (!several(row)) p2 = HUGE_VAL;
      if (!along_columns) p1_2 = HUGE_VAL;
      if (!several(column)) p2_2 = HUGE_VAL;
      m->linien = 1;
      m->nachbarn = QVector<int>(bits.begin(), bits.end());
      // The unit vectors of the lines in the drawing frame: the grid's X,
      // and (s, -dy) towards the next row ((0, -1) without a row spacing).
      const double cx = b > 0.0 ? s : 0.0, cy = b > 0.0 ? -in.vm_dy : -1.0;
      const double rx = g.m11(), ry = g.m12(), rl = std::hypot(rx, ry);
      const double sx = g.m11() * cx + g.m21() * cy, sy = g.m12() * cx + g.m22() * cy, sl = std::hypot(sx, sy);
      m->zeile[0] = rx / rl;
      m->zeile[1] = ry / rl;
      m->spalte[0] = sx / sl;
      m->spalte[1] = sy / sl;
    }
  }

  m->p1 = p1;
  m->p2 = p2;
  m->p1_2 = p1_2;
  m->p2_2 = p2_2;
}

PLATE_DISTANCES Arrangement_Plate_Distances(BRAMID_2_DATA* data) {
  PLATE_DISTANCES a{};
  if (data == nullptr) return a;
  const BRAMID_2_INPUT& in = data->input;
  if (in.holzart_sh != MAT_ALU_PLATE && in.holzart_mh != MAT_ALU_PLATE) return a;
  LOCHLEIBUNG_MASSGEBEND m;
  Bearing_Arrangement_Distances(data, &m);
  a.known = 1;
  a.e1 = m.e1;
  a.e2 = m.e2;
  a.p1 = std::min(m.p1, m.p1_2);
  a.p2 = std::min(m.p2, m.p2_2);
  return a;
}

bool Bearing_Check_Applies(const BRAMID_2_INPUT& in) {
  return Is_Metal_Plate(in.holzart_sh) || (Is_Metal_Plate(in.holzart_mh) && in.nw_staebe);
}

LOCHLEIBUNG_ZEILE BRAMID_2_DATA::bearing_line(int lastfall, int vm) const {
  if (lastfall < 0 || lastfall >= lochleibung_ergebnisse.size() || lastfall >= vm_gruppe.lastfaelle.size() || vm < 0 ||
      vm >= lochleibung_ergebnisse[lastfall].n_zeilen || vm >= vm_gruppe.positionen.size())
    return LOCHLEIBUNG_ZEILE{};
  // The lines of a node not in equilibrium are of the group whose load
  // governs the bearing.
  const VM_LASTFALL* other = Other_Group_Load(vm_gruppe, lastfall);
  const VM_LASTFALL& lf = lochleibung_ergebnisse[lastfall].andere && other ? *other : vm_gruppe.lastfaelle[lastfall];
  const VM_KRAFT kraft = Fastener_Force(lf, vm_gruppe.positionen[vm]);
  const double phi = Radians_From_Degrees(lf.phi);
  return bearing_line_of(kraft, std::cos(phi), std::sin(phi), vm, lochleibung_massgebend,
                         lochleibung_ergebnisse[lastfall].gamma_m2);
}

int BRAMID_2_DATA::cal_nw_lochleibung() {
  check_count += 1;
  lochleibung_massgebend.ausnutzung = 0.0;
  lochleibung_massgebend.linien = 0;
  lochleibung_massgebend.nachbarn.clear();
  lochleibung_massgebend.gruppen.clear();
  lochleibung_massgebend.gruppe_von.clear();
  lochleibung_ergebnisse.clear();

  const BRAMID_2_INPUT& in = input;
  // The fastener groups of the arrangement, each with its own fastener; the
  // values kept for the chapter's first lines are those of the larger
  // fastener (of two circles circle 2's when it is not the smaller).
  struct GROUP {
    const VM_DATA_MASKE* mask;
    const char* name;
  };
  QVector<GROUP> groups;
  int main = 0;
  if (in.anordnung >= 0 && in.anordnung <= 2) {
    groups = {{&in.vm_raster, ""}};
  } else if (in.anordnung == 3 || in.anordnung == 4) {
    if (in.vm_kreis1.d > 0.0) groups.append({&in.vm_kreis1, in.anordnung == 4 ? "Kreis 1" : ""});
    if (in.anordnung == 4 && in.vm_kreis2.d > 0.0) {
      groups.append({&in.vm_kreis2, "Kreis 2"});
      if (!(in.vm_kreis1.d > in.vm_kreis2.d)) main = groups.size() - 1;
    }
  }
  if (groups.isEmpty()) return -1;

  const bool sh_plate = Is_Metal_Plate(in.holzart_sh);
  // The plate's f_u at its thickness (plate_strength.h); 0 where its grade
  // gives none (the connection refuses it before, plate_refusal): no
  // bearing resistance, not verifiable.
  const double f_u = Member_Plate_Strength(in, sh_plate ? kSideMembers : kMiddleMember).f_u;

  // The tensile strength of a group's fastener: the steel its own design
  // takes (a nail's 600 N/mm², not the 1 N/mm² that the fastener dialog's
  // hidden field keeps), 500 N/mm² for the screws of the approvals.
  const auto fastener_f_ub = [](const VM_DATA_MASKE& k) {
    return Is_Self_Tapping_Screw(k.vm_typ) ? kApprovedScrewBearingSteel : Mask_Steel_f_u(k);
  };
  const VM_DATA_MASKE* k = groups[main].mask;
  // The plate's hole, the same that its net section deducts and its minimum
  // spacings take, and the fastener that bears in it (a connector's bolt).
  const PLATE_HOLE hole = Mask_Plate_Hole(*k);
  const double d = hole.d, d0 = hole.d0;
  const double f_ub = fastener_f_ub(*k);

  const double t = sh_plate ? in.t_sh : in.t_mh;
  LOCHLEIBUNG_MASSGEBEND& m = lochleibung_massgebend;
  const QList<VM_POSITION>& pos = vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());
  // The distances of the arrangement in the plate (one computation with the
  // fastener's bound beside an aluminium plate).
  Bearing_Arrangement_Distances(this, &m);
  const double e1 = m.e1, e2 = m.e2, p1 = m.p1, p2 = m.p2, p1_2 = m.p1_2, p2_2 = m.p2_2;

  const int steel = (in.holzart_sh == MAT_STEEL_PLATE || in.holzart_mh == MAT_STEEL_PLATE) ? 1 : 0;
  // Each group's resistances with its own fastener and hole.
  m.gruppen.clear();
  for (const GROUP& g : groups) {
    LOCHLEIBUNG_MASSGEBEND::GRUPPE r;
    r.name = QString::fromUtf8(g.name);
    const PLATE_HOLE group_hole = Mask_Plate_Hole(*g.mask);
    r.d = group_hole.d;
    r.d0 = group_hole.d0;
    r.f_ub = fastener_f_ub(*g.mask);
    BEARING_FACTORS rows, columns;
    Bearing_Resistances({r.d, r.d0, t, f_u, r.f_ub, e1, e2, p1, p2, steel}, &rows);
    Bearing_Resistances({r.d, r.d0, t, f_u, r.f_ub, e1, e2, p1_2, p2_2, steel}, &columns);
    r.F_b_rand = rows.F_end;
    r.F_b_innen = rows.F_inner;
    r.alpha_b_rand = rows.alpha_end;
    r.alpha_b_innen = rows.alpha_inner;
    r.k1_rand = rows.k1_end;
    r.k1_innen = rows.k1_inner;
    r.F_b_innen_2 = columns.F_inner;
    r.alpha_b_innen_2 = columns.alpha_inner;
    r.k1_rand_2 = columns.k1_end;
    r.k1_innen_2 = columns.k1_inner;
    m.gruppen.append(r);
  }
  m.gruppe_von.resize(n);
  for (int j = 0; j < n; ++j) {
    int g = 0;
    while (g < groups.size() && groups[g].mask != pos[j].maske) ++g;
    m.gruppe_von[j] = g < groups.size() ? g : main;
  }
  BEARING_FACTORS f, f_2;
  Bearing_Resistances({d, d0, t, f_u, f_ub, e1, e2, p1, p2, steel}, &f);
  Bearing_Resistances({d, d0, t, f_u, f_ub, e1, e2, p1_2, p2_2, steel}, &f_2);
  m.d0 = d0;
  m.f_ub = f_ub;
  m.F_b_rand = f.F_end;
  m.F_b_innen = f.F_inner;
  m.alpha_b_rand = f.alpha_end;
  m.alpha_b_innen = f.alpha_inner;
  m.k1_rand = f.k1_end;
  m.k1_innen = f.k1_inner;
  m.F_b_innen_2 = f_2.F_inner;
  m.alpha_b_innen_2 = f_2.alpha_inner;
  m.k1_rand_2 = f_2.k1_end;
  m.k1_innen_2 = f_2.k1_inner;
  m.d = d;
  m.f_u = f_u;
  m.t = t;
  m.halbe_kraft = in.schnittig == 2 && sh_plate ? 1 : 0;
  // Each group's least place, the one a place not known takes.
  for (int g = 0; g < m.gruppen.size(); ++g) {
    LOCHLEIBUNG_MASSGEBEND::GRUPPE& r = m.gruppen[g];
    r.F_b_min = place_resistance(BEARING_PLACE{}, m, g, &r.alpha_b_min, &r.k1_min);
  }
  // The load distribution gives the force of the middle member on each
  // fastener: a fastener bears on a side plate in the direction of that
  // force, on a middle plate against it.
  m.richtung = sh_plate ? 1 : -1;

  const int n_lf = std::min(static_cast<int>(vm_gruppe.lastfaelle.size()), static_cast<int>(lasten.size()));
  lochleibung_ergebnisse.reserve(n_lf);
  VM_FORCES forces(n);
  std::vector<double> F_A, F_C;
  BearingLines table(m, n);
  for (int i = 0; i < n_lf; ++i) {
    const int kled = lasten[i].kled;
    double gamma_m2 = 1.25;
    if (Activ_NAD_EC3 != nullptr)
      gamma_m2 = (kled == 6 || kled == 7) ? Activ_NAD_EC3->ec3_1.gamma_m2_acc : Activ_NAD_EC3->ec3_1.gamma_m2;
    table.set_gamma(gamma_m2);
    // The bearing of every fastener under the load vl: the combination's
    // record, and the largest utilisation of the lines that count (a force
    // above zero, or one that is not a number).
    auto bearing = [&](const VM_LASTFALL& vl, LOCHLEIBUNG_LASTFALL* lf) {
      lf->gamma_m2 = gamma_m2;
      double c, s;
      forces.direction(vl, &c, &s);
      const int n_here = std::min(n, forces.components(vl, pos, &F_A, &F_C));
      return table.combination(F_A.data(), F_C.data(), n_here, c, s, lf);
    };
    LOCHLEIBUNG_LASTFALL lf;
    BEARING_MAXIMUM most = bearing(vm_gruppe.lastfaelle[i], &lf);
    // A node not in equilibrium: the bearing under the other member group's
    // load as well; the larger governs.
    if (const VM_LASTFALL* other = Other_Group_Load(vm_gruppe, i)) {
      LOCHLEIBUNG_LASTFALL o;
      const BEARING_MAXIMUM other_most = bearing(*other, &o);
      if (o.max_ausnutzung > lf.max_ausnutzung) {
        lf = o;
        lf.andere = 1;
        most = other_most;
      }
    }
    // The bearing utilisation and its governing pair (ties to the later
    // fastener and combination).
    if (most.vm >= 0 && most.ausnutzung >= lochleibung_massgebend.ausnutzung) {
      lochleibung_massgebend.ausnutzung = most.ausnutzung;
      lochleibung_massgebend.vm = most.vm;
      lochleibung_massgebend.lastfall = i;
    }
    lochleibung_ergebnisse.append(lf);
  }
  return 0;
}

double Grid_Lines_Angle(const BRAMID_2_INPUT& in) {
  const double s = Diamond_Shear(in.anordnung, in.zeilen, in.vm_dy, in.alfa_sh, in.alfa_mh);
  if (s == 0.0 || !std::isfinite(s)) return 90.0;
  return std::fabs(std::remainder(in.alfa_sh - in.alfa_mh, 180.0));
}

QStringList BRAMID_2_DATA::bearing_void_reasons() {
  QStringList out;
  const BRAMID_2_INPUT& in = input;
  const bool sh_plate = Is_Metal_Plate(in.holzart_sh);
  if ((!sh_plate && !Is_Metal_Plate(in.holzart_mh)) || vm_gruppe.positionen.isEmpty()) return out;
  const QString member = spacing_member_name(sh_plate ? 0 : 1);
  const QString table = Connection_Plate_Kind(in) == MAT_ALU_PLATE ? QStringLiteral("DIN EN 1999-1-1, Tab. 8.5")
                                                                   : QStringLiteral("DIN EN 1993-1-8, Tab. 3.4");
  // The spacings across the force that the bearing takes, with what they are.
  LOCHLEIBUNG_MASSGEBEND m;
  Bearing_Arrangement_Distances(this, &m);
  struct SPACING {
    double p2;
    QString where, formula;
    const VM_DATA_MASKE* mask;
  };
  QVector<SPACING> spacings;
  if (in.anordnung >= 0 && in.anordnung <= 2) {
    GRID_PLATE_SPACING g;
    g.lines = 0;
    spacings.append({m.p2, member, Grid_Plate_Spacing_Formula(g), &in.vm_raster});
    g.lines = 1;
    g.delta_deg = Grid_Lines_Angle(in);
    spacings.append({m.p2_2, member, Grid_Plate_Spacing_Formula(g), &in.vm_raster});
  } else if (in.anordnung == 3 || in.anordnung == 4) {
    // The circles' spacing across a chord (and between two circles) for
    // each circle's hole.
    const QString formula = in.anordnung == 4 ? QStringLiteral(
                                                    "Reihenabstand p2 = min(r (cos(π/n) - cos(3π/n)), "
                                                    "|r1 - r2|)")
                                              : QStringLiteral("Reihenabstand p2 = r (cos(π/n) - cos(3π/n))");
    if (in.vm_kreis1.d > 0.0)
      spacings.append(
          {m.p2, (in.anordnung == 4 ? QStringLiteral("Kreis 1, ") : QString()) + member, formula, &in.vm_kreis1});
    if (in.anordnung == 4 && in.vm_kreis2.d > 0.0)
      spacings.append({m.p2, QStringLiteral("Kreis 2, ") + member, formula, &in.vm_kreis2});
  }
  for (const SPACING& s : spacings) {
    const double d0 = Mask_Plate_Hole(*s.mask).d0;
    if (!std::isfinite(s.p2) || !(d0 > 0.0)) continue;
    const double k1 = Bearing_k1_inner(s.p2, d0);
    if (k1 > 0.0) continue;
    out << QStringLiteral(
               "%1: %2 = %3 ≤ 1,7/1,4 d0 = %4 (d0 = %5):\nk1 = 1,4 p2/d0 - 1,7 = %6 ≤ 0 (%7): ein Loch mit "
               "einer Nachbarreihe quer zur Kraft trägt keine Lochleibung")
               .arg(s.where, s.formula, QString::number(s.p2, 'f', 2) + QStringLiteral(" mm"),
                    QString::number(1.7 / 1.4 * d0, 'f', 2) + QStringLiteral(" mm"), Stated_Length_Text(d0),
                    QString::number(k1, 'f', 3), table);
  }
  return out;
}
