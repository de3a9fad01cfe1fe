#!/usr/bin/env bash
# Builds the game in Release and makes the Debian package tarvello_<versão>_<arq>.deb in the
# project's root; then checks it with lintian (any error fails the script).
#   scripts/pacote.sh            (install it with: apt install ./tarvello_*.deb)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
pasta="$raiz/build-pacote"
cmake -S "$raiz" -B "$pasta" -DCMAKE_BUILD_TYPE=Release -DTARVELLO_TESTES=OFF -DTARVELLO_BENCH=OFF >/dev/null
cmake --build "$pasta" -j"$(nproc)" --target tarvello tarvello-cli tarvello_documentos
"$raiz/scripts/empacota.sh" "$pasta" "$raiz"
