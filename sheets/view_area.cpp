// Scrollable view areas: the table of 20 areas, their items and adders,
// modifiers, showing, scrolling and inquiries.
#include "view_area.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host_editors.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "text_editor.h"
#include "view_area_p.h"
#include "widget_kit.h"

// A negative host_handle marks a free slot, 9999 one that is reserved but has no host area yet.
// The host gets pointers into this table, so entries must not move.
Scrollable_View_Area View_Areas[20];

namespace {

// Module state: the shortcut settings (read once, on the first creation) and
// the default background.
bool shortcuts_read = false;
int default_background = 0;
// Separate from shortcuts_read, because a reservation can come before the first creation and needs
// the background colour by then.
bool reservation_coloured = false;

// Width in pixels taken off the area for a slider.
constexpr int kSlider = 17;

// Both arrays are walked with the same index, so their order must match. A setting that is missing
// or does not start with a number keeps its default of 0.
void read_shortcuts() {
  if (shortcuts_read) return;
  default_background = Nearest_Color_Index(255, 251, 240);
  const char* names[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                          "UseSheetJumpShortKey"};
  int* settings[4] = {&view_area::shortcut_break, &view_area::shortcut_ok, &view_area::shortcut_help,
                      &view_area::shortcut_jump};
  for (int i = 0; i < 4; ++i) {
    char buffer[21] = "";
    int v = 0;
    if (YRDGetUserString(names[i], buffer, 21) && std::sscanf(buffer, "%d", &v) == 1) *settings[i] = v;
  }
  shortcuts_read = true;
}

// Takes the lowest free index, so numbers of released areas are used again. With all 20 taken it
// prints a message and returns -1.
int first_free_slot() {
  for (int i = 0; i < 20; ++i)
    if (View_Areas[i].host_handle < 0) return i;
  std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
  std::fflush(stdout);
  return -1;
}

// The host area and its sliders of a slot whose rectangle is stored.
void open_host_area(int index, int horizontal, int vertical) {
  Scrollable_View_Area& a = View_Areas[index];
  a.host_handle =
      Add_Scrollable_Area_to_PS(a.left, a.top, a.right, a.bottom, 1, 0, 10, 10, Paint_View_Area_Callback, &a, 1);
  a.vertical_slider = 0;
  a.horizontal_slider = 0;
  // A failed area leaves the handle negative, so the slot counts as free and view_area::slot
  // refuses its index.
  if (a.host_handle < 0) return;
  if (vertical) {
    // A slider handle of 0 means "no slider", which the scrolling functions test for.
    a.vertical_slider = Add_VSlider_to_Scrollable_Area(a.host_handle, 5, 10, -1, 0);
    Set_VSlider_Speed(a.vertical_slider, 0.1, 0.0);
  }
  if (horizontal) {
    a.horizontal_slider = Add_HSlider_to_Scrollable_Area(a.host_handle, 5, 10, -1, 0);
    Set_HSlider_Speed(a.horizontal_slider, 0.1, 0.0);
  }
}

void store_rect(Scrollable_View_Area& a, int left, int top, int right, int bottom, int horizontal, int vertical) {
  a.left = left;
  a.top = top;
  // The vertical slider costs width, the horizontal one height: right = 400 with a vertical slider
  // is stored as 383. Sizes and scroll ranges are thus those of the visible content.
  a.right = vertical ? right - kSlider : right;
  a.bottom = horizontal ? bottom - kSlider : bottom;
}

// The copy belongs to the item and is released by free_item. Null stays null, and running out of
// memory gives null as well.
char* copy_text(const char* text) {
  if (!text) return nullptr;
  const size_t n = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (copy) std::memcpy(copy, text, n + 1);
  return copy;
}

// Frees what the item owns, which depends on its kind, so an adder that copies a new string needs
// its case here.
void free_item(View_Area_Item* item) {
  switch (item->kind) {
    case VA_TEXT:
    case VA_BITMAP:
    case VA_BOLD_TEXT:
    case VA_CHECKBOX:
    case VA_RADIO:
    case VA_SELECTABLE_TEXT:
    case VA_SELECT_AREA:
    case VA_LIST_BOX:
      std::free(item->text);
      break;
    case VA_FLOAT:
    case VA_BITMAP_BUTTON:
      std::free(item->text2);
      std::free(item->text);
      break;
    case VA_INPLACE_TEXT:
      // Here text is the caller's buffer and must not be freed; text2 alone is a copy.
      std::free(item->text2);
      break;
    case VA_TEXT_EDITOR:
      // The item owns the editor state and its line table, while the edited text stays with the
      // caller.
      if (auto* state = static_cast<View_Area_Editor_State*>(item->data2)) {
        std::free(state->lines);
        std::free(state);
      }
      break;
    default:
      break;
  }
  std::free(item);
}

void free_items(Scrollable_View_Area& a) {
  for (View_Area_Item* it = a.first; it;) {
    // The successor is read before the item goes.
    View_Area_Item* next = it->next;
    free_item(it);
    it = next;
  }
  a.first = a.last = nullptr;
  // Adders can only raise the extents, so they have to be reset for the next filling.
  a.content_width = a.content_height = 0;
}

// A new item appended to the area's list; null when the index is bad or the
// memory ran out (the item is then dropped).
View_Area_Item* append(int index, int kind) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return nullptr;
  // Zeroed memory lets the adders skip optional fields: text, text2 and change stay null until
  // they are set, and freeing null does nothing.
  auto* item = static_cast<View_Area_Item*>(std::calloc(1, sizeof(View_Area_Item)));
  if (!item) return nullptr;
  item->kind = kind;
  if (a->last)
    a->last->next = item;
  else
    a->first = item;
  a->last = item;
  return item;
}

