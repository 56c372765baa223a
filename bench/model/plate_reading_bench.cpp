// What reading a plate's holes under their forces costs a connection check,
// and that a timber joint pays nothing for it: the check as the window runs
// it (check_nachweise, then cal_nachweise: the arrangement with the line
// spacings of the plate, the fastener check, the member checks, the bearing).
//
// - BM_PlateFirstCheck: the first check of a fresh data object (nothing of
//   an earlier check kept) on the benchmark joint of bench_positions.h
//   (bolts 16 in a grid of 100 mm, two timber side members, a steel middle
//   plate, the node not in equilibrium) with N bolts and C combinations;
//   "plate:0" the same joint with a timber middle member (C24 of 100 mm).
// - BM_PlateEditOneLoad: one load edited (one combination's normal force up
//   or down by 1 kN, a combination further on every time) and the check run
//   again on the data object that checked it before, as the window
//   calculates after an edit.
//
// Machine-independent figures come from callgrind on one operation in a
// process of its own: `bench_plate --once first|edit N C PLATE` runs that
// operation in the function measured_operation (valgrind --tool=callgrind
// --toggle-collect='*measured_operation*' counts it alone) and prints its
// wall time. scripts/bench_side_by_side.sh runs these and zq-printlist on a
// plate position for an older tree and this one in one run.
//
// Only what every version of the data object has is used here, so that the
// same source builds in an older tree to compare with.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench_positions.h"
#include "bramid_2_data.h"
#include "holzgueten.h"
#include "process_memory.h"
#include "reduvorore.h"

namespace {

// The benchmark joint with n bolts (columns from √n up, as
// make_part_joint of connection_check_bench.cpp) and the given number of
// combinations; plate 0: the middle member of timber.
std::unique_ptr<BRAMID_2_DATA> make_plate_joint(int n, int combinations, bool plate) {
  int columns = 1;
  while (columns * columns < n) ++columns;
  while (n % columns != 0) ++columns;
  auto data = zqbench::make_joint(combinations, columns, n / columns);
  if (!plate) {
    BRAMID_2_INPUT& in = data->input;
    in.holzart_mh = MAT_SOFTWOOD;
    in.guete_mh = in.guete_sh;
    in.t_mh = 100;
  }
  return data;
}

// The check as the window runs it after an edit: 0 where it checked.
int window_check(BRAMID_2_DATA* data) {
  data->results_current = 0;
  const int refused = data->check_nachweise(0);
  if (refused != 0) return 100 + refused;
  return data->cal_nachweise(nullptr, nullptr, 1);
}

// One load changed: combination i's normal force of the first bar up by
// 1 kN (down again on the next pass over the table).
void edit_one_load(BRAMID_2_DATA* data, int edit) {
  const int n = static_cast<int>(data->lasten.size());
  if (n == 0) return;
  const int i = (edit * 7919) % n;
  data->lasten[i].staebe[0].N += (edit / n) % 2 == 0 ? 1.0 : -1.0;
}

void set_counters(benchmark::State& state, const BRAMID_2_DATA& data) {
  state.counters["fasteners"] = static_cast<double>(data.vm_gruppe.positionen.size());
  state.counters["combinations"] = static_cast<double>(data.lasten.size());
}

void BM_PlateFirstCheck(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), c = static_cast<int>(state.range(1));
  const bool plate = state.range(2) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto data = make_plate_joint(n, c, plate);
    state.ResumeTiming();
    const int code = window_check(data.get());
    state.PauseTiming();
    if (code != 0) state.SkipWithError("the joint was not checked");
    set_counters(state, *data);
    data.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlateFirstCheck)
    ->ArgNames({"fasteners", "combinations", "plate"})
    ->Args({100, 1000, 1})
    ->Args({100, 1000, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5)
    ->MinTime(2.0);

void BM_PlateEditOneLoad(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), c = static_cast<int>(state.range(1));
  auto data = make_plate_joint(n, c, state.range(2) != 0);
  if (window_check(data.get()) != 0) state.SkipWithError("the joint was not checked");
  int edit = 0;
  for (auto _ : state) {
    edit_one_load(data.get(), edit++);
    benchmark::DoNotOptimize(window_check(data.get()));
  }
  set_counters(state, *data);
}
BENCHMARK(BM_PlateEditOneLoad)
    ->ArgNames({"fasteners", "combinations", "plate"})
    ->Args({400, 10000, 1})
    ->Args({400, 10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(1.0)
    ->MinTime(3.0);

// The operation that callgrind counts (--toggle-collect): kept out of line.
__attribute__((noinline)) int measured_operation(BRAMID_2_DATA* data, bool edit) {
  if (edit) edit_one_load(data, 0);
  return window_check(data);
}

// bench_plate --once first|edit N C PLATE: one first check of a fresh data
// object, or one edit after a check, its wall time printed.
int once(const char* what, int n, int c, bool plate) {
  const bool edit = std::strcmp(what, "edit") == 0;
  auto data = make_plate_joint(n, c, plate);
  if (edit && window_check(data.get()) != 0) return 2;
  const auto start = std::chrono::steady_clock::now();
  const int code = measured_operation(data.get(), edit);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s %d x %d, %s: %.1f ms, code %d\n", edit ? "edit of one load" : "first check",
              static_cast<int>(data->vm_gruppe.positionen.size()), static_cast<int>(data->lasten.size()),
              plate ? "steel plate" : "timber", ms, code);
  return code == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // As the program starts: freed results stay with the process; the shipped
  // tree of the build as EXEC, DATA and DRAM.
  platform::keep_freed_memory();
  SetYRDDllDirectory(nullptr);
  if (argc == 6 && std::strcmp(argv[1], "--once") == 0)
    return once(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]) != 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
