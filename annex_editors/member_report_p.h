// Private helpers of the member report texts: reading MEMBER_VALUES by
// position, writing the two report streams, the section dimensions and the
// scope that restores the name variables.
#pragma once

#include "member_check.h"
#include "member_report.h"
#include "oliescape.h"

// Escapes of the report texts, written as in the print list: SUB "m,d" RESET is
// "m,d" as a subscript.
#define MR_SUB OLI_ESC_SUB
#define MR_SUP OLI_ESC_SUP
#define MR_END OLI_ESC_RESET

namespace member_report {

// The value at a position, 0 for a null record or a position outside the record.
float value(const MEMBER_VALUES* v, int position);
// The value read as a switch or code: truncated towards zero; 0 when it is not
// a number or lies beyond an int.
int code(const MEMBER_VALUES* v, int position);
// The whole number of value + 0.1 (a stored 1 that reads as 0.99999 counts as 1).
int whole_number(const MEMBER_VALUES* v, int position);
// The position of a quantity of DIN 1052:2008 or of DIN EN 1995.
inline int pick(bool en, int din_position, int en_position) { return en ? en_position : din_position; }

// A text argument that may be null.
inline const char* text(const char* t) { return t ? t : ""; }
// The current indents and names (never null).
const char* member_indent();
const char* stress_indent();
const char* axis_y();
const char* axis_z();
const char* dir_m();
const char* dir_n();

// printf to member_report_file / stress_report_file (nothing while the stream is null).
void member_out(const char* format, ...) __attribute__((format(printf, 1, 2)));
void stress_out(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Section dimensions from positions 20 to 32.
SECTION_DIMS dimensions(const MEMBER_VALUES* v);
// Section values of Section_Properties, the first ten.
struct SectionValues {
  double A, W_T, W_yb, W_yt, W_z1, W_z2, A_Q;
};
SectionValues section_values(int shape, const SECTION_DIMS& dims);

// The section line of a shape (with its line feed), as every section writer has it.
void section_line(int shape, const SECTION_DIMS& dims);
// 1 when the values describe a notch of a rectangle (limit-state standards,
// depth above 0, side 1 to 4).
bool has_notch(int shape, const MEMBER_VALUES* v);
// The notch line: depth, side and the eccentricity it causes (with its line feed).
void notch_line(int side, double depth);
// The eccentricity texts "  e_y = … cm" and ", e_z = … cm" (only those not 0).
void eccentricity_text(double e_y, double e_z);

// The hook's records for a key; false (and nothing written by the caller) when
// the hook is missing or delivers no member or no values.
bool hooked_member(int key, MEMBER_RECORD** member, MEMBER_VALUES** values);

// Sets the four name variables to their initial values now and again when it ends.
class NameScope {
 public:
  NameScope() { Reset_Member_Names(); }
  ~NameScope() { Reset_Member_Names(); }
  NameScope(const NameScope&) = delete;
  NameScope& operator=(const NameScope&) = delete;
};

}  // namespace member_report
