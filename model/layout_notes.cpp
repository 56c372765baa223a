// What the engineer is told about the fasteners that a connection check
// leaves out: fewer fasteners placed than the grid or the circles ask for,
// none placed at all (with the distances and lengths that bound the area),
// and a position without load combinations.
#include <cmath>

#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "vm_typed_limits.h"

namespace {

enum { A3T = 2, A3C = 3, A4T = 4, A4C = 5 };

// A length as the notes write it (mm): whole millimetres, one decimal where
// the value has one.
QString number(double v) {
  const double tenths = std::round(v * 10.0) / 10.0;
  const bool whole = std::fabs(tenths - std::round(tenths)) < 1e-9;
  return QString::number(tenths, 'f', whole ? 0 : 1);
}

// One distance of a member with its name (a3,t or a3,c; a4,t or a4,c).
struct DISTANCE {
  const char* name;
  double value;
};

DISTANCE distance(const double* a, int loaded, int t_index, int c_index, const char* t_name, const char* c_name) {
  return loaded ? DISTANCE{t_name, a[t_index]} : DISTANCE{c_name, a[c_index]};
}

// A typed length against the distance it must reach, as the notes state
// them: the length as typed, the distance in whole millimetres or with one
// decimal where it has one, at least with the length's decimals, or with as
// many more as show the length on its side of it (79.99 mm against 80 mm:
// "79.99 mm < ... 80.00 mm"). The relation is decided on the values as
// typed.
struct RELATION {
  bool fits;
  QString value, limit;
};
RELATION relation(double value, double limit) {
  const bool fits = !Typed_Below_Product(value, 1.0, limit);
  const FIGURES_APART f = Typed_Figures_Apart(value, limit, fits, 0, Stated_Decimals(limit, 0, 1));
  return {fits, f.value + QStringLiteral(" mm"), f.limit + QStringLiteral(" mm")};
}

// What bounds the usable strip of one member: its width against the two
// edge distances, its overhangs beyond the node against the end distances.
// A relation that leaves no room reads "<". With limiting_only the lines
// whose relations all leave room are left out.
QStringList member_limits(const QString& name, double b, double l1, double l2, DISTANCE upper, DISTANCE lower,
                          DISTANCE left, DISTANCE right, bool limiting_only, bool* all_fit) {
  const double edges = upper.value + lower.value;
  const RELATION width = relation(b, edges), to_left = relation(l1, left.value), to_right = relation(l2, right.value);
  const bool wide = width.fits, left_fits = to_left.fits, right_fits = to_right.fits;
  *all_fit = *all_fit && wide && left_fits && right_fits;
  const QString width_line =
      QStringLiteral("%1: Breite b = %2 %3 Randabstände %4 + %5 = %6 + %7 = %8")
          .arg(name, width.value, QString::fromUtf8(wide ? "≥" : "<"), QString::fromLatin1(upper.name),
               QString::fromLatin1(lower.name), number(upper.value), number(lower.value), width.limit);
  const QString length_line =
      QStringLiteral(
          "%1: Überstand links l1 = %2 %3 Hirnholzabstand %4 = %5, rechts l2 = %6 %7 Hirnholzabstand %8 = %9")
          .arg(name, to_left.value, QString::fromUtf8(left_fits ? "≥" : "<"), QString::fromLatin1(left.name),
               to_left.limit, to_right.value, QString::fromUtf8(right_fits ? "≥" : "<"),
               QString::fromLatin1(right.name), to_right.limit);
  QStringList lines;
  if (!limiting_only || !wide) lines << width_line;
  if (!limiting_only || !left_fits || !right_fits) lines << length_line;
  return lines;
}

}  // namespace

QString BRAMID_2_DATA::omitted_fasteners_note() const {
  const int placed = vm_gruppe.positionen.size();
  const int asked = vm_gruppe.requested;
  if (placed <= 0 || placed >= asked) return QString();
  return QStringLiteral(
             "Nur %1 von %2 Verbindungsmitteln liegen im zulässigen Bereich; die übrigen %3 werden nicht "
             "nachgewiesen.")
      .arg(placed)
      .arg(asked)
      .arg(asked - placed);
}

