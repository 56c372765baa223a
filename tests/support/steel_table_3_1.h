// EN 1993-1-1:2005 + AC:2009, Table 3.1 (nominal values of hot rolled
// structural steel, EN 10025-2 to -4), written out for the tests by the
// grade's designation: f_y and f_u for t <= 40 mm, then for 40 < t <= 80
// mm (N/mm²); and the row of a name of the program's steel table.
#pragma once

#include <string>

namespace zqtest {

struct TABLE_3_1_ROW {
  const char* grade;
  double f_y_40, f_u_40, f_y_80, f_u_80;
};

// clang-format off
inline constexpr TABLE_3_1_ROW kSteelTable31[] = {
    // EN 10025-2
    {"S235", 235, 360, 215, 360},
    {"S275", 275, 430, 255, 410},
    {"S355", 355, 510, 335, 470},
    {"S450", 440, 550, 410, 550},
    // EN 10025-3
    {"S275 N/NL", 275, 390, 255, 370},
    {"S355 N/NL", 355, 490, 335, 470},
    {"S420 N/NL", 420, 520, 390, 520},
    {"S460 N/NL", 460, 540, 430, 540},
    // EN 10025-4
    {"S275 M/ML", 275, 370, 255, 360},
    {"S355 M/ML", 355, 470, 335, 450},
    {"S420 M/ML", 420, 520, 390, 500},
    {"S460 M/ML", 460, 540, 430, 530},
};
// clang-format on

// The row for a name of the steel table: the EN 10025 steel it names
// ("S235JR (St37-2)" is S235, "S355J0 (St52-3)" S355, "S355 (1052)" S355,
// "S355 (St52)" of the DIN table S355); null for the steels Table 3.1 does
// not name (sheet piles, "St Sp", bolt classes, sheet steels).
inline const TABLE_3_1_ROW* Table_3_1_Row(const std::string& name) {
  std::string grade = name.substr(0, name.find(" ("));
  for (const char* old : {"JRG1", "JRG2", "JR", "J0"})
    if (grade.size() > 4 && grade.compare(4, std::string::npos, old) == 0) grade = grade.substr(0, 4);
  for (const TABLE_3_1_ROW& r : kSteelTable31)
    if (grade == r.grade) return &r;
  return nullptr;
}

}  // namespace zqtest
