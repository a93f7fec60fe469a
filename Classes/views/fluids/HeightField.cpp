/*
 * Simulates waves with two buffers, the current heights and the previous ones. A step first
 * carries the inner columns on by their momentum, then blends neighbours and damps, which draws
 * the heights towards zero. A splash only raises or lowers one current height, which the next step
 * also reads as speed.
 */
#include "views/fluids/HeightField.h"

#include <algorithm>

namespace {
constexpr int k_minColumns = 2;
constexpr float k_momentum = 0.98f;
constexpr float k_ownWeight = 0.8f;
constexpr float k_damping = 0.99f;
constexpr float k_maxSplashSpeed = 50.0f;
}  // namespace

// Reads previous to fill current, so previous must stay declared first.
HeightField::HeightField(int columnCount) : previous(std::max(columnCount, k_minColumns)), current(previous) {}

void HeightField::integrate() {
    verlet();
    diffuse();
}

void HeightField::verlet() {
    for (std::size_t i = 1; i + 1 < current.size(); ++i) {
        // From 8 to 10 the next height is 10 + 0.98 * 2 = 11.96. It overwrites the older buffer,
        // which the swap then makes current.
        previous[i] = current[i] + k_momentum * (current[i] - previous[i]);
    }
    previous.swap(current);
}

void HeightField::diffuse() {
    float left = current.front();
    for (std::size_t i = 0; i < current.size(); ++i) {
        const float own = current[i];
        const float right = current[std::min(i + 1, current.size() - 1)];
        current[i] = (own * k_ownWeight + (1.0f - k_ownWeight) * (left + right) / 2) * k_damping;
        // The row is overwritten in place, so the next column needs this one's height from before
        // the blend.
        left = own;
    }
}

void HeightField::makeSplash(float place, float speed) {
    const int last = static_cast<int>(current.size()) - 1;
    const int column = static_cast<int>(std::clamp(place, 0.0f, 1.0f) * static_cast<float>(last));
    // With two columns, last is 1 and the outer max wins, so the splash lands on index 1.
    current[std::max(std::min(column, last - 1), 1)] += std::clamp(speed, -k_maxSplashSpeed, k_maxSplashSpeed);
}