void grow_width(Scrollable_View_Area* a, int w) { a->content_width = std::max(a->content_width, w); }
void grow_height(Scrollable_View_Area* a, int h) { a->content_height = std::max(a->content_height, h); }
// The point rule: a coordinate raises its extent to c + 10.
void grow_point(Scrollable_View_Area* a, int x, int y) {
  grow_width(a, x + 10);
  grow_height(a, y + 10);
}

// Text width in the item's font (style bits taken out).
int measured_width(const char* text, int font_flags) {
  Pop_RFont(font_flags);
  const int w = text_width_px(text);
  Push_RFont();
  return w;
}

// Removes the style bits from the caller's flags and returns them as a number. The last matching
// test wins: 0x60003 gives style 2 and leaves 3 as font flags.
int text_style(int* font_flags) {
  int style = 0;
  if (*font_flags & 0x10000) style = 1;
  if (*font_flags & 0x40000) style = 3;
  if (*font_flags & 0x20000) style = 2;
  *font_flags &= ~(0x10000 | 0x20000 | 0x40000);
  return style;
}

// The modifiers act on the item added last and do nothing if it is of another kind, so each must
// be called before the next item is added.
View_Area_Item* last_of_kind(int index, int kind) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a || !a->last || a->last->kind != kind) return nullptr;
  return a->last;
}

// Shows the area as Show_View_Area does, with the stored scroll position.
void show(Scrollable_View_Area& a) {
  Resize_Origin_of_Scrollable_Area_PS(a.host_handle, a.content_width, a.content_height);
  Set_Scrollable_Area_PS(a.host_handle, a.scroll_x, a.scroll_y);
  // The position is read back, so the slot holds what the host reports and not merely what was
  // asked for.
  Inquire_Scrollable_Area_PS(a.host_handle, &a.scroll_x, &a.scroll_y);
  view_area::set_slider_activity(a);
  Change_Activity_PS(a.host_handle, 1);
}

void add_bitmap(int index, const char* bitmap_file, int left, int top, int right, int bottom, int transparent_colour) {
  View_Area_Item* item = append(index, VA_BITMAP);
  if (!item) return;
  item->text = copy_text(bitmap_file);
  item->x = left, item->y = top, item->right = right, item->bottom = bottom;
  item->colour = transparent_colour;
  item->aux = 0;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_point(a, left, top);
  grow_point(a, right, bottom);
}

void add_choice_field(int index, int x, int y, PICK_ITEM* entries, int font_flags, int shown, int count, int* chosen,
                      int* activity) {
  // An index outside the list is set to 0 in the caller's variable, even if no item can be added
  // afterwards.
  if (chosen && (*chosen < 0 || *chosen >= count)) *chosen = 0;
  View_Area_Item* item = append(index, VA_CHOICE);
  if (!item) return;
  Pop_RFont(0);
  // The cell width has to be read while font 0 is selected.
  const int cell = RFONT_SPACE + RFONT_WIDTH;
  Push_RFont();
  item->right = (font_flags & 0x10000) ? 1 : 0;
  item->font_flags = font_flags & ~0x10000;
  item->x = x, item->y = y;
  // The colour field holds the number of characters shown here, and aux the width: 10 characters
  // of an 8 px cell give 80.
  item->colour = shown;
  item->aux = shown * cell;
  item->aux2 = count;
  item->selection = entries;
  item->value = chosen;
  item->activity = activity;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, x + item->aux + 10);
  grow_height(a, y + 10);
}

