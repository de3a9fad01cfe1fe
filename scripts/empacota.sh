#!/usr/bin/env bash
# Makes the Debian package from a build folder that is already built and checks it with lintian
# when lintian is installed (an error fails the script; warnings are shown).
#   scripts/empacota.sh PASTA_DO_BUILD [DESTINO]
set -euo pipefail
build="$(cd "$1" && pwd)"
destino="$(cd "${2:-$build}" && pwd)"
saida="$build/_pacote"
rm -rf "$saida"
(cd "$build" && cpack -G DEB -B "$saida" >/dev/null)
pacote="$(ls "$saida"/tarvello_*.deb)"
mv -f "$pacote" "$destino/"
pacote="$destino/$(basename "$pacote")"
rm -rf "$saida"
echo "Pacote: $pacote"
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error --info "$pacote"
  echo "lintian: nenhum erro"
else
  echo "lintian não está instalado; o pacote não foi conferido"
fi
