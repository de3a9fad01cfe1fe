/*
 * Runs a match day. preparatela and preparajogo build the day's list of matches, sorteiaarbitros
 * and iniciapartidas give them referees, stoppage time and starters, and then either minuto (one
 * minute of every match per call, with half-time) or simulainstantaneo (all 90 minutes at once)
 * drives jogaminuto for each match. Each simulated minute draws possession from the sides'
 * summaries, lets the winner attack through pass, shot and goal draws, and then runs penalties,
 * fouls, injuries, energy loss and computer substitutions. Matches are addressed by 1-based slot
 * into m.diajogo.jogos and sides by 1 (home) and 2 (away). encerradia clears the day's state
 * afterwards.
 */
#include "match/simulacao.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "match/arbitros.h"
#include "match/escalacao.h"
#include "match/eventos.h"
#include "match/forca.h"
#include "match/interacao.h"
#include "model/aleatorio.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "season/registraevento.h"

namespace tarvello {

namespace {

// Slots start at 1, as preparajogo returns them, so slot 1 is jogos[0].
TJogos& jogode(Mundo& m, int jogo) { return m.diajogo.jogos[jogo - 1]; }

// Compared against percentages: a draw succeeds when this roll is at most, or below, the chance.
int d100(Mundo& m) { return m.sorteia(100) + 1; }

// x -= p% and x += p%, each on the value x has at that moment.
void menos(int& x, int p) { x -= static_cast<int>(centesimo(static_cast<int64_t>(x) * p)); }
void mais(int& x, int p) { x += static_cast<int>(centesimo(static_cast<int64_t>(x) * p)); }

// A missing lineup counts as zero in every slot, which the callers turn into their default
// strength of 3.
int conta(const TEscalacao* r, int slot) { return r ? (*r)[slot] : 0; }

// Adjusts x by the count that comfuncao(kMeioCampo, 0) returns: none costs 30%, one to three add
// 10, 20 or 30%, and any other count leaves x alone.
void ajustavolantes(const TResumoLado& lado, int& x) {
    switch (lado.comfuncao(kMeioCampo, 0)) {
        case 0: menos(x, 30); break;
        case 1: mais(x, 10); break;
        case 2: mais(x, 20); break;
        case 3: mais(x, 30); break;
        default: break;
    }
}

// The level bonus belongs to the club, whoever runs it: a person who takes a strong club must not
// find it weaker than it was under the computer.
void bonusnivel(const TTime& t, int& x) {
    // Level 21 and up adds 15, levels 19 and 20 add 12, and anything lower adds nothing;
    // chanceposse may apply this twice.
    if (t.nivel >= 21)
        x += 15;
    else if (t.nivel >= 19)
        x += 12;
}

// The computer substitutes for a side with changes left when it is the club's hands: always at
// a computer-run club, at a human-run one while the option says so and until its coach has
// made a change of his own in this match.
bool substituicaoautomatica(const Mundo& m, const TJogos& g, int lado) {
    return g.substituicoes[lado - 1] > 0 && maosdocomputador(m, g.time(lado)) &&
           !g.substituiuamao[lado - 1];
}

// In instant play the absolute minute runs 1..90, so 56 is minute 11 of the second half, matching
// the minute-by-minute test.
bool segundotempo(const TDiaJogo& d) {
    return d.instantaneo ? d.minutoabsoluto >= 56 : (d.tempo == 2 && d.minuto >= 11);
}

// Records the ids in slots 1..11 of each lineup as the match's starters; a side without a lineup
// gets zeros.
void copiatitulares(Mundo& m, TJogos& g) {
    const TEscalacao* h = linhade(m, g.mandante);
    const TEscalacao* a = linhade(m, g.visitante);
    for (int s = 1; s <= 11; ++s) {
        g.titularesmandante[s - 1] = conta(h, s);
        g.titularesvisitante[s - 1] = conta(a, s);
    }
}

}  // namespace

// Empties the day's matches and resets the clock to minute 0 of the first half, ready for
// preparajogo to add matches.
void preparatela(Mundo& m) {
    TDiaJogo& d = m.diajogo;
    d.jogos.clear();
    d.chances.clear();
    d.eventos.clear();
    d.slotshumanos.clear();
    d.minuto = 0;
    d.tempo = 1;
    d.minutoabsoluto = 0;
    d.instantaneo = false;
    d.semcontusoes = false;
}

// Appends a match and returns its 1-based slot, or returns 0 when the screen already holds
// kMaxJogosTela matches, either club lacks a lineup, or a club would meet itself. Both sides get
// the same substitution limit, and the match takes the home club's division and stadium. Matches
// involving a human club are remembered in slotshumanos, at most six of them, for the half-time
// screens.
int preparajogo(Mundo& m, int mandante, int visitante, int indicepartida) {
    TDiaJogo& d = m.diajogo;
    if (static_cast<int>(d.jogos.size()) >= kMaxJogosTela) return 0;
    if (!linhade(m, mandante) || !linhade(m, visitante) || mandante == visitante) return 0;
    const TTime& h = m.times[mandante];
    const TTime& a = m.times[visitante];
    TJogos g;
    g.divisao = h.divisao;
    g.mandante = mandante;
    g.visitante = visitante;
    g.escalacaomandante = h.linhaescalacao;
    g.escalacaovisitante = a.linhaescalacao;
    const int subs = limitesubstituicoes(m);
    g.substituicoes[0] = g.substituicoes[1] = subs;
    g.estadio = h.estadio;
    g.indicepartida = indicepartida;
    d.jogos.push_back(g);
    const int slot = static_cast<int>(d.jogos.size());
    if ((h.humano || a.humano) && d.slotshumanos.size() < 6) d.slotshumanos.push_back(slot);
    return slot;
}

// Run once every match is prepared: match i takes the i-th referee picked by sorteiaarbitros when
// that id is valid, and 0 otherwise.
void iniciapartidas(Mundo& m) {
    TDiaJogo& d = m.diajogo;
    for (size_t i = 0; i < d.jogos.size(); ++i) {
        TJogos& g = d.jogos[i];
        // Only the first twelve matches of a screen get a referee.
        const int a = i < 12 ? m.estado.arbitros[i] : 0;
        g.arbitro = arbitro(a) ? a : 0;
        // Stoppage time for each half: minuto plays a minute past 45 only while it is within 45
        // plus this value.
        g.acrescimos[0] = m.sorteia(3);
        g.acrescimos[1] = m.sorteia(4);
        copiatitulares(m, g);
        // The day's kind and date are set by now: the elevens' marks are taken from them.
        for (int lado = 1; lado <= 2; ++lado)
            if (const TEscalacao* r = linhade(m, g.time(lado)))
                for (int s = 1; s <= 11; ++s) refazemcampo(m, (*r)[s]);
    }
    // Resets the clock so that the first call to minuto plays minute 1 of the first half.
    d.minuto = 0;
    d.tempo = 1;
}

// Clears today's played marks and match cards. While entraramhoje is complete, only the listed
// players are reset. Otherwise every player is reset once, and later days rely on the list alone.
// The listed ids are then appended to foradafaixa before the list is emptied, and the day's
// lineups, matches, chances, events and human slots are dropped.
void encerradia(Mundo& m) {
    TDiaJogo& d = m.diajogo;
    if (d.entraramhojecompleto) {
        for (int i : d.entraramhoje)
            if (i >= 0 && static_cast<size_t>(i) < m.jogadores.size()) {
                TJogador& j = m.jogadores[static_cast<size_t>(i)];
                j.jogouhoje = 0;
                j.cartoespartida = 0;
            }
    } else {
        for (auto& j : m.jogadores) {
            j.jogouhoje = 0;
            j.cartoespartida = 0;
        }
        d.entraramhojecompleto = true;
    }
    d.foradafaixa.insert(d.foradafaixa.end(), d.entraramhoje.begin(), d.entraramhoje.end());
    d.entraramhoje.clear();
    m.diajogo.emcampo.assign(m.jogadores.size(), 0);
    d.escalacoes.clear();
    d.donosescalacoes.clear();
    d.jogos.clear();
    d.chances.clear();
    d.eventos.clear();
    d.slotshumanos.clear();
}

// Ranks every referee by technique, best first, and breaks ties with a per-referee random number
// from sorteia(50). stable_sort keeps equal draws in id order. Indices 0..5 then take the first
// six referees whose country is kBrasil, and 6..11 the first six whose pais is 1; every other
// entry stays 0.
void sorteiaarbitros(Mundo& m) {
    std::array<int, kNumArbitros> ordem{}, desempate{};
    for (int i = 0; i < kNumArbitros; ++i) {
        ordem[i] = i + 1;
        desempate[i] = m.sorteia(50);
    }
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        if (arbitro(a)->tecnica != arbitro(b)->tecnica)
            return arbitro(a)->tecnica > arbitro(b)->tecnica;
        return desempate[a - 1] < desempate[b - 1];
    });
    std::fill(std::begin(m.estado.arbitros), std::end(m.estado.arbitros), 0);
    int br = 0, ou = 6;
    for (int a : ordem) {
        if (arbitro(a)->pais == kBrasil && br < 6)
            m.estado.arbitros[br++] = a;
        else if (arbitro(a)->pais == 1 && ou < 12)
            m.estado.arbitros[ou++] = a;
    }
}

