#pragma once

#include "core/ObjectSet.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>

#include <functional>
#include <optional>
#include <vector>

struct RayHit {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
};

/// Reports the fixtures on a ray in no order. The function answers -1 to ignore the hit, its fraction to clip the ray
/// there, 1 to go on or 0 to stop. A ray without length hits nothing.
void rayCast(const b2World* world, const b2Vec2& from, const b2Vec2& to,
             const std::function<float(const RayHit&)>& report);

/// The nearest hit on a fixture that the function accepts.
std::optional<RayHit> rayCastClosest(const b2World* world, const b2Vec2& from, const b2Vec2& to,
                                     const std::function<bool(b2Fixture*)>& accepts);

inline b2AABB squareAround(const b2Vec2& centre, float halfSide) {
    return {centre - b2Vec2(halfSide, halfSide), centre + b2Vec2(halfSide, halfSide)};
}

/// Reports the fixtures whose broad-phase box, which is a little too large, overlaps the box; false stops the query.
/// The function must leave the bodies as they are.
void queryAABB(const b2World* world, const b2AABB& box, const std::function<bool(b2Fixture*)>& report);

/// The same fixtures, each once, for callers that go on to change the world.
std::vector<b2Fixture*> queryFixtures(const b2World* world, const b2AABB& box);

/// The owners of those fixtures.
ObjectSet<> queryGameObjects(const b2World* world, const b2AABB& box);

/// The world box of a fixture's shape. Unlike b2Fixture::GetAABB it also works on a disabled body.
b2AABB fixtureBox(const b2Fixture* fixture);

/// The world box around a body's solid fixtures, if it has any.
std::optional<b2AABB> solidBox(const b2Body* body);

/// Wakes the bodies around this one. A new contact alone does not, so whatever moves or appears by itself calls this.
void wakeOverlapping(const b2Body* body);
