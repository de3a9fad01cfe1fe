/*
 * Runs the incidents of a match: fouls, free kicks, cards, injuries, and substitutions, whether
 * chosen by the computer or asked from a human side through Interacao. Each incident edits the
 * club's line-up row, the players' on-pitch marks and the TJogos counters, then logs through
 * anotaevento and registraevento. Sendings-off and injuries lower the club's disponiveis, and
 * cards, red cards and injuries happen only while disponiveis is above 10. Whenever slots 1..11
 * change, the row's line counts are recounted, either directly or through escalajogador and
 * registrasaida.
 */
#include "match/eventos.h"

#include <algorithm>

#include "match/escalacao.h"
#include "match/forca.h"
#include "match/interacao.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "season/registraevento.h"

namespace tarvello {

namespace {

// Unchecked: jogo must be within 1..number of matches.
TJogos& jogode(Mundo& m, int jogo) { return m.diajogo.jogos[jogo - 1]; }

int contaemcampo(const Mundo& m, const TEscalacao& r, int posicao) {
    int n = 0;
    for (int s = 1; s <= 11; ++s)
        if (emcampo(m, r[s]) && m.jogadores[r[s]].posicao == posicao) ++n;
    return n;
}

// The player stays in his slot and only his mark is cleared, so emcampo skips him from now on. The
// list holds at most 11 players, and later entries are dropped.
void expulsa(Mundo& m, TJogos& g, int lado, int jogador) {
    defineemcampo(m, jogador, false);
    if (g.nexpulsos[lado - 1] < 11) g.expulsos[lado - 1][g.nexpulsos[lado - 1]++] = jogador;
}

int linhadocartao(Mundo& m, const TEscalacao& r) {
    const int d = m.sorteia(100) + 1;
    // A d of up to 2 picks the goalkeeper, 3..17 a lateral, 18..47 a zagueiro, 48..85 a
    // midfielder, and above 85 an attacker.
    const int linha = d <= 2    ? kGoleiro
                      : d <= 17 ? kLateral
                      : d <= 47 ? kZagueiro
                      : d <= 85 ? kMeioCampo
                                : kAtacante;
    if (contaemcampo(m, r, linha) > 0) return linha;
    // If the drawn line has nobody on the pitch, the first non-empty line in this order takes the
    // card. The goalkeeper is never a fallback, and -1 means nobody can be booked.
    for (int p : {kZagueiro, kMeioCampo, kLateral, kAtacante})
        if (contaemcampo(m, r, p) > 0) return p;
    return -1;
}

// Scans the eleven again and again; each candidate of the line is booked with chance 1 in w.
int jogadordocartao(Mundo& m, const TEscalacao& r, int linha) {
    const int n = contaemcampo(m, r, linha);
    int primeiro = 0;
    for (int volta = 0; volta < 1000; ++volta) {
        for (int s = 1; s <= 11; ++s) {
            const int id = r[s];
            if (!emcampo(m, id) || m.jogadores[id].posicao != linha) continue;
            if (!primeiro) primeiro = id;
            const TJogador& j = m.jogadores[id];
            // The weight is 1 for a goalkeeper or a lone candidate, otherwise 5. It is lowered to
            // 3 for zagueiros and midfielders of funcao 0. After 1000 rounds without a hit, the
            // first candidate seen is returned, or 0 if there was none.
            int w = (linha == kGoleiro || n == 1) ? 1 : 5;
            if ((linha == kZagueiro || linha == kMeioCampo) && j.funcao == 0) w = 3;
            if (m.sorteia(w) == 0) return id;
        }
    }
    return primeiro;
}

// Searches only bench slots. When slot is given, it receives the first bench slot holding the
// player.
bool nobanco(const TEscalacao& r, int jogador, int* slot = nullptr) {
    for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s) {
        if (jogador > 0 && r[s] == jogador) {
            if (slot) *slot = s;
            return true;
        }
    }
    return false;
}

bool livrenobanco(const Mundo& m, int id) {
    // A bench player may come on only if jogouhoje is clear and he is available today.
    return id > 0 && id < static_cast<int>(m.jogadores.size()) && !m.jogadores[id].jogouhoje &&
           disponivel(m, id);
}

}  // namespace

