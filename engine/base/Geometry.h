/*
 * Supplies plain value types for points, sizes, rectangles and colours, with the arithmetic on
 * them. A Rect joins a Vec2 origin, its lower left corner, to a Size, and fractions such as
 * k_anchorCenter pick points inside either. Float colours become byte colours through toByte,
 * which does the clamping. The types share no state.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float k_pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (k_pi / 180.0f);
}
constexpr float toDegrees(float radians) {
    return radians * (180.0f / k_pi);
}

/// A point or a direction, y up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, so results of float arithmetic that differ in the last bit are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
    // Positive when v points counter-clockwise of this vector: (1, 0) cross (0, 1) is 1. Parallel
    // vectors give 0.
    constexpr float cross(Vec2 v) const { return x * v.y - y * v.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    /// Turned a quarter counter-clockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    // Takes a square root; where lengths are only compared, lengthSquared does without it.
    float length() const { return std::sqrt(lengthSquared()); }
    /// Radians counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return lengthSquared() > 0.0f ? *this / length() : Vec2{}; }
    // The reverse of angle() for unit vectors: 0 gives (1, 0), and a quarter turn gives about (0,
    // 1).
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

constexpr Vec2 k_anchorCenter{0.5f, 0.5f};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 center() const { return toVec2() / 2.0f; }
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
    // The edges belong to the rectangle, so one of zero size still contains its origin. With a
    // negative width or height it contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& r) const {
        // Touching is enough: spans of 0 to 10 and 10 to 20 intersect.
        return r.minX() <= maxX() && r.maxX() >= minX() && r.minY() <= maxY() && r.maxY() >= minY();
    }
};

/// A tint: 0 to 255 a channel.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with opacity: 0 to 255 a channel.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color4&) const = default;
};

/// Rounds down into 0 to 255.
constexpr std::uint8_t toByte(float value) {
    // The limits are tested first, since converting a float outside the byte's range is undefined.
    // 127.9 gives 127; NaN fails both tests and gives 0.
    return value >= 255.0f ? 255 : value > 0.0f ? static_cast<std::uint8_t>(value) : 0;
}

/// A colour with opacity: 0 to 1 a channel.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color4F&) const = default;
    // Channels may exceed 1 until here: 1.5 * 255 = 382.5 becomes 255, while 0.5 becomes 127.
    constexpr Color4 toBytes() const { return {toByte(r * 255), toByte(g * 255), toByte(b * 255), toByte(a * 255)}; }
};

constexpr Color3 k_white{255, 255, 255};
constexpr Color3 k_black{0, 0, 0};
constexpr Color3 k_red{255, 0, 0};
constexpr Color3 k_green{0, 255, 0};

}
