#include "check_bearing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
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

// The direction classes of Bearing_Direction, numbered: 0 no place known,
// 1 to 4 along a line (the rows ahead, behind; the columns ahead, behind),
// 5 to 8 along neither (the quadrant of the holes ahead).
int Bearing_Direction_Class(const BEARING_DIRECTION& d) {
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

BEARING_DIRECTION Bearing_Direction_Of_Class(int k) {
  static const BEARING_DIRECTION directions[kBearingDirectionClasses] = {
      {-1, 0},
      {0, BEARING_ROW_PLUS},
      {0, BEARING_ROW_MINUS},
      {1, BEARING_COLUMN_PLUS},
      {1, BEARING_COLUMN_MINUS},
      {-1, BEARING_ROW_PLUS | BEARING_COLUMN_PLUS},
      {-1, BEARING_ROW_PLUS | BEARING_COLUMN_MINUS},
      {-1, BEARING_ROW_MINUS | BEARING_COLUMN_PLUS},
      {-1, BEARING_ROW_MINUS | BEARING_COLUMN_MINUS}};
  return k >= 0 && k < kBearingDirectionClasses ? directions[k] : directions[0];
}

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
  // Along no line: ahead along each line by the force's component along it
  // (EN 1993-1-8, Table 3.4: a load not parallel to the end is taken by its
  // components parallel and normal to it), where the two lines span the
  // plane. (Resolved in the skewed basis of a diamond's rows and columns, u
  // = α·row + β·column, the sign of α may be the other one: a hole was read
  // with a neighbour ahead that stands behind the force.)
  // A force across a line (no component along it within the rounding of a
  // unit vector) has no way ahead along it: its place is not known, the
  // least of every value (its side would be a matter of rounding).
  const double det = row[0] * column[1] - row[1] * column[0];
  if (!(std::fabs(det) > 1e-9)) return d;
  const double a = ux * row[0] + uy * row[1], b = ux * column[0] + uy * column[1];
  if (!(std::fabs(a) > kBearingAcrossLine) || !(std::fabs(b) > kBearingAcrossLine)) return d;
  d.ahead = (a > 0.0 ? BEARING_ROW_PLUS : BEARING_ROW_MINUS) | (b > 0.0 ? BEARING_COLUMN_PLUS : BEARING_COLUMN_MINUS);
  return d;
}

BEARING_DIRECTION_READER::BEARING_DIRECTION_READER(const double row[2], const double column[2]) {
  row_[0] = row[0];
  row_[1] = row[1];
  column_[0] = column[0];
  column_[1] = column[1];
  // The margins of class_of hold for lines of about unit length (the
  // rounding of a product grows with the factors).
  const auto unit = [](const double* v) {
    const double l = v[0] * v[0] + v[1] * v[1];
    return l >= 0.5 && l <= 2.0;
  };
  units_ = unit(row_) && unit(column_);
  // The angles of change of the table are those of lines of unit length.
  const auto exact_unit = [](const double* v) { return std::fabs(v[0] * v[0] + v[1] * v[1] - 1.0) < 1e-12; };
  unit_length_ = exact_unit(row_) && exact_unit(column_);
  const double det = row_[0] * column_[1] - row_[1] * column_[0];
  spans_ = std::fabs(det) > 1e-9;
  set_frame(1.0, 0.0, 1);
}

void BEARING_DIRECTION_READER::set_frame(double c, double s, int sign) {
  // The same frame again (bit for bit: a zero of the other sign is another
  // frame): the table stands.
  if (framed_ && std::bit_cast<uint64_t>(c) == std::bit_cast<uint64_t>(c_) &&
      std::bit_cast<uint64_t>(s) == std::bit_cast<uint64_t>(s_) && sign == sign_)
    return;
  framed_ = true;
  c_ = c;
  s_ = s;
  sign_ = sign;
  // The line (r0, r1) in the frame of A and C: its components along A and
  // C, times the sign; along = u · r = F · turned, off = u × r = F × turned.
  const double* lines[2] = {row_, column_};
  for (int l = 0; l < 2; ++l) {
    turned_[l][0] = sign * (c * lines[l][0] + s * lines[l][1]);
    turned_[l][1] = sign * (c * lines[l][1] - s * lines[l][0]);
  }
  // The products measure the force against its square only where (c, s)
  // turns without stretching.
  const double frame = c * c + s * s;
  fast_ = units_ && (sign == 1 || sign == -1) && std::fabs(frame - 1.0) < 1e-14;
  make_table();
}

void BEARING_DIRECTION_READER::make_table() {
  table_made_ = false;
  table_.fill(kUndecided);
  // The angles of change below are those of lines of unit length turned
  // without stretching: elsewhere no step holds a class.
  if (!fast_ || !unit_length_) return;
  // The twelve angles (in the frame of A and C) at which the class may
  // change: 1° either side of each line, both ways along it, and across it
  // (Bearing_Direction: along a line less than 1° off it, the rows first;
  // along neither ahead by the sign of the component along each line).
  constexpr double kPi = 3.141592653589793, kOneDegree = kPi / 180.0;
  std::vector<double> changes;
  for (const auto& t : turned_) {
    const double line = std::atan2(t[1], t[0]);
    for (const double at : {line - kOneDegree, line + kOneDegree, line + kPi - kOneDegree, line + kPi + kOneDegree,
                            line - kPi / 2.0, line + kPi / 2.0})
      changes.push_back(direction_measure(std::cos(at), std::sin(at)));
  }
  std::sort(changes.begin(), changes.end());
  // Between two neighbouring angles of change (round the circle) the class
  // of the direction midway is that of every direction; a step holds it
  // where it lies wholly between them, 1e-6 of the measure (at least a
  // microradian: the angle grows at least as fast as the measure) off each,
  // far above the rounding of the measure (1e-15) and of the thresholds'
  // angles.
  constexpr double kMargin = 1e-6;
  const size_t n = changes.size();
  for (size_t i = 0; i < n; ++i) {
    const double from = changes[i], to = i + 1 < n ? changes[i + 1] : changes[0] + 4.0;
    const double lo = from + kMargin, hi = to - kMargin;
    if (!(hi > lo)) continue;
    // The direction midway, from its measure (the inverse of
    // direction_measure: |x| + |y| = 1).
    double mid = 0.5 * (lo + hi);
    if (mid >= 4.0) mid -= 4.0;
    const double x = 1.0 - std::fabs(mid - 2.0), y = std::copysign(1.0 - std::fabs(x), mid - 2.0);
    const uint8_t k = static_cast<uint8_t>(direct(x, y));
    // The steps [b, b + 1) / kStepsPerQuadrant wholly within [lo, hi].
    const long first = static_cast<long>(std::ceil(lo * kStepsPerQuadrant));
    const long last = static_cast<long>(std::floor(hi * kStepsPerQuadrant)) - 1;
    for (long b = first; b <= last; ++b) {
      const long step = b % (4L * kStepsPerQuadrant);
      table_[static_cast<size_t>(step)] = k;
    }
  }
  table_made_ = true;
}

