#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a tree of their own
# (build-fuzz/), and runs each target for the given time.
#
#   bash scripts/fuzz.sh [seconds per target] [target ...]
#   bash scripts/fuzz.sh --build-only
#
# --build-only builds every target and runs none (CI: a source that the fuzz
# build's compiler cannot compile fails there).
#
# Without targets every one runs (fuzz_input_file, fuzz_annex_file, ...,
# fuzz_catalogue_<stem>); 300 seconds each unless told. ZQ_FUZZ_JOBS targets
# run at a time (3 unless set). The corpus of each target grows in
# build-fuzz/fuzz/corpus/<target>/ from the seeds (test fixtures, shipped
# files, fuzz/seeds/); a finding (crash, hang, runaway memory, undefined
# behaviour) is kept in build-fuzz/fuzz/findings/<target>/ and the script
# ends with status 1. Reproduce one with
#   build-fuzz/fuzz/bin/<target> <file of the finding>
# and make it a regular test. The fuzz targets are never part of the normal
# build or of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
seconds=${1:-300}
[ $# -gt 0 ] && shift
jobs=${ZQ_FUZZ_JOBS:-3}

# clang and its libFuzzer runtime (Debian: clang, libclang-rt-14-dev).
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
missing=()
command -v clang++ >/dev/null || missing+=(clang)
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null || missing+=(libclang-rt-14-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The compiler cache is the one CMake sets up (CMakeLists.txt), shared by
# clones in other folders, as CI's.
dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_SANITIZE=ON -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_FUZZERS=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target zq_fuzzers
[ "$build_only" -eq 1 ] && exit 0

bin=$root/$dir/fuzz/bin
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cd "$bin" && ls fuzz_* | sort)
fi

# Seeds of a target: the fixtures and shipped files of its reader.
seeds_of() {
  local t=$1
  case $t in
    fuzz_input_file) echo tests/model/data/*.inp ;;
    fuzz_annex_file) echo resources/dist/data/NAD/*.NAD tests/annex/data/*.NAD ;;
    fuzz_annex_list) echo fuzz/seeds/annex_list/* ;;
    fuzz_annex_block) echo fuzz/seeds/annex_block/* tests/model/data/input_v103.inp ;;
    fuzz_annex_session) echo fuzz/seeds/annex_session/* ;;
    fuzz_wusl_definitions) echo tests/annex/data/wusl_tabs.def ;;
    fuzz_wusl_values) echo tests/annex/data/wusl_tabs.val ;;
    fuzz_param_records) echo fuzz/seeds/param_records/* ;;
    fuzz_startup) echo fuzz/seeds/startup/* ;;
    fuzz_oliview | fuzz_oliview_pdf) echo fuzz/seeds/oliview/* ;;
    fuzz_oli_table) echo fuzz/seeds/oli_table/* ;;
    fuzz_beamcut_result) echo fuzz/seeds/beamcut_result/* ;;
    fuzz_component_answer) echo fuzz/seeds/component_answer/* ;;
    fuzz_exchange_objects) echo fuzz/seeds/exchange_objects/* ;;
    fuzz_concrete_records) echo fuzz/seeds/concrete_records/* ;;
    fuzz_picture_info) echo fuzz/seeds/picture_info/* ;;
    fuzz_catalogue_*) echo "resources/dist/zq-bramid/data/ec5_${t#fuzz_catalogue_}.dat" ;;
  esac
}

for t in "${targets[@]}"; do
  [ -x "$bin/$t" ] || { echo "no fuzz target $t" >&2; exit 2; }
  corpus=$dir/fuzz/corpus/$t
  mkdir -p "$corpus" "$dir/fuzz/findings/$t" "$dir/fuzz/scratch/$t" "$dir/fuzz/logs"
  for s in $(seeds_of "$t"); do cp -n "$s" "$corpus/" 2>/dev/null || true; done
  if [ "$t" = fuzz_input_file ]; then
    # The hand-written file under the number of every older version.
    for v in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 28 30 32 40 50 99 100 101 102; do
      sed "1s/.*/ $v/" tests/model/data/input_v103.inp >"$corpus/input_v${v}.inp"
    done
  fi
done

run_one() {
  local t=$1
  ZQ_FUZZ_WORK=$root/$dir/fuzz/scratch/$t \
  ASAN_OPTIONS=detect_leaks=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording \
    "$bin/$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict="$root/fuzz/zq.dict" -artifact_prefix="$root/$dir/fuzz/findings/$t/" \
      "$root/$dir/fuzz/corpus/$t" >"$root/$dir/fuzz/logs/$t.log" 2>&1 || true
}
export -f run_one
export root dir bin seconds
echo "Running ${#targets[@]} targets, $seconds s each, $jobs at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

status=0
printf '%-32s %14s %10s\n' target executions findings
for t in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz/logs/$t.log" | tail -1)
  found=$(find "$dir/fuzz/findings/$t" -type f | wc -l)
  printf '%-32s %14s %10s\n' "$t" "${runs:-?}" "$found"
  [ "$found" -eq 0 ] && [ -n "$runs" ] || status=1
done
exit $status
