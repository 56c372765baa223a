/*
 * Holds numeric helpers that work on their arguments alone, plus a few services that keep state
 * for the whole process. The stopwatch must be switched on before its start and stop calls do
 * anything. The callback stack hands the sheet loop one callback at a time, its top entry, and
 * registers that anew after every push and pop. The sibling lookup and the concrete loader rest on
 * an earlier registration and answer 0 or do nothing without it. None of this state is locked.
 */
#include "numeric.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "olve.h"
#include "sheet_loop.h"
#include "sorting.h"

namespace {

struct Stopwatch {
  int on = 0;
  bool reset = true;  // the next start clears every entry
  std::clock_t start[100] = {};
} stopwatch;

// Only the last entry is registered with the sheet loop; those below wait until it is popped.
struct CallStack {
  CALL_SOMETIMES* entries = nullptr;
  int count = 0;
  int capacity = 0;
} calls;

std::string sibling_path;
int sibling_answer = -1;  // -1 not looked for yet

CONCRETE_CONSTANTS_LOADER concrete_loader = nullptr;

int compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

void register_top() { Set_CallSometimesFunc_to_PS(calls.count > 0 ? calls.entries[calls.count - 1] : nullptr); }

}  // namespace

extern "C" {

// fmod keeps the sign of the angle, so -30 stays -30 and needs the added turn to become 330; 720
// gives 0.
double Norm_Angle_360(double angle) {
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  return a;
}

// The upper end folds over: 180 becomes 360, then 0, then -180, while 190 gives -170.
double Norm_Angle_180(double angle) { return Norm_Angle_360(angle + 180.0) - 180.0; }

// The bit number wraps at 32, so n = 33 tests bit 1; Bit_On and Bit_Off wrap the same way.
int Test_Bit(int flags, int n) {
  const unsigned bit = 1u << (static_cast<unsigned>(n) % 32u);
  return (static_cast<unsigned>(flags) & bit) ? 1 : 0;
}

int Bit_On(int* flags, int n) {
  if (flags) *flags = static_cast<int>(static_cast<unsigned>(*flags) | (1u << (static_cast<unsigned>(n) % 32u)));
  return 1;
}

int Bit_Off(int* flags, int n) {
  if (flags) *flags = static_cast<int>(static_cast<unsigned>(*flags) & ~(1u << (static_cast<unsigned>(n) % 32u)));
  return 1;
}

int Set_Bit(int flag, int* flags, int n) {
  if (!flags) return 0;
  if (flag)
    Bit_On(flags, n);
  else
    Bit_Off(flags, n);
  // The result is the new flag word, so 0 means either a null pointer or no bit left set.
  return *flags;
}

void Swap_Double(double* a, double* b) { SwapValues(a, b); }

void Min_Max_Index(int count, const double* values, int* minimum_index, int* maximum_index) {
  // With nothing to search, both outputs keep what the caller had in them.
  if (count <= 0 || !values) return;
  double low = 1e200, high = -1e200;
  int low_i = 0, high_i = 0;
  for (int i = 0; i < count; ++i) {
    // Strict comparisons keep the first of several equal extremes.
    if (values[i] < low) {
      low = values[i];
      low_i = i;
    }
    if (values[i] > high) {
      high = values[i];
      high_i = i;
    }
  }
  if (minimum_index) *minimum_index = low_i;
  if (maximum_index) *maximum_index = high_i;
}

double Min_Value(const double* values, int count, int* index) {
  // An empty or null array yields this value with index 0, so the index alone does not prove that
  // an element was found.
  double best = 1e31;
  int at = 0;
  if (values && count > 0) {
    best = values[0];
    for (int i = 1; i < count; ++i)
      if (values[i] < best) {
        best = values[i];
        at = i;
      }
  }
  if (index) *index = at;
  return best;
}

double Max_Value(const double* values, int count, int* index) {
  double best = -1e31;
  int at = 0;
  if (values && count > 0) {
    best = values[0];
    for (int i = 1; i < count; ++i)
      if (values[i] > best) {
        best = values[i];
        at = i;
      }
  }
  if (index) *index = at;
  return best;
}

void Trapezoid_Ordinates(double* start_value, double* end_value, double R, double e, double L) {
  double start = 0, end = 0;
  if (std::fabs(L) >= 0.00001) {
    // A linear load q(x) = qa + (qb - qa) x / L over L has the resultant
    // R = (qa + qb) L / 2 at e = L (qa + 2 qb) / (3 (qa + qb)); solved for the
    // end ordinates.
    end = (2 * R / L) * (3 * e / L - 1);
    // Example: R = 12, L = 6, e = 4 gives end = 4 * (2 - 1) = 4 and start = 4 - 4 = 0, a triangle.
    // With e beyond two thirds of L the start ordinate turns negative.
    start = 2 * R / L - end;
  }
  if (start_value) *start_value = start;
  if (end_value) *end_value = end;
}

double Interpolate_Table(int n, const double* xs, const double* ys, double x) {
  if (n < 1 || !xs || !ys) return 0;
  if (n == 1) return ys[0];
  int* index = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
  SortIndexByValue(xs, index, n);
  // Abscissas equal to 4 decimals keep the order of the table.
  for (int i = 0; i + 1 < n; ++i)
    if (RoundToDecimals(std::fabs(xs[index[i + 1]] - xs[index[i]]), 4) == 0 && index[i] > index[i + 1]) {
      const int t = index[i];
      index[i] = index[i + 1];
      index[i + 1] = t;
    }
  // The last two points are the default, so an x beyond the table is extrapolated from them: (0,
  // 0) and (10, 5) give 6 at x = 12.
  int a = n - 2, b = n - 1;
  if (x <= xs[index[0]]) {
    a = 0;
    b = 1;
  } else {
    for (int i = 0; i + 1 < n; ++i) {
      const double lo = xs[index[i]], hi = xs[index[i + 1]];
      if (lo <= x && x <= hi) {
        a = i;
        b = i + 1;
        break;
      }
    }
  }
  // The points are read out first because the index table is freed before the result is worked
  // out.
  const double x1 = xs[index[a]], y1 = ys[index[a]], x2 = xs[index[b]], y2 = ys[index[b]];
  Mem_Free(&index);
  if (x1 != x2) return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  if (y1 != y2) return x >= 0 ? 1e100 : -1e100;
  return y2;
}

int Compare_Double_Desc(const void* a, const void* b) {
  return compare(*static_cast<const double*>(b), *static_cast<const double*>(a));
}

int Compare_Double_Asc(const void* a, const void* b) {
  return compare(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Compare_Second_Desc(const void* a, const void* b) {
  return compare(static_cast<const double*>(b)[1], static_cast<const double*>(a)[1]);
}

int Compare_Second_Asc(const void* a, const void* b) {
  return compare(static_cast<const double*>(a)[1], static_cast<const double*>(b)[1]);
}

int Const_One(void) { return 1; }
int Const_Zero(void) { return 0; }

// Stopwatch -------------------------------------------------------------------

void Set_Timing(int flag) {
  if (flag) {
    stopwatch.on = 1;
    // Old start times are only marked here; the first Timer_Start afterwards clears them.
    stopwatch.reset = true;
    Console_Printf("\n>> Rechenzeitmessung aktiviert\n");
  } else {
    if (stopwatch.on) Console_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    stopwatch.on = 0;
  }
}

void Timer_Start(int index) {
  if (!stopwatch.on || index < 0 || index >= 100) return;
  if (stopwatch.reset) {
    for (auto& s : stopwatch.start) s = 0;
    stopwatch.reset = false;
  }
  stopwatch.start[index] = std::clock();
}

// The start time stays in place, so repeated stops of one entry each report the time since the
// same start.
void Timer_Stop(int index, const char* label) {
  if (!stopwatch.on || index < 0 || index >= 100) return;
  // Processor time in seconds (the clock runs at CLOCKS_PER_SEC ticks a second).
  const double seconds = static_cast<double>(std::clock() - stopwatch.start[index]) / CLOCKS_PER_SEC;
  if (label)
    Console_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", index, seconds, label);
  else
    Console_Printf(">> Rechenzeit %2d: %10.2f sec\n", index, seconds);
}

// Callbacks of the sheet loop -------------------------------------------------------

void Push_Call_Sometimes(CALL_SOMETIMES callback) {
  if (calls.count >= calls.capacity) {
    calls.capacity += 10;
    calls.entries = static_cast<CALL_SOMETIMES*>(
        Mem_Realloc(calls.entries, calls.capacity * static_cast<int>(sizeof(CALL_SOMETIMES)), 0));
  }
  calls.entries[calls.count++] = callback;
  register_top();
}

void Pop_Call_Sometimes(void) {
  // Popping an empty stack leaves the count at 0 and registers null again.
  if (calls.count > 0) --calls.count;
  register_top();
}

// The stack itself is untouched, which lets Resume_Call_Sometimes restore its top. A push or pop
// in between registers a callback again and so ends the suspension.
void Suspend_Call_Sometimes(void) { Set_CallSometimesFunc_to_PS(nullptr); }

void Resume_Call_Sometimes(void) { register_top(); }

void Clear_Call_Sometimes(void) {
  // The array and its capacity are kept for later pushes.
  calls.count = 0;
  Set_CallSometimesFunc_to_PS(nullptr);
}

// Environment -------------------------------------------------------------------------

void Set_Sibling_Program(const char* relative_path) {
  sibling_path = relative_path ? relative_path : "";
  // A new path makes the remembered answer void, so the next query looks at the disk again.
  sibling_answer = -1;
}

int Sibling_Program_Installed(void) {
  if (sibling_answer < 0) {
    // Setting 0 first also remembers a failed lookup: a later change of EXEC goes unnoticed until
    // Set_Sibling_Program is called.
    sibling_answer = 0;
    const char* exec = std::getenv("EXEC");
    if (exec && *exec && !sibling_path.empty()) {
      const std::string path = std::string(exec) + "/" + sibling_path;
      struct stat info {};
      // A folder of that name does not count, and execute permission is not tested.
      sibling_answer = stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
    }
  }
  return sibling_answer;
}

void Set_Concrete_Constants_Loader(CONCRETE_CONSTANTS_LOADER loader) { concrete_loader = loader; }

void Reload_Concrete_Constants(void) {
  if (concrete_loader) concrete_loader();
}

}  // extern "C"