const double* BEARING_DIRECTION_READER::steps_of(const double* F_A, const double* F_C, int n) {
  steps_.resize(static_cast<size_t>(std::max(n, 0)));
  double* step = steps_.data();
  // Without a branch (in vector registers): a force whose |F_A| + |F_C| is
  // not of a safe size (0, tiny, huge, infinite, not a number) lies beyond
  // the last step (or is not a number). Where the table is not made, every
  // step holds no class.
  for (int j = 0; j < n; ++j) {
    const double sum = std::fabs(F_A[j]) + std::fabs(F_C[j]);
    const double beyond = (sum < kLeastSum) | (sum > kMostSum) ? 1e9 : 0.0;
    step[j] = direction_measure(F_A[j], F_C[j]) * kStepsPerQuadrant + beyond;
  }
  return step;
}

void BEARING_DIRECTION_READER::classes_of(const double* F_A, const double* F_C, int n, uint8_t* classes) {
  if (n <= 0) return;
  const double* step = steps_of(F_A, F_C, n);
  for (int j = 0; j < n; ++j) classes[j] = static_cast<uint8_t>(class_at(step[j], F_A[j], F_C[j]));
}

int BEARING_DIRECTION_READER::direct(double F_A, double F_C) const {
  // The direction as the plate bears (plate_direction), read as the bearing
  // reads it.
  const double ux = sign_ * (c_ * F_A - s_ * F_C), uy = sign_ * (s_ * F_A + c_ * F_C);
  return Bearing_Direction_Class(Bearing_Direction(ux, uy, row_, column_));
}

BEARING_PLACE Bearing_Place_In_Lines(const PLATE_LINES& lines, int j, const BEARING_DIRECTION& d) {
  BEARING_PLACE p;
  if (d.ahead == 0 || !lines.known || j < 0) return p;
  const size_t k = static_cast<size_t>(j);
  if (k >= lines.family[0].holes.size() || k >= lines.family[1].holes.size()) return p;
  const HOLE_IN_LINES& rows = lines.family[0].holes[k];
  const HOLE_IN_LINES& columns = lines.family[1].holes[k];
  // The spacing to the next hole of its own line ahead of it in a family.
  const auto ahead = [&d](const HOLE_IN_LINES& h, int plus) { return (d.ahead & plus) != 0 ? h.p1_plus : h.p1_minus; };
  if (d.line == 0 || d.line == 1) {
    const HOLE_IN_LINES& h = d.line == 0 ? rows : columns;
    p.line = d.line;
    p.along =
        std::isfinite(ahead(h, d.line == 0 ? BEARING_ROW_PLUS : BEARING_COLUMN_PLUS)) ? BEARING_INNER : BEARING_END;
    p.across = h.lines_both_sides() ? BEARING_INNER : BEARING_END;
    return p;
  }
  // Along no line: an inner hole along the force where holes stand ahead of
  // it along both families, across it where lines stand on both sides in
  // both; else the smaller of both places.
  if (std::isfinite(ahead(rows, BEARING_ROW_PLUS)) && std::isfinite(ahead(columns, BEARING_COLUMN_PLUS)))
    p.along = BEARING_INNER;
  if (rows.lines_both_sides() && columns.lines_both_sides()) p.across = BEARING_INNER;
  return p;
}

namespace {

// A factor of the table with the spacing it took (infinite: e1 or e2
// alone) and that spacing's family (-1 none); the least of several keeps
// the first of equal values.
struct TAKEN {
  double value = HUGE_VAL;
  double spacing = HUGE_VAL;
  int family = -1;
};
void take_least(TAKEN* least, double value, double spacing, int family) {
  if (value < least->value || (std::isnan(value) && !std::isnan(least->value))) *least = {value, spacing, family};
}

}  // namespace

HOLE_BEARING Hole_Bearing_Reading(const PLATE_LINES& lines, int j, const BEARING_DIRECTION& d,
                                  const HOLE_BEARING_VALUES& v) {
  HOLE_BEARING out;
  out.place = Bearing_Place_In_Lines(lines, j, d);
  if (!(v.d0 > 0.0) || !(v.f_u > 0.0) || j < 0) {
    out.alpha_b = out.k1 = 0.0;
    return out;
  }
  const size_t k = static_cast<size_t>(j);
  const HOLE_IN_LINES none;
  const HOLE_IN_LINES* h[2] = {k < lines.family[0].holes.size() ? &lines.family[0].holes[k] : &none,
                               k < lines.family[1].holes.size() ? &lines.family[1].holes[k] : &none};
  const double d0 = v.d0, r = v.f_ub / v.f_u;
  // αb (EN 1993-1-8, Table 3.4; EN 1999-1-1, Table 8.5): an end hole from
  // e1, an inner one from p1 to the next hole ahead of it.
  const double alpha_end = Bearing_alpha_end(v.e1, d0, r);
  const auto alpha_inner = [&](double p1) { return Bearing_alpha_inner(p1, d0, r); };
  // k1: an inner hole from p2 to the nearer line across; an edge hole from
  // e2, in a steel plate also from p2 to its neighbouring line.
  const double k1_edge = Bearing_k1_edge(v.e2, d0);
  const auto take_edge = [&](TAKEN* least, int f) {
    const double p2 = h[f]->p2(), by_p2 = 1.4 * p2 / d0 - 1.7;
    if (v.steel && by_p2 < k1_edge)
      take_least(least, by_p2, p2, f);
    else
      take_least(least, k1_edge, HUGE_VAL, -1);
  };
  const auto take_inner = [&](TAKEN* least, int f) {
    take_least(least, Bearing_k1_inner(h[f]->p2(), d0), h[f]->p2(), f);
  };
  const auto ahead = [&d, &h](int f) {
    const int plus = f == 0 ? BEARING_ROW_PLUS : BEARING_COLUMN_PLUS;
    return (d.ahead & plus) != 0 ? h[f]->p1_plus : h[f]->p1_minus;
  };
  TAKEN alpha, k1;
  const BEARING_PLACE& p = out.place;
  if (p.line == 0 || p.line == 1) {
    if (p.along == BEARING_INNER)
      take_least(&alpha, alpha_inner(ahead(p.line)), ahead(p.line), p.line);
    else
      take_least(&alpha, alpha_end, HUGE_VAL, -1);
    if (p.across == BEARING_INNER)
      take_inner(&k1, p.line);
    else
      take_edge(&k1, p.line);
  } else {
    // Along neither line (or not known): the lesser value of both places.
    if (p.along == BEARING_INNER) {
      for (int f = 0; f < 2; ++f) take_least(&alpha, alpha_inner(ahead(f)), ahead(f), f);
    } else {
      take_least(&alpha, alpha_end, HUGE_VAL, -1);
      for (int f = 0; f < 2; ++f) take_least(&alpha, alpha_inner(h[f]->p1()), h[f]->p1(), f);
    }
    for (int f = 0; f < 2; ++f) {
      if (p.across != BEARING_INNER) take_edge(&k1, f);
      take_inner(&k1, f);
    }
  }
  out.alpha_b = alpha.value;
  out.p1 = alpha.spacing;
  out.k1 = k1.value;
  out.p2 = k1.spacing;
  out.p2_family = lines.known ? k1.family : -1;
  return out;
}

