#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, makes the Debian package and checks it
# with lintian; then the tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (core and headless tool only); then a short
# fuzzing run of the saved-game and options readers when clang is installed.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
jobs="$(nproc)"

# The layout first: it takes seconds and a file out of layout fails the run before the builds.
"$raiz/scripts/formatar.sh" --verificar

cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$raiz/build" -j"$jobs"
(cd "$raiz/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
# The Debian package made from this same build (CPack strips the binaries, so it holds what
# scripts/pacote.sh's Release build holds, only less optimised) and lintian's verdict on it:
# no second build of the whole game just for the package.
"$raiz/scripts/empacota.sh" "$raiz/build"

cmake -S "$raiz" -B "$raiz/build-san" -DCMAKE_BUILD_TYPE=Debug -DTARVELLO_SANITIZADORES=ON \
      -DTARVELLO_TELAS=OFF -DTARVELLO_BENCH=OFF >/dev/null
cmake --build "$raiz/build-san" -j"$jobs"
(cd "$raiz/build-san" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j"$jobs")

# The random robot coach under the sanitizers: three human careers of the sample world with state
# championships for a whole season, every date saved, loaded and saved again. The longer run
# (ten seasons, several seeds, Release) is scripts/robo_longo.sh. The clubs are of divisions 1, 1
# and 3 of the sample world (`tarvello-cli mundo` lists them; they hold for every game seed).
soak="$(mktemp -d)"
"$raiz/build-san/tarvello-cli" gerar-base --destino "$soak" --substituir >/dev/null
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$raiz/build-san/tarvello-cli" simular --dados "$soak" --ligas 29,11 --estaduais \
  --humanos-clubes 6,15,94 --robo aleatorio --temporadas 1 --semente 11 --conferir-salvamento \
  | grep -E '^(robô|  técnico humano)'
rm -rf "$soak"

# The saved-game and options readers under libFuzzer for a short while, from real saves and
# options files (only where clang is installed; scripts/fuzz.sh runs any target for longer).
if command -v clang++ >/dev/null 2>&1; then
  for alvo in fuzz_jogosalvo fuzz_opcoes; do
    "$raiz/scripts/fuzz.sh" "${TARVELLO_FUZZ_SEGUNDOS:-30}" 1 "$alvo" 2>&1 | tail -n 12
  done
fi
echo "Todos os testes passaram."
