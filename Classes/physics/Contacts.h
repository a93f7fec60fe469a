#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

class GameObject;

/// The object that a body belongs to; null for level geometry and for no body.
inline GameObject* ownerOf(const b2Body* body) {
    return body ? reinterpret_cast<GameObject*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

inline GameObject* ownerOf(const b2Fixture* fixture) {
    return fixture ? ownerOf(fixture->GetBody()) : nullptr;
}

inline void setOwner(b2Body* body, GameObject* owner) {
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(owner);
}

/// Neither fixture is a sensor.
inline bool isSolid(const b2Contact* contact) {
    return !contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor();
}

/// The fixture that touches the given one in this contact; null when the contact does not concern it.
inline b2Fixture* fixtureTouching(b2Contact* contact, const b2Fixture* fixture) {
    if (contact->GetFixtureA() == fixture) return contact->GetFixtureB();
    return contact->GetFixtureB() == fixture ? contact->GetFixtureA() : nullptr;
}

/// Where two solid fixtures meet, in world coordinates. Sensors have no such point: then it lies between the bodies.
b2Vec2 contactPoint(b2Contact* contact);
