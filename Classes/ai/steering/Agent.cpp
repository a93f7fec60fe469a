/*
 * Applies the blended proposal of the goals to the delegate, and moves the delegate's progress
 * along the route. The route holds weak references, so it is purged of dead ones before an index
 * into it is used.
 */
#include "ai/steering/Agent.h"

#include <algorithm>
#include <cmath>

namespace {
// Squared metres, so a waypoint counts as reached from about 0.03 m.
constexpr float k_reachedSqrDistance = 0.001f;
constexpr float k_reachedAngle = 0.1f;  // radians
}  // namespace

b2Vec2 withLength(b2Vec2 vector, float length) {
    vector.Normalize();
    return length * vector;
}

b2Vec2 limitLength(const b2Vec2& vector, float limit) {
    return vector.LengthSquared() > limit * limit ? withLength(vector, limit) : vector;
}

Agent::Agent(AgentDelegate* delegate, float maxSpeed, float maxAngularSpeed)
    : delegate(delegate), maxSpeed(maxSpeed), maxAngularSpeed(maxAngularSpeed) {}

void Agent::update(float dt) {
    const SteeringOutput output = behavior.update(dt);
    // The sum of several goals can exceed what each of them kept to, so it is limited again here.
    // Without the flag the setter is not called at all.
    if (output.hasLinear) delegate->setLinearVelocity(limitLength(output.linear, maxSpeed));
    if (output.hasAngular) delegate->setAngularVelocity(clampAngularSpeed(output.angular));
}

float Agent::clampAngularSpeed(float speed) const {
    // std::clamp needs its lower bound not to exceed the upper, which a negative maximum would
    // break.
    const float limit = std::abs(maxAngularSpeed);
    return std::clamp(speed, -limit, limit);
}

float Agent::turnToward(const b2Vec2& point) const {
    const b2Vec2 offset = point - delegate->getWorldPos();
    return std::atan2(offset.y, offset.x) - delegate->getWorldAngle();
}

Agent::WaypointList& Agent::getWaypointList() {
    std::erase_if(waypoints, [](const engine::Weak<Waypoint>& waypoint) { return !waypoint; });
    return waypoints;
}

Waypoint* Agent::updateWaypoints(float dt) {
    const int count = static_cast<int>(getWaypointList().size());
    if (count == 0) return nullptr;

    // The progress may come from a save file, or be left over from a longer route.
    delegate->waypointIndex = std::clamp(delegate->waypointIndex, 0, count - 1);
    delegate->waypointDir = delegate->waypointDir < 0 ? -1 : 1;

    Waypoint* current = waypoints[delegate->waypointIndex].get();
    // At most count - 1 waypoints are passed in a step, so a route whose points are all reached at
    // once cannot loop forever. A lone waypoint is never passed.
    for (int passed = 0; passed < count - 1 && current->enabled && hasReached(*current); ++passed) {
        delegate->pauseTime += dt;
        // With a pause of 0.05 s and steps of 0.02 s, the third step reaches 0.06 and moves on.
        if (delegate->pauseTime <= current->pauseDuration) break;
        delegate->pauseTime = 0.0f;
        getNextWaypoint();
        current = waypoints[delegate->waypointIndex].get();
    }
    return current->enabled ? current : nullptr;
}

void Agent::getNextWaypoint() {
    const int last = static_cast<int>(getWaypointList().size()) - 1;
    int& index = delegate->waypointIndex;
    index += delegate->waypointDir;
    if (index < 0) {
        index = 0;
        delegate->waypointDir = 1;
    } else if (index > last) {
        // On a ping-pong route of three, stepping on from index 2 gives 3, which is put back to 2
        // with the direction reversed; the next call gives 1. The end waypoint is thus waited out
        // twice.
        index = loop == LoopTypeForward ? 0 : last;
        if (loop == LoopTypePingPong) delegate->waypointDir = -1;
    }
}

bool Agent::hasReached(const Waypoint& waypoint) const {
    if (waypoint.type == WaypointTypeLookAt) return std::abs(turnToward(waypoint.position)) < k_reachedAngle;
    return b2DistanceSquared(waypoint.position, delegate->getWorldPos()) <= k_reachedSqrDistance;
}
