// The arrangement against the minimum spacings and distances of every member
// it passes through: the lines the print list states, and the refusal of an
// arrangement that the check cannot take (a circle without a radius, circles
// too close, fasteners closer than a member's rules allow).
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "angles.h"
#include "bramid_2_data.h"
#include "check_bearing.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "codepage.h"
#include "edge_loads.h"
#include "input_file.h"
#include "layout.h"
#include "material_names.h"
#include "outlines.h"
#include "shear_planes.h"
#include "vm_checks.h"
#include "vm_member_rule.h"
#include "vm_spacing.h"
#include "vm_typed_limits.h"

namespace {

enum { A1 = 0, A2, A3T, A3C, A4T, A4C };

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// "60.0 mm < 80.0 mm": a distance below its minimum, with the decimals that
// show it below.
QString shortfall_text(double value, double minimum) {
  const SHORTFALL_TEXTS t = Shortfall_Texts(value, minimum);
  return t.value + QStringLiteral(" < ") + t.minimum;
}

// The table of EN 1995-1-1 of a spacing rule code (Min_Spacings); 0 for none.
int en_table(int code) {
  switch (code) {
    case SPACING_NAILS:
      return 2;
    case SPACING_STAPLES:
      return 3;
    case SPACING_BOLTS:
      return 4;
    case SPACING_DOWELS:
      return 5;
    case SPACING_RING_A1_B1:
      return 7;
    case SPACING_TOOTHED_C1_C2_C5:
      return 8;
    case SPACING_TOOTHED_C10_C11:  // 8.10(4): C10 and C11 have a table of their own
      return 9;
    default:
      return 0;
  }
}

struct GROUP {
  VM_DATA_MASKE* mask;
  int id;            // LAYOUT_GRID, LAYOUT_CIRCLE_1, LAYOUT_CIRCLE_2
  const char* name;  // "" for the grid
};

QVector<GROUP> groups_of(BRAMID_2_INPUT& in) {
  if (in.anordnung >= 0 && in.anordnung <= 2) return {{&in.vm_raster, LAYOUT_GRID, ""}};
  if (in.anordnung == 3) return {{&in.vm_kreis1, LAYOUT_CIRCLE_1, "Kreis 1"}};
  if (in.anordnung == 4)
    return {{&in.vm_kreis1, LAYOUT_CIRCLE_1, "Kreis 1"}, {&in.vm_kreis2, LAYOUT_CIRCLE_2, "Kreis 2"}};
  return {};
}

// The group of a placed fastener: by its mask.
int group_of(const BRAMID_2_INPUT& in, const VM_POSITION& p) {
  if (p.maske == &in.vm_kreis2) return LAYOUT_CIRCLE_2;
  if (p.maske == &in.vm_kreis1) return LAYOUT_CIRCLE_1;
  return LAYOUT_GRID;
}

// The angle to the grain (degrees, 0 to 90) of a force whose share towards
// an end is |cos α| or towards an edge |sin α|.
double loading_angle(int side, double share) {
  const double s = std::clamp(share, 0.0, 1.0);
  return Degrees_From_Radians(side <= END_RIGHT ? std::acos(s) : std::asin(s));
}

// The minimum of each end and edge distance of a member (a3,t or a3,c, a4,t
// or a4,c) for one fastener, and why.
struct EDGE_MINIMUM {
  double value;
  const char* name;
  EDGE_REASON reason;
};

// An angle of a force to the grain: one decimal, or those of the members' angles
// it comes from (12.345°), three at most.
QString angle_text(double deg) {
  return QString::fromStdString(Stated_Decimals_Text(deg, 1, kMemberAngleDecimals)) + QStringLiteral("°");
}

}  // namespace

QString Edge_Reason_Text(int side, const EDGE_REASON& r, bool with_fastener) {
  const bool end = side <= END_RIGHT;
  switch (r.why) {
    case EDGE_LOADED_BY_FORCE:
      return (with_fastener ? QStringLiteral("Nr. %1, ").arg(r.fastener + 1) : QString()) +
             QStringLiteral("Last %1: Kraft zum %2, α = %3")
                 .arg(r.combination + 1)
                 .arg(end ? QStringLiteral("Ende") : QStringLiteral("Rand"), angle_text(r.alpha_deg));
    case EDGE_TICKED: {
      static const char* const ticks[4] = {"links Zug (a3t)", "rechts Zug (a3t)", "oben Zug (a4t)", "unten Zug (a4t)"};
      return QStringLiteral("\"%1\" gewählt").arg(QString::fromUtf8(ticks[side]));
    }
    case EDGE_PLATE:
      return QString();
    default:
      return end ? QStringLiteral("keine Kraft zum Ende") : QStringLiteral("keine Kraft zum Rand");
  }
}

