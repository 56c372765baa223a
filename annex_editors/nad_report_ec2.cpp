// EN 1992 report: the nationally determined parameters of concrete design
// of the active annex (EN 1992-1-1, EN 1992-1-2, EN 1992-2), each line where
// the running application needs its parameter.
#include "nad_ec2.h"
#include "nad_ec2_names.h"
#include "nad_ec2_relevance.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_report_frame.h"
#include "nad_report_text.h"
#include "nad_reports.h"

namespace {

// Shared with the relevance code: the pointer is fixed, but the entries belong to the running
// application. Both entry points call NAD_EC2_Relevance before any flag is read, and a helper
// called without that step would work on whatever state the array is in. The index is a relevance
// position.
const int* const flag = NAD_EC2_Report_Flags;

// Relevance positions that gate whole parts.
constexpr int kFireSection = 27;
// When this is off, the EN 1992-1-1 lines that have a counterpart in bridge_part are left out, and
// partial_factor_lines reads the bridge factors instead.
constexpr int kBuildingRules = 30;
// Besides bridge_part this also switches the lines for the scatter of the prestressing force in
// partial_factor_lines.
constexpr int kBridgeSection = 31;

// This number goes to NAD_Report_Designation, while those of the fire and bridge parts go through
// part_head to NAD_Standard_Name.
constexpr int kDesignationBuilding = 4;  // DIN EN 1992-1-1 (EC 2, Hochbau)
constexpr int kDesignationFire = 10;     // DIN EN 1992-1-2 (EC 2, Brandfall)
constexpr int kDesignationBridge = 21;   // DIN EN 1992-2 (EC 2, Betonbrücken)

// A value the block names by place only (nad_ec2_names.h).
double by_name(const NAD_EC2_PARAM* b, const char* name) {
  // A name that the lookup does not find yields 0.0, so a misspelt name shows up as 0.00 in the
  // report and not as an error.
  const double* v = NAD_EC2_Editor_Value(b, name);
  return v ? *v : 0.0;
}

// Mode 1 means that the stored value is the result itself. Any other mode makes it the factor of a
// formula, which the report prints as text without evaluating it.
bool constant(int mode) { return mode == 1; }

// 9.5.2(2): A_s,min of columns, as a constant or as a function of N_Ed/f_yd
// with its lower bound (the "≥" line only for a lower bound above 0.0001).
void column_minimum(NadReport& r, int mode, double value, double lower) {
  // Neither form ends its line, because the lower bound or the meaning still has to follow.
  if (constant(mode))
    r.put(" 9.5.2(2)     AÎ\\s,minÎr = %-5.2lf        "_nad, value);
  else
    r.put(" 9.5.2(2)     AÎ\\s,minÎr = %5.3lf NÎ\\EdÎr/fÎ\\ydÎr"_nad, value);
  // The line break comes first here, so the bound opens a second line and the meaning lands behind
  // it. With a lower bound of 0.002 the report reads "≥ 0.002" on that line; with 0 the meaning
  // stays on the first one.
  if (lower > 0.0001) r.put("\n                     ≥ %-5.3lf AÎ\\cÎr     "_nad, lower);
  r.text("        Mindestbewehrung für Stützen [cm²]\n"_nad);
}

// 6.2.2(1): nu_min as a constant or as the function of k and f_ck.
void nu_min_line(NadReport& r, int mode, double value) {
  // The formula needs four decimals: a factor of 0.0525 would lose its last digit with the three
  // that are used for the constant.
  if (constant(mode))
    r.put("              νÎ\\minÎr = %-5.3lf                  \n"_nad, value);
  else
    r.put("              νÎ\\minÎr = %6.4lf/γÎ\\cÎr kÎ/3/2Îr fÎ\\ckÎrÎ/1/2Îr  \n"_nad, value);
}

// 6.2.3(2) cot theta limits and the alpha_cw line given.
void strut_lines(NadReport& r, double cot_min, double cot_max, const char* alpha_cw_line, double alpha_cw) {
  r.put(" 6.2.3(2)     min cot θ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_nad, cot_min);
  r.put("              max cot θ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_nad, cot_max);
  // The caller's line is itself the format, because the clause number differs between EN 1992-1-1
  // and EN 1992-2. It must hold exactly one conversion for a double.
  r.put(alpha_cw_line, alpha_cw);
}

// 6.2.3(3): nu_1 as a constant or as the factor of (1 - f_ck/250).
void nu_1_line(NadReport& r, int mode, double value) {
  // Both forms leave the line open and are padded with blanks, so that the common meaning text
  // follows in the right-hand column.
  if (constant(mode))
    r.put("              νÎ\\1Îr = %-5.3lf                    "_nad, value);
  else
    r.put("              νÎ\\1Îr = %-5.3lf(1 - fÎ\\ckÎr/250)       "_nad, value);
  r.text("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_nad);
}

// 6.2.2(6) / 6.3.2(4): nu for shear or torsion, switched by nu_mode.
void nu_line(NadReport& r, const char* lead, int mode, double value, const char* meaning) {
  // The lead carries clause and symbol and is written as plain text; the value follows on the same
  // line, and the meaning must bring the line end with it.
  r.text(lead);
  if (constant(mode))
    r.put(" = %-5.3lf                    ", value);
  else
    r.put(" = %-5.3lf(1 - fÎ\\ckÎr/250)       "_nad, value);
  r.text(meaning);
}

// 11.6.1(2): nu_l for shear or torsion of lightweight concrete.
void nu_l_line(NadReport& r, const char* lead, int mode, double value, const char* meaning) {
  // Same build as nu_line, but both forms keep the factor η1 of lightweight concrete, so even the
  // constant mode prints a product.
  r.text(lead);
  if (constant(mode))
    r.put(" = %-5.3lf ηÎ\\1Îr                 "_nad, value);
  else
    r.put(" = %5.3lf ηÎ\\1Îr (1 - fÎ\\lckÎr/250)  "_nad, value);
  r.text(meaning);
}

void partial_factor_lines(NadReport& r, const NAD_EC2_PARAM* b) {
  // This flag governs the whole block, including the serviceability factors and the prestressing
  // lines further down, even when the bridge section is on.
  if (!flag[0]) return;
  // Without the EN 1992-1-1 rules the factors of EN 1992-2 stand.
  const double* gc = flag[kBuildingRules] ? b->gamma_c : b->gamma_c_bridge;
  // Both pointers must follow the same flag, since each row below pairs gc[s] with gs[s].
  const double* gs = flag[kBuildingRules] ? b->gamma_s : b->gamma_s_bridge;
  const char* situations[4] = {"ständige und vorübergehende Bemessungssituation"_nad,
                               "Bemessungssituation für Ermüdung"_nad, "Bemessungssituation für Erdbeben"_nad,
                               "außergewöhnliche Bemessungssituation"_nad};
  r.text(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_nad);
  for (int s = 0; s < 4; ++s) {
    // The persistent and transient situation is printed in any case; the other three depend on
    // flag 1. With the flag off, the loop ends at s = 1 after a single row.
    if (s > 0 && !flag[1]) break;
    r.put("              γÎ\\cÎr = %-5.2lf  γÎ\\sÎr = %-5.2lf        %s\n"_nad, gc[s], gs[s], situations[s]);
  }
  r.put(" 2.4.2.4(2)   γÎ\\cÎr = %-5.2lf  γÎ\\sÎr = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_nad,
        by_name(b, "gamma_c_sls"), by_name(b, "gamma_s_sls"));
  // Index 0 of r_sup and r_inf is pretensioning or no bond, index 1 is subsequent bond.
  if (flag[kBridgeSection]) {
    r.text(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
    r.put("              PÎ\\supÎr = %-5.2lf  PÎ\\infÎr = %-5.2lf    Sofortiger oder ohne Verbund\n"_nad, b->r_sup[0],
          b->r_inf[0]);
    r.put("              PÎ\\supÎr = %-5.2lf  PÎ\\infÎr = %-5.2lf    Nachträglicher Verbund\n"_nad, b->r_sup[1],
          b->r_inf[1]);
  }
}

// Prints one table of twelve exposure classes whose right-hand column explains two clauses at
// once. That is why the first two rows are written separately: they carry clause numbers and text,
// while the values simply run on from class 0 to class 11.
void cover_lines(NadReport& r, const NAD_EC2_PARAM* b) {
  if (!flag[6]) return;
  const auto name = [&](int i) { return b->exposure_class_names[i]; };
  r.text(" 4.4.1.2(5)   Exp.Kl.  CÎ\\min,durÎr  ΔcÎ\\dur,γÎr    Mindestbetondeckung in Abhängigkeit von der\n"_nad);
  // The name is cut to five characters and set to the right, so "XC1" gets two leading blanks and
  // a longer name cannot shift the numbers.
  r.put("              %5.5s      %-5.2lf     %-5.2lf    Expositionsklasse CÎ\\min,durÎr [cm]\n"_nad, name(0),
        b->c_min_dur[0], b->delta_c_dur_gamma[0]);
  r.put(
      " 4.4.1.2(6)   %5.5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement "
      "ΔcÎ\\dur,γÎr [cm]\n"_nad,
      name(1), b->c_min_dur[1], b->delta_c_dur_gamma[1]);
  // The bound of 12 is fixed here, so the names and both value arrays must have at least that many
  // entries.
  for (int i = 2; i < 12; ++i)
    r.put("              %5.5s      %-5.2lf     %-5.2lf    \n", name(i), b->c_min_dur[i], b->delta_c_dur_gamma[i]);
  r.put(
      " 4.4.1.2(7)   ΔcÎ\\dur,stÎr  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl "
      "[cm]\n"_nad,
      b->delta_c_dur_st);
  r.put(
      " 4.4.1.2(8)   ΔcÎ\\dur,addÎr = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz "
      "[cm]\n"_nad,
      b->delta_c_dur_add);
  r.put(" 4.4.1.3(1)P  ΔcÎ\\devÎr     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_nad,
        b->delta_c_dev);
}

void redistribution_lines(NadReport& r, const NAD_EC2_PARAM* b) {
  if (!flag[7]) return;
  r.put(" 5.5(4)       kÎ\\1Îr = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_nad,
        b->k1_redistribution);
  // k2 and k4 have separate modes. With a stored 1.25 the constant mode prints 1.25, and the other
  // mode prints it as the factor of (0.6+0.0014/εcu2); the reader must not take that figure for k2
  // itself.
  if (constant(b->k2_mode))
    r.put("              kÎ\\2Îr = %-5.2lf                    "_nad, b->k2_redistribution);
  else
    r.put("              kÎ\\2Îr = %-5.2lf(0.6+0.0014/εÎ\\cu2Îr)   "_nad, b->k2_redistribution);
  r.text("            Umlagerungsverhältnisses\n"_nad);
  r.put("              kÎ\\3Îr = %-5.2lf                                \n"_nad, b->k3_redistribution);
  if (constant(b->k4_mode))
    r.put("              kÎ\\4Îr = %-5.2lf                    "_nad, b->k4_redistribution);
  else
    r.put("              kÎ\\4Îr = %-5.2lf(0.6+0.0014/εÎ\\cu2Îr)   "_nad, b->k4_redistribution);
  // Has no meaning text to add, but supplies the line end that both forms of k4 leave out.
  r.text("            \n");
  r.put("              kÎ\\5Îr = %-5.2lf                                \n"_nad, b->k5_redistribution);
  r.put("              kÎ\\6Îr = %-5.2lf                                \n"_nad, b->k6_redistribution);
}

// The lines follow the clause order, and the torsion line of 6.3.2(4) stands between two groups of
// shear lines. The shear flag is therefore tested several times instead of enclosing one block.
void shear_lines(NadReport& r, const NAD_EC2_PARAM* b) {
  const bool shear = flag[10];
  if (shear && flag[kBuildingRules]) {
    r.put(
        " 6.2.2(1)     CÎ\\Rd,cÎr = %5.2lf / γÎ\\cÎr            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_nad,
        b->C_Rd_c);
    nu_min_line(r, b->v_min_mode, b->v_min);
    r.put("              kÎ\\1Îr = %-5.2lf                    \n"_nad, b->k1_shear);
  }
  // Not tied to the EN 1992-1-1 rules, unlike its neighbours: bridge_part prints no ν line of its
  // own, so this one also has to serve a report for bridges alone.
  if (shear)
    nu_line(r, " 6.2.2(6)     νÎ\\VÎr"_nad, b->nu_mode, b->nu_shear,
            "Festigkeitsabminderungsbeiwert für Querkraft\n"_nad);
  // Torsion has its own flag and value but shares nu_mode with shear, so a change of mode alters
  // the form of both lines.
  if (flag[11])
    nu_line(r, " 6.3.2(4)     νÎ\\TÎr"_nad, b->nu_mode, b->nu_torsion,
            "Festigkeitsabminderungsbeiwert für Torsion\n"_nad);
  if (shear && flag[kBuildingRules]) {
    strut_lines(r, b->cot_theta_min, b->cot_theta_max,
                " 6.2.3(3)     αÎ\\cwÎr = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands "
                "im Druckgurt\n"_nad,
                b->alpha_cw);
    nu_1_line(r, b->nu_1_mode, b->nu_1);
  }
  if (shear && flag[15]) {
    r.put(" 6.2.4(4)     cot θÎ\\fzÎr = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n"_nad,
          by_name(b, "cot_theta_fz"));
    r.put("              cot θÎ\\fdÎr = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n"_nad,
          by_name(b, "cot_theta_fd"));
    r.put(
        " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"_nad,
        b->k_flange);
    r.text("                                                        Anschlussbewehrung\n");
  }
  if (shear && flag[16]) {
    // Both formats take the same four arguments in the same order; the first one adds the clause
    // and the explanation. A change to the arguments has to be made in both.
    for (int i = 0; i < 4; ++i) {
      const char* format =
          i == 0
              ? " 6.2.5(1)     c = %-4.2lf, μ = %-4.2lf, ν = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %.11se Fugen\n"_nad
              : "              c = %-4.2lf, μ = %-4.2lf, ν = %-4.2lf         %.11se Fugen\n"_nad;
      // The name is cut to 11 characters and the format appends an "e" as the German ending: a
      // name "glatt" would print as "glatte Fugen".
      r.put(format, b->joint_c[i], b->joint_mu[i], b->joint_nu[i], b->joint_surface_names[i]);
    }
  }
}

void fatigue_and_serviceability_lines(NadReport& r, const NAD_EC2_PARAM* b) {
  if (flag[17])
    r.put(" 6.8.4(1)     γÎ\\F,fatÎr = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"_nad,
          by_name(b, "gamma_F_fat"));
  // Needs both flags; for bridges, bridge_part prints the corresponding value k1_fatigue_bridge
  // under its own clause.
  if (flag[17] && flag[kBuildingRules]) {
    r.put(
        " 6.8.7(1)     kÎ\\1Îr = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit "
        "des\n"_nad,
        b->k1_fatigue);
    r.text("                                                      Betons\n");
  }
  if (flag[18]) {
    // Second line of the explanation, used for k3 and again for k4.
    const char* second = "                                                   abgeschlossenem Rissbild\n";
    r.put(
        " 7.3.4(3)     kÎ\\3Îr = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands "
        "bei\n"_nad,
        b->k3_crack);
    r.text(second);
    // Three decimals, against two for k3: a value such as 0.425 would otherwise be rounded.
    r.put(
        "              kÎ\\4Îr = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands "
        "bei\n"_nad,
        b->k4_crack);
    r.text(second);
  }
  if (flag[19]) {
    // The system name is the subscript, padded and cut to 11 characters, so the equals signs stand
    // below each other whatever its length.
    r.put(
        " 7.4.2(2)     KÎ\\%-11.11sÎr = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_nad,
        "Einfeld", b->K_slenderness[0]);
    r.put("              KÎ\\%-11.11sÎr = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_nad,
          "Endfeld", b->K_slenderness[1]);
    const char* rest[3] = {"Mittelfeld", "Flachdecke", "Kragträger"_nad};
    // The first two systems are written above because they carry the explanation, so this loop
    // starts at K_slenderness[2]: i = 0 is "Mittelfeld" and i = 2, "Kragträger", takes entry 4.
    for (int i = 0; i < 3; ++i) r.put("              KÎ\\%-11.11sÎr = %-5.2lf\n"_nad, rest[i], b->K_slenderness[i + 2]);
  }
  if (flag[20]) {
    r.put(
        " 8.2(2)       kÎ\\1Îr = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n"_nad,
        by_name(b, "k1_bar_spacing"));
    r.text("                                                          parallelen Betonstählen oder Stahllagen\n"_nad);
  }
}

void reinforcement_lines(NadReport& r, const NAD_EC2_PARAM* b) {
  // Where the cases below test it, a constant mode comes first: a stored constant is printed even
  // for the national rule. Otherwise a nonzero national_mode replaces the formula with a reference
  // to NA-DE, and zero prints the formula with the stored factor.
  const bool national = b->national_mode != 0;
  if (flag[21]) {
    if (constant(b->As_min_beam_mode)) {
      r.put(" 9.2.1.1(1)   AÎ\\s,minÎr = %-5.2lf cm²            "_nad, b->As_min_beam);
    } else if (national) {
      r.text(" 9.2.1.1(1)   AÎ\\s,minÎr s. NA-DE               "_nad);
    } else {
      r.put(" 9.2.1.1(1)   AÎ\\s,minÎr = %5.2lf fÎ\\ctmÎr/fÎ\\ykÎr bÎ\\tÎr d\n"_nad, b->As_min_beam);
      // The lower bound 0.0013 is fixed text and does not come from the parameter block, so
      // editing As_min_beam leaves it unchanged.
      r.text("                     ≥ 0.0013 bÎ\\tÎr d          "_nad);
    }
    r.text("Mindestbewehrung für Balken und Platten [cm²]\n"_nad);
  }
  if (flag[22]) {
    r.put(" 9.2.1.2(1)   βÎ\\1Îr = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n"_nad,
          b->beta_1);
    r.text("                                            Anteil des größten Feldmoments am Stützmoment\n"_nad);
  }
  if (flag[23]) {
    r.put(" 9.2.1.4(1)   βÎ\\2Îr = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n"_nad,
          b->beta_2);
    r.text(
        "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_nad);
  }
  if (flag[24]) {
    if (constant(b->rho_w_min_mode))
      r.put(" 9.2.2(5)     ρÎ\\w,minÎr = %-5.3lf                "_nad, b->rho_w_min);
    else if (national)
      r.text(" 9.2.2(5)     ρÎ\\w,minÎr s. NA-DE               "_nad);
    else
      r.put(" 9.2.2(5)     ρÎ\\w,minÎr = %5.3lf fÎ\\ckÎrÎ/1/2Îr / fÎ\\ykÎr   "_nad, b->rho_w_min);
    r.text("Mindestbewehrungsgrad der Querkraftbewehrung\n");
  }
  // Left out without the EN 1992-1-1 rules; bridge_part prints the bridge values through the same
  // helper, so a report covering both shows two column lines.
  if (flag[25] && flag[kBuildingRules])
    column_minimum(r, b->As_min_column_mode, b->As_min_column, b->As_min_column_lower);
  if (flag[26]) {
    if (constant(b->As_vmin_wall_mode))
      r.put(" 9.6.2(1)     AÎ\\s,vminÎr = %-5.2lf               "_nad, b->As_vmin_wall);
    else if (national)
      r.text(" 9.6.2(1)     AÎ\\s,vminÎr s. NA-DE              "_nad);
    else
      r.put(" 9.6.2(1)     AÎ\\s,vminÎr = %5.3lf AÎ\\cÎr            "_nad, b->As_vmin_wall);
    r.text("Vertikale Mindestbewehrung für Wände [cm²]\n"_nad);
  }
}

void lightweight_and_plain_lines(NadReport& r, const NAD_EC2_PARAM* b) {
  if (flag[4]) {
    r.put(
        " 11.3.5(1)    αÎ\\lccÎr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
        "Betondruckfestigkeit\n"_nad,
        b->alpha_lcc);
    r.put(
        " 11.3.5(2)    αÎ\\lctÎr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
        "Betonzugfestigkeit\n"_nad,
        b->alpha_lct);
  }
  // The lines of flag 14 are split into two groups, here and after the torsion line, to keep
  // 11.6.1(2) ahead of 11.6.2(1).
  if (flag[14]) {
    r.put(
        " 11.6.1(1)    CÎ\\lRd,cÎr = %4.2lf / γÎ\\cÎr            Leichtbeton: Beiwerte zur Ermittlung des "
        "Querkraftwiderstandes\n"_nad,
        b->C_lRd_c);
    // Unlike nu_min_line, the formula printed here has no division by γc, so that helper cannot be
    // used for it.
    if (constant(b->v_l_min_mode))
      r.put("              νÎ\\l,minÎr = %-5.3lf                "_nad, b->v_l_min);
    else
      r.put("              νÎ\\l,minÎr = %6.4lf kÎ/3/2Îr fÎ\\lckÎrÎ/1/2Îr  "_nad, b->v_l_min);
    r.text("             \n");
    r.put("              kÎ\\l1Îr = %4.2lf                                 \n"_nad, b->k_l1);
    nu_l_line(r, " 11.6.1(2)    νÎ\\lÎr"_nad, b->nu_l_mode, b->nu_l_shear,
              "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_nad);
  }
  // Shares nu_l_mode with the shear line but has its own value and flag.
  if (flag[12])
    nu_l_line(r, "              νÎ\\lÎr"_nad, b->nu_l_mode, b->nu_l_torsion,
              "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_nad);
  if (flag[14]) {
    if (constant(b->nu_1l_mode))
      r.put(" 11.6.2(1)    νÎ\\1lÎr = %-5.3lf ηÎ\\1Îr                "_nad, b->nu_1l);
    else
      r.put(" 11.6.2(1)    νÎ\\1lÎr = %5.3lf ηÎ\\1Îr (1 - fÎ\\lckÎr/250) "_nad, b->nu_1l);
    r.text("Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    r.text("                                                         Querkrafttragfähigkeit\n"_nad);
  }
  if (flag[5]) {
    r.put(
        " 12.3.1(1)    αÎ\\cc,plÎr = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
        "Betondruckfestigkeit\n"_nad,
        b->alpha_cc_pl);
    r.put(
        "              αÎ\\ct,plÎr = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
        "Betonzugfestigkeit\n"_nad,
        b->alpha_ct_pl);
  }
  if (flag[13]) {
    // There is no mode field for this value: national_mode alone decides between the reference to
    // NA-DE and the stored number.
    if (b->national_mode)
      r.text(
          " 12.6.3(2)    kÎ\\pÎr s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
          "Bemessungsspannung\n"_nad);
    else
      r.put(
          " 12.6.3(2)    kÎ\\pÎr = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
          "Bemessungsspannung\n"_nad,
          by_name(b, "k_p"));
    r.text("                                                         bei der Querkraftbemessung\n");
  }
}

// Designation, full width and table head of the EN 1992-1-2 and EN 1992-2
// parts.
void part_head(NadReport& r, int designation) {
  // Writes the designation as a small table of its own and closes it, then opens the parameter
  // table with NAD_Report_Table_Head. That second table stays open; fire_part and bridge_part each
  // end it after their last line.
  NAD_OLI_reserveSpaceCM(r.stream, 4.0f);
  r.text("#SHOWTABLE\n0 0 1\n");
  r.put(" %s\n", NAD_Standard_Name(designation, 0, 0));
  r.text("0 0 -1 -1\n");
  r.text("#END_OF_TEXT\n");
  NAD_OLI_setYPositionCM(r.stream, 1, -0.5f);
  NAD_OLI_setMarginsCM(r.stream, 1, 0.0f, 0.0f);
  NAD_Report_Table_Head(r);
}

void fire_part(NadReport& r, const NAD_EC2_PARAM* b) {
  part_head(r, kDesignationFire);
  // Class 1 is X and any other number is printed as N. Both texts are 16 characters long and just
  // fill the field.
  r.put(" 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
        b->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  r.text("                                            beziehung bei erhöhten Temperaturen\n"_nad);
  // In the constant mode no number is printed, because the choice between upper and lower limit is
  // left to the design options. Otherwise lambda_c is the position between the limits: 0 gives the
  // lower one, 1 the upper one and 0.5 the middle.
  if (constant(b->lambda_c_mode)) {
    r.text(" 3.3.3(1)     λÎ\\cÎr = λÎ\\coÎr oder λÎ\\cuÎr             "_nad);
    r.text("thermische Leitfähigkeit des Betons\n"_nad);
    r.text(
        "              s. Bemessungsoptionen         λÎ\\coÎr oberer Grenzwert, λÎ\\cuÎr unterer Grenzwert n. "
        "3.3.3(2)\n"_nad);
  } else {
    r.put(" 3.3.3(1)     λÎ\\cÎr = λÎ\\cuÎr + %5.3lf (λÎ\\coÎr-λÎ\\cuÎr)    "_nad, b->lambda_c);
    r.text("thermische Leitfähigkeit des Betons\n"_nad);
    r.text(
        "                                            λÎ\\coÎr oberer Grenzwert, λÎ\\cuÎr unterer Grenzwert n. "
        "3.3.3(2)\n"_nad);
  }
  r.put(" 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
        b->hsc_class_fire);
  r.text("                                                              Festigkeitsreduktion\n");
  if (flag[28])
    r.put(" 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_nad,
          b->k_fire_section);
  if (flag[29]) {
    r.put(
        " 6.4.2.2(2)   kÎ\\mÎr = %-5.3lf                    hochfester Beton: Beiwert für die "
        "Momententragfähigkeit\n"_nad,
        b->k_m_fire);
    r.text("                                                              bei Brandbeanspruchung in der Zugzone\n");
  }
  r.text("#END_OF_TEXT\n");
}

// Prints the EN 1992-2 values from the bridge fields of the block, using the same helpers and the
// same topic flags as the EN 1992-1-1 part. kBuildingRules is not tested, so with both sets
// relevant each topic appears once in either table.
void bridge_part(NadReport& r, const NAD_EC2_PARAM* b) {
  part_head(r, kDesignationBridge);
  if (flag[2])
    r.put(" 3.1.6(101)P  αÎ\\ccÎr = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_nad,
          b->alpha_cc_bridge);
  if (flag[3])
    r.put(" 3.1.6(102)P  αÎ\\ctÎr = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_nad,
          b->alpha_ct_bridge);
  if (flag[10]) {
    r.put(
        " 6.2.2(101)   CÎ\\Rd,cÎr = %5.2lf / γÎ\\cÎr            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_nad,
        b->C_Rd_c_bridge);
    nu_min_line(r, b->v_min_mode_bridge, b->v_min_bridge);
    r.put("              kÎ\\1Îr = %-5.2lf                    \n"_nad, b->k1_shear_bridge);
    strut_lines(r, b->cot_theta_min_bridge, b->cot_theta_max_bridge,
                " 6.2.3(103)   αÎ\\cwÎr = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands "
                "im Druckgurt\n"_nad,
                b->alpha_cw_bridge);
    nu_1_line(r, b->nu_1_mode_bridge, b->nu_1_bridge);
  }
  if (flag[17]) {
    r.put(
        " 6.8.7(101)   kÎ\\1Îr = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit "
        "des\n"_nad,
        b->k1_fatigue_bridge);
    r.text("                                                      Betons\n");
  }
  // The stress limits of 7.2 hang on the flag that also governs αcc, not on a flag of their own.
  if (flag[2]) {
    // Entry i holds the factor k with number i + 1, so k[0] is k1 and k[4] is k5.
    const double* k = b->k_stress;
    r.put(" 7.2(102)     kÎ\\1Îr = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n"_nad,
          k[0]);
    r.put(" 7.2(3)       kÎ\\2Îr = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n"_nad,
          k[1]);
    r.text("                                                        lineares Kriechen\n");
    r.put(" 7.2(3)       kÎ\\3Îr = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_nad, k[2]);
    r.put(" 7.2(3)       kÎ\\4Îr = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_nad,
          k[3]);
    r.text("                                                        indirekte Einwirkungen\n");
    r.put(" 7.2(3)       kÎ\\5Îr = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_nad,
          k[4]);
  }
  if (flag[25]) column_minimum(r, b->As_min_column_mode_bridge, b->As_min_column_bridge, b->As_min_column_lower_bridge);
  r.text("#END_OF_TEXT\n");
}

}  // namespace

// Can be called alone or from NAD_EC2_Report, and therefore fetches the block and refreshes the
// flags itself. It returns 0 without a stream, otherwise the value that the writer holds in last
// at the end.
int NAD_EN1992_1_1_Report(FILE* stream) {
  if (!stream) return 0;
  const NAD_EC2_PARAM* b = Get_NAD_EC2();
  // Runs after Get_NAD_EC2, which prepares the registry, and before the first helper, since all of
  // them read the flags.
  NAD_EC2_Relevance();
  NadReport r{stream};
  NAD_Report_Designation(r, kDesignationBuilding, true);
  NAD_Report_Table_Head(r);

  // From here to the end marker the calls follow the clause order of the standard, which is why
  // single lines stand between the helpers. Everything goes into the one table opened above.
  partial_factor_lines(r, b);
  if (flag[2] && flag[kBuildingRules])
    r.put(" 3.1.6(1)P    αÎ\\ccÎr = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_nad,
          b->alpha_cc);
  if (flag[3] && flag[kBuildingRules])
    r.put(" 3.1.6(2)P    αÎ\\ctÎr = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_nad,
          by_name(b, "alpha_ct"));
  cover_lines(r, b);
  // The block stores the denominator, so a value of 200 is printed as 1/200.
  if (flag[32])
    r.put(" 5.2(6)       θÎ\\0Îr = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_nad,
          b->theta_0_denominator);
  redistribution_lines(r, b);
  if (flag[8]) {
    // Same order of cases as in reinforcement_lines: constant, then the reference to NA-DE, then
    // the formula, here the stored factor divided by the root of n.
    if (constant(b->lambda_lim_mode))
      r.put(" 5.8.3.1(1)   λÎ\\limÎr = %-5.2lf                  "_nad, b->lambda_lim);
    else if (b->national_mode)
      r.text(" 5.8.3.1(1)   λÎ\\limÎr s. NA-DE                 "_nad);
    else
      r.put(" 5.8.3.1(1)   λÎ\\limÎr = %-5.2lf / nÎ/1/2Îr           "_nad, b->lambda_lim);
    r.text("Grenzwert der Schlankheit für Einzeldruckglieder\n"_nad);
  }
  if (flag[9]) {
    r.put(
        " 5.8.6(3)     γÎ\\cEÎr = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"_nad,
        b->gamma_cE);
    r.text("                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
  }
  shear_lines(r, b);
  fatigue_and_serviceability_lines(r, b);
  reinforcement_lines(r, b);
  lightweight_and_plain_lines(r, b);
  // Closes the table that NAD_Report_Table_Head opened; without it the fire or bridge heading
  // would run on inside this table.
  r.text("#END_OF_TEXT\n");
  return r.last;
}

// Writes the title and then up to three parts to one stream: EN 1992-1-1 without a condition, fire
// and bridges if their flags are set. The first part uses a writer of its own on the same stream,
// and its return value is not needed here.
void NAD_EC2_Report(FILE* stream) {
  if (!stream) return;
  const NAD_EC2_PARAM* b = Get_NAD_EC2();  // prepares the store and its registry
  NadReport r{stream};
  NAD_OLI_setFlags(stream, 896);
  NAD_OLI_reserveSpaceCM(stream, 6.0f);
  NAD_Report_Title_Block(r, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_nad);
  NAD_OLI_setYPositionCM(stream, 1, -0.5f);
  // The call is repeated inside NAD_EN1992_1_1_Report; here it makes sure that the two section
  // flags tested below do not depend on that function.
  NAD_EC2_Relevance();
  NAD_EN1992_1_1_Report(stream);
  if (flag[kFireSection]) fire_part(r, b);
  if (flag[kBridgeSection]) bridge_part(r, b);
}
