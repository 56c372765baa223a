#include "olicombination.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "oliescape.h"
#include "olitabelle.h"
#include "olve.h"
#include "reduvorore_format.h"
#include "veskgrft.h"

namespace {

constexpr int kNameCell = 30;     // names and situations are cut here
constexpr int kLeastCell = 10;    // least cell length and column width of the factorisation
constexpr int kLongestCell = 75;  // longest cell length and column width of the factorisation
constexpr int kLongTable = 10;    // more combinations than this: flags 640 before the table

std::vector<std::string> stored_texts;
int stored_count = -1;

// An allocation of count elements of size bytes through the wrappers; a
// request beyond what an int can count ends the process as a failed
// allocation does.
void* allocate(int count, size_t size) {
  if (count <= 0) return nullptr;
  if (static_cast<size_t>(count) > static_cast<size_t>(INT_MAX - 64) / size) Out_Of_Memory();
  return Mem_Alloc_Zero(count * static_cast<int>(size));
}

std::string factor_text(double factor) {
  char buf[FORMAT_NUMBER_SIZE];
  return formatNumber(factor, FORMAT_NUMBER_FACTOR, 20, 5, 2, buf);
}

std::string load_case_name(const OLI_COMBINATION_TABLE& t, int k) {
  if (t.load_case_name) {
    const char* name = t.load_case_name(k);
    return name ? name : "???";
  }
  return "Lf" + std::to_string(t.load_case_numbers[k]);
}

// The factorisation of one combination: load cases with equal factors form a
// group "f1<dot>f2<dot>(LfA+LfB)"; a factor of 1 is not written, and a group
// whose factors are both 1 stands without parentheses.
std::string factorisation(const OLI_COMBINATION_TABLE& t, int r) {
  const int n = t.load_case_count;
  const OLI_COMBINATION_ROW& row = t.rows[r];
  std::vector<char> marked(static_cast<size_t>(n), 0), written(static_cast<size_t>(n), 0);
  std::string text;
  for (int b = 0; b < n; ++b) {
    const double f1 = row.first[b], f2 = row.second[b];
    if (marked[b] || f1 == 0.0 || f2 == 0.0 || t.load_case_numbers[b] == -1) continue;
    marked[b] = 1;
    bool group = false;
    for (int k = b + 1; k < n; ++k)
      if (t.load_case_numbers[k] != -1 && row.first[k] == f1 && row.second[k] == f2) {
        marked[k] = 1;
        group = true;
      }
    if (f1 != 1.0) text += factor_text(f1) + OLI_ESC_SUP "." OLI_ESC_RESET;
    if (f2 != 1.0) text += factor_text(f2) + OLI_ESC_SUP "." OLI_ESC_RESET;
    const bool parentheses = group && (f1 != 1.0 || f2 != 1.0);
    if (parentheses) text += "(";
    for (int k = b; k < n; ++k)
      if (marked[k] && !written[k]) {
        text += load_case_name(t, k) + "+";
        written[k] = 1;
      }
    text.pop_back();
    if (parentheses) text += ")";
    text += "+";
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// A text cut to fit a cell of size bytes with its terminator; an escape that
// the cut would split goes whole.
std::string cell_text(const std::string& s, int size) {
  std::string c = s;
  OliCutText(c, static_cast<size_t>(std::max(0, size - 1)));
  return c;
}

// The cells of a text column, one slot of slot bytes a row, as the table
// writer reads them.
std::vector<char> text_slots(const std::vector<std::string>& cells, int slot) {
  std::vector<char> slots(cells.size() * static_cast<size_t>(slot) + 1, '\0');
  for (size_t r = 0; r < cells.size(); ++r)
    std::memcpy(&slots[r * static_cast<size_t>(slot)], cells[r].data(),
                std::min(cells[r].size(), static_cast<size_t>(slot)));
  return slots;
}

// The width of a text column: its longest printed text plus 1, and at least
// its longest text in bytes plus 1. The table writer cuts a text cell to the
// column width counted in bytes when the slot is larger than the width; a
// column as narrow as the printed text would lose the end of every text that
// holds escapes ("1.35<dot>(Lf1+Lf2)" printed as "1.35<dot>(Lf1+").
int text_width(int printed_width, int bytes_width) { return std::max(printed_width, bytes_width); }

int widest(const std::vector<std::string>& cells) {
  int printed = 0, bytes = 0;
  for (const std::string& c : cells) {
    printed = std::max(printed, MT_String_Length(c.c_str()));
    bytes = std::max(bytes, static_cast<int>(c.size()));
  }
  return text_width(printed + 1, bytes + 1);
}

void text_column(OLI_TABLE_COLUMN& c, const char* heading, int width, int slot_size, std::vector<char>& slots) {
  std::snprintf(c.heading, sizeof c.heading, "%s", heading);
  std::snprintf(c.kind, sizeof c.kind, "TXT");
  c.width = width;
  c.decimals = slot_size;
  c.values = slots.data();
  c.factor = 1.0;
}

}  // namespace

extern "C" {

void OliCombinationTableInit(int load_cases, int combinations, OLI_COMBINATION_TABLE* table) {
  if (!table) return;
  const int n = std::max(0, load_cases), m = std::max(0, combinations);
  *table = OLI_COMBINATION_TABLE{};
  table->names_off = 1;
  table->load_case_count = n;
  table->load_case_numbers = static_cast<int*>(allocate(n, sizeof(int)));
  for (int i = 0; i < n; ++i) table->load_case_numbers[i] = i + 1;
  table->combination_count = m;
  table->rows = static_cast<OLI_COMBINATION_ROW*>(allocate(m, sizeof(OLI_COMBINATION_ROW)));
  for (int r = 0; r < m; ++r) {
    OLI_COMBINATION_ROW& row = table->rows[r];
    row.first = static_cast<double*>(allocate(n, sizeof(double)));
    row.second = static_cast<double*>(allocate(n, sizeof(double)));
    for (int i = 0; i < n; ++i) row.first[i] = row.second[i] = 1.0;
  }
}

void OliCombinationTableFree(OLI_COMBINATION_TABLE* table) {
  if (!table) return;
  Mem_Free(&table->load_case_numbers);
  for (int r = 0; table->rows && r < table->combination_count; ++r) {
    Mem_Free(&table->rows[r].name);
    Mem_Free(&table->rows[r].first);
    Mem_Free(&table->rows[r].second);
  }
  Mem_Free(&table->rows);
  table->load_case_count = 0;
  table->combination_count = 0;
  table->situation_text = nullptr;
  table->load_case_name = nullptr;
}

const char* OliCombinationText(int combination) {
  if (combination < 0 || combination >= stored_count) return "???";
  return stored_texts[static_cast<size_t>(combination)].c_str();
}

void OliCombinationTableWrite(FILE* stream, OLI_COMBINATION_TABLE* table) {
  if (!table) return;
  const OLI_COMBINATION_TABLE& t = *table;
  const int m = t.rows ? t.combination_count : 0;

  std::vector<std::string> texts;
  int cell_length = kLeastCell, column_width = kLeastCell;
  for (int r = 0; r < m; ++r) {
    texts.push_back(factorisation(t, r));
    cell_length = std::max(cell_length, static_cast<int>(texts.back().size()) + 1);
    column_width = std::max(column_width, MT_String_Length(texts.back().c_str()) + 1);
  }
  cell_length = std::min(cell_length, kLongestCell);
  column_width = std::min(column_width, kLongestCell);
  for (std::string& text : texts) text = cell_text(text, cell_length);
  stored_texts = texts;
  stored_count = m;

  std::vector<std::string> names, situations;
  for (int r = 0; r < m; ++r) {
    if (!t.names_off) names.push_back(cell_text(t.rows[r].name ? t.rows[r].name : "???", kNameCell + 1));
    if (!t.situations_off) {
      const char* s = t.situation_text ? t.situation_text(t.rows[r].situation) : nullptr;
      situations.push_back(cell_text(s ? s : "???", kNameCell + 1));
    }
  }

  if (stream && m > 0) {
    if (m > kLongTable) OLI_setFlags(stream, 640);
    OLI_TABLE_COLUMN* columns = nullptr;
    OliTabelleColumns(7, &columns);
    int k = 0;
    std::snprintf(columns[k].heading, sizeof columns[k].heading, "LK");
    std::snprintf(columns[k].kind, sizeof columns[k].kind, "ZZ");
    columns[k].width = 3;
    columns[k].decimals = 0;
    columns[k].factor = 1.0;
    ++k;
    // The table writer reads text slots of the larger of width and slot
    // size; the cells are laid out in slots of that size.
    std::vector<char> name_slots, situation_slots, text_slots_;
    if (!t.names_off) {
      const int w = widest(names);
      name_slots = text_slots(names, std::max(w, kNameCell));
      text_column(columns[k++], "Bezeichnung", w, kNameCell, name_slots);
    }
    if (!t.situations_off) {
      const int w = widest(situations);
      situation_slots = text_slots(situations, std::max(w, kNameCell));
      text_column(columns[k++], "Bemessungssit.", w, kNameCell, situation_slots);
    }
    const int w = text_width(column_width, cell_length);
    text_slots_ = text_slots(texts, std::max(w, cell_length));
    text_column(columns[k++], "Faktorisierung", w, cell_length, text_slots_);
    OliTabelle(stream, k, m, columns, nullptr, nullptr, 0, t.flags_switch ? 9 : 1, nullptr, nullptr, 0, nullptr);
    Mem_Free(&columns);
  }
  OLI_setFlags(stream, 896);
}

}  // extern "C"
