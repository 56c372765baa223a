// Fastener catalogue: the product sizes of the catalogued fasteners, read once
// from eighteen text files "ec5_<stem>.dat" of the private data folder, and
// read access to them by FASTENER_TYPE code and row; the fixed diameter lists
// of dowels and bolts and two fixed panel thickness lists.
//
// File format: lines; a line whose first character is '#' is a comment. The
// first non-comment line begins with the edition (an integer), the next with
// the row count (0 .. 30); then one line per row (staples: two), values
// separated by blanks or tabs, decimal point. See the data README beside the
// shipped files for the row layout of each file.
//
// A file that cannot be read completely keeps only the rows read completely
// (count = their number) and gives one message naming the file and its line;
// its reader returns 0 and reads the file again at its next call.
#pragma once

#include <cstdint>

#include "view_areas.h"

extern "C" {

enum {
  CATALOGUE_MAX_ROWS = 30,
  CATALOGUE_MAX_LENGTHS = 30,       // lengths of a row with l_ef values
  CATALOGUE_MAX_NAIL_LENGTHS = 60,  // a nail row has no l_ef and may use its room
};

// One size of a dowel-type fastener (nail, staple, screw, special nail,
// Simpson fastener); lengths and diameters in mm. Fields a file does not give
// stay 0.
typedef struct FASTENER_ROW {
  double d;        // nominal diameter: the value by which a row is chosen
  double d1;       // core diameter (screws)
  double dk;       // head diameter; staples: crown width
  double ds;       // shank diameter; stored only
  double fak_lef;  // l_ef = fak_lef * l (wood screws, ASSY edition 1)
  double k;        // product value of the screw files; stored only
  double xLE100;   // l_ef = l - xLE100 for l < 100 (SPAX full thread)
  double xLE200;   // ... - xLE200 for 100 <= l < 200
  double xGT200;   // ... - xGT200 for l >= 200
  int32_t n_l;     // number of offered lengths
  // The offered lengths and their effective lengths. A nail row has no l_ef:
  // its lengths 31 to 60 are kept in the room of l_ef (use
  // Fastener_Row_Length to read a length of any row).
  double l[CATALOGUE_MAX_LENGTHS];
  double l_ef[CATALOGUE_MAX_LENGTHS];
} FASTENER_ROW;

// One size of a ring or shear-plate connector; mm and F in mm^2.
typedef struct CONNECTOR_ROW {
  double dc;  // connector diameter: the value by which a row is chosen
  double hc, he, t, r, t1, a1, a2, d1, d2, d3, d4, d5, h1, h2, h3;
  double db_min, db_max;  // range of the bolt diameter
  double F;               // area a connector takes from a member's cross-section
  int32_t int2, int1;     // stored only
} CONNECTOR_ROW;

typedef struct FASTENER_CATALOGUE {
  int32_t edition;
  int32_t count;
  FASTENER_ROW rows[CATALOGUE_MAX_ROWS];
} FASTENER_CATALOGUE;

typedef struct CONNECTOR_CATALOGUE {
  int32_t edition;
  int32_t count;
  CONNECTOR_ROW rows[CATALOGUE_MAX_ROWS];
} CONNECTOR_CATALOGUE;

extern FASTENER_CATALOGUE Catalogue_ec5_nagel;
extern FASTENER_CATALOGUE Catalogue_ec5_klammer;
extern FASTENER_CATALOGUE Catalogue_ec5_schraube;
extern FASTENER_CATALOGUE Catalogue_ec5_assy_plus_vg_z;
extern FASTENER_CATALOGUE Catalogue_ec5_assy_plus_vg_s;
extern FASTENER_CATALOGUE Catalogue_ec5_spax_s_vg;
extern FASTENER_CATALOGUE Catalogue_ec5_spax_s_tg;
extern FASTENER_CATALOGUE Catalogue_ec5_spax_t_tg;
extern FASTENER_CATALOGUE Catalogue_ec5_sondernagel;
extern CONNECTOR_CATALOGUE Catalogue_ec5_ringduebel_a1;
extern CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c1;
extern CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c5;
extern CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c10;
extern CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_B1;
extern CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c2;
extern CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c11;
extern FASTENER_CATALOGUE Catalogue_ec5_simpson_cna;
extern FASTENER_CATALOGUE Catalogue_ec5_simpson_csa;

// Readers: 1 when the catalogue is loaded (also when it was before), 0 when
// the file is missing or damaged (one message, rows read completely kept).
int Read_ec5_nagel(void);
int Read_ec5_klammer(void);
int Read_ec5_schraube(void);
int Read_ec5_assy_plus_vg_z(void);
int Read_ec5_assy_plus_vg_s(void);
int Read_ec5_spax_s_vg(void);
int Read_ec5_spax_s_tg(void);
int Read_ec5_spax_t_tg(void);
int Read_ec5_sondernagel(void);
int Read_ec5_ringduebel_a1(void);
int Read_ec5_schduebel_c1(void);
int Read_ec5_schduebel_c5(void);
int Read_ec5_schduebel_c10(void);
int Read_ec5_schduebel_B1(void);
int Read_ec5_schduebel_c2(void);
int Read_ec5_schduebel_c11(void);
int Read_ec5_simpson_cna(void);
int Read_ec5_simpson_csa(void);

// Empties every catalogue and clears the loaded flags, so that the next
// reader call reads its file again (a changed data folder; tests).
void Reset_Fastener_Catalogues(void);

// Length j of a row (0 .. n_l - 1; a nail row may hold 60); 0.0 outside.
double Fastener_Row_Length(const FASTENER_ROW* row, int j);

// Fixed diameter lists of dowels (type 29) and bolts (type 30), mm.
typedef struct DIAMETER_LIST {
  int32_t count;
  double d[8];
} DIAMETER_LIST;
extern DIAMETER_LIST Dowel_Diameters;  // 6, 8, 10, 12, 16, 20, 24
extern DIAMETER_LIST Bolt_Diameters;   // 6, 8, 10, 12, 16, 20, 24, 30
int Init_Dowel_Bolt_Diameters(void);

// Accessors by code (codes 0 .. 42; 43 .. 46 and unknown codes give 0). A row
// or length index outside the catalogue gives 0.
int Fastener_Catalogue_Count(int type);
double Fastener_Diameter(int type, int row);
int Fastener_Length_Count(int type, int row);
double Fastener_Length(int type, int row, int j);
double Fastener_Length_Ef(int type, int row, int j);
int Fastener_Row_By_Diameter(int type, double d);
int Fastener_Length_Index(int type, int row, double l);
double Fastener_Value(int type, int row, const char* key);
double Connector_Value(int type, int row, const char* key);

double Gypsum_Board_Thickness(int grade);
double Board_Default_Thickness(int grade);

// Diameter pick lists of the legacy sheets (each its own list of 50 entries):
// count := the catalogue's count, entry i := {colour, "%6.2lf mm" of the i-th
// diameter}; entries beyond count keep their contents.
PICK_ITEM* Diameter_Pick_List_1(int type, int colour, int* count);
PICK_ITEM* Diameter_Pick_List_2(int type, int colour, int* count);

}  // extern "C"
