#pragma once

#include <box2d/b2_math.h>

class b2Body;
class b2Fixture;
class b2World;

/// Pushes a dynamic body towards a velocity with one impulse. A maximum of 0 means no limit.
void applyImpulseToReachVelocity(b2Body* body, const b2Vec2& velocity, float maxImpulse = 0.0f);
void applyAngularImpulseToReachAngularVelocity(b2Body* body, float targetSpin, float maxImpulse = 0.0f);

/// Where a free body is after that many fixed steps.
b2Vec2 getTrajectoryPoint(const b2World* world, const b2Vec2& start, const b2Vec2& velocity, float steps);

float calculatePDTorque(float angleError, float spinError, float angleGain, float spinGain, float maxTorque);

/// Changes a fixture's friction so that the contacts it already has feel it too.
void chageFriction(b2Fixture* fixture, float friction);

/// The vector scaled to length 1. One that is too short to have a direction is returned as it is.
inline b2Vec2 normalized(b2Vec2 vector) {
    vector.Normalize();
    return vector;
}

/// The unit vector at that angle from the x axis.
inline b2Vec2 directionOf(float radians) {
    return b2Rot(radians).GetXAxis();
}

inline float angleOf(const b2Vec2& direction) {
    return b2Atan2(direction.y, direction.x);
}

inline b2Vec2 rotated(const b2Vec2& vector, float radians) {
    return b2Mul(b2Rot(radians), vector);
}
