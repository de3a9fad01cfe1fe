#!/usr/bin/env bash
# Renders the icon's PNGs from its SVG at the sizes of the hicolor theme. Run it after changing
# packaging/icones/tarvello.svg and commit the PNGs (needs rsvg-convert, package librsvg2-bin).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
icones="$raiz/packaging/icones"
for lado in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icones/$lado"
  rsvg-convert -w "$lado" -h "$lado" "$icones/tarvello.svg" -o "$icones/$lado/tarvello.png"
done
