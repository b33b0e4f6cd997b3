#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the game needs (only those missing), then configures and builds it:
# everything, or only the targets named as arguments (`scripts/setup.sh sudoku` builds the game alone).
# Safe to run again: with everything installed and built it takes a few seconds.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${SUDOKU_BUILD_DIR:-$root/build}"
source "$root/scripts/lib/packages.sh"

ensure_packages \
  g++ cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev libqqwing-dev \
  qt6-base-dev libfontconfig-dev qt6-translations-l10n \
  fonts-liberation2 fonts-dejavu-core poppler-utils

# The project's own builds treat warnings as errors; a plain `cmake` build of the game does not.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDOKU_WERROR=ON
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" "${targets[@]}"