namespace {

// The home side's share of the ball: the P of the possession draw.
int chanceposse(const Mundo& m, const TJogos& g, const TResumoLado& rh, const TResumoLado& ra) {
    // Turns each side's midfield sector into a per-midfielder value: f for the home side, a for
    // the away side. Tactics, formation and level then change those values in successive
    // percentage steps, each applied to the value left by the steps before it.
    const int H = g.mandante, A = g.visitante;
    const TTime& th = m.times[H];
    const TTime& ta = m.times[A];
    const int ch = conta(linhade(m, H), kSlotMeio);
    const int ca = conta(linhade(m, A), kSlotMeio);
    // The home side's midfield gets 10 points more.
    int f = ch > 0 ? arredonda((rh.setor(kMeioCampo) + 10) / static_cast<double>(ch)) : 3;
    // A side with no midfielders, or no lineup, counts as 3 instead of being divided by zero.
    int a = ca > 0 ? arredonda(ra.setor(kMeioCampo) / static_cast<double>(ca)) : 3;

    // Each club's marking lowers the other side's value: by 10% at marcacao 1 and by 15% at 2.
    if (th.marcacao == 1)
        menos(a, 10);
    else if (th.marcacao == 2)
        menos(a, 15);
    if (ta.marcacao == 1)
        menos(f, 10);
    else if (ta.marcacao == 2)
        menos(f, 15);

    // estilo 2 costs a side 70% of its value here; with five midfielders it also earns only 10%
    // instead of 30% below.
    if (th.estilo == 2) menos(f, 70);
    if (ta.estilo == 2) menos(a, 70);

    if (ch > 5) menos(f, 10);
    if (ca > 5) menos(a, 10);

    if (ch == 4) ajustavolantes(rh, f);
    if (ca == 4) ajustavolantes(ra, a);

    // Five midfielders add 30% (10% under estilo 2), three lose 30%, two lose 55% and one loses
    // 65%. The role adjustment applies only to counts 3, 4 and 5.
    if (ch == 5) mais(f, th.estilo == 2 ? 10 : 30);
    if (ca == 5) mais(a, ta.estilo == 2 ? 10 : 30);
    if (ch == 5) ajustavolantes(rh, f);
    if (ca == 5) ajustavolantes(ra, a);

    if (ch == 3) menos(f, 30);
    if (ca == 3) menos(a, 30);
    if (ch == 3) ajustavolantes(rh, f);
    if (ca == 3) ajustavolantes(ra, a);

    if (ch == 2) menos(f, 55);
    if (ca == 2) menos(a, 55);
    if (ch == 1) menos(f, 65);
    if (ca == 1) menos(a, 65);

    if (th.estilo == 1) menos(f, 10);
    if (ta.estilo == 1) menos(a, 10);

    // Adds 10% for each attacker counted by comfuncao(kAtacante, 0), from one to three; any other
    // count adds nothing.
    auto recuados = [&](const TResumoLado& lado, int& x) {
        const int r = lado.comfuncao(kAtacante, 0);
        if (r >= 1 && r <= 3) mais(x, 10 * r);
    };
    recuados(rh, f);
    recuados(ra, a);

    // bonusnivel applies once on every day and a second time on continental days, so a level-21
    // club gets 15 + 15 = 30 there. League days add a further 15 to clubs of level 18 and up.
    const int k = tipodia(m);
    bonusnivel(th, f);
    bonusnivel(ta, a);
    if (k == kContinental1 || k == kContinental2) {
        bonusnivel(th, f);
        bonusnivel(ta, a);
    }
    if (k == kLiga) {
        if (th.nivel >= 18) f += 15;
        if (ta.nivel >= 18) a += 15;
    }
    // Example: f 45 and a 30 give 4500 / 75 = 60. If both values have sunk to 0 or below, the
    // result is 0 and every draw goes to the away side.
    return f + a > 0 ? (f * 100) / (f + a) : 0;
}

// The home side wins when the 1..100 roll is at most p. The winner's possession count and
// balls-won count both go up by one.
int sorteiaposse(Mundo& m, TJogos& g, int p) {
    const int lado = d100(m) <= p ? 1 : 2;
    ++g.posse[lado - 1];
    ++g.roubadasbola[lado - 1];
    return lado;
}

// The chances of side `lado` attacking: past the defence, the shot once past it, and the goal
// before the goals it has already made count.
struct TChancesAtaque {
    int passa = 0;
    int chuta = 0;
    int gol = 0;
};

// The attack value o is the attackers' sector per attacker. The defence value u is the full-back,
// centre-back and goalkeeper sectors divided by the defenders plus one. A missing count falls back
// to 3.
TChancesAtaque chancesataque(const Mundo& m, const TJogos& g, int lado, const TResumoLado& ataque,
                             const TResumoLado& defesa) {
    TChancesAtaque c;
    const int T = g.time(lado), D = g.time(3 - lado);
    const TTime& tt = m.times[T];
    const TTime& td = m.times[D];
    const TEscalacao* rt = linhade(m, T);
    const TEscalacao* rd = linhade(m, D);

    const int ac = conta(rt, kSlotAtaque);
    int o = ac > 0 ? arredonda(ataque.setor(kAtacante) / static_cast<double>(ac)) : 3;
    const int dc = conta(rd, kSlotDefesa);
    int u = dc > 0 ? arredonda((defesa.setor(kLateral) + defesa.setor(kZagueiro) +
                                defesa.setor(kGoleiro)) /
                               static_cast<double>(dc + 1))
                   : 3;
    // Three or more attackers raise o by 20 to 22% and a lone striker cuts it by 30%; five or more
    // defenders likewise raise u.
    if (ac == 3)
        mais(o, 20);
    else if (ac == 4)
        mais(o, 22);
    else if (ac > 4)
        mais(o, 20);
    else if (ac == 1)
        menos(o, 30);
    if (dc == 5)
        mais(u, 20);
    else if (dc == 6)
        mais(u, 22);
    else if (dc > 6)
        mais(u, 20);
    // Example: o 60 against u 40 gives passa 6000 / 100 = 60.
    c.passa = o + u > 0 ? (o * 100) / (o + u) : 0;

    // The shot is only asked for once the attack got past the defence.
    int s = 40;
    // The shot chance starts at 40. An attacking side with estilo 1 adds 3, and facing a side with
    // estilo 1 adds 5.
    if (tt.estilo == 1) s += 3;
    if (td.estilo == 1) s += 5;
    // k counts the midfielders with roles 1 and 2, and its effect depends on the midfield count.
    // With four midfielders, k 0 costs 5 and k 4 adds 3, while k 2 with four or five midfielders
    // changes nothing.
    const int k = ataque.comfuncao(kMeioCampo, 1) + ataque.comfuncao(kMeioCampo, 2);
    const int mc = conta(rt, kSlotMeio);
    if (mc == 4) {
        if (k == 0)
            s -= 5;
        else if (k == 1)
            s -= 3;
        else if (k == 3)
            s += 2;
        else if (k == 4)
            s += 3;
    } else if (mc == 5) {
        if (k == 0)
            s -= 6;
        else if (k == 1)
            s -= 4;
        else if (k == 3)
            s += 1;
        else if (k == 4 || k == 5)
            s += 3;
    } else if (mc == 3) {
        if (k == 0)
            s -= 5;
        else if (k == 2)
            s += 2;
    }
    // estilo 2 swings the shot chance by 10 either way: defending that way lowers it, attacking
    // that way raises it.
    if (td.estilo == 2) s -= 10;
    if (tt.estilo == 2) s += 10;
    if (tt.concentraataques == 0 && ataque.foco) s += 3;
    c.chuta = s;

    // chancegol compares o with the defence's goalkeeper sector l. Unless the two are equal, a
    // player in the keeper slot outside his original position adds 15 when o is ahead and 10
    // otherwise.
    const int l = defesa.setor(kGoleiro);
    int chance = chancegol(o, l);
    if (o != l && rd) {
        const int gk = (*rd)[kSlotGoleiro];
        if (gk > 0 && gk < static_cast<int>(m.jogadores.size()) &&
            m.jogadores[gk].posicao != m.jogadores[gk].posicaooriginal)
            chance += o > l ? 15 : 10;
    }
    // Example: an away side with o 70 against l 40 on a league day gets 17 from chancegol and then
    // loses 3, leaving 14 before the level bonus.
    chance -= lado == 2 ? (tipodia(m) == kCopaNacional ? 7 : 3) : 0;
    if (tt.nivel >= 21)
        chance += 5;
    else if (tt.nivel >= 19)
        chance += 3;
    c.gol = chance;
    return c;
}

// The draws of the attack of side `lado` against its chances.
void ataca(Mundo& m, int jogo, int lado, int passa, int chuta, int gol) {
    // Three chained draws. The attack counts when the roll is at most passa, and the shot when the
    // next roll is at most chuta. The goal comes when the third roll is strictly below the
    // adjusted chance.
    TJogos& g = jogode(m, jogo);
    if (d100(m) > passa) return;
    ++g.ataques[lado - 1];
    if (d100(m) > chuta) return;
    ++g.finalizacoes[lado - 1];

    const int feitos = g.gols[lado - 1];
    int chance = gol;
    // The goal chance shrinks for a side that has already scored 5, 6 or 7 goals.
    if (feitos == 5)
        chance -= 7;
    else if (feitos == 6)
        chance -= 10;
    else if (feitos == 7)
        chance -= 12;
    if (feitos >= 8) chance = 0;  // no open-play goal past eight, whatever the bonuses
    if (d100(m) < chance) marcagol(m, jogo, lado);

    // Consolation: the 9th shot without a goal and the 18th with a single goal always score.
    const int chutes = g.finalizacoes[lado - 1];
    if ((chutes == 9 && g.gols[lado - 1] == 0) || (chutes == 18 && g.gols[lado - 1] == 1))
        marcagol(m, jogo, lado);
}

// Packs possession and both sides' attack chances into one value, with each side attacking against
// the other's summary.
TChancesJogo chancesdojogo(const Mundo& m, const TJogos& g, const TResumoLado& rh,
                           const TResumoLado& ra) {
    TChancesJogo c;
    c.posse = chanceposse(m, g, rh, ra);
    for (int lado = 1; lado <= 2; ++lado) {
        const TChancesAtaque x =
            chancesataque(m, g, lado, lado == 1 ? rh : ra, lado == 1 ? ra : rh);
        c.passa[lado - 1] = x.passa;
        c.chuta[lado - 1] = x.chuta;
        c.gol[lado - 1] = x.gol;
    }
    return c;
}

// The match's chances this minute. Between the sides' summaries being made again nothing they
// rest on changes (the eleven on the pitch, positions and roles, the tactics, the line counts),
// so they are kept, and made again only with a summary.
TChancesJogo chancesatuais(Mundo& m, int jogo, const TResumoLado& rh, const TResumoLado& ra) {
    TDiaJogo& d = m.diajogo;
    const TJogos& g = jogode(m, jogo);
    // A version of 0 from either side skips the cache, and the chances are computed afresh.
    const uint64_t vh = versaoresumo(m, g.mandante), va = versaoresumo(m, g.visitante);
    if (vh == 0 || va == 0) return chancesdojogo(m, g, rh, ra);
    // The cache grows to one entry per match. An entry is recomputed whenever its stored clubs or
    // summary versions differ from the current ones, so a reused slot never returns another
    // match's chances.
    if (d.chances.size() < d.jogos.size()) d.chances.resize(d.jogos.size());
    TChancesGuardadas& c = d.chances[static_cast<size_t>(jogo - 1)];
    if (c.mandante != g.mandante || c.visitante != g.visitante || c.versaomandante != vh ||
        c.versaovisitante != va)
        c = {g.mandante, g.visitante, vh, va, chancesdojogo(m, g, rh, ra)};
#ifndef NDEBUG
    // Debug builds (every test of the sanitizer build) prove that nothing the chances rest on
    // changed without a summary being made again.
    if (!(c.chances == chancesdojogo(m, g, rh, ra))) {
        // Stops the run, naming the match and minute, when the stored chances differ from a fresh
        // computation.
        std::fprintf(stderr, "chances do jogo %d desatualizadas no minuto %d\n", jogo, d.minuto);
        std::abort();
    }
#endif
    return c.chances;
}

}  // namespace

