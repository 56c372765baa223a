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
#include <cstdint>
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

// The loads of every fastener of the arrangement on member 0 (the side
// members) or 1 (the middle member) in every combination of the load
// distribution, under the chosen member group's load and, at a node not in
// equilibrium, under the other's (the member may take either). A steel or
// aluminium plate has one end and edge distance: no shares. Without a
// distribution of the present positions and combinations (before a check)
// no force points anywhere.
std::vector<EDGE_LOADS> Edge_Loads(const BRAMID_2_DATA& data, int member);

// The edge loads of the data object's last arrangement check, kept with what
// they were worked out from: the positions, every combination's load
// distribution (both member groups), and each member's angle and whether it
// is a plate. Asked again, they are worked out again only when one of these
// changed; an edit that changes none of them (a grade, a fastener, a width,
// a tick) and a check, which puts the governing one of a combination's two
// loads first, take them as they are. Compared bit for bit.
class EDGE_LOAD_MEMO {
 public:
  const std::vector<EDGE_LOADS>& of(const BRAMID_2_DATA& data, int member);
  // How many times a member's loads were worked out.
  int worked_out() const { return worked_out_; }

 private:
  // What both members' loads come from, and of each member its own.
  std::vector<uint64_t> source_, scratch_;
  struct MEMBER {
    bool valid = false;
    uint64_t angle = 0;
    bool plate = false;
    std::vector<EDGE_LOADS> loads;
  };
  MEMBER members_[2];
  int worked_out_ = 0;
};
