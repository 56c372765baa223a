// Random joints through a steel or aluminium plate against the tables of the
// plate's holes, written out here from the clauses and read from the holes
// that stand (the layout leaves out those outside the members; some trials
// leave out an inner line and holes inside their lines as well):
//
// - EN 1993-1-8, Table 3.4 (EN 1999-1-1, Table 8.5, the same factors):
//   F_b,Rd = k1 αb d f_u t / γM2, γM2 = 1.25 (EN 1993-1-8, Table 2.1 and
//   the German annex; EN 1999-1-1, Table 8.1). Along the force: an end hole
//   (no hole of its own line ahead of it) αb = min(e1/(3 d0); f_ub/f_u; 1),
//   an inner one min(p1/(3 d0) - 1/4; f_ub/f_u; 1), p1 to the next hole
//   ahead. Across it: a hole with lines of holes on both sides k1 =
//   min(1.4 p2/d0 - 1.7; 2.5), p2 to the nearer line; an edge hole k1 =
//   min(2.8 e2/d0 - 1.7; 2.5), in a steel plate also at most 1.4 p2/d0 - 1.7
//   with p2 to its one neighbouring line (Table 3.4 lists both terms for an
//   edge bolt; Table 8.5 only the first). k1 or αb at or below 0: no
//   bearing, F_b,Rd = 0. e1 = e2 = the program's least distance of a hole to
//   the plate's outline (a stated simplification on the safe side, not
//   under test here).
// - A force reads the lines it runs along (less than 1° off them). A force
//   along neither family takes "the lesser value of both positions": read
//   as if it ran along the rows and as if along the columns, each ahead by
//   the sign of the force's component along that family (its projection on
//   the family's lines), the lesser αb and the lesser k1. The program may take less
//   there (the least value of every place of both families where the hole
//   is not inner in both): along a family the test asks the same value
//   (1e-9 relative), along neither at most the reading here (+1e-9).
// - EN 1993-1-8, Table 3.3 and Figure 3.1 (EN 1999-1-1, Table 8.2): across
//   the force two neighbouring lines of holes stand p2 >= 2.4 d0 apart, or
//   >= 1.2 d0 where their holes stand staggered (none opposite one of the
//   other, 0.01 mm) and every two holes of the plate at least L = 2.4 d0
//   apart. A pair of lines is bounded where a combination puts a force on a
//   hole of either line that reads their family (along it, or along
//   neither); refused below the minimum less 0.01 mm.
// - The bound of a fastener beside an aluminium plate (EN 1999-1-1, Table
//   8.5) takes the least αb and k1 of the holes under their forces.
// - The sentence that holes bear nothing stands where some hole under a
//   force gets F_b,Rd = 0: wherever the reading here gives 0 (along a
//   family, or along neither, as the program never gives more there), and
//   only where the reading here gives 0 along a family or the program's own
//   line along neither is 0, naming those combinations.
//
// The rows lie along the grid's angle (the side members' for arrangements 0
// and 2, the middle member's for 1), the columns across them, in a diamond
// (2) along the middle member; each family's lines are found here from the
// coordinates of the holes that stand. The forces on the holes are the load
// distribution's (not under test): a hole bears on a side plate in the
// direction of the distribution's force on the fastener, on a middle plate
// against it; each of two side plates takes half of it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "bolted_joint.h"
#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "knoten.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kGammaM2 = 1.25;
constexpr double kSpacingTolerance = 0.01;  // mm: opposite holes, L and the minimum of Table 3.3
constexpr double kSameLine = 1e-3;          // mm: holes on one line (lines stand 0.2 mm apart or more)
const double kSinOneDegree = std::sin(kPi / 180.0);

struct Vec {
  double x = 0.0, y = 0.0;
};
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
Vec at_angle(double deg) { return {std::cos(deg * kPi / 180.0), std::sin(deg * kPi / 180.0)}; }

// The plates of the trials with f_u of their grade at their thickness:
// S235 (EN 1993-1-1, Table 3.1, t <= 40 mm) 360 N/mm²; EN 1999-1-1, Table
// 3.2a: EN AW-6061 T6/T651 (t <= 12.5 mm) 290, EN AW-5083 O/H111 (t <= 50
// mm) 275, EN AW-6082 T6/T651 (6 < t <= 12.5 mm) 300 N/mm².
struct PLATE {
  int kind, grade;
  double t, f_u;
};
// clang-format off
const PLATE kPlates[] = {
    {MAT_STEEL_PLATE, 0, 10.0, 360.0},
    {MAT_STEEL_PLATE, 0, 6.0, 360.0},
    {MAT_ALU_PLATE, 37, 8.0, 290.0},
    {MAT_ALU_PLATE, 30, 10.0, 275.0},
    {MAT_ALU_PLATE, 43, 8.0, 300.0},
};
// clang-format on

// One family of lines as the standing holes give it: the unit vector along
// its lines, each hole's line (numbered across the family) and place along
// it, each line's place across.
struct FAMILY {
  Vec unit;
  std::vector<int> line;
  std::vector<double> along;
  std::vector<double> across;  // of each line, ascending
};

