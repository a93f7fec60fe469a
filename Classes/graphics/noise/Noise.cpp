/*
 * Hashes whole numbers into repeatable pseudo-random values, averages neighbours, and blends
 * between the averages for fractional positions. The octave sum at the end stacks that blend at
 * doubling frequencies; nothing here keeps state, so equal arguments give equal results.
 */
#include "graphics/noise/Noise.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
// The coefficients of the hash's cubic polynomial.
constexpr std::uint32_t k_cubic = 15731;
constexpr std::uint32_t k_linear = 789221;
constexpr std::uint32_t k_constant = 1376312589;
constexpr std::uint32_t k_low31Bits = 0x7fffffff;
constexpr int k_scramblingShift = 13;
}  // namespace

float noise(int n) {
    // Unsigned arithmetic lets the products below wrap, where a signed overflow would be
    // undefined.
    auto m = static_cast<std::uint32_t>(n);
    m ^= m << k_scramblingShift;
    const std::uint32_t hash = (m * (m * m * k_cubic + k_linear) + k_constant) & k_low31Bits;
    // Scales 31 bits down to a width of 2. For n = 0 the hash is k_constant, and 1 - 1376312589 /
    // 2^30 is about -0.28.
    return 1.0f - static_cast<float>(hash) * 0x1p-30f;
}

float smoothedNoise1D(int n) {
    return noise(n) / 2.0f + noise(n - 1) / 4.0f + noise(n + 1) / 4.0f;
}

float cosineInterpolate(float a, float b, float t) {
    // The cosine flattens the blend at both ends, so joined segments show no corner: t = 0.25
    // gives a weight of about 0.146.
    return std::lerp(a, b, (1.0f - std::cos(std::numbers::pi_v<float> * t)) / 2.0f);
}

float interpolatedNoise1D(float x) {
    const int whole = static_cast<int>(x);
    return cosineInterpolate(smoothedNoise1D(whole), smoothedNoise1D(whole + 1), x - static_cast<float>(whole));
}

float perlinNoise1D(float x, float persistence, int octaves) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += interpolatedNoise1D(x) * amplitude;
        x *= 2.0f;
        amplitude *= persistence;
    }
    return sum;
}
