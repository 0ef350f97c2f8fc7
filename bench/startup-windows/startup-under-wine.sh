#!/usr/bin/env bash
# Runs the start-up observer of bench/startup on two Windows programs under
# Wine, on the current X display (scripts/x-session):
#   startup-under-wine.sh OBSERVER PAIRS PROGRAM.exe BARE.exe PREFIX TEMPLATE
# PREFIX becomes a copy of the display prefix TEMPLATE (made with
# scripts/wine-prefix where it does not exist yet) without its virtual
# desktop: there every program's windows are made inside the desktop's X
# window, where the observer, which watches the screen's top-level
# windows, would not see them. Wine still draws the frames itself
# (Decorated=N), so each program's window is one X window of its own.
set -euo pipefail
[ $# -eq 6 ] || { echo "usage: startup-under-wine.sh OBSERVER PAIRS PROGRAM.exe BARE.exe PREFIX TEMPLATE" >&2; exit 2; }
observer=$1 pairs=$2 program=$3 bare=$4 prefix=$5 template=$6
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

[ -f "$template/system.reg" ] || "$root/scripts/wine-prefix" "$template"
"$root/e2e/windows/copy-prefix" "$template" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT
wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null
wineserver -w # the desktop that command started was still the virtual one
# The server and the session's services run before the first measured start,
# as they do on a desktop where Wine has run before.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1

# The observer starts a program without arguments; these start each under Wine.
for exe in "$program" "$bare"; do
  cat >"$prefix/start-$(basename "$exe" .exe)" <<START
#!/bin/sh
exec wine '$exe'
START
  chmod +x "$prefix/start-$(basename "$exe" .exe)"
done
"$observer" "$pairs" "$prefix/start-$(basename "$program" .exe)" "$prefix/start-$(basename "$bare" .exe)"
