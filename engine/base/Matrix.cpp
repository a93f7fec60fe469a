/*
 * Builds, inverts and applies flat transforms; translation and scaling start from the identity, so
 * z and the entries they leave alone stay neutral.
 */
#include "engine/base/Matrix.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine {

Mat4 translation(Vec2 offset) {
    Mat4 result(1.0f);
    result[3].x = offset.x;
    result[3].y = offset.y;
    return result;
}

Mat4 scaling(float factor) {
    Mat4 result(1.0f);
    result[0].x = result[1].y = factor;
    return result;
}

Mat4 inverse(const Mat4& transform) {
    // A node scaled to nothing has no inverse; all of the world then maps to its origin.
    return glm::determinant(transform) != 0.0f ? glm::inverse(transform) : scaling(0.0f);
}

Rect transformRect(const Mat4& transform, const Rect& rect) {
    const Vec2 a = transformPoint(transform, rect.origin);
    const Vec2 b = transformPoint(transform, {rect.maxX(), rect.minY()});
    const Vec2 c = transformPoint(transform, {rect.minX(), rect.maxY()});
    // The fourth corner of a parallelogram follows from the other three. A unit square turned by
    // 90 degrees about the origin has (0, 0), (0, 1) and (-1, 0), hence (-1, 1).
    const Vec2 d = b + c - a;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

}
