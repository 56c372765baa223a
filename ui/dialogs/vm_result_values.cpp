#include "vm_result_values.h"

#include "check_shared.h"
#include "codepage.h"
#include "design_message_text.h"
#include "vm_axial.h"

namespace {

// Codes of the long message catalogue that comment a result which stands.
constexpr int kFirstNoteCode = 1000;
// The refusals of the design whose short texts name no value: "fuk = 0" and
// "Einschlagtiefe < 4 d".
constexpr int kRefusalTensileStrength = 82;
constexpr int kRefusalPenetration = 8;
// The axial part's refusal of a wood screw (thread or penetration below 6 d).
constexpr int kRefusalWoodScrewWithdrawal = 152;
// The width of the panes' lines.
constexpr int kNoteWidth = 60;

}  // namespace

VM_RESULT_VALUES result_values_of(const Erg_Verbindungsmittel& erg) {
  VM_RESULT_VALUES v;
  v.fv_rk = erg.F_Rk;
  v.fv_rd = erg.F_Rd;
  v.fv_rk_duebel = erg.F_c_Rk;
  v.fv_rd_duebel = erg.F_c_Rd;
  v.fv_rk_bolzen = erg.F_v_Rk;
  v.fv_rd_bolzen = erg.F_v_Rd;
  v.fax_rk = erg.F_ax_Rk;
  v.fax_rd = erg.F_ax_Rd;
  v.fax_druck_rk = erg.F_buckling_Rk;
  v.fax_druck_rd = erg.F_buckling_Rd;
  v.hinweis_code = erg.embed_status >= kFirstNoteCode ? erg.embed_status : 0;
  return v;
}

QString refusal_detail(int code, const VM_DATA_MASKE& mask, const Erg_Verbindungsmittel& erg) {
  // Each value as typed (9.99 N/mm² is below 10, never "10.0"), a limit
  // with the decimals that show the value below it.
  const auto typed = [](double v, int least) { return QString::fromStdString(Stated_Decimals_Text(v, least)); };
  if (code == kRefusalTensileStrength)
    return QStringLiteral("Zugfestigkeit fu,k = %1 N/mm² (Feld fu,k): kleiner als 10 N/mm²").arg(typed(mask.f_uk, 1));
  if (code == kRefusalPenetration) {
    const FIGURES_APART f = Typed_Figures_Apart(erg.t_pen, 4.0 * mask.d, false, 1);
    return QStringLiteral("Einschlagtiefe tpen = %1 mm < 4 d = %2 mm bei l = %3 mm, d = %4 mm")
        .arg(f.value, f.limit, typed(mask.l, 1), typed(mask.d, 2));
  }
  return QString();
}

QString axial_note(const VM_DATA_MASKE& mask, const Erg_Verbindungsmittel& erg) {
  if (!Is_Wood_Screw(mask.vm_typ) || erg.embed_status != kRefusalWoodScrewWithdrawal) return QString();
  // The values of the screw that the rule reads (a wood screw stands square
  // to the members).
  VM_CALC_PARAM screw{};
  screw.type = mask.vm_typ;
  screw.d = mask.d;
  screw.l_ef = mask.lef;
  screw.insertion_angle = 90.0;
  const int32_t why = Wood_Screw_Withdrawal_Refusal(screw, erg.lengths);
  if (why == WOOD_SCREW_WITHDRAWS) return QString();
  const bool thread = why == WOOD_SCREW_THREAD_BELOW_6D;
  const double value = thread ? Wood_Screw_Withdrawal_Thread(screw, erg.lengths) : erg.lengths.penetration;
  const FIGURES_APART f = Typed_Figures_Apart(value, 6.0 * screw.d, false, 1);
  const QString text =
      QStringLiteral(
          "Kein Ausziehwiderstand und keine Seilwirkung: %1 = %2 mm < 6 d = %3 mm (DIN EN "
          "1995-1-1, 8.7.2(3))")
          .arg(thread ? QStringLiteral("Gewinde im Bauteil der Spitze lef") : QStringLiteral("Einschraubtiefe tpen"),
               f.value, f.limit);
  return design_text_for_widget(cp437::from_qstring(text).constData(), kNoteWidth);
}

QString penetration_note(const VM_DATA_MASKE& mask, const Erg_Verbindungsmittel& erg) {
  const QString text = Too_Long_Text(mask.vm_typ, erg.lengths.state);
  if (text.isEmpty()) return QString();
  return design_text_for_widget(cp437::from_qstring(text).constData(), kNoteWidth);
}
