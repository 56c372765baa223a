// A print list with the reports of the national annex library.
#include <cstdio>

#include "codepage.h"
#include "nad_ec6.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_reports.h"
#include "sample_lists.h"
#include "veskgrft.h"
#include "zoliwrt.h"

namespace sample {

// Loops over the two annex names and writes one level-1 heading with three reports for each. If
// the file cannot be opened, it returns before any report is registered.
void write_annex_reports(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return;
  Set_NAD_Layout_Calls(nullptr);
  Register_NAD_Editor_Reports();
  OLI_setFlags(f, 896);
  OLI_setLayout(f, 4115);
  OliWriterReset(3, 2, 1);
  OliPositionReset();
  std::fputs("#CONTENTS\n Berichte der nationalen Anh\x84nge\n \n", f);
  for (const char* annex : {"EC-Standardparameter", "Deutschland"}) {
    // The report calls below receive only the file, so the annex has to be selected before them.
    Set_NAD_Activ(annex);
    OliHeading(f, 1, "Nationaler Anhang %s", annex);
    Print_NAD_EC0_Report(f);
    Print_NAD_Reports(f);
    NAD_EC6_Report(f);
  }
  Set_NAD_Editor_Reports(nullptr);
  OLI_setBookmark(f, 15, nullptr);
  OliCloseBookmarks(f);
  std::fclose(f);
}

}  // namespace sample
