// Registration of the annex library's reports with the annex store.
#include "nad_editors.h"
#include "nad_hooks.h"
#include "nad_reports.h"

void Register_NAD_Editor_Reports(void) {
  NAD_EDITOR_REPORTS reports{};
  reports.ec0 = NAD_EC0_Report;
  reports.ec2 = NAD_EC2_Report;
  reports.ec3_1 = [](FILE* stream) { NAD_EC3_1_Report(stream); };
  reports.en1993_1_8 = [](FILE* stream) { NAD_EN1993_1_8_Report(stream); };
  reports.en1993_1_5 = [](FILE* stream) { NAD_EN1993_1_5_Report(stream); };
  reports.en1993_1_9 = [](FILE* stream) { NAD_EN1993_1_9_Report(stream); };
  reports.en1993_6 = NAD_EN1993_6_Report;
  Set_NAD_Editor_Reports(&reports);
  // The EN 1993 editors that the store's EN 1993 page runs.
  Set_NAD_EC3_Editors(NAD_EC3_1_Editor, NAD_EC3_8_Editor);
}
