// Growable result arrays of the geometry routines (not for other folders).
#pragma once

#include <climits>

#include "olve.h"

namespace linerules {

// Points collected into the caller's growable arrays (blocks of Mem_Realloc).
// Without arrays of the caller the points are still collected, so that the
// count and the comparisons with earlier points hold, and freed at the end.
class Collector {
 public:
  Collector(double** xs, double** ys) : xs_(xs && ys ? xs : &own_x_), ys_(xs && ys ? ys : &own_y_) {}
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  void add(double x, double y) {
    if (count_ == capacity_) grow();
    (*xs_)[count_] = x;
    (*ys_)[count_] = y;
    ++count_;
  }
  void drop_last() {
    if (count_ > 0) --count_;
  }
  int count() const { return count_; }
  double x(int i) const { return (*xs_)[i]; }
  double y(int i) const { return (*ys_)[i]; }
  // Trims the arrays to the points found, or frees them when there are none.
  int finish() {
    if (count_ == 0 || xs_ == &own_x_) {
      Mem_Free(xs_);
      Mem_Free(ys_);
    } else if (count_ != capacity_) {
      resize(count_);
    }
    return count_;
  }

 private:
  void grow() {
    const long next = capacity_ == 0 ? 8 : 2L * capacity_;
    if (next * static_cast<long>(sizeof(double)) > INT_MAX) Out_Of_Memory();
    resize(static_cast<int>(next));
  }
  void resize(int n) {
    capacity_ = n;
    const int bytes = n * static_cast<int>(sizeof(double));
    *xs_ = static_cast<double*>(Mem_Realloc(*xs_, bytes, 0));
    *ys_ = static_cast<double*>(Mem_Realloc(*ys_, bytes, 0));
  }
  double* own_x_ = nullptr;
  double* own_y_ = nullptr;
  double** xs_;
  double** ys_;
  int count_ = 0;
  int capacity_ = 0;
};

}  // namespace linerules
