// The form sheet runner (Run_Form_Sheet, Run_Form_Page) and the accessors of
// the innermost sheet.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "codepage.h"
#include "form_sheet_p.h"
#include "host_colour.h"
#include "host_events.h"
#include "olve.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "sheet_loop.h"
#include "text_box.h"
#include "view_area.h"
#include "widget_buttons.h"
#include "widget_kit.h"

using namespace form_sheet;

namespace {

// These codes lie below the ranges 1000 + page for tabs and 2000 + page for page areas, so the
// loop can tell them apart.
constexpr int kCancel = 100;
constexpr int kOk = 200;

// One state for all sheets, nested ones included: a request goes to the innermost running loop,
// and the centre carries over from sheet to sheet.
struct RunnerState {
  bool centred = false;
  int centre_x = 0, centre_y = 0;
  bool cursor_jump = true;
  bool cancel_request = false, accept_request = false, refill_request = false;
  // False only while Apply_All_Form_Levels runs; Apply_Form_Level then leaves the integer bindings
  // alone.
  bool pop_switch = true;
};

RunnerState& runner() {
  static RunnerState r;
  return r;
}

bool is_full_screen(int kind) { return kind == 4 || kind == 8; }

// A button with a text face ("Weiter      "): a blank face, the text drawn
// into it (its visible part centred) and kept as the face.
int add_text_button(int x, int y, const char* text, int code) {
  const YRD_PICTURE face{98, 22, 0, nullptr};
  const int handle = Add_Single_Button_to_PS(x, y, 1, code, 0, &face, 0);
  // Trailing blanks do not count for the centring, at 8 pixels a character: "Weiter" gets (98 -
  // 48) / 2 = 25 pixels of margin.
  int shown = static_cast<int>(std::strlen(text));
  while (shown > 0 && text[shown - 1] == ' ') --shown;
  Draw_Funny_Text_to_PS(x + 1 + (98 - 8 * shown) / 2, y + 16, text, 0x1000, 2);
  Snap_Colored_Layout_of_Single_Button(handle);
  return handle;
}

// The saved scroll position of a page goes back to its area once.
void restore_scroll(FORM_PAGE_DESC& page, int area) {
  // Both at most 0 means nothing to restore, as after Init_Form_Page_Descriptors or an earlier
  // restore.
  if (page.saved_scroll_x <= 0 && page.saved_scroll_y <= 0) return;
  int cw = 0, ch = 0, vw = 0, vh = 0;
  Inquire_View_Area_Content_Size(area, &cw, &ch);
  Inquire_View_Area_Size(area, &vw, &vh);
  // The fraction is the offset over the scrollable rest: 50 with a content of 300 in a view of 200
  // gives 0.5. The content size is needed, so this runs after the fill. An axis without an offset
  // or without overflow gets -1.
  const double fx = page.saved_scroll_x > 0 && cw > vw ? static_cast<double>(page.saved_scroll_x) / (cw - vw) : -1.0;
  const double fy = page.saved_scroll_y > 0 && ch > vh ? static_cast<double>(page.saved_scroll_y) / (ch - vh) : -1.0;
  Set_View_Area_Scroll_Fraction(area, fx, fy);
  page.saved_scroll_x = page.saved_scroll_y = -1;
}

// Fills the page's area (twice at most when the fill asks for a refill).
void fill_page(Level& level, int i) {
  FORM_PAGE_DESC& page = level.pages[i];
  const int area = level.areas[i];
  for (int pass = 0; pass < 2; ++pass) {
    // Cleared before each pass so that only a request made during this fill causes the second one.
    runner().refill_request = false;
    Clear_View_Area(area);
    Select_Widget_Area(area);
    if (page.fill) page.fill(area, level.grids[i]);
    if (level.grid_flags[i] && level.grids[i] >= 0) Draw_Row_Grid(level.grids[i]);
    restore_scroll(page, area);
    Change_Activity_of_View_Area(area, 1);
    if (level.escapes[i]) Change_Activity_PS(level.escapes[i], 1);
    Show_View_Area(area);
    if (!runner().refill_request) break;
  }
  runner().refill_request = false;
}

void switch_off(Level& level, int i) {
  if (i < 0 || i >= level.n || level.areas[i] < 0) return;
  Change_Activity_of_View_Area(level.areas[i], -1);
  if (level.escapes[i]) Change_Activity_PS(level.escapes[i], -1);
}

void select_tab(Level& level, int i) {
  // Register members count from 1, pages from 0; a sheet of one page has no register.
  if (level.register_handle) Select_Register_Member_PS(level.register_handle, i + 1);
}

// Offers a click or move over a page's area to its row grid, then to the
// area.
void offer_to_area(Level& level, int i) {
  if (i < 0 || i >= level.n || level.areas[i] < 0) return;
  // A nonzero low word means that the row grid took the click, and the area does not get it too.
  if (level.grids[i] >= 0 && (Row_Grid_Click(level.grids[i]) & 0xFFFF)) return;
  Edit_View_Area(level.areas[i]);
}

// Builds the page areas, escape areas and row grids of a level.
void build_areas(Level& level, int L, int T, int R, int B, bool register_all, bool every_page, int kind) {
  for (int i = 0; i < level.n; ++i) {
    FORM_PAGE_DESC& page = level.pages[i];
    // A skipped page keeps area and grid at -1, which the fill, switch-off, offer and release
    // steps test for.
    if (!every_page && (page.state == -2 || !page.fill)) continue;
    int l = L, t = T, r = R, b = B;
    // A page can narrow its area: with L 100 and R 400, offset 20 and width 500 give 120 to 400. A
    // width or offset left at -1 keeps the full width.
    if (page.area_width > 0 && page.area_x_offset >= 0) {
      l = L + page.area_x_offset;
      r = std::min(l + page.area_width, R);
    }
    if (page.area_height > 0 && page.area_y_offset >= 0) {
      t = T + page.area_y_offset;
      b = std::min(t + page.area_height, B);
    }
    const int escape = Add_Escape_Area_to_PS(l, t, r - (page.vertical_slider ? 17 : 0),
                                             b - (page.horizontal_slider ? 17 : 0), 1, 2000 + i);
    Set_Escape_Area_to_MouseMoveEvent(escape);
    const int area = Create_Scrollable_View_Area(l, t, r, b, page.horizontal_slider, page.vertical_slider);
    level.escapes[i] = escape;
    level.areas[i] = area;
    if (area < 0) continue;
    if (register_all && kind != 1 && kind != 3) {
      // Whether the registration took effect is read from the count, so that release_areas
      // unregisters only what was registered.
      const int before = Widget_Area_Count();
      // The addresses of the displacement are handed over, so the level must not move in memory
      // while the area is registered.
      Register_Widget_Area(escape, area, l, t, r, b, &level.displacement_x, &level.displacement_y);
      level.registered[i] = Widget_Area_Count() > before ? 1 : 0;
    }
    int vw = 0, vh = 0;
    Inquire_View_Area_Size(area, &vw, &vh);
    const int right = page.grid_width > 0 ? page.grid_left + page.grid_width : vw - 10;
    level.grids[i] =
        Create_Row_Grid(area, page.grid_top, page.grid_left, right, 20, page.grid_row_size, page.grid_row_callback);
    if (i != level.current) switch_off(level, i);
  }
}

// Releases the areas of a level (saving their scroll positions) and
// unregisters them from the widget kit, the last registered first.
void release_areas(Level& level) {
  // Unregister_Widget_Area takes no handle, so the order must mirror that of build_areas.
  for (int i = level.n - 1; i >= 0; --i) {
    const int area = level.areas[i];
    if (area < 0) continue;
    int x = -1, y = -1;
    Inquire_View_Area_Scroll(area, &x, &y);
    level.pages[i].saved_scroll_x = x;
    level.pages[i].saved_scroll_y = y;
    Release_Row_Grids(area);
    Release_View_Area(area);
    if (level.registered[i]) Unregister_Widget_Area();
    level.areas[i] = -1;
  }
}

// Sets each page to "nothing built": -1 for areas and grids, 0 for handles. Row grids are drawn
// unless their flag is cleared.
void size_level(Level& level, FORM_SHEET_DESC* desc, int n, FORM_PAGE_DESC* pages) {
  level.desc = desc;
  level.pages = pages;
  level.n = n;
  level.members.assign(n, 0);
  level.member_activity.assign(n, 1);
  level.areas.assign(n, -1);
  level.escapes.assign(n, 0);
  level.grids.assign(n, -1);
  level.grid_flags.assign(n, 1);
  level.registered.assign(n, 0);
}

}  // namespace