QString Timber_Spacing_Source(int spacing_code, int type, int kind, double d) {
  const QString product = kind == MAT_KERTO_S ? QStringLiteral("Kerto-S") : QStringLiteral("Kerto-Q");
  switch (Lvl_Spacing_Set(type, kind, d)) {
    case LVL_SPACING_NAILS:
      // Kerto-S: the column of Table 8.2 for rho_k up to 420 kg/m³ whatever
      // its density, and no 0.7 beside a plate.
      return kind == MAT_KERTO_S
                 ? QStringLiteral(
                       "Regel für Furnierschichtholz Kerto-S (Nägel wie DIN EN 1995-1-1, Tab. 8.2 für "
                       "ρk ≤ 420 kg/m³, auch neben Blechen ohne 0,7)")
                 : QStringLiteral("Regel für Furnierschichtholz Kerto-Q (Nägel, nicht DIN EN 1995-1-1, Tab. 8.2)");
    case LVL_SPACING_BOLTS:
      return QStringLiteral("Regel für Furnierschichtholz %1 (Bolzen, nicht DIN EN 1995-1-1, Tab. 8.4)").arg(product);
    case LVL_SPACING_DOWELS:
      return QStringLiteral("Regel für Furnierschichtholz %1 (Stabdübel, nicht DIN EN 1995-1-1, Tab. 8.5)")
          .arg(product);
    default:
      break;
  }
  const int table = en_table(spacing_code);
  return table > 0 ? QStringLiteral("DIN EN 1995-1-1, Tab. 8.%1").arg(table)
                   : QStringLiteral("Zulassung des Verbindungsmittels");
}

QString BRAMID_2_DATA::spacing_member_name(int member) const {
  const int typ = member == 0 ? SH_LINKS : MH_LINKS;
  const QString label = Member_Label(typ, input.schnittig, member == 0 ? input.holzart_sh : input.holzart_mh);
  return label.section(QLatin1Char(' '), 0, -2);
}

PAIR_RULE BRAMID_2_DATA::spacing_rule(VM_DATA_MASKE* mask, int member, QString* source) {
  const BRAMID_2_INPUT& in = input;
  Erg_Verbindungsmittel e{};
  cal_vm_abstaende_max(mask, &e);
  const double* a = member == 0 ? e.a_1 : e.a_2;
  const int kind = member == 0 ? in.holzart_sh : in.holzart_mh;
  PAIR_RULE rule;
  rule.plate = Is_Metal_Plate(kind) ? 1 : 0;
  rule.a1 = a[A1];
  rule.a2 = a[A2];
  rule.grain_deg = member == 0 ? in.alfa_sh : in.alfa_mh;
  if (source) {
    if (rule.plate) {
      // The plate's hole, the one its net section and bearing take.
      // As typed: a whole hole without decimals, 12.615 with its three.
      const double d0 = Mask_Plate_Hole(*mask).d0;
      *source = QStringLiteral("%1 (2,4 d0, 1,2 d0; d0 = %2 mm)")
                    .arg(Plate_Spacing_Table(kind), QString::fromStdString(Stated_Decimals_Text(d0, 0)));
    } else {
      *source =
          Timber_Spacing_Source(member == 0 ? e.spacing_status_1 : e.spacing_status_2, mask->vm_typ, kind, mask->d);
    }
    if (!rule.plate && spacing_reduced_beside_plate(mask, member))
      *source += QStringLiteral(", a1 und a2 × 0,7 nach 8.3.1.4(2)");
  }
  return rule;
}

double BRAMID_2_DATA::circles_distance_min(QString* member) {
  BRAMID_2_INPUT& in = input;
  double minimum = 0.0;
  for (VM_DATA_MASKE* mask : {&in.vm_kreis1, &in.vm_kreis2})
    for (int m = 0; m < 2; ++m) {
      const PAIR_RULE rule = spacing_rule(mask, m);
      const double a = std::max(rule.a1, rule.a2);
      if (a > minimum) {
        minimum = a;
        if (member) *member = spacing_member_name(m);
      }
    }
  return minimum;
}

QVector<CIRCLE_SPACING> BRAMID_2_DATA::circle_spacings() {
  BRAMID_2_INPUT& in = input;
  QVector<CIRCLE_SPACING> out;
  const struct {
    VM_DATA_MASKE* mask;
    int n;
    double r, alfa;
  } circles[2] = {{&in.vm_kreis1, in.n_r1, in.r1, in.r1_alfa}, {&in.vm_kreis2, in.n_r2, in.r2, in.r2_alfa}};
  const int count = in.anordnung == 4 ? 2 : in.anordnung == 3 ? 1 : 0;
  for (int i = 0; i < count; ++i) {
    CIRCLE_SPACING c;
    c.circle = i + 1;
    c.n = circles[i].n;
    c.r = circles[i].r;
    c.chord = Circle_Chord(c.r, c.n);
    c.chord_min = 0.0;
    for (int m = 0; m < 2; ++m) {
      const double needed = Circle_Chord_Minimum(circles[i].alfa, c.n, {spacing_rule(circles[i].mask, m)});
      if (needed > c.chord_min) {
        c.chord_min = needed;
        c.governing_member = spacing_member_name(m);
      }
    }
    out.append(c);
  }
  return out;
}

