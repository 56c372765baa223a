#!/usr/bin/env bash
# Sets up the machine, builds, and starts the program on the demo position in
# a scratch working folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/zq-demo-XXXXXX")
cp resources/demo/*.inp resources/demo/*.txt "$work/"
echo "Working folder: $work"
cd "$work"
exec "$OLDPWD/build/dist/zq-bramid/zq-dorv" Demo 0 1 1
