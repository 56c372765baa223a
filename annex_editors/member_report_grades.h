// Timber grades of the member-design library (the design of one timber beam
// or column): the grade ids, the ten built-in grade tables with their names
// and characteristic values, the lookups from id to row, name and family, the
// grade names of a host sheet list, and the allowable stresses of the fifteen
// grades of the old allowable-stress standard (DIN 1052:1988).
//
// A grade id names family and row: 1000-1011 softwood, 2000-2007 hardwood,
// 3000-3007 glued laminated timber (the grades used with DIN 1052:2008),
// 0-14 the old standard's grades, 4000-4011, 5000-5007, 6000-6007, 7000-7013,
// 8000-8006 and 9000-9005 the grades used with DIN EN 1995 (softwood,
// hardwood, glulam, glulam of EN 14080, veneer products, Kerto). The family of
// an id is `Timber_Grade_Family` of the design library.
//
// Values in N/mm² (MN/m²), densities in kg/m³. Names are code-page-437 texts.
#pragma once

// One row of a grade table.
struct MEMBER_GRADE {
  int id;
  const char* name;
  double E_0_mean, E_90_mean, G_mean;                         // N/mm²
  double rho_k;                                               // kg/m³
  double f_m_k, f_t_0_k, f_t_90_k, f_c_0_k, f_c_90_k, f_v_k;  // N/mm²
};

// Allowable stresses of an old-standard grade (MN/m²) and the exponent m of
// the interaction of torsion and shear (1 or 2).
struct GRADE_ALLOWABLES {
  double sigma_D;  // compression
  double sigma_Z;  // tension
  double sigma_B;  // bending
  double tau_Q;    // shear
  double tau_T;    // torsion
  double m;
};

// Old-standard grade indexes 0 to 15 ("frei" is 15) and moisture conditions 0 to 2.
constexpr int OLD_GRADE_COUNT = 16;
constexpr int MOISTURE_COUNT = 3;

// The id of row `index` of a family; -1 for a family outside 0..9. The index
// is not compared with the row count.
int Timber_Grade_Id(int family, int index);
// The row of an id; an id outside every range gives the first softwood row ("C14").
const MEMBER_GRADE* Timber_Grade_Record(int id);
const char* Timber_Grade_Name(int id);
// "Nadelholz", "Laubholz", ... by family index; "nicht definiertes Material" outside 0..9.
const char* Timber_Family_Name(int family);
// Appends the names of ids[0..count-1] to a host sheet list (black); returns the
// position of `current` in the ids (its last position; 0 when it does not occur).
int Fill_Grade_List(void* list, const int* ids, int count, int current);
// The id at a position of a list, 1001 ("C16 (S7)") outside 0..count-1.
int Grade_Id_At(int position, const int* ids, int count);
// Allowable stresses of an old-standard grade index for a moisture condition;
// 1 for the grades 0 to 14, else 0 with 0.001 for every stress and m = 1.
int Member_Grade_Values(int grade, int moisture, GRADE_ALLOWABLES* out);
int Member_Report_Noop();

// Material texts of the old standard ("NH S10", ..., "frei") and the moisture
// texts ("trocken", ...); an index outside the table gives "?".
const char* Old_Grade_Text(int grade);
const char* Moisture_Text(int moisture);