QVector<SPACING_LINE> BRAMID_2_DATA::arrangement_spacing_lines() {
  BRAMID_2_INPUT& in = input;
  QVector<SPACING_LINE> lines;
  const QVector<GROUP> groups = groups_of(in);
  if (groups.isEmpty() || vm_gruppe.positionen.isEmpty()) return lines;
  for (int m = 0; m < 2; ++m) {
    const bool side = m == 0;
    const MEMBER_STRIP_OUTLINE outline = member_strip_outline(m);
    // The ends and edges the engineer ticked as loaded (left, right, upper,
    // lower), and what the fasteners' forces load.
    const int ticked[4] = {side ? in.rand_sh_l_zug : in.rand_mh_l_zug, side ? in.rand_sh_r_zug : in.rand_mh_r_zug,
                           side ? in.rand_sh_o_zug : in.rand_mh_o_zug, side ? in.rand_sh_u_zug : in.rand_mh_u_zug};
    // The forces' shares towards each end and edge (a ticked one takes its
    // loaded distance whatever they are), kept from the last check while
    // the positions, the loads and the members' angles and kinds stay.
    const std::vector<EDGE_LOADS>& loads = edge_loads_.of(*this, m);
    // Every fastener with its group's rule in this member.
    QVector<QPointF> all;
    QVector<PAIR_RULE> all_rules;
    QVector<int> all_groups;
    QVector<PAIR_RULE> group_rules;
    QVector<QString> sources;
    for (const GROUP& g : groups) {
      QString source;
      group_rules.append(spacing_rule(g.mask, m, &source));
      sources.append(source);
    }
    QVector<int> numbers;  // of the fasteners in the list of positions
    all.reserve(vm_gruppe.positionen.size());
    all_rules.reserve(vm_gruppe.positionen.size());
    all_groups.reserve(vm_gruppe.positionen.size());
    numbers.reserve(vm_gruppe.positionen.size());
    for (int j = 0; j < vm_gruppe.positionen.size(); ++j) {
      const VM_POSITION& p = vm_gruppe.positionen[j];
      const int id = group_of(in, p);
      int g = 0;
      while (g < groups.size() && groups[g].id != id) ++g;
      if (g == groups.size()) continue;
      all.append(QPointF(p.pos[0], p.pos[1]));
      all_rules.append(group_rules[g]);
      all_groups.append(g);
      numbers.append(j);
    }
    for (int g = 0; g < groups.size(); ++g) {
      // The group's fasteners (of a single group all of them, shared).
      QVector<QPointF> points = groups.size() == 1 ? all : QVector<QPointF>();
      QVector<PAIR_RULE> rules = groups.size() == 1 ? all_rules : QVector<PAIR_RULE>();
      QVector<int> index = groups.size() == 1 ? numbers : QVector<int>();
      for (int k = 0; k < all.size() && groups.size() > 1; ++k)
        if (all_groups[k] == g) {
          points.append(all[k]);
          rules.append(all_rules[k]);
          index.append(numbers[k]);
        }
      const PAIR_RULE& rule = group_rules[g];
      Erg_Verbindungsmittel e{};
      cal_vm_abstaende_max(groups[g].mask, &e);
      const double* a = side ? e.a_1 : e.a_2;
      // The loaded end or edge distance of a force at the angle alpha_deg
      // to the grain (EN 1995-1-1, Tables 8.2 to 8.7 with that α).
      const auto loaded_minimum = [&](int which, double alpha_deg) {
        Erg_Verbindungsmittel at{};
        cal_vm_abstaende(groups[g].mask, &at, alpha_deg, alpha_deg);
        return (side ? at.a_1 : at.a_2)[which];
      };
      const MEMBER_SPACINGS s = Arrangement_Spacings(points, rules);
      SPACING_LINE line;
      line.group = QString::fromUtf8(groups[g].name);
      line.member = spacing_member_name(m);
      line.rule = sources[g];
      line.plate = rule.plate;
      line.a1 = s.a1;
      line.a2 = s.a2;
      line.a1_min = rule.a1;
      line.a2_min = rule.a2;
      // Each end and edge: the fastener nearest to its own minimum.
      double* value[4] = {&line.left, &line.right, &line.upper, &line.lower};
      double* minimum[4] = {&line.left_min, &line.right_min, &line.upper_min, &line.lower_min};
      const char** name[4] = {&line.left_name, &line.right_name, &line.upper_name, &line.lower_name};
      static const char* const t_names[4] = {"a3,t", "a3,t", "a4,t", "a4,t"};
      static const char* const c_names[4] = {"a3,c", "a3,c", "a4,c", "a4,c"};
      const int t_index[4] = {A3T, A3T, A4T, A4T}, c_index[4] = {A3C, A3C, A4C, A4C};
      for (int q = 0; q < 4; ++q) {
        *value[q] = kInfinite;
        *minimum[q] = rule.plate ? a[A3C] : ticked[q] ? a[t_index[q]] : a[c_index[q]];
        *name[q] = rule.plate ? "e" : ticked[q] ? t_names[q] : c_names[q];
        line.reason[q].why = rule.plate ? EDGE_PLATE : ticked[q] ? EDGE_TICKED : EDGE_UNLOADED;
      }
      double margin[4] = {kInfinite, kInfinite, kInfinite, kInfinite};
      double loaded_margin[4] = {kInfinite, kInfinite, kInfinite, kInfinite};
      for (int k = 0; k < points.size(); ++k) {
        const EDGE_DISTANCES d = Point_Edge_Distances(points[k], outline);
        const double distance[4] = {d.left, d.right, d.upper, d.lower};
        const int j = index[k];
        for (int q = 0; q < 4; ++q) {
          EDGE_MINIMUM need{rule.plate ? a[A3C] : a[c_index[q]], rule.plate ? "e" : c_names[q], EDGE_REASON{}};
          need.reason.why = rule.plate ? EDGE_PLATE : EDGE_UNLOADED;
          const EDGE_LOAD& load = loads[static_cast<size_t>(j)][static_cast<size_t>(q)];
          if (!rule.plate && ticked[q]) {
            need = {a[t_index[q]], t_names[q], EDGE_REASON{EDGE_TICKED}};
          } else if (!rule.plate && load.share >= 0.0) {
            const double alpha = loading_angle(q, load.share);
            need = {std::max(loaded_minimum(t_index[q], alpha), a[c_index[q]]), t_names[q],
                    EDGE_REASON{EDGE_LOADED_BY_FORCE, j, load.combination, alpha}};
          }
          need.reason.fastener = j;
          // The loaded one nearest to its own minimum, which the line names
          // where the governing fastener is unloaded.
          if (need.reason.why == EDGE_LOADED_BY_FORCE && distance[q] - need.value < loaded_margin[q]) {
            loaded_margin[q] = distance[q] - need.value;
            line.loaded[q] = need.reason;
            line.loaded_value[q] = distance[q];
            line.loaded_min[q] = need.value;
          }
          if (!(distance[q] - need.value < margin[q])) continue;
          margin[q] = distance[q] - need.value;
          *value[q] = distance[q];
          *minimum[q] = need.value;
          *name[q] = need.name;
          line.reason[q] = need.reason;
        }
      }
      for (int q = 0; q < 4; ++q)
        if (line.reason[q].why != EDGE_UNLOADED) line.loaded[q] = EDGE_REASON{};
      if (s.first >= 0) {
        line.first = index[s.first];
        line.second = index[s.second];
      }
      lines.append(line);
    }
    if (groups.size() == 2) {
      // One fastener of each circle: the larger rule of both.
      const MEMBER_SPACINGS s = Arrangement_Spacings(all, all_rules, &all_groups);
      const PAIR_RULE rule = Larger_Rule(group_rules[0], group_rules[1]);
      SPACING_LINE line;
      line.group = QStringLiteral("Kreis 1 und 2");
      line.member = spacing_member_name(m);
      line.rule = sources[0] == sources[1] ? sources[0] : sources[0] + QStringLiteral("; ") + sources[1];
      line.plate = rule.plate;
      line.a1 = s.a1;
      line.a2 = s.a2;
      line.a1_min = rule.a1;
      line.a2_min = rule.a2;
      line.left = line.right = line.upper = line.lower = kInfinite;
      line.left_min = line.right_min = line.upper_min = line.lower_min = 0.0;
      line.left_name = line.right_name = line.upper_name = line.lower_name = "";
      if (s.first >= 0) {
        line.first = numbers[s.first];
        line.second = numbers[s.second];
      }
      lines.append(line);
    }
  }
  return lines;
}

