// The arrangement against the minimum spacings and distances of every member
// it passes through: the lines the print list states, and the refusal of an
// arrangement that the check cannot take (a circle without a radius, circles
// too close, fasteners closer than a member's rules allow).
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "bramid_2_data.h"
#include "check_shared.h"
#include "layout.h"
#include "outlines.h"
#include "vm_spacing.h"

namespace {

enum { A1 = 0, A2, A3T, A3C, A4T, A4C };

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// A length as the messages write it: one decimal.
QString mm(double v) { return QString::number(v, 'f', 1) + QStringLiteral(" mm"); }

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

}  // namespace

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
    const int table = en_table(member == 0 ? e.spacing_status_1 : e.spacing_status_2);
    if (rule.plate)
      *source = QStringLiteral("DIN EN 1993-1-8, Tab. 3.3 (2,4 d0)");
    else if (table > 0)
      *source = QStringLiteral("DIN EN 1995-1-1, Tab. 8.%1").arg(table);
    else
      *source = QStringLiteral("Zulassung des Verbindungsmittels");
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
  const double delta = in.alfa_sh - in.alfa_mh;
  for (int m = 0; m < 2; ++m) {
    const bool side = m == 0;
    const double h = (side ? in.b_sh : in.b_mh) / 2.0;
    const MEMBER_STRIP_OUTLINE outline{m,
                                       h,
                                       side ? in.l1_sh : in.l1_mh,
                                       side ? in.l2_sh : in.l2_mh,
                                       Flush_End_Offset(side ? in.buendig_l1_sh : in.buendig_l1_mh, h, delta),
                                       Flush_End_Offset(side ? in.buendig_l2_sh : in.buendig_l2_mh, h, delta),
                                       side ? in.alfa_sh : in.alfa_mh};
    const int loaded_upper = side ? in.rand_sh_o_zug : in.rand_mh_o_zug;
    const int loaded_lower = side ? in.rand_sh_u_zug : in.rand_mh_u_zug;
    const int loaded_left = side ? in.rand_sh_l_zug : in.rand_mh_l_zug;
    const int loaded_right = side ? in.rand_sh_r_zug : in.rand_mh_r_zug;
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
      QVector<QPointF> points;
      QVector<PAIR_RULE> rules;
      QVector<int> index;
      for (int k = 0; k < all.size(); ++k)
        if (all_groups[k] == g) {
          points.append(all[k]);
          rules.append(all_rules[k]);
          index.append(numbers[k]);
        }
      const PAIR_RULE& rule = group_rules[g];
      Erg_Verbindungsmittel e{};
      cal_vm_abstaende_max(groups[g].mask, &e);
      const double* a = side ? e.a_1 : e.a_2;
      const MEMBER_SPACINGS s = Arrangement_Spacings(points, rules);
      const EDGE_DISTANCES d = Arrangement_Edge_Distances(points, outline);
      SPACING_LINE line;
      line.group = QString::fromUtf8(groups[g].name);
      line.member = spacing_member_name(m);
      line.rule = sources[g];
      line.plate = rule.plate;
      line.a1 = s.a1;
      line.a2 = s.a2;
      line.a1_min = rule.a1;
      line.a2_min = rule.a2;
      line.left = d.left;
      line.right = d.right;
      line.upper = d.upper;
      line.lower = d.lower;
      line.left_min = loaded_left ? a[A3T] : a[A3C];
      line.right_min = loaded_right ? a[A3T] : a[A3C];
      line.upper_min = loaded_upper ? a[A4T] : a[A4C];
      line.lower_min = loaded_lower ? a[A4T] : a[A4C];
      line.left_name = rule.plate ? "e" : loaded_left ? "a3,t" : "a3,c";
      line.right_name = rule.plate ? "e" : loaded_right ? "a3,t" : "a3,c";
      line.upper_name = rule.plate ? "e" : loaded_upper ? "a4,t" : "a4,c";
      line.lower_name = rule.plate ? "e" : loaded_lower ? "a4,t" : "a4,c";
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

QString BRAMID_2_DATA::arrangement_refusal() {
  BRAMID_2_INPUT& in = input;
  QStringList reasons;
  if (in.anordnung == 3 || in.anordnung == 4) {
    if (!(in.r1 > 0.0))
      reasons << QStringLiteral("Kreis 1: Radius r1 = %1; ein Radius muss größer als 0 sein.").arg(mm(in.r1));
    if (in.anordnung == 4 && !(in.r2 > 0.0))
      reasons << QStringLiteral("Kreis 2: Radius r2 = %1; ein Radius muss größer als 0 sein.").arg(mm(in.r2));
    if (in.anordnung == 4) {
      QString member;
      const double minimum = circles_distance_min(&member);
      const double apart = std::fabs(in.r1 - in.r2);
      if (apart < minimum - kAreaBoundaryTolerance)
        reasons << QStringLiteral("Kreise 1 und 2: Abstand |r1 - r2| = %1 < %2 (Mindestabstand, %3).")
                       .arg(mm(apart), mm(minimum), member);
    }
  }
  const QList<VM_POSITION>& p = vm_gruppe.positionen;
  for (int i = 0; i < p.size() && reasons.size() < 8; ++i)
    for (int j = i + 1; j < p.size(); ++j)
      if (std::hypot(p[j].pos[0] - p[i].pos[0], p[j].pos[1] - p[i].pos[1]) < kAreaBoundaryTolerance) {
        reasons << QStringLiteral("Verbindungsmittel %1 und %2 liegen auf demselben Punkt (%3, %4).")
                       .arg(i + 1)
                       .arg(j + 1)
                       .arg(p[i].pos[0], 0, 'f', 1)
                       .arg(p[i].pos[1], 0, 'f', 1);
        break;
      }
  if (reasons.isEmpty()) {
    for (const SPACING_LINE& l : arrangement_spacing_lines()) {
      if (l.first < 0) continue;
      const QString where = l.group.isEmpty() ? l.member : l.group + QStringLiteral(", ") + l.member;
      QStringList broken;
      if (l.plate) {
        broken << QStringLiteral("Abstand %1 < %2").arg(mm(l.a1), mm(l.a1_min));
      } else {
        if (l.a1 < l.a1_min - kAreaBoundaryTolerance)
          broken << QStringLiteral("a1 = %1 < %2").arg(mm(l.a1), mm(l.a1_min));
        if (l.a2 < l.a2_min - kAreaBoundaryTolerance)
          broken << QStringLiteral("a2 = %1 < %2").arg(mm(l.a2), mm(l.a2_min));
      }
      reasons << QStringLiteral("%1 (%2): %3 (Verbindungsmittel %4 und %5)")
                     .arg(where, l.rule, broken.join(QStringLiteral(", ")))
                     .arg(l.first + 1)
                     .arg(l.second + 1);
    }
  }
  if (reasons.isEmpty()) return QString();
  return QStringLiteral("Fehler! Die Anordnung hält die Mindestabstände nicht ein:\n") +
         reasons.join(QLatin1Char('\n'));
}

QString BRAMID_2_DATA::arrangement_message(bool limiting_only) {
  if (vm_gruppe.positionen.isEmpty()) return no_fastener_text(limiting_only);
  return arrangement_refusal();
}
