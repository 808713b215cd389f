#!/usr/bin/env bash
# Renders the application icon desktop/icons/kavno.svg into the PNG sizes that are committed
# beside it (desktop/icons/kavno-SIZE.png). Run after changing the drawing; needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" kavno.svg --output "kavno-$size.png"
done