QVector<CIRCLE_PLATE_SPACING> BRAMID_2_DATA::circle_plate_spacings() {
  BRAMID_2_INPUT& in = input;
  QVector<CIRCLE_PLATE_SPACING> out;
  const int count = in.anordnung == 4 ? 2 : in.anordnung == 3 ? 1 : 0;
  const VM_DATA_MASKE* masks[2] = {&in.vm_kreis1, &in.vm_kreis2};
  const int n[2] = {in.n_r1, in.n_r2};
  const double r[2] = {in.r1, in.r2};
  for (int m = 0; m < 2; ++m) {
    if (!Is_Metal_Plate(m == 0 ? in.holzart_sh : in.holzart_mh)) continue;
    for (int i = 0; i < count; ++i) {
      const VM_DATA_MASKE& k = *masks[i];
      CIRCLE_PLATE_SPACING c;
      c.circle = i + 1;
      c.member = spacing_member_name(m);
      c.d0 = Mask_Plate_Hole(k).d0;
      // Fewer than three places have no second line across a chord.
      c.p2 = Circle_Bearing_Spacings(n[i], r[i], 0, 0.0).p2;
      c.p2_min = 1.2 * c.d0;
      if (std::isfinite(c.p2)) out.append(c);
    }
  }
  return out;
}

