#pragma once

#include "engine/base/Geometry.h"

/// A colour of light: 0 to 1 a channel, or more.
struct Rgb {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;

    constexpr bool operator==(const Rgb&) const = default;
    constexpr engine::Color4F withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr engine::Color3 toTint() const {
        return {engine::toByte(r * 255), engine::toByte(g * 255), engine::toByte(b * 255)};
    }
};
