// Aluminium alloys and tempers (EN 1999-1-1, tables 3.2a and 3.2b) and the
// user grades.
#include "alguete.h"

#include <cstring>

#include "codepage.h"
#include "olve.h"
#include "ps_stringlist.h"
#include "user_grade_store.h"

namespace {

// Stands for a missing text and, by its address, marks one that isn't owned: release compares
// pointers, so code must refer to this array and not to an equal literal.
const char unknown[] = "?????";

// One built-in row: id, name, alloy, temper, t_min..t_max; f_o f_u A;
// f_o,haz f_u,haz rho_o,haz rho_u,haz; buckling class; n_p.
struct AluRow {
  // Equals the row's position in Alu_Builtin_Grades. Alu_Grade_Record indexes the array and
  // doesn't look at this field, so a row inserted in the middle would shift the meaning of the
  // later ids. A row added at the end needs ALU_BUILTIN_COUNT and ALU_DEFAULT_ID raised with it.
  int id;
  const char* name;
  const char* alloy;
  const char* temper;
  // Some lower limits lie just above the upper limit of the row before: row 30 ends at 50 and row
  // 31 starts at 50.001, so 50 mm belongs to the first only. The lookups here don't test the
  // thickness; that is left to the caller.
  double t_min, t_max;
  double f_o, f_u, A;
  // The two factors are stored, not calculated here. In row 0 they are the rounded ratios 75 / 180
  // = 0.42 and 155 / 220 = 0.7. Rows 92 to 96 hold 0 for both factors and for n_p although their
  // strengths are set, so code that uses these fields has to expect zero.
  double f_o_haz, f_u_haz, rho_o_haz, rho_u_haz;
  const char* buckling_class;
  double n_p;
};

// The grade of a row, with the elastic constants of every alloy.
constexpr ALU_GRADE alu(const AluRow& r) {
  // Fills ALU_GRADE by position, so this order has to follow the struct's declaration; many
  // neighbours are doubles, and swapping two of them would still compile. The elastic constants
  // are set here for built-in rows and the default only, while user grades bring their own.
  return ALU_GRADE{r.id,        r.name,           r.alloy, r.temper, r.t_min, r.t_max,   70000.0,   27000.0,
                   0.3,         2.3e-5,           r.f_o,   r.f_u,    r.A,     r.f_o_haz, r.f_u_haz, r.rho_o_haz,
                   r.rho_u_haz, r.buckling_class, r.n_p};
}

// Carries the figures of row 0 with a thickness range of 0 to 10 mm, so a failed lookup yields
// non-zero strengths, and the id 97 and the question marks reveal it. The id is one past the last
// row, which makes a lookup of 97 land here as well.
const ALU_GRADE default_grade =
    alu({ALU_DEFAULT_ID, unknown, unknown, unknown, 0, 10, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23});

// A null text becomes the shared placeholder without an allocation. The cast only fits the return
// type; the array must not be written through it.
char* duplicate(const char* text) { return text ? Mem_Strdup(text) : const_cast<char*>(unknown); }

// Leaves null and the placeholder alone. Mem_Free gets the address of a local pointer, so the
// caller's field still holds the old address afterwards, and the record must be discarded or
// refilled.
void release(const char* text) {
  if (text && text != unknown) {
    char* owned = const_cast<char*>(text);
    Mem_Free(&owned);
  }
}

// Handed to User_Grade_Store as a template argument, and has to cover exactly the texts that
// Alu_Grade_Add duplicates. The buckling_class is left out because it points to a literal there
// and must not be freed.
void release_texts(ALU_GRADE* g) {
  release(g->name);
  release(g->alloy);
  release(g->temper);
}

// The user grades.
User_Grade_Store<ALU_GRADE, ALU_USER_BIT, release_texts> user_grades;

}  // namespace

