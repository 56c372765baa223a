// The input file of every format version, with what a loaded position runs
// next: the fastener layout, the design of each fastener group, and in the
// connection mode the checks of the connection.
#include <cstddef>
#include <cstdint>

#include "bramid_2_data.h"
#include "fuzz_support.h"
#include "input_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  load_catalogues();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  const std::string path = zqfuzz::work() + "/F_01.inp";
  zqfuzz::write_file(path, data, size);
  BRAMID_2_DATA d;
  d.read_input_file(path.c_str());
  const BRAMID_2_INPUT& in = d.input;
  // Grids beyond 100 x 100 and circles beyond 1000 places are read, but laid
  // out only by the tests: a million fasteners take seconds each time.
  const long long grid = static_cast<long long>(in.zeilen) * in.spalten;
  if (grid > 10000 || in.n_r1 > 1000 || in.n_r2 > 1000) return 0;
  d.cal_Koordinaten_vm();
  VM_DATA_MASKE* masks[4] = {&d.input.vm_maske, &d.input.vm_raster, &d.input.vm_kreis1, &d.input.vm_kreis2};
  for (VM_DATA_MASKE* m : masks) {
    Erg_Verbindungsmittel result{};
    d.cal_nachweise_vm_maske(&result, m, 0, d.input.schnittig);
    Erg_Verbindungsmittel spacings{};
    d.cal_vm_abstaende_max(m, &spacings);
  }
  if (d.input.berechnungsmodus == BERECHNUNG_ANSCHLUSS && d.lasten.size() <= 50 && d.check_nachweise(0) == 0)
    d.cal_nachweise(nullptr, nullptr, 1);
  return 0;
}