QVector<GRID_PLATE_SPACING> BRAMID_2_DATA::grid_plate_spacings() {
  BRAMID_2_INPUT& in = input;
  QVector<GRID_PLATE_SPACING> out;
  if (in.anordnung < 0 || in.anordnung > 2 || vm_gruppe.positionen.isEmpty()) return out;
  if (!Is_Metal_Plate(in.holzart_sh) && !Is_Metal_Plate(in.holzart_mh)) return out;
  // The lines of the holes that stand, and the forces on them, as the
  // bearing reads them.
  LOCHLEIBUNG_MASSGEBEND m;
  if (!Bearing_Plate_Setup(this, &m) || !m.loecher.known) return out;
  const PLATE_LINE_LOADS forces = plate_line_loads(m);
  const double delta = Grid_Lines_Angle(in);
  QVector<QPointF> points;
  points.reserve(vm_gruppe.positionen.size());
  for (const VM_POSITION& p : vm_gruppe.positionen) points.append(QPointF(p.pos[0], p.pos[1]));
  const int n = static_cast<int>(points.size());
  for (int member = 0; member < 2; ++member) {
    if (!Is_Metal_Plate(member == 0 ? in.holzart_sh : in.holzart_mh)) continue;
    const double d0 = Mask_Plate_Hole(in.vm_raster).d0;
    // Every two holes at least 2.4 d0 apart: the plate's pair rule.
    const PAIR_RULE rule = spacing_rule(&in.vm_raster, member);
    const MEMBER_SPACINGS pairs = Arrangement_Spacings(points, QVector<PAIR_RULE>(points.size(), rule));
    const bool kept = pairs.first < 0;
    for (int l = 0; l < 2; ++l) {
      const LINE_FAMILY& family = m.loecher.family[l];
      if (family.pairs.empty()) continue;
      // Each pair of lines: the first combination whose force on a hole of
      // either line reads this family (along its lines, or along neither),
      // with that hole and whether the force runs along the lines.
      struct LOAD {
        int combination = -1, hole = -1, along = -1;
      };
      std::vector<LOAD> load(family.pairs.size());
      if (forces.known) {
        for (int j = 0; j < n && static_cast<size_t>(j) < forces.hole.size(); ++j) {
          const PLATE_LINE_LOADS::LOAD& read = forces.hole[static_cast<size_t>(j)][static_cast<size_t>(l)];
          if (read.combination < 0) continue;
          const LOAD here{read.combination, j, read.along};
          const HOLE_IN_LINES& h = family.holes[static_cast<size_t>(j)];
          for (const int pair : {h.pair_minus, h.pair_plus}) {
            if (pair < 0) continue;
            LOAD& at = load[static_cast<size_t>(pair)];
            if (at.combination < 0 || here.combination < at.combination ||
                (here.combination == at.combination && here.hole < at.hole))
              at = here;
          }
        }
      }
      // The pair with the least margin to its minimum, a loaded one first.
      int best = -1;
      double best_margin = HUGE_VAL;
      bool best_loaded = false;
      for (size_t q = 0; q < family.pairs.size(); ++q) {
        const LINE_PAIR& pair = family.pairs[q];
        const bool loaded = !forces.known || load[q].combination >= 0;
        const double margin = pair.p2 - (pair.staggered && kept ? 1.2 : 2.4) * d0;
        if (best < 0 || (loaded && !best_loaded) || (loaded == best_loaded && margin < best_margin)) {
          best = static_cast<int>(q);
          best_margin = margin;
          best_loaded = loaded;
        }
      }
      const LINE_PAIR& pair = family.pairs[static_cast<size_t>(best)];
      GRID_PLATE_SPACING g;
      g.lines = l;
      g.member = spacing_member_name(member);
      g.d0 = d0;
      g.p2 = pair.p2;
      g.staggered = pair.staggered ? 1 : 0;
      g.pairs_kept = kept ? 1 : 0;
      g.p2_min = (g.staggered && g.pairs_kept ? 1.2 : 2.4) * d0;
      g.delta_deg = delta;
      g.steps = pair.steps;
      g.a1 = in.vm_dx;
      g.loaded = best_loaded ? 1 : 0;
      if (forces.known) {
        const LOAD& at = load[static_cast<size_t>(best)];
        g.combination = at.combination;
        g.hole = at.hole;
        g.along = at.along;
      }
      out.append(g);
    }
  }
  return out;
}

QString Grid_Plate_Spacing_Formula(const GRID_PLATE_SPACING& g) {
  const QString k = g.steps > 1 ? QString::number(g.steps) + QLatin1Char(' ') : QString();
  if (g.lines == 0) return QStringLiteral("Reihenabstand quer zu den Zeilen p2 = %1a2").arg(k);
  if (std::fabs(g.delta_deg - 90.0) < 1e-9) return QStringLiteral("Reihenabstand quer zu den Spalten p2 = %1a1").arg(k);
  return QStringLiteral("Reihenabstand quer zu den Spalten p2 = %1a1 |sin δ| (δ = %2° zwischen Zeilen und Spalten)")
      .arg(k, QString::fromStdString(Stated_Decimals_Text(g.delta_deg, 1, kMemberAngleDecimals)));
}

QString Grid_Plate_Spacing_Minimum(const GRID_PLATE_SPACING& g) {
  return g.staggered && g.pairs_kept ? QStringLiteral("1,2 d0") : QStringLiteral("2,4 d0");
}

