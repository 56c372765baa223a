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

#include "view_areas.h"

extern "C" {

enum {
  FT_NONE = -2,            // "ohne Verbund"
  FT_GLUED = -1,           // "Klebeverbindung"
  FT_NAIL = 0,
  FT_STAPLE = 1,
  FT_SCREW_FIRST = 2,      // "Schraube 1A" .. "Schraube 3C" = 2 .. 10
  FT_SCREW_LAST = 10,
  FT_SPAX_S_TG = 11,
  FT_SPAX_T_TG = 12,
  FT_SPAX_S_VG = 13,
  FT_ASSY_VG_Z = 14,
  FT_ASSY_VG_S = 15,
  FT_SPECIAL_NAIL_FIRST = 16,  // "Sondernagel 1A" .. "3C" = 16 .. 24
  FT_SPECIAL_NAIL_LAST = 24,
  FT_RING_A1 = 25,
  FT_PLATE_C1 = 26,
  FT_PLATE_C5 = 27,
  FT_PLATE_C10 = 28,
  FT_DOWEL = 29,
  FT_BOLT = 30,
  FT_PLATE_B1 = 31,
  FT_PLATE_C2 = 32,
  FT_PLATE_C11 = 33,
  FT_SPECIAL_NAIL2_FIRST = 34,  // "Sondernagel 1D" .. "3F" = 34 .. 42
  FT_SPECIAL_NAIL2_LAST = 42,
  FT_ASSY_USER = 43,
  FT_SPAX_USER = 44,
  FT_SIMPSON_CNA = 45,
  FT_SIMPSON_CSA = 46
};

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