// A check box or radio button with its caption.
void add_box(int index, int kind, int x, int y, const char* caption, int font_flags, int colour, int own_value,
             int* value, int* activity) {
  View_Area_Item* item = append(index, kind);
  if (!item) return;
  // The style bit moves into the right field as 0 or 1 and leaves the font flags, which then serve
  // for measuring.
  item->right = (font_flags & 0x10000) ? 1 : 0;
  font_flags &= ~0x10000;
  item->font_flags = font_flags;
  item->x = x, item->y = y;
  item->colour = colour;
  item->aux = own_value;
  item->value = value;
  item->activity = activity;
  item->text = copy_text(caption);
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, x + measured_width(caption, font_flags) + 10);
  grow_height(a, y + 10);
}

}  // namespace

namespace view_area {

int shortcut_break = 0, shortcut_ok = 0, shortcut_help = 0, shortcut_jump = 0;

// The common check of an area index: null for one out of range or a free slot. A reserved slot
// passes, so items can be added before its area is opened.
Scrollable_View_Area* slot(int index) {
  if (index < 0 || index > 19) return nullptr;
  Scrollable_View_Area* a = &View_Areas[index];
  return a->host_handle < 0 ? nullptr : a;
}

void set_slider_activity(Scrollable_View_Area& a) {
  // A slider is active just when the content is larger than the view: 500 px of content in 300 px
  // gives 1, equal sizes give -1.
  if (a.vertical_slider) Change_Activity_PS(a.vertical_slider, a.content_height > a.bottom - a.top ? 1 : -1);
  if (a.horizontal_slider) Change_Activity_PS(a.horizontal_slider, a.content_width > a.right - a.left ? 1 : -1);
}

// Rectangles are stored relative to the sheet; the displacement turns them into screen
// coordinates. Reshape_View_Area does the reverse.
void screen_rect(const Scrollable_View_Area& a, int* L, int* T, int* R, int* B) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  *L = a.left + dx;
  *T = a.top + dy;
  *R = a.right + dx;
  *B = a.bottom + dy;
}

}  // namespace view_area

extern "C" {

void Register_View_Area_Items(void) {
  // Static, so the table is still there after this function has returned.
  static const VIEW_AREA_ITEM_HOOKS hooks = {add_bitmap, add_choice_field};
  Set_View_Area_Item_Hooks(&hooks);
  Register_Text_Editor();
  Register_Widget_Kit_Hooks();
}

int Create_Scrollable_View_Area(int left, int top, int right, int bottom, int horizontal_slider, int vertical_slider) {
  static bool registered = false;
  // The item routines are registered once, before the first area is created this way.
  if (!registered) {
    Register_View_Area_Items();
    registered = true;
  }
  read_shortcuts();
  const int index = first_free_slot();
  if (index < 0) return -1;
  Scrollable_View_Area& a = View_Areas[index];
  // Wipes what the slot's former user left behind.
  a = Scrollable_View_Area{};
  store_rect(a, left, top, right, bottom, horizontal_slider, vertical_slider);
  a.background = default_background;
  // The host area is opened with the stored rectangle, so store_rect must come first. The index is
  // returned even if the host gives no area; the adders then ignore it.
  open_host_area(index, horizontal_slider, vertical_slider);
  return index;
}

int Reserve_Scrollable_View_Area(void) {
  if (!reservation_coloured) {
    default_background = Nearest_Color_Index(255, 251, 240);
    reservation_coloured = true;
  }
  const int index = first_free_slot();
  if (index < 0) return -1;
  Scrollable_View_Area& a = View_Areas[index];
  a = Scrollable_View_Area{};
  // Activity 0 keeps Clear_View_Area from asking the host for the scroll position of an area that
  // does not exist yet.
  a.activity = 0;
  a.host_handle = 9999;
  a.background = default_background;
  return index;
}

void Open_Reserved_View_Area(int index, int left, int top, int right, int bottom, int horizontal_slider,
                             int vertical_slider) {
  // Accepts reserved slots and no others. The slot is not reset, so items added since the
  // reservation are kept.
  if (index < 0 || index > 19 || View_Areas[index].host_handle != 9999) return;
  Scrollable_View_Area& a = View_Areas[index];
  store_rect(a, left, top, right, bottom, horizontal_slider, vertical_slider);
  a.activity = 1;
  open_host_area(index, horizontal_slider, vertical_slider);
}

void Clear_View_Area(int index) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  // Keeps the scroll position, so an area that is cleared, filled again and shown comes back to
  // the same place.
  if (a->activity != 0) Save_View_Area_Scroll(index);
  free_items(*a);
}

void Release_View_Area(int index) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  // The items must go first: once the handle is negative, view_area::slot no longer finds the
  // area.
  Clear_View_Area(index);
  a->host_handle = -1;
}

