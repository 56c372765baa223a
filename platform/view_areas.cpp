#include "view_areas.h"

#include <string>

#include "platform.h"

namespace {
VIEW_AREA_ITEM_HOOKS g_hooks{};
}

extern "C" {

void Set_View_Area_Item_Hooks(const VIEW_AREA_ITEM_HOOKS* hooks) { g_hooks = hooks ? *hooks : VIEW_AREA_ITEM_HOOKS{}; }

int Add_Bitmap_to_View_Area(int area, const char* bitmap_file, int x1, int y1, int x2, int y2, int flags) {
  if (g_hooks.bitmap) return g_hooks.bitmap(area, bitmap_file, x1, y1, x2, y2, flags);
  platform::record("Add_Bitmap_to_View_Area " + std::to_string(area) + " " + (bitmap_file ? bitmap_file : "") + " " +
                   std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                   std::to_string(y2) + " " + std::to_string(flags));
  return 0;
}

int Add_Choice_Field_to_View_Area(int area, int pos1, int pos2, PICK_ITEM* items, int arg1, int arg2, int count,
                                  int* chosen, int* changed) {
  if (g_hooks.choice_field) return g_hooks.choice_field(area, pos1, pos2, items, arg1, arg2, count, chosen, changed);
  if (chosen && (*chosen < 0 || *chosen >= count)) *chosen = 0;
  platform::record("Add_Choice_Field_to_View_Area " + std::to_string(area) + " " + std::to_string(count) + " " +
                   std::to_string(chosen ? *chosen : -1));
  return 0;
}

}  // extern "C"
