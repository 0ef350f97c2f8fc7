#!/usr/bin/env bash
# Installs the build into a scratch folder and validates what the desktop
# reads: the desktop entry, the metainfo and the icons, the scalable one too.
#   validate-install.sh BUILD_DIR SCRATCH_DIR ICON_SIZE...
set -euo pipefail
build=$1 root=$2
shift 2
[ $# -gt 0 ] || { echo "validate-install.sh: no icon sizes given" >&2; exit 2; }
rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"
test -x "$root/usr/bin/Tirelon"
desktop-file-validate "$share/applications/example.dulcimo.Tirelon.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/example.dulcimo.Tirelon.metainfo.xml"
for size in "$@"; do
  icon="$share/icons/hicolor/${size}x${size}/apps/example.dulcimo.Tirelon.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "bad icon $icon"; exit 1; }
done
icon="$share/icons/hicolor/scalable/apps/example.dulcimo.Tirelon.svg"
rsvg-convert "$icon" >/dev/null || { echo "bad icon $icon"; exit 1; }
echo "installed files validate"
