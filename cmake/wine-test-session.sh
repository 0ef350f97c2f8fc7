#!/bin/sh
# Runs a Windows program under Wine for a test: the emulator of the Windows
# build (WineTests.cmake), with its environment already set.
#   wine-test-session.sh PROGRAM [ARGUMENT...]
# The first program of a Wine session starts the session's services, which
# keep that program's output open until the session ends, and ctest waits for
# that after each test. So where no session runs yet, one is started first
# with its output elsewhere. It lasts until ten seconds after its last
# program, so that tests run one after another, and a ctest run soon after
# another, do not meet a session as it ends (one that ends by default, three
# seconds after its last program, was often caught doing so under load).
# Tests that start together take turns at this: one of them starts the
# session, and the others wait until it is ready. Without the turns, a test
# that found the server just started went on and was often the session's
# first program itself, and waited the ten seconds of the session's end.
# The lock is on the prefix's folder; the server and the services must not
# inherit it, or they would hold it for the whole session.
exec 9<"$WINEPREFIX"
flock 9
if wineserver -p10 2>/dev/null 9<&-; then
  wine cmd /c exit </dev/null >/dev/null 2>&1 9<&-
fi
exec 9<&-
exec wine "$@"
