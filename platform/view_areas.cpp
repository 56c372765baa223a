#include "view_areas.h"

#include <string>

#include "platform.h"

namespace {
VIEW_AREA_ITEM_HOOKS g_hooks{};
}

extern "C" {

void Set_View_Area_Item_Hooks(const VIEW_AREA_ITEM_HOOKS* hooks) { g_hooks = hooks ? *hooks : VIEW_AREA_ITEM_HOOKS{}; }

void Add_Bitmap_to_View_Area(int area, const char* bitmap_file, int left, int top, int right, int bottom,
                             int transparent_colour) {
  if (g_hooks.bitmap) {
    g_hooks.bitmap(area, bitmap_file, left, top, right, bottom, transparent_colour);
    return;
  }
  platform::record("Add_Bitmap_to_View_Area " + std::to_string(area) + " " + (bitmap_file ? bitmap_file : "") + " " +
                   std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
                   std::to_string(bottom) + " " + std::to_string(transparent_colour));
}

void Add_Choice_Field_to_View_Area(int area, int x, int y, PICK_ITEM* entries, int font_flags, int shown, int count,
                                   int* chosen, int* activity) {
  if (g_hooks.choice_field) {
    g_hooks.choice_field(area, x, y, entries, font_flags, shown, count, chosen, activity);
    return;
  }
  if (chosen && (*chosen < 0 || *chosen >= count)) *chosen = 0;
  platform::record("Add_Choice_Field_to_View_Area " + std::to_string(area) + " " + std::to_string(count) + " " +
                   std::to_string(chosen ? *chosen : -1));
}

}  // extern "C"
