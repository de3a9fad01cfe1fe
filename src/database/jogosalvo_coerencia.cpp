/*
 * Checks the rules that link the world's tables, rather than one field's range. Each check walks
 * the tables it needs and returns its first breach as "table index: reason", or an empty string.
 * conferecoerencia runs the four checks in a fixed order and stops at the first breach.
 * conferemundo runs the per-table checks of jogosalvo_checagem.h before all of them. The helpers
 * clube and clubesreais bound club indexes and separate the real clubs from the tournament teams
 * appended after them.
 */
#include "database/jogosalvo_coerencia.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "database/jogosalvo_checagem.h"
#include "model/datas.h"
#include "model/estado.h"
#include "model/mundo.h"
#include "model/partida.h"
#include "model/registros.h"
#include "model/tipos.h"

namespace tarvello {
namespace {

std::string registro(const char* tabela, size_t i, const std::string& texto) {
    return std::string(tabela) + " " + std::to_string(i) + ": " + texto;
}

// True only for an index into m.times; -1 and any index past the end are false.
bool clube(const Mundo& m, int t) { return t >= 0 && static_cast<size_t>(t) < m.times.size(); }

// The clubs of the world proper: a national-team tournament appends its teams after them.
size_t clubesreais(const Mundo& m) {
    const int antes = m.estado.numclubesantes;
    // A positive numclubesantes marks where the tournament teams begin, capped at the table's
    // length: 400 teams with numclubesantes 380 give 380 real clubs. Zero or a negative value
    // means every entry counts.
    return antes > 0 ? std::min(m.times.size(), static_cast<size_t>(antes)) : m.times.size();
}

}  // namespace

std::string confereelencos(const Mundo& m) {
    // One count per club. A player whose time is out of range, such as -1, is counted nowhere, so
    // numjogadores must equal exactly the players that name the club.
    std::vector<int> contagem(m.times.size(), 0);
    // Entry 0 of the player table is not a player.
    for (size_t i = 1; i < m.jogadores.size(); ++i)
        if (clube(m, m.jogadores[i].time)) ++contagem[static_cast<size_t>(m.jogadores[i].time)];
    for (size_t t = 0; t < m.times.size(); ++t)
        if (m.times[t].numjogadores != contagem[t])
            return registro("clube", t,
                            "numjogadores " + std::to_string(m.times[t].numjogadores) + " mas " +
                                std::to_string(contagem[t]) + " jogadores no elenco");
    return {};
}

std::string conferehumanos(const Mundo& m) {
    const TEstadoJogo& e = m.estado;
    // Caps the slots read at kMaxHumanos even if the stored count is larger; the total check below
    // compares the uncapped count.
    const int n = std::min(e.numtecnicoshumanos, kMaxHumanos);
    std::set<int> humanos;
    // A national team is coached only during its tournament, as one of the copies after the
    // clubs; outside a tournament the slots are not read (a new game leaves them at 0).
    const size_t reais = clubesreais(m);
    for (int k = 0; k < n; ++k) {
        if (clube(m, e.timedotecnico[k])) humanos.insert(e.timedotecnico[k]);
        // Only a slot at or past the real clubs counts, so a 0 left in a slot outside a tournament
        // does not mark club 0 as human.
        if (clube(m, e.selecaohumana[k]) && static_cast<size_t>(e.selecaohumana[k]) >= reais)
            humanos.insert(e.selecaohumana[k]);
    }
    for (size_t t = 0; t < m.times.size(); ++t) {
        const TTime& c = m.times[t];
        const bool dealguem = humanos.count(static_cast<int>(t)) > 0;
        // The flag must match in both directions: a human club needs a slot naming it, and a club
        // named by a slot needs the flag.
        if (static_cast<bool>(c.humano) != dealguem)
            return registro("clube", t,
                            c.humano ? "humano sem técnico humano que o dirija"
                                     : "dirigido por um técnico humano mas não marcado humano");
        if (c.humano && (c.tecnico < 0 || !m.tecnicos[static_cast<size_t>(c.tecnico)].humano))
            return registro("clube", t, "humano com técnico do computador");
    }
    // Clubs and coaches name each other (the national teams of a tournament borrow theirs).
    for (size_t t = 0; t < reais; ++t) {
        const int k = m.times[t].tecnico;
        if (k >= 0 && m.tecnicos[static_cast<size_t>(k)].time != static_cast<int>(t))
            return registro("clube", t, "técnico " + std::to_string(k) + " que dirige outro clube");
    }
    // This is the reverse link: each employed coach must be the one his club names. A time of -1
    // is skipped.
    for (size_t k = 0; k < m.tecnicos.size(); ++k) {
        const int t = m.tecnicos[k].time;
        if (t >= 0 && m.times[static_cast<size_t>(t)].tecnico != static_cast<int>(k))
            return registro("técnico", k, "time " + std::to_string(t) + " que tem outro técnico");
    }
    int tecnicoshumanos = 0;
    for (const TTecnico& t : m.tecnicos) tecnicoshumanos += t.humano ? 1 : 0;
    if (tecnicoshumanos != e.numtecnicoshumanos)
        return "estado: numtecnicoshumanos " + std::to_string(e.numtecnicoshumanos) + " mas " +
               std::to_string(tecnicoshumanos) + " técnicos humanos";
    return {};
}

std::string confereclubesliga(const Mundo& m) {
    const TEstadoJogo& e = m.estado;
    // The sum is taken in 64 bits so that two large 32-bit counts cannot overflow before the
    // comparison.
    const int64_t soma = int64_t{e.numclubesliga} + e.numclubesextras;
    if (soma != static_cast<int64_t>(clubesreais(m)))
        return "estado: numclubesliga " + std::to_string(e.numclubesliga) + " e numclubesextras " +
               std::to_string(e.numclubesextras) + " não somam os " +
               std::to_string(clubesreais(m)) + " clubes";
    // The played countries' clubs come first, in league order; the extras after them.
    std::set<int> paises;
    // A league of country kPersonalizado in the set lets a club of any country pass.
    for (const TLiga& l : m.ligas) paises.insert(l.pais);
    for (int t = 0; t < e.numclubesliga; ++t)
        if (!paises.count(m.times[static_cast<size_t>(t)].pais) && !paises.count(kPersonalizado))
            return registro("clube", static_cast<size_t>(t), "fora das ligas jogadas");
    // Each club a division lists must lie among the first numclubesliga entries, so the extras and
    // tournament teams are refused in a league.
    for (size_t l = 0; l < m.ligas.size(); ++l)
        for (const auto& divisao : m.ligas[l].times)
            for (int t : divisao)
                if (t >= e.numclubesliga)
                    return registro("liga", l, "clube " + std::to_string(t) + " não é de liga");
    return {};
}

std::string conferepartidasdatemporada(const Mundo& m) {
    // Which division of which league each club plays in.
    std::map<int, std::pair<size_t, int>> divisaode;
    // Each league has four divisions; negative entries are empty places and map to nothing.
    for (size_t l = 0; l < m.ligas.size(); ++l)
        for (int d = 0; d < 4; ++d)
            for (int t : m.ligas[l].times[d])
                if (t >= 0) divisaode[t] = {l, d};
    // The calendar is the season's: it starts in the season's year.
    const int ano = 2007 + m.estado.temporada;
    if (decodificadata(m.calendario[0].data).ano != ano)
        return "estado: calendário de outro ano que não " + std::to_string(ano) + " da temporada " +
               std::to_string(m.estado.temporada);
    // Dates are compared as the exact stored doubles, so a match must sit on one of the calendar's
    // own day numbers.
    std::set<double> datas;
    for (const TDiaCalendario& c : m.calendario) datas.insert(c.data);
    std::set<std::pair<double, int>> ocupados;
    for (size_t i = 0; i < m.partidas.size(); ++i) {
        const TPartida& p = m.partidas[i];
        if (!datas.count(p.data))
            return registro("partida", i, "data fora do calendário da temporada");
        for (int t : {p.mandante, p.visitante})
            if (t >= 0 && !ocupados.insert({p.data, t}).second)
                return registro("partida", i,
                                "clube " + std::to_string(t) + " joga duas vezes na mesma data");
        if (p.competicao != kLiga || p.mandante < 0 || p.visitante < 0) continue;
        const auto a = divisaode.find(p.mandante), b = divisaode.find(p.visitante);
        // Both clubs must share one league and division, and that league must be the match's.
        // Clubs mapped to (2, 1) and (2, 1) pass with liga 2 and are refused with liga 0.
        const bool daliga = a != divisaode.end() && b != divisaode.end() &&
                            a->second == b->second &&
                            a->second.first == static_cast<size_t>(p.liga);
        if (!daliga) return registro("partida", i, "clubes fora da divisão da liga");
    }
    return {};
}

std::string conferecoerencia(const Mundo& m) {
    using Checagem = std::string (*)(const Mundo&);
    // The order is fixed, so a squad mismatch is reported before a coach or league one when both
    // exist.
    static constexpr Checagem kChecagens[] = {confereelencos, conferehumanos, confereclubesliga,
                                              conferepartidasdatemporada};
    for (Checagem c : kChecagens)
        if (std::string erro = c(m); !erro.empty()) return erro;
    return {};
}

std::string conferemundo(const Mundo& m) {
    // Only a world that passes every table's index and range check reaches the coherence rules.
    if (std::string erro = conferejogosalvo(m); !erro.empty()) return erro;
    return conferecoerencia(m);
}

}  // namespace tarvello
