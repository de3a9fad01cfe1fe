#include "competitions/chaves.h"

#include "competitions/copas.h"
#include "competitions/partidas.h"
#include "model/mundo.h"
#include "model/registros.h"

namespace tarvello {

namespace {

constexpr int kPrimeiraFaseCopa = 1;
constexpr int kFinalCopa = 5;
constexpr int kOitavasContinental = 4;
constexpr int kFinalContinental = 7;

}  // namespace

std::vector<TConfrontoChave> confrontosdachave(const Mundo& m, int competicao, int liga,
                                               int primeira, int ultima, int quantas) {
    std::vector<TConfrontoChave> r;
    const int partidas = static_cast<int>(m.partidas.size());
    for (int fase = primeira; fase <= ultima; ++fase) {
        const int noturno = quantas >> (fase - primeira);
        const int primeiro = procurajogo(m, liga, competicao, fase);
        if (primeiro < 0) continue;
        for (int k = 0; k < noturno; ++k) {
            const int i = primeiro + 2 * k;
            if (i + 1 >= partidas) break;
            const TPartida& ida = m.partidas[static_cast<size_t>(i)];
            const TPartida& volta = m.partidas[static_cast<size_t>(i + 1)];
            if (ida.competicao != competicao || ida.liga != liga || ida.rodada != fase ||
                volta.rodada != fase)
                break;
            r.push_back({fase - primeira, k, i, ida.mandante, ida.visitante});
        }
    }
    return r;
}

std::vector<TConfrontoChave> confrontoscopanacional(const Mundo& m, int liga) {
    if (liga < 0 || liga >= static_cast<int>(m.ligas.size())) return {};
    // Without a first phase the cup opens at the round of 16: its columns stay where a full cup
    // has them.
    const bool primeirafase = copacomprimeirafase(m, liga);
    const int de = primeirafase ? kPrimeiraFaseCopa : kPrimeiraFaseCopa + 1;
    std::vector<TConfrontoChave> r =
        confrontosdachave(m, kCopaNacional, liga, de, kFinalCopa, 16 >> (de - 1));
    if (!primeirafase)
        for (TConfrontoChave& c : r) ++c.coluna;
    return r;
}

std::vector<TConfrontoChave> confrontoscontinentais(const Mundo& m, int competicao,
                                                    int confederacao) {
    return confrontosdachave(m, competicao, confederacao, kOitavasContinental, kFinalContinental,
                             8);
}

}  // namespace tarvello
