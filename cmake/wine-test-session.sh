#!/bin/sh
# Runs a Windows program under Wine for a test: the emulator of the Windows
# build (WineTests.cmake), with its environment already set.
#   wine-test-session.sh PROGRAM [ARGUMENT...]
# The first program of a Wine session starts the session's services, which
# keep that program's output open until the session ends, three seconds after
# its last program, and ctest waits for that after each test. So where no
# session runs yet, one is started first with its output elsewhere.
if wineserver 2>/dev/null; then
  wine cmd /c exit </dev/null >/dev/null 2>&1
fi
exec wine "$@"
