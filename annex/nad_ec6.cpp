/*
 * Fills, stores, compares and copies the partial factors of masonry. The writer puts out version,
 * mode and four factors in the order in which the reader takes them, so both must change together.
 * A read that fails part-way leaves the standard factors mixed with the values already read.
 */
#include "nad_ec6.h"

#include "nad_text_io.h"

#include <cmath>

void NAD_EC6_Defaults(NAD_EC6_PARAM* b) {
  if (!b) return;
  *b = NAD_EC6_PARAM{0, 1.5, 1.5, 1.5, 1.0};
}

// The values are assigned by position, so the order of the struct's members must not change.
void NAD_EC6_Defaults_National(NAD_EC6_PARAM* b) {
  if (!b) return;
  *b = NAD_EC6_PARAM{1, 1.5, 1.3, 1.2, 1.0};
}

void NAD_EC6_Set_Mode(NAD_EC6_PARAM* b, int mode) {
  if (b) b->national_mode = mode;
}

int NAD_EC6_Write(FILE* f, const NAD_EC6_PARAM* b) {
  if (!f || !b) return 0;
  if (fprintf(f, " %d\n", static_cast<int>(NAD_EC6_VERSION)) < 0) return 0;
  if (fprintf(f, " %d\n", b->national_mode) < 0) return 0;
  if (fprintf(f, " %lf", b->gamma_m) < 0) return 0;
  if (fprintf(f, " %lf", b->gamma_m_acc) < 0) return 0;
  if (fprintf(f, " %lf", b->gamma_m_seismic) < 0) return 0;
  if (fprintf(f, " %lf\n", b->gamma_m_sls) < 0) return 0;
  return 1;
}

int NAD_EC6_Read(FILE* f, NAD_EC6_PARAM* b) {
  if (!f || !b) return 0;
  // Start from the standard factors: a partial factor of 0 would make the
  // design strength of masonry infinite.
  NAD_EC6_Defaults(b);
  int version = 0;
  if (!NAD_Read_Int(f, &version)) return 0;
  if (!NAD_Read_Int(f, &b->national_mode)) return 0;
  // A version 0 section ends after the mode and counts as complete.
  if (version < 1) return 1;
  double* factors[] = {&b->gamma_m, &b->gamma_m_acc, &b->gamma_m_seismic, &b->gamma_m_sls};
  for (double* v : factors)
    if (!NAD_Read_Double(f, v)) return 0;
  return 1;
}

int NAD_EC6_Equal(const NAD_EC6_PARAM* a, const NAD_EC6_PARAM* b) {
  if (!a || !b) return 0;
  if (a->national_mode != b->national_mode) return 0;
  const double da[] = {a->gamma_m, a->gamma_m_acc, a->gamma_m_seismic, a->gamma_m_sls};
  const double db[] = {b->gamma_m, b->gamma_m_acc, b->gamma_m_seismic, b->gamma_m_sls};
  // With this tolerance 1.3 and 1.30005 are equal, 1.3 and 1.301 are not.
  for (int i = 0; i < 4; ++i)
    if (std::fabs(da[i] - db[i]) > 0.0001) return 0;
  return 1;
}

void NAD_EC6_Copy(NAD_EC6_PARAM* target, const NAD_EC6_PARAM* source) {
  if (target && source) *target = *source;
}