FAMILY read_family(const std::vector<Vec>& holes, Vec unit) {
  FAMILY f;
  f.unit = unit;
  const Vec normal{-unit.y, unit.x};
  std::vector<double> q;
  for (const Vec& p : holes) {
    q.push_back(dot(p, normal));
    f.along.push_back(dot(p, unit));
  }
  std::vector<double> sorted = q;
  std::sort(sorted.begin(), sorted.end());
  for (const double v : sorted)
    if (f.across.empty() || v - f.across.back() > kSameLine) f.across.push_back(v);
  for (const double v : q) {
    int k = 0;
    while (k + 1 < static_cast<int>(f.across.size()) && std::fabs(f.across[static_cast<size_t>(k)] - v) > kSameLine)
      ++k;
    f.line.push_back(k);
  }
  return f;
}

// The spacing along its line from hole j to the next hole ahead of it
// (sign +1: along the family's unit vector; infinite: none).
double p1_ahead(const FAMILY& f, size_t j, int sign) {
  double p1 = HUGE_VAL;
  for (size_t i = 0; i < f.line.size(); ++i) {
    if (i == j || f.line[i] != f.line[j]) continue;
    const double step = sign * (f.along[i] - f.along[j]);
    if (step > kSameLine) p1 = std::min(p1, step);
  }
  return p1;
}

// The spacings across to the neighbouring lines below and above (infinite:
// none).
void p2_sides(const FAMILY& f, size_t j, double* below, double* above) {
  const size_t k = static_cast<size_t>(f.line[j]);
  *below = k > 0 ? f.across[k] - f.across[k - 1] : HUGE_VAL;
  *above = k + 1 < f.across.size() ? f.across[k + 1] - f.across[k] : HUGE_VAL;
}

// What the factors take besides the lines.
struct VALUES {
  double e1, e2, d0, f_ub, f_u;
  bool steel;
};

struct FACTORS {
  double alpha_b, k1;
};

// Table 3.4 / 8.5 for hole j in family f under a force along it (sign: the
// way ahead along the family's unit vector).
FACTORS in_family(const FAMILY& f, size_t j, int sign, const VALUES& v) {
  FACTORS out;
  const double r = v.f_ub / v.f_u;
  const auto alpha_b = [&](int way) {
    const double p1 = p1_ahead(f, j, way);
    return std::isfinite(p1) ? std::min({p1 / (3.0 * v.d0) - 0.25, r, 1.0}) : std::min({v.e1 / (3.0 * v.d0), r, 1.0});
  };
  // Either way (a force across the family): the lesser.
  out.alpha_b = sign != 0 ? alpha_b(sign) : std::min(alpha_b(1), alpha_b(-1));
  double below, above;
  p2_sides(f, j, &below, &above);
  if (std::isfinite(below) && std::isfinite(above)) {
    out.k1 = std::min(1.4 * std::min(below, above) / v.d0 - 1.7, 2.5);
  } else {
    out.k1 = std::min(2.8 * v.e2 / v.d0 - 1.7, 2.5);
    const double p2 = std::min(below, above);
    if (v.steel && std::isfinite(p2)) out.k1 = std::min(out.k1, 1.4 * p2 / v.d0 - 1.7);
  }
  return out;
}

double design_resistance(const FACTORS& f, double d, double f_u, double t) {
  if (!(f.k1 > 0.0) || !(f.alpha_b > 0.0)) return 0.0;
  return f.k1 * f.alpha_b * d * f_u * t / kGammaM2;
}

// How a force on the plate (direction u) reads the families: along the
// rows (0) or the columns (1) with the way ahead, or along neither (-1)
// with the way ahead in each; `boundary` where it lies within 1e-9 of the
// 1° that decides (the test leaves such a hole out).
struct DIRECTION {
  int family = -1;
  int sign[2] = {1, 1};
  bool boundary = false;
};

DIRECTION read_direction(Vec u, const FAMILY (&families)[2]) {
  DIRECTION d;
  const double length = std::hypot(u.x, u.y);
  u = {u.x / length, u.y / length};
  for (int f = 0; f < 2; ++f) {
    const double off = std::fabs(cross(u, families[f].unit));
    if (std::fabs(off - kSinOneDegree) < 1e-9) d.boundary = true;
    if (off < kSinOneDegree) {
      d.family = f;
      d.sign[f] = dot(u, families[f].unit) > 0.0 ? 1 : -1;
      return d;
    }
  }
  // Along neither: ahead along each family by the sign of the force's
  // component along it (Table 3.4: the components of a load not parallel
  // to the end); a force within 1e-9 of across a family is left out.
  // A force across a family (no component along it) has no way ahead
  // along it: either way (sign 0, the lesser of both).
  for (int f = 0; f < 2; ++f) {
    const double along = dot(u, families[f].unit);
    if (std::fabs(along) > 1e-12 && std::fabs(along) < 1e-9) d.boundary = true;
    d.sign[f] = std::fabs(along) <= 1e-12 ? 0 : along > 0.0 ? 1 : -1;
  }
  return d;
}

