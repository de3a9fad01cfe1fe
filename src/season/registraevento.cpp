/*
 * Records a player's games, goals, cards, injuries and club moves. Each event goes into
 * per-competition counters on the player and into a career history. The history has a total in
 * index 0 and one slot per season, and the record is created on first use. Red cards add a drawn
 * suspension and injuries draw weeks out and cost strength. Human clubs get a message for the
 * longer ones. antecipahistorico only prefetches a history's game counters ahead of a run of
 * calls.
 */
#include "season/registraevento.h"

#include <algorithm>

#include "model/hoje.h"
#include "model/mundo.h"
#include "news/mensagens.h"

namespace tarvello {

// Seasons after the tenth all share slot 10, and values below 1 use slot 1.
int slottemporada(const Mundo& m) { return std::clamp(m.estado.temporada, 1, 10); }

namespace {

// Index 0 of the history table is reserved as "none", so an empty table first gets a dummy entry.
// A player without a valid index gets a new record whose club slots are all -1. The returned
// reference points into the vector, so it must not be held across a later push_back.
THistoricoJogador& historicode(Mundo& m, TJogador& j) {
    if (m.historicos.empty()) m.historicos.emplace_back();  // entry 0 means "none"
    if (j.historico <= 0 || j.historico >= static_cast<int>(m.historicos.size())) {
        THistoricoJogador h{};
        for (auto& temporada : h.clubes)
            for (auto& c : temporada) c = -1;
        m.historicos.push_back(h);
        j.historico = static_cast<int32_t>(m.historicos.size() - 1);
    }
    return m.historicos[j.historico];
}

int duracaosuspensao(Mundo& m) {
    // Draws 0 gives 10 games, 1..2 give 5, 3..5 give 3, 6..15 give 2, and anything higher gives 1.
    const int r = m.sorteia(35);
    if (r == 0) return 10;
    if (r <= 2) return 5;
    if (r <= 5) return 3;
    if (r <= 15) return 2;
    return 1;
}

// Weeks out and strength lost; both depend on age, energy and "Resistência".
int contusao(Mundo& m, TJogador& j) {
    // Weeks out: one for energy below 50, plus a base that grows with age, plus a drawn term above
    // 25.
    int w = 0;
    if (j.energia < 50) ++w;
    const int idade = j.idade;
    if (idade < 26)
        w += 1;
    else if (idade <= 30)
        w += 1 + m.sorteia(3);
    else if (idade <= 35)
        w += 2 + m.sorteia(3);
    else if (idade <= 40)
        w += 3 + m.sorteia(4);
    else if (idade <= 50)
        w += 4 + m.sorteia(4);
    else if (idade <= 60)
        w += 5 + m.sorteia(4);
    else
        w += 6 + m.sorteia(4);

    // Strength lost rises with age. Any age outside 16..40 loses 10; for example, a 33-year-old
    // loses 5.
    int perda = 10;
    if (idade >= 16 && idade <= 20)
        perda = 2;
    else if (idade >= 21 && idade <= 25)
        perda = 3;
    else if (idade >= 26 && idade <= 30)
        perda = 4;
    else if (idade >= 31 && idade <= 35)
        perda = 5;
    else if (idade >= 36 && idade <= 40)
        perda = 7;
    // The floor of 1 applies before the characteristic-12 bonus, so the final strength can end
    // above 1 even after a large loss.
    j.forca -= perda;
    if (j.forca < 1) j.forca = 1;
    if (j.habilidade1 == 12)
        j.forca += 2;
    else if (j.habilidade2 == 12)
        j.forca += 1;
    // Characteristic 12 as the first one also shortens any injury longer than one week by a week.
    if (w > 1 && j.habilidade1 == 12) --w;

    // The rare long injury replaces every earlier term, including the characteristic-12 reduction.
    if (m.sorteia(300) == 0) w = 15 + m.sorteia(6);
    return w;
}

}  // namespace

void antecipahistorico(const Mundo& m, int jogador) {
    // Invalid players and histories are left alone; nothing is created here, unlike historicode.
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return;
    const int h = m.jogadores[static_cast<size_t>(jogador)].historico;
    if (h <= 0 || h >= static_cast<int>(m.historicos.size())) return;
    const THistoricoJogador& x = m.historicos[static_cast<size_t>(h)];
    __builtin_prefetch(&x.partidas[0], 1);
    __builtin_prefetch(&x.partidas[10], 1);
}

void registraevento(Mundo& m, int jogador, int time, std::string_view codigo) {
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return;
    TJogador& j = m.jogadores[jogador];
    // -1 means the player's current club.
    if (time < 0) time = j.time;
    const int tipo = m.estado.competicaoatual;
    // An out-of-range competition still counts in the career history but not in the
    // per-competition counters.
    const bool tipovalido = tipo >= 0 && tipo < kNumCompeticoes;
    const int s = slottemporada(m);
    const bool humano =
        time >= 0 && time < static_cast<int>(m.times.size()) && m.times[time].humano;

    if (codigo == "j") {
        auto& h = historicode(m, j);
        ++h.partidas[0];
        ++h.partidas[s];
        if (tipovalido) ++j.partidas[tipo];
    } else if (codigo == "g") {
        auto& h = historicode(m, j);
        ++h.gols[0];
        ++h.gols[s];
        if (tipovalido) ++j.gols[tipo];
    } else if (codigo == "ca") {
        auto& h = historicode(m, j);
        ++h.amarelos[0];
        ++h.amarelos[s];
        if (tipovalido) ++j.amarelos[tipo];
        // Every yellow from the third on in the same competition calls anotapunicao again.
        if (tipovalido && j.amarelos[tipo] >= 3) anotapunicao(m, jogador);
    } else if (codigo == "cv") {
        auto& h = historicode(m, j);
        ++h.vermelhos[0];
        ++h.vermelhos[s];
        const int jogos = duracaosuspensao(m);
        if (tipovalido) j.suspensao[tipo] += jogos;
        if (tipovalido && j.suspensao[tipo] > 0) anotapunicao(m, jogador);
        // A one-game suspension sends no message.
        if (humano && jogos > 1) enviamensagem(m, time, kMsgSuspensao, jogos, jogador);
    } else if (codigo == "ct") {
        auto& h = historicode(m, j);
        ++h.contusoes[0];
        ++h.contusoes[s];
        const int semanas = contusao(m, j);
        // Example: 3 weeks out gives today + 7*3 + 2 = today + 23.
        if (semanas > 0) j.contusaoate = datahoje(m) + 7.0 * semanas + 2.0;
        // Injury messages go only to human clubs and only for competitions 0..6.
        if (humano && semanas > 1 && tipo >= 0 && tipo <= 6)
            enviamensagem(m, time, kMsgContusao, semanas, jogador);
    } else if (codigo == "time") {
        auto& h = historicode(m, j);
        // clubes is indexed from 0, so season slot s is row s-1. The club fills the first free
        // entry, and a full row records nothing.
        for (auto& c : h.clubes[s - 1]) {
            if (c == -1) {
                c = time;
                break;
            }
        }
    }
}

}  // namespace tarvello
