#!/usr/bin/env bash
# Runs the start-up observer of bench/startup on Windows programs under
# Wine, on the current X display (scripts/x-session):
#   startup-under-wine.sh OBSERVER ROUNDS PREFIX TEMPLATE PROGRAM.exe REFERENCE.exe...
# PREFIX becomes a copy of the display prefix TEMPLATE (made with
# scripts/wine-prefix where it does not exist yet) without its virtual
# desktop: there every program's windows are made inside the desktop's X
# window, where the observer, which watches the screen's top-level
# windows, would not see them. Wine still draws the frames itself
# (Decorated=N), so each program's window is one X window of its own.
# The programs run in the Polish locale, as their users have it: in
# another, Wine's fonts for DEFAULT_CHARSET lack "ł", "ś" and the like.
# LOCPATH names compiled locales where the system has none generated.
set -euo pipefail
[ $# -ge 6 ] || {
  echo "usage: startup-under-wine.sh OBSERVER ROUNDS PREFIX TEMPLATE PROGRAM.exe REFERENCE.exe..." >&2
  exit 2
}
observer=$1 rounds=$2 prefix=$3 template=$4
shift 4
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

[ -f "$template/system.reg" ] || "$root/scripts/wine-prefix" "$template"
"$root/e2e/windows/copy-prefix" "$template" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=pl_PL.UTF-8
trap 'wineserver -k 2>/dev/null || true' EXIT
wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null
wineserver -w # the desktop that command started was still the virtual one
# The server and the session's services run before the first measured start,
# as they do on a desktop where Wine has run before.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1

# The observer starts a program without arguments; these start each under
# Wine, named as the program is.
starters=()
for exe in "$@"; do
  starter=$prefix/$(basename "$exe")
  cat >"$starter" <<START
#!/bin/sh
exec wine '$exe'
START
  chmod +x "$starter"
  starters+=("$starter")
done
"$observer" "$rounds" "${starters[@]}"
