/*
 * Runs the club world cup over three days, driven by `estado.fasemundial`. `preparamundial` makes
 * the draw on day 1. `agendamundial` appends the day's matches to the match list, and
 * `avancamundial` reads their results back into the six ties of `chavesmundial`, settles level
 * games by shoot-out, fills the next day's ties and schedules them. Ties 1–2 are the
 * quarter-finals and 3–4 the semi-finals; 5 is the final and 6 the third-place game. After day 3
 * the phase becomes 4, and `premiamundial` records places, titles, prizes, ranking and top scorer.
 */
#include "competitions/mundial.h"

#include <algorithm>
#include <vector>

#include "club/premios.h"
#include "competitions/partidas.h"
#include "competitions/sorteiatimes.h"
#include "match/penaltis.h"
#include "model/mundo.h"
#include "records/artilheiros.h"
#include "records/historico.h"
#include "records/ranking.h"
#include "season/tecnico.h"

namespace tarvello {

namespace {

// Phase value past the final day: `avancamundial` then does nothing, and a failed draw jumps
// straight to it.
constexpr int kTerminado = 4;

bool valido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

// The n-th club-world-cup date of the calendar (1-based), 0 when there is none.
double datamundial(const Mundo& m, int n) {
    // Counts only this competition's calendar days, so n = 2 gives the date of the second one;
    // with fewer than n such days the result is 0.
    int k = 0;
    for (const TDiaCalendario& c : m.calendario)
        if (c.competicao == kMundialClubes && ++k == n) return c.data;
    return 0;
}

// Ties (1-based) played on a day of the club world cup.
std::vector<int> chavesdodia(int fase) {
    // Tie numbers are 1-based indexes into `chavesmundial`, and day 3 holds both the final (5) and
    // the third-place game (6). Any other phase yields no ties, so the loops over it do nothing.
    switch (fase) {
        case 1: return {1, 2};
        case 2: return {3, 4};
        case 3: return {5, 6};
        default: return {};
    }
}

// Match-list entry of a tie on its day, else -1.
int partidadachave(const Mundo& m, int chave, int fase) {
    // Day and tie number identify a match because `agendamundial` stores the day in `rodada` and
    // the tie in `chave`.
    for (size_t i = 0; i < m.partidas.size(); ++i) {
        const TPartida& p = m.partidas[i];
        if (p.competicao == kMundialClubes && p.chave == chave && p.rodada == fase)
            return static_cast<int>(i);
    }
    return -1;
}

// Arguments are the final places 1 to 4. A missing club (-1) gets no place, campaign or prize.
void premiamundial(Mundo& m, int campeao, int vice, int terceiro, int quarto) {
    const int lugares[] = {campeao, vice, terceiro, quarto};
    for (int k = 0; k < 4; ++k) {
        const int t = lugares[k];
        if (!valido(m, t)) continue;
        registracolocado(m, kMundialClubes, t, -1, k + 1, -1);
        registracampanha(m, t, k + 1, kMundialClubes, -1);
    }
    if (valido(m, campeao)) {
        const int tecnico = tecnicodo(m, campeao);
        registratitulotecnico(m, kMundialClubes, campeao, tecnico, -1, 1, -1);
        // The title is registered even when `tecnicodo` gives no coach (-1); only a real coach
        // gets the conquest counted and the `registratecnico` entry.
        if (tecnico >= 0) {
            m.tecnicos[static_cast<size_t>(tecnico)].conquistas[kMundialClubes] += 1;
            registratecnico(m, tecnico, 50, "pr");
        }
        pagapremio(m, campeao, kPremioMundialCampeao);
    }
    if (valido(m, vice)) pagapremio(m, vice, kPremioMundialVice);
    // Ranking points follow the place, 1 for the champion to 4 for fourth.
    for (int k = 0; k < 4; ++k) somarankingclube(m, kMundialClubes, lugares[k], k + 1);
    // Top scorer is worked out once, after the last day, over the whole competition.
    apuraartilheiro(m, kMundialClubes, -1, -1);
}

}  // namespace

// Cup day n is the n-th cup date of the calendar. A tie whose match is already listed is skipped,
// so a second call on the same day adds nothing. `clube1` is made the home side, which is why
// `avancamundial` reads `golsmandante` as `gols1`.
void agendamundial(Mundo& m) {
    const int fase = m.estado.fasemundial;
    const double data = datamundial(m, fase);
    for (int c : chavesdodia(fase)) {
        const TJogoChave& j = m.chavesmundial[static_cast<size_t>(c - 1)];
        if (partidadachave(m, c, fase) >= 0) continue;
        adicionajogo(m, j.clube1, j.clube2, fase, data, c, 1, -1, kMundialClubes);
    }
}

// Returns true when there is nothing to do: another competition, a later day, or a draw already
// made. Only a failed draw returns false, and it sets the phase to 4 so later days are ignored.
bool preparamundial(Mundo& m) {
    TEstadoJogo& e = m.estado;
    if (e.competicaoatual != kMundialClubes || e.fasemundial != 1) return true;
    if (partidadachave(m, 1, 1) >= 0) return true;  // drawn already (a game loaded on the day)
    if (sorteiamundial(m)) return true;
    e.fasemundial = kTerminado;
    return false;
}

// Returns an empty `TDisputaPenaltis` for an index outside the list, another competition's match
// or a score that is not level. Both line-up pointers may be null, as `avancamundial` passes them.
TDisputaPenaltis penaltismundial(Mundo& m, InteracaoPenaltis& ui, int indice,
                                 const int* onzemandante, const int* onzevisitante) {
    TDisputaPenaltis nenhuma;
    if (indice < 0 || indice >= static_cast<int>(m.partidas.size())) return nenhuma;
    TPartida& p = m.partidas[static_cast<size_t>(indice)];
    if (p.competicao != kMundialClubes || p.golsmandante != p.golsvisitante) return nenhuma;
    const TDisputaPenaltis d =
        disputapenaltis(m, ui, p.mandante, p.visitante, true, true, onzemandante, onzevisitante);
    p.penaltismandante = d.placar[0];
    p.penaltisvisitante = d.placar[1];
    return d;
}

// Only phases 1 to 3 advance. `vencedores` and `perdedores` are indexed by tie number minus 1 and
// stay -1 for ties not played that day.
void avancamundial(Mundo& m, InteracaoPenaltis& ui) {
    TEstadoJogo& e = m.estado;
    const int fase = e.fasemundial;
    if (fase < 1 || fase >= kTerminado) return;
    int vencedores[6], perdedores[6];
    std::fill(std::begin(vencedores), std::end(vencedores), -1);
    std::fill(std::begin(perdedores), std::end(perdedores), -1);
    for (int c : chavesdodia(fase)) {
        TJogoChave& j = m.chavesmundial[static_cast<size_t>(c - 1)];
        const int i = partidadachave(m, c, fase);
        // A missing or unplayed match falls to the branch below.
        if (i >= 0 && m.partidas[static_cast<size_t>(i)].jogado) {
            TPartida& p = m.partidas[static_cast<size_t>(i)];
            j.gols1 = p.golsmandante;
            j.gols2 = p.golsvisitante;
            // A level match nobody settled on the screen is settled now.
            if (p.golsmandante == p.golsvisitante && p.penaltismandante == p.penaltisvisitante)
                penaltismundial(m, ui, i, nullptr, nullptr);
            // Goals decide first, then the shoot-out. Equal shoot-out scores leave `primeiro`
            // false, so `clube2` goes through.
            const bool primeiro = p.golsmandante != p.golsvisitante
                                      ? p.golsmandante > p.golsvisitante
                                      : p.penaltismandante > p.penaltisvisitante;
            j.vencedor = primeiro ? j.clube1 : j.clube2;
        } else {
            // A tie short of a club is won by the club that is there.
            j.vencedor = valido(m, j.clube1) ? j.clube1 : j.clube2;
        }
        // The loser is -1 when the tie had only one club.
        const int perdedor = j.vencedor == j.clube1 ? j.clube2 : j.clube1;
        vencedores[c - 1] = j.vencedor;
        perdedores[c - 1] = perdedor;
        // Day-1 and day-2 losers leave the cup at once; on day 3 every club is cleared further
        // down.
        if (fase < 3 && valido(m, perdedor)) m.times[static_cast<size_t>(perdedor)].nomundial = 0;
        if (fase == 1) registracampanha(m, perdedor, 10, kMundialClubes, -1);
    }
    auto& k = m.chavesmundial;
    // Quarter-final winners become `clube2` of ties 3 and 4, whose `clube1` is left as the draw
    // set it. Day-2 winners meet in tie 5 and the losers in tie 6.
    if (fase == 1) {
        k[2].clube2 = vencedores[0];
        k[3].clube2 = vencedores[1];
    } else if (fase == 2) {
        k[4].clube1 = vencedores[2];
        k[4].clube2 = vencedores[3];
        k[5].clube1 = perdedores[2];
        k[5].clube2 = perdedores[3];
    } else {
        // Places come from the final (winner 1st, loser 2nd) and the third-place game (winner 3rd,
        // loser 4th).
        for (TTime& t : m.times) t.nomundial = 0;
        premiamundial(m, vencedores[4], perdedores[4], vencedores[5], perdedores[5]);
    }
    e.fasemundial = fase + 1;
    // Only days 2 and 3 are scheduled here; day 1 is scheduled by the draw.
    if (e.fasemundial < kTerminado) agendamundial(m);
}

std::string localmundial(const Mundo& m, int indice) {
    if (indice < 0 || indice >= static_cast<int>(m.partidas.size())) return {};
    const TPartida& p = m.partidas[static_cast<size_t>(indice)];
    if (p.competicao != kMundialClubes) return {};
    // Odd ties (1, 3, 5) are in Toquio and even ones in Yokohama, so each day's two matches are in
    // different cities.
    return p.chave % 2 == 1 ? "Toquio" : "Yokohama";
}

std::string fasemundialnome(int fase) {
    switch (fase) {
        case 1: return "Quartas de final";
        case 2: return "Semi-final";
        // Day 3 also holds the third-place game under this name.
        case 3: return "Final";
        default: return {};
    }
}

}  // namespace tarvello