void cobrancafalta(Mundo& m, int jogo, int lado) {
    TJogos& g = jogode(m, jogo);
    const int time = g.time(lado);
    const int adversario = g.time(3 - lado);
    TEscalacao* r = linhade(m, time);
    if (!r) return;
    TTime& t = m.times[time];
    int cobrador = 0;
    const int c = t.cobradorfaltas;
    // The club's designated taker is used only if he belongs to the club, is on the pitch and
    // stands in slots 1..11.
    if (c > 0 && c < static_cast<int>(m.jogadores.size()) && m.jogadores[c].time == time &&
        emcampo(m, c)) {
        for (int s = 1; s <= 11; ++s)
            if ((*r)[s] == c) cobrador = c;
    }
    if (!cobrador) {
        // Otherwise the on-pitch player in the highest slot from 10 down takes the kick, and a
        // human club keeps him as its designated taker.
        for (int s = 10; s >= 1 && !cobrador; --s)
            if (emcampo(m, (*r)[s])) cobrador = (*r)[s];
        if (!cobrador) return;
        if (t.humano) t.cobradorfaltas = cobrador;
    }
    // k is 2 when the taker's forca beats the opponent's goalkeeper sector from resumoatual, and 0
    // otherwise, so a taker no stronger than that sector never scores.
    const int k = m.jogadores[cobrador].forca > resumoatual(m, adversario).setor(kGoleiro) ? 2 : 0;
    if (m.sorteia(200) + 1 <= k) {
        ++g.finalizacoes[lado - 1];
        ++g.gols[lado - 1];
        anotaevento(m, kEvGolFalta, time, cobrador, -1, jogo);
        registraevento(m, cobrador, time, "g");
    }
}

void faltasecartoes(Mundo& m, int jogo, int lado) {
    TJogos& g = jogode(m, jogo);
    const int time = g.time(lado);
    TEscalacao* r = linhade(m, time);
    if (!r) return;
    TTime& t = m.times[time];
    TDiaJogo& d = m.diajogo;

    // Foul chance in percent: 23, plus 10 for marcacao 1 or 20 for marcacao 2. Example: marcacao 2
    // gives 43.
    const int chance = 23 + (t.marcacao == 1 ? 10 : t.marcacao == 2 ? 20 : 0);
    const bool falta = m.sorteia(100) + 1 <= chance;
    if (falta) {
        // g.gols[2 - lado] is the fouled side's goals; that side stops taking free kicks once it
        // has 6.
        ++g.faltas[lado - 1];
        // The fouled side takes the free kick.
        if (g.gols[2 - lado] < 6) cobrancafalta(m, jogo, 3 - lado);
    }
    const int f = g.faltas[lado - 1];
    // A card follows every tenth foul of this side up to the fortieth. An independent 1-in-280
    // roll can also give one, even without a foul.
    const bool cartao =
        (falta && (f == 10 || f == 20 || f == 30 || f == 40)) || m.sorteia(280) + 1 == 1;
    // Each booking lowers disponiveis by one.
    if (cartao && t.disponiveis > 10) {
        const int linha = linhadocartao(m, *r);
        const int id = linha < 0 ? 0 : jogadordocartao(m, *r, linha);
        if (id > 0) {
            TJogador& j = m.jogadores[id];
            // A goalkeeper already carrying more than one card escapes the card. So does a
            // zagueiro with habilidade1 8 whenever sorteia(3) is non-zero.
            if ((j.cartoespartida > 1 && j.posicao == kGoleiro) ||
                (j.posicao == kZagueiro && j.habilidade1 == 8 && m.sorteia(3) != 0))
                return;  // no card, and no red card this minute either
            if (emcampo(m, id)) {
                registraevento(m, id, time, "ca");
                ++j.cartoespartida;
                --t.disponiveis;
                // A second yellow sends the player off. In the second half it adds a stoppage
                // minute to acrescimos[1]; then the mark is cleared, the player listed and the
                // lines recounted.
                if (j.cartoespartida > 1) {
                    if (d.tempo == 2) ++g.acrescimos[1];
                    expulsa(m, g, lado, id);
                    registraevento(m, id, time, "cv");
                    anotaevento(m, kEvSegundoAmarelo, time, id, minutoevento(m), jogo);
                    recontalinhas(m, *r);
                } else {
                    anotaevento(m, kEvAmarelo, time, id, 0, jogo);
                }
            }
        }
    }

    bool vermelho = false;
    // No direct red comes in the first 15 minutes. After that, sorteia(700) must give 1 in the
    // first half, and sorteia(550) in the second.
    if (d.tempo == 1) {
        if (d.minuto > 15) vermelho = m.sorteia(700) == 1;
    } else {
        vermelho = m.sorteia(550) == 1;
    }
    if (vermelho && t.disponiveis > 10) {
        // The stoppage minute is added before the drawn slot's player is checked.
        if (d.tempo == 2) ++g.acrescimos[1];
        const int id = (*r)[m.sorteia(10) + 1];
        // The drawn player must be on the pitch and must not have been booked this match.
        if (emcampo(m, id) && m.jogadores[id].cartoespartida == 0) {
            --t.disponiveis;
            expulsa(m, g, lado, id);
            // Friendlies log the red card in the match but do not pass it to registraevento.
            if (tipodia(m) != kAmistoso) registraevento(m, id, time, "cv");
            anotaevento(m, kEvVermelhoDireto, time, id, 0, jogo);
            recontalinhas(m, *r);
        }
    }
}

