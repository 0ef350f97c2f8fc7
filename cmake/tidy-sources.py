#!/usr/bin/env python3
"""Runs clang-tidy, with the tree's .clang-tidy files, over every source file
of a build's compile database that is the project's own: inside the source
tree and not made in the build folder. The files come from the database, so
a new target's sources are checked without being listed anywhere.

    tidy-sources.py RUN_CLANG_TIDY SOURCE_DIR BUILD_DIR [OPTION...]

The options go to run-clang-tidy as they are (another target's compiler
arguments, say).
"""
import json
import os
import re
import subprocess
import sys


def inside(path, folder):
    return os.path.commonpath([os.path.realpath(path), os.path.realpath(folder)]) == os.path.realpath(folder)


def main():
    run_clang_tidy, source, build, *options = sys.argv[1:]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    # Named as run-clang-tidy names them, since it takes its files as patterns.
    files = sorted({os.path.normpath(os.path.join(entry["directory"], entry["file"])) for entry in entries})
    ours = [name for name in files if inside(name, source) and not inside(name, build)]
    if not ours:
        sys.exit("no source file of the project in " + build + "/compile_commands.json")
    patterns = ["^" + re.escape(name) + "$" for name in ours]
    # As many at once as this process may use, which on a machine shared out
    # by affinity is fewer than run-clang-tidy's count of the machine's.
    jobs = str(len(os.sched_getaffinity(0)))
    sys.exit(subprocess.run([run_clang_tidy, "-quiet", "-j", jobs, "-p", build, *options, *patterns]).returncode)


if __name__ == "__main__":
    main()
