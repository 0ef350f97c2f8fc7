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
if wineserver -p10 2>/dev/null; then
  wine cmd /c exit </dev/null >/dev/null 2>&1
fi
exec wine "$@"