// For a goalkeeper, the first goalkeeper candidate is taken. Otherwise the first candidate of the
// same position, then the first not originally a goalkeeper. Failing all of that the first
// candidate is returned, and 0 only when the list is empty.
int preferidocontusao(const Mundo& m, const std::vector<int>& cand, int posicao) {
    auto acha = [&](auto cond) {
        for (int id : cand)
            if (cond(m.jogadores[id])) return id;
        return 0;
    };
    if (cand.empty()) return 0;
    int r = 0;
    if (posicao == kGoleiro) {
        r = acha([](const TJogador& j) { return j.posicao == kGoleiro; });
    } else {
        r = acha([&](const TJogador& j) { return j.posicao == posicao; });
        if (!r) r = acha([](const TJogador& j) { return j.posicaooriginal != kGoleiro; });
    }
    return r ? r : cand.front();
}

// For an injured goalkeeper, only free bench goalkeepers are offered when there is one. Otherwise
// free bench players are grouped by position from kLateral to kAtacante, in bench order within
// each group.
std::vector<int> candidatoscontusao(const Mundo& m, int jogo, int lado, int contundido) {
    std::vector<int> r;
    const TJogos& g = m.diajogo.jogos[jogo - 1];
    const TEscalacao* l = linhade(m, g.time(lado));
    if (!l) return r;
    const bool goleiro = m.jogadores[contundido].posicao == kGoleiro;
    if (goleiro) {
        for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s)
            if (livrenobanco(m, (*l)[s]) && m.jogadores[(*l)[s]].posicao == kGoleiro)
                r.push_back((*l)[s]);
        if (!r.empty()) return r;
    }
    for (int p = kLateral; p <= kAtacante; ++p)
        for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s)
            if (livrenobanco(m, (*l)[s]) && m.jogadores[(*l)[s]].posicao == p) r.push_back((*l)[s]);
    return r;
}

int InteracaoComputador::substitutocontusao(Mundo& m, int, int, int contundido,
                                            const std::vector<int>& candidatos) {
    return preferidocontusao(m, candidatos, m.jogadores[contundido].posicao);
}

