// The frame of the annex reports.
#include "nad_report_frame.h"

#include <cstdarg>

#include "nad_ec9.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "oliescape.h"
#include "olve.h"

// Writes the blocks that frame a report, through text and put, which both overwrite last, so an
// earlier result is lost. Title and designation blocks end themselves; the table head stays open
// for the caller's rows.
void NadReport::text(const char* bytes) { last = Print_To_File(stream, "%s", bytes); }

void NadReport::put(const char* format, ...) {
  va_list args;
  va_start(args, format);
  last = VPrint_To_File(stream, format, args);
  va_end(args);
}

void NAD_Report_Title_Block(NadReport& r, const char* title) {
  r.text("#SHOWTABLE\n1 1 0\n");
  r.text(title);
  r.put(" %s\n", OliAsTyped(Get_NAD_Activ_Name()).c_str());  // the name as it was given
  r.text("0 0 -1 -1\n");
  r.text("#END_OF_TEXT\n");
}

void NAD_Report_Designation(NadReport& r, int index, bool with_annex) {
  r.text("#SHOWTABLE\n0 0 1\n");
  r.put(" %s", NAD_Standard_Name(index, 0, 0));
  if (with_annex) r.put(", NA %s", OliAsTyped(Get_NAD_Activ_Name()).c_str());
  r.text("\n");
  r.text("0 0 -1 -1\n");
  r.text("#END_OF_TEXT\n");
  // Gets only the stream, so last still holds the result of the end mark above.
  NAD_OLI_setYPositionCM(r.stream, 1, -0.5f);
}

void NAD_Report_Table_Head(NadReport& r) {
  r.text("#SHOWTABLE\n0 0 0\n");
  r.text("1 0 -1 -1 2\n 12 42\n");
  r.text(" Kapitel      Wert                          Bedeutung\n");
}
