#!/usr/bin/env bash
# The command-line runner as a user runs it: every example, side by side and one by one,
# with the console echo, and with a project that does not exist.
set -u
calc="$1"
examples="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/a" "$work/b"
cp "$examples"/*.kvd "$work/a/"
cp "$examples"/*.kvd "$work/b/"

# All examples complete; one status line each, naming the report.
out=$("$calc" --jobs 2 "$work"/a/*.kvd) || fail "examples did not all complete: $out"
count=$(ls "$work"/a/*.kvd | wc -l)
[ "$(grep -c ': status 0 (completed), report ' <<<"$out")" -eq "$count" ] || fail "status lines: $out"
for p in "$work"/a/*.kvd; do
  base="${p%.kvd}"
  for ext in kvo kvp kvr; do [ -s "$base.$ext" ] || [ "$ext" = kvr ] || fail "missing $base.$ext"; done
  grep -q "VERTICALLY LOADED DRILLED SHAFT ANALYSIS" "$base.kvo" || fail "no banner in $base.kvo"
done
[ -s "$work/a/TZDATA.DAT" ] || fail "no TZDATA.DAT beside the projects"
ls "$work"/a/*.tmp >/dev/null 2>&1 && fail "temporary t-z listings left behind"

# Runs side by side give the same plot data as runs one after the other.
"$calc" "$work"/b/*.kvd >/dev/null || fail "sequential runs failed"
for p in "$work"/a/*.kvp; do
  cmp -s "$p" "$work/b/$(basename "$p")" || fail "plot data differ between --jobs 2 and 1: $(basename "$p")"
done

# --echo copies the engine's console lines (the capacity rows among them).
echo_out=$("$calc" --echo "$work/a/clay-shaft-design-length.kvd") || fail "echo run failed"
grep -q "NUMBER OF LAYERS =" <<<"$echo_out" || fail "no console lines with --echo"
plain=$("$calc" "$work/a/clay-shaft-design-length.kvd")
grep -q "NUMBER OF LAYERS" <<<"$plain" && fail "console lines without --echo"

# A missing project: status 6 and a non-zero exit; the others still run.
if missing=$("$calc" "$work/nope.kvd" "$work/a/clay-shaft-design-length.kvd"); then
  fail "missing project gave exit 0"
fi
grep -q "nope.kvd: status 6" <<<"$missing" || fail "no status 6 line: $missing"
grep -q "clay-shaft-design-length.kvd: status 0" <<<"$missing" || fail "second project not run: $missing"
echo "kavno-calc: all checks passed"
