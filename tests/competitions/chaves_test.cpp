// The drawn ties of a knock-out, read from the match list the way the bracket screens show
// them: a round's ties from its first match, two legs each, until the order breaks.
#include <gtest/gtest.h>

#include <array>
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

namespace {

// A tournament of competition `competicao` drawn at host `sede`, with `times` team records.
Mundo mundotorneio(int competicao, int sede, int times) {
    Mundo m;
    m.times.resize(static_cast<size_t>(times));
    m.estado.torneio.competicao = competicao;
    m.estado.numselecoestorneio = times;
    m.estado.sede = sede;
    for (TJogoChave& j : m.chavestorneio) j.clube1 = j.clube2 = j.vencedor = -1;
    return m;
}

const TConfrontoChave* dojogo(const std::vector<TConfrontoChave>& v, int jogo) {
    for (const TConfrontoChave& c : v)
        if (c.jogo == jogo) return &c;
    return nullptr;
}

}  // namespace

// Each tie whose places wait for the winners (or losers) of two earlier ties sits beside them:
// in the next column, between them, so the bracket reads from left to right.
TEST(ConfrontosTorneio, CadaJogoAoLadoDosQueOAlimentam) {
    struct Caso {
        int competicao, ultima;
        std::vector<int> porcoluna;  // ties in each column, the third-place match last
    };
    const Caso casos[] = {{kCopaMundo, 16, {8, 4, 2, 1, 1}},
                          {kCopaAmerica, 8, {4, 2, 1, 1}},
                          {kEurocopa, 8, {4, 2, 1, 1}}};
    for (const Caso& c : casos) {
        const auto v = confrontostorneio(mundotorneio(c.competicao, 1, 32));
        ASSERT_EQ(static_cast<int>(v.size()), c.ultima) << c.competicao;
        std::vector<int> contagem(c.porcoluna.size(), 0);
        for (const TConfrontoChave& t : v) {
            ASSERT_LT(t.coluna, static_cast<int>(contagem.size()));
            ++contagem[static_cast<size_t>(t.coluna)];
            for (size_t lado = 0; lado < 2; ++lado) {
                const std::string& vaga = t.vagas[lado];
                ASSERT_FALSE(vaga.empty()) << c.competicao << " jogo " << t.jogo;
                if (vaga.rfind("Vencedor jogo ", 0) != 0) continue;
                const int de = std::stoi(vaga.substr(14));
                const TConfrontoChave* origem = dojogo(v, de);
                ASSERT_NE(origem, nullptr) << vaga;
                EXPECT_EQ(origem->coluna, t.coluna - 1) << c.competicao << " " << vaga;
                EXPECT_EQ(origem->ordem, 2 * t.ordem + static_cast<int>(lado))
                    << c.competicao << " jogo " << t.jogo << " " << vaga;
            }
        }
        EXPECT_EQ(contagem, c.porcoluna) << c.competicao;
    }
}

TEST(ConfrontosTorneio, LugaresResultadoECidade) {
    Mundo m = mundotorneio(kEurocopa, 1, 16);  // first Eurocopa: Austria
    TJogoChave& quartas = m.chavestorneio[0];
    quartas.clube1 = 3;
    quartas.clube2 = 7;
    quartas.vencedor = 3;
    quartas.resultado.define("1x1 (4x2)");
    m.chavestorneio[4].clube1 = 3;   // semi-final: the first place known
    m.chavestorneio[5].clube1 = 40;  // an index past the team table holds no team
    const auto v = confrontostorneio(m);
    struct Caso {
        int jogo, mandante, visitante;
        const char *vaga1, *vaga2, *resultado, *local;
    };
    const Caso casos[] = {
        {1, 3, 7, "1º Grupo A ", "2º Grupo B ", "1x1 (4x2)", "Viena"},
        {2, -1, -1, "1º Grupo C ", "2º Grupo D ", "", "Salzburgo"},
        {5, 3, -1, "Vencedor jogo 1 ", "Vencedor jogo 2 ", "", "Viena"},
        {6, -1, -1, "Vencedor jogo 3 ", "Vencedor jogo 4 ", "", "Salzburgo"},
        {8, -1, -1, "Perdedor jogo 5 ", "Perdedor jogo 6 ", "", "Klagenfurt"},
    };
    for (const Caso& c : casos) {
        const TConfrontoChave* t = dojogo(v, c.jogo);
        ASSERT_NE(t, nullptr) << c.jogo;
        EXPECT_EQ(t->mandante, c.mandante) << c.jogo;
        EXPECT_EQ(t->visitante, c.visitante) << c.jogo;
        EXPECT_EQ(t->vagas[0], c.vaga1) << c.jogo;
        EXPECT_EQ(t->vagas[1], c.vaga2) << c.jogo;
        EXPECT_EQ(t->resultado, c.resultado) << c.jogo;
        EXPECT_EQ(t->local, c.local) << c.jogo;
    }
    // No tournament this season: nothing to draw.
    m.estado.torneio.competicao = 0;
    EXPECT_TRUE(confrontostorneio(m).empty());
}

