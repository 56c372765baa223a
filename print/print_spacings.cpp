// The spacings and distances of the arrangement against the minimums of
// every member it passes through, and each circle's spacing along the circle.
#include <QStringList>
#include <cmath>
#include <vector>

#include "outlines.h"
#include "print_internal.h"
#include "print_list.h"
#include "veskgrft.h"
#include "zoliwrt.h"

using namespace zqprint;

namespace {

// A distance of the table: the cell without a value where no two fasteners
// (no edge) give one.
double cell(double v) { return std::isfinite(v) ? v : OLI_NO_VALUE; }

QString mm(double v) { return QString::number(v, 'f', 1) + QStringLiteral(" mm"); }

// A value against its minimum: "≥" where it keeps it (within the layout's
// tolerance), else "<" with the decimals that show the value below.
struct RELATION {
  QString value, sign, minimum;
};
RELATION relation(double value, double minimum) {
  if (value >= minimum - kAreaBoundaryTolerance) return {mm(value), QStringLiteral("≥"), mm(minimum)};
  const SHORTFALL_TEXTS t = Shortfall_Texts(value, minimum);
  return {t.value, QStringLiteral("<"), t.minimum};
}

// A line of the chapter; one that states a minimum broken is followed by the
// short marked line that says so.
void text_line(FILE* file, const QString& line, bool marked) {
  OliText(file, "%s", dos(line).c_str());
  if (marked) OliTextMarked(file, dos(QStringLiteral("Mindestabstand nicht eingehalten")).c_str(), 0);
}

}  // namespace

