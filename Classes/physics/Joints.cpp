/*
 * Turns JointEnds into Box2D definitions and creates the joints in the world of body A. Ropes,
 * rigid links and springs are all distance joints that differ in their limits and stiffness; the
 * other kinds also record the present angle between the bodies. Creation happens at once, so the
 * world must not be locked, while destroyJoint goes through BodyQueue.
 */
#include "physics/Joints.h"

#include "physics/BodyQueue.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace {

template <class Definition>
Definition define(const JointEnds& ends) {
    Definition definition;
    definition.bodyA = ends.bodyA;
    definition.bodyB = ends.bodyB;
    definition.localAnchorA = ends.localAnchorA;
    definition.localAnchorB = ends.localAnchorB;
    definition.collideConnected = ends.collideConnected;
    return definition;
}

template <class Definition>
Definition defineAtPresentAngle(const JointEnds& ends) {
    auto definition = define<Definition>(ends);
    // Without it the joint would take equal angles as its rest: bodies at 0.5 and 2.0 radians keep
    // their difference of 1.5.
    definition.referenceAngle = ends.bodyB->GetAngle() - ends.bodyA->GetAngle();
    return definition;
}

template <class Joint>
Joint* create(const b2JointDef& definition) {
    // The cast relies on the definition's constructor having set the type that belongs to Joint.
    return static_cast<Joint*>(definition.bodyA->GetWorld()->CreateJoint(&definition));
}

b2DistanceJoint* createDistanceJoint(const JointEnds& ends, float length, float minLength, float maxLength) {
    auto definition = define<b2DistanceJointDef>(ends);
    definition.length = length;
    definition.minLength = minLength;
    definition.maxLength = maxLength;
    return create<b2DistanceJoint>(definition);
}

// Box2D reports mass 0 for bodies that cannot be pushed; an inverse of 0 treats them as infinitely
// heavy.
float inverse(float value) {
    return value > 0.0f ? 1.0f / value : 0.0f;
}

/// The mass that a wheel's spring feels along its axis.
float sprungMass(const b2Body* chassis, const b2Body* wheel, const b2Vec2& axis) {
    // GetInertia is about the body's origin, so the share of the offset centre is taken off: mass
    // 2, centre 3 away and inertia 20 leave 2.
    const float inertia = chassis->GetInertia() - chassis->GetMass() * chassis->GetLocalCenter().LengthSquared();
    const float lever = b2Cross(wheel->GetPosition() - chassis->GetWorldCenter(), axis);
    // The lever term counts how easily the chassis turns when pushed off centre. With the axis
    // through its centre, masses 4 and 1 give 1 / (0.25 + 1) = 0.8.
    return inverse(inverse(chassis->GetMass()) + inverse(wheel->GetMass()) + lever * lever * inverse(inertia));
}

}  // namespace

JointEnds JointEnds::atWorldPoints(b2Body* a, b2Body* b, const b2Vec2& pointA, const b2Vec2& pointB) {
    return {a, b, a->GetLocalPoint(pointA), b->GetLocalPoint(pointB)};
}

float JointEnds::distance() const {
    return b2Distance(bodyA->GetWorldPoint(localAnchorA), bodyB->GetWorldPoint(localAnchorB));
}

b2DistanceJoint* createRopeJoint(const JointEnds& ends, float maxLength) {
    // No stiffness is set, so nothing pulls towards the length and only the upper limit acts.
    return createDistanceJoint(ends, maxLength, 0.0f, maxLength);
}

b2DistanceJoint* createRigidJoint(const JointEnds& ends, float length) {
    return createDistanceJoint(ends, length, length, length);
}

void setRigidLength(b2DistanceJoint* joint, float length) {
    length = std::max(length, b2_linearSlop);
    // Each limit is clamped by the other, so the lower one has to make way first.
    joint->SetMinLength(0.0f);
    // When shrinking from 5 to 2, the old minimum would otherwise hold this at 5.
    joint->SetMaxLength(length);
    joint->SetMinLength(length);
    joint->SetLength(length);
}

b2DistanceJoint* createSpringJoint(const JointEnds& ends, float length, const Spring& spring) {
    if (spring.frequency <= 0.0f) return createRigidJoint(ends, length);
    float stiffness = 0.0f;
    float damping = 0.0f;
    b2LinearStiffness(stiffness, damping, spring.frequency, spring.dampingRatio, ends.bodyA, ends.bodyB);
    // The wide limits leave the length to the spring; equal ones would make the joint rigid.
    b2DistanceJoint* joint = createDistanceJoint(ends, length, 0.0f, FLT_MAX);
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
    return joint;
}

b2RevoluteJoint* createRevoluteJoint(const JointEnds& ends) {
    return create<b2RevoluteJoint>(defineAtPresentAngle<b2RevoluteJointDef>(ends));
}

b2WeldJoint* createWeldJoint(const JointEnds& ends) {
    return create<b2WeldJoint>(defineAtPresentAngle<b2WeldJointDef>(ends));
}

b2PrismaticJoint* createPrismaticJoint(const JointEnds& ends, const b2Vec2& worldAxis) {
    auto definition = defineAtPresentAngle<b2PrismaticJointDef>(ends);
    // Kept in body A's coordinates, so the axis turns with that body.
    definition.localAxisA = ends.bodyA->GetLocalVector(worldAxis);
    return create<b2PrismaticJoint>(definition);
}

b2WheelJoint* createWheelJoint(b2Body* chassis, b2Body* wheel, const b2Vec2& worldAxis, const Spring& spring) {
    b2WheelJointDef definition;
    definition.Initialize(chassis, wheel, wheel->GetPosition(), worldAxis);
    const float mass = sprungMass(chassis, wheel, worldAxis);
    const float omega = 2 * b2_pi * spring.frequency;
    // Stiffness is mass times omega squared: 0.8 at 1 hertz gives about 0.8 * 39.5 = 31.6.
    definition.stiffness = mass * omega * omega;
    definition.damping = 2 * mass * spring.dampingRatio * omega;
    return create<b2WheelJoint>(definition);
}

void destroyJoint(b2Joint* joint) {
    b2Body* body = joint->GetBodyA();
    // Tied to body A, so the change is dropped if that body goes first. Box2D deletes a joint
    // along with either of its bodies, hence the joint is looked up by pointer and not read before
    // it is found.
    BodyQueue::run(body, [body, joint] {
        // It may have gone with its other body in the meantime.
        for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
            if (edge->joint == joint) return body->GetWorld()->DestroyJoint(joint);
        }
    });
}
