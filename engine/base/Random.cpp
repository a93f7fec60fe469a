/*
 * Draws numbers from a single 48-bit linear congruential state, which each call to next advances,
 * so a result depends on how many draws came before it.
 */
#include "engine/base/Random.h"

#include <cstdint>
#include <optional>

#include "engine/platform/Clock.h"

namespace engine::random {
namespace {
constexpr std::uint64_t k_multiplier = 0x5DEECE66D;
constexpr std::uint64_t k_increment = 0xB;
constexpr std::uint64_t k_stateMask = (std::uint64_t{1} << 48) - 1;
constexpr std::uint64_t k_seedLowBits = 0x330E;
constexpr long k_fractionMask = 0x7FFF;

// Our own state rather than the C library's, which any other library could draw from.
std::uint64_t s_state = k_seedLowBits;
std::optional<long> s_fixedSeed;
}

void seed(long value) {
    // The mask keeps 48 bits, so only the low 32 bits of the seed count.
    s_state = (static_cast<std::uint64_t>(value) << 16 | k_seedLowBits) & k_stateMask;
}

void seedFromClock() {
    seed(s_fixedSeed.value_or(clock::wallSeconds()));
}

void setFixedSeed(long value) {
    s_fixedSeed = value;
    seed(value);
}

long next() {
    s_state = (s_state * k_multiplier + k_increment) & k_stateMask;
    // Keeps the top 31 of the 48 bits.
    return static_cast<long>(s_state >> 17);
}

float fraction() {
    return static_cast<float>(next() & k_fractionMask) / k_fractionMask;
}

float range(float low, float high) {
    return low + fraction() * (high - low);
}

int below(int count) {
    // A count that is not positive draws nothing and leaves the sequence where it was.
    return count > 0 ? static_cast<int>(next() % count) : 0;
}

}
