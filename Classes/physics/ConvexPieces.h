#pragma once

#include <box2d/b2_math.h>

#include <vector>

using Polygon = std::vector<b2Vec2>;

/// Positive for a counter-clockwise outline.
float signedArea(const Polygon& outline);

/// True when Box2D can make a shape of these points: three to eight, and more than a sliver between them.
bool isUsablePolygon(const Polygon& points);

/// Cuts a simple outline of either winding into usable, convex, counter-clockwise pieces. Slivers are dropped.
std::vector<Polygon> convexPieces(Polygon outline);
