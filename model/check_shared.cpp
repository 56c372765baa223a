/*
 * Works out the geometry that the connection checks share (distances to a plate's outline, rows of
 * fasteners, the hole each fastener cuts, net sections) and turns their inputs and results into
 * labels, k_mod decisions and printed figures. The net sections build on each other: member_hole
 * gives one hole, kept_member_sections collects the holes of a member, and net_section takes the
 * weakest section while group_member_rows refreshes the rows. Member index 0 is the side member
 * and 1 the middle member in these geometry methods. The text helpers settle how many decimals a
 * figure needs so that the printed numbers still agree with the verdict.
 */
#include "check_shared.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "angles.h"
#include "boost_qt.h"
#include "codepage.h"
#include "dos_text.h"
#include "holzgueten.h"
#include "nad_record.h"
#include "outlines.h"
#include "stguete.h"
#include "vm_annex.h"
#include "vm_checks.h"
#include "vm_factors.h"
#include "vm_messages.h"

double Min_Distance_To_Outline(const QPolygonF& outline, const QList<VM_POSITION>& positionen) {
  double best = 1e300;
  // An empty outline or an empty position list gives 1e300, so a caller that takes a minimum is
  // unaffected by it.
  if (outline.isEmpty()) return best;
  for (const VM_POSITION& p : positionen) {
    const double d = zq_geometry::distance_to_outline(QPointF(p.pos[0], p.pos[1]), outline);
    // Negative distances and NaN both fail this test and leave the best value as it was.
    if (d >= 0.0 && d < best) best = d;
  }
  return best;
}

// For each position, collects the positions whose rotated y differs from its own by less than the
// tolerance. Rows are not a partition: with y = 0, 10, 20 and tolerance 11 the middle position's
// row holds all three, the first one's only the first two. Row r belongs to position r and starts
// with r itself, then the others in ascending index; punkte holds the rotated points in the same
// order.
void Group_Rows(const QList<VM_POSITION>& positionen, double angle, double tolerance, VM_REIHEN* reihen) {
  if (reihen == nullptr) return;
  // The rows of the same positions, angle and tolerance stand (the member
  // checks of one connection check ask for them four times each).
  QVector<double> found;
  found.reserve(2 * positionen.size());
  for (const VM_POSITION& p : positionen) found << p.pos[0] << p.pos[1];
  // Comparison is exact, on every coordinate. A NaN coordinate never equals itself, so such
  // positions are grouped anew on each call.
  if (reihen->found && reihen->found_angle == angle && reihen->found_tolerance == tolerance &&
      reihen->found_positions == found)
    return;
  reihen->found = true;
  reihen->found_angle = angle;
  reihen->found_tolerance = tolerance;
  reihen->found_positions = found;
  reihen->reihen.clear();
  reihen->punkte.clear();
  const double a = Radians_From_Degrees(angle);
  // Turns the points counter-clockwise by the angle. Called with 90° minus a member's angle, the
  // member's axis becomes the y axis, so equal rotated y means the same place along the member.
  const double c = std::cos(a), s = std::sin(a);
  QPolygonF rotated;
  rotated.reserve(positionen.size());
  for (const VM_POSITION& p : positionen)
    rotated.append(QPointF(p.pos[0] * c - p.pos[1] * s, p.pos[0] * s + p.pos[1] * c));
  const int n = static_cast<int>(rotated.size());
  // The positions in the order of their rotated y (those that are not a
  // number stand in no other's row, nor another in theirs). A row is a run
  // of that order: |y_e - y_r| rounds monotonically in y_e, so the positions
  // less than the tolerance from y_r follow each other there; its ends are
  // found by halving with that very comparison.
  std::vector<int> by_y;
  // NaN must stay out of the sort: with it the comparison would give no valid order, and the
  // halving below would have no meaning.
  by_y.reserve(static_cast<size_t>(n));
  for (int r = 0; r < n; ++r)
    if (!std::isnan(rotated[r].y())) by_y.push_back(r);
  std::stable_sort(by_y.begin(), by_y.end(), [&rotated](int i, int j) { return rotated[i].y() < rotated[j].y(); });
  std::vector<QVector<int>> rows(static_cast<size_t>(n));
  // The members of the last run in position order: the positions of one
  // line share it.
  size_t run_begin = 0, run_end = 0;
  std::vector<int> run;
  for (size_t k = 0; k < by_y.size(); ++k) {
    const int r = by_y[k];
    const double y = rotated[r].y();
    // The comparison is strict, so with tolerance 0 a position is not even near itself; the row
    // still gets it, because r is appended on its own below.
    const auto near = [&](int e) { return std::fabs(y - rotated[e].y()) < tolerance; };
    // The run [begin, end) of the order around k.
    const size_t begin =
        static_cast<size_t>(std::partition_point(by_y.begin(), by_y.begin() + static_cast<std::ptrdiff_t>(k),
                                                 [&](int e) { return !near(e); }) -
                            by_y.begin());
    // The search starts behind k, so the run contains k in any case, and everything from there on
    // is near first and far afterwards.
    const size_t end = static_cast<size_t>(
        std::partition_point(by_y.begin() + static_cast<std::ptrdiff_t>(k) + 1, by_y.end(), near) - by_y.begin());
    // Sorting the run by index is repeated only when its bounds change. Equal bounds mean the same
    // members, so the positions of one straight line are served by a single sort.
    if (run.empty() || begin != run_begin || end != run_end) {
      run.assign(by_y.begin() + static_cast<std::ptrdiff_t>(begin), by_y.begin() + static_cast<std::ptrdiff_t>(end));
      std::sort(run.begin(), run.end());
      run_begin = begin;
      run_end = end;
    }
    QVector<int>& row = rows[static_cast<size_t>(r)];
    row.reserve(static_cast<int>(run.size()));
    row.append(r);
    for (int e : run)
      if (e != r && near(e)) row.append(e);
  }
  for (int r = 0; r < n; ++r) {
    QVector<int>& row = rows[static_cast<size_t>(r)];
    // Only a position left out of the sort for its NaN still has an empty row here; it gets a row
    // of its own, which keeps one row for each position.
    if (row.isEmpty()) row.append(r);
    QPolygonF points;
    points.reserve(row.size());
    for (int e : row) points.append(rotated[e]);
    reihen->reihen.append(row);
    reihen->punkte.append(points);
  }
}

