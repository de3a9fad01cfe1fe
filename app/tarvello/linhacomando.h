#pragma once
// The desktop game's command line, read before any window exists so that --help and --versao
// answer on a terminal without a display.
#include <optional>
#include <string>
#include <vector>

namespace tarvello {

struct LinhaComando {
    bool ajuda = false;
    bool versao = false;
    bool verificar = false;            // open the start menu, report and leave
    std::optional<std::string> dados;  // --dados DIR
    std::string erro;                  // not empty: a mistake on the command line (exit code 2)
};

LinhaComando lelinhacomando(const std::vector<std::string>& args);

// The text of --help.
std::string textoajuda();

}  // namespace tarvello
