// The compact form sheet: the older fixed layout of the form sheet runner,
// always with cancel (code 1), help and OK (code 2), its pages as tabs.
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
#include "text_box.h"
#include "view_area.h"
#include "widget_buttons.h"
#include "widget_kit.h"

using namespace form_sheet;

namespace {

// The space around the pages in pixels. In both sets below extra equals tab_h + pad, which makes
// the page area exactly page_h high once the bands are taken off the total height.
struct Layout {
  int pad, side, top_band, tab_h, bottom_band, extra;
};
constexpr Layout kPages{10, 20, 40, 30, 35, 40};  // more than one page
constexpr Layout kSingle{7, 14, 35, 0, 30, 7};    // one page

// Lives as long as the program, so that the next compact sheet opens where the last one was left.
struct CompactState {
  bool centred = false;
  int centre_x = 0, centre_y = 0;
  int page_at_depth[kMaxLevels] = {};  // the page current when the last sheet of a depth closed
};

CompactState& compact() {
  static CompactState c;
  return c;
}

// A single caption sits 10 pixels above the bottom of the tab row, a pair of captions 18 and 6.
// With all false the current page's caption is left alone.
void draw_captions(const Level& level, const Layout& l, int tab_w, bool all) {
  const int row_bottom = level.y1 + l.top_band + l.tab_h + level.displacement_y;
  for (int i = 0; i < level.n; ++i) {
    if (!all && i == level.current) continue;
    const FORM_PAGE_DESC& p = level.pages[i];
    const int colour = p.state == 0 ? p.inactive_caption_colour : p.caption_colour;
    const int x = level.x1 + l.pad + 8 + i * (tab_w + 1) + level.displacement_x;
    if (p.upper_caption[0]) {
      PixelColouredText(x, row_bottom - 18, p.upper_caption, 0x1002, colour);
      PixelColouredText(x, row_bottom - 6, p.caption, 0x1000, colour);
    } else {
      PixelColouredText(x, row_bottom - 10, p.caption, 0x1000, colour);
    }
  }
}

}  // namespace

