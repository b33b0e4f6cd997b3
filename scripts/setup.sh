#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the game needs (only those missing), then configures and builds it.
# Safe to run again: with everything installed and built it takes a few seconds.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${SUDOKU_BUILD_DIR:-$root/build}"
source "$root/scripts/lib/packages.sh"

ensure_packages \
  g++ cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-base-dev qt6-translations-l10n \
  fonts-liberation2 fonts-dejavu-core

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build"
