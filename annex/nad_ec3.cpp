// EN 1993 parameter block: standard and national values, text form,
// comparison, copy and the frame of its report.
#include "nad_ec3.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "codepage.h"
#include "nad_file.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "oliescape.h"
#include "olve.h"

// The design library once read gamma_m1 as element 3 of the block seen as
// doubles; the layout keeps that place (files and older code rely on it).
static_assert(offsetof(NAD_EC3_PARAM, ec3_1) + offsetof(NAD_EC3_1_PARAM, gamma_m1) == 3 * sizeof(double));

// Holds the steel parameters of a national annex: it fills a block with standard or national
// values, writes and reads it as text, compares and copies it, and prints the frame of its report.
// The block has two sub-blocks, each with its own version number, and the block-level functions
// mostly call the matching function of each sub-block. Reading starts from the standard values, so
// whatever a file lacks keeps a usable number, while the version tells the comparison how much was
// really read. The report refreshes the shared flag array here before it calls the registered
// partial reports.
int NAD_EC3_Report_Flags[10] = {};

void NAD_EC3_1_Defaults(NAD_EC3_1_PARAM* p) {
  if (!p) return;
  // Same number as the layout the writer puts out, so a block of standard values counts as
  // complete in the comparison.
  p->version = 4;
  p->gamma_m0 = 1.0;  // EN 1993-1-1, 6.1(1), recommended values
  p->gamma_m1 = 1.0;
  p->gamma_m2 = 1.25;
  p->gamma_m0_acc = 1.0;
  p->gamma_m1_acc = 1.0;
  p->gamma_m2_acc = 1.25;
  p->chi_lt_modified = 0;
  p->kc_value = 1.0;
  p->lambda_lt0 = 0.4;  // 6.3.2.3(1)
  p->beta_lt = 0.75;
  p->kc_from_table = 0;
  p->f_value = 1.0;
  p->f_given = 1;
  p->gamma_m_fi = 1.0;  // EN 1993-1-2, 2.3(1)
}

// Starts from the recommended values and overrides three of them, so a changed standard value also
// reaches the national set unless it is one of these three.
void NAD_EC3_1_Defaults_National(NAD_EC3_1_PARAM* p) {
  if (!p) return;
  NAD_EC3_1_Defaults(p);
  p->gamma_m1 = 1.1;  // DIN EN 1993-1-1/NA, 6.1(1)
  p->gamma_m2_acc = 1.15;
  p->chi_lt_modified = 1;
}

void NAD_EC3_8_Defaults(NAD_EC3_8_PARAM* p) {
  if (!p) return;
  p->version = 4;
  p->gamma_m3 = 1.25;  // EN 1993-1-8, 2.2(2)
  p->gamma_m4 = 1.0;
  p->gamma_m5 = 1.0;
  p->gamma_m6_ser = 1.0;
  p->gamma_m7 = 1.1;
  p->gamma_m3_ser = 1.1;
  p->shear_lag_note = 3;
  p->eta = 1.2;
  p->gamma_mf_tolerant_low = 1.0;
  p->gamma_mf_safe_low = 1.15;
  p->gamma_mf_tolerant_high = 1.15;
  p->gamma_mf_safe_high = 1.35;
  p->gamma_m_ser_crane = 1.0;
}

// No value differs from the standard set here; the function keeps the two sub-blocks symmetrical
// for the caller.
void NAD_EC3_8_Defaults_National(NAD_EC3_8_PARAM* p) { NAD_EC3_8_Defaults(p); }

void NAD_EC3_Defaults(NAD_EC3_PARAM* b) {
  if (!b) return;
  b->na_mode = 0;
  NAD_EC3_1_Defaults(&b->ec3_1);
  NAD_EC3_8_Defaults(&b->ec3_8);
}

void NAD_EC3_Defaults_National(NAD_EC3_PARAM* b) {
  if (!b) return;
  b->na_mode = 1;
  NAD_EC3_1_Defaults_National(&b->ec3_1);
  NAD_EC3_8_Defaults_National(&b->ec3_8);
}

// Changes the mode number only; the parameter values of the block stay as they are.
void NAD_EC3_Set_Mode(int* na_mode, int mode) {
  if (na_mode) *na_mode = mode;
}