// Smallest distance from a fastener to the outline of the joint's plate, where a side plate takes
// precedence over a middle plate. Returns -1 without a plate and 1e300 when no distance could be
// found. On equal distances the first fastener is kept. The side of the plate is given only if the
// caller also asks for the fastener, since it is found from that fastener.
double BRAMID_2_DATA::min_edge_distance(int* fastener, int* towards) {
  if (fastener) *fastener = -1;
  if (towards) *towards = -1;
  QPolygonF outline;
  int member = 0;
  // Both outlines turned to their members' angles, in the frame of the
  // fastener positions.
  if (Is_Metal_Plate(input.holzart_sh)) {
    outline = makePolySH(BERECHNUNG_ANSCHLUSS, nullptr, nullptr, nullptr, 1);
  } else if (Is_Metal_Plate(input.holzart_mh)) {
    outline = makePolyMH(BERECHNUNG_ANSCHLUSS, nullptr, 1);
    member = 1;
  } else {
    return -1.0;
  }
  double best = 1e300;
  if (outline.isEmpty()) return best;
  for (int j = 0; j < vm_gruppe.positionen.size(); ++j) {
    const VM_POSITION& p = vm_gruppe.positionen[j];
    const double d = zq_geometry::distance_to_outline(QPointF(p.pos[0], p.pos[1]), outline);
    if (!(d >= 0.0 && d < best)) continue;
    best = d;
    if (fastener) *fastener = j;
  }
  if (towards && fastener && *fastener >= 0) {
    // The end or edge of the plate's strip nearest to that fastener.
    const VM_POSITION& p = vm_gruppe.positionen[*fastener];
    const EDGE_DISTANCES e = Point_Edge_Distances(QPointF(p.pos[0], p.pos[1]), member_strip_outline(member));
    // The order of the four distances defines the number returned in towards: 0 left, 1 right, 2
    // upper, 3 lower; on a tie the first of them is taken.
    const double d[4] = {e.left, e.right, e.upper, e.lower};
    *towards = static_cast<int>(std::min_element(d, d + 4) - d);
  }
  return best;
}

// Gathers the strip of one member: half its width, its two lengths, the offsets of its flush ends
// and its angle. Both members use the same angle difference, side member minus middle member.
MEMBER_STRIP_OUTLINE BRAMID_2_DATA::member_strip_outline(int member) const {
  const BRAMID_2_INPUT& in = input;
  const bool side = member == 0;
  const double delta = in.alfa_sh - in.alfa_mh;
  const double h = (side ? in.b_sh : in.b_mh) / 2.0;
  return {member,
          h,
          side ? in.l1_sh : in.l1_mh,
          side ? in.l2_sh : in.l2_mh,
          Flush_End_Offset(side ? in.buendig_l1_sh : in.buendig_l1_mh, h, delta),
          Flush_End_Offset(side ? in.buendig_l2_sh : in.buendig_l2_mh, h, delta),
          side ? in.alfa_sh : in.alfa_mh};
}

void BRAMID_2_DATA::group_fastener_rows(double angle, double tolerance) {
  Group_Rows(vm_gruppe.positionen, angle, tolerance, &reihen_1);
}

void BRAMID_2_DATA::group_fastener_rows_mh(double angle, double tolerance) {
  Group_Rows(vm_gruppe.positionen, angle, tolerance, &reihen_2);
}

PLATE_HOLE_RULE Mask_Plate_Hole_Rule(const VM_DATA_MASKE& mask) { return {mask.blech_loch, mask.blech_lochspiel}; }

