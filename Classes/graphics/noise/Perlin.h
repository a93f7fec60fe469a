#pragma once

#include <optional>

#include "graphics/noise/GradientNoise.h"

/// Gradient noise with a seed of its own, summed over octaves. Its first use reseeds the shared generator.
class Perlin {
public:
    Perlin(int octaveCount, float baseFrequency, float baseAmplitude, int tableSeed)
        : octaves(octaveCount), frequency(baseFrequency), amplitude(baseAmplitude), seed(tableSeed) {}

    float noise1(float x) { return getLattice().noise1(x); }
    float noise2(const GradientNoise::Point2& point) { return getLattice().noise2(point); }
    float noise3(const GradientNoise::Point3& point) { return getLattice().noise3(point); }
    float perlin_noise_2D(GradientNoise::Point2 point);

private:
    const GradientNoise& getLattice();

    int octaves;
    float frequency;
    float amplitude;
    int seed;
    std::optional<GradientNoise> lattice;
};
