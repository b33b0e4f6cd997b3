#!/usr/bin/env bash
# Cross-builds the core and its GoogleTest suite for 64-bit Windows with MinGW-w64 and runs the suite
# under Wine: the core's one platform file has a Windows branch that no Linux build compiles.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/builds.sh"
ensure_packages g++-mingw-w64-x86-64-posix wine64 libgtest-dev cmake ninja-build

folder="$root/build-windows-core"
configure_and_build "$folder" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_UI=OFF -DSUDOKU_BUILD_BENCH=OFF \
  -DSUDOKU_GTEST_SOURCE_DIR=/usr/src/googletest

# Debian's wine64 keeps its loader out of PATH; a prefix of our own keeps the user's ~/.wine untouched.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX="$folder/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
timeout 120 "$wine" wineboot --init >/dev/null 2>&1 || true
timeout 900 "$wine" "$folder/tests/core_tests.exe" --gtest_brief=1
# The Wine server would linger a few seconds after the last program; it is not needed any more.
"$(dirname "$(readlink -f "$wine")")/wineserver" -k 2>/dev/null || true
report_duration "the Windows core"
