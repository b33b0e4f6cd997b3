#!/usr/bin/env bash
# Cross-builds the core and its GoogleTest suite for 64-bit Windows with MinGW-w64 and runs the suite
# under Wine: the core's one platform file has a Windows branch that no Linux build compiles.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/builds.sh"
ensure_packages g++-mingw-w64-x86-64-posix wine64 libgtest-dev cmake ninja-build

build_windows_core
start_wine
timeout 900 "$wine" "$windows_core_build_folder/tests/core_tests.exe" --gtest_brief=1
stop_wine
report_duration "the Windows core"
