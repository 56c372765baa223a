// Picker sheets: small modal sheets from which the user picks one of n
// picture buttons, opening with a zoom from a point of the screen and
// remembering where the mouse was left.
#include <cstring>

#include "host_events.h"
#include "olve.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "view_areas.h"

extern "C" {
// Opens a small sheet with n picture buttons, set side by side or in a column with captions, and
// returns what the sheet's loop gives back. Both pickers measure the texts first, let the frame
// check adjust the rectangle, zoom from the starting point, define the sheet, add the buttons,
// paint one picture file across them all and then run the shared loop. All offsets are relative to
// the sheet's corner, so they hold wherever the sheet ends up. The mouse offsets for rows and
// lists are kept apart from call to call, and a 0 in them stands for not set yet.
int PickerRowMouse[2] = {0, 0};
int PickerListMouse[2] = {0, 0};
}

namespace {

// The eye of the view-check button, 35 x 20, five bytes a row.
// clang-format off
constexpr unsigned char kEyeRows[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  0x00, 0x00, 0x00, 0x00, 0x00,  0x00, 0x3f, 0x00, 0x00, 0x00,
    0x01, 0xff, 0xf0, 0x00, 0x00,  0x00, 0x00, 0xfc, 0x00, 0x00,  0x00, 0x00, 0x0e, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00,  0x01, 0xff, 0x83, 0xc0, 0x00,  0x03, 0x00, 0x00, 0xf0, 0x00,
    0x06, 0xff, 0x80, 0x38, 0x00,  0x07, 0xef, 0xe0, 0x00, 0x00,  0x07, 0xef, 0xf8, 0x00, 0x00,
    0x03, 0xad, 0xcc, 0x00, 0x00,  0x01, 0x8f, 0xc6, 0x00, 0x00,  0x00, 0xc7, 0x83, 0x00, 0x00,
    0x00, 0x30, 0x01, 0x80, 0x00,  0x00, 0x0f, 0x00, 0x40, 0x00,  0x00, 0x00, 0xff, 0xc0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00,  0x00, 0x00, 0x00, 0x00, 0x00,
};
// clang-format on
const YRD_PICTURE ViewCheckPicture = {35, 20, 5, kEyeRows};

// Measures in the font selected at the moment, so the pickers call Pop_RFont before it. A null
// title counts as a text of no characters.
int title_width(const char* title) {
  int extents[4];
  pxQTxX(title ? title : "", title ? static_cast<int>(std::strlen(title)) : 0, nullptr, nullptr, extents, nullptr);
  return extents[1] - extents[0];
}

// Mem_Free wants the address of a plain pointer, hence the copy without const. The member is then
// cleared so that it does not keep the freed address.
void free_blank(YRD_PICTURE* blank) {
  void* rows = const_cast<unsigned char*>(blank->rows);
  Mem_Free(&rows);
  blank->rows = nullptr;
}

// Sizes and offsets from the sheet's corner, not screen positions, because the corner may still
// change in Check_Prop_Sheet_Frames.
struct PickerLayout {
  int width = 0, height = 0;
  int title_x = 0;   // offset of the title
  int button_x = 0;  // offset of the first button (row) or of the column (list)
  int title_w = 0, rh = 0;
};

// Runs a defined picker sheet: escape area, mouse placement, the loop and
// the mouse position kept for the next opening.
int run_picker(int x, int y, int x2, int y2, int n, int* mouse, int first_x, int first_y) {
  Add_Escape_Area_to_PS(x, y, x2, y2, 1, 99);
  Set_ClickOutsideEvent_to_PS(99);
  // Each coordinate is tested by itself, so a mouse left exactly on the sheet's left or top edge
  // also starts from the default next time.
  if (mouse[0] == 0) mouse[0] = first_x;
  if (mouse[1] == 0) mouse[1] = first_y;
  msStCu(x + mouse[0], y + mouse[1]);
  Activate_Prop_Sheet();
  pxBuff(pxBuff(-1));
  int result = Edit_Prop_Sheet();
  GetYRDMessage(1, nullptr);  // the release of the click that closed the sheet
  int mx, my;
  msStat(&mx, &my, nullptr);
  // Kept as an offset: a mouse at 130 on a sheet at x = 100 stores 30, and a sheet opened later at
  // 400 puts it at 430.
  mouse[0] = mx - x;
  mouse[1] = my - y;
  // The buttons carry the codes 1 to n, so n + 1 belongs to none of them and becomes -1. Other
  // results pass unchanged.
  if (result == n + 1) result = -1;
  return result;
}

}  // namespace

