// Properties every match must keep, checked after every minute of many seeded matches in both
// modes, and the check itself.
#include <gtest/gtest.h>

#include "match/verificacao.h"
#include "mundoteste.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {
// Joins the checker's messages one per line, so comparing with "" passes only when nothing was
// found and a failure prints every broken rule.
std::string junta(const std::vector<std::string>& erros) {
    std::string r;
    for (const auto& e : erros) r += e + "\n";
    return r;
}
}  // namespace

// Forty seeds, each with ten default clubs plus clubs 10 and 11 of strength 75, level 20, played
// instantly over five days; after each day the check must find nothing and each match's possession
// must total exactly 90.
TEST(Invariantes, PartidasInstantaneas) {
    InteracaoComputador ia;
    for (uint64_t semente = 1; semente <= 40; ++semente) {
        Mundo m = mundo(10, semente);
        criatime(m, Elenco{.forca = 75, .nivel = 20});
        criatime(m, Elenco{.forca = 75, .nivel = 20});
        for (int dia = 0; dia < 5; ++dia) {
            preparadia(m, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}});
            simulainstantaneo(m, ia);
            ASSERT_EQ(junta(verificadiajogo(m)), "") << "semente " << semente << " dia " << dia;
            for (const auto& g : m.diajogo.jogos) EXPECT_EQ(g.posse[0] + g.posse[1], 90);
            proximodia(m);
        }
    }
}

// Matches are played tick by tick with one human club and the half-time pause on; seeds divisible
// by 3 play a friendly instead of a league match.
TEST(Invariantes, PartidasExibidasMinutoAMinuto) {
    InteracaoComputador ia;
    for (uint64_t semente = 1; semente <= 30; ++semente) {
        Mundo m = mundo(8, semente * 31);
        m.estado.competicaoatual = semente % 3 == 0 ? kAmistoso : kLiga;
        m.times[0].humano = 1;
        m.estado.numtecnicoshumanos = 1;
        m.estado.verintervalo = 1;
        preparadia(m, {{0, 1}, {2, 3}, {4, 5}, {6, 7}});
        iniciapartidas(m);
        int minutos = 0;
        for (;;) {
            const EstadoMinuto e = minuto(m, ia);
            ++minutos;
            ASSERT_EQ(junta(verificadiajogo(m)), "")
                << "semente " << semente << " tique " << minutos;
            if (e == EstadoMinuto::Fim) break;
        }
        // Possession may run past 90 by at most 2 + 3 + 8 = 13 minutes, and every event minute
        // must lie between 1 and 90 + 3 + 8 = 101.
        EXPECT_EQ(minutos, 102);
        for (const auto& g : m.diajogo.jogos) {
            EXPECT_GE(g.posse[0] + g.posse[1], 90);
            EXPECT_LE(g.posse[0] + g.posse[1], 90 + 2 + 3 + 8);
        }
        for (const auto& e : m.diajogo.eventos) {
            EXPECT_GE(e.minuto, 1);
            EXPECT_LE(e.minuto, 90 + 3 + 8);
        }
    }
}

// Each corruption is made, its report is checked, and then it is undone, so every later check
// starts from a day that passes.
TEST(Invariantes, VerificacaoApontaEstadosCorrompidos) {
    InteracaoComputador ia;
    Mundo m = mundo(2, 3);
    preparadia(m, {{0, 1}});
    simulainstantaneo(m, ia);
    ASSERT_TRUE(verificadiajogo(m).empty());
    TEscalacao& r = *linhade(m, 0);
    TJogos& g = m.diajogo.jogos[0];

    // One more in the midfield count, or one extra away goal, must each give exactly one message.
    ++r[kSlotMeio];
    EXPECT_EQ(verificadiajogo(m).size(), 1u);
    --r[kSlotMeio];
    ++g.gols[1];
    EXPECT_EQ(verificadiajogo(m).size(), 1u);
    --g.gols[1];
    const int banco = r[kUltimoBanco];
    // Copying starter slot 3 into the last bench slot puts the same player in the line-up twice.
    r[kUltimoBanco] = r[3];
    EXPECT_EQ(verificadiajogo(m).size(), 1u);
    r[kUltimoBanco] = banco;
    int emjogo = 0;
    // Takes the first of slots 1 to 11 who played today; the loop stops once emjogo is non-zero.
    for (int s = 1; s <= 11 && !emjogo; ++s)
        if (m.jogadores[r[s]].jogouhoje) emjogo = r[s];
    ASSERT_GT(emjogo, 0);
    const double ate = m.jogadores[emjogo].contusaoate;
    // An injury running a week past today, on a player still counted as playing, must be reported.
    m.jogadores[emjogo].contusaoate = hojedodia(m) + 7;
    EXPECT_FALSE(verificadiajogo(m).empty());
    m.jogadores[emjogo].contusaoate = ate;
    // A player taken off behind the kept on-pitch marks' back is pointed out.
    m.jogadores[emjogo].jogouhoje = 0;
    EXPECT_NE(junta(verificadiajogo(m))
                  .find("marca em campo errada do jogador " + std::to_string(emjogo)),
              std::string::npos);
    m.jogadores[emjogo].jogouhoje = 1;
    // So is a player who changed clubs without the squad lists knowing.
    ASSERT_TRUE(verificadiajogo(m).empty());
    (void)elencoatual(m, 0);
    const int deixa = elencoatual(m, 0).front();
    m.jogadores[deixa].time = 1;
    // One player's club changed behind the lists' back is counted once for each of the two clubs'
    // lists, and clearing the kept line-ups still leaves both messages.
    EXPECT_EQ(verificadiajogo(m).size(), 2u);  // both clubs' lists
    m.jogadores[deixa].time = 0;
    m.diajogo.escalacoes.clear();
    EXPECT_EQ(verificadiajogo(m).size(), 2u);
    // A suspension, three yellow cards or a day's mark given behind the lists' back: serving
    // the suspensions or ending the day would miss that player.
    const int fora = elencoatual(m, 1).back();
    ASSERT_FALSE(tempunicao(m.jogadores[fora]));
    (void)punicoespendentes(m);
    encerradia(m);  // the whole table once; from then on the day's list is trusted
    ASSERT_TRUE(verificadiajogo(m).empty());
    const std::string suspenso = "suspensão do jogador " + std::to_string(fora) + " fora da lista";
    const std::string marcado = "jogador marcado hoje fora da lista do dia " + std::to_string(fora);
    // A case writes 1 to one field of player fora and expects its message, then writes 0 and
    // expects an empty check; the suspension and the three yellow cards share one message, the
    // match cards and the played flag the other.
    struct Caso {
        void (*marca)(TJogador&, int valor);
        const std::string& erro;
    };
    const Caso casos[] = {
        {[](TJogador& j, int v) { j.suspensao[kCopaNacional] = v; }, suspenso},
        {[](TJogador& j, int v) { j.amarelos[kEstadual] = 3 * v; }, suspenso},
        {[](TJogador& j, int v) { j.cartoespartida = v; }, marcado},
        {[](TJogador& j, int v) { j.jogouhoje = static_cast<uint8_t>(v); }, marcado},
    };
    for (const Caso& c : casos) {
        c.marca(m.jogadores[fora], 1);
        EXPECT_NE(junta(verificadiajogo(m)).find(c.erro), std::string::npos) << c.erro;
        c.marca(m.jogadores[fora], 0);
        EXPECT_TRUE(verificadiajogo(m).empty());
    }
}
