/*
 * Checks the bookkeeping done after a match: grades for heavy defeats of human clubs, coach
 * prestige and records by competition, per-competition totals and head-to-head records, and crowd
 * and gate income. Each test builds a small world with teste::mundopequeno, calls the bookkeeping
 * functions directly and then inspects fields of Mundo. The crowd draw is random, so those checks
 * repeat the call many times and assert bounds instead of exact counts.
 */
#include <gtest/gtest.h>

#include "match/contabilidade.h"
#include "match/publico.h"
#include "season/tecnico.h"
#include "../apoio/mundopequeno.h"

using namespace tarvello;

namespace {
// Looks up the ranking points of the coach assigned to club time, going through
// times[time].tecnico into tecnicos.
int prestigio(const Mundo& m, int time) { return m.tecnicos[m.times[time].tecnico].pontosranking; }
}  // namespace

TEST(Goleada, NotasEmCasaEFora) {
    struct Caso {
        int gm, gv, notamandante, notavisitante;
    };
    // Home grades follow the losing margin (4 gives 1, 5 gives 2, 6 gives 3, 9 gives 4) and away
    // grades need one goal more (5 gives 1, 6 gives 2, 7 gives 3). A margin of 9 still gives the
    // away side 3, and 0x3 or 4x0 give nothing.
    for (const Caso c : {Caso{0, 4, 1, 0},
                         {0, 5, 2, 0},
                         {1, 7, 3, 0},
                         {0, 9, 4, 0},
                         {0, 3, 0, 0},
                         {4, 0, 0, 0},
                         {5, 0, 0, 1},
                         {6, 0, 0, 2},
                         {8, 1, 0, 3},
                         {9, 0, 0, 3}}) {
        Mundo m = teste::mundopequeno(2, 1);
        // Both sides are made human so that either one can be graded.
        m.times[0].humano = m.times[1].humano = 1;
        avaliagoleada(m, 0, 1, c.gm, c.gv);
        EXPECT_EQ(m.times[0].notaderrota, c.notamandante) << c.gm << "x" << c.gv;
        EXPECT_EQ(m.times[1].notaderrota, c.notavisitante) << c.gm << "x" << c.gv;
        // One message per graded side: 0x4 expects one message and 4x0 expects none.
        const size_t mensagens = (c.notamandante > 0) + (c.notavisitante > 0);
        ASSERT_EQ(m.mensagens.size(), mensagens);
        for (const auto& msg : m.mensagens) EXPECT_EQ(msg.remetente, 2);
    }
    // Computer clubs get neither grades nor messages.
    Mundo m = teste::mundopequeno(2, 1);
    avaliagoleada(m, 0, 1, 0, 8);
    EXPECT_EQ(m.times[0].notaderrota, 0);
    EXPECT_TRUE(m.mensagens.empty());
}

