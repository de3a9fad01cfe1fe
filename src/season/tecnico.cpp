/*
 * Keeps coach careers. contrata and demite move a coach into and out of a club and update both
 * sides of the link (TTime::tecnico and TTecnico::time). For human coaches they also keep the
 * club's humano flag, the slot table timedotecnico and the humano marks of leagues and state
 * championships in step through refazmarcashumanos. procuratecnico chooses a successor and falls
 * back, step by step, down to creating a new coach. registratecnico books per-season statistics,
 * and tecnicoshumanos reports one coach for each human slot.
 */
#include "season/tecnico.h"

#include <algorithm>
#include <array>

#include "club/amistosos.h"
#include "club/contratos.h"
#include "club/dinheiroanual.h"
#include "club/emprestimos.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "news/mensagens.h"
#include "season/semana.h"

namespace tarvello {
namespace {

bool clubevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }
bool tecnicovalido(const Mundo& m, int t) {
    return t >= 0 && t < static_cast<int>(m.tecnicos.size());
}

// Unemployed, not human, with a name.
bool livre(const TTecnico& t) { return t.time < 0 && !t.humano && !t.nome.vazio(); }

// The first league of the country, or -1 when the country has none.
int ligadopais(const Mundo& m, int pais) {
    for (int l = 0; l < static_cast<int>(m.ligas.size()); ++l)
        if (m.ligas[static_cast<size_t>(l)].pais == pais) return l;
    return -1;
}

constexpr std::array<const char*, 11> kPrenomes = {"João",    "Paulo",    "André",     "Salvador",
                                                   "Juarez",  "Epitácio", "Jacozinho", "Gerard",
                                                   "Firmino", "Sandro",   "Vítor"};
constexpr std::array<const char*, 11> kSobrenomes = {"Silva",     "Pinto",      "Souza", "Oliveira",
                                                     "Magalhães", "Ferreira",   "Peres", "Batista",
                                                     "Silveira",  "Nascimento", "Santos"};

// Draws one of 121 name combinations without checking for repeats. Every club slot is set to -1 so
// that registratecnico's "time" entry can find a free one. Returns the index of the coach just
// appended.
int novotecnico(Mundo& m, int pais, int divisao) {
    TTecnico t{};
    const std::string nome = std::string(kPrenomes[static_cast<size_t>(m.sorteia(11))]) + " " +
                             kSobrenomes[static_cast<size_t>(m.sorteia(11))];
    t.nome.define(nome);
    t.pais = pais;
    t.divisao = divisao;
    t.time = -1;
    t.ultimotime = -1;
    for (auto& s : t.clubes)
        for (auto& c : s) c = -1;
    m.tecnicos.push_back(t);
    return static_cast<int>(m.tecnicos.size()) - 1;
}

// A computer club of divisions `de`..`ate` of the league, in table-list order, whose coach can be
// poached.
int procuratroca(const Mundo& m, const TLiga& l, int de, int ate, int time) {
    // Divisions are limited to 1..min(numdivisoes, 4), so asking for the division above the first
    // (de = ate = 0) gives an empty range and -1. Only a computer club whose coach is not human
    // and has no carencia left can be picked.
    for (int d = std::max(de, 1); d <= std::min(ate, std::clamp(l.numdivisoes, 0, 4)); ++d)
        for (int t : l.times[d - 1]) {
            if (t == time || !clubevalido(m, t) || m.times[static_cast<size_t>(t)].humano) continue;
            const int tec = m.times[static_cast<size_t>(t)].tecnico;
            if (tecnicovalido(m, tec) && !m.tecnicos[static_cast<size_t>(tec)].humano &&
                m.tecnicos[static_cast<size_t>(tec)].carencia == 0)
                return t;
        }
    return -1;
}

}  // namespace

// Index 0 of each statistic is the career total and index s is the season. Each game played counts
// carencia down; contrata sets it to 5, and procuratroca won't poach a coach until it reaches 0.
void registratecnico(Mundo& m, int tecnico, int valor, std::string_view codigo) {
    if (tecnico < 0 || tecnico >= static_cast<int>(m.tecnicos.size())) return;
    TTecnico& t = m.tecnicos[tecnico];
    // Same season slots as the players' careers: the season number, 10 from the tenth on.
    const int s = std::clamp(m.estado.temporada, 1, 10);
    if (codigo == "j") {
        ++t.jogos[0];
        ++t.jogos[s];
        if (t.carencia > 0) --t.carencia;
    } else if (codigo == "v") {
        ++t.vitorias[0];
        ++t.vitorias[s];
    } else if (codigo == "d") {
        ++t.derrotas[0];
        ++t.derrotas[s];
    } else if (codigo == "t") {
        ++t.titulos[0];
        ++t.titulos[s];
    } else if (codigo == "pr") {
        t.pontosranking += valor;
        t.pontosporano[s] += valor;
        // pontosrankingsemestadual leaves out points earned while the state championship is the
        // current competition.
        if (m.estado.competicaoatual != kEstadual) t.pontosrankingsemestadual += valor;
    } else if (codigo == "time") {
        // The club goes into the first free entry of the season's list; once the list is full,
        // further clubs that season are not recorded.
        for (auto& c : t.clubes[s - 1]) {
            if (c == -1) {
                c = valor;
                break;
            }
        }
    }
}