namespace form_sheet {
// The compact runner shares the remembered cursor switch and requests.
bool cursor_jump_on() { return runner().cursor_jump; }
void build_level_areas(Level& level, int L, int T, int R, int B) { build_areas(level, L, T, R, B, true, true, 0); }
void release_level_areas(Level& level) { release_areas(level); }
void fill_level_page(Level& level, int i) { fill_page(level, i); }
void offer_level_area(Level& level, int i) { offer_to_area(level, i); }
void switch_level_page_off(Level& level, int i) { switch_off(level, i); }
void prepare_level(Level& level, FORM_SHEET_DESC* desc, int n, FORM_PAGE_DESC* pages) {
  size_level(level, desc, n, pages);
}
}  // namespace form_sheet

extern "C" {

FORM_SHEET_DESC* Init_Form_Sheet_Descriptor(FORM_SHEET_DESC* desc) {
  if (!desc) return desc;
  std::memset(desc, 0, sizeof *desc);
  desc->kind = 0;
  desc->element_reserve = 40;
  desc->height = 150;
  desc->width = 200;
  desc->top_margin = desc->bottom_margin = desc->left_margin = desc->right_margin = 8;
  // -1 opens page 0; in preset_code it makes the loop wait for input.
  desc->start_page = -1;
  desc->preset_code = -1;
  return desc;
}

void Init_Form_Page_Descriptors(int n, FORM_PAGE_DESC* pages) {
  if (!pages) return;
  for (int i = 0; i < n; ++i) {
    FORM_PAGE_DESC& p = pages[i];
    std::memset(&p, 0, sizeof p);
    p.state = 1;
    p.caption_colour = -9;
    p.inactive_caption_colour = -6;
    p.area_x_offset = p.area_y_offset = p.area_width = p.area_height = -1;
    p.saved_scroll_x = p.saved_scroll_y = -1;
    p.grid_width = -1;
    p.grid_left = 30;
    p.grid_top = 10;
  }
}

// Runs a sheet until it is accepted or cancelled: it computes the frame, builds tabs, areas and
// buttons, then loops over refresh, input and code handling. It returns 1 only after an accept
// that passed Apply_Form_Level and accept_check, otherwise 0, also when the sheet could not open.
// The scroll positions and the last page are written back into pages and desc.
int Run_Form_Sheet(FORM_SHEET_DESC* desc, int n, FORM_PAGE_DESC* pages) {
  Widget_Hover_Function();
  RunnerState& rs = runner();
  if (!rs.centred) {
    rs.centre_x = NPIXEL_X / 2;
    rs.centre_y = NPIXEL_Y / 2;
    rs.centred = true;
  }
  if (n < 1 || !desc || !pages) return 0;
  if (static_cast<int>(levels().size()) >= kMaxLevels) {
    Console_Printf("Formblatt \"%s\" nicht geöffnet: schon %d Formblätter ineinander offen\n"_dos, desc->title,
                   kMaxLevels);
    return 0;
  }
  // Pages of state -2 get no tab. At least one other must be left, since the tab width is divided
  // by this count.
  int visible = 0;
  for (int i = 0; i < n; ++i)
    if (pages[i].state != -2) ++visible;
  if (visible == 0) {
    Console_Printf("Formblatt \"%s\" nicht geöffnet: keine sichtbare Seite\n"_dos, desc->title);
    return 0;
  }
  const int kept = pxBuff(-1);
  const int kind = desc->kind >= 0 && desc->kind <= 8 ? desc->kind : 0;
  const int left = desc->left_margin, right = desc->right_margin, top = desc->top_margin, bottom = desc->bottom_margin;
  const int pad = n > 1 ? 10 : 0;
  const int tab_h = n > 1 ? (desc->tab_height > 0 ? desc->tab_height : 30) : 0;
  const int tab_row = n > 1 ? tab_h + 10 : 0;
  const int title = is_full_screen(kind) ? 0 : 33;
  // Kinds 2, 4 and 8 keep no band for buttons; kind 8 still gets one, placed over the lower edge
  // of the page.
  const int buttons = kind == 2 || kind == 4 || kind == 8 ? 0 : 27;
  const int w = std::min(desc->width, NPIXEL_X - 2 * pad - left - right - 15) + 2 * pad;
  const bool computed_tabs = desc->tab_width <= 0;
  // One pixel lies between tabs: w = 420 with three visible pages gives (420 - 2) / 3 = 139.
  const int tab_w = computed_tabs ? (w - (visible - 1)) / visible : desc->tab_width;
  const int reserve = desc->element_reserve + 5 * n + 100;

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (is_full_screen(kind)) {
    x2 = NPIXEL_X - 1;
    y2 = NPIXEL_Y - 1;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, x2, y2, 0, 0, "", reserve, 1);
    if (kind == 8) {
      pxFgc(GetYRDColor(MENUE_CI));
      pxRect(0, 0, x2, y2);
    }
  } else {
    const int h = std::min(desc->height, NPIXEL_Y - 2 * pad - tab_h - title - top - bottom - buttons - 30);
    // tab_row holds tab_h and 10 pixels, the same as pad with tabs, so that the page area comes
    // out h high.
    const int total_h = h + tab_row + pad + title + top + bottom + buttons;
    const int total_w = left + w + right;
    x1 = rs.centre_x - total_w / 2;
    y1 = rs.centre_y - total_h / 2;
    x2 = x1 + total_w - 1;
    y2 = y1 + total_h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, desc->title, reserve, 1);
  }

  // Esc and closing the window cancel also a sheet without a cancel button
  // (the kinds 1 to 4, 6 and 8 could not be left otherwise but by a
  // callback's request).
  Set_Close_Code_of_PS(kCancel);
  // From here on the accessors such as Current_Form_Page mean this sheet. The depth was tested
  // above, so the result is not null.
  Level* level = push_level();
  size_level(*level, desc, n, pages);
  level->x1 = x1, level->y1 = y1, level->x2 = x2, level->y2 = y2;
  // start_page is also written at the end, so running the same descriptor again opens the page
  // last shown.
  level->current = desc->start_page >= 0 && desc->start_page < n ? desc->start_page : 0;

  // Tabs.
  if (n > 1) {
    const int row_top = y1 + title + top, row_bottom = row_top + tab_h;
    pxFgc(GetYRDColor(-1));
    pxRect(x1 + left, row_top, x2 - right, row_bottom);
    if (desc->tab_picture[0]) {
      pxDrawTransparentDIB(desc->tab_picture, x1 + left, row_top, x2 - right, row_bottom, 201, -1, 192, 192, 192);
    } else {
      // i counts pages, j visible tabs: with page 1 hidden, page 2 takes the second slot.
      for (int i = 0, j = 0; i < n; ++i) {
        if (pages[i].state == -2) continue;
        const int x = x1 + left + 8 + j * (tab_w + 1);
        if (pages[i].upper_caption[0]) {
          Draw_Funny_Text_to_PS(x, row_bottom - 18, pages[i].upper_caption, 0x1002, 2);
          Draw_Funny_Text_to_PS(x, row_bottom - 6, pages[i].caption, 0x1000, 2);
        } else {
          Draw_Funny_Text_to_PS(x, row_bottom - 10, pages[i].caption, 0x1000, 2);
        }
        ++j;
      }
    }
    level->register_handle = Add_Register_to_PS(x1 + left, row_top, x2 - right, y2 - bottom - buttons, row_bottom);
    for (int i = 0, j = 0; i < n; ++i) {
      if (pages[i].state == -2) {
        // A hidden page still gets a member of no width, so that member i + 1 stays page i for
        // select_tab.
        level->members[i] = Add_Member_to_Register_PS(level->register_handle, x2 - right, x2 - right, 0, 1000 + i);
        continue;
      }
      const int ml = x1 + left + j * (tab_w + 1);
      int mr = x1 + left + j + (j + 1) * tab_w;
      // The last computed tab absorbs the remainder of the division.
      if (computed_tabs && j == visible - 1) mr = x2 - right;
      level->members[i] = Add_Member_to_Register_PS(level->register_handle, ml, mr, 1, 1000 + i);
      ++j;
    }
    if (!is_full_screen(kind)) select_tab(*level, level->current);
  }

  // Page areas.
  build_areas(*level, x1 + pad + left, y1 + title + top + tab_h + pad, x2 - pad - right, y2 - pad - bottom - buttons,
              true, false, kind);

  // Buttons.
  const int row = kind == 8 ? y2 - 37 : y2 - 29;
  const int centre = static_cast<int>(std::lround((x1 + x2) / 2.0));
  const int help_x = desc->status_text ? x1 + left + 32 : centre - 23;
  const int ok_x = x2 - right - 23, cancel_x = x1 + left - 3;
  int default_x = -1, default_y = row + 12;
  auto cancel_button = [&] {
    const int b = Add_Single_Button_to_PS(cancel_x, row, 1, kCancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(b, "abbrechen");
  };
  auto ok_button = [&] {
    const int b = Add_Single_Button_to_PS(ok_x, row, 1, kOk, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(b, "bestätigen"_dos);
  };
  auto help_button = [&] {
    if (!desc->help_topic[0]) return;
    const int b = Add_Help_to_PS(help_x, row, 1, 0, 0, desc->help_topic);
    Set_Comment_to_Button_PS(b, "Hilfe");
  };
  switch (kind) {
    case 1:
    case 3:
    case 8:
      // In kind 1 the button sends the cancel code, so leaving by it returns 0 and skips
      // Apply_Form_Level.
      add_text_button(centre - 50, row, "Weiter      ", kind == 1 ? kCancel : kOk);
      default_x = centre;
      break;
    case 2:
    case 4:
      break;
    case 6:
      ok_button();
      default_x = ok_x + 12;
      break;
    case 7:
      cancel_button();
      help_button();
      default_x = cancel_x + 12;
      break;
    default:  // 0 and 5
      cancel_button();
      help_button();
      ok_button();
      // Kinds 0 and 5 differ only in the button that the cursor starts on.
      default_x = kind == 5 ? ok_x + 12 : cancel_x + 12;
      break;
  }

  if (desc->decorate) desc->decorate(x1, y1, x2, y2);
  for (int i = 0; i < n; ++i)
    if (pages[i].init) pages[i].init(level->grids[i]);
  if (rs.cursor_jump && default_x >= 0) msStCu(default_x, default_y);
  Activate_Prop_Sheet();
  pxBuff(kept);
  Prop_Sheet_Displacement(&level->displacement_x, &level->displacement_y);

  int result = 0;
  int last_page = level->current;
  for (;;) {
    // Requests left over from an earlier pass are dropped; only those made from here on count.
    rs.cancel_request = rs.accept_request = false;
    if (desc->status_text) {
      // Centred in its box (text flags 201): with the baseline on the box's
      // middle (209) the sheets' font reaches above the box and is cut.
      char buffer[200] = {};
      desc->status_text(buffer);
      buffer[199] = '\0';
      const int right_end = (kind == 0 || kind == 5 || kind == 6 || kind == 7 ? ok_x : centre) - 20;
      Draw_Text_Box(help_x + 30 + level->displacement_x, y2 - 26 + level->displacement_y,
                    right_end + level->displacement_x, y2 - 9 + level->displacement_y, buffer, 201, 1, 0x1000, BLACK_CI,
                    BUTTON_CI);
    }
    const int pass_buffer = pxBuff(-1);
    if (desc->loop_callback) desc->loop_callback(level->current);
    // The page can have changed through the last code or in loop_callback. The old area is
    // switched off, and page_change can still refuse, which brings the old page back; fill_page
    // then activates its area again.
    if (level->current != last_page) {
      switch_off(*level, last_page);
      if (desc->page_change && desc->page_change(last_page, level->current)) level->current = last_page;
    }
    if (level->register_handle) {
      // A page of state 0 cannot stay current: the last page takes over if its state allows,
      // otherwise the first page whose state is not 0. If all are 0, the page stays.
      if (pages[level->current].state == 0) {
        int back = last_page;
        if (back == level->current || pages[back].state == 0) {
          back = 0;
          while (back < n && pages[back].state == 0) ++back;
          if (back >= n) back = level->current;
        }
        level->current = back;
        select_tab(*level, back);
      }
      const int title_top = y1 + title + top;
      for (int i = 0, j = 0; i < n; ++i) {
        if (pages[i].state == -2) continue;
        if (pages[i].state == 0 && i != level->current && !desc->tab_picture[0]) {
          const int x = x1 + left + 8 + j * (tab_w + 1) + level->displacement_x;
          const int bottom_y = title_top + tab_h + level->displacement_y;
          if (pages[i].upper_caption[0]) {
            PixelColouredText(x, bottom_y - 18, pages[i].upper_caption, 0x1002, pages[i].inactive_caption_colour);
            PixelColouredText(x, bottom_y - 6, pages[i].caption, 0x1000, pages[i].inactive_caption_colour);
          } else {
            PixelColouredText(x, bottom_y - 10, pages[i].caption, 0x1000, pages[i].inactive_caption_colour);
          }
        }
        ++j;
      }
    }
    // The page is filled anew on each pass, so changes made by callbacks show before the next
    // input.
    if (level->areas[level->current] >= 0) fill_page(*level, level->current);
    last_page = level->current;
    pxBuff(pass_buffer);

    int code;
    // A preset code is used once in place of input, then cleared.
    if (desc->preset_code >= 0) {
      code = desc->preset_code;
      desc->preset_code = -1;
    } else {
      code = Edit_Prop_Sheet();
    }

    bool cancel = false, accept = false;
    if (code == kCancel) {
      cancel = true;
    } else if (code == kOk) {
      accept = true;
    } else {
      bool handled = false;
      // The caller sees the code before the runner does, and a nonzero answer skips the tab and
      // area handling. The codes of OK and cancel do not come here.
      if (desc->code_callback) {
        Enable_Widget_Hover(0);
        handled = desc->code_callback(code) != 0;
        Enable_Widget_Hover(1);
      }
      if (!handled) {
        if (code >= 1000 && code < 2000 && n > 1) {
          Select_Form_Page(code - 1000);
        } else if (code >= 2000 && code < 3000) {
          offer_to_area(*level, code - 2000);
        }
      }
      // Requests are looked at even if the code was handled, and a cancel wins over an accept.
      if (rs.cancel_request)
        cancel = true;
      else if (rs.accept_request)
        accept = true;
    }
    if (accept) {
      // Apply_Form_Level runs first, so that accept_check sees the values in the caller's units. A
      // nonzero answer from either keeps the sheet open.
      if (Apply_Form_Level(static_cast<int>(levels().size()) - 1) == 0 &&
          !(desc->accept_check && desc->accept_check())) {
        result = 1;
        break;
      }
      continue;
    }
    if (cancel) {
      if (desc->cancel_check && desc->cancel_check()) continue;
      result = 0;
      break;
    }
  }

  // Closing.
  rs.centre_x += level->displacement_x;
  rs.centre_y += level->displacement_y;
  // Integers still bound are written here on a cancel too, unlike in the compact sheet. On an
  // accept Apply_Form_Level has already written and dropped them.
  close_bindings(*level, true);
  release_areas(*level);
  // The level is still on the stack, so the accessors answer for this sheet, but its areas are
  // gone.
  if (desc->close_callback) desc->close_callback();
  desc->start_page = level->current;
  Undefine_Prop_Sheet();
  pop_level();
  return result;
}

int Run_Form_Page(FORM_SHEET_DESC* desc, FORM_PAGE_DESC* page) { return Run_Form_Sheet(desc, 1, page); }

// Only stores the state; the sheet's loop acts on it in its next pass.
FORM_PAGE_DESC* Set_Form_Page_State(int i, int state) {
  Level* level = innermost();
  if (!level || i < 0 || i >= level->n) return nullptr;
  level->pages[i].state = state;
  return &level->pages[i];
}

int Form_Page_State(int i) {
  const Level* level = innermost();
  if (!level || i < 0 || i >= level->n) return 0;
  return level->pages[i].state;
}

void Select_Form_Page(int i) {
  Level* level = innermost();
  if (!level || i < 0 || i >= level->n || i == level->current) return;
  const int old = level->current;
  // The new page is already current while page_change runs, so Current_Form_Page returns it there;
  // a refusal restores page and tab.
  level->current = i;
  select_tab(*level, i);
  if (level->desc && level->desc->page_change && level->desc->page_change(old, i)) {
    level->current = old;
    select_tab(*level, old);
  }
}

int Current_Form_Page(void) {
  const Level* level = innermost();
  return level ? level->current : 0;
}

void Set_Form_Page_Grid_Flag(int i, int flag) {
  Level* level = innermost();
  if (level && i >= 0 && i < level->n) level->grid_flags[i] = flag;
}

void Form_Sheet_Origin(int* x, int* y) {
  const Level* level = innermost();
  if (x) *x = level ? level->x1 + level->displacement_x : 0;
  if (y) *y = level ? level->y1 + level->displacement_y : 0;
}

// These only set flags: the loop acts on cancel and accept after it has handled a code, fill_page
// on a refill.
void Request_Form_Cancel(void) { runner().cancel_request = true; }
void Request_Form_Accept(void) { runner().accept_request = true; }
void Request_Form_Refill(void) { runner().refill_request = true; }
void Set_Form_Cursor_Jump(int on) { runner().cursor_jump = on != 0; }
void Form_Cursor_Jump_On(void) { runner().cursor_jump = true; }
void Form_Cursor_Jump_Off(void) { runner().cursor_jump = false; }

// The order matters: scaled values are divided back and integers written first, so that the
// validate callbacks see what the caller will get. The first nonzero answer is returned; an index
// outside the stack gives 0.
int Apply_Form_Level(int index) {
  auto& all = levels();
  if (index < 0 || index >= static_cast<int>(all.size())) return 0;
  Level& level = all[index];
  divide_scaled(level);
  if (runner().pop_switch) write_ints(level, true);
  for (int i = 0; i < level.n; ++i)
    if (level.pages[i].validate) {
      const int answer = level.pages[i].validate(level.grids[i]);
      if (answer) return answer;
    }
  return 0;
}

// Applies the bindings of the innermost level and validates all open levels from the inside out,
// up to the first nonzero answer. Integer bindings stay open, scaled ones are dropped.
int Apply_All_Form_Levels(void) {
  auto& all = levels();
  if (all.empty()) return 0;
  // An Apply_Form_Level called from a validate callback must not drop the integer bindings that
  // are kept here.
  runner().pop_switch = false;
  divide_scaled(all.back());
  write_ints(all.back(), false);
  int answer = 0;
  for (int k = static_cast<int>(all.size()) - 1; k >= 0 && !answer; --k) {
    Level& level = all[k];
    for (int i = 0; i < level.n && !answer; ++i)
      if (level.pages[i].validate) answer = level.pages[i].validate(level.grids[i]);
  }
  runner().pop_switch = true;
  return answer;
}

int Form_Sheet_Depth(void) { return static_cast<int>(levels().size()); }

}  // extern "C"
