// Fastener types: the integer code FASTENER_TYPE that chooses a fastener (with
// a catalogue row where the type has a catalogue), its display names, the
// approval texts of the proprietary products, the variant names of the two
// user-defined screw families with their pick lists, the fastener pictures of
// the legacy sheets and the entries of the older fastener selection list.
//
// Texts are code page 437 bytes (Fastener_Type_Name_Latin1: ISO 8859-1). The
// name and suffix texts live in static buffers that the next call of the same
// operation overwrites: copy them at once. Nothing here allocates.
#pragma once

#include <cstdint>

#include "view_areas.h"

extern "C" {

// FASTENER_TYPE: the code of a fastener type as the input file, the
// calculation record and the catalogue store it (an int32_t in the records).
enum FASTENER_TYPE : int32_t {
  FT_NONE = -2,   // "ohne Verbund"
  FT_GLUED = -1,  // "Klebeverbindung"
  FT_NAIL = 0,
  FT_STAPLE = 1,
  FT_SCREW_FIRST = 2,  // "Schraube 1A" .. "Schraube 3C" = 2 .. 10 (wood screws)
  FT_SCREW_LAST = 10,
  FT_SPAX_S_TG = 11,           // SPAX countersunk head, partial thread
  FT_SPAX_T_TG = 12,           // SPAX washer head, partial thread
  FT_SPAX_S_VG = 13,           // SPAX countersunk head, full thread
  FT_ASSY_VG_Z = 14,           // ASSY full thread, cylinder head
  FT_ASSY_VG_S = 15,           // ASSY full thread, countersunk head
  FT_SPECIAL_NAIL_FIRST = 16,  // "Sondernagel 1A" .. "3C" = 16 .. 24
  FT_SPECIAL_NAIL_3A = 22,     // load class 3: "Sondernagel 3A" .. "3C" = 22 .. 24
  FT_SPECIAL_NAIL_LAST = 24,
  FT_RING_A1 = 25,   // ring connector A1
  FT_PLATE_C1 = 26,  // toothed plates C1, C5, C10 (timber to timber)
  FT_PLATE_C5 = 27,
  FT_PLATE_C10 = 28,
  FT_DOWEL = 29,
  FT_BOLT = 30,
  FT_PLATE_B1 = 31,  // shear plate B1 (steel to timber, the pair of A1)
  FT_PLATE_C2 = 32,  // toothed plates C2, C11 (steel to timber)
  FT_PLATE_C11 = 33,
  FT_SPECIAL_NAIL2_FIRST = 34,  // "Sondernagel 1D" .. "3F" = 34 .. 42
  FT_SPECIAL_NAIL2_LAST = 42,
  FT_ASSY_USER = 43,    // user-defined ASSY-type screw
  FT_SPAX_USER = 44,    // user-defined SPAX-type screw
  FT_SIMPSON_CNA = 45,  // approved nails through a metal plate
  FT_SIMPSON_CSA = 46
};

// The groups of fastener types that the rules tell apart. Each says whether
// the code belongs to the group.
inline constexpr bool Is_Fastener_Code(int32_t t) { return t >= FT_NONE && t <= FT_SIMPSON_CSA; }
// A mechanical fastener: every code but "ohne Verbund" and "Klebeverbindung".
inline constexpr bool Is_Mechanical_Fastener(int32_t t) { return t >= FT_NAIL && t <= FT_SIMPSON_CSA; }
// "ohne Verbund" and "Klebeverbindung": no mechanical fastener to design.
inline constexpr bool Is_Glued_Or_None(int32_t t) { return t == FT_NONE || t == FT_GLUED; }
// Wood screws "Schraube 1A" .. "3C".
inline constexpr bool Is_Wood_Screw(int32_t t) { return t >= FT_SCREW_FIRST && t <= FT_SCREW_LAST; }
// The SPAX-type family: the three catalogue screws and the user-defined one.
inline constexpr bool Is_Spax_Screw(int32_t t) {
  return t == FT_SPAX_S_TG || t == FT_SPAX_T_TG || t == FT_SPAX_S_VG || t == FT_SPAX_USER;
}
// The ASSY-type family: the two catalogue screws and the user-defined one.
inline constexpr bool Is_Assy_Screw(int32_t t) { return t == FT_ASSY_VG_Z || t == FT_ASSY_VG_S || t == FT_ASSY_USER; }
// The self-tapping screws of the two approved families.
inline constexpr bool Is_Self_Tapping_Screw(int32_t t) { return Is_Spax_Screw(t) || Is_Assy_Screw(t); }
// The SPAX screws of the catalogue (11 .. 13).
inline constexpr bool Is_Catalogue_Spax_Screw(int32_t t) { return t >= FT_SPAX_S_TG && t <= FT_SPAX_S_VG; }
// The self-tapping screws of the catalogue (11 .. 15).
inline constexpr bool Is_Catalogue_Self_Tapping_Screw(int32_t t) { return t >= FT_SPAX_S_TG && t <= FT_ASSY_VG_S; }
// The two user-defined self-tapping screws.
inline constexpr bool Is_User_Screw(int32_t t) { return t == FT_ASSY_USER || t == FT_SPAX_USER; }
// Any screw: wood screws and both self-tapping families.
inline constexpr bool Is_Screw(int32_t t) { return Is_Wood_Screw(t) || Is_Self_Tapping_Screw(t); }
// Special nails with the heads A to C ("Sondernagel 1A" .. "3C").
inline constexpr bool Is_Special_Nail_ABC(int32_t t) { return t >= FT_SPECIAL_NAIL_FIRST && t <= FT_SPECIAL_NAIL_LAST; }
// Special nails with the heads D to F ("Sondernagel 1D" .. "3F").
inline constexpr bool Is_Special_Nail_DEF(int32_t t) {
  return t >= FT_SPECIAL_NAIL2_FIRST && t <= FT_SPECIAL_NAIL2_LAST;
}
// Special nails of the load classes "Sondernagel 1A" .. "3F".
inline constexpr bool Is_Classed_Special_Nail(int32_t t) { return Is_Special_Nail_ABC(t) || Is_Special_Nail_DEF(t); }
// Special nails of load class 3 with the heads A to C.
inline constexpr bool Is_Special_Nail_3ABC(int32_t t) { return t >= FT_SPECIAL_NAIL_3A && t <= FT_SPECIAL_NAIL_LAST; }
// The approved nails driven through a metal plate (Simpson CNA, CSA).
inline constexpr bool Is_Plate_Nail(int32_t t) { return t == FT_SIMPSON_CNA || t == FT_SIMPSON_CSA; }
// Special nails: the classed ones and the approved plate nails.
inline constexpr bool Is_Special_Nail(int32_t t) { return Is_Classed_Special_Nail(t) || Is_Plate_Nail(t); }
// Nails: plain and special nails.
inline constexpr bool Is_Nail(int32_t t) { return t == FT_NAIL || Is_Special_Nail(t); }
inline constexpr bool Is_Nail_Or_Screw(int32_t t) { return Is_Nail(t) || Is_Screw(t); }
// The small fasteners: nails, staples and screws (0 .. 24, 34 .. 46).
inline constexpr bool Is_Nail_Staple_Or_Screw(int32_t t) { return Is_Nail_Or_Screw(t) || t == FT_STAPLE; }
// Dowels and bolts.
inline constexpr bool Is_Dowel_Or_Bolt(int32_t t) { return t == FT_DOWEL || t == FT_BOLT; }
// Ring, shear-plate and toothed-plate connectors.
inline constexpr bool Is_Connector(int32_t t) {
  return (t >= FT_RING_A1 && t <= FT_PLATE_C10) || (t >= FT_PLATE_B1 && t <= FT_PLATE_C11);
}
// The connectors of joints between two timber members (A1, C1, C5, C10);
// their pairs B1, C2, C11 (31 .. 33) are those of steel-to-timber joints.
inline constexpr bool Is_Timber_Connector(int32_t t) { return t >= FT_RING_A1 && t <= FT_PLATE_C10; }
// The ring connector A1 and the shear plate B1, which carry without a bolt part.
inline constexpr bool Is_Ring_Or_Shear_Plate(int32_t t) { return t == FT_RING_A1 || t == FT_PLATE_B1; }
// The toothed plates C1, C2, C5, C10 and C11, which carry with their bolt.
inline constexpr bool Is_Toothed_Plate(int32_t t) {
  return t == FT_PLATE_C1 || t == FT_PLATE_C5 || t == FT_PLATE_C10 || t == FT_PLATE_C2 || t == FT_PLATE_C11;
}
// The large toothed plates C10 and C11 (25 d_c^1.5); the others take 18 d_c^1.5.
inline constexpr bool Is_Large_Toothed_Plate(int32_t t) { return t == FT_PLATE_C10 || t == FT_PLATE_C11; }

// Name of a code; family non-zero gives the family wording ("Holzschraube",
// "Ringdübel A1/B1", ...). "nicht definiert" outside -2 .. 46.
const char* Fastener_Type_Name(int type, int family);
const char* Fastener_Type_Name_Latin1(int type, int family);
// ", ABZ-9.1-449" and the like for the proprietary products, else "".
const char* Fastener_Approval_Suffix(int type);

// Variant names of the user-defined screws (ASSY: type 43, SPAX: type 44);
// null for an index outside the table.
const char* Assy_Head_Name(int index);
const char* Spax_Head_Name(int index);
const char* Assy_Thread_Name(int index);
const char* Spax_Thread_Name(int index);
const char* Assy_Tip_Name(int index);
const char* Spax_Tip_Name(int index);

enum {
  ASSY_HEAD_COUNT = 11,
  ASSY_THREAD_COUNT = 4,
  ASSY_TIP_COUNT = 4,
  ASSY_DIAMETER_COUNT = 10,
  SPAX_HEAD_COUNT = 7,
  SPAX_THREAD_COUNT = 3,
  SPAX_TIP_COUNT = 3,
  SPAX_DIAMETER_COUNT = 12
};

// Pick lists of the legacy sheets (counts above). Each set is built once, on
// the first call of one of its accessors or of Pick_Lists_Init.
PICK_ITEM* Assy_Head_Pick_List(void);
PICK_ITEM* Assy_Thread_Pick_List(void);
PICK_ITEM* Assy_Tip_Pick_List(void);
PICK_ITEM* Assy_Diameter_Pick_List(void);
PICK_ITEM* Spax_Head_Pick_List(void);
PICK_ITEM* Spax_Thread_Pick_List(void);
PICK_ITEM* Spax_Tip_Pick_List(void);
PICK_ITEM* Spax_Diameter_Pick_List(void);
void Build_Assy_Pick_Set(void);
void Build_Spax_Pick_Set(void);

// Per-head value of ASSY screws of 3.0 and 3.5 mm: -1.0 for a head shape
// without one, -10.0 for an index outside the head table, -20.0 for other
// diameters.
double Assy_Small_Screw_Head_Value(unsigned int head, double d);

// Puts the type's picture on a legacy sheet, in the rectangle (x, y) to
// (x + 153, y + 100), the colour flags transparent; 1 when added, 0 and
// nothing added for a type without a picture.
int Add_Fastener_Picture(int type, int area, int x, int y, int flags);
// The picture file of a type (no folder), null when it has none.
const char* Fastener_Picture_File(int type);

// The older selection list of 20 entries with the classes a and b.
int Fastener_Type_To_Selection(int type, int* a, int* b);
int Fastener_Type_From_Selection(int row, int a, int b, const int* entries);

// Connector pairs A1/B1, C1/C2, C10/C11.
int Connector_Second_Of_Pair(int type);
int Connector_First_Of_Pair(int type);

}  // extern "C"
