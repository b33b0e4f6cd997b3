# Shared by the checks: the build folders they configure and the Release build they share.
# Usage: source this file after setting `root` to the project's folder.

# Configures (again, so the options given always hold) and builds one folder; the build is warning-free
# or fails. Arguments: folder, then CMake options; SUDOKU_TARGETS (blank-separated) limits the build.
configure_and_build() {
  local folder=$1
  shift
  cmake -S "$root" -B "$folder" -G Ninja -DSUDOKU_WERROR=ON "$@" >/dev/null
  local targets=() target
  for target in ${SUDOKU_TARGETS:-}; do targets+=(--target "$target"); done
  cmake --build "$folder" "${targets[@]}"
}

# The g++ Release build: checked by 10-builds, packaged by 20-package. Only the core's tests run at -O3;
# the window tests are compiled and run by the other builds, so this one leaves them out.
release_build_folder="$root/build-release"
build_release() {
  configure_and_build "$release_build_folder" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_INSTALL_PREFIX=/usr -DSUDOKU_BUILD_WINDOW_TESTS=OFF
}

# The core and its tests cross-built for 64-bit Windows (MinGW-w64), run under Wine by the checks.
windows_core_build_folder="$root/build-windows-core"
build_windows_core() {
  configure_and_build "$windows_core_build_folder" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DSUDOKU_BUILD_UI=OFF -DSUDOKU_BUILD_BENCH=OFF -DSUDOKU_GTEST_SOURCE_DIR=/usr/src/googletest
}

# Sets `wine` and a Wine prefix of the Windows build's own (the user's ~/.wine stays untouched), and starts
# Wine's server. Debian's wine64 keeps its loader out of PATH.
start_wine() {
  wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
  export WINEPREFIX="$windows_core_build_folder/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  timeout 120 "$wine" wineboot --init >/dev/null 2>&1 || true
}

# The Wine server would linger a few seconds after the last program; it is not needed any more.
stop_wine() {
  "$(dirname "$(readlink -f "$wine")")/wineserver" -k 2>/dev/null || true
}

# Prints how long the check took, so a slow stage shows in CI's log.
report_duration() {
  echo "-- $1 took $((SECONDS / 60)) min $((SECONDS % 60)) s"
}
