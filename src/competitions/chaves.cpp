/*
 * Turns the match list and the draw tables into bracket boxes, each with a column, an order in
 * that column, clubs and, where known, a result. Two-legged cups are read from `m.partidas`, where
 * each tie is two consecutive matches counted from the round's first match. The national-team
 * tournament is read from `chavestorneio` and the club world cup from `chavesmundial`, with cities
 * and results added. For the tournament, undecided places are described by group position or
 * feeding tie. Nothing here changes the world.
 */
#include "competitions/chaves.h"

#include <algorithm>
#include <string>

#include "competitions/copas.h"
#include "competitions/mundial.h"
#include "competitions/partidas.h"
#include "competitions/torneio.h"
#include "model/mundo.h"
#include "model/registros.h"

namespace tarvello {

namespace {

// Round numbers as the match list stores them: the national cup runs rounds 1 to 5, and the
// continental knock-out runs rounds 4 to 7.
constexpr int kPrimeiraFaseCopa = 1;
constexpr int kFinalCopa = 5;
constexpr int kOitavasContinental = 4;
constexpr int kFinalContinental = 7;

// A club of a single-match tie, -1 while the place is not decided (or holds no club).
int clubeoununhum(const Mundo& m, int time) {
    // Also gives -1 for any index outside the clubs list, so the screen treats such a place as
    // undecided.
    return time >= 0 && time < static_cast<int>(m.times.size()) ? time : -1;
}

std::string colocado(int lugar, int grupo) {
    // Example: place 2 of group index 1 gives "2º Grupo B ", with the trailing space kept for the
    // caller.
    return std::to_string(lugar) + "º Grupo " + static_cast<char>('A' + grupo) + " ";
}

// Column and place in it of national-team tournament tie `chave` (1-based).
struct TLugarChave {
    int coluna, ordem;
};
// The World Cup has 16 ties: 1-8 in column 0, 9-12 in column 1, 13-14 in column 2, the final (15)
// in column 3 and the third-place match (16) in column 4.
TLugarChave lugartorneio(int competicao, int chave) {
    if (competicao == kCopaMundo) {
        // The quarter-finals pair the winners of ties 1-2, 5-6, 3-4 and 7-8: the round of 16 is
        // drawn in that order so that each quarter-final sits beside the ties that feed it.
        static constexpr int oitavas[8] = {0, 1, 4, 5, 2, 3, 6, 7};
        // Example: tie 3 goes to order 4 and tie 5 to order 2.
        if (chave <= 8) return {0, oitavas[chave - 1]};
        if (chave <= 12) return {1, chave - 9};
        if (chave <= 14) return {2, chave - 13};
        return {chave == 15 ? 3 : 4, 0};
    }
    // Other tournaments have 8 ties: 1-4 in column 0, 5-6 in column 1, the final (7) in column 2
    // and the third-place match (8) in column 3.
    if (chave <= 4) return {0, chave - 1};
    if (chave <= 6) return {1, chave - 5};
    return {chave == 7 ? 2 : 3, 0};
}

}  // namespace

std::vector<TConfrontoChave> confrontosdachave(const Mundo& m, int competicao, int liga,
                                               int primeira, int ultima, int quantas) {
    std::vector<TConfrontoChave> r;
    const int partidas = static_cast<int>(m.partidas.size());
    for (int fase = primeira; fase <= ultima; ++fase) {
        // The number of ties in this round halves each round; with `quantas` 16 from round 1,
        // rounds 1 to 5 have 16, 8, 4, 2 and 1.
        const int noturno = quantas >> (fase - primeira);
        const int primeiro = procurajogo(m, liga, competicao, fase);
        // A round missing from the list is skipped, but later rounds are still read.
        if (primeiro < 0) continue;
        for (int k = 0; k < noturno; ++k) {
            const int i = primeiro + 2 * k;
            // Stops at the end of the list.
            if (i + 1 >= partidas) break;
            const TPartida& ida = m.partidas[static_cast<size_t>(i)];
            const TPartida& volta = m.partidas[static_cast<size_t>(i + 1)];
            if (ida.competicao != competicao || ida.liga != liga || ida.rodada != fase ||
                volta.rodada != fase)
                break;
            TConfrontoChave& c = r.emplace_back();
            c.coluna = fase - primeira;
            c.ordem = k;
            // Only the first leg's index is stored; the second leg is the next entry.
            c.ida = i;
            c.mandante = ida.mandante;
            c.visitante = ida.visitante;
        }
    }
    return r;
}

std::vector<TConfrontoChave> confrontoscopanacional(const Mundo& m, int liga) {
    if (liga < 0 || liga >= static_cast<int>(m.ligas.size())) return {};
    // Without a first phase the cup opens at the round of 16: its columns stay where a full cup
    // has them.
    const bool primeirafase = copacomprimeirafase(m, liga);
    // With a first phase this reads rounds 1-5 starting from 16 ties; without one it reads rounds
    // 2-5 starting from 16 >> 1 = 8 ties, and then shifts every column right by one.
    const int de = primeirafase ? kPrimeiraFaseCopa : kPrimeiraFaseCopa + 1;
    std::vector<TConfrontoChave> r =
        confrontosdachave(m, kCopaNacional, liga, de, kFinalCopa, 16 >> (de - 1));
    if (!primeirafase)
        for (TConfrontoChave& c : r) ++c.coluna;
    return r;
}

std::vector<TConfrontoChave> confrontoscontinentais(const Mundo& m, int competicao,
                                                    int confederacao) {
    // Rounds 4 to 7 give 8, 4, 2 and 1 ties.
    return confrontosdachave(m, competicao, confederacao, kOitavasContinental, kFinalContinental,
                             8);
}

std::string vagachavetorneio(int competicao, int chave, int lado) {
    const int ultima = competicao == kCopaMundo ? 16 : 8;
    // A tie or side out of range gives an empty string.
    if (chave < 1 || chave > ultima || lado < 1 || lado > 2) return {};
    if (competicao == kCopaMundo) {
        if (chave <= 8) {
            // 1A-2B, 1C-2D, 1B-2A, 1D-2C, 1E-2F, 1G-2H, 1F-2E, 1H-2G
            static constexpr int grupos[8][2] = {{0, 1}, {2, 3}, {1, 0}, {3, 2},
                                                 {4, 5}, {6, 7}, {5, 4}, {7, 6}};
            // Example: tie 3, side 1 reads group index 1 and gives "1º Grupo B ".
            return colocado(lado, grupos[chave - 1][lado - 1]);
        }
        // Ties 9-16 name the ties that feed them; the final (15) and the third-place match (16)
        // both draw on semi-finals 13 and 14. Example: tie 10, side 2 gives "Vencedor jogo 6 ".
        static constexpr int origem[8][2] = {{1, 2},  {5, 6},   {3, 4},   {7, 8},
                                             {9, 10}, {11, 12}, {13, 14}, {13, 14}};
        const int jogo = origem[chave - 9][lado - 1];
        return (chave == 16 ? "Perdedor jogo " : "Vencedor jogo ") + std::to_string(jogo) + " ";
    }
    if (chave <= 4) {
        if (competicao == kCopaAmerica) {
            // These two places go to third-placed teams and return early, so the -1 entries of the
            // table below are never passed on as groups.
            if (chave == 2 && lado == 2) return "2º melhor 3º col. ";
            if (chave == 4 && lado == 1) return "1º melhor 3º col. ";
            static constexpr int grupos[4][2] = {{0, 1}, {2, -1}, {1, 0}, {-1, 2}};
            return colocado(lado, grupos[chave - 1][lado - 1]);
        }
        static constexpr int grupos[4][2] = {{0, 1}, {2, 3}, {1, 0}, {3, 2}};
        return colocado(lado, grupos[chave - 1][lado - 1]);
    }
    // Ties 5-8, indexed from tie 5.
    static constexpr int origem[4][2] = {{1, 2}, {3, 4}, {5, 6}, {5, 6}};
    return (chave == 8 ? "Perdedor jogo " : "Vencedor jogo ") +
           std::to_string(origem[chave - 5][lado - 1]) + " ";
}

std::vector<TConfrontoChave> confrontostorneio(const Mundo& m) {
    const int competicao = torneiodatemporada(m);
    // A season with no tournament gives an empty list.
    if (!competicao) return {};
    const int ultima = competicao == kCopaMundo ? 16 : 8;
    std::vector<TConfrontoChave> r;
    for (int chave = 1; chave <= ultima; ++chave) {
        const TJogoChave& j = m.chavestorneio[static_cast<size_t>(chave - 1)];
        const TLugarChave lugar = lugartorneio(competicao, chave);
        TConfrontoChave c;
        c.coluna = lugar.coluna;
        c.ordem = lugar.ordem;
        c.jogo = chave;
        c.mandante = clubeoununhum(m, j.clube1);
        c.visitante = clubeoununhum(m, j.clube2);
        // A result is shown only once the tie has a winner.
        if (j.vencedor >= 0) c.resultado = j.resultado.utf8();
        c.local = cidadedojogo(m, -1, 0, chave);
        for (int lado = 1; lado <= 2; ++lado)
            c.vagas[static_cast<size_t>(lado - 1)] = vagachavetorneio(competicao, chave, lado);
        r.push_back(std::move(c));
    }
    return r;
}

std::vector<TConfrontoChave> confrontosmundial(const Mundo& m) {
    // Match-list entry of each tie (1..6); the draw puts the quarter-finals there, later days
    // the other ties. The list is emptied at the season's turn, so an entry is this season's.
    int partida[7] = {-1, -1, -1, -1, -1, -1, -1};
    // If several entries share a tie number, the last one in the list is kept.
    for (size_t i = 0; i < m.partidas.size(); ++i) {
        const TPartida& p = m.partidas[i];
        if (p.competicao == kMundialClubes && p.chave >= 1 && p.chave <= 6)
            partida[p.chave] = static_cast<int>(i);
    }
    // When neither tie 1 nor tie 2 is on the list, the draw is taken as not made and nothing is
    // drawn.
    if (partida[1] < 0 && partida[2] < 0) return {};
    // Ties 1-2 go in column 0, ties 3-4 in column 1, tie 5 in column 2 and tie 6 in column 3.
    static constexpr TLugarChave lugares[6] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}};
    std::vector<TConfrontoChave> r;
    for (int chave = 1; chave <= 6; ++chave) {
        const TJogoChave& j = m.chavesmundial[static_cast<size_t>(chave - 1)];
        TConfrontoChave c;
        c.coluna = lugares[chave - 1].coluna;
        c.ordem = lugares[chave - 1].ordem;
        c.jogo = chave;
        c.mandante = clubeoununhum(m, j.clube1);
        c.visitante = clubeoununhum(m, j.clube2);
        const int i = partida[chave];
        if (i >= 0) {
            const TPartida& p = m.partidas[static_cast<size_t>(i)];
            c.local = localmundial(m, i);
            if (p.jogado) {
                // Gives, for example, "1x1", with " (4x3)" appended only when the shoot-out counts
                // differ.
                c.resultado =
                    std::to_string(p.golsmandante) + "x" + std::to_string(p.golsvisitante);
                if (p.penaltismandante != p.penaltisvisitante)
                    c.resultado += " (" + std::to_string(p.penaltismandante) + "x" +
                                   std::to_string(p.penaltisvisitante) + ")";
            }
        }
        r.push_back(std::move(c));
    }
    return r;
}

bool temporadatemmundial(const Mundo& m) {
    // True as soon as any calendar date is given to the club world cup.
    return std::any_of(m.calendario.begin(), m.calendario.end(),
                       [](const TDiaCalendario& d) { return d.competicao == kMundialClubes; });
}

}  // namespace tarvello
