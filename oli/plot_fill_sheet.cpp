// The fill-pattern sheet: a print-list page with the colour indexes of the
// plot writer as numbered cells.
#include <cstdio>

#include "basefiles.h"
#include "codepage.h"
#include "reduvorore.h"
#include "zoliplot.h"
#include "zoliwrt.h"

extern "C" {

void OliPlotFillPatternSheet(FILE* f) {
  OliText(f, "%s",
          "\xCE"
          "bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_dos);
  OliPlotBeginPlain(f, 0, 26, 15, 0, 1, 1);
  double x = 0, y = 0;
  for (int i = 0; i <= 64; ++i) {
    OliPlotColourIndex(i);
    OliPlotRectangle(x, y, x + 2.5, y + 2);
    OliPlotLine(x, y, x, y + 2);
    OliPlotLine(x, y + 2, x + 2.5, y + 2);
    OliPlotLine(x + 2.5, y + 2, x + 2.5, y);
    OliPlotLine(x + 2.5, y, x, y);
    OliPlotColourIndex(0);
    OliPlotRectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
    char number[16];
    std::snprintf(number, sizeof number, "%d", i);
    OliPlotText(x + 1.25, y + 1, number);
    if (x >= 12.5) {
      x = 0;
      y += 2;
    } else {
      x += 2.5;
    }
  }
  if (f) std::fputs(" -1\n", f);
}

void OliPlotShowFillPatterns(void) {
  FILE* f = Open_Base_File(".TMP", "w");
  if (!f) return;
  OliPlotFillPatternSheet(f);
  std::fclose(f);
  char path[262];
  if (!Make_Base_Path(path, ".TMP", sizeof path)) return;
  Quick_OLI_View(Get_Base_Dir(), path);
}

}  // extern "C"
