// Dimension chains: a row of adjoining dimensions along one line over the
// points a caller has collected in a point list. The chain consumes the list:
// its records are freed and the list is left empty.
#include <cmath>
#include <cstring>

#include "dbg_alloc.h"
#include "geometry.h"
#include "numeric.h"
#include "plot_internal.h"

namespace {

const char kFile[] = "plot_chain.cpp";
const char kLabel[] = "null";

struct POINT_RECORD {
  double x;
  double y;
};

// The difference must stay strictly inside 0.00001 either way, so 2.0 and 2.000005 count as equal
// and 2.0 and 2.1 do not.
bool nearly_equal(double a, double b) {
  const double d = b - a;
  return d > -0.00001 && d < 0.00001;
}

// One segment dimensioned in the chain's unit.
double segment(const char* unit, double x1, double y1, double x2, double y2, double size, double factor, int mode) {
  // Only "cm" uses the factor, and a factor near 0 draws nothing. Any unit other than "cm" and
  // "mm", a null one included, ends in metres, where the mode is ignored too.
  if (unit && std::strcmp(unit, "cm") == 0) {
    if (nearly_equal(factor, 0.0)) return 0.0;
    return OliPlotDimensionUnits(mode, x1, y1, x2, y2, size, factor);
  }
  if (unit && std::strcmp(unit, "mm") == 0) return OliPlotDimensionTenths(x1, y1, x2, y2, size, mode);
  return OliPlotDimensionMetres(x1, y1, x2, y2, size);
}

// Counterpart of the Dbg_Malloc in PointListAppend; a null entry is passed over.
void free_record(void* record) {
  if (record) Dbg_Free(kFile, __LINE__, kLabel, record);
}

}  // namespace

extern "C" {

// Returns 1 once the list holds the record, which a chain function later frees, and 0 when the
// list is null or the memory or the insertion fails.
int PointListAppend(PTRARR* list, double x, double y) {
  if (!list) return 0;
  auto* record = static_cast<POINT_RECORD*>(Dbg_Malloc(kFile, __LINE__, kLabel, sizeof(POINT_RECORD)));
  if (!record) return 0;
  record->x = x;
  record->y = y;
  if (!PtrArr_Insert(list, PtrArr_Count(list), record)) {
    // The list did not take the record, so nothing else would free it.
    free_record(record);
    return 0;
  }
  return 1;
}

double OliPlotDimensionChain(PTRARR* list, const char* unit, int order, double position, double size, double factor,
                             int mode) {
  // The early returns here and below leave the list and its records as they were.
  if (!list || PtrArr_Count(list) < 2) return 0.0;
  static const PTRARR_SORT_CMP comparators[4] = {Compare_Double_Desc, Compare_Second_Desc, Compare_Double_Asc,
                                                 Compare_Second_Asc};
  if (order < 0 || order > 3) return 0.0;
  PtrArr_Sort(list, comparators[order]);
  // Orders 0 and 2 run along x, 1 and 3 along y. This test must match the places in the comparator
  // table.
  const bool horizontal = order == 0 || order == 2;
  const int n = PtrArr_Count(list);
  double result = 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    auto* p = static_cast<POINT_RECORD*>(PtrArr_Get(list, i));
    auto* q = static_cast<POINT_RECORD*>(PtrArr_Get(list, i + 1));
    if (p && q) {
      double value = 0.0;
      // Points that coincide along the chain get no dimension. With order 2 and x values 0, 0 and
      // 5, the first pair is skipped and the second gives one dimension from 0 to 5.
      if (horizontal && !nearly_equal(p->x, q->x)) {
        p->y = q->y = position;
        value = segment(unit, p->x, position, q->x, position, size, factor, mode);
      } else if (!horizontal && !nearly_equal(p->y, q->y)) {
        p->x = q->x = position;
        value = segment(unit, position, p->y, position, q->y, size, factor, mode);
      }
      if (value > result) result = value;
    }
    // Only p can go now, because q is the p of the next pass. The last record is therefore freed
    // after the loop.
    free_record(p);
  }
  free_record(PtrArr_Get(list, n - 1));
  // The entries point to freed records by now, so they must leave the list before a caller uses it
  // again.
  PtrArr_Clear(list);
  return result;
}

double OliPlotDimensionChainAligned(PTRARR* list, const char* unit, double refX, double refY, double angle, double size,
                                    double factor, int mode) {
  if (!list || PtrArr_Count(list) < 2) return 0.0;
  // Every point moves perpendicularly onto the line through the reference
  // point with the given direction.
  double rx = refX, r = refY;
  // In the turned frame the line is level, and r is its constant height there.
  RotateScalePoints(&rx, &r, 1, 0.0, 0.0, angle, 1.0);
  const int n = PtrArr_Count(list);
  for (int i = 0; i < n; ++i) {
    auto* p = static_cast<POINT_RECORD*>(PtrArr_Get(list, i));
    if (!p) continue;
    RotateScalePoints(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
    // Replacing the height alone is the perpendicular move. With angle 0 and reference (0, 3),
    // point (5, 7) becomes (5, 3).
    p->y = r;
    UnrotateScalePoints(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
  }
  PtrArr_Sort(list, Compare_Double_Asc);
  double result = 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    auto* p = static_cast<POINT_RECORD*>(PtrArr_Get(list, i));
    auto* q = static_cast<POINT_RECORD*>(PtrArr_Get(list, i + 1));
    if (p && q) {
      const double value = segment(unit, p->x, p->y, q->x, q->y, size, factor, mode);
      if (value > result) result = value;
    }
    free_record(p);
  }
  free_record(PtrArr_Get(list, n - 1));
  PtrArr_Clear(list);
  return result;
}

}  // extern "C"
