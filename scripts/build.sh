#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize).
# ZQ_WERROR=ON in the environment turns warnings into errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  opts=(-DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON)
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" -DZQ_WERROR="${ZQ_WERROR:-OFF}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