extern "C" int Run_Compact_Form_Sheet(int height, int width, const char* title, int n, FORM_PAGE_DESC* pages,
                                      void (*status_text)(char* buffer), const char* help_topic) {
  Widget_Hover_Function();
  if (n < 1 || !pages) return 0;
  // Refused before anything is defined: at this depth push_level returns null, and the code below
  // needs a level.
  if (static_cast<int>(levels().size()) >= kMaxLevels) {
    Console_Printf("Formblatt \"%s\" nicht geöffnet: schon %d Formblätter ineinander offen\n"_dos, title ? title : "",
                   kMaxLevels);
    return 0;
  }
  CompactState& cs = compact();
  if (!cs.centred) {
    cs.centre_x = NPIXEL_X / 2;
    cs.centre_y = NPIXEL_Y / 2;
    cs.centred = true;
  }
  const int kept = pxBuff(-1);
  const Layout& l = n > 1 ? kPages : kSingle;
  // The limit keeps a wide sheet on the screen: with tabs total_w is at most NPIXEL_X - 20 - 30 +
  // 40 = NPIXEL_X - 10.
  const int inner_w = std::min(width, NPIXEL_X - l.side - 30) + 2 * l.pad;
  const int total_w = inner_w + 2 * l.pad;
  const int page_h = std::min(height, NPIXEL_Y - l.top_band - l.bottom_band - l.tab_h - 45);
  const int total_h = l.extra + page_h + l.pad + l.top_band + l.bottom_band;
  // One pixel separates the tabs. With inner_w 420 and three pages this is (420 - 2) / 3 = 139;
  // the last tab runs on to the border and takes the remainder.
  const int tab_w = (inner_w - (n - 1)) / n;
  int x1 = cs.centre_x - total_w / 2, y1 = cs.centre_y - total_h / 2;
  int x2 = x1 + total_w - 1, y2 = y1 + total_h - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  // The corners were passed by address and may have been moved, so the centre is taken from them
  // again.
  cs.centre_x = x1 + total_w / 2;
  cs.centre_y = y1 + total_h / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 140, 1);

  Level* level = push_level();
  prepare_level(*level, nullptr, n, pages);
  level->x1 = x1, level->y1 = y1, level->x2 = x2, level->y2 = y2;
  const int depth = static_cast<int>(levels().size()) - 1;
  // The page remembered for this depth may come from a sheet with more pages: a stored 3 becomes 1
  // in a sheet of two.
  level->current = std::clamp(cs.page_at_depth[depth], 0, n - 1);
  if (n > 1) {
    const int row_top = y1 + l.top_band, row_bottom = row_top + l.tab_h;
    pxFgc(GetYRDColor(-1));
    pxRect(x1 + l.pad, row_top, x2 - l.pad, row_bottom);
    draw_captions(*level, l, tab_w, true);
    level->register_handle = Add_Register_to_PS(x1 + l.pad, row_top, x2 - l.pad, y2 - l.bottom_band, row_bottom);
    for (int i = 0; i < n; ++i) {
      const int ml = x1 + l.pad + i * (tab_w + 1);
      const int mr = i == n - 1 ? x2 - l.pad : x1 + l.pad + (i + 1) * (tab_w + 1) - 1;
      level->member_activity[i] = pages[i].state == 0 ? -1 : 1;
      // The member's code 1000 + i comes back from Edit_Prop_Sheet and selects page i.
      level->members[i] =
          Add_Member_to_Register_PS(level->register_handle, ml, mr, level->member_activity[i], 1000 + i);
    }
    Select_Register_Member_PS(level->register_handle, level->current + 1);
  }
  build_level_areas(*level, x1 + l.side, y1 + l.top_band + l.tab_h + l.pad, x2 - l.side, y2 - l.bottom_band - l.pad);

  const int row = y2 - 29;
  const int cancel_x = x1 + l.pad - 3;
  const int help_x = status_text ? x1 + l.pad + 30 : static_cast<int>(std::lround((x1 + x2) / 2.0));
  const int ok_x = x2 - l.pad - 20;
  Set_Comment_to_Button_PS(Add_Single_Button_to_PS(cancel_x, row, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0), "abbrechen");
  Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, row, 1, 0, 0, help_topic ? help_topic : ""), "Hilfe");
  Set_Comment_to_Button_PS(Add_Single_Button_to_PS(ok_x, row, 1, 2, 0, SYMBOLIC_OK_RASTER, 0), "bestätigen"_dos);

  // The row grids exist only after build_level_areas, so the init callbacks come after it.
  for (int i = 0; i < n; ++i)
    if (pages[i].init) pages[i].init(level->grids[i]);
  msStCu(cancel_x + 12, row + 12);
  Activate_Prop_Sheet();
  pxBuff(kept);
  Prop_Sheet_Displacement(&level->displacement_x, &level->displacement_y);

  int result = 0;
  int shown_page = -1;
  for (;;) {
    if (status_text) {
      char buffer[200] = {};
      status_text(buffer);
      // The callback has 200 bytes; the last one is overwritten so that the text ends in any case.
      buffer[199] = '\0';
      Draw_Text_Box(help_x + 30 + level->displacement_x, y2 - 26 + level->displacement_y,
                    x2 - l.pad - 40 + level->displacement_x, y2 - 9 + level->displacement_y, buffer, 201, 1, 0x1000,
                    BLACK_CI, BUTTON_CI);
    }
    bool state_changed = false;
    if (n > 1) {
      for (int i = 0; i < n; ++i) {
        // A current page whose state is 0 gives way to its left neighbour, page 0 to page 1.
        if (pages[i].state == 0 && i == level->current) {
          level->current = i == 0 ? 1 : i - 1;
          Select_Register_Member_PS(level->register_handle, level->current + 1);
        }
        const int activity = pages[i].state == 0 ? -1 : 1;
        if (activity != level->member_activity[i]) {
          level->member_activity[i] = activity;
          Change_Activity_PS(level->members[i], activity);
          state_changed = true;
        }
      }
      draw_captions(*level, l, tab_w, false);
    }
    // Only the current page's area is shown.
    if (shown_page >= 0 && shown_page != level->current) switch_level_page_off(*level, shown_page);
    fill_level_page(*level, level->current);
    shown_page = level->current;
    // Go round once more before waiting for input, so that captions and page match the new states.
    // The stored activities agree by then, so a pass without a further change goes on to the
    // input.
    if (n > 1 && state_changed) continue;

    const int code = Edit_Prop_Sheet();
    if (code == 1) {
      result = 0;
      break;
    }
    if (code == 2) {
      // A nonzero answer from a page's validate keeps the sheet open.
      if (Apply_Form_Level(depth) != 0) continue;
      result = 1;
      break;
    }
    if (code >= 1000 && code < 2000) {
      const int i = code - 1000;
      if (i < n) level->current = i;
    } else if (code >= 2000 && code < 3000) {
      offer_level_area(*level, code - 2000);
    }
  }

  // The displacement is added so that a moved sheet is remembered where it was moved to.
  cs.centre_x += level->displacement_x;
  cs.centre_y += level->displacement_y;
  cs.page_at_depth[depth] = level->current;
  // The integer fields are written only by the apply step of an OK.
  close_bindings(*level, false);
  // The bindings had to go first, while the level is on the stack, because they are matched by its
  // index there. After pop_level the pointer is no longer valid.
  release_level_areas(*level);
  Undefine_Prop_Sheet();
  pop_level();
  return result;
}
