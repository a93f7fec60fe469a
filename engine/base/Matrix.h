/*
 * Declares flat transforms for points and rectangles, kept in a 4 by 4 matrix.
 */
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/base/Geometry.h"

namespace engine {

using Mat4 = glm::mat4;

inline const Mat4 k_identity(1.0f);

Mat4 translation(Vec2 offset);
Mat4 scaling(float factor);
Mat4 inverse(const Mat4& transform);

// Columns 0 and 1 hold the images of the axes, column 3 the offset.
inline Vec2 transformPoint(const Mat4& m, Vec2 p) {
    return {m[0].x * p.x + m[1].x * p.y + m[3].x, m[0].y * p.x + m[1].y * p.y + m[3].y};
}

/// The smallest upright rectangle around the transformed one.
Rect transformRect(const Mat4& transform, const Rect& rect);

}