// Builds fresh summaries of both clubs and then draws possession; returns 1 or 2.
int disputaposse(Mundo& m, int jogo) {
    const TJogos& g = jogode(m, jogo);
    return disputaposse(m, jogo, resumolado(m, g.mandante), resumolado(m, g.visitante));
}

int disputaposse(Mundo& m, int jogo, const TResumoLado& rh, const TResumoLado& ra) {
    TJogos& g = jogode(m, jogo);
    return sorteiaposse(m, g, chanceposse(m, g, rh, ra));
}

// Maps attack o against goalkeeper l to a goal chance. It is 15 at parity and rises to 19 as the
// attack's lead reaches 60. It falls from 15 to 7 as the keeper's lead grows to 100, and is 0
// beyond that. Example: o 40 and l 85 give a lead of 45 and a chance of 11.
int chancegol(int o, int l) {
    if (o == l) return 15;
    if (o > l) {
        const int d = o - l;
        if (d <= 9) return 14;
        if (d <= 19) return 15;
        if (d <= 29) return 16;
        if (d <= 39) return 17;
        if (d <= 59) return 18;
        return 19;  // every margin of 60 or more
    }
    const int d = l - o;
    if (d <= 9) return 15;
    if (d <= 19) return 14;
    if (d <= 29) return 13;
    if (d <= 39) return 12;
    if (d <= 59) return 11;
    if (d <= 79) return 9;
    if (d <= 100) return 7;
    return 0;
}