PLATE_HOLE Mask_Plate_Hole(const VM_DATA_MASKE& mask) {
  return Plate_Hole(mask.vm_typ, mask.d, Bolt_List_Diameter(mask.bolzen_index), mask.vm_index, mask.passbolzen,
                    Mask_Plate_Hole_Rule(mask));
}

// A group's own value counts only if it is 1 or 2; anything else, such as 0, falls back to the
// connection's value.
int Group_Shear_Planes(const VM_DATA_MASKE& mask, int connection_shear_planes) {
  return mask.schnittig == 1 || mask.schnittig == 2 ? mask.schnittig : connection_shear_planes;
}

// Describes what one fastener takes out of one member: the hole's width w, the thickness it runs
// through, the count of holes and the area dA lost. The tolerance is dA over the member's
// thickness, a mean hole width that group_member_rows uses to decide which fasteners share a row.
MEMBER_HOLE BRAMID_2_DATA::member_hole(const VM_DATA_MASKE* mask, int member) const {
  // The fastener of the position, or the record of the fastener designed
  // last where a position has no mask.
  const VM_CALC_PARAM& p = calc_param;
  const int type = mask ? mask->vm_typ : p.type;
  const double d = mask ? mask->d : p.d;
  const int row = mask ? mask->vm_index : p.row;
  const int bolt_index = mask ? mask->bolzen_index : p.bolt_index;
  const int predrilled = mask ? mask->vorgebohrt : p.predrilled;
  const int fitted = mask ? mask->passbolzen : p.fitted_bolt;
  // The group's shear planes (a mask without them takes the connection's).
  const int n_shear = mask ? Group_Shear_Planes(*mask, input.schnittig) : p.n_shear;
  const bool sh_metal = Is_Metal_Plate(input.holzart_sh), mh_metal = Is_Metal_Plate(input.holzart_mh);
  const bool side = member == 0;
  const bool metal = side ? sh_metal : mh_metal;
  const double t = side ? input.t_sh : input.t_mh;
  auto deduction = [&](double thickness) {
    return Fastener_Area_Deduction(type, d, row, bolt_index, predrilled, fitted, thickness);
  };
  // Each member's own hole: a plate the hole its bearing takes (EN 1993-1-8,
  // Table 3.3), the timber the one of its deduction (a bolt's d + 1 mm,
  // EN 1995-1-1, 10.4.3; a dowel's or a fitted bolt's d).
  MEMBER_HOLE h;
  h.plate = metal;
  const double plate_hole = mask ? Mask_Plate_Hole(*mask).d0 : Plate_Hole_Of_Record(p).d0;
  // Reads as plate first, then dowel or fitted bolt, then the rest: a 16 mm bolt in timber gives
  // 17 mm, a 16 mm dowel 16 mm.
  h.w = metal ? plate_hole : fitted || type == FT_DOWEL ? d : d + 1.0;
  // With any other number of shear planes the area stays at its initial value.
  if (n_shear == 1 || n_shear == 2) {
    // A timber middle member between two shear planes loses a hole over each
    // half; in one shear plane the fastener passes through the whole member,
    // beside a steel plate as beside timber.
    const bool halves = !metal && !side && n_shear == 2;
    // A timber middle member of 100 mm in double shear gives over = 50 and count = 2, so dA is
    // twice the deduction for 50 mm. The deduction is asked for each half because it need not grow
    // in proportion to the thickness.
    h.over = halves ? t / 2.0 : t;
    h.count = halves ? 2.0 : 1.0;
    h.dA = metal ? h.w * t : h.count * deduction(h.over);
    if (!metal) h.parts = Fastener_Area_Deduction_Parts(type, d, row, bolt_index, predrilled, fitted, h.over);
  }
  double thickness = t;
  // The connection's shear planes decide here, not the group's. Area and thickness double
  // together, so the tolerance stays the same: a 10 mm plate with an 18 mm hole gives 180 / 10 =
  // 18, two of them 360 / 20 = 18.
  if (side && input.schnittig == 2) {
    // Both side members together.
    thickness *= 2.0;
    h.dA *= 2.0;
    h.count *= 2.0;
  }
  h.tolerance = thickness > 0.0 ? h.dA / thickness : 0.0;
  return h;
}

