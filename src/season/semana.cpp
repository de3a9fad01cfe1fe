/*
 * Applies what a match day changes outside the match itself. cobrasemana and creditarenda move
 * money through the finance helpers, and cobrasemananodia is the one rule deciding which match
 * charges a week; semanasdesalario applies it to the matches still ahead. recuperaenergia runs per
 * player after a match, while verificatitulares, atualizamoral and verificafalecimento run per
 * club. Every random outcome is drawn from m.sorteia.
 */
#include "season/semana.h"

#include <algorithm>
#include <vector>

#include "club/elenco.h"
#include "club/financas.h"
#include "model/datas.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "news/mensagens.h"

namespace tarvello {
namespace {

bool timevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

// The bound is checked against the finance table, not the club list; the weekly wage is debited
// under salarios, and interest is added only when asked.
void cobraclube(Mundo& m, int time, bool juros) {
    if (time < 0 || time >= static_cast<int>(m.financas.size())) return;
    debitafinancas(m, time, &TFinancas::salarios, m.financas[time].salariosemanal);
    if (juros) cobrajuros(m, time);
}

void credita(Mundo& m, int time, int valor) {
    creditafinancas(m, time, &TFinancas::ingressos, valor);
}

// Energy regained by age band, much less after playing: a 30-year-old gets 10 if he played and 40
// if he rested; over 70 a player who played regains nothing.
int recuperacao(int idade, bool jogou) {
    if (idade <= 25) return jogou ? 12 : 50;
    if (idade <= 35) return jogou ? 10 : 40;
    if (idade <= 45) return jogou ? 7 : 30;
    if (idade <= 55) return jogou ? 4 : 20;
    if (idade <= 70) return jogou ? 2 : 10;
    return jogou ? 0 : 5;
}

}  // namespace

// Only players with escalacao 1 are checked. An expired contract costs 15 energy, and a negative
// result becomes 5: energy 10 drops to -5 and is set to 5.
void verificatitulares(Mundo& m, int time) {
    const double hoje = datahoje(m);
    for (int i : elencoatual(m, time)) {
        TJogador& j = m.jogadores[static_cast<size_t>(i)];
        if (j.escalacao != 1) continue;
        if (j.energia < kEnergiaCansado && j.habilidade1 != 12) {
            j.moral = 1;
            enviamensagem(m, time, kMsgJogador, 6, i);
        }
        if (j.contratoate < hoje) {
            j.energia -= 15;
            if (j.energia < 0) j.energia = 5;
        }
    }
}

bool cobrasemanahoje(const Mundo& m, int competicao) {
    return cobrasemananodia(competicao, datahoje(m), m.estado.dataatual);
}

bool cobrasemananodia(int competicao, double dia, int numerodata) {
    if (competicao == kLiga || competicao == kEstadual) return diadasemana(dia) == 1;
    if (competicao == kAmistoso) return numerodata >= 1 && numerodata <= 9;
    return false;
}

std::vector<int> semanasdesalario(const Mundo& m, double desde) {
    std::vector<int> semanas(m.times.size(), 0);
    const int n = static_cast<int>(m.times.size());
    // Each unplayed charging match dated desde or later adds a week to both of its clubs, so a
    // club with three such Sunday league matches ahead gets 3. Since numerodata is passed as 0,
    // friendlies never count here.
    for (const TPartida& p : m.partidas) {
        // A match already played has charged its week: a club hired after today's match must
        // not be paid for it again.
        if (p.jogado || p.data < desde || !cobrasemananodia(p.competicao, p.data, 0)) continue;
        if (p.mandante >= 0 && p.mandante < n) ++semanas[static_cast<size_t>(p.mandante)];
        if (p.visitante >= 0 && p.visitante < n) ++semanas[static_cast<size_t>(p.visitante)];
    }
    return semanas;
}

void cobrasemana(Mundo& m, int competicao, int mandante, int visitante) {
    if (!cobrasemanahoje(m, competicao)) return;
    // Interest follows the same league-or-state rule, so a charging friendly debits wages without
    // interest.
    const bool juros = competicao == kLiga || competicao == kEstadual;
    cobraclube(m, mandante, juros);
    cobraclube(m, visitante, juros);
}

void creditarenda(Mundo& m, int competicao, int mandante, int visitante, int renda) {
    // Integer halving drops an odd unit: renda 1001 credits 500 to each club. Codes from kAmistoso
    // to kContinental2 inclusive pay the whole renda to the home club; any other code credits
    // nothing.
    if (competicao == kCopaNacional) {
        credita(m, mandante, renda / 2);
        credita(m, visitante, renda / 2);
    } else if (competicao >= kAmistoso && competicao <= kContinental2) {
        credita(m, mandante, renda);
    }
}

void recuperaenergia(Mundo& m, int jogador) {
    // Index 0 is refused along with out-of-range ones, matching verificafalecimento and
    // textofalecimento, which also treat 0 as no player.
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return;
    TJogador& j = m.jogadores[jogador];
    const bool computador = timevalido(m, j.time) && !m.times[j.time].humano;
    // A human coach's improvisations are his own and stay; the new breath of an exhausted
    // player comes with the computer's hands, which a human club has while the option says so.
    if (computador) j.posicao = j.posicaooriginal;
    j.energia += recuperacao(j.idade, j.jogounapartida != 0);
    // The low-energy draw happens before the caps, so the cap to 100 and the floor of 5 still
    // apply afterwards.
    if (j.energia < 30 && maosdocomputador(m, j.time)) j.energia = 20 + m.sorteia(20);
    if (j.energia > 100) j.energia = 100;
    if (j.energia < 0) j.energia = 5;
    // Match days without playing, which make a left-out player complain sooner or later.
    if (j.jogounapartida)
        j.semjogar = 0;
    else
        ++j.semjogar;
    j.jogounapartida = 0;
}

void atualizamoral(Mundo& m, int time) {
    if (!timevalido(m, time)) return;
    const std::vector<int> elencotime = elenco(m, time);
    const int limitesemjogar = m.estado.sistemadisputa == 4 ? 7 : 10;

    for (int idx : elencotime) {
        TJogador& j = m.jogadores[idx];
        // A moralvolta countdown gives back one morale point when it reaches 1: set to 4 after a
        // fight, it becomes 3, 2, 1 on the next three calls and restores the point on the fourth.
        if (j.moralvolta == 1) {
            ++j.moral;
            j.moralvolta = 0;
        } else if (j.moralvolta > 1) {
            --j.moralvolta;
        }
        // A complaint needs more idle match days than the limit (7 under sistemadisputa 4, else
        // 10) and a passing draw; it also resets the idle count.
        if (j.semjogar > limitesemjogar && m.sorteia(10) > 5) {
            j.semjogar = 0;
            j.reclamou = 1;
            --j.moral;
            enviamensagem(m, time, kMsgJogador, 2, idx);
        }
        j.moral = std::clamp(j.moral, 1, 3);
    }

    const int n = static_cast<int>(elencotime.size());
    // A fight needs two different players; a smaller squad has nobody to fight.
    if (m.sorteia(100) == 0 && n >= 2) {
        // Two distinct players: b is drawn from n-1 positions and shifted past a, so with n = 5
        // and a = 2, a draw of 2 becomes 3 and b never equals a.
        const int a = m.sorteia(n);
        int b = m.sorteia(n - 1);
        if (b >= a) ++b;
        for (int idx : {elencotime[a], elencotime[b]}) {
            m.jogadores[idx].moral = 1;
            m.jogadores[idx].moralvolta = 4;
        }
        enviamensagem(m, time, kMsgJogador, 4, elencotime[a], elencotime[b]);
    }

    TTime& t = m.times[time];
    if (t.confiancatorcida < 20 && m.sorteia(30) == 0 && n >= 1) {
        const int idx = elencotime[m.sorteia(n)];
        m.jogadores[idx].moral = 1;
        m.jogadores[idx].moralvolta = 4;
        enviamensagem(m, time, kMsgJogador, 5, idx);
    }

    int n1 = 0, n2 = 0, n3 = 0;
    for (int idx : elencotime) {
        const int mo = m.jogadores[idx].moral;
        if (mo == 1)
            ++n1;
        else if (mo == 2)
            ++n2;
        else if (mo == 3)
            ++n3;
    }
    // Team morale from the counts: n1 = 2, n2 = 3, n3 = 6 gives 5 < 6, so 3. The next line pulls a
    // 3 down to 2 once more than four players sit at 1 or more than seven at 2.
    if (n1 + n2 < n3)
        t.moraltime = 3;
    else if (n2 > n1 + n3)
        t.moraltime = 2;
    else if (n3 < n1)
        t.moraltime = 1;
    else
        t.moraltime = 2;
    if ((n1 > 4 || n2 > 7) && t.moraltime == 3) t.moraltime = 2;

    static constexpr int kLimite[5] = {0, 50, 40, 20, 5};
    static constexpr int kVolta[5] = {0, 3, 3, 4, 5};
    // notaderrota 1..4 indexes the tables, and higher codes have lower thresholds, so a drop is
    // likelier; the code is cleared every call, whether it caused a drop or not.
    if (t.notaderrota >= 1 && t.notaderrota <= 4 && m.sorteia(100) > kLimite[t.notaderrota]) {
        --t.moraltime;
        t.moralvoltatime += kVolta[t.notaderrota];
    }
    t.notaderrota = 0;

    if (t.moralvoltatime > 1) {
        --t.moralvoltatime;
    } else if (t.moralvoltatime == 1) {
        ++t.moraltime;
        t.moralvoltatime = 0;
    }
    // The drop or the restore can leave the team's morale at 0 or 4; the clamp brings it back to
    // 1..3.
    t.moraltime = std::clamp(t.moraltime, 1, 3);
}

int verificafalecimento(Mundo& m, int time) {
    // Scans the squad in list order and stops at the first death, so at most one player dies a
    // call: over 60 always dies, 53 to 60 only when the draw is 0.
    if (!timevalido(m, time) || m.estado.competicaoatual != kLiga) return 0;
    for (int idx : elenco(m, time)) {
        const TJogador& j = m.jogadores[idx];
        if (j.idade <= 52) continue;
        if (j.idade > 60 || m.sorteia(3) == 0) {
            mudaclube(m, idx, -1);
            m.times[time].pontos[kLiga] -= kPontosFalecimento;
            return idx;
        }
    }
    return 0;
}

// An invalid index leaves the name empty, but the notice text is still built.
std::string textofalecimento(const Mundo& m, int jogador) {
    const std::string nome = jogador > 0 && jogador < static_cast<int>(m.jogadores.size())
                                 ? m.jogadores[static_cast<size_t>(jogador)].nome.utf8()
                                 : std::string();
    return "Falecimento do jogador\n\n" + nome +
           " faleceu. O seu clube foi responsabilizado pela morte e irá perder " +
           std::to_string(kPontosFalecimento) + " pontos no campeonato.";
}

}  // namespace tarvello
