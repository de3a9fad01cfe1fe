/*
 * Reads the desktop game's arguments in one pass into a LinhaComando and holds the --help text.
 * Flags only set their booleans and may repeat, while --dados takes its folder either as the next
 * argument or after "=". The first mistake stops the loop with its message in erro, and whatever
 * was read before it stays set.
 */
#include "linhacomando.h"

namespace tarvello {

LinhaComando lelinhacomando(const std::vector<std::string>& args) {
    LinhaComando l;
    for (size_t i = 0; i < args.size() && l.erro.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            l.ajuda = true;
        } else if (a == "--versao") {
            l.versao = true;
        } else if (a == "--verificar") {
            l.verificar = true;
        } else if (a == "--dados" || a.rfind("--dados=", 0) == 0) {
            std::string v;
            if (a == "--dados") {
                // A bare --dados as the last argument has no folder to take.
                if (i + 1 >= args.size()) {
                    l.erro = "falta a pasta depois de --dados";
                    break;
                }
                // The folder is consumed here, so the loop's ++i moves past it and it is never
                // read as an option.
                v = args[++i];
            } else {
                v = a.substr(8);
            }
            if (v.empty())
                l.erro = "pasta vazia em --dados";
            else if (l.dados)
                l.erro = "opção repetida: --dados";
            else
                l.dados = v;
        } else {
            l.erro = "opção desconhecida: " + a;
        }
    }
    return l;
}

std::string textoajuda() {
    return "uso: tarvello [--dados PASTA] [--verificar] [--help] [--versao]\n"
           "\n"
           "Tarvello, jogo de administração de futebol.\n"
           "\n"
           "opções:\n"
           "  --dados PASTA   pasta dos dados: times (teams/), jogos salvos (sav/), tarvello.ini,\n"
           "                  sons e imagens\n"
           "  --verificar     abre o menu inicial, informa a pasta de dados e sai (confere a "
           "instalação)\n"
           "  --help          mostra esta ajuda\n"
           "  --versao        mostra a versão\n"
           "\n"
           "Sem --dados, a pasta é a da variável TARVELLO_DADOS; senão a pasta atual, se tiver "
           "teams/;\n"
           "senão $XDG_DATA_HOME/tarvello (normalmente ~/.local/share/tarvello), onde a primeira\n"
           "execução grava o mundo de exemplo.\n";
}

}  // namespace tarvello
