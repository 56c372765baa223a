// Steel grades: EN 10025 / EN 1993-1-1 table 3.1 (EN table) and DIN 18800
// (DIN table), bolt strength classes (EN ISO 898-1) and sheet steels
// (EN 10346), and the user grades.
#include "stguete.h"

#include <cmath>
#include <cstring>

#include "olve.h"
#include "ps_stringlist.h"
#include "user_grade_store.h"

namespace {

// Recognised by its address, not its text: release() leaves this array alone and frees a
// duplicated name even if it reads the same.
const char unknown[] = "?????";

// One row: number, name, f_y for t <= t1, f_y for t1 < t <= t2, t1, t2, f_u,
// beta_w.
constexpr STEEL_GRADE steel(int id, const char* name, double f_y_1, double f_y_2, double t1, double t2, double f_u,
                            double beta_w) {
  return STEEL_GRADE{id, name, 210000.0, 81000.0, 0.3, 1.2e-5, f_y_1, f_y_2, t1, t2, f_u, beta_w};
}

// Fallbacks for an id that lookup() does not find. They carry the S235 values of their table, and
// the name shows that the grade is unknown.
const STEEL_GRADE default_en = steel(STEEL_EN_TABLE | STEEL_DEFAULT_NUMBER, unknown, 235, 215, 40, 100, 360, 0.95);
const STEEL_GRADE default_din = steel(STEEL_DEFAULT_NUMBER, unknown, 240, 215, 40, 100, 360, 0.95);

// The whole upper half must be exactly 1: an id with 0 or any further bit up there counts as DIN.
bool en_table(int id) { return ((static_cast<unsigned>(id) >> 16) & 0xFFFF) == 1; }

// Handed to the user store as its clean-up, to free what Steel_Grade_Add duplicated. The name is
// null afterwards, so a second call on the same record does nothing.
void release(STEEL_GRADE* g) {
  if (g->name && g->name != unknown) {
    char* owned = const_cast<char*>(g->name);
    Mem_Free(&owned);
  }
  g->name = nullptr;
}

// The user grades.
User_Grade_Store<STEEL_GRADE, STEEL_USER_BIT, release> user_grades;

// The grade of an id, or null when it is not found.
const STEEL_GRADE* lookup(int id) {
  if (id & STEEL_USER_BIT) {
    return user_grades.at(user_grades.find(id));
  }
  // Masking leaves 0 to 65535, so the upper bound is the one check needed. The number is the array
  // index, so a row must stand at the position of its own number in both tables.
  const int number = id & 0xFFFF;
  if (number >= STEEL_BUILTIN_COUNT) return nullptr;
  return en_table(id) ? &Steel_EN_Grades[number] : &Steel_DIN_Grades[number];
}

}  // namespace

