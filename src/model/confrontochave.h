#pragma once
// One tie of a knock-out bracket as the bracket screens draw it.

namespace tarvello {

struct TConfrontoChave {
    int coluna = 0;      // 0 for the bracket's first round, 1 for the next, ...
    int ordem = 0;       // place in its round, 0 from the top
    int ida = -1;        // index of the first leg in the match list
    int mandante = -1;   // home club of the first leg
    int visitante = -1;  // away club of the first leg
};

}  // namespace tarvello
