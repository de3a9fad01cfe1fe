/*
 * Checks that a crest name refers to an image that loads from the club or national-team crest
 * folder, and returns the message to show or an empty string.
 */
#include "editor/escudoeditor.h"

#include <system_error>

#include "database/escudos.h"

namespace tarvello {
namespace fs = std::filesystem;

std::string confereescudo(const fs::path& raiz, const std::string& nome, bool selecao) {
    const std::string erro = "Não foi possível carregar o escudo " + nome;
    // Names holding "/" or "\", and "." or "..", are refused before the disk is touched, so the
    // name stays a single entry of the folder.
    if (nome.empty() || nome.find_first_of("/\\") != std::string::npos || nome == "." ||
        nome == "..")
        return erro;
    const fs::path pasta = selecao ? pastaselecoes(raiz) : pastaescudos(raiz);
    // ".gif" is tried before ".bmp", and the first regular file found decides: an image that fails
    // to load is not replaced by the other extension.
    for (const char* ext : {".gif", ".bmp"}) {
        const fs::path arquivo = pasta / (nome + ext);
        std::error_code ec;
        if (!fs::is_regular_file(arquivo, ec)) continue;
        auto img = carregaimagem(arquivo);
        return img && !img->vazia() ? std::string() : erro;
    }
    return erro;
}

}  // namespace tarvello
