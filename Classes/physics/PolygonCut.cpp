/*
 * Deals a convex polygon's corners out to the two sides of a cutting line, orders each half and
 * gives up the cut if either is unfit. The corners are read in the shape's local coordinates, so
 * the cut points must be local too. The sign of det decides both the side of a corner and the turn
 * at it.
 */
#include "physics/PolygonCut.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float k_minArea = 0.01f;  // square metres
}

namespace PolygonCut {

std::optional<std::array<Outline, 2>> splitFixture(const b2PolygonShape& polygon, const b2Vec2& entry,
                                                   const b2Vec2& exit) {
    std::array<Outline, 2> halves{Outline{entry, exit}, Outline{entry, exit}};
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2& vertex = polygon.m_vertices[i];
        // Both halves already hold the cut points, so they share that edge. A corner exactly on
        // the line goes to the second half.
        halves[det(entry, exit, vertex) > 0.0f ? 0 : 1].push_back(vertex);
    }
    for (Outline& half : halves) {
        half = arrangeClockwise(std::move(half));
        if (!areVerticesAcceptable(half)) return std::nullopt;
    }
    return halves;
}

float det(const b2Vec2& from, const b2Vec2& to, const b2Vec2& point) {
    return b2Cross(to - from, point - from);
}

float getArea(const Outline& outline) {
    float twiceArea = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) twiceArea += b2Cross(outline[i], outline[(i + 1) % outline.size()]);
    return 0.5f * twiceArea;
}

Outline arrangeClockwise(Outline points) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, {}, [](const b2Vec2& point) { return std::pair(point.x, point.y); });
    const b2Vec2 left = points.front();
    const b2Vec2 right = points.back();
    const auto upperChain = std::stable_partition(points.begin() + 1, points.end() - 1,
                                                  [&](const b2Vec2& point) { return det(left, right, point) < 0.0f; });
    // The lower chain runs left to right and the upper one back: (0,0), (0,2), (2,0), (2,2)
    // becomes (0,0), (2,0), (2,2), (0,2).
    std::reverse(upperChain, points.end());
    return points;
}

bool areVerticesAcceptable(const Outline& outline) {
    const size_t count = outline.size();
    const float area = getArea(outline);
    if (count < 3 || count > b2_maxPolygonVertices || std::abs(area) <= k_minArea) return false;
    for (size_t i = 0; i < count; ++i) {
        const b2Vec2& from = outline[i];
        const b2Vec2& to = outline[(i + 1) % count];
        if (b2DistanceSquared(from, to) <= b2_epsilon * b2_epsilon) return false;
        // Multiplying by the area accepts either winding; corners in a straight line give 0 and
        // pass.
        if (det(from, to, outline[(i + 2) % count]) * area < 0.0f) return false;
    }
    return true;
}

}  // namespace PolygonCut
