#!/bin/bash
# Counts the instructions a program runs from main() to its first window, with callgrind: a number that
# does not depend on the machine's load, so that what a change adds to start-up shows.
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
# Each start is counted twice:
# - offscreen: on Qt's offscreen platform, from main() to the first paint;
# - X11: on a private Xvfb, from main() to the request that maps the first window, which is what a player
#   waits for. Only there do the window system's own costs show, such as a window icon's pictures, which
#   Qt hands to X11 when a window is made. Left out when Xvfb is not installed (package xvfb).
# The dynamic loader's work before main() is left out; from main() on, the work of every thread counts (the
# program reads its font configuration on a second thread, which shortens the wait but not the work). Each
# run has its own empty working folder and HOME.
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
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

platforms=(offscreen)
display=""
if command -v Xvfb >/dev/null; then
  # A display number no other server holds.
  for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || { display=":$number"; break; }
  done
  if [ -n "$display" ]; then
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do
      [ -e "/tmp/.X11-unix/X${display#:}" ] && break
      sleep 0.1
    done
    platforms+=(X11)
  fi
fi

# Prints the instructions counted on PLATFORM up to the first window of PROGRAM started in a fresh folder
# that holds the file SETTINGS (none when empty).
count() {
  local platform=$1 program=$2 settings=$3 run pid out total="" environment stop
  run=$(mktemp -d "$work/run.XXXXXX")
  mkdir -p "$run/cwd" "$run/home" "$run/runtime"
  chmod 700 "$run/runtime"
  [ -z "$settings" ] || cp "$settings" "$run/cwd/settings.ini"
  if [ "$platform" = offscreen ]; then
    environment=(QT_QPA_PLATFORM=offscreen)
    stop="QBackingStore::flush*"
  else
    environment=(QT_QPA_PLATFORM=xcb "DISPLAY=$display")
    stop="xcb_map_window"
  fi
  (cd "$run/cwd" && exec env -i PATH="$PATH" HOME="$run/home" XDG_RUNTIME_DIR="$run/runtime" LANG=C.UTF-8 \
    "${environment[@]}" \
    valgrind --tool=callgrind --dump-before=main "--dump-before=$stop" --callgrind-out-file="$run/out.%p" \
    "$program" >"$run/log" 2>&1) &
  pid=$!
  # The first dump holds the loader's work before main(), the second everything from main() to the first
  # window on every thread; the program is ended once the second is complete.
  for _ in $(seq 1 1200); do
    out=$(ls "$run"/out.*.2 2>/dev/null | head -n1 || true)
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
    echo "no window was reached by $program on $platform; its output:" >&2
    cat "$run/log" >&2
    exit 1
  fi
  echo "$total"
}

# The median of RUNS counts on PLATFORM of PROGRAM started with SETTINGS.
median_count() {
  local runs=${RUNS:-3} counts=() i n
  for ((i = 0; i < runs; i++)); do
    n=$(count "$1" "$2" "$3") || exit 1
    counts+=("$n")
  done
  printf '%s\n' "${counts[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Instructions in millions with one decimal.
millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

printf '%-28s' ""
for platform in "${platforms[@]}"; do printf ' %-22s' "$platform"; done
echo
declare -A floorCount
if [ -n "$floor" ]; then
  printf '%-28s' "floor"
  for platform in "${platforms[@]}"; do
    floorCount[$platform]=$(median_count "$platform" "$floor" "")
    printf ' %-22s' "$(millions "${floorCount[$platform]}")"
  done
  echo
fi
for start in first returning; do
  settings=""
  [ "$start" = returning ] && settings="$here/settings.ini"
  printf '%-28s' "game, $start start"
  for platform in "${platforms[@]}"; do
    n=$(median_count "$platform" "$game" "$settings")
    cell=$(millions "$n")
    [ -z "$floor" ] || cell="$cell $(ratio "$n" "${floorCount[$platform]}")"
    printf ' %-22s' "$cell"
  done
  echo
done