void Release_All_View_Areas(void) {
  for (int i = 0; i < 20; ++i) Release_View_Area(i);
  for (int i = 0; i < 20; ++i) View_Areas[i].host_handle = -1;
}

void Add_Mark_to_View_Area(int index, int key) {
  if (View_Area_Item* item = append(index, VA_MARK)) item->aux = key;
}

// Drops the first mark with this key and what was added after it, so the tail of an area can be
// built anew while the rest stays. The content extents are left as they were.
void Release_View_Area_from_Mark(int index, int key) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  View_Area_Item* before = nullptr;
  for (View_Area_Item* it = a->first; it; before = it, it = it->next) {
    if (it->kind != VA_MARK || it->aux != key) continue;
    for (View_Area_Item* k = it; k;) {
      View_Area_Item* next = k->next;
      free_item(k);
      k = next;
    }
    // Without a predecessor the mark was the first item and the list becomes empty; otherwise the
    // predecessor is the new end, where append goes on.
    if (before) {
      before->next = nullptr;
      a->last = before;
    } else {
      a->first = a->last = nullptr;
    }
    return;
  }
}

void Show_View_Area(int index) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (a) show(*a);
}

// Takes screen coordinates, unlike Create_Scrollable_View_Area, and takes nothing off for sliders.
// With a displacement of 50, left = 150 is stored as 100.
void Reshape_View_Area(int index, int left, int top, int right, int bottom) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  Reshape_Scrollable_Area_PS(a->host_handle, left, top, right, bottom, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  a->left = left - dx;
  a->top = top - dy;
  a->right = right - dx;
  a->bottom = bottom - dy;
}

void Set_View_Area_Background(int index, int colour) {
  if (Scrollable_View_Area* a = view_area::slot(index)) a->background = colour;
}

int Inquire_View_Area_Background(int index) {
  const Scrollable_View_Area* a = view_area::slot(index);
  return a ? a->background : -1;
}

void Set_View_Area_Frameflag(int index, int flag) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  a->frame_flag = flag;
  Set_Scrollable_Area_PS_Frameflag(0, 0, flag, a->host_handle, flag);
}

void Change_Activity_of_View_Area(int index, int activity) {
  Scrollable_View_Area* a = view_area::slot(index);
  // An unchanged activity ends here, without a call to the host.
  if (!a || a->activity == activity) return;
  a->activity = activity;
  if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, activity);
  if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, activity);
  Change_Activity_PS(a->host_handle, activity);
}

void Set_View_Area_Key_Wakeup(int index, int flag) {
  if (Scrollable_View_Area* a = view_area::slot(index)) a->key_wakeup = flag;
}

void Set_View_Area_Right_Wakeup(int index, int flag) {
  if (Scrollable_View_Area* a = view_area::slot(index)) a->right_wakeup = flag;
}

void Set_View_Area_Stop_Flag(int index, int* flag) {
  // The pointer is kept, so the caller's int must live as long as the area uses it.
  if (Scrollable_View_Area* a = view_area::slot(index)) a->stop_flag = flag;
}

void Set_View_Area_Watch_Rect(int index, int left, int top, int right, int bottom) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  a->watch_flag = 1;
  a->watch_left = left, a->watch_top = top, a->watch_right = right, a->watch_bottom = bottom;
}

void Set_View_Area_Break_Result(int index, int value, int* result) {
  // Value and target are kept as a pair, as in the Ok and Help variants below; the target must
  // outlive its use by the area.
  if (Scrollable_View_Area* a = view_area::slot(index)) a->break_value = value, a->break_result = result;
}

void Set_View_Area_Ok_Result(int index, int value, int* result) {
  if (Scrollable_View_Area* a = view_area::slot(index)) a->ok_value = value, a->ok_result = result;
}

void Set_View_Area_Help_Result(int index, int value, int* result) {
  if (Scrollable_View_Area* a = view_area::slot(index)) a->help_value = value, a->help_result = result;
}

// --- adders -------------------------------------------------------------------

void Add_Text_to_View_Area(int index, int x, int y, const char* text, int font_flags, int colour, int alignment) {
  View_Area_Item* item = append(index, VA_TEXT);
  if (!item) return;
  // The style bits are taken out first, because the width is measured with the remaining flags.
  item->right = text_style(&font_flags);
  const int w = measured_width(text, font_flags);
  item->font_flags = font_flags;
  // Alignment 1 makes x the right edge: x = 200 with a 60 px text starts at 140, and the content
  // width becomes at least 210.
  item->x = alignment == 1 ? x - w : x;
  item->y = y;
  item->colour = colour;
  item->text = copy_text(text);
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, item->x + w + 10);
  grow_height(a, y + 10);
}

