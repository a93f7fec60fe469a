#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <optional>
#include <vector>

class b2PolygonShape;

/// Cutting a convex polygon in two along a straight line.
namespace PolygonCut {
using Outline = std::vector<b2Vec2>;

/// The two counter-clockwise halves on either side of the line through two points of the polygon's edge, or nothing
/// when one of them would be no sound shape for a fixture.
std::optional<std::array<Outline, 2>> splitFixture(const b2PolygonShape& polygon, const b2Vec2& entry,
                                                   const b2Vec2& exit);

/// Positive when `point` is left of the line.
float det(const b2Vec2& from, const b2Vec2& to, const b2Vec2& point);

/// Positive for a counter-clockwise outline.
float getArea(const Outline& outline);

/// Puts the corners of a convex polygon in the order that shapes need: counter-clockwise when y points up.
Outline arrangeClockwise(Outline points);

bool areVerticesAcceptable(const Outline& outline);
}  // namespace PolygonCut
