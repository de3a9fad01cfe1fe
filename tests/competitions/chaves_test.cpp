// The drawn ties of a knock-out, read from the match list the way the bracket screens show
// them: a round's ties from its first match, two legs each, until the order breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/chaves.h"
#include "competitions/partidas.h"
#include "model/mundo.h"
#include "model/registros.h"

using namespace tarvello;

namespace {

constexpr int kLigaA = 0, kLigaB = 1;

// One leg: (home, away, round) of competition `competicao` in league `liga`.
struct TPerna {
    int mandante, visitante, rodada, liga = kLigaA, competicao = kContinental1;
};

Mundo mundocom(const std::vector<TPerna>& pernas) {
    Mundo m;
    for (const TPerna& p : pernas)
        adicionajogo(m, p.mandante, p.visitante, p.rodada, 0, -1, 1, p.liga, p.competicao);
    return m;
}

// A tie as "coluna/ordem:ida:mandante-visitante", to compare whole lists at once.
std::vector<std::string> textos(const std::vector<TConfrontoChave>& v) {
    std::vector<std::string> r;
    for (const TConfrontoChave& c : v)
        r.push_back(std::to_string(c.coluna) + "/" + std::to_string(c.ordem) + ":" +
                    std::to_string(c.ida) + ":" + std::to_string(c.mandante) + "-" +
                    std::to_string(c.visitante));
    return r;
}

}  // namespace

TEST(ConfrontosDaChave, LidosDaListaDePartidas) {
    struct Caso {
        const char* nome;
        std::vector<TPerna> pernas;
        std::vector<std::string> esperado;  // rounds 4..7: 8, 4, 2 and 1 ties
    };
    const std::vector<Caso> casos = {
        {"nada sorteado", {}, {}},
        {"primeira fase inteira",
         {{1, 2, 4}, {2, 1, 4}, {3, 4, 4}, {4, 3, 4}},
         {"0/0:0:1-2", "0/1:2:3-4"}},
        {"fases seguintes em suas colunas",
         {{1, 2, 4}, {2, 1, 4}, {3, 4, 4}, {4, 3, 4}, {1, 3, 5}, {3, 1, 5}},
         {"0/0:0:1-2", "0/1:2:3-4", "1/0:4:1-3"}},
        {"outra liga e outra competição ficam de fora",
         {{9, 8, 4, kLigaB},
          {8, 9, 4, kLigaB},
          {7, 6, 4, kLigaA, kContinental2},
          {1, 2, 4},
          {2, 1, 4}},
         {"0/0:3:1-2"}},
        // The round's second tie begins with a match of another round: the round stops there.
        {"ordem quebrada",
         {{1, 2, 4}, {2, 1, 4}, {3, 4, 6}, {4, 3, 6}, {5, 6, 4}, {6, 5, 4}},
         {"0/0:0:1-2", "2/0:2:3-4"}},
        // A first leg without its second at the end of the list is not a tie yet.
        {"ida sem volta", {{1, 2, 4}, {2, 1, 4}, {3, 4, 4}}, {"0/0:0:1-2"}},
        // The second leg belongs to another round: not a tie.
        {"volta de outra fase", {{1, 2, 4}, {2, 1, 5}}, {}},
        // A round may be drawn while an earlier one is not (a cup that skips a phase).
        {"só a final", {{5, 6, 7}, {6, 5, 7}}, {"3/0:0:5-6"}},
    };
    for (const Caso& c : casos) {
        const Mundo m = mundocom(c.pernas);
        EXPECT_EQ(textos(confrontosdachave(m, kContinental1, kLigaA, 4, 7, 8)), c.esperado)
            << c.nome;
    }
}

TEST(ConfrontosDaChave, CopaNacionalDeLigaInexistente) {
    const Mundo m = mundocom({{1, 2, 1, 0, kCopaNacional}, {2, 1, 1, 0, kCopaNacional}});
    for (int liga : {-1, 0, 5}) EXPECT_TRUE(confrontoscopanacional(m, liga).empty()) << liga;
}