namespace {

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

// Whether fastener j stands in lines of a grid (else its place is not known).
bool on_lines(int j, const LOCHLEIBUNG_MASSGEBEND& m) {
  return m.loecher.known && j >= 0 && static_cast<size_t>(j) < m.loecher.family[0].holes.size();
}

// The direction class of the force of fastener j on the plate.
BEARING_DIRECTION bearing_direction(double F_A, double F_C, double c, double s, int j,
                                    const LOCHLEIBUNG_MASSGEBEND& m) {
  if (!on_lines(j, m)) return BEARING_DIRECTION{};
  double ux, uy;
  plate_direction(F_A, F_C, c, s, m, &ux, &uy);
  return Bearing_Direction(ux, uy, m.zeile, m.spalte);
}

// F_b of fastener j for a force of the class, before the partial factor,
// with the reading of its place.
double hole_resistance(const LOCHLEIBUNG_MASSGEBEND& m, int j, const BEARING_DIRECTION& d, HOLE_BEARING* reading) {
  const int g = bearing_group(j, m);
  if (g < 0) {
    *reading = HOLE_BEARING{};
    return 0.0;
  }
  const LOCHLEIBUNG_MASSGEBEND::GRUPPE& gruppe = m.gruppen[g];
  *reading = Hole_Bearing_Reading(m.loecher, j, d, {m.e1, m.e2, gruppe.d0, m.f_u, gruppe.f_ub, m.stahl});
  return Bearing_Resistance(reading->k1, reading->alpha_b, gruppe.d, m.f_u, m.t);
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
  if (bearing_group(j, m) < 0) return z;
  HOLE_BEARING reading;
  const double F_b = hole_resistance(m, j, bearing_direction(kraft.F_A, kraft.F_C, c, s, j, m), &reading);
  z.rand = reading.place.along;
  z.quer = reading.place.across;
  z.alpha_b = reading.alpha_b;
  z.k1 = reading.k1;
  z.p1 = reading.p1;
  z.p2 = reading.p2;
  z.p2_linien = reading.p2_family;
  z.F = plate_force(kraft.F, m);
  z.F_b_Rd = design_resistance(F_b, gamma_m2);
  z.ausnutzung = line_utilisation(z.F, z.F_b_Rd);
  return z;
}

// The first combination of each class of the forces on each hole
// (PLATE_HOLE_FORCES), gathered load by load in the order of the load
// distribution: combination by combination, under each its group's load
// and then the other group's.
class FORCE_CLASSES_GATHERED {
 public:
  explicit FORCE_CLASSES_GATHERED(int n) : holes_(static_cast<size_t>(std::max(n, 0)), 0) {
    std::array<int, kBearingDirectionClasses> none;
    none.fill(-1);
    out_.known = true;
    out_.first.assign(holes_.size(), none);
    waiting_.fill(holes_.size());
    seen_ = holes_.data();
    first_ = out_.first.data();
  }
  FORCE_CLASSES_GATHERED(const FORCE_CLASSES_GATHERED&) = delete;
  FORCE_CLASSES_GATHERED& operator=(const FORCE_CLASSES_GATHERED&) = delete;
  // The classes of the forces on the holes 0 .. n - 1 under one load of
  // combination i (BEARING_DIRECTION_READER::kNoForce: none that counts).
  void take(const uint8_t* classes, int n, int i) {
    n = std::min(n, static_cast<int>(holes_.size()));
    for (int j = 0; j < n; ++j)
      if (classes[j] < kBearingDirectionClasses) take(j, classes[j], i);
  }
  // The class k (0 .. 8) of the force on hole j (below n) in combination i.
  void take(int j, int k, int i) {
    const uint16_t bit = static_cast<uint16_t>(1u << k);
    uint16_t& seen = seen_[j];
    if ((seen & bit) != 0) return;
    seen |= bit;
    first_[j][static_cast<size_t>(k)] = i;
    --waiting_[static_cast<size_t>(k)];
  }
  // Whether every hole has had class k.
  bool settled(int k) const { return k >= 0 && k < kBearingDirectionClasses && waiting_[static_cast<size_t>(k)] == 0; }
  PLATE_HOLE_FORCES result() { return std::move(out_); }