// Human clubs are listed in club-index order, and any beyond kMaxHumanos are left off. The
// temhumano marks are rebuilt from scratch, so both contrata and demite must call this after
// changing a club's humano flag.
void refazmarcashumanos(Mundo& m) {
    TEstadoJogo& e = m.estado;
    int n = 0;
    for (auto& h : e.timeshumanos) h = -1;
    for (int t = 0; t < static_cast<int>(m.times.size()) && n < kMaxHumanos; ++t)
        if (m.times[static_cast<size_t>(t)].humano) e.timeshumanos[n++] = t;
    for (TLiga& l : m.ligas) {
        l.temhumano = 0;
        for (int d = 0; d < std::clamp(l.numdivisoes, 0, 4); ++d)
            for (int t : l.times[d])
                if (clubevalido(m, t) && m.times[static_cast<size_t>(t)].humano) l.temhumano = 1;
    }
    for (TEstadual& s : m.estaduais) {
        s.temhumano = 0;
        if (!s.temestadual) continue;
        for (const auto& g : s.grupos)
            for (int t : g)
                if (clubevalido(m, t) && m.times[static_cast<size_t>(t)].humano) s.temhumano = 1;
    }
}

void contrata(Mundo& m, int time, int tecnico) {
    if (!clubevalido(m, time) || !tecnicovalido(m, tecnico)) return;
    TTime& k = m.times[time];
    TTecnico& t = m.tecnicos[tecnico];
    // The coach who leaves takes his loans with him: the loaned players go back.
    encerraemprestimosdoclube(m, time);
    k.tecnico = tecnico;
    t.time = time;
    t.empregado = 1;
    t.carencia = 5;
    registratecnico(m, tecnico, time, "time");
    k.confiancadiretoria = 100;
    k.confiancatorcida = 80;
    if (time < static_cast<int>(m.financas.size())) m.financas[time].emprestimo = 0;
    // The ticket price row is chosen by the division clamped to 0..4, so an out-of-range division
    // still reads a valid row.
    const int d = std::clamp(k.divisao, 0, 4);
    for (int s = 0; s < 4; ++s)
        k.precoingresso[s] = m.precospadrao[static_cast<size_t>(d)][static_cast<size_t>(s)];
    if (t.humano) {
        k.humano = 1;
        TEstadoJogo& e = m.estado;
        // The club goes into the first empty slot among the first numtecnicoshumanos; if none is
        // empty, no slot points to it, though refazmarcashumanos still marks it.
        for (int s = 0; s < std::min(e.numtecnicoshumanos, kMaxHumanos); ++s)
            if (e.timedotecnico[s] < 0) {
                e.timedotecnico[s] = time;
                break;
            }
        refazmarcashumanos(m);
        // Players on sale are withdrawn, set to morale 3 and given a new contract of 10 plus a
        // draw of up to 30.
        for (int j : elenco(m, time)) {
            TJogador& p = m.jogadores[static_cast<size_t>(j)];
            if (!p.avenda) continue;
            p.avenda = 0;
            p.precovenda = 0;
            p.moral = 3;
            novocontrato(m, j, 10 + m.sorteia(30));
        }
        // A human coach starts with fresh funds for the club's division. Computer clubs keep
        // their cash: their money moves only by what their accounts book.
        switch (k.divisao) {
            case 1: k.dinheiro = 6000000 + m.sorteia(2000000); break;
            case 2: k.dinheiro = 4000000 + m.sorteia(1000000); break;
            case 3: k.dinheiro = 2000000 + m.sorteia(1000000); break;
            case 4: k.dinheiro = 1000000 + m.sorteia(500000); break;
            default: k.dinheiro = 500000 + m.sorteia(200000); break;
        }
        // The sponsor pays the wages of the weeks left in the season, as it does for a human
        // club from the season's start.
        patrociniosalarios(m, time, semanasdesalario(m, datahoje(m))[static_cast<size_t>(time)]);
    }
    // Every hiring, human or computer, is logged with the season and the club.
    m.contratacoestecnicos.push_back({tecnico, m.estado.temporada, time});
}