// Pairs each position with its hole and asks the member's store for the sections belonging to
// exactly these inputs. Points and holes must keep the same order and length, as the index links
// them.
std::shared_ptr<const MEMBER_SECTIONS> BRAMID_2_DATA::kept_member_sections(int member) const {
  const bool side = member == 0;
  const QList<VM_POSITION>& pos = vm_gruppe.positionen;
  std::vector<QPointF> points;
  std::vector<MEMBER_HOLE> holes;
  points.reserve(pos.size());
  holes.reserve(pos.size());
  // One hole for each group's fastener.
  const VM_DATA_MASKE* last_mask = nullptr;
  MEMBER_HOLE last_hole;
  for (int j = 0; j < pos.size(); ++j) {
    // The test for j == 0 is needed because a first position without a mask would otherwise match
    // the initial null and take an unfilled hole.
    if (j == 0 || pos[j].maske != last_mask) {
      last_mask = pos[j].maske;
      last_hole = member_hole(last_mask, member);
    }
    points.emplace_back(pos[j].pos[0], pos[j].pos[1]);
    holes.push_back(last_hole);
  }
  // The thickness of two side members is summed here just as member_hole doubles their area;
  // changing one without the other would falsify the net section.
  const double t = (side ? input.t_sh : input.t_mh) * (side && input.schnittig == 2 ? 2.0 : 1.0);
  return kept_sections_[side ? 0 : 1].get(points, holes, side ? input.alfa_sh : input.alfa_mh, t,
                                          side ? input.b_sh : input.b_mh);
}

MEMBER_SECTIONS BRAMID_2_DATA::member_sections(int member) const { return *kept_member_sections(member); }

void BRAMID_2_DATA::forget_member_sections() {
  for (MEMBER_SECTIONS_KEPT& kept : kept_sections_) kept.forget();
}

void BRAMID_2_DATA::group_member_rows() {
  // The rows across each member, with the first fastener's hole as their
  // tolerance.
  for (int member = 0; member < 2; ++member) {
    const double tolerance =
        vm_gruppe.positionen.isEmpty() ? 0.0 : member_hole(vm_gruppe.positionen.first().maske, member).tolerance;
    // The rows across the side member and those across the middle member go to separate records,
    // so neither grouping overwrites the other. Without fasteners the tolerance is 0 and both are
    // emptied.
    if (member == 0)
      group_fastener_rows(90.0 - input.alfa_sh, tolerance);
    else
      group_fastener_rows_mh(90.0 - input.alfa_mh, tolerance);
  }
}

// A member is skipped when all three of its pointers are null, whereas the rows are refreshed on
// every call, even one that asks for no values.
void BRAMID_2_DATA::net_section(double* A_n_sh, double* I_n_sh, double* W_n_sh, double* A_n_mh, double* I_n_mh,
                                double* W_n_mh) {
  // Of each member asked for the section with the smallest net area (the
  // most holes), the gross section without fasteners; the rows across both
  // members stand beside them.
  group_member_rows();
  if (A_n_sh || I_n_sh || W_n_sh) Weakest_Net_Section(*kept_member_sections(0), A_n_sh, I_n_sh, W_n_sh);
  if (A_n_mh || I_n_mh || W_n_mh) Weakest_Net_Section(*kept_member_sections(1), A_n_mh, I_n_mh, W_n_mh);
}

// The member number serves directly as an index, so SH_LINKS to MH_RECHTS must remain consecutive
// and in step with the arrays; a number outside them gives null.
MEMBER_RESULT* BRAMID_2_DATA::get_member_result(int stab_typ) {
  return stab_typ >= SH_LINKS && stab_typ <= MH_RECHTS ? &member_results[stab_typ] : nullptr;
}

