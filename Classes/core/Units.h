#pragma once

#include "engine/base/Geometry.h"

#include <box2d/b2_math.h>

// The physics counts in metres and in radians, counter-clockwise; nodes count in pixels and in degrees, clockwise.

inline constexpr float k_pixelsPerMetre = 32.0f;
inline constexpr float k_fixedStep = 1.0f / 60.0f;  // seconds

constexpr float toPixels(float metres) {
    return metres * k_pixelsPerMetre;
}
constexpr float toMetres(float pixels) {
    return pixels / k_pixelsPerMetre;
}
inline engine::Vec2 toPixels(const b2Vec2& metres) {
    return {toPixels(metres.x), toPixels(metres.y)};
}
inline b2Vec2 toMetres(const engine::Vec2& pixels) {
    return {toMetres(pixels.x), toMetres(pixels.y)};
}

using engine::toDegrees;
using engine::toRadians;

/// The rotation of a node that shows a body at this angle.
constexpr float toNodeRotation(float radians) {
    return -toDegrees(radians);
}