void demite(Mundo& m, int time, int tecnico) {
    if (!clubevalido(m, time) || !tecnicovalido(m, tecnico)) return;
    TTime& k = m.times[time];
    TTecnico& t = m.tecnicos[tecnico];
    // The division is stored so that procuratecnico's first pass, which looks for the same country
    // and division, finds him again for clubs of that level.
    t.divisao = k.divisao;
    // With divisions of 10 clubs, the second division of a two-division country is the fourth
    // level of the game.
    if (m.estado.sistemadisputa == 4 && k.divisao == 2) {
        const int l = ligadopais(m, k.pais);
        if (l >= 0 && m.ligas[static_cast<size_t>(l)].numdivisoes == 2) t.divisao = 4;
    }
    t.time = -1;
    t.empregado = 0;
    t.ultimotime = time;
    // The club's coach is cleared only if it is still this coach, so dismissing an old coach of
    // the club does not unset its current one.
    if (k.tecnico == tecnico) k.tecnico = -1;
    if (!t.humano) return;
    k.humano = 0;
    TEstadoJogo& e = m.estado;
    // Every slot holding the club is cleared before the marks are rebuilt.
    for (auto& s : e.timedotecnico)
        if (s == time) s = -1;
    refazmarcashumanos(m);
    // His league stays on screen while he has no club.
    const int l = ligadopais(m, k.pais);
    if (l >= 0) defineligareserva(m, l);
    // Friendlies are cancelled only when the current competition is not a friendly.
    if (e.competicaoatual != kAmistoso) cancelaamistosos(m, time);
    desvinculamensagens(m, time);
}

// Tries, in order: a free coach of the club's country and division; if troca allows, a computer
// coach poached from a club of the same league (r.troca names that club); a free coach of the same
// country; any free coach; a new coach. Only the poaching step sets r.troca. A failed poach, such
// as a first-division club drawing the division above, falls through to the third step.
TSucessor procuratecnico(Mundo& m, int time, bool troca) {
    TSucessor r;
    if (!clubevalido(m, time)) return r;
    const TTime& k = m.times[static_cast<size_t>(time)];
    const int c = k.pais, d = k.divisao;
    const int n = static_cast<int>(m.tecnicos.size());
    for (int i = 0; i < n; ++i) {
        const TTecnico& t = m.tecnicos[static_cast<size_t>(i)];
        if (livre(t) && t.pais == c && t.divisao == d) {
            r.tecnico = i;
            return r;
        }
    }
    const int l = ligadopais(m, c);
    if (troca && l >= 0 && d >= 1) {
        const TLiga& liga = m.ligas[static_cast<size_t>(l)];
        // Own division and those below it, or the one above.
        const int outro = m.sorteia(2) == 0 ? procuratroca(m, liga, d, 4, time)
                                            : procuratroca(m, liga, d - 1, d - 1, time);
        if (outro >= 0) {
            r.tecnico = m.times[static_cast<size_t>(outro)].tecnico;
            r.troca = outro;
            return r;
        }
    }
    for (int i = 0; i < n; ++i)
        if (livre(m.tecnicos[static_cast<size_t>(i)]) &&
            m.tecnicos[static_cast<size_t>(i)].pais == c) {
            r.tecnico = i;
            return r;
        }
    for (int i = 0; i < n; ++i)
        if (livre(m.tecnicos[static_cast<size_t>(i)])) {
            r.tecnico = i;
            return r;
        }
    r.tecnico = novotecnico(m, c, d);
    return r;
}

// Gives -1 for an invalid club or for a club whose coach index is out of range.
int tecnicodo(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return -1;
    const int t = m.times[time].tecnico;
    return t >= 0 && t < static_cast<int>(m.tecnicos.size()) ? t : -1;
}

// Returns one entry per slot. A slot whose club has a human coach gives that coach; otherwise it
// gets the next unemployed named human coach by index, or -1 when none are left. With three slots,
// the middle one empty, and free human coaches 7 and 9, the middle entry is 7, and each free coach
// is handed out only once.
std::vector<int> tecnicoshumanos(const Mundo& m) {
    std::vector<int> livres;
    for (int i = 0; i < static_cast<int>(m.tecnicos.size()); ++i) {
        const TTecnico& t = m.tecnicos[static_cast<size_t>(i)];
        if (t.humano && !t.nome.vazio() && t.time < 0) livres.push_back(i);
    }
    std::vector<int> r;
    size_t proximo = 0;
    for (int k = 0; k < std::clamp(m.estado.numtecnicoshumanos, 0, kMaxHumanos); ++k) {
        const int c = m.estado.timedotecnico[k];
        const int t = tecnicodo(m, c);
        if (t >= 0 && m.tecnicos[static_cast<size_t>(t)].humano)
            r.push_back(t);
        else
            r.push_back(proximo < livres.size() ? livres[proximo++] : -1);
    }
    return r;
}

}  // namespace tarvello
