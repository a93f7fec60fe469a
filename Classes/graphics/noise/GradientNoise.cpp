/*
 * Computes gradient noise in one to three dimensions from tables that the constructor fills. Each
 * noise function finds the cell around its point, picks a gradient for each corner through the
 * permutation, multiplies it with the way from that corner, and blends the results axis by axis.
 * The tables don't change afterwards, so equal points give equal values.
 */
#include "graphics/noise/GradientNoise.h"

#include <cmath>
#include <numeric>

#include "engine/base/Random.h"

namespace {

// -0.25 becomes 4095.75, hence cell 4095 and offset 0.75. Coordinates must not lie below -4096.
// The shift is a multiple of any power of two up to 4096, so it doesn't move the lattice for such
// periods.
constexpr float k_latticeOrigin = 4096.0f;  // keeps coordinates positive, so that truncating rounds down

float blend(float from, float to, float t) {
    return from + t * (to - from);
}

template <class Vector>
void divideByLength(Vector& vector, float length) {
    // Dividing a zero vector would fill it with NaN.
    if (length <= 0.0f) return;
    for (float& component : vector) component /= length;
}

}  // namespace

GradientNoise::GradientNoise(int period, long seed)
    : mask(period - 1), permutation(period), gradients1(period), gradients2(period), gradients3(period) {
    engine::random::seed(seed);
    // Multiples of 1 / period from -1 up to, but not including, 1. The order of the draws decides
    // the tables, so changing it changes the noise for a given seed.
    const auto draw = [period] {
        return static_cast<float>(engine::random::below(2 * period) - period) / static_cast<float>(period);
    };
    for (int i = 0; i < period; ++i) {
        gradients1[i] = draw();
        gradients2[i] = {draw(), draw()};
        gradients3[i] = {draw(), draw(), draw()};
        normalize2(gradients2[i]);
        normalize3(gradients3[i]);
    }
    std::iota(permutation.begin(), permutation.end(), 0);
    // Swapping keeps each index in the table exactly once.
    for (int i = period - 1; i > 0; --i) std::swap(permutation[i], permutation[engine::random::below(period)]);
}

void GradientNoise::normalize2(Point2& vector) {
    divideByLength(vector, std::hypot(vector[0], vector[1]));
}

void GradientNoise::normalize3(Point3& vector) {
    divideByLength(vector, std::hypot(vector[0], vector[1], vector[2]));
}

GradientNoise::Span GradientNoise::locate(float coordinate) const {
    const float shifted = coordinate + k_latticeOrigin;
    const int cell = static_cast<int>(shifted);
    const float offset = shifted - static_cast<float>(cell);
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease; an offset of
    // 0.25 gives 0.15625.
    return {cell, offset, offset * offset * (3.0f - 2.0f * offset)};
}

float GradientNoise::noise1(float coordinate) const {
    const Span x = locate(coordinate);
    // At a whole coordinate both the offset and the blend are 0, so the noise is 0 there.
    const auto corner = [&](int i) { return gradients1[shuffled(x.cell + i)] * (x.offset - i); };
    return blend(corner(0), corner(1), x.blend);
}

float GradientNoise::noise2(const Point2& point) const {
    const Span x = locate(point[0]);
    const Span y = locate(point[1]);
    const auto corner = [&](int i, int j) {
        // Each axis is added to the shuffled result of the one before. The sum may pass the end of
        // the table, and `shuffled` wraps it.
        const Point2& gradient = gradients2[shuffled(shuffled(x.cell + i) + y.cell + j)];
        return gradient[0] * (x.offset - i) + gradient[1] * (y.offset - j);
    };
    const auto row = [&](int j) { return blend(corner(0, j), corner(1, j), x.blend); };
    return blend(row(0), row(1), y.blend);
}

float GradientNoise::noise3(const Point3& point) const {
    const Span x = locate(point[0]);
    const Span y = locate(point[1]);
    const Span z = locate(point[2]);
    const auto corner = [&](int i, int j, int k) {
        const Point3& gradient = gradients3[shuffled(shuffled(shuffled(x.cell + i) + y.cell + j) + z.cell + k)];
        return gradient[0] * (x.offset - i) + gradient[1] * (y.offset - j) + gradient[2] * (z.offset - k);
    };
    // Eight corners become four rows, then two planes, then one value.
    const auto row = [&](int j, int k) { return blend(corner(0, j, k), corner(1, j, k), x.blend); };
    const auto plane = [&](int k) { return blend(row(0, k), row(1, k), y.blend); };
    return blend(plane(0), plane(1), z.blend);
}