// The pointer leads into the member's list and becomes invalid once that list is resized or
// replaced. Null is returned for an unknown member and for an index outside the list.
MEMBER_CASE_RESULT* BRAMID_2_DATA::get_member_case_result(int stab_typ, int index) {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return nullptr;
  QVector<MEMBER_CASE_RESULT>& list = member_case_results[stab_typ];
  return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

// An unknown member gives -2, which keeps it apart from a known member without results, whose
// count is 0.
int BRAMID_2_DATA::count_member_case_results(int stab_typ) const {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return -2;
  return static_cast<int>(member_case_results[stab_typ].size());
}

// The variant selects the naming: -1 tells left from right, 1 numbers the two members, 2 names
// them without either. Other variants and unknown members give an empty text.
QString BRAMID_2_DATA::member_name(int stab_typ, int variant) const {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return QString();
  static const char* const names_links_rechts[4] = {"Seitenholz links", "Seitenholz rechts", "Mittenholz links",
                                                    "Mittenholz rechts"};
  static const char* const names_1_2[4] = {"Seitenholz 1", "Seitenholz 1", "Seitenholz 2", "Seitenholz 2"};
  static const char* const names_plain[4] = {"Seitenholz", "Seitenholz", "Mittenholz", "Mittenholz"};
  switch (variant) {
    case -1:
      return QString::fromLatin1(names_links_rechts[stab_typ]);
    case 1:
      return QString::fromLatin1(names_1_2[stab_typ]);
    case 2:
      return QString::fromLatin1(names_plain[stab_typ]);
    default:
      return QString();
  }
}

// With two shear planes the parts are named as sides and middle; otherwise neither part is in the
// middle and they are numbered 1 and 2. The material kind must be that of the group asked for, as
// it decides between plate and timber wording.
QString Member_Group_Label(int group, int shear_planes, int material_kind) {
  if (group != kSideMembers && group != kMiddleMember) return QString();
  const bool plate = Is_Metal_Plate(material_kind);
  const bool side = group == kSideMembers;
  if (shear_planes == 2)
    return side ? (plate ? QStringLiteral("Bleche") : QStringLiteral("Seitenhölzer"))
                : (plate ? QStringLiteral("Mittenblech") : QStringLiteral("Mittenholz"));
  return side ? (plate ? QStringLiteral("Seitenblech 1") : QStringLiteral("Seitenholz 1"))
              : (plate ? QStringLiteral("Seitenblech 2") : QStringLiteral("Seitenholz 2"));
}

QString Member_Group_Label(int group, const BRAMID_2_INPUT& in) {
  return Member_Group_Label(group, in.schnittig, group == kSideMembers ? in.holzart_sh : in.holzart_mh);
}

QString Plate_Spacing_Table(int plate_kind) {
  return plate_kind == MAT_ALU_PLATE ? QStringLiteral("DIN EN 1999-1-1, Tab. 8.2")
                                     : QStringLiteral("DIN EN 1993-1-8, Tab. 3.3");
}

// A side plate goes before a middle plate. Without any plate the result is the middle member's
// timber kind, so callers still have to test it with Is_Metal_Plate.
int Connection_Plate_Kind(const BRAMID_2_INPUT& in) {
  return Is_Metal_Plate(in.holzart_sh) ? in.holzart_sh : in.holzart_mh;
}

int Plate_Steel_Table() { return Activ_NAD_EC5 != nullptr ? STEEL_EN_TABLE : 0; }

PLATE_STRENGTH Member_Plate_Strength(const BRAMID_2_INPUT& in, int group) {
  const bool side = group == kSideMembers;
  if (!side && group != kMiddleMember) return PLATE_STRENGTH{};
  return Plate_Strength(side ? in.holzart_sh : in.holzart_mh, side ? in.guete_sh : in.guete_mh,
                        side ? in.t_sh : in.t_mh, Plate_Steel_Table());
}

// Collects a line for each member whose plate has no strengths at its thickness, so both can be
// reported at once. An empty text means that nothing is refused.
QString BRAMID_2_DATA::plate_refusal() const {
  QStringList lines;
  for (const int group : {kSideMembers, kMiddleMember}) {
    const bool side = group == kSideMembers;
    const char* reason =
        Plate_Thickness_Reason(side ? input.holzart_sh : input.holzart_mh, side ? input.guete_sh : input.guete_mh,
                               side ? input.t_sh : input.t_mh, Plate_Steel_Table());
    if (reason == nullptr) continue;
    lines << QStringLiteral("%1: %2; die Verbindung kann nicht bemessen werden.")
                 .arg(Member_Group_Label(group, input), cp437::to_qstring(reason));
  }
  if (lines.isEmpty()) return QString();
  return QStringLiteral("Fehler! Keine Festigkeiten des Blechs bei seiner Dicke:\n") + lines.join(QLatin1Char('\n'));
}

// Joins the group's label with the end of the member: with two shear planes the left end of a
// timber side member reads "Seitenhölzer links".
QString Member_Label(int stab_typ, int shear_planes, int material_kind) {
  if (stab_typ < SH_LINKS || stab_typ > MH_RECHTS) return QString();
  const bool side = stab_typ == SH_LINKS || stab_typ == SH_RECHTS;
  return Member_Group_Label(side ? kSideMembers : kMiddleMember, shear_planes, material_kind) +
         (stab_typ == SH_LINKS || stab_typ == MH_LINKS ? QStringLiteral(" links") : QStringLiteral(" rechts"));
}

int BRAMID_2_DATA::member_nkl(int stab_typ) const {
  if (stab_typ == SH_LINKS || stab_typ == SH_RECHTS) return input.nkl_sh;
  if (stab_typ == MH_LINKS || stab_typ == MH_RECHTS) return input.nkl_mh;
  return -1;
}

// Copies the members' values from the input into the calculation record. The fastener type in
// calc_param must already be set, because the number of shear planes depends on it.
int BRAMID_2_DATA::copy_check_switches() {
  calc_param.n_shear = input.schnittig;
  calc_param.kind_1 = input.holzart_sh;
  calc_param.grade_1 = input.guete_sh;
  calc_param.kind_2 = input.holzart_mh;
  calc_param.grade_2 = input.guete_mh;
  calc_param.t_1 = input.t_sh;
  calc_param.t_2 = input.t_mh;
  // Must stand before the next line, which reads the reduced value: nails through a side plate
  // with schnittig = 2 end up with n_shear = 1 and one_sided_plate = 1.
  if (Is_Nail_Staple_Or_Screw(calc_param.type) && Is_Metal_Plate(input.holzart_sh)) calc_param.n_shear = 1;
  calc_param.one_sided_plate = (calc_param.n_shear == 1 && Is_Metal_Plate(input.holzart_sh)) ? 1 : 0;
  return 1;
}

namespace {

// The calculation record of a member alone, both members of it the member.
VM_CALC_PARAM member_record(int kind, int grade, int service_class, int load_duration) {
  VM_CALC_PARAM record{};
  record.kind_1 = record.kind_2 = kind;
  record.grade_1 = record.grade_2 = grade;
  record.service_class_1 = record.service_class_2 = service_class;
  record.load_duration = load_duration;
  return record;
}

// LDC_FREE itself is excluded: it is the class without a table value.
bool listed_load_duration(int load_duration) { return load_duration >= LDC_PERMANENT && load_duration < LDC_FREE; }

}  // namespace

// Answers three questions: for kAnyLoadDuration whether the material has a k_mod in this service
// class at all, for an unlisted class with GIVEN always yes, and otherwise whether the given class
// has one.
bool Member_Has_K_Mod(int kind, int grade, int service_class, int load_duration, FREE_CLASS_K_MOD free_class) {
  if (load_duration == kAnyLoadDuration) return Member_Without_K_Mod(member_record(kind, grade, service_class, 0)) == 0;
  if (!listed_load_duration(load_duration) && free_class == FREE_CLASS_K_MOD::GIVEN) return true;
  return Member_Without_Load_Duration_K_Mod(member_record(kind, grade, service_class, load_duration)) == 0;
}

// For a plate or a refused member the result is NaN rather than a plausible number. It carries
// through arithmetic, and Utilisation_Fulfilled is false for it, so a factor used by mistake
// cannot pass a check.
double MEMBER_K_MOD::taken(double given) const {
  switch (source) {
    case K_MOD_SOURCE::MEMBER:
      return factor;
    case K_MOD_SOURCE::GIVEN:
      return given;
    default:
      return std::nan("");
  }
}

// Decides where a member's k_mod comes from. The order matters: plates leave first as they take
// none, then a material without any k_mod is refused, and only then a missing load duration, so
// that the refusal code names the broader reason.
MEMBER_K_MOD Member_K_Mod(int kind, int grade, int service_class, int kled) {
  MEMBER_K_MOD r;
  if (Is_Metal_Plate(kind)) {
    r.source = K_MOD_SOURCE::PLATE;
    return r;
  }
  if (!Member_Has_K_Mod(kind, grade, service_class, kAnyLoadDuration, FREE_CLASS_K_MOD::GIVEN)) {
    r.source = K_MOD_SOURCE::REFUSED;
    r.refusal = NO_K_MOD_CODE;
    return r;
  }
  if (!Member_Has_K_Mod(kind, grade, service_class, kled, FREE_CLASS_K_MOD::GIVEN)) {
    r.source = K_MOD_SOURCE::REFUSED;
    r.refusal = NO_LOAD_DURATION_K_MOD_CODE;
    return r;
  }
  double k = 0.0;
  // The factor is taken only when the lookup succeeds and yields a positive value; in the
  // remaining cases r keeps its initial source.
  if (listed_load_duration(kled) && Material_k_mod(kind, grade, service_class, kled, &k, nullptr) == 1 && k > 0.0) {
    r.source = K_MOD_SOURCE::MEMBER;
    r.factor = k;
  }
  return r;
}

MEMBER_K_MOD Member_K_Mod(const BRAMID_2_INPUT& in, int end, int kled) {
  const bool side = end == SH_LINKS || end == SH_RECHTS;
  return side ? Member_K_Mod(in.holzart_sh, in.guete_sh, in.nkl_sh, kled)
              : Member_K_Mod(in.holzart_mh, in.guete_mh, in.nkl_mh, kled);
}

QString K_Mod_Refusal_Text(int kind, int grade, int service_class, int kled) {
  const MEMBER_K_MOD rule = Member_K_Mod(kind, grade, service_class, kled);
  if (rule.source != K_MOD_SOURCE::REFUSED) return QString();
  return cp437::to_qstring(Calc_Message_Text_Of(rule.refusal, member_record(kind, grade, service_class, kled)));
}

// A utilisation of exactly 1.0 passes. NaN and the 2.0e100 of a fastener that cannot be verified
// do not.
bool Utilisation_Fulfilled(double u) { return u <= 1.0; }

FIGURES_APART Figures_Apart(double value, double limit, bool above, int decimals, int most) {
  const auto text = [](double v, int k) { return QString::number(v, 'f', k); };
  const auto apart = [above](double v, double l) { return above ? v > l : v < l; };
  int k = std::max(decimals, 0);
  if (apart(value, limit))
    while (k < most && !apart(text(value, k).toDouble(), text(limit, k).toDouble())) ++k;
  return {text(value, k), text(limit, k)};
}

QString Verdict_Figure(double value, int decimals, double limit) {
  // The negated comparison also catches NaN, which together with infinity must not reach the
  // logarithm below.
  if (!(value > limit) || !std::isfinite(value)) return QString::number(value, 'f', std::max(decimals, 0));
  // Digits before the point count towards the 17 significant ones.
  const int whole = value >= 1.0 ? static_cast<int>(std::floor(std::log10(value))) + 1 : 1;
  // A value of 123.4 has three digits before the point, which leaves at most 14 decimals.
  return Figures_Apart(value, limit, true, decimals, 17 - whole).value;
}

// Counts the decimals a value really uses by printing it with the most allowed and dropping
// trailing zeros: 80.45 printed as "80.450000" gives 2, while 12 gives 0 and is raised to the
// least wanted.
int Stated_Decimals(double value, int least, int most) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*lf", std::max(most, 0), value);
  const std::string s = text;
  const size_t point = s.find('.');
  if (point == std::string::npos) return 0;
  const size_t last = s.find_last_not_of('0');
  // For a whole number the last character that is not a zero is the point itself, hence no
  // decimals.
  const int shown = last > point ? static_cast<int>(last - point) : 0;
  return std::max(shown, std::max(least, 0));
}