extern "C" {

// One f_u serves every thickness of a row: S460 N/NL has f_u = 540 N/mm^2 up
// to 80 mm (EN 10025-3; EN 1993-1-1, table 3.1).
const STEEL_GRADE Steel_EN_Grades[STEEL_BUILTIN_COUNT] = {
    steel(STEEL_EN_TABLE | 0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95),
    steel(STEEL_EN_TABLE | 1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95),
    steel(STEEL_EN_TABLE | 2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95),
    steel(STEEL_EN_TABLE | 3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95),
    steel(STEEL_EN_TABLE | 4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8),
    steel(STEEL_EN_TABLE | 5, "S235", 235, 215, 40, 100, 360, 0.95),
    steel(STEEL_EN_TABLE | 6, "S275", 275, 255, 40, 80, 410, 0.95),
    steel(STEEL_EN_TABLE | 7, "S355", 355, 335, 40, 80, 490, 0.8),
    steel(STEEL_EN_TABLE | 8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    steel(STEEL_EN_TABLE | 9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    steel(STEEL_EN_TABLE | 10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8),
    steel(STEEL_EN_TABLE | 11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8),
    steel(STEEL_EN_TABLE | 12, "S460 N/NL", 460, 430, 40, 80, 540, 0.6),
    steel(STEEL_EN_TABLE | 13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    steel(STEEL_EN_TABLE | 14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    steel(STEEL_EN_TABLE | 15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    steel(STEEL_EN_TABLE | 16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    steel(STEEL_EN_TABLE | 17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    steel(STEEL_EN_TABLE | 18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    steel(STEEL_EN_TABLE | 19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    steel(STEEL_EN_TABLE | 20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    steel(STEEL_EN_TABLE | 21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    steel(STEEL_EN_TABLE | 22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    steel(STEEL_EN_TABLE | 23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    steel(STEEL_EN_TABLE | 24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    steel(STEEL_EN_TABLE | 25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    steel(STEEL_EN_TABLE | 26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    steel(STEEL_EN_TABLE | 27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    steel(STEEL_EN_TABLE | 28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    steel(STEEL_EN_TABLE | 29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    steel(STEEL_EN_TABLE | 30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    steel(STEEL_EN_TABLE | 31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    steel(STEEL_EN_TABLE | 32, "S450", 440, 410, 40, 80, 550, 0.6),
    steel(STEEL_EN_TABLE | 33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    steel(STEEL_EN_TABLE | 34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    steel(STEEL_EN_TABLE | 35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    steel(STEEL_EN_TABLE | 36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    steel(STEEL_EN_TABLE | 37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    steel(STEEL_EN_TABLE | 38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    steel(STEEL_EN_TABLE | 39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    steel(STEEL_EN_TABLE | 40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    steel(STEEL_EN_TABLE | 41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    steel(STEEL_EN_TABLE | 42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    steel(STEEL_EN_TABLE | 43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

// Numbers and row order match Steel_EN_Grades, so the table selector alone switches between them.
// The first-range f_y differs: 240 instead of 235 for the numbers 0 to 3 and 5, and 360 instead of
// 355 for 4, 7, 10 and 11.
const STEEL_GRADE Steel_DIN_Grades[STEEL_BUILTIN_COUNT] = {
    steel(0, "S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95),
    steel(1, "S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95),
    steel(2, "S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95),
    steel(3, "S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95),
    steel(4, "S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8),
    steel(5, "S235 (St37)", 240, 215, 40, 100, 360, 0.95),
    steel(6, "S275 (St44)", 275, 255, 40, 80, 410, 0.95),
    steel(7, "S355 (St52)", 360, 335, 40, 80, 490, 0.8),
    steel(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    steel(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    steel(10, "S355 N/NL", 360, 335, 40, 80, 470, 0.8),
    steel(11, "S355 M/ML", 360, 335, 40, 80, 450, 0.8),
    steel(12, "S460 N/NL", 460, 430, 40, 80, 540, 0.6),
    steel(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    steel(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    steel(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    steel(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    steel(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    steel(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    steel(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    steel(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    steel(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    steel(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    steel(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    steel(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    steel(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    steel(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    steel(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    steel(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    steel(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    steel(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    steel(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    steel(32, "S450", 440, 410, 40, 80, 550, 0.6),
    steel(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    steel(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    steel(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    steel(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    steel(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    steel(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    steel(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    steel(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    steel(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    steel(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    steel(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

// Never null, so the callers below use the result unchecked. Number 44 with the EN selector is
// past the last row and yields default_en with its f_y of 235.
const STEEL_GRADE* Steel_Grade_Record(int id) {
  const STEEL_GRADE* g = lookup(id);
  return g ? g : Steel_Default_Grade(en_table(id) ? 1 : 0);
}

const char* Steel_Grade_Name(int id) { return Steel_Grade_Record(id)->name; }

// Only t1 decides, with the limit itself in the first range: S235 of the EN table gives 235 at 40
// mm and 215 at 41 mm. t2 is not looked at, so 150 mm gives 215 as well; Steel_Plate_Strength is
// the function that ends at t2.
double Steel_Grade_f_y(int id, double t) {
  const STEEL_GRADE* g = Steel_Grade_Record(id);
  return t <= g->t1 ? g->f_y_1 : g->f_y_2;
}

double Steel_Grade_E(int id, double* G) {
  const STEEL_GRADE* g = Steel_Grade_Record(id);
  if (G) *G = g->G;
  return g->E;
}

// Writes four values to out. S235 of the EN table at 20 mm with gamma 1.1 gives 235 / 1.1 = 213.6,
// and 123.3 for shear. The result says whether the id was found, not whether out was filled: an
// unknown id returns 0 with the default grade's strengths in out.
int Steel_Design_Strengths(int id, double t, double gamma, double* out) {
  if (!out) return 0;
  const STEEL_GRADE* found = lookup(id);
  const double f_y = Steel_Grade_f_y(id, t);
  // Zero, negative and not-a-number gammas take the other branch, which writes zeros instead of
  // dividing.
  if (gamma > 0) {
    out[0] = f_y / gamma;
    out[1] = f_y / gamma;
    out[2] = f_y / (gamma * std::sqrt(3.0));  // shear, EN 1993-1-1 (6.18)
    out[3] = f_y / gamma;
  } else {
    out[0] = out[1] = out[2] = out[3] = 0.0;
  }
  return found ? 1 : 0;
}

int Steel_Grade_Add(const STEEL_GRADE* grade) {
  if (!grade) return 0;
  // Drops the table selector and the other high bits, so two grades whose ids share the lower 15
  // bits get the same user id.
  const int number = grade->id & 0x7FFF;
  STEEL_GRADE copy = *grade;
  copy.id = number | STEEL_USER_BIT;
  // The struct copy still points to the caller's text; it gets its own duplicate here because
  // release() will free it. A missing name uses the shared array, which release() skips.
  copy.name = grade->name ? Mem_Strdup(grade->name) : unknown;
  return user_grades.put(copy);
}

int Steel_Grade_Remove(int id) { return user_grades.remove(id); }

void Steel_Grades_Clear(void) { user_grades.clear(); }

int Steel_User_Count(void) { return user_grades.count(); }

// Takes a position in the store, not an id. Where the store has no such position the EN default
// comes back, so the result is never null.
const STEEL_GRADE* Steel_User_Grade(int index) {
  const STEEL_GRADE* g = user_grades.at(index);
  return g ? g : &default_en;
}

const STEEL_GRADE* Steel_Default_Grade(int table) { return table == 1 ? &default_en : &default_din; }

// Returns the position to preselect: the first match of current, or 0 when there is none or the
// list is empty. A result of 0 is thus no proof that current is in the list.
int Steel_Fill_Pick_List(void* list, const int* ids, int count, int current) {
  const int black = 0;  // the host's black colour index
  int position = -1;
  for (int i = 0; ids && i < count; ++i) {
    Fill_Stringlist_of_PS(list, black, Steel_Grade_Name(ids[i]));
    if (ids[i] == current && position < 0) position = i;
  }
  return position < 0 ? 0 : position;
}

// The fallback 5 carries no table selector and so means "S235 (St37)" of the DIN table. With ids
// {7, 6}, position 1 gives 6 and position 2 gives 5.
int Steel_Pick_List_Id(int position, const int* ids, int count) {
  return ids && position >= 0 && position < count ? ids[position] : 5;
}

}  // extern "C"
