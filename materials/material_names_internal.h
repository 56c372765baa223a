// Shared between the material names and the pick-list store.
#pragma once

namespace material_names {

// Display word of a code (the OSB code has the empty word), null for a code
// without a name.
const char* display_word(int code);
// Grade name of a code's list, null outside it.
const char* grade_name(int code, int grade);
// Number of grades of a code's own list (0 for steel, aluminium and codes
// without a list).
int grade_count(int code);

}  // namespace material_names