void jogadaataque(Mundo& m, int jogo, int lado) {
    const TJogos& g = jogode(m, jogo);
    jogadaataque(m, jogo, lado, resumolado(m, g.time(lado)), resumolado(m, g.time(3 - lado)));
}

// Runs one side's attack draws without a possession draw, using the same chances as a match
// minute.
void jogadaataque(Mundo& m, int jogo, int lado, const TResumoLado& ataque,
                  const TResumoLado& defesa) {
    const TChancesAtaque c = chancesataque(m, jogode(m, jogo), lado, ataque, defesa);
    ataca(m, jogo, lado, c.passa, c.chuta, c.gol);
}

// Counts the goal first; escolheartilheiro then picks the author, who may be an opponent scoring
// an own goal.
void marcagol(Mundo& m, int jogo, int lado) {
    ++jogode(m, jogo).gols[lado - 1];
    escolheartilheiro(m, jogo, lado);
}

namespace {

// Draws among the players of slots 1..10 whose natural position is one of `linhas` (visited in
// that order, each only while the row has someone playing at it), each with chance 1 in
// peso(player). When nobody qualifies, any player on the pitch is taken, so the draw always ends.
template <typename Peso>
int sorteiadaslinhas(Mundo& m, const TEscalacao& r, std::array<int, 4> linhas, Peso peso) {
    // The first qualifying player is kept as the answer if 1000 passes produce no winner.
    int primeiro = 0;  // the first who qualifies, in the order of the draw
    for (int linha : linhas) {
        if (primeiro || r[kSlotContaPosicao + linha] <= 0) continue;
        for (int s = 1; s <= 10 && !primeiro; ++s)
            if (emcampo(m, r[s]) && m.jogadores[r[s]].posicaooriginal == linha) primeiro = r[s];
    }
    if (primeiro) {
        // Each pass walks the lines in order and, within a line, the slots from 1, so earlier
        // lines and lower slots get the first try in every pass.
        for (int volta = 0; volta < 1000; ++volta) {
            for (int linha : linhas) {
                if (r[kSlotContaPosicao + linha] <= 0) continue;
                for (int s = 1; s <= 10; ++s) {
                    const int id = r[s];
                    if (!emcampo(m, id) || m.jogadores[id].posicaooriginal != linha) continue;
                    if (m.sorteia(peso(m.jogadores[id], linha)) == 0) return id;
                }
            }
        }
        return primeiro;
    }
    // This fallback draws evenly over slots 1..11, not only the 1..10 used above.
    std::vector<int> emjogo;
    for (int s = 1; s <= 11; ++s)
        if (emcampo(m, r[s])) emjogo.push_back(r[s]);
    if (emjogo.empty()) return 0;
    return emjogo[m.sorteia(static_cast<int>(emjogo.size()))];
}

}  // namespace

