/*
 * Keeps a club's derived squad data (counts, weekly wage bill, captain, free-kick taker) in step
 * with the player table. Squad membership is read through elencoatual and changed through
 * moveelenco. saidaclube takes a player out of his club. mudaclube builds on it to put him in
 * another club. Both finish by recounting the squad and recomputing the bill of each club they
 * touched. definecapitao and definecobrador share one checker that writes a chosen player into a
 * TTime field through a member pointer.
 */
#include "club/elenco.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/limites.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "season/registraevento.h"

namespace tarvello {
namespace {

bool timevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

}  // namespace

void recontaelenco(Mundo& m, int time) {
    if (!timevalido(m, time)) return;
    TTime& t = m.times[time];
    // Counters are zeroed first so the count is rebuilt from scratch rather than adjusted.
    t.numjogadores = 0;
    for (auto& n : t.numporposicao) n = 0;
    for (int i : elencoatual(m, time)) {
        const TJogador& j = m.jogadores[static_cast<size_t>(i)];
        ++t.numjogadores;
        // A player with an invalid position still counts in numjogadores but in no position slot.
        if (posicaovalida(j.posicao)) ++t.numporposicao[j.posicao];
    }
}

namespace {

// The 64-bit sum is limited by limitapreco before it goes into the 32-bit field.
int32_t folha(int64_t soma) { return limitapreco(soma); }

}  // namespace

void recalculasalarios(Mundo& m, int time) {
    // A club without a finance record is left alone.
    if (!timevalido(m, time) || time >= static_cast<int>(m.financas.size())) return;
    int64_t soma = 0;
    for (int i : elencoatual(m, time)) soma += m.jogadores[static_cast<size_t>(i)].salario;
    m.financas[time].salariosemanal = folha(soma);
}

void recalculasalarios(Mundo& m) {
    const size_t n = std::min(m.times.size(), m.financas.size());
    std::vector<int64_t> soma(n, 0);
    // One pass over all players from index 1; a player whose club is outside the range is ignored,
    // and a club with no players gets a bill of 0.
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        const int t = m.jogadores[i].time;
        if (t >= 0 && static_cast<size_t>(t) < n)
            soma[static_cast<size_t>(t)] += m.jogadores[i].salario;
    }
    for (size_t t = 0; t < n; ++t) m.financas[t].salariosemanal = folha(soma[t]);
}

void novocapitao(Mundo& m, int time) {
    if (!timevalido(m, time)) return;
    // 0 stands for no player; the squad order from elencoatual decides who is first.
    int primeiro = 0;
    for (int i : elencoatual(m, time)) {
        if (m.jogadores[static_cast<size_t>(i)].escalacao == 1) {
            m.times[time].capitao = i;
            return;
        }
        if (primeiro == 0) primeiro = i;
    }
    m.times[time].capitao = primeiro;
}

void novocobrador(Mundo& m, int time) {
    if (!timevalido(m, time)) return;
    // Each slot keeps its first match; the loop below takes the first non-zero slot. Example:
    // starters A (passer) then B (finisher) give slots {B, 0, A, A}, so B is chosen.
    int escolhido[4] = {0, 0, 0, 0};  // finisher, playmaker, passer, first starter
    for (int idx : elencoatual(m, time)) {
        const TJogador& j = m.jogadores[static_cast<size_t>(idx)];
        if (j.escalacao != 1) continue;
        if (j.habilidade1 == 9 && !escolhido[0]) escolhido[0] = idx;
        if (j.habilidade1 == 4 && !escolhido[1]) escolhido[1] = idx;
        if (j.habilidade1 == 11 && !escolhido[2]) escolhido[2] = idx;
        if (!escolhido[3]) escolhido[3] = idx;
    }
    for (int e : escolhido) {
        if (e) {
            m.times[time].cobradorfaltas = e;
            return;
        }
    }
}

void saidaclube(Mundo& m, int jogador) {
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return;
    TJogador& j = m.jogadores[jogador];
    const int origem = j.time;
    if (!timevalido(m, origem)) return;
    // The line-up mark is cleared before the roles are re-picked, so he cannot be picked again as
    // a starter.
    j.time = -1;
    moveelenco(m, jogador, origem, -1);
    j.avenda = 0;
    j.escalacao = 0;
    j.soproximojogo = 0;
    j.numero = 0;
    TTime& t = m.times[origem];
    if (t.capitao == jogador) novocapitao(m, origem);
    if (t.cobradorfaltas == jogador) {
        novocobrador(m, origem);
        // With no starter left the old taker would stay on; nobody takes the kicks then.
        if (t.cobradorfaltas == jogador) t.cobradorfaltas = 0;
    }
    // Counts and bill of the old club follow the departure.
    recontaelenco(m, origem);
    recalculasalarios(m, origem);
}

void mudaclube(Mundo& m, int jogador, int destino) {
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return;
    TJogador& j = m.jogadores[jogador];
    const int origem = j.time;
    // A move to his own club does nothing; this includes a club-less player sent to -1.
    if (origem == destino) return;
    // Computed before saidaclube, which sets his club to -1.
    const bool entrehumanos = timevalido(m, origem) && timevalido(m, destino) &&
                              m.times[origem].humano && m.times[destino].humano;
    saidaclube(m, jogador);
    // Whatever the old club held (or a stale record of a club-less player) does not follow him.
    j.escalacao = 0;
    j.soproximojogo = 0;
    j.numero = 0;
    j.avenda = 0;
    // An invalid destination leaves him without a club and records no event.
    if (!timevalido(m, destino)) {
        j.time = -1;
        return;
    }
    j.time = destino;
    moveelenco(m, jogador, -1, destino);
    registraevento(m, jogador, destino, "time");
    // Set after the resets above so the mark survives.
    if (entrehumanos) j.soproximojogo = 1;
    recontaelenco(m, destino);
    recalculasalarios(m, destino);
}

namespace {

// Returns an empty string on success; otherwise a message, with no change made. The member pointer
// selects captain or taker.
std::string defineescolhido(Mundo& m, int time, int jogador, int32_t TTime::*campo) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return "Clube inexistente.";
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size()))
        return "Jogador inexistente.";
    if (m.jogadores[static_cast<size_t>(jogador)].time != time)
        return m.jogadores[static_cast<size_t>(jogador)].nome.utf8() + " não é do seu time.";
    m.times[static_cast<size_t>(time)].*campo = jogador;
    return {};
}

}  // namespace

std::string definecapitao(Mundo& m, int time, int jogador) {
    return defineescolhido(m, time, jogador, &TTime::capitao);
}

std::string definecobrador(Mundo& m, int time, int jogador) {
    return defineescolhido(m, time, jogador, &TTime::cobradorfaltas);
}

}  // namespace tarvello
