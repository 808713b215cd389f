#!/usr/bin/env bash
# The manual pages format without warnings and name every option and every exit status that
# the tools' own --help lists, so the pages cannot fall behind the programs.
set -u
mandir="$1"
calc="$2"
project_tool="$3"
fail() { echo "FAIL: $*"; exit 1; }
if ! command -v groff >/dev/null 2>&1; then
  echo "groff not installed (package groff-base): skipped"
  exit 77
fi

text() { groff -man -Tascii -P-c -P-b -P-u "$1" 2>/dev/null; }

for page in kavno kavno-calc kavno-project; do
  f="$mandir/$page.1"
  [ -f "$f" ] || fail "no page $f"
  warnings=$(groff -man -Tascii -ww -z "$f" 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  t=$(text "$f")
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -q "^$section" <<<"$t" || fail "$page.1 has no $section section"
  done
done

check_tool() {
  local page="$1" help="$2"
  local t
  t=$(text "$mandir/$page.1")
  # Options as --help writes them.
  for opt in $(grep -oE -- '--[a-z0-9][a-z0-9-]*' <<<"$help" | sort -u); do
    grep -qF -- "$opt" <<<"$t" || fail "$page.1 does not name $opt"
  done
  # Commands (kavno-project) and exit statuses: "  N  text" lines after "Exit status".
  # "  N  text" lines after "Exit status", or "Exit status: N when ..., N on ..." in one sentence.
  local statuses
  statuses=$(sed -n '/^Exit status/,$p' <<<"$help" | grep -oE '^  [0-9]+ |[0-9]+ (when|on) ' | grep -oE '[0-9]+')
  [ -n "$statuses" ] || fail "no exit status found in the --help of $page"
  for status in $statuses; do
    grep -qE "^ +$status( |$)" <<<"$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$t")" \
      || fail "$page.1 does not explain exit status $status"
  done
}

calc_help=$("$calc" --help) || fail "kavno-calc --help"
check_tool kavno-calc "$calc_help"
# The runner's per-project run status values are listed too.
for status in $(sed -n '/^Run status/,/^$/p' <<<"$calc_help" | grep -oE '^  [0-9]+ ' | tr -d ' '); do
  sed -n '/^RUN STATUS/,/^[A-Z]/p' <<<"$(text "$mandir/kavno-calc.1")" | grep -qE "^ +$status( |$)" \
    || fail "kavno-calc.1 does not explain run status $status"
done

project_help=$("$project_tool" --help) || fail "kavno-project --help"
check_tool kavno-project "$project_help"
for command in $(grep -oE '^  kavno-project [a-z]+' <<<"$project_help" | awk '{print $2}'); do
  grep -qE "^ +kavno-project $command|^ +$command" <<<"$(text "$mandir/kavno-project.1")" \
    || fail "kavno-project.1 does not describe the command $command"
done
echo "manual pages: all checks passed"