// The reading of hole j under a force of that direction: along a family
// that family's, along neither the lesser of both.
FACTORS en_reading(const FAMILY (&families)[2], size_t j, const DIRECTION& d, const VALUES& v) {
  if (d.family >= 0) return in_family(families[d.family], j, d.sign[d.family], v);
  const FACTORS rows = in_family(families[0], j, d.sign[0], v);
  const FACTORS columns = in_family(families[1], j, d.sign[1], v);
  return {std::min(rows.alpha_b, columns.alpha_b), std::min(rows.k1, columns.k1)};
}

// Table 3.3 / 8.2 across the lines that the forces read: loaded[f][k]
// where a force on a hole of line k of family f reads that family.
bool table_refuses(const FAMILY (&families)[2], const std::vector<Vec>& holes, const std::vector<char> (&loaded)[2],
                   double d0) {
  bool apart = true;  // every two holes at least L = 2.4 d0 apart
  for (size_t i = 0; i < holes.size(); ++i)
    for (size_t j = i + 1; j < holes.size(); ++j)
      if (std::hypot(holes[i].x - holes[j].x, holes[i].y - holes[j].y) < 2.4 * d0 - kSpacingTolerance) apart = false;
  for (int f = 0; f < 2; ++f) {
    const FAMILY& fam = families[f];
    for (size_t k = 0; k + 1 < fam.across.size(); ++k) {
      if (!loaded[f][k] && !loaded[f][k + 1]) continue;
      bool opposite = false;
      for (size_t i = 0; i < holes.size(); ++i)
        for (size_t j = 0; j < holes.size(); ++j)
          if (static_cast<size_t>(fam.line[i]) == k && static_cast<size_t>(fam.line[j]) == k + 1 &&
              std::fabs(fam.along[i] - fam.along[j]) <= kSpacingTolerance)
            opposite = true;
      const double minimum = (!opposite && apart ? 1.2 : 2.4) * d0;
      if (fam.across[k + 1] - fam.across[k] < minimum - kSpacingTolerance) return true;
    }
  }
  return false;
}

// A joint of random members, plate, grid and loads: dowels d 8 to 16 in
// holes d + 1 through a plate in the middle of two C24 side members or two
// plates beside a C24 middle member, a grid of arrangement 0, 1 or 2 of 2
// to 5 rows and columns at random spacings and member angles (at least 2°
// from parallel), members narrow and short enough that the layout often
// leaves holes out; one to three combinations of N, V and M on a side or
// the middle member's bar, the node in equilibrium.
struct RandomPlateJoint : BoltedJoint {
  PLATE plate{};
  bool side_plates = false;
  double diameter = 0.0, f_ub = 0.0;

