/*
 * Turns a material code and a grade index into German display text. A name is put together from
 * two lookups, a word for the code and a name for the grade, and either may come back null, which
 * the public functions turn into a fallback text. Grade names come from the tables here, the
 * strength-class tables, the steel and aluminium records or the I-joist families, which are built
 * on demand. Results are written to static buffers, so a caller must use or copy a text before the
 * next call that writes the same buffer.
 */
#include "material_names.h"

#include <cstdio>
#include <cstring>

#include "alguete.h"
#include "codepage.h"
#include "holzgueten.h"
#include "ijoist.h"
#include "material_names_internal.h"
#include "stguete.h"

namespace {

template <int N>
constexpr int count_of(const char* const (&)[N]) {
  return N;
}

// In these tables the position is the grade index, and both the name lookup and the grade count
// read the same array. Appending an entry extends both; inserting one renumbers the grades behind
// it.
const char* const kOsb[] = {"OSB 2", "OSB 3", "OSB 4"};
const char* const kGypsum[] = {"GKB", "GKF", "GKBi"};
const char* const kPlywood[] = {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
const char* const kParticle[] = {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
const char* const kFibre[] = {"Hart", "Mittelhart"};
const char* const kFermacell[] = {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
const char* const kKertoS[] = {"21-75 mm"};
const char* const kKertoQ[] = {"21-24 mm", "27-69 mm"};
const char* const kBaubuchePanel[] = {"S 40 mm", "S 60 mm", "Q 40 mm"};
const char* const kSteico[] = {"R", "X t≤24"_dos, "X t≥27"_dos};

// The plate grade is first mapped to a steel number, so grade 2 looks up steel 7. A lookup that
// ends at the default record of its table counts as having no name; the table bit in the number
// picks which default to compare with.
const char* steel_name(int grade) {
  if (grade < 0) return nullptr;
  const int id = Steel_Plate_Steel(grade);
  const STEEL_GRADE* g = Steel_Grade_Record(id);
  return g && g != Steel_Default_Grade(id & STEEL_EN_TABLE ? 1 : 0) ? g->name : nullptr;
}

const char* alu_name(int id) {
  if (id < 0) return nullptr;
  const ALU_GRADE* g = Alu_Grade_Record(id);
  return g && g != Alu_Default_Grade() ? g->name : nullptr;
}

template <int N>
const char* entry(const char* const (&table)[N], int grade) {
  return grade >= 0 && grade < N ? table[grade] : nullptr;
}

const char* timber_name(const TIMBER_GRADE* table, int n, int grade) {
  return grade >= 0 && grade < n ? table[grade].name : nullptr;
}

const char* ijoist_name(IJOIST_FAMILY* family, int grade) {
  return family && family->rows && grade >= 0 && grade < family->count ? family->rows[grade].name : nullptr;
}

// One buffer per public operation, so a grade name does not overwrite a material name.
// Material_Name_User writes g_name too when it passes a call on to Material_Name.
char g_name[400];
char g_grade[300];
char g_user[400];

void trim_trailing_blanks(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) text[--n] = '\0';
}

}  // namespace

namespace material_names {

// The words carry their own separator, a blank or ", ", so that the grade name can follow
// directly. Null marks a code without a word, among them 13, -10 and -999.
const char* display_word(int code) {
  switch (code) {
    case MAT_SOFTWOOD:
      return "Nadelvollholz, ";
    case MAT_HARDWOOD:
      return "Laubholz, ";
    case MAT_GLULAM_EN:
      return "Brettschichtholz EC, ";
    case MAT_GLULAM_DIN:
      return "Brettschichtholz DIN, ";
    // Empty, not null: the grade names already begin with "OSB", and null would make the code
    // count as undefined.
    case MAT_OSB:
      return "";
    case MAT_GYPSUM_BOARD:
      return "Gipskarton ";
    case MAT_PLYWOOD:
      return "Sperrholz ";
    case MAT_PARTICLE_BOARD:
      return "Spanplatte ";
    case MAT_FIBREBOARD:
      return "Faserplatte ";
    case MAT_GYPSUM_FIBREBOARD:
      return "Fermacell ";
    case MAT_KERTO_S:
      return "Kerto-S ";
    case MAT_KERTO_Q:
      return "Kerto-Q ";
    case MAT_STEEL_PLATE:
      return "Stahlblech ";
    case MAT_FREE:
      return "frei ";
    case MAT_NONE:
      return "ohne";
    case MAT_ALU_PLATE:
      return "Aluminiumblech ";
    case MAT_BAUBUCHE_GL75:
      return "Baubuche GL75, ";
    case MAT_BAUBUCHE_PANEL:
      return "Baubuche ";
    case MAT_STEICO_LVL:
      return "Steico LVL ";
    case MAT_STEICO_GLVL:
      return "Steico GLVL ";
    case MAT_IJOIST_WALL:
      return "Steico Wall ";
    case MAT_IJOIST_JOIST:
      return "Steico Joist ";
    default:
      return nullptr;
  }
}

const char* grade_name(int code, int grade) {
  switch (code) {
    case MAT_SOFTWOOD:
      return timber_name(Softwood_Grades, SOFTWOOD_GRADE_COUNT, grade);
    case MAT_HARDWOOD:
      return timber_name(Hardwood_Grades, HARDWOOD_GRADE_COUNT, grade);
    case MAT_GLULAM_EN:
      return timber_name(Glulam_EN_Grades, GLULAM_EN_GRADE_COUNT, grade);
    case MAT_GLULAM_DIN:
      return timber_name(Glulam_DIN_Grades, GLULAM_DIN_GRADE_COUNT, grade);
    case MAT_BAUBUCHE_GL75:
      return timber_name(GL75_Grades, GL75_GRADE_COUNT, grade);
    case MAT_OSB:
      return entry(kOsb, grade);
    case MAT_GYPSUM_BOARD:
      return entry(kGypsum, grade);
    case MAT_PLYWOOD:
      return entry(kPlywood, grade);
    case MAT_PARTICLE_BOARD:
      return entry(kParticle, grade);
    case MAT_FIBREBOARD:
      return entry(kFibre, grade);
    case MAT_GYPSUM_FIBREBOARD:
      return entry(kFermacell, grade);
    case MAT_KERTO_S:
      return entry(kKertoS, grade);
    case MAT_KERTO_Q:
      return entry(kKertoQ, grade);
    case MAT_BAUBUCHE_PANEL:
      return entry(kBaubuchePanel, grade);
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      return entry(kSteico, grade);
    case MAT_STEEL_PLATE:
      return steel_name(grade);
    case MAT_ALU_PLATE:
      return alu_name(grade);
    case MAT_IJOIST_WALL:
      return ijoist_name(IJoist_Ensure_Walls(1000), grade);
    case MAT_IJOIST_JOIST:
      return ijoist_name(IJoist_Ensure_Joists(1000), grade);
    default:
      return nullptr;
  }
}

// Steel and aluminium plates fall to the default and give 0 although grade_name can name their
// grades, so 0 does not mean that a grade has no name.
int grade_count(int code) {
  switch (code) {
    case MAT_SOFTWOOD:
      return SOFTWOOD_GRADE_COUNT;
    case MAT_HARDWOOD:
      return HARDWOOD_GRADE_COUNT;
    case MAT_GLULAM_EN:
      return GLULAM_EN_GRADE_COUNT;
    case MAT_GLULAM_DIN:
      return GLULAM_DIN_GRADE_COUNT;
    case MAT_BAUBUCHE_GL75:
      return GL75_GRADE_COUNT;
    case MAT_OSB:
      return count_of(kOsb);
    case MAT_GYPSUM_BOARD:
      return count_of(kGypsum);
    case MAT_PLYWOOD:
      return count_of(kPlywood);
    case MAT_PARTICLE_BOARD:
      return count_of(kParticle);
    case MAT_FIBREBOARD:
      return count_of(kFibre);
    case MAT_GYPSUM_FIBREBOARD:
      return count_of(kFermacell);
    case MAT_KERTO_S:
      return count_of(kKertoS);
    case MAT_KERTO_Q:
      return count_of(kKertoQ);
    case MAT_BAUBUCHE_PANEL:
      return count_of(kBaubuchePanel);
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      return count_of(kSteico);
    case MAT_IJOIST_WALL:
      return IJoist_Ensure_Walls(1000)->count;
    case MAT_IJOIST_JOIST:
      return IJoist_Ensure_Joists(1000)->count;
    default:
      return 0;
  }
}

}  // namespace material_names

extern "C" {

int Material_Grade_Count(int code) { return material_names::grade_count(code); }

// Grades outside 0 to 3 pass through unchanged, negative ones included, so steel 5 is reached by
// grade 0 and by grade 5.
int Steel_Plate_Steel(int grade) { return grade == 0 ? 5 : grade >= 1 && grade <= 3 ? 7 : grade; }

const char* Material_Name(int code, int grade) {
  const char* word = material_names::display_word(code);
  if (!word) {
    std::snprintf(g_name, sizeof g_name, "nicht definiertes Material");
    return g_name;
  }
  // These two codes have no grades; the grade argument is ignored.
  if (code == MAT_FREE || code == MAT_NONE) {
    std::snprintf(g_name, sizeof g_name, "%s", word);
    return g_name;
  }
  const char* grade_text = material_names::grade_name(code, grade);
  if (grade_text) {
    std::snprintf(g_name, sizeof g_name, "%s%s", word, grade_text);
  } else if (code == MAT_OSB) {
    std::snprintf(g_name, sizeof g_name, "OSB");
  } else {
    // The word alone: a word that joins its grade with ", " loses the ", ".
    std::snprintf(g_name, sizeof g_name, "%s", word);
    const std::size_t n = std::strlen(g_name);
    // Ending the text at the comma drops the blank too: "Nadelvollholz, " becomes "Nadelvollholz".
    // Words that end in a blank alone, such as "Stahlblech ", keep it.
    if (n >= 2 && g_name[n - 2] == ',' && g_name[n - 1] == ' ') g_name[n - 2] = '\0';
  }
  return g_name;
}

const char* Material_Name_User(int code, int grade, const double* user) {
  // Grade 14 is not taken as a user grade here, unlike in Is_User_Grade; as a code, 14 does lead
  // to the record, and without one the result is null, not "frei ".
  if (code != MAT_USER && code != MAT_FREE && grade != MAT_USER) return Material_Name(code, grade);
  if (!user) return nullptr;
  // The name lies between the record's fifth byte and its density field.
  const char* text = reinterpret_cast<const char*>(user) + 4;
  // 21 x 8 - 4 = 164 bytes. The text may fill them without a terminator, so the scan stops at this
  // limit, and the 168-byte copy still has room for the closing zero.
  const std::size_t room = USER_RHO_K * sizeof(double) - 4;
  std::size_t n = 0;
  while (n < room && text[n]) ++n;
  char name[USER_RHO_K * sizeof(double)];
  std::memcpy(name, text, n);
  name[n] = '\0';
  // Trimmed before the suffix is added, or the blanks that pad the name would stand between the
  // two.
  trim_trailing_blanks(name);
  std::snprintf(g_user, sizeof g_user, "%s (benutzerdefiniert)", name);
  trim_trailing_blanks(g_user);
  return g_user;
}

const char* Material_Grade_Name(int code, int grade) {
  if (code == MAT_FREE) {
    std::snprintf(g_grade, sizeof g_grade, "frei ");
  } else if (code == MAT_NONE) {
    std::snprintf(g_grade, sizeof g_grade, "--- ");
  } else if (!material_names::display_word(code)) {
    // The code decides here, not the grade: a known code with a grade outside its list gives the
    // empty text below.
    std::snprintf(g_grade, sizeof g_grade, "nicht definiertes Material");
  } else {
    const char* text = material_names::grade_name(code, grade);
    std::snprintf(g_grade, sizeof g_grade, "%s", text ? text : "");
  }
  return g_grade;
}

}  // extern "C"
