#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program need,
# where they are missing, and the German locale that the tests use.
set -euo pipefail

packages=(g++ cmake ninja-build qtbase5-dev zlib1g-dev libboost-dev libgtest-dev libbenchmark-dev p7zip-full
          ccache mold fonts-liberation xvfb locales poppler-utils clang-format clang python3
          qttranslations5-l10n openbox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: German locale could not be generated"
fi
