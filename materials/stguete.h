// stguete: steel grades for steel plates, bolts and dowels: structural steels,
// fine-grain and thermomechanically rolled steels, cast steels, bolt strength
// classes and sheet steels, in two built-in tables of 44 grades (the EN values
// and the DIN values), and a list of grades that a host program may add.
//
// Grade id: bits 0..14 the number, bit 15 (0x8000) a user grade, the high 16
// bits the table: 1 selects the EN table, any other value the DIN table. An
// id that is not found gives the default grade of the table it selects
// (number 44, "?????", the values of S235).
#pragma once

extern "C" {

enum { STEEL_BUILTIN_COUNT = 44, STEEL_DEFAULT_NUMBER = 44, STEEL_USER_BIT = 0x8000, STEEL_EN_TABLE = 0x10000 };

typedef struct STEEL_GRADE {
  int id;
  const char* name;
  double E;        // 210000 N/mm^2
  double G;        // 81000 N/mm^2
  double nu;       // 0.3
  double alpha_T;  // 1.2e-5 1/K
  double f_y_1;    // yield strength for t <= t1, N/mm^2
  double f_y_2;    // yield strength for t1 < t <= t2, N/mm^2
  double t1;       // mm
  double t2;       // mm
  double f_u;      // tensile strength, N/mm^2
  double beta_w;   // correlation factor of fillet welds
} STEEL_GRADE;

extern const STEEL_GRADE Steel_EN_Grades[STEEL_BUILTIN_COUNT];
extern const STEEL_GRADE Steel_DIN_Grades[STEEL_BUILTIN_COUNT];

const STEEL_GRADE* Steel_Grade_Record(int id);
const char* Steel_Grade_Name(int id);
// f_y for t <= t1, else the second value; thickness in mm.
double Steel_Grade_f_y(int id, double t);
// E; G into the output when it is given.
double Steel_Grade_E(int id, double* G);
// Writes f_y/gamma, f_y/gamma, f_y/(gamma sqrt 3), f_y/gamma (all 0 when gamma
// is not positive). Returns 1, or 0 when the id is not found (the default
// grade's values are written) or the output is null.
int Steel_Design_Strengths(int id, double t, double gamma, double* out);

// Stores a copy as user grade number id & 0x7FFF (overwriting a grade of that
// number); the copy owns its name. Returns the stored id, 0 for a null record.
int Steel_Grade_Add(const STEEL_GRADE* grade);
int Steel_Grade_Remove(int id);
void Steel_Grades_Clear(void);
int Steel_User_Count(void);
const STEEL_GRADE* Steel_User_Grade(int index);
// The EN table's default grade for 1, else the DIN table's.
const STEEL_GRADE* Steel_Default_Grade(int table);

// Adds each grade's name to a legacy sheet's string list; returns the position
// of the current id (0 when absent).
int Steel_Fill_Pick_List(void* list, const int* ids, int count, int current);
// The id at a position of the array, 5 when out of range.
int Steel_Pick_List_Id(int position, const int* ids, int count);

}  // extern "C"
