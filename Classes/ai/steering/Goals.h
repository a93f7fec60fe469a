#pragma once

#include "ai/steering/Agent.h"
#include "engine/base/Weak.h"

class GameObject;

/// How far ahead, in seconds, a pursuer usually predicts its quarry.
inline constexpr float k_pursuitLookAhead = 1.0f / 3.0f;

/// Base of the goals that aim at a fixed point or at where a moving body is about to be.
class TargetGoal : public Goal {
public:
    TargetGoal(Agent* agent, float lookAhead);
    ~TargetGoal() override;

    /// Aims at an object's main body for as long as that object exists; null goes back to the fixed point.
    void setTarget(const b2Body* body);
    b2Body* getTarget() const;
    void setTargetPos(const b2Vec2& position) { targetPos = position; }
    const b2Vec2& getTargetPos() const { return targetPos; }

protected:
    b2Vec2 predictedTarget() const;

    float lookAhead;  // seconds

private:
    engine::Weak<GameObject> target;
    b2Vec2 targetPos{0.0f, 0.0f};
};

/// Heads for the target at full speed.
class SeekGoal : public TargetGoal {
public:
    using TargetGoal::TargetGoal;
    SteeringOutput update(float dt) override;
};

/// Heads for the target and slows to a stop on it.
class ArriveGoal : public TargetGoal {
public:
    ArriveGoal(Agent* agent, float slowingRadius, float lookAhead)
        : TargetGoal(agent, lookAhead), slowingRadius(slowingRadius) {}
    SteeringOutput update(float dt) override;

private:
    float slowingRadius;
};

/// Turns the shorter way toward the target.
class LookAtGoal : public TargetGoal {
public:
    using TargetGoal::TargetGoal;
    SteeringOutput update(float dt) override;
};

/// Visits the agent's waypoints.
class FollowPathGoal : public Goal {
public:
    using Goal::Goal;
    SteeringOutput update(float dt) override;
};

/// Walks: holds a horizontal velocity while on the floor and leaves the vertical one to gravity.
class ReachHorizontalVelocityGoal : public Goal {
public:
    ReachHorizontalVelocityGoal(Agent* agent, float targetVelocity) : Goal(agent), targetVelocity(targetVelocity) {}
    /// The velocity is limited to the agent's speed cap as it is now.
    void setTargetVelocity(float velocity);
    SteeringOutput update(float dt) override;

private:
    float targetVelocity;
};

/// Holds a velocity.
class ReachVelocityGoal : public Goal {
public:
    ReachVelocityGoal(Agent* agent, const b2Vec2& targetVelocity) : Goal(agent), targetVelocity(targetVelocity) {}
    void setTargetVelocity(const b2Vec2& velocity) { targetVelocity = velocity; }
    SteeringOutput update(float dt) override;

private:
    b2Vec2 targetVelocity;
};

/// Bobs up and down, starting at a random phase.
class VerticalSinusoudalGoal : public Goal {
public:
    VerticalSinusoudalGoal(Agent* agent, float amplitude, float frequency);
    SteeringOutput update(float dt) override;

private:
    float phase;      // seconds
    float amplitude;  // m/s
    float frequency;  // rad/s
};

/// Flits from one random nearby point to the next.
class WanderGoal : public Goal {
public:
    using Goal::Goal;
    SteeringOutput update(float dt) override;

private:
    float timer = 0.0f;  // counts up to 0, when the next point is picked
    b2Vec2 targetPos{0.0f, 0.0f};
};
