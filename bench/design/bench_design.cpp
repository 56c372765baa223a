// Throughput of Design_Fastener over a mix of fastener families, member
// kinds and calculation methods. The annex blocks are set by hand so that
// nothing is read from files, with the annex guard and the records of the
// design tests (tests/design/annex_guard.h, design_records.h); each
// iteration designs one case of the mix. Reports designs per second as
// items_per_second.
#include <benchmark/benchmark.h>

#include <vector>

#include "annex_guard.h"
#include "design_records.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "vm_driver.h"

namespace {

// The record of the mix: the driver's record of the design tests with the
// fastener's head, tensile strength and insertion, 40 and 80 mm of spruce at
// 30° to the grain, moisture 20 %.
VM_CALC_PARAM base(int type, double d, double l, int method) {
  VM_CALC_PARAM c = driver_record(type, d, l, method);
  c.bolt_d = d;
  c.l_ef = l;
  c.d_head = 2 * d;
  c.f_u_k = 600;
  c.t_1 = 40;
  c.t_2 = 80;
  c.alpha_2 = 30;
  c.moisture = 20;
  c.insertion_angle = 90;
  c.min_thickness_8_18 = 1;
  c.spruce_fir_pine = 1;
  return c;
}

std::vector<VM_CALC_PARAM> mix() {
  std::vector<VM_CALC_PARAM> v;
  for (int method = 0; method <= 2; ++method) {
    VM_CALC_PARAM c = base(FT_DOWEL, 12, 120, method);  // dowel between timber
    c.t_1 = 80;
    v.push_back(c);
    c = base(FT_BOLT, 16, 200, method);  // bolt with washer and rope effect, double shear
    c.t_1 = 60;
    c.t_2 = 100;
    c.n_shear = 2;
    c.f_u_k = 400;
    c.d_washer = 58;
    c.rope_effect = 1;
    v.push_back(c);
    c = base(FT_DOWEL, 12, 100, method);  // dowel, steel side plate
    c.kind_1 = MAT_STEEL_PLATE;
    c.t_1 = 8;
    c.fitted_bolt = 1;
    v.push_back(c);
    c = base(FT_BOLT, 12, 200, method);  // bolt, steel middle plate
    c.kind_2 = MAT_STEEL_PLATE;
    c.t_1 = 80;
    c.t_2 = 10;
    c.n_shear = 2;
    c.f_u_k = 400;
    v.push_back(c);
    c = base(FT_NAIL, 4, 100, method);  // nail
    c.rope_effect = 1;
    v.push_back(c);
    c = base(FT_SCREW_FIRST, 6, 100, method);  // wood screw
    c.f_u_k = 400;
    c.rope_effect = 1;
    v.push_back(c);
  }
  VM_CALC_PARAM c = base(FT_RING_A1, 65, 0, 1);  // ring connector A1
  c.bolt_d = 12;
  c.t_1 = 60;
  v.push_back(c);
  return v;
}

void BM_Design_Fastener_Mix(benchmark::State& state) {
  AnnexGuard annex(1);
  const std::vector<VM_CALC_PARAM> cases = mix();
  Erg_Verbindungsmittel r;
  std::size_t i = 0;
  int refused = 0;
  for (auto _ : state) {
    const int32_t code = Design_Fastener(cases[i], &r);
    refused += code != 0;
    benchmark::DoNotOptimize(r.F_Rd);
    if (++i == cases.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["cases"] = static_cast<double>(cases.size());
  state.counters["refused"] = refused;
}
BENCHMARK(BM_Design_Fastener_Mix);

}  // namespace

BENCHMARK_MAIN();
