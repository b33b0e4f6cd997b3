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

# The g++ Release build: checked by 10-builds, packaged by 20-package.
release_build_folder="$root/build-release"
build_release() {
  configure_and_build "$release_build_folder" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_INSTALL_PREFIX=/usr
}

# Prints how long the check took, so a slow stage shows in CI's log.
report_duration() {
  echo "-- $1 took $((SECONDS / 60)) min $((SECONDS % 60)) s"
}
