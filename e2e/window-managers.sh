#!/usr/bin/env bash
# The window checks of e2e/test_window_managers.py under all five window
# managers, kwin_x11 and mutter included, which CI leaves out; on a large
# screen and a narrow one, LAUNCHES launches each (default 5). Installs the
# window managers that are missing, then builds the program.
#   e2e/window-managers.sh [LAUNCHES]
# Mutter refuses every client's request to put a window past the screen's
# edge, so there the frame is expected at the right edge.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
launches=${1:-5}
"$root/scripts/install-deps"
"$root/scripts/install-deps" "$root/scripts/packages-more-window-managers.txt"
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target Tirelon >/dev/null

failed=()
for wm in openbox xfwm4 icewm kwin mutter; do
  for screen in 1280x1024 800x600; do
    refusal=()
    [ "$wm" != mutter ] || refusal=(--keeps-on-screen)
    echo "== $wm $screen"
    "$root/scripts/x-session" --wm "$wm" --screen "$screen" --a11y -- \
      /usr/bin/python3 -W ignore::DeprecationWarning "$root/e2e/test_window_managers.py" \
      "$root/build/bin/Tirelon" "$launches" "${refusal[@]}" || failed+=("$wm $screen")
  done
done
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}" >&2; exit 1; }
echo "every window manager passed"