std::string Stated_Decimals_Text(double value, int least, int most) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*lf", Stated_Decimals(value, least, most), value);
  return text;
}

QString Stated_Length_Text(double mm) {
  return QString::fromStdString(Stated_Decimals_Text(mm, 1)) + QStringLiteral(" mm");
}

FIGURES_APART Typed_Figures_Apart(double value, double limit, bool above, int decimals, int limit_decimals) {
  // Twelve decimals: a limit that is the product of two values in
  // millionths is exact with them.
  constexpr int kMost = 12;
  const auto text = [](double v, int k) { return QString::number(v, 'f', k); };
  const auto apart = [above](double v, double l) { return above ? v > l : v < l; };
  const int shown = Stated_Decimals(value, decimals);
  int k = std::max(shown, limit_decimals);
  FIGURES_APART out{text(value, shown), text(limit, k)};
  if (!apart(value, limit) || apart(out.value.toDouble(), out.limit.toDouble())) return out;
  while (k < kMost && !apart(text(value, k).toDouble(), text(limit, k).toDouble())) ++k;
  return {text(value, k), text(limit, k)};
}

// Finds the fewest decimals, up to nine, with which a reader who recalculates from the printed
// factor arrives at the printed result. For 80.45 / 4.2, 19.15 gives 80.43, off by 0.02 and more
// than the allowed 0.005; 19.155 gives 80.451, off by 0.001, so three decimals are used.
int Factor_Decimals(double factor, int decimals, const std::function<double(double)>& result_of, double printed_result,
                    int result_decimals) {
  constexpr int kMost = 9;
  // Half a unit of the result's last digit, and what binary arithmetic adds.
  const double half = 0.5 * std::pow(10.0, -result_decimals) * (1.0 + 1e-9);
  int k = std::max(decimals, 0);
  const auto printed = [](double v, int n) { return QString::number(v, 'f', n).toDouble(); };
  while (k < kMost && !(std::fabs(result_of(printed(factor, k)) - printed_result) <= half)) ++k;
  return k;
}

