#!/usr/bin/env bash
# Makes the manual's pictures with the game itself, offscreen, on a fresh sample world, into
# docs/manual/img/. Run it after a change to a screen the manual shows, then rebuild (the
# pictures also go into manual.doc and into the program).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$raiz/build}"
cmake --build "$build" -j2 --target tarvello-cli tarvello-capturas
dados="$(mktemp -d)"
trap 'rm -rf "$dados"' EXIT
"$build/tarvello-cli" gerar-base --destino "$dados" >/dev/null
mkdir -p "$raiz/docs/manual/img"
QT_QPA_PLATFORM=offscreen "$build/tarvello-capturas" "$dados" "$raiz/docs/manual/img"