// Picks an own-goal author among the opponents of side lado. Full-backs come first, then
// centre-backs, midfielders and attackers. Centre-backs win 1 time in 2, attackers 1 in 4 and the
// rest 1 in 6. Returns 0 when the opponent has no lineup.
int escolhecontra(Mundo& m, int jogo, int lado) {
    TJogos& g = jogode(m, jogo);
    const TEscalacao* r = linhade(m, g.time(3 - lado));
    if (!r) return 0;
    return sorteiadaslinhas(m, *r, {kLateral, kZagueiro, kMeioCampo, kAtacante},
                            [](const TJogador&, int linha) {
                                return linha == kZagueiro ? 2 : linha == kAtacante ? 4 : 6;
                            });
}

// Picks the scorer of a goal already counted. A sorteia(1000) roll of 30 or less first tries an
// opponent as own-goal author. Otherwise attackers are tried first, at 1 in 3 for star players or
// habilidade1 9, 1 in 4 for others, and 1 in 10 below 15 energy. A sorteia(1200) roll of 1 then
// hands the goal to the side's own keeper if he is on the pitch.
void escolheartilheiro(Mundo& m, int jogo, int lado) {
    TJogos& g = jogode(m, jogo);
    const int T = g.time(lado);
    const TEscalacao* r = linhade(m, T);
    int autor = 0;
    if (m.sorteia(1000) <= 30) autor = escolhecontra(m, jogo, lado);
    if (!autor && r) {
        autor = sorteiadaslinhas(m, *r, {kAtacante, kMeioCampo, kZagueiro, kLateral},
                                 [](const TJogador& j, int) {
                                     if (j.energia < 15) return 10;
                                     return (j.estrela || j.habilidade1 == 9) ? 3 : 4;
                                 });
    }
    if (m.sorteia(1200) == 1 && r && emcampo(m, (*r)[kSlotGoleiro])) autor = (*r)[kSlotGoleiro];

    // The list keeps at most kMaxGolsLista entries; later goals still count and still produce
    // events.
    if (g.numgols < kMaxGolsLista) g.listagols[g.numgols++] = {T, autor, minutolista(m), 0};
    // An author from another club is recorded as an own goal. An author of 0 is still announced as
    // a plain goal, with no player credited.
    const bool dotime = autor > 0 && m.jogadores[autor].time == T;
    if (dotime || autor == 0) {
        anotaevento(m, kEvGol, T, autor, -1, jogo);
        if (dotime) registraevento(m, autor, T, "g");
    } else {
        anotaevento(m, kEvGolContra, T, autor, -1, jogo);
    }
}