PENETRATION_TEXT Penetration_Text(int type, double d, double t_pen, bool message_137, const QString& t_pen_symbol) {
  PENETRATION_TEXT out;
  // Other fastener types get an empty record. The test of d also protects the division by d
  // further down.
  if (!Is_Nail_Staple_Or_Screw(type) || !(d > 0.0)) return out;
  // The depth from which the point side counts as a shear plane
  // (Penetration_Check): 4 d under the national rules, else d.
  const bool national = Vm_National_Rules() != 0;
  const NAD_EC5_PARAM* ec5 = Vm_Ec5();
  const bool na11 = national && ec5 != nullptr && ec5->na11_penetration != 0;
  // NA.11 is the annex's rule of nails; staples and screws follow the same
  // national limit of the design.
  const bool nail = Is_Nail(type);
  const QString annex = na11 && nail ? QStringLiteral("DIN EN 1995-1-1/NA, NA.11: Einschlagtiefen > 4 d")
                                     : QStringLiteral("nationale Regeln des Anhangs");
  // The penetration (sums and differences of typed lengths) and d as they
  // were typed; the ratio with the decimals that give the penetration back
  // (80.45 mm = 19.155 d of d = 4.2 mm, not 19.15 d).
  const std::string t_pen_text = Stated_Decimals_Text(t_pen, 1);
  const int ratio_decimals = Factor_Decimals(
      t_pen / d, 2, [d](double ratio) { return ratio * d; }, QString::fromStdString(t_pen_text).toDouble(),
      Stated_Decimals(t_pen, 1));
  out.penetration =
      QStringLiteral("Eindringtiefe der Spitze %1 = %2 mm = %3 d; Scherfuge angesetzt ab %4")
          .arg(t_pen_symbol, QString::fromStdString(t_pen_text), QString::number(t_pen / d, 'f', ratio_decimals),
               national ? QStringLiteral("4 d = %1 (%2)").arg(Stated_Length_Text(4.0 * d), annex)
                        : QStringLiteral("d = %1 (Regeln ohne nationalen Anhang)").arg(Stated_Length_Text(d)));
  if (type == FT_NAIL || Is_Classed_Special_Nail(type)) {
    // For d = 3 mm the minimum is 12 mm under the national rules, otherwise 24 mm for a smooth
    // nail and 18 mm for a special nail. Staples and screws get no minimum line.
    const double k = national ? 4.0 : type == FT_NAIL ? 8.0 : 6.0;
    const QString rule = national   ? annex
                         : k == 8.0 ? QStringLiteral("DIN EN 1995-1-1, 8.3.1.2(1), glattschaftige Nägel")
                                    : QStringLiteral("DIN EN 1995-1-1, 8.3.1.2(2), Sondernägel");
    // At the minimum as the design decides it (Penetration_Below): the
    // rounding of a sum of lengths keeps it.
    out.minimum_kept = !Penetration_Below(t_pen, k * d);
    out.minimum = QStringLiteral("Mindesteindringtiefe %1 d = %2 (%3): %4")
                      .arg(QString::number(k, 'f', 0), Stated_Length_Text(k * d), rule,
                           out.minimum_kept ? QStringLiteral("eingehalten") : QStringLiteral("nicht eingehalten"));
  }
  if (message_137 && type == FT_NAIL) {
    const char* text = Calc_Message_Text(137);
    if (text) out.message = QStringLiteral("Meldung der Bemessung: ") + cp437::to_qstring(text).trimmed();
  }
  return out;
}

