// Which fasteners the materials of the two members allow: the one rule by
// which the fastener tree greys its entries and the design refuses a
// fastener that stands between members it is not made for.
#pragma once

#include <cstdint>

// Why the members rule out a fastener type (member 1 the side member, the
// head side; member 2 the middle member).
enum FASTENER_MEMBER_REFUSAL : int32_t {
  MEMBERS_ALLOW = 0,
  // Ring and shear-plate connectors (25 .. 28, 31 .. 33): a member is
  // neither solid timber or glulam nor a steel or aluminium plate (a panel,
  // LVL, an I-joist, free values, no member).
  CONNECTOR_MEMBER_NEITHER_TIMBER_NOR_PLATE,
  // The ring A1 and the double-sided toothed plates C1, C5, C10 join two
  // timber members (EN 1995-1-1, 8.9 and 8.10): a member is a metal plate.
  TIMBER_CONNECTOR_BESIDE_PLATE,
  // The shear plate B1 and the single-sided toothed plates C2, C11 join a
  // metal plate to timber: neither member is one.
  PLATE_CONNECTOR_WITHOUT_PLATE,
  // The approved nails and screws through a metal plate (Simpson CNA, CSA):
  // member 1 is no metal plate, or member 2 is one as well.
  APPROVED_NAIL_WITHOUT_SIDE_PLATE,
};

// The group entry "Ring-/Scheibendübel" of the fastener tree, as a type for
// Fastener_Member_Refusal and Fastener_Member_Text.
inline constexpr int32_t CONNECTOR_GROUP_ENTRY = -4;

// MEMBERS_ALLOW where the members (MATERIAL_TYPE of member 1 and 2) allow
// the type, else why not. Types the rule does not name are always allowed.
FASTENER_MEMBER_REFUSAL Fastener_Member_Refusal(int32_t type, int32_t kind_1, int32_t kind_2);

// The design's message code of that refusal: 0 where the members allow the
// type, TIMBER_CONNECTOR_BESIDE_PLATE_CODE (174) for a ring or double-sided
// plate beside a metal plate, FASTENER_RULED_OUT_BY_MEMBERS_CODE (176) for
// every other (vm_checks.h).
int32_t Fastener_Member_Code(int32_t type, int32_t kind_1, int32_t kind_2);

// The sentence that names the fastener and why the members rule it out,
// with the verdict of the caller between them: "Scheibendübel C2 verbindet
// ein Stahl- oder Aluminiumblech mit Holz: <verdict>, da weder das Seitenholz
// noch das Mittenholz ein Blech ist." Code page 437 (the verdict too), in a
// static buffer that the next call overwrites; null where the members allow
// the type.
const char* Fastener_Member_Text(int32_t type, int32_t kind_1, int32_t kind_2, const char* verdict);
