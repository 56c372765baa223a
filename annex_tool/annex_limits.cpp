/*
 * Builds, for one annex record, a list of its adjustable numbers, each as a pointer into the
 * record with a permitted range and a German name in the DOS code page, and uses that list to
 * check edits. NAD_Value_Limits runs the tables of the individual Eurocodes in a fixed order, so
 * equal positions in the lists of two records mean the same value. NAD_Changed_Values and
 * NAD_Refuse_Values rely on this when they walk lists in parallel. NAD_Refuse_Values also sends
 * the record through the annex file format in memory, takes over the precision the file keeps, and
 * puts back the old value where a new one is out of range.
 */
#include "annex_limits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codepage.h"
#include "nad_file.h"

namespace {

// A number as the message shows it: up to four decimals, trailing zeros
// dropped but one.
std::string shown(double v) {
  // Infinities and NaN would otherwise be printed as "inf" or "nan" in a German sentence.
  if (!std::isfinite(v)) return "keine Zahl";
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", v);
  // 1.35 is printed as "1.3500" and cut to "1.35"; 2 is printed as "2.0000" and stops at "2.0",
  // because the zero after the point stays.
  std::string s = text;
  while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

// Appends to a list it does not own; the vector must outlive the Adder.
struct Adder {
  std::vector<NAD_VALUE_LIMIT>* out;
  // An open end excludes the bound itself: low 0.0 with low_open refuses 0.0 but takes 0.01. The
  // name must already be in the DOS code page, since the message functions insert it unconverted.
  void add(double* value, double low, double high, bool low_open, bool high_open, const std::string& name) {
    out->push_back({value, low, high, low_open, high_open, name});
  }
  // A partial factor: at least 1.0 (below it the resistance would exceed
  // the characteristic one), at most 10 (a slipped decimal point).
  void partial_factor(double* value, const std::string& name) { add(value, 1.0, 10.0, false, false, name); }
};

// The order is that of the first index of k_mod; the second index is the service class less one.
const char* const kLoadDurations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
// The order is that of the index within each deflection limit array: 0 is the single span, 1 the
// cantilever.
const char* const kSpans[2] = {"Einfeldträger", "Kragarm"};

// For texts put together at run time; literals with umlauts carry the suffix _dos instead. Pure
// ASCII texts need neither, as their bytes are the same in code page 437.
std::string dos(const char* utf8) { return cp437::from_utf8(utf8); }

void ec5_limits(Adder& a, NAD_EC5_PARAM& e) {
  const struct {
    double* value;
    const char* what;
  } factors[] = {
      {&e.gamma_m_solid_timber, "Vollholz"},
      {&e.gamma_m_glulam, "Brettschichtholz"},
      {&e.gamma_m_clt, "Brettsperrholz"},
      {&e.gamma_m_lvl_plywood_osb, "LVL, Sperrholz, OSB"},
      {&e.gamma_m_particle_board, "Spanplatten"},
      {&e.gamma_m_hard_fibreboard, "Harte Faserplatten"},
      {&e.gamma_m_medium_fibreboard, "Mittelharte Faserplatten"},
      {&e.gamma_m_mdf, "MDF-Faserplatten"},
      {&e.gamma_m_soft_fibreboard, "Weiche Faserplatten"},
      {&e.gamma_m_connections, "Verbindungen"},
      {&e.gamma_m_punched_metal_plates, "Nagelplatten"},
      {&e.gamma_m_steel_in_connections, "Stahl in Verbindungen"},
      {&e.gamma_m_gypsum_boards, "Gipskarton"},
      {&e.gamma_m_accidental, "außergewöhnliche Kombinationen"},
      {&e.gamma_m_fire, "Brandschutz"},
  };
  // The text is joined in UTF-8 first and converted once as a whole; mixing converted and
  // unconverted parts would spoil the umlauts.
  for (const auto& f : factors)
    a.partial_factor(f.value, dos((std::string("Teilsicherheitsbeiwert ") + f.what + " (EN 1995)").c_str()));
  // k_mod of EN 1995-1-1 Table 3.1 reaches 1.10 for very short actions; no
  // annex goes beyond it, and a larger value would raise every resistance.
  for (int kled = 0; kled < 5; ++kled)
    for (int sc = 0; sc < 3; ++sc)
      a.add(&e.k_mod[kled][sc], 0.0, 1.1, true, false,
            dos((std::string("k_mod, Lasteinwirkungsdauer ") + kLoadDurations[kled] + ", Nutzungsklasse " +
                 std::to_string(sc + 1) + " (EN 1995)")
                    .c_str()));
  for (int sc = 0; sc < 3; ++sc)
    a.add(&e.k_def[sc], 0.0, 10.0, false, false, "k_def, Nutzungsklasse " + std::to_string(sc + 1) + " (EN 1995)");
  // The values are the x in l/x, so a larger number is the stricter limit: x = 300 allows 20 mm on
  // a 6 m span. The lower bound of 1 keeps out a division by zero and deflections longer than the
  // span itself.
  double* const limits[3] = {e.w_inst_limit, e.w_fin_limit, e.w_net_fin_limit};
  const char* const names[3] = {"w_inst", "w_fin", "w_net,fin"};
  for (int i = 0; i < 3; ++i)
    for (int span = 0; span < 2; ++span)
      a.add(&limits[i][span], 1.0, 10000.0, false, false,
            dos((std::string("Verformungsgrenzwert ") + names[i] + " = l/x, " + kSpans[span] + " (EN 1995)").c_str()));
  a.add(&e.k_cr_solid_glulam, 0.0, 1.0, true, false, "k_cr, Voll- und Brettschichtholz (EN 1995)");
  a.add(&e.k_cr_other, 0.0, 1.0, true, false, "k_cr, andere Baustoffe (EN 1995)"_dos);
  a.add(&e.k_shape_factor, 0.0, 10.0, false, false, "Faktor von h/b in k_shape (EN 1995)");
  a.add(&e.k_shape_max, 1.0, 10.0, false, false, "Größtwert von k_shape (EN 1995)"_dos);
  a.add(&e.ltb_factor_glulam, 0.0, 10.0, true, false, "Faktor NCI Zu 6.3.3(2) (EN 1995)"_dos);
}

void ec3_limits(Adder& a, NAD_EC3_PARAM& e) {
  NAD_EC3_1_PARAM& p = e.ec3_1;
  a.partial_factor(&p.gamma_m0, "Teilsicherheitsbeiwert M0 (EN 1993-1-1)");
  a.partial_factor(&p.gamma_m1, "Teilsicherheitsbeiwert M1 (EN 1993-1-1)");
  a.partial_factor(&p.gamma_m2, "Teilsicherheitsbeiwert M2 (EN 1993-1-1)");
  a.partial_factor(&p.gamma_m0_acc, "Teilsicherheitsbeiwert M0, außergewöhnlich (EN 1993-1-1)"_dos);
  a.partial_factor(&p.gamma_m1_acc, "Teilsicherheitsbeiwert M1, außergewöhnlich (EN 1993-1-1)"_dos);
  a.partial_factor(&p.gamma_m2_acc, "Teilsicherheitsbeiwert M2, außergewöhnlich (EN 1993-1-1)"_dos);
  a.add(&p.kc_value, 0.0, 1.0, true, false, "Korrekturbeiwert k_c (EN 1993-1-1)");
  a.add(&p.lambda_lt0, 0.0, 1.0, false, false, "Plateaulänge Lambda_LT,0 (EN 1993-1-1)"_dos);
  a.add(&p.beta_lt, 0.0, 1.0, true, false, "Beiwert Beta (EN 1993-1-1)");
  a.add(&p.f_value, 0.0, 1.0, true, false, "Modifikationsbeiwert f (EN 1993-1-1)");
  a.partial_factor(&p.gamma_m_fi, "Teilsicherheitsbeiwert M,fi (EN 1993-1-2)");
  NAD_EC3_8_PARAM& q = e.ec3_8;
  a.partial_factor(&q.gamma_m3, "Teilsicherheitsbeiwert M2/M3 (EN 1993-1-8)");
  a.partial_factor(&q.gamma_m4, "Teilsicherheitsbeiwert M4 (EN 1993-1-8)");
  a.partial_factor(&q.gamma_m5, "Teilsicherheitsbeiwert M5 (EN 1993-1-8)");
  a.partial_factor(&q.gamma_m6_ser, "Teilsicherheitsbeiwert M6,ser (EN 1993-1-8)");
  a.partial_factor(&q.gamma_m7, "Teilsicherheitsbeiwert M7 (EN 1993-1-8)");
  a.partial_factor(&q.gamma_m3_ser, "Teilsicherheitsbeiwert M3,ser (EN 1993-1-8)");
  // Not a partial factor, so it gets its own narrower range: 1.0 and 2.0 are both accepted, 2.1 is
  // refused.
  a.add(&q.eta, 1.0, 2.0, false, false, "Beiwert Eta (EN 1993-1-5)");
  a.partial_factor(&q.gamma_mf_tolerant_low, "Teilsicherheitsbeiwert Mf (EN 1993-1-9)");
  a.partial_factor(&q.gamma_mf_safe_low, "Teilsicherheitsbeiwert Mf (EN 1993-1-9)");
  a.partial_factor(&q.gamma_mf_tolerant_high, "Teilsicherheitsbeiwert Mf (EN 1993-1-9)");
  a.partial_factor(&q.gamma_mf_safe_high, "Teilsicherheitsbeiwert Mf (EN 1993-1-9)");
  a.partial_factor(&q.gamma_m_ser_crane, "Teilsicherheitsbeiwert M,ser (EN 1993-6)");
}

void ec6_limits(Adder& a, NAD_EC6_PARAM& e) {
  a.partial_factor(&e.gamma_m, "Teilsicherheitsbeiwert Mauerwerk, ständig und vorübergehend (EN 1996)"_dos);
  a.partial_factor(&e.gamma_m_acc, "Teilsicherheitsbeiwert Mauerwerk, außergewöhnlich (EN 1996)"_dos);
  a.partial_factor(&e.gamma_m_seismic, "Teilsicherheitsbeiwert Mauerwerk, Erdbeben (EN 1996)");
  a.partial_factor(&e.gamma_m_sls, "Teilsicherheitsbeiwert Mauerwerk, Gebrauchstauglichkeit (EN 1996)");
}

void ec9_limits(Adder& a, NAD_EC9_PARAM& e) {
  a.partial_factor(&e.gamma_m0, "Teilsicherheitsbeiwert M0 (EN 1999)");
  a.partial_factor(&e.gamma_m1, "Teilsicherheitsbeiwert M1 (EN 1999)");
  a.partial_factor(&e.gamma_m2, "Teilsicherheitsbeiwert M2 (EN 1999)");
  a.partial_factor(&e.gamma_mp, "Teilsicherheitsbeiwert Mp, Bolzenverbindungen (EN 1999)");
  a.partial_factor(&e.gamma_mw, "Teilsicherheitsbeiwert Mw, Schweißverbindungen (EN 1999)"_dos);
  a.partial_factor(&e.gamma_ms_ser, "Teilsicherheitsbeiwert Ms,ser (EN 1999)");
  a.partial_factor(&e.gamma_ms_ult, "Teilsicherheitsbeiwert Ms,ult (EN 1999)");
  a.partial_factor(&e.gamma_ma, "Teilsicherheitsbeiwert Ma, geklebte Verbindungen (EN 1999)");
  a.partial_factor(&e.gamma_mp_ser, "Teilsicherheitsbeiwert Mp,ser (EN 1999)");
  a.add(&e.c_constant, 0.0, 10.0, true, false, "Konstante C (EN 1999)");
}

// EN 1990: partial factors of actions may be 0 (favourable actions), the
// combination factors lie between 0 and 1.
void ec0_limits(Adder& a, NAD_EC0_PARAM& e) {
  const std::string building = "Teilsicherheitsbeiwert einer Einwirkung, Hochbau (EN 1990)";
  const std::string bridge = "Teilsicherheitsbeiwert einer Einwirkung, Brückenbau (EN 1990)"_dos;
  // The loops here must run by reference: the address of v goes into the list, and with a copy it
  // would point to a dead local instead of the record.
  for (auto& situation : e.building_factors)
    for (auto& action : situation)
      for (double& v : action) a.add(&v, 0.0, 10.0, false, false, building);
  for (auto& category : e.building_psi)
    for (double& v : category) a.add(&v, 0.0, 1.0, false, false, "Kombinationsbeiwert, Hochbau (EN 1990)");
  for (auto& situation : e.bridge_factors)
    for (auto& action : situation)
      for (double& v : action) a.add(&v, 0.0, 10.0, false, false, bridge);
  for (auto& action : e.road_bridge_psi)
    for (double& v : action) a.add(&v, 0.0, 1.0, false, false, "Kombinationsbeiwert, Straßenbrücken (EN 1990)"_dos);
  for (auto& action : e.footbridge_psi)
    for (double& v : action) a.add(&v, 0.0, 1.0, false, false, "Kombinationsbeiwert, Fußgängerbrücken (EN 1990)"_dos);
  // The middle values of the rows with the factor a (LM 71, SW/0 and the
  // earth pressure) are not shown; they keep what the file holds.
  for (int i = 0; i < NAD_EC0_RAIL_ACTIONS; ++i)
    for (int k = 0; k < 3; ++k) {
      // A skipped cell gets no entry in the list, so NAD_Changed_Values does not report it and
      // NAD_Refuse_Values passes it on untested.
      if (k == 1 && (i == 0 || i == 1 || i == 8)) continue;
      a.add(&e.railway_bridge_psi[i][k], 0.0, 1.0, false, false, "Kombinationsbeiwert, Eisenbahnbrücken (EN 1990)"_dos);
    }
  for (double& v : e.railway_a) a.add(&v, 0.0, 1.0, false, false, "Faktor a, Eisenbahnbrücken (EN 1990)");
}

// EN 1992: the partial factors as above; every other value (covers in cm,
// coefficients, arguments of the functions) is not negative.
void ec2_limits(Adder& a, NAD_EC2_PARAM& e) {
  int count = 0;
  // The field table gives name, type and byte offset of each value, so a double field added to it
  // gets a limit here without further code, chosen by its name.
  const NAD_EC2_FIELD* fields = NAD_EC2_Fields(&count);
  for (int i = 0; i < count; ++i) {
    const NAD_EC2_FIELD& f = fields[i];
    // Integer fields must be left out, because the pointer below reads and writes eight bytes as a
    // double.
    if (f.is_int || (f.flags & NAD_EC2_NOT_COMPARED)) continue;
    // The offset counts in bytes from the start of NAD_EC2_PARAM, hence the step through char*.
    double* v = reinterpret_cast<double*>(reinterpret_cast<char*>(&e) + f.offset);
    const std::string field = f.field_name;
    const std::string name = "Wert " + field + " (EN 1992)";
    // rfind with position 0 tests the prefix only; a name with "gamma_" further inside falls
    // through to the general range.
    if (field.rfind("gamma_", 0) == 0)
      a.partial_factor(v, "Teilsicherheitsbeiwert " + field + " (EN 1992)");
    else if (field == "theta_0_denominator")
      a.add(v, 1.0, 10000.0, false, false, name);
    else
      a.add(v, 0.0, 1000.0, false, false, name);
  }
}

}  // namespace

// The pointers lead into *r, so the list is valid only as long as the record stays in place, and
// writing through it changes the record. Which entries are made, and in what order, must never
// depend on the values in the record, or the lists of two records would no longer match by index.
// A null record gives an empty list.
std::vector<NAD_VALUE_LIMIT> NAD_Value_Limits(NAD_RECORD* r) {
  std::vector<NAD_VALUE_LIMIT> out;
  if (!r) return out;
  Adder a{&out};
  ec0_limits(a, r->ec0);
  ec2_limits(a, r->ec2);
  ec3_limits(a, r->ec3);
  ec5_limits(a, r->ec5);
  ec6_limits(a, r->ec6);
  ec9_limits(a, r->ec9);
  return out;
}

bool NAD_Value_Allowed(const NAD_VALUE_LIMIT& l, double v) {
  // NaN has to be caught first: every comparison with it is false, so it would pass both range
  // tests below.
  if (!std::isfinite(v)) return false;
  if (l.low_open ? v <= l.low : v < l.low) return false;
  if (l.high_open ? v >= l.high : v > l.high) return false;
  return true;
}

// Expects a value that NAD_Value_Allowed has refused. What is neither non-finite nor too low is
// taken to be too high, so a permitted value would get the text about the upper bound. For k_mod,
// 0 gives "größer als 0.0" and 1.2 gives "höchstens 1.1".
std::string NAD_Refusal_Text(const NAD_VALUE_LIMIT& l, double refused, double kept) {
  std::string rule;
  if (!std::isfinite(refused))
    rule = "das ist keine Zahl";
  else if (l.low_open ? refused <= l.low : refused < l.low)
    rule = l.low_open ? "der Wert muss größer als " + shown(l.low) + " sein"
                      : "der Wert muss mindestens " + shown(l.low) + " betragen";
  else
    rule = l.high_open ? "der Wert muss kleiner als " + shown(l.high) + " sein"
                       : "der Wert darf höchstens " + shown(l.high) + " betragen";
  // Only the new parts are converted; l.name is in the DOS code page already, and a second
  // conversion would misread its umlauts.
  return l.name + ": " + shown(refused) + " wird nicht übernommen, "_dos + dos(rule.c_str()) + "; es bleibt " +
         shown(kept) + ".";
}

// Finds out what the file format keeps by writing the record to memory and reading it back, so no
// precision has to be repeated here. Returns false if a stream cannot be opened or the reader does
// not return 1; *kept is then not to be relied on.
bool NAD_Kept_By_File(const NAD_RECORD& record, NAD_RECORD* kept) {
  if (!kept) return false;
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out = ::open_memstream(&buffer, &size);
  if (!out) return false;
  Write_NAD_File(out, &record);
  // Closing the stream flushes it and makes buffer and size final; they must not be used for
  // reading before this.
  std::fclose(out);
  FILE* in = buffer ? ::fmemopen(buffer, size, "r") : nullptr;
  *kept = record;
  // *kept starts as a copy of the record, so whatever the reader does not set keeps the record's
  // value.
  const bool read = in && Read_NAD_File(in, kept) == 1;
  if (in) std::fclose(in);
  // The memory from open_memstream belongs to the caller, and it may go only after the reading
  // stream on it is closed.
  std::free(buffer);
  return read;
}

std::string NAD_Rounding_Text(const NAD_VALUE_LIMIT& l, double typed, double kept) {
  return l.name + ": " + shown(typed) + " wird als " + shown(kept) +
         " übernommen; mehr Nachkommastellen hält die Datei des Nationalen Anhangs nicht."_dos;
}

std::vector<std::string> NAD_Changed_Values(NAD_RECORD* before, NAD_RECORD* after) {
  std::vector<std::string> lines;
  if (!before || !after) return lines;
  const std::vector<NAD_VALUE_LIMIT> was = NAD_Value_Limits(before);
  const std::vector<NAD_VALUE_LIMIT> now = NAD_Value_Limits(after);
  for (size_t i = 0; i < now.size() && i < was.size(); ++i) {
    const double a = *was[i].value, b = *now[i].value;
    // NaN is unequal to itself, so without the second test an unchanged NaN would be reported as a
    // change.
    if (a == b || (std::isnan(a) && std::isnan(b))) continue;
    lines.push_back(now[i].name + ": war " + shown(a) + ", jetzt " + shown(b));
  }
  return lines;
}

// Checks the values in *record that differ from *accepted, corrects them in place and then makes
// *accepted equal to *record. Returns the number of values refused; values merely rounded add a
// text but do not count. refusals may be null if no texts are wanted.
int NAD_Refuse_Values(NAD_RECORD* record, NAD_RECORD* accepted, std::vector<std::string>* refusals) {
  if (!record || !accepted) return 0;
  const std::vector<NAD_VALUE_LIMIT> now = NAD_Value_Limits(record);
  const std::vector<NAD_VALUE_LIMIT> before = NAD_Value_Limits(accepted);
  // The values as the annex file keeps them: a value typed with more
  // decimals than its line of the file holds is taken as the file keeps it,
  // so that the value shown, saved and used is one value.
  static NAD_RECORD kept;
  // Taken before the loop changes anything, so the file's version is that of the values as typed.
  // If it fails, the rounding step is left out and only the ranges are checked.
  const bool have_kept = NAD_Kept_By_File(*record, &kept);
  const std::vector<NAD_VALUE_LIMIT> file = NAD_Value_Limits(&kept);
  int refused = 0;
  for (size_t i = 0; i < now.size() && i < before.size(); ++i) {
    double v = *now[i].value;
    const double old = *before[i].value;
    const bool same = v == old || (std::isnan(v) && std::isnan(old));
    // An unchanged value is not tested, so one that was already outside its range stays and does
    // not block other edits.
    if (same) continue;
    // The typed value must be in range before it is rounded: a k_mod of 1.10001 is refused even if
    // the file would keep it as 1.1.
    if (have_kept && i < file.size() && std::isfinite(v) && std::isfinite(*file[i].value) && *file[i].value != v &&
        NAD_Value_Allowed(now[i], v)) {
      const double k = *file[i].value;
      if (refusals) refusals->push_back(NAD_Rounding_Text(now[i], v, k));
      *now[i].value = v = k;
    }
    // Tests again after rounding, since the kept value can leave the range: a tiny k_mod that the
    // file keeps as 0 meets the open lower bound and is refused.
    if (NAD_Value_Allowed(now[i], v)) continue;
    if (refusals) refusals->push_back(NAD_Refusal_Text(now[i], v, old));
    *now[i].value = old;
    ++refused;
  }
  *accepted = *record;
  return refused;
}