 private:
  PLATE_HOLE_FORCES out_;
  std::vector<uint16_t> holes_;  // of each hole its classes had, one bit each
  uint16_t* seen_ = nullptr;     // holes_ and out_.first, as they stand
  std::array<int, kBearingDirectionClasses>* first_ = nullptr;
  std::array<size_t, kBearingDirectionClasses> waiting_{};
};

// The largest utilisation of the lines that count in one combination and
// the last fastener that reaches it (none: no line counts).
struct BEARING_MAXIMUM {
  double ausnutzung = 0.0;
  int vm = -1;
};

// The bearing lines of the check: a hole's place depends on its lines and
// the class of its force's direction alone, so F_b of every hole and class
// is worked out once per check, and a line takes the force's magnitude and
// class (as bearing_line_of does).
class BearingLines {
 public:
  BearingLines(const LOCHLEIBUNG_MASSGEBEND& m, int n) : m_(m), reader_(m.zeile, m.spalte) {
    const size_t holes = static_cast<size_t>(std::max(n, 0));
    F_b_.assign(holes * kBearingDirectionClasses, 0.0);
    first_.assign(holes, -1);
    on_lines_.assign(holes, 0);
    // A hole in no lines takes the place not known whatever the force: its
    // classes all hold that value.
    for (int j = 0; j < n; ++j) {
      if (bearing_group(j, m) < 0) continue;
      const size_t first = static_cast<size_t>(j) * kBearingDirectionClasses;
      first_[static_cast<size_t>(j)] = static_cast<int>(first);
      on_lines_[static_cast<size_t>(j)] = on_lines(j, m) ? 1 : 0;
      HOLE_BEARING reading;
      for (int k = 0; k < kBearingDirectionClasses; ++k)
        F_b_[first + static_cast<size_t>(k)] = k == 0 || on_lines_[static_cast<size_t>(j)]
                                                   ? hole_resistance(m, j, Bearing_Direction_Of_Class(k), &reading)
                                                   : F_b_[first];
    }
    F_b_Rd_.resize(F_b_.size());
    least_F_b_Rd_.resize(holes);
    const double k = plate_force(1.0, m);
    plate_factor2_ = k * k;
    while (lined_ < n && on_lines(lined_, m)) ++lined_;
  }
  // The partial factor of the combination (the design resistances follow it).
  void set_gamma(double gamma_m2) {
    if (have_gamma_ && gamma_m2 == gamma_m2_) return;
    for (size_t k = 0; k < F_b_.size(); ++k) F_b_Rd_[k] = design_resistance(F_b_[k], gamma_m2);
    for (size_t j = 0; j < least_F_b_Rd_.size(); ++j)
      least_F_b_Rd_[j] =
          *std::min_element(F_b_Rd_.begin() + static_cast<std::ptrdiff_t>(j * kBearingDirectionClasses),
                            F_b_Rd_.begin() + static_cast<std::ptrdiff_t>((j + 1) * kBearingDirectionClasses));
    gamma_m2_ = gamma_m2;
    have_gamma_ = true;
  }
  // The lines of the fasteners 0 .. n - 1 with the force components F_A,
  // F_C along the directions A and C (c, s: cos and sin of the angle of A):
  // the combination's record (its number of lines, the largest utilisation
  // and the first fastener above zero that reaches it) and the largest of
  // the lines that count, with the last fastener that reaches it.
  // Where gathered is given, the classes of every hole's force go into it
  // as the forces of combination i (Plate_Hole_Forces gives the same).
  BEARING_MAXIMUM combination(const double* F_A, const double* F_C, int n, double c, double s, LOCHLEIBUNG_LASTFALL* lf,
                              int i, FORCE_CLASSES_GATHERED* gathered) {
    BEARING_MAXIMUM most;
    double max_ausnutzung = lf->max_ausnutzung;
    int massgebend = lf->massgebend;
    reader_.set_frame(c, s, m_.richtung);
    const double* step = gathered != nullptr && n > 0 ? reader_.steps_of(F_A, F_C, n) : nullptr;
    const int lined = lined_;
    for (int j = 0; j < n; ++j) {
      // The class of the force, where it is gathered (else worked out for the
      // lines that are not passed over).
      int k = -1;
      if (step != nullptr) {
        k = reader_.class_at(step[j], F_A[j], F_C[j]);
        if (k != BEARING_DIRECTION_READER::kNoForce) {
          // A hole in no lines: its place is not known whatever the force.
          if (j >= lined) k = 0;
          gathered->take(j, k, i);
        }
      }
      if (most.vm >= 0 && below(j, F_A[j], F_C[j], most.ausnutzung)) continue;
      bool counts = false;
      const double u = utilisation(j, F_A[j], F_C[j], k, &counts);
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
  // Whether line j under the force with the components F_A, F_C lies below
  // the utilisation u at every place (whatever the class of its direction):
  // where the square of its force on the plate, F_A² + F_C² times the
  // square of plate_force's factor, is below (u·F_b,Rd)² of its smallest
  // F_b,Rd less a margin of 1e-9, far above the rounding of either side,
  // its utilisation F / F_b,Rd cannot reach u, and the line changes neither
  // the combination's largest utilisation nor the check's. False where it
  // may (and for utilisations or resistances not of a safe size, or a force
  // that is not a number): a hole that bears nothing at some place is
  // never passed over.
  bool below(int j, double F_A, double F_C, double u) const {
    const int first = first_[static_cast<size_t>(j)];
    if (first < 0 || !(u > 1e-200)) return false;
    const double least = least_F_b_Rd_[static_cast<size_t>(j)];
    const double bound = u * least;
    const double bound2 = bound * bound * (1.0 - 1e-9);
    return least > 0.0 && bound2 > 1e-250 && (F_A * F_A + F_C * F_C) * plate_factor2_ < bound2;
  }
  // Line j under the force with the components F_A, F_C: whether it counts
  // and its utilisation; its class given (read already), or -1.
  double utilisation(int j, double F_A, double F_C, int given, bool* counts) const {
    const int first = first_[static_cast<size_t>(j)];
    if (first < 0) {
      *counts = false;
      return 0.0;
    }
    // The magnitude as the distribution's force has it, and the class of its
    // direction on the plate (bearing_direction; a force that does not count
    // reads none).
    const double F = Fastener_Magnitude(F_A, F_C);
    int k = 0;
    if (given >= 0 && given < kBearingDirectionClasses)
      k = given;
    else if (given < 0 && on_lines_[static_cast<size_t>(j)])
      k = reader_.class_of(F_A, F_C, F_A * F_A + F_C * F_C);
    const double f = plate_force(F, m_);
    *counts = line_counts(f);
    return line_utilisation(f, F_b_Rd_[static_cast<size_t>(first + k)]);
  }
  const LOCHLEIBUNG_MASSGEBEND& m_;
  BEARING_DIRECTION_READER reader_;
  int lined_ = 0;  // the holes 0 .. lined_ - 1 stand in lines
  std::vector<double> F_b_, F_b_Rd_;
  std::vector<double> least_F_b_Rd_;  // of each hole over its classes
  double plate_factor2_ = 0.0;        // the square of plate_force's factor
  std::vector<int> first_;
  std::vector<char> on_lines_;
  double gamma_m2_ = 0.0;
  bool have_gamma_ = false;
};

// The tensile strength of a group's fastener in the bearing: the steel its
// own design takes (a nail's 600 N/mm², not the 1 N/mm² that the fastener
// dialog's hidden field keeps), 500 N/mm² for the screws of the approvals.
double fastener_f_ub(const VM_DATA_MASKE& k) {
  return Is_Self_Tapping_Screw(k.vm_typ) ? kApprovedScrewBearingSteel : Mask_Steel_f_u(k);
}

}  // namespace

void Bearing_Arrangement_Distances(BRAMID_2_DATA* data, LOCHLEIBUNG_MASSGEBEND* m) {
  if (data == nullptr || m == nullptr) return;
  const BRAMID_2_INPUT& in = data->input;
  const QList<VM_POSITION>& pos = data->vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());
  m->linien = 0;
  m->loecher = PLATE_LINES{};
  // e1 = e2: the smallest distance of a hole to the plate's outline.
  int nearest = -1, towards = -1;
  const double e = data->min_edge_distance(&nearest, &towards);
  m->rand_vm = nearest;
  m->rand_seite = towards;
  m->e1 = m->e2 = e;
  // The spacings of the arrangement as it is typed, along and across a
  // force along the rows (p1, p2) and along the columns (p1_2, p2_2): the
  // grid's, or the circles' own (the grid's fields are not theirs). A
  // spacing without neighbours is infinite and bounds nothing. Each hole
  // takes its own of the holes that stand (m->loecher).
  double p1 = in.vm_dx, p2 = in.vm_dy, p1_2 = in.vm_dy, p2_2 = in.vm_dx;
  if (in.anordnung == 3 || in.anordnung == 4) {
    const CIRCLE_SPACINGS c = Circle_Bearing_Spacings(in.n_r1, in.r1, in.anordnung == 4 ? in.n_r2 : 0, in.r2);
    p1 = p1_2 = c.p1;
    p2 = p2_2 = c.p2;
    m->loecher = Unplaced_Plate_Lines(n, p1, p2, p1_2, p2_2);
  } else if (n > 0) {
    const QMatrix& rotation = data->vm_gruppe.matrix;
    const GRID_LINES_GEOMETRY g = Grid_Lines_Geometry(in, rotation);
    p1_2 = g.column_step;
    p2_2 = g.across_columns;
    std::vector<int> row, column;
    if (Grid_Hole_Indices(pos, in, g, rotation, &row, &column)) {
      m->loecher = Plate_Lines(row, column, g);
      const auto neighbours_in_a_line = [](const LINE_FAMILY& f) {
        return std::any_of(f.holes.begin(), f.holes.end(),
                           [](const HOLE_IN_LINES& h) { return std::isfinite(h.p1()); });
      };
      if (!neighbours_in_a_line(m->loecher.family[0])) p1 = HUGE_VAL;
      if (m->loecher.family[0].pairs.empty()) p2 = HUGE_VAL;
      if (!neighbours_in_a_line(m->loecher.family[1])) p1_2 = HUGE_VAL;
      if (m->loecher.family[1].pairs.empty()) p2_2 = HUGE_VAL;
      m->linien = 1;
      m->zeile[0] = g.row[0];
      m->zeile[1] = g.row[1];
      m->spalte[0] = g.column[0];
      m->spalte[1] = g.column[1];
    } else {
      // Positions that cannot be placed in the grid run along no line.
      m->loecher = Unplaced_Plate_Lines(n, p1, p2, p1_2, p2_2);
    }
  }
  m->p1 = p1;
  m->p2 = p2;
  m->p1_2 = p1_2;
  m->p2_2 = p2_2;
}

bool Bearing_Plate_Setup(BRAMID_2_DATA* data, LOCHLEIBUNG_MASSGEBEND* out) {
  if (data == nullptr || out == nullptr) return false;
  LOCHLEIBUNG_MASSGEBEND& m = *out;
  m.gruppen.clear();
  m.gruppe_von.clear();
  const BRAMID_2_INPUT& in = data->input;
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
  if (groups.isEmpty()) return false;

  const bool sh_plate = Is_Metal_Plate(in.holzart_sh);
  // The plate's f_u at its thickness (plate_strength.h); 0 where its grade
  // gives none (the connection refuses it before, plate_refusal): no
  // bearing resistance, not verifiable.
  const double f_u = Member_Plate_Strength(in, sh_plate ? kSideMembers : kMiddleMember).f_u;
  const VM_DATA_MASKE* k = groups[main].mask;
  // The plate's hole, the same that its net section deducts and its minimum
  // spacings take, and the fastener that bears in it (a connector's bolt).
  const PLATE_HOLE hole = Mask_Plate_Hole(*k);
  const double d = hole.d, d0 = hole.d0;
  const double f_ub = fastener_f_ub(*k);
  const double t = sh_plate ? in.t_sh : in.t_mh;
  const QList<VM_POSITION>& pos = data->vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());
  // The distances of the arrangement in the plate and its holes in their
  // lines.
  Bearing_Arrangement_Distances(data, &m);
  const double e1 = m.e1, e2 = m.e2, p1 = m.p1, p2 = m.p2, p1_2 = m.p1_2, p2_2 = m.p2_2;
  const int steel = (in.holzart_sh == MAT_STEEL_PLATE || in.holzart_mh == MAT_STEEL_PLATE) ? 1 : 0;
  m.stahl = steel;
  // Each group's resistances with its own fastener and hole at the spacings
  // of the arrangement as typed (the chapter's first lines).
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
  // The load distribution gives the force of the middle member on each
  // fastener: a fastener bears on a side plate in the direction of that
  // force, on a middle plate against it.
  m.richtung = sh_plate ? 1 : -1;
  return true;
}

