#pragma once

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

/// The two bodies of a joint, and where it holds each of them, in that body's own coordinates.
struct JointEnds {
    b2Body* bodyA;
    b2Body* bodyB;
    b2Vec2 localAnchorA{0.0f, 0.0f};
    b2Vec2 localAnchorB{0.0f, 0.0f};
    bool collideConnected = false;

    static JointEnds atWorldPoints(b2Body* a, b2Body* b, const b2Vec2& pointA, const b2Vec2& pointB);
    static JointEnds atWorldPoint(b2Body* a, b2Body* b, const b2Vec2& point) {
        return atWorldPoints(a, b, point, point);
    }

    /// How far apart the anchors are now.
    float distance() const;
};

/// Springs depend on the masses, so make them once the bodies have their fixtures.
struct Spring {
    float frequency;  ///< hertz
    float dampingRatio;
};

/// Keeps the anchors at most that far apart.
b2DistanceJoint* createRopeJoint(const JointEnds& ends, float maxLength);

/// Keeps the anchors exactly that far apart.
b2DistanceJoint* createRigidJoint(const JointEnds& ends, float length);
void setRigidLength(b2DistanceJoint* joint, float length);

/// A spring that rests at that length. With the frequency 0 it is rigid.
b2DistanceJoint* createSpringJoint(const JointEnds& ends, float length, const Spring& spring);

// These take the bodies' present angles as their rest position. Set limits and motors on the joint that is returned.
b2RevoluteJoint* createRevoluteJoint(const JointEnds& ends);
b2WeldJoint* createWeldJoint(const JointEnds& ends);
b2PrismaticJoint* createPrismaticJoint(const JointEnds& ends, const b2Vec2& worldAxis);

/// Hangs a wheel, by its centre, on a sprung axis of the chassis.
b2WheelJoint* createWheelJoint(b2Body* chassis, b2Body* wheel, const b2Vec2& worldAxis, const Spring& spring);

/// Inside a physics callback it waits until that has returned.
void destroyJoint(b2Joint* joint);
