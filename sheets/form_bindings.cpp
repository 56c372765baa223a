// The nesting levels of the form sheets and the binding lists of their value
// widgets.
#include <cmath>
#include <vector>

#include "form_sheet_p.h"

namespace form_sheet {
namespace {

// A binding with the index of the level it belongs to; one list serves the whole stack of sheets.
template <class T>
struct Entry {
  int level;
  T binding;
};

std::vector<Entry<ScaleBinding>>& scale_list() {
  static std::vector<Entry<ScaleBinding>> l;
  return l;
}
std::vector<Entry<IntBinding>>& int_list() {
  static std::vector<Entry<IntBinding>> l;
  return l;
}
std::vector<Entry<ClampBinding>>& clamp_list() {
  static std::vector<Entry<ClampBinding>> l;
  return l;
}

int innermost_index() { return static_cast<int>(levels().size()) - 1; }

// Finds the level by its address, so it needs a reference into levels(), not a copy; the -1
// matches no binding.
int level_index(const Level& level) {
  const auto& all = levels();
  for (size_t i = 0; i < all.size(); ++i)
    if (&all[i] == &level) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::vector<Level>& levels() {
  static std::vector<Level> l = [] {
    std::vector<Level> v;
    v.reserve(kMaxLevels);  // levels never move while a sheet holds a pointer
    return v;
  }();
  return l;
}

Level* innermost() { return levels().empty() ? nullptr : &levels().back(); }

// 2.5 gives 3 and -2.5 gives -3.
double round_half_away(double v) { return v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5); }

// The result points into the list, so a later bind or erase can invalidate it; this holds for the
// other find functions too.
ScaleBinding* find_scaled(const double* value) {
  const int k = innermost_index();
  for (auto& e : scale_list())
    if (e.level == k && e.binding.value == value) return &e.binding;
  return nullptr;
}

// Multiplies the caller's variable in place until divide_scaled or close_bindings divides it
// again: 0.25 with factor 100 is held as 25. Binding a value twice would scale it twice, so look
// with find_scaled first.
bool bind_scaled(double* value, double factor) {
  Level* level = innermost();
  if (!level || !value || scale_list().size() >= kMaxBindings) return false;
  scale_list().push_back({innermost_index(), {value, factor}});
  ++level->scale_count;
  *value *= factor;
  return true;
}

// Looks through all levels, unlike find_int_innermost; the entry bound first wins.
IntBinding* find_int(const int* target) {
  for (auto& e : int_list())
    if (e.binding.target == target) return &e.binding;
  return nullptr;
}

IntBinding* find_int_innermost(const int* target) {
  const int k = innermost_index();
  for (auto& e : int_list())
    if (e.level == k && e.binding.target == target) return &e.binding;
  return nullptr;
}

// The integer is edited as a double copy; the target changes only when write_ints or
// close_bindings rounds it back.
IntBinding* bind_int(int* target) {
  Level* level = innermost();
  if (!level || !target || int_list().size() >= kMaxBindings) return nullptr;
  int_list().push_back({innermost_index(), {target, static_cast<double>(*target)}});
  ++level->int_count;
  return &int_list().back().binding;
}

ClampBinding* find_clamp(const double* value) {
  const int k = innermost_index();
  for (auto& e : clamp_list())
    if (e.level == k && e.binding.value == value) return &e.binding;
  return nullptr;
}

bool add_clamp(double* value, double minimum, double maximum) {
  Level* level = innermost();
  if (!level || !value || clamp_list().size() >= kMaxBindings) return false;
  clamp_list().push_back({innermost_index(), {value, minimum, maximum}});
  ++level->clamp_count;
  return true;
}

// Ends a level: scaled values return to the caller's unit, integers are written only on request,
// clamps are dropped. Entries of other levels stay. Call it before pop_level, as the index comes
// from the stack.
void close_bindings(Level& level, bool write_ints) {
  const int k = level_index(level);
  auto& scaled = scale_list();
  for (auto it = scaled.begin(); it != scaled.end();) {
    if (it->level != k) {
      ++it;
      continue;
    }
    // A factor of 0 cannot be divided out; the value then stays as it is.
    if (it->binding.factor != 0.0) *it->binding.value /= it->binding.factor;
    it = scaled.erase(it);
  }
  level.scale_count = 0;
  auto& ints = int_list();
  for (auto it = ints.begin(); it != ints.end();) {
    if (it->level != k) {
      ++it;
      continue;
    }
    if (write_ints) *it->binding.target = static_cast<int>(round_half_away(it->binding.value));
    it = ints.erase(it);
  }
  level.int_count = 0;
  auto& clamps = clamp_list();
  for (auto it = clamps.begin(); it != clamps.end();) {
    if (it->level != k) {
      ++it;
      continue;
    }
    it = clamps.erase(it);
  }
  level.clamp_count = 0;
}

// Returns null at kMaxLevels, which keeps the vector within its reserved capacity and pointers to
// outer levels valid.
Level* push_level() {
  if (static_cast<int>(levels().size()) >= kMaxLevels) return nullptr;
  levels().emplace_back();
  return &levels().back();
}

void pop_level() {
  if (!levels().empty()) levels().pop_back();
}

// Used by Apply_Form_Level and Apply_All_Form_Levels (form_sheet.cpp).
void divide_scaled(Level& level) {
  const int k = level_index(level);
  auto& scaled = scale_list();
  for (auto it = scaled.begin(); it != scaled.end();) {
    if (it->level != k) {
      ++it;
      continue;
    }
    if (it->binding.factor != 0.0) *it->binding.value /= it->binding.factor;
    it = scaled.erase(it);
  }
  level.scale_count = 0;
}

// With drop false the bindings stay open after writing, so that the sheet can go on with them.
void write_ints(Level& level, bool drop) {
  const int k = level_index(level);
  auto& ints = int_list();
  for (auto it = ints.begin(); it != ints.end();) {
    if (it->level != k) {
      ++it;
      continue;
    }
    *it->binding.target = static_cast<int>(round_half_away(it->binding.value));
    if (drop) {
      it = ints.erase(it);
      --level.int_count;
    } else {
      ++it;
    }
  }
}

}  // namespace form_sheet
