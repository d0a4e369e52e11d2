#!/usr/bin/env bash
# Renders the menu icon's PNG sizes from resources/torivo3-syuukei.svg into resources/icons/ (run after
# editing the SVG; needs rsvg-convert from librsvg2-bin). The 256 px size is the window's own icon,
# resources/torivo3-syuukei.png.
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 22 24 32 48 64 128; do
  mkdir -p "resources/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" resources/torivo3-syuukei.svg -o "resources/icons/${size}x${size}/torivo3-syuukei.png"
done