  explicit RandomPlateJoint(std::mt19937* random) : BoltedJoint(0.0, 0.0) {
    std::mt19937& g = *random;
    const auto uniform = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    const auto pick = [&g](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    const auto tenth = [](double x) { return std::round(x * 10.0) / 10.0; };
    BRAMID_2_INPUT& in = d.input;
    plate = kPlates[pick(0, static_cast<int>(std::size(kPlates)) - 1)];
    side_plates = pick(0, 2) == 0;
    static const double diameters[] = {8.0, 10.0, 12.0, 16.0};
    diameter = diameters[pick(0, 3)];
    static const double steels[] = {300.0, 360.0, 500.0};
    f_ub = steels[pick(0, 2)];
    const double d0 = diameter + 1.0;
    in.schnittig = 2;
    in.seitig_sh = in.seitig_mh = 0;
    in.nw_staebe = 1;
    const double timber = tenth(uniform(4.0 * diameter, 8.0 * diameter));
    if (side_plates) {
      in.holzart_sh = plate.kind;
      in.guete_sh = plate.grade;
      in.t_sh = plate.t;
      in.holzart_mh = MAT_SOFTWOOD;
      in.guete_mh = 5;  // C24
      in.t_mh = timber;
    } else {
      in.holzart_mh = plate.kind;
      in.guete_mh = plate.grade;
      in.t_mh = plate.t;
      in.holzart_sh = MAT_SOFTWOOD;
      in.guete_sh = 5;
      in.t_sh = timber;
    }
    in.alfa_mh = tenth(uniform(-90.0, 90.0));
    in.alfa_sh = in.alfa_mh + tenth(uniform(2.1, 177.9)) * (pick(0, 1) ? 1.0 : -1.0);
    in.anordnung = pick(0, 2);
    in.zeilen = pick(2, 5);
    in.spalten = pick(2, 5);
    in.vm_dx = tenth(uniform(1.1 * d0, 6.0 * d0));
    in.vm_dy = tenth(uniform(1.1 * d0, 6.0 * d0));
    const double extent = std::max(in.zeilen * in.vm_dy, in.spalten * in.vm_dx);
    in.b_sh = std::round(uniform(0.5, 1.6) * extent);
    in.b_mh = std::round(uniform(0.5, 1.6) * extent);
    in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = std::round(uniform(0.5, 2.0) * extent);
    VM_DATA_MASKE& k = in.vm_raster;
    k.vm_typ = FT_DOWEL;
    k.d = diameter;
    k.l = 2.0 * in.t_sh + in.t_mh;
    k.stahl_guete = -1;
    k.f_uk = f_ub;
    k.blech_loch = PLATE_HOLE_D_PLUS_1;
    d.sum_last = pick(0, 1);
    d.lasten.clear();
    const int combinations = pick(1, 3);
    for (int i = 0; i < combinations; ++i) {
      KNOTEN_SCHNITTGROESSEN last;
      Fill_Load_Members(in, &last);
      last.kled = pick(0, 4);
      const double N = uniform(5.0, 100.0) * (pick(0, 1) ? 1.0 : -1.0);
      const double M = uniform(0.5, 10.0) * (pick(0, 1) ? 1.0 : -1.0);
      // The loaded bar: a side member's (0) or the middle member's (3);
      // the other balances the node.
      const int bar = pick(0, 1) ? 0 : 3;
      switch (pick(0, 5)) {
        case 0:
        case 1:
          last.staebe[bar].N = N;
          break;
        case 2:
          last.staebe[bar].V = N;
          break;
        case 3:
          last.staebe[bar].M = M;
          break;
        case 4:
          last.staebe[bar].N = N;
          last.staebe[bar].M = 0.1 * M;
          break;
        default:
          last.staebe[bar].N = N;
          last.staebe[bar].V = uniform(-0.5, 0.5) * N;
          last.staebe[bar].M = M;
          break;
      }
      last.set_equilibrium(bar == 0 ? 3 : 0);
      d.lasten.append(last);
    }
  }
};

// What the trials compared, for the counts the test asks.
struct TALLY {
  int trials = 0, compared = 0, holes_left_out = 0, side_plates = 0, aluminium = 0;
  int refused = 0, kept = 0;
  int along = 0, oblique = 0, void_sentences = 0, boundary = 0;
  // Holes under a force along a family whose p1 ahead or p2 across spans a
  // hole or a line left out.
  int p1_over_gap = 0, p2_over_gap = 0;
};

// How a trial reaches its load distribution: laid out and checked as the
// window checks it (check_nachweise, which refuses what the minimum
// spacings refuse after distributing the load), laid out alone, or laid
// out with further holes left out (a line emptied between two others, holes
// missing inside their lines: the layout's convex area leaves these out
// seldom) and the load distributed to the holes that stand.
enum TRIAL_ROAD { kChecked, kLaidOut, kThinnedOut };

// Leaves out one inner line of a family and then holes at random, at least
// one hole standing.
void thin_out(QList<VM_POSITION>* laid_out, double rows_deg, double columns_deg, std::mt19937* random) {
  const auto chance = [random](double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(*random) < p; };
  std::vector<Vec> holes;
  for (const VM_POSITION& p : *laid_out) holes.push_back({p.pos[0], p.pos[1]});
  const FAMILY f = read_family(holes, at_angle(chance(0.5) ? rows_deg : columns_deg));
  const int lines = static_cast<int>(f.across.size());
  const int empty = lines >= 3 ? std::uniform_int_distribution<int>(1, lines - 2)(*random) : -1;
  const double share = std::uniform_real_distribution<double>(0.0, 0.4)(*random);
  for (int h = static_cast<int>(laid_out->size()) - 1; h >= 0 && laid_out->size() > 1; --h)
    if (f.line[static_cast<size_t>(h)] == empty || chance(share)) laid_out->removeAt(h);
}

void compare_one_joint(RandomPlateJoint& j, std::mt19937* random, TRIAL_ROAD road, TALLY* tally) {
  BRAMID_2_DATA& data = j.d;
  const BRAMID_2_INPUT& in = data.input;
  ++tally->trials;
  const double rows_deg = in.anordnung == 1 ? in.alfa_mh : in.alfa_sh;
  const double columns_deg = in.anordnung == 2 ? in.alfa_mh : rows_deg + 90.0;
  if (road == kChecked) {
    data.check_nachweise(0);
  } else {
    data.cal_Koordinaten_vm();
    if (data.vm_gruppe.positionen.isEmpty()) return;
    if (road == kThinnedOut) thin_out(&data.vm_gruppe.positionen, rows_deg, columns_deg, random);
    ASSERT_EQ(data.check_nachweise_prepared(0), 0);
  }
  const QList<VM_POSITION>& pos = data.vm_gruppe.positionen;
  if (pos.isEmpty() || data.vm_gruppe.lastfaelle.size() != data.lasten.size()) return;
  for (const KNOTEN_SCHNITTGROESSEN& last : data.lasten) ASSERT_TRUE(Node_In_Equilibrium(in, last));
  ++tally->compared;
  if (pos.size() < in.zeilen * in.spalten) ++tally->holes_left_out;
  if (j.side_plates) ++tally->side_plates;
  if (j.plate.kind == MAT_ALU_PLATE) ++tally->aluminium;

  std::vector<Vec> holes;
  for (const VM_POSITION& p : pos) holes.push_back({p.pos[0], p.pos[1]});
  const FAMILY families[2] = {read_family(holes, at_angle(rows_deg)), read_family(holes, at_angle(columns_deg))};
  const double d0 = j.diameter + 1.0;
  // The grid's own spacings of each family (along, across): the rows a1,
  // a2; the columns b = sqrt(s² + a2²) and a1 a2 / b, s the diamond's shear
  // a2 / tan(alfa_sh - alfa_mh).
  const double shear = in.anordnung == 2 ? in.vm_dy / std::tan((in.alfa_sh - in.alfa_mh) * kPi / 180.0) : 0.0;
  const double b = std::hypot(shear, in.vm_dy);
  const double p1_step[2] = {in.vm_dx, b}, p2_step[2] = {in.vm_dy, in.vm_dx * in.vm_dy / b};
  const double e = data.min_edge_distance();
  const VALUES values{e, e, d0, j.f_ub, j.plate.f_u, j.plate.kind == MAT_STEEL_PLATE};
  // The direction of each hole's force on the plate in each combination,
  // from the distribution's components along A (the middle member) and C.
  const double towards = j.side_plates ? 1.0 : -1.0;
  const int n_lf = static_cast<int>(data.lasten.size());
  std::vector<std::vector<DIRECTION>> direction(static_cast<size_t>(n_lf));
  std::vector<std::vector<double>> force(static_cast<size_t>(n_lf));
  std::vector<char> loaded[2];
  for (int f = 0; f < 2; ++f) loaded[f].assign(families[f].across.size(), 0);
  for (int i = 0; i < n_lf; ++i) {
    const VM_LASTFALL& lf = data.vm_gruppe.lastfaelle[i];
    const double c = std::cos(lf.phi * kPi / 180.0), s = std::sin(lf.phi * kPi / 180.0);
    for (int h = 0; h < pos.size(); ++h) {
      const VM_KRAFT k = Fastener_Force(lf, pos[h]);
      DIRECTION dir;
      dir.family = -2;  // no force
      if (k.F > 0.0) {
        dir = read_direction({towards * (c * k.F_A - s * k.F_C), towards * (s * k.F_A + c * k.F_C)}, families);
        for (int f = 0; f < 2; ++f)
          if (dir.family == f || dir.family == -1)
            loaded[f][static_cast<size_t>(families[f].line[static_cast<size_t>(h)])] = 1;
      }
      direction[static_cast<size_t>(i)].push_back(dir);
      force[static_cast<size_t>(i)].push_back(k.F);
    }
  }

  // Table 3.3 / 8.2: the refusal of the line spacings.
  const bool refuses = table_refuses(families, holes, loaded, d0);
  const QString refusal = data.arrangement_refusal();
  EXPECT_EQ(refusal.contains(QStringLiteral("Reihenabstand quer zu den")), refuses) << refusal.toStdString();
  ++(refuses ? tally->refused : tally->kept);

  // Table 3.4 / 8.5: every hole under a force in every combination.
  ASSERT_EQ(data.cal_nw_lochleibung(), 0);
  ASSERT_EQ(data.lochleibung_ergebnisse.size(), n_lf);
  EXPECT_EQ(data.lochleibung_massgebend.f_u, j.plate.f_u);
  bool en_void = false, program_void = false;
  // The least αb and k1 of the holes under their forces, and the
  // combinations (from 1) in which a hole bears nothing.
  double least_alpha_b = HUGE_VAL, least_k1 = HUGE_VAL;
  bool any_oblique = false, any_boundary = false;
  std::set<int> void_combinations;
  for (int i = 0; i < n_lf; ++i) {
    EXPECT_EQ(data.lochleibung_ergebnisse[i].gamma_m2, kGammaM2);
    for (int h = 0; h < pos.size(); ++h) {
      const DIRECTION& dir = direction[static_cast<size_t>(i)][static_cast<size_t>(h)];
      const LOCHLEIBUNG_ZEILE z = data.bearing_line(i, h);
      // The force on the plate: the fastener's, half of it on each of two
      // side plates.
      const double F = force[static_cast<size_t>(i)][static_cast<size_t>(h)] * (j.side_plates ? 0.5 : 1.0);
      EXPECT_NEAR(z.F, F, 1e-9 * std::max(1.0, F)) << "combination " << i + 1 << " hole " << h + 1;
      if (dir.family == -2) continue;
      if (dir.boundary) {
        ++tally->boundary;
        any_boundary = true;
        continue;
      }
      // Said only where an expectation fails.
      const auto where = [&] {
        return testing::Message() << "combination " << i + 1 << " hole " << h + 1 << " family " << dir.family;
      };
      const FACTORS en = en_reading(families, static_cast<size_t>(h), dir, values);
      const double F_b_Rd = design_resistance(en, j.diameter, j.plate.f_u, j.plate.t);
      const double scale = std::max(1.0, F_b_Rd);
      if (!(F_b_Rd > 0.0)) en_void = true;
      least_alpha_b = std::min(least_alpha_b, en.alpha_b);
      least_k1 = std::min(least_k1, en.k1);
      if (dir.family >= 0) {
        if (!(F_b_Rd > 0.0)) void_combinations.insert(i + 1);
        ++tally->along;
        const FAMILY& f = families[dir.family];
        const double p1 = p1_ahead(f, static_cast<size_t>(h), dir.sign[dir.family]);
        double below, above;
        p2_sides(f, static_cast<size_t>(h), &below, &above);
        if (std::isfinite(p1) && p1 > 1.5 * p1_step[dir.family]) ++tally->p1_over_gap;
        if (std::isfinite(std::min(below, above)) && std::min(below, above) > 1.5 * p2_step[dir.family])
          ++tally->p2_over_gap;
        EXPECT_NEAR(z.alpha_b, en.alpha_b, 1e-9 * std::max(1.0, std::fabs(en.alpha_b))) << where();
        EXPECT_NEAR(z.k1, en.k1, 1e-9 * std::max(1.0, std::fabs(en.k1))) << where();
        EXPECT_NEAR(z.F_b_Rd, F_b_Rd, 1e-9 * scale) << where();
      } else {
        ++tally->oblique;
        any_oblique = true;
        EXPECT_LE(z.alpha_b, en.alpha_b + 1e-9) << where();
        EXPECT_LE(z.k1, en.k1 + 1e-9) << where();
        EXPECT_LE(z.F_b_Rd, F_b_Rd + 1e-9 * scale) << where();
        if (!(z.F_b_Rd > 0.0)) {
          program_void = true;
          void_combinations.insert(i + 1);
        }
      }
    }
  }
  // The bound of a fastener beside an aluminium plate (EN 1999-1-1, Table
  // 8.5) takes the least αb and k1 of the holes under their forces: those
  // of the reading here where every force runs along a line, at most those
  // where one does not (no force at all: every place, not compared).
  if (j.plate.kind == MAT_ALU_PLATE && !any_boundary && std::isfinite(least_k1)) {
    const LOCHLEIBUNG_MASSGEBEND& m = data.lochleibung_massgebend;
    ASSERT_EQ(m.gruppen.size(), 1);
    if (any_oblique) {
      EXPECT_LE(m.gruppen[0].alpha_b_min, least_alpha_b + 1e-9);
      EXPECT_LE(m.gruppen[0].k1_min, least_k1 + 1e-9);
    } else {
      EXPECT_NEAR(m.gruppen[0].alpha_b_min, least_alpha_b, 1e-9);
      EXPECT_NEAR(m.gruppen[0].k1_min, least_k1, 1e-9);
    }
  }
  // The sentence of holes that bear nothing: wherever the reading here gives
  // a hole no bearing, and only there or where the program's own reading
  // along neither family does; it names the combinations in which they do
  // (up to three of each reason, "und n weitere" beyond).
  const QStringList reasons = data.bearing_void_reasons();
  const bool said = !reasons.isEmpty();
  if (en_void) {
    EXPECT_TRUE(said);
  }
  if (said) {
    EXPECT_TRUE(en_void || program_void);
    ++tally->void_sentences;
  }
  if (any_boundary) return;
  static const QRegularExpression named_combinations(QStringLiteral("Last ([0-9, ]+?)( und [0-9]+ weitere)? \\(Nr\\."));
  std::set<int> named;
  bool more = false;
  for (const QString& r : reasons) {
    const QRegularExpressionMatch match = named_combinations.match(r);
    ASSERT_TRUE(match.hasMatch()) << r.toStdString();
    for (const QString& number : match.captured(1).split(QStringLiteral(", "))) named.insert(number.toInt());
    if (!match.captured(2).isEmpty()) more = true;
  }
  for (const int i : named) EXPECT_EQ(void_combinations.count(i), 1u) << "combination " << i;
  if (!more) {
    EXPECT_EQ(named, void_combinations);
  }
}

TEST(PlateLinesRandom, GridsAndDiamondsWithHolesLeftOutAgainstTheTablesWrittenOut) {
  std::mt19937 random(20260512);
  TALLY tally;
  for (int trial = 0; trial < 160; ++trial) {
    RandomPlateJoint j(&random);
    const BRAMID_2_INPUT& in = j.d.input;
    SCOPED_TRACE(testing::Message() << "trial " << trial << ": plate " << j.plate.kind << "/" << j.plate.grade
                                    << (j.side_plates ? " beside" : " in the middle") << ", d " << j.diameter
                                    << ", f_ub " << j.f_ub << ", anordnung " << in.anordnung << " " << in.zeilen << "x"
                                    << in.spalten << ", a1 " << in.vm_dx << ", a2 " << in.vm_dy << ", alfa_sh "
                                    << in.alfa_sh << ", alfa_mh " << in.alfa_mh << ", b_sh " << in.b_sh << ", b_mh "
                                    << in.b_mh << ", l " << in.l1_sh);
    compare_one_joint(j, &random, trial % 8 == 0 ? kChecked : trial % 2 ? kThinnedOut : kLaidOut, &tally);
  }
  EXPECT_GT(tally.compared, tally.trials / 2);
  EXPECT_GT(tally.holes_left_out, tally.compared / 4);
  EXPECT_GT(tally.side_plates, 0);
  EXPECT_GT(tally.aluminium, 0);
  EXPECT_GT(tally.refused, 0);
  EXPECT_GT(tally.kept, 0);
  EXPECT_GT(tally.along, 100);
  EXPECT_GT(tally.oblique, 100);
  EXPECT_GT(tally.p1_over_gap, 0);
  EXPECT_GT(tally.p2_over_gap, 0);
  EXPECT_GT(tally.void_sentences, 0);
  EXPECT_LT(tally.boundary, 10);
}

// A diamond whose rows and columns meet at δ = 60°, under a force along
// neither: which way "ahead" lies along the rows. Dowels d = 16 (d0 = 17
// mm, f_ub = 360) through a 10 mm S235 middle plate (f_u = 360 N/mm²,
// EN 1993-1-1, Table 3.1) 125 mm wide along alfa_mh = 60°, C24 side
// members along alfa_sh = 0°; 2 x 2 dowels at a1 = 80, a2 = 50 mm. The rows
// are sheared by s = 50 / tan(-60°) = -28.868 mm: the holes stand at
// (-25.566, 25), (-54.434, -25), (54.434, 25) and (25.566, -25), each
// 27.859 mm from the plate's edges (e1 = e2); a column's holes b = 57.735 mm
// apart along 60°, the columns 80 sin 60° = 69.282 mm apart. N = -18.794 kN
// and V = 6.840 kN on the middle member's bar (20 kN at 160°) put 5 kN on
// every hole, on the plate at 80° in the drawing frame: 20° off the
// columns, so along neither family.
//
// Hole 4 (25.566, -25): its row's other hole lies at -x (80 mm), its
// column's other hole at 60° (57.735 mm). A footnote of EN 1993-1-8, Table
// 3.4 speaks of the components of a load not parallel to the edge, parallel
// and normal to the end:
// along the rows the force's component u·row = cos 80° = +0.174 runs
// towards +x, where the row holds no hole: an end hole, αb = e1 / (3 d0) =
// 27.859 / 51 = 0.54625; along the columns u·column = cos 20° > 0, hole 3
// ahead: αb = 57.735 / 51 - 1/4 = 0.88206; the lesser 0.54625. k1: each
// family's line has one neighbour (an edge hole of a steel plate): rows
// min(2.8 · 27.859 / 17 - 1.7 = 2.889; 2.5; 1.4 · 50 / 17 - 1.7 = 2.41765),
// columns min(2.5; 1.4 · 69.282 / 17 - 1.7 = 4.006): k1 = 2.41765. F_b,Rd =
// 2.41765 · 0.54625 · 16 · 360 · 10 / 1.25 = 60.856 kN, as every other hole.
//
// Resolved in the oblique basis of rows and columns (u = α row + β column:
// α = sin(60° - 80°) / sin 60° = -0.395, β = 1.137) the force found hole 2
// "ahead" along the row, against its component along it: an inner hole in
// both families, αb = min(1.0; 0.88206) = 0.88206 and F_b,Rd = 98.266 kN,
// 1.61 times the reading above. Tolerance 1e-4 (the figures above to five
// digits).
TEST(PlateLinesRandom, AnObliqueForceReadsTheRowAheadByItsComponentAlongIt) {
  BoltedJoint j(0.0, 0.0);
  BRAMID_2_INPUT& in = j.d.input;
  in.seitig_sh = in.seitig_mh = 0;
  in.holzart_mh = MAT_STEEL_PLATE;
  in.guete_mh = 0;
  in.t_mh = 10;
  in.t_sh = 60;
  in.b_sh = 300;
  in.b_mh = 125;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 1000;
  in.alfa_sh = 0;
  in.alfa_mh = 60;
  in.anordnung = 2;
  in.zeilen = in.spalten = 2;
  in.vm_dx = 80;
  in.vm_dy = 50;
  in.nw_staebe = 1;
  VM_DATA_MASKE& k = in.vm_raster;
  k.vm_typ = FT_DOWEL;
  k.d = 16;
  k.l = 130;
  k.stahl_guete = -1;
  k.f_uk = 360;
  k.blech_loch = PLATE_HOLE_D_PLUS_1;
  KNOTEN_SCHNITTGROESSEN last;
  Fill_Load_Members(in, &last);
  last.kled = 2;
  last.staebe[3].N = 20.0 * std::cos(160.0 * kPi / 180.0);
  last.staebe[3].V = 20.0 * std::sin(160.0 * kPi / 180.0);
  last.set_equilibrium(0);
  j.d.lasten = {last};
  ASSERT_EQ(j.d.check_nachweise(0), 0) << j.d.arrangement_refusal().toStdString();
  ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 4);
  EXPECT_NEAR(j.d.vm_gruppe.positionen[3].pos[0], 25.566, 1e-3);
  EXPECT_NEAR(j.d.vm_gruppe.positionen[3].pos[1], -25.0, 1e-3);
  EXPECT_NEAR(j.d.min_edge_distance(), 27.859, 1e-3);
  ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
  // Hole 2 (-54.434, -25) has a hole ahead along both lines (hole 4 at +x
  // along its row, hole 1 along its column against the column's vector,
  // which the force's component cos(80° - 240°) < 0 points to): αb =
  // min(80 / 51 - 1/4 -> 1, 57.735 / 51 - 1/4) = 0.88206, F_b,Rd = 98.266
  // kN; holes 1, 3 and 4 have none ahead along one line at least: 0.54625.
  for (int h = 0; h < 4; ++h) {
    SCOPED_TRACE(h + 1);
    const LOCHLEIBUNG_ZEILE z = j.d.bearing_line(0, h);
    const bool inner = h == 1;
    EXPECT_NEAR(z.F, 5000.0, 1e-6);
    EXPECT_NEAR(z.k1, 2.41765, 1e-4);
    EXPECT_NEAR(z.alpha_b, inner ? 0.88206 : 0.54625, 1e-4);
    EXPECT_NEAR(z.F_b_Rd, inner ? 98266.0 : 60855.6, inner ? 1.0 : 0.1);
  }
}

}  // namespace

