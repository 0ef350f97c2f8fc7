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

# Every wait is bounded: a program that never shows its window, or never
# closes, fails the test with what it printed and where its threads stood.
"$here/../scripts/x-session" --wm -- bash -c '
  stuck() {
    echo "package-test: $1" >&2
    cat "$2" >&2
    for task in /proc/"$program"/task/*; do
      [ -e "$task/comm" ] || continue
      echo "thread $(cat "$task/comm"): waiting in $(cat "$task/wchan")" >&2
    done
    kill -9 "$program" 2>/dev/null
    exit 1
  }
  "$1" 2>"$2" & program=$!
  for _ in $(seq 600); do
    window=$(xdotool search --name "^Tirelon - Dulcimo 2003" | head -1)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || { wait "$program"; stuck "the program ended with status $? before its window showed" "$2"; }
    sleep 0.1
  done
  [ -n "$window" ] || stuck "no window within a minute" "$2"
  # The program has the face open from where the package put it.
  grep -q "/usr/share/tirelon/fonts/ms_sans_serif-13.ttf" "/proc/$program/maps" \
    || grep -q "ms_sans_serif-13.ttf" <(ls -l "/proc/$program/fd") \
    || stuck "the program has not opened the face the package put in /usr/share/tirelon/fonts" "$2"
  timeout 60 xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 \
    || stuck "the window was not activated within a minute" "$2"
  for _ in $(seq 600); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && stuck "still running a minute after Alt+F4" "$2"
  wait "$program"
' package-test "$work/root/usr/bin/Tirelon" "$work/stderr"
echo "the unpacked program started and closed with status 0"