void Add_Bold_Text_to_View_Area(int index, int x, int y, const char* text, int font_flags, int colour, int direction) {
  View_Area_Item* item = append(index, VA_BOLD_TEXT);
  if (!item) return;
  item->right = (font_flags & 0x10000) ? 1 : 0;
  font_flags &= ~0x10000;
  const int w = measured_width(text, font_flags);
  item->font_flags = font_flags;
  item->x = x, item->y = y;
  item->colour = colour;
  // The angle is stored as a flag; angles other than 90, 180 and 270 count as 0.
  item->bottom = direction == 90 ? 256 : direction == 180 ? 512 : direction == 270 ? 1024 : 0;
  item->text = copy_text(text);
  Scrollable_View_Area* a = view_area::slot(index);
  // The text length widens the content at 0 and heightens it at 270. For the other two directions
  // the starting point alone counts.
  switch (item->bottom) {
    case 0:
      grow_width(a, x + w + 10), grow_height(a, y + 10);
      break;
    case 1024:
      grow_width(a, x + 10), grow_height(a, y + w + 10);
      break;
    default:
      grow_width(a, x + 10), grow_height(a, y + 10);
      break;
  }
}

void Add_Line_to_View_Area(int index, int x1, int y1, int x2, int y2, int colour) {
  View_Area_Item* item = append(index, VA_LINE);
  if (!item) return;
  item->x = x1, item->y = y1, item->right = x2, item->bottom = y2;
  item->colour = colour;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_point(a, x1, y1);
  grow_point(a, x2, y2);
}

void Add_Custom_Item_to_View_Area(int index, int left, int top, int right, int bottom, void* user_data,
                                  VIEW_AREA_DRAW_FN draw) {
  View_Area_Item* item = append(index, VA_CUSTOM);
  if (!item) return;
  item->x = left, item->y = top, item->right = right, item->bottom = bottom;
  // The pointer is kept as it is and not freed with the item, so its data stays the caller's.
  item->user_data = user_data;
  item->draw = draw;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_point(a, left, top);
  grow_point(a, right, bottom);
}

void Add_Mask_to_View_Area(int index, int x, int y, View_Area_Pixel_Mask* mask, int colour) {
  if (!mask) return;
  View_Area_Item* item = append(index, VA_MASK);
  if (!item) return;
  item->x = x, item->y = y;
  // The right and bottom edges belong to the mask: a width of 16 at x = 10 ends at 25. The mask is
  // not copied and must outlive the item.
  item->right = x + mask->width - 1;
  item->bottom = y + mask->height - 1;
  item->colour = colour;
  item->user_data = mask;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_point(a, x, y);
  grow_point(a, item->right, item->bottom);
}

void Add_Checkbox_to_View_Area(int index, int x, int y, const char* caption, int font_flags, int colour, int* state,
                               int* activity) {
  add_box(index, VA_CHECKBOX, x, y, caption, font_flags, colour, 0, state, activity);
}

void Add_Radio_Button_to_View_Area(int index, int x, int y, const char* caption, int font_flags, int colour,
                                   int own_value, int* selection, int* activity) {
  add_box(index, VA_RADIO, x, y, caption, font_flags, colour, own_value, selection, activity);
}

void Add_Selectable_Text_to_View_Area(int index, int x, int y, const char* text, int font_flags, int colour,
                                      int alignment, int highlight_colour, int own_value, int* selection) {
  View_Area_Item* item = append(index, VA_SELECTABLE_TEXT);
  if (!item) return;
  item->right = (font_flags & 0x10000) ? 1 : 0;
  font_flags &= ~0x10000;
  const int w = measured_width(text, font_flags);
  item->font_flags = font_flags;
  item->x = alignment == 1 ? x - w : x;
  item->y = y;
  item->colour = colour;
  item->aux2 = highlight_colour;
  // The number itself is stored in the pointer field, by way of an integer of pointer size. There
  // is nothing behind it to follow or to free.
  item->data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(own_value));
  item->selection = selection;
  item->text = copy_text(text);
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, item->x + w + 10);
  grow_height(a, y + 10);
}

void Add_Float_to_View_Area(int index, int x, int y, double* value, const char* format, int font_flags, int colour,
                            int* activity) {
  View_Area_Item* item = append(index, VA_FLOAT);
  if (!item) return;
  char shown[256];
  // The field length in characters comes from formatting 0: "%8.2f" gives 8, "%.1f" gives 3.
  std::snprintf(shown, sizeof shown, format ? format : "%g", 0.0);
  item->aux = static_cast<int>(std::strlen(shown));
  item->right = (font_flags & 0x10000) ? 1 : 0;
  item->font_flags = font_flags & ~(0x10000 | 0x1000);
  item->x = x, item->y = y;
  item->colour = colour;
  item->number = value;
  item->activity = activity;
  item->text = copy_text(format ? format : "%g");
  // The content width uses the present value instead, which can be longer than the formatted 0.
  // Without a value, 0 is measured.
  std::snprintf(shown, sizeof shown, format ? format : "%g", value ? *value : 0.0);
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, x + measured_width(shown, item->font_flags) + 10);
  grow_height(a, y + 10);
}