void NAD_EC3_1_Write(FILE* s, const NAD_EC3_1_PARAM* p) {
  if (!s || !p) return;
  // The layout number written is fixed and does not come from p->version, because a block read
  // from an older file is still written with all fields of layout 4.
  std::fprintf(s, " %d", 4);
  for (double v : {p->gamma_m0, p->gamma_m1, p->gamma_m2, p->gamma_m0_acc, p->gamma_m1_acc, p->gamma_m2_acc})
    std::fprintf(s, " %lf", v);
  std::fprintf(s, " %d", p->chi_lt_modified);
  std::fprintf(s, " %lf\n", p->kc_value);
  // Order and types must match the fscanf call in NAD_EC3_1_Read, since the values carry no names
  // in the file.
  std::fprintf(s, " %lf %lf %d %lf %d %lf\n", p->lambda_lt0, p->beta_lt, p->kc_from_table, p->f_value, p->f_given,
               p->gamma_m_fi);
}

void NAD_EC3_8_Write(FILE* s, const NAD_EC3_8_PARAM* p) {
  if (!s || !p) return;
  std::fprintf(s, " %d", 4);
  for (double v : {p->gamma_m3, p->gamma_m4, p->gamma_m5, p->gamma_m6_ser, p->gamma_m7, p->gamma_m3_ser})
    std::fprintf(s, " %lf", v);
  std::fprintf(s, "\n");
  std::fprintf(s, " %d %lf\n", p->shear_lag_note, p->eta);
  for (double v : {p->gamma_mf_tolerant_low, p->gamma_mf_safe_low, p->gamma_mf_tolerant_high, p->gamma_mf_safe_high})
    std::fprintf(s, " %lf", v);
  std::fprintf(s, "\n");
  std::fprintf(s, " %lf\n", p->gamma_m_ser_crane);
}

void NAD_EC3_Write(FILE* s, const NAD_EC3_PARAM* b) {
  if (!s || !b) return;
  std::fprintf(s, " EC3-1 Parameter\n");
  NAD_EC3_1_Write(s, &b->ec3_1);
  std::fprintf(s, " EC3-8 Parameter\n");
  NAD_EC3_8_Write(s, &b->ec3_8);
}

namespace {

// Stops at the first value that cannot be read; fields before it hold the new values, the rest
// keep what they had.
bool read_doubles(FILE* s, std::initializer_list<double*> fields) {
  for (double* f : fields)
    if (std::fscanf(s, "%lf", f) != 1) return false;
  return true;
}

bool read_int(FILE* s, int* v) { return std::fscanf(s, "%d", v) == 1; }

}  // namespace

// Each layout only appended values, so the version decides how far to read. A version 2 section
// gives six factors and chi_lt_modified, while kc_value stays 1.0 and lambda_lt0 stays 0.4.
int NAD_EC3_1_Read(FILE* s, NAD_EC3_1_PARAM* p) {
  if (!s || !p) return 1;
  NAD_EC3_1_Defaults(p);
  // Stays 0 if not even the version number can be read, which marks the sub-block as not read.
  p->version = 0;
  int v = 0;
  if (!read_int(s, &v)) return 1;
  p->version = v;
  if (!read_doubles(s, {&p->gamma_m0, &p->gamma_m1, &p->gamma_m2})) return 1;
  if (v >= 1 && !read_doubles(s, {&p->gamma_m0_acc, &p->gamma_m1_acc, &p->gamma_m2_acc})) return 1;
  if (v >= 2 && !read_int(s, &p->chi_lt_modified)) return 1;
  if (v >= 3 && !read_doubles(s, {&p->kc_value})) return 1;
  if (v >= 4) {
    // The last line counts as failed only when the file ends before it.
    const int n = std::fscanf(s, "%lf%lf%d%lf%d%lf", &p->lambda_lt0, &p->beta_lt, &p->kc_from_table, &p->f_value,
                              &p->f_given, &p->gamma_m_fi);
    // A line that breaks off after two numbers gives n = 2 and still succeeds; the other four
    // fields keep their standard values.
    if (n == EOF) return 1;
  }
  return 0;
}