bool Fastener_Chosen(const VM_DATA_MASKE& mask) { return mask.d > 0.0; }

QString No_Fastener_Text() { return QStringLiteral("kein Verbindungsmittel gewählt"); }

// The group is recognised by the address of its mask, so the mask must be the one inside this very
// input. A copy of it, or null, is named with the general word.
QString Group_Not_Designable_Text(const BRAMID_2_INPUT& in, const VM_DATA_MASKE* mask, const QString& why) {
  const QString group = mask == &in.vm_kreis1   ? QStringLiteral("Kreis 1")
                        : mask == &in.vm_kreis2 ? QStringLiteral("Kreis 2")
                                                : QStringLiteral("Verbindungsmittel");
  return group + QStringLiteral(" nicht nachweisbar: ") + why;
}

QString Too_Long_Text(int type, int penetration_state) {
  if (penetration_state != 4 || !Is_Nail_Staple_Or_Screw(type)) return QString();
  if (Is_Screw(type)) return QStringLiteral("Schraube ist zu lang => kürzere Schraube wählen!");
  // The adjective takes the noun's gender: "kürzeren Nagel", "kürzere Klammer".
  if (type == FT_STAPLE) return QStringLiteral("Klammer ist zu lang => kürzere Klammer wählen!");
  return QStringLiteral("Nagel ist zu lang => kürzeren Nagel wählen!");
}

// Searches the shared message list as it stands now, so it must be asked before another design
// changes the list.
bool Calc_Message_Written(int code) {
  // The counter is limited to the size of the array, so the loop stays inside it whatever n_codes
  // says.
  const int n = std::min<int>(calc_messages.n_codes, CALC_MESSAGE_LIST_SIZE);
  for (int i = 0; i < n; ++i)
    if (calc_messages.codes[i] == code) return true;
  return false;
}

// Prefers the group's first fastener not driven from the middle member; if all of them are, the
// first of those is returned, and -1 if the group has none.
int Group_First_Fastener(const BRAMID_2_DATA& data, const VM_DATA_MASKE* mask) {
  int found = -1;
  for (int j = 0; j < data.vm_gruppe.positionen.size(); ++j) {
    const VM_POSITION& p = data.vm_gruppe.positionen[j];
    if (p.maske != mask) continue;
    if (p.seite != 2) return j;
    if (found < 0) found = j;
  }
  return found;
}

// Designs one fastener of the group again to obtain its penetration, in the governing combination
// or in the first one if none governs yet. A group without fasteners or a failed design gives an
// empty text.
PENETRATION_TEXT Group_Penetration_Text(BRAMID_2_DATA* data, const VM_DATA_MASKE* mask, const QString& t_pen_symbol) {
  if (!data || !mask) return {};
  const int j = Group_First_Fastener(*data, mask);
  const int a = data->vm_massgebend.lastfall >= 0 ? data->vm_massgebend.lastfall : 0;
  Erg_Verbindungsmittel e{};
  VM_CALC_PARAM c{};
  if (j < 0 || data->fastener_design(a, j, &e, &c) != 0) return {};
  // Message 137 is looked up directly after fastener_design; a design in between could change the
  // answer.
  return Penetration_Text(c.type, c.d, e.t_pen, Calc_Message_Written(137), t_pen_symbol);
}