namespace {

// Whether the load distribution is that of the arrangement and its load
// table (its forces are known).
bool distribution_known(const BRAMID_2_DATA& data) {
  const int n = static_cast<int>(data.vm_gruppe.positionen.size());
  const QVector<VM_LASTFALL>& loads = data.vm_gruppe.lastfaelle;
  if (n == 0 || loads.size() != data.lasten.size()) return false;
  for (int i = 0; i < loads.size(); ++i) {
    const VM_LASTFALL* other = Other_Group_Load(data.vm_gruppe, i);
    if (loads[i].n != n || (other != nullptr && other->n != n)) return false;
  }
  return true;
}

// Each load of the load distribution on the holes of the plate, in its
// order (combination by combination, its group's load and then, where the
// node is not in equilibrium, the other group's): load(combination, the
// class of the force on each hole 0 .. n - 1, n, whether all are one class),
// BEARING_DIRECTION_READER::kNoForce where a force does not count (not
// above zero and a number). load returns false to stop.
template <typename LOAD>
void each_plate_load(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m, LOAD load) {
  const QList<VM_POSITION>& pos = data.vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());
  // The holes 0 .. on - 1 stand in lines (on_lines); the others' place is
  // not known whatever the force (class 0).
  int on = 0;
  while (on < n && on_lines(on, m)) ++on;
  const QVector<VM_LASTFALL>& loads = data.vm_gruppe.lastfaelle;
  VM_FORCES forces(n);
  BEARING_DIRECTION_READER reader(m.zeile, m.spalte);
  std::vector<double> F_A, F_C;
  std::vector<uint8_t> classes(static_cast<size_t>(n));
  constexpr uint8_t kNoForce = BEARING_DIRECTION_READER::kNoForce;
  for (int i = 0; i < loads.size(); ++i) {
    const VM_LASTFALL* other = Other_Group_Load(data.vm_gruppe, i);
    for (const VM_LASTFALL* lf : {&loads[i], other}) {
      if (lf == nullptr) continue;
      double c, s;
      forces.direction(*lf, &c, &s);
      reader.set_frame(c, s, m.richtung);
      if (Same_Fastener_Force(*lf)) {
        // Every fastener the same force: one class for the holes in lines.
        // A force counts where its magnitude sqrt(F_A² + F_C²) on the plate
        // (plate_force: the magnitude, or half of it) is above zero or not
        // a number: where its square is.
        VM_KRAFT first;
        forces.force(*lf, pos, 0, &first, 0);
        const double square = first.F_A * first.F_A + first.F_C * first.F_C;
        const uint8_t k = square <= 0.0 ? kNoForce
                          : on > 0      ? static_cast<uint8_t>(reader.class_of(first.F_A, first.F_C, square))
                                        : 0;
        const uint8_t off_lines = k == kNoForce ? kNoForce : 0;
        std::fill(classes.begin(), classes.begin() + on, k);
        std::fill(classes.begin() + on, classes.end(), off_lines);
        if (!load(i, classes.data(), n, on == n || k == off_lines)) return;
        continue;
      }
      const int n_here = std::min(n, forces.components(*lf, pos, &F_A, &F_C));
      if (n_here <= 0) {
        if (!load(i, classes.data(), 0, true)) return;
        continue;
      }
      reader.classes_of(F_A.data(), F_C.data(), n_here, classes.data());
      for (int j = on; j < n_here; ++j)
        if (classes[static_cast<size_t>(j)] != kNoForce) classes[static_cast<size_t>(j)] = 0;
      if (!load(i, classes.data(), n_here, false)) return;
    }
  }
}

}  // namespace

