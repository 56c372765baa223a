/*
 * Sorts arrays of doubles directly or through an index, rounds decimals and interpolates in
 * tables. An index sort first publishes its key array in SortKeyValues or SortKeyInts, because a
 * qsort comparator receives only two index entries; two such sorts therefore must not overlap.
 * SortValuePairs builds on the index sort, and like SortUniqueValues it uses RoundToDecimals to
 * decide which neighbours count as equal. InterpolateTable2D reduces its table to two calls of
 * InterpolateTable1D, and both end in segment_value.
 */
#include "sorting.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "olve.h"

namespace {

constexpr double kTol = 0.00001;
constexpr double kInfinite = 1e100;

// Formats of the text path of RoundToDecimals.
char RoundFormatText[16];
// Both text buffers are shared by all calls, so the text path must not run in two threads at once.
char RoundValueText[200];

inline bool keys_equal(double d) { return -kTol < d && d < kTol; }

int compare_ascending(double a, double b) {
  const double d = a - b;
  if (keys_equal(d)) return 0;
  return d > 0 ? 1 : -1;
}

// Linear value between two points with the library's rules for a vertical
// segment: equal ordinates give the lower one, an infinite slope +-1e100 by
// the sign of x.
double segment_value(double key_lo, double key_hi, double y_lo, double y_hi, double x) {
  // This test comes before the one for equal keys on purpose: callers clamp by passing the same
  // row or column twice, and then the plain value must come back instead of 1e100.
  if (keys_equal(y_lo - y_hi)) return y_lo;
  if (key_lo == key_hi) return x >= 0 ? kInfinite : -kInfinite;
  return y_lo + (y_hi - y_lo) / (key_hi - key_lo) * (x - key_lo);
}

}  // namespace

