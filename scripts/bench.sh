#!/usr/bin/env bash
# Builds the benchmarks in build-bench (Release) and runs them. Not part of
# the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j "$(nproc)"
for b in build-bench/bench/*/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" "$@"; fi
done
