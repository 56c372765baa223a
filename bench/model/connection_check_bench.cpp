// A whole connection check: 100 bolts in a 10 × 10 grid, two timber side
// members and a steel middle plate, 1,000 or 10,000 load combinations: group
// and load distribution, fastener check, member checks of all four members
// and the bearing check.
//
// Set up as the program starts a position: the shipped tree of the build
// (EXEC, DATA, DRAM by the host layer's defaults), the fastener catalogues
// and the active annex read by the data object.
//
// Timings: the first check of a fresh data object (its results are
// allocated by the check) and the check repeated on the same object, after a
// warm-up. Memory: `bench_model --peak-memory N` runs one check of N
// combinations in a process of its own and prints the peak resident memory
// and the time of that check, the first in the process.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "bramid_2_data.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "reduvorore.h"

namespace {

std::unique_ptr<BRAMID_2_DATA> make_joint(int combinations) {
  auto data = std::make_unique<BRAMID_2_DATA>();
  // Catalogues, defaults and the annex, as for a new position.
  data->read_input_file("");
  BRAMID_2_INPUT& in = data->input;
  in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in.schnittig = 2;
  in.holzart_sh = MAT_SOFTWOOD;
  in.holzart_mh = MAT_STEEL_PLATE;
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
  in.vm_raster.vm_typ = FT_BOLT;
  in.vm_raster.d = 16;
  in.vm_raster.bolzen_index = 4;
  in.vm_raster.f_uk = 400;
  in.vm_raster.stahl_guete = -1;
  in.vm_raster.schnittig = 2;
  in.vm_raster.vm_seitig = 1;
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
  for (int i = 0; i < combinations; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    const double s = 1000.0 / combinations;
    for (int b = 0; b < 4; ++b) {
      k.staebe[b].N = 100.0 + 0.1 * s * i;
      k.staebe[b].V = 10.0 - 0.01 * s * i;
      k.staebe[b].M = 5.0 + 0.005 * s * i;
    }
    k.staebe[2].N = -k.staebe[3].N;
    k.kled = i % 5;
    data->lasten.append(k);
  }
  data->sum_last = 1;
  return data;
}

int check(BRAMID_2_DATA* data) {
  data->results_current = 0;
  data->check_nachweise_prepared(0);
  return data->cal_nachweise_anschluss(1);
}

void set_counters(benchmark::State& state) {
  state.counters["fasteners"] = 100;
  state.counters["combinations"] = static_cast<double>(state.range(0));
}

// The check repeated on one data object (results overwritten in place).
void BM_ConnectionCheckRepeated(benchmark::State& state) {
  auto data = make_joint(static_cast<int>(state.range(0)));
  check(data.get());
  for (auto _ : state) benchmark::DoNotOptimize(check(data.get()));
  set_counters(state);
}
BENCHMARK(BM_ConnectionCheckRepeated)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5)
    ->MinTime(2.0);

// The first check of a fresh data object, which also allocates its results.
void BM_ConnectionCheckFirst(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto data = make_joint(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    benchmark::DoNotOptimize(check(data.get()));
    state.PauseTiming();
    data.reset();
    state.ResumeTiming();
  }
  set_counters(state);
}
BENCHMARK(BM_ConnectionCheckFirst)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5)
    ->MinTime(2.0);

// Resident memory of the process (kB) from /proc/self/status: "VmRSS" or the
// peak "VmHWM".
long status_kb(const char* key) {
  std::ifstream s("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(key);
  while (std::getline(s, line))
    if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
  return -1;
}

// One check of a fresh data object of the given number of combinations.
int peak_memory(int combinations) {
  auto data = make_joint(combinations);
  const long before = status_kb("VmRSS");
  const auto start = std::chrono::steady_clock::now();
  const int code = check(data.get());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const long peak = status_kb("VmHWM");
  std::printf(
      "100 x %d, first check in a fresh process: %.1f ms; peak memory %.1f MB (resident before the check %.1f MB, "
      "growth %.1f MB), code %d\n",
      combinations, ms, peak / 1024.0, before / 1024.0, (peak - before) / 1024.0, code);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The host layer's start-up: the shipped tree of the build as EXEC, DATA
  // and DRAM unless the environment names them.
  SetYRDDllDirectory(nullptr);
  if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) return peak_memory(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
