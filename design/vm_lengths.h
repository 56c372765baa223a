// The lengths of a nail, staple or screw in its joint: where its point lies,
// how much of it and of its thread lies in the member that holds the point
// and in member 1, and the joint its lateral part is designed as (EN
// 1995-1-1 8.3.1.1(7), (8), 8.3.2, 8.7.2). Worked out once for a design and
// read by the lateral and the axial part alike (FASTENER_LENGTHS,
// vm_records.h).
#pragma once

#include <cstdint>

#include "vm_records.h"

// The lengths of the record's nail, staple or screw as typed (its own length
// l, thread l_ef, insertion angle, both members), from the outcome of the
// penetration rules for it (Penetration_And_Reduction: its state and t_pen).
// The member that holds the point is the rules' (state 1 or 2 member 2, 3 or
// 4 in two shear planes the second side member, 0 none); across the members
// the point lies l sin(angle) - t_1 (- t_2) deep beyond that member's inner
// face, and along the axis that depth divided by sin(angle). The thread is
// where the family has it: at the point over l_ef (a special nail's profiled
// length, a resin-coated staple's coated length, a screw's thread); a plain
// nail's or staple's whole shank; a user screw of double thread also L1 under
// its head. Only what lies inside a member counts for it: a point standing
// out of its member holds nothing of the thread beyond the member's face.
// The smooth shank inside the point's member is the fastener there less its
// thread (a wood screw's in one shear plane clamp(l - l_ef - t_1, 0, t_2)
// square to the members; EN 1995-1-1 8.7.1(2)); the lateral joint's thread
// is the thread at the point within the joint's length.
FASTENER_LENGTHS Fastener_Lengths(const VM_CALC_PARAM& c, int32_t state, double t_pen);

// The lengths of a fastener whose point ends t_pen deep (across the members)
// inside member 2, with member 1 beside it and the head at member 1's outer
// face (the record's own l is not read): the joint of a caller that knows a
// penetration only. Bolts, dowels and connectors read none of it but the
// penetration.
FASTENER_LENGTHS Point_Inside_Lengths(const VM_CALC_PARAM& c, double t_pen);

// Whether the thread a wood screw withdraws with lies below the least 6 d of
// EN 1995-1-1 8.7.2(3), decided on the values as typed (a thread of exactly
// 6 d is not below it).
bool Thread_Below_Six_D(double thread, double d);
