#pragma once

#include <box2d/b2_math.h>

class Agent;
class AgentDelegate;

/// The velocities that a goal proposes. A part whose flag is clear is left to the physics.
struct SteeringOutput {
    static SteeringOutput move(const b2Vec2& velocity) { return {velocity, 0.0f, true, false}; }
    static SteeringOutput turn(float velocity) { return {{0.0f, 0.0f}, velocity, false, true}; }

    b2Vec2 linear{0.0f, 0.0f};
    float angular = 0.0f;
    bool hasLinear = false;
    bool hasAngular = false;
};

/// One thing an agent wants, expressed as a velocity each fixed step.
class Goal {
public:
    explicit Goal(Agent* agent) : agent(agent) {}
    virtual ~Goal() = default;

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    Agent* getAgent() const { return agent; }

    virtual SteeringOutput update(float dt) = 0;

protected:
    AgentDelegate& delegate() const;
    /// Tells the delegate whether it is moving or standing.
    void reportMotion(bool moving) const;

    Agent* agent;

private:
    bool enabled = true;
};
