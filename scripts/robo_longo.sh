#!/usr/bin/env bash
# The robot coaches' long run: ten seasons of Brasil and Argentina with state championships and
# three human careers (the strongest first-division club, a middling one and a second-division
# one of the sample world), played by the random robot on several seeds with every date saved,
# loaded and saved again, then by the sensible and the passive robot. A Release build of the
# headless tool only. Usage: scripts/robo_longo.sh [temporadas] [semente...]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
temporadas="${1:-10}"
shift || true
if [ $# -gt 0 ]; then sementes=("$@"); else sementes=(1 2 3); fi
clubes="${TARVELLO_ROBO_CLUBES:-6,15,10}"

build="$raiz/build-release"
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELLO_TELAS=OFF \
      -DTARVELLO_TESTES=OFF -DTARVELLO_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tarvello-cli
cli="$build/tarvello-cli"

dados="$(mktemp -d)"
trap 'rm -rf "$dados"' EXIT
"$cli" gerar-base --destino "$dados" --substituir >/dev/null
comum=(--dados "$dados" --ligas 29,11 --estaduais --humanos-clubes "$clubes"
       --temporadas "$temporadas")

for s in "${sementes[@]}"; do
  echo "== aleatorio, semente $s"
  "$cli" simular "${comum[@]}" --robo aleatorio --semente "$s" --conferir-salvamento \
    | grep -E '^(temporada|robô|  técnico humano)'
done
for p in sensato passivo; do
  echo "== $p, semente ${sementes[0]}"
  "$cli" simular "${comum[@]}" --robo "$p" --semente "${sementes[0]}" \
    | grep -E '^(temporada|robô|  técnico humano)'
done
