/*
 * Season-turn age rules: a retirement chance looked up by age band, and a youngster's age drawn
 * from a 0..99 roll.
 */
#include "model/idades.h"

namespace tarvello {

int chanceaposentadoria(int idade, bool goleiro) {
    if (idade <= 35) return 0;
    if (idade >= 49) return 100;
    struct Faixa {
        int ate, linha, goleiro;
    };
    static constexpr Faixa kFaixas[] = {{36, 39, 29}, {38, 49, 39}, {40, 59, 49}, {42, 69, 64},
                                        {44, 79, 69}, {46, 89, 89}, {48, 96, 94}};
    // Bands are tried in ascending order. Age 37 falls into the band up to 38, giving 49 percent,
    // or 39 for a goalkeeper.
    for (const Faixa& f : kFaixas)
        if (idade <= f.ate) return goleiro ? f.goleiro : f.linha;
    return 100;
}

int idadejuvenil(int sorteio) {
    if (sorteio < 35) return 20;
    if (sorteio < 65) return 19;
    if (sorteio < 85) return 18;
    return 17;
}

}  // namespace tarvello
