#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree of their own (build-bench/) and
# runs them. Benchmarks are not part of the tests (scripts/test.sh, ctest).
# Extra arguments go to the benchmark programs (e.g. --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording

dir=build-bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCHMARKS=ON >/dev/null
# zq_shipped_files: the shipped tree (annex files, catalogues) that the
# benchmarks read as the program does; zq-dorv: the program whose start is
# timed.
cmake --build "$dir" -j "$(nproc)" --target bench_design bench_model bench_print bench_viewer bench_mainwindow zq-dorv zq-oliview \
  zq_shipped_files
"$dir/bench/design/bench_design" "$@"
"$dir/bench/model/bench_model" "$@"
# Peak memory of one connection check, each in a process of its own.
for n in 1000 10000; do "$dir/bench/model/bench_model" --peak-memory "$n"; done
"$dir/bench/print/bench_print" "$@"
# The viewer's first page of a long print list.
"$dir/bench/print/bench_viewer" "$@"
# The main window on the demo position: start, keystrokes with calculation;
# and on positions with many load combinations.
"$dir/bench/mainwindow/bench_mainwindow" "$@"
