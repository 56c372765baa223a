// A whole connection check: 100 bolts in a 10 × 10 grid, two timber side
// members and a steel middle plate, 1,000 or 10,000 load combinations: group
// and load distribution, fastener check, member checks of all four members
// and the bearing check.
//
// Set up as the program starts a position: the allocator's settings of the
// program's start (freed memory stays with the process), the shipped tree of
// the build (EXEC, DATA, DRAM by the host layer's defaults), the fastener
// catalogues and the active annex read by the data object.
//
// Timings: the first check of a fresh data object (its results are
// allocated by the check) and the check repeated on the same object, after a
// warm-up. Memory: `bench_model --peak-memory N` runs one check of N
// combinations in a process of its own and prints the peak resident memory
// and the time of that check, the first in the process. Reading:
// `bench_model --read FILE [RUNS]` reads a position (one written by
// `bench_model --position N C [ANGLE PITCH] FILE`: N dowels, C
// combinations, the steel plate turned ANGLE degrees against the grid of
// PITCH mm) RUNS times (5) into one data object and prints the wall time of
// each reading.
//
// Parts, each on the same joint with N bolts (a grid of 100 mm as near to
// square as N allows, the members wide and long enough for it) and 1,000
// combinations, named "fasteners:N" (scripts/bench.sh fits the growth with
// N): the fastener check (every bolt under the loads of both member groups:
// the node is not in equilibrium), the member checks of all four members,
// the bearing check (N from 10 to 400), and the arrangement's check against
// the minimum spacings and the loaded ends and edges that the program runs
// before every check (N from 10 to 2,000; on the same loads, which keep
// their loaded ends and edges, and after an edit of the loads). Each part
// runs repeated on one data object whose fastener check ran once, as the
// connection check runs them.
//
// The member check of a steel plate through 1,000, 4,000 and 16,000 dowels
// whose holes stand in lines along the plate, in a grid turned 30° against
// it, or in a diamond ("holes:N/layout:0, 1, 2", 100 combinations; both
// halves of the plate, as a connection check runs them, its sections worked
// out anew as after an edit): a plate's net sections also run along zig-zag
// paths through staggered holes, whose search grows with the holes as the
// straight sections do. The search alone on holes far apart or along a
// curve ("holes:N/layout:3, 4/search:0, 1, 2": a grid of 120 m turned 30°,
// a parabola; the search the checks take, the neighbour search alone and
// every pair of holes alone), which the search ends on few blockers: the
// checks' search never costs more than every pair.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_positions.h"
#include "bramid_2_data.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "process_memory.h"
#include "reduvorore.h"

