/*
 * Registers the "versao" command, which takes no options, prints the tool's name and version and
 * exits with 0.
 */
#include <cstdio>

#include "comandos.h"

namespace tarvello::cli {
namespace {
Registra versao({"versao", "versão da ferramenta", {}, {}, [](const Argumentos&) {
                     std::puts("tarvello-cli " TARVELLO_VERSAO);
                     return 0;
                 }});
}  // namespace
}  // namespace tarvello::cli