extern "C" {

const double* SortKeyValues = nullptr;
const int* SortKeyInts = nullptr;

const double PowersOfTen[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// SortKeyValues must point to the keys before qsort runs, and the index entries must be valid
// positions in them.
int CompareIndexByValueAsc(const void* a, const void* b) {
  const int i = *static_cast<const int*>(a), j = *static_cast<const int*>(b);
  return compare_ascending(SortKeyValues[i], SortKeyValues[j]);
}

int CompareIndexByValueDesc(const void* a, const void* b) {
  const int i = *static_cast<const int*>(a), j = *static_cast<const int*>(b);
  // Negation is enough to reverse the order, since the result is only -1, 0 or 1.
  return -compare_ascending(SortKeyValues[i], SortKeyValues[j]);
}

int CompareIndexByIntAsc(const void* a, const void* b) {
  const int i = *static_cast<const int*>(a), j = *static_cast<const int*>(b);
  // Comparing as doubles avoids the overflow of an int subtraction. Different ints are at least 1
  // apart, so the tolerance never merges them.
  return compare_ascending(static_cast<double>(SortKeyInts[i]), static_cast<double>(SortKeyInts[j]));
}

int CompareIndexByIntDesc(const void* a, const void* b) {
  const int i = *static_cast<const int*>(a), j = *static_cast<const int*>(b);
  return -compare_ascending(static_cast<double>(SortKeyInts[i]), static_cast<double>(SortKeyInts[j]));
}

int CompareValueAsc(const void* a, const void* b) {
  return compare_ascending(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int CompareValueDesc(const void* a, const void* b) {
  return -compare_ascending(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

// Leaves the values in place and fills index with their positions in sorted order: 30, 10, 20
// ascending gives 1, 2, 0. Previous contents of index are ignored, and entries with equal keys
// have no guaranteed order.
void SortIndexByValueDir(int n, const double* values, int* index, int ascending) {
  if (n <= 0 || !values || !index) return;
  SortKeyValues = values;
  for (int i = 0; i < n; ++i) index[i] = i;
  std::qsort(index, static_cast<size_t>(n), sizeof(int), ascending ? CompareIndexByValueAsc : CompareIndexByValueDesc);
}

void SortIndexByValue(const double* values, int* index, int n) { SortIndexByValueDir(n, values, index, 1); }

void SortIndexByIntValue(int n, const int* values, int* index, int ascending) {
  if (n <= 0 || !values || !index) return;
  SortKeyInts = values;
  for (int i = 0; i < n; ++i) index[i] = i;
  std::qsort(index, static_cast<size_t>(n), sizeof(int), ascending ? CompareIndexByIntAsc : CompareIndexByIntDesc);
}

void SortValues(int n, double* values, int ascending) {
  if (n <= 1 || !values) return;
  std::qsort(values, static_cast<size_t>(n), sizeof(double), ascending ? CompareValueAsc : CompareValueDesc);
}

// Sorts in place, moves the distinct values to the front and returns their number; the entries
// behind them keep their sorted values.
int SortUniqueValues(int n, double* values, int ascending, int decimals) {
  if (n <= 0 || !values) return 0;
  SortValues(n, values, ascending);
  auto* kept = static_cast<double*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(double)), 0));
  int count = 0;
  kept[count++] = values[0];
  // Each value is compared with its sorted neighbour, not with the last one kept, so small steps
  // chain. With two decimals, 1.000, 1.004 and 1.008 collapse to 1.000, because each step of 0.004
  // rounds to 0.
  for (int i = 1; i < n; ++i)
    if (RoundToDecimals(std::fabs(values[i] - values[i - 1]), decimals) != 0) kept[count++] = values[i];
  std::memcpy(values, kept, static_cast<size_t>(count) * sizeof(double));
  Mem_Free(&kept);
  return count;
}

// Reorders both arrays together by key. With secondary above 0, runs of equal keys are then
// ordered by value, ascending whatever the key direction: keys 2, 1, 1 with values 5, 9, 3 become
// 1, 1, 2 with 3, 9, 5.
void SortValuePairs(int n, double* keys, int ascending, double* values, int secondary, int decimals) {
  if (n <= 0 || !keys || !values) return;
  const int bytes = n * static_cast<int>(sizeof(double));
  auto* key_copy = static_cast<double*>(Mem_Realloc(nullptr, bytes, 0));
  auto* value_copy = static_cast<double*>(Mem_Realloc(nullptr, bytes, 0));
  auto* index = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
  // The index refers to the original positions, so the final loop must read from copies while it
  // overwrites the arrays.
  std::memcpy(key_copy, keys, static_cast<size_t>(n) * sizeof(double));
  std::memcpy(value_copy, values, static_cast<size_t>(n) * sizeof(double));
  SortIndexByValueDir(n, key_copy, index, ascending);
  if (secondary > 0) {
    int start = 0;
    while (start < n) {
      int end = start;  // last entry of the run
      // The run grows while neighbouring keys differ by an amount that rounds to 0. Keys inside a
      // run may thus differ slightly, and sorting by value can leave them out of strict order.
      while (end + 1 < n && RoundToDecimals(std::fabs(key_copy[index[end]] - key_copy[index[end + 1]]), decimals) == 0)
        ++end;
      if (end > start) {
        // The comparator now has to look up values instead of keys; the index entries themselves
        // stay valid for both copies.
        SortKeyValues = value_copy;
        std::qsort(index + start, static_cast<size_t>(end - start + 1), sizeof(int), CompareIndexByValueAsc);
      }
      start = end + 1;
    }
  }
  for (int i = 0; i < n; ++i) {
    keys[i] = key_copy[index[i]];
    values[i] = value_copy[index[i]];
  }
  Mem_Free(&key_copy);
  Mem_Free(&value_copy);
  Mem_Free(&index);
}

void SwapValues(double* a, double* b) {
  if (!a || !b) return;
  const double t = *a;
  *a = *b;
  *b = t;
}

// The strict comparison keeps the first of equal extremes: 4, 7, 7 with largest set gives 1. Empty
// input also gives 0, so the caller must check the size.
int IndexOfExtreme(int n, const double* values, int largest) {
  if (n < 2 || !values) return 0;
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
  return best;
}

double RoundToDecimals(double x, int n) {
  // A negative count of decimals would index before the table; it rounds to
  // whole numbers instead.
  if (n < 0) n = 0;
  if (n <= 13) {
    // Product, sum and quotient in extended precision. This build targets
    // x86-64, where long double is the x87 80-bit type with a 64-bit
    // mantissa, as the rounding has always been computed: the double nearest
    // to 2.345 lies just below it, and the extended product 234.4999...
    // keeps that difference (a double product would round it up to 234.5).
    static_assert(sizeof(long double) > sizeof(double), "extended precision needed for the rounding");
    const long double p = static_cast<long double>(PowersOfTen[n]);
    // Adding a half and taking the floor sends halves upwards for both signs: with n = 0, 2.5
    // gives 3 and -2.5 gives -2.
    const long double scaled = static_cast<long double>(x) * p + 0.5L;
    return static_cast<double>(floorl(scaled) / p);
  }
  // For n = 14 this builds the format "%.14lf", and the printed text then does the rounding.
  std::snprintf(RoundFormatText, sizeof RoundFormatText, "%%.%dlf", n);
  const double shifted = x + std::pow(10.0, -(n + 6));
  const int length = std::snprintf(RoundValueText, sizeof RoundValueText, RoundFormatText, shifted);
  // A value whose text does not fit has no decimals left to round at this
  // magnitude; it is returned as it is.
  if (length < 0 || length >= static_cast<int>(sizeof RoundValueText)) return x;
  // snprintf and strtod follow the same locale, so the decimal sign written is the one read back.
  return std::strtod(RoundValueText, nullptr);
}

double PowerOrZero(double x, double y) {
  // Covers negative bases, where pow has no real result for fractional exponents, and a zero base
  // with a negative exponent. An exponent of 0 also gives 0 here, not 1.
  if (x <= 0) return 0;
  if (y == 2) return x * x;
  return std::pow(x, y);
}

// Reads keys and values from two columns of a row-major table with stride doubles per row. Keys
// must run in one direction, which is taken from the first and last row. A single row gives its
// value whatever x is.
double InterpolateTable1D(const double* table, int nrows, int stride, double x, int keycol, int valcol,
                          int extrapolate) {
  if (!table || nrows < 1) return 0;
  auto key = [&](int i) { return table[static_cast<long>(i) * stride + keycol]; };
  auto val = [&](int i) { return table[static_cast<long>(i) * stride + valcol]; };
  if (nrows == 1) return val(0);
  const bool ascending = key(nrows - 1) > key(0);
  // The last segment is the default for x beyond the last key; x before the first key stops the
  // loop at segment 0. When extrapolating, these end segments are simply extended.
  int lower = nrows - 2, upper = nrows - 1;
  for (int i = 0; i <= nrows - 2; ++i) {
    if (ascending ? x <= key(i + 1) : key(i + 1) <= x) {
      lower = i;
      upper = i + 1;
      break;
    }
  }
  // Without extrapolation, x outside the keys by more than the tolerance selects one end row
  // twice. For keys 0, 10, 20 with values 0, 100, 400, x = 25 gives 400; extrapolated it gives 100
  // + 30 * 15 = 550.
  if (!extrapolate) {
    if (ascending) {
      if (x < key(0) - kTol)
        lower = upper = 0;
      else if (x > key(nrows - 1) + kTol)
        lower = upper = nrows - 1;
    } else {
      if (x > key(0) + kTol)
        lower = upper = 0;
      else if (x < key(nrows - 1) - kTol)
        lower = upper = nrows - 1;
    }
  }
  return segment_value(key(lower), key(upper), val(lower), val(upper), x);
}

double InterpolateTable2D(const double* table, int nrows, int ncols, double xrow, double ycol, int extrapolate) {
  if (!table || nrows < 1 || ncols < 1) return 0;
  // Each table row is ncols + 1 doubles wide. The first holds an unused corner cell and the column
  // keys, each later one its row key and the values.
  auto colkey = [&](int j) { return table[1 + j]; };
  const double* rows = table + (ncols + 1);
  if (ncols == 1) return InterpolateTable1D(rows, nrows, ncols + 1, xrow, 0, 1, extrapolate);
  // The direction comes from the first two column keys alone, so the rest must follow it.
  const bool ascending = colkey(0) <= colkey(1);
  int lower = 0, upper = 1;
  if (ascending ? !(ycol <= colkey(1)) : !(colkey(1) <= ycol)) {
    lower = ncols - 2;
    upper = ncols - 1;
    for (int j = 2; j <= ncols - 1; ++j) {
      if (ascending ? ycol <= colkey(j) : colkey(j) <= ycol) {
        lower = j - 1;
        upper = j;
        break;
      }
    }
  }
  if (!extrapolate) {
    if (ascending) {
      if (ycol < colkey(0) - kTol)
        lower = upper = 0;
      else if (ycol > colkey(ncols - 1) + kTol)
        lower = upper = ncols - 1;
    } else {
      if (ycol > colkey(0) + kTol)
        lower = upper = 0;
      else if (ycol < colkey(ncols - 1) - kTol)
        lower = upper = ncols - 1;
    }
  }
  // Interpolates along the row keys in both chosen columns, then across between the two results.
  // With 3 at column key 10 and 5 at 20, ycol = 15 gives 4. A clamped column yields two equal
  // results, so segment_value returns the first.
  const double r_lo = InterpolateTable1D(rows, nrows, ncols + 1, xrow, 0, lower + 1, extrapolate);
  const double r_hi = InterpolateTable1D(rows, nrows, ncols + 1, xrow, 0, upper + 1, extrapolate);
  return segment_value(colkey(lower), colkey(upper), r_lo, r_hi, ycol);
}

int CountDigits(int a) {
  double x = a;
  int count = 0;
  do {
    x *= 0.1;
    ++count;
  } while (std::floor((x - 1) * 1e8 + 0.5) * 1e-8 >= 0);
  return count;
}

}  // extern "C"
