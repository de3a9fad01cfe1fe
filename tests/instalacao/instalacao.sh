#!/usr/bin/env bash
# Installs the build into a scratch root and uses the installed programs as a new player would:
# a home of its own, no data folder given, started from a folder that holds no world.
#   instalacao.sh PASTA_DO_BUILD
set -uo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
if ! cmake --install "$build" --prefix "$tmp/usr" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  exit 1
fi
bin="$tmp/usr/bin"
export HOME="$tmp/casa" XDG_DATA_HOME="$tmp/casa/dados" QT_QPA_PLATFORM=offscreen
unset TARVELLO_DADOS DISPLAY WAYLAND_DISPLAY
mundo="$XDG_DATA_HOME/tarvello"
mkdir -p "$HOME" "$tmp/vazia" "$tmp/outra"
cd "$tmp/vazia"

falhas=0
# One case: description, expected exit code, text the output must hold, command.
caso() {
  local nome="$1" codigo="$2" texto="$3"
  shift 3
  local saida rc
  saida="$("$@" 2>&1)"
  rc=$?
  if [ "$rc" -ne "$codigo" ] || ! grep -qF -- "$texto" <<<"$saida"; then
    echo "FALHOU: $nome (código $rc, esperado $codigo; esperado na saída: \"$texto\")"
    echo "$saida" | head -n 20
    falhas=$((falhas + 1))
  else
    echo "ok: $nome"
  fi
}
existe() {
  if [ -e "$tmp/usr/$1" ]; then echo "ok: instalado $1"; else echo "FALHOU: falta $1"; falhas=$((falhas + 1)); fi
}

for f in bin/tarvello bin/tarvello-cli share/applications/io.github.tarvello.Tarvello.desktop share/metainfo/io.github.tarvello.Tarvello.metainfo.xml \
         share/icons/hicolor/scalable/apps/tarvello.svg share/icons/hicolor/16x16/apps/tarvello.png \
         share/icons/hicolor/48x48/apps/tarvello.png share/icons/hicolor/256x256/apps/tarvello.png \
         share/man/man6/tarvello.6.gz share/man/man6/tarvello-cli.6.gz share/doc/tarvello/copyright \
         share/doc/tarvello/changelog.gz share/doc/tarvello/manual.doc; do
  existe "$f"
done

# The desktop entry and the AppStream metadata pass the tools that software centres use.
caso "metadados AppStream válidos" 0 "Validation was successful" appstreamcli validate --no-net \
  "$tmp/usr/share/metainfo/io.github.tarvello.Tarvello.metainfo.xml"
caso "arquivo .desktop válido" 0 "válido" sh -c \
  "desktop-file-validate '$tmp/usr/share/applications/io.github.tarvello.Tarvello.desktop' && echo válido"

# The terminal answers: no display is set, so any window would fail.
caso "tarvello --help sem janela" 0 "--dados PASTA" env -u QT_QPA_PLATFORM "$bin/tarvello" --help
caso "tarvello --versao sem janela" 0 "tarvello " env -u QT_QPA_PLATFORM "$bin/tarvello" --versao
caso "opção desconhecida" 2 "opção desconhecida: --janela" "$bin/tarvello" --janela
caso "--dados sem pasta" 2 "falta a pasta" "$bin/tarvello" --dados
caso "tarvello-cli --help" 0 "gerar-base" "$bin/tarvello-cli" --help
caso "antes da primeira execução não há mundo" 1 "$mundo" "$bin/tarvello-cli" base

# First start: the sample world goes to the per-user folder and the start menu opens.
"$bin/tarvello" --verificar >"$tmp/primeira.log" 2>&1
rc=$?
caso "primeira execução: o menu inicial abre" 0 "menu inicial aberto; pasta de dados $mundo" \
  sh -c "cat '$tmp/primeira.log'; exit $rc"
caso "primeira execução: diz onde gravou o mundo" 0 "mundo de exemplo gravado em $mundo" cat "$tmp/primeira.log"
if ls "$mundo"/teams/*.b08 >/dev/null 2>&1 && [ -d "$mundo/sav" ] && [ -f "$mundo/img/f01.bmp" ] &&
   [ -s "$mundo/manual.doc" ]; then
  echo "ok: mundo de exemplo em $mundo"
else
  echo "FALHOU: o mundo de exemplo não está em $mundo"
  falhas=$((falhas + 1))
fi
marca="$(ls "$mundo"/teams/*.b08 | head -n 1)"
touch -d '2001-01-01' "$marca"
cd "$tmp/outra"
caso "segunda execução, de outra pasta" 0 "menu inicial aberto; pasta de dados $mundo" "$bin/tarvello" --verificar
if [ "$(stat -c %Y "$marca")" = "$(date -d '2001-01-01' +%s)" ]; then
  echo "ok: a segunda execução não regravou o mundo"
else
  echo "FALHOU: a segunda execução regravou o mundo"
  falhas=$((falhas + 1))
fi
caso "tarvello-cli acha o mundo do usuário" 0 "Ligas oferecidas" "$bin/tarvello-cli" base
caso "tarvello-cli joga e salva nele" 0 "" "$bin/tarvello-cli" simular --ligas 29 --datas 2 --salvar "$mundo/sav/teste.s08"
caso "o jogo salvo fica em sav/" 0 "teste.s08" ls "$mundo/sav"

# A data folder that cannot be made or written is named with the reason.
echo x >"$tmp/arquivo"
caso "pasta impossível de criar" 1 "Não foi possível criar a pasta de dados $tmp/arquivo/tarvello:" \
  "$bin/tarvello" --verificar --dados "$tmp/arquivo/tarvello"
caso "TARVELLO_DADOS impossível de criar" 1 "$tmp/arquivo/dados" env TARVELLO_DADOS="$tmp/arquivo/dados" \
  "$bin/tarvello" --verificar
if [ "$(id -u)" -ne 0 ]; then  # root writes anywhere
  mkdir -p "$tmp/leitura/sav" && chmod a-w "$tmp/leitura/sav" "$tmp/leitura"
  caso "pasta só de leitura" 1 "Não é possível gravar na pasta de dados $tmp/leitura" \
    "$bin/tarvello" --verificar --dados "$tmp/leitura"
fi

[ "$falhas" -eq 0 ] && echo "instalação: tudo certo" || echo "instalação: $falhas falhas"
[ "$falhas" -eq 0 ]
