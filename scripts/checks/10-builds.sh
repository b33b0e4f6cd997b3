#!/usr/bin/env bash
# Checks that every source file follows .clang-format, then builds the game as users and packagers do,
# warnings as errors: Release and RelWithDebInfo with g++ and once with clang; runs the core suite of the
# Release build, whose -O3 may change what the code does (the window tests are built by the other two).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/builds.sh"
ensure_packages g++ clang clang-format cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libfontconfig-dev

echo "-- layout: clang-format"
# Every C++ file of the project, tracked or new; a file that differs from its formatted self fails.
(cd "$root" && find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run --Werror)

echo "-- g++ Release"
build_release
"$release_build_folder/tests/core_tests" --gtest_brief=1

# scripts/setup.sh has built RelWithDebInfo with g++ and warnings as errors already; it is built again
# only when the main build folder was configured some other way.
main_build="${SUDOKU_BUILD_DIR:-$root/build}"
if grep -q '^CMAKE_BUILD_TYPE:STRING=RelWithDebInfo$' "$main_build/CMakeCache.txt" 2>/dev/null &&
  grep -q '^SUDOKU_WERROR:BOOL=ON$' "$main_build/CMakeCache.txt" &&
  grep -qs 'CMAKE_CXX_COMPILER_ID "GNU"' "$main_build"/CMakeFiles/*/CMakeCXXCompiler.cmake; then
  echo "-- g++ RelWithDebInfo: the main build"
else
  echo "-- g++ RelWithDebInfo"
  configure_and_build "$root/build-relwithdebinfo" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++
fi

# Benchmarks add nothing to clang's warnings that the rest does not; Debug builds fastest.
echo "-- clang++ Debug"
configure_and_build "$root/build-clang" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DSUDOKU_BUILD_BENCH=OFF
report_duration "the builds"
