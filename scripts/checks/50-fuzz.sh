#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer and both sanitizers) in build-fuzz, runs each one
# over its seeds in fuzz/corpus/<name>, then lets it fuzz for a fixed time: FUZZ_SECONDS, by default 30 s
# each under CI and 5 s otherwise. A finding fails the check and is printed as a reproducer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-fuzz"
findings="$build/findings"
source "$root/scripts/lib/packages.sh"
ensure_packages clang cmake ninja-build

if [ "${CI:-}" = "true" ]; then seconds=${FUZZ_SECONDS:-30}; else seconds=${FUZZ_SECONDS:-5}; fi

# libFuzzer comes with clang's runtime libraries, which some systems package apart.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  major=$(clang++ -dumpversion | cut -d. -f1)
  ensure_packages "libclang-rt-$major-dev"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DSUDOKU_FUZZ=ON -DSUDOKU_WERROR=ON -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCH=OFF
fi
cmake --build "$build"

# The files the targets write go to a folder of this run, removed at the end.
export SUDOKU_FUZZ_TMP="$probe"
export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p "$findings"

# Prints a finding so that it can be replayed from the log alone.
report() {
  local name=$1 artifact
  for artifact in "$findings/$name"-*; do
    [ -e "$artifact" ] || continue
    echo "!! $name: finding $artifact ($(stat -c %s "$artifact") bytes)"
    echo "   replay: $build/fuzz/fuzz_$name $artifact"
    echo "   base64: $(base64 -w0 "$artifact")"
    echo "   hex:"
    xxd "$artifact" | head -n 64 | sed 's/^/     /'
  done
}

failed=()
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name=$(basename "$program")
  name=${name#fuzz_}
  seeds="$root/fuzz/corpus/$name"
  rm -f "$findings/$name"-*
  if [ ! -d "$seeds" ]; then
    echo "!! $name: no seeds in fuzz/corpus/$name"
    failed+=("$name")
    continue
  fi
  # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
  work="$probe/corpus-$name"
  mkdir -p "$work"
  log="$findings/$name.log"
  echo "-- $name: seeds, then ${seconds}s of fuzzing"
  if "$program" -runs=0 -artifact_prefix="$findings/$name-" "$seeds" >"$log" 2>&1 &&
    "$program" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2560 \
      -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" "$seeds" >>"$log" 2>&1; then
    { grep -E '^#[0-9]+[[:space:]]+DONE' "$log" || true; } | tail -n 1 | sed 's/^/   /'
  else
    grep -E 'property broken|ERROR:|SUMMARY:' "$log" | head -n 5 | sed "s/^/   /" || true
    report "$name"
    echo "   whole log: $log"
    failed+=("$name")
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "fuzzing: no findings"