namespace {

// Energy an outfield player of that age loses at the minutes 10, 15, 20, 25, 35, 40 and 45 of
// each half (perdatodos) and again at the minutes 10, 20, 40 and 45 (perdaalguns).
constexpr int perdatodos(int i) {
    if (i >= 18 && i <= 25) return 1;
    if (i >= 33 && i <= 36) return 2;
    if (i >= 43 && i <= 48) return 3;
    return 0;
}

constexpr int perdaalguns(int i) {
    if (i >= 1 && i <= 17) return 1;
    if (i >= 26 && i <= 32) return 2;
    if (i >= 37 && i <= 42) return 4;
    if (i >= 49 && i <= 55) return 5;
    if (i >= 56 && i <= 60) return 6;
    if (i >= 61 && i <= 70) return 7;
    if (i >= 71 && i <= 80) return 8;
    if (i >= 81 && i <= 90) return 9;
    if (i >= 91 && i <= 100) return 10;
    return 0;
}

// The two losses by age, looked up rather than branched on for every player of the minute.
constexpr int kIdadesTabela = 101;
struct TPerdas {
    int todos[kIdadesTabela];
    int alguns[kIdadesTabela];
};
// Built at compile time from the two functions for ages 0..100; desgaste skips the table for any
// age outside that range.
constexpr TPerdas kPerdas = [] {
    TPerdas p{};
    for (int i = 0; i < kIdadesTabela; ++i) {
        p.todos[i] = perdatodos(i);
        p.alguns[i] = perdaalguns(i);
    }
    return p;
}();

}  // namespace

