#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate and says what the desktop needs to offer
# KAVNO for project files.
set -u
entry="$1"
fail() { echo "FAIL: $*"; exit 1; }
if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "desktop-file-validate not installed (package desktop-file-utils): skipped"
  exit 77
fi
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
# Hints are printed without failing; a clean entry has none.
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
for line in 'Name=KAVNO' 'GenericName=Drilled Shaft Analysis' 'Categories=Science;Engineering;' \
            'MimeType=application/x-kavno-project;' 'Exec=kavno %f' 'Icon=kavno' 'Type=Application'; do
  grep -qxF "$line" "$entry" || fail "missing line: $line"
done
echo "desktop entry: all checks passed"
