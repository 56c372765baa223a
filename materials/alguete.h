// alguete: aluminium alloys and tempers for aluminium plates (EN 1999-1-1,
// tables 3.2), 97 built-in grades and a list of grades that a host program
// may add.
//
// Grade id: the low 16 bits select. Without bit 0x8000 the id is the index of
// a built-in grade (0..96); with it the low 15 bits are the number of a user
// grade. Every id that is not found gives the default grade (id 97, "?????").
#pragma once

extern "C" {

enum { ALU_BUILTIN_COUNT = 97, ALU_DEFAULT_ID = 97, ALU_USER_BIT = 0x8000 };

typedef struct ALU_GRADE {
  int id;
  const char* name;
  const char* alloy;
  const char* temper;
  double t_min;  // the grade applies for t_min <= t <= t_max, mm
  double t_max;
  double E;        // 70000 N/mm^2
  double G;        // 27000 N/mm^2
  double nu;       // 0.3
  double alpha_T;  // 2.3e-5 1/K
  double f_o;      // 0.2 % proof strength, N/mm^2
  double f_u;      // tensile strength, N/mm^2
  double A;        // elongation, %
  double f_o_haz;  // heat-affected zone, N/mm^2
  double f_u_haz;
  double rho_o_haz;
  double rho_u_haz;
  const char* buckling_class;  // "A" or "B"
  double n_p;                  // exponent of the Ramberg-Osgood law
} ALU_GRADE;

extern const ALU_GRADE Alu_Builtin_Grades[ALU_BUILTIN_COUNT];

const ALU_GRADE* Alu_Grade_Record(int id);
const char* Alu_Grade_Name(int id);
const char* Alu_Grade_Alloy(int id);
const char* Alu_Grade_Temper(int id);
double Alu_Grade_t_min(int id);
double Alu_Grade_t_max(int id);
double Alu_Grade_f_o(int id);
double Alu_Grade_fu(int id);

// Stores a copy of the grade as user grade number id & 0x7FFF (overwriting a
// grade of that number); the copy owns its texts. Returns the stored id
// (number | 0x8000), 0 for a null record.
int Alu_Grade_Add(const ALU_GRADE* grade);
int Alu_Grade_Remove(int id);
void Alu_Grades_Clear(void);
int Alu_User_Count(void);
const ALU_GRADE* Alu_User_Grade(int index);
const ALU_GRADE* Alu_Default_Grade(void);

// Adds the alloy text of each id to a legacy sheet's string list; returns the
// position of the current id (0 when absent).
int Alu_Fill_Pick_List(void* list, const int* ids, int count, int current);
// The id at a position of the array, 0 when out of range.
int Alu_Pick_List_Id(int position, const int* ids, int count);

}  // extern "C"
