#!/usr/bin/env bash
# What a plate's reading of its holes costs, in older versions and in this
# tree side by side, measured in one run on the same cores:
#
#   scripts/bench_side_by_side.sh [-c CORES] [-r ROUNDS] TREE...
#
# TREE: a worktree of an older commit (git worktree add --detach ../old
# bbf90ee; removed again with git worktree remove); this tree is measured
# last, as "new". This tree's benchmark of the plate
# (bench/model/plate_reading_bench.cpp) is copied into each TREE, with its
# line in bench/model/CMakeLists.txt (never to be committed there), and
# every tree is built in its build-bench/ as scripts/bench.sh builds
# (Release; ZQ_BENCH_JOBS jobs, 4 unless given).
#
# Printed, one line per tree and figure:
# - instructions (callgrind, the operation alone: bench_plate --once) of the
#   first check of a fresh data object with 100 bolts and 1,000
#   combinations, steel plate and timber, and of an edit of one load with
#   400 bolts and 10,000 combinations;
# - the wall time of the same (google benchmark, the median of ROUNDS
#   rounds, 3 unless given; the trees take turns in every round);
# - zq-printlist on a position of 2,000 dowels and 30,000 combinations in a
#   steel plate (bench_model --position of this tree): wall time and peak
#   memory (/usr/bin/time -v), the least of ROUNDS runs.
# Everything runs pinned to CORES (taskset -c; 4,5 unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
new=$(pwd)
cores=4,5
rounds=3
while getopts "c:r:" opt; do
  case $opt in
    c) cores=$OPTARG ;;
    r) rounds=$OPTARG ;;
    *) exit 1 ;;
  esac
done
shift $((OPTIND - 1))
trees=()
for t in "$@"; do trees+=("$(cd "$t" && pwd)"); done
trees+=("$new")
export QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording
jobs=${ZQ_BENCH_JOBS:-4}
pin() { taskset -c "$cores" "$@"; }
name() { if [ "$1" = "$new" ]; then echo "new"; else basename "$1"; fi; }

for t in "${trees[@]}"; do
  if [ "$t" != "$new" ]; then
    cp "$new/bench/model/plate_reading_bench.cpp" "$t/bench/model/"
    grep -q bench_plate "$t/bench/model/CMakeLists.txt" ||
      grep -A1 "add_executable(bench_plate" "$new/bench/model/CMakeLists.txt" >>"$t/bench/model/CMakeLists.txt"
  fi
  cmake -S "$t" -B "$t/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ_BUILD_TESTS=OFF \
    -DZQ_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$t/build-bench" -j "$jobs" --target bench_plate bench_model zq-printlist zq_shipped_files >/dev/null
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "load: $(cut -d' ' -f1-3 /proc/loadavg), cores $cores"

echo
echo "Instructions (callgrind, the operation alone):"
for op in "first 100 1000 1" "first 100 1000 0" "edit 400 10000 1" "edit 400 10000 0"; do
  for t in "${trees[@]}"; do
    valgrind --tool=callgrind --toggle-collect='*measured_operation*' --callgrind-out-file="$out/cg" \
      "$t/build-bench/bench/model/bench_plate" --once $op >"$out/once" 2>"$out/valgrind"
    ir=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$out/valgrind")
    printf "%-8s %-40s %14d Ir\n" "$(name "$t")" "$(sed 's/:.*//' "$out/once")" "$ir"
  done
done

echo
echo "Wall time (google benchmark, median of $rounds rounds, the trees in turn):"
for ((r = 1; r <= rounds; ++r)); do
  for t in "${trees[@]}"; do
    pin "$t/build-bench/bench/model/bench_plate" --benchmark_out="$out/$(name "$t").$r.json" \
      --benchmark_out_format=json >/dev/null
  done
done
for t in "${trees[@]}"; do
  python3 - "$(name "$t")" "$out/$(name "$t")".*.json <<'EOF'
import json, statistics, sys
times = {}
for path in sys.argv[2:]:
    for b in json.load(open(path))["benchmarks"]:
        times.setdefault(b["name"], []).append(b["real_time"])
for name, t in times.items():
    print(f"{sys.argv[1]:<8} {name:<64} {statistics.median(t):10.1f} ms")
EOF
done

echo
echo "zq-printlist on 2,000 dowels x 30,000 combinations in a steel plate (least of $rounds):"
"$new/build-bench/bench/model/bench_model" --position 2000 30000 "$out/Plate_01.inp"
for ((r = 1; r <= rounds; ++r)); do
  for t in "${trees[@]}"; do
    pin /usr/bin/time -v "$t/build-bench/dist/zq-bramid/zq-printlist" "$out/Plate_01.inp" "$out/list.oli" \
      2>"$out/time" >/dev/null || true
    s=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): *//p' "$out/time" | awk -F: '{print $(NF-1) * 60 + $NF}')
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$out/time")
    echo "$(name "$t") $s $kb" >>"$out/printlist"
  done
done
awk '{ if (!($1 in s) || $2 < s[$1]) s[$1] = $2; if (!($1 in m) || $3 < m[$1]) m[$1] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END { for (i = 1; i <= n; ++i) printf "%-8s %8.2f s %8.1f MB\n", order[i], s[order[i]], m[order[i]] / 1024 }' "$out/printlist"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
