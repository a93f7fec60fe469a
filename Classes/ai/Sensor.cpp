/*
 * Keeps a sensor's list of touching fixtures in step with the physics contacts: a begin appends,
 * an end removes.
 */
#include "ai/Sensor.h"

#include "core/GameObject.h"
#include "physics/BodyBuilder.h"

void Sensor::BeginContact(b2Contact* contact) {
    b2Fixture* other = fixtureTouching(contact, fixture);
    // Other sensors and fluids aren't solid, so they never make the sensor count as occupied.
    if (!other || other->IsSensor()) return;
    const GameObject* object = ownerOf(other);
    if (!object || object->getClassName() != "Fluid") touching.push_back(other);
}

void Sensor::EndContact(b2Contact* contact) {
    // Contacts that BeginContact passed over end here too; they aren't found and change nothing.
    const auto found = std::find(touching.begin(), touching.end(), fixtureTouching(contact, fixture));
    if (found != touching.end()) touching.erase(found);
}

CircularSensor::CircularSensor(b2Body* body, const b2Vec2& centre, float radius)
    : Sensor(FixtureBuilder::circle(radius, centre).sensor().addTo(body), centre) {}

RectangularSensor::RectangularSensor(b2Body* body, const b2Vec2& centre, float width, float height, float angle)
    : Sensor(FixtureBuilder::box(width / 2, height / 2, centre, angle).sensor().addTo(body), centre) {}
