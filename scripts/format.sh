#!/usr/bin/env bash
# Lays out every C++ source by the project's .clang-format, or with --check
# only lists the sources that differ and fails (CI). Needs clang-format 14
# (Debian's clang-format package); other versions lay out a few constructs
# differently. Tables of the standard stay one row a line: keep them between
# "// clang-format off" and "// clang-format on" or end them with a comma.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "format.sh: clang-format 14 is needed, found: $(clang-format --version)" >&2
  exit 2
fi
if [ -d .git ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