TEST(Tecnicos, PrestigioPorCompeticao) {
    Mundo m = teste::mundopequeno(2, 1);
    m.times[0].divisao = 2;
    m.times[1].divisao = 4;
    // A 2-1 home win against a division-4 club gives the division-2 coach 4 points and raises both
    // vitorias entries.
    contabilizatecnicos(m, kLiga, 0, 1, 2, 1);
    EXPECT_EQ(prestigio(m, 0), 4);
    EXPECT_EQ(m.tecnicos[0].vitorias[0], 1);
    EXPECT_EQ(m.tecnicos[0].vitorias[1], 1);
    EXPECT_EQ(m.tecnicos[1].derrotas[0], 1);
    contabilizatecnicos(m, kLiga, 1, 0, 1, 1);  // home division 4: nothing; away division 2: 3
    EXPECT_EQ(prestigio(m, 1), 0);
    EXPECT_EQ(prestigio(m, 0), 7);
    EXPECT_EQ(m.tecnicos[0].jogos[0], 2);
    // No state games have been played yet, so the total without them equals the full total.
    EXPECT_EQ(m.tecnicos[0].pontosrankingsemestadual, 7);

    // Cup: 5 only against a club in a division.
    m.times[1].divisao = 0;
    // Against a club with division 0 a 3-0 cup win adds nothing; below, the away win over a
    // division-3 club adds 5 (7 to 12).
    contabilizatecnicos(m, kCopaNacional, 0, 1, 3, 0);
    EXPECT_EQ(prestigio(m, 0), 7);
    m.times[1].divisao = 3;
    contabilizatecnicos(m, kCopaNacional, 1, 0, 0, 1);
    EXPECT_EQ(prestigio(m, 0), 12);

    // State championship: by the state group; prestige earned there is kept apart.
    m.estado.competicaoatual = kEstadual;
    m.times[0].grupoestadual = 1;
    m.times[1].grupoestadual = 3;
    // A 0-0 state draw gives group 1's coach 2 (12 to 14) and group 3's coach nothing, while the
    // separate counter stays at 12.
    contabilizatecnicos(m, kEstadual, 0, 1, 0, 0);
    EXPECT_EQ(prestigio(m, 0), 14);
    EXPECT_EQ(prestigio(m, 1), 0);
    EXPECT_EQ(m.tecnicos[0].pontosrankingsemestadual, 12);

    // Continental cups: prestige and the last-result field in every phase.
    m.estado.competicaoatual = kContinental2;
    // A 1-1 Continental2 draw adds 3 at home (14 to 17) and 2 away (0 to 2); the 0-2 Continental1
    // away win then adds 5 (2 to 7).
    contabilizatecnicos(m, kContinental2, 0, 1, 1, 1);
    EXPECT_EQ(prestigio(m, 0), 17);
    EXPECT_EQ(prestigio(m, 1), 2);
    contabilizatecnicos(m, kContinental1, 0, 1, 0, 2);
    EXPECT_EQ(prestigio(m, 1), 7);
    // ultimoresultado is 1 for the winner and 2 for the loser.
    EXPECT_EQ(m.times[1].ultimoresultado, 1);
    EXPECT_EQ(m.times[0].ultimoresultado, 2);

    // Club world cup: a game and nothing else; friendlies and national teams: nothing.
    const int jogos = m.tecnicos[0].jogos[0];
    contabilizatecnicos(m, kMundialClubes, 0, 1, 3, 0);
    contabilizatecnicos(m, kAmistoso, 0, 1, 3, 0);
    contabilizatecnicos(m, kCopaMundo, 0, 1, 3, 0);
    EXPECT_EQ(m.tecnicos[0].jogos[0], jogos + 1);
    EXPECT_EQ(m.tecnicos[0].vitorias[0], 3);
}

TEST(Tecnicos, CarenciaEClubes) {
    Mundo m = teste::mundopequeno(1, 1);
    for (auto& s : m.tecnicos[0].clubes) s[0] = s[1] = s[2] = -1;
    m.tecnicos[0].carencia = 1;
    registratecnico(m, 0, 0, "j");
    registratecnico(m, 0, 0, "j");
    EXPECT_EQ(m.tecnicos[0].carencia, 0);
    for (int c : {4, 5, 6, 7}) registratecnico(m, 0, c, "time");
    EXPECT_EQ(m.tecnicos[0].clubes[0][2], 6);
    m.estado.temporada = 14;
    registratecnico(m, 0, 0, "t");
    EXPECT_EQ(m.tecnicos[0].titulos[10], 1);
    registratecnico(m, 5, 0, "j");  // no such coach: ignored
}

TEST(Ranking, TotaisEConfrontos) {
    Mundo m = teste::mundopequeno(2, 1);
    somatotaiscompeticao(m, kCopaNacional, 0, 1, 2, 2);
    somatotaiscompeticao(m, kCopaNacional, 1, 0, 3, 1);
    // totaiscompeticao[1] holds points, goals for and goals against. Club 0 drew 2-2 and lost 1-3,
    // giving 1 point, 3 scored and 5 conceded; club 1 drew and won, giving 4 points.
    EXPECT_EQ(m.times[0].totaiscompeticao[1][0], 1);
    EXPECT_EQ(m.times[1].totaiscompeticao[1][0], 4);
    EXPECT_EQ(m.times[0].totaiscompeticao[1][1], 3);
    EXPECT_EQ(m.times[0].totaiscompeticao[1][2], 5);
    somatotaiscompeticao(m, kAmistoso, 0, 1, 2, 0);
    somatotaiscompeticao(m, kCopaMundo, 0, 1, 2, 0);
    // Friendlies and the World Cup leave the totals where they were.
    EXPECT_EQ(m.times[0].totaiscompeticao[1][0], 1);
    registraconfronto(m, kAmistoso, 0, 1, 1, 0);
    registraconfronto(m, kContinental2, 1, 0, 0, 0);
    registraconfronto(m, kCopaMundo, 1, 0, 0, 0);
    // The friendly and Continental2 games are recorded but the World Cup game is not, so two
    // entries remain.
    ASSERT_EQ(m.confrontos.size(), 2u);
    EXPECT_EQ(m.confrontos[1].competicao, kContinental2);
    EXPECT_EQ(m.confrontos[1].temporada, 1);
}

