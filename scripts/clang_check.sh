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
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
command -v clang++ >/dev/null || { echo "clang++ is needed (Debian: clang; scripts/setup.sh installs it)" >&2; exit 2; }
[ -f "$dir/build.ninja" ] || { echo "no build in $dir (scripts/build.sh)" >&2; exit 2; }
ninja -C "$dir" -t compdb >"$dir/compile_commands_all.json"
python3 - "$dir/compile_commands_all.json" "$PWD" "${ZQ_CLANG_JOBS:-$(nproc)}" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

database, root, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3])
outside = (os.path.join(root, "tests") + "/", os.path.join(root, "bench") + "/")


def clang_command(entry):
    words = shlex.split(entry["command"])
    start = next((i for i, w in enumerate(words) if os.path.basename(w) in ("c++", "g++")), None)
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


entries = []
for e in json.load(open(database)):
    source = os.path.normpath(os.path.join(e["directory"], e["file"]))
    if not source.endswith(".cpp") or source.startswith(outside) or not os.path.exists(source):
        continue
    command = clang_command(e)
    if command:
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
print(f"clang: {len(entries)} sources, {failed} not compiled")
sys.exit(1 if failed else 0)
PY
