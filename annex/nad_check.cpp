// Plausibility of the values that the design reads from an annex file.
//
// A partial factor gamma_M below 1.0, or one that is no number at all, has no
// place in any Eurocode annex; with 0 the design resistance R_d = k_mod R_k /
// gamma_M would be infinite and every check would pass. A modification
// factor outside 0 < k_mod <= 2 and a negative deformation factor are as
// impossible. Such a value is replaced by the standard value of its field,
// and the user is told which value was refused.
#include <cmath>
#include <string>
#include <vector>

#include "codepage.h"
#include "message_output.h"
#include "nad_file.h"

namespace {

struct Checker {
  const char* annex;
  std::vector<std::string>* texts;  // the value replaced and its replacement, one a line (may be null)
  int replaced = 0;

  void check(double* value, double standard, double low, double high, bool low_inclusive, const char* name) {
    const double v = *value;
    const bool ok = std::isfinite(v) && (low_inclusive ? v >= low : v > low) && v <= high;
    if (ok) return;
    Report_Warning("Nationaler Anhang \xAE%s\xAF: %s", annex, replaced_text(name, v, standard).c_str());
    if (texts) texts->push_back(replaced_text(name, v, standard));
    *value = standard;
    ++replaced;
  }

  static std::string replaced_text(const char* name, double value, double standard) {
    char text[300];
    std::snprintf(text, sizeof(text), "unzulässiger Wert %s = %g, es gilt %g"_dos, name, value, standard);
    return text;
  }

  void partial_factor(double* value, double standard, const char* name) {
    check(value, standard, 1.0, 100.0, true, name);
  }
};

}  // namespace

int NAD_Check_Values(NAD_RECORD* r, std::vector<std::string>* replaced) {
  if (!r) return 0;
  Checker c{r->name, replaced};
  static NAD_RECORD standard;
  NAD_EC5_Defaults(&standard.ec5);
  NAD_EC3_Defaults(&standard.ec3);
  NAD_EC9_Defaults(&standard.ec9);

  NAD_EC5_PARAM& e = r->ec5;
  const NAD_EC5_PARAM& s = standard.ec5;
  c.partial_factor(&e.gamma_m_lvl_plywood_osb, s.gamma_m_lvl_plywood_osb,
                   "Teilsicherheitsbeiwert LVL, Sperrholz, OSB (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_particle_board, s.gamma_m_particle_board,
                   "Teilsicherheitsbeiwert Spanplatten (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_hard_fibreboard, s.gamma_m_hard_fibreboard,
                   "Teilsicherheitsbeiwert Harte Faserplatten (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_medium_fibreboard, s.gamma_m_medium_fibreboard,
                   "Teilsicherheitsbeiwert Mittelharte Faserplatten (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_mdf, s.gamma_m_mdf, "Teilsicherheitsbeiwert MDF-Faserplatten (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_soft_fibreboard, s.gamma_m_soft_fibreboard,
                   "Teilsicherheitsbeiwert Weiche Faserplatten (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_connections, s.gamma_m_connections, "Teilsicherheitsbeiwert Verbindungen (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_punched_metal_plates, s.gamma_m_punched_metal_plates,
                   "Teilsicherheitsbeiwert Nagelplatten (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_steel_in_connections, s.gamma_m_steel_in_connections,
                   "Teilsicherheitsbeiwert Stahl in Verbindungen (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_gypsum_boards, s.gamma_m_gypsum_boards, "Teilsicherheitsbeiwert Gipskarton (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_solid_timber, s.gamma_m_solid_timber, "Teilsicherheitsbeiwert Vollholz (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_glulam, s.gamma_m_glulam, "Teilsicherheitsbeiwert Brettschichtholz (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_accidental, s.gamma_m_accidental, "Teilsicherheitsbeiwert außergewöhnlich (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_fire, s.gamma_m_fire, "Teilsicherheitsbeiwert Brandschutz (EC 5)"_dos);
  c.partial_factor(&e.gamma_m_clt, s.gamma_m_clt, "Teilsicherheitsbeiwert Brettsperrholz (EC 5)"_dos);
  // k_mod named by its row (load-duration class) and column (service class).
  static const char* const kLoadDurations[5] = {"ständig"_dos, "lang", "mittel", "kurz", "sehr kurz"};
  for (int kled = 0; kled < 5; ++kled)
    for (int sc = 0; sc < 3; ++sc) {
      const std::string name = std::string("k_mod (EC 5), ") + kLoadDurations[kled] + ", NKL " + std::to_string(sc + 1);
      c.check(&e.k_mod[kled][sc], s.k_mod[kled][sc], 0.0, 2.0, false, name.c_str());
    }
  for (int sc = 0; sc < 3; ++sc) c.check(&e.k_def[sc], s.k_def[sc], 0.0, 10.0, true, "k_def (EC 5)");
  c.check(&e.k_cr_solid_glulam, s.k_cr_solid_glulam, 0.0, 1.0, false, "k_cr (EC 5)");
  c.check(&e.k_cr_other, s.k_cr_other, 0.0, 1.0, false, "k_cr (EC 5)");
  c.check(&e.ltb_factor_glulam, s.ltb_factor_glulam, 0.0, 10.0, false, "Faktor NCI Zu 6.3.3(2) (EC 5)"_dos);

  NAD_EC3_1_PARAM& a = r->ec3.ec3_1;
  const NAD_EC3_1_PARAM& as = standard.ec3.ec3_1;
  c.partial_factor(&a.gamma_m0, as.gamma_m0, "Teilsicherheitsbeiwert M0 (EC 3)");
  c.partial_factor(&a.gamma_m1, as.gamma_m1, "Teilsicherheitsbeiwert M1 (EC 3)");
  c.partial_factor(&a.gamma_m2, as.gamma_m2, "Teilsicherheitsbeiwert M2 (EC 3)");
  c.partial_factor(&a.gamma_m0_acc, as.gamma_m0_acc, "Teilsicherheitsbeiwert M0 außergewöhnlich (EC 3)"_dos);
  c.partial_factor(&a.gamma_m1_acc, as.gamma_m1_acc, "Teilsicherheitsbeiwert M1 außergewöhnlich (EC 3)"_dos);
  c.partial_factor(&a.gamma_m2_acc, as.gamma_m2_acc, "Teilsicherheitsbeiwert M2 außergewöhnlich (EC 3)"_dos);

  NAD_EC9_PARAM& n = r->ec9;
  const NAD_EC9_PARAM& ns = standard.ec9;
  c.partial_factor(&n.gamma_m0, ns.gamma_m0, "Teilsicherheitsbeiwert M0 (EC 9)");
  c.partial_factor(&n.gamma_m1, ns.gamma_m1, "Teilsicherheitsbeiwert M1 (EC 9)");
  c.partial_factor(&n.gamma_m2, ns.gamma_m2, "Teilsicherheitsbeiwert M2 (EC 9)");
  return c.replaced;
}