QString Grid_Plate_Spacing_Force(const GRID_PLATE_SPACING& g) {
  if (g.combination < 0 || g.hole < 0) return QString();
  const QString how = g.along == 1 ? (g.lines == 0 ? QStringLiteral("Kraft längs der Zeilen")
                                                   : QStringLiteral("Kraft längs der Spalten"))
                                   : QStringLiteral("Kraft schräg zu Zeilen und Spalten");
  return QStringLiteral("%1 in Last %2, Nr. %3").arg(how).arg(g.combination + 1).arg(g.hole + 1);
}

QString BRAMID_2_DATA::arrangement_refusal(bool with_remedy) {
  BRAMID_2_INPUT& in = input;
  QStringList reasons;
  if (in.anordnung == 3 || in.anordnung == 4) {
    if (!(in.r1 > 0.0))
      reasons << QStringLiteral("Kreis 1: Radius r1 = %1; ein Radius muss größer als 0 sein.")
                     .arg(Stated_Length_Text(in.r1));
    if (in.anordnung == 4 && !(in.r2 > 0.0))
      reasons << QStringLiteral("Kreis 2: Radius r2 = %1; ein Radius muss größer als 0 sein.")
                     .arg(Stated_Length_Text(in.r2));
    if (in.anordnung == 4) {
      QString member;
      const double minimum = circles_distance_min(&member);
      const double apart = std::fabs(in.r1 - in.r2);
      if (apart < minimum - kAreaBoundaryTolerance)
        reasons << QStringLiteral("Kreise 1 und 2: Abstand |r1 - r2| = %1 (Mindestabstand, %2).")
                       .arg(shortfall_text(apart, minimum), member);
    }
  }
  const QList<VM_POSITION>& p = vm_gruppe.positionen;
  std::vector<QPointF> places;
  places.reserve(p.size());
  for (const VM_POSITION& q : p) places.emplace_back(q.pos[0], q.pos[1]);
  const std::vector<int> same = First_Near_Points(places, kAreaBoundaryTolerance);
  for (int i = 0; i < p.size() && reasons.size() < 8; ++i) {
    const int j = same[static_cast<size_t>(i)];
    if (j < 0) continue;
    reasons << QStringLiteral("Verbindungsmittel %1 und %2 liegen auf demselben Punkt (%3, %4).")
                   .arg(i + 1)
                   .arg(j + 1)
                   .arg(p[i].pos[0], 0, 'f', 1)
                   .arg(p[i].pos[1], 0, 'f', 1);
  }
  if (reasons.isEmpty()) {
    for (const SPACING_LINE& l : arrangement_spacing_lines()) {
      const QString where = l.group.isEmpty() ? l.member : l.group + QStringLiteral(", ") + l.member;
      // Ends and edges: the loaded ones by the fasteners' forces (the layout
      // keeps the fasteners inside the distances of the ticked ones).
      static const char* const places[4] = {"Ende links", "Ende rechts", "Rand oben", "Rand unten"};
      const double value[4] = {l.left, l.right, l.upper, l.lower};
      const double minimum[4] = {l.left_min, l.right_min, l.upper_min, l.lower_min};
      const char* const name[4] = {l.left_name, l.right_name, l.upper_name, l.lower_name};
      for (int q = 0; q < 4 && reasons.size() < 8; ++q) {
        if (!std::isfinite(value[q]) || !(value[q] < minimum[q] - kAreaBoundaryTolerance)) continue;
        const QString why = Edge_Reason_Text(q, l.reason[q], false);
        const SHORTFALL_TEXTS short_of = Shortfall_Texts(value[q], minimum[q]);
        reasons << QStringLiteral("%1, %2 (%3): Verbindungsmittel %4: %5 < %6 = %7%8")
                       .arg(where, QString::fromUtf8(places[q]), l.rule)
                       .arg(l.reason[q].fastener + 1)
                       .arg(short_of.value, QString::fromLatin1(name[q]), short_of.minimum,
                            why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')'));
      }
      if (l.first < 0) continue;
      QStringList broken;
      if (l.plate) {
        broken << QStringLiteral("Abstand %1").arg(shortfall_text(l.a1, l.a1_min));
      } else {
        if (l.a1 < l.a1_min - kAreaBoundaryTolerance)
          broken << QStringLiteral("a1 = %1").arg(shortfall_text(l.a1, l.a1_min));
        if (l.a2 < l.a2_min - kAreaBoundaryTolerance)
          broken << QStringLiteral("a2 = %1").arg(shortfall_text(l.a2, l.a2_min));
      }
      reasons << QStringLiteral("%1 (%2): %3 (Verbindungsmittel %4 und %5)")
                     .arg(where, l.rule, broken.join(QStringLiteral(", ")))
                     .arg(l.first + 1)
                     .arg(l.second + 1);
    }
    for (const CIRCLE_PLATE_SPACING& c : circle_plate_spacings()) {
      if (!(c.p2 < c.p2_min - kAreaBoundaryTolerance)) continue;
      const SHORTFALL_TEXTS p2 = Shortfall_Texts(c.p2, c.p2_min);
      reasons << QStringLiteral(
                     "Kreis %1, %2 (%3): Reihenabstand p2 = r (cos(π/n) - cos(3π/n)) = %4 < "
                     "1,2 d0 = %5 (d0 = %6)")
                     .arg(c.circle)
                     .arg(c.member, Plate_Spacing_Table(Connection_Plate_Kind(input)), p2.value, p2.minimum,
                          Stated_Length_Text(c.d0));
    }
    // A grid's rows and columns in a plate: the spacing across them that
    // the bearing of its holes takes, where a force reads them. The remedy
    // of a family once (two plates read the same lines).
    QString remedies[2];
    bool remedy_known[2] = {false, false};
    for (const GRID_PLATE_SPACING& g : grid_plate_spacings()) {
      if (!g.loaded || !(g.p2 < g.p2_min - kAreaBoundaryTolerance)) continue;
      const SHORTFALL_TEXTS p2 = Shortfall_Texts(g.p2, g.p2_min);
      reasons << QStringLiteral("%1 (%2): %3 = %4 < %5 = %6 (d0 = %7)")
                     .arg(g.member, Plate_Spacing_Table(Connection_Plate_Kind(input)), Grid_Plate_Spacing_Formula(g),
                          p2.value, Grid_Plate_Spacing_Minimum(g), p2.minimum, Stated_Length_Text(g.d0));
      // Which force reads the lines, and what keeps the minimum, on a line
      // of its own (a line of the list holds at most 255 characters).
      QStringList why;
      const QString force = Grid_Plate_Spacing_Force(g);
      if (!force.isEmpty()) why << force;
      if (with_remedy && (g.lines == 0 || g.lines == 1)) {
        if (!remedy_known[g.lines]) remedies[g.lines] = grid_plate_remedy(g);
        remedy_known[g.lines] = true;
        if (!remedies[g.lines].isEmpty()) why << remedies[g.lines];
      }
      if (!why.isEmpty()) reasons << QStringLiteral("  ") + why.join(QStringLiteral("; "));
    }
  }
  if (reasons.isEmpty()) return QString();
  return QStringLiteral("Fehler! Die Anordnung hält die Mindestabstände nicht ein:\n") +
         reasons.join(QLatin1Char('\n'));
}

