#!/usr/bin/env bash
# Builds the Debian package, has lintian check it, installs it with dpkg
# into an empty root and starts the program from there on a virtual
# desktop: it must open its window, drawn in the classic face it comes
# with, and end with status 0 when the window is closed. Removed again, it
# leaves nothing.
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

# Debian's checker has nothing to say: no error, no warning, and it ran.
# (What it says of itself, such as that it runs as root, goes to standard
# error.)
status=0
lintian "$package" >"$work/lintian" 2>"$work/lintian-errors" || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/lintian" ]; then
  echo "package-test: lintian, status $status:" >&2
  cat "$work/lintian" "$work/lintian-errors" >&2
  exit 1
fi

# Installed as dpkg installs it, into a root of its own; what it depends
# on is this machine's.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --log=/dev/null --force-depends,not-root -i "$package" >"$work/dpkg" 2>&1 \
  || { cat "$work/dpkg" >&2; exit 1; }
test -f "$root/usr/share/applications/example.dulcimo.Tirelon.desktop"
# The classic face, one file per strike, with its licence.
for file in ms_sans_serif-13.ttf ms_sans_serif-16.ttf ms_sans_serif-20.ttf NOTICE LGPL-2.1; do
  test -s "$root/usr/share/tirelon/fonts/$file"
done
# The manual page in Polish and in English; the changelog's latest entry
# is this version. (grep reads all, so that zcat is never cut short.)
zcat "$root/usr/share/man/pl/man1/Tirelon.1.gz" | grep '^\.SH OPIS' >/dev/null
zcat "$root/usr/share/man/man1/Tirelon.1.gz" | grep '^\.SH DESCRIPTION' >/dev/null
version=$(dpkg-deb --field "$package" Version)
latest=$(zcat "$root/usr/share/doc/tirelon/changelog.gz" | sed -n 1p)
[[ $latest == "tirelon ($version) "* ]] || { echo "package-test: the changelog begins with $latest" >&2; exit 1; }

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
' package-test "$root/usr/bin/Tirelon" "$work/stderr"
echo "the installed program started and closed with status 0"

dpkg --root="$root" --log=/dev/null --force-not-root -r tirelon >>"$work/dpkg" 2>&1 \
  || { cat "$work/dpkg" >&2; exit 1; }
left=$(find "$root" -type f -not -path "$root/var/lib/dpkg/*")
[ -z "$left" ] || { echo "package-test: left after removal: $left" >&2; exit 1; }
echo "removed, it left nothing"
