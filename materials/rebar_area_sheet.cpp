// The sheet "Bew.fläche Stabstahl": the area of a set of reinforcing bars,
// counted by diameter.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "codepage.h"
#include "concrete.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "sorting.h"

namespace {

constexpr int kRows = 9;
constexpr int kDiameters[kRows] = {6, 8, 10, 12, 14, 16, 20, 25, 28};  // mm
constexpr int kWidth = 300, kHeight = 372;
constexpr int kCancel = 1, kAccept = 2, kFieldCode = 10;

// The counts stay between calls, and the sheet opens where it was left.
double counts[kRows] = {};
bool placed = false;
int sheet_x = 0, sheet_y = 0;

// Area of n bars of diameter d: n pi d² / 4 in mm².
double bar_area_mm2(double n, int d) { return n * std::numbers::pi * d * d / 4.0; }

// A row in m², rounded to six decimals as the total adds it.
double row_area_m2(int i) { return RoundToDecimals(bar_area_mm2(counts[i], kDiameters[i]) * 1.0e-6, 6); }

double total_area_m2() {
  double total = 0.0;
  for (int i = 0; i < kRows; ++i) total += row_area_m2(i);
  return total;
}

int row_y(int i) { return 74 + 23 * i; }

// The areas of the rows and the sum, redrawn over their old text.
void draw_areas(int x0, int y0) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  char text[40];
  for (int i = 0; i <= kRows; ++i) {
    const double cm2 = i < kRows ? row_area_m2(i) * 1.0e4 : total_area_m2() * 1.0e4;
    std::snprintf(text, sizeof text, "%6.2f cm\xFD", cm2);
    const int y = i < kRows ? row_y(i) + 14 : row_y(kRows) + 22;
    PixelColourBar(x0 + 180 + dx, y0 + y + dy, 12);
    PixelColouredTextBox(x0 + 180 + dx, y0 + y + dy, text, i < kRows ? 4096 : 4097, 1);
  }
  pxFlsh();
}

}  // namespace

extern "C" double Rebar_Area_Sheet(void) {
  if (!placed) {
    sheet_x = (NPIXEL_X - kWidth) / 2;
    sheet_y = (NPIXEL_Y - kHeight) / 2;
    placed = true;
  }
  int x1 = sheet_x, y1 = sheet_y, x2 = sheet_x + kWidth - 1, y2 = sheet_y + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Bew.fläche Stabstahl"_dos, 40, 1);
  Draw_Funny_Text_to_PS(x1 + 20, y1 + 55, "Durchmesser", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 120, y1 + 55, "Anzahl", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 196, y1 + 55, "Fläche"_dos, 4096, 2);
  Draw_Funny_Line_to_PS(x1 + 15, y1 + 62, x2 - 15, y1 + 62, -3);
  int fields[kRows] = {};
  for (int i = 0; i < kRows; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d mm", kDiameters[i]);
    Draw_Funny_Text_to_PS(x1 + 40, y1 + row_y(i) + 14, text, 4096, 2);
    fields[i] = Add_Float_to_PS(x1 + 120, y1 + row_y(i), 2, "%2.0f", 1, kFieldCode + i, &counts[i]);
    Add_SingleStep_to_Float(fields[i], 1.0, 0.0, 99.0);
  }
  Draw_Funny_Line_to_PS(x1 + 15, y1 + row_y(kRows) + 4, x2 - 15, y1 + row_y(kRows) + 4, -3);
  Draw_Funny_Text_to_PS(x1 + 20, y1 + row_y(kRows) + 22, "Summe", 4097, 2);
  const int cancel = Add_Single_Button_to_PS(x1 + 12, y2 - 34, 1, kCancel, 0, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  const int accept = Add_Single_Button_to_PS(x2 - 36, y2 - 34, 1, kAccept, 0, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(accept, "übernehmen"_dos);
  draw_areas(x1, y1);
  Activate_Prop_Sheet();
  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == kCancel || code == kAccept) break;
    if (code >= kFieldCode && code < kFieldCode + kRows) {
      // An edit beyond the field's range is held there; whole bars only.
      double& n = counts[code - kFieldCode];
      n = std::round(std::fmin(std::fmax(n, 0.0), 99.0));
      Change_Activity_PS(fields[code - kFieldCode], 1);  // shows the count as held
      draw_areas(x1, y1);
    }
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  sheet_x = x1 + dx;
  sheet_y = y1 + dy;
  Undefine_Prop_Sheet();
  return code == kAccept ? total_area_m2() : -1.0;
}
