// What the annex editor accepts in each value field of the parameter pages:
// a lower and an upper limit per value, the limits included or not, and the
// value's name for the message that refuses a value outside them.
//
// The limits keep out what no national annex can mean and what the design
// would misread (a partial factor below 1.0 raises every resistance, a zero
// denominator of a deflection limit divides by zero), and catch a slip of the
// decimal point (13 for 1.3). Where the loader of the annex files replaces a
// value (NAD_Check_Values), the editor's limits lie within the loader's, so
// that a value the editor takes is loaded unchanged.
#pragma once

#include <string>
#include <vector>

#include "nad_record.h"

struct NAD_VALUE_LIMIT {
  double* value;  // the double of the record
  double low, high;
  bool low_open, high_open;  // the limit itself is not allowed
  std::string name;          // code page 437, e.g. "Teilsicherheitsbeiwert Vollholz (EN 1995)"
};

// Every double of the record that a parameter page edits, with its limits,
// in the same order for every record.
std::vector<NAD_VALUE_LIMIT> NAD_Value_Limits(NAD_RECORD* record);

// True when the value is a number within the limits.
bool NAD_Value_Allowed(const NAD_VALUE_LIMIT& limit, double value);

// The line that refuses a value (code page 437): the value's name, the value
// entered, the limit it crossed and the value that stays.
std::string NAD_Refusal_Text(const NAD_VALUE_LIMIT& limit, double refused, double kept);

// The record as its annex file keeps it: written in the file's format and
// read back (each value with the decimals of its line). False when that
// fails.
bool NAD_Kept_By_File(const NAD_RECORD& record, NAD_RECORD* kept);
// The line that tells a value taken as the file keeps it (code page 437).
std::string NAD_Rounding_Text(const NAD_VALUE_LIMIT& limit, double typed, double kept);

// Compares the record with the copy taken at the last check: a value that
// changed is first taken as the annex file keeps it (one line in *refusals
// when that rounds it); one that then lies outside its limits gets back the
// copy's value and adds its refusal line to *refusals (may be null). The
// copy then becomes the record. Returns the number of values refused.
int NAD_Refuse_Values(NAD_RECORD* record, NAD_RECORD* accepted, std::vector<std::string>* refusals);

// The values of the parameter pages that differ between two records, one
// line each (code page 437): "name: war 1.3, jetzt 1.35".
std::vector<std::string> NAD_Changed_Values(NAD_RECORD* before, NAD_RECORD* after);
