// A whole connection check: 100 bolts in a 10 × 10 grid, two timber side
// members and a steel middle plate, 1,000 load combinations: group and load
// distribution, fastener check, member checks of all four members and the
// bearing check.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "bramid_2_data.h"
#include "catalogue.h"
#include "check_fasteners.h"

namespace {

std::unique_ptr<BRAMID_2_DATA> make_joint() {
  auto data = std::make_unique<BRAMID_2_DATA>();
  BRAMID_2_INPUT& in = data->input;
  set_input_defaults(&in);
  in.berechnungsmodus = 2;
  in.schnittig = 2;
  in.holzart_sh = 0;
  in.holzart_mh = 12;
  in.guete_mh = 0;
  in.t_sh = 80;
  in.b_sh = 1200;
  in.t_mh = 10;
  in.b_mh = 1200;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 800;
  in.anordnung = 0;
  in.zeilen = in.spalten = 10;
  in.vm_dx = in.vm_dy = 100;
  in.nw_verbindungsmittel = 1;
  in.nw_staebe = 1;
  in.vm_raster.vm_typ = 30;
  in.vm_raster.d = 16;
  in.vm_raster.bolzen_index = 4;
  in.vm_raster.f_uk = 400;
  in.vm_raster.schnittig = 2;
  data->calc_param.type = 30;
  data->calc_param.d = 16;
  data->calc_param.n_shear = 2;
  data->calc_param.bolt_grade = -1;
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) {
      VM_POSITION p;
      p.maske = &in.vm_raster;
      p.pos[0] = -450.0 + 100.0 * c;
      p.pos[1] = 450.0 - 100.0 * r;
      data->vm_gruppe.positionen.append(p);
    }
  data->vm_gruppe.P = 10;
  data->vm_gruppe.L = 10;
  for (int i = 0; i < 1000; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    for (int b = 0; b < 4; ++b) {
      k.staebe[b].N = 100.0 + 0.1 * i;
      k.staebe[b].V = 10.0 - 0.01 * i;
      k.staebe[b].M = 5.0 + 0.005 * i;
    }
    k.staebe[2].N = -k.staebe[3].N;
    k.kled = i % 5;
    data->lasten.append(k);
  }
  data->sum_last = 1;
  return data;
}

void BM_ConnectionCheck(benchmark::State& state) {
  Init_Dowel_Bolt_Diameters();
  auto data = make_joint();
  for (auto _ : state) {
    data->results_current = 0;
    data->check_nachweise_prepared(0);
    benchmark::DoNotOptimize(data->cal_nachweise_anschluss(1));
  }
  state.counters["fasteners"] = 100;
  state.counters["combinations"] = 1000;
}
BENCHMARK(BM_ConnectionCheck)->Unit(benchmark::kMillisecond);

// The first check of a fresh data object, which also allocates its results.
void BM_ConnectionCheckFresh(benchmark::State& state) {
  Init_Dowel_Bolt_Diameters();
  for (auto _ : state) {
    state.PauseTiming();
    auto data = make_joint();
    state.ResumeTiming();
    data->check_nachweise_prepared(0);
    benchmark::DoNotOptimize(data->cal_nachweise_anschluss(1));
    state.PauseTiming();
    data.reset();
    state.ResumeTiming();
  }
  state.counters["fasteners"] = 100;
  state.counters["combinations"] = 1000;
}
BENCHMARK(BM_ConnectionCheckFresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
