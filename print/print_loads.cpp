// Load combinations at the node: the optional picture of the sign
// convention, then per combination a numbered heading and a table of the
// member ends that take part with N_d, M_d, V_d, k_mod and γ_M, closed by the
// sums of the forces.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "check_shared.h"
#include "nad_record.h"
#include "olitabelle.h"
#include "olve.h"
#include "print_internal.h"
#include "print_list.h"
#include "veskgrft.h"
#include "vm_factors.h"
#include "vm_records.h"
#include "zoliwrt.h"

using namespace zqprint;

namespace {

constexpr int kTextCell = 22;  // bytes of a member text cell ("Seitenblech 2 rechts" and its end)
char snidef_name[32];

// The picture block of the sign convention: a window 5 cm wide and 3 cm high
// holding the picture from the host's font folder.
void sign_picture(FILE* file, const char* picture) {
  if (!file || !picture || !*picture) return;
  const size_t n = std::strlen(picture);
  const int stem = n > 4 ? static_cast<int>(n - 4) : 0;
  Print_To_File(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
  Print_To_File(file, "-1\n");
  Print_To_File(file, "0 %lf 0 %lf\n", 5.0, 3.0);
  Print_To_File(file, "27 0 %lf %%FONT%%\\%.*s.ocm\n", 3.0, stem, picture);
  Print_To_File(file, "-1\n");
}

// Under the table of a node not in equilibrium: the member on which the
// resultant is taken, in the words of the load table's choice as the window
// shows them, and what the connection is designed for (both member groups;
// after the check, which one governed).
void resultant_line(FILE* file, BRAMID_2_DATA* data, int lastfall) {
  const BRAMID_2_INPUT& in = data->input;
  const int choice = data->sum_last >= 0 && data->sum_last < 4 ? data->sum_last : 0;
  const QString member = Member_Group_Label(choice % 2 == 0 ? kSideMembers : kMiddleMember, in.schnittig, MAT_SOFTWOOD);
  OliText(file, "\xB2H, \xB2M, \xB2V nicht 0: resultierende Kraft oder Auflager ansetzen an: %s%s"_dos,
          choice >= 2 ? "auto " : "", dos(member).c_str());
  OliText(file, "%s", dos(data->equilibrium_note(lastfall)).c_str());
}

}  // namespace

const char* name_snidef() {
  std::snprintf(snidef_name, sizeof snidef_name, "%s", "snidef.bmp");
  return snidef_name;
}

void Print_Eingabedaten_Lasten(BRAMID_2_DATA* data, FILE* file) {
  if (!data) return;
  const BRAMID_2_INPUT& in = data->input;
  OliHeading(file, 2, "%s", "Lastkombinationen (Bemessungsschnittgrößen)"_dos);
  OLI_setBookmark(file, 1, "Bemessungsschnittgrößen"_dos);
  if (data->skizze_snidef) sign_picture(file, name_snidef());

  const int decimals = std::clamp(data->nk_sni, 0, 6);
  const NAD_EC5_PARAM* ec5 = Activ_NAD_EC5 != nullptr ? Activ_NAD_EC5 : Get_NAD_EC5();
  const int national = ec5 != nullptr ? ec5->national_mode : 0;
  // The member ends as the connection names them (plates, one shear plane).
  std::string names[kStaebe];
  for (int end = 0; end < kStaebe; ++end)
    names[end] = dos(Member_Label(end, in.schnittig, end < MH_LINKS ? in.holzart_sh : in.holzart_mh));

  std::vector<char> texts(8 * kTextCell, '\0');
  double N[8], M[8], V[8], kmod[8], gamma[8];
  int marks[8];

  for (int i = 0; i < data->lasten.size(); ++i) {
    KNOTEN_SCHNITTGROESSEN& last = data->lasten[i];
    last.cal_resultant();
    // The name is the user's text: printed as it was typed, never as a format.
    const std::string heading = dos(last.name) + ", KLED: " + dos(data->kled_name(last.kled, national));
    OliHeading(file, 3, "%s", heading.c_str());

    std::fill(texts.begin(), texts.end(), '\0');
    int n = 0;
    int last_member_row = -1;
    for (int end = 0; end < kStaebe; ++end) {
      if (!Member_End_Present(in, end)) continue;
      const NODE_BAR& bar = last.staebe[end];
      std::snprintf(&texts[n * kTextCell], kTextCell, "%s", names[end].c_str());
      N[n] = bar.N;
      M[n] = bar.M;
      V[n] = bar.V;
      // The k_mod the checks take (Member_K_Mod): the member's for the class,
      // the value stored with the combination under the class "frei". A
      // plate's check takes none (its partial factor is its own, γM0), and a
      // material without k_mod for the class has none (the check refuses it).
      const double k_mod = Member_K_Mod(in, end, last.kled).taken(bar.k_mod);
      kmod[n] = std::isfinite(k_mod) ? k_mod : OLI_NO_VALUE;
      gamma[n] = Load_Table_Gamma(in, end, last.kled);
      marks[n] = 0;
      last_member_row = n;
      ++n;
    }
    std::snprintf(&texts[n * kTextCell], kTextCell, "%s", "\xB2H, \xB2M, \xB2V");
    N[n] = last.resultierende[0];
    M[n] = last.resultierende[2];
    V[n] = last.resultierende[1];
    kmod[n] = OLI_NO_VALUE;
    gamma[n] = OLI_NO_VALUE;
    marks[n] = 0;
    if (last_member_row >= 0) marks[last_member_row] = 1;
    ++n;

    Columns c(12);
    c[0].width = 3;
    Set_Column(c[1], "Stab", "TXT", kTextCell, kTextCell, texts.data());
    Set_Column(c[2], "N╬\\d╬r"_dos, "kN", decimals + 5, decimals, N);
    Set_Column(c[3], "M╬\\d╬r"_dos, "kNm", decimals + 5, decimals, M);
    Set_Column(c[4], "V╬\\d╬r"_dos, "kN", decimals + 5, decimals, V);
    Set_Column(c[5], "k╬\\mod╬r"_dos, "-", 6, 3, kmod);
    Set_Column(c[6], "\xC0", "-", 6, 2, gamma);
    Write_Table(file, c, 7, n, marks);
    if (!Node_In_Equilibrium(in, last)) resultant_line(file, data, i);
  }
}
