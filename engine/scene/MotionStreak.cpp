/*
 * Turns a moving head position into a fading strip of quads. Setting the position only records the
 * head; update then ages the stored points, drops the spent ones and appends the head if it has
 * moved far enough. Drawing joins neighbouring points, oldest first.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>

namespace engine {

MotionStreak::MotionStreak(float fade, float segment, float width, Color3 tint, Texture* ribbon)
    : texture(ribbon), fadeSeconds(fade), minimumSegment(segment), strokeWidth(width) {
    setColor(tint);
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    // With a fade of 0.5 s, a dt of 0.1 takes 0.2 off a life of 1. A fade of zero or less ends it
    // at once, without a division by zero.
    for (Point& point : points) point.life -= fadeSeconds > 0.0f ? dt / fadeSeconds : 1.0f;
    std::erase_if(points, [](const Point& point) { return point.life <= 0.0f; });

    const bool hasMoved = head && (!lastAdded || (*head - *lastAdded).length() > std::max(minimumSegment, 0.0f));
    if (!hasMoved) return;
    points.push_back({*head});
    lastAdded = head;
}

std::array<Vertex, 2> MotionStreak::crossSection(std::size_t index) const {
    const Vec2 before = points[index > 0 ? index - 1 : 0].position;
    const Vec2 after = points[std::min(index + 1, points.size() - 1)].position;
    const Vec2 side = (after - before).normalized().perpendicular() * (strokeWidth / 2.0f);
    const Point& point = points[index];
    const Color4 tint = premultiplied(getDisplayedColor(), toByte(point.life * getDisplayedOpacity()));
    // Runs from 0 at the oldest point to 1 at the newest; draw() calls this with two points or
    // more, so the divisor is not zero.
    const float along = static_cast<float>(index) / static_cast<float>(points.size() - 1);
    return {{{point.position - side, {0.0f, along}, tint}, {point.position + side, {1.0f, along}, tint}}};
}

void MotionStreak::draw(Renderer& renderer, const Mat4& transform) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [a, b] = crossSection(i - 1);
        const auto [c, d] = crossSection(i);
        renderer.addQuad({texture, nullptr, blend, getGlobalZOrder()}, {a, b, c, d}, transform);
    }
}

}
