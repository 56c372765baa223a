// Throughput of Design_Fastener over a mix of fastener families, member
// kinds and calculation methods. The annex blocks are set here by hand so
// that nothing is read from files; each iteration designs one case of the
// mix. Reports designs per second as items_per_second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "nad_record.h"
#include "vm_driver.h"

namespace {

NAD_EC5_PARAM ec5;
NAD_EC3_PARAM ec3;
NAD_EC9_PARAM ec9;

void set_annex() {
  std::memset(&ec5, 0, sizeof ec5);
  std::memset(&ec3, 0, sizeof ec3);
  std::memset(&ec9, 0, sizeof ec9);
  ec5.national_mode = 1;
  ec5.gamma_m_connections = 1.3;
  ec5.gamma_m_steel_in_connections = 1.1;
  ec5.gamma_m_solid_timber = 1.3;
  ec5.gamma_m_glulam = 1.25;
  ec5.gamma_m_lvl_plywood_osb = 1.2;
  ec3.ec3_1.gamma_m1 = 1.1;
  ec9.gamma_m0 = 1.1;
  ec9.gamma_m1 = 1.1;
  Activ_NAD_EC5 = &ec5;
  Activ_NAD_EC3 = &ec3;
  Activ_NAD_EC9 = &ec9;
}

VM_CALC_PARAM base(int type, double d, double l, int method) {
  VM_CALC_PARAM c;
  std::memset(&c, 0, sizeof c);
  c.type = type;
  c.d = c.d_b = c.bolt_d = d;
  c.l = l;
  c.l_ef = l;
  c.d_head = 2 * d;
  c.f_u_k = 600;
  c.bolt_grade = -1;
  c.n_shear = 1;
  c.method = method;
  c.kind_1 = c.kind_2 = 0;
  c.grade_1 = c.grade_2 = 5;  // C24
  c.t_1 = 40;
  c.t_2 = 80;
  c.alpha_2 = 30;
  c.service_class_1 = c.service_class_2 = 1;
  c.load_duration = 2;
  c.compute_k_mod = 1;
  c.k_mod_given = -1;
  c.gamma_M_1 = c.gamma_M_2 = 1.3;
  c.gamma_M_steel = 1.1;
  c.d_washer = -1;
  c.moisture = 20;
  c.insertion_angle = 90;
  c.min_thickness_8_18 = 1;
  c.spruce_fir_pine = 1;
  return c;
}

std::vector<VM_CALC_PARAM> mix() {
  std::vector<VM_CALC_PARAM> v;
  for (int method = 0; method <= 2; ++method) {
    VM_CALC_PARAM c = base(29, 12, 120, method);  // dowel between timber
    c.t_1 = 80;
    v.push_back(c);
    c = base(30, 16, 200, method);  // bolt with washer and rope effect, double shear
    c.t_1 = 60;
    c.t_2 = 100;
    c.n_shear = 2;
    c.f_u_k = 400;
    c.d_washer = 58;
    c.rope_effect = 1;
    v.push_back(c);
    c = base(29, 12, 100, method);  // dowel, steel side plate
    c.kind_1 = 12;
    c.t_1 = 8;
    c.fitted_bolt = 1;
    v.push_back(c);
    c = base(30, 12, 200, method);  // bolt, steel middle plate
    c.kind_2 = 12;
    c.t_1 = 80;
    c.t_2 = 10;
    c.n_shear = 2;
    c.f_u_k = 400;
    v.push_back(c);
    c = base(0, 4, 100, method);  // nail
    c.rope_effect = 1;
    v.push_back(c);
    c = base(2, 6, 100, method);  // wood screw
    c.f_u_k = 400;
    c.rope_effect = 1;
    v.push_back(c);
  }
  VM_CALC_PARAM c = base(25, 65, 0, 1);  // ring connector A1
  c.bolt_d = 12;
  c.t_1 = 60;
  v.push_back(c);
  return v;
}

void BM_Design_Fastener_Mix(benchmark::State& state) {
  set_annex();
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