// Wears down one club's outfield players on the pitch at a minute of either half. Example: a
// 34-year-old at minute 40 loses 2 from the table. If his club marks and he is playing at
// kZagueiro, he loses 3 more, for 5 in all.
void desgaste(Mundo& m, int time, int minuto) {
    const TEscalacao* r = linhade(m, time);
    if (!r) return;
    const TTime& t = m.times[time];
    auto perdaporidade = [](int idade) {
        if (idade >= 1 && idade <= 20) return 1;
        if (idade >= 21 && idade <= 30) return 2;
        if (idade >= 31 && idade <= 50) return 3;
        if (idade >= 51 && idade <= 100) return 6;
        return 0;
    };
    // Minutes 10, 20, 40 and 45 take both table losses; minutes 15, 25 and 35 take only the first.
    const bool todos = minuto == 10 || minuto == 15 || minuto == 20 || minuto == 25 ||
                       minuto == 35 || minuto == 40 || minuto == 45;
    const bool alguns = minuto == 10 || minuto == 20 || minuto == 40 || minuto == 45;
    for (int s = 1; s <= 11; ++s) {
        const int id = (*r)[s];
        if (!emcampo(m, id)) continue;
        TJogador& j = m.jogadores[id];
        if (j.posicaooriginal == kGoleiro) continue;
        const int i = j.idade;
        if (i >= 0 && i < kIdadesTabela) {
            const size_t k = static_cast<size_t>(i);
            j.energia -= (todos ? kPerdas.todos[k] : 0) + (alguns ? kPerdas.alguns[k] : 0);
        }
        // These extras go by the position being played, not the natural one.
        if (minuto == 40) {
            if (t.concentraataques == 1 && j.posicao == kLateral) j.energia -= perdaporidade(i);
            if (t.marcacao > 0 && j.posicao == kZagueiro) j.energia -= perdaporidade(i);
        }
        // Energy is clamped before the recovery, so a player at 0 with habilidade1 12 ends at 2.
        if (j.energia < 0) j.energia = 0;
        if (minuto == 10 || minuto == 15 || minuto == 20) {
            if (j.habilidade1 == 12)
                j.energia += 2;
            else if (j.habilidade2 == 12)
                j.energia += 1;
        }
        if (j.energia > 100) j.energia = 100;
    }
    const int gk = (*r)[kSlotGoleiro];
    // The keeper, skipped in the loop by his natural position, loses only his age amount at minute
    // 40, and only while he is actually playing in goal.
    if (minuto == 40 && emcampo(m, gk) && m.jogadores[gk].posicao == kGoleiro) {
        TJogador& j = m.jogadores[gk];
        j.energia -= perdaporidade(j.idade);
        if (j.energia < 0) j.energia = 0;
    }
    refazresumo(m, time);
}

