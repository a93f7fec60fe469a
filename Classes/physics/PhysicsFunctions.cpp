/*
 * Drives Box2D bodies to a wanted speed with limited impulses, predicts free flight, computes a
 * clamped torque and renews friction on live contacts.
 */
#include "physics/PhysicsFunctions.h"

#include "core/Units.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

void applyImpulseToReachVelocity(b2Body* body, const b2Vec2& velocity, float maxImpulse) {
    b2Vec2 impulse = body->GetMass() * (velocity - body->GetLinearVelocity());
    // Only the length is cut, not the direction: a 2 kg body going from 1 to 4 m/s needs 6 Ns, and
    // a limit of 4 leaves it at 3 m/s.
    if (maxImpulse > 0.0f && impulse.Length() > maxImpulse) impulse = maxImpulse * normalized(impulse);
    body->ApplyLinearImpulseToCenter(impulse, true);
}

void applyAngularImpulseToReachAngularVelocity(b2Body* body, float targetSpin, float maxImpulse) {
    // An angular impulse turns the body about its centre of mass; GetInertia() is about its origin.
    const float inertia = body->GetInertia() - body->GetMass() * body->GetLocalCenter().LengthSquared();
    float impulse = inertia * (targetSpin - body->GetAngularVelocity());
    if (maxImpulse > 0.0f) impulse = b2Clamp(impulse, -maxImpulse, maxImpulse);
    body->ApplyAngularImpulse(impulse, true);
}

b2Vec2 getTrajectoryPoint(const b2World* world, const b2Vec2& start, const b2Vec2& velocity, float steps) {
    const b2Vec2 stepVelocity = k_fixedStep * velocity;
    const b2Vec2 stepGravity = k_fixedStep * k_fixedStep * world->GetGravity();
    // Box2D updates velocity before position, so step k moves the body by k shares of gravity: 3
    // steps add 1 + 2 + 3 = 6 = (9 + 3) / 2.
    return start + steps * stepVelocity + 0.5f * (steps * steps + steps) * stepGravity;
}

float calculatePDTorque(float angleError, float spinError, float angleGain, float spinGain, float maxTorque) {
    return b2Clamp(angleError * angleGain + spinError * spinGain, -maxTorque, maxTorque);
}

void chageFriction(b2Fixture* fixture, float friction) {
    if (fixture->GetFriction() == friction) return;
    fixture->SetFriction(friction);
    // A contact keeps the friction that was mixed when it began, so SetFriction alone would reach
    // only later contacts.
    for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
    }
}
