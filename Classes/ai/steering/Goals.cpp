/*
 * Each goal here turns the delegate's present state into a proposed velocity for one step. Goals
 * with a target aim at its predicted position, and most others at a velocity or point of their
 * own. They limit themselves by the agent's speed cap, which includes the delegate's modifier,
 * while the agent later limits the blend by the plain maximum. Several divide by dt, so it must be
 * above zero.
 */
#include "ai/steering/Goals.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "engine/base/Random.h"

namespace {
constexpr float k_wanderInterval = 2.0f;  // seconds
constexpr float k_wanderRange = 3.0f;     // metres, on each axis
constexpr float k_wanderReachedSqrDistance = 0.1f;

float clampMagnitude(float value, float limit) {
    return std::clamp(value, -std::abs(limit), std::abs(limit));
}
}  // namespace

TargetGoal::TargetGoal(Agent* agent, float lookAhead) : Goal(agent), lookAhead(lookAhead) {}

TargetGoal::~TargetGoal() = default;

void TargetGoal::setTarget(const b2Body* body) {
    // The owner is tracked instead of the body, so when the object is gone getTarget() returns
    // null and the aim falls back to targetPos.
    target = body ? ownerOf(body) : nullptr;
}

b2Body* TargetGoal::getTarget() const {
    return target ? target->getMainBody() : nullptr;
}

b2Vec2 TargetGoal::predictedTarget() const {
    const b2Body* body = getTarget();
    // With a look-ahead of 1/3 s, a body at x = 2 moving at 3 m/s is aimed at as if it were at x =
    // 3.
    return body ? body->GetPosition() + lookAhead * body->GetLinearVelocity() : targetPos;
}

SteeringOutput SeekGoal::update(float) {
    const b2Vec2 offset = predictedTarget() - delegate().getWorldPos();
    reportMotion(offset.LengthSquared() > 0.0f);
    return SteeringOutput::move(withLength(offset, agent->getSpeedCap()));
}

SteeringOutput ArriveGoal::update(float) {
    b2Vec2 direction = predictedTarget() - delegate().getWorldPos();
    // Normalize returns 0 for a vector too short to have a direction, which gives a throttle of 0
    // within a positive radius.
    const float distance = direction.Normalize();
    // With a radius of 2, a distance of 0.5 gives a quarter of the speed. A radius of 0 takes the
    // other branch and is never divided by.
    const float throttle = distance < slowingRadius ? distance / slowingRadius : 1.0f;
    reportMotion(throttle > 0.0f);
    return SteeringOutput::move(throttle * agent->getSpeedCap() * direction);
}

SteeringOutput LookAtGoal::update(float dt) {
    // Moving the aim back by the agent's own drift gives the angle as seen from where the agent
    // will be; the spin expected in that time is taken off as well.
    const b2Vec2 ownDrift = lookAhead * delegate().getLinearVelocity();
    float turn = agent->turnToward(predictedTarget() - ownDrift) - lookAhead * delegate().getAngularVelocity();
    // A body's angle keeps growing as it spins, so one wrap is not always enough.
    turn = std::remainder(turn, 2.0f * b2_pi);
    // The speed that would finish the turn in one step: 0.1 rad in 0.02 s asks for 5 rad/s, before
    // the clamp.
    return SteeringOutput::turn(agent->clampAngularSpeed(turn / dt));
}

SteeringOutput FollowPathGoal::update(float dt) {
    const Waypoint* waypoint = agent->updateWaypoints(dt);
    // Both flags stay clear, so neither velocity is set on this goal's account.
    if (!waypoint) return {};
    if (waypoint->type == WaypointTypeMoveTo) {
        const b2Vec2 offset = waypoint->position - delegate().getWorldPos();
        // Close by, this is the velocity that lands on the waypoint in one step, so it is not
        // overshot: 0.05 m in 0.02 s gives 2.5 m/s.
        return SteeringOutput::move(limitLength((1.0f / dt) * offset, agent->getSpeedCap()));
    }
    const float turn = agent->turnToward(waypoint->position);
    const float maxTurn = agent->getMaxAngularSpeed();
    return SteeringOutput::turn(maxTurn < std::abs(turn) ? std::copysign(maxTurn, turn) : turn / dt);
}

void ReachHorizontalVelocityGoal::setTargetVelocity(float velocity) {
    targetVelocity = clampMagnitude(velocity, agent->getSpeedCap());
}

SteeringOutput ReachHorizontalVelocityGoal::update(float) {
    if (!delegate().hitFloor()) return {};
    reportMotion(targetVelocity != 0.0f);
    // One flag covers both axes, so the present vertical speed is handed back; a zero here would
    // cancel it.
    return SteeringOutput::move({targetVelocity, delegate().getLinearVelocity().y});
}

SteeringOutput ReachVelocityGoal::update(float) {
    reportMotion(targetVelocity.LengthSquared() > 0.0f);
    return SteeringOutput::move(limitLength(targetVelocity, agent->getSpeedCap()));
}

VerticalSinusoudalGoal::VerticalSinusoudalGoal(Agent* agent, float amplitude, float frequency)
    : Goal(agent), phase(engine::random::range(-b2_pi, b2_pi)), amplitude(amplitude), frequency(frequency) {}

SteeringOutput VerticalSinusoudalGoal::update(float dt) {
    phase += dt;
    reportMotion(true);
    // A cap below the amplitude flattens the peaks of the wave.
    return SteeringOutput::move({0.0f, clampMagnitude(amplitude * std::sin(phase * frequency), agent->getSpeedCap())});
}

SteeringOutput WanderGoal::update(float dt) {
    const b2Vec2 position = delegate().getWorldPos();
    timer += dt;
    if (timer >= 0.0f) {
        // The timer starts at 0, so the first step picks a point. Subtracting keeps the excess:
        // 0.02 becomes -1.98, and the next pick comes 2 s after this one.
        timer -= k_wanderInterval;
        targetPos.x = position.x + engine::random::range(-k_wanderRange, k_wanderRange);
        targetPos.y = position.y + engine::random::range(-k_wanderRange, k_wanderRange);
    }
    const b2Vec2 offset = targetPos - position;
    // Within about 0.32 m the goal proposes standing still until the next pick.
    const bool underway = offset.LengthSquared() > k_wanderReachedSqrDistance;
    reportMotion(underway);
    return SteeringOutput::move(underway ? withLength(offset, agent->getSpeedCap()) : b2Vec2_zero);
}
