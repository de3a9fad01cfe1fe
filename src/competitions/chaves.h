#pragma once
// The ties of a two-legged knock-out already drawn, round by round, for the bracket screens.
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

}  // namespace tarvello
