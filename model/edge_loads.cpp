#include "edge_loads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "angles.h"
#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "holzgueten.h"

namespace {

// The shares towards the ends and edges (END_LEFT, END_RIGHT, EDGE_UPPER,
// EDGE_LOWER) of a force with the components along and across the grain,
// in combination i, taken where they raise those found so far. below[q]:
// share² (1 - 1e-9) of each end and edge, 0 while none is found. A component
// c whose c² stays below it of along² + across² gives c / hypot(along,
// across) below the share, however these round: such a force is passed over
// without its hypot; the others take the share exactly.
void take(double along, double across, int i, EDGE_LOADS* loads, std::array<double, 4>* below) {
  const double component[4] = {-along, along, across, -across};
  std::array<double, 4>& limit = *below;
  const double squares = along * along + across * across;
  if (squares >= 1e-280 && squares < 1e300) {
    bool raises = false;
    for (int q = 0; q < 4; ++q) raises |= component[q] > 0.0 && !(component[q] * component[q] < limit[q] * squares);
    if (!raises) return;
  }
  const double f = std::hypot(along, across);
  if (!(f > 0.0) || !std::isfinite(f)) return;
  // A component below 1e-9 of the force is the rounding of one along the
  // grain or across it.
  const double tiny = 1e-9 * f;
  for (int q = 0; q < 4; ++q) {
    if (!(component[q] > tiny)) continue;
    EDGE_LOAD& e = (*loads)[static_cast<size_t>(q)];
    if (component[q] / f > e.share) {
      e.share = component[q] / f;
      e.combination = i;
      limit[q] = e.share * e.share * (1.0 - 1e-9);
    }
  }
}

// The load's record as the forces' record holds it, and the load of that
// record (every other field of a load left at its default: the forces do not
// read it).
EDGE_FORCES::LOAD load_record(const VM_LASTFALL& lf) {
  return {lf.n, {lf.phi}, {lf.x_s}, {lf.y_s}, {lf.I_p}, {lf.F_a}, {lf.F_c}, {lf.M_strich}};
}
VM_LASTFALL load_of(const EDGE_FORCES::LOAD& l) {
  VM_LASTFALL lf;
  lf.n = l.n;
  lf.phi = l.phi.value;
  lf.x_s = l.x_s.value;
  lf.y_s = l.y_s.value;
  lf.I_p = l.I_p.value;
  lf.F_a = l.F_a.value;
  lf.F_c = l.F_c.value;
  lf.M_strich = l.M_strich.value;
  return lf;
}

// The record of a position and of combination i of the distribution.
std::array<EDGE_NUMBER, 2> position_record(const VM_POSITION& p) { return {{{p.pos[0]}, {p.pos[1]}}}; }
EDGE_FORCES::COMBINATION combination_record(const BRAMID_2_DATA& data, int i) {
  const VM_LASTFALL* first = &data.vm_gruppe.lastfaelle[i];
  const VM_LASTFALL* second = Other_Group_Load(data.vm_gruppe, i);
  if (second != nullptr && second->gruppe < first->gruppe) std::swap(first, second);
  return {load_record(*first),
          second != nullptr ? std::optional<EDGE_FORCES::LOAD>(load_record(*second)) : std::nullopt};
}

}  // namespace

void Read_Edge_Forces(const BRAMID_2_DATA& data, EDGE_FORCES* forces) {
  EDGE_FORCES& f = *forces;
  f.positions.clear();
  for (const VM_POSITION& p : data.vm_gruppe.positionen) f.positions.push_back(position_record(p));
  f.table_rows = static_cast<int>(data.lasten.size());
  f.combinations.clear();
  for (int i = 0; i < data.vm_gruppe.lastfaelle.size(); ++i) f.combinations.push_back(combination_record(data, i));
}

bool Edge_Forces_Current(const BRAMID_2_DATA& data, const EDGE_FORCES& kept) {
  const QList<VM_POSITION>& positions = data.vm_gruppe.positionen;
  const int n = static_cast<int>(data.vm_gruppe.lastfaelle.size());
  if (kept.positions.size() != static_cast<size_t>(positions.size()) ||
      kept.table_rows != static_cast<int>(data.lasten.size()) || kept.combinations.size() != static_cast<size_t>(n))
    return false;
  for (int j = 0; j < positions.size(); ++j)
    if (!(kept.positions[static_cast<size_t>(j)] == position_record(positions[j]))) return false;
  for (int i = 0; i < n; ++i)
    if (!(kept.combinations[static_cast<size_t>(i)] == combination_record(data, i))) return false;
  return true;
}