namespace {

using zqbench::make_joint;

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

// The grid of n bolts: as many columns as the least divisor of n from √n
// up, so that 100 is 10 × 10, 400 20 × 20 and 2,000 50 × 40.
std::unique_ptr<BRAMID_2_DATA> make_part_joint(int n, int combinations = 1000) {
  int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  while (n % columns != 0) ++columns;
  auto data = make_joint(combinations, columns, n / columns);
  // The distribution, and the fastener check once: the member and bearing
  // checks read the loads that govern the fasteners.
  data->check_nachweise_prepared(0);
  data->copy_check_switches();
  if (combinations > 0) data->cal_nw_verbindungsmittel();
  return data;
}

void set_part_counters(benchmark::State& state) {
  state.counters["fasteners"] = static_cast<double>(state.range(0));
  state.counters["combinations"] = 1000;
}

// The fastener check: every bolt designed for every combination.
void BM_PartFasteners(benchmark::State& state) {
  auto data = make_part_joint(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    data->copy_check_switches();
    benchmark::DoNotOptimize(data->cal_nw_verbindungsmittel());
  }
  set_part_counters(state);
}

// The member checks of the four members (side members of timber, the middle
// plate).
void BM_PartMembers(benchmark::State& state) {
  auto data = make_part_joint(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const BRAMID_2_STAB_TYP m : {SH_LINKS, SH_RECHTS, MH_LINKS, MH_RECHTS})
      benchmark::DoNotOptimize(data->cal_nw_holz(m));
  set_part_counters(state);
}

// The bearing of every bolt in the middle plate.
void BM_PartBearing(benchmark::State& state) {
  auto data = make_part_joint(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(data->cal_nw_lochleibung());
  set_part_counters(state);
}

// The arrangement against the members' minimum spacings and distances, with
// the ends and edges its forces load: what check_nachweise runs after the
// load distribution.
void BM_PartArrangement(benchmark::State& state) {
  auto data = make_part_joint(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(data->arrangement_refusal());
  set_part_counters(state);
}

// The same after an edit of the loads: each check meets loads other than
// the last one's (one combination's force turned back and forth), so the
// ends and edges that the forces load are worked out again.
void BM_PartArrangementNewLoads(benchmark::State& state) {
  auto data = make_part_joint(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    data->vm_gruppe.lastfaelle[0].F_c = -data->vm_gruppe.lastfaelle[0].F_c;
    benchmark::DoNotOptimize(data->arrangement_refusal());
  }
  set_part_counters(state);
}

// The same without load combinations: the spacings and distances alone.
void BM_PartSpacings(benchmark::State& state) {
  auto data = make_part_joint(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) benchmark::DoNotOptimize(data->arrangement_refusal());
  state.counters["fasteners"] = static_cast<double>(state.range(0));
  state.counters["combinations"] = 0;
}

void part_counts(benchmark::internal::Benchmark* b) {
  b->ArgName("fasteners")->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2)->MinTime(1.0);
  for (int n : {10, 50, 100, 200, 400}) b->Arg(n);
}
BENCHMARK(BM_PartFasteners)->Apply(part_counts);
BENCHMARK(BM_PartMembers)->Apply(part_counts);
BENCHMARK(BM_PartBearing)->Apply(part_counts);
BENCHMARK(BM_PartArrangement)->Apply(part_counts)->Arg(1000)->Arg(2000);
BENCHMARK(BM_PartArrangementNewLoads)->Apply(part_counts)->Arg(1000)->Arg(2000);
BENCHMARK(BM_PartSpacings)->Apply(part_counts)->Arg(1000)->Arg(2000);

// The holes of a steel middle plate as they stand against its axis: in
// lines along it (a grid of 100 mm along the plate), the plate turned 30°
// against that grid, or a diamond (the rows 50 mm apart, every second one
// moved half a spacing along the plate).
enum PLATE_HOLES { kAlongGrid = 0, kTurned30 = 1, kDiamond = 2 };

// The joint of make_part_joint with n dowels 16 through a steel middle
// plate whose holes stand as `holes` says, with 100 combinations: the plate
// deep enough for every hole across its axis.
std::unique_ptr<BRAMID_2_DATA> make_plate_joint(int n, int holes) {
  int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  while (n % columns != 0) ++columns;
  const int rows = n / columns;
  auto data = make_joint(100, columns, rows);
  BRAMID_2_INPUT& in = data->input;
  in.vm_raster.vm_typ = FT_DOWEL;
  in.vm_raster.l = 100;
  in.vm_raster.stahl_guete = 0;
  if (holes == kTurned30) in.alfa_mh = 30.0;
  if (holes == kDiamond)
    for (int j = 0; j < data->vm_gruppe.positionen.size(); ++j) {
      const int row = j % rows;
      VM_POSITION& p = data->vm_gruppe.positionen[j];
      p.pos[0] += row % 2 == 0 ? 0.0 : 50.0;
      p.pos[1] = 25.0 * (rows - 1) - 50.0 * row;
    }
  // Across the plate's axis every hole lies within the half depth.
  const double a = in.alfa_mh * std::acos(-1.0) / 180.0;
  double across = 0.0;
  for (const VM_POSITION& p : data->vm_gruppe.positionen)
    across = std::max(across, std::fabs(-p.pos[0] * std::sin(a) + p.pos[1] * std::cos(a)));
  in.b_mh = std::ceil(2.0 * across + 200.0);
  data->check_nachweise_prepared(0);
  data->copy_check_switches();
  data->cal_nw_verbindungsmittel();
  return data;
}

// The member check of the middle plate (both bars, as a connection check
// runs them; 100 combinations) with n dowels whose holes stand as range(1)
// says: its net sections straight and along zig-zag paths through staggered
// holes, worked out anew for each check (as after an edit of the position).
void BM_PlateMemberCheck(benchmark::State& state) {
  auto data = make_plate_joint(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    data->forget_member_sections();
    benchmark::DoNotOptimize(data->cal_nw_holz(MH_LINKS));
    benchmark::DoNotOptimize(data->cal_nw_holz(MH_RECHTS));
  }
  state.counters["fasteners"] = static_cast<double>(state.range(0));
  state.counters["combinations"] = 100;
}
BENCHMARK(BM_PlateMemberCheck)
    ->ArgNames({"holes", "layout"})
    ->ArgsProduct({{1000, 4000, 16000}, {kAlongGrid, kTurned30, kDiamond}})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->MinTime(1.0);

// Holes far apart or along a curve in a steel plate of 10 mm, dowels 16 in
// holes of 17 mm: a grid of n holes (as near to square as n allows) 120 m
// apart, turned 30° against the plate (kFarGrid), n holes 100 mm apart
// along the plate on the parabola across = along² / (80 n) mm, flat enough
// that no two of its holes link to a path that deducts more than a hole
// (kParabola);
// and, for the search alone, the plate's grid of 100 mm turned 30°
// (kNearGrid).
enum FAR_HOLES { kFarGrid = 3, kParabola = 4, kNearGrid = 5 };

// The net sections of a plate through n holes laid out as FAR_HOLES says,
// by the search range(2) names (ZIG_ZAG_SEARCH: 0 the checks', 1 the
// neighbour search alone, 2 every pair alone).
void BM_ZigZagSearch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<QPointF> points;
  if (state.range(1) == kFarGrid || state.range(1) == kNearGrid) {
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    while (n % columns != 0) ++columns;
    const int rows = n / columns;
    const double pitch = state.range(1) == kFarGrid ? 120000.0 : 100.0;
    const double a = 30.0 * std::acos(-1.0) / 180.0;
    for (int c = 0; c < columns; ++c)
      for (int r = 0; r < rows; ++r) {
        const double x = pitch * (c - 0.5 * (columns - 1)), y = pitch * (r - 0.5 * (rows - 1));
        points.emplace_back(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
      }
  } else {
    for (int i = 0; i < n; ++i) {
      const double along = 100.0 * (i - 0.5 * n);
      points.emplace_back(along, -along * along / (80.0 * n));
    }
  }
  double depth = 0.0;
  for (const QPointF& p : points) depth = std::max(depth, 2.0 * std::fabs(p.y()) + 100.0);
  MEMBER_HOLE hole;
  hole.dA = 170.0;
  hole.w = hole.tolerance = 17.0;
  hole.count = 1.0;
  hole.over = 10.0;
  hole.plate = true;
  const std::vector<MEMBER_HOLE> holes(points.size(), hole);
  const auto search = static_cast<ZIG_ZAG_SEARCH>(state.range(2));
  for (auto _ : state) benchmark::DoNotOptimize(Member_Net_Sections(points, holes, 0.0, 10.0, depth, search));
  state.counters["holes"] = n;
}
BENCHMARK(BM_ZigZagSearch)
    ->ArgNames({"holes", "layout", "search"})
    ->ArgsProduct({{1000, 4000, 16000}, {kFarGrid, kParabola, kNearGrid}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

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

// The benchmark's position of n dowels and the given number of load
// combinations (bench_positions.h), its steel plate turned by plate_angle
// against the grid (degrees), written by the program's writer to path, to
// be read by zq-printlist (peak memory, time).
int write_position(int n, int combinations, double plate_angle, double pitch, const char* path) {
  return zqbench::make_dowel_position(n, combinations, plate_angle, pitch)->write_input_file(path) ? 0 : 1;
}

// Reads the position of path `runs` times into one data object, as the
// program's readers do (catalogues, defaults, the file, the annex), and
// prints the wall time of each reading and the least of them.
int read_position(const char* path, int runs) {
  auto data = std::make_unique<BRAMID_2_DATA>();
  double least = 0.0;
  int code = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    code = data->read_input_file(path);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("reading %d: %.1f ms (read status %d, %d combinations)\n", i + 1, ms, code,
                static_cast<int>(data->lasten.size()));
    if (i == 0 || ms < least) least = ms;
  }
  std::printf("least of %d readings: %.1f ms\n", runs, least);
  return code == 1 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // As the program starts: freed results stay with the process.
  platform::keep_freed_memory();
  // The host layer's start-up: the shipped tree of the build as EXEC, DATA
  // and DRAM unless the environment names them.
  SetYRDDllDirectory(nullptr);
  if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) return peak_memory(std::atoi(argv[2]));
  if (argc == 5 && std::strcmp(argv[1], "--position") == 0)
    return write_position(std::atoi(argv[2]), std::atoi(argv[3]), 0.0, 100.0, argv[4]);
  if (argc == 7 && std::strcmp(argv[1], "--position") == 0)
    return write_position(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]), std::atof(argv[5]), argv[6]);
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--read") == 0)
    return read_position(argv[2], argc == 4 ? std::atoi(argv[3]) : 5);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
