/*
 * Serialises one match report as JSON, with a side index that makes repeated lookups cheap.
 * IndiceRelatorios maps a (home, away, date) key to its report and counts each report's events.
 * Each atualiza call reads only the reports and events added since the previous call, unless the
 * lists shrank or the last indexed report changed, in which case it rebuilds from scratch.
 * relatorio finds a played match's report, and relatoriojson uses the event counts.
 */
#include "relatoriojson.h"

#include <algorithm>

#include "match/estatisticas.h"
#include "match/relatorios.h"
#include "model/mundo.h"

namespace tarvello::cli {

namespace {

int numrelatorios(const Mundo& m) {
    // The stored count is clamped to what the vector holds, so a negative or oversized count never
    // indexes past the reports.
    return std::clamp(m.estado.numrelatorios, 0, static_cast<int>(m.relatorios.size()));
}

std::tuple<int, int, double> chave(const TRelatorioPartida& r) {
    return {r.mandante, r.visitante, r.data};
}

}  // namespace

void IndiceRelatorios::atualiza(const Mundo& m) {
    const int n = numrelatorios(m);
    // Emptied (a new season) or rewritten since the last call: index everything again.
    if (n < relatorios_ || m.eventosrelatorios.size() < eventoslidos_ ||
        (relatorios_ > 0 && chave(m.relatorios[static_cast<size_t>(relatorios_ - 1)]) != ultimo_)) {
        *this = IndiceRelatorios{};
    }
    for (int i = relatorios_; i < n; ++i)
        porjogo_.emplace(chave(m.relatorios[static_cast<size_t>(i)]), i);  // the first one wins
    relatorios_ = n;
    if (n > 0) ultimo_ = chave(m.relatorios[static_cast<size_t>(n - 1)]);
    for (size_t k = eventoslidos_; k < m.eventosrelatorios.size(); ++k) {
        const int r = m.eventosrelatorios[k].partida;
        // Events pointing outside the report list are skipped rather than counted.
        if (r < 0 || static_cast<size_t>(r) >= m.relatorios.size()) continue;
        if (eventos_.size() <= static_cast<size_t>(r)) eventos_.resize(static_cast<size_t>(r) + 1);
        ++eventos_[static_cast<size_t>(r)];
    }
    eventoslidos_ = m.eventosrelatorios.size();
}

int IndiceRelatorios::relatorio(const TPartida& p) const {
    // Unplayed matches have no report, so they give -1 without a lookup.
    if (!p.jogado) return -1;
    const auto it = porjogo_.find({p.mandante, p.visitante, p.data});
    return it == porjogo_.end() ? -1 : it->second;
}

size_t IndiceRelatorios::eventos(int relatorio) const {
    return relatorio >= 0 && static_cast<size_t>(relatorio) < eventos_.size()
               ? eventos_[static_cast<size_t>(relatorio)]
               : 0;
}

// Builds a fresh index on every call, which scans every report and event. Callers serialising many
// reports should keep one IndiceRelatorios and use the three-argument form.
nlohmann::json relatoriojson(const Mundo& m, int i) {
    IndiceRelatorios x;
    x.atualiza(m);
    return relatoriojson(m, i, x);
}

nlohmann::json relatoriojson(const Mundo& m, int i, const IndiceRelatorios& x) {
    const TRelatorioPartida& r = m.relatorios[static_cast<size_t>(i)];
    auto par = [&](int k) {
        return nlohmann::json::array({r.estatisticasmandante[k], r.estatisticasvisitante[k]});
    };
    // Statistic 0 feeds possession. The visitor gets the remainder, so the pair always sums to
    // 100; a home share of 58 is written as [58, 42].
    const int posse = possemandante(r.estatisticasmandante[0], r.estatisticasvisitante[0]);
    auto notas = [](const int32_t* onze, const TNotaRelatorio* n) {
        nlohmann::json v = nlohmann::json::array();
        for (int s = 0; s < 11; ++s) v.push_back({{"jogador", onze[s]}, {"nota", n[s].nota}});
        return v;
    };
    nlohmann::json saidas = nlohmann::json::array();
    // Side 1 is the home team and side 2 the visitor, so "substituidos" holds two arrays in that
    // order.
    for (int lado = 1; lado <= 2; ++lado) {
        nlohmann::json l = nlohmann::json::array();
        for (const TSaidaRelatorio& x : saidasdorelatorio(r, lado))
            l.push_back({{"jogador", x.jogador}, {"nota", x.nota}});
        saidas.push_back(l);
    }
    return {{"indice", i},
            {"posse", {posse, 100 - posse}},
            {"roubadasbola", par(1)},
            {"finalizacoes", par(2)},
            {"passeserrados", par(3)},
            {"faltas", par(4)},
            {"ataques", par(5)},
            {"publicosetor",
             {r.publicosetor[0], r.publicosetor[1], r.publicosetor[2], r.publicosetor[3]}},
            {"substituicoes", {r.substituicoes[0], r.substituicoes[1]}},
            {"notasmandante", notas(r.onzemandante, r.notasmandante)},
            {"notasvisitante", notas(r.onzevisitante, r.notasvisitante)},
            {"substituidos", saidas},
            {"eventos", x.eventos(i)}};
}

}  // namespace tarvello::cli
