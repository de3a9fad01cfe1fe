/*
 * For each league, compares the league campaigns of this season with those of the season before.
 * Clubs in the first division in both seasons give pairs of places that are fed to a rank
 * correlation. Clubs that moved up, or had no campaign the season before, are counted as promoted
 * and checked against the league's relegation zone.
 */
#include "records/ordemligas.h"

#include <algorithm>
#include <map>

#include "competitions/zonas.h"
#include "model/mundo.h"

namespace tarvello {

namespace {

struct TCampanhaLiga {
    int divisao = 0;
    int colocacao = 0;
};

// The league campaigns of one season, by club.
std::map<int, TCampanhaLiga> campanhasliga(const Mundo& m, int temporada) {
    std::map<int, TCampanhaLiga> r;
    for (const TResultadoClube& c : m.resultadosclubes)
        if (c.competicao == kLiga && c.temporada == temporada) r[c.time] = {c.grupo, c.colocacao};
    return r;
}

// Spearman's coefficient of two orderings of the same clubs, given as (place before, place now).
std::optional<double> correlacao(std::vector<std::pair<int, int>> pares) {
    const size_t n = pares.size();
    if (n < 3) return std::nullopt;
    // Places are re-ranked among the clubs present in both tables.
    std::vector<int> antes(n), agora(n);
    std::vector<size_t> ordem(n);
    for (size_t i = 0; i < n; ++i) ordem[i] = i;
    std::sort(ordem.begin(), ordem.end(),
              [&](size_t a, size_t b) { return pares[a].first < pares[b].first; });
    for (size_t k = 0; k < n; ++k) antes[ordem[k]] = static_cast<int>(k);
    std::sort(ordem.begin(), ordem.end(),
              [&](size_t a, size_t b) { return pares[a].second < pares[b].second; });
    for (size_t k = 0; k < n; ++k) agora[ordem[k]] = static_cast<int>(k);
    double d2 = 0;
    for (size_t i = 0; i < n; ++i)
        d2 += static_cast<double>(antes[i] - agora[i]) * (antes[i] - agora[i]);
    const double nn = static_cast<double>(n);
    // With three clubs whose first two swap places, d2 is 2 and the result is 1 - 12/24 = 0.5; an
    // unchanged order gives 1.
    return 1.0 - 6.0 * d2 / (nn * (nn * nn - 1.0));
}

}  // namespace

std::vector<TOrdemLiga> medeordem(const Mundo& m) {
    const int temporada = m.estado.temporada;
    const std::map<int, TCampanhaLiga> agora = campanhasliga(m, temporada);
    const std::map<int, TCampanhaLiga> antes = campanhasliga(m, temporada - 1);
    // Only clubs with an index below the clamped played-league count take part.
    const int reais = std::clamp(m.estado.numclubesliga, 0, static_cast<int>(m.times.size()));
    std::vector<TOrdemLiga> r;
    for (int l = 0; l < static_cast<int>(m.ligas.size()); ++l) {
        const int pais = m.ligas[static_cast<size_t>(l)].pais;
        const TRegraZonas regra = regrazonas(m, l);
        TOrdemLiga o;
        o.pais = pais;
        std::vector<std::pair<int, int>> topo;
        for (const auto& [time, c] : agora) {
            if (time < 0 || time >= reais || m.times[static_cast<size_t>(time)].pais != pais)
                continue;
            const auto a = antes.find(time);
            // Only clubs in division 1 in both seasons enter the correlation, as (previous place,
            // current place).
            if (c.divisao == 1 && a != antes.end() && a->second.divisao == 1)
                topo.push_back({a->second.colocacao, c.colocacao});
            // Up from the division below, or from outside the divisions, in a season after the
            // first.
            const bool subiu = temporada > 1 && (a == antes.end() || a->second.divisao > c.divisao);
            if (!subiu) continue;
            ++o.promovidos;
            // The promoted club's current division and place are checked against that league's
            // zone rule.
            if (zonarebaixamento(regra, c.divisao, c.colocacao)) ++o.promovidosrebaixados;
        }
        // In the first season correlacaoposicoes stays empty.
        if (temporada > 1) o.correlacaoposicoes = correlacao(std::move(topo));
        r.push_back(o);
    }
    return r;
}

}  // namespace tarvello