void sorteiacontusao(Mundo& m, Interacao& ia, int jogo, int lado, int energia) {
    TJogos& g = jogode(m, jogo);
    const int time = g.time(lado);
    TEscalacao* r = linhade(m, time);
    if (!r) return;
    TTime& t = m.times[time];
    const int e = energia;
    // Lower energy means a smaller d and a likelier injury: energy 5 gives 240, energy 90 gives
    // 550, and values outside 0..100 use 400.
    const int d = (e >= 0 && e <= 10)     ? 240
                  : (e >= 11 && e <= 20)  ? 280
                  : (e >= 21 && e <= 30)  ? 300
                  : (e >= 31 && e <= 40)  ? 360
                  : (e >= 41 && e <= 50)  ? 450
                  : (e >= 51 && e <= 60)  ? 480
                  : (e >= 61 && e <= 80)  ? 500
                  : (e >= 81 && e <= 100) ? 550
                                          : 400;
    // An injury needs sorteia(d) to give 1, more than 10 available players and a substitution
    // left; otherwise nothing changes.
    if (m.sorteia(d) != 1 || t.disponiveis <= 10 || g.substituicoes[lado - 1] <= 0) return;
    int slot = m.sorteia(10) + 1;
    // Outside instant matches, a rare extra roll moves the injury to the goalkeeper's slot.
    if (!m.diajogo.instantaneo && m.sorteia(200) == 0) slot = kSlotGoleiro;
    const int id = (*r)[slot];
    if (!emcampo(m, id)) return;

    // The injured player is marked off, the lines recounted and disponiveis lowered before any
    // replacement, so the side plays short if none comes.
    TJogador& j = m.jogadores[id];
    registraevento(m, id, time, "ct");
    defineemcampo(m, id, false);
    recontalinhas(m, *r);
    anotaevento(m, kEvContusao, time, id, 0, jogo);
    --t.disponiveis;
    const int posicao = j.posicao;

    if (t.humano) {
        ia.contusao(m, time);
        const auto cand = candidatoscontusao(m, jogo, lado, id);
        if (cand.empty()) {
            // With no candidate, the side's remaining substitutions are set to 0.
            g.substituicoes[lado - 1] = 0;
            return;
        }
        const int entra = ia.substitutocontusao(m, jogo, lado, id, cand);
        // An answer not among the candidates leaves the side short without spending a
        // substitution.
        if (std::find(cand.begin(), cand.end(), entra) == cand.end()) return;
        --g.substituicoes[lado - 1];
        contadisponiveis(m, time);
        escalajogador(m, time, entra, slot);
        // The entrant becomes a goalkeeper only after escalajogador placed him by his old
        // position, so the lines are recounted again here.
        if (posicao == kGoleiro) m.jogadores[entra].posicao = kGoleiro;
        recontalinhas(m, *r);
        anotaevento(m, kEvSubstituicao, time, id, entra, jogo);
        registrasaida(m, jogo, id, lado);
        return;
    }

    std::vector<int> banco;
    for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s)
        if (livrenobanco(m, (*r)[s])) banco.push_back((*r)[s]);
    if (banco.empty()) return;
    const int entra = preferidocontusao(m, banco, posicao);
    // Whoever comes on takes the injured player's place on the pitch.
    m.jogadores[entra].posicao = posicao;
    // registrasaida runs before the entrant is placed, so its recount sees ten players.
    // escalajogador recounts again once the entrant is in.
    registrasaida(m, jogo, id, lado);
    anotaevento(m, kEvSubstituicao, time, id, entra, jogo);
    escalajogador(m, time, entra, slot);
    --g.substituicoes[lado - 1];
}

