/*
 * Gathers end-of-season figures in one pass per source. Players of real clubs give the age and
 * strength counts. Each played league's divisions give squad sizes, average strength and
 * computer-club debts. This season's transfers and coach hirings give the movement counts.
 */
#include "records/saudemundo.h"

#include <algorithm>

#include "club/transferencias.h"
#include "model/mundo.h"

namespace tarvello {

TSaudeMundo medesaude(const Mundo& m) {
    TSaudeMundo s;
    const int reais = numclubesreais(m);
    const int liga = std::clamp(m.estado.numclubesliga, 0, reais);

    long long idades = 0;
    // Player index 0 is skipped.
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        const TJogador& j = m.jogadores[i];
        // Only players of clubs below numclubesreais count.
        if (j.time < 0 || j.time >= reais) continue;
        ++s.jogadores;
        idades += j.idade;
        if (j.idade <= 19)
            ++s.ate19;
        else if (j.idade <= 34)
            ++s.de20a34;
        else
            ++s.de35emdiante;
        if (j.forca >= 100) ++s.forca100;
    }
    if (s.jogadores > 0) s.idademedia = static_cast<double>(idades) / s.jogadores;
    s.aposentadorias = m.balanco.aposentadorias;
    s.demissoes = m.balanco.demissoes;

    long long somaelencos = 0;
    int clubes = 0;
    // Starts at the first club's squad size and shrinks; it stays 0 when no club is counted.
    s.menorelenco = 0;
    for (const TLiga& l : m.ligas)
        for (int d = 0; d < std::clamp(l.numdivisoes, 0, 4); ++d) {
            long long forca = 0, n = 0;
            for (int t : l.times[d]) {
                if (t < 0 || t >= reais) continue;
                const TTime& c = m.times[static_cast<size_t>(t)];
                const std::vector<int>& e = elencoatual(m, t);
                for (int j : e) forca += m.jogadores[static_cast<size_t>(j)].forca;
                n += static_cast<long long>(e.size());
                const int tamanho = static_cast<int>(e.size());
                s.menorelenco = clubes == 0 ? tamanho : std::min(s.menorelenco, tamanho);
                somaelencos += tamanho;
                ++clubes;
                // Human-run clubs are left out of the debt counts.
                if (!c.humano) {
                    ++s.dividas[static_cast<size_t>(d)].clubes;
                    if (c.dinheiro < 0) ++s.dividas[static_cast<size_t>(d)].novermelho;
                }
            }
            // One entry per division walked, 0.0 when it has no players.
            s.forcadivisoes.push_back(
                {l.pais, d + 1, n > 0 ? static_cast<double>(forca) / static_cast<double>(n) : 0.0});
        }
    if (clubes > 0) s.elencomedio = static_cast<double>(somaelencos) / clubes;

    // Played clubs lie below the clamped league count, unplayed ones between it and
    // numclubesreais; sales between two unplayed clubs, or involving other indexes, are not
    // counted.
    auto jogada = [&](int t) { return t >= 0 && t < liga; };
    auto naojogada = [&](int t) { return t >= liga && t < reais; };
    for (const TTransferencia& t : m.transferencias) {
        if (t.temporada != m.estado.temporada || t.preco <= 0) continue;
        if (jogada(t.origem) && jogada(t.destino))
            ++s.vendasentrejogadas;
        else if (jogada(t.origem) && naojogada(t.destino))
            ++s.vendasparanaojogadas;
        else if (naojogada(t.origem) && jogada(t.destino))
            ++s.vendasdenaojogadas;
    }
    for (const TContratacaoTecnico& c : m.contratacoestecnicos)
        if (c.temporada == m.estado.temporada) ++s.contratacoes;
    return s;
}

}  // namespace tarvello
