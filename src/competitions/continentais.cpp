/*
 * Runs both continental club cups for confederations 1 and 2. `sorteiacontinentais` draws the
 * groups and schedules the matches. After each date, `encerradatacontinental` moves the cup's
 * counters in `m.estado` through two group turns and then the knock-out rounds. When the groups
 * close, it ranks them and writes the qualified clubs into the round-of-16 matches. From then on,
 * each second leg advances the ties, and the final records titles, prizes and ranking points for
 * both confederations.
 */
#include "competitions/continentais.h"

#include <vector>

#include "club/premios.h"
#include "competitions/calendario.h"
#include "competitions/copas.h"
#include "competitions/partidas.h"
#include "competitions/sorteiatimes.h"
#include "competitions/tabela.h"
#include "model/mundo.h"
#include "records/artilheiros.h"
#include "records/historico.h"
#include "records/ranking.h"
#include "season/tecnico.h"

namespace tarvello {

namespace {

// Rounds 1-3 are a group turn, 4 to 7 are the knock-out rounds, and 8 means the cup is over.
constexpr int kOitavas = 4;
constexpr int kFinal = 7;
constexpr int kEncerrada = 8;

bool valido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

// These are references into `m.estado`, so every change made through them is written straight into
// the saved state.
struct TContadores {
    int32_t& turno;
    int32_t& fase;
    int32_t& jogo;
};

TContadores contadores(Mundo& m, int competicao) {
    TEstadoJogo& e = m.estado;
    // The second cup uses the "sul" counters; any other code uses the "lib" ones.
    if (competicao == kContinental2) return {e.turnosul, e.fasesul, e.jogosul};
    return {e.turnolib, e.faselib, e.jogolib};
}

// The loser of the final: the final's other club.
int finalista(const Mundo& m, int competicao, int confederacao, int campeao) {
    // The final's first match found is enough here, since both legs have the same two clubs; with
    // no final on the list the result is -1.
    const int i = procurajogo(m, confederacao, competicao, kFinal);
    if (i < 0) return -1;
    const TPartida& p = m.partidas[static_cast<size_t>(i)];
    return p.mandante == campeao ? p.visitante : p.mandante;
}

void premiacontinental(Mundo& m, int competicao, int confederacao, int campeao, int vice) {
    const bool copa1 = competicao == kContinental1;
    // Cup places are recorded with division -1.
    registracolocado(m, competicao, campeao, confederacao, 1, -1);
    const int tecnico = tecnicodo(m, campeao);
    registratitulotecnico(m, competicao, campeao, tecnico, confederacao, 1, -1);
    // With no valid runner-up, only the champion's place and coach are recorded.
    if (valido(m, vice)) {
        registracolocado(m, competicao, vice, confederacao, 2, -1);
        registratitulotecnico(m, competicao, vice, tecnicodo(m, vice), confederacao, 2, -1);
    }
    apuraartilheiro(m, competicao, -1, confederacao);
    // The coach's title count and records change only when the champion has a coach.
    if (tecnico >= 0) {
        m.tecnicos[static_cast<size_t>(tecnico)].conquistas[competicao] += 1;
        registratecnico(m, tecnico, 0, "t");
        registratecnico(m, tecnico, copa1 ? 30 : 25, "pr");
    }
    // National teams play these cups only by mistake: prize money goes to clubs.
    if (clubeclassificavel(m, campeao))
        pagapremio(m, campeao, copa1 ? kPremioContinental1Campeao : kPremioContinental2Campeao);
    if (clubeclassificavel(m, vice))
        pagapremio(m, vice, copa1 ? kPremioContinental1Vice : kPremioContinental2Vice);
    // Ranking points are added for places 1 and 2.
    somarankingclube(m, competicao, campeao, 1);
    somarankingclube(m, competicao, vice, 2);
}

}  // namespace

void sorteiacontinentais(Mundo& m, TClassificados& c) {
    // Resets, draws both confederations, and only then schedules the matches; the second cup's
    // matches are scheduled only when `ckinter3` is on.
    zeracontinentais(m);
    sorteiasulamerica(m, c);
    sorteiaeuropa(m, c);
    montajogos(m, kContinental1, -1);
    if (m.estado.ckinter3) montajogos(m, kContinental2, -1);
}

// Returns a reference to one confederation's 8 groups of 4 slots held in `m.estado`.
const int32_t (&gruposcontinentais(const Mundo& m, int competicao, int confederacao))[8][4] {
    const TEstadoJogo& e = m.estado;
    if (competicao == kContinental2) return confederacao == 1 ? e.grupossul1 : e.grupossul2;
    return confederacao == 1 ? e.gruposlib1 : e.gruposlib2;
}

void encerragrupocontinental(Mundo& m, int competicao, bool fimdosgrupos) {
    for (int conf = 1; conf <= 2; ++conf) {
        const int32_t(&grupos)[8][4] = gruposcontinentais(m, competicao, conf);
        int primeiro[8], segundo[8];
        for (int g = 0; g < 8; ++g) {
            std::vector<int> clubes;
            // Slots without a valid club are left out of the table.
            for (int t : grupos[g])
                if (valido(m, t)) clubes.push_back(t);
            const std::vector<TLinhaTabela> linhas = ordenatabela(m, clubes, competicao);
            for (size_t k = 0; k < linhas.size(); ++k)
                m.times[static_cast<size_t>(linhas[k].time)].colocacoes[competicao] =
                    static_cast<int>(k) + 1;
            primeiro[g] = !linhas.empty() ? linhas[0].time : -1;
            segundo[g] = linhas.size() > 1 ? linhas[1].time : -1;
            // Before the groups end, only the positions are updated.
            if (!fimdosgrupos) continue;
            // Third place and below leave the cup: the participation flag is cleared and a
            // campaign stage of 3 is recorded.
            for (size_t k = 2; k < linhas.size(); ++k) {
                TTime& t = m.times[static_cast<size_t>(linhas[k].time)];
                (competicao == kContinental1 ? t.nalib : t.nasul) = 0;
                registracampanha(m, linhas[k].time, 3, competicao, conf);
            }
        }
        if (!fimdosgrupos) continue;
        const int i = procurajogo(m, conf, competicao, kOitavas);
        // Without round-of-16 matches on the list, that confederation's ties are left as they are.
        if (i < 0) continue;
        // Runner-up of the first group of each pair at home against the winner of the other.
        static constexpr int kPares[8][2] = {{4, 0}, {0, 4}, {5, 1}, {1, 5},
                                             {6, 2}, {2, 6}, {7, 3}, {3, 7}};
        for (int k = 0; k < 8; ++k) {
            const size_t ida = static_cast<size_t>(i + 2 * k);
            // Stops if the list ends or the round changes, leaving the remaining ties unfilled.
            if (ida + 1 >= m.partidas.size() || m.partidas[ida].rodada != kOitavas) break;
            // Example: k = 0 puts the runner-up of group E (index 4) at home against the winner of
            // group A (index 0); the second leg swaps them.
            const int casa = segundo[kPares[k][0]], fora = primeiro[kPares[k][1]];
            m.partidas[ida].mandante = m.partidas[ida + 1].visitante = casa;
            m.partidas[ida].visitante = m.partidas[ida + 1].mandante = fora;
        }
    }
}

void encerradatacontinental(Mundo& m, InteracaoPenaltis& ui, int competicao) {
    TContadores c = contadores(m, competicao);
    // Trace: after round 3 of turn 1, `fase` becomes 4 and is reset to round 1 of turn 2. After
    // round 3 of turn 2, it stays at 4 with leg 1, and the groups are closed.
    if (c.fase < kOitavas) {
        c.fase += 1;
        bool fim = false;
        if (c.fase == kOitavas) {
            if (c.turno == 1) {
                c.turno = 2;
                c.fase = 1;
            } else {
                c.jogo = 1;
                fim = true;
            }
        }
        encerragrupocontinental(m, competicao, fim);
        return;
    }
    if (c.fase >= kEncerrada) return;
    // A first-leg date only marks the second leg; ties are decided after the second leg.
    if (c.jogo == 1) {
        c.jogo = 2;
        return;
    }
    const bool final = c.fase == kFinal;
    for (int conf = 1; conf <= 2; ++conf) {
        // Both confederations are advanced on the same date; the value returned is used only at
        // the final.
        const int campeao = avancacopa(m, ui, competicao, conf);
        if (final && valido(m, campeao))
            premiacontinental(m, competicao, conf, campeao,
                              finalista(m, competicao, conf, campeao));
    }
    // After the final, `fase` reaches 8 and later calls return early.
    c.fase += 1;
    c.jogo = 1;
}

// True only on second-leg dates of the knock-out rounds.
bool segundajogocontinental(const Mundo& m, int competicao) {
    const TEstadoJogo& e = m.estado;
    if (competicao == kContinental1)
        return e.faselib >= kOitavas && e.faselib <= kFinal && e.jogolib == 2;
    if (competicao == kContinental2)
        return e.fasesul >= kOitavas && e.fasesul <= kFinal && e.jogosul == 2;
    return false;
}

std::string nomeinternacional(int competicao, int confederacao) {
    switch (competicao) {
        case kContinental1: return confederacao == 1 ? "Taça Libertadores" : "Liga Campeões";
        case kContinental2: return confederacao == 1 ? "Copa Sul-Americana" : "Copa Uefa";
        case kMundialClubes: return "Mundial Interclubes";
        // Any other competition code gives an empty name.
        default: return {};
    }
}

}  // namespace tarvello
