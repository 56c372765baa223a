// The fill-pattern sheet: a print-list page with the colour indexes of the
// plot writer as numbered cells.
#include <cstdio>

#include "basefiles.h"
#include "codepage.h"
#include "olve.h"
#include "reduvorore.h"
#include "safe_file.h"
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
  char path[262];
  if (!Make_Base_Path(path, ".TMP", sizeof path)) return;
  // Whole or not at all (a temporary file beside it, renamed when every
  // write went through): a sheet cut by a full disk is never shown, and an
  // older sheet stays as it was.
  bool opened = false;
  const int error = platform::write_file_whole(path, [&](FILE* f) {
    opened = true;
    OliPlotFillPatternSheet(f);
    return std::ferror(f) == 0;
  });
  if (error) {
    if (opened) Console_Printf("Fehler: Datei %s konnte nicht geschrieben werden\n", path);
    return;
  }
  Quick_OLI_View(Get_Base_Dir(), path);
}

}  // extern "C"