namespace {

// The classes of the forces on each hole as a full reading of the load
// distribution gives them (Plate_Hole_Forces), against those the bearing
// check gathers on its way through every force and keeps for the other
// checks and the list (plate_hole_forces after cal_nw_lochleibung), and
// where the forces first read each family of lines (what the line spacings
// of Table 3.3 ask) as the reading that stops once every hole has read both
// gives it, against the same from the full reading. On random plates laid
// out, thinned out and checked, each with many combinations: half of them
// with nodes not in equilibrium (the other group's load read as well), some
// with forces along the grid's lines exactly, some with none at all.
TEST(PlateLinesRandom, TheClassesGatheredOnTheWayAreThoseOfTheWholeReading) {
  std::mt19937 random(1080);
  int compared = 0, unbalanced = 0, gathered = 0;
  for (int trial = 0; trial < 60; ++trial) {
    RandomPlateJoint j(&random);
    BRAMID_2_DATA& data = j.d;
    BRAMID_2_INPUT& in = data.input;
    SCOPED_TRACE(testing::Message() << "trial " << trial << ": anordnung " << in.anordnung << " " << in.zeilen << "x"
                                    << in.spalten << ", alfa_sh " << in.alfa_sh << ", alfa_mh " << in.alfa_mh);
    const auto uniform = [&random](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    // Many combinations: the trial's own, turned and scaled, and some with
    // no force or a force along the members alone.
    const QList<KNOTEN_SCHNITTGROESSEN> own = data.lasten;
    const bool balanced = trial % 2 == 0;
    data.lasten.clear();
    for (int i = 0; i < 40; ++i) {
      KNOTEN_SCHNITTGROESSEN last = own[i % own.size()];
      for (NODE_BAR& bar : last.staebe) {
        bar.N *= uniform(-2.0, 2.0);
        bar.V *= uniform(-2.0, 2.0);
        bar.M *= uniform(-2.0, 2.0);
      }
      if (i % 7 == 3)
        for (NODE_BAR& bar : last.staebe) bar.N = bar.V = bar.M = 0.0;
      if (i % 7 == 5)
        for (NODE_BAR& bar : last.staebe) bar.V = bar.M = 0.0;
      if (!balanced) last.staebe[3].V += uniform(-30.0, 30.0);
      data.lasten.append(last);
    }
    data.cal_Koordinaten_vm();
    if (data.vm_gruppe.positionen.isEmpty()) continue;
    if (trial % 3 == 1) thin_out(&data.vm_gruppe.positionen, in.alfa_sh, in.alfa_sh + 90.0, &random);
    ASSERT_EQ(data.check_nachweise_prepared(0), 0);
    LOCHLEIBUNG_MASSGEBEND m;
    ASSERT_TRUE(Bearing_Plate_Setup(&data, &m));
    const PLATE_HOLE_FORCES whole = Plate_Hole_Forces(data, m);
    ASSERT_TRUE(whole.known);
    for (int i = 0; i < data.lasten.size(); ++i) unbalanced += Other_Group_Load(data.vm_gruppe, i) != nullptr ? 1 : 0;
    // The line loads before any classes are kept: read until every hole
    // has read both families.
    const PLATE_LINE_LOADS early = data.plate_line_loads(m), from_whole = Plate_Line_Loads(whole);
    ASSERT_EQ(early.known, from_whole.known);
    ASSERT_EQ(early.hole.size(), from_whole.hole.size());
    for (size_t h = 0; h < early.hole.size(); ++h)
      for (size_t l = 0; l < 2; ++l) {
        EXPECT_EQ(early.hole[h][l].combination, from_whole.hole[h][l].combination) << "hole " << h << " lines " << l;
        EXPECT_EQ(early.hole[h][l].along, from_whole.hole[h][l].along) << "hole " << h << " lines " << l;
      }
    // The bearing check gathers the classes on its way.
    ASSERT_EQ(data.cal_nw_lochleibung(), 0);
    const PLATE_HOLE_FORCES& kept = data.plate_hole_forces(data.lochleibung_massgebend);
    ASSERT_TRUE(kept.known);
    ASSERT_EQ(kept.first.size(), whole.first.size());
    for (size_t h = 0; h < whole.first.size(); ++h)
      for (size_t k = 0; k < kBearingDirectionClasses; ++k) {
        EXPECT_EQ(kept.first[h][k], whole.first[h][k]) << "hole " << h << " class " << k;
        gathered += whole.first[h][k] >= 0 ? 1 : 0;
      }
    ++compared;
  }
  EXPECT_GT(compared, 40);
  EXPECT_GT(unbalanced, 100);
  EXPECT_GT(gathered, 1000);
}

}  // namespace
