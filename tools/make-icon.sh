#!/usr/bin/env bash
# make-icon.sh <in.svg> <out.ico>
# Renders the SVG at 16, 32, 48 and 256 pixels and packs the sizes into one
# Windows icon (the 256-pixel image stored as PNG, as the system expects).
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <in.svg> <out.ico>" >&2
  exit 2
fi
svg=$1
out=$2
for tool in rsvg-convert icotool; do
  command -v "$tool" >/dev/null || { echo "make-icon: $tool not found (Debian packages librsvg2-bin, icoutils)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 16 32 48 256; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --format png --output "$work/$size.png" "$svg"
done
icotool --create --output "$work/icon.ico" "$work/16.png" "$work/32.png" "$work/48.png" --raw="$work/256.png"
mkdir -p "$(dirname "$out")"
mv "$work/icon.ico" "$out"
