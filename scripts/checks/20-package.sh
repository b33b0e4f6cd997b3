#!/usr/bin/env bash
# Builds the .deb from the Release build, checks that it installs beside Debian's console sudoku package,
# unpacks it into a temporary root, validates its desktop entry and AppStream metainfo, and starts the
# installed program once through its launcher, offscreen.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/builds.sh"
source "$root/scripts/lib/debs.sh"
ensure_packages g++ cmake ninja-build qt6-base-dev libfontconfig-dev dpkg-dev file desktop-file-utils appstream

# The whole Release build is there already when 10-builds ran; on its own this check builds the game only.
SUDOKU_TARGETS="sudoku sudoku_manual" build_release
rm -f "$release_build_folder"/*.deb
(cd "$release_build_folder" && cpack -G DEB >/dev/null)
package=$(ls "$release_build_folder"/*.deb)
echo "-- $(basename "$package")"
dpkg-deb --field "$package" Package Version Depends

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT

# Debian's console game is packaged as `sudoku`: both must install together, no file and no command shared.
other="$unpacked/other"
mkdir -p "$other"
if ! (cd "$other" && apt-get download sudoku >/dev/null 2>&1); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  (cd "$other" && apt-get download sudoku >/dev/null)
fi
other_package=$(ls "$other"/sudoku_*.deb)
if ! package_collisions "$package" "$other_package" >&2; then
  echo "the package collides with $(basename "$other_package")" >&2
  exit 1
fi
echo "-- nothing shared with $(basename "$other_package")"
rm -rf "$other"
dpkg-deb -x "$package" "$unpacked"
share="$unpacked/usr/share"
for file in usr/bin/sudoku-qt usr/lib/sudoku-qt/sudoku usr/lib/sudoku-qt/libsudoku-print.so \
  usr/lib/sudoku-qt/Skins usr/share/man/man6/sudoku-qt.6.gz \
  usr/share/icons/hicolor/scalable/apps/org.example.sudoku.svg \
  usr/share/icons/hicolor/48x48/apps/org.example.sudoku.png; do
  [ -e "$unpacked/$file" ] || { echo "missing from the package: /$file" >&2; exit 1; }
done
desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml

# Started as a desktop starts it: through the launcher, from the home folder. It must still be running
# when the timeout ends it (exit 124), and it must have made its own folder under the data folder.
home="$unpacked/home"
mkdir -p "$home"
status=0
(cd "$home" && HOME="$home" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
  timeout 3 "$unpacked/usr/bin/sudoku-qt") || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed program ended with status $status instead of running until stopped" >&2
  exit 1
fi
[ -d "$home/data/sudoku" ] || { echo "the launcher made no folder under the data folder" >&2; exit 1; }
if [ -e "$home/settings.ini" ]; then echo "settings.ini landed in the home folder" >&2; exit 1; fi
echo "-- the installed program started and ran until stopped"
report_duration "the package"
