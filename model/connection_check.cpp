// The connection check of the calculation mode 2: the fastener group and the
// load distribution of every load combination, then the checks of the
// fasteners, the members and the bearing, each with one line of the result
// list.
#include <cmath>

#include "bramid_2_data.h"
#include "check_bearing.h"
#include "check_fasteners.h"
#include "check_members.h"
#include "check_shared.h"
#include "codepage.h"
#include "message_box.h"

namespace {

void append_result(BRAMID_2_DATA* data, const QString& title, double utilisation, const QString& governs = QString()) {
  // A utilisation that is not a number verifies nothing.
  if (!std::isfinite(utilisation)) utilisation = kNotVerifiable;
  CHECK_RESULT r;
  r.title = title;
  r.utilisation = utilisation;
  r.reserve = 0;
  r.governs = utilisation == kNotVerifiable ? QString() : governs;
  data->check_results.append(r);
  if (utilisation > data->max_utilisation) data->max_utilisation = utilisation;
}

}  // namespace

int BRAMID_2_DATA::check_nachweise_prepared(int show_message) {
  vm_gruppe.lastfaelle.clear();
  vm_gruppe.andere_lastfaelle.clear();
  cal_vm_schwerpunkt(&vm_gruppe, 0.0);
  if (vm_gruppe.positionen.isEmpty()) {
    results_current = 0;
    if (show_message)
      platform::message_box(platform::BoxIcon::Information, QStringLiteral("Fehler"), no_fastener_text());
    return 1;
  }
  // The load of the chosen member group (Group_Load, knoten.h: the side
  // members' bars for the first choice, else the middle member's), in the
  // directions of the middle member's grain, which runs at alfa_mh in the
  // frame of the positions. A node that is not in equilibrium brings the
  // connection different loads from its two groups: the other group's is
  // kept beside it, and the checks take the one that governs.
  const int group = sum_last != 0 ? kMiddleMember : kSideMembers;
  for (const KNOTEN_SCHNITTGROESSEN& last : lasten) {
    const double k_mod = Load_Table_K_Mod(input, last);
    const GROUP_LOAD g = Group_Load(input, last, group);
    cal_vm_kraefte(&vm_gruppe, g.F_a, g.M, g.F_c, k_mod, input.alfa_mh);
    vm_gruppe.lastfaelle.last().gruppe = group;
    VM_LASTFALL other;
    if (!Node_In_Equilibrium(input, last)) {
      const int other_group = 1 - group;
      const GROUP_LOAD o = Group_Load(input, last, other_group);
      other = Load_Distribution(vm_gruppe, o.F_a, o.M, o.F_c, k_mod, input.alfa_mh);
      other.gruppe = other_group;
    }
    vm_gruppe.andere_lastfaelle.append(other);
  }
  return 0;
}

int BRAMID_2_DATA::cal_nachweise_anschluss(int nachweis_cal) {
  if (results_current == 1) return 1;
  check_results.clear();
  max_utilisation = 0.0;
  check_count = 0;
  vm_massgebend.ausnutzung = 0.0;
  int result = 0;

  const BRAMID_2_INPUT& in = input;
  if (in.nw_verbindungsmittel) {
    copy_check_switches();
    const int code = nachweis_cal ? cal_nw_verbindungsmittel() : 0;
    if (code == 0) {
      append_result(this, QStringLiteral("Verbindungsmittel"), vm_massgebend.ausnutzung);
      result = 0;
    } else {
      result = code;
    }
  }

  const bool bearing = Bearing_Check_Applies(in);
  for (const BRAMID_2_STAB_TYP typ : {SH_LINKS, SH_RECHTS, MH_LINKS, MH_RECHTS}) {
    if (!Member_End_Present(in, typ)) continue;
    member_results[typ].ausnutzung = 0.0;
    if (!in.nw_staebe) continue;
    const int code = nachweis_cal ? cal_nw_holz(typ) : 0;
    if (code == 0) {
      // The member as the print list names it (plates, one shear plane).
      const int kind = typ == SH_LINKS || typ == SH_RECHTS ? in.holzart_sh : in.holzart_mh;
      // A plate names the resistance that governs in its governing
      // combination.
      const MEMBER_RESULT& mr = member_results[typ];
      const QVector<MEMBER_CASE_RESULT>& cases = member_case_results[typ];
      const QString governs = Is_Metal_Plate(kind) && mr.lastfall >= 0 && mr.lastfall < cases.size()
                                  ? Plate_Governing_Text(cases[mr.lastfall])
                                  : QString();
      append_result(this, QStringLiteral("Tragfähigkeit ") + Member_Label(typ, in.schnittig, kind), mr.ausnutzung,
                    governs);
      result = 0;
    } else {
      result = code;
      if (typ == MH_RECHTS && !bearing) {
        results_current = 1;
        return code;
      }
    }
  }

  if (bearing) {
    lochleibung_massgebend.ausnutzung = 0.0;
    const int code = nachweis_cal ? cal_nw_lochleibung() : 0;
    if (code != 0) {
      results_current = 1;
      return code;
    }
    append_result(this, QStringLiteral("Lochleibung"), lochleibung_massgebend.ausnutzung);
    result = 0;
  }

  if (nachweis_cal) results_current = 1;
  return result;
}
