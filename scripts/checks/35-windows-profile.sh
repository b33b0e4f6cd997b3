#!/usr/bin/env bash
# Compares the INI store with the Windows profile functions: one table of files and operations applied
# through GetPrivateProfileStringA/WritePrivateProfileStringA (a MinGW-w64 probe under Wine, code page
# 1251) and through the store (a native probe); any difference the store does not document fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/builds.sh"
ensure_packages g++-mingw-w64-x86-64-posix wine64 libgtest-dev cmake ninja-build locales python3

SUDOKU_TARGETS=profile_probe build_windows_core
SUDOKU_TARGETS=store_probe build_release

# Wine takes its ANSI code page from the Unix locale: a Russian locale gives 1251. It is compiled into a
# folder of our own (LOCPATH), so the system's locales stay as they are.
locales="$windows_core_build_folder/locales"
if [ ! -d "$locales/ru_RU.UTF-8" ]; then
  mkdir -p "$locales"
  localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"
fi
export LOCPATH="$locales"
start_wine
status=0
PYTHONDONTWRITEBYTECODE=1 timeout 300 python3 "$root/tests/winprofile/compare.py" --wine "$wine" \
  --windows-probe "$windows_core_build_folder/tests/profile_probe.exe" \
  --store-probe "$release_build_folder/tests/store_probe" \
  --work "$windows_core_build_folder/profile-comparison" || status=$?
stop_wine
report_duration "the comparison with the Windows profile functions"
exit "$status"
