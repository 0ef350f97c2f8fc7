#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and starts the
# program from there on a virtual desktop: it must open its window, drawn
# in the classic face it comes with, and end with status 0 when the window
# is closed.
set -euo pipefail
build=$1 work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$work" && mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
package=$(ls "$work"/tirelon_*.deb)
dpkg-deb --field "$package" Depends | tee "$work/depends"
grep -q 'libqt6widgets6' "$work/depends"
grep -q 'qt6-qpa-plugins' "$work/depends"
grep -q 'fonts-wine' "$work/depends"
dpkg -x "$package" "$work/root"
test -f "$work/root/usr/share/applications/example.dulcimo.Tirelon.desktop"
# The classic face, one file per strike, with its licence.
for file in ms_sans_serif-13.ttf ms_sans_serif-16.ttf ms_sans_serif-20.ttf NOTICE LGPL-2.1; do
  test -s "$work/root/usr/share/tirelon/fonts/$file"
done

"$here/../scripts/x-session" --wm -- bash -c '
  "$1" & program=$!
  xdotool search --sync --name "^Tirelon - Dulcimo 2003" >/dev/null
  window=$(xdotool search --name "^Tirelon - Dulcimo 2003" | head -1)
  # The program has the face open from where the package put it.
  grep -q "/usr/share/tirelon/fonts/ms_sans_serif-13.ttf" "/proc/$program/maps" \
    || grep -q "ms_sans_serif-13.ttf" <(ls -l "/proc/$program/fd")
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  wait "$program"
' package-test "$work/root/usr/bin/Tirelon"
echo "the unpacked program started and closed with status 0"
