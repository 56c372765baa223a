// The result file of the internal-forces tool: the multi-cut form (with its
// member exchange objects) and the older single-cut form, then every
// accessor of the rows and cuts. The first byte of the input gives the
// number of cuts asked for (0 to 10) and the form.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "beamcut_p.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  if (size == 0) return 0;
  const int n = data[0] % 11;
  const bool single = data[0] & 0x80;
  FILE* s = zqfuzz::stream_of(data + 1, size - 1);
  beamcut::RowStore store;
  const beamcut::Read result = single ? beamcut::read_single(s, store) : beamcut::read_multicut(s, n, store);
  std::fclose(s);
  beamcut::read_reason(result);
  if (store.loaded) {
    std::vector<float> values(static_cast<std::size_t>(store.per_row));
    for (int r = 0; r < store.count; ++r) {
      const BEAMCUT_ROW& row = store.rows[r];
      for (int v = 0; v < store.per_row; ++v) values[static_cast<std::size_t>(v)] = row.values[v];
      volatile int code = row.code;
      (void)code;
    }
  }
  for (int c = -1; c <= beamcut::cut_count(); ++c) {
    beamcut::cut_object(c);
    beamcut::cut_row_count(c);
  }
  beamcut::free_rows(store);
  beamcut::clear_cuts();
  return 0;
}
