#!/usr/bin/env bash
# Compiles the locales the separator tests use into a folder of their own,
# so that the tests need no locale installed on the machine (LOCPATH).
set -euo pipefail
out=$1
mkdir -p "$out"
for locale in pl_PL en_US ps_AF; do
  [ -d "$out/$locale.UTF-8" ] || localedef -c -i "$locale" -f UTF-8 "$out/$locale.UTF-8"
done
