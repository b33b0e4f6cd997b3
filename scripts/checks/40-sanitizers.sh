#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs the whole
# test suite there, the core's tests and the windows' tests alike. Any sanitizer report fails its test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-asan"
source "$root/scripts/lib/packages.sh"
ensure_packages g++ cmake ninja-build libgtest-dev libgmock-dev qt6-base-dev libfontconfig-dev

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DSUDOKU_SANITIZE=ON -DSUDOKU_WERROR=ON -DSUDOKU_BUILD_BENCH=OFF
fi
cmake --build "$build"

# The first report ends the test and fails it. Leak checking stays on (the default) for the windows' tests
# as well: Qt and the system libraries it loads leave nothing behind on the offscreen platform, so no leak
# needs to be suppressed.
export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build"
ctest --output-on-failure -j2 --timeout 600