void Print_Arrangement_Spacings(BRAMID_2_DATA* data, FILE* file) {
  if (!data || data->vm_gruppe.positionen.isEmpty()) return;
  // A group without a fastener has no minimums: the chapter says what is
  // missing, and nothing of spacings that were not checked.
  const BRAMID_2_INPUT& in = data->input;
  QStringList missing;
  const bool grid_arrangement = in.anordnung >= 0 && in.anordnung <= 2;
  std::vector<const VM_DATA_MASKE*> groups_of_arrangement{grid_arrangement ? &in.vm_raster : &in.vm_kreis1};
  if (in.anordnung == 4) groups_of_arrangement.push_back(&in.vm_kreis2);
  for (const VM_DATA_MASKE* mask : groups_of_arrangement)
    if (!Fastener_Chosen(*mask)) missing << Group_Not_Designable_Text(in, mask, No_Fastener_Text());
  if (!missing.isEmpty()) {
    OliHeading(file, 1, "%s", "Mindestabstände der Anordnung"_dos);
    OLI_setBookmark(file, 1, "Mindestabstaende der Anordnung");
    for (const QString& line : missing) OliTextMarked(file, dos(line).c_str(), 0);
    text_line(file,
              QStringLiteral("Ohne Verbindungsmittel gibt es keine Mindestabstände: die Abstände der Anordnung "
                             "sind nicht geprüft."),
              false);
    return;
  }
  const QVector<SPACING_LINE> lines = data->arrangement_spacing_lines();
  if (lines.isEmpty()) return;
  OliHeading(file, 1, "%s", "Mindestabstände der Anordnung"_dos);
  OLI_setBookmark(file, 1, "Mindestabstaende der Anordnung");

  // Two rows a line: the arrangement's values and the member's minimums.
  constexpr int kGroup = 14, kMember = 14, kWhat = 6;
  const int n = 2 * lines.size();
  std::vector<char> groups(static_cast<size_t>(n) * kGroup, '\0'), members(static_cast<size_t>(n) * kMember, '\0'),
      what(static_cast<size_t>(n) * kWhat, '\0');
  std::vector<double> v[6];
  for (std::vector<double>& column : v) column.assign(n, OLI_NO_VALUE);
  bool circles = false;
  for (int i = 0; i < lines.size(); ++i) {
    const SPACING_LINE& l = lines[i];
    circles = circles || !l.group.isEmpty();
    std::snprintf(&groups[2 * i * kGroup], kGroup, "%s", dos(l.group).c_str());
    std::snprintf(&members[2 * i * kMember], kMember, "%s", dos(l.member).c_str());
    std::snprintf(&what[2 * i * kWhat], kWhat, "%s", "vorh.");
    std::snprintf(&what[(2 * i + 1) * kWhat], kWhat, "%s", "min.");
    const double value[6] = {l.a1, l.plate ? INFINITY : l.a2, l.left, l.right, l.upper, l.lower};
    const double minimum[6] = {l.a1_min,   l.plate ? INFINITY : l.a2_min, l.left_min, l.right_min, l.upper_min,
                               l.lower_min};
    const bool has_distances = std::isfinite(l.left) || std::isfinite(l.upper);
    for (int j = 0; j < 6; ++j) {
      v[j][2 * i] = cell(value[j]);
      if (j < 2 || has_distances) v[j][2 * i + 1] = cell(minimum[j]);
    }
  }
  Columns c(circles ? 9 : 8);
  int k = 0;
  if (circles) Set_Column(c[k++], "Kreis", "TXT", kGroup, 0, groups.data());
  Set_Column(c[k++], "Bauteil", "TXT", kMember, 0, members.data());
  Set_Column(c[k++], "", "TXT", kWhat, 0, what.data());
  const char* const headings[6] = {"a╬\\1╬r"_dos,        "a╬\\2╬r"_dos,      "a╬\\3╬r links"_dos,
                                   "a╬\\3╬r rechts"_dos, "a╬\\4╬r oben"_dos, "a╬\\4╬r unten"_dos};
  for (int j = 0; j < 6; ++j) Set_Column(c[k++], headings[j], "mm", 7, 1, v[j].data());
  Write_Table(file, c, k, n);

  // Where each member's minimums come from, and which end and edge
  // distances apply and why: loaded (t) where a fastener's force points
  // towards the end or edge, or where the engineer ticked it; the fastener
  // whose distance the table states.
  for (const SPACING_LINE& l : lines) {
    const QString where = l.group.isEmpty() ? l.member : l.group + QStringLiteral(", ") + l.member;
    text_line(file, where + QStringLiteral(": ") + l.rule, false);
    if (!std::isfinite(l.left) || l.plate) continue;
    const char* const names[4] = {l.left_name, l.right_name, l.upper_name, l.lower_name};
    // An unloaded fastener nearest to its minimum where others push towards
    // the same end or edge: it is named, and the loaded one nearest to its
    // own minimum follows on a line of its own.
    const auto loaded_too = [&](int q) { return l.loaded[q].why == EDGE_LOADED_BY_FORCE; };
    const auto part = [&](int q) {
      const QString why =
          loaded_too(q) ? Edge_Reason_Text(q, l.reason[q]) + QStringLiteral(" bei Nr. %1").arg(l.reason[q].fastener + 1)
                        : Edge_Reason_Text(q, l.reason[q]);
      return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(names[q]), why);
    };
    text_line(file, QStringLiteral("%1: Enden links %2, rechts %3").arg(where, part(END_LEFT), part(END_RIGHT)), false);
    text_line(file, QStringLiteral("%1: Ränder oben %2, unten %3").arg(where, part(EDGE_UPPER), part(EDGE_LOWER)),
              false);
    static const char* const sides[4] = {"Ende links", "Ende rechts", "Rand oben", "Rand unten"};
    static const char* const t_names[4] = {"a3,t", "a3,t", "a4,t", "a4,t"};
    for (int q = 0; q < 4; ++q) {
      if (!loaded_too(q)) continue;
      const RELATION r = relation(l.loaded_value[q], l.loaded_min[q]);
      text_line(file,
                QStringLiteral("%1, %2: %3: %4 %5 %6 = %7")
                    .arg(where, QString::fromUtf8(sides[q]), Edge_Reason_Text(q, l.loaded[q]), r.value, r.sign,
                         QString::fromLatin1(t_names[q]), r.minimum),
                r.sign != QStringLiteral("≥"));
    }
  }
  text_line(file,
            QStringLiteral("a3,t, a4,t: Ende oder Rand, zu dem die Kraft eines Verbindungsmittels im Bauteil in einer "
                           "Lastkombination zeigt (DIN EN 1995-1-1, Bild 8.7; α: Winkel dieser Kraft zur Faser)."),
            false);
  text_line(file,
            QStringLiteral("a3, a4 vorh. und min.: je Ende und Rand das Verbindungsmittel, das seinem eigenen "
                           "Mindestabstand am nächsten kommt."),
            false);
  // (Each line of the list holds at most 255 bytes.)
  text_line(
      file,
      QStringLiteral("a1, a2 min.: der größte Wert über alle Kraftrichtungen. Je zwei Verbindungsmittel zählen in "
                     "der Richtung, in der sie ihrem Mindestabstand näher kommen:"),
      false);
  text_line(file,
            QStringLiteral("in Faserrichtung (a1 vorh.: ihr Abstand in Faserrichtung), wenn dieser a1 min. zu einem "
                           "größeren Teil erreicht als ihr Abstand quer zur Faser a2 min., sonst quer zur Faser (a2 "
                           "vorh.); in Blechen ist a1 der kleinste Abstand zweier Verbindungsmittel."),
            false);

  // Each circle's spacing along the circle, the distance of two circles.
  for (const CIRCLE_SPACING& s : data->circle_spacings()) {
    if (s.n < 2) continue;
    const RELATION chord = relation(s.chord, s.chord_min);
    text_line(file,
              QStringLiteral("Kreis %1: %2 Verbindungsmittel auf r = %3, Abstand auf dem Kreis 2 r sin(π/n) = %4 %5 %6 "
                             "(%7)")
                  .arg(s.circle)
                  .arg(s.n)
                  .arg(Stated_Length_Text(s.r), chord.value, chord.sign, chord.minimum, s.governing_member),
              s.chord < s.chord_min - kAreaBoundaryTolerance);
  }
  if (data->input.anordnung == 4) {
    QString member;
    const double minimum = data->circles_distance_min(&member);
    const double apart = std::fabs(data->input.r1 - data->input.r2);
    const RELATION r = relation(apart, minimum);
    text_line(
        file,
        QStringLiteral("Kreise 1 und 2: Abstand |r1 - r2| = %1 %2 %3 (%4)").arg(r.value, r.sign, r.minimum, member),
        apart < minimum - kAreaBoundaryTolerance);
  }
  // A circle's line spacing in a plate (EN 1993-1-8, Table 3.3; aluminium
  // EN 1999-1-1, Table 8.2).
  const bool alu = Connection_Plate_Kind(data->input) == MAT_ALU_PLATE;
  for (const CIRCLE_PLATE_SPACING& c : data->circle_plate_spacings()) {
    const RELATION p2 = relation(c.p2, c.p2_min);
    text_line(
        file,
        QStringLiteral("Kreis %1, %2: Reihenabstand p2 = r (cos(π/n) - cos(3π/n)) = %3 %4 1,2 d0 = %5 (d0 = %6; "
                       "versetzte Reihen, %7)")
            .arg(c.circle)
            .arg(c.member, p2.value, p2.sign, p2.minimum, Stated_Length_Text(c.d0),
                 alu ? Plate_Spacing_Table(MAT_ALU_PLATE) : QStringLiteral("DIN EN 1993-1-8, Tab. 3.3, Bild 3.1")),
        c.p2 < c.p2_min - kAreaBoundaryTolerance);
  }
  // A grid's line spacings in a plate, the ones its bearing takes: where its
  // lines stand staggered or too close (a rectangular grid's lines in line
  // keep 2.4 d0 with the spacing of its holes, stated above). Table 3.3
  // bounds p2 across the force: a spacing across lines along which no force
  // runs is stated with why it does not count.
  for (const GRID_PLATE_SPACING& g : data->grid_plate_spacings()) {
    const bool below = g.p2 < g.p2_min - kAreaBoundaryTolerance;
    if (!g.staggered && !below) continue;
    const RELATION p2 = relation(g.p2, g.p2_min);
    const QString table = Plate_Spacing_Table(alu ? MAT_ALU_PLATE : MAT_STEEL_PLATE);
    // The figure of staggered lines is the steel standard's own (EN
    // 1993-1-8, Figure 3.1); the aluminium standard states the rule in its
    // table.
    const QString staggered = alu ? table : table + QStringLiteral(", Bild 3.1");
    const QString kind = g.staggered ? g.pairs_kept ? QStringLiteral("versetzte Reihen, %1").arg(staggered)
                                                    : QStringLiteral(
                                                          "versetzte Reihen mit zwei Löchern näher als "
                                                          "2,4 d0, %1")
                                                          .arg(table)
                                     : QStringLiteral("Reihen nicht versetzt, %1").arg(table);
    text_line(file,
              QStringLiteral("%1: %2 = %3 %4 %5 = %6 (d0 = %7; %8)")
                  .arg(g.member, Grid_Plate_Spacing_Formula(g), p2.value, p2.sign, Grid_Plate_Spacing_Minimum(g),
                       p2.minimum, Stated_Length_Text(g.d0), kind),
              below && g.loaded);
    if (!g.loaded)
      text_line(file,
                QStringLiteral("  nicht maßgebend: keine Kraft eines Lochs verläuft längs der %1 oder schräg zu Zeilen "
                               "und Spalten (p2 gilt quer zur Kraft, %2)")
                    .arg(g.lines == 0 ? QStringLiteral("Zeilen") : QStringLiteral("Spalten"), table),
                false);
    else if (below && !Grid_Plate_Spacing_Force(g).isEmpty())
      text_line(file, QStringLiteral("  ") + Grid_Plate_Spacing_Force(g), false);
  }
  const QString refusal = data->arrangement_refusal();
  // Holes that bear nothing in their plate: never said to keep their
  // spacings without the reason.
  const QStringList void_holes = refusal.isEmpty() ? data->bearing_void_reasons() : QStringList();
  if (refusal.isEmpty() && !void_holes.isEmpty()) {
    OliTextMarked(file,
                  dos(QStringLiteral("Die Anordnung hält die Mindestabstände der Tabellen ein, aber Löcher im Blech "
                                     "tragen keine Lochleibung:"))
                      .c_str(),
                  0);
    for (const QString& reason : void_holes)
      for (const QString& line : reason.split(QLatin1Char('\n'))) text_line(file, line, false);
  } else if (refusal.isEmpty()) {
    // Of an arrangement that placed fewer fasteners than it asks, only the
    // placed ones were checked.
    const int placed = data->vm_gruppe.positionen.size(), asked = data->vm_gruppe.requested;
    if (placed < asked)
      text_line(file,
                QStringLiteral("Die %1 gesetzten Verbindungsmittel halten die Mindestabstände aller Bauteile ein; die "
                               "übrigen %2 der Anordnung liegen nicht im zulässigen Bereich und sind nicht gesetzt.")
                    .arg(placed)
                    .arg(asked - placed),
                false);
    else
      text_line(file, QStringLiteral("Die Anordnung hält die Mindestabstände aller Bauteile ein."), false);
  } else {
    const QStringList parts = refusal.split(QLatin1Char('\n'));
    for (int i = 0; i < parts.size(); ++i) {
      if (i == 0)
        OliTextMarked(file, dos(parts[i]).c_str(), 0);
      else
        text_line(file, parts[i], false);
    }
  }
}