extern "C" {

// Draws seven outlines, k = 0 to 6, from the first rectangle to the second. A left edge going from
// 0 to 60 takes the values 0, 10, 20 up to 60. The foreground colour is restored at the end, but
// the pxSBop mode is set to 0 whatever it was before.
void PixelZoomRect(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2) {
  const int saved = pxQFgc();
  pxFgc(1);
  pxSBop(3);
  const float step = 1.0f / 6.0f;
  const float s1 = (tx1 - fx1) * step, s2 = (ty1 - fy1) * step, s3 = (tx2 - fx2) * step, s4 = (ty2 - fy2) * step;
  for (int k = 0; k <= 6; ++k) {
    const int X1 = static_cast<int>(fx1 + k * s1), Y1 = static_cast<int>(fy1 + k * s2);
    const int X2 = static_cast<int>(fx2 + k * s3), Y2 = static_cast<int>(fy2 + k * s4);
    for (int pass = 0; pass < 2; ++pass) {
      pxLine(X1, Y1, X2, Y1);
      pxLine(X2, Y1, X2, Y2);
      pxLine(X2, Y2, X1, Y2);
      pxLine(X1, Y2, X1, Y1);
      // Flush and wait come after the first pass only, so that the outline stays visible for a
      // moment before the second pass goes over the same pixels.
      if (pass == 0) {
        pxFlsh();
        YRDSleep(10);
      }
    }
  }
  pxFgc(saved);
  pxSBop(0);
}

int PixelBlankRaster(YRD_PICTURE* picture, int bw, int bh) {
  if (!picture) return 0;
  picture->width = bw;
  picture->height = bh;
  picture->bytes_per_row = 0;
  // One row is enough for the whole height, because a stride of 0 makes each row start at the same
  // address. A width of 35 takes (35 + 7) / 8 = 5 bytes. The caller owns this memory.
  const int row_bytes = bw > 0 ? (bw + 7) / 8 : 1;
  picture->rows = static_cast<unsigned char*>(Mem_Realloc(nullptr, row_bytes, 1));
  return 0;
}

int PixelPickerRow(int fx, int fy, int x, int y, const char* title, int bw, int bh, int n, const char* const* tips,
                   const char* file) {
  YRD_PICTURE blank;
  PixelBlankRaster(&blank, bw, bh);
  int* handles = static_cast<int*>(Mem_Realloc(nullptr, (n > 0 ? n : 1) * static_cast<int>(sizeof(int)), 1));
  Pop_RFont(0);
  PickerLayout L;
  L.title_w = title_width(title);
  L.rh = RFONT_HEIGHT;
  const int buttons_w = bw * n + 5 * (n - 1);
  const int cw = buttons_w + 16;
  // Three buttons of width 40 take 130 pixels, so cw is 146. A title of 100 is centred at 23 with
  // the buttons at 7; a title of 200 widens the sheet to 216 and moves the buttons to 42.
  if (L.title_w > cw) {
    L.width = L.title_w + 16;
    L.title_x = 8;
    L.button_x = static_cast<int>((L.width - buttons_w) / 2.0) - 1;
  } else {
    L.width = cw;
    L.title_x = static_cast<int>((cw - L.title_w) / 2.0);
    L.button_x = 7;
  }
  L.height = L.rh + bh + 20;
  int x2 = x + L.width, y2 = y + L.height;
  // May change the corner through the pointers, so everything placed on the screen has to be
  // computed after this call.
  Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
  PixelZoomRect(fx, fy, fx + L.width / 2, fy + L.height / 2, x, y, x2, y2);
  Define_Prop_Sheet(x, y, x2, y2, 0, 0, "", n, 0);
  pxFgc(BLACK_CI);
  const int tn = title ? static_cast<int>(std::strlen(title)) : 0;
  // Drawn twice, one pixel apart, to look bold.
  pxText(x + L.title_x, y + L.rh + 6, title, tn);
  pxText(x + L.title_x - 1, y + L.rh + 6, title, tn);
  Push_RFont();
  const int top = y + L.rh + 12;
  for (int i = 0; i < n; ++i) {
    handles[i] = Add_Single_Button_to_PS(x + L.button_x + i * (bw + 5), top, 1, i + 1, 0, &blank, 0);
    Change_Action_State_PS(handles[i], 0);
    Reset_Button_Frame(handles[i]);
    Set_Comment_to_Button_PS(handles[i], tips ? tips[i] : nullptr);
  }
  const int span = n > 0 ? n * (bw + 5) : 0;
  // One picture covers all buttons at their pitch of bw + 5, including a gap after the last one.
  // It has to be painted after the buttons are added and before the snap loop below.
  pxDrawTransparentDIB(file, x + L.button_x + 1, y + L.rh + 13, x + L.button_x + 1 + span, y + L.rh + 13 + bh, 201, -1,
                       192, 192, 192);
  for (int i = 0; i < n; ++i) Snap_Colored_Layout_of_Single_Button(handles[i]);
  const int result = run_picker(x, y, x2, y2, n, PickerRowMouse, static_cast<int>(L.button_x + 1 + bw / 2.0),
                                static_cast<int>(L.rh + 12 + bh / 2.0));
  // The buttons were given the address of the blank raster, so the sheet goes first and the raster
  // after it.
  Undefine_Prop_Sheet();
  free_blank(&blank);
  Mem_Free(&handles);
  return result;
}

int PixelPickerList(int fx, int fy, int x, int y, const char* title, int bw, int bh, int n, const char* const* tips,
                    const char* file) {
  YRD_PICTURE blank;
  PixelBlankRaster(&blank, bw, bh);
  int* handles = static_cast<int*>(Mem_Realloc(nullptr, (n > 0 ? n : 1) * static_cast<int>(sizeof(int)), 1));
  Pop_RFont(0);  // stays selected for the captions
  PickerLayout L;
  L.title_w = title_width(title);
  L.rh = RFONT_HEIGHT;
  L.width = L.title_w > bw + 16 ? L.title_w + 16 : bw + 16;
  for (int i = 0; i < n; ++i) {
    const int caption = title_width(tips ? tips[i] : nullptr);
    // The 21 is a margin of 8 on either side and a gap of 5. With bw = 40 and a caption of 90 the
    // width is 151, the column starts at 103 and the caption ends at 98.
    if (bw + caption + 21 > L.width) L.width = bw + caption + 21;
  }
  L.height = L.rh + 20 + n * bh + 5 * (n - 1);
  int x2 = x + L.width, y2 = y + L.height;
  Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
  PixelZoomRect(fx, fy, fx + L.width / 2, fy + L.height / 2, x, y, x2, y2);
  Define_Prop_Sheet(x, y, x2, y2, 0, 0, "", n, 0);
  pxFgc(BLACK_CI);
  const int tn = title ? static_cast<int>(std::strlen(title)) : 0;
  pxText(x + 8, y + L.rh + 6, title, tn);
  pxText(x + 9, y + L.rh + 6, title, tn);
  const int column = L.width - 8 - bw;
  for (int i = 1; i <= n; ++i) {
    // With a font height of 14 and bh = 20 the tops are 26, 51 and 76. The third button ends at
    // 96, which leaves 8 of the sheet's height of 104.
    const int button_top = L.rh + 12 + (i - 1) * (bh + 5);
    handles[i - 1] = Add_Single_Button_to_PS(x + column, y + button_top, 1, i, 0, &blank, 0);
    Change_Action_State_PS(handles[i - 1], 0);
    Reset_Button_Frame(handles[i - 1]);
    const char* caption = tips ? tips[i - 1] : nullptr;
    Set_Comment_to_Button_PS(handles[i - 1], caption);
    if (caption)
      pxText(x + 8, static_cast<int>(y + 1 + button_top + (bh + L.rh) / 2.0), caption,
             static_cast<int>(std::strlen(caption)));
  }
  const int span = n > 0 ? n * (bh + 5) : 0;
  pxDrawTransparentDIB(file, x + column + 1, y + L.rh + 13, x + column + bw + 1, y + L.rh + 13 + span, 201, -1, 192,
                       192, 192);
  for (int i = 0; i < n; ++i) Snap_Colored_Layout_of_Single_Button(handles[i]);
  const int result = run_picker(x, y, x2, y2, n, PickerListMouse, static_cast<int>(bw / 2.0 + 8),
                                static_cast<int>(L.rh + 12 + bh / 2.0));
  Undefine_Prop_Sheet();
  free_blank(&blank);
  Mem_Free(&handles);
  Push_RFont();
  return result;
}

// The picture is a constant of the file, so unlike the pickers' blank raster there is nothing to
// free when the sheet closes.
int PixelViewCheckButton(int x, int y, int code) {
  const int handle = Add_Single_Button_to_PS(x, y, 1, code, 0, &ViewCheckPicture, 0);
  Reset_Button_Frame(handle);
  Set_Comment_to_Button_PS(handle, "optische Kontrolle");
  return handle;
}

}  // extern "C"
