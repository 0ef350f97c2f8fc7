#!/usr/bin/env bash
# Started without a reachable display, the program says so in one line on
# standard error and exits with status 1: no abort, no core dump.
set -u
program=$1
fail=0
check() {
  local what=$1; shift
  local err status
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ $err != *"cannot open a display"* ]]; then
    echo "FAIL: $what: status $status, standard error:"; printf '%s\n' "$err"; fail=1
  else
    echo "ok: $what: $err"
  fi
}
check "no display set" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
check "display unreachable" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$program"
exit $fail