QString BRAMID_2_DATA::material_refusal() const {
  const BRAMID_2_INPUT& in = input;
  QStringList lines;
  const struct {
    int kind, grade, service_class;
    BRAMID_2_STAB_TYP member;
  } members[] = {{in.holzart_sh, in.guete_sh, in.nkl_sh, SH_LINKS}, {in.holzart_mh, in.guete_mh, in.nkl_mh, MH_LINKS}};
  // The combinations by load-duration class, permanent to earthquake.
  std::array<QStringList, LDC_FREE> combinations;
  for (const KNOTEN_SCHNITTGROESSEN& last : lasten)
    if (last.kled >= LDC_PERMANENT && last.kled < LDC_FREE) combinations[last.kled] << last.name;
  for (const auto& m : members) {
    const QString name = member_name(m.member, in.schnittig == 1 ? 1 : 2);
    const QString material = cp437::to_qstring(Material_Name(m.kind, m.grade));
    if (!Member_Has_K_Mod(m.kind, m.grade, m.service_class, kAnyLoadDuration, FREE_CLASS_K_MOD::GIVEN)) {
      lines << QStringLiteral(
                   "%1: %2 hat in Nutzungsklasse %3 keinen Modifikationsbeiwert kmod (DIN EN 1995-1-1, "
                   "Tab. 3.1); die Verbindung kann nicht bemessen werden.")
                   .arg(name, material)
                   .arg(m.service_class);
      continue;
    }
    // A combination of a load-duration class for which the material has none.
    for (int kled = LDC_PERMANENT; kled < LDC_FREE; ++kled) {
      const QStringList& names = combinations[static_cast<size_t>(kled)];
      if (names.isEmpty() || Member_K_Mod(m.kind, m.grade, m.service_class, kled).source != K_MOD_SOURCE::REFUSED)
        continue;
      constexpr int kNamed = 3;
      QStringList named;
      for (int i = 0; i < names.size() && i < kNamed; ++i) named << QStringLiteral("\"%1\"").arg(names[i]);
      QString which = named.join(QStringLiteral(", "));
      if (names.size() > kNamed) which += QStringLiteral(" und %1 weitere").arg(names.size() - kNamed);
      lines << QStringLiteral(
                   "%1: %2 hat in Nutzungsklasse %3 bei der Lasteinwirkungsdauer %4 keinen Modifikationsbeiwert "
                   "kmod (DIN EN 1995-1-1, Tab. 3.1): %5 %6; die Verbindung kann nicht bemessen werden.")
                   .arg(name, material)
                   .arg(m.service_class)
                   .arg(kled_name(kled, 1),
                        names.size() == 1 ? QStringLiteral("Lastkombination") : QStringLiteral("Lastkombinationen"),
                        which);
    }
  }
  if (lines.isEmpty()) return QString();
  return QStringLiteral("Fehler! Kein kmod für den Werkstoff:\n") + lines.join(QLatin1Char('\n'));
}