extern "C" {

// clang-format off
const ALU_GRADE Alu_Builtin_Grades[ALU_BUILTIN_COUNT] = {
    alu({0, "3004 H14"_dos, "3004"_dos, "H14"_dos, 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23}), alu({1, "3004 H24/H34"_dos, "3004"_dos, "H24/H34"_dos, 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, "B", 18}),
    alu({2, "3004 H16"_dos, "3004"_dos, "H16"_dos, 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25}), alu({3, "3004 H26/H36"_dos, "3004"_dos, "H26/H36"_dos, 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20}),
    alu({4, "3005 H14"_dos, "3005"_dos, "H14"_dos, 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, "B", 38}), alu({5, "3005 H24"_dos, "3005"_dos, "H24"_dos, 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 18}),
    alu({6, "3005 H16"_dos, "3005"_dos, "H16"_dos, 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, "B", 43}), alu({7, "3005 H26"_dos, "3005"_dos, "H26"_dos, 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, "B", 24}),
    alu({8, "3103 H14"_dos, "3103"_dos, "H14"_dos, 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, "B", 31}), alu({9, "3103 H24"_dos, "3103"_dos, "H24"_dos, 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, "B", 20}),
    alu({10, "3103 H16"_dos, "3103"_dos, "H16"_dos, 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, "B", 48}), alu({11, "3103 H26"_dos, "3103"_dos, "H26"_dos, 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, "B", 28}),
    alu({12, "5005 O/H111"_dos, "5005"_dos, "O/H111"_dos, 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5}), alu({13, "5005 H12"_dos, "5005/5005A"_dos, "H12"_dos, 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18}),
    alu({14, "5005 H22/H32"_dos, "5005/5005A"_dos, "H22/H32"_dos, 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, "B", 11}), alu({15, "5005 H14"_dos, "5005/5005A"_dos, "H14"_dos, 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25}),
    alu({16, "5005 H24/H34"_dos, "5005/5005A"_dos, "H24/H34"_dos, 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, "B", 17}), alu({17, "5052 H12"_dos, "5052"_dos, "H12"_dos, 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, "B", 17}),
    alu({18, "5052 H22/H32"_dos, "5052"_dos, "H22/H32"_dos, 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10}), alu({19, "5052 H14"_dos, "5052"_dos, "H14"_dos, 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19}),
    alu({20, "5052 H24/H34"_dos, "5052"_dos, "H24/H34"_dos, 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11}), alu({21, "5049 O/H111"_dos, "5049"_dos, "O/H111"_dos, 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6}),
    alu({22, "5049 H14"_dos, "5049"_dos, "H14"_dos, 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20}), alu({23, "5049 H24/H34"_dos, "5049"_dos, "H24/H34"_dos, 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12}),
    alu({24, "5454 O/H111"_dos, "5454"_dos, "O/H111"_dos, 0, 80, 85, 215, 12, 85, 215, 1, 1, "B", 5}), alu({25, "5454 H14"_dos, "5454"_dos, "H14"_dos, 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, "B", 22}),
    alu({26, "5454 H24/H34"_dos, "5454"_dos, "H24/H34"_dos, 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, "B", 15}), alu({27, "5754 O/H111"_dos, "5754"_dos, "O/H111"_dos, 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6}),
    alu({28, "5754 H14"_dos, "5754"_dos, "H14"_dos, 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20}), alu({29, "5754 H24/H34"_dos, "5754"_dos, "H24/H34"_dos, 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12}),
    alu({30, "5083 O/H111 ≤ 50"_dos, "5083"_dos, "O/H111, t ≤ 50 mm"_dos, 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6}),
    alu({31, "5083 O/H111 > 50"_dos, "5083"_dos, "O/H111, t > 50 mm"_dos, 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6}),
    alu({32, "5083 H12"_dos, "5083"_dos, "H12"_dos, 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, "B", 22}), alu({33, "5083 H22/H32"_dos, "5083"_dos, "H22/H32"_dos, 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, "B", 14}),
    alu({34, "5083 H14"_dos, "5083"_dos, "H14"_dos, 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22}), alu({35, "5083 H24/H34"_dos, "5083"_dos, "H24/H34"_dos, 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 14}),
    alu({36, "6061 T4/T451"_dos, "6061"_dos, "T4/T451"_dos, 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, "B", 23}), alu({37, "6061 T6/T651"_dos, "6061"_dos, "T6/T651"_dos, 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23}),
    alu({38, "6061 T651"_dos, "6061"_dos, "T651"_dos, 12.5, 80, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23}), alu({39, "6082 T4/T451"_dos, "6082"_dos, "T4/T451"_dos, 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8}),
    alu({40, "6082 T61/T6151"_dos, "6082"_dos, "T61/T6151"_dos, 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15}), alu({41, "6082 T6151"_dos, "6082"_dos, "T6151"_dos, 12.5, 100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14}),
    alu({42, "6082 T6/T651"_dos, "6082"_dos, "T6/T651"_dos, 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, "A", 25}), alu({43, "6082 T6/T651"_dos, "6082"_dos, "T6/T651"_dos, 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27}),
    alu({44, "6082 T651"_dos, "6082"_dos, "T651"_dos, 12.5, 100, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21}), alu({45, "7020 T6"_dos, "7020"_dos, "T6"_dos, 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, "A", 19}),
    alu({46, "7020 T651"_dos, "7020"_dos, "T651"_dos, 0, 40, 280, 350, 9, 205, 280, 0.73, 0.8, "A", 19}), alu({47, "8011A H14"_dos, "8011A"_dos, "H14"_dos, 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37}),
    alu({48, "8011A H24"_dos, "8011A"_dos, "H24"_dos, 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 22}), alu({49, "8011A H16"_dos, "8011A"_dos, "H16"_dos, 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33}),
    alu({50, "8011A H26"_dos, "8011A"_dos, "H26"_dos, 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33}), alu({51, "5083 O/H111/F/H112"_dos, "5083"_dos, "O/H111/F/H112"_dos, 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5}),
    alu({52, "5083 H12/22/32"_dos, "5083"_dos, "H12/22/32"_dos, 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14}), alu({53, "5083 H14/24/34"_dos, "5083"_dos, "H14/24/34"_dos, 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A", 18}),
    alu({54, "5454 O/H111/F/H112"_dos, "5454"_dos, "O/H111/F/H112"_dos, 0, 25, 85, 200, 16, 85, 200, 1, 1, "B", 5}), alu({55, "5754 O/H111/F/H112"_dos, "5754"_dos, "O/H111/F/H112"_dos, 0, 25, 80, 180, 14, 80, 180, 1, 1, "B", 6}),
    alu({56, "5754 H14/24/H34"_dos, "5754"_dos, "H14/24/H34"_dos, 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, "B", 16}), alu({57, "6060 T5 ≤ 5"_dos, "6060"_dos, "T5, t ≤ 5 mm"_dos, 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, "B", 17}),
    alu({58, "6060 T5 > 5"_dos, "6060"_dos, "T5, t > 5 mm"_dos, 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B", 14}), alu({59, "6060 T6 ≤ 15"_dos, "6060"_dos, "T6, t ≤ 15 mm"_dos, 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24}),
    alu({60, "6060 T6 ≤ 20"_dos, "6060"_dos, "T6, t ≤ 20 mm"_dos, 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16}), alu({61, "6060 T64"_dos, "6060"_dos, "T64"_dos, 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, "A", 12}),
    alu({62, "6060 T66 ≤ 3"_dos, "6060"_dos, "T66, t ≤ 3 mm"_dos, 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16}), alu({63, "6060 T66 > 3"_dos, "6060"_dos, "T66, t > 3 mm"_dos, 3, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18}),
    alu({64, "6061 T4 < 25"_dos, "6061"_dos, "T4, t < 25 mm"_dos, 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8}), alu({65, "6061 T4 ≤ 20"_dos, "6061"_dos, "T4, t ≤ 20 mm"_dos, 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8}),
    alu({66, "6061 T6 < 25"_dos, "6061"_dos, "T6, t < 25 mm"_dos, 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55}), alu({67, "6061 T6 ≤ 20"_dos, "6061"_dos, "T6, t ≤ 20 mm"_dos, 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, "A", 23}),
    alu({68, "6063 T5 ≤ 3"_dos, "6063"_dos, "T5, t ≤ 3 mm"_dos, 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16}), alu({69, "6063 T5 > 3"_dos, "6063"_dos, "T5, t > 3 mm"_dos, 3, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13}),
    alu({70, "6063 T6 ≤ 25"_dos, "6063"_dos, "T6, t ≤ 25 mm"_dos, 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24}), alu({71, "6063 T6 ≤ 20"_dos, "6063"_dos, "T6, t ≤ 20 mm"_dos, 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, "A", 31}),
    alu({72, "6063 T66 ≤ 10"_dos, "6063"_dos, "T66, t ≤ 10 mm"_dos, 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22}), alu({73, "6063 T66 > 10"_dos, "6063"_dos, "T66, t > 10 mm"_dos, 10, 25, 180, 225, 8, 75, 130, 0.42, 0.53, "A", 21}),
    alu({74, "6063 T66 ≤ 20"_dos, "6063"_dos, "T66, t ≤ 20 mm"_dos, 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28}), alu({75, "6005A T6 ≤ 5"_dos, "6000A"_dos, "T6, t ≤ 5 mm"_dos, 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25}),
    alu({76, "6005A T6 ≤ 10"_dos, "6000A"_dos, "T6, t ≤ 10 mm"_dos, 5, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24}),
    alu({77, "6005A T6 > 10"_dos, "6000A"_dos, "T6, t > 10 mm"_dos, 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20}),
    alu({78, "6005A T6 ≤ 5"_dos, "6000A"_dos, "T6, t ≤ 5 mm"_dos, 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26}),
    alu({79, "6005A T6 > 5"_dos, "6000A"_dos, "T6, t > 5 mm"_dos, 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20}),
    alu({80, "6106 T6"_dos, "6106"_dos, "T6"_dos, 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20}), alu({81, "6082 T4"_dos, "6082"_dos, "T4"_dos, 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8}),
    alu({82, "6082 T5"_dos, "6082"_dos, "T5"_dos, 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, "B", 28}),
    alu({83, "6082 T6 ≤ 5 (EP,ET)"_dos, "6082"_dos, "T6, t ≤ 5 mm (EP,ET)"_dos, 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, "A", 32}),
    alu({84, "6082 T6 > 5"_dos, "6082"_dos, "T6, t > 5 mm"_dos, 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, "A", 25}), alu({85, "6082 T6 ≤ 20"_dos, "6082"_dos, "T6, t ≤ 20 mm"_dos, 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, "A", 27}),
    alu({86, "6082 T6 > 20"_dos, "6082"_dos, "T6, t > 20 mm"_dos, 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, "A", 25}),
    alu({87, "6082 T6 ≤ 5 (DT)"_dos, "6082"_dos, "T6, t ≤ 5 mm (DT)"_dos, 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, "A", 22}),
    alu({88, "6082 T6 > 5 (DT)"_dos, "6082"_dos, "T6, t > 5 mm (DT)"_dos, 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, "A", 17}),
    alu({89, "7020 T6 ≤ 15"_dos, "7020"_dos, "T6, t ≤ 15 mm"_dos, 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, "A", 23}),
    alu({90, "7020 T6 ≤ 40"_dos, "7020"_dos, "T6, t ≤ 40 mm"_dos, 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, "A", 19}),
    alu({91, "7020 T6 ≤ 20"_dos, "7020"_dos, "T6, t ≤ 20 mm"_dos, 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, "A", 18}), alu({92, "5754 H112 (L)"_dos, "5754"_dos, "H112, längs"_dos, 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0}),
    alu({93, "5083 H112 (L)"_dos, "5083"_dos, "H112, längs"_dos, 0, 150, 120, 270, 12, 120, 270, 0, 0, "B", 0}), alu({94, "5083 H112 (T)"_dos, "5083"_dos, "H112, transversal"_dos, 0, 150, 110, 260, 10, 110, 260, 0, 0, "B", 0}),
    alu({95, "6082 T6 (L)"_dos, "6082"_dos, "T6, längs"_dos, 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0}), alu({96, "6082 T6 (T)"_dos, "6082"_dos, "T6, transversal"_dos, 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0}),
};
// clang-format on

const ALU_GRADE* Alu_Grade_Record(int id) {
  // Drops the bits above the low 16, so 0x20005 selects the same grade as 5. The result can't be
  // negative: an id of -1 becomes 0xFFFF and is looked up as user number 32767. That is why one
  // upper bound is enough for the built-in rows.
  const int low = id & 0xFFFF;
  if (low & ALU_USER_BIT) {
    // A number without a stored grade leads to the default, so callers get a valid pointer; 0x8005
    // doesn't fall back to row 5.
    const ALU_GRADE* g = user_grades.at(user_grades.find(low));
    return g ? g : &default_grade;
  }
  return low < ALU_BUILTIN_COUNT ? &Alu_Builtin_Grades[low] : &default_grade;
}

// These getters dereference without a test because Alu_Grade_Record doesn't return null. The text
// of a user grade belongs to the store, so the pointer shouldn't be kept across a later add,
// remove or clear.
const char* Alu_Grade_Name(int id) { return Alu_Grade_Record(id)->name; }
const char* Alu_Grade_Alloy(int id) { return Alu_Grade_Record(id)->alloy; }
const char* Alu_Grade_Temper(int id) { return Alu_Grade_Record(id)->temper; }
// The number alone doesn't show a failed lookup, which gives 0 here and 10 from Alu_Grade_t_max.
// To find out, compare the record's address with Alu_Default_Grade.
double Alu_Grade_t_min(int id) { return Alu_Grade_Record(id)->t_min; }
double Alu_Grade_t_max(int id) { return Alu_Grade_Record(id)->t_max; }
double Alu_Grade_f_o(int id) { return Alu_Grade_Record(id)->f_o; }
double Alu_Grade_fu(int id) { return Alu_Grade_Record(id)->f_u; }

int Alu_Grade_Add(const ALU_GRADE* grade) {
  if (!grade) return 0;
  // The id is reduced to a user number whether or not the user bit is set: 37 and 0x8025 both give
  // number 37 and are stored as 0x8025. A built-in record can thus be copied and changed without
  // hiding its row.
  const int number = grade->id & 0x7FFF;
  // Takes over the numeric fields as the caller set them, without a check. The pointers refer to
  // the caller's texts until the lines below replace them, so none of those assignments may be
  // dropped.
  ALU_GRADE copy = *grade;
  copy.id = number | ALU_USER_BIT;
  copy.name = duplicate(grade->name);
  copy.alloy = duplicate(grade->alloy);
  copy.temper = duplicate(grade->temper);
  // Looks at the first character only: "A" stays "A", while null, an empty text, "B" and a
  // lower-case "a" become "B". Both results are literals, so the caller's string need not outlive
  // the call.
  copy.buckling_class = grade->buckling_class && grade->buckling_class[0] == 'A' ? "A" : "B";
  return user_grades.put(copy);
}

// The id goes to the store as given, without the masking that Alu_Grade_Record does, so pass the
// id that Alu_Grade_Add returned.
int Alu_Grade_Remove(int id) { return user_grades.remove(id); }

void Alu_Grades_Clear(void) { user_grades.clear(); }

int Alu_User_Count(void) { return user_grades.count(); }

// The index is a position among the stored grades, not a user number: loop from 0 to
// Alu_User_Count() - 1 and read the id from the record.
const ALU_GRADE* Alu_User_Grade(int index) {
  const ALU_GRADE* g = user_grades.at(index);
  return g ? g : &default_grade;
}

const ALU_GRADE* Alu_Default_Grade(void) { return &default_grade; }

int Alu_Fill_Pick_List(void* list, const int* ids, int count, int current) {
  const int black = 0;  // the host's black colour index
  int position = -1;
  for (int i = 0; ids && i < count; ++i) {
    // Shows the alloy alone, so grades that differ in temper look alike: ids 0 and 1 both appear
    // as 3004. The choice has to be resolved by position through Alu_Pick_List_Id, with the same
    // array.
    Fill_Stringlist_of_PS(list, black, Alu_Grade_Alloy(ids[i]));
    // Keeps the first hit when an id occurs twice: {4, 7, 7} with current 7 gives 1. Whole ids are
    // compared, without masking.
    if (ids[i] == current && position < 0) position = i;
  }
  if (position < 0) position = 0;
  return position;
}

// Positions count from the first id of the array, which fits a list that was empty before
// Alu_Fill_Pick_List. With {4, 7, 7}, position 1 gives 7 and position 3 gives 0; that 0 is also
// the id of the first built-in grade, so it doesn't prove a bad position.
int Alu_Pick_List_Id(int position, const int* ids, int count) {
  return ids && position >= 0 && position < count ? ids[position] : 0;
}

}  // extern "C"
