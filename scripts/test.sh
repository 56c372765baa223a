#!/usr/bin/env bash
# Sets up the machine, builds and runs every test.
# With --sanitize the build and the tests run under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# Qt keeps a few objects until the process ends; leaks are not what the
# sanitizer run looks for.
export QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1

bash scripts/setup.sh
bash scripts/build.sh "$@"
dir=build
[ "${1:-}" = "--sanitize" ] && dir=build-sanitize
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
