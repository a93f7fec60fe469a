/*
 * Kills flammable objects that touch a sensor, and shows this with a flame and a flickering light.
 * The sensor hangs on a static body and is replaced when setCollisionNormal turns the fire to a
 * surface. With a lifetime, update lowers the intensity, stops the burning at the end and then
 * waits for the renderer to finish before the object is put out of action; reset makes it ready
 * for another run.
 */
#include "world/hazards/Fire.h"

#include <algorithm>

#include "ai/Sensor.h"
#include "core/Lights.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "views/projectiles/FireRenderer.h"
#include "world/lights/LightGameObject.h"

namespace {
constexpr LightLook k_firelight{.size = 10.0f, .castShadows = true};
constexpr float k_dimmestFlicker = 0.5f;  // of the intensity
}

Fire::Fire(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      renderer(addComponent<Components::FireRenderer>(this)),
      light(createFlickeringLight(k_firelight)) {
    // Keeps overlapping fires from killing each other in burn.
    flammable = false;
    setMainBody(BodyBuilder(b2_staticBody, position).fixedRotation().build(world));
    placeSensor({0.0f, -LevelGrid::s_tileEdge.height / 2}, 0.0f);
    if (light) light->attachTo(this, nullptr, 0.0f);
    setIntensity(1.0f);
}

void Fire::placeSensor(const b2Vec2& centre, float radians) {
    // The old sensor goes first, so that a fire has one at a time.
    if (sensor) removeSensor(sensor);
    const engine::Size edge = LevelGrid::s_tileEdge;
    sensor = addSensor<RectangularSensor>(mainBody, centre, edge.width, edge.height / 2, radians);
    wakeOverlapping(mainBody);
}

void Fire::setCollisionNormal(const b2Vec2& normal) {
    placeSensor(b2Vec2_zero, angleOf(normal) + b2_pi / 2);
}

void Fire::reset() {
    // Intensity follows from time, so the fade begins anew.
    time = 0.0f;
    deactiveInTheNextTick = false;
    setInRange(true);
    setEnable(true);
    setIntensity(1.0f);
}

void Fire::setIntensity(float value) {
    intensity = std::clamp(value, 0.0f, 1.0f);
    renderer->setIntensity(intensity);
    if (!light) return;
    // Intensity 0.6 flickers between 0.3 and 0.6.
    light->minBrightness = k_dimmestFlicker * intensity;
    light->maxBrightness = intensity;
}

void Fire::update(float dt) {
    GameObject::update(dt);
    if (!isActive()) return;
    // With a lifetime of 4 s, 1 s gives 0.75; past the end the clamp holds 0. A lifetime of 0 or
    // less burns on without fading.
    if (lifetime > 0.0f) setIntensity((lifetime - time) / lifetime);
    if (lifetime <= 0.0f || time < lifetime) {
        burn();
    } else if (renderer->isFinished()) {
        deactiveInTheNextTick = true;
    }
}

void Fire::burn() {
    // One victim's death may take another's fixtures with it.
    ObjectSet<> victims;
    for (const b2Fixture* fixture : sensor->getColliders()) {
        if (GameObject* object = ownerOf(fixture); object && object->flammable) victims.insert(object);
    }
    for (GameObject* victim : victims) victim->kill(this);
}