TEST(Publico, SetoresERenda) {
    Mundo m = teste::mundopequeno(2, 1);
    m.estado.sistemadisputa = 4;
    m.precospadrao = precospadraoiniciais(4);
    for (int t = 0; t < 2; ++t) {
        m.times[t].capacidade[0] = 20000;
        m.times[t].capacidade[1] = 40000;
        m.times[t].capacidade[2] = 5000;
        m.times[t].capacidade[3] = 800;
        // Each sector takes the reference price for division 4 from the table built for system 4.
        for (int s = 0; s < 4; ++s) m.times[t].precoingresso[s] = m.precospadrao[4][s];
        m.times[t].divisao = 4;
    }
    m.estado.rodadaliga = m.estado.turnoliga = 1;
    // The crowd is drawn at random, so the bounds are checked over 200 draws.
    for (int i = 0; i < 200; ++i) {
        const auto a = calculapublico(m, kLiga, 0, 1, 0);
        // Division 4 limits every sector; the first round fills 50..79 % of the limit.
        EXPECT_LE(a[0], 2999);
        EXPECT_LE(a[1], 14999);
        EXPECT_LE(a[2], 999);
        EXPECT_LE(a[3], 149);
        EXPECT_GE(a[0], 1000);
        // Income is each sector's crowd times its ticket price, here 3, 10, 15 and 30.
        EXPECT_EQ(calcularenda(m, 0, a), a[0] * 3 + a[1] * 10 + a[2] * 15 + a[3] * 30);
    }
    // The club world cup draws no crowd at all.
    EXPECT_EQ(calculapublico(m, kMundialClubes, 0, 1, 0), (std::array<int, 4>{0, 0, 0, 0}));
    // National-team tournaments fill the host's 50 000 seats, fuller in the later phases.
    struct Fase {
        int fase, minimo, maximo;
    };
    for (const Fase& f : {Fase{1, 29000, 36000}, Fase{3, 37000, 44000}, Fase{5, 45000, 50000}})
        for (int tipo : {kCopaMundo, kCopaAmerica, kEurocopa}) {
            m.estado.fasetorneio = f.fase;
            const auto a = calculapublico(m, tipo, 0, 1, 0);
            EXPECT_GE(a[0] + a[1] + a[2] + a[3], f.minimo) << tipo << " " << f.fase;
            EXPECT_LE(a[0] + a[1] + a[2] + a[3], f.maximo) << tipo << " " << f.fase;
        }

    // A human club charging less than the reference fills more seats, never beyond the stadium.
    m.times[0].divisao = 1;
    m.times[1].divisao = 1;
    m.times[0].humano = 1;
    // With a later round and a human club at confidence 50, the price now moves the crowd.
    m.estado.rodadaliga = 5;
    m.times[0].confiancatorcida = 50;
    long barato = 0, caro = 0;
    for (int i = 0; i < 100; ++i) {
        for (int s = 0; s < 4; ++s) m.times[0].precoingresso[s] = m.precospadrao[1][s] - 2;
        const auto a = calculapublico(m, kLiga, 0, 1, 0);
        for (int s = 0; s < 4; ++s) EXPECT_LE(a[s], m.times[0].capacidade[s]);
        barato += a[1];
        for (int s = 0; s < 4; ++s) m.times[0].precoingresso[s] = m.precospadrao[1][s] + 2;
        caro += calculapublico(m, kLiga, 0, 1, 0)[1];
    }
    // 24 % more against 24 % fewer.
    EXPECT_GT(barato * 10, caro * 14);
}
