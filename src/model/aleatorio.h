#pragma once
// The world's one random generator: seeded once, so a seed reproduces a whole game.
#include <cmath>
#include <cstdint>

namespace tarvello {

class Aleatorio {
public:
    explicit Aleatorio(uint64_t semente = 1) { semeia(semente); }
    void semeia(uint64_t semente);
    // Uniform integer 0..n-1 ("random n"); 0 when n <= 0. Drawn about ten times a match
    // minute, hence inline.
    int sorteia(int n) {
        if (n <= 0) return 0;
        // Multiply-shift keeps the draw unbiased enough for n far below 2^32.
        const uint64_t x = proximo() >> 32;
        return static_cast<int>((x * static_cast<uint64_t>(n)) >> 32);
    }
    // Uniform real in [0, 1).
    double real();
    uint64_t proximo() {
        // xoshiro256**
        const uint64_t r = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return r;
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

// Nearest integer with ties to the even one, as every money and factor amount is taken.
// Called many times a match minute: adding and taking away 1.5 * 2^52 leaves x rounded to an
// integer in the default rounding mode, exactly as nearbyint does, without a library call.
inline int arredonda(double x) {
    constexpr double k = 6755399441055744.0;
    if (!(x > -0x1p51 && x < 0x1p51)) return static_cast<int>(std::nearbyint(x));
    const double y = x + k;
    return static_cast<int>(y - k);
}

// n / 100 to the nearest integer with ties to the even one: arredonda(n / 100.0) to the last
// bit (a hundredth of an integer is either exactly a half or at least 0.01 away from one, far
// beyond the error of the division in doubles), without the division's latency.
inline int64_t centesimo(int64_t n) {
    if (n < 0) return -centesimo(-n);
    const int64_t q = n / 100, r = n % 100;
    // Added as a 0 or 1 rather than branched on: which way it goes is a coin toss.
    return q + static_cast<int64_t>((r > 50) | ((r == 50) & ((q & 1) != 0)));
}

}  // namespace tarvello
