#!/usr/bin/env bash
# Builds the Debian source package and its binaries from the sources with
# dpkg-buildpackage (debian/), twice, in two folders of its own: the two
# builds must give the same bytes. Lintian must have nothing to say of them, hardening-check must
# find the program fully hardened, and the package, installed with dpkg into
# an empty root, must start the program from there on a virtual desktop: it
# opens its window, drawn in the classic face it comes with, and ends with
# status 0 when the window is closed. Purged again, it leaves nothing.
#   package-test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$(cd "$1" && pwd) work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
# The package build runs the display-free tests; its parallelism is the
# caller's (DEB_BUILD_OPTIONS), else one job a processor.
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}

# The sources without any build folder or the version control's own files.
build_package() {
  local folder=$1
  mkdir -p "$folder/tirelon"
  tar -C "$source" --exclude-vcs --exclude='./build' --exclude='./build-*' --exclude='./obj-*' -cf - . \
    | tar -C "$folder/tirelon" -xf -
  (cd "$folder/tirelon" && dpkg-buildpackage -us -uc) >"$folder/build.log" 2>&1 \
    || { tail -50 "$folder/build.log" >&2; echo "package-test: dpkg-buildpackage failed in $folder" >&2; exit 1; }
}
build_package "$work/first"
build_package "$work/second"
# Built in another folder at another time, the same package, its debug
# symbols too.
for first in "$work"/first/*.deb; do
  second=$work/second/${first##*/}
  cmp -s "$first" "$second" || { echo "package-test: ${first##*/} differs between two builds" >&2; exit 1; }
done
(cd "$work/first" && sha256sum ./*.deb)
changes=$(ls "$work"/first/tirelon_*.changes)
package=$(ls "$work"/first/tirelon_*_*.deb | grep -v dbgsym)
ls "$work"/first/tirelon-dbgsym_*.deb >/dev/null

# Depends names the libraries linked and what the program opens itself:
# Qt's X11 plug-in and the faces it falls back on. The classic face is
# made from fonts-wine's at build time, so the package depends on none of
# Wine's but names it in Built-Using.
dpkg-deb --field "$package" Depends Built-Using | tee "$work/fields"
for needed in libqt6widgets6 qt6-qpa-plugins fonts-crosextra-carlito 'Built-Using: wine (= '; do
  grep -qF "$needed" "$work/fields" || { echo "package-test: no $needed in the package's fields" >&2; exit 1; }
done
if grep -q 'Depends:.*fonts-wine' "$work/fields"; then
  echo "package-test: the package depends on fonts-wine, which the program never opens" >&2
  exit 1
fi

# Debian's checker has nothing to say of the source or the binaries, even
# pedantically: no error, no warning, and it ran. (What it says of itself,
# such as that it runs as root, goes to standard error.)
status=0
lintian --pedantic "$changes" >"$work/lintian" 2>"$work/lintian-errors" || status=$?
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
# Position-independent, with a stack protector, fortified, its relocations
# read-only and bound at start: what Debian 12's build flags give. (Its
# dpkg adds no control-flow protection.)
hardening-check --nocfprotection "$root/usr/bin/Tirelon"
test -f "$root/usr/share/applications/example.dulcimo.Tirelon.desktop"
test -f "$root/usr/share/metainfo/example.dulcimo.Tirelon.metainfo.xml"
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
# Software centres show the metainfo's newest release: the changelog's.
released=$(date -u -d "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Date)" +%F)
newest=$(python3 -c 'import sys, xml.etree.ElementTree as tree
release = tree.parse(sys.argv[1]).find("releases/release")
print(release.get("version"), release.get("date"))' "$root/usr/share/metainfo/example.dulcimo.Tirelon.metainfo.xml")
[ "$newest" = "$version $released" ] \
  || { echo "package-test: the metainfo's newest release is $newest, the changelog's $version $released" >&2; exit 1; }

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

dpkg --root="$root" --log=/dev/null --force-not-root --purge tirelon >>"$work/dpkg" 2>&1 \
  || { cat "$work/dpkg" >&2; exit 1; }
left=$(find "$root" -type f -not -path "$root/var/lib/dpkg/*")
[ -z "$left" ] || { echo "package-test: left after purging: $left" >&2; exit 1; }
echo "purged, it left nothing"
