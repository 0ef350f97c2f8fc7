#!/usr/bin/env bash
# Started where it cannot reach a display, the program says so in one line
# on standard error and exits with status 1: no abort, no core dump. The
# line names the platform Qt tried, what chose it and what to do.
#   no-display.sh PROGRAM
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
fail=0
# check WHAT "EXPECTED|EXPECTED..." ENVIRONMENT...: each expected text is in the line.
check() {
  local what=$1 expected=$2; shift 2
  local err status missing=()
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
    "$@" "$program" 2>&1 >/dev/null)
  status=$?
  IFS='|' read -r -a texts <<<"$expected"
  for text in "${texts[@]}"; do [[ $err == *"$text"* ]] || missing+=("$text"); done
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: $what: status $status, missing: ${missing[*]}; standard error:"; printf '%s\n' "$err"; fail=1
  else
    echo "ok: $what: $err"
  fi
}
check "no display set" "cannot open a display|no display is set|set DISPLAY or WAYLAND_DISPLAY"
check "display unreachable" "cannot open a display|X11 (DISPLAY=:987)|QT_QPA_PLATFORM not set" DISPLAY=:987
check "Wayland asked for, no compositor" \
  "cannot open a display|Wayland (WAYLAND_DISPLAY not set)|QT_QPA_PLATFORM=wayland|unset QT_QPA_PLATFORM to use X11 (DISPLAY=:987)" \
  XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland DISPLAY=:987
check "Wayland asked for, no runtime folder" "Wayland|QT_QPA_PLATFORM=wayland|XDG_RUNTIME_DIR" QT_QPA_PLATFORM=wayland
check "a platform Qt does not have" "cannot start|\"nosuch\"|QT_QPA_PLATFORM=nosuch|set QT_QPA_PLATFORM to xcb" \
  QT_QPA_PLATFORM=nosuch DISPLAY=:987
check "Qt's own choice, Wayland then X11" \
  "cannot open a display|Wayland (WAYLAND_DISPLAY=tirelon-none), then X11 (DISPLAY=:987)|WAYLAND_DISPLAY set" \
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tirelon-none DISPLAY=:987
exit $fail
