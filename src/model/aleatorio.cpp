#include "model/aleatorio.h"

#include <cmath>

namespace tarvello {

void Aleatorio::semeia(uint64_t semente) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    uint64_t z = semente;
    for (auto& s : s_) {
        z += 0x9E3779B97F4A7C15ULL;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        s = x ^ (x >> 31);
    }
}

double Aleatorio::real() { return static_cast<double>(proximo() >> 11) * 0x1.0p-53; }

}  // namespace tarvello
