#!/usr/bin/env bash
# The project file type as the desktop sees it: the type definition is registered in a
# private data folder and files are asked about with xdg-mime. Skipped when the desktop
# tools are missing, or when xdg-mime has no reader of the shared MIME database (it then
# falls back on file(1), which knows nothing of this type).
set -u
definition="$1"
examples="$2"
project_tool="$3"
fail() { echo "FAIL: $*"; exit 1; }
for tool in xdg-mime update-mime-database; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not installed (packages xdg-utils, shared-mime-info): skipped"
    exit 77
  fi
done
if ! mimetype --version >/dev/null 2>&1; then
  echo "mimetype not installed (package libfile-mimeinfo-perl), xdg-mime cannot read the database: skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/mime/packages" "$work/files"
cp "$definition" "$work/share/mime/packages/kavno.xml"
update-mime-database "$work/share/mime" >/dev/null 2>&1 || fail "update-mime-database rejects the definition"

query() {
  # A generic desktop with only the private folder and the system's database.
  env -i PATH="$PATH" HOME="$work" XDG_DATA_HOME="$work/share" XDG_DATA_DIRS=/usr/share \
    xdg-mime query filetype "$1" 2>/dev/null
}

# Every example, by its name.
for p in "$examples"/*.kvd; do
  t=$(query "$p")
  [ "$t" = "application/x-kavno-project" ] || fail "$(basename "$p") is '$t'"
done

# A project as the program writes it, without its extension: known by its first lines,
# also with an empty title and with a title of 80 characters.
"$project_tool" upgrade "$examples/clay-shaft-design-length.kvd" "$work/files/written.kvd" >/dev/null \
  || fail "kavno-project could not write a project"
cp "$work/files/written.kvd" "$work/files/pier-4"
{ printf '\r\n'; tail -n +2 "$work/files/written.kvd"; } > "$work/files/untitled"
{ printf '%080d\r\n' 0; tail -n +2 "$work/files/written.kvd"; } > "$work/files/long-title"
for f in pier-4 untitled long-title; do
  t=$(query "$work/files/$f")
  [ "$t" = "application/x-kavno-project" ] || fail "program-written project '$f' without extension is '$t'"
done

# Ordinary text is not claimed: numbers one to a line, and a list whose second line is "1 ".
printf '1\n2\n3\n' > "$work/files/numbers"
printf 'Results\r\n1 \r\nsee table\r\n' > "$work/files/notes"
for f in numbers notes; do
  t=$(query "$work/files/$f")
  [ "$t" = "application/x-kavno-project" ] && fail "plain text '$f' taken for a project"
done
echo "project file type: all checks passed"
