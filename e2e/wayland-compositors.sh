#!/usr/bin/env bash
# The Wayland checks of e2e/test_wayland_compositors.py on every compositor
# they know: Weston, mutter and GNOME Shell nested, KWin nested, and sway
# and cage on wlroots' X11 backend, each natively and through XWayland.
# CI runs mutter and Weston only. Installs what is missing, then builds the
# program. Sway and cage refuse to run as root: run as root, the script
# runs them as a user of its own, made for the run and removed after it.
# What the tests leave (logs, protocol traces, screenshots) is kept in the
# build folder's e2e/wayland-compositors; BUILD names another build folder.
#   [BUILD=folder] e2e/wayland-compositors.sh [COMPOSITOR...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build}
output=$build/e2e/wayland-compositors
compositors=("$@")
[ ${#compositors[@]} -gt 0 ] || compositors=(weston mutter gnome-shell kwin sway cage)
"$root/scripts/install-deps"
"$root/scripts/install-deps" "$root/scripts/packages-more-window-managers.txt"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target Tirelon >/dev/null
mkdir -p "$output"

work=$(mktemp -d)
user=
cleanup() {
  [ -z "$user" ] || userdel "$user" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

suite() {
  "$root/scripts/x-session" --a11y -- /usr/bin/python3 -W ignore::DeprecationWarning \
    "$root/e2e/test_wayland_compositors.py" "$build/bin/Tirelon" "$1" example.dulcimo.Tirelon "${@:2}"
}

as_root=() as_user=()
for compositor in "${compositors[@]}"; do
  case $compositor in
    sway|cage) as_user+=("$compositor") ;;
    *) as_root+=("$compositor") ;;
  esac
done

failed=0
[ ${#as_root[@]} -eq 0 ] || suite "$output" "${as_root[@]}" || failed=1
if [ ${#as_user[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    user=tirelon-wayland-$$
    useradd --no-create-home --home-dir "$work/home" --shell /bin/sh "$user"
    install -d -o "$user" "$work/home" "$work/user-output"
    export -f suite
    runuser -u "$user" -- env HOME="$work/home" root="$root" build="$build" \
      bash -c 'suite "$0" "$@"' "$work/user-output" "${as_user[@]}" || failed=1
    cp -r "$work/user-output/." "$output"
  else
    suite "$output" "${as_user[@]}" || failed=1
  fi
fi
[ $failed -eq 0 ] || { echo "some compositor failed" >&2; exit 1; }
echo "every compositor passed"