void substituicaocomputador(Mundo& m, int jogo, int lado, int saldo) {
    TJogos& g = jogode(m, jogo);
    const int time = g.time(lado);
    TEscalacao* r = linhade(m, time);
    if (!r) return;
    const int minuto = m.diajogo.minuto;
    const int restantes = g.substituicoes[lado - 1];
    auto cansado = [&]() {
        for (int s = 1; s <= 11; ++s)
            if (emcampo(m, (*r)[s]) && m.jogadores[(*r)[s]].energia < 80) return s;
        return 0;
    };
    int slot = 0;
    // There are two chances to act: with all 3 substitutions left when sorteia(45)+10 is below the
    // minute, or when sorteia(35)+20 is below it, more than one substitution remains and saldo is
    // 0 or less. Either replaces the first on-pitch slot whose energy is under 80.
    if (restantes == 3 && m.sorteia(45) + 10 < minuto) slot = cansado();
    if (!slot && m.sorteia(35) + 20 < minuto && restantes > 1 && saldo <= 0) slot = cansado();
    if (!slot) return;
    const int sai = (*r)[slot];
    const int natural = m.jogadores[sai].posicaooriginal;
    // Bench players must be free and have energy above 90. The first pass wants the outgoing
    // player's original position; the second, only for an outfielder, takes anyone not originally
    // a goalkeeper.
    auto procura = [&](auto cond) {
        for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s) {
            const int id = (*r)[s];
            if (!livrenobanco(m, id)) continue;
            const TJogador& j = m.jogadores[id];
            // A goalkeeper can only enter the goalkeeper's slot.
            if (j.posicao == kGoleiro && slot != kSlotGoleiro) continue;
            if (j.energia > 90 && cond(j)) return id;
        }
        return 0;
    };
    int entra = procura([&](const TJogador& j) { return j.posicaooriginal == natural; });
    if (!entra && natural != kGoleiro)
        entra = procura([](const TJogador& j) { return j.posicaooriginal != kGoleiro; });
    if (!entra) return;
    // The entrant is placed before the exit is listed, so registrasaida's recount already includes
    // him.
    escalajogador(m, time, entra, slot);
    --g.substituicoes[lado - 1];
    registrasaida(m, jogo, sai, lado);
    anotaevento(m, kEvSubstituicao, time, sai, entra, jogo);
}

bool substituicaohumana(Mundo& m, int jogo, int lado, int slotsai, int entra) {
    // Returns false with nothing changed unless all hold: the match and side are valid, the club
    // has a row and a substitution left, and slotsai is within 1..11 holding a player not sent
    // off. entra must also be free in a bench slot, and a goalkeeper may enter only the
    // goalkeeper's slot.
    if (jogo < 1 || jogo > static_cast<int>(m.diajogo.jogos.size()) || (lado != 1 && lado != 2))
        return false;
    TJogos& g = jogode(m, jogo);
    const int time = g.time(lado);
    TEscalacao* r = linhade(m, time);
    if (!r || g.substituicoes[lado - 1] <= 0 || slotsai < 1 || slotsai > 11) return false;
    const int sai = (*r)[slotsai];
    int slotbanco = 0;
    if (sai <= 0 || g.expulso(lado, sai) || !nobanco(*r, entra, &slotbanco) ||
        !livrenobanco(m, entra))
        return false;
    if (m.jogadores[entra].posicao == kGoleiro && slotsai != kSlotGoleiro) return false;
    // The exit is listed first. Then the bench slot is emptied, a substitution spent, and the
    // outgoing player marked off with his match cards reset to 0. Last, escalajogador places the
    // entrant and recounts the lines.
    registrasaida(m, jogo, sai, lado);
    (*r)[slotbanco] = 0;
    --g.substituicoes[lado - 1];
    defineemcampo(m, sai, false);
    m.jogadores[sai].cartoespartida = 0;
    escalajogador(m, time, entra, slotsai);
    anotaevento(m, kEvSubstituicao, time, sai, entra, jogo);
    g.substituiuamao[lado - 1] = 1;
    return true;
}

bool mudaposicao(Mundo& m, int time, int jogador, int posicao, int funcao) {
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return false;
    TJogador& j = m.jogadores[jogador];
    if (j.time != time) return false;
    // A position of -1 restores posicaooriginal. Any other position must lie within
    // kLateral..kAtacante, and a funcao of -1 keeps the current role.
    if (posicao == -1)
        posicao = j.posicaooriginal;
    else if (posicao < kLateral || posicao > kAtacante)
        return false;
    if (funcao < -1 || funcao > 2) return false;
    j.posicao = posicao;
    if (funcao >= 0) j.funcao = funcao;
    // The club is passed to esqueceresumo, and its row is recounted because linhadojogador depends
    // on both position and role.
    esqueceresumo(m, time);
    recontalinhas(m, time);
    return true;
}

}  // namespace tarvello
