// The ends and edges of a member that the fasteners' forces load (EN
// 1995-1-1, Figure 8.7: an end or edge towards which a force has a
// component takes the loaded distance a3,t or a4,t at the angle of that
// force to the grain).
//
// Frame: the drawing frame of the joint; a member's grain runs along its
// axis at its angle (alfa_sh, alfa_mh). The distribution's force on a
// fastener is what the fastener gives the side member and takes from the
// middle member (Group_Load, knoten.h).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

class BRAMID_2_DATA;

// The largest share of a fastener's forces on one member towards each of its
// ends and edges (END_LEFT ... EDGE_LOWER of arrangement_spacings.h): |cos α|
// towards an end, |sin α| towards an edge, α the angle of the force to the
// grain, with the combination where it is largest (the first of equal ones);
// share -1 where no force points towards it (a component below 1e-9 of the
// force is the rounding of one along the grain or across it).
struct EDGE_LOAD {
  double share = -1.0;
  int combination = -1;
};
using EDGE_LOADS = std::array<EDGE_LOAD, 4>;

// A number that the edge loads are worked out from, compared bit for bit (a
// zero of the other sign is another number: its sine is the other zero).
struct EDGE_NUMBER {
  double value = 0.0;
  bool operator==(const EDGE_NUMBER& o) const {
    return std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(o.value);
  }
};

// Everything the fasteners' forces of the edge loads are worked out from,
// for both members: Edge_Loads reads the data object through this record
// alone, so that it is also what the loads are kept by (EDGE_LOAD_MEMO). A
// new input of the computation is a field here, and with it in the key.
struct EDGE_FORCES {
  // One distributed load as the force of a fastener in it is computed from
  // it (VM_FORCES of check_fasteners.h): no other field of the load.
  struct LOAD {
    int n = 0;
    EDGE_NUMBER phi, x_s, y_s, I_p, F_a, F_c, M_strich;
    bool operator==(const LOAD&) const = default;
  };
  // A combination's loads of both member groups, the lower group's first
  // (the fastener check puts the governing one first; the shares do not
  // depend on the order); the second is absent where the node is in
  // equilibrium.
  struct COMBINATION {
    LOAD first;
    std::optional<LOAD> second;
    bool operator==(const COMBINATION&) const = default;
  };
  std::vector<std::array<EDGE_NUMBER, 2>> positions;  // x, y of every fastener
  int table_rows = 0;                                 // combinations of the load table
  std::vector<COMBINATION> combinations;              // of the load distribution
  bool operator==(const EDGE_FORCES&) const = default;
};

// Of one member what its edge loads are worked out from besides the forces:
// the angle of its grain (degrees), whether it is a steel or aluminium
// plate, and whether it is the middle member (from which a fastener takes
// the distribution's force that it gives the side members).
struct EDGE_MEMBER {
  EDGE_NUMBER grain_deg;
  bool plate = false;
  bool middle = false;
  bool operator==(const EDGE_MEMBER&) const = default;
};

// The forces' record of the data object's arrangement and load
// distribution, written into *forces (whose storage is used again).
void Read_Edge_Forces(const BRAMID_2_DATA& data, EDGE_FORCES* forces);
// Whether Read_Edge_Forces would write kept (field by field, without a copy:
// a memo keeps one record, not a second one to compare with).
bool Edge_Forces_Current(const BRAMID_2_DATA& data, const EDGE_FORCES& kept);
// The record of member 0 (the side members) or 1 (the middle member).
EDGE_MEMBER Edge_Member(const BRAMID_2_DATA& data, int member);

// The loads of every fastener of the arrangement on a member in every
// combination of the load distribution, under the chosen member group's load
// and, at a node not in equilibrium, under the other's (the member may take
// either). A steel or aluminium plate has one end and edge distance: no
// shares. Without a distribution of the present positions and combinations
// (before a check) no force points anywhere.
std::vector<EDGE_LOADS> Edge_Loads(const EDGE_FORCES& forces, const EDGE_MEMBER& member);
// The same of the data object's member 0 (the side members) or 1 (the
// middle member).
std::vector<EDGE_LOADS> Edge_Loads(const BRAMID_2_DATA& data, int member);

// The edge loads of the data object's last arrangement check, kept with the
// records they were worked out from (EDGE_FORCES, and of each member its
// EDGE_MEMBER). Asked again, they are worked out again only when one of these
// changed; an edit that changes none of them (a grade, a fastener, a width,
// a tick) and a check, which puts the governing one of a combination's two
// loads first, take them as they are.
class EDGE_LOAD_MEMO {
 public:
  const std::vector<EDGE_LOADS>& of(const BRAMID_2_DATA& data, int member);
  // How many times a member's loads were worked out.
  int worked_out() const { return worked_out_; }

 private:
  // What both members' loads come from, and of each member its own.
  EDGE_FORCES forces_;
  struct MEMBER {
    bool valid = false;
    EDGE_MEMBER source;
    std::vector<EDGE_LOADS> loads;
  };
  MEMBER members_[2];
  int worked_out_ = 0;
};
