#!/usr/bin/env bash
# scripts/clang_check.sh on small builds of its own: a compile whose command
# names another compiler than the build's, or whose source is missing, fails
# the check by name; a build without a source of the program fails it; a
# source clang compiles passes.
set -uo pipefail
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# One build folder: CMake's cache naming the compiler, and one ninja rule per
# compile command given.
make_build() {  # folder compiler command...
  local dir=$1 compiler=$2
  shift 2
  mkdir -p "$dir"
  echo "CMAKE_CXX_COMPILER:FILEPATH=$compiler" >"$dir/CMakeCache.txt"
  : >"$dir/build.ninja"
  local n=0
  for command in "$@"; do
    n=$((n + 1))
    printf 'rule c%d\n  command = %s $in -o $out\nbuild o%d.o: c%d %s\n' "$n" "${command% *}" "$n" "$n" "${command##* }" >>"$dir/build.ninja"
  done
}

expect() {  # name exit-code text-in-output folder
  local name=$1 code=$2 text=$3 dir=$4 out rc
  out=$(bash "$script" "$dir" 2>&1)
  rc=$?
  if [ "$rc" != "$code" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name: exit $rc (wanted $code), output lacks '$text':"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

echo 'int main() { return 0; }' >"$scratch/good.cpp"
echo 'int main() { return undeclared; }' >"$scratch/bad.cpp"
gxx=$(command -v g++)

make_build "$scratch/ok" "$gxx" "$gxx -c $scratch/good.cpp"
expect "a source clang compiles" 0 "clang: 1 sources, 0 not compiled, 0 not checked" "$scratch/ok"

make_build "$scratch/other" "$gxx" "/opt/cross/bin/x86_64-zq-g++ -c $scratch/good.cpp"
expect "a compile by another compiler" 1 "good.cpp: its compile command does not name the build's compiler" "$scratch/other"

make_build "$scratch/launcher" "$gxx" "/usr/bin/env CCACHE_NOHASHDIR=1 $gxx -c $scratch/good.cpp"
expect "a compile behind a launcher" 0 "clang: 1 sources, 0 not compiled" "$scratch/launcher"

make_build "$scratch/phony" "$gxx" "$gxx -c $scratch/good.cpp"
printf 'build alias.cpp: phony %s\n' "$scratch/good.cpp" >>"$scratch/phony/build.ninja"
expect "a phony alias of a source" 0 "clang: 1 sources, 0 not compiled, 0 not checked" "$scratch/phony"

make_build "$scratch/missing" "$gxx" "$gxx -c $scratch/gone.cpp"
expect "a missing source" 1 "gone.cpp: the source does not exist" "$scratch/missing"

make_build "$scratch/none" "$gxx" "$gxx -c $scratch/good.c"
expect "no source of the program" 1 "clang checked no source" "$scratch/none"

make_build "$scratch/bad" "$gxx" "$gxx -c $scratch/good.cpp" "$gxx -c $scratch/bad.cpp"
expect "a source clang refuses" 1 "clang cannot compile" "$scratch/bad"

exit $((failures > 0))
