// Season-sized runs between clubs of different strengths: figures printed for the record and
// checked only against loose sanity bounds.
#include <gtest/gtest.h>

#include <cstdio>

#include "mundoteste.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// Running totals over every match of every seed; confere reads only their ratios to partidas and
// two comparisons, so each field must be filled once per match or per event.
struct Totais {
    int partidas = 0, gols = 0, mandante = 0, empates = 0, visitante = 0;
    // amarelos also counts second yellows, and vermelhos counts both second yellows and straight
    // reds, so vermelhos is never larger than the red events seen.
    int amarelos = 0, vermelhos = 0, contusoes = 0, faltas = 0, falta = 0, contra = 0;
    int golsfortes = 0, golsfracos = 0;
};

// Ten clubs from weak to strong play each other on 18 days, repeated with several seeds.
Totais temporadas(bool exibido, int sementes) {
    Totais t;
    InteracaoComputador ia;
    for (int s = 1; s <= sementes; ++s) {
        // Each seed starts a world with no clubs (first argument 0), so the ten clubs created next
        // take indexes 0..9.
        Mundo m = mundo(0, 1000 + s);
        // Strength rises by 5 and level by 1 per club: club 0 is strength 40 and level 8, club 9
        // is strength 85 and level 17.
        for (int i = 0; i < 10; ++i) criatime(m, Elenco{.forca = 40 + 5 * i, .nivel = 8 + i});
        for (int dia = 0; dia < 18; ++dia) {
            std::vector<std::pair<int, int>> pares;
            for (int i = 0; i < 5; ++i) {
                // Rotating pairing in which each club plays exactly once a day: on day 0 the pairs
                // are (0,9) (1,8) (2,7) (3,6) (4,5), and adding dia shifts all ten indexes
                // together.
                int a = (i + dia) % 10, b = (9 - i + dia) % 10;
                // Odd days swap the sides, so home advantage is spread over both clubs of a
                // pairing rather than always favouring the same one.
                if (dia % 2) std::swap(a, b);
                pares.push_back({a, b});
            }
            preparadia(m, pares);
            if (exibido)
                jogaexibido(m, ia);
            else
                simulainstantaneo(m, ia);
            for (const auto& g : m.diajogo.jogos) {
                ++t.partidas;
                t.gols += g.gols[0] + g.gols[1];
                if (g.gols[0] > g.gols[1])
                    ++t.mandante;
                else if (g.gols[0] == g.gols[1])
                    ++t.empates;
                else
                    ++t.visitante;
                t.faltas += g.faltas[0] + g.faltas[1];
                for (int lado = 1; lado <= 2; ++lado) {
                    // Indexes 5..9 are the clubs created with strength 65..85, so golsfortes must
                    // come out above golsfracos in confere.
                    if (g.time(lado) >= 5)
                        t.golsfortes += g.gols[lado - 1];
                    else
                        t.golsfracos += g.gols[lado - 1];
                }
            }
            for (const auto& e : m.diajogo.eventos) {
                if (e.tipo == kEvAmarelo) ++t.amarelos;
                // A second yellow adds to both counters, since the card is shown and the player is
                // sent off.
                if (e.tipo == kEvSegundoAmarelo) {
                    ++t.amarelos;
                    ++t.vermelhos;
                }
                if (e.tipo == kEvVermelhoDireto) ++t.vermelhos;
                if (e.tipo == kEvContusao) ++t.contusoes;
                if (e.tipo == kEvGolFalta) ++t.falta;
                if (e.tipo == kEvGolContra) ++t.contra;
            }
            // Advances the world before the next day is prepared with preparadia.
            proximodia(m);
        }
    }
    return t;
}

void imprime(const char* nome, const Totais& t) {
    // Converted to double so every rate below is a real per-match average, not integer division.
    const double n = t.partidas;
    std::printf(
        "%s: %d partidas, gols/partida %.2f, mandante %.1f%% empate %.1f%% visitante %.1f%%, "
        "amarelos %.2f vermelhos %.3f contusões %.3f faltas %.1f gols de falta %.3f contra %.3f "
        "(gols dos fortes %d, dos fracos %d)\n",
        nome, t.partidas, t.gols / n, 100 * t.mandante / n, 100 * t.empates / n,
        100 * t.visitante / n, t.amarelos / n, t.vermelhos / n, t.contusoes / n, t.faltas / n,
        t.falta / n, t.contra / n, t.golsfortes, t.golsfracos);
}

// The bounds are deliberately wide so the test catches broken simulation (no goals, no cards, no
// home advantage) rather than tuning drift.
void confere(const Totais& t) {
    const double n = t.partidas;
    EXPECT_GT(t.gols / n, 0.8);
    EXPECT_LT(t.gols / n, 6.0);
    EXPECT_GT(t.mandante, t.visitante);
    EXPECT_GT(t.empates / n, 0.05);
    EXPECT_GT(t.amarelos / n, 0.05);
    EXPECT_LT(t.amarelos / n, 8.0);
    EXPECT_LT(t.vermelhos / n, 1.0);
    EXPECT_GT(t.contusoes / n, 0.01);
    EXPECT_LT(t.contusoes / n, 2.0);
    EXPECT_GT(t.golsfortes, t.golsfracos);
}

}  // namespace

TEST(Plausibilidade, ModoInstantaneo) {
    // Thirty seeds of 90 matches each (18 days of 5 matches) in instant mode.
    const Totais t = temporadas(false, 30);
    imprime("instantâneo", t);
    confere(t);
}

TEST(Plausibilidade, ModoExibido) {
    // Ten seeds through the shown-match driver, which goes minute by minute.
    const Totais t = temporadas(true, 10);
    imprime("exibido", t);
    confere(t);
}
