/*
 * Builds a Preparacao from a data folder. It reads every club summary and national-team file,
 * turns read errors and corrections into warning texts, and counts usable clubs per country. It
 * sets erro when the folder or teams/ is missing, or when no summary survived. paisesoferecidos
 * and marcapersonalizado work on that state afterwards, so lerresumos must run first.
 */
#include "database/preparacao.h"

#include <algorithm>

namespace tarvello {

// Usable means the summary or header check passes and the short name is not empty.
bool clubeutilizavel(const TResumoClube& r) { return resumousavel(r) && !r.nome.vazio(); }
bool clubeutilizavel(const TCabecalhoClube& c) { return clubeusavel(c) && !c.nome.vazio(); }

void lerresumos(Preparacao& p, const std::filesystem::path& raiz) {
    // Resetting makes a second call discard earlier warnings, counts and error.
    p = Preparacao{};
    p.raiz = raiz;
    std::vector<std::string> erros;
    std::vector<TResumoLido> lidos = tarvello::lerresumos(raiz, &erros);
    for (const std::string& e : erros) p.avisos.push_back("Arquivo de time ignorado: teams/" + e);
    for (TResumoLido& r : lidos) {
        // Told once, when the files are first read; the values the game uses are the corrected
        // ones.
        if (!r.correcoes.empty())
            p.avisos.push_back("Arquivo de time corrigido: teams/" + r.arquivo + ": " +
                               juntacorrecoes(r.correcoes));
        // Clubs already in kPersonalizado are dropped from resumos, so only marcapersonalizado can
        // put clubs there.
        if (r.resumo.pais == kPersonalizado) {
            // Told only for a club that could play; an unplayable one is left out silently anyway.
            if (clubeutilizavel(r.resumo))
                p.avisos.push_back(
                    "Arquivo de time ignorado: teams/" + r.arquivo +
                    ": país \"Personalizado\" (202), que não é um país de liga nem do campeonato "
                    "personalizado");
            continue;
        }
        // A playable squad under no name has nothing to be listed by: left out, and told.
        if (resumousavel(r.resumo) && r.resumo.nome.vazio())
            p.avisos.push_back("Arquivo de time ignorado: teams/" + r.arquivo +
                               ": o nome abreviado está vazio");
        // Unusable summaries are still kept in resumos; only the count per country skips them.
        if (clubeutilizavel(r.resumo)) ++p.clubesusaveis[r.resumo.pais];
        p.resumos.push_back(std::move(r));
    }
    erros.clear();
    std::vector<std::string> correcoes;
    p.selecoes = lerselecoes(raiz, &erros, &correcoes);
    for (const std::string& e : erros)
        p.avisos.push_back("Arquivo de seleção ignorado: teams/selecoes/" + e);
    for (const std::string& c : correcoes)
        p.avisos.push_back("Arquivo de seleção corrigido: teams/selecoes/" + c);

    namespace fs = std::filesystem;
    const fs::path times = pastatimes(raiz);
    std::error_code ec;
    std::string motivo;
    // Checked after reading, so warnings are collected even when erro is set. The first failing
    // condition gives the reason, and because the checks use error codes, a folder that cannot be
    // examined reads as missing.
    if (!fs::exists(raiz, ec)) {
        motivo = "a pasta " + raiz.string() + " não existe";
    } else if (!fs::is_directory(raiz, ec)) {
        motivo = raiz.string() + " não é uma pasta";
    } else if (!fs::exists(times, ec)) {
        motivo = "a pasta teams não existe";
    } else if (!fs::is_directory(times, ec)) {
        motivo = "teams não é uma pasta";
    } else if (p.resumos.empty()) {
        motivo = "nenhum arquivo .b08 legível";
    }
    if (!motivo.empty())
        p.erro = "Nenhum arquivo de time em " + times.string() + " (" + motivo + ")";
}

std::vector<TPaisOferecido> paisesoferecidos(const Preparacao& p, int minimo) {
    std::vector<TPaisOferecido> v;
    // The minimum is floored at 1, so a country with no usable club is never offered. With minimo
    // 8 and counts 3 and 12, only the second country is offered. kPersonalizado itself is excluded
    // by the loop bound.
    for (int pais = 0; pais < kPersonalizado; ++pais)
        if (p.clubesusaveis[pais] >= std::max(1, minimo))
            v.push_back({pais, p.clubesusaveis[pais]});
    return v;
}

// Returns how many usable clubs were moved; unusable ones are remarked too, and clubesusaveis is
// left with the original counts.
int marcapersonalizado(Preparacao& p, const std::vector<int>& paises) {
    int n = 0;
    for (TResumoLido& r : p.resumos) {
        if (std::find(paises.begin(), paises.end(), r.resumo.pais) == paises.end()) continue;
        r.resumo.pais = kPersonalizado;
        if (clubeutilizavel(r.resumo)) ++n;
    }
    return n;
}

}  // namespace tarvello