QString BRAMID_2_DATA::layout_limits_text(bool limiting_only) {
  BRAMID_2_INPUT& in = input;
  struct GROUP {
    VM_DATA_MASKE* mask;
    const char* name;
  };
  QVector<GROUP> groups;
  if (in.anordnung >= 0 && in.anordnung <= 2)
    groups = {{&in.vm_raster, nullptr}};
  else if (in.anordnung == 3)
    groups = {{&in.vm_kreis1, nullptr}};
  else if (in.anordnung == 4)
    groups = {{&in.vm_kreis1, "Kreis 1"}, {&in.vm_kreis2, "Kreis 2"}};

  const int variant = in.schnittig == 1 ? 1 : 2;
  const QString side = member_name(SH_LINKS, variant);
  const QString middle = member_name(MH_LINKS, variant);
  QStringList lines;
  lines << QStringLiteral("Kein Verbindungsmittel liegt im zulässigen Bereich; ihn begrenzen:");
  bool all_fit = true;
  for (const GROUP& g : groups) {
    // The spacings of the layout (cal_Koordinaten_vm), the ends and edges
    // as makePolyAnschluss_vm takes them.
    Erg_Verbindungsmittel s{};
    cal_vm_abstaende_max(g.mask, &s);
    const QString prefix = g.name ? QString::fromLatin1(g.name) + QStringLiteral(", ") : QString();
    lines << member_limits(prefix + side, in.b_sh, in.l1_sh, in.l2_sh,
                           distance(s.a_1, in.rand_sh_o_zug, A4T, A4C, "a4,t (oben)", "a4,c (oben)"),
                           distance(s.a_1, in.rand_sh_u_zug, A4T, A4C, "a4,t (unten)", "a4,c (unten)"),
                           distance(s.a_1, in.rand_sh_l_zug, A3T, A3C, "a3,t", "a3,c"),
                           distance(s.a_1, in.rand_sh_r_zug, A3T, A3C, "a3,t", "a3,c"), limiting_only, &all_fit);
    lines << member_limits(prefix + middle, in.b_mh, in.l1_mh, in.l2_mh,
                           distance(s.a_2, in.rand_mh_o_zug, A4T, A4C, "a4,t (oben)", "a4,c (oben)"),
                           distance(s.a_2, in.rand_mh_u_zug, A4T, A4C, "a4,t (unten)", "a4,c (unten)"),
                           distance(s.a_2, in.rand_mh_l_zug, A3T, A3C, "a3,t", "a3,c"),
                           distance(s.a_2, in.rand_mh_r_zug, A3T, A3C, "a3,t", "a3,c"), limiting_only, &all_fit);
  }
  if (all_fit)
    lines << QStringLiteral(
        "Die Abstände lassen Platz, aber keine Position der Anordnung liegt im gemeinsamen Bereich beider Hölzer.");
  return lines.join(QLatin1Char('\n'));
}

QString BRAMID_2_DATA::no_fastener_text(bool limiting_only) {
  return QStringLiteral("Fehler! zu wenig Verbindungsmittel im Seitenholz\n") + layout_limits_text(limiting_only);
}

QString BRAMID_2_DATA::no_loads_note() { return QStringLiteral("Keine Lasten: es gibt nichts nachzuweisen."); }

namespace {

// A utilisation of the fastener check as a percentage; "nicht nachweisbar"
// where a fastener could not be verified.
QString percent(double u) {
  if (!(u < kNotVerifiable)) return QStringLiteral("nicht nachweisbar");
  return QString::number(u * 100.0, 'f', 0) + QStringLiteral(" %");
}

}  // namespace

QString BRAMID_2_DATA::equilibrium_note(int lastfall, bool brief) const {
  if (lastfall < 0 || lastfall >= lasten.size() || Node_In_Equilibrium(input, lasten[lastfall])) return QString();
  QString text;
  if (brief) {
    text = QStringLiteral("Knoten nicht im Gleichgewicht: beide Stabgruppen bemessen");
  } else {
    double sums[3];
    Node_Sums(input, lasten[lastfall], sums);
    auto value = [](double v) { return QString::number(std::fabs(v) < 0.0005 ? 0.0 : v, 'f', 3); };
    text = QStringLiteral(
               "Knoten nicht im Gleichgewicht (ΣH = %1 kN, ΣV = %2 kN, ΣM = %3 kNm): "
               "Verbindung bemessen für die Schnittgrößen beider Stabgruppen")
               .arg(value(sums[0]), value(sums[1]), value(sums[2]));
  }
  // After a fastener check that designed both loads: the one that governed.
  if (input.nw_verbindungsmittel && lastfall < vm_ergebnisse.size() && lastfall < vm_gruppe.lastfaelle.size() &&
      vm_ergebnisse[lastfall].ausnutzung_andere >= 0.0) {
    const int governing = vm_gruppe.lastfaelle[lastfall].gruppe;
    text += QStringLiteral(", maßgebend %1 mit %2 (%3: %4)")
                .arg(Member_Group_Label(governing, input), percent(Combination_Demand(vm_ergebnisse[lastfall])),
                     Member_Group_Label(1 - governing, input), percent(vm_ergebnisse[lastfall].ausnutzung_andere));
  }
  return text + QLatin1Char('.');
}
