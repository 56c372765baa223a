// Composite I-joist and wall-stud products: LVL flanges and a hardboard web.
// Two families, built once in memory on first use: the wall studs (material
// code -12) and the joists (code -13).
#pragma once

#include "pick_item.h"

extern "C" {

typedef struct IJOIST_PRODUCT {
  char name[256];
  int index;  // the row's own position
  double b;   // flange width, mm
  double h;   // height, mm
  double k1;
  double k2;
  double EI;  // kNm^2
  double k3;
  double h_f;  // flange depth, mm
  double h_w;  // clear web height h - 2 h_f, mm
  double e;    // lever arm of a flange (rounded), mm
  double I;    // cm^4
  double E;    // N/mm^2, times the family's scale
  double k4;
  double k5;
} IJOIST_PRODUCT;

typedef struct IJOIST_FAMILY {
  char name[256];
  int count;
  int scale;
  double flange_value_1;
  double flange_value_2;
  double flange_value_3;
  double flange_modulus_1;  // times scale
  double flange_modulus_2;  // times scale
  double flange_density;    // kg/m^3
  double web_thickness;     // mm
  double web_value_1;
  double web_value_2;
  double web_value_3;
  double web_value_4;
  double web_modulus_1;  // times scale
  double web_modulus_2;  // times scale
  double web_density;    // kg/m^3
  double last_value;
  IJOIST_PRODUCT* rows;
} IJOIST_FAMILY;

extern IJOIST_FAMILY IJoist_Walls;
extern IJOIST_FAMILY IJoist_Joists;

// Fill the family record and its rows with the moduli times scale; return
// the rows.
IJOIST_PRODUCT* IJoist_Build_Walls(int scale);
IJOIST_PRODUCT* IJoist_Build_Joists(int scale);
// Build the family when it is not built yet; return the family.
IJOIST_FAMILY* IJoist_Ensure_Walls(int scale);
IJOIST_FAMILY* IJoist_Ensure_Joists(int scale);

// Pick lists of the product names (texts made once and kept); every entry's
// value := value, item width := 13, count := the family's count.
PICK_ITEM* IJoist_Wall_Pick_List(int* width, int* count, int value);
PICK_ITEM* IJoist_Joist_Pick_List(int* width, int* count, int value);

// The first row whose h and b lie within 1 mm of the given ones, else the
// first row whose h does, else -1.
int IJoist_Find_Row(const IJOIST_FAMILY* family, double h, double b);
// 2 b h_f in mm^2 (0 for a row outside the family).
double IJoist_Flange_Area(const IJOIST_FAMILY* family, int row);
// Flange density x 2 b h_f + web thickness x web density x h_w.
double IJoist_Mass(const IJOIST_FAMILY* family, int row);
// Bearing areas: (max(a1, 30) + 30 + b) 2 h_f + 3 t_w h_w, the same with a2,
// and (b + 60) 2 h_f + 3 t_w h_w. Outputs may be null.
void IJoist_Bearing_Values(const IJOIST_FAMILY* family, int row, double a1, double a2, double* out_1, double* out_2,
                           double* out_3);
// k_mod of the I-joist products in service classes 1 and 2 (0 otherwise).
double IJoist_k_mod(int service_class, int load_duration);
// k_mod of LVL in service classes 1 and 2 (0 otherwise).
double LVL_k_mod_Class12(int service_class, int load_duration);
double LVL_k_mod_Class12_B(int service_class, int load_duration);

}  // extern "C"
