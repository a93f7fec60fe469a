#pragma once

#include <array>
#include <optional>

#include "ai/pathfinding/AStarNode.h"

class AStarPathFinder;
class LevelGrid;
class b2World;

/// Finds the ballistic flights on which a walker gets from one point to another without hitting anything.
struct JumpTest {
    /// Tries a fan of launch angles. Of neighbouring flights through the same cells only the first is kept.
    bool canJump(const b2Vec2& start, const b2Vec2& end, std::vector<b2Vec2>& velocities,
                 std::vector<VisitedNodes>& visitedNodes) const;

    const b2World* world;
    const LevelGrid& levelGrid;
    const AStarPathFinder& pathFinder;
    b2Vec2 boxSize;  ///< stands for the jumper's body
    float maxSpeedSquared;

private:
    std::optional<VisitedNodes> fly(const b2Vec2& start, const b2Vec2& end, const b2Vec2& velocity) const;
    bool isObstructed(const b2Vec2& centre) const;
};

/// The launch velocity at that angle which passes through `delta`; zero when there is none. Gravity is a magnitude.
b2Vec2 getLaunchVector(const b2Vec2& delta, float angle, float gravity);

/// The roots of a t^2 + b t + c.
std::optional<std::array<float, 2>> quadratic(float a, float b, float c);

/// Seconds until a flight comes down to `rise` above its start; 0 when it never does.
float getFlightTime(const b2World* world, const b2Vec2& velocity, float rise);
