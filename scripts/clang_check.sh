#!/usr/bin/env bash
# Compiles every source of the program (not the tests or benchmarks) with
# clang, the fuzz build's compiler, for its syntax and semantics only
# (-fsyntax-only, no code): a source that clang cannot compile, or on which
# it crashes, fails here, so that `scripts/fuzz.sh` keeps building. CI runs
# it after the tests.
#
#   bash scripts/clang_check.sh [build folder]
#
# It takes the compile commands of the normal build (build/ unless told),
# which must have been built (the Qt meta-object and form headers are made
# there), with clang in place of GCC and without GCC's precompiled header.
# ZQ_CLANG_JOBS sources at a time (the number of processors unless set).
# It fails, naming the source, for a compile it could not check (its command
# names no compiler the build uses, or its source is missing), and when it
# finds no source to check at all.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
command -v clang++ >/dev/null || { echo "clang++ is needed (Debian: clang; scripts/setup.sh installs it)" >&2; exit 2; }
[ -f "$dir/build.ninja" ] || { echo "no build in $dir (scripts/build.sh)" >&2; exit 2; }
ninja -C "$dir" -t compdb >"$dir/compile_commands_all.json"
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
[ -n "$compiler" ] || { echo "no C++ compiler named in $dir/CMakeCache.txt" >&2; exit 2; }
python3 - "$dir/compile_commands_all.json" "$PWD" "${ZQ_CLANG_JOBS:-$(nproc)}" "$compiler" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

database, root, jobs, compiler = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
outside = (os.path.join(root, "tests") + "/", os.path.join(root, "bench") + "/")
compiler_file = os.path.realpath(compiler)


def is_compiler(word):
    # The build's own C++ compiler, however the command names it (a launcher
    # such as ccache, or CMake's env wrapper, may stand before it).
    return word == compiler or os.path.realpath(word) == compiler_file


def clang_command(entry):
    words = shlex.split(entry["command"])
    start = next((i for i, w in enumerate(words) if is_compiler(w)), None)
    if start is None:
        return None
    command = ["clang++", "-fsyntax-only"]
    words = words[start + 1:]
    i = 0
    while i < len(words):
        w = words[i]
        if w in ("-o", "-MF", "-MT", "-include"):  # outputs; GCC's precompiled header
            i += 2
            continue
        if w not in ("-c", "-MD", "-Winvalid-pch", "-Werror"):
            command.append(w)
        i += 1
    return command


# Every compile of a C++ source of the program is checked; one that cannot be
# turned into a clang command, or whose source is missing, fails the check by
# name rather than being passed over.
compiles = json.load(open(database))

# A generated source of a target outside the default build (the meta-object
# file of a picture drawer) is made first; the build made every other.
build_dir = os.path.dirname(os.path.abspath(database))
generated = sorted({os.path.relpath(os.path.normpath(os.path.join(e["directory"], e["file"])), build_dir)
                    for e in compiles if e["command"].strip() and e["file"].endswith(".cpp")
                    and os.path.normpath(os.path.join(e["directory"], e["file"])).startswith(build_dir + "/")
                    and not os.path.exists(os.path.join(e["directory"], e["file"]))})
if generated:
    subprocess.run(["ninja", "-C", build_dir] + generated, capture_output=True)

entries, skipped = [], []
for e in compiles:
    source = os.path.normpath(os.path.join(e["directory"], e["file"]))
    if not source.endswith(".cpp") or source.startswith(outside):
        continue
    if not e["command"].strip():  # a phony edge of ninja's (a generated source's alias): no compile
        continue
    if not os.path.exists(source):
        skipped.append((source, "the source does not exist (is the build complete?)"))
        continue
    command = clang_command(e)
    if command is None:
        skipped.append((source, f"its compile command does not name the build's compiler {compiler}"))
        continue
    entries.append((source, e["directory"], command))


def check(entry):
    source, directory, command = entry
    r = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return source, r.returncode, r.stdout + r.stderr


failed = 0
with ThreadPoolExecutor(jobs) as pool:
    for source, code, said in pool.map(check, entries):
        if code != 0:
            failed += 1
            print(f"clang cannot compile {os.path.relpath(source, root)} (exit {code}):\n{said}", file=sys.stderr)
for source, why in skipped:
    print(f"clang did not check {os.path.relpath(source, root)}: {why}", file=sys.stderr)
print(f"clang: {len(entries)} sources, {failed} not compiled, {len(skipped)} not checked")
if not entries:
    print("clang checked no source: the compile commands hold none of the program's", file=sys.stderr)
sys.exit(1 if failed or skipped or not entries else 0)
PY