int NAD_EC3_8_Read(FILE* s, NAD_EC3_8_PARAM* p) {
  if (!s || !p) return 1;
  NAD_EC3_8_Defaults(p);
  p->version = 0;
  int v = 0;
  if (!read_int(s, &v)) return 1;
  p->version = v;
  if (!read_doubles(s, {&p->gamma_m3, &p->gamma_m4, &p->gamma_m5, &p->gamma_m6_ser, &p->gamma_m7, &p->gamma_m3_ser}))
    return 1;
  // Version 1 adds nothing in this sub-block, so its files end after the six factors.
  if (v >= 2 && (!read_int(s, &p->shear_lag_note) || !read_doubles(s, {&p->eta}))) return 1;
  if (v >= 3 && !read_doubles(s, {&p->gamma_mf_tolerant_low, &p->gamma_mf_safe_low, &p->gamma_mf_tolerant_high,
                                  &p->gamma_mf_safe_high}))
    return 1;
  if (v >= 4 && !read_doubles(s, {&p->gamma_m_ser_crane})) return 1;
  return 0;
}

int NAD_EC3_Read(FILE* s, NAD_EC3_PARAM* b, int status) {
  if (!b) return 1;
  b->na_mode = 0;
  NAD_EC3_1_Defaults(&b->ec3_1);
  NAD_EC3_8_Defaults(&b->ec3_8);
  // The defaults set version 4; 0 says that nothing has come from a file yet. This happens before
  // the stream check, so a null stream still leaves standard values.
  b->ec3_1.version = 0;
  b->ec3_8.version = 0;
  if (!s) return 1;
  if (status == 0) {
    if (Find_NAD_Section(s, " EC3 Parameter", "#NAD", nullptr) == 1) {
      // With the mode read, control goes on to the tagged search below, which is shared with annex
      // files.
      if (!read_int(s, &b->na_mode)) return 1;
    } else {
      // Here a single tag is followed by the mode, the complete first sub-block and six bare
      // factors. Without the tag the standard values stand and the result is 0.
      if (Find_NAD_Section(s, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 0;
      if (!read_int(s, &b->na_mode)) return 1;
      const int result = NAD_EC3_1_Read(s, &b->ec3_1);
      if (result != 0) return result;
      double* fields[6] = {&b->ec3_8.gamma_m3,     &b->ec3_8.gamma_m4, &b->ec3_8.gamma_m5,
                           &b->ec3_8.gamma_m6_ser, &b->ec3_8.gamma_m7, &b->ec3_8.gamma_m3_ser};
      // A short list is accepted. ec3_8.version stays 0 on this path, so NAD_EC3_8_Differs does
      // not compare these factors.
      for (double* f : fields)
        if (std::fscanf(s, "%lf", f) != 1) break;
      return 0;
    }
  }
  const int found = Find_NAD_Section(s, " EC3-1 Parameter", "#NAD", nullptr);
  // Any search result other than 1 is passed to the caller unchanged.
  if (found != 1) return found;
  const int result = NAD_EC3_1_Read(s, &b->ec3_1);
  if (result != 0) return result;
  // A missing second section is no failure: that sub-block keeps its standard values and version
  // 0.
  if (Find_NAD_Section(s, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 0;
  return NAD_EC3_8_Read(s, &b->ec3_8);
}

namespace {
// Absolute tolerance, wide enough for the six decimals of the text form: 1.1 and 1.10005 count as
// equal, 1.1 and 1.15 do not.
bool apart(double a, double b) { return std::fabs(a - b) > 0.0001; }
}  // namespace

int NAD_EC3_1_Differs(const NAD_EC3_1_PARAM* a, const NAD_EC3_1_PARAM* b) {
  if (!a || !b) return 1;
  // Below version 2 a file held no chi_lt_modified, so such a sub-block is reported as equal
  // whatever its values are.
  if (a->version < 2 || b->version < 2) return 0;
  if (apart(a->gamma_m0, b->gamma_m0) || apart(a->gamma_m1, b->gamma_m1) || apart(a->gamma_m2, b->gamma_m2) ||
      apart(a->gamma_m0_acc, b->gamma_m0_acc) || apart(a->gamma_m1_acc, b->gamma_m1_acc) ||
      apart(a->gamma_m2_acc, b->gamma_m2_acc) || apart(a->kc_value, b->kc_value) ||
      apart(a->lambda_lt0, b->lambda_lt0) || apart(a->beta_lt, b->beta_lt) || apart(a->f_value, b->f_value) ||
      apart(a->gamma_m_fi, b->gamma_m_fi))
    return 1;
  return a->chi_lt_modified != b->chi_lt_modified || a->kc_from_table != b->kc_from_table || a->f_given != b->f_given
             ? 1
             : 0;
}

int NAD_EC3_8_Differs(const NAD_EC3_8_PARAM* a, const NAD_EC3_8_PARAM* b) {
  if (!a || !b) return 1;
  if (a->version <= 0 || b->version <= 0) return 0;
  if (apart(a->gamma_m3, b->gamma_m3) || apart(a->gamma_m4, b->gamma_m4) || apart(a->gamma_m5, b->gamma_m5) ||
      apart(a->gamma_m6_ser, b->gamma_m6_ser) || apart(a->gamma_m7, b->gamma_m7) ||
      apart(a->gamma_m3_ser, b->gamma_m3_ser) || apart(a->eta, b->eta) ||
      apart(a->gamma_mf_tolerant_low, b->gamma_mf_tolerant_low) || apart(a->gamma_mf_safe_low, b->gamma_mf_safe_low) ||
      apart(a->gamma_mf_tolerant_high, b->gamma_mf_tolerant_high) ||
      apart(a->gamma_mf_safe_high, b->gamma_mf_safe_high) || apart(a->gamma_m_ser_crane, b->gamma_m_ser_crane))
    return 1;
  return a->shear_lag_note != b->shear_lag_note ? 1 : 0;
}

int NAD_EC3_Differs(const NAD_EC3_PARAM* a, const NAD_EC3_PARAM* b) {
  if (!a || !b) return 1;
  // The mode is compared first and regardless of the versions, so blocks with equal values but
  // different modes differ.
  if (a->na_mode != b->na_mode) return 1;
  return NAD_EC3_1_Differs(&a->ec3_1, &b->ec3_1) || NAD_EC3_8_Differs(&a->ec3_8, &b->ec3_8) ? 1 : 0;
}

// Field copies of the two sub-blocks (the version of the target stays).
void NAD_EC3_1_Copy(NAD_EC3_1_PARAM* target, const NAD_EC3_1_PARAM* source) {
  if (!target || !source) return;
  // The struct assignment overwrites the version too, so it is saved here and put back afterwards.
  const int version = target->version;
  *target = *source;
  target->version = version;
}

void NAD_EC3_8_Copy(NAD_EC3_8_PARAM* target, const NAD_EC3_8_PARAM* source) {
  if (!target || !source) return;
  const int version = target->version;
  *target = *source;
  target->version = version;
}

// na_mode of the target stays, so NAD_EC3_Differs can still return 1 after a copy.
void NAD_EC3_Copy(NAD_EC3_PARAM* target, const NAD_EC3_PARAM* source) {
  if (!target || !source) return;
  NAD_EC3_1_Copy(&target->ec3_1, &source->ec3_1);
  NAD_EC3_8_Copy(&target->ec3_8, &source->ec3_8);
}

void NAD_EC3_Relevance(void) {
  // Cleared first, so no flag from an earlier annex or application survives when the branch below
  // is not taken.
  for (int& f : NAD_EC3_Report_Flags) f = 0;
  if (NAD_App_Has_Flags()) {
    for (int i = 0; i < 10; ++i) NAD_EC3_Report_Flags[i] = NAD_Is_Relevant(3, i);
  }
  // A registered application without flag strings: the maker's fixed list of
  // application numbers is not part of the registry data here, so no flag is set.
}

void NAD_EC3_Report(FILE* stream) {
  if (!stream || !Get_NAD_EC3()) return;
  NAD_EC3_Relevance();
  NAD_OLI_setFlags(stream, 896);
  NAD_OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
  NAD_OLI_reserveSpaceCM(stream, 6.0f);
  Print_To_File(stream, "#SHOWTABLE\n1 1 0\n");
  Print_To_File(stream, "%s", " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_dos);
  Print_To_File(stream, " %s\n", OliAsTyped(Get_NAD_Activ_Name()).c_str());  // the name as it was given
  Print_To_File(stream, "0 0 -1 -1\n");
  Print_To_File(stream, "#END_OF_TEXT\n");
  NAD_OLI_setYPositionCM(stream, 1, -0.5f);
  const NAD_EDITOR_REPORTS* reports = Get_NAD_Editor_Reports();
  // Partial reports print in this fixed order below the heading; an entry that is null is left
  // out.
  for (NAD_REPORT_FN report :
       {reports->ec3_1, reports->en1993_1_8, reports->en1993_1_5, reports->en1993_1_9, reports->en1993_6})
    if (report) report(stream);
}
