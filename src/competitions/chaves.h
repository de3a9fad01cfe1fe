#pragma once
// The ties of the knock-out brackets as the bracket screens draw them: the two-legged rounds of
// the national and continental cups, and the single-match rounds of the national-team tournaments
// and the club world cup.
#include <string>
#include <vector>

#include "model/confrontochave.h"

namespace tarvello {

struct Mundo;

// The drawn ties of rounds `primeira`..`ultima` of a competition in one league (or
// confederation): round `primeira` has `quantas` ties, each later round half as many. A tie is
// read from its two legs, stored one after the other from the round's first match; a round not
// drawn yet, or one whose matches do not follow that order, gives no ties.
std::vector<TConfrontoChave> confrontosdachave(const Mundo& m, int competicao, int liga,
                                               int primeira, int ultima, int quantas);

// The national cup of league `liga` from its first phase (from the round of 16 when the cup
// has no first phase) to the final; column 0 is the first phase.
std::vector<TConfrontoChave> confrontoscopanacional(const Mundo& m, int liga);

// A continental cup's knock-out rounds, from the round of 16 to the final.
std::vector<TConfrontoChave> confrontoscontinentais(const Mundo& m, int competicao,
                                                    int confederacao);

// What an undecided place (`lado` 1 or 2) of national-team tournament tie `chave` (1-based)
// reads: "1º Grupo A ", "2º melhor 3º col. ", "Vencedor jogo 1 ", "Perdedor jogo 6 ", ...
std::string vagachavetorneio(int competicao, int chave, int lado);

// The season's national-team tournament from its first knock-out round to the final, each tie
// numbered as the game numbers it, with its city and, until decided, where its teams come from.
// The first round is ordered so that each later tie sits between the two ties that feed it; the
// third-place match is the column after the final. Empty when the season has no tournament.
std::vector<TConfrontoChave> confrontostorneio(const Mundo& m);

// The club world cup: quarter-finals (column 0), semi-finals (1), final (2) and the third-place
// match (3), one tie a box, with city and result once its match is on the list. Empty until the
// draw has put the quarter-finals on the season's match list.
std::vector<TConfrontoChave> confrontosmundial(const Mundo& m);

// Whether the season plays a club world cup: its calendar gives it dates (the competition is on
// and the season is not the first).
bool temporadatemmundial(const Mundo& m);

}  // namespace tarvello