void Add_Rect_to_View_Area(int index, int left, int top, int right, int bottom, int colour) {
  View_Area_Item* item = append(index, VA_RECT);
  if (!item) return;
  item->x = left, item->y = top, item->right = right, item->bottom = bottom;
  item->colour = colour;
  Scrollable_View_Area* a = view_area::slot(index);
  // The corners may come in either order, so the larger coordinate counts, here without the usual
  // margin of 10.
  grow_width(a, std::max(left, right));
  grow_height(a, std::max(top, bottom));
}

void Add_Select_Area_to_View_Area(int index, int left, int top, int right, int bottom, void* data, void** receiver) {
  View_Area_Item* item = append(index, VA_SELECT_AREA);
  if (!item) return;
  item->x = left, item->y = top, item->right = right, item->bottom = bottom;
  item->aux = 0;
  item->data2 = data;
  item->selection = receiver;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, right + 10);
  grow_height(a, top + 10);
}

void Add_Tree_Image_to_View_Area(int index, const TREE_VIEW_IMAGE* picture, int left, int top, int right, int bottom,
                                 int value) {
  View_Area_Item* item = append(index, VA_TREE_IMAGE);
  if (!item) return;
  // The cast merely fits the picture into the untyped field. The item does not own it.
  item->data2 = const_cast<TREE_VIEW_IMAGE*>(picture);
  item->x = left, item->y = top, item->right = right, item->bottom = bottom;
  item->colour = value;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_point(a, left, top);
  grow_point(a, right, bottom);
}

void Add_Inplace_Text_to_View_Area(int index, int x, int y, char* buffer, int font_flags, int colour, int* activity) {
  View_Area_Item* item = append(index, VA_INPLACE_TEXT);
  if (!item) return;
  // The text length at this moment sets the upper limit for the item; Set_Inplace_Text_Length can
  // lower it but not raise it.
  item->aux = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  item->bottom = item->aux;
  item->right = (font_flags & 0x10000) ? 1 : 0;
  item->font_flags = font_flags & ~(0x10000 | 0x1000);
  item->x = x, item->y = y;
  item->colour = colour;
  item->activity = activity;
  // The caller's buffer itself, not a copy, so it must outlive the item.
  item->text = buffer;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, x + measured_width(buffer, item->font_flags) + 10);
  grow_height(a, y + 10);
}

void Add_List_Box_to_View_Area(int index, int x, int y, const char* bitmap_file, int picture_width, int picture_height,
                               int count, int value, int* chosen, int* activity) {
  // As with the choice field, an index outside the list becomes 0 in the caller's variable.
  if (chosen && (*chosen < 0 || *chosen >= count)) *chosen = 0;
  View_Area_Item* item = append(index, VA_LIST_BOX);
  if (!item) return;
  item->x = x, item->y = y;
  item->right = picture_width;
  item->bottom = picture_height;
  item->aux = value;
  item->aux2 = count;
  item->value = chosen;
  item->activity = activity;
  item->text = copy_text(bitmap_file);
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, x + picture_width + 31);
  grow_height(a, y + picture_height + 16);
}

void Add_Bitmap_Button_to_View_Area(int index, int x, int y, int width, int height, const char* bitmap_file,
                                    int row_top, int transparent_colour, int cursor_shape, const char* tooltip,
                                    int click_value, int* click_target, int* activity) {
  View_Area_Item* item = append(index, VA_BITMAP_BUTTON);
  if (!item) return;
  item->x = x, item->y = y;
  item->right = x + width;
  item->bottom = y + height;
  item->text = copy_text(bitmap_file);
  item->aux = row_top;
  item->aux2 = transparent_colour;
  // Fields are reused for this kind: colour holds the cursor shape and font_flags the click value.
  item->colour = cursor_shape;
  item->text2 = copy_text(tooltip);
  item->font_flags = click_value;
  item->value = click_target;
  item->activity = activity;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, std::max(x, x + width));
  grow_height(a, std::max(y, y + height));
}