namespace {

// One minute of one match. It runs possession and attack, then the penalty hook, then fouls and
// injuries, wear on the marked minutes, and, in the second half, computer substitutions driven by
// each side's goal difference.
void jogaminuto(Mundo& m, Interacao& ia, int jogo) {
    TDiaJogo& d = m.diajogo;
    TJogos& g = jogode(m, jogo);
    const int H = g.mandante, A = g.visitante;
    // Nothing changes the elevens between here and the end of the attack: one look at each,
    // and none at all while the side has not changed since an earlier minute.
    const TResumoLado rh = resumoatual(m, H), ra = resumoatual(m, A);
    d.energiamandante = rh.energia;
    d.energiavisitante = ra.energia;

    const TChancesJogo c = chancesatuais(m, jogo, rh, ra);
    const int lado = sorteiaposse(m, g, c.posse);
    ataca(m, jogo, lado, c.passa[lado - 1], c.chuta[lado - 1], c.gol[lado - 1]);

    // The penalty hook is skipped in instant play, when it is unset, and once both sides have used
    // a penalty.
    if (!d.instantaneo && !(g.penaltiusado[0] && g.penaltiusado[1]) && d.sorteiopenalti)
        d.sorteiopenalti(m, ia, jogo);

    // Fouls, cards and injuries run only for a club with more than 10 available players. Injuries
    // use the energy recorded before this minute's wear.
    if (m.times[H].disponiveis > 10) faltasecartoes(m, jogo, 1);
    if (m.times[A].disponiveis > 10) faltasecartoes(m, jogo, 2);
    if (!d.semcontusoes) {
        if (m.times[H].disponiveis > 10) sorteiacontusao(m, ia, jogo, 1, d.energiamandante);
        if (m.times[A].disponiveis > 10) sorteiacontusao(m, ia, jogo, 2, d.energiavisitante);
    }
    // d.minuto counts within the half, in instant play too, so wear falls on the same minutes of
    // both halves.
    const int mi = d.minuto;
    if (mi == 10 || mi == 15 || mi == 20 || mi == 25 || mi == 35 || mi == 40 || mi == 45) {
        desgaste(m, H, mi);
        desgaste(m, A, mi);
    }
    if (segundotempo(d)) {
        if (substituicaoautomatica(m, g, 1))
            substituicaocomputador(m, jogo, 1, g.gols[0] - g.gols[1]);
        if (substituicaoautomatica(m, g, 2))
            substituicaocomputador(m, jogo, 2, g.gols[1] - g.gols[0]);
    }
}

}  // namespace

// Advances every match by one minute. It reports whether play goes on, half-time was reached or
// the day ended. Each half's clock runs to 51, but minutes past 45 are played only by matches
// whose stoppage for that half reaches that far. Example: stoppage 2 plays minutes 46 and 47 and
// then idles until 51.
EstadoMinuto minuto(Mundo& m, Interacao& ia) {
    TDiaJogo& d = m.diajogo;
    if (d.tempo == 2 && d.minuto >= 51) return EstadoMinuto::Fim;
    d.instantaneo = false;
    ++d.minuto;
    {
        GuardaResumos guarda(m);
        for (int i = 1; i <= static_cast<int>(d.jogos.size()); ++i) {
            const TJogos& g = d.jogos[i - 1];
            if (d.minuto <= 45 || g.acrescimos[d.tempo - 1] >= d.minuto - 45) jogaminuto(m, ia, i);
        }
    }
    if (d.minuto < 51) return EstadoMinuto::Jogando;
    if (d.tempo == 2) return EstadoMinuto::Fim;

    // Half-time: the second half starts from minute 0; human coaches may see their matches.
    d.minuto = 0;
    d.tempo = 2;
    if (m.estado.numtecnicoshumanos > 0 && m.estado.verintervalo) {
        // The slots are copied before the hooks run, so a hook that changes slotshumanos cannot
        // disturb this loop.
        const std::vector<int> humanos = d.slotshumanos;
        for (int slot : humanos) ia.intervalo(m, slot);
    }
    return EstadoMinuto::Intervalo;
}

// Plays all 90 minutes of every match at once, with no stoppage time and no half-time.
// minutoabsoluto runs 1..90 while minuto restarts at 1 after 45, so wear and segundotempo see the
// same minutes as in normal play. The starters are copied again before the first minute.
void simulainstantaneo(Mundo& m, Interacao& ia, bool semcontusoes) {
    TDiaJogo& d = m.diajogo;
    d.instantaneo = true;
    d.semcontusoes = semcontusoes;
    d.tempo = 1;
    GuardaResumos guarda(m);
    for (auto& g : d.jogos) copiatitulares(m, g);
    for (int mi = 1; mi <= 90; ++mi) {
        d.minutoabsoluto = mi;
        d.minuto = mi <= 45 ? mi : mi - 45;
        for (int i = 1; i <= static_cast<int>(d.jogos.size()); ++i) jogaminuto(m, ia, i);
    }
}

}  // namespace tarvello
