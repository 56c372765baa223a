// Operations that the member and bearing checks and the print list of
// results share: edge distance of the fasteners in a metal plate, fastener
// rows across a member, the hole of a fastener in a plate.
// The data object's members of the same names (bramid_2_data.h) apply them
// to the connection.
#pragma once

#include <QList>
#include <QPolygonF>

#include "bramid_2_data.h"
#include "check_records.h"

// Smallest distance from a fastener position to the outline (mm); 1e300
// when there is no position or no outline.
double Min_Distance_To_Outline(const QPolygonF& outline, const QList<VM_POSITION>& positionen);

// Rows of positions across a member: the positions rotated by angle
// (degrees); every position opens a row of itself and, in position order,
// every other position whose rotated y lies less than tolerance away. Rows
// found before from the same positions, angle and tolerance stand.
void Group_Rows(const QList<VM_POSITION>& positionen, double angle, double tolerance, VM_REIHEN* reihen);

// The hole d0 of a fastener in a steel or aluminium plate (mm), the one
// hole that the plate's bearing and its net section take. Bolts: the
// clearance hole of EN 1993-1-8, Table 3.3 (d + 1 up to M14, d + 2 up to
// M24, d + 3 above; d for a fitted bolt only without a listed bolt
// diameter); dowels: d. In a side plate the shear-plate connector B1 its
// "d3", C11 its "d1", C2 its bolt + 0.4 mm and any other fastener the
// clearance hole (d when fitted); in a middle plate any other fastener d.
// row and bolt_index as the fastener's mask holds them.
double Plate_Hole_Diameter(int type, double d, int row, int bolt_index, int fitted, bool side_plate);

// The name of a member end (BRAMID_2_STAB_TYP) as the print list and the
// window name it, by the connection's shear planes and the member's
// material: in one shear plane "Seitenholz 1" / "Seitenblech 1" and
// "Seitenholz 2" / "Seitenblech 2", in two "Seitenhölzer" / "Bleche" and
// "Mittenholz" / "Mittenblech", then "links" or "rechts"; empty for another
// member.
QString Member_Label(int stab_typ, int shear_planes, int material_kind);
// The same for a member group (NODE_GROUP, knoten.h), without the end:
// "Seitenholz 1", "Seitenhölzer", "Mittenblech" ...
QString Member_Group_Label(int group, int shear_planes, int material_kind);
// The member group's label by the connection's input.
QString Member_Group_Label(int group, const BRAMID_2_INPUT& in);