void Add_Text_Editor_to_View_Area(int index, int left, int top, int right, int bottom, char* buffer, int max_length,
                                  int colour, int background, int frame_flag, int* activity) {
  // State and table are allocated before the item, so a shortage of memory does not leave an
  // editor without its state in the list.
  auto* state = static_cast<View_Area_Editor_State*>(std::calloc(1, sizeof(View_Area_Editor_State)));
  char** lines = static_cast<char**>(std::calloc(50, sizeof(char*)));
  if (!state || !lines) {
    std::free(state);
    std::free(lines);
    return;
  }
  View_Area_Item* item = append(index, VA_TEXT_EDITOR);
  // Nothing owns the two blocks yet when the index is bad, so they are freed here.
  if (!item) {
    std::free(state);
    std::free(lines);
    return;
  }
  // Must match the 50 entries allocated above, since append_line trusts it.
  state->capacity = 50;
  state->font_flags = 4099;
  state->max_length = max_length;
  state->length = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  state->lines = lines;
  state->item = item;
  item->x = left, item->y = top, item->right = right, item->bottom = bottom;
  // The editor changes the caller's buffer in place, and free_item leaves it alone.
  item->text = buffer;
  item->colour = colour;
  item->aux2 = background;
  item->aux = frame_flag;
  item->activity = activity;
  // From here on the item owns the state, and free_item releases it with the line table.
  item->data2 = state;
  Scrollable_View_Area* a = view_area::slot(index);
  grow_width(a, right + 4);
  grow_height(a, bottom + 4);
}

// --- modifiers ------------------------------------------------------------------

void Fix_Last_Bitmap_of_View_Area(int index) {
  if (View_Area_Item* item = last_of_kind(index, VA_BITMAP)) item->aux = 1;
}

void Set_Pictures_of_View_Item(int index, const TREE_VIEW_IMAGE* checked, const TREE_VIEW_IMAGE* unchecked) {
  Scrollable_View_Area* a = view_area::slot(index);
  // The kind matters, because data2 means something else elsewhere: an editor keeps its state
  // there, a selectable text its number.
  if (!a || !a->last || (a->last->kind != VA_CHECKBOX && a->last->kind != VA_RADIO)) return;
  a->last->user_data = const_cast<TREE_VIEW_IMAGE*>(checked);
  a->last->data2 = const_cast<TREE_VIEW_IMAGE*>(unchecked);
}

void Set_Select_Area_Cursor(int index, int cursor_shape) {
  if (View_Area_Item* item = last_of_kind(index, VA_SELECT_AREA)) item->aux = cursor_shape;
}

void Set_Select_Area_Tooltip(int index, const char* text, int font_flags, int colour, int alignment) {
  View_Area_Item* item = last_of_kind(index, VA_SELECT_AREA);
  if (!item) return;
  // Frees the text of an earlier call, so the tooltip can be set repeatedly.
  std::free(item->text);
  item->text = copy_text(text);
  // Style bit and alignment share one field: both set give 1 + 16 = 17.
  item->aux2 = ((font_flags & 0x10000) ? 1 : 0) + (alignment == 1 ? 16 : 0);
  item->font_flags = font_flags & ~0x10000;
  item->colour = colour;
}

void Set_Inplace_Text_Length(int index, int characters) {
  // For a text of 12 characters, 20 becomes 12 and 5 stays 5.
  if (View_Area_Item* item = last_of_kind(index, VA_INPLACE_TEXT)) item->bottom = std::min(characters, item->aux);
}

void Set_Inactive_Text_of_View_Item(int index, const char* text) {
  Scrollable_View_Area* a = view_area::slot(index);
  // For a bitmap button text2 is the tooltip, so other kinds are refused.
  if (!a || !a->last || (a->last->kind != VA_FLOAT && a->last->kind != VA_INPLACE_TEXT)) return;
  std::free(a->last->text2);
  a->last->text2 = copy_text(text);
}

void Set_Change_Callback_of_View_Item(int index, VIEW_AREA_CHANGE_FN function) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a || !a->last) return;
  const int k = a->last->kind;
  // For other kinds the function is silently ignored.
  if (k == VA_CHECKBOX || k == VA_RADIO || k == VA_FLOAT || k == VA_CHOICE || k == VA_LIST_BOX)
    a->last->change = function;
}

void Set_Text_Editor_Font(int index, int font_flags) {
  View_Area_Item* item = last_of_kind(index, VA_TEXT_EDITOR);
  if (item && item->data2) static_cast<View_Area_Editor_State*>(item->data2)->font_flags = font_flags;
}

// --- scrolling and inquiries -------------------------------------------------------

