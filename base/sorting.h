// Sorting with a fixed tolerance, decimal rounding, a guarded power, linear
// interpolation in tables of doubles and a digit count: plain functions on
// caller-owned arrays. Two keys are equal when they differ by less than
// 0.00001 (both bounds strict).
#pragma once

extern "C" {

// Key arrays of the index sort in progress (read by the index comparators).
extern const double* SortKeyValues;
extern const int* SortKeyInts;

// 10^0 .. 10^18; RoundToDecimals uses the entries 0 to 13.
extern const double PowersOfTen[19];

void SortIndexByValue(const double* values, int* index, int n);
void SortIndexByValueDir(int n, const double* values, int* index, int ascending);
void SortIndexByIntValue(int n, const int* values, int* index, int ascending);
void SortValues(int n, double* values, int ascending);
int SortUniqueValues(int n, double* values, int ascending, int decimals);
void SortValuePairs(int n, double* keys, int ascending, double* values, int secondary, int decimals);
void SwapValues(double* a, double* b);
int IndexOfExtreme(int n, const double* values, int largest);

// x rounded to n decimals, halves towards plus infinity.
double RoundToDecimals(double x, int n);
double PowerOrZero(double x, double y);
double InterpolateTable1D(const double* table, int nrows, int stride, double x, int keycol, int valcol,
                          int extrapolate);
double InterpolateTable2D(const double* table, int nrows, int ncols, double xrow, double ycol, int extrapolate);
int CountDigits(int a);

// Comparators of the sorts (qsort form): 0 for equal keys, 1 when the first
// comes after the second in the comparator's order, else -1.
int CompareIndexByValueAsc(const void* a, const void* b);
int CompareIndexByValueDesc(const void* a, const void* b);
int CompareIndexByIntAsc(const void* a, const void* b);
int CompareIndexByIntDesc(const void* a, const void* b);
int CompareValueAsc(const void* a, const void* b);
int CompareValueDesc(const void* a, const void* b);
}
