#include "edge_loads.h"

#include <algorithm>
#include <bit>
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

// Whether every fastener has the same force in the load: no moment share
// (one fastener, no polar moment, or no moment).
bool same_force_for_all(const VM_LASTFALL& lf) { return !(lf.n > 1 && lf.I_p > 0.0) || lf.M_strich == 0.0; }

bool plate(const BRAMID_2_DATA& data, int member) {
  return Is_Metal_Plate(member == 0 ? data.input.holzart_sh : data.input.holzart_mh);
}

}  // namespace

std::vector<EDGE_LOADS> Edge_Loads(const BRAMID_2_DATA& data, int m) {
  const QList<VM_POSITION>& pos = data.vm_gruppe.positionen;
  const int n = static_cast<int>(pos.size());
  std::vector<EDGE_LOADS> out(static_cast<size_t>(n));
  const QVector<VM_LASTFALL>& loads = data.vm_gruppe.lastfaelle;
  if (n == 0 || loads.size() != data.lasten.size() || plate(data, m)) return out;
  for (const VM_LASTFALL& lf : loads)
    if (lf.n != n) return out;
  const double a = Radians_From_Degrees(m == 0 ? data.input.alfa_sh : data.input.alfa_mh);
  const double ux = std::cos(a), uy = std::sin(a);
  // The distribution's force is what the fastener gives the side member and
  // takes from the middle member.
  const double sign = m == 0 ? 1.0 : -1.0;
  VM_FORCES forces(n);
  std::vector<double> F_A, F_C;
  std::vector<std::array<double, 4>> below(static_cast<size_t>(n), std::array<double, 4>{0.0, 0.0, 0.0, 0.0});
  // A load without a moment share gives every fastener the same force: its
  // shares are found once, for all (the largest share over all loads is the
  // larger of these and each fastener's own, the earlier combination of
  // equal ones).
  EDGE_LOADS every{};
  std::array<double, 4> every_below{0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < loads.size(); ++i) {
    for (const VM_LASTFALL* lf : {&loads[i], Other_Group_Load(data.vm_gruppe, i)}) {
      if (lf == nullptr) continue;
      double cp, sp;
      forces.direction(*lf, &cp, &sp);
      const auto take_force = [&](double f_A, double f_C, EDGE_LOADS* e, std::array<double, 4>* limit) {
        const double fx = sign * (f_A * cp - f_C * sp), fy = sign * (f_A * sp + f_C * cp);
        take(fx * ux + fy * uy, -fx * uy + fy * ux, i, e, limit);
      };
      if (same_force_for_all(*lf)) {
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

const std::vector<EDGE_LOADS>& EDGE_LOAD_MEMO::of(const BRAMID_2_DATA& data, int member) {
  // What the loads come from, bit for bit: the positions, the number of
  // combinations, and each combination's distribution of both groups (what
  // VM_FORCES reads, and whether the other group's is there). The fastener
  // check puts the governing one of the two first (Take_Governing_Loads),
  // and the shares do not depend on their order: they go in by their group,
  // so that a check changes nothing here.
  std::vector<uint64_t>& s = scratch_;
  s.clear();
  const auto bits = [&s](double v) { s.push_back(std::bit_cast<uint64_t>(v)); };
  s.push_back(static_cast<uint64_t>(data.vm_gruppe.positionen.size()));
  for (const VM_POSITION& p : data.vm_gruppe.positionen) {
    bits(p.pos[0]);
    bits(p.pos[1]);
  }
  s.push_back(static_cast<uint64_t>(data.lasten.size()));
  s.push_back(static_cast<uint64_t>(data.vm_gruppe.lastfaelle.size()));
  for (int i = 0; i < data.vm_gruppe.lastfaelle.size(); ++i) {
    const VM_LASTFALL* first = &data.vm_gruppe.lastfaelle[i];
    const VM_LASTFALL* second = Other_Group_Load(data.vm_gruppe, i);
    if (second != nullptr && second->gruppe < first->gruppe) std::swap(first, second);
    for (const VM_LASTFALL* lf : {first, second}) {
      s.push_back(lf != nullptr ? 1 : 0);
      if (lf == nullptr) continue;
      s.push_back(static_cast<uint64_t>(static_cast<int64_t>(lf->n)));
      for (double v : {lf->phi, lf->x_s, lf->y_s, lf->I_p, lf->F_a, lf->F_c, lf->M_strich}) bits(v);
    }
  }
  if (s != source_) {
    source_.swap(s);
    members_[0].valid = members_[1].valid = false;
  }
  MEMBER& kept = members_[member == 0 ? 0 : 1];
  const uint64_t angle = std::bit_cast<uint64_t>(member == 0 ? data.input.alfa_sh : data.input.alfa_mh);
  const bool is_plate = plate(data, member);
  if (!kept.valid || kept.angle != angle || kept.plate != is_plate) {
    kept.loads = Edge_Loads(data, member);
    ++worked_out_;
    kept.angle = angle;
    kept.plate = is_plate;
    kept.valid = true;
  }
  return kept.loads;
}
