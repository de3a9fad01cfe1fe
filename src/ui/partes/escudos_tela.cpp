/*
 * Reads crests and flags from the working folder and turns the decoded pictures into Qt icons,
 * remembering each result: flags in one map kept for the whole run, crests in the map of the
 * CacheEscudos a window owns. A missing or unreadable file is remembered too, as an empty icon, so
 * it is not looked for again.
 */
#include "ui/partes/escudos_tela.h"

#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <system_error>

#include "database/bandeiras.h"
#include "club/transferencias.h"
#include "database/escudos.h"
#include "model/mundo.h"
#include "model/tipos.h"

namespace tarvello {

namespace {

QIcon iconedaimagem(const TImagem& img) {
    if (img.vazia()) return {};
    return QIcon(pixmapdaimagem(img));
}

QIcon iconedoarquivo(const std::filesystem::path& arquivo) {
    // Shared by every caller and never cleared; keyed by the full path as a string.
    static std::map<std::string, QIcon> icones;
    const std::string chave = arquivo.string();
    if (auto it = icones.find(chave); it != icones.end()) return it->second;
    std::error_code erro;
    QIcon icone;
    if (std::filesystem::is_regular_file(arquivo, erro))
        if (auto img = carregaimagem(arquivo)) icone = iconedaimagem(*img);
    icones.emplace(chave, icone);
    return icone;
}

std::filesystem::path pastadojogo() {
    std::error_code erro;
    const std::filesystem::path raiz = std::filesystem::current_path(erro);
    return erro ? std::filesystem::path() : raiz;
}

}  // namespace

QPixmap pixmapdaimagem(const TImagem& img) {
    if (img.vazia()) return {};
    // Every pixel is copied one by one into a 32-bit ARGB image of the same size.
    QImage q(img.largura, img.altura, QImage::Format_ARGB32);
    for (int y = 0; y < img.altura; ++y)
        for (int x = 0; x < img.largura; ++x) q.setPixel(x, y, img.pixel(x, y));
    return QPixmap::fromImage(q);
}

QIcon iconebandeira(int pais) { return iconedoarquivo(arquivobandeira(pastadojogo(), pais)); }

QIcon iconebandeiraestado(int estado) {
    return iconedoarquivo(arquivobandeiraestado(pastadojogo(), estado));
}

QIcon iconebandeiraclube(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return {};
    const TTime& t = m.times[static_cast<size_t>(time)];
    // Only a Brazilian club whose state lies in 0..kNumEstados-1 gets a state flag; any other
    // state value falls back to the country's flag.
    if (t.pais == kBrasil && t.estado >= 0 && t.estado < kNumEstados)
        return iconebandeiraestado(t.estado);
    return iconebandeira(t.pais);
}

QIcon CacheEscudos::icone(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return {};
    // Teams past the clubs are the tournament copies of national teams: their crests lie
    // beside the national-team files, not among the clubs'.
    const bool selecao = time >= numclubesreais(m);
    const std::string nome(m.times[static_cast<size_t>(time)].escudo.bruto());
    // The prefix keeps a club and a national team that share a crest name from sharing one entry.
    const std::string chave = (selecao ? "s:" : "c:") + nome;
    if (auto it = icones_.find(chave); it != icones_.end()) return it->second;
    std::error_code erro;
    const std::filesystem::path raiz = std::filesystem::current_path(erro);
    QIcon icone;
    // When the working folder cannot be read, the empty icon is still stored, so this cache does
    // not ask for this crest again.
    if (!erro) {
        icone =
            iconedaimagem(selecao ? carregaescudoselecao(raiz, nome) : carregaescudo(raiz, nome));
    }
    icones_.emplace(chave, icone);
    return icone;
}

}  // namespace tarvello