// The club world cup's ties through its days, as "coluna/ordem:jogo:mandante-visitante
// resultado local".
TEST(ConfrontosMundial, DoSorteioAFinal) {
    auto texto = [](const std::vector<TConfrontoChave>& v) {
        std::vector<std::string> r;
        for (const TConfrontoChave& c : v)
            r.push_back(std::to_string(c.coluna) + "/" + std::to_string(c.ordem) + ":" +
                        std::to_string(c.jogo) + ":" + std::to_string(c.mandante) + "-" +
                        std::to_string(c.visitante) + " " + c.resultado + " " + c.local);
        return r;
    };
    struct Jogo {
        int chave, gols1, gols2, penaltis1 = 0, penaltis2 = 0;
        bool jogado = true;
    };
    struct Caso {
        const char* nome;
        std::array<std::array<int, 2>, 6> clubes;  // clube1, clube2 of ties 1..6
        std::vector<Jogo> jogos;                   // on the match list, in this order
        std::vector<std::string> esperado;
    };
    const std::array<std::array<int, 2>, 6> zeros{};
    const std::array<std::array<int, 2>, 6> sorteio = {
        {{2, 3}, {4, 5}, {0, -1}, {1, -1}, {-1, -1}, {-1, -1}}};
    const std::array<std::array<int, 2>, 6> semis = {
        {{2, 3}, {4, 5}, {0, 3}, {1, 4}, {-1, -1}, {-1, -1}}};
    const std::vector<Caso> casos = {
        // A season's ties never drawn hold zeros: club 0 everywhere must not be shown.
        {"sem sorteio", zeros, {}, {}},
        {"sorteio feito",
         sorteio,
         {{1, 0, 0, 0, 0, false}, {2, 0, 0, 0, 0, false}},
         {"0/0:1:2-3  Toquio", "0/1:2:4-5  Yokohama", "1/0:3:0--1  ", "1/1:4:1--1  ",
          "2/0:5:-1--1  ", "3/0:6:-1--1  "}},
        {"quartas jogadas, uma nos pênaltis",
         semis,
         {{1, 2, 1}, {2, 1, 1, 3, 4}, {3, 0, 0, 0, 0, false}, {4, 0, 0, 0, 0, false}},
         {"0/0:1:2-3 2x1 Toquio", "0/1:2:4-5 1x1 (3x4) Yokohama", "1/0:3:0-3  Toquio",
          "1/1:4:1-4  Yokohama", "2/0:5:-1--1  ", "3/0:6:-1--1  "}},
    };
    for (const Caso& c : casos) {
        Mundo m;
        m.times.resize(8);
        for (size_t k = 0; k < 6; ++k) {
            m.chavesmundial[k].clube1 = c.clubes[k][0];
            m.chavesmundial[k].clube2 = c.clubes[k][1];
        }
        for (const Jogo& j : c.jogos) {
            const TJogoChave& t = m.chavesmundial[static_cast<size_t>(j.chave - 1)];
            adicionajogo(m, t.clube1, t.clube2, (j.chave + 1) / 2, 0, j.chave, 1, -1,
                         kMundialClubes);
            TPartida& p = m.partidas.back();
            p.golsmandante = j.gols1;
            p.golsvisitante = j.gols2;
            p.penaltismandante = j.penaltis1;
            p.penaltisvisitante = j.penaltis2;
            p.jogado = j.jogado;
        }
        EXPECT_EQ(texto(confrontosmundial(m)), c.esperado) << c.nome;
    }
}
