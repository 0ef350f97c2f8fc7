"""Orca, started as its own command starts it, as one screen reader among
others on the machine: the same options, settings and debug file, but it
neither looks for other Orcas nor takes their name.

Orca 43's command finds other Orcas by process name alone (`pgrep -u UID -x
orca`), whatever their display or bus: it refuses to start while one runs,
with --replace it kills them all, and it renames its own process "orca".
Here the command's own code is loaded and run with those two steps left
out, so that this Orca cannot end another user's or another test's, is not
refused for theirs, and keeps the name python3, which no other Orca's
--replace looks for.

    private_orca.py [orca's options...]
"""
import importlib.machinery
import importlib.util
import shutil
import sys

loader = importlib.machinery.SourceFileLoader("orca_command", shutil.which("orca"))
command = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(command)
# Replaced by name: a later Orca without them must fail here, not run as it would.
for step in ("otherOrcas", "setProcessName"):
    if not hasattr(command, step):
        raise SystemExit("private_orca: %s has no %s() to leave out" % (loader.path, step))
command.otherOrcas = lambda: []
command.setProcessName = lambda name: False
sys.exit(command.main())
