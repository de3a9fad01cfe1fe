#!/usr/bin/env bash
# Lays out every C++ file of the project (src/, app/, tests/, bench/, fuzz/) with .clang-format.
#   scripts/formatar.sh             rewrites the files in place
#   scripts/formatar.sh --verificar changes nothing; fails and names the files that would change
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

formatador="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$formatador" ]; then
  echo "clang-format não encontrado (instale clang-format 14)." >&2
  exit 2
fi

mapfile -t arquivos < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'app/*.cpp' 'app/*.h' \
                                       'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                       'fuzz/*.cpp' 'fuzz/*.h')
if [ "${#arquivos[@]}" -eq 0 ]; then
  echo "Nenhum arquivo C++ encontrado." >&2
  exit 2
fi

case "${1:-}" in
  --verificar)
    # Every file is checked even after the first one that fails, so the list is complete.
    falhas=0
    for f in "${arquivos[@]}"; do
      if ! "$formatador" --style=file --dry-run -Werror "$f" >/dev/null 2>&1; then
        echo "fora do formato: $f"
        falhas=$((falhas + 1))
      fi
    done
    if [ "$falhas" -gt 0 ]; then
      echo "$falhas arquivo(s) fora do formato; scripts/formatar.sh os corrige." >&2
      exit 1
    fi
    echo "Formato conferido: ${#arquivos[@]} arquivos."
    ;;
  "")
    "$formatador" --style=file -i "${arquivos[@]}"
    ;;
  *)
    echo "uso: scripts/formatar.sh [--verificar]" >&2
    exit 2
    ;;
esac
