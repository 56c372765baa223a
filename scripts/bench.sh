#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree of their own (build-bench/, or
# ZQ_BENCH_DIR) and runs them. Benchmarks are not part of the tests
# (scripts/test.sh, ctest). Extra arguments go to the benchmark programs
# (e.g. --benchmark_repetitions=5 or --benchmark_filter=Side).
#
# The figures of the benchmarks on many load combinations are printed once
# more at the end with their ratio to the same benchmark on 10 combinations
# in this run (and 20,000 to 10,000), with the machine's load beside them:
# on a shared machine only ratios measured side by side compare. Pin the run
# to cores of its own where others work (taskset -c 4,5 scripts/bench.sh).
# ZQ_BENCH_JOBS: the build's jobs (all cores unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording

dir=${ZQ_BENCH_DIR:-build-bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCHMARKS=ON >/dev/null
# zq_shipped_files: the shipped tree (annex files, catalogues) that the
# benchmarks read as the program does; zq-dorv: the program whose start is
# timed.
cmake --build "$dir" -j "${ZQ_BENCH_JOBS:-$(nproc)}" --target bench_design bench_model bench_print bench_viewer \
  bench_mainwindow zq-dorv zq-oliview zq_shipped_files

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
load() { echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"; }
# Runs a benchmark program; its figures also go to $out/NAME.csv.
run() {
  local name=$1
  shift
  load
  "$dir/bench/$name" "$@" --benchmark_out="$out/$(basename "$name").csv" --benchmark_out_format=csv
}

run design/bench_design "$@"
run model/bench_model "$@"
# Peak memory of one connection check, each in a process of its own.
for n in 1000 10000; do "$dir/bench/model/bench_model" --peak-memory "$n"; done
run print/bench_print "$@"
# The viewer on a long print list: first page, PDF, whole layout.
run print/bench_viewer "$@"
# The main window on the demo position: start, keystrokes with calculation;
# and on positions with many load combinations.
run mainwindow/bench_mainwindow "$@"
# Memory of the window on many combinations, each in a process of its own.
load
for n in 10 10000 20000; do "$dir/bench/mainwindow/bench_mainwindow" --memory "$n"; done | tee "$out/memory.txt"

echo
echo "Against 10 combinations in this run ($(load)):"
# CSV rows: "name/N[/...]",iterations,real_time,cpu_time,time_unit,...; the
# figure is real_time.
cat "$out"/*.csv | awk -F, '
  /^"BM_/ {
    name = $1; gsub(/"/, "", name)
    n = split(name, part, "/")
    if (n < 2 || part[2] !~ /^[0-9]+$/) next
    rest = ""
    for (i = 3; i <= n; ++i) rest = rest "/" part[i]
    key = part[1] rest
    time[key, part[2]] = $3; unit[key] = $5
    if (!(key in seen)) { seen[key] = 1; order[++keys] = key }
    if (!((key, part[2]) in have)) { have[key, part[2]] = 1; counts[key] = counts[key] " " part[2] }
  }
  END {
    for (k = 1; k <= keys; ++k) {
      key = order[k]
      if (!((key, 10) in time)) continue
      m = split(counts[key], c, " ")
      for (i = 1; i <= m; ++i) {
        line = sprintf("%-52s %6d %12.2f %s  %8.2f x 10", key, c[i], time[key, c[i]], unit[key], time[key, c[i]] / time[key, 10])
        if (c[i] == 20000 && ((key, 10000) in time)) line = line sprintf("  %5.2f x 10,000", time[key, 20000] / time[key, 10000])
        print line
      }
    }
  }'
# The parts of the connection check against the number of fasteners
# ("fasteners:N"): the least-squares line t = a + b N over the sizes run, its
# R², and the exponent k of t ~ N^k between the smallest and the largest
# size (1 for a part that grows linearly).
echo
echo "Parts of the connection check against the number of fasteners:"
cat "$out"/*.csv | awk -F, '
  /^"BM_Part/ {
    name = $1; gsub(/"/, "", name)
    n = split(name, part, "/")
    if (n < 2 || part[2] !~ /^fasteners:[0-9]+$/) next
    N = substr(part[2], 11) + 0
    key = part[1]
    if (!(key in seen)) { seen[key] = 1; order[++keys] = key }
    k = ++count[key]; x[key, k] = N; y[key, k] = $3; unit[key] = $5
  }
  END {
    for (j = 1; j <= keys; ++j) {
      key = order[j]; m = count[key]
      if (m < 2) continue
      sx = sy = 0
      for (i = 1; i <= m; ++i) { sx += x[key, i]; sy += y[key, i] }
      mx = sx / m; my = sy / m; sxx = sxy = 0
      for (i = 1; i <= m; ++i) { sxx += (x[key, i] - mx) ^ 2; sxy += (x[key, i] - mx) * (y[key, i] - my) }
      b = sxy / sxx; a = my - b * mx; res = tot = 0
      for (i = 1; i <= m; ++i) { res += (y[key, i] - a - b * x[key, i]) ^ 2; tot += (y[key, i] - my) ^ 2 }
      printf "%-20s N %d to %d: t = %.3f %s + %.4f %s x N, R2 %.4f, exponent %.2f\n", key, x[key, 1], x[key, m],
             a, unit[key], b, unit[key], (tot > 0 ? 1 - res / tot : 1),
             log(y[key, m] / y[key, 1]) / log(x[key, m] / x[key, 1])
    }
  }'
# Memory per combination: the growth from 10 combinations.
awk '/^memory/ { n = $2; shown[n] = $5; calc[n] = $10 }
  END {
    for (n in shown) if (n != 10 && (10 in shown))
      printf "memory per combination with %d: shown %.2f kB, after a calculation %.2f kB\n", n,
             (shown[n] - shown[10]) / (n - 10), (calc[n] - calc[10]) / (n - 10)
  }' "$out/memory.txt"
