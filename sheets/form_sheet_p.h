// Internals of the form sheets shared by the runner, the compact runner and
// the value widgets: the nesting levels and the binding lists.
#pragma once

#include <vector>

#include "form_sheet.h"

namespace form_sheet {

constexpr int kMaxLevels = 5;
constexpr int kMaxBindings = 99;

struct Level {
  FORM_SHEET_DESC* desc = nullptr;  // null for a compact sheet
  FORM_PAGE_DESC* pages = nullptr;
  int n = 0;
  int current = 0;
  int register_handle = 0;           // 0: no tabs
  std::vector<int> members;          // register member handles by page
  std::vector<int> member_activity;  // the activity each tab shows (compact sheet)
  std::vector<int> areas;            // view area by page, -1 none
  std::vector<int> escapes;          // escape area by page, 0 none
  std::vector<int> grids;            // row grid by page, -1 none
  std::vector<int> grid_flags;
  std::vector<int> registered;  // 1 when the area is registered with the kit
  int scale_count = 0, int_count = 0, clamp_count = 0;
  int displacement_x = 0, displacement_y = 0;  // kept current by the host
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;          // the sheet as defined (sheet pixels)
};

struct ScaleBinding {
  double* value;
  double factor;
};
struct IntBinding {
  int* target;
  double value;
};
struct ClampBinding {
  double* value;
  double minimum, maximum;
};

// The open levels, innermost last.
std::vector<Level>& levels();
Level* innermost();

// Scale list: the innermost level's binding of the double, or null.
ScaleBinding* find_scaled(const double* value);
// Binds the double with the factor to the innermost level; false when the
// list is full or no sheet is open.
bool bind_scaled(double* value, double factor);
// Integer list: the binding of the int among all levels, or among the
// innermost level's; bind_int binds it to the innermost level (null when
// full or no sheet is open).
IntBinding* find_int(const int* target);
IntBinding* find_int_innermost(const int* target);
IntBinding* bind_int(int* target);
// Clamp list of the innermost level.
ClampBinding* find_clamp(const double* value);
bool add_clamp(double* value, double minimum, double maximum);

// Closing a level's bindings: the scaled values divided back, the ints
// written (when write_ints) and every entry of the level dropped.
void close_bindings(Level& level, bool write_ints);

// The level's scaled values divided back and dropped; its ints written
// (and dropped when drop is true).
void divide_scaled(Level& level);
void write_ints(Level& level, bool drop);

// Pushes and pops a level (push returns null beyond 5 levels).
Level* push_level();
void pop_level();

double round_half_away(double v);

// Shared with the compact runner (form_sheet.cpp).
bool cursor_jump_on();
void prepare_level(Level& level, FORM_SHEET_DESC* desc, int n, FORM_PAGE_DESC* pages);
// Every page gets an area in the rectangle (sheet pixels), registered with
// the widget kit; the pages other than the current one are switched off.
void build_level_areas(Level& level, int L, int T, int R, int B);
void release_level_areas(Level& level);
void fill_level_page(Level& level, int i);
void offer_level_area(Level& level, int i);
void switch_level_page_off(Level& level, int i);

}  // namespace form_sheet
