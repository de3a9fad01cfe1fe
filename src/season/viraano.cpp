/*
 * Year-turn steps over the whole world: finances and confidence are reset, season statistics
 * cleared, novocapitao and novocobrador run for each club, and players aged, with computer clubs
 * retiring veterans and relisting. Once past ten seasons, the per-season histories of players and
 * coaches are shifted before this season's clubs are written.
 */
#include "season/viraano.h"

#include <algorithm>

#include "club/avenda.h"
#include "club/dinheiroanual.h"
#include "club/elenco.h"
#include "model/idades.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "season/registraevento.h"
#include "season/renovajogador.h"

namespace tarvello {

namespace {

bool temclube(const Mundo& m, const TJogador& j) {
    return j.time >= 0 && j.time < static_cast<int>(m.times.size());
}

// Slots 2..10 move to 1..9 and slot 10 is left empty: counters at 0, no clubs.
template <typename T, size_t N>
void desloca(T (&v)[N], T vazio) {
    // The destination starts before the source, which std::move allows for overlapping ranges;
    // index 0 is never touched.
    std::move(v + 2, v + N, v + 1);
    v[N - 1] = vazio;
}

// Unlike desloca, the club rows are indexed from 0, so row 0 is dropped and rows 1..9 move to
// 0..8.
void deslocaclubes(int32_t (&c)[10][3]) {
    for (int s = 0; s < 9; ++s)
        for (int k = 0; k < 3; ++k) c[s][k] = c[s + 1][k];
    for (int k = 0; k < 3; ++k) c[9][k] = -1;
}

}  // namespace

void abreano(Mundo& m) {
    zerafinancasdoano(m);
    for (TTime& t : m.times) {
        // Confidence below 80 is raised to 80; higher values carry over.
        t.confiancadiretoria = std::max(t.confiancadiretoria, 80);
        t.confiancatorcida = std::max(t.confiancatorcida, 80);
    }
    for (TTecnico& t : m.tecnicos) t.ofertaano = 1;
}

void zeratemporadajogadores(Mundo& m) {
    // Index 0 of the player list is skipped here and in the loops below, and so is competition 0.
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        TJogador& j = m.jogadores[i];
        if (!temclube(m, j)) continue;
        for (int k = 1; k < kNumCompeticoes; ++k)
            j.amarelos[k] = j.suspensao[k] = j.gols[k] = j.partidas[k] = 0;
        j.energia = 100;
    }
    reavaliajogadores(m);
}

void atualizaclubes(Mundo& m) {
    for (int t = 0; t < static_cast<int>(m.times.size()); ++t) {
        recontaelenco(m, t);
        novocapitao(m, t);
        novocobrador(m, t);
    }
}

// With a chance of 30, the rolls 70..99 retire the player, 30 of 100; a chance of 0 never does.
bool aposenta(int idade, bool goleiro, int sorteio) {
    // The chance in percent is the share of rolls 0..99 at its top end.
    return sorteio >= 100 - chanceaposentadoria(idade, goleiro);
}

void envelhecejogadores(Mundo& m) {
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        TJogador& j = m.jogadores[i];
        if (!temclube(m, j)) continue;
        j.idade += 1;
        // Players of human clubs only age; their listings, prices and loans are kept.
        if (m.times[static_cast<size_t>(j.time)].humano) continue;
        j.avenda = 0;
        j.precovenda = 0;
        j.emprestado = 0;
        // Only players past 35 can retire, and goalkeepers use the chance for their position.
        if (j.idade > 35 && aposenta(j.idade, j.posicaooriginal == kGoleiro, m.sorteia(100))) {
            renovajogador(m, static_cast<int>(i), std::nullopt, -1);
            ++m.balanco.aposentadorias;
        }
    }
    // Computer clubs list players only after every player has aged and the retirements are done.
    for (int t = 0; t < static_cast<int>(m.times.size()); ++t)
        if (!m.times[static_cast<size_t>(t)].humano) colocaavenda(m, t);
}

void novatemporadahistoricos(Mundo& m) {
    const bool desloca10 = m.estado.temporada > 10;
    const int s = slottemporada(m);
    // The shift runs before the writes below, so the rows written for this season are not moved
    // again.
    if (desloca10) {
        for (size_t h = 1; h < m.historicos.size(); ++h) {
            THistoricoJogador& x = m.historicos[h];
            desloca(x.gols, 0);
            desloca(x.partidas, 0);
            desloca(x.amarelos, 0);
            desloca(x.vermelhos, 0);
            desloca(x.contusoes, 0);
            deslocaclubes(x.clubes);
        }
        for (TTecnico& t : m.tecnicos) {
            desloca(t.jogos, 0);
            desloca(t.vitorias, 0);
            desloca(t.derrotas, 0);
            desloca(t.pontosporano, 0);
            desloca(t.titulos, 0);
            deslocaclubes(t.clubes);
        }
    }
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        const TJogador& j = m.jogadores[i];
        if (!temclube(m, j) || j.historico <= 0 ||
            j.historico >= static_cast<int>(m.historicos.size()))
            continue;
        int32_t(&c)[3] = m.historicos[static_cast<size_t>(j.historico)].clubes[s - 1];
        c[0] = j.time;
        c[1] = c[2] = -1;
    }
    for (TTecnico& t : m.tecnicos) {
        int32_t(&c)[3] = t.clubes[s - 1];
        // A coach without a valid employed club records -1 for the season.
        c[0] =
            t.empregado && t.time >= 0 && t.time < static_cast<int>(m.times.size()) ? t.time : -1;
        c[1] = c[2] = -1;
    }
}

}  // namespace tarvello
