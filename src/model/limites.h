#pragma once
// Bounds the game's own rules keep, shared by the rules that add to a value and by the check
// of a saved game, so that nothing the game can write is ever refused by its own loader.
#include <algorithm>
#include <cstdint>

namespace tarvello {

// Money of every kind (cash, prices, wages, finance columns): far enough inside 32 bits that a
// season's income or spending added to any stored amount still fits before it is clamped back.
// A club that reaches the limit stays there; no sum wraps round or saturates at 2^31.
inline constexpr int64_t kLimiteDinheiro = 1'000'000'000;

inline int32_t limitadinheiro(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -kLimiteDinheiro, kLimiteDinheiro));
}
// A price or wage: never negative.
inline int32_t limitapreco(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, kLimiteDinheiro));
}

// Seats of one stadium sector: the largest default plus every expansion a long game can pay for.
inline constexpr int64_t kMaxAssentos = 10'000'000;

// Highest season number a game may reach (and so the most editions of any tournament).
inline constexpr int kMaxTemporada = 100'000;

}  // namespace tarvello