void Scroll_View_Area_to_Rect(int index, int left, int top, int right, int bottom) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  const int W = a->right - a->left, H = a->bottom - a->top;
  const int cw = a->content_width, ch = a->content_height;
  const int sx = a->scroll_x, sy = a->scroll_y;
  int tx = std::max(left, 0), ty = std::max(top, 0);
  const int b = std::min(bottom, ch);
  if (tx >= sx) {
    const int r = std::min(right, cw);
    if (r <= sx + W && ty >= sy && b <= sy + H) return;  // visible already
    // A rectangle narrower than the view is brought to the view's right edge. With W = 300, sx = 0
    // and a rectangle from 350 to 450, the target is 450 - 300 = 150. One that starts left of the
    // view is aligned at its left edge.
    if (r - tx < W) tx = r - W;
  }
  if (ty >= sy && b - ty < H) ty = b - H;
  tx = std::min(std::max(tx, 0), cw - W);
  ty = std::min(std::max(ty, 0), ch - H);
  for (int k = 1; k <= 10; ++k) {
    // Computed from the saved start, because show overwrites scroll_x. Multiplying before dividing
    // makes step 10 land on the target exactly: 0 to 150 goes 15, 30 and so on up to 150.
    a->scroll_x = sx + k * (tx - sx) / 10;
    a->scroll_y = sy + k * (ty - sy) / 10;
    show(*a);
    YRDSleep(30);
  }
}

void Set_View_Area_Scroll_Fraction(int index, double fx, double fy) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  // A negative fraction leaves its direction alone, as does a missing slider. 0.5 with 800 px of
  // content in 300 px gives 250. The position is just stored; Show_View_Area applies it.
  if (fx >= 0.0 && a->horizontal_slider)
    a->scroll_x = static_cast<int>(std::min(fx, 1.0) * std::max(0, a->content_width - (a->right - a->left)));
  if (fy >= 0.0 && a->vertical_slider)
    a->scroll_y = static_cast<int>(std::min(fy, 1.0) * std::max(0, a->content_height - (a->bottom - a->top)));
}

void Inquire_View_Area_Scroll_Fraction(int index, double* fx, double* fy) {
  const Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  const int rx = a->content_width - (a->right - a->left), ry = a->content_height - (a->bottom - a->top);
  // The reverse of the setter: 250 of a range of 500 gives 0.5. Content that fits has no range, so
  // the result is 0.0 and not a division by zero.
  if (fx) *fx = a->horizontal_slider && rx > 0 ? static_cast<double>(a->scroll_x) / rx : 0.0;
  if (fy) *fy = a->vertical_slider && ry > 0 ? static_cast<double>(a->scroll_y) / ry : 0.0;
}

// dx and dy go in as the wish and come back as the distance possible: at position 480 of a range
// of 500, a step of 50 returns 20. The new position is stored but not shown.
void Scroll_View_Area_By(int index, int* dx, int* dy) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  // The user may have moved the sliders since, so the host's position is fetched first.
  Inquire_Scrollable_Area_PS(a->host_handle, &a->scroll_x, &a->scroll_y);
  if (dx && a->horizontal_slider) {
    const int range = std::max(0, a->content_width - (a->right - a->left));
    const int target = std::clamp(a->scroll_x + *dx, 0, range);
    *dx = target - a->scroll_x;
    a->scroll_x = target;
  }
  if (dy && a->vertical_slider) {
    const int range = std::max(0, a->content_height - (a->bottom - a->top));
    const int target = std::clamp(a->scroll_y + *dy, 0, range);
    *dy = target - a->scroll_y;
    a->scroll_y = target;
  }
}

// Reads the host's position without touching the stored one. With a bad index, x and y stay as
// they were.
void Inquire_View_Area_Scroll(int index, int* x, int* y) {
  const Scrollable_View_Area* a = view_area::slot(index);
  if (a) Inquire_Scrollable_Area_PS(a->host_handle, x, y);
}

// Brings the host's position into the slot, from where the next Show_View_Area sets it again.
void Save_View_Area_Scroll(int index) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (a) Inquire_Scrollable_Area_PS(a->host_handle, &a->scroll_x, &a->scroll_y);
}

void Inquire_View_Area_Screen_Origin(int index, int* x, int* y) {
  const Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  if (x) *x = dx + a->left;
  if (y) *y = dy + a->top;
}

void Inquire_View_Area_Size(int index, int* width, int* height) {
  const Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  if (width) *width = a->right - a->left;
  if (height) *height = a->bottom - a->top;
}

void Inquire_View_Area_Content_Size(int index, int* width, int* height) {
  const Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  if (width) *width = a->content_width;
  if (height) *height = a->content_height;
}

// Measures in the font selected at the time of the call, so the caller must select it first.
int Text_Width_N(const char* text, int n) {
  if (!text || n <= 0) return 0;
  int extents[4];
  pxQTxX(text, n, nullptr, nullptr, extents, nullptr);
  return extents[1] - extents[0];
}

}  // extern "C"
