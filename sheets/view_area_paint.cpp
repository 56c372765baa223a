// Painting of a scrollable view area: its frame, background and every item
// in list order, translated by the scroll position and clipped to the
// visible rectangle, all through the host's px calls.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "host_colour.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "veskgrft.h"
#include "view_area_p.h"

namespace view_area {

// Paints one area from its linked item list: Paint_View_Area saves the foreground colour and
// viewport, fills the background, then hands each item to paint_item, which switches on the item's
// kind. A Frame carries the scroll position and visible rectangle through all helpers and turns
// content coordinates into screen coordinates. Several item fields change meaning with the kind,
// so right may be a corner, a text style or a picture width. The colour indices are looked up once
// and cached. Text editor items are drawn by a routine registered through
// Set_Text_Editor_Routines.
VIEW_AREA_EDITOR_DRAW editor_draw = nullptr;
// Only stored here; painting calls editor_draw alone.
VIEW_AREA_EDITOR_RUN editor_run = nullptr;

// Built-in masks, rows of 16 bits (first byte's high bit leftmost).
// clang-format off
const unsigned char kFieldArrow[26] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xBF, 0xE8, 0x9F, 0xC8,
    0x8F, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
// clang-format on

}  // namespace view_area

namespace {

// clang-format off
constexpr unsigned char kBoxChecked[26] = {
    0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8, 0xD1, 0xD8, 0xDB, 0x98,
    0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
// Both box masks have 13 rows of two bytes, matching the 13 x 13 target in paint_box.
constexpr unsigned char kBoxUnchecked[26] = {
    0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18,
    0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
// The radio masks have 12 rows of two bytes, so their target rectangle is one pixel smaller each
// way than that of the check boxes.
constexpr unsigned char kRadioSelected[24] = {
    0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC6, 0x30, 0xCF, 0x30,
    0xCF, 0x30, 0xC6, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
constexpr unsigned char kRadioUnselected[24] = {
    0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
    0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
// clang-format on

struct Colours {
  // Set after the lookups, so the indices are fetched on the first call and kept from then on.
  bool ready = false;
  int grey = 0, black = 0, white = 0;
};

// The static lives as long as the program, so a paint does not repeat the three colour lookups.
Colours& colours() {
  static Colours c;
  if (!c.ready) {
    c.grey = Nearest_Color_Index(190, 190, 190);
    c.black = Nearest_Color_Index(0, 0, 0);
    c.white = Nearest_Color_Index(255, 255, 255);
    c.ready = true;
  }
  return c;
}

// A separate cache for the frame of text editor items. It fills in grey and black only; white
// stays 0 here and must not be used from this set.
Colours& editor_colours() {
  static Colours c;
  if (!c.ready) {
    c.grey = Nearest_Color_Index(190, 190, 190);
    c.black = Nearest_Color_Index(0, 0, 0);
    c.ready = true;
  }
  return c;
}

// A null text counts as length 0, so items without text can go through the same text calls.
int len(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// An item without an activity pointer is active; otherwise the pointed-to value is read afresh at
// each paint, so a changed flag shows at the next one.
bool active(const View_Area_Item* item) { return !item->activity || *item->activity != 0; }

// With left 100 and sx 10, content x 30 lands on screen x 120.
struct Frame {
  int sx, sy, left, top, right, bottom;
  // Screen point of a content point.
  int X(int x) const { return left + x - sx; }
  int Y(int y) const { return top + y - sy; }
  // The item's box, corners ordered, meets the visible rectangle.
  bool visible(int x1, int y1, int x2, int y2) const {
    // Lines may run in either direction, so the corners are ordered first. The comparisons are
    // inclusive: a box that only touches the edge still counts as visible.
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    return t <= bottom && b >= top && l <= right && r >= left;
  }
};

// The text at (X, Y), and once more 1 px to the right for style 1.
void styled_text(int X, int Y, const char* text, int style) {
  // Styles other than 1 give a single pass here; the shadow of styles 2 and 3 is drawn beforehand
  // by paint_text.
  pxText(X, Y, text, len(text));
  if (style == 1) pxText(X + 1, Y, text, len(text));
}

// The dotted style is set again before each side. The closing pxSLn(0) ends it, because later
// items such as VA_LINE set only their colour and rely on the style left behind.
void dotted_frame(int l, int t, int r, int b, int colour) {
  pxFgc(colour);
  pxSULn(0xAAAAAAAA);
  pxLine(l, t, r, t);
  pxSULn(0xAAAAAAAA);
  pxLine(l, b, r, b);
  pxSULn(0xAAAAAAAA);
  pxLine(l, t, l, b);
  pxSULn(0xAAAAAAAA);
  pxLine(r, t, r, b);
  pxSLn(0);
}

void paint_text(const View_Area_Item* it, const Frame& f, const Scrollable_View_Area* a) {
  const int X = f.X(it->x), Y = f.Y(it->y);
  // Y is near the foot of the text, so one up to 12 px below the visible rectangle can still reach
  // into it. The left side is not tested, as a text starting there may extend into view; the
  // viewport cuts off the rest.
  if (Y < f.top || Y > f.bottom + 12 || X > f.right) return;
  Pop_RFont(it->font_flags);
  const int style = it->right;
  if (style == 2 || style == 3) {
    // The shadow colour is a mix of background and text colour, with k as the background's share.
    // For background 255 and text 0, style 2 gives 165 and the fainter style 3 gives 229.
    const double k = style == 2 ? 0.65 : 0.9;
    const double rest = 1.0 - k;
    int br, bg, bb, tr, tg, tb;
    pxQCR(a->background, &br, &bg, &bb);
    pxQCR(it->colour, &tr, &tg, &tb);
    pxFgc(Nearest_RGB_Color(static_cast<int>(br * k + tr * rest), static_cast<int>(bg * k + tg * rest),
                            static_cast<int>(bb * k + tb * rest)));
    // Drawn 1 px to the right and before the text itself, so that the text covers the overlap.
    pxText(X + 1, Y, it->text, len(it->text));
  }
  pxFgc(it->colour);
  styled_text(X, Y, it->text, style);
  Push_RFont();
}

void paint_box(const View_Area_Item* it, const Frame& f) {
  const int X = f.X(it->x), Y = f.Y(it->y);
  Pop_RFont(it->font_flags);
  pxFgc(active(it) ? it->colour : colours().grey);
  if (it->text) styled_text(X, Y, it->text, it->right);
  Push_RFont();
  // A check box is on for any nonzero value, a radio button only when the shared value equals its
  // own aux. A null value pointer means off.
  const bool on = it->kind == VA_CHECKBOX ? (it->value && *it->value != 0) : (it->value && *it->value == it->aux);
  // Own pictures replace the built-in masks, separately for each state: user_data when on, data2
  // when off.
  const auto* picture = static_cast<const TREE_VIEW_IMAGE*>(on ? it->user_data : it->data2);
  if (picture) {
    Draw_TreeViewImage(picture, X - 13, Y - 3, it->colour);
  } else if (it->kind == VA_CHECKBOX) {
    // From X - 20 to X - 8 is 13 px inclusive. The mask call passes no colour, so the foreground
    // chosen above, grey when inactive, is still in force.
    pxMask(X - 20, Y - 10, X - 8, Y + 2, on ? kBoxChecked : kBoxUnchecked, 2);
  } else {
    pxMask(X - 20, Y - 10, X - 9, Y + 1, on ? kRadioSelected : kRadioUnselected, 2);
  }
}

// Shared by the number and in-place text fields, which pass the finished string.
void paint_field(const View_Area_Item* it, const Frame& f, const char* text) {
  const int X = f.X(it->x), Y = f.Y(it->y);
  Pop_RFont(it->font_flags);
  int w = text_width_px(text);
  // The dot pattern alternates bit by bit, so an even span ends in the phase it began with. A
  // width of 41 becomes 42 and the frame then spans 56.
  if (w % 2) ++w;
  const bool on = active(it);
  if (on) {
    pxFgc(colours().white);
    pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
  } else if (it->text2) {
    // The substitute text appears only while the field is inactive. The width was measured before,
    // so the frame keeps the size of the real value.
    Set_RFont(4096);
    text = it->text2;
  }
  pxFgc(it->colour);
  styled_text(X, Y, text, it->right);
  Push_RFont();
  dotted_frame(X - 7, Y - 13, X + w + 7, Y + 5, on ? colours().black : colours().grey);
}

void paint_choice(const View_Area_Item* it, const Frame& f) {
  const int X = f.X(it->x), Y = f.Y(it->y);
  int w = it->aux;
  if (w % 2) ++w;
  const bool on = active(it);
  Pop_RFont(it->font_flags);
  if (on) {
    pxFgc(colours().white);
    pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
  }
  const auto* entries = static_cast<const PICK_ITEM*>(it->selection);
  // Without a value pointer the first entry is shown.
  const int index = it->value ? *it->value : 0;
  // An index outside 0..aux2-1 leaves the field empty, but frame and arrow are still drawn.
  if (entries && index >= 0 && index < it->aux2) {
    const PICK_ITEM& e = entries[index];
    // The entry's value serves as its text colour.
    pxFgc(e.value);
    const bool narrowed = X + w + 6 < f.right;
    // Narrows the viewport so that a long entry cannot run into the arrow: with X 50 and w 82 the
    // text ends at 138 and the arrow starts at 142. If that limit is not left of the visible edge,
    // the existing clipping is tighter or equal and must not be widened.
    if (narrowed) pxView(f.left, f.top, X + w + 6, f.bottom);
    styled_text(X, Y, e.text, it->right);
    Push_RFont();
    // The full viewport has to return before the frame and arrow, which lie right of the narrowed
    // one.
    if (narrowed) pxView(f.left, f.top, f.right, f.bottom);
  } else {
    Push_RFont();
  }
  const int frame = on ? colours().black : colours().grey;
  dotted_frame(X - 7, Y - 13, X + w + 25, Y + 5, frame);
  pxFgc(frame);
  pxMask(X + w + 10, Y - 10, X + w + 22, Y + 2, view_area::kFieldArrow, 2);
}

void paint_list_box(const View_Area_Item* it, const Frame& f) {
  const int X = f.X(it->x), Y = f.Y(it->y);
  // For this kind right and bottom are the width and height of one picture, not a corner.
  const int pw = it->right, ph = it->bottom;
  int W = pw + 20, H = ph + 5;
  if (W % 2) ++W;
  if (H % 2) ++H;
  if (!f.visible(X, Y, X + W, Y + H)) return;
  const bool on = active(it);
  if (on) {
    pxFgc(colours().white);
    pxRect(X, Y, X + W, Y + H);
  }
  const int frame = on ? colours().black : colours().grey;
  dotted_frame(X, Y, X + W, Y + H, frame);
  pxFgc(frame);
  pxMask(X + W - 15, Y + 3, X + W - 3, Y + 15, view_area::kFieldArrow, 2);
  const int index = it->value ? *it->value : 0;
  // The picture file stacks the entries vertically, with the active versions in the left column
  // and the inactive ones to the right. With ph 16, index 2 starts at row 32.
  const int p = on ? 0 : pw;
  pxDrawPartialTransparentDIB(it->text, p, index * ph, p + pw, index * ph + ph, X + 3, Y + 3, X + pw + 2, Y + ph + 2,
                              201, -1, 255, 255, 255);
}

void paint_item(const View_Area_Item* it, const Frame& f, const Scrollable_View_Area* a) {
  const int X = f.X(it->x), Y = f.Y(it->y);
  // Computed for every kind, but meaningful only where right and bottom are a corner.
  const int X2 = f.X(it->right), Y2 = f.Y(it->bottom);
  switch (it->kind) {
    case VA_TEXT:
      paint_text(it, f, a);
      break;
    case VA_LINE:
      if (!f.visible(X, Y, X2, Y2)) break;
      pxFgc(it->colour);
      pxLine(X, Y, X2, Y2);
      break;
    case VA_BITMAP: {
      int r, g, b;
      pxQCR(it->colour, &r, &g, &b);
      // With aux 1 the scroll position is left out, so the picture stays fixed in the visible
      // rectangle while the rest moves.
      if (it->aux == 1)
        pxDrawTransparentDIB(it->text, f.left + it->x, f.top + it->y, f.left + it->right, f.top + it->bottom, 201, -1,
                             r, g, b);
      else
        pxDrawTransparentDIB(it->text, X, Y, X2, Y2, 201, -1, r, g, b);
      break;
    }
    case VA_CUSTOM:
      // The callback gets screen coordinates and is called even when its box is out of view.
      if (it->draw) it->draw(X, Y, X2, Y2, it->user_data);
      break;
    case VA_MASK: {
      if (!f.visible(X, Y, X2, Y2)) break;
      const auto* mask = static_cast<const View_Area_Pixel_Mask*>(it->user_data);
      pxFgc(it->colour);
      if (mask) pxMask(X, Y, X2, Y2, mask->bits, mask->mode);
      break;
    }
    case VA_BOLD_TEXT: {
      Pop_RFont(it->font_flags);
      pxFgc(it->colour);
      // For this kind bottom carries the direction code and right the style.
      const int code = it->bottom;
      pxBTxt(X, Y, X, Y, it->text, len(it->text), code);
      if (it->right == 1) {
        // The second pass is shifted by one pixel along an axis that depends on the code: 0 moves
        // it right, 256 up, 512 left and 1024 down; other codes give no shift.
        const int ox = code == 512 ? -1 : code == 0 ? 1 : 0;
        const int oy = code == 1024 ? 1 : code == 256 ? -1 : 0;
        pxBTxt(X + ox, Y + oy, X + ox, Y + oy, it->text, len(it->text), code);
      }
      Push_RFont();
      break;
    }
    case VA_CHECKBOX:
    case VA_RADIO:
      paint_box(it, f);
      break;
    case VA_SELECTABLE_TEXT: {
      Pop_RFont(it->font_flags);
      // data2 holds a plain number stored in a pointer, not an address. The item is highlighted
      // when the shared selection equals it.
      const int own = static_cast<int>(reinterpret_cast<std::intptr_t>(it->data2));
      const int* selection = static_cast<const int*>(it->selection);
      if (selection && *selection == own) {
        pxFgc(it->aux2);
        // The highlight must come before the text, which would otherwise be covered.
        pxRect(X - 2, Y - 10, X + text_width_px(it->text) + 4, Y + 2);
      }
      pxFgc(it->colour);
      styled_text(X, Y, it->text, it->right);
      Push_RFont();
      break;
    }
    case VA_FLOAT: {
      char shown[512];
      std::snprintf(shown, sizeof shown, it->text ? it->text : "%g", it->number ? *it->number : 0.0);
      // aux limits the number of characters: "3.14" with aux 3 shows "3.1". A limit beyond the
      // text's end changes nothing.
      if (it->aux >= 0 && it->aux < static_cast<int>(sizeof shown)) shown[it->aux] = '\0';
      paint_field(it, f, shown);
      break;
    }
    case VA_RECT:
      if (!f.visible(X, Y, X2, Y2)) break;
      pxFgc(it->colour);
      pxRect(X, Y, X2, Y2);
      break;
    case VA_TREE_IMAGE:
      if (!f.visible(X, Y, X2, Y2)) break;
      // The image is placed by its centre, the midpoint of the item's two corners.
      Draw_TreeViewImage(static_cast<const TREE_VIEW_IMAGE*>(it->data2), (it->x + it->right) / 2 + f.left - f.sx,
                         (it->y + it->bottom) / 2 + f.top - f.sy, it->colour);
      break;
    case VA_INPLACE_TEXT: {
      // Shows at most bottom characters, through a copy that leaves the item's own text untouched.
      const std::string shown =
          it->text ? std::string(it->text, std::min<size_t>(std::strlen(it->text), static_cast<size_t>(it->bottom)))
                   : std::string();
      paint_field(it, f, shown.c_str());
      break;
    }
    case VA_CHOICE:
      paint_choice(it, f);
      break;
    case VA_LIST_BOX:
      paint_list_box(it, f);
      break;
    case VA_BITMAP_BUTTON: {
      const int w = it->right - it->x, h = it->bottom - it->y;
      int r, g, b;
      pxQCR(it->aux2, &r, &g, &b);
      // The reverse of the list box: here the active picture is the right column and the inactive
      // one the left. With w 51, h 36 and aux 36, an active button takes columns 51 to 101 and
      // rows 36 to 71.
      const int p = active(it) ? w : 0;
      pxDrawPartialTransparentDIB(it->text, p, it->aux, p + w - 1, it->aux + h - 1, X, Y, X2 - 1, Y2 - 1, 201, -1, r, g,
                                  b);
      break;
    }
    case VA_TEXT_EDITOR:
      if (it->aux) {
        const Colours& c = editor_colours();
        dotted_frame(X, Y, X2, Y2, active(it) ? c.black : c.grey);
      }
      if (view_area::editor_draw) view_area::editor_draw(const_cast<View_Area_Item*>(it), X, Y, X2, Y2);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" {

void Paint_View_Area_Callback(int, int scroll_x, int scroll_y, int left, int top, int right, int bottom, void* area) {
  auto* a = static_cast<Scrollable_View_Area*>(area);
  // Areas whose activity is not exactly 1 are not painted.
  if (a && a->activity == 1) Paint_View_Area(scroll_x, scroll_y, left, top, right, bottom, a);
}

void Paint_View_Area(int scroll_x, int scroll_y, int left, int top, int right, int bottom, Scrollable_View_Area* area) {
  if (!area) return;
  // Fills the colour cache before any drawing state is touched.
  colours();
  const int saved_colour = pxQFgc();
  int v1, v2, v3, v4;
  pxQVwp(&v1, &v2, &v3, &v4);
  // The frame reaches 2 px outside the rectangle, so it is drawn before the viewport is narrowed.
  if (area->frame_flag) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
  pxView(left, top, right, bottom);
  // The previous setting is kept and put back once all items are drawn.
  const int kept = pxBuff(-1);
  pxFgc(area->background);
  pxRect(left, top, right, bottom);
  const Frame f{scroll_x, scroll_y, left, top, right, bottom};
  // List order is stacking order: later items cover earlier ones.
  for (const View_Area_Item* it = area->first; it; it = it->next) paint_item(it, f, area);
  pxBuff(kept);
  pxFgc(saved_colour);
  pxView(v1, v2, v3, v4);
}

// Replaces both routines together. With a null draw routine, text editor items show no more than
// their dotted frame.
void Set_Text_Editor_Routines(VIEW_AREA_EDITOR_DRAW draw, VIEW_AREA_EDITOR_RUN run) {
  view_area::editor_draw = draw;
  view_area::editor_run = run;
}

}  // extern "C"
