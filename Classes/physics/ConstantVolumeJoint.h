#pragma once

#include <box2d/box2d.h>

#include <vector>

struct ConstantVolumeJointDef {
    float frequencyHz = 0.0f;  // of the edges; 0 makes them rigid
    float dampingRatio = 0.0f;
    std::vector<b2Body*> bodies;  // dynamic, in counter-clockwise ring order, at least three
};

/// Keeps the area inside a ring of bodies constant, like the skin of a balloon. Box2D takes no joint types from
/// outside, so whoever owns the joint runs its passes around each step. It must go before its bodies do.
class ConstantVolumeJoint {
public:
    explicit ConstantVolumeJoint(const ConstantVolumeJointDef* def);
    ~ConstantVolumeJoint();
    ConstantVolumeJoint(const ConstantVolumeJoint&) = delete;
    ConstantVolumeJoint& operator=(const ConstantVolumeJoint&) = delete;

    /// Before the step: starts from the impulse of the last step when the world starts warm.
    void InitVelocityConstraints(float dt);
    /// Before the step: takes out the part of the velocities that would change the area.
    void SolveVelocityConstraints();
    /// After the step: pushes the ring towards its area. True once nothing moves noticeably.
    bool SolvePositionConstraints();

    float getArea() const;
    b2Body* GetBodyA() const { return bodies[0]; }
    b2Body* GetBodyB() const { return bodies[1]; }

    // The joint pushes outwards all round, so it has no single anchor and no net reaction.
    b2Vec2 GetAnchorA() const { return b2Vec2_zero; }
    b2Vec2 GetAnchorB() const { return b2Vec2_zero; }
    b2Vec2 GetReactionForce(float /*inverseDt*/) const { return b2Vec2_zero; }
    float GetReactionTorque(float /*inverseDt*/) const { return 0.0f; }

private:
    const b2Vec2& positionOf(size_t ringIndex) const { return bodies[ringIndex % bodies.size()]->GetPosition(); }
    b2Vec2 outwardAt(size_t index) const;
    void pushOutwards(float strength);

    std::vector<b2Body*> bodies;
    std::vector<b2Joint*> edges;
    std::vector<b2Vec2> normals;
    b2World* world;
    float targetArea;
    float impulse = 0.0f;
    float lastDt = 0.0f;
};
