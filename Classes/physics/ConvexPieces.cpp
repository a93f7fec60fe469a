/*
 * Splits an outline into convex polygons that Box2D accepts. convexPieces removes needless
 * corners, makes the winding counter-clockwise and has clipEars cut triangles off. It then grows
 * each piece by absorbing triangles that share an edge with it, and keeps the result if
 * isUsablePolygon agrees. Corner gives these steps a view of one vertex and its two neighbours,
 * wrapping round the ends.
 */
#include "physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float k_samePointDistance = b2_linearSlop;
constexpr float k_minThickness = 2 * b2_linearSlop;
constexpr float k_straightTurn = 1e-6f;  // square metres

/// Positive when the way from a over b to c turns left.
float turn(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (1,1) gives 1.
    return b2Cross(b - a, c - b);
}

struct Corner {
    b2Vec2 before, at, after;

    Corner(const Polygon& polygon, std::size_t index)
        : before(polygon[(index + polygon.size() - 1) % polygon.size()]),
          at(polygon[index]),
          after(polygon[(index + 1) % polygon.size()]) {}

    float bend() const { return turn(before, at, after); }
    // Only the gap to the next corner is measured, since the previous corner checks its own. A
    // spike that folds straight back also has no bend and counts as needless.
    bool isNeedless() const { return b2Distance(at, after) < k_samePointDistance || std::abs(bend()) < k_straightTurn; }

    // Expects a counter-clockwise triangle; a point on its border is covered. Points equal to a
    // corner are skipped by value, so the triangle's own corners in the outline do not block it.
    bool covers(const b2Vec2& point) const {
        if (point == before || point == at || point == after) return false;
        return turn(before, at, point) >= 0 && turn(at, after, point) >= 0 && turn(after, before, point) >= 0;
    }
};

template <class Predicate>
std::optional<std::size_t> findCorner(const Polygon& polygon, Predicate matches) {
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        if (matches(Corner(polygon, index))) return index;
    }
    return std::nullopt;
}

void dropNeedlessCorners(Polygon& polygon) {
    // The search starts again after each removal, because the neighbours now have a different
    // bend. Two corners or fewer never bend, so such a remainder shrinks to nothing, which is also
    // how clipEars comes to its end.
    while (const auto index = findCorner(polygon, [](const Corner& corner) { return corner.isNeedless(); })) {
        polygon.erase(polygon.begin() + *index);
    }
}

std::vector<Polygon> clipEars(Polygon outline) {
    const auto isEar = [&outline](const Corner& corner) {
        const auto covered = [&corner](const b2Vec2& point) { return corner.covers(point); };
        // The bend is tested first: covers is meaningful only for a left turn.
        return corner.bend() > 0 && std::ranges::none_of(outline, covered);
    };
    std::vector<Polygon> triangles;
    while (const auto ear = findCorner(outline, isEar)) {
        const Corner corner(outline, *ear);
        triangles.push_back({corner.before, corner.at, corner.after});
        outline.erase(outline.begin() + *ear);
        dropNeedlessCorners(outline);
    }
    return triangles;
}

/// The union of a convex piece and a triangle, if they share an edge and it is still convex.
std::optional<Polygon> merge(const Polygon& piece, const Polygon& triangle) {
    for (std::size_t side = 0; side < triangle.size(); ++side) {
        const Corner tip(triangle, side);
        // Both wind counter-clockwise, so the piece runs along the shared edge the opposite way.
        // Exact comparison works because corners are copied, never recomputed.
        const auto shared = findCorner(
            piece, [&tip](const Corner& corner) { return corner.at == tip.before && corner.after == tip.after; });
        if (!shared) continue;
        Polygon merged = piece;
        // Piece (0,0), (1,0), (1,1) and tip (0,1) share the edge from (1,1) to (0,0); the tip goes
        // in at index 3 and completes the square.
        merged.insert(merged.begin() + *shared + 1, tip.at);
        if (!findCorner(merged, [](const Corner& corner) { return corner.bend() < -k_straightTurn; })) return merged;
    }
    return std::nullopt;
}

bool absorbOne(Polygon& piece, std::vector<Polygon>& triangles) {
    for (auto triangle = triangles.begin(); triangle != triangles.end(); ++triangle) {
        if (auto merged = merge(piece, *triangle)) {
            piece = std::move(*merged);
            triangles.erase(triangle);
            return true;
        }
    }
    return false;
}

}  // namespace

float signedArea(const Polygon& outline) {
    float doubled = 0.0f;
    // A fan of triangles from the first point; fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i) doubled += turn(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

bool isUsablePolygon(const Polygon& points) {
    if (points.size() > b2_maxPolygonVertices || !std::ranges::all_of(points, &b2Vec2::IsValid)) return false;
    // Some triangle of the points must be thick enough even over its longest side.
    for (std::size_t a = 0; a < points.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            for (std::size_t c = 0; c < b; ++c) {
                const float longest = std::max({b2Distance(points[a], points[b]), b2Distance(points[b], points[c]),
                                                b2Distance(points[c], points[a])});
                // The turn is the longest side times the height over it, so this compares the
                // height with k_minThickness. With a slop of 0.005, a side of 2 and a height of
                // 0.005 give 0.01, not above 0.02. Fewer than three points never get here and are
                // refused.
                if (std::abs(turn(points[a], points[b], points[c])) > k_minThickness * longest) return true;
            }
        }
    }
    return false;
}

std::vector<Polygon> convexPieces(Polygon outline) {
    dropNeedlessCorners(outline);
    // Ears are recognised by left turns, so a clockwise outline has to be reversed first.
    if (signedArea(outline) < 0) std::ranges::reverse(outline);

    std::vector<Polygon> triangles = clipEars(std::move(outline));
    std::vector<Polygon> pieces;
    while (!triangles.empty()) {
        Polygon piece = std::move(triangles.back());
        triangles.pop_back();
        // Each absorbed triangle adds one corner, so checking the size beforehand keeps the piece
        // within the limit.
        while (piece.size() < b2_maxPolygonVertices && absorbOne(piece, triangles)) {
        }
        // Straight corners stay until the merging is done, because merge finds shared edges by
        // their end points.
        dropNeedlessCorners(piece);
        if (isUsablePolygon(piece)) pieces.push_back(std::move(piece));
    }
    return pieces;
}
