#pragma once
// One tie of a knock-out bracket as the bracket screens draw it.
#include <array>
#include <string>

namespace tarvello {

struct TConfrontoChave {
    int coluna = 0;      // 0 for the bracket's first round, 1 for the next, ...
    int ordem = 0;       // place in its round, 0 from the top
    int ida = -1;        // index of the first leg in the match list
    int mandante = -1;   // home club of the first leg
    int visitante = -1;  // away club of the first leg
    // Single-match ties (national-team tournaments, club world cup): the tie's number, which the
    // undecided places of later ties refer to (0 when the bracket does not number its ties), the
    // result text once played (ida is -1 there) and the city of the match.
    int jogo = 0;
    std::string resultado;
    std::string local;
    // What a side reads while its club is not known yet (empty: a blank place).
    std::array<std::string, 2> vagas;
};

}  // namespace tarvello