EDGE_MEMBER Edge_Member(const BRAMID_2_DATA& data, int member) {
  const BRAMID_2_INPUT& in = data.input;
  return {{member == 0 ? in.alfa_sh : in.alfa_mh},
          Is_Metal_Plate(member == 0 ? in.holzart_sh : in.holzart_mh),
          member != 0};
}

std::vector<EDGE_LOADS> Edge_Loads(const EDGE_FORCES& source, const EDGE_MEMBER& member) {
  const int n = static_cast<int>(source.positions.size());
  std::vector<EDGE_LOADS> out(static_cast<size_t>(n));
  const std::vector<EDGE_FORCES::COMBINATION>& combinations = source.combinations;
  if (n == 0 || static_cast<int>(combinations.size()) != source.table_rows || member.plate) return out;
  for (const EDGE_FORCES::COMBINATION& c : combinations)
    if (c.first.n != n || (c.second && c.second->n != n)) return out;
  QList<VM_POSITION> pos;
  pos.reserve(n);
  for (const std::array<EDGE_NUMBER, 2>& p : source.positions) {
    VM_POSITION v;
    v.pos[0] = p[0].value;
    v.pos[1] = p[1].value;
    pos.append(v);
  }
  const double a = Radians_From_Degrees(member.grain_deg.value);
  const double ux = std::cos(a), uy = std::sin(a);
  // The distribution's force is what the fastener gives the side member and
  // takes from the middle member.
  const double sign = member.middle ? -1.0 : 1.0;
  VM_FORCES forces(n);
  std::vector<double> F_A, F_C;
  std::vector<std::array<double, 4>> below(static_cast<size_t>(n), std::array<double, 4>{0.0, 0.0, 0.0, 0.0});
  // A load without a moment share gives every fastener the same force: its
  // shares are found once, for all (the largest share over all loads is the
  // larger of these and each fastener's own, the earlier combination of
  // equal ones).
  EDGE_LOADS every{};
  std::array<double, 4> every_below{0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < static_cast<int>(combinations.size()); ++i) {
    const EDGE_FORCES::COMBINATION& c = combinations[static_cast<size_t>(i)];
    for (int k = 0; k < (c.second ? 2 : 1); ++k) {
      const VM_LASTFALL load = load_of(k == 0 ? c.first : *c.second);
      const VM_LASTFALL* lf = &load;
      double cp, sp;
      forces.direction(*lf, &cp, &sp);
      const auto take_force = [&](double f_A, double f_C, EDGE_LOADS* e, std::array<double, 4>* limit) {
        const double fx = sign * (f_A * cp - f_C * sp), fy = sign * (f_A * sp + f_C * cp);
        take(fx * ux + fy * uy, -fx * uy + fy * ux, i, e, limit);
      };
      if (Same_Fastener_Force(*lf)) {
        VM_KRAFT first;
        forces.force(*lf, pos, 0, &first, 0);
        take_force(first.F_A, first.F_C, &every, &every_below);
        continue;
      }
      forces.components(*lf, pos, &F_A, &F_C);
      for (int j = 0; j < n; ++j)
        take_force(F_A[j], F_C[j], &out[static_cast<size_t>(j)], &below[static_cast<size_t>(j)]);
    }
  }
  for (EDGE_LOADS& e : out)
    for (int q = 0; q < 4; ++q) {
      const EDGE_LOAD& all = every[static_cast<size_t>(q)];
      EDGE_LOAD& own = e[static_cast<size_t>(q)];
      if (all.share > own.share ||
          (all.share == own.share && all.combination >= 0 && all.combination < own.combination))
        own = all;
    }
  return out;
}

std::vector<EDGE_LOADS> Edge_Loads(const BRAMID_2_DATA& data, int member) {
  EDGE_FORCES forces;
  Read_Edge_Forces(data, &forces);
  return Edge_Loads(forces, Edge_Member(data, member));
}

const std::vector<EDGE_LOADS>& EDGE_LOAD_MEMO::of(const BRAMID_2_DATA& data, int member) {
  if (!Edge_Forces_Current(data, forces_)) {
    Read_Edge_Forces(data, &forces_);
    members_[0].valid = members_[1].valid = false;
  }
  MEMBER& kept = members_[member == 0 ? 0 : 1];
  const EDGE_MEMBER source = Edge_Member(data, member);
  if (!kept.valid || !(kept.source == source)) {
    kept.loads = Edge_Loads(forces_, source);
    ++worked_out_;
    kept.source = source;
    kept.valid = true;
  }
  return kept.loads;
}
