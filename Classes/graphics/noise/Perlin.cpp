/*
 * Sums octaves of gradient noise, doubling the frequency and halving the strength each time, over
 * a lattice that is built at the first sample and then kept.
 */
#include "graphics/noise/Perlin.h"

namespace {
constexpr int k_period = 1024;
}

const GradientNoise& Perlin::getLattice() {
    if (!lattice) lattice.emplace(k_period, seed);
    return *lattice;
}

float Perlin::perlin_noise_2D(GradientNoise::Point2 point) {
    float sum = 0.0f;
    float scale = frequency;
    float strength = amplitude;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += noise2({point[0] * scale, point[1] * scale}) * strength;
        scale *= 2.0f;
        strength /= 2.0f;
    }
    return sum;
}