namespace {

// The groups the arrangement lays out, with their names in a refusal.
struct REFUSED_GROUP {
  const char* name;
  const VM_DATA_MASKE* mask;
};
QVector<REFUSED_GROUP> laid_out_groups(const BRAMID_2_INPUT& in) {
  if (in.anordnung >= 0 && in.anordnung <= 2) return {{"Raster", &in.vm_raster}};
  if (in.anordnung == 3) return {{"Kreis 1", &in.vm_kreis1}};
  if (in.anordnung == 4) return {{"Kreis 1", &in.vm_kreis1}, {"Kreis 2", &in.vm_kreis2}};
  return {};
}

// Whether the fasteners of the group laid out are driven from both side
// members: a place that takes one from each (side 0 of a nail), or places
// from side member 1 and places from side member 2.
bool driven_from_both_faces(const QList<VM_POSITION>& positions, const VM_DATA_MASKE* mask) {
  bool first = false, second = false;
  for (const VM_POSITION& p : positions) {
    if (p.maske != mask) continue;
    if (p.seite == 0) return true;
    first = first || p.seite == 1;
    second = second || p.seite == 2;
  }
  return first && second;
}

}  // namespace

QString BRAMID_2_DATA::fastener_member_refusal() const {
  const BRAMID_2_INPUT& in = input;
  QStringList lines;
  for (const REFUSED_GROUP& g : laid_out_groups(in)) {
    const char* text =
        Fastener_Member_Text(g.mask->vm_typ, in.holzart_sh, in.holzart_mh, "keine Bemessung möglich"_dos);
    if (text != nullptr) lines << QString::fromLatin1(g.name) + QStringLiteral(": ") + cp437::to_qstring(text);
  }
  return lines.join(QLatin1Char('\n'));
}

QString BRAMID_2_DATA::nail_overlap_refusal(QString* fasteners) const {
  const BRAMID_2_INPUT& in = input;
  QStringList lines;
  int kinds = 0;  // 1 nails, 2 staples
  for (const REFUSED_GROUP& g : laid_out_groups(in)) {
    if (!driven_from_both_faces(vm_gruppe.positionen, g.mask)) continue;
    const VM_DATA_MASKE& m = *g.mask;
    const GROUP_NAIL_OVERLAP o =
        Nail_Overlap_From_Both_Faces(m.vm_typ, m.d, m.l, in.t_sh, in.t_mh, in.schnittig, in.holzart_mh);
    if (o.state != NAIL_OVERLAP_REFUSED) continue;
    // t - t2 and 4 d as typed, with the decimals that show where the one lies
    // against the other.
    const FIGURES_APART f = Typed_Figures_Apart(Typed_Value(o.t - o.t2), Typed_Value(4.0 * o.d), false, 1, 1);
    // Staples take the nails' rule (EN 1995-1-1, 8.4(1)).
    const bool staples = m.vm_typ == FT_STAPLE;
    const QString which = staples ? QStringLiteral("Klammern") : QStringLiteral("Nägel");
    const QString clause = staples ? QStringLiteral("DIN EN 1995-1-1, 8.4(1) mit 8.3.1.1(7), Bild 8.4")
                                   : QStringLiteral("DIN EN 1995-1-1, 8.3.1.1(7), Bild 8.4");
    lines << QStringLiteral(
                 "%1: %6 von beiden Seiten übergreifen sich im Mittenholz: t - t2 = %2 - %3 = %4 mm ≤ 4 d = %5 mm "
                 "(t Dicke des Mittenholzes, t2 Einschlagtiefe der %6; %7)")
                 .arg(QString::fromLatin1(g.name), QString::fromStdString(Stated_Decimals_Text(o.t, 1)),
                      QString::fromStdString(Stated_Decimals_Text(o.t2, 1)), f.value, f.limit, which, clause);
    kinds |= staples ? 2 : 1;
  }
  const QString what = kinds == 0   ? QString()
                       : kinds == 2 ? QStringLiteral("Klammern")
                       : kinds == 1 ? QStringLiteral("Nägel")
                                    : QStringLiteral("Nägel und Klammern");
  if (fasteners != nullptr) *fasteners = what;
  // What mends it, once below the groups (a line of the print list holds 255
  // characters).
  if (!lines.isEmpty())
    lines << QStringLiteral(
                 "Die Verbindung kann nicht bemessen werden => kürzere %1 oder ein dickeres Mittenholz wählen!")
                 .arg(what);
  return lines.join(QLatin1Char('\n'));
}

QString BRAMID_2_DATA::arrangement_message(bool limiting_only) {
  const QString material = material_refusal();
  if (!material.isEmpty()) return material;
  const QString fastener = fastener_member_refusal();
  if (!fastener.isEmpty()) return fastener;
  const QString overlap = nail_overlap_refusal();
  if (!overlap.isEmpty()) return overlap;
  const QString plate = plate_refusal();
  if (!plate.isEmpty()) return plate;
  if (vm_gruppe.positionen.isEmpty()) return no_fastener_text(limiting_only);
  return arrangement_refusal();
}