PLATE_HOLE_FORCES Plate_Hole_Forces(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m) {
  if (!distribution_known(data)) return PLATE_HOLE_FORCES{};
  // Each class of a force that counts, the first combination that puts it;
  // a load that puts one class on every hole passed over where every hole
  // has had it.
  FORCE_CLASSES_GATHERED gathered(static_cast<int>(data.vm_gruppe.positionen.size()));
  each_plate_load(data, m, [&gathered](int i, const uint8_t* classes, int n, bool one_class) {
    if (!(one_class && n > 0 && gathered.settled(classes[0]))) gathered.take(classes, n, i);
    return true;
  });
  return gathered.result();
}

PLATE_LINE_LOADS Plate_Line_Loads(const PLATE_HOLE_FORCES& forces) {
  PLATE_LINE_LOADS out;
  if (!forces.known) return out;
  out.known = true;
  out.hole.resize(forces.first.size());
  for (size_t j = 0; j < forces.first.size(); ++j)
    for (int l = 0; l < 2; ++l) {
      PLATE_LINE_LOADS::LOAD& here = out.hole[j][static_cast<size_t>(l)];
      // Of equal combinations the first class (a combination's two loads).
      for (int k = 0; k < kBearingDirectionClasses; ++k) {
        const int i = forces.first[j][static_cast<size_t>(k)];
        if (i < 0) continue;
        const BEARING_DIRECTION d = Bearing_Direction_Of_Class(k);
        // A force along the other family does not read this one.
        if (d.line >= 0 && d.line != l) continue;
        if (here.combination < 0 || i < here.combination) here = {i, d.line == l ? 1 : 0};
      }
    }
  return out;
}

PLATE_LINE_LOADS Plate_Line_Loads(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m) {
  PLATE_LINE_LOADS out;
  if (!distribution_known(data)) return out;
  out.known = true;
  const size_t n = static_cast<size_t>(data.vm_gruppe.positionen.size());
  out.hole.resize(n);
  // Of each hole and family the class that reads it first (of a
  // combination's two loads the lesser class, as Plate_Line_Loads of the
  // classes takes it); the holes and families still to be read. Once each
  // is read, later combinations change nothing.
  std::vector<std::array<uint8_t, 2>> by(n, {0, 0});
  size_t waiting = 2 * n;
  int last = -1;
  each_plate_load(data, m, [&](int i, const uint8_t* classes, int count, bool) {
    if (i != last && waiting == 0) return false;
    last = i;
    for (int j = 0; j < count; ++j) {
      const int k = classes[j];
      if (k >= kBearingDirectionClasses) continue;
      const int line = Bearing_Direction_Of_Class(k).line;
      for (int l = 0; l < 2; ++l) {
        if (line >= 0 && line != l) continue;
        PLATE_LINE_LOADS::LOAD& here = out.hole[static_cast<size_t>(j)][static_cast<size_t>(l)];
        uint8_t& from = by[static_cast<size_t>(j)][static_cast<size_t>(l)];
        if (here.combination < 0) {
          --waiting;
        } else if (!(here.combination == i && k < from)) {
          continue;
        }
        here = {i, line == l ? 1 : 0};
        from = static_cast<uint8_t>(k);
      }
    }
    return true;
  });
  return out;
}

PLATE_FORCE_MEMO::READING PLATE_FORCE_MEMO::reading_of(const LOCHLEIBUNG_MASSGEBEND& m) {
  return {m.richtung, {{m.zeile[0]}, {m.zeile[1]}}, {{m.spalte[0]}, {m.spalte[1]}}, m.loecher.known};
}

bool PLATE_FORCE_MEMO::current(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m) const {
  return valid_ && reading_of(m) == reading_ && Edge_Forces_Current(data, forces_);
}

void PLATE_FORCE_MEMO::keep(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m, PLATE_HOLE_FORCES forces) {
  Read_Edge_Forces(data, &forces_);
  reading_ = reading_of(m);
  kept_ = std::move(forces);
  valid_ = true;
}

const PLATE_HOLE_FORCES& PLATE_FORCE_MEMO::of(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m) {
  if (current(data, m)) return kept_;
  keep(data, m, Plate_Hole_Forces(data, m));
  ++worked_out_;
  return kept_;
}

PLATE_FORCE_DIRECTIONS Plate_Force_Directions(BRAMID_2_DATA* data) {
  PLATE_FORCE_DIRECTIONS out;
  LOCHLEIBUNG_MASSGEBEND m;
  if (data == nullptr || !Bearing_Plate_Setup(data, &m) || !m.loecher.known) return out;
  const PLATE_HOLE_FORCES& forces = data->plate_hole_forces(m);
  if (!forces.known) return out;
  out.known = true;
  const auto take = [](int* first, int i) {
    if (*first < 0 || i < *first) *first = i;
  };
  for (const auto& classes : forces.first)
    for (int k = 0; k < kBearingDirectionClasses; ++k) {
      const int i = classes[static_cast<size_t>(k)];
      if (i < 0) continue;
      const BEARING_DIRECTION d = Bearing_Direction_Of_Class(k);
      take(d.line == 0 ? &out.along_rows : d.line == 1 ? &out.along_columns : &out.oblique, i);
    }
  return out;
}

