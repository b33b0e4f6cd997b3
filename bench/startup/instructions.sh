#!/bin/bash
# Counts the instructions a program runs from main() to its first paint, with callgrind on Qt's offscreen
# platform: a number that does not depend on the machine's load, so that what a change adds to start-up shows.
#
#   bench/startup/instructions.sh [GAME [FLOOR]]
#
# GAME defaults to build/src/ui/sudoku. It is counted for a first start (no settings.ini) and for a
# returning player's start with the Wood skin on and a saved game restored (settings.ini beside this
# script). FLOOR, when given, is any other Qt Widgets program (such as a bare window with a menu and 81
# buttons) counted the same way, and each start of the game is also given as a ratio to it. Every start is
# counted RUNS times (the environment's RUNS, 3 unless set) and the median is printed: the game makes its
# puzzles at random, and the random restarts of a grid vary by a million instructions or so.
#
# The count starts when main() is entered and stops when the first widget is about to be painted; the
# dynamic loader's work before main() is left out. Each run has its own empty working folder and HOME.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/packages.sh"
ensure_packages valgrind

game=$(realpath "${1:-$root/build/src/ui/sudoku}")
floor=${2:-}
[ -x "$game" ] || { echo "no program at $game (build the target sudoku first)" >&2; exit 2; }
[ -z "$floor" ] || floor=$(realpath "$floor")

work=$(mktemp -d "${TMPDIR:-/tmp}/startup-instructions.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Prints the instructions counted up to the first paint of PROGRAM started in a fresh folder that holds
# the file SETTINGS (none when empty).
count() {
  local program=$1 settings=$2 run pid out total=""
  run=$(mktemp -d "$work/run.XXXXXX")
  mkdir -p "$run/cwd" "$run/home" "$run/runtime"
  chmod 700 "$run/runtime"
  [ -z "$settings" ] || cp "$settings" "$run/cwd/settings.ini"
  (cd "$run/cwd" && exec env -i PATH="$PATH" HOME="$run/home" XDG_RUNTIME_DIR="$run/runtime" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen \
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect=main \
    "--dump-before=QBackingStore::flush*" --callgrind-out-file="$run/out.%p" \
    "$program" >"$run/log" 2>&1) &
  pid=$!
  # The first dump holds everything up to the first paint; the program is ended once it is complete.
  for _ in $(seq 1 1200); do
    out=$(ls "$run"/out.*.1 2>/dev/null | head -n1 || true)
    if [ -n "$out" ] && grep -q '^totals:' "$out"; then
      total=$(awk '/^totals:/ {print $2}' "$out")
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$total" ]; then
    echo "no paint was reached by $program; its output:" >&2
    cat "$run/log" >&2
    exit 1
  fi
  echo "$total"
}

# The median of RUNS counts of PROGRAM started with SETTINGS.
median_count() {
  local runs=${RUNS:-3} counts=() i n
  for ((i = 0; i < runs; i++)); do
    n=$(count "$1" "$2") || exit 1
    counts+=("$n")
  done
  printf '%s\n' "${counts[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Instructions in millions with one decimal.
millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

floorCount=""
if [ -n "$floor" ]; then
  floorCount=$(median_count "$floor" "")
  printf '%-28s %12s\n' "floor" "$(millions "$floorCount")"
fi
for start in first returning; do
  settings=""
  [ "$start" = returning ] && settings="$here/settings.ini"
  n=$(median_count "$game" "$settings")
  line=$(printf '%-28s %12s' "game, $start start" "$(millions "$n")")
  [ -z "$floorCount" ] || line="$line  $(ratio "$n" "$floorCount") the floor"
  echo "$line"
done
