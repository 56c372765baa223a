// Print-list report of the EN 1996 block.
#include "codepage.h"
#include "nad_ec6.h"
#include "nad_ec9.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "oliescape.h"
#include "olve.h"

namespace {

// The two application numbers that show the accidental and seismic rows
// (0: no entry); the maker's product numbers, given with the registry data.
int situation_apps[2] = {0, 0};

}  // namespace

void NAD_EC6_Set_App_Numbers(const int numbers[2]) {
  for (int i = 0; i < 2; ++i) situation_apps[i] = numbers ? numbers[i] : 0;
}

void NAD_EC6_Relevance(int* rows, int* situations) {
  int r = 1, s = 1;
  if (NAD_App_Has_Flags()) {
    r = NAD_Is_Relevant(6, 0);
    s = NAD_Is_Relevant(6, 1);
  } else if (situation_apps[0] != 0 || situation_apps[1] != 0) {
    // A registered application without flag strings shows the accidental
    // and seismic rows only when it is one of the two; without the numbers
    // every row shows.
    const int number = Get_NAD_App_Number();
    s = number != 0 && (number == situation_apps[0] || number == situation_apps[1]) ? 1 : 0;
  }
  if (rows) *rows = r;
  if (situations) *situations = s;
}

void NAD_EC6_Report(FILE* stream) {
  if (!stream) return;
  const NAD_EC6_PARAM* b = Get_NAD_EC6();
  int rows = 0, situations = 0;
  NAD_EC6_Relevance(&rows, &situations);
  NAD_OLI_setFlags(stream, 896);
  NAD_OLI_reserveSpaceCM(stream, 6.0f);
  Print_To_File(stream, "#SHOWTABLE\n1 1 0\n");
  Print_To_File(stream, "%s", " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_dos);
  Print_To_File(stream, " %s\n", OliAsTyped(Get_NAD_Activ_Name()).c_str());  // the name as it was given
  Print_To_File(stream, "0 0 -1 -1\n");
  Print_To_File(stream, "#END_OF_TEXT\n");
  NAD_OLI_setYPositionCM(stream, 1, -0.5f);
  Print_To_File(stream, "#SHOWTABLE\n0 0 1\n");
  Print_To_File(stream, " %s\n", NAD_Standard_Name(22, 0, 0));
  Print_To_File(stream, "0 0 -1 -1\n");
  Print_To_File(stream, "#END_OF_TEXT\n");
  NAD_OLI_setYPositionCM(stream, 1, -0.5f);
  NAD_OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
  Print_To_File(stream, "#SHOWTABLE\n0 0 0\n");
  Print_To_File(stream, "1 0 -1 -1 2\n 12 42\n");
  Print_To_File(stream, " Kapitel      Wert                          Bedeutung\n");
  if (rows) {
    // gamma with the subscript M: 0xC0, then the escape 0xCE with "\" and "r".
    Print_To_File(stream, "%s",
                  " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_dos);
    Print_To_File(stream, "%s",
                  "                                            im Grenzzustand der Tragfähigkeit für die\n"_dos);
    Print_To_File(stream, "              \xC0\xCE\\M\xCEr = %-5.2lf                    - %s\n", b->gamma_m,
                  "ständige und vorübergehende Bemessungssituation"_dos);
    if (situations) {
      Print_To_File(stream, "              \xC0\xCE\\M\xCEr = %-5.2lf                    - %s\n", b->gamma_m_acc,
                    "außergewöhnliche Bemessungssituation"_dos);
      Print_To_File(stream, "              \xC0\xCE\\M\xCEr = %-5.2lf                    - %s\n", b->gamma_m_seismic,
                    "Erdbeben-Bemessungssituation"_dos);
    }
    Print_To_File(stream, " 2.4.4        \xC0\xCE\\M\xCEr = %-5.2lf                    %s\n", b->gamma_m_sls,
                  "im Grenzzustand der Gebrauchstauglichkeit"_dos);
  }
  Print_To_File(stream, "#END_OF_TEXT\n");
}