namespace {

// The distances of the least place that the holes' readings take under the
// forces (every class of a hole where the forces are not known): e1 where
// one reading's αb is its end value, else infinite; p1 the least spacing of
// the readings whose αb is an inner value; e2 and p2 alike for k1. αb and k1
// are monotone in them, so that the factors at these distances
// (Hole_Bearing_Least_Place) are the least of the readings'.
PLATE_DISTANCES least_reading(const LOCHLEIBUNG_MASSGEBEND& m, const PLATE_HOLE_FORCES& forces) {
  PLATE_DISTANCES a{1, HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
  const int n = m.gruppe_von.size();
  bool read = false;
  const auto take = [&](int j, int k) {
    const int g = bearing_group(j, m);
    if (g < 0) return;
    const HOLE_BEARING h =
        Hole_Bearing_Reading(m.loecher, j, on_lines(j, m) ? Bearing_Direction_Of_Class(k) : BEARING_DIRECTION{},
                             {m.e1, m.e2, m.gruppen[g].d0, m.f_u, m.gruppen[g].f_ub, m.stahl});
    read = true;
    if (std::isfinite(h.p1))
      a.p1 = std::min(a.p1, h.p1);
    else
      a.e1 = m.e1;
    if (std::isfinite(h.p2))
      a.p2 = std::min(a.p2, h.p2);
    else
      a.e2 = m.e2;
  };
  if (forces.known) {
    for (int j = 0; j < n && static_cast<size_t>(j) < forces.first.size(); ++j)
      for (int k = 0; k < kBearingDirectionClasses; ++k)
        if (forces.first[static_cast<size_t>(j)][static_cast<size_t>(k)] >= 0) take(j, k);
  }
  // No force known (no distribution, or no force above zero): every place.
  if (!read)
    for (int j = 0; j < n; ++j) take(j, 0);
  return a;
}

}  // namespace

PLATE_DISTANCES Arrangement_Plate_Distances(BRAMID_2_DATA* data) {
  PLATE_DISTANCES a{};
  if (data == nullptr) return a;
  const BRAMID_2_INPUT& in = data->input;
  if (in.holzart_sh != MAT_ALU_PLATE && in.holzart_mh != MAT_ALU_PLATE) return a;
  LOCHLEIBUNG_MASSGEBEND m;
  if (!Bearing_Plate_Setup(data, &m)) {
    // No group: the arrangement's least place as it is typed.
    Bearing_Arrangement_Distances(data, &m);
    return {1, m.e1, m.e2, std::min(m.p1, m.p1_2), std::min(m.p2, m.p2_2)};
  }
  return least_reading(m, data->plate_hole_forces(m));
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
  lochleibung_massgebend.loecher = PLATE_LINES{};
  lochleibung_massgebend.gruppen.clear();
  lochleibung_massgebend.gruppe_von.clear();
  lochleibung_ergebnisse.clear();

  LOCHLEIBUNG_MASSGEBEND& m = lochleibung_massgebend;
  if (!Bearing_Plate_Setup(this, &m)) return -1;
  const QList<VM_POSITION>& pos = vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());

  const int n_lf = std::min(static_cast<int>(vm_gruppe.lastfaelle.size()), static_cast<int>(lasten.size()));
  lochleibung_ergebnisse.reserve(n_lf);
  VM_FORCES forces(n);
  std::vector<double> F_A, F_C;
  BearingLines table(m, n);
  // The classes of the forces on the holes (plate_hole_forces), gathered on
  // the way through every force where they are not kept already: the loop
  // reads every load of the distribution in its order.
  std::optional<FORCE_CLASSES_GATHERED> gathered;
  if (distribution_known(*this) && !plate_forces_.current(*this, m)) gathered.emplace(n);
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
      return table.combination(F_A.data(), F_C.data(), n_here, c, s, lf, i, gathered ? &*gathered : nullptr);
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
  if (gathered) plate_forces_.keep(*this, m, gathered->result());
  // Each group's least place under the forces of the distribution, the one
  // that bounds each fastener beside an aluminium plate (the same reading,
  // the same value).
  const PLATE_DISTANCES least = least_reading(m, plate_hole_forces(m));
  for (LOCHLEIBUNG_MASSGEBEND::GRUPPE& r : m.gruppen) {
    const double ratio = m.f_u > 0.0 ? r.f_ub / m.f_u : 0.0;
    Hole_Bearing_Least_Place({least.e1, least.e2, least.p1, least.p2}, r.d0, ratio, &r.k1_min, &r.alpha_b_min);
    if (!(r.d0 > 0.0) || !(m.f_u > 0.0)) r.k1_min = r.alpha_b_min = 0.0;
    r.F_b_min = Bearing_Resistance(r.k1_min, r.alpha_b_min, r.d, m.f_u, m.t);
  }
  return 0;
}

double Grid_Lines_Angle(const BRAMID_2_INPUT& in) { return Grid_Lines_Geometry(in, QMatrix()).delta_deg; }

