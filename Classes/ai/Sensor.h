#pragma once

#include "core/NonCopiable.h"

#include <box2d/b2_math.h>

#include <vector>

class b2Body;
class b2Contact;
class b2Fixture;

/// A sensor fixture with the list of the solid fixtures that touch it. Made through GameObject::addSensor.
class Sensor : NonCopiable {
public:
    virtual ~Sensor() = default;

    void BeginContact(b2Contact* contact);
    void EndContact(b2Contact* contact);

    bool isFree() const { return touching.empty(); }

    /// In the order the contacts began. A copy, as acting on a collider may end its contact.
    std::vector<b2Fixture*> getColliders() const { return touching; }
    b2Fixture* getFixture() const { return fixture; }

    /// Its centre on the body.
    b2Vec2 getPos() const { return centre; }

protected:
    Sensor(b2Fixture* fixture, const b2Vec2& centre) : fixture(fixture), centre(centre) {}

private:
    b2Fixture* fixture;
    b2Vec2 centre;
    std::vector<b2Fixture*> touching;
};

class CircularSensor : public Sensor {
public:
    CircularSensor(b2Body* body, const b2Vec2& centre, float radius);
};

class RectangularSensor : public Sensor {
public:
    RectangularSensor(b2Body* body, const b2Vec2& centre, float width, float height, float angle = 0.0f);
};
