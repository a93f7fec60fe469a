/*
 * Finds the launches that carry a box from one point to another. For a row of angles it computes
 * the one speed that hits the end, then follows the flight in fixed steps and drops it if
 * something solid is in the way. Each flight kept comes with the grid cells it passes, so that a
 * path search can later tell whether it is still free without testing the physics again.
 */
#include "ai/pathfinding/JumpTest.h"

#include <algorithm>

#include "ai/pathfinding/AStarPathFinder.h"
#include "core/GameObject.h"
#include "core/Units.h"
#include "level/LevelGrid.h"
#include "physics/Contacts.h"
#include "physics/PhysicsFunctions.h"
#include "physics/Queries.h"

namespace {
constexpr float k_angleStep = 0.17453294f;  // 10 degrees
// 170 degrees, the mirror image of the first angle to the right.
constexpr float k_flattestLeft = 2.9670599f;
constexpr float k_straightUp = 1.5707964f;
constexpr float k_straightDown = 4.712389f;
constexpr float k_arrivedSquared = 0.1f;
constexpr float k_tiny = 1e-6f;

// The body is not tested at the very ends of a flight, where it still touches the ground.
constexpr int k_takeOffSteps = 2;
constexpr float k_landingSeconds = 2.0f * k_fixedStep;

bool isSolidFixture(b2Fixture* fixture) {
    return !fixture->IsSensor();
}
}

// Solves the flight parabola for the speed at a given angle; a zero vector means there is none.
// For delta (4, 0), 45 degrees and gravity 10, the slope is 1 and the clearance 4, so the speed is
// sqrt(20 / 8) * 4, about 6.3.
b2Vec2 getLaunchVector(const b2Vec2& delta, float angle, float gravity) {
    if (angle == k_straightUp || angle == k_straightDown) return b2Vec2_zero;
    const float slope = std::tan(angle);
    // How far above the end the straight line of aim passes. Gravity bends the flight below that
    // line, so without clearance the end is out of reach.
    const float clearance = delta.x * slope - delta.y;
    if (clearance <= 0.0f) return b2Vec2_zero;
    return std::sqrt(gravity * (1.0f + slope * slope) / (2.0f * clearance)) * std::abs(delta.x) * directionOf(angle);
}

std::optional<std::array<float, 2>> quadratic(float a, float b, float c) {
    if (std::abs(a) < k_tiny) {
        const float root = std::abs(b) < k_tiny ? 0.0f : -c / b;
        return {{root, root}};
    }
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return std::nullopt;
    // Which root is larger depends on the sign of a, so callers must not rely on their order.
    return {{-(std::sqrt(discriminant) + b) / (2.0f * a), (std::sqrt(discriminant) - b) / (2.0f * a)}};
}

float getFlightTime(const b2World* world, const b2Vec2& velocity, float rise) {
    // The later root is the moment of coming down at that height. With gravity -10, a launch at 10
    // upward and no rise, the roots are 0 and 2 seconds, so the flight takes 2. Without roots the
    // height is out of reach.
    const auto roots = quadratic(world->GetGravity().y / 2.0f, velocity.y, -rise);
    return roots ? std::ranges::max(*roots) : 0.0f;
}

bool JumpTest::canJump(const b2Vec2& start, const b2Vec2& end, std::vector<b2Vec2>& velocities,
                       std::vector<VisitedNodes>& visitedNodes) const {
    velocities.clear();
    visitedNodes.clear();
    const bool toRight = end.x >= start.x;
    // Goes from flat to steep: up from 10 degrees to the right, down from 170 to the left. The
    // flattest flights come first in the lists, and so are the first a path search tries.
    for (float angle = toRight ? k_angleStep : k_flattestLeft; toRight ? angle < k_straightUp : angle > k_straightUp;
         angle += toRight ? k_angleStep : -k_angleStep) {
        const b2Vec2 velocity = getLaunchVector(end - start, angle, std::abs(world->GetGravity().y));
        if (velocity.LengthSquared() == 0.0f || velocity.LengthSquared() > maxSpeedSquared) continue;

        std::optional<VisitedNodes> visited = fly(start, end, velocity);
        // A flight through the same cells as the one kept before it would be blocked along with
        // it, so it adds no choice.
        if (!visited || (!visitedNodes.empty() && *visited == visitedNodes.back())) continue;
        velocities.push_back(velocity);
        visitedNodes.push_back(std::move(*visited));
    }
    return !velocities.empty();
}

std::optional<VisitedNodes> JumpTest::fly(const b2Vec2& start, const b2Vec2& end, const b2Vec2& velocity) const {
    const float flightTime = getFlightTime(world, velocity, end.y - start.y);
    if (flightTime <= 0.0f) return std::nullopt;

    VisitedNodes visited;
    b2Vec2 point = start;
    float time = 0.0f;
    for (int step = 1; time < flightTime && b2DistanceSquared(point, end) > k_arrivedSquared; ++step) {
        time += k_fixedStep;
        const b2Vec2 previous = std::exchange(point, getTrajectoryPoint(world, start, velocity, step));
        const bool inMidAir = step > k_takeOffSteps && time < flightTime - k_landingSeconds;
        // The ray covers the gap between two samples, where something thin could be missed by the
        // box.
        if ((inMidAir && isObstructed(point)) || rayCastClosest(world, previous, point, isSolidFixture)) {
            return std::nullopt;
        }
        if (int column, row; levelGrid.getNodeIndexFromPosition(point, &column, &row)) {
            AStarNode* cell = pathFinder.getGridNode(column, row);
            if (std::ranges::count(visited, cell) == 0) visited.push_back(cell);
        }
    }
    // In a fixed order, two lists are equal exactly when the flights pass the same cells.
    std::ranges::sort(visited, {}, &AStarNode::id);
    return visited;
}

bool JumpTest::isObstructed(const b2Vec2& centre) const {
    bool hit = false;
    queryAABB(world, {centre - 0.5f * boxSize, centre + 0.5f * boxSize}, [&](b2Fixture* fixture) {
        const GameObject* owner = ownerOf(fixture);
        // Each fixture overwrites hit, so the query has to stop at the first obstacle or a later
        // fixture could clear it. A solid fixture without an owner counts as an obstacle.
        hit = !fixture->IsSensor() && (!owner || owner->obstructPathfinding());
        return !hit;
    });
    return hit;
}