QStringList BRAMID_2_DATA::bearing_void_reasons() {
  QStringList out;
  const BRAMID_2_INPUT& in = input;
  const bool sh_plate = Is_Metal_Plate(in.holzart_sh);
  if ((!sh_plate && !Is_Metal_Plate(in.holzart_mh)) || vm_gruppe.positionen.isEmpty()) return out;
  const QString member = spacing_member_name(sh_plate ? 0 : 1);
  const QString table = Connection_Plate_Kind(in) == MAT_ALU_PLATE ? QStringLiteral("DIN EN 1999-1-1, Tab. 8.5")
                                                                   : QStringLiteral("DIN EN 1993-1-8, Tab. 3.4");
  // The holes whose force in some combination (of the load distribution:
  // both member groups' where the node is not in equilibrium) puts them at
  // a place that bears nothing, as the bearing check and the bound beside
  // an aluminium plate read them; gathered by their reason: the spacing (or
  // distance, or strength) that puts a factor at or below 0, with the first
  // combination of each hole and the holes.
  LOCHLEIBUNG_MASSGEBEND m;
  if (!Bearing_Plate_Setup(this, &m)) return out;
  // A hole that bears at every place bears whatever its force: where every
  // hole does, there is nothing to say and no force to read.
  bool any_void = false;
  for (int j = 0; j < m.gruppe_von.size() && !any_void; ++j) {
    if (bearing_group(j, m) < 0) continue;
    HOLE_BEARING z;
    for (int k = 0; k < kBearingDirectionClasses && !any_void; ++k)
      any_void =
          !(hole_resistance(m, j, on_lines(j, m) ? Bearing_Direction_Of_Class(k) : BEARING_DIRECTION{}, &z) > 0.0);
  }
  if (!any_void) return out;
  const PLATE_HOLE_FORCES& forces = plate_hole_forces(m);
  if (!forces.known) return out;
  struct REASON {
    QString key;
    int group = 0;
    HOLE_BEARING line;
    QVector<int> combinations, holes;
  };
  QVector<REASON> reasons;
  // Each hole's classes that bear nothing, with the index of their reason.
  std::array<int, kBearingDirectionClasses> none;
  none.fill(-1);
  std::vector<std::array<int, kBearingDirectionClasses>> void_class(forces.first.size(), none);
  for (int j = 0; j < m.gruppe_von.size() && static_cast<size_t>(j) < forces.first.size(); ++j) {
    const int g = bearing_group(j, m);
    if (g < 0) continue;
    for (int k = 0; k < kBearingDirectionClasses; ++k) {
      const int i = forces.first[static_cast<size_t>(j)][static_cast<size_t>(k)];
      if (i < 0) continue;
      HOLE_BEARING z;
      if (hole_resistance(m, j, on_lines(j, m) ? Bearing_Direction_Of_Class(k) : BEARING_DIRECTION{}, &z) > 0.0)
        continue;
      QString key;
      if (!(z.alpha_b > 0.0))
        key = QStringLiteral("alpha %1 %2").arg(g).arg(z.alpha_b, 0, 'g', 17);
      else if (std::isfinite(z.p2))
        key = QStringLiteral("p2 %1 %2 %3").arg(g).arg(z.p2_family).arg(z.p2, 0, 'g', 17);
      else
        key = QStringLiteral("e2 %1").arg(g);
      auto it = std::find_if(reasons.begin(), reasons.end(), [&key](const REASON& r) { return r.key == key; });
      if (it == reasons.end()) {
        reasons.append({key, g, z, {}, {}});
        it = reasons.end() - 1;
      }
      if (!it->holes.contains(j + 1)) it->holes.append(j + 1);
      void_class[static_cast<size_t>(j)][static_cast<size_t>(k)] = static_cast<int>(it - reasons.begin());
    }
  }
  // Every combination in which a hole takes a place that bears nothing.
  if (!reasons.isEmpty())
    each_plate_load(*this, m, [&](int i, const uint8_t* classes, int count, bool) {
      for (int j = 0; j < count && static_cast<size_t>(j) < void_class.size(); ++j) {
        const int k = classes[j];
        if (k >= kBearingDirectionClasses) continue;
        const int r = void_class[static_cast<size_t>(j)][static_cast<size_t>(k)];
        if (r >= 0 && !reasons[r].combinations.contains(i + 1)) reasons[r].combinations.append(i + 1);
      }
      return true;
    });
  for (REASON& r : reasons) {
    std::sort(r.holes.begin(), r.holes.end());
    std::sort(r.combinations.begin(), r.combinations.end());
    const LOCHLEIBUNG_MASSGEBEND::GRUPPE* group =
        r.group >= 0 && r.group < m.gruppen.size() ? &m.gruppen[r.group] : nullptr;
    const double d0 = group != nullptr ? group->d0 : m.d0;
    const QString where =
        (group != nullptr && !group->name.isEmpty() ? group->name + QStringLiteral(", ") : QString()) + member;
    // The combinations (the first three) and holes where it holds, short
    // enough for a line of the list (255 characters).
    QStringList named;
    for (int k = 0; k < r.combinations.size() && k < 3; ++k) named << QString::number(r.combinations[k]);
    QString combinations = named.join(QStringLiteral(", "));
    if (r.combinations.size() > 3) combinations += QStringLiteral(" und %1 weitere").arg(r.combinations.size() - 3);
    QString holes = Fastener_Numbers_Text(r.holes);
    if (holes.size() > 60) holes = holes.left(holes.lastIndexOf(QStringLiteral(", "), 60)) + QStringLiteral(", ...");
    const QString at = QStringLiteral("%1, Last %2 (Nr. %3)").arg(where, combinations, holes);
    const HOLE_BEARING& z = r.line;
    if (!(z.alpha_b > 0.0)) {
      out << QStringLiteral("%1: αb = %2 ≤ 0 (%3, f_ub = %4 N/mm²): das Loch trägt keine Lochleibung")
                 .arg(at, QString::number(z.alpha_b, 'f', 3), table,
                      QString::number(group != nullptr ? group->f_ub : m.f_ub, 'f', 0));
      continue;
    }
    if (!std::isfinite(z.p2)) {
      out << QStringLiteral(
                 "%1: Randabstand e2 = %2:\nk1 = 2,8 e2/d0 - 1,7 = %3 ≤ 0 (%4): das Loch am Rand trägt "
                 "keine Lochleibung")
                 .arg(at, Stated_Length_Text(m.e2), QString::number(z.k1, 'f', 3), table);
      continue;
    }
    // The spacing across to the next line of holes and what it is.
    QString formula;
    if (z.p2_family == 0 || z.p2_family == 1) {
      GRID_PLATE_SPACING g;
      g.lines = z.p2_family;
      g.delta_deg = Grid_Lines_Angle(in);
      const double step = m.loecher.family[z.p2_family].p2_step;
      g.steps = step > 0.0 ? std::max(1, static_cast<int>(std::lround(z.p2 / step))) : 1;
      formula = Grid_Plate_Spacing_Formula(g);
    } else if (in.anordnung == 4) {
      formula = QStringLiteral("Reihenabstand p2 = min(r (cos(π/n) - cos(3π/n)), |r1 - r2|)");
    } else if (in.anordnung == 3) {
      formula = QStringLiteral("Reihenabstand p2 = r (cos(π/n) - cos(3π/n))");
    } else {
      formula = QStringLiteral("Reihenabstand p2");
    }
    out << QStringLiteral(
               "%1: %2 = %3 ≤ 1,7/1,4 d0 = %4 (d0 = %5):\nk1 = 1,4 p2/d0 - 1,7 = %6 ≤ 0 (%7): ein Loch mit "
               "einer Nachbarreihe quer zur Kraft trägt keine Lochleibung")
               .arg(at, formula, QString::number(z.p2, 'f', 2) + QStringLiteral(" mm"),
                    QString::number(1.7 / 1.4 * d0, 'f', 2) + QStringLiteral(" mm"), Stated_Length_Text(d0),
                    QString::number(1.4 * z.p2 / d0 - 1.7, 'f', 3), table);
  }
  return out;
}

const PLATE_HOLE_FORCES& BRAMID_2_DATA::plate_hole_forces(const LOCHLEIBUNG_MASSGEBEND& m) {
  return plate_forces_.of(*this, m);
}

PLATE_LINE_LOADS BRAMID_2_DATA::plate_line_loads(const LOCHLEIBUNG_MASSGEBEND& m) {
  return plate_forces_.current(*this, m) ? Plate_Line_Loads(plate_forces_.of(*this, m)) : Plate_Line_Loads(*this, m);
}
