/*
 * Lays out a season's dates and fills them with fixtures. `montacalendario` writes `kNumDatas`
 * dates from the first Wednesday of year 2007 + season, marks each with a competition from the 20-
 * or 10-club template and any national-team tournament, and must run first. `montajogos` reads
 * back the dates a competition received and creates its fixtures through `adicionajogo`.
 * `proximadata` moves the current date to the next one worth playing. `humanojoga` and
 * `competicaodehoje` answer, for that date, whether any human coach plays and what to call the
 * day.
 */
#include "competitions/calendario.h"
#include "competitions/torneio.h"

#include <initializer_list>
#include <vector>

#include "competitions/confrontos.h"
#include "competitions/copas.h"
#include "competitions/vagas.h"
#include "model/datas.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "model/nomesligas.h"
#include "model/tipos.h"

namespace tarvello {
namespace {

constexpr int kQuarta = 4;  // weekday numbers run from 1 = Sunday

// A competition code with the 1-based date numbers it takes in the calendar.
struct TCodigoDatas {
    int competicao;
    std::vector<int> datas;
};

// Inclusive run: intervalo(36, 75, 3) gives 36, 39, …, 75, fourteen dates; empty when `de` exceeds
// `ate`.
std::vector<int> intervalo(int de, int ate, int passo) {
    std::vector<int> v;
    for (int d = de; d <= ate; d += passo) v.push_back(d);
    return v;
}

// Concatenates the parts in the order given, keeping duplicates.
std::vector<int> junta(std::initializer_list<std::vector<int>> partes) {
    std::vector<int> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The three national-team tournaments share these dates; only the world cup uses the last one.
const std::vector<int> kDatasTorneio = {78, 79, 81, 82, 84, 85, 87};

// Which dates each competition takes, for divisions of 20 clubs...
const std::vector<TCodigoDatas>& modelo20() {
    // Built once on first call. The league row holds 14 + 11 + 13 = 38 dates, one per round of two
    // 19-round legs; the 10-club table below gives 11 + 7 = 18, two legs of 9.
    static const std::vector<TCodigoDatas> t = {
        {kAmistoso, {3, 6, 37, 50, 104, 110, 116, 125, 142}},
        {kLiga, junta({intervalo(36, 75, 3),
                       intervalo(90, 120, 3),
                       {121, 123, 126, 129, 130, 132, 133, 135, 136, 138, 139, 141, 144}})},
        {kCopaNacional, {43, 49, 55, 64, 70, 76, 94, 100, 106, 112}},
        {kEstadual, {9, 10, 12, 13, 15, 16, 18, 21, 24, 27, 30, 33}},
        {kContinental1, {19, 22, 25, 28, 34, 40, 46, 52, 58, 61, 67, 73, 92, 98}},
        {kMundialClubes, {145, 146, 147}},
        {kContinental2, {59, 62, 68, 74, 91, 97, 103, 109, 115, 118, 124, 127, 131, 137}},
    };
    return t;
}

// ... and of 10 clubs.
const std::vector<TCodigoDatas>& modelo10() {
    static const std::vector<TCodigoDatas> t = {
        {kAmistoso, {3, 6, 9, 31, 39, 42, 46, 50, 56, 62, 74, 92, 104, 117, 123, 129, 135, 141}},
        {kLiga, junta({intervalo(45, 75, 3), {90, 93, 96, 99, 102, 105, 108}})},
        {kCopaNacional, {34, 37, 49, 55, 61, 67, 73, 91, 97, 103}},
        {kEstadual, {12, 13, 15, 16, 18, 19, 21, 24, 27, 30, 33, 36}},
        {kContinental1, {23, 26, 29, 41, 44, 53, 59, 65, 71, 77, 95, 101, 107, 110}},
        {kMundialClubes, {144, 145, 147}},
        {kContinental2, {22, 25, 28, 40, 43, 52, 58, 64, 70, 76, 94, 100, 106, 109}},
    };
    return t;
}

// Friendlies and the league always take their dates; the two continental cups and the club world
// cup wait for season 2 and their switch.
bool ligado(const Mundo& m, int competicao) {
    const TEstadoJogo& e = m.estado;
    switch (competicao) {
        case kAmistoso:
        case kLiga: return true;
        case kCopaNacional: return e.ckcopa != 0;
        case kEstadual: return e.ckestadual != 0;
        case kContinental1:
        case kMundialClubes: return e.ckinter != 0 && e.temporada > 1;
        case kContinental2: return e.ckinter3 != 0 && e.temporada > 1;
        default: return false;
    }
}

// Dates of the calendar given to a competition, in date order.
std::vector<double> datasde(const Mundo& m, int competicao) {
    std::vector<double> d;
    for (const TDiaCalendario& c : m.calendario)
        if (c.competicao == competicao) d.push_back(c.data);
    return d;
}

// The n-th date (1-based) of the list, or 0 when the calendar has fewer.
double enesima(const std::vector<double>& d, int n) {
    return n >= 1 && n <= static_cast<int>(d.size()) ? d[static_cast<size_t>(n - 1)] : 0.0;
}

// Round r of leg h plays on league date (h-1)*rodadas + r, so with 20 clubs the first round of the
// second leg takes the 20th league date. Up to four divisions share each date, and an index
// outside the leagues adds nothing.
void montaliga(Mundo& m, int l, const std::vector<double>& d) {
    if (l < 0 || l >= static_cast<int>(m.ligas.size())) return;
    const TLiga& liga = m.ligas[static_cast<size_t>(l)];
    const bool vinte = m.estado.sistemadisputa == 2;
    const int rodadas = vinte ? 19 : 9;
    const int jogos = vinte ? 10 : 5;
    for (int h = 1; h <= 2; ++h)
        for (int r = 1; r <= rodadas; ++r)
            for (int j = 0; j < liga.numdivisoes && j < 4; ++j)
                for (int s = 1; s <= jogos; ++s) {
                    const TParConfronto p = vinte ? confronto20(r, h, s) : confronto10(r, h, s);
                    adicionajogo(m, liga.times[j][p.mandante - 1], liga.times[j][p.visitante - 1],
                                 r, enesima(d, (h - 1) * rodadas + r), -1, h, l, kLiga);
                }
}

// Groups of six, five rounds a leg and three matches a round, on the first ten state dates; at
// most five groups are read.
void montaestadual(Mundo& m, int s, const std::vector<double>& d) {
    if (s < 0 || s >= static_cast<int>(m.estaduais.size())) return;
    const TEstadual& e = m.estaduais[static_cast<size_t>(s)];
    for (int h = 1; h <= 2; ++h)
        for (int r = 1; r <= 5; ++r)
            for (int g = 0; g < e.numgrupos && g < 5; ++g)
                for (int j = 1; j <= 3; ++j) {
                    const TParConfronto p = confronto6(r, h, j);
                    adicionajogo(m, e.grupos[g][p.mandante - 1], e.grupos[g][p.visitante - 1], r,
                                 enesima(d, (h - 1) * 5 + r), -1, h, s, kEstadual);
                }
}

// Every tie of the national cup, both clubs undecided until the draw; the bracket slots count
// down from 31 so that the winners of slots 2k and 2k+1 meet in the next phase.
void montacopa(Mundo& m, int l, const std::vector<double>& d) {
    if (l < 0 || l >= static_cast<int>(m.ligas.size())) return;
    int chave = 31;
    // Without a first phase the cup starts at phase 2 with 8 ties, yet the date index still counts
    // from phase 1, so phase 2 keeps dates 3 and 4. Slots then run 31 down to 17 (15 ties) instead
    // of down to 1 (31 ties).
    for (int fase = copacomprimeirafase(m, l) ? 1 : 2; fase <= 5; ++fase) {
        const int confrontos = 16 >> (fase - 1);
        for (int t = 1; t <= confrontos; ++t) {
            for (int perna = 1; perna <= 2; ++perna)
                adicionajogo(m, -1, -1, fase, enesima(d, (fase - 1) * 2 + perna), chave, t, l,
                             kCopaNacional);
            --chave;
        }
    }
}

// Two editions (`c` 1 and 2, passed as the league argument) of eight groups of four: three rounds
// a leg on dates 1 to 6. Knock-out legs follow on dates 7 and 8 (phase 4) through 13 and 14 (phase
// 7), filling the 14 dates of the template.
void montacontinental(Mundo& m, int competicao, const std::vector<double>& d) {
    const TEstadoJogo& e = m.estado;
    for (int c = 1; c <= 2; ++c) {
        const int32_t(&grupos)[8][4] = competicao == kContinental1
                                           ? (c == 1 ? e.gruposlib1 : e.gruposlib2)
                                           : (c == 1 ? e.grupossul1 : e.grupossul2);
        for (int g = 0; g < 8; ++g)
            for (int h = 1; h <= 2; ++h)
                for (int r = 1; r <= 3; ++r)
                    for (int j = 1; j <= 2; ++j) {
                        const TParConfronto p = confronto4(r, h, j);
                        adicionajogo(m, grupos[g][p.mandante - 1], grupos[g][p.visitante - 1], r,
                                     enesima(d, (h - 1) * 3 + r), -1, h, c, competicao);
                    }
    }
    // Knock-out: round of 16 (phase 4) to the final (phase 7), two legs each.
    for (int c = 1; c <= 2; ++c)
        for (int fase = 4; fase <= 7; ++fase) {
            const int confrontos = 8 >> (fase - 4);
            for (int t = 0; t < confrontos; ++t)
                for (int perna = 1; perna <= 2; ++perna)
                    adicionajogo(m, -1, -1, fase, enesima(d, 7 + (fase - 4) * 2 + perna - 1), -1,
                                 perna, c, competicao);
        }
}

// A negative club never matches, so empty fixture slots count as computer-run.
bool clubehumano(const Mundo& m, int t) {
    const TEstadoJogo& e = m.estado;
    for (int k = 0; k < e.numtecnicoshumanos && k < kMaxHumanos; ++k)
        if (t >= 0 && e.timedotecnico[k] == t) return true;
    return false;
}

// League index of a club's country, or -1.
int ligadoclube(const Mundo& m, int t) {
    if (t < 0 || t >= static_cast<int>(m.times.size())) return -1;
    // First league whose country is the club's.
    for (size_t l = 0; l < m.ligas.size(); ++l)
        if (m.ligas[l].pais == m.times[static_cast<size_t>(t)].pais) return static_cast<int>(l);
    return -1;
}

}  // namespace

// Seasons 3, 7, 11… for the world cup, 4, 8… for the Copa América, 1, 5… for the Eurocopa; a
// season that leaves 2 when divided by 4 has none.
bool temporadacopamundo(int temporada) {
    return temporada >= 3 && temporada <= 191 && temporada % 4 == 3;
}
bool temporadacopaamerica(int temporada) {
    return temporada >= 4 && temporada <= 192 && temporada % 4 == 0;
}
bool temporadaeurocopa(int temporada) {
    return temporada >= 1 && temporada <= 193 && temporada % 4 == 1;
}

void montacalendario(Mundo& m) {
    const TEstadoJogo& e = m.estado;
    // Season 1 starts searching at 1 January of 2008 and steps to its first Wednesday.
    double data = codificadata(2007 + e.temporada, 1, 1);
    while (diadasemana(data) != kQuarta) data += 1;
    // Wednesday, Thursday, Sunday, Wednesday...
    for (int n = 1; n <= kNumDatas; ++n) {
        m.calendario[static_cast<size_t>(n - 1)] = {n, data, kSemJogos};
        // Steps of 1, 3, 3 repeat, so every week holds three dates: Wednesday, Thursday and
        // Sunday.
        data += (n - 1) % 3 == 1 ? 3 : ((n - 1) % 3 == 0 ? 1 : 3);
    }
    // Other formats leave every date as `kSemJogos`.
    if (e.sistemadisputa != 2 && e.sistemadisputa != 4) return;
    // A competition that is switched off leaves its dates as they were, so they stay without
    // games.
    for (const TCodigoDatas& c : e.sistemadisputa == 2 ? modelo20() : modelo10())
        if (ligado(m, c.competicao))
            for (int d : c.datas)
                m.calendario[static_cast<size_t>(d - 1)].competicao = c.competicao;
    // The season tests above never hold together, so at most one tournament applies.
    int torneio = kSemJogos;
    if (e.ckcopamundo && temporadacopamundo(e.temporada))
        torneio = kCopaMundo;
    else if (e.ckcopaamerica && temporadacopaamerica(e.temporada))
        torneio = kCopaAmerica;
    else if (e.ckeurocopa && temporadaeurocopa(e.temporada))
        torneio = kEurocopa;
    if (torneio == kSemJogos) return;
    // Tournament dates overwrite whatever the template gave them; date 87 becomes a friendly
    // unless it is the world cup.
    for (int d : kDatasTorneio)
        m.calendario[static_cast<size_t>(d - 1)].competicao =
            (d == 87 && torneio != kCopaMundo) ? kAmistoso : torneio;
}

// Needs the calendar already built, since dates come from it. `indice` is the league or state
// index; the continental cups and the national-team tournaments ignore it.
void montajogos(Mundo& m, int competicao, int indice) {
    const std::vector<double> d = datasde(m, competicao);
    switch (competicao) {
        case kLiga: montaliga(m, indice, d); break;
        case kEstadual: montaestadual(m, indice, d); break;
        case kCopaNacional: montacopa(m, indice, d); break;
        case kContinental1:
        case kContinental2: montacontinental(m, competicao, d); break;
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa: montajogostorneio(m, competicao); break;
        default: break;
    }
}

// Index in `partidas` of the first match of the club on exactly that date, played or not; -1 when
// none.
int proximojogo(const Mundo& m, int time, double data) {
    for (size_t i = 0; i < m.partidas.size(); ++i) {
        const TPartida& p = m.partidas[i];
        if (p.data == data && (p.mandante == time || p.visitante == time))
            return static_cast<int>(i);
    }
    return -1;
}

// Only an unplayed friendly that already has a home club counts.
bool temamistoso(const Mundo& m, double data) {
    for (const TPartida& p : m.partidas)
        if (p.competicao == kAmistoso && p.data == data && !p.jogado && p.mandante >= 0)
            return true;
    return false;
}

// Skips empty dates and friendly dates with nothing scheduled; the last date is always taken so
// the season can end. Any code above `kAmistoso` counts as a date worth playing. If no later date
// qualifies, the state is left unchanged.
void proximadata(Mundo& m) {
    TEstadoJogo& e = m.estado;
    for (int d = e.dataatual + 1; d <= kNumDatas; ++d) {
        const TDiaCalendario& c = m.calendario[static_cast<size_t>(d - 1)];
        const bool vale = c.competicao > kAmistoso ||
                          (c.competicao == kAmistoso && temamistoso(m, c.data)) ||
                          (c.competicao == kSemJogos && d == kNumDatas);
        if (vale) {
            e.dataatual = d;
            e.competicaoatual = c.competicao;
            return;
        }
    }
}

// True when any human coach has something to play on the current date. Friendlies and the club
// world cup check the day's unplayed fixtures, and league dates count for every human. Cups and
// state championships check the human's club entries; tournaments ask whether the coach's national
// team plays today.
bool humanojoga(const Mundo& m) {
    const TEstadoJogo& e = m.estado;
    if (e.numtecnicoshumanos <= 0) return false;
    if (e.dataatual < 1 || e.dataatual > kNumDatas) return false;
    const double hoje = m.calendario[static_cast<size_t>(e.dataatual - 1)].data;
    auto algumhumano = [&](auto&& condicao) {
        for (int k = 0; k < e.numtecnicoshumanos && k < kMaxHumanos; ++k) {
            const int t = e.timedotecnico[k];
            if (t >= 0 && t < static_cast<int>(m.times.size()) && condicao(t)) return true;
        }
        return false;
    };
    switch (e.competicaoatual) {
        case kAmistoso:
        case kMundialClubes:
            for (const TPartida& p : m.partidas)
                if (p.competicao == e.competicaoatual && p.data == hoje && !p.jogado &&
                    (clubehumano(m, p.mandante) || clubehumano(m, p.visitante)))
                    return true;
            return false;
        case kLiga: return true;
        case kCopaNacional:
            return algumhumano([&](int t) {
                if (!m.times[static_cast<size_t>(t)].nacopa) return false;
                // In phase 1 only leagues whose cup has a first-phase tie count; from phase 2 on,
                // being in the cup is enough.
                return e.fasecopa >= 2 || procurajogo(m, ligadoclube(m, t), kCopaNacional, 1) >= 0;
            });
        case kEstadual:
            return algumhumano([&](int t) {
                const TTime& c = m.times[static_cast<size_t>(t)];
                return c.noestadual && c.estado >= 0 &&
                       c.estado < static_cast<int>(m.estaduais.size()) &&
                       m.estaduais[static_cast<size_t>(c.estado)].temestadual;
            });
        case kContinental1:
            return algumhumano([&](int t) { return m.times[static_cast<size_t>(t)].nalib != 0; });
        case kContinental2:
            return algumhumano([&](int t) { return m.times[static_cast<size_t>(t)].nasul != 0; });
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa:
            for (int k = 0; k < e.numtecnicoshumanos && k < kMaxHumanos; ++k)
                if (selecaojogahoje(m, e.selecaohumana[k])) return true;
            return false;
        default: return false;
    }
}

// `liga` means a league index for the league and the cup, a state index for the state
// championship, and 1 or otherwise for the two continental names.
std::string nomecompeticao(const Mundo& m, int competicao, int liga) {
    const int pais = liga >= 0 && liga < static_cast<int>(m.ligas.size())
                         ? m.ligas[static_cast<size_t>(liga)].pais
                         : -1;
    switch (competicao) {
        case kAmistoso: return "Amistoso";
        case kLiga: return nomeliga(pais);
        case kCopaNacional: return "Copa " + frasecopa(pais);
        case kEstadual: return "Camp. " + std::string(adjetivoestado(liga));
        case kContinental1: return liga == 1 ? "Libertadores" : "Liga Campeões";
        case kMundialClubes: return "Mundial Interclubes";
        case kContinental2: return liga == 1 ? "Sul-Americana" : "Copa UEFA";
        case kCopaMundo: return "Copa do Mundo";
        case kCopaAmerica: return "Copa América";
        case kEurocopa: return "Eurocopa";
        default: return "";
    }
}

std::string competicaodehoje(const Mundo& m, int time) {
    // Without a valid club, the saved league name is shown.
    if (time < 0 || time >= static_cast<int>(m.times.size())) return m.estado.nomeliga.utf8();
    const int k = proximojogo(m, time, datahoje(m));
    if (k >= 0) {
        const TPartida& p = m.partidas[static_cast<size_t>(k)];
        // With a match today the name comes from the match's own `liga` field, with the longer
        // "Campeonato" prefix for states.
        if (p.competicao == kEstadual) return "Campeonato " + std::string(adjetivoestado(p.liga));
        return nomecompeticao(m, p.competicao, p.liga);
    }
    // The club has no match today, yet "Jogar >>" plays today's date: name that competition (as
    // the club's league, state or confederation calls it) and say the club sits it out, rather
    // than the league, which may not play at all today.
    const int d = m.estado.dataatual;
    const int hoje =
        d >= 1 && d <= kNumDatas ? m.calendario[static_cast<size_t>(d - 1)].competicao : kSemJogos;
    std::string nome;
    switch (hoje) {
        case kSemJogos: return m.estado.nomeliga.utf8();
        case kLiga:
        case kCopaNacional: nome = nomecompeticao(m, hoje, ligadoclube(m, time)); break;
        case kEstadual: {
            const int estado = m.times[static_cast<size_t>(time)].estado;
            nome = estado >= 0 && estado < kNumEstados
                       ? "Campeonato " + std::string(adjetivoestado(estado))
                       : nomecompeticao(m, hoje, -1);
            break;
        }
        case kContinental1:
        case kContinental2:
            nome =
                nomecompeticao(m, hoje, confederacaocopas(m.times[static_cast<size_t>(time)].pais));
            break;
        default: nome = nomecompeticao(m, hoje, -1);
    }
    // An unknown competition falls back to the league name rather than an empty label.
    if (nome.empty()) return m.estado.nomeliga.utf8();
    return nome + " (seu time não joga hoje)";
}

}  // namespace tarvello
