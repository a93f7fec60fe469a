#pragma once

#include <box2d/b2_math.h>

class b2Body;

/// What a steering agent needs from the thing it moves.
class AgentDelegate {
public:
    virtual ~AgentDelegate() = default;

    virtual void onTargetReached() = 0;
    virtual void onBlocked() = 0;
    virtual void onStop() = 0;
    virtual void onMove() = 0;
    virtual void onJump() = 0;

    /// True while standing on something.
    virtual bool hitFloor() const = 0;
    /// Factor on the agent's maximum speed.
    virtual float getSpeedModifier() const = 0;

    virtual b2Body* getMainBody() const = 0;
    virtual void setLinearVelocity(const b2Vec2& velocity) = 0;
    virtual void setAngularVelocity(float velocity) = 0;
    virtual b2Vec2 getLinearVelocity() const = 0;
    virtual float getAngularVelocity() const = 0;
    virtual float getWorldAngle() const = 0;
    virtual b2Vec2 getWorldPos() const = 0;

    // Progress along the waypoints. It lives here rather than in the agent so that it is saved with the owner.
    float pauseTime = 0.0f;  // seconds spent at the current waypoint
    int waypointIndex = 0;
    int waypointDir = 1;  // +1 or -1
};
